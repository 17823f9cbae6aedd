/*
 * Runs the encoder input page: it keeps a model of patterns, shows the one picked in the list in a
 * stacked editor and mirrors its row and type in an input table. The pattern count travels from
 * PatternCountSpinBox through the patternCount box into the model, and a selection travels from
 * the list to selectPattern, which fills the editor. Methods that work on the selected pattern
 * find it by m_currentPatternRow. Stored settings come in by setEncoderPatternSetting and go out
 * by encoderPatternSettings, both as copies, so the pattern count has to be set before the
 * patterns are loaded.
 */
#include "encoder/input/encoderinputsettingwidget.h"

#include "encoder/input/encoderinputsettingwidgetform.h"
#include "encoder/patternlist/encoderpatterndelegate.h"
#include "encoder/patternlist/encoderpatternmodel.h"
#include "encoder/patternlist/encoderpatterntable.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"
#include "model/records/encoderinputsetting.h"
#include "settings/function/functionselector.h"
#include "settings/pages/filterinputtext.h"
#include "settings/shared/childconnections.h"
#include "settings/widgets/widgetmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// The table holds this many plain inputs and then as many inverted ones, so input i has its
// inverse in column kInputColumns + i. With three inputs the selection column follows at 6; the
// constants have to change together.
constexpr int kInputColumns = 3;
constexpr int kPatternSelectionColumn = 6;
constexpr int kDefaultPulse = 50;
constexpr int kPatternCountChoices = 32;
constexpr int kEditorDivisorMaximum = 128;

AbstractEncoderInputSettingWidget *makeEncoderInputPage(QWidget *parent)
{
    return new EncoderInputSettingWidget(parent);
}

} // namespace

// The start state is set before the form's connections are made, so it runs none of the page's
// slots. The later steps have an order too: the table gets its columns before the pattern count
// hides some of them, and the list is connected before row 0 is selected.
EncoderInputSettingWidget::EncoderInputSettingWidget(QWidget *parent)
    : AbstractEncoderInputSettingWidget(parent)
{
    m_patternModel = new EncoderPatternModel(this);
    m_patternDelegate = new EncoderPatternDelegate(this);
    ui.reset(new EncoderInputSettingWidgetForm);
    ui->setupUi(this);
    ui->encoderPulseWarn->hide();
    ui->patternLabel->hide();
    ui->patternComment->hide();
    ui->EncoderGroup_2->setChecked(false);
    ui->inputTable->horizontalHeader()->setVisible(true);
    ui->EncoderParamWidget_3_4->setEnabled(false);

    m_patternEditor = ui->patternStacked;
    m_patternList = ui->listView;

    updateRightSideEnabled();
    updatePatternCountMaximum();
    emit UsedInputChanged();
    updatePatternPage();
    emit actualEncoder34InputCheckChanged(false);

    ui->hardwareInput->hide();
    ui->label_7->hide();

    makeFormConnections();
    makeEditorConnections();
    initInputTable();
    initPatternCountChoices();

    m_patternList->setModel(m_patternModel);
    m_patternList->setItemDelegate(m_patternDelegate);
    connect(m_patternList.data(), &EncoderPatternTable::currentSelectionChanged, this,
            &EncoderInputSettingWidget::selectPattern);
    m_patternList->setCurrentSelectedIndex(0);

    initPatternTypes();
}

// The body runs before the members and the child widgets are destroyed, so the form is still whole
// while the connections are cut.
EncoderInputSettingWidget::~EncoderInputSettingWidget()
{
    // A comment box losing its focus, a list losing its rows: nothing of theirs may reach the
    // page any more.
    ChildConnections::cut(this);
}

// Hands FunctionSelector the function that makes this page, so it has to run before the selector
// is asked for one. Registering the pointer type by name lets it travel through queued
// connections.
void EncoderInputSettingWidget::install()
{
    qRegisterMetaType<QPointer<WidgetManager> >("QPointer<WidgetManager>");
    FunctionSelector::setEncoderInputMaker(&makeEncoderInputPage);
}

EncoderPatternModel *EncoderInputSettingWidget::patternModel() const
{
    return m_patternModel;
}

EncoderPatternStackedWidget *EncoderInputSettingWidget::patternEditor() const
{
    return m_patternEditor;
}

EncoderPatternTable *EncoderInputSettingWidget::patternList() const
{
    return m_patternList;
}

