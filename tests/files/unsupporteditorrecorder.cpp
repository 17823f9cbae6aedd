/*
 * Plays the editor side of a settings interface from plain member values, so that code driving the
 * interface can run without real pages. Getters answer from the public fields and leave the call
 * list alone. Setters first append their name and raw arguments to the list and then change a
 * field, so a later getter sees the effect of an earlier setter and the list keeps the order of
 * the calls. The error tolerance takes two steps: one call stores a limit and reports whether the
 * value exceeds it, and a second call lowers the value.
 */
#include "unsupporteditorrecorder.h"

#include <QtGlobal>

namespace {

// Spells a flag as a word, so that a recorded call reads like source code, as in
// "setLaserOffMode(false)".
QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Writes the fields directly instead of going through the setters, so the preparation adds nothing
// to calls. The fields not named here, such as ipAddress, subnetMask and areaWidth, keep whatever
// they held before.
void UnSupportEditorRecorder::setAllFeaturesOn()
{
    minWidth = 4;
    dualProtect = true;
    laserOff = true;
    upsideDownConfig = true;
    aux1 = 1;
    aux2 = 2;
    contami = 1;
    inputMode = 1;
    activeResponseTime = true;
    commError[0] = true;
    commError[1] = true;
    edmEnabled = true;
    edmChecked = true;
    masterSlave = true;
    masterSlaveEnabled = true;
    device = 1;
    ownOutputs = true;
    rvCompatible = true;
    encoderInput = true;
    errorTolerance = 60;
    unsupportedSpeed = true;
    inputEEnabled = true;
    independentCheckUsed = true;
    encoder34 = true;
    patternCount = 8;
    // The gateway alone is moved off its default; that is enough for isEthernetAddressChanged() to
    // return true, since it needs just one of the three addresses to differ.
    defaultGateway = QStringLiteral("192.168.0.1");
    reTransmitTime = 50;
    scanSkip = true;
    rainFilter = true;
    // Disagreeing areas make commonMinDetectionWidth() return false, so a caller gets no common
    // width.
    areasAgree = false;
}

// Joins the parts into one entry, for example "resetEthernetAddress()" when the arguments are
// empty. Callers with two arguments join them with a comma and no blank, and comparisons with
// calls must use the same form.
void UnSupportEditorRecorder::record(const QString &name, const QString &arguments)
{
    calls.append(name + QLatin1Char('(') + arguments + QLatin1Char(')'));
}

// The test for -1 matters for values below it: without it a missing editor would count as above
// -2.
bool UnSupportEditorRecorder::isMinDetectWidthAbove(int value) const
{
    return minWidth != -1 && minWidth > value;
}

int UnSupportEditorRecorder::minDetectWidth() const
{
    return minWidth;
}

// The raw value is recorded before it is clamped, so with a maximum of 4 a call with 9 is listed
// as "setMinDetectWidth(9)" while the field becomes 4.
void UnSupportEditorRecorder::setMinDetectWidth(int value)
{
    record(QStringLiteral("setMinDetectWidth"), QString::number(value));
    // A missing editor stays missing: the call is still recorded, but -1 is not replaced by an
    // index.
    if (minWidth != -1)
        minWidth = qBound(0, value, maxMinDetectWidth);
}

bool UnSupportEditorRecorder::isDualProtectChecked() const
{
    return dualProtect;
}

void UnSupportEditorRecorder::resetDualProtect(bool value)
{
    record(QStringLiteral("resetDualProtect"), text(value));
    dualProtect = value;
}

bool UnSupportEditorRecorder::isLaserOffMode() const
{
    return laserOff;
}

void UnSupportEditorRecorder::setLaserOffMode(bool enabled)
{
    record(QStringLiteral("setLaserOffMode"), text(enabled));
    laserOff = enabled;
}

bool UnSupportEditorRecorder::isUpsideDownConfig() const
{
    return upsideDownConfig;
}

void UnSupportEditorRecorder::setUpsideDownConfig(bool enabled)
{
    record(QStringLiteral("setUpsideDownConfig"), text(enabled));
    upsideDownConfig = enabled;
}

// One output above zero is enough; zero and negative values count as unused.
bool UnSupportEditorRecorder::isAuxiliaryOutputUsed() const
{
    return aux1 > 0 || aux2 > 0;
}

int UnSupportEditorRecorder::auxiliaryOutput1() const
{
    return aux1;
}

int UnSupportEditorRecorder::auxiliaryOutput2() const
{
    return aux2;
}

void UnSupportEditorRecorder::setAuxiliaryOutput1(int value)
{
    record(QStringLiteral("setAuxiliaryOutput1"), QString::number(value));
    aux1 = value;
}

void UnSupportEditorRecorder::setAuxiliaryOutput2(int value)
{
    record(QStringLiteral("setAuxiliaryOutput2"), QString::number(value));
    aux2 = value;
}

int UnSupportEditorRecorder::contamiWarningValue() const
{
    return contami;
}

void UnSupportEditorRecorder::setContamiWarningValue(int value)
{
    record(QStringLiteral("setContamiWarningValue"), QString::number(value));
    contami = value;
}

int UnSupportEditorRecorder::areaSwitchingInputModeType() const
{
    return inputMode;
}

void UnSupportEditorRecorder::setAreaSwitchingInputModeType(int type)
{
    record(QStringLiteral("setAreaSwitchingInputModeType"), QString::number(type));
    inputMode = type;
}

bool UnSupportEditorRecorder::isActiveResponseTime() const
{
    return activeResponseTime;
}

// Keeps only whether the value was 1: after 1 isActiveResponseTime() returns true, after 0 or 2 it
// returns false. The number itself survives only in calls.
void UnSupportEditorRecorder::setReferenceResponseTime(int responseTime)
{
    record(QStringLiteral("setReferenceResponseTime"), QString::number(responseTime));
    activeResponseTime = responseTime == 1;
}

bool UnSupportEditorRecorder::isAnyCommunicationErrorChecked() const
{
    return commError[0] || commError[1];
}

void UnSupportEditorRecorder::setCommunicationError(int protectionType, bool checked)
{
    record(QStringLiteral("setCommunicationError"), QString::number(protectionType) + QLatin1Char(',') + text(checked));
    // Only 0 and 1 are valid indexes of commError. Another type is recorded like the rest but
    // changes no flag, which keeps the write inside the array.
    if (protectionType == 0 || protectionType == 1)
        commError[protectionType] = checked;
}

bool UnSupportEditorRecorder::isEDMEnabled() const
{
    return edmEnabled;
}

// Changes edmChecked only, so isEDMEnabled() answers the same before and after. isBlocked has no
// effect beyond its place in the recorded call.
void UnSupportEditorRecorder::setEDMChecked(bool value, bool isBlocked)
{
    record(QStringLiteral("setEDMChecked"), text(value) + QLatin1Char(',') + text(isBlocked));
    edmChecked = value;
}

bool UnSupportEditorRecorder::isMasterSlaveChecked() const
{
    return masterSlave;
}

void UnSupportEditorRecorder::setMasterSlaveChecked(bool checked)
{
    record(QStringLiteral("setMasterSlaveChecked"), text(checked));
    masterSlave = checked;
}

bool UnSupportEditorRecorder::isMasterSlaveEnabled() const
{
    return masterSlaveEnabled;
}

int UnSupportEditorRecorder::currentDevice() const
{
    return device;
}

bool UnSupportEditorRecorder::isOwnOutputsUsed() const
{
    return ownOutputs;
}

bool UnSupportEditorRecorder::isRVCompatibleModeChecked() const
{
    return rvCompatible;
}

void UnSupportEditorRecorder::setRVCompatibleModeChecked(bool checked)
{
    record(QStringLiteral("setRVCompatibleModeChecked"), text(checked));
    rvCompatible = checked;
}

bool UnSupportEditorRecorder::isEncoderInputChecked() const
{
    return encoderInput;
}

void UnSupportEditorRecorder::setEncoderInputChecked(bool checked)
{
    record(QStringLiteral("setEncoderInputChecked"), text(checked));
    encoderInput = checked;
}

// Stores the limit and reports whether the current tolerance is too large, without changing it.
// With a tolerance of 60, a limit of 50 returns true and a limit of 60 returns false.
bool UnSupportEditorRecorder::setErrorToleranceLimit(int limit)
{
    record(QStringLiteral("setErrorToleranceLimit"), QString::number(limit));
    m_toleranceLimit = limit;
    return errorTolerance > limit;
}

void UnSupportEditorRecorder::updateErrToleUppderLimit()
{
    record(QStringLiteral("updateErrToleUppderLimit"));
    // Lowers the tolerance to the limit stored by setErrorToleranceLimit(), so 60 becomes 50 under
    // a limit of 50. A smaller tolerance is kept, and a negative limit, as before the first such
    // call, changes nothing.
    if (m_toleranceLimit >= 0 && errorTolerance > m_toleranceLimit)
        errorTolerance = m_toleranceLimit;
}

bool UnSupportEditorRecorder::hasUnsupportedEncoderSpeed() const
{
    return unsupportedSpeed;
}

bool UnSupportEditorRecorder::isInputEEnabled() const
{
    return inputEEnabled;
}

void UnSupportEditorRecorder::setInputEChecked(bool checked)
{
    record(QStringLiteral("setInputEChecked"), text(checked));
    inputEEnabled = checked;
}

bool UnSupportEditorRecorder::isIndependentCheckUsed() const
{
    return independentCheckUsed;
}

void UnSupportEditorRecorder::resetIndependentCheckSetting()
{
    record(QStringLiteral("resetIndependentCheckSetting"));
    independentCheckUsed = false;
}

bool UnSupportEditorRecorder::isEncoderInput34Checked() const
{
    return encoder34;
}

void UnSupportEditorRecorder::setEncoderInput34Checked(bool checked)
{
    record(QStringLiteral("setEncoderInput34Checked"), text(checked));
    encoder34 = checked;
}

int UnSupportEditorRecorder::encoderPatternCount() const
{
    return patternCount;
}

// The literals must match the field defaults in the class and the values written by
// resetEthernetAddress(); if one of them differed, a fresh or reset object would report a change.
bool UnSupportEditorRecorder::isEthernetAddressChanged() const
{
    return ipAddress != QLatin1String("192.168.0.10") || subnetMask != QLatin1String("255.255.255.0")
        || defaultGateway != QLatin1String("192.168.0.254");
}

void UnSupportEditorRecorder::resetEthernetAddress()
{
    record(QStringLiteral("resetEthernetAddress"));
    ipAddress = QStringLiteral("192.168.0.10");
    subnetMask = QStringLiteral("255.255.255.0");
    defaultGateway = QStringLiteral("192.168.0.254");
}

int UnSupportEditorRecorder::etherReTransmitTime() const
{
    return reTransmitTime;
}

void UnSupportEditorRecorder::setEtherReTransmitTime(int time)
{
    record(QStringLiteral("setEtherReTransmitTime"), QString::number(time));
    reTransmitTime = time;
}

bool UnSupportEditorRecorder::hasScanSkipCount() const
{
    return scanSkip;
}

// Only zero or not zero is kept, so 3 and 1 leave the same state and 0 switches the feature off.
void UnSupportEditorRecorder::setScanSkipCount(int count)
{
    record(QStringLiteral("setScanSkipCount"), QString::number(count));
    scanSkip = count != 0;
}

bool UnSupportEditorRecorder::hasRainFilter() const
{
    return rainFilter;
}

void UnSupportEditorRecorder::setRainFilterEnable(bool enabled)
{
    record(QStringLiteral("setRainFilterEnable"), text(enabled));
    rainFilter = enabled;
}

bool UnSupportEditorRecorder::commonMinDetectionWidth(int *width) const
{
    if (!areasAgree)
        return false;
    // A null pointer is accepted from callers that only ask whether the areas agree. When they do
    // not agree, the function has already returned and *width keeps its old content.
    if (width)
        *width = areaWidth;
    return true;
}
