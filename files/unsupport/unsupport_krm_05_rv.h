#pragma once

#include "model/definitions/abstractcheckunsupportsettings.h"

// RV scanners of a firmware the application does not know: every RV correction of firmware 1.00
// (minimum detection width up to index 2).
class UnSupport_KRM_05_RV : public AbstractCheckUnSupportSettings
{
    Q_OBJECT

public:
    explicit UnSupport_KRM_05_RV(QObject *parent = nullptr);
    ~UnSupport_KRM_05_RV() override;

    int versionType() const override;
    int sensorModel() const override;

    quint32 checkMinDetectionWidth(UnSupportSettingsEditor *editor) override;
    quint32 checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkDualProtectionMasterSlave(UnSupportSettingsEditor *editor) override;
    quint32 checkDualProtectionMasterSlave(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkLaserOffMode(UnSupportSettingsEditor *editor) override;
    quint32 checkLaserOffMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkUpsideDown(UnSupportSettingsEditor *editor) override;
    quint32 checkUpsideDown(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkErrorTolerance(UnSupportSettingsEditor *editor) override;
    quint32 checkErrorTolerance(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkEncoderVelocity(UnSupportSettingsEditor *editor) override;
    quint32 checkEncoderVelocity(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkReferenceResponseTime(UnSupportSettingsEditor *editor) override;
    quint32 checkReferenceResponseTime(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkInputE(UnSupportSettingsEditor *editor) override;
    quint32 checkInputE(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkAuxiliaryOutput(UnSupportSettingsEditor *editor) override;
    quint32 checkAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkCommunicationError(UnSupportSettingsEditor *editor) override;
    quint32 checkCommunicationError(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkIndependentCheck(UnSupportSettingsEditor *editor) override;
    quint32 checkIndependentCheck(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkDualProtectionEncoder(UnSupportSettingsEditor *editor) override;
    quint32 checkDualProtectionEncoder(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkEncoderInput34(UnSupportSettingsEditor *editor) override;
    quint32 checkEncoderInput34(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkScanSkipCount(UnSupportSettingsEditor *editor) override;
    quint32 checkScanSkipCount(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkRainFilter(UnSupportSettingsEditor *editor) override;
    quint32 checkRainFilter(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkContamiWarning(UnSupportSettingsEditor *editor) override;
    quint32 checkContamiWarning(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkAreaMinDetectionWidth(UnSupportSettingsEditor *editor) override;
    quint32 checkAreaMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkEdm(UnSupportSettingsEditor *editor) override;
    quint32 checkEdm(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkRVCompatibleMode(UnSupportSettingsEditor *editor) override;
    quint32 checkRVCompatibleMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkFixedInputMode(UnSupportSettingsEditor *editor) override;
    quint32 checkFixedInputMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkTcpReTransmission(UnSupportSettingsEditor *editor) override;
    quint32 checkTcpReTransmission(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *editor) override;
    quint32 checkSlaveAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkEdmDelay(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkAreaInputDelay(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkInterlockDelay(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkScanSkipCountRange(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkEncoderUseType(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkMutingSetting(SafetySensorSettings *settings, AreaList *areas) override;
    // The communication-error restart mode is not offered before 2.4X.
    quint32 checkStartRestartMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkReferenceResponseTimeRange(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkLaserOffArea(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkAreaOperationMode(SafetySensorSettings *settings, AreaList *areas) override;
};
