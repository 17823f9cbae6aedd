/*
 * Builds the four pages of the encoder pattern stack in code and sets their texts. Small helpers
 * create the repeated kinds of widgets, and setupUi places them page by page, so that the order of
 * the addWidget calls on the stack fixes the page indices 0 to 3. The widgets are kept in the
 * form's members, which retranslateUi then uses to fill in the texts; it therefore runs at the end
 * of setupUi and can run again after a language change. No signals are connected here and no
 * warning or input is hidden, so showing the right ones is left to the owner of the form.
 */
#include "encoder/patterns/encoderpatternstackedwidgetform.h"

#include "encoder/areachoice/selectareacombobox.h"
#include "encoder/grid/encoderangularspeedtable.h"
#include "encoder/patterns/encoderfromtoinputwidget.h"
#include "encoder/speeds/encoderspeedtable.h"
#include "settings/shared/resourceicon.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a red, bold, wrapping label without text; retranslateUi supplies the wording. The caller
// still has to put it into a layout.
QLabel *warningLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // font() gives read access only, so the bold flag is set on a copy that is then handed back.
    // Starting from the label's own font keeps its family and size.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // The warnings are full sentences; without wrapping, the longest one would dictate the minimum
    // width of its page.
    label->setWordWrap(true);
    return label;
}

// Makes an icon button owned by parent. With autoRaise the frame shows only while the mouse is
// over the button, as on page 2; without it the frame is permanent, as on page 3.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &icon, bool autoRaise)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(ResourceIcon::get(icon));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(autoRaise);
    return button;
}

// Creates an input and appends it to layout at once, so the order of the calls is the order of the
// inputs from top to bottom.
EncoderFromToInputWidget *speedInput(QWidget *parent, QVBoxLayout *layout, const char *name)
{
    auto *input = new EncoderFromToInputWidget(parent);
    input->setObjectName(QLatin1String(name));
    layout->addWidget(input);
    return input;
}

// Makes a spin box for a number of divisions, from 1 to maximum. Zero cannot be entered, and a
// value set from code is clamped: with a maximum of 32, setValue(40) gives 32.
QSpinBox *countSpinBox(QWidget *parent, const char *name, int maximum)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, maximum);
    // The range has already lifted the default of 0 to 1; this line spells out the starting count.
    box->setValue(1);
    // A count resizes its table: only the number entered counts, not the digits on the way
    // (typing 12 would first cut the table down to one row).
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