void EncoderInputSettingWidget::makeFormConnections()
{
    connect(ui->errorTolerance, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::actualErrToleranceChanged);
    const QList<QSpinBox *> pulses{ui->pulse1, ui->pulse2, ui->pulse3, ui->pulse4};
    for (int encoder = 0; encoder < pulses.size(); ++encoder) {
        // encoder is captured by value, so each box still reports its own index, 0 to 3, once the
        // loop is over.
        connect(pulses.at(encoder), qOverload<int>(&QSpinBox::valueChanged), this,
                [this, encoder](int value) { pulseSpinBoxChanged(encoder, value); });
    }
    connect(ui->patternComment, &QLineEdit::textEdited, this, &EncoderInputSettingWidget::patternCommentChanged);
    connect(ui->patternComment, &QLineEdit::editingFinished, this, &EncoderInputSettingWidget::storePatternComment);
    connect(ui->EncoderGroup_2, &QGroupBox::toggled, this, &EncoderInputSettingWidget::UseEncoderInput_3_4Changed);
    // The two boxes act as a pair in which one is checked. Each sets the other to its opposite,
    // and this ends by itself because setChecked with the present state emits no toggled. Only the
    // box that becomes checked changes the editor's text.
    connect(ui->RightSide_1_2, &QCheckBox::toggled, this, [this](bool checked) {
        ui->RightSide_3_4->setChecked(!checked);
        if (checked && m_patternEditor)
            m_patternEditor->setEncoderRightSideText(AngularVelocityCalculator::ENCODER_12_RIGHT);
    });
    connect(ui->RightSide_3_4, &QCheckBox::toggled, this, [this](bool checked) {
        ui->RightSide_1_2->setChecked(!checked);
        if (checked && m_patternEditor)
            m_patternEditor->setEncoderRightSideText(AngularVelocityCalculator::ENCODER_34_RIGHT);
    });
    connect(ui->PatternCountSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::onPatternCountSpinBox);
    connect(ui->BaseLine, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        if (m_patternEditor)
            m_patternEditor->setCalculatorBaseLine(value);
    });
}

// Call this once for an editor: Qt::UniqueConnection guards only the first connection, since it
// does not work with lambdas, and a second call would emit the page's signals twice. A speed or
// area change is sent on both as its own signal and as encoderSettingsChanged.
void EncoderInputSettingWidget::makeEditorConnections()
{
    if (!m_patternEditor)
        return;
    connect(this, &EncoderInputSettingWidget::activeAreaCountChanged, m_patternEditor.data(),
            &EncoderPatternStackedWidget::selectAreaCountChanged, Qt::UniqueConnection);
    connect(m_patternEditor.data(), &EncoderPatternStackedWidget::encoderSpeedChanged, this, [this] {
        emit encoderSpeedChanged();
        emit encoderSettingsChanged();
    });
    connect(m_patternEditor.data(), &EncoderPatternStackedWidget::encoderAreaChanged, this, [this] {
        emit encoderAreaChanged();
        emit encoderSettingsChanged();
    });
    connect(m_patternEditor.data(), &EncoderPatternStackedWidget::staticAreaChanged, this,
            [this] { emit staticAreaChanged(); });
}

// Runs at start and again after a language change; setting the same column count keeps the items.
// It ends in updateInputTable because resizing to the contents undoes the equal widths made there.
void EncoderInputSettingWidget::initInputTable()
{
    QTableWidget *table = ui->inputTable;
    table->setColumnCount(7);
    table->setHorizontalHeaderLabels({tr("A"), tr("B"), tr("E"), tr("A(Inv)"), tr("B(Inv)"), tr("E(Inv)"),
                                      tr("Pattern selection")});
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    updateInputTable();
}

// Index i of the box stands for i + 1 patterns, and the count itself is kept as item data. The
// items are added before the connection, since a QComboBox makes the first item added to an empty
// box current and would already call updatePatternTable.
void EncoderInputSettingWidget::initPatternCountChoices()
{
    for (int count = 1; count <= kPatternCountChoices; ++count)
        ui->patternCount->addItem(tr("%1 patterns").arg(count), count);
    connect(ui->patternCount, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EncoderInputSettingWidget::updatePatternTable);
    {
        // Blocked so that the table is set up once, by the direct call below, whether or not the
        // index really changes.
        const QSignalBlocker blocker(ui->patternCount);
        ui->patternCount->setCurrentIndex(3);
    }
    updatePatternTable(3);
    // The spin box is set last, when the box it drives has its items: its value 4 maps to index 3,
    // which is already current.
    ui->PatternCountSpinBox->setValue(4);
    ui->patternCountWidget->hide();
}

