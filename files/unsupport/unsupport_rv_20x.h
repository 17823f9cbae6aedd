/*
 * Sits between RV 1.0X and 2.1X in the chain, and what it accepts is accepted by the classes
 * derived from it too, RVA included. Accepting a setting does not end the checks on its value:
 * checkLaserOffArea, checkEncoderNumbers and checkScanSkipCountRange are inherited and not
 * overridden here.
 */
#pragma once

#include "files/unsupport/unsupport_rv_10x.h"

// RV firmware 2.0X: minimum detection width up to index 3; laser-off mode, upside down, any error
// tolerance and velocity and scan skip are taken.
class UnSupport_RV_20X : public UnSupport_RV_10X
{
    Q_OBJECT

public:
    explicit UnSupport_RV_20X(QObject *parent = nullptr);
    ~UnSupport_RV_20X() override;

    int versionType() const override;
    int sensorModel() const override;

    // This limit lasts for one class only, since UnSupport_RV_21X overrides both overloads again
    // to lift it.
    quint64 checkMinDetectionWidth(UnSupportSettingsEditor *editor) override;
    quint64 checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkLaserOffMode(UnSupportSettingsEditor *editor) override;
    quint64 checkLaserOffMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkUpsideDown(UnSupportSettingsEditor *editor) override;
    quint64 checkUpsideDown(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkErrorTolerance(UnSupportSettingsEditor *editor) override;
    quint64 checkErrorTolerance(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkEncoderVelocity(UnSupportSettingsEditor *editor) override;
    quint64 checkEncoderVelocity(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkScanSkipCount(UnSupportSettingsEditor *editor) override;
    quint64 checkScanSkipCount(SafetySensorSettings *settings, AreaList *areas) override;
};
