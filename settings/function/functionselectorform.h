/*
 * Declares the set of raw widget pointers that make up the Function step and the calls that fill
 * them. setupUi() must run first, since every pointer is null until then, and retranslateUi() may
 * follow as often as the language changes. The widgets belong to their Qt parents, so the pointers
 * are valid no longer than the selector widget passed to setupUi().
 */
#pragma once

class AbstractAreaSequenceSettingWidget;
class AbstractEncoderInputSettingWidget;
class EDMSettingWidget;
class InterlockSettingWidget;
class MasterSlaveSettingWidget;
class MutingSettingWidget;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class ReferenceMonitorSettingWidget;
class SensingSettingWidget;

// The widgets of the Function step: the function column, the stack of the eight function pages
// and the pin table. Texts come from the "FunctionSelector" translation context.
class FunctionSelectorForm
{
public:
    using EncoderInputMaker = AbstractEncoderInputSettingWidget *(*)(QWidget *parent);
    using AreaSequenceMaker = AbstractAreaSequenceSettingWidget *(*)(QWidget *parent);

    // The makers supply the model-dependent encoder and sequence pages; null for either selects
    // the abstract base class.
    void setupUi(QWidget *selector, EncoderInputMaker encoderMaker, AreaSequenceMaker sequenceMaker);
    void retranslateUi(QWidget *selector);

    QGridLayout *gridLayout = nullptr;
    QFrame *sensingFrame = nullptr;
    QLabel *sensingLabel = nullptr;
    QCheckBox *edmCheck = nullptr;
    QCheckBox *interlockCheck = nullptr;
    QCheckBox *referenceMonitorCheck = nullptr;
    QCheckBox *mutingCheck = nullptr;
    QCheckBox *areaSequenceCheck = nullptr;
    QCheckBox *masterSlaveCheck = nullptr;
    QCheckBox *encoderInputCheck = nullptr;
    QToolButton *sensingButton = nullptr;
    QToolButton *edmButton = nullptr;
    QToolButton *interlockButton = nullptr;
    QToolButton *referenceButton = nullptr;
    QToolButton *mutingButton = nullptr;
    QToolButton *areaSequenceButton = nullptr;
    QToolButton *masterSlaveButton = nullptr;
    QToolButton *encoderInputButton = nullptr;
    // Page indexes follow the order of the page members below, from sensing at 0 to encoderInput
    // at 7.
    QStackedWidget *stackedWidget = nullptr;
    QTableWidget *pinAssignTable = nullptr;

    SensingSettingWidget *sensing = nullptr;
    EDMSettingWidget *edm = nullptr;
    InterlockSettingWidget *interlock = nullptr;
    ReferenceMonitorSettingWidget *reference = nullptr;
    MutingSettingWidget *muting = nullptr;
    AbstractAreaSequenceSettingWidget *areaSequence = nullptr;
    MasterSlaveSettingWidget *masterSlave = nullptr;
    AbstractEncoderInputSettingWidget *encoderInput = nullptr;

private:
    QCheckBox *makeCheck(QWidget *selector, const char *name);
    QToolButton *makeButton(QWidget *selector, const char *name);
    // Needs stackedWidget to be set and pageWidget to have a parent widget; returns that parent.
    QWidget *makePage(int index, QWidget *pageWidget);
};