// Call once for each form, with a stack that has no pages yet. Existing pages would push the
// indices up, and a second call would add four more pages and point the members at the new
// widgets, leaving the old ones in the stack.
void EncoderPatternStackedWidgetForm::setupUi(QStackedWidget *stack)
{
    // A name given by the caller beforehand is kept, so style sheets or lookups that rely on it go
    // on working.
    if (stack->objectName().isEmpty())
        stack->setObjectName(QStringLiteral("EncoderPatternStackedWidget"));
    stack->resize(615, 570);

    // Page 0.
    page1 = new QWidget(stack);
    page1->setObjectName(QStringLiteral("page1"));
    auto *page1Layout = new QVBoxLayout(page1);
    notUsedLabel = new QLabel(page1);
    notUsedLabel->setObjectName(QStringLiteral("notUsedLabel"));
    notUsedLabel->setAlignment(Qt::AlignCenter);
    QFont bold = notUsedLabel->font();
    bold.setBold(true);
    notUsedLabel->setFont(bold);
    page1Layout->addWidget(notUsedLabel);
    // The stack numbers pages in the order they are added. Moving one of the page blocks changes
    // the index under which that page is selected.
    stack->addWidget(page1);

    // Page 1.
    page2 = new QWidget(stack);
    page2->setObjectName(QStringLiteral("page2"));
    auto *page2Layout = new QVBoxLayout(page2);
    groupBox_1 = new QGroupBox(page2);
    groupBox_1->setObjectName(QStringLiteral("groupBox_1"));
    groupBox_1->setStyleSheet(QStringLiteral("QGroupBox{font-weight: bold;}"));
    auto *staticLayout = new QVBoxLayout(groupBox_1);
    // Created without a parent: addLayout further down hands it to staticLayout. The other inner
    // rows and columns work the same way, and one that is never added would not be laid out or
    // freed.
    auto *areaRow = new QHBoxLayout;
    selectAreaLabel = new QLabel(groupBox_1);
    selectAreaLabel->setObjectName(QStringLiteral("selectAreaLabel"));
    selectArea = new SelectAreaComboBox(groupBox_1);
    selectArea->setObjectName(QStringLiteral("selectArea"));
    selectArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    areaRow->addWidget(selectAreaLabel);
    // Stretch 1 against the label's 0 gives the spare width of the row to the area selector.
    areaRow->addWidget(selectArea, 1);
    staticLayout->addLayout(areaRow);
    staticInvalidWarn = warningLabel(groupBox_1, "staticInvalidWarn");
    staticLayout->addWidget(staticInvalidWarn);
    auto *monitoringRow = new QHBoxLayout;
    auto *checkColumn = new QVBoxLayout;
    // No check state is set for the three boxes, so they start unchecked.
    VelocityMonitoringCheckBox = new QCheckBox(groupBox_1);
    VelocityMonitoringCheckBox->setObjectName(QStringLiteral("VelocityMonitoringCheckBox"));
    IndependMonitoringCheckBox = new QCheckBox(groupBox_1);
    IndependMonitoringCheckBox->setObjectName(QStringLiteral("IndependMonitoringCheckBox"));
    AngularVelocityMonitoringCheckBox = new QCheckBox(groupBox_1);
    AngularVelocityMonitoringCheckBox->setObjectName(QStringLiteral("AngularVelocityMonitoringCheckBox"));
    checkColumn->addWidget(VelocityMonitoringCheckBox);
    checkColumn->addWidget(IndependMonitoringCheckBox);
    checkColumn->addWidget(AngularVelocityMonitoringCheckBox);
    // Takes up the spare height so that the check boxes stay together at the top beside a taller
    // input panel.
    checkColumn->addStretch(1);
    monitoringRow->addLayout(checkColumn);
    inputPanel = new QFrame(groupBox_1);
    inputPanel->setObjectName(QStringLiteral("inputPanel"));
    inputPanel->setFrameShape(QFrame::StyledPanel);
    inputPanel->setMinimumWidth(50);
    auto *inputLayout = new QVBoxLayout(inputPanel);
    // All eight inputs sit in one column, and a hidden widget takes no space in its layout.
    // Different sets of inputs can thus share the panel by hiding the others, without rebuilding
    // it.
    Independ1_or_Static12_2Input = speedInput(inputPanel, inputLayout, "Independ1_or_Static12_2Input");
    Independ2_2Input = speedInput(inputPanel, inputLayout, "Independ2_2Input");
    Static1234_4Input = speedInput(inputPanel, inputLayout, "Static1234_4Input");
    Independ1_4Input = speedInput(inputPanel, inputLayout, "Independ1_4Input");
    Independ2_4Input = speedInput(inputPanel, inputLayout, "Independ2_4Input");
    Independ3_4Input = speedInput(inputPanel, inputLayout, "Independ3_4Input");
    Independ4_4Input = speedInput(inputPanel, inputLayout, "Independ4_4Input");
    Static_Angular_4Input = speedInput(inputPanel, inputLayout, "Static_Angular_4Input");
    // Keeps the visible inputs at the top; without it they would spread over the panel's height
    // when just a few are shown.
    inputLayout->addStretch(1);
    monitoringRow->addWidget(inputPanel, 1);
    staticLayout->addLayout(monitoringRow);
    velocityWarn = warningLabel(groupBox_1, "velocityWarn");
    independentWarn = warningLabel(groupBox_1, "independentWarn");
    staticLayout->addWidget(velocityWarn);
    staticLayout->addWidget(independentWarn);
    staticLayout->addStretch(1);
    page2Layout->addWidget(groupBox_1);
    stack->addWidget(page2);

    // Page 2.
    page3 = new QWidget(stack);
    page3->setObjectName(QStringLiteral("page3"));
    auto *page3Layout = new QVBoxLayout(page3);
    groupBox_0 = new QGroupBox(page3);
    groupBox_0->setObjectName(QStringLiteral("groupBox_0"));
    auto *tableLayout = new QVBoxLayout(groupBox_0);
    auto *tableRow = new QHBoxLayout;
    speedDivisorLabel = new QLabel(groupBox_0);
    speedDivisorLabel->setObjectName(QStringLiteral("speedDivisorLabel"));
    // Accepts 1 to 32 divisions as built here.
    speedDivisorSpinBox = countSpinBox(groupBox_0, "speedDivisorSpinBox", 32);
    copyButton = toolButton(groupBox_0, "copyButton", QStringLiteral(":/icons/copy"), true);
    pasteButton = toolButton(groupBox_0, "pasteButton", QStringLiteral(":/icons/paste"), true);
    // These two buttons get a tool tip but no text in retranslateUi, so the icon is all they show.
    copyButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    pasteButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tableRow->addWidget(speedDivisorLabel);
    tableRow->addWidget(speedDivisorSpinBox);
    tableRow->addStretch(1);
    tableRow->addWidget(copyButton);
    tableRow->addWidget(pasteButton);
    tableLayout->addLayout(tableRow);
    tableInvalidWarn = warningLabel(groupBox_0, "tableInvalidWarn");
    tableLayout->addWidget(tableInvalidWarn);
    encoderSpeedTable = new EncoderSpeedTable(groupBox_0);
    encoderSpeedTable->setObjectName(QStringLiteral("encoderSpeedTable"));
    encoderSpeedTable->setAlternatingRowColors(true);
    encoderSpeedTable->setSelectionMode(QAbstractItemView::SingleSelection);
    encoderSpeedTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Switching sorting on sorts at once by the header's current column and lets a click on a
    // header reorder the rows. The place of a row on screen is therefore no proof of the order in
    // which it was entered.
    encoderSpeedTable->setSortingEnabled(true);
    encoderSpeedTable->horizontalHeader()->setSortIndicatorShown(true);
    encoderSpeedTable->horizontalHeader()->setMinimumSectionSize(140);
    // Hidden, yet still in charge of the row heights, so the two sizes set below take effect all
    // the same.
    encoderSpeedTable->verticalHeader()->setVisible(false);
    encoderSpeedTable->verticalHeader()->setMinimumSectionSize(25);
    encoderSpeedTable->verticalHeader()->setDefaultSectionSize(30);
    tableLayout->addWidget(encoderSpeedTable, 1);
    page3Layout->addWidget(groupBox_0);
    stack->addWidget(page3);

    // Page 3.
    page4 = new QWidget(stack);
    page4->setObjectName(QStringLiteral("page4"));
    auto *page4Layout = new QVBoxLayout(page4);
    InputSettingWithAngularVelocity = new QGroupBox(page4);
    InputSettingWithAngularVelocity->setObjectName(QStringLiteral("InputSettingWithAngularVelocity"));
    auto *gridLayout = new QVBoxLayout(InputSettingWithAngularVelocity);
    auto *gridRow = new QHBoxLayout;
    speedDivisorLabel_2 = new QLabel(InputSettingWithAngularVelocity);
    speedDivisorLabel_2->setObjectName(QStringLiteral("speedDivisorLabel_2"));
    speedDivisorSpinBox_2 = countSpinBox(InputSettingWithAngularVelocity, "speedDivisorSpinBox_2", 32);
    angularSpeedDivisorLabel = new QLabel(InputSettingWithAngularVelocity);
    angularSpeedDivisorLabel->setObjectName(QStringLiteral("angularSpeedDivisorLabel"));
    // At most 15 here against 32 for the velocity, so these two ranges allow up to 32 x 15 = 480
    // combinations.
    angularSpeedDivisorSpinBox = countSpinBox(InputSettingWithAngularVelocity, "angularSpeedDivisorSpinBox", 15);
    calculator = toolButton(InputSettingWithAngularVelocity, "calculator", QStringLiteral(":/agv/calculator"), false);
    copyButton_2 = toolButton(InputSettingWithAngularVelocity, "copyButton_2", QStringLiteral(":/icons/copy"), false);
    pasteButton_2 = toolButton(InputSettingWithAngularVelocity, "pasteButton_2", QStringLiteral(":/icons/paste"), false);
    gridRow->addWidget(speedDivisorLabel_2);
    gridRow->addWidget(speedDivisorSpinBox_2);
    gridRow->addWidget(angularSpeedDivisorLabel);
    gridRow->addWidget(angularSpeedDivisorSpinBox);
    gridRow->addStretch(1);
    gridRow->addWidget(calculator);
    gridRow->addWidget(copyButton_2);
    gridRow->addWidget(pasteButton_2);
    gridLayout->addLayout(gridRow);
    gridInvalidWarn = warningLabel(InputSettingWithAngularVelocity, "gridInvalidWarn");
    gridLayout->addWidget(gridInvalidWarn);
    scrollArea = new QScrollArea(InputSettingWithAngularVelocity);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Lets the contents grow with the scroll area when there is room; otherwise they would stay at
    // their own size in a larger view.
    scrollArea->setWidgetResizable(true);
    // Makes the preferred size of the area follow its contents, so a larger grid asks for more
    // room before scroll bars are needed.
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Has no parent yet; setWidget below passes it to the scroll area, which then owns it along
    // with the strips and the grid inside.
    auto *scrollContents = new QWidget;
    scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *cells = new QGridLayout(scrollContents);
    // No gaps, so the two unit strips touch the edges of the grid they belong to.
    cells->setSpacing(0);
    // Strip above the grid, kept to a height of 30. The scroll bars are off because a bar would
    // take up much of such a narrow strip; VelocityUnit, at most 30 wide, needs the same.
    AngularVelocityUnit = new QGraphicsView(scrollContents);
    AngularVelocityUnit->setObjectName(QStringLiteral("AngularVelocityUnit"));
    AngularVelocityUnit->setMaximumHeight(30);
    AngularVelocityUnit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AngularVelocityUnit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VelocityUnit = new QGraphicsView(scrollContents);
    VelocityUnit->setObjectName(QStringLiteral("VelocityUnit"));
    VelocityUnit->setMaximumWidth(30);
    VelocityUnit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VelocityUnit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    encoderAngularSpeedTable = new EncoderAngularSpeedTable(scrollContents);
    encoderAngularSpeedTable->setObjectName(QStringLiteral("encoderAngularSpeedTable"));
    // The corner button selects the whole grid with one click.
    encoderAngularSpeedTable->setCornerButtonEnabled(true);
    encoderAngularSpeedTable->horizontalHeader()->setDefaultSectionSize(75);
    encoderAngularSpeedTable->verticalHeader()->setDefaultSectionSize(30);
    // Row 0, column 0 stays empty. This puts one strip exactly over the width of the grid and the
    // other exactly along its height.
    cells->addWidget(AngularVelocityUnit, 0, 1);
    cells->addWidget(VelocityUnit, 1, 0);
    cells->addWidget(encoderAngularSpeedTable, 1, 1);
    // Comes after the layout of scrollContents has been set up, since a layout added after
    // setWidget can leave the contents invisible.
    scrollArea->setWidget(scrollContents);
    gridLayout->addWidget(scrollArea, 1);
    page4Layout->addWidget(InputSettingWithAngularVelocity);
    stack->addWidget(page4);

    // Must come after the last widget is created, because it goes through the members of all four
    // pages without checking for null.
    retranslateUi(stack);
    // Makes the page without inputs the starting page explicitly, rather than relying on the
    // stack's own choice.
    stack->setCurrentIndex(0);
}

