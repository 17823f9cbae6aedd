/*
 * Edits one shared encoder pattern through two sets of controls, one for two-input and one for
 * four-input monitoring. setPattern() loads the pattern into the widgets, and user edits come back
 * through the widgets' signals, which store into whatever pattern is current at that moment. The
 * public setters do both at once: they change the widget and then write the pattern. Which range
 * inputs appear is worked out in updateInputVisibility() from the check boxes and the input mode,
 * so code that changes those silently has to call it afterwards. The calculator dialog is created
 * on demand and exchanges speed pairs and areas with the angular speed grid.
 */
#include "encoder/patterns/encoderpatternstackedwidget.h"

#include "encoder/areachoice/selectareacombobox.h"
#include "encoder/grid/encoderangularspeedtable.h"
#include "encoder/grid/encoderangularspeedtablemodel.h"
#include "encoder/grid/encodervelocityheader.h"
#include "encoder/patterns/encoderfromtoinputwidget.h"
#include "encoder/patterns/encoderpatternstackedwidgetform.h"
#include "encoder/speeds/encoderspeedtable.h"
#include "settings/widgets/widgetmanager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace {

constexpr int kInputCount = 8;
// Number of the angular velocity input. It is the last one and is treated apart: it has no band
// check, its labels use deg/sec, and its signals are blocked while code fills it.
constexpr int kAngularInput = 7;
constexpr int kMaxAreaCount = 176;
constexpr qint32 kUnusedSpeed = 32767;

// What a grid header shows, to be stored in the pattern. Ranges the header took one for one
// keep the record's area field, which the header does not carry.
QVector<EncoderSpeedArgs> headerRanges(QVector<EncoderSpeedArgs> shown, const QVector<EncoderSpeedArgs> &given)
{
    // Ranges are matched by index, so this works just when the header kept the number of ranges.
    // With a different count, the areas stay as the header delivered them.
    if (shown.size() == given.size()) {
        for (int i = 0; i < shown.size(); ++i)
            shown[i].selectArea = given.at(i).selectArea;
    }
    return shown;
}

// The pattern fields behind each from/to input, in input number order.
struct InputFields
{
    // Pointers to member functions, so that one loop or helper can serve every input. They are
    // called on a pattern as (pattern->*fields.from)().
    qint32 (EncoderPatternSetting::*from)() const;
    qint32 (EncoderPatternSetting::*to)() const;
    void (EncoderPatternSetting::*setFrom)(qint32);
    void (EncoderPatternSetting::*setTo)(qint32);
};

// The position in this table is the input number and must match the order of the list in the
// constructor. Swapping two rows in one place alone would store a range in another input's fields.
const InputFields kInputFields[kInputCount] = {
    {&EncoderPatternSetting::independ1_or_Static12_FromSpeed_2Input,
     &EncoderPatternSetting::independ1_or_Static12_ToSpeed_2Input,
     &EncoderPatternSetting::setIndepend1_or_Static12_FromSpeed_2Input,
     &EncoderPatternSetting::setIndepend1_or_Static12_ToSpeed_2Input},
    {&EncoderPatternSetting::independ2_FromSpeed_2Input, &EncoderPatternSetting::independ2_ToSpeed_2Input,
     &EncoderPatternSetting::setIndepend2_FromSpeed_2Input, &EncoderPatternSetting::setIndepend2_ToSpeed_2Input},
    {&EncoderPatternSetting::static1234_FromSpeed_4Input, &EncoderPatternSetting::static1234_ToSpeed_4Input,
     &EncoderPatternSetting::setStatic1234_FromSpeed_4Input, &EncoderPatternSetting::setStatic1234_ToSpeed_4Input},
    {&EncoderPatternSetting::independ1_FromSpeed_4Input, &EncoderPatternSetting::independ1_ToSpeed_4Input,
     &EncoderPatternSetting::setIndepend1_FromSpeed_4Input, &EncoderPatternSetting::setIndepend1_ToSpeed_4Input},
    {&EncoderPatternSetting::independ2_FromSpeed_4Input, &EncoderPatternSetting::independ2_ToSpeed_4Input,
     &EncoderPatternSetting::setIndepend2_FromSpeed_4Input, &EncoderPatternSetting::setIndepend2_ToSpeed_4Input},
    {&EncoderPatternSetting::independ3_FromSpeed_4Input, &EncoderPatternSetting::independ3_ToSpeed_4Input,
     &EncoderPatternSetting::setIndepend3_FromSpeed_4Input, &EncoderPatternSetting::setIndepend3_ToSpeed_4Input},
    {&EncoderPatternSetting::independ4_FromSpeed_4Input, &EncoderPatternSetting::independ4_ToSpeed_4Input,
     &EncoderPatternSetting::setIndepend4_FromSpeed_4Input, &EncoderPatternSetting::setIndepend4_ToSpeed_4Input},
    {&EncoderPatternSetting::staticAngularFromSpeed_4Input, &EncoderPatternSetting::staticAngularToSpeed_4Input,
     &EncoderPatternSetting::setStaticAngularFromSpeed_4Input,
     &EncoderPatternSetting::setStaticAngularToSpeed_4Input},
};

} // namespace