// The order of the items is the numeric order of UseType: selectPattern uses the type as an index
// and changeUseType turns the index back into a type. They are added before the connection so that
// filling the box does not count as a choice by the user.
void EncoderInputSettingWidget::initPatternTypes()
{
    ui->useType->addItem(tr("Not Used"));
    ui->useType->addItem(tr("Static input"));
    ui->useType->addItem(tr("Encoder input"));
    connect(ui->useType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EncoderInputSettingWidget::changeUseType);
}

// Changes only the texts, in the same order as initPatternTypes, so the current index and the
// pattern's type stay. The bound on the item count makes it harmless while the box is still empty.
void EncoderInputSettingWidget::retranslatePatternTypes()
{
    const QStringList texts{tr("Not Used"), tr("Static input"), tr("Encoder input")};
    for (int item = 0; item < texts.size() && item < ui->useType->count(); ++item)
        ui->useType->setItemText(item, texts.at(item));
    if (m_patternList)
        m_patternList->setCurrentSelectedIndex(m_currentPatternRow);
}

// Setting the box runs updatePatternTable, so the model has its new size before UsedInputChanged
// goes out. If the index was already right, that slot does not run, and the columns are refreshed
// by the last call.
void EncoderInputSettingWidget::onPatternCountSpinBox(int value)
{
    ui->patternCount->setCurrentIndex(value - 1);
    emit UsedInputChanged();
    updateInputColumns();
}

void EncoderInputSettingWidget::updatePatternTable(int index)
{
    // A QComboBox reports -1 when it has no current item; the patterns are then left as they are.
    if (index < 0)
        return;
    if (m_patternEditor)
        m_patternEditor->setDivisorMaximum(kEditorDivisorMaximum);
    if (m_patternModel) {
        // The old size has to be read before the model changes, as fitNewPatterns gets it to know
        // where the new rows begin.
        const int rows = m_patternModel->rowCount();
        m_patternModel->setPatternCount(ui->patternCount->itemData(index).toInt());
        fitNewPatterns(rows);
    }
    updateInputColumns();
}

// Counts the bits needed for the highest row number, count - 1. For 4 patterns that is 3, binary
// 11, so 2 inputs; for 5 it is 4, binary 100, so 3; a single pattern needs none.
int EncoderInputSettingWidget::usedInputs() const
{
    const int count = ui->patternCount->currentIndex() + 1;
    int bits = 0;
    for (int value = count - 1; value > 0; value >>= 1)
        ++bits;
    return bits;
}

// Hides a plain input and its inverse together. With 3 patterns 2 inputs are used, so A and B stay
// with their inverses and both E columns go.
void EncoderInputSettingWidget::updateInputColumns()
{
    const int used = usedInputs();
    for (int input = 0; input < kInputColumns; ++input) {
        ui->inputTable->setColumnHidden(input, input >= used);
        ui->inputTable->setColumnHidden(kInputColumns + input, input >= used);
    }
    updateInputTable();
}

