// Region parameter sets and the response-time tables that feed them. Input: four parts cut
// at 0x01: the "ResponseTime" object of a version file, the table file it names ("T",
// enciphered here), a further parameter model, and key=value lines.
// Checks: the lines a set writes read back into an equal set.
#include "fuzzsupport.h"
#include "model/definitions/definitionfilecipher.h"
#include "model/definitions/responsetimeplugin.h"
#include "model/regions/regionparams.h"
#include "zwkeys.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void checkRoundTrip(const QJsonArray &model, const QByteArray &lines)
{
    RegionParams params;
    params.setModel(model);
    QStringList input;
    for (const QByteArray &line : lines.split('\n'))
        input.append(QString::fromUtf8(line));
    params.setParametersContent(input);
    params.isDefault();

    const QStringList written = params.parametersContent();
    // A value text with blanks around it or an "=" (a default of the definition files, never
    // an allowed value) cannot travel in a key=value line; such sets are not compared.
    for (const QString &line : written) {
        const QString value = line.section(QLatin1Char('='), 1);
        if (value != value.trimmed() || value.contains(QLatin1Char('=')))
            return;
    }
    RegionParams again;
    again.setModel(model);
    again.setParametersContent(written);
    if (again.parametersContent() != written)
        qWarning("written %s\nread back %s", qPrintable(written.join(QLatin1Char('|'))),
                 qPrintable(again.parametersContent().join(QLatin1Char('|'))));
    FuzzSupport::require(again.parametersContent() == written);

    RegionParams copy;
    copy.copyFrom(&params);
    FuzzSupport::require(copy.parametersContent() == written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    FuzzSupport::require(folder().isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QList<QByteArray> parts = FuzzSupport::parts(FuzzSupport::bytes(data, size), 4);

    QFile table(folder().filePath(QStringLiteral("T.set")));
    FuzzSupport::require(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write(DefinitionFileCipher(ZwKeys::definitionFileKey).encodeFile(parts.at(1), 0, 0));
    table.close();

    ResponseTimePlugin plugin;
    plugin.loader().setProcessEvents(false);
    plugin.load(folder().path(), QJsonDocument::fromJson(parts.at(0)).object());
    for (int skip = 0; skip < 3; ++skip) {
        for (const bool rain : {false, true}) {
            const QJsonArray model = plugin.data(skip, rain);
            if (!model.isEmpty())
                checkRoundTrip(model, parts.at(3));
        }
    }
    checkRoundTrip(QJsonDocument::fromJson(parts.at(2)).array(), parts.at(3));
    return 0;
}
