/*
 * Builds the widget tree of the encoder input page and gives it its translated texts. Small
 * helpers create labels, spin boxes, check boxes and row containers; setupUi arranges them in
 * nested layouts and keeps the pointers it needs later in the form's members. The content grows
 * inside one group box that has no parent at first and is handed to the scroll area at the end.
 * Wording is left to retranslateUi, which setupUi runs last because it writes to widgets that must
 * exist by then. The velocity numbers are set in setupUi instead, as values that need no
 * translation.
 */
#include "encoder/input/encoderinputsettingwidgetform.h"

#include "encoder/patternlist/encoderpatterntable.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

const char *const kRed = "color: rgb(255, 0, 0);";

// Copies the widget's current font and changes nothing but the weight, so family and size stay as
// inherited. The widget itself is untouched until the caller passes the result to setFont.
QFont weighted(const QWidget *widget, int weight)
{
    QFont font = widget->font();
    font.setWeight(weight);
    return font;
}

// The label gets no text here; retranslateUi or, for the velocity values, setupUi supplies it. The
// explicit normal weight is needed because the labels sit below groupBox_3, whose bold font would
// otherwise be inherited.
QLabel *makeLabel(QWidget *parent, const char *name, bool red = false)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(weighted(l, QFont::Normal));
    if (red)
        l->setStyleSheet(QLatin1String(kRed));
    return l;
}

// Both limits are inclusive, and a value outside them would be clamped by Qt.
QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(weighted(box, QFont::Normal));
    // The range has to come before the value. A new QSpinBox accepts 0 to 99, so setting
    // BaseLine's 100 first would store 99, and widening the range to 10 ... 500 afterwards would
    // not bring the 100 back.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// The separator has no object name; a caller that needs to find or style it by name sets one, as
// setupUi does for inputESeparator.
QFrame *line(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::VLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// Returns the container and hands its layout back through the last argument, which must not be
// null. The name may be null, and the widget then stays unnamed. The margins are zero so that
// nested rows add no indentation of their own. Being a child of the parent does not position the
// row: the caller still has to add it to the parent's layout.
QWidget *row(QWidget *parent, const char *name, QHBoxLayout **layout)
{
    auto *widget = new QWidget(parent);
    if (name)
        widget->setObjectName(QLatin1String(name));
    *layout = new QHBoxLayout(widget);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return widget;
}

// A row of two halves: the left widgets, a separator line, the right widgets, then a stretch.
void layOutSplitRow(QHBoxLayout *layout, QWidget *row, std::initializer_list<QWidget *> left,
    std::initializer_list<QWidget *> right)
{
    // The widgets appear in list order, so the order in the braces at the call is the order on
    // screen.
    for (QWidget *w : left)
        layout->addWidget(w);
    layout->addWidget(line(row));
    for (QWidget *w : right)
        layout->addWidget(w);
    // The stretch takes up the spare width, which keeps both halves packed to the left when the
    // page gets wider.
    layout->addStretch(1);
}

QCheckBox *checkBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(weighted(box, QFont::Normal));
    return box;
}

} // namespace