// Sets texts only and leaves values, check states and the current page alone, so it can be
// repeated at run time. The context name and the English source text together are the key of a
// translation: changing either of them, even by one letter, makes the lookup fall back to the
// source text until the translation files are updated.
void EncoderPatternStackedWidgetForm::retranslateUi(QStackedWidget *stack)
{
    // Shows only if the stack is a window of its own, not when it is embedded in another widget.
    stack->setWindowTitle(QCoreApplication::translate("EncoderPatternStackedWidget", "StackedWidget"));
    notUsedLabel->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Not Used"));
    groupBox_1->setTitle(QCoreApplication::translate("EncoderPatternStackedWidget", "Static input setting"));
    selectAreaLabel->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Select area"));
    // Looked up once and used for the warnings of both page 1 and page 2, which keeps their
    // wording the same.
    const QString invalidBand = QCoreApplication::translate("EncoderPatternStackedWidget", "Warning: Values within the range from -10 to 9 [cm/sec] are invalid.");
    staticInvalidWarn->setText(invalidBand);
    VelocityMonitoringCheckBox->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Velocity monitoring"));
    IndependMonitoringCheckBox->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Independent monitoring"));
    AngularVelocityMonitoringCheckBox->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Angular velocity monitoring"));
    // The line break is part of the translated text and works together with the label's word wrap:
    // the second sentence starts on a new line at any width.
    velocityWarn->setText(
        QCoreApplication::translate("EncoderPatternStackedWidget", "Warning: The velocity monitoring is disabled.\n Encoders velocity disparity would not be detected."));
    independentWarn->setText(
        QCoreApplication::translate("EncoderPatternStackedWidget", "Warning: The independent check is enabled.\n Encoders velocity disparity would not be detected."));

    groupBox_0->setTitle(QCoreApplication::translate("EncoderPatternStackedWidget", "Encoder input settings"));
    speedDivisorLabel->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Velocity devided count"));
    copyButton->setToolTip(QCoreApplication::translate("EncoderPatternStackedWidget", "Copy (Ctrl+C)"));
    pasteButton->setToolTip(QCoreApplication::translate("EncoderPatternStackedWidget", "Paste (Ctrl+V)"));
    tableInvalidWarn->setText(invalidBand);

    InputSettingWithAngularVelocity->setTitle(QCoreApplication::translate("EncoderPatternStackedWidget", "Encoder input settings"));
    speedDivisorLabel_2->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Velocity devided count"));
    angularSpeedDivisorLabel->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Angular velocity devided count"));
    // The dots are not translated. An icon button draws its text only if it has no icon, so they
    // serve as a stand-by in case the icon cannot be loaded.
    calculator->setText(QStringLiteral("..."));
    calculator->setToolTip(QCoreApplication::translate("EncoderPatternStackedWidget", "AngularVelocityCalculator"));
    copyButton_2->setText(QStringLiteral("..."));
    copyButton_2->setToolTip(QCoreApplication::translate("EncoderPatternStackedWidget", "Copy (Ctrl+C)"));
    pasteButton_2->setText(QStringLiteral("..."));
    pasteButton_2->setToolTip(QCoreApplication::translate("EncoderPatternStackedWidget", "Paste (Ctrl+V)"));
    gridInvalidWarn->setText(QCoreApplication::translate("EncoderPatternStackedWidget", "Warning: Values within the range from -9 to 10 [cm/sec] are invalid."));
}
