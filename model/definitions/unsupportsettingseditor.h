#pragma once

// What the editor-side unsupported-settings checks read and change of the configuration edit
// flow: the Function page, the General page and the area editor page, under those pages' own
// operation names. The edit-flow hub implements it by forwarding each call to its page, so the
// checks never see a widget. Protection types are the shared indexes (0 protection 1,
// 1 protection 2); input mode 0 is pair input and 1 fixed input.
class UnSupportSettingsEditor
{
public:
    virtual ~UnSupportSettingsEditor();

    // Function page: sensing.
    virtual bool isMinDetectWidthAbove(int value) const = 0;
    virtual int minDetectWidth() const = 0; // -1 without the editor
    virtual void setMinDetectWidth(int value) = 0;
    virtual bool isDualProtectChecked() const = 0;
    virtual void resetDualProtect(bool dualProtect) = 0;
    virtual bool isLaserOffMode() const = 0;
    virtual void setLaserOffMode(bool enabled) = 0;
    virtual bool isUpsideDownConfig() const = 0;
    virtual void setUpsideDownConfig(bool enabled) = 0;
    virtual bool isAuxiliaryOutputUsed() const = 0;
    virtual int auxiliaryOutput1() const = 0;
    virtual int auxiliaryOutput2() const = 0;
    virtual void setAuxiliaryOutput1(int value) = 0;
    virtual void setAuxiliaryOutput2(int value) = 0;
    virtual int contamiWarningValue() const = 0;
    virtual void setContamiWarningValue(int value) = 0;
    virtual int areaSwitchingInputModeType() const = 0;
    virtual void setAreaSwitchingInputModeType(int type) = 0;

    // Function page: reference monitor, interlock, EDM.
    virtual bool isActiveResponseTime() const = 0;
    virtual void setReferenceResponseTime(int responseTime) = 0;
    virtual bool isAnyCommunicationErrorChecked() const = 0;
    virtual void setCommunicationError(int protectionType, bool checked) = 0;
    virtual bool isEDMEnabled() const = 0;
    virtual void setEDMChecked(bool value, bool isBlocked) = 0;

    // Function page: master/slave.
    virtual bool isMasterSlaveChecked() const = 0;
    virtual void setMasterSlaveChecked(bool checked) = 0;
    virtual bool isMasterSlaveEnabled() const = 0;
    virtual int currentDevice() const = 0;
    virtual bool isOwnOutputsUsed() const = 0;
    virtual bool isRVCompatibleModeChecked() const = 0;
    virtual void setRVCompatibleModeChecked(bool checked) = 0;

    // Function page: encoder input.
    virtual bool isEncoderInputChecked() const = 0;
    virtual void setEncoderInputChecked(bool checked) = 0;
    // Stores the limit as the error tolerance's upper limit; true when the shown tolerance
    // exceeds it (updateErrToleUppderLimit then applies the limit).
    virtual bool setErrorToleranceLimit(int limit) = 0;
    virtual void updateErrToleUppderLimit() = 0;
    virtual bool hasUnsupportedEncoderSpeed() const = 0;
    virtual bool isInputEEnabled() const = 0;
    virtual void setInputEChecked(bool checked) = 0;
    virtual bool isIndependentCheckUsed() const = 0;
    virtual void resetIndependentCheckSetting() = 0;
    virtual bool isEncoderInput34Checked() const = 0;
    virtual void setEncoderInput34Checked(bool checked) = 0;
    virtual int encoderPatternCount() const = 0;

    // General page.
    virtual bool isEthernetAddressChanged() const = 0;
    virtual void resetEthernetAddress() = 0;
    virtual int etherReTransmitTime() const = 0; // 200 without the editor
    virtual void setEtherReTransmitTime(int time) = 0;

    // Area editor page.
    virtual bool hasScanSkipCount() const = 0;
    virtual void setScanSkipCount(int count) = 0;
    virtual bool hasRainFilter() const = 0;
    virtual void setRainFilterEnable(bool enabled) = 0;
    // False when the areas differ; otherwise true with the shared value, -1 without areas.
    virtual bool commonMinDetectionWidth(int *width) const = 0;
};