// The order matters here: the form must exist before its widgets are taken over, and the inputs
// must be registered before updateInputVisibility(), which uses them without a null check. Signals
// are connected after that.
EncoderPatternStackedWidget::EncoderPatternStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
    , ui(new EncoderPatternStackedWidgetForm)
{
    // Created without a parent because a graphics scene embeds top-level widgets;
    // setupUnitLabels() hands them over at the end.
    m_velocityUnitLabel = new QLabel;
    m_angularVelocityUnitLabel = new QLabel;
    retranslateUnitLabels();
    for (QLabel *label : {m_velocityUnitLabel, m_angularVelocityUnitLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    }
    m_velocityUnitLabel->setMinimumSize(250, 15);
    m_angularVelocityUnitLabel->setMinimumSize(500, 15);
    // The calculator dialog is built when it is first used or asked for.
    m_calculatorParent = parent;
    // Remembers that a parent was given, so that calculator() can tell a parent that has since
    // gone from one that never existed.
    m_calculatorHasParent = parent != nullptr;

    ui->setupUi(this);
    m_speedTable = ui->encoderSpeedTable;
    m_angularSpeedTable = ui->encoderAngularSpeedTable;
    m_selectArea = ui->selectArea;
    const QList<EncoderFromToInputWidget *> inputs{
        ui->Independ1_or_Static12_2Input, ui->Independ2_2Input, ui->Static1234_4Input, ui->Independ1_4Input,
        ui->Independ2_4Input, ui->Independ3_4Input, ui->Independ4_4Input, ui->Static_Angular_4Input};
    // The index becomes the input number used throughout, from 0 to 7, in the same order as
    // kInputFields.
    for (int number = 0; number < inputs.size(); ++number)
        m_speedInputs.insert(number, inputs.at(number));

    // Inputs 0 to 6 turn red for speeds from -10 to 9, both included; the angular input does not.
    for (int number = 0; number < kAngularInput; ++number)
        m_speedInputs.value(number)->setBandCheck(true, -10, 9);
    m_speedInputs.value(kAngularInput)->setBandCheck(false, 0, 0);

    updateCheckBoxVisibility();
    updateInputVisibility();
    setupConnections();

    m_speedTable->setRowCount(1);
    m_angularSpeedTable->setRowCount(1);
    m_angularSpeedTable->setColumnCount(1);
    m_speedTable->setSpeedRange(-m_limit12, m_limit12);

    setCurrentIndex(0);
    selectAreaCountChanged(1);
    setupUnitLabels();
}

EncoderPatternStackedWidget::~EncoderPatternStackedWidget()
{
    // A calculator without a parent of its own belongs to the editor.
    if (m_calculator && !m_calculator->parent())
        delete m_calculator.data();
}

EncoderSpeedTable *EncoderPatternStackedWidget::speedTable() const
{
    return m_speedTable;
}

EncoderAngularSpeedTable *EncoderPatternStackedWidget::angularSpeedTable() const
{
    return m_angularSpeedTable;
}

SelectAreaComboBox *EncoderPatternStackedWidget::areaSelector() const
{
    return m_selectArea;
}

// Asking for the dialog may build it, which changes members, hence the cast away from const. The
// result can be null when the dialog or its parent has gone.
AngularVelocityCalculator *EncoderPatternStackedWidget::calculatorDialog() const
{
    return const_cast<EncoderPatternStackedWidget *>(this)->calculator();
}

// Single access point that builds the dialog on first need. Callers must check for null, since a
// dialog that was destroyed is not built a second time.
AngularVelocityCalculator *EncoderPatternStackedWidget::calculator()
{
    // Built once: a calculator deleted with its parent, or whose parent has gone, stays gone.
    if (m_calculator || m_calculatorBuilt || (m_calculatorHasParent && !m_calculatorParent))
        return m_calculator;
    m_calculatorBuilt = true;
    m_calculator = new AngularVelocityCalculator(m_calculatorParent);
    // What the editor told the calculator before it was built: the areas to offer and the
    // side of the right wheel. Neither reaches the rest of the editor.
    m_calculator->setAreaCount(m_calculatorAreaCount);
    m_calculator->setRightEncoder(m_calculatorRightEncoder);
    // Connected after the two settings, so any signal they raise finds no listener here and the
    // grid is not marked by merely building the dialog.
    connectCalculator();
    return m_calculator;
}

// A number that is not registered gives null, the default that value() returns.
EncoderFromToInputWidget *EncoderPatternStackedWidget::speedInput(int number) const
{
    return m_speedInputs.value(number);
}

void EncoderPatternStackedWidget::setCalculatorBaseLine(int baseLine)
{
    // A new base line computes the velocity pair again and marks it in the grid: the
    // calculator is needed for that.
    if (AngularVelocityCalculator *dialog = calculator())
        dialog->setBaseLine(baseLine);
}

// Gives a full-length list in which each of the kMaxAreaCount entries says that no area is chosen.
QList<int> EncoderPatternStackedWidget::emptySelectAreas()
{
    return QVector<int>(kMaxAreaCount, int(EncoderPatternSetting::NoArea)).toList();
}

qint32 EncoderPatternStackedWidget::unusedSpeedValue()
{
    return kUnusedSpeed;
}

void EncoderPatternStackedWidget::setIndependentCheckModel(const QJsonObject &json)
{
    // Falls back to hidden first, so a missing "visible" entry or one that is not a boolean hides
    // the check box rather than keeping the previous state.
    m_independentCheckVisible = false;
    const QJsonValue visible = json.value(QStringLiteral("visible"));
    if (visible.isBool())
        m_independentCheckVisible = visible.toBool();
    // Reloads the current pattern into the widgets. Without a pattern this returns early, so the
    // two updates below are still needed; the check box visibility is not part of setPattern() in
    // either case.
    setPattern(m_pattern);
    updateCheckBoxVisibility();
    updateInputVisibility();
    emit languageChanged(WidgetManager::localeLanguageName());
}

void EncoderPatternStackedWidget::setupConnections()
{
    // Hidden until updateWarnings() next decides about it.
    ui->velocityWarn->hide();

    connect(ui->speedDivisorSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeSpeedDivisor);
    connect(ui->speedDivisorSpinBox_2, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeSpeedDivisor2);
    connect(ui->angularSpeedDivisorSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeAngularSpeedDivisor);
    // The shortcuts start with the two-input buttons, and useEncoderInput34Checked() moves them.
    // Qt treats one key sequence on two active buttons as ambiguous and would click neither.
    ui->copyButton->setShortcut(QKeySequence::Copy);
    ui->pasteButton->setShortcut(QKeySequence::Paste);
    connect(ui->copyButton, &QToolButton::clicked, this, &EncoderPatternStackedWidget::copyToClipboard);
    connect(ui->pasteButton, &QToolButton::clicked, this, &EncoderPatternStackedWidget::pasteFromClipBoard);
    connect(ui->copyButton_2, &QToolButton::clicked, this, &EncoderPatternStackedWidget::copyToClipboard4Input);
    connect(ui->pasteButton_2, &QToolButton::clicked, this, &EncoderPatternStackedWidget::pasteFromClipBoard4Input);
    connect(ui->calculator, &QToolButton::clicked, this, &EncoderPatternStackedWidget::calculatorClicked);

    // Runs for user choices and for setStaticSelectArea() alike. The comparison skips a store when
    // the pattern already holds the index, but the signal goes out either way.
    connect(m_selectArea.data(), &SelectAreaComboBox::currentIndexChanged, this, [this](int index) {
        if (m_pattern && m_pattern->staticArea() != index)
            m_pattern->setStaticArea(index);
        emit staticAreaChanged(index);
    });
    // As in the connections below, the pattern is updated before the editor's own signal, so a
    // listener that reads the pattern finds the new values. While setPattern() blocks the tables,
    // none of these run.
    connect(m_speedTable.data(), &EncoderSpeedTable::encoderSpeedChanged, this, [this] {
        storeTableSpeeds();
        emit encoderSpeedChanged();
    });
    connect(m_speedTable.data(), &EncoderSpeedTable::encoderAreaChanged, this, [this] {
        storeTableAreas();
        emit encoderAreaChanged();
    });
    connect(m_angularSpeedTable.data(), &EncoderAngularSpeedTable::encoderSpeedChanged, this, [this] {
        if (m_pattern)
            m_pattern->setSpeeds4Input(m_angularSpeedTable->velocitySpeeds());
        emit encoderSpeedChanged();
    });
    connect(m_angularSpeedTable.data(), &EncoderAngularSpeedTable::encoderAngularSpeedChanged, this, [this] {
        if (m_pattern)
            m_pattern->setAngularSpeeds4Input(m_angularSpeedTable->angularVelocitySpeeds());
        emit encoderSpeedChanged();
    });
    connect(m_angularSpeedTable.data(), &EncoderAngularSpeedTable::encoderAreaChanged, this, [this] {
        storeGridAreas();
        emit encoderAreaChanged();
    });
    // A speed pair from the grid goes to the calculator, which is built for this if needed but not
    // shown.
    connect(m_angularSpeedTable.data(), &EncoderAngularSpeedTable::setTableToCalclationSpeed, this,
            [this](int velocity, int angularVelocity) {
                if (AngularVelocityCalculator *dialog = calculator())
                    dialog->setVelocity(velocity, angularVelocity);
            });

    // The toggled signal also fires when code changes a box, which is why the setters for the
    // check boxes block it.
    connect(ui->VelocityMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStackedWidget::toggledVelocityMonitoringCheckBox);
    connect(ui->IndependMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStackedWidget::toggledIndependMonitoringCheckBox);
    connect(ui->AngularVelocityMonitoringCheckBox, &QCheckBox::toggled, this,
            &EncoderPatternStackedWidget::toggledAngularVelocityMonitoringCheckBox);
    connectSpeedInputs();
}

void EncoderPatternStackedWidget::connectCalculator()
{
    if (m_calculator) {
        connect(m_calculator.data(), &AngularVelocityCalculator::setSelectArea, this,
                &EncoderPatternStackedWidget::setCalculatorSelectArea);
        // The signal carries no values, so the pair is read back from the calculator and then
        // marked in the grid.
        connect(m_calculator.data(), &AngularVelocityCalculator::updateVelosity, this, [this] {
            int velocity = 0;
            int angularVelocity = 0;
            m_calculator->velocity(&velocity, &angularVelocity);
            if (m_angularSpeedTable)
                m_angularSpeedTable->setCalculationSpeed(true, velocity, angularVelocity);
        });
        // Closing a QDialog goes through reject(), which emits finished, so the mark is withdrawn
        // then. A plain hide() does not emit it and would leave the mark in place.
        connect(m_calculator.data(), &QDialog::finished, this, [this] {
            if (m_angularSpeedTable)
                m_angularSpeedTable->setCalculationSpeed(false, 0, 0);
        });
    }
}

void EncoderPatternStackedWidget::connectSpeedInputs()
{
    // Each input stores what it shows into its own pattern fields.
    for (int number = 0; number < kInputCount; ++number) {
        EncoderFromToInputWidget *input = m_speedInputs.value(number);
        // A local copy that the lambdas capture by value, because they outlive this loop.
        const InputFields fields = kInputFields[number];
        connect(input, &EncoderFromToInputWidget::fromSpeedChanged, this, [this, fields](int value) {
            // The pattern is looked up when the signal arrives, not captured, so the connections
            // made once in the constructor keep working after setPattern() switches to another
            // pattern.
            if (m_pattern)
                (m_pattern.data()->*fields.setFrom)(value);
        });
        connect(input, &EncoderFromToInputWidget::toSpeedChanged, this, [this, fields](int value) {
            if (m_pattern)
                (m_pattern.data()->*fields.setTo)(value);
        });
    }
}

// Each scene belongs to its view and takes over the embedded label, so the labels need no deletion
// of their own.
void EncoderPatternStackedWidget::setupUnitLabels()
{
    auto *angularScene = new QGraphicsScene(ui->AngularVelocityUnit);
    angularScene->addWidget(m_angularVelocityUnitLabel);
    ui->AngularVelocityUnit->setScene(angularScene);

    auto *velocityScene = new QGraphicsScene(ui->VelocityUnit);
    QGraphicsProxyWidget *proxy = velocityScene->addWidget(m_velocityUnitLabel);
    // Turns the velocity label by a quarter so that it reads from bottom to top.
    proxy->setRotation(-90);
    ui->VelocityUnit->setScene(velocityScene);
}

void EncoderPatternStackedWidget::retranslateUnitLabels()
{
    m_velocityUnitLabel->setText(tr("Velocity[cm/s]"));
    m_angularVelocityUnitLabel->setText(tr("Angular Velocity[deg/s]"));
}

void EncoderPatternStackedWidget::retranslateInputTexts()
{
    const QString velocityFrom = tr("From velocity [cm/sec]");
    const QString velocityTo = tr("To velocity [cm/sec]");
    // One title for each input number. The first depends on the independent check box: "Encoder1"
    // when a second encoder is watched separately, otherwise "Encoder velocity". That is why
    // updateInputVisibility() calls this method too.
    const QStringList titles{
        ui->IndependMonitoringCheckBox->isChecked() ? tr("Encoder1") : tr("Encoder velocity"),
        tr("Encoder2"),
        tr("Encoder velocity"),
        tr("Encoder1"),
        tr("Encoder2"),
        tr("Encoder3"),
        tr("Encoder4"),
        tr("Angular velocity")};
    for (int number = 0; number < kInputCount; ++number) {
        EncoderFromToInputWidget *input = m_speedInputs.value(number);
        if (!input)
            continue;
        input->setContentText(titles.at(number));
        if (number == kAngularInput) {
            input->setFromLabelText(tr("From velocity [deg/sec]"));
            input->setToLabelText(tr("To velocity [deg/sec]"));
        } else {
            input->setFromLabelText(velocityFrom);
            input->setToLabelText(velocityTo);
        }
    }
}

// Loads a pattern into the widgets. The setters used here also write to the same pattern, so a
// load can change it, for example when a divisor is clamped by its spin box or the ranges are
// fitted to the grid. A null pattern leaves the widgets as they are.
void EncoderPatternStackedWidget::setPattern(const QSharedPointer<EncoderPatternSetting> &pattern)
{
    m_pattern = pattern;
    if (!m_pattern)
        return;
    // A second reference keeps the pattern alive for the whole load, even if a slot run by one of
    // the widgets replaces m_pattern.
    const QSharedPointer<EncoderPatternSetting> held = m_pattern;
    {
        // Without the blockers, a table signal raised half-way, say by a new row count, could
        // store the table's old speeds or areas into the pattern before the real ones are read
        // below.
        const QSignalBlocker tableBlocker(m_speedTable.data());
        const QSignalBlocker gridBlocker(m_angularSpeedTable.data());

        setStaticSelectArea(held->staticArea());

        showInputRange(2, held->static1234_FromSpeed_4Input(), held->static1234_ToSpeed_4Input());
        showInputRange(0, held->independ1_or_Static12_FromSpeed_2Input(), held->independ1_or_Static12_ToSpeed_2Input());
        // These three setters block the toggled signals, so the visibility is worked out once at
        // the end instead of after each box.
        setSpeedMonitorCheck(held->checkSpeed());
        setAngularSpeedMonitorCheck(held->checkAngularSpeed());
        setIndependentChecked(held->checkIndepend());
        // Inputs 0 and 2 were filled above; the rest are read through the field table. Both values
        // are fetched as arguments before any box moves, so intermediate stores during the move
        // cannot affect them.
        for (int number : {1, 3, 4, 5, 6, kAngularInput}) {
            const InputFields &fields = kInputFields[number];
            showInputRange(number, (held.data()->*fields.from)(), (held.data()->*fields.to)());
        }

        // The counts come before speeds and areas, because setSpeed4Input() and
        // setAngularSpeed4Input() fit their ranges to the row and column counts set here.
        setSpeedDivisor(held->divisorCount_2input());
        setSpeedDivisor4Input(held->rowDivisorCount());
        setAngularSpeedDivisor4Input(held->columnDivisorCount());

        setSpeedLower(held->lowSpeeds());
        setSpeedUpper(held->highSpeeds());
        setEncoderSelectAreas(held->selectAreas());

        setSpeed4Input(held->speeds4Input());
        setAngularSpeed4Input(held->angularSpeeds4Input());
        setEncoderSelectAreas4Input(held->selectAreas4InputAsList());
    }
    updateInputVisibility();
}

// Shows a whole range and stores it. The angular blocker silences the input widget and not its
// spin boxes, so those still bound each other.
void EncoderPatternStackedWidget::showInputRange(int number, qint32 from, qint32 to)
{
    EncoderFromToInputWidget *input = m_speedInputs.value(number);
    if (!input)
        return;
    {
        // The two boxes bound each other: the to box goes first so that neither clamps the other
        // on the way, then both show the values given.
        const QSignalBlocker blocker(number == kAngularInput ? input : nullptr);
        input->setToSpeed(to, false);
        input->setFromSpeed(from, false);
        // Needed when the range moves down. From 50 to 80, a new range of 0 to 5 first clamps the
        // to box at 50; after the from box shows 0, the minimum has dropped and this call reaches
        // 5.
        input->setToSpeed(to, false);
    }
    if (m_pattern) {
        // Written after the boxes, so the values given replace any clamped intermediate ones that
        // the input's signals stored on the way.
        const InputFields &fields = kInputFields[number];
        (m_pattern.data()->*fields.setFrom)(from);
        (m_pattern.data()->*fields.setTo)(to);
    }
}

// Changes one end of a range. The box is limited by the other end it currently shows, while the
// pattern takes the speed as given; to move both ends at once, use showInputRange().
void EncoderPatternStackedWidget::showInputValue(int number, bool to, qint32 speed)
{
    EncoderFromToInputWidget *input = m_speedInputs.value(number);
    if (input) {
        const QSignalBlocker blocker(number == kAngularInput ? input : nullptr);
        if (to)
            input->setToSpeed(speed, false);
        else
            input->setFromSpeed(speed, false);
    }
    if (m_pattern) {
        const InputFields &fields = kInputFields[number];
        (m_pattern.data()->*(to ? fields.setTo : fields.setFrom))(speed);
    }
}

// Setting the spin box runs changeSpeedDivisor() if the number changes; the explicit calls cover
// the case where it does not. They use the box's value, so a count outside the box's range is
// stored clamped.
void EncoderPatternStackedWidget::setSpeedDivisor(int value)
{
    ui->speedDivisorSpinBox->setValue(value);
    if (m_speedTable)
        m_speedTable->setRowCount(ui->speedDivisorSpinBox->value());
    if (m_pattern)
        m_pattern->setDivisorCount(ui->speedDivisorSpinBox->value());
}

// Same scheme for the rows of the angular speed grid.
void EncoderPatternStackedWidget::setSpeedDivisor4Input(int value)
{
    ui->speedDivisorSpinBox_2->setValue(value);
    if (m_angularSpeedTable)
        m_angularSpeedTable->setRowCount(ui->speedDivisorSpinBox_2->value());
    if (m_pattern)
        m_pattern->setRowDivisorCount(ui->speedDivisorSpinBox_2->value());
}

// Same scheme for the columns of the angular speed grid.
void EncoderPatternStackedWidget::setAngularSpeedDivisor4Input(int value)
{
    ui->angularSpeedDivisorSpinBox->setValue(value);
    if (m_angularSpeedTable)
        m_angularSpeedTable->setColumnCount(ui->angularSpeedDivisorSpinBox->value());
    if (m_pattern)
        m_pattern->setColumnDivisorCount(ui->angularSpeedDivisorSpinBox->value());
}

void EncoderPatternStackedWidget::setSpeedLower(const QList<qint32> &speeds)
{
    if (m_speedTable)
        m_speedTable->setFromSpeeds(speeds);
    // Stored last, so the pattern ends up with the list given, even if the table's change signal
    // has just stored what the table shows.
    if (m_pattern)
        m_pattern->setLowSpeeds(speeds);
}

void EncoderPatternStackedWidget::setSpeedUpper(const QList<qint32> &speeds)
{
    if (m_speedTable)
        m_speedTable->setToSpeeds(speeds);
    if (m_pattern)
        m_pattern->setHighSpeeds(speeds);
}

void EncoderPatternStackedWidget::setEncoderSelectAreas(const QList<int> &value)
{
    if (m_speedTable)
        m_speedTable->setSelectAreas(value);
    if (m_pattern)
        m_pattern->setSelectAreas(value);
}

void EncoderPatternStackedWidget::setEncoderSelectAreas4Input(const QList<QList<EncoderSpeedArgs> > &value)
{
    if (m_angularSpeedTable) {
        // Keeps storeGridAreas() from running while the grid is filled. A blocker restores the
        // state it found, so this nests inside the one in setPattern().
        const QSignalBlocker blocker(m_angularSpeedTable.data());
        m_angularSpeedTable->setSelectAreas(value);
    }
    if (m_pattern)
        m_pattern->setSelectAreas4InputList(value);
}

// Unlike the two-input setters, this stores what the grid made of the ranges rather than the
// argument itself. The row count must be set beforehand.
void EncoderPatternStackedWidget::setSpeed4Input(const QVector<EncoderSpeedArgs> &args)
{
    QVector<EncoderSpeedArgs> stored = args;
    if (m_angularSpeedTable) {
        m_angularSpeedTable->setVelocitySpeeds(args);
        // Ranges that do not match the grid's rows (a record from elsewhere) are fitted to
        // them. The header also puts the ranges in order, closing gaps and overlaps: the pattern
        // takes what the grid shows.
        EncoderVelocityHeader *header = m_angularSpeedTable->velocityHeader();
        if (header->sectionCount() != m_angularSpeedTable->rowCountSet())
            header->setSectionCount(m_angularSpeedTable->rowCountSet());
        // Read back after the section count is corrected. If three ranges were fitted to five
        // rows, the sizes differ and no area is copied from the argument.
        stored = headerRanges(m_angularSpeedTable->velocitySpeeds(), args);
    }
    if (m_pattern)
        m_pattern->setSpeeds4Input(stored);
}

// The column counterpart of setSpeed4Input(), so the column count must be set beforehand.
void EncoderPatternStackedWidget::setAngularSpeed4Input(const QVector<EncoderSpeedArgs> &args)
{
    QVector<EncoderSpeedArgs> stored = args;
    if (m_angularSpeedTable) {
        m_angularSpeedTable->setAngularVelocitySpeeds(args);
        EncoderVelocityHeader *header = m_angularSpeedTable->angularVelocityHeader();
        if (header->sectionCount() != m_angularSpeedTable->columnCountSet())
            header->setSectionCount(m_angularSpeedTable->columnCountSet());
        stored = headerRanges(m_angularSpeedTable->angularVelocitySpeeds(), args);
    }
    if (m_pattern)
        m_pattern->setAngularSpeeds4Input(stored);
}

void EncoderPatternStackedWidget::setStaticSelectArea(int staticSelectArea)
{
    // The selector has no entry for "no area", so it becomes index 0, and the pattern is given 0
    // as well.
    const int area = staticSelectArea == EncoderPatternSetting::NoArea ? 0 : staticSelectArea;
    if (m_selectArea)
        m_selectArea->setCurrentIndex(area);
    if (m_pattern)
        m_pattern->setStaticArea(area);
}

// This and the following setters differ just in input number and end. Inputs 0 and 1 belong to
// two-input mode, 2 to 6 to the speeds of four-input mode, and kAngularInput to its angular
// velocity.
void EncoderPatternStackedWidget::setEncoder1FromSpeed(qint32 speed)
{
    showInputValue(0, false, speed);
}

void EncoderPatternStackedWidget::setEncoder1ToSpeed(qint32 speed)
{
    showInputValue(0, true, speed);
}

void EncoderPatternStackedWidget::setEncoder2SpeedLower(qint32 speed)
{
    showInputValue(1, false, speed);
}

void EncoderPatternStackedWidget::setEncoder2SpeedUpper(qint32 speed)
{
    showInputValue(1, true, speed);
}

void EncoderPatternStackedWidget::setStaticFromSpeed4Input(qint32 speed)
{
    showInputValue(2, false, speed);
}

void EncoderPatternStackedWidget::setStaticToSpeed4Input(qint32 speed)
{
    showInputValue(2, true, speed);
}

void EncoderPatternStackedWidget::setEncoder1FromSpeed4Input(qint32 speed)
{
    showInputValue(3, false, speed);
}

void EncoderPatternStackedWidget::setEncoder1ToSpeed4Input(qint32 speed)
{
    showInputValue(3, true, speed);
}

void EncoderPatternStackedWidget::setEncoder2FromSpeed4Input(qint32 speed)
{
    showInputValue(4, false, speed);
}

void EncoderPatternStackedWidget::setEncoder2ToSpeed4Input(qint32 speed)
{
    showInputValue(4, true, speed);
}

void EncoderPatternStackedWidget::setEncoder3FromSpeed4Input(qint32 speed)
{
    showInputValue(5, false, speed);
}

void EncoderPatternStackedWidget::setEncoder3ToSpeed4Input(qint32 speed)
{
    showInputValue(5, true, speed);
}

void EncoderPatternStackedWidget::setEncoder4FromSpeed4Input(qint32 speed)
{
    showInputValue(6, false, speed);
}

void EncoderPatternStackedWidget::setEncoder4ToSpeed4Input(qint32 speed)
{
    showInputValue(6, true, speed);
}

void EncoderPatternStackedWidget::setStaticFromAngularSpeed4Input(int speed)
{
    showInputValue(kAngularInput, false, speed);
}

void EncoderPatternStackedWidget::setStaticToAngularSpeed4Input(int speed)
{
    showInputValue(kAngularInput, true, speed);
}

// Column 0 is the from side and column 1 the to side; another column is ignored.
void EncoderPatternStackedWidget::setMinSpeedSpinValue(int row, int column, int value)
{
    if (!m_speedTable)
        return;
    if (column == 0)
        m_speedTable->setFromSpeedMin(row, value);
    else if (column == 1)
        m_speedTable->setToSpeedMin(row, value);
}

void EncoderPatternStackedWidget::setActiveArea(int activeArea)
{
    m_activeAreaCount = activeArea;
}

// Blocks the toggled slot, so neither the visible inputs nor the warnings follow. The caller has
// to run updateInputVisibility(), as setPattern() does at its end.
void EncoderPatternStackedWidget::setSpeedMonitorCheck(bool value)
{
    {
        const QSignalBlocker blocker(ui->VelocityMonitoringCheckBox);
        ui->VelocityMonitoringCheckBox->setChecked(value);
    }
    if (m_pattern)
        m_pattern->setCheckSpeed(value);
}

void EncoderPatternStackedWidget::setIndependentChecked(bool value)
{
    {
        const QSignalBlocker blocker(ui->IndependMonitoringCheckBox);
        ui->IndependMonitoringCheckBox->setChecked(value);
    }
    if (m_pattern)
        m_pattern->setCheckIndepend(value);
}

void EncoderPatternStackedWidget::setAngularSpeedMonitorCheck(bool value)
{
    {
        const QSignalBlocker blocker(ui->AngularVelocityMonitoringCheckBox);
        ui->AngularVelocityMonitoringCheckBox->setChecked(value);
    }
    if (m_pattern)
        m_pattern->setCheckAngularSpeed(value);
}

void EncoderPatternStackedWidget::storeTableSpeeds()
{
    if (m_pattern && m_speedTable) {
        // Both lists are stored together, because the table's signal does not say which side
        // changed.
        m_pattern->setLowSpeeds(m_speedTable->fromSpeeds());
        m_pattern->setHighSpeeds(m_speedTable->toSpeeds());
    }
}

void EncoderPatternStackedWidget::storeTableAreas()
{
    if (m_pattern && m_speedTable)
        m_pattern->setSelectAreas(m_speedTable->selectAreas());
}

void EncoderPatternStackedWidget::storeGridAreas()
{
    if (m_pattern && m_angularSpeedTable)
        m_pattern->setSelectAreas4InputList(m_angularSpeedTable->selectAreasList());
}

void EncoderPatternStackedWidget::setAreaComments(const QStringList &comments)
{
    // Kept so that changeEvent() can give the selector its texts again after a language change.
    m_areaComments = comments;
    if (m_speedTable)
        m_speedTable->setAreaComments(comments);
    if (m_angularSpeedTable)
        m_angularSpeedTable->setAreaComments(comments);
    if (m_selectArea)
        m_selectArea->setAreaComments(comments);
}

// Switches between two-input and four-input mode. The flag is set first because
// updateInputVisibility(), also reached through setPattern(), reads it.
void EncoderPatternStackedWidget::useEncoderInput34Checked(bool enabled)
{
    m_encoderInput34 = enabled;
    // An empty key sequence removes the shortcut, so copy and paste act on the buttons of the
    // current mode.
    ui->copyButton->setShortcut(enabled ? QKeySequence() : QKeySequence(QKeySequence::Copy));
    ui->pasteButton->setShortcut(enabled ? QKeySequence() : QKeySequence(QKeySequence::Paste));
    ui->copyButton_2->setShortcut(enabled ? QKeySequence(QKeySequence::Copy) : QKeySequence());
    ui->pasteButton_2->setShortcut(enabled ? QKeySequence(QKeySequence::Paste) : QKeySequence());
    setPattern(m_pattern);
    updateCheckBoxVisibility();
    // Repeated here for the case without a pattern, in which setPattern() returns before it
    // updates anything.
    updateInputVisibility();
}

void EncoderPatternStackedWidget::calculatorClicked()
{
    if (!calculator())
        return;
    int velocity = 0;
    int angularVelocity = 0;
    // Marks the calculator's stored pair in the grid as the dialog opens; the finished signal
    // takes the mark away again.
    m_calculator->velocity(&velocity, &angularVelocity);
    if (m_angularSpeedTable)
        m_angularSpeedTable->setCalculationSpeed(true, velocity, angularVelocity);
    // The dialog is non-modal and may already be open behind another window, so it is also raised
    // and activated.
    m_calculator->show();
    m_calculator->raise();
    m_calculator->activateWindow();
    // Comes after show(), when the layout has given the dialog its size, and then stops the user
    // from resizing it.
    m_calculator->setFixedSize(m_calculator->size());
}

void EncoderPatternStackedWidget::setEncoderRightSideText(AngularVelocityCalculator::RightEncoder select)
{
    // Remembered for a dialog that does not exist yet; calculator() applies it when it builds one.
    // Setting the side alone does not build the dialog.
    m_calculatorRightEncoder = select;
    if (m_calculator)
        m_calculator->setRightEncoder(select);
}

void EncoderPatternStackedWidget::setCalculatorSelectArea(int velocity, int angleVelocity, int selectArea)
{
    // An area from the calculator is accepted just in four-input mode and for a pattern of type
    // EncoderInput, since it is meant for the angular speed grid.
    if (!m_encoderInput34 || !m_pattern || m_pattern->type() != EncoderInput || !m_angularSpeedTable)
        return;
    m_angularSpeedTable->setSelectAreaAtSpeed(velocity, angleVelocity, selectArea);
}

void EncoderPatternStackedWidget::changeEvent(QEvent *event)
{
    QStackedWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The divisor is saved and put back around retranslateUi(), with signals blocked, so a value
    // that the form resets there neither resizes the table nor reaches the pattern.
    m_savedSpeedDivisor = ui->speedDivisorSpinBox->value();
    {
        const QSignalBlocker blocker(ui->speedDivisorSpinBox);
        ui->retranslateUi(this);
        // Follows retranslateUi(), so that the texts chosen at run time replace any the form has
        // set.
        retranslateInputTexts();
        retranslateUnitLabels();
        ui->speedDivisorSpinBox->setValue(m_savedSpeedDivisor);
    }
    if (m_selectArea)
        m_selectArea->updateAreaComments(m_areaComments);
    emit languageChanged(WidgetManager::localeLanguageName());
}

// Slot for the spin box. It does not write back to the box, so setSpeedDivisor() can trigger it
// without a loop.
void EncoderPatternStackedWidget::changeSpeedDivisor(int count)
{
    if (m_speedTable)
        m_speedTable->setRowCount(count);
    if (m_pattern)
        m_pattern->setDivisorCount(count);
}

void EncoderPatternStackedWidget::changeSpeedDivisor2(int count)
{
    if (m_angularSpeedTable)
        m_angularSpeedTable->setRowCount(count);
    if (m_pattern)
        m_pattern->setRowDivisorCount(count);
}

void EncoderPatternStackedWidget::changeAngularSpeedDivisor(int count)
{
    if (m_angularSpeedTable)
        m_angularSpeedTable->setColumnCount(count);
    if (m_pattern)
        m_pattern->setColumnDivisorCount(count);
}

void EncoderPatternStackedWidget::setLanguage(const QString &language)
{
    emit languageChanged(language);
}

void EncoderPatternStackedWidget::toggledVelocityMonitoringCheckBox(bool isChecked)
{
    // Must come first: in two-input mode, switching velocity monitoring off also unticks the
    // independent box with its signal blocked. The independent flag is therefore read from the box
    // and stored below, as its own slot will not run.
    updateInputVisibility();
    if (m_pattern) {
        m_pattern->setCheckSpeed(isChecked);
        m_pattern->setCheckIndepend(ui->IndependMonitoringCheckBox->isChecked());
    }
}

void EncoderPatternStackedWidget::toggledIndependMonitoringCheckBox(bool isChecked)
{
    updateInputVisibility();
    if (m_pattern)
        m_pattern->setCheckIndepend(isChecked);
}

void EncoderPatternStackedWidget::toggledAngularVelocityMonitoringCheckBox(bool isChecked)
{
    updateInputVisibility();
    if (m_pattern)
        m_pattern->setCheckAngularSpeed(isChecked);
}

// Works out from the three check boxes and the input mode which of the eight inputs are visible.
// It is the common end point of loading a pattern, toggling a box and changing the mode, and may
// be called repeatedly.
void EncoderPatternStackedWidget::updateInputVisibility()
{
    const bool velocity = ui->VelocityMonitoringCheckBox->isChecked();
    bool independent = ui->IndependMonitoringCheckBox->isChecked();
    const bool angular = ui->AngularVelocityMonitoringCheckBox->isChecked();
    QVector<bool> shown(kInputCount, false);
    if (m_encoderInput34) {
        ui->IndependMonitoringCheckBox->setEnabled(true);
        shown[2] = velocity;
        // The four encoders share one check box, so inputs 3 to 6 appear and disappear together.
        shown[3] = shown[4] = shown[5] = shown[6] = independent;
        shown[kAngularInput] = angular;
    } else {
        ui->IndependMonitoringCheckBox->setEnabled(velocity);
        // In two-input mode, a separate check of encoder 2 depends on velocity monitoring, so it
        // is dropped with it. The blocker keeps the toggled slot from calling this method again
        // from inside.
        if (!velocity && independent) {
            const QSignalBlocker blocker(ui->IndependMonitoringCheckBox);
            ui->IndependMonitoringCheckBox->setChecked(false);
            independent = false;
        }
        shown[0] = velocity;
        shown[1] = independent;
    }
    // Undoes the disabling that an earlier call may have done below.
    m_speedInputs.value(0)->setEnabled(true);
    m_speedInputs.value(2)->setEnabled(true);
    // With nothing monitored, one input stays visible but disabled instead of leaving the place
    // empty. In four-input mode with all three boxes off that is input 2; with just the angular
    // box on, input 7 alone is shown and enabled.
    if (m_encoderInput34 && !velocity && !independent && !angular) {
        shown[2] = true;
        m_speedInputs.value(2)->setEnabled(false);
    } else if (!m_encoderInput34 && !velocity && !independent) {
        shown[0] = true;
        m_speedInputs.value(0)->setEnabled(false);
    }
    for (int number = 0; number < kInputCount; ++number)
        m_speedInputs.value(number)->setVisible(shown.at(number));
    // Runs after the independent box may have been unticked above, because the warnings and the
    // title of input 0 read its final state.
    updateWarnings();
    retranslateInputTexts();
}

void EncoderPatternStackedWidget::updateWarnings()
{
    ui->velocityWarn->setVisible(!m_encoderInput34 && !ui->VelocityMonitoringCheckBox->isChecked());
    // Does not appear together with the velocity warning: updateInputVisibility() has already
    // unticked the independent box when velocity monitoring is off in two-input mode.
    ui->independentWarn->setVisible(!m_encoderInput34 && ui->IndependMonitoringCheckBox->isChecked());
}

void EncoderPatternStackedWidget::updateCheckBoxVisibility()
{
    ui->VelocityMonitoringCheckBox->show();
    // Hiding the box does not untick it, so its state still counts in updateInputVisibility().
    ui->IndependMonitoringCheckBox->setVisible(m_independentCheckVisible);
    ui->AngularVelocityMonitoringCheckBox->setVisible(m_encoderInput34);
}
