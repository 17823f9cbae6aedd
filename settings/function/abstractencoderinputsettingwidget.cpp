/*
 * Holds encoder settings as plain values: what a setter stores, its getter returns, without range
 * checks, clamping or signals. The remaining virtuals do nothing or answer with false, zero or an
 * empty list, and they do not consult the stored values. FunctionSelector calls the page through
 * this interface and listens to its signals, so it depends on an overriding page to announce the
 * user's edits.
 */
#include "settings/function/abstractencoderinputsettingwidget.h"

AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget(QWidget *parent)
    : QWidget(parent)
{
    // The fixed name lets findChild and style sheet selectors reach the page whichever class
    // derived from this base is in use.
    setObjectName(QStringLiteral("encoderInput"));
}

AbstractEncoderInputSettingWidget::~AbstractEncoderInputSettingWidget() = default;

void AbstractEncoderInputSettingWidget::setEncoderInputModel(const QJsonObject &) {}
void AbstractEncoderInputSettingWidget::updateInputCombination(bool, bool, bool, bool) {}
void AbstractEncoderInputSettingWidget::setInputEEnableAvailable(bool) {}
bool AbstractEncoderInputSettingWidget::isInputEUsed() const { return false; }
bool AbstractEncoderInputSettingWidget::hasInputCombination2() const { return false; }
void AbstractEncoderInputSettingWidget::setPulseWarningVisibled(bool) {}
void AbstractEncoderInputSettingWidget::setSlaveEnabled(bool) {}
// The area lists are not derived from m_patterns: they stay empty whatever
// setEncoderPatternSetting has stored.
QList<int> AbstractEncoderInputSettingWidget::patternAreas() const { return {}; }
QList<int> AbstractEncoderInputSettingWidget::staticAreas() const { return {}; }
QList<QList<int>> AbstractEncoderInputSettingWidget::selectAreasList() const { return {}; }
// Empty until setEncoderPulses is called. FunctionSelector::encoderPulse covers that case by
// answering 50 and 50 for a list shorter than two.
QList<int> AbstractEncoderInputSettingWidget::encoderPulses() const { return m_pulses; }
void AbstractEncoderInputSettingWidget::setActiveAreaCount(int) {}
void AbstractEncoderInputSettingWidget::setEncoderPulses(const QList<int> &pulses) { m_pulses = pulses; }
void AbstractEncoderInputSettingWidget::setErrorTolerance(int value) { m_errorTolerance = value; }
void AbstractEncoderInputSettingWidget::setErrorTolerance34(int value) { m_errorTolerance34 = value; }
void AbstractEncoderInputSettingWidget::setBaseLine(int value) { m_baseLine = value; }
// The count is independent of the stored list: a count of 4 followed by a list of 2 patterns
// leaves patternCount() at 4 and encoderPatternSettings() with 2 entries, so a caller has to set
// both.
void AbstractEncoderInputSettingWidget::setPatternCount(int value) { m_patternCount = value; }
int AbstractEncoderInputSettingWidget::errorTolerance() const { return m_errorTolerance; }
int AbstractEncoderInputSettingWidget::errorTolerance34() const { return m_errorTolerance34; }
int AbstractEncoderInputSettingWidget::baseLine() const { return m_baseLine; }
// The limit is compared with neither stored tolerance, and neither is lowered to fit it.
bool AbstractEncoderInputSettingWidget::checkErrorToleranceLimit(int) { return false; }
// No actualEncoder34InputCheckChanged follows, so this setter does not trigger
// FunctionSelector::encoder34InputCheckChanged.
void AbstractEncoderInputSettingWidget::setEncoderInput34Checked(bool checked) { m_input34Checked = checked; }
bool AbstractEncoderInputSettingWidget::isEncoderInput34Checked() const { return m_input34Checked; }
void AbstractEncoderInputSettingWidget::setRightSide(int side) { m_rightSide = side; }
int AbstractEncoderInputSettingWidget::rightSide() const { return m_rightSide; }
void AbstractEncoderInputSettingWidget::setInputCombination3(int value) { m_inputCombination3 = value; }
void AbstractEncoderInputSettingWidget::setInputCombination4(int value) { m_inputCombination4 = value; }
int AbstractEncoderInputSettingWidget::inputCombination3() const { return m_inputCombination3; }
int AbstractEncoderInputSettingWidget::inputCombination4() const { return m_inputCombination4; }
// Kept apart from isInputEUsed(), which answers false even after true has been stored here.
void AbstractEncoderInputSettingWidget::setInputEEnabled(bool enabled) { m_inputEEnabled = enabled; }
bool AbstractEncoderInputSettingWidget::isInputEEnabled() const { return m_inputEEnabled; }
void AbstractEncoderInputSettingWidget::setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns)
{
    m_patterns = patterns;
}
// The returned vector shares its data only until one side writes, so editing the result leaves
// m_patterns as it was.
QVector<EncoderPatternSetting> AbstractEncoderInputSettingWidget::encoderPatternSettings() const { return m_patterns; }
int AbstractEncoderInputSettingWidget::patternCount() const { return m_patternCount; }
bool AbstractEncoderInputSettingWidget::isIndependentChecked(int) const { return false; }
void AbstractEncoderInputSettingWidget::resetIndependentChecks() {}
void AbstractEncoderInputSettingWidget::resetEncoder2StaticSpeed() {}
bool AbstractEncoderInputSettingWidget::hasSpeedLimitMismatch() const { return false; }
bool AbstractEncoderInputSettingWidget::hasDuplicateAreas() const { return false; }
bool AbstractEncoderInputSettingWidget::hasSameInputCombination34() const { return false; }
bool AbstractEncoderInputSettingWidget::hasEncoderInputPattern() const { return false; }
bool AbstractEncoderInputSettingWidget::hasAreaIn4InputPatterns() const { return false; }
bool AbstractEncoderInputSettingWidget::hasEncoderInputPatternWithout4InputGrid() const { return false; }

int AbstractEncoderInputSettingWidget::speedRangeError() const { return 0; }
void AbstractEncoderInputSettingWidget::setMinSpeedLowEnabled(bool) {}
void AbstractEncoderInputSettingWidget::setMaxSpeedHighEnabled(bool) {}
void AbstractEncoderInputSettingWidget::setAreaComments(const QStringList &) {}
void AbstractEncoderInputSettingWidget::updateErrToleUppderLimit() {}
void AbstractEncoderInputSettingWidget::updatePatternAreas() {}
