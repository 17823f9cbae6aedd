/*
 * Declares the editor widget that holds one encoder pattern and the state around it. A caller
 * hands in a pattern through setPattern, the public slots take single values of it, and pattern()
 * gives back the shared object. The widgets themselves are laid out by
 * EncoderPatternStackedWidgetForm, while this class keeps the limits, the flags and its own
 * pointers to the table, the grid, the area selector and the numbered inputs. The signals tell the
 * surroundings about changed speeds, areas and language.
 */
#pragma once

#include "encoder/patterns/angularvelocitycalculator.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>

#include <memory>

// Pointers are all this header needs of these types, so naming them is enough.
// AngularVelocityCalculator has to be included instead, because its nested enum RightEncoder is
// used by value and cannot be declared without its class.
class EncoderAngularSpeedTable;
class EncoderFromToInputWidget;
class EncoderPatternStackedWidgetForm;
class EncoderSpeedTable;
class QLabel;
class SelectAreaComboBox;

// Edits one encoder input pattern on the page its use calls for: not used, static input (an
// area with velocity monitoring of the encoders), the velocity table of encoders 1 and 2, or
// the velocity by angular velocity grid when encoders 3 and 4 are in use. Every change goes
// straight into the held pattern.
class EncoderPatternStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    // Position numbers and two height figures share this enum, and two names have the value 2:
    // EncoderSelectArea_Pos and EncoderSpeedTable_Height_Adjust. They compare equal, so a switch
    // cannot have a case for both, and looking up a name by the value 2 cannot tell them apart.
    enum Position {
        FromSpeed_Pos = 0,
        ToSpeed_Pos = 1,
        EncoderSelectArea_Pos = 2,
        StaticSelectArea_Pos = 4,
        StaticExtendedSelectArea_Pos = 6,
        EncoderSpeedTable_Height_Adjust = 2,
        EncoderSpeedRow_Height = 25,
    };
    Q_ENUM(Position)

    explicit EncoderPatternStackedWidget(QWidget *parent = nullptr);
    // Must be defined where EncoderPatternStackedWidgetForm is a complete type: the unique_ptr
    // below deletes the form, which does not compile with only the forward declaration in sight.
    ~EncoderPatternStackedWidget() override;

    void setCalculatorBaseLine(int baseLine);
    // 176 entries of no area, for patterns that are not encoder input.
    static QList<int> emptySelectAreas();
    // The velocity of patterns that are not static input.
    static qint32 unusedSpeedValue();
    // The "independent_check" object of the encoder input description.
    void setIndependentCheckModel(const QJsonObject &json);

    // Hands out shared ownership of the object being edited, not a snapshot, so a caller sees
    // later edits and can alter the same pattern.
    QSharedPointer<EncoderPatternSetting> pattern() const { return m_pattern; }
    bool isEncoderInput34() const { return m_encoderInput34; }
    int activeAreaCount() const { return m_activeAreaCount; }
    int divisorMaximum() const { return m_divisorMaximum; }
    bool minSpeedLowEnabled() const { return m_minSpeedLowEnabled; }
    bool maxSpeedHighEnabled() const { return m_maxSpeedHighEnabled; }
    EncoderSpeedTable *speedTable() const;
    EncoderAngularSpeedTable *angularSpeedTable() const;
    SelectAreaComboBox *areaSelector() const;
    // The calculator dialog, built on the first call.
    AngularVelocityCalculator *calculatorDialog() const;
    // Input 0 to 7 of the static input page; null for any other number.
    EncoderFromToInputWidget *speedInput(int number) const;

public slots:
    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern);
    void setSpeedDivisor(int value);
    void setSpeedDivisor4Input(int value);
    void setAngularSpeedDivisor4Input(int value);
    void setSpeedLower(const QList<qint32> &speeds);
    void setSpeedUpper(const QList<qint32> &speeds);
    void setEncoderSelectAreas(const QList<int> &value);
    void setEncoderSelectAreas4Input(const QList<QList<EncoderSpeedArgs> > &value);
    void setSpeed4Input(const QVector<EncoderSpeedArgs> &args);
    void setAngularSpeed4Input(const QVector<EncoderSpeedArgs> &args);
    void setStaticSelectArea(int staticSelectArea);
    void setEncoder1FromSpeed(qint32 speed);
    void setEncoder1ToSpeed(qint32 speed);
    void setEncoder2SpeedLower(qint32 speed);
    void setEncoder2SpeedUpper(qint32 speed);
    void setStaticFromSpeed4Input(qint32 speed);
    void setStaticToSpeed4Input(qint32 speed);
    void setEncoder1FromSpeed4Input(qint32 speed);
    void setEncoder1ToSpeed4Input(qint32 speed);
    void setEncoder2FromSpeed4Input(qint32 speed);
    void setEncoder2ToSpeed4Input(qint32 speed);
    void setEncoder3FromSpeed4Input(qint32 speed);
    void setEncoder3ToSpeed4Input(qint32 speed);
    void setEncoder4FromSpeed4Input(qint32 speed);
    void setEncoder4ToSpeed4Input(qint32 speed);
    void setStaticFromAngularSpeed4Input(int speed);
    void setStaticToAngularSpeed4Input(int speed);
    void setMinSpeedSpinValue(int row, int column, int value);
    void setActiveArea(int activeArea);
    void setSpeedMonitorCheck(bool value);
    void setIndependentChecked(bool value);
    void setAngularSpeedMonitorCheck(bool value);
    void updateEncoderLimitAbsoluteSpeed(int encoder12, int encoder34);
    void updateMinSpeed(int value);
    void updateMaxSpeed(int value);
    void initMinSpeed(int min);
    void initMaxSpeed(int max);
    void setMinSpeedLowEnabled(bool enabled);
    void setMaxSpeedHighEnabled(bool enabled);
    void selectAreaCountChanged(int count);
    void updateDivisorMaximum();
    void setDivisorMaximum(int maximum);
    void copyToClipboard();
    void copyToClipboard4Input();
    void pasteFromClipBoard();
    void pasteFromClipBoard4Input();
    bool pasteFromClipBoard4Input_CheckRowColumn(const QString &text);
    void setAreaComments(const QStringList &comments);
    void useEncoderInput34Checked(bool enabled);
    void calculatorClicked();
    void setEncoderRightSideText(AngularVelocityCalculator::RightEncoder select);
    void setCalculatorSelectArea(int velocity, int angleVelocity, int selectArea);

