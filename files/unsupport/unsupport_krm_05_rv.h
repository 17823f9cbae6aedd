/*
 * Forms the root of the RV and RVA checker classes and holds the base set of corrections. A later
 * firmware class inherits the whole set and overrides a check once its scanner takes the setting,
 * often with a bare return of 0, so a check stays in force down the chain until some class
 * replaces it. The overloads with an UnSupportSettingsEditor work through the settings pages,
 * those with SafetySensorSettings and AreaList on the records. The quint64 result carries flags
 * for reported changes, and 0 means there is nothing to report.
 */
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

    // Version types are counted per sensor model: the RV_10X, MZC_10X and RVA_10X classes all
    // return 1, so the number has a meaning only together with sensorModel().
    int versionType() const override;
    int sensorModel() const override;

    // UnSupport_RV_20X raises the limit to index 3 and UnSupport_RV_21X drops it. Change both
    // overloads together: overriding one alone would judge pages and records differently, and
    // would hide the other for calls through the derived type.
    quint64 checkMinDetectionWidth(UnSupportSettingsEditor *editor) override;
    quint64 checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkDualProtectionMasterSlave(UnSupportSettingsEditor *editor) override;
    quint64 checkDualProtectionMasterSlave(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkLaserOffMode(UnSupportSettingsEditor *editor) override;
    quint64 checkLaserOffMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkUpsideDown(UnSupportSettingsEditor *editor) override;
    quint64 checkUpsideDown(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkErrorTolerance(UnSupportSettingsEditor *editor) override;
    quint64 checkErrorTolerance(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkEncoderVelocity(UnSupportSettingsEditor *editor) override;
    quint64 checkEncoderVelocity(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkReferenceResponseTime(UnSupportSettingsEditor *editor) override;
    quint64 checkReferenceResponseTime(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkInputE(UnSupportSettingsEditor *editor) override;
    quint64 checkInputE(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkAuxiliaryOutput(UnSupportSettingsEditor *editor) override;
    quint64 checkAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkCommunicationError(UnSupportSettingsEditor *editor) override;
    quint64 checkCommunicationError(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkIndependentCheck(UnSupportSettingsEditor *editor) override;
    quint64 checkIndependentCheck(SafetySensorSettings *settings, AreaList *areas) override;
    // Order matters beside checkDualProtectionMasterSlave: UnSupportChecks clears dual protection
    // in either correction, so whichever runs second finds it off and leaves its own partner
    // setting on.
    quint64 checkDualProtectionEncoder(UnSupportSettingsEditor *editor) override;
    quint64 checkDualProtectionEncoder(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkEncoderInput34(UnSupportSettingsEditor *editor) override;
    quint64 checkEncoderInput34(SafetySensorSettings *settings, AreaList *areas) override;
    // Ends with UnSupport_RV_20X, while checkScanSkipCountRange stays in force for the later
    // classes.
    quint64 checkScanSkipCount(UnSupportSettingsEditor *editor) override;
    quint64 checkScanSkipCount(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkRainFilter(UnSupportSettingsEditor *editor) override;
    quint64 checkRainFilter(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkContamiWarning(UnSupportSettingsEditor *editor) override;
    quint64 checkContamiWarning(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkAreaMinDetectionWidth(UnSupportSettingsEditor *editor) override;
    quint64 checkAreaMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkEdm(UnSupportSettingsEditor *editor) override;
    quint64 checkEdm(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkRVCompatibleMode(UnSupportSettingsEditor *editor) override;
    quint64 checkRVCompatibleMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkFixedInputMode(UnSupportSettingsEditor *editor) override;
    quint64 checkFixedInputMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkTcpReTransmission(UnSupportSettingsEditor *editor) override;
    quint64 checkTcpReTransmission(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *editor) override;
    quint64 checkSlaveAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas) override;
    // From here on the checks take records only. They mostly deal with values that a file can hold
    // but a page cannot show as they are, and the chain up to UnSupport_RVA_11X inherits them
    // unchanged, except for checkStartRestartMode.
    quint64 checkEdmDelay(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkAreaInputDelay(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkInterlockDelay(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkScanSkipCountRange(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkEncoderUseType(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkMutingSetting(SafetySensorSettings *settings, AreaList *areas) override;
    // The communication-error restart mode is not offered before 2.4X.
    quint64 checkStartRestartMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkReferenceResponseTimeRange(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkLaserOffArea(SafetySensorSettings *settings, AreaList *areas) override;
    // UnSupportChecks::areaOperationMode compares the areas with the dual protection flag as it
    // stands at the call, so corrections that clear the flag have to run first.
    quint64 checkAreaOperationMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkReferenceTolerance(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkEncoderNumbers(SafetySensorSettings *settings, AreaList *areas) override;
};
