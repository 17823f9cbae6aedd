// Runs a fuzz target over files instead of under libFuzzer: the first argument names the target
// (fuzz_<name>.cpp), every further argument is a file or a folder whose files are fed to its
// LLVMFuzzerTestOneInput one by one, in name order. The target's own checks (abort) and the
// sanitizers decide failure; an empty corpus fails, so a target cannot silently test nothing.
#include "fuzztargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char **argv)
{
    const FuzzTarget *target = nullptr;
    for (const FuzzTarget *candidate = fuzzTargets; argc >= 2 && candidate->name; ++candidate) {
        if (std::strcmp(candidate->name, argv[1]) == 0)
            target = candidate;
    }
    if (!target) {
        std::fprintf(stderr, "usage: %s <target> <files or folders>\ntargets:", argv[0]);
        for (const FuzzTarget *candidate = fuzzTargets; candidate->name; ++candidate)
            std::fprintf(stderr, " %s", candidate->name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The target sees the command line a program of its own would have had.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    argc = int(arguments.size()) - 1;
    argv = arguments.data();

    if (target->initialize)
        target->initialize(&argc, &argv);

    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(path);
        if (info.isDir()) {
            const QFileInfoList entries = QDir(path).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo &entry : entries)
                files.append(entry.filePath());
        } else {
            files.append(path);
        }
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    for (const QString &path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray data = file.readAll();
        std::fprintf(stderr, "replaying %s (%d bytes)\n", qPrintable(QFileInfo(path).fileName()), data.size());
        target->testOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
    }
    std::fprintf(stderr, "replayed %d inputs\n", int(files.size()));
    return 0;
}
