/*
 * Holds the pointers to every control of the pattern editor's stacked pages, so the editor reaches
 * them all through one object. The pointers start null and have meaning only after setupUi has
 * run, while code such as updateDivisorMaximum uses them without a check. The class has no
 * destructor, so it frees none of these widgets itself. The page members count from 1 although the
 * pages count from 0: page1 is page 0 and page4 is page 3.
 */
#pragma once

class EncoderAngularSpeedTable;
class EncoderFromToInputWidget;
class EncoderSpeedTable;
class QCheckBox;
class QFrame;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;
class SelectAreaComboBox;

// The four pages of the pattern editor: not used, static input, velocity table and velocity
// by angular velocity grid. Built into the editor once; its texts follow retranslateUi.
class EncoderPatternStackedWidgetForm
{
public:
    void setupUi(QStackedWidget *stack);
    void retranslateUi(QStackedWidget *stack);

    // Page 0: not used.
    QWidget *page1 = nullptr;
    QLabel *notUsedLabel = nullptr;

    // Page 1: static input.
    QWidget *page2 = nullptr;
    QGroupBox *groupBox_1 = nullptr;
    QLabel *selectAreaLabel = nullptr;
    SelectAreaComboBox *selectArea = nullptr;
    QLabel *staticInvalidWarn = nullptr;
    QCheckBox *VelocityMonitoringCheckBox = nullptr;
    QCheckBox *IndependMonitoringCheckBox = nullptr;
    QCheckBox *AngularVelocityMonitoringCheckBox = nullptr;
    QFrame *inputPanel = nullptr;
    // Eight from-to inputs start here, as many as kSpeedInputCount, which fixes how many limits
    // updateEncoderLimitAbsoluteSpeed hands out.
    EncoderFromToInputWidget *Independ1_or_Static12_2Input = nullptr;
    EncoderFromToInputWidget *Independ2_2Input = nullptr;
    EncoderFromToInputWidget *Static1234_4Input = nullptr;
    EncoderFromToInputWidget *Independ1_4Input = nullptr;
    EncoderFromToInputWidget *Independ2_4Input = nullptr;
    EncoderFromToInputWidget *Independ3_4Input = nullptr;
    EncoderFromToInputWidget *Independ4_4Input = nullptr;
    EncoderFromToInputWidget *Static_Angular_4Input = nullptr;
    QLabel *velocityWarn = nullptr;
    QLabel *independentWarn = nullptr;

    // Page 2: velocity table (encoders 1 and 2).
    QWidget *page3 = nullptr;
    QGroupBox *groupBox_0 = nullptr;
    QLabel *speedDivisorLabel = nullptr;
    // Shares its maximum with speedDivisorSpinBox_2: updateDivisorMaximum gives both boxes the
    // same value, at least 1, so the two pages cannot offer different numbers of rows.
    QSpinBox *speedDivisorSpinBox = nullptr;
    QToolButton *copyButton = nullptr;
    QToolButton *pasteButton = nullptr;
    QLabel *tableInvalidWarn = nullptr;
    EncoderSpeedTable *encoderSpeedTable = nullptr;

    // Page 3: velocity by angular velocity grid (encoders 1 to 4).
    QWidget *page4 = nullptr;
    QGroupBox *InputSettingWithAngularVelocity = nullptr;
    QLabel *speedDivisorLabel_2 = nullptr;
    QSpinBox *speedDivisorSpinBox_2 = nullptr;
    QLabel *angularSpeedDivisorLabel = nullptr;
    QSpinBox *angularSpeedDivisorSpinBox = nullptr;
    QToolButton *calculator = nullptr;
    QToolButton *copyButton_2 = nullptr;
    QToolButton *pasteButton_2 = nullptr;
    QLabel *gridInvalidWarn = nullptr;
    QScrollArea *scrollArea = nullptr;
    QGraphicsView *AngularVelocityUnit = nullptr;
    QGraphicsView *VelocityUnit = nullptr;
    EncoderAngularSpeedTable *encoderAngularSpeedTable = nullptr;
};