// Shows the input levels that select the current row, one bit of the row number for each input.
// The plain columns hold the opposite of the bit and the inverted columns the bit itself.
void EncoderInputSettingWidget::updateInputTable()
{
    QTableWidget *table = ui->inputTable;
    // Column 6 exists only after initInputTable; an earlier call has nothing to fill.
    if (table->columnCount() <= kPatternSelectionColumn)
        return;
    // A row of -1, when nothing is selected, is shown as row 0.
    const int row = qMax(0, m_currentPatternRow);
    auto setCell = [table](int column, const QString &text) {
        QTableWidgetItem *item = table->item(0, column);
        // Items are made on first use and then reused; the table owns them after setItem.
        if (!item) {
            item = new QTableWidgetItem;
            table->setItem(0, column, item);
        }
        item->setText(text);
        item->setTextAlignment(Qt::AlignCenter);
    };
    for (int input = 0; input < kInputColumns; ++input) {
        // Row 5 is binary 101: A shows 0, B shows 1 and E shows 0, while the inverted columns show
        // 1, 0 and 1.
        const int bit = (row >> input) & 1;
        setCell(input, bit == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        setCell(kInputColumns + input, QString::number(bit));
    }
    setCell(kPatternSelectionColumn, ui->useType->currentText());

    QHeaderView *header = table->horizontalHeader();
    bool anyShown = false;
    for (int input = 0; input < kInputColumns; ++input)
        anyShown = anyShown || !table->isColumnHidden(input);
    if (anyShown) {
        // Back to Fixed first, because in the Stretch mode of the other branch the header ignores
        // widths set by code.
        header->setSectionResizeMode(QHeaderView::Fixed);
        table->resizeColumnsToContents();
        int widest = 0;
        // A hidden column reports width 0, so only the shown ones decide the common width.
        for (int column = 0; column < kPatternSelectionColumn; ++column)
            widest = qMax(widest, table->columnWidth(column));
        for (int column = 0; column < kPatternSelectionColumn; ++column)
            table->setColumnWidth(column, widest);
        header->setStretchLastSection(true);
    } else {
        // With a single pattern no input is shown, and the selection column takes the whole width.
        header->setStretchLastSection(true);
        header->setSectionResizeMode(QHeaderView::Stretch);
    }
}

QSharedPointer<EncoderPatternSetting> EncoderInputSettingWidget::currentPattern() const
{
    return m_patternModel ? m_patternModel->pattern(m_currentPatternRow) : QSharedPointer<EncoderPatternSetting>();
}

// Makes the row current and loads its pattern into the type box, the editor and the comment. The
// row is stored first because currentPattern and updateInputTable read it.
void EncoderInputSettingWidget::selectPattern(int row)
{
    m_currentPatternRow = row;
    const QSharedPointer<EncoderPatternSetting> pattern = currentPattern();
    // Without a pattern (the list emptied) the editor keeps what it shows.
    if (!pattern)
        return;
    {
        // Without the blocker the new index would run changeUseType, which writes to the model and
        // emits useTypeChanged although the user only moved to another pattern. The page switch
        // that slot would have made is therefore done here.
        const QSignalBlocker blocker(ui->useType);
        ui->useType->setCurrentIndex(int(pattern->type()));
        updatePatternPage();
    }
    // The input table shows the row and its type once the editor holds the pattern: nothing on
    // the way reads the table, and whatever changes the row or the type on the way refreshes it.
    if (m_patternEditor) {
        m_patternEditor->setPattern(pattern);
        m_patternEditor->updateEncoderLimitAbsoluteSpeed(m_speedLimit12, m_speedLimit34);
    }
    updatePatternComment();
    updateInputTable();
}

// The first two types use the page with their own index. Encoder input has two pages, 2 for two
// encoders and 3 when EncoderGroup_2 is checked, so this has to run after a change of the type or
// of that group.
void EncoderInputSettingWidget::updatePatternPage()
{
    const int index = ui->useType->currentIndex();
    if (index < 0 || !m_patternEditor)
        return;
    if (index == EncoderInput)
        m_patternEditor->setCurrentIndex(ui->EncoderGroup_2->isChecked() ? 3 : 2);
    else
        m_patternEditor->setCurrentIndex(index);
}

// The model takes the type first; then the page is switched and the pattern set again, so the
// editor reads it with the new type. The signal comes last, when the page and the table already
// agree.
void EncoderInputSettingWidget::changeUseType(int type)
{
    if (m_patternModel)
        m_patternModel->setUseType(m_currentPatternRow, UseType(type));
    updatePatternPage();
    const QSharedPointer<EncoderPatternSetting> pattern = currentPattern();
    if (m_patternEditor && pattern)
        m_patternEditor->setPattern(pattern);
    updateInputTable();
    emit useTypeChanged();
}

void EncoderInputSettingWidget::updatePatternComment()
{
    const QSharedPointer<EncoderPatternSetting> pattern = currentPattern();
    ui->patternComment->setText(pattern ? pattern->patternComment() : QString());
}

// Filters while the user types and keeps the cursor in place. setText moves the cursor to the end,
// so it is put back, less the characters removed: at position 3, with 5 characters filtered to 4,
// it lands at 2. textEdited is not emitted for setText, so this does not call itself.
void EncoderInputSettingWidget::patternCommentChanged(const QString &text)
{
    QLineEdit *edit = ui->patternComment;
    const int position = edit->cursorPosition();
    const QString filtered = filterInputText(text);
    edit->setText(filtered);
    edit->setCursorPosition(qMax(0, position + int(filtered.size()) - int(text.size())));
}

// The pattern gets the comment only when editing is finished; until then the new text is in the
// line edit alone.
void EncoderInputSettingWidget::storePatternComment()
{
    const QSharedPointer<EncoderPatternSetting> pattern = currentPattern();
    if (pattern)
        pattern->setPatternComment(ui->patternComment->text());
}

// The side can be chosen only while EncoderGroup_2 is checked and the slave rule does not hold.
// Call this again after a change to either.
void EncoderInputSettingWidget::updateRightSideEnabled()
{
    const bool enabled = ui->EncoderGroup_2->isChecked() && !slaveRuleHolds();
    ui->RightSide_1_2->setEnabled(enabled);
    ui->RightSide_3_4->setEnabled(enabled);
}

bool EncoderInputSettingWidget::slaveRuleHolds() const
{
    return m_slaveEnabled && m_slaveCanAlwaysUseInputs;
}

// Brings everything that depends on the second encoder pair up to date before the last signal
// tells others, so a listener that asks the page back sees the new state.
void EncoderInputSettingWidget::UseEncoderInput_3_4Changed(bool checked)
{
    ui->EncoderParamWidget_3_4->setEnabled(checked);
    updateRightSideEnabled();
    if (m_patternEditor) {
        m_patternEditor->useEncoderInput34Checked(checked);
        // Only for a visible page, so loading settings into a page not yet shown does not act as a
        // click on the calculator.
        if (checked && isVisible())
            m_patternEditor->calculatorClicked();
    }
    updatePatternCountMaximum();
    emit UsedInputChanged();
    updatePatternPage();
    emit actualEncoder34InputCheckChanged(checked);
}

// The value is stored before updateSpeedLimits runs and the signal goes out last, so a listener
// finds the page already updated.
void EncoderInputSettingWidget::pulseSpinBoxChanged(int encoder, int value)
{
    m_pulses[encoder] = value;
    updateSpeedLimits();
    switch (encoder) {
    case 0: emit actualPulse1Changed(value); break;
    case 1: emit actualPulse2Changed(value); break;
    case 2: emit actualPulse3Changed(value); break;
    default: emit actualPulse4Changed(value); break;
    }
}

// The second pair is used only if all four values are there. A list of 100, 200, 300 sets 100,
// 200, 50, 50, and fewer than two values set every box to 50.
void EncoderInputSettingWidget::setEncoderPulses(const QList<int> &pulses)
{
    const bool pair = pulses.size() >= 2;
    ui->pulse1->setValue(pair ? pulses.at(0) : kDefaultPulse);
    ui->pulse2->setValue(pair ? pulses.at(1) : kDefaultPulse);
    const bool all = pulses.size() >= 4;
    ui->pulse3->setValue(all ? pulses.at(2) : kDefaultPulse);
    ui->pulse4->setValue(all ? pulses.at(3) : kDefaultPulse);
}

QList<int> EncoderInputSettingWidget::encoderPulses() const
{
    return {ui->pulse1->value(), ui->pulse2->value(), ui->pulse3->value(), ui->pulse4->value()};
}

void EncoderInputSettingWidget::setErrorTolerance(int value)
{
    ui->errorTolerance->setValue(value);
}

void EncoderInputSettingWidget::setErrorTolerance34(int value)
{
    ui->errorTolerance_3_4->setValue(value);
}

int EncoderInputSettingWidget::errorTolerance() const
{
    return ui->errorTolerance->value();
}

int EncoderInputSettingWidget::errorTolerance34() const
{
    return ui->errorTolerance_3_4->value();
}

void EncoderInputSettingWidget::setEncoderInput34Checked(bool checked)
{
    ui->EncoderGroup_2->setChecked(checked);
}

bool EncoderInputSettingWidget::isEncoderInput34Checked() const
{
    return ui->EncoderGroup_2->isChecked();
}

// Both boxes are set although they follow each other: if the first one already has its state, it
// emits no toggled and would leave the other as it is. An unknown value changes nothing.
void EncoderInputSettingWidget::setRightSide(int side)
{
    if (side == EncoderInputSetting::ENCODER_34_NOT_USED || side == EncoderInputSetting::ENCODER_12_ARE_RIGHT) {
        ui->RightSide_1_2->setChecked(true);
        ui->RightSide_3_4->setChecked(false);
    } else if (side == EncoderInputSetting::ENCODER_34_ARE_RIGHT) {
        ui->RightSide_3_4->setChecked(true);
        ui->RightSide_1_2->setChecked(false);
    }
}

// Besides returning the side, this sets the editor's right-side text to match, even though it is
// const. While EncoderGroup_2 is unchecked it returns early and leaves that text alone.
int EncoderInputSettingWidget::rightSide() const
{
    if (!ui->EncoderGroup_2->isChecked())
        return EncoderInputSetting::ENCODER_34_NOT_USED;
    const bool right12 = ui->RightSide_1_2->isChecked();
    if (m_patternEditor)
        m_patternEditor->setEncoderRightSideText(right12 ? AngularVelocityCalculator::ENCODER_12_RIGHT
                                                         : AngularVelocityCalculator::ENCODER_34_RIGHT);
    return right12 ? EncoderInputSetting::ENCODER_12_ARE_RIGHT : EncoderInputSetting::ENCODER_34_ARE_RIGHT;
}

// The editor's calculator learns the value through the spin box's valueChanged, so setting the
// number already shown sends nothing.
void EncoderInputSettingWidget::setBaseLine(int value)
{
    ui->BaseLine->setValue(value);
}

int EncoderInputSettingWidget::baseLine() const
{
    return ui->BaseLine->value();
}

// Takes the same way as a change by the user, from the spin box to the model, and is held to the
// spin box's range. Read the result with patternCount, which counts the model's rows.
void EncoderInputSettingWidget::setPatternCount(int value)
{
    ui->PatternCountSpinBox->setValue(value);
}

int EncoderInputSettingWidget::patternCount() const
{
    return m_patternModel ? m_patternModel->rowCount() : 0;
}

// Used in both directions, for loading into the model and for reading out of it, so a field left
// out here is lost both ways.
void EncoderInputSettingWidget::copyPattern(const EncoderPatternSetting &from, EncoderPatternSetting &to)
{
    to.setType(from.type());
    to.setStaticArea(from.staticArea());
    to.setCheckSpeed(from.checkSpeed());
    to.setIndepend1_or_Static12_FromSpeed_2Input(from.independ1_or_Static12_FromSpeed_2Input());
    to.setIndepend1_or_Static12_ToSpeed_2Input(from.independ1_or_Static12_ToSpeed_2Input());
    to.setCheckIndepend(from.checkIndepend());
    to.setIndepend2_FromSpeed_2Input(from.independ2_FromSpeed_2Input());
    to.setIndepend2_ToSpeed_2Input(from.independ2_ToSpeed_2Input());
    to.setCheckAngularSpeed(from.checkAngularSpeed());
    to.setStatic1234_FromSpeed_4Input(from.static1234_FromSpeed_4Input());
    to.setStatic1234_ToSpeed_4Input(from.static1234_ToSpeed_4Input());
    to.setIndepend1_FromSpeed_4Input(from.independ1_FromSpeed_4Input());
    to.setIndepend1_ToSpeed_4Input(from.independ1_ToSpeed_4Input());
    to.setIndepend2_FromSpeed_4Input(from.independ2_FromSpeed_4Input());
    to.setIndepend2_ToSpeed_4Input(from.independ2_ToSpeed_4Input());
    to.setIndepend3_FromSpeed_4Input(from.independ3_FromSpeed_4Input());
    to.setIndepend3_ToSpeed_4Input(from.independ3_ToSpeed_4Input());
    to.setIndepend4_FromSpeed_4Input(from.independ4_FromSpeed_4Input());
    to.setIndepend4_ToSpeed_4Input(from.independ4_ToSpeed_4Input());
    to.setStaticAngularFromSpeed_4Input(from.staticAngularFromSpeed_4Input());
    to.setStaticAngularToSpeed_4Input(from.staticAngularToSpeed_4Input());
    to.setSpeeds(from.speeds());
    to.setSpeeds4Input(from.speeds4Input());
    to.setAngularSpeeds4Input(from.angularSpeeds4Input());
    to.setSelectAreas4InputList(from.selectAreas4InputAsList());
    // The counts follow the tables, whatever the record said.
    to.setDivisorCount(from.speeds().size());
    to.setRowDivisorCount(from.speeds4Input().size());
    to.setColumnDivisorCount(from.angularSpeeds4Input().size());
    to.setPatternComment(from.patternComment());
}

// Fills the patterns the model already has and creates none: surplus entries are ignored, and rows
// without an entry keep their values.
void EncoderInputSettingWidget::setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns)
{
    if (m_patternModel) {
        for (int row = 0; row < m_patternModel->rowCount() && row < patterns.size(); ++row) {
            const QSharedPointer<EncoderPatternSetting> pattern = m_patternModel->pattern(row);
            if (pattern) {
                copyPattern(patterns.at(row), *pattern);
                // The grid shows the four-input velocity ranges inside the limits of the pulse
                // counts and in order; a pattern not opened is sent as it would show.
                fitGridAndStatics4Input(*pattern);
            }
        }
        // A file or a scanner may give a static area beyond the active ones, which the area
        // selector cannot show: it showed area 1 while the pattern kept sending the other. Such
        // a pattern takes area 1, as when the area count shrinks; no area (255) stays.
        for (int row = 0; m_activeAreaCount > 0 && row < m_patternModel->rowCount(); ++row) {
            const QSharedPointer<EncoderPatternSetting> pattern = m_patternModel->pattern(row);
            // A row without a pattern counts as area 0, which is below any positive area count, so
            // the null pointer is not used in the branch below.
            const int area = pattern ? pattern->staticArea() : 0;
            if (area >= m_activeAreaCount && area != EncoderPatternSetting::NoArea)
                pattern->setStaticArea(0);
        }
    }
    if (m_patternList)
        m_patternList->setCurrentSelectedIndex(0);
    // Called directly, so the editor reads the new values even if row 0 was selected before and
    // the list has no change to report.
    selectPattern(0);
}

