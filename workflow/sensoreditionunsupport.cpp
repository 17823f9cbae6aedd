// The edition page answers the unsupported-settings checks from its pages: the Function page,
// the General page and the area editor. A page that is not there answers its neutral value and
// ignores changes.
#include "workflow/sensoreditionwidget.h"

#include "areas/editor/areaeditionwidget.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"

// Without the Function page the width counts as not above any value, so a limit check finds
// nothing to report.
bool SensorEditionWidget::isMinDetectWidthAbove(int value) const
{
    return m_function && m_function->isMinDetectWidthAbove(value);
}

// -1 marks the missing page and cannot be mistaken for a real width. commonMinDetectionWidth()
// uses the same mark when there is no area editor.
int SensorEditionWidget::minDetectWidth() const
{
    return m_function ? m_function->minDetectWidth() : -1;
}

// Unlike applySettingsToWidgets(), the setters here neither raise m_applyingSettings nor save the
// change flags, so the page treats the new value like any other change.
void SensorEditionWidget::setMinDetectWidth(int value)
{
    if (m_function)
        m_function->setMinDetectWidth(value);
}

bool SensorEditionWidget::isDualProtectChecked() const
{
    return m_function && m_function->isDualProtectChecked();
}

void SensorEditionWidget::resetDualProtect(bool dualProtect)
{
    if (m_function)
        m_function->resetDualProtect(dualProtect);
}

bool SensorEditionWidget::isLaserOffMode() const
{
    return m_function && m_function->isLaserOffMode();
}

void SensorEditionWidget::setLaserOffMode(bool enabled)
{
    if (m_function)
        m_function->setLaserOffMode(enabled);
}

bool SensorEditionWidget::isUpsideDownConfig() const
{
    return m_function && m_function->isUpsideDownConfig();
}

void SensorEditionWidget::setUpsideDownConfig(bool enabled)
{
    if (m_function)
        m_function->setUpsideDownConfig(enabled);
}

bool SensorEditionWidget::isAuxiliaryOutputUsed() const
{
    return m_function && m_function->isAuxiliaryOutputUsed();
}

// The 0 returned without a page can also be a page's own answer, so it does not prove that the
// page is missing.
int SensorEditionWidget::auxiliaryOutput1() const
{
    return m_function ? m_function->auxiliaryOutput1() : 0;
}

int SensorEditionWidget::auxiliaryOutput2() const
{
    return m_function ? m_function->auxiliaryOutput2() : 0;
}

void SensorEditionWidget::setAuxiliaryOutput1(int value)
{
    if (m_function)
        m_function->setAuxiliaryOutput1(value);
}

void SensorEditionWidget::setAuxiliaryOutput2(int value)
{
    if (m_function)
        m_function->setAuxiliaryOutput2(value);
}

int SensorEditionWidget::contamiWarningValue() const
{
    return m_function ? m_function->contamiWarningValue() : 0;
}

void SensorEditionWidget::setContamiWarningValue(int value)
{
    if (m_function)
        m_function->setContamiWarningValue(value);
}

// The mode travels as a plain int, so callers need not know the record's enum; the number read
// here can be handed back to the setter below.
int SensorEditionWidget::areaSwitchingInputModeType() const
{
    return m_function ? m_function->areaSwitchingInputModeType() : 0;
}

// The cast checks nothing: the caller has to pass a number that belongs to InputModeType.
void SensorEditionWidget::setAreaSwitchingInputModeType(int type)
{
    if (m_function)
        m_function->setAreaSwitchingInputModeType(static_cast<SensingSetting::InputModeType>(type));
}

bool SensorEditionWidget::isActiveResponseTime() const
{
    return m_function && m_function->isActiveResponseTime();
}

// As with the input mode, the number has to be one of the ResponseTimeType values, since the cast
// accepts any int.
void SensorEditionWidget::setReferenceResponseTime(int responseTime)
{
    if (m_function)
        m_function->setReferenceResponseTime(static_cast<ReferenceMonitorSetting::ResponseTimeType>(responseTime));
}

bool SensorEditionWidget::isAnyCommunicationErrorChecked() const
{
    return m_function && m_function->isAnyCommunicationErrorChecked();
}

// One call changes one protection, while isAnyCommunicationErrorChecked() asks about them
// together; clearing the error everywhere takes a call for each protection concerned. The number
// is cast to ProtectionType without a range check.
void SensorEditionWidget::setCommunicationError(int protectionType, bool checked)
{
    if (m_function)
        m_function->setCommunicationError(static_cast<ProtectionType>(protectionType), checked);
}

bool SensorEditionWidget::isEDMEnabled() const
{
    return m_function && m_function->isEDMEnabled();
}

// isBlocked is passed on untouched; a transfer of a whole configuration passes false for it.
void SensorEditionWidget::setEDMChecked(bool value, bool isBlocked)
{
    if (m_function)
        m_function->setEDMChecked(value, isBlocked);
}

