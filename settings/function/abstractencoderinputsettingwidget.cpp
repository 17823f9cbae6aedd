#include "settings/function/abstractencoderinputsettingwidget.h"

AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget(QWidget *parent)
    : QWidget(parent)
{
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
QList<int> AbstractEncoderInputSettingWidget::patternAreas() const { return {}; }
QList<int> AbstractEncoderInputSettingWidget::staticAreas() const { return {}; }
QList<QList<int>> AbstractEncoderInputSettingWidget::selectAreasList() const { return {}; }
QList<int> AbstractEncoderInputSettingWidget::encoderPulses() const { return {}; }
void AbstractEncoderInputSettingWidget::setActiveAreaCount(int) {}
void AbstractEncoderInputSettingWidget::setEncoderPulses(const QList<int> &) {}
void AbstractEncoderInputSettingWidget::setErrorTolerance(int) {}
void AbstractEncoderInputSettingWidget::setErrorTolerance34(int) {}
void AbstractEncoderInputSettingWidget::setBaseLine(int) {}
void AbstractEncoderInputSettingWidget::setPatternCount(int) {}
int AbstractEncoderInputSettingWidget::errorTolerance() const { return 0; }
int AbstractEncoderInputSettingWidget::errorTolerance34() const { return 0; }
int AbstractEncoderInputSettingWidget::baseLine() const { return 0; }
bool AbstractEncoderInputSettingWidget::checkErrorToleranceLimit(int) { return false; }
void AbstractEncoderInputSettingWidget::setEncoderInput34Checked(bool) {}
bool AbstractEncoderInputSettingWidget::isEncoderInput34Checked() const { return false; }
void AbstractEncoderInputSettingWidget::setRightSide(int) {}
int AbstractEncoderInputSettingWidget::rightSide() const { return 0; }
void AbstractEncoderInputSettingWidget::setInputCombination3(int) {}
void AbstractEncoderInputSettingWidget::setInputCombination4(int) {}
int AbstractEncoderInputSettingWidget::inputCombination3() const { return 0; }
int AbstractEncoderInputSettingWidget::inputCombination4() const { return 0; }
void AbstractEncoderInputSettingWidget::setInputEEnabled(bool) {}
bool AbstractEncoderInputSettingWidget::isInputEEnabled() const { return false; }
void AbstractEncoderInputSettingWidget::setEncoderPatternSetting(const QVector<EncoderPatternSetting> &) {}
QVector<EncoderPatternSetting> AbstractEncoderInputSettingWidget::encoderPatternSettings() const { return {}; }
int AbstractEncoderInputSettingWidget::patternCount() const { return 0; }
bool AbstractEncoderInputSettingWidget::isIndependentChecked(int) const { return false; }
void AbstractEncoderInputSettingWidget::resetIndependentChecks() {}
void AbstractEncoderInputSettingWidget::resetEncoder2StaticSpeed() {}
bool AbstractEncoderInputSettingWidget::hasSpeedLimitMismatch() const { return false; }
bool AbstractEncoderInputSettingWidget::hasDuplicateAreas() const { return false; }
bool AbstractEncoderInputSettingWidget::hasSameInputCombination34() const { return false; }
bool AbstractEncoderInputSettingWidget::hasEncoderInputPattern() const { return false; }
bool AbstractEncoderInputSettingWidget::hasAreaIn4InputPatterns() const { return false; }
int AbstractEncoderInputSettingWidget::speedRangeError() const { return 0; }
void AbstractEncoderInputSettingWidget::setMinSpeedLowEnabled(bool) {}
void AbstractEncoderInputSettingWidget::setMaxSpeedHighEnabled(bool) {}
void AbstractEncoderInputSettingWidget::setAreaComments(const QStringList &) {}
void AbstractEncoderInputSettingWidget::updateErrToleUppderLimit() {}
void AbstractEncoderInputSettingWidget::updatePatternAreas() {}
