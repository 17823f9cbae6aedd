// The import selector's file road: a project or measurement file is analysed, the selector shows
// and makes current the model and version the file names, and closing the selector (import or
// cancel) gives the profile back the pair it had. Input: a control byte (bits 0-2 the suffix:
// rwm, rwt, rwmk, rwmkt, tpl, nvb, nvbj; bit 3 lines scrambled as the managers write them;
// bit 4 close with Import when it is enabled; bits 5-7 the pair current before), then the file.
// Checks: a file whose pair has titles enables Import and makes that pair current and selected,
// any other is shown as not supported with Import disabled; a second analysis of the same file
// agrees; closing emits the hide signal once with whether Import was chosen and restores the
// profile's pair, whatever the file held.
#include "fuzzsupport.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "files/analyzers/fileanalyzermanager.h"
#include "files/common/filesuffixes.h"
#include "files/common/linescrambler.h"
#include "model/definitions/definitionfilecipher.h"
#include "model/definitions/pluginsmanager.h"
#include "zwkeys.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QTemporaryDir &definitions()
{
    static QTemporaryDir dir;
    return dir;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Definition files are stored enciphered, as the application reads them.
bool writeDefinition(const QString &path, const QByteArray &text)
{
    return writeFile(path,
        DefinitionFileCipher(ZwKeys::definitionFileKey).encodeFile(text, DefinitionFileCipher::Compressed, 0x42));
}

QByteArray versionList(const QList<int> &versions)
{
    QByteArrayList entries;
    for (const int v : versions) {
        entries.append(R"({"value": )" + QByteArray::number(v) + R"(, "versionFile": "V)" + QByteArray::number(v)
            + R"(", "title": {"en": "Version )" + QByteArray::number(v) + R"("}})");
    }
    return R"({"version_settings": {"widget_type": "combobox", "versions": [)" + entries.join(',')
        + R"(], "default_version": )" + QByteArray::number(versions.last()) + "}}";
}

// Three models: 0 with versions 0 to 8, 1 with version 1, 2 with versions 1 and 2.
const QList<QList<int>> &modelVersions()
{
    static const QList<QList<int>> versions { { 0, 1, 2, 3, 4, 5, 6, 7, 8 }, { 1 }, { 1, 2 } };
    return versions;
}

void writeDefinitions()
{
    const QString root = definitions().path();
    FuzzSupport::require(writeDefinition(root + QStringLiteral("/SensorList.set"),
        R"({"widget_type": "combobox", "default_model": 0, "sensor_models": [
            {"value": 0, "product": "P0", "title": {"en": "M0"}},
            {"value": 1, "product": "P1", "title": {"en": "M1"}},
            {"value": 2, "product": "P2", "title": {"en": "M2"}}]})"));
    for (int model = 0; model < modelVersions().size(); ++model) {
        const QString product = root + QStringLiteral("/P%1/").arg(model);
        FuzzSupport::require(writeDefinition(product + QStringLiteral("VersionList.set"), versionList(modelVersions().at(model))));
        FuzzSupport::require(writeDefinition(product + QStringLiteral("ProductInformation.set"), "{}"));
        for (const int v : modelVersions().at(model))
            FuzzSupport::require(writeDefinition(product + QStringLiteral("V%1.set").arg(v), "{}"));
    }
    PluginsManager::setPluginsFolderOverride(root);
}

bool hasTitles(int model, int version)
{
    return model >= 0 && model < modelVersions().size() && modelVersions().at(model).contains(version);
}

QByteArray fileBytes(const QByteArray &input, bool scrambled)
{
    if (!scrambled)
        return input;
    QByteArray bytes;
    const QList<QByteArray> lines = input.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            bytes += scrambleLine(lineScramblerKeyBytes(), lines.at(i));
        if (i + 1 < lines.size())
            bytes += '\n';
    }
    return bytes;
}

// A failed check names itself before the target stops.
void check(bool condition, const char *what)
{
    if (!condition)
        qWarning("check failed: %s", what);
    FuzzSupport::require(condition);
}
#define CHECK(condition) check((condition), #condition)

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *application = nullptr;
    if (!application && !QCoreApplication::instance())
        application = new QApplication(*argc, *argv);
    writeDefinitions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    static QTemporaryDir folder;
    static const QStringList suffixes { rwmSuffix(), rwtSuffix(), rwmkSuffix(), rwmktSuffix(), tplSuffix(),
        nvbSuffix(), nvbjSuffix() };
    const int control = data[0];
    const QString suffix = suffixes.at((control & 7) % suffixes.size());
    const bool import = control & 16;
    const int before = (control >> 5) % 4;
    const QString path = folder.filePath(QStringLiteral("input.") + suffix);
    CHECK(writeFile(path, fileBytes(FuzzSupport::bytes(data + 1, size - 1), control & 8)));

    PluginsManager *profile = PluginsManager::instance();
    static const int pairs[4][2] = { { 0, 3 }, { 0, 8 }, { 1, 1 }, { 2, 2 } };
    profile->setModelAndVersion(pairs[before][0], pairs[before][1]);
    const int savedModel = profile->model();
    const int savedVersion = profile->versionType();

    FileAnalyzerManager analyzer;
    analyzer.analyze(path);
    const int model = analyzer.fileFormat() == 2 ? -1 : analyzer.model();
    const int version = analyzer.fileFormat() == 2 ? -1 : analyzer.version();
    const bool supported = hasTitles(model, version);
    if (qEnvironmentVariableIsSet("ZW_FUZZ_EXPLAIN"))
        qWarning("analysed: format %d model %d version %d", analyzer.fileFormat(), model, version);

    ImportModelSelectorWidget dialog;
    QList<bool> hidden;
    QObject::connect(&dialog, &ImportModelSelectorWidget::importFileDialogHideSignal,
        [&hidden](bool accepted) { hidden.append(accepted); });
    dialog.prepareImport(path, QStringLiteral("Open"), QStringLiteral("*.") + suffix, false);
    dialog.show();
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("importButton"));
    CHECK(button != nullptr);
    if (qEnvironmentVariableIsSet("ZW_FUZZ_EXPLAIN")) {
        qWarning("shown: %s / %s, profile %d %d", qPrintable(dialog.findChild<QLabel *>(QStringLiteral("FileModelStr"))->text()),
            qPrintable(dialog.findChild<QLabel *>(QStringLiteral("FileVersionStr"))->text()), profile->model(),
            profile->versionType());
    }
    CHECK(button->isEnabled() == supported);
    CHECK(dialog.fileFormat() == analyzer.fileFormat());
    CHECK(dialog.fileKind() == analyzer.fileType());
    if (supported) {
        CHECK(profile->model() == model && profile->versionType() == version);
        CHECK(dialog.selectedModel() == model && dialog.selectedVersion() == version);
    } else {
        auto *shown = dialog.findChild<QLabel *>(QStringLiteral("FileModelStr"));
        CHECK(shown && shown->text() == ImportModelSelectorWidget::tr("This file is not supported."));
    }

    const bool importing = import && button->isEnabled();
    if (importing)
        button->click();
    else
        dialog.hide();
    CHECK(hidden == QList<bool>({ importing }));
    CHECK(dialog.isAccepted() == importing);
    CHECK(profile->model() == savedModel && profile->versionType() == savedVersion);
    return 0;
}
