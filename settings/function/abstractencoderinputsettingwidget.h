#pragma once

#include "model/records/encoderpatternsetting.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

// The Encoder input page as the function page sees it. The real page derives from this base.
// Until a real page is registered the base keeps every value handed to it and gives it back,
// so a configuration passed through the function page loses none of its encoder settings.
class AbstractEncoderInputSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractEncoderInputSettingWidget(QWidget *parent = nullptr);
    ~AbstractEncoderInputSettingWidget() override;

    virtual void setEncoderInputModel(const QJsonObject &description);
    virtual void updateInputCombination(bool interlock, bool edm, bool rvCompatible, bool blockSignals);
    virtual void setInputEEnableAvailable(bool available);
    virtual bool isInputEUsed() const;
    virtual bool hasInputCombination2() const;
    virtual void setPulseWarningVisibled(bool visible);
    virtual void setSlaveEnabled(bool slave);
    virtual QList<int> patternAreas() const;
    virtual QList<int> staticAreas() const;
    virtual QList<QList<int>> selectAreasList() const;
    virtual QList<int> encoderPulses() const;
    virtual void setActiveAreaCount(int count);
    virtual void setEncoderPulses(const QList<int> &pulses);
    virtual void setErrorTolerance(int value);
    virtual void setErrorTolerance34(int value);
    virtual void setBaseLine(int value);
    virtual void setPatternCount(int value);
    virtual int errorTolerance() const;
    virtual int errorTolerance34() const;
    virtual int baseLine() const;
    virtual bool checkErrorToleranceLimit(int limit);
    virtual void setEncoderInput34Checked(bool checked);
    virtual bool isEncoderInput34Checked() const;
    virtual void setRightSide(int side);
    virtual int rightSide() const;
    virtual void setInputCombination3(int value);
    virtual void setInputCombination4(int value);
    virtual int inputCombination3() const;
    virtual int inputCombination4() const;
    virtual void setInputEEnabled(bool enabled);
    virtual bool isInputEEnabled() const;
    virtual void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns);
    virtual QVector<EncoderPatternSetting> encoderPatternSettings() const;
    virtual int patternCount() const;
    virtual bool isIndependentChecked(int pattern) const;
    virtual void resetIndependentChecks();
    virtual void resetEncoder2StaticSpeed();
    virtual bool hasSpeedLimitMismatch() const;
    virtual bool hasDuplicateAreas() const;
    virtual bool hasSameInputCombination34() const;
    virtual bool hasEncoderInputPattern() const;
    virtual bool hasAreaIn4InputPatterns() const;
    // With encoders 3 and 4 in use the scanner keeps the velocity and area grids of the first
    // four patterns only: true when a later pattern is an encoder input pattern all the same.
    virtual bool hasEncoderInputPatternWithout4InputGrid() const;
    virtual int speedRangeError() const;

public slots:
    virtual void setMinSpeedLowEnabled(bool enabled);
    virtual void setMaxSpeedHighEnabled(bool enabled);
    virtual void setAreaComments(const QStringList &comments);
    virtual void updateErrToleUppderLimit();
    virtual void updatePatternAreas();

signals:
    void encoderAreaChanged();
    void staticAreaChanged();
    void useTypeChanged();
    void hardwareInputChanged(bool checked);
    void encoderSettingsChanged();
    void actualPulse1Changed(int value);
    void actualPulse2Changed(int value);
    void actualErrToleranceChanged(int value);
    void UsedInputChanged();
    void actualEncoder34InputCheckChanged(bool checked);

private:
    QList<int> m_pulses;
    int m_errorTolerance = 0;
    int m_errorTolerance34 = 0;
    int m_baseLine = 0;
    int m_patternCount = 0;
    bool m_input34Checked = false;
    int m_rightSide = 0;
    int m_inputCombination3 = 0;
    int m_inputCombination4 = 0;
    bool m_inputEEnabled = false;
    QVector<EncoderPatternSetting> m_patterns;
};
