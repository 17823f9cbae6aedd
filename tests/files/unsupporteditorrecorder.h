#pragma once

#include "model/definitions/unsupportsettingseditor.h"

#include <QString>
#include <QStringList>

// An edit flow for the editor-side checks: holds the page values the checks read, lets the
// setters change them as the pages would, and records every setter call ("name(args)").
class UnSupportEditorRecorder : public UnSupportSettingsEditor
{
public:
    // Every feature on and every value out of the defaults.
    void setAllFeaturesOn();

    // Oldest call first, with arguments as they were passed, before any clamping or filtering.
    // Getters do not appear here, and nothing in the class empties the list.
    QStringList calls;

    // Function page. The minimum detection width editor offers the indexes up to maxMinDetectWidth
    // and holds the nearest one it offers; -1 stands for no editor.
    int minWidth = 0;
    // Upper bound used by setMinDetectWidth() when it clamps. Assigning minWidth directly bypasses
    // it.
    int maxMinDetectWidth = 4;
    bool dualProtect = false;
    bool laserOff = false;
    bool upsideDownConfig = false;
    int aux1 = 0;
    int aux2 = 0;
    int contami = 0;
    int inputMode = 0;
    bool activeResponseTime = false;
    // Indexed by the protection type, 0 or 1; isAnyCommunicationErrorChecked() is true when either
    // entry is.
    bool commError[2] = { false, false };
    bool edmEnabled = false;
    // Separate from edmEnabled: setEDMChecked() writes it and no getter returns it, so its state
    // is read from the field itself.
    bool edmChecked = false;
    bool masterSlave = false;
    bool masterSlaveEnabled = false;
    int device = 0;
    // Starts as true, unlike the other flags of this page, so the state with nothing to correct
    // has its own outputs in use.
    bool ownOutputs = true;
    bool rvCompatible = false;
    bool encoderInput = false;
    int errorTolerance = 0;
    bool unsupportedSpeed = false;
    // Serves both isInputEEnabled() and setInputEChecked(), so unchecking the input also makes it
    // report as not enabled.
    bool inputEEnabled = false;
    bool independentCheckUsed = false;
    bool encoder34 = false;
    int patternCount = 4;
    // General page.
    QString ipAddress = QStringLiteral("192.168.0.10");
    QString subnetMask = QStringLiteral("255.255.255.0");
    // These three addresses are the ones isEthernetAddressChanged() compares with, so a new object
    // reports no change.
    QString defaultGateway = QStringLiteral("192.168.0.254");
    int reTransmitTime = 200;
    // Area editor page.
    bool scanSkip = false;
    bool rainFilter = false;
    // Decides whether commonMinDetectionWidth() succeeds; areaWidth is handed out only while this
    // is true.
    bool areasAgree = true;
    // Handed out as it is, so with the defaults the call succeeds and delivers -1.
    int areaWidth = -1;

    bool isMinDetectWidthAbove(int value) const override;
    int minDetectWidth() const override;
    void setMinDetectWidth(int value) override;
    bool isDualProtectChecked() const override;
    void resetDualProtect(bool dualProtect) override;
    bool isLaserOffMode() const override;
    void setLaserOffMode(bool enabled) override;
    bool isUpsideDownConfig() const override;
    void setUpsideDownConfig(bool enabled) override;
    bool isAuxiliaryOutputUsed() const override;
    int auxiliaryOutput1() const override;
    int auxiliaryOutput2() const override;
    void setAuxiliaryOutput1(int value) override;
    void setAuxiliaryOutput2(int value) override;
    int contamiWarningValue() const override;
    void setContamiWarningValue(int value) override;
    int areaSwitchingInputModeType() const override;
    void setAreaSwitchingInputModeType(int type) override;
    bool isActiveResponseTime() const override;
    void setReferenceResponseTime(int responseTime) override;
    bool isAnyCommunicationErrorChecked() const override;
    void setCommunicationError(int protectionType, bool checked) override;
    bool isEDMEnabled() const override;
    void setEDMChecked(bool value, bool isBlocked) override;
    bool isMasterSlaveChecked() const override;
    void setMasterSlaveChecked(bool checked) override;
    bool isMasterSlaveEnabled() const override;
    int currentDevice() const override;
    bool isOwnOutputsUsed() const override;
    bool isRVCompatibleModeChecked() const override;
    void setRVCompatibleModeChecked(bool checked) override;
    bool isEncoderInputChecked() const override;
    void setEncoderInputChecked(bool checked) override;
    // The return value tells whether the tolerance exceeds the limit; lowering it is left to
    // updateErrToleUppderLimit(), which has to come second.
    bool setErrorToleranceLimit(int limit) override;
    void updateErrToleUppderLimit() override;
    bool hasUnsupportedEncoderSpeed() const override;
    bool isInputEEnabled() const override;
    void setInputEChecked(bool checked) override;
    bool isIndependentCheckUsed() const override;
    void resetIndependentCheckSetting() override;
    bool isEncoderInput34Checked() const override;
    void setEncoderInput34Checked(bool checked) override;
    int encoderPatternCount() const override;
    bool isEthernetAddressChanged() const override;
    void resetEthernetAddress() override;
    int etherReTransmitTime() const override;
    void setEtherReTransmitTime(int time) override;
    bool hasScanSkipCount() const override;
    void setScanSkipCount(int count) override;
    bool hasRainFilter() const override;
    void setRainFilterEnable(bool enabled) override;
    bool commonMinDetectionWidth(int *width) const override;

private:
    // The default argument gives calls without arguments an empty pair of brackets.
    void record(const QString &name, const QString &arguments = QString());
    // Negative means that no limit has been set; it is private because only
    // setErrorToleranceLimit() may change it.
    int m_toleranceLimit = -1;
};