signals:
    void staticAreaChanged(int value);
    void languageChanged(const QString &language);
    void encoderSpeedChanged();
    void encoderAreaChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // The int slots here fit QSpinBox::valueChanged and the bool slots fit QCheckBox::toggled.
    // Those signals also fire when code changes the value through setValue or setChecked, not just
    // on user input, so filling the page from a pattern can lead back into a handler.
    void changeSpeedDivisor(int count);
    void changeSpeedDivisor2(int count);
    void changeAngularSpeedDivisor(int count);
    void setLanguage(const QString &language);
    void toggledVelocityMonitoringCheckBox(bool isChecked);
    void toggledIndependMonitoringCheckBox(bool isChecked);
    void toggledAngularVelocityMonitoringCheckBox(bool isChecked);

private:
    void setupConnections();
    AngularVelocityCalculator *calculator();
    void connectCalculator();
    void connectSpeedInputs();
    void setupUnitLabels();
    void retranslateUnitLabels();
    void retranslateInputTexts();
    void updateInputVisibility();
    void updateCheckBoxVisibility();
    void updateWarnings();
    void showInputRange(int number, qint32 from, qint32 to);
    void showInputValue(int number, bool to, qint32 speed);
    void storeTableSpeeds();
    void storeTableAreas();
    void storeGridAreas();
    void showFailure();

    // Owns the form object; the widgets it builds belong to their Qt parents. Members are
    // destroyed before the base class deletes the child widgets, so nothing triggered by a child's
    // destruction may still use ui.
    std::unique_ptr<EncoderPatternStackedWidgetForm> ui;
    int m_limit12 = 2000;
    int m_limit34 = 2000;
    // Starts at the same 176 as the number of entries in emptySelectAreas().
    int m_activeAreaCount = 176;
    int m_divisorMaximum = 176;
    // Zero lies below the minimum of 1 that the count spin boxes are built with, so the starting
    // value cannot be mistaken for a count entered there.
    int m_savedSpeedDivisor = 0;
    bool m_minSpeedLowEnabled = false;
    bool m_maxSpeedHighEnabled = false;
    bool m_independentCheckVisible = false;
    bool m_encoderInput34 = false;
    // Null until a pattern is assigned, so test it before use.
    QSharedPointer<EncoderPatternSetting> m_pattern;
    // The QPointer members become null by themselves when the widget they watch is deleted; they
    // do not own it.
    QPointer<EncoderSpeedTable> m_speedTable;
    QPointer<EncoderAngularSpeedTable> m_angularSpeedTable;
    QPointer<SelectAreaComboBox> m_selectArea;
    // Keyed by input number. Reading a missing key with operator[] would insert a null entry,
    // while value() leaves the map as it is.
    QMap<int, QPointer<EncoderFromToInputWidget> > m_speedInputs;
    QStringList m_areaComments;
    // Plain pointers, unlike the QPointers around them: they are not reset when the label is
    // deleted.
    QLabel *m_velocityUnitLabel = nullptr;
    QLabel *m_angularVelocityUnitLabel = nullptr;
    QPointer<AngularVelocityCalculator> m_calculator;
    QPointer<QWidget> m_calculatorParent;
    // Kept apart from m_calculator because a QPointer is null both before the dialog exists and
    // after it was deleted; the flag can tell these two states apart. m_calculatorHasParent does
    // the same for m_calculatorParent.
    bool m_calculatorBuilt = false;
    bool m_calculatorHasParent = false;
    int m_calculatorAreaCount = 1;
    AngularVelocityCalculator::RightEncoder m_calculatorRightEncoder = AngularVelocityCalculator::ENCODER_12_RIGHT;
};
