/*
 * Lets the user pick an offline set, works out its project and information file, and loads both
 * through the host. read chooses the reader by model code; the two readers differ in their dialog
 * and in how they derive the paths, then meet in load. A cancelled dialog never reaches load, so
 * it raises no warning and leaves the current project path alone.
 */
#include "app/mainwindow/offlineconfigurationreader.h"

#include "app/mainwindow/offlinereadhost.h"
#include "settings/shared/uiprompts.h"
#include "files/common/filesuffixes.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString sdCardInfoSuffix = QStringLiteral("qvr");
const QString foeInfoSuffix = QStringLiteral("foe");
// One pattern serves both files of a folder; the placeholder takes the suffix, as in
// "foe_config.foe".
const QString foeBaseName = QStringLiteral("foe_config.%1");

} // namespace

OfflineConfigurationReader::OfflineConfigurationReader(OfflineReadHost *host, QWidget *window)
    : m_host(host)
    , m_window(window)
{
}

QString OfflineConfigurationReader::sdCardProjectPath(const QString &infoFile)
{
    const QFileInfo chosen(infoFile);
    // The device information file is "sd-conf", its project "sd_conf".
    if (chosen.baseName() == QLatin1String("sd-conf"))
        return QStringLiteral("%1/sd_conf.%2").arg(chosen.absolutePath(), rwmktSuffix());
    // A chosen "line.a.qvr" gives "line.rwmkt" in the same folder. Passing all values in one arg
    // call fills them in a single pass, so a "%2" within a folder name stays as it is.
    return QStringLiteral("%1/%2.%3").arg(chosen.absolutePath(), chosen.baseName(), rwmktSuffix());
}

QString OfflineConfigurationReader::foeProjectPath(const QString &folder)
{
    return folder + QLatin1Char('/') + foeBaseName.arg(rwtSuffix());
}

QString OfflineConfigurationReader::foeInfoPath(const QString &folder)
{
    return folder + QLatin1Char('/') + foeBaseName.arg(foeInfoSuffix);
}

bool OfflineConfigurationReader::read(int modelCode)
{
    return modelCode == foeModelCode ? readFoEConfiguration() : readSdCardConfiguration();
}

bool OfflineConfigurationReader::readSdCardConfiguration()
{
    const QString chosen = UiPrompts::instance()->openFileName(
        m_window, tr("Select SD card"), QDir::currentPath(),
        tr("SD Card File") + QStringLiteral(" (*.%1)").arg(sdCardInfoSuffix));
    if (chosen.isEmpty()) {
        m_host->restoreCurrentStep();
        return false;
    }
    return load(sdCardProjectPath(chosen), chosen, tr("SD card settings could not be opened."));
}

bool OfflineConfigurationReader::readFoEConfiguration()
{
    const QString folder = UiPrompts::instance()->existingFolder(m_window, tr("Select folder"), QDir::currentPath());
    if (folder.isEmpty()) {
        m_host->restoreCurrentStep();
        return false;
    }
    return load(foeProjectPath(folder), foeInfoPath(folder), tr("FoE settings could not be opened."));
}

bool OfflineConfigurationReader::load(const QString &projectFile, const QString &infoFile, const QString &failure)
{
    m_host->showProgress(tr("Retrieving the settings from file..."));
    // The device information is read only when the project opened.
    if (m_host->openProjectFile(projectFile) && m_host->readSdCardInfoFile(infoFile)) {
        // The path is cleared after the open, so none that the open may have set remains. The
        // warning comes last, with the page shown and the overlay gone.
        m_host->showConfigurationPage();
        m_host->hideProgress();
        m_host->clearCurrentProjectPath();
        m_host->warnUnsupportedCurrentSettings();
        return true;
    }
    // Taken down before the warning, so the overlay does not stay up behind the message.
    m_host->hideProgress();
    // The edition page was reset for the load and may hold the set's project: a later Save must
    // not write it over the file the window named before.
    m_host->clearCurrentProjectPath();
    UiPrompts::instance()->warning(m_window, QCoreApplication::applicationName(), failure);
    m_host->restoreCurrentStep();
    return false;
}
