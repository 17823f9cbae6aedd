/*
 * Gives the page's code direct access to its widgets through public pointers that setupUi fills.
 * The form holds no settings itself: values live in the widgets, and the velocity code both writes
 * to them and reads them back.
 */
#pragma once

// Pointers need no full types, so users of this header include the Qt header of each widget they
// actually call.
class EncoderPatternStackedWidget;
class EncoderPatternTable;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QWidget;

// The widgets of the Encoder input page: encoders 1 and 2, encoders 3 and 4, and the pattern
// selection with the pattern list and editor. Built into the page once; its texts follow
// retranslateUi.
class EncoderInputSettingWidgetForm
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    // None of these pointers owns its widget; Qt's parent chain does. They must not be used before
    // setupUi or after the page is gone.
    QScrollArea *scrollArea = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *encoderPulseWarn = nullptr;

    QGroupBox *EncoderGroup_1 = nullptr;
    // The only layout kept as a member; the others are reached through their widgets.
    QHBoxLayout *toleranceRow = nullptr;
    QLabel *label_14 = nullptr;
    QSpinBox *errorTolerance = nullptr;
    QLabel *errTolelabel = nullptr;
    QFrame *inputESeparator = nullptr;
    QLabel *label_7 = nullptr;
    QCheckBox *hardwareInput = nullptr;
    QWidget *InputSideWidget_1_2 = nullptr;
    QCheckBox *RightSide_1_2 = nullptr;
    QLabel *label = nullptr;
    QSpinBox *pulse1 = nullptr;
    QLabel *label_13 = nullptr;
    QSpinBox *pulse2 = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_6 = nullptr;
    // Must hold a plain integer, because hasSpeedLimitMismatch parses this text and that of
    // maxSpeedValue.
    QLabel *minSpeedValue = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *maxSpeedValue = nullptr;
    QLabel *label_3 = nullptr;
    QWidget *patternCountWidget = nullptr;
    QLabel *label_9 = nullptr;
    QComboBox *patternCount = nullptr;

    QWidget *EncoderWidget_2 = nullptr;
    // Its check state selects four-input operation in the speed and area checks.
    QGroupBox *EncoderGroup_2 = nullptr;
    QWidget *EncoderParamWidget_3_4 = nullptr;
    QLabel *label_11 = nullptr;
    QSpinBox *errorTolerance_3_4 = nullptr;
    QLabel *label_12 = nullptr;
    QWidget *InputSideWidget_1_3 = nullptr;
    QCheckBox *RightSide_3_4 = nullptr;
    QLabel *label_22 = nullptr;
    QSpinBox *pulse3 = nullptr;
    QLabel *label_23 = nullptr;
    QSpinBox *pulse4 = nullptr;
    QLabel *label_24 = nullptr;
    QLabel *label_21 = nullptr;
    QLabel *minSpeedValue_3_4 = nullptr;
    QLabel *label_19 = nullptr;
    QLabel *label_18 = nullptr;
    QLabel *maxSpeedValue_3_4 = nullptr;
    QLabel *label_16 = nullptr;
    QWidget *CombinationWidget3 = nullptr;
    QLabel *label_15 = nullptr;
    // An empty container with a ready horizontal layout, like InputCombination4.
    QWidget *InputCombination3 = nullptr;
    QWidget *CombinationWidget4 = nullptr;
    QLabel *label_26 = nullptr;
    QWidget *InputCombination4 = nullptr;
    QWidget *BaseLineWidget = nullptr;
    QLabel *label_20 = nullptr;
    QSpinBox *BaseLine = nullptr;
    QLabel *label_25 = nullptr;

    QGroupBox *groupBox_2 = nullptr;
    QWidget *PatternCountWidget_2 = nullptr;
    QLabel *label_17 = nullptr;
    QSpinBox *PatternCountSpinBox = nullptr;
    EncoderPatternTable *listView = nullptr;
    QWidget *widget_2 = nullptr;
    QLabel *patternLabel = nullptr;
    QLineEdit *patternComment = nullptr;
    QLabel *label_10 = nullptr;
    QComboBox *useType = nullptr;
    QTableWidget *inputTable = nullptr;
    EncoderPatternStackedWidget *patternStacked = nullptr;
};
