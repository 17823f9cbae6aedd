#include "projectfilefixture.h"

#include "files/common/fileerrorresponse.h"
#include "files/project/isafetyprojectfile.h"
#include "files/common/linescrambler.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace ProjectFileFixture {

QString fixturePath(const QString &name)
{
    return QStringLiteral(ZW_TEST_DATA_DIR "/files/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList fileLines(const QString &path, bool scrambled)
{
    QStringList lines;
    const QList<QByteArray> raw = readBytes(path).split('\n');
    for (int i = 0; i < raw.size(); ++i) {
        const bool digits = i == raw.size() - 1 && raw.at(i).size() == 4;
        const QByteArray line = scrambled && !digits ? descrambleLine(lineScramblerKeyBytes(), raw.at(i)) : raw.at(i);
        lines.append(QString::fromLatin1(line));
    }
    return lines;
}

Reports::Reports(ISafetyProjectFile *file)
    : m_errors(new QSignalSpy(file, &ISafetyProjectFile::onErrorDetected))
    , m_notValid(new QSignalSpy(file, &ISafetyProjectFile::onNotValidMode))
{
}

Reports::~Reports()
{
    delete m_errors;
    delete m_notValid;
}

QList<int> Reports::codes() const
{
    QList<int> codes;
    for (const QList<QVariant> &arguments : *m_errors)
        codes.append(arguments.at(0).value<FileErrorResponse>().code);
    return codes;
}

QStringList Reports::messages() const
{
    QStringList messages;
    for (const QList<QVariant> &arguments : *m_errors)
        messages.append(arguments.at(0).value<FileErrorResponse>().message);
    return messages;
}

int Reports::notValidCount() const
{
    return m_notValid->count();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace ProjectFileFixture