// Creates the widgets from top to bottom and sets the member pointers, which are null before this
// call. Ownership follows Qt's parent chain, so deleting the page deletes the tree and leaves
// these pointers dangling. Call it once per page: a widget that already has a layout does not
// accept a second one.
void EncoderInputSettingWidgetForm::setupUi(QWidget *page)
{
    // A name the caller has already given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("EncoderInputSettingWidget"));
    page->resize(1172, 512);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(page);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The content follows the width and height of the viewport, and scroll bars appear once its
    // minimum size no longer fits. At the initial height of 512 that is the case, because
    // groupBox_2 alone asks for at least 800.
    scrollArea->setWidgetResizable(true);
    pageLayout->addWidget(scrollArea);

    // Created without a parent, so nothing owns it until scrollArea->setWidget takes it over at
    // the end of setupUi. An early return added in between would leak the whole content.
    groupBox_3 = new QGroupBox;
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    // Bold is meant for the titles: the inner group boxes set no font of their own and inherit it,
    // while the helpers and the pattern widgets go back to normal weight explicitly.
    groupBox_3->setFont(weighted(groupBox_3, QFont::Bold));
    auto *main = new QVBoxLayout(groupBox_3);
    label_5 = makeLabel(groupBox_3, "label_5", true);
    encoderPulseWarn = makeLabel(groupBox_3, "encoderPulseWarn", true);
    main->addWidget(label_5);
    main->addWidget(encoderPulseWarn);

    // Encoders 1 and 2.
    EncoderGroup_1 = new QGroupBox(groupBox_3);
    EncoderGroup_1->setObjectName(QStringLiteral("EncoderGroup_1"));
    auto *group1 = new QVBoxLayout(EncoderGroup_1);
    // The layout goes into a member instead of a local, so that the row can still be reached after
    // setupUi.
    QWidget *toleranceWidget = row(EncoderGroup_1, nullptr, &toleranceRow);
    label_14 = makeLabel(toleranceWidget, "label_14");
    errorTolerance = spinBox(toleranceWidget, "errorTolerance", 0, 80, 0);
    errTolelabel = makeLabel(toleranceWidget, "errTolelabel", true);
    inputESeparator = line(toleranceWidget);
    inputESeparator->setObjectName(QStringLiteral("inputESeparator"));
    label_7 = makeLabel(toleranceWidget, "label_7");
    hardwareInput = checkBox(toleranceWidget, "hardwareInput");
    for (QWidget *w : std::initializer_list<QWidget *>{label_14, errorTolerance, errTolelabel, label_7, hardwareInput})
        toleranceRow->addWidget(w);
    // Index 3 puts the separator between errTolelabel at 2 and label_7, which moves from 3 to 4.
    // The index depends on the order of the list above; adding a widget before label_7 there means
    // changing this number too.
    toleranceRow->insertWidget(3, inputESeparator);
    // Added after the insertion, so the stretch stays the last item of the row.
    toleranceRow->addStretch(1);
    group1->addWidget(toleranceWidget);
    QHBoxLayout *sideLayout = nullptr;
    InputSideWidget_1_2 = row(EncoderGroup_1, "InputSideWidget_1_2", &sideLayout);
    RightSide_1_2 = checkBox(InputSideWidget_1_2, "RightSide_1_2");
    // Encoders 1 and 2 start with the right side checked, whereas RightSide_3_4 below is left at
    // Qt's default, unchecked.
    RightSide_1_2->setChecked(true);
    sideLayout->addWidget(RightSide_1_2);
    sideLayout->addStretch(1);
    group1->addWidget(InputSideWidget_1_2);
    QHBoxLayout *pulseLayout = nullptr;
    QWidget *pulseRow = row(EncoderGroup_1, nullptr, &pulseLayout);
    label = makeLabel(pulseRow, "label");
    // The pulse bounds also fix the reach of the velocity limit in updateSpeedLimits: 50 gives
    // 100000 / 50 = 2000 and 1000 gives 100. The text of label_8 repeats the bounds, so the two
    // must be changed together.
    pulse1 = spinBox(pulseRow, "pulse1", 50, 1000, 50);
    label_13 = makeLabel(pulseRow, "label_13");
    pulse2 = spinBox(pulseRow, "pulse2", 50, 1000, 50);
    label_8 = makeLabel(pulseRow, "label_8", true);
    layOutSplitRow(pulseLayout, pulseRow, {label, pulse1}, {label_13, pulse2, label_8});
    group1->addWidget(pulseRow);
    QHBoxLayout *speedLayout = nullptr;
    QWidget *speedRow = row(EncoderGroup_1, nullptr, &speedLayout);
    label_6 = makeLabel(speedRow, "label_6");
    minSpeedValue = makeLabel(speedRow, "minSpeedValue");
    label_2 = makeLabel(speedRow, "label_2");
    label_4 = makeLabel(speedRow, "label_4");
    maxSpeedValue = makeLabel(speedRow, "maxSpeedValue");
    label_3 = makeLabel(speedRow, "label_3");
    layOutSplitRow(speedLayout, speedRow, {label_6, minSpeedValue, label_2}, {label_4, maxSpeedValue, label_3});
    group1->addWidget(speedRow);
    QHBoxLayout *countLayout = nullptr;
    patternCountWidget = row(EncoderGroup_1, "patternCountWidget", &countLayout);
    label_9 = makeLabel(patternCountWidget, "label_9");
    // The list has no entries yet when setupUi returns; whoever uses the box has to fill it.
    patternCount = new QComboBox(patternCountWidget);
    patternCount->setObjectName(QStringLiteral("patternCount"));
    countLayout->addWidget(label_9);
    countLayout->addWidget(patternCount);
    countLayout->addStretch(1);
    group1->addWidget(patternCountWidget);
    main->addWidget(EncoderGroup_1);

    // Encoders 3 and 4.
    EncoderWidget_2 = new QWidget(groupBox_3);
    EncoderWidget_2->setObjectName(QStringLiteral("EncoderWidget_2"));
    auto *widget2Layout = new QVBoxLayout(EncoderWidget_2);
    widget2Layout->setContentsMargins(0, 0, 0, 0);
    EncoderGroup_2 = new QGroupBox(EncoderWidget_2);
    EncoderGroup_2->setObjectName(QStringLiteral("EncoderGroup_2"));
    // The check mark in the title is more than decoration: Qt disables the contents while it is
    // off, and the checks for leaving the step read it to decide between the two-input and the
    // four-input data of a pattern.
    EncoderGroup_2->setCheckable(true);
    EncoderGroup_2->setChecked(false);
    widget2Layout->addWidget(EncoderGroup_2);
    auto *group2Layout = new QVBoxLayout(EncoderGroup_2);
    EncoderParamWidget_3_4 = new QWidget(EncoderGroup_2);
    EncoderParamWidget_3_4->setObjectName(QStringLiteral("EncoderParamWidget_3_4"));
    group2Layout->addWidget(EncoderParamWidget_3_4);
    auto *params = new QVBoxLayout(EncoderParamWidget_3_4);
    params->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *tolerance34Layout = nullptr;
    QWidget *tolerance34 = row(EncoderParamWidget_3_4, nullptr, &tolerance34Layout);
    label_11 = makeLabel(tolerance34, "label_11");
    errorTolerance_3_4 = spinBox(tolerance34, "errorTolerance_3_4", 0, 80, 0);
    label_12 = makeLabel(tolerance34, "label_12", true);
    QHBoxLayout *side34Layout = nullptr;
    // Nested inside the tolerance row, not below it, so the side box shares one line with the
    // tolerance of encoders 3 and 4.
    InputSideWidget_1_3 = row(tolerance34, "InputSideWidget_1_3", &side34Layout);
    RightSide_3_4 = checkBox(InputSideWidget_1_3, "RightSide_3_4");
    side34Layout->addWidget(RightSide_3_4);
    tolerance34Layout->addWidget(label_11);
    tolerance34Layout->addWidget(errorTolerance_3_4);
    tolerance34Layout->addWidget(label_12);
    tolerance34Layout->addWidget(InputSideWidget_1_3);
    tolerance34Layout->addStretch(1);
    params->addWidget(tolerance34);
    QHBoxLayout *pulse34Layout = nullptr;
    QWidget *pulse34 = row(EncoderParamWidget_3_4, nullptr, &pulse34Layout);
    label_22 = makeLabel(pulse34, "label_22");
    pulse3 = spinBox(pulse34, "pulse3", 50, 1000, 50);
    label_23 = makeLabel(pulse34, "label_23");
    pulse4 = spinBox(pulse34, "pulse4", 50, 1000, 50);
    label_24 = makeLabel(pulse34, "label_24", true);
    layOutSplitRow(pulse34Layout, pulse34, {label_22, pulse3}, {label_23, pulse4, label_24});
    params->addWidget(pulse34);
    QHBoxLayout *speed34Layout = nullptr;
    QWidget *speed34 = row(EncoderParamWidget_3_4, nullptr, &speed34Layout);
    label_21 = makeLabel(speed34, "label_21");
    minSpeedValue_3_4 = makeLabel(speed34, "minSpeedValue_3_4");
    label_19 = makeLabel(speed34, "label_19");
    label_18 = makeLabel(speed34, "label_18");
    maxSpeedValue_3_4 = makeLabel(speed34, "maxSpeedValue_3_4");
    label_16 = makeLabel(speed34, "label_16");
    layOutSplitRow(speed34Layout, speed34, {label_21, minSpeedValue_3_4, label_19}, {label_18, maxSpeedValue_3_4, label_16});
    params->addWidget(speed34);
    QHBoxLayout *combination3Layout = nullptr;
    CombinationWidget3 = row(EncoderParamWidget_3_4, "CombinationWidget3", &combination3Layout);
    label_15 = makeLabel(CombinationWidget3, "label_15");
    InputCombination3 = new QWidget(CombinationWidget3);
    InputCombination3->setObjectName(QStringLiteral("InputCombination3"));
    // The constructor installs the layout on InputCombination3, which then owns it, so no pointer
    // is kept; later code reaches it through layout(). The container itself stays empty here.
    new QHBoxLayout(InputCombination3);
    // layout() is non-null only because of the line above; without it this would dereference null.
    InputCombination3->layout()->setContentsMargins(0, 0, 0, 0);
    combination3Layout->addWidget(label_15);
    combination3Layout->addWidget(InputCombination3);
    combination3Layout->addStretch(1);
    params->addWidget(CombinationWidget3);
    QHBoxLayout *combination4Layout = nullptr;
    CombinationWidget4 = row(EncoderParamWidget_3_4, "CombinationWidget4", &combination4Layout);
    label_26 = makeLabel(CombinationWidget4, "label_26");
    InputCombination4 = new QWidget(CombinationWidget4);
    InputCombination4->setObjectName(QStringLiteral("InputCombination4"));
    new QHBoxLayout(InputCombination4);
    InputCombination4->layout()->setContentsMargins(0, 0, 0, 0);
    combination4Layout->addWidget(label_26);
    combination4Layout->addWidget(InputCombination4);
    combination4Layout->addStretch(1);
    params->addWidget(CombinationWidget4);
    QHBoxLayout *baseLineLayout = nullptr;
    BaseLineWidget = row(EncoderParamWidget_3_4, "BaseLineWidget", &baseLineLayout);
    label_20 = makeLabel(BaseLineWidget, "label_20");
    // The one spin box on the page that starts above its minimum, at 100 in a range of 10 to 500.
    BaseLine = spinBox(BaseLineWidget, "BaseLine", 10, 500, 100);
    label_25 = makeLabel(BaseLineWidget, "label_25", true);
    baseLineLayout->addWidget(label_20);
    baseLineLayout->addWidget(BaseLine);
    baseLineLayout->addWidget(label_25);
    baseLineLayout->addStretch(1);
    params->addWidget(BaseLineWidget);
    main->addWidget(EncoderWidget_2);

    // Pattern selection.
    groupBox_2 = new QGroupBox(groupBox_3);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    // Keeps the pattern list and editor usable on a low window: the page scrolls instead of
    // squeezing them.
    groupBox_2->setMinimumHeight(800);
    auto *selection = new QVBoxLayout(groupBox_2);
    QHBoxLayout *countSpinLayout = nullptr;
    PatternCountWidget_2 = row(groupBox_2, "PatternCountWidget_2", &countSpinLayout);
    label_17 = makeLabel(PatternCountWidget_2, "label_17");
    PatternCountSpinBox = spinBox(PatternCountWidget_2, "PatternCountSpinBox", 1, 8, 1);
    countSpinLayout->addWidget(label_17);
    countSpinLayout->addWidget(PatternCountSpinBox);
    countSpinLayout->addStretch(1);
    selection->addWidget(PatternCountWidget_2);
    // Has no parent until selection->addLayout adopts it below, which also gives the layout its
    // place in groupBox_2.
    auto *listRow = new QHBoxLayout;
    listView = new EncoderPatternTable(groupBox_2);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setFont(weighted(listView, QFont::Normal));
    listRow->addWidget(listView);
    widget_2 = new QWidget(groupBox_2);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    // Set on the container so that children without a font of their own, such as patternComment
    // and useType, inherit the normal weight instead of the bold of groupBox_3.
    widget_2->setFont(weighted(widget_2, QFont::Normal));
    auto *editorColumn = new QVBoxLayout(widget_2);
    editorColumn->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    patternLabel = makeLabel(widget_2, "patternLabel");
    patternComment = new QLineEdit(widget_2);
    patternComment->setObjectName(QStringLiteral("patternComment"));
    // Counted in characters, not in encoded bytes; Qt cuts off longer text.
    patternComment->setMaxLength(64);
    patternComment->setMinimumWidth(431);
    label_10 = makeLabel(widget_2, "label_10");
    useType = new QComboBox(widget_2);
    useType->setObjectName(QStringLiteral("useType"));
    inputTable = new QTableWidget(widget_2);
    inputTable->setObjectName(QStringLiteral("inputTable"));
    // One row is fixed here, but the columns are not, so the table shows nothing until other code
    // sets them. With editing and selection switched off it serves for display.
    inputTable->setRowCount(1);
    inputTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    inputTable->setSelectionMode(QAbstractItemView::NoSelection);
    inputTable->setShowGrid(true);
    inputTable->setMinimumWidth(420);
    inputTable->setMaximumHeight(70);
    grid->addWidget(patternLabel, 0, 0);
    // Spans columns 1 and 2, so the comment field is as wide as useType and inputTable together in
    // the row below.
    grid->addWidget(patternComment, 0, 1, 1, 2);
    grid->addWidget(label_10, 1, 0);
    grid->addWidget(useType, 1, 1);
    grid->addWidget(inputTable, 1, 2);
    grid->setRowStretch(0, 10);
    grid->setRowStretch(1, 1);
    editorColumn->addLayout(grid, 1);
    patternStacked = new EncoderPatternStackedWidget(widget_2);
    patternStacked->setObjectName(QStringLiteral("patternStacked"));
    // The factors 1 for the grid and 10 for the stack divide the spare height of the column, so
    // the pattern editor gets nearly all of it.
    editorColumn->addWidget(patternStacked, 10);
    // The list has factor 0 and the editor 1, so extra width goes to the editor first.
    listRow->addWidget(widget_2, 1);
    selection->addLayout(listRow, 1);
    main->addWidget(groupBox_2);

    // Matches the pulse boxes at their starting value: 100000 / 50 = 2000 in both directions.
    // updateSpeedLimits overwrites these texts as soon as it runs. They are plain integers because
    // hasSpeedLimitMismatch converts the encoder 1 and 2 pair back to numbers.
    for (QLabel *value : {minSpeedValue, minSpeedValue_3_4})
        value->setText(QStringLiteral("-2000"));
    for (QLabel *value : {maxSpeedValue, maxSpeedValue_3_4})
        value->setText(QStringLiteral("2000"));

    // Passes ownership of the content to the scroll area. Qt wants the content's layout to be in
    // place before this call, which is why it comes after everything has been added.
    scrollArea->setWidget(groupBox_3);
    retranslateUi(page);
}