// The copies are independent of the model, so a caller may change them freely.
QVector<EncoderPatternSetting> EncoderInputSettingWidget::encoderPatternSettings() const
{
    QVector<EncoderPatternSetting> patterns;
    if (!m_patternModel)
        return patterns;
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        // A row without a pattern gives a default record, so that entry n of the result still
        // belongs to row n.
        EncoderPatternSetting copy;
        if (const QSharedPointer<EncoderPatternSetting> pattern = m_patternModel->pattern(row))
            copyPattern(*pattern, copy);
        patterns.append(copy);
    }
    return patterns;
}

// The count is stored and the patterns are clamped before the signal, so the editor hears of the
// new count when no pattern is waiting to be corrected.
void EncoderInputSettingWidget::setActiveAreaCount(int count)
{
    if (count == m_activeAreaCount)
        return;
    m_activeAreaCount = count;
    clampPatternAreas();
    emit activeAreaCountChanged(count);
}

void EncoderInputSettingWidget::setAreaComments(const QStringList &comments)
{
    if (m_patternEditor)
        m_patternEditor->setAreaComments(comments);
}

void EncoderInputSettingWidget::setPulseWarningVisibled(bool visible)
{
    ui->encoderPulseWarn->setVisible(visible);
}

// Lowering the maximum also lowers a larger value in the spin box, which then reports the change
// like an edit.
void EncoderInputSettingWidget::setErrorToleMaximum(int maximum)
{
    ui->errorTolerance->setMaximum(maximum);
    ui->errTolelabel->setText(tr("0 - %1 [%]").arg(maximum));
}