bool SensorEditionWidget::isMasterSlaveChecked() const
{
    return m_function && m_function->isMasterSlaveChecked();
}

void SensorEditionWidget::setMasterSlaveChecked(bool checked)
{
    if (m_function)
        m_function->setMasterSlaveChecked(checked);
}

// Not the same question as isMasterSlaveChecked(): each is answered by its own call to the page,
// so one cannot replace the other in a check.
bool SensorEditionWidget::isMasterSlaveEnabled() const
{
    return m_function && m_function->isMasterSlaveEnabled();
}

int SensorEditionWidget::currentDevice() const
{
    return m_function ? m_function->currentDevice() : 0;
}

// False without a page, although a transfer puts the page to true as its plain state. The answer
// therefore says something only when the page exists and master/slave is in use.
bool SensorEditionWidget::isOwnOutputsUsed() const
{
    return m_function && m_function->isOwnOutputsUsed();
}

bool SensorEditionWidget::isRVCompatibleModeChecked() const
{
    return m_function && m_function->isRVCompatibleModeChecked();
}

void SensorEditionWidget::setRVCompatibleModeChecked(bool checked)
{
    if (m_function)
        m_function->setRVCompatibleModeChecked(checked);
}

bool SensorEditionWidget::isEncoderInputChecked() const
{
    return m_function && m_function->isEncoderInputChecked();
}

void SensorEditionWidget::setEncoderInputChecked(bool checked)
{
    if (m_function)
        m_function->setEncoderInputChecked(checked);
}

// The result is the page's own, passed through. False can also mean that there was no page to take
// the limit.
bool SensorEditionWidget::setErrorToleranceLimit(int limit)
{
    return m_function && m_function->setErrorToleranceLimit(limit);
}

void SensorEditionWidget::updateErrToleUppderLimit()
{
    if (m_function)
        m_function->updateErrToleUppderLimit();
}

bool SensorEditionWidget::hasUnsupportedEncoderSpeed() const
{
    return m_function && m_function->hasUnsupportedEncoderSpeed();
}

bool SensorEditionWidget::isInputEEnabled() const
{
    return m_function && m_function->isInputEEnabled();
}

void SensorEditionWidget::setInputEChecked(bool checked)
{
    if (m_function)
        m_function->setInputEChecked(checked);
}

bool SensorEditionWidget::isIndependentCheckUsed() const
{
    return m_function && m_function->isIndependentCheckUsed();
}

void SensorEditionWidget::resetIndependentCheckSetting()
{
    if (m_function)
        m_function->resetIndependentCheckSetting();
}

bool SensorEditionWidget::isEncoderInput34Checked() const
{
    return m_function && m_function->isEncoderInput34Checked();
}

void SensorEditionWidget::setEncoderInput34Checked(bool checked)
{
    if (m_function)
        m_function->setEncoderInput34Checked(checked);
}

int SensorEditionWidget::encoderPatternCount() const
{
    return m_function ? m_function->encoderPatternCount() : 0;
}

bool SensorEditionWidget::isEthernetAddressChanged() const
{
    return m_general && m_general->isEthernetAddressChanged();
}

void SensorEditionWidget::resetEthernetAddress()
{
    if (m_general)
        m_general->resetEthernetAddress();
}

// The fallback is 200 here, not 0 or -1 as in the other int getters, so a test for those values
// does not reveal a missing General page.
int SensorEditionWidget::etherReTransmitTime() const
{
    return m_general ? m_general->etherReTransmitTime() : 200;
}

void SensorEditionWidget::setEtherReTransmitTime(int time)
{
    if (m_general)
        m_general->setEtherReTransmitTime(time);
}

// The member is tested before areaEditor() is called, because the pointer that call returns is
// used at once without a test of its own. The other area functions below keep the same order.
bool SensorEditionWidget::hasScanSkipCount() const
{
    return m_areaEditor && areaEditor()->hasScanSkipCount();
}

void SensorEditionWidget::setScanSkipCount(int count)
{
    if (m_areaEditor)
        areaEditor()->setScanSkipCount(count);
}

bool SensorEditionWidget::hasRainFilter() const
{
    return m_areaEditor && areaEditor()->hasRainFilter();
}

void SensorEditionWidget::setRainFilterEnable(bool enabled)
{
    if (m_areaEditor)
        areaEditor()->setRainFilterEnable(enabled);
}

// With an area editor both the answer and the pointer are left to it. Without one the result is
// true with a width of -1, so a caller has to look at the width before comparing it with a real
// one.
bool SensorEditionWidget::commonMinDetectionWidth(int *width) const
{
    // Returning here keeps the null test below to the case without an editor; there a caller
    // interested only in the answer may pass a null pointer.
    if (m_areaEditor)
        return areaEditor()->commonMinDetectionWidth(width);
    // No areas to compare without the area editor.
    if (width)
        *width = -1;
    return true;
}
