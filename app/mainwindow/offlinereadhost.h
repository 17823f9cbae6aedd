#pragma once

#include <QString>

// What the offline configuration readers need of the main window: the project file command, the
// scanner control's reader of device information files, the pages and the progress overlay.
class OfflineReadHost
{
public:
    virtual ~OfflineReadHost() = default;

    // Opens a project file into the edition page (reset, load, unsupported settings collected).
    virtual bool openProjectFile(const QString &path) = 0;
    // Has the scanner control read a device information file (".qvr" or ".foe").
    virtual bool readSdCardInfoFile(const QString &path) = 0;
    // Shows the progress overlay with the message, the storage picture and the receiving direction.
    virtual void showProgress(const QString &message) = 0;
    virtual void hideProgress() = 0;
    virtual void showConfigurationPage() = 0;
    // The loaded set has no project file of its own: Save asks for a name.
    virtual void clearCurrentProjectPath() = 0;
    // Reports the settings of the load that the current model cannot take.
    virtual void warnUnsupportedCurrentSettings() = 0;
    // The edition page goes back to the step it showed.
    virtual void restoreCurrentStep() = 0;
};
