/*
 * Declares a settings page that gathers its values through setters, getters and change signals,
 * and that a JSON description reshapes at run time. setEncoderInputModel is the entry for that
 * description: it creates the optional input-E editor and the two input selectors, shows or hides
 * groups of widgets, and stores the flags that later calls consult. Changes in those editors come
 * back through localValueChanged and end in a new maximum or value for the pattern count, followed
 * by UsedInputChanged. The host reports its own state through updateInputCombination and
 * setSlaveEnabled, which narrow or widen the same limits. Queries such as isInputEUsed read the
 * live widgets, so their answers follow each change.
 */
#pragma once

#include "settings/function/abstractencoderinputsettingwidget.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>

#include <memory>

// Forward declarations are enough here because the class holds these types only through pointers,
// which keeps the form and editor headers out of the files that include this one.
class EncoderInputSettingWidgetForm;
class EncoderPatternDelegate;
class EncoderPatternModel;
class EncoderPatternStackedWidget;
class EncoderPatternTable;
class WidgetManager;

// The Encoder input page of the Function step: encoders 1 to 4 (pulses, tolerances, right
// side, base line), the input pairs of encoders 3 and 4, and up to eight patterns chosen by the
// inputs A, B and E, each edited in the pattern editor. The "encoder_input" description of the
// scanner model adapts the page.
class EncoderInputSettingWidget : public AbstractEncoderInputSettingWidget
{
    Q_OBJECT

public:
    enum SpeedRangeError {
        FromMinus9ToPlus9Error = 1,
        FromMinus10ToPlus9Error = 2,
    };
    Q_ENUM(SpeedRangeError)

    explicit EncoderInputSettingWidget(QWidget *parent = nullptr);
    // Has to be defined where EncoderInputSettingWidgetForm is a complete type, because the
    // unique_ptr member deletes the form there. Defaulting it in this header would not compile for
    // includers that see only the forward declaration.
    ~EncoderInputSettingWidget() override;

    // Makes the Function step build this page.
    static void install();

    // Host setters and getters.
    void setEncoderPulses(const QList<int> &pulses) override;
    QList<int> encoderPulses() const override;
    void setErrorTolerance(int value) override;
    void setErrorTolerance34(int value) override;
    int errorTolerance() const override;
    int errorTolerance34() const override;
    void setEncoderInput34Checked(bool checked) override;
    bool isEncoderInput34Checked() const override;
    void setRightSide(int side) override;
    int rightSide() const override;
    void setBaseLine(int value) override;
    int baseLine() const override;
    void setPatternCount(int value) override;
    int patternCount() const override;
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns) override;
    QVector<EncoderPatternSetting> encoderPatternSettings() const override;
    void setActiveAreaCount(int count) override;
    bool checkErrorToleranceLimit(int limit) override;
    QList<int> staticAreas() const override;
    QList<QList<int>> selectAreasList() const override;
    QList<int> patternAreas() const override;
    bool isIndependentChecked(int pattern) const override;
    void resetIndependentChecks() override;
    void resetEncoder2StaticSpeed() override;

    // The model description and the input rules.
    void setEncoderInputModel(const QJsonObject &description) override;
    // Creates the selectors on first use, refills them for the given states and then restores the
    // earlier choices. With blockSignals the selectors stay silent throughout, and the pattern
    // count maximum is still recalculated.
    void updateInputCombination(bool interlock, bool edm, bool rvCompatible, bool blockSignals) override;
    void setInputCombination3(int value) override;
    void setInputCombination4(int value) override;
    // Both combination getters return 0 while the group of encoders 3 and 4 is unchecked or the
    // selector does not exist, so 0 can mean "no choice in effect".
    int inputCombination3() const override;
    int inputCombination4() const override;
    void setInputEEnabled(bool enabled) override;
    bool isInputEEnabled() const override;
    void setInputEEnableAvailable(bool available) override;
    // True for any route that occupies input E: the check box, one of the two selectors, or a
    // pattern count of five or more. The slave rule overrides all of them.
    bool isInputEUsed() const override;
    bool hasInputCombination2() const override;
    bool hasSameInputCombination34() const override;
    void setPulseWarningVisibled(bool visible) override;
    // Does nothing unless the model description set "slave_can_always_use_inputs", so the
    // description has to be applied before the slave state.
    void setSlaveEnabled(bool slave) override;
    // Call this after any change to the selectors, the group of encoders 3 and 4 or the slave
    // state, as each of them feeds into the limit.
    void updatePatternCountMaximum();

    // Velocity limits and checks.
    int speedLimit12() const { return m_speedLimit12; }
    int speedLimit34() const { return m_speedLimit34; }
    void updateSpeedLimits();
    void applyMinSpeed(int velocity);
    void applyMaxSpeed(int velocity);
    void clampPatternAreas();
    int speedRangeError() const override;
    static int checkSpeeds2Input(const QVector<EncoderSpeedArgs> &speeds);
    static int checkSpeeds4Input(const QVector<EncoderSpeedArgs> &speeds);
    bool hasDuplicateAreas() const override;
    bool hasEncoderInputPattern() const override;
    bool hasAreaIn4InputPatterns() const override;
    bool hasEncoderInputPatternWithout4InputGrid() const override;
    bool hasSpeedLimitMismatch() const override;
    int currentPatternRow() const { return m_currentPatternRow; }
    EncoderPatternModel *patternModel() const;
    EncoderPatternStackedWidget *patternEditor() const;
    EncoderPatternTable *patternList() const;