// Needs a finished setupUi, since it uses the members without null checks. It only sets texts, so
// it can be called again after a language change without disturbing values, ranges or check marks.
// The first argument of translate is the context and the second the lookup key; if either is
// changed without updating the translation files, the English source text is shown.
void EncoderInputSettingWidgetForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QCoreApplication::translate("EncoderInputSettingWidget", "Form"));
    // Each call puts back the "(Enabled)" title, so code that shows another state in it has to set
    // its own title again afterwards.
    groupBox_3->setTitle(QCoreApplication::translate("EncoderInputSettingWidget", "Encoder input settings (Enabled)"));
    label_5->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Warning: Select the velocity such that the required safety distance does not exceed 5m."));
    encoderPulseWarn->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Warning: Encoder pulses must have the same value as master setting."));
    EncoderGroup_1->setTitle(QCoreApplication::translate("EncoderInputSettingWidget", "Encoder input 1,2 settings"));
    label_14->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Error tolerance"));
    // Repeats the 0 to 80 range given to errorTolerance in setupUi; nothing ties the two together,
    // so a new range needs a new text here and in label_12.
    errTolelabel->setText(QCoreApplication::translate("EncoderInputSettingWidget", "0 - 80 [%]"));
    label_7->setText(QCoreApplication::translate("EncoderInputSettingWidget", "ENC signal"));
    hardwareInput->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Use hardware IO"));
    RightSide_1_2->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Right side"));
    label->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Encoder1 pulse"));
    label_13->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Encoder2 pulse"));
    label_8->setText(QCoreApplication::translate("EncoderInputSettingWidget", "50 - 1000 [count/cm]"));
    label_6->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Min velocity : "));
    label_2->setText(QCoreApplication::translate("EncoderInputSettingWidget", "[cm/sec]"));
    label_4->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Max velocity : "));
    label_3->setText(QCoreApplication::translate("EncoderInputSettingWidget", "[cm/sec]"));
    label_9->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Pattern count"));
    EncoderGroup_2->setTitle(QCoreApplication::translate("EncoderInputSettingWidget", "Encoder input 3,4 settings"));
    label_11->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Error tolerance"));
    label_12->setText(QCoreApplication::translate("EncoderInputSettingWidget", "0 - 80 [%]"));
    RightSide_3_4->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Right side"));
    label_22->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Encoder3 pulse"));
    label_23->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Encoder4 pulse"));
    label_24->setText(QCoreApplication::translate("EncoderInputSettingWidget", "50 - 1000 [count/cm]"));
    label_21->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Min velocity : "));
    label_19->setText(QCoreApplication::translate("EncoderInputSettingWidget", "[cm/sec]"));
    label_18->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Max velocity : "));
    label_16->setText(QCoreApplication::translate("EncoderInputSettingWidget", "[cm/sec]"));
    label_15->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Input for Encoder3"));
    label_26->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Input for Encoder4"));
    label_20->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Base line"));
    // Mirrors the range of BaseLine in setupUi and has to be kept in step with it by hand.
    label_25->setText(QCoreApplication::translate("EncoderInputSettingWidget", "10 - 500 [cm]"));
    groupBox_2->setTitle(QCoreApplication::translate("EncoderInputSettingWidget", "Pattern selection"));
    label_17->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Pattern count"));
    patternLabel->setText(QCoreApplication::translate("EncoderInputSettingWidget", "PatternComment"));
    label_10->setText(QCoreApplication::translate("EncoderInputSettingWidget", "Type"));
}
