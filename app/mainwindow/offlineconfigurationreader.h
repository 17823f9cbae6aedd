#pragma once

#include <QCoreApplication>
#include <QString>

class OfflineReadHost;
class QWidget;

// Loads a configuration written for a scanner without a live link back into the edition page:
// an SD-card set (the chosen device information file ".qvr" with its rwmkt project beside it)
// or, for the EtherCAT model, an FoE folder ("foe_config.rwt" and "foe_config.foe").
class OfflineConfigurationReader
{
    Q_DECLARE_TR_FUNCTIONS(OfflineConfigurationReader)

public:
    // The model code whose sets are FoE folders (MZC).
    static constexpr int foeModelCode = 1;

    // host and window (the parent of dialogs and message boxes) are not owned.
    OfflineConfigurationReader(OfflineReadHost *host, QWidget *window);

    // The project file of an SD-card set: "sd_conf.rwmkt" beside a chosen "sd-conf" file, else
    // the chosen file's base name (up to its first full stop) with the suffix rwmkt.
    static QString sdCardProjectPath(const QString &infoFile);
    static QString foeProjectPath(const QString &folder);
    static QString foeInfoPath(const QString &folder);

    // The FoE reader for the FoE model, the SD-card reader for every other one.
    bool read(int modelCode);
    // Each true when the set was loaded; a cancelled dialog or a failure restores the edition
    // page's step (a failure with a warning, and without a project path: the page was reset).
    bool readSdCardConfiguration();
    bool readFoEConfiguration();

private:
    bool load(const QString &projectFile, const QString &infoFile, const QString &failure);

    OfflineReadHost *m_host;
    QWidget *m_window;
};