// Remembers the limit besides testing it, but leaves the spin box alone. With a value of 50 and a
// limit of 30 it returns true and 50 stays until updateErrToleUppderLimit applies the limit.
bool EncoderInputSettingWidget::checkErrorToleranceLimit(int limit)
{
    m_toleranceMaximum = limit;
    return ui->errorTolerance->value() > limit;
}

// Applies the limit of the last checkErrorToleranceLimit call, which therefore has to come first.
void EncoderInputSettingWidget::updateErrToleUppderLimit()
{
    setErrorToleMaximum(m_toleranceMaximum);
}

// The check box is hidden by the constructor and only holds the state.
void EncoderInputSettingWidget::setHWInputChecked(bool checked)
{
    ui->hardwareInput->setChecked(checked);
}

void EncoderInputSettingWidget::resetIndependentChecks()
{
    if (!m_patternModel)
        return;
    for (int row = 0; row < m_patternModel->rowCount(); ++row)
        m_patternModel->pattern(row)->setCheckIndepend(false);
    showCurrentPatternAgain();
}

// Changes each pattern, not just the selected one, and then refreshes the editor, which would
// otherwise still show the old range.
void EncoderInputSettingWidget::resetEncoder2StaticSpeed()
{
    if (!m_patternModel)
        return;
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        const QSharedPointer<EncoderPatternSetting> pattern = m_patternModel->pattern(row);
        pattern->setIndepend2_FromSpeed_2Input(EncoderSpeedArgs::DefaultFromSpeed);
        pattern->setIndepend2_ToSpeed_2Input(EncoderSpeedArgs::DefaultToSpeed);
    }
    showCurrentPatternAgain();
}

