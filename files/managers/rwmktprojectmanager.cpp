/*
 * Handles files that may be in either layout by looking at the first line before choosing a file
 * object. A load without the marker goes to the previous-layout reader, and a save puts the marker
 * in so that the next load picks the current one.
 */
#include "files/managers/rwmktprojectmanager.h"

#include "files/common/linescrambler.h"
#include "files/project/old_safetyprojectfile05.h"

#include <QFile>

namespace {

const char newLayoutMarker[] = "[MadeByNewApp]";

} // namespace

RwmktProjectManager::RwmktProjectManager(QObject *parent)
    : RwmkProjectManager(parent)
{
}

RwmktProjectManager::~RwmktProjectManager() = default;

QString RwmktProjectManager::description() const
{
    return tr("SD card File");
}

QString RwmktProjectManager::suffix() const
{
    return QStringLiteral("rwmkt");
}

bool RwmktProjectManager::startsWithMarker(const QString &fileName, bool *opened)
{
    QFile file(fileName);
    // Text mode turns a CR LF line end into a single newline, so one byte is all there is to cut
    // below.
    const bool isOpen = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (opened)
        *opened = isOpen;
    if (!isOpen)
        return false;
    // One byte more than the longest line looked at, so that a longer line is seen as one.
    const QByteArray line = file.readLine(MaxMarkerLineLength + 2);
    file.close();
    const QByteArray content = line.endsWith('\n') ? line.left(line.size() - 1) : line;
    // Counted without the newline: 256 bytes are still compared, 257 are not.
    if (content.size() > MaxMarkerLineLength)
        return false;
    const QString decoded =
        QString::fromLatin1(descrambleLine(lineScramblerKeyBytes(), content)).trimmed().toLower();
    return decoded == QString::fromLatin1(newLayoutMarker).toLower();
}

ProjectManager::OperationError RwmktProjectManager::load(const QString &fileName, quint64 *unsupportedErrors)
{
    ProjectManager::load(fileName, unsupportedErrors);
    bool opened = false;
    const bool currentLayout = startsWithMarker(fileName, &opened);
    // No file object has been involved yet that could report the error, so it is emitted here.
    if (!opened) {
        emit projectFileErrorDetected(FileErrorResponse(QString(), FileErrorResponse::FileCannotBeOpened));
        return FileAccessError;
    }
    if (currentLayout)
        return loadProject(currentLayoutFile(), fileName, unsupportedErrors, false, AnnounceOrder::SettingsFirst);
    // Unlike the other loads, this one announces the areas before the settings.
    return loadProject(previousLayoutFile(), fileName, unsupportedErrors, true, AnnounceOrder::AreasFirst);
}

ProjectManager::OperationError RwmktProjectManager::save(const QString &fileName, bool remoteAreas)
{
    ProjectManager::save(fileName, remoteAreas);
    return saveProject(currentLayoutFile(), fileName, remoteAreas, true);
}
