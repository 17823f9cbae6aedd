#pragma once

#include "files/unsupport/unsupport_rv_24x.h"

// MZC scanners of a firmware other than 1.0X: the corrections of RV 2.4X.
class UnSupport_KRM_05_MZC : public UnSupport_RV_24X
{
    Q_OBJECT

public:
    explicit UnSupport_KRM_05_MZC(QObject *parent = nullptr);
    ~UnSupport_KRM_05_MZC() override;

    int versionType() const override;
    int sensorModel() const override;
    // The MZC has no EDM: its delays are never sent.
    quint64 checkEdmDelay(SafetySensorSettings *settings, AreaList *areas) override;
    // Its communication-error restart mode offers Auto / Auto as well.
    quint64 checkStartRestartMode(SafetySensorSettings *settings, AreaList *areas) override;
    // It has no master/slave page.
    quint64 checkMasterSlaveSetting(SafetySensorSettings *settings, AreaList *areas) override;
    // The MZC has no dual protection: its areas hold the protection regions they use.
    quint64 checkAreaOperationMode(SafetySensorSettings *settings, AreaList *areas) override;
    // Only the MZC keeps an FSoE slave address in its files.
    quint64 checkSlaveAddress(SafetySensorSettings *settings, AreaList *areas) override;
};