void EncoderInputSettingWidget::showCurrentPatternAgain()
{
    // The editor shows what it read from the pattern; a change made behind it is shown again,
    // or the editor keeps showing (and later stores) what the pattern no longer holds.
    const QSharedPointer<EncoderPatternSetting> pattern = currentPattern();
    if (m_patternEditor && pattern && m_patternEditor->pattern() == pattern)
        m_patternEditor->setPattern(pattern);
}

// False when there is no pattern at this index.
bool EncoderInputSettingWidget::isIndependentChecked(int pattern) const
{
    const QSharedPointer<EncoderPatternSetting> p = m_patternModel ? m_patternModel->pattern(pattern)
                                                                   : QSharedPointer<EncoderPatternSetting>();
    return p && p->checkIndepend();
}

// One entry for each row, so the index is the row number. With an unused pattern, a static one on
// area 2 and an encoder one, the result is NoArea, 2, NoArea.
QList<int> EncoderInputSettingWidget::staticAreas() const
{
    QList<int> areas;
    if (!m_patternModel)
        return areas;
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        const QSharedPointer<EncoderPatternSetting> pattern = m_patternModel->pattern(row);
        areas.append(pattern->type() == StaticInput ? pattern->staticArea() : int(EncoderPatternSetting::NoArea));
    }
    return areas;
}

