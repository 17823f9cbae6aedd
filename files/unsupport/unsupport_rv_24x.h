#pragma once

#include "files/unsupport/unsupport_rv_23x.h"

// RV firmware 2.4X: auxiliary outputs, communication error, independent check and dual protection
// with encoder input are taken.
class UnSupport_RV_24X : public UnSupport_RV_23X
{
    Q_OBJECT

public:
    explicit UnSupport_RV_24X(QObject *parent = nullptr);
    ~UnSupport_RV_24X() override;

    int versionType() const override;
    int sensorModel() const override;

    quint64 checkAuxiliaryOutput(UnSupportSettingsEditor *editor) override;
    quint64 checkAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkCommunicationError(UnSupportSettingsEditor *editor) override;
    quint64 checkCommunicationError(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkIndependentCheck(UnSupportSettingsEditor *editor) override;
    quint64 checkIndependentCheck(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkDualProtectionEncoder(UnSupportSettingsEditor *editor) override;
    quint64 checkDualProtectionEncoder(SafetySensorSettings *settings, AreaList *areas) override;
    // The communication-error restart mode offers Manual / Auto and Manual / Manual.
    quint64 checkStartRestartMode(SafetySensorSettings *settings, AreaList *areas) override;
};