public slots:
    void setMinSpeedLowEnabled(bool enabled) override;
    void setMaxSpeedHighEnabled(bool enabled) override;
    void setAreaComments(const QStringList &comments) override;
    void updateErrToleUppderLimit() override;
    void updatePatternAreas() override;
    void setErrorToleMaximum(int maximum);
    void setHWInputChecked(bool checked);

signals:
    void activeAreaCountChanged(int count);
    void actualPulse3Changed(int value);
    void actualPulse4Changed(int value);
    void encoderSpeedChanged();
    // Emitted once a description has been applied. The input-E editor and the selectors connect to
    // it when they are created, and fetch their titles for the new language from the description
    // they were built with.
    void languageChanged(const QString &language);
    void slaveEnabledChanged(bool flag);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void pulseSpinBoxChanged(int encoder, int value);
    void UseEncoderInput_3_4Changed(bool checked);
    void updatePatternTable(int index);
    void patternCommentChanged(const QString &text);
    void selectPattern(int row);
    void changeUseType(int type);
    // Keeps the selectors of encoders 3 and 4 on different inputs: when one takes the value the
    // other holds, the other one moves away.
    void changeSelectOtherEncoder(const QVariant &localValue, QPointer<WidgetManager> manager);

private:
    void makeFormConnections();
    void makeEditorConnections();
    void initInputTable();
    void initPatternCountChoices();
    void initPatternTypes();
    void retranslatePatternTypes();
    void updateInputColumns();
    void updateInputTable();
    void updatePatternPage();
    void updatePatternComment();
    void showCurrentPatternAgain();
    void updateRightSideEnabled();
    void storePatternComment();
    void onPatternCountSpinBox(int value);
    void onInputEValue(const QVariant &value);
    int usedInputs() const;
    // Builds the editor once. setInputEEnableModel calls it only while no editor exists, and
    // refills the existing one for later descriptions.
    void createInputEEnable(const QJsonObject &json);
    void setInputEEnableModel(const QJsonObject &json);
    void createInputCombinations();
    void setEncoder34Available(bool available);
    void showInputEWidgets(bool shown);
    bool slaveRuleHolds() const;
    QSharedPointer<EncoderPatternSetting> currentPattern() const;
    void applyMinSpeedTo(EncoderPatternSetting &pattern, int velocity) const;
    void applyMaxSpeedTo(EncoderPatternSetting &pattern, int velocity) const;
    void fitGridAndStatics4Input(EncoderPatternSetting &pattern) const;
    // Patterns added behind the given row start inside the current velocity limits.
    void fitNewPatterns(int firstRow);
    static void copyPattern(const EncoderPatternSetting &from, EncoderPatternSetting &to);

    std::unique_ptr<EncoderInputSettingWidgetForm> ui;
    QPointer<EncoderPatternModel> m_patternModel;
    QPointer<EncoderPatternDelegate> m_patternDelegate;
    QPointer<EncoderPatternStackedWidget> m_patternEditor;
    QPointer<EncoderPatternTable> m_patternList;
    // QPointer members turn null when the object they point to is destroyed. The editors are also
    // null until a description asks for them, so each use has to test them first.
    QPointer<WidgetManager> m_inputEEditor;
    QPointer<QWidget> m_inputEWidget;
    QPointer<WidgetManager> m_combination3;
    QPointer<WidgetManager> m_combination4;
    QPointer<QWidget> m_combination3Widget;
    QPointer<QWidget> m_combination4Widget;
    int m_currentPatternRow = -1;
    int m_activeAreaCount = 0;
    int m_pulses[4] = {50, 50, 50, 50};
    int m_speedLimit12 = 2000;
    int m_speedLimit34 = 2000;
    int m_toleranceMaximum = 80;
    bool m_minSpeedLowEnabled = false;
    bool m_maxSpeedHighEnabled = false;
    // Comes from the description and decides whether setSlaveEnabled has any effect.
    bool m_slaveCanAlwaysUseInputs = false;
    bool m_slaveEnabled = false;
    // Keeps the visibility the description asked for, because updateInputCombination can show the
    // input-E widgets regardless of it and needs this value to go back.
    bool m_inputEVisible = false;
    bool m_inputECheckRvCompatible = false;
    bool m_lastEdm = false;
    // An empty object means that the current description offers no input pairs, and both selector
    // rows are then hidden.
    QJsonObject m_inputCombinationModel;
    QList<int> m_patternAreas;
};