// Row by row like staticAreas; a pattern that is not encoder input gives the empty selection, so
// the rows stay aligned.
QList<QList<int>> EncoderInputSettingWidget::selectAreasList() const
{
    QList<QList<int>> lists;
    if (!m_patternModel)
        return lists;
    for (int row = 0; row < m_patternModel->rowCount(); ++row) {
        const QSharedPointer<EncoderPatternSetting> pattern = m_patternModel->pattern(row);
        lists.append(pattern->type() == EncoderInput ? pattern->selectAreas()
                                                     : EncoderPatternStackedWidget::emptySelectAreas());
    }
    return lists;
}

// Returns the list made by the last updatePatternAreas; later edits do not show until that runs
// again.
QList<int> EncoderInputSettingWidget::patternAreas() const
{
    return m_patternAreas;
}

// Collects the areas in use, each once, in the order they are first met. A static pattern on area
// 2 followed by an encoder one on 0, 2 and 1 gives 2, 0, 1. Values are taken as stored, NoArea
// included.
void EncoderInputSettingWidget::updatePatternAreas()
{
    QList<int> areas;
    if (m_patternModel) {
        for (int row = 0; row < m_patternModel->rowCount(); ++row) {
            const QSharedPointer<EncoderPatternSetting> pattern = m_patternModel->pattern(row);
            if (pattern->type() == StaticInput && !areas.contains(pattern->staticArea()))
                areas.append(pattern->staticArea());
            if (pattern->type() == EncoderInput) {
                for (int area : pattern->selectAreas()) {
                    if (!areas.contains(area))
                        areas.append(area);
                }
            }
        }
    }
    m_patternAreas = areas;
}

void EncoderInputSettingWidget::changeEvent(QEvent *event)
{
    AbstractEncoderInputSettingWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's texts come first, because the texts with numbers and the item texts are set over
    // them below.
    ui->retranslateUi(this);
    const QString language = WidgetManager::localeLanguageName();
    emit languageChanged(language);
    if (m_inputEEditor)
        m_inputEEditor->setLanguage(language);
    ui->errTolelabel->setText(tr("0 - %1 [%]").arg(ui->errorTolerance->maximum()));
    retranslatePatternTypes();
    for (int item = 0; item < ui->patternCount->count(); ++item)
        ui->patternCount->setItemText(item, tr("%1 patterns").arg(ui->patternCount->itemData(item).toInt()));
    // Comes last: it writes the translated column titles and copies the type's text from the box
    // translated above.
    initInputTable();
}
