/*
 * Builds the encoder part of a report page once and refills it from a settings record on demand.
 * createWidget makes the boxes and fixed tables and has to run first, as a refill without tables
 * stops early. setSensorSettings stores the borrowed record and starts the refill:
 * updateEncoderTables writes the status, encoder 1/2 and encoder 3/4 tables and, while the input
 * is enabled, goes on to updatePatternBoxes, which makes pattern boxes as needed and reuses them
 * later. QPointers hold the widgets, since the host's layout may destroy them before this object
 * goes.
 */
#include "report/pages/functionreportencoderwidget.h"

#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "report/pages/reportpagelook.h"
#include "report/tables/reporttableview.h"
#include "report/tables/reportvariabletable2inputencodermodel.h"
#include "report/tables/reportvariabletable4inputencodermodel.h"
#include "report/tables/reportvariabletalbestaticencoder.h"
#include "report/tables/reportvariabletableview.h"

#include <QEvent>
#include <QGroupBox>
#include <QLayout>

namespace {

// Every text of the section shares the base class's context.
QString encoderFlagText(bool enabled)
{
    return enabled ? AbstractFunctionReportSettingWidget::tr("Enabled")
                   : AbstractFunctionReportSettingWidget::tr("Disabled");
}

// Anything but the IN_E and RESET constants reads as IN_B, an unknown number included.
QString terminalText(int terminal)
{
    switch (terminal) {
    case EncoderInputSetting::USE_INPUT_E:
        return AbstractFunctionReportSettingWidget::tr("IN_E");
    case EncoderInputSetting::USE_INPUT_RESET:
        return AbstractFunctionReportSettingWidget::tr("RESET");
    default:
        return AbstractFunctionReportSettingWidget::tr("IN_B");
    }
}

// Joins 35 and the unit [%] to "35 [%]". The number goes in first, so the unit's own percent sign
// is not in the text that the second arg call scans.
QString encoderUnitText(int value, const QString &unit)
{
    return QStringLiteral("%1 %2").arg(value).arg(unit);
}

// The title is joined from two separately translated pieces, so it has to be made anew after a
// language change.
QString encoder12Title()
{
    return QStringLiteral("%1 %2").arg(AbstractFunctionReportSettingWidget::tr("Encoder 1/2"),
                                       AbstractFunctionReportSettingWidget::tr("settings"));
}

QString encoder34Title()
{
    return QStringLiteral("%1 %2").arg(AbstractFunctionReportSettingWidget::tr("Encoder 3/4"),
                                       AbstractFunctionReportSettingWidget::tr("settings"));
}

// Types other than static and encoder input read as not used; updatePatternBoxes gives such a
// pattern no further rows and no grid.
QString patternTypeText(int type)
{
    switch (type) {
    case StaticInput:
        return AbstractFunctionReportSettingWidget::tr("Static input");
    case EncoderInput:
        return AbstractFunctionReportSettingWidget::tr("Encoder input");
    default:
        return AbstractFunctionReportSettingWidget::tr("Not used");
    }
}

// A QPointer turns null when its object is destroyed elsewhere, and deleting null does nothing, so
// a widget that already went with its parent is not deleted twice.
template<typename T>
void deleteIfAlive(QPointer<T> &pointer)
{
    delete pointer.data();
}

} // namespace

FunctionReportEncoderWidget::FunctionReportEncoderWidget(QWidget *parent)
    : AbstractFunctionReportSettingWidget(parent)
{
}

// Works from the inside out: pattern boxes go before the settings box that parents them. Widgets
// destroyed along with a box clear their QPointers, so the later calls for them do nothing. One
// loop covers the three pattern vectors because addPatternBox keeps them equally long.
FunctionReportEncoderWidget::~FunctionReportEncoderWidget()
{
    for (int i = 0; i < m_patternBoxes.size(); ++i) {
        deleteIfAlive(m_patternBoxes[i]);
        deleteIfAlive(m_patternTables[i]);
        deleteIfAlive(m_patternGrids[i]);
    }
    deleteIfAlive(m_patternSettingsBox);
    deleteIfAlive(m_encoder34Box);
    deleteIfAlive(m_encoder12Table);
    deleteIfAlive(m_encoder12Box);
    deleteIfAlive(m_statusTable);
    deleteIfAlive(m_encoderInputBox);
    deleteIfAlive(m_encoder34Table);
}

QWidget *FunctionReportEncoderWidget::createWidget(QWidget *parent)
{
    // Later calls ignore parent and return the first box, or null if it has been destroyed
    // meanwhile. The flag also keeps the languageChanged connection single; a second one would run
    // retitleBoxes twice per change.
    if (m_built)
        return m_encoderInputBox;
    m_built = true;

    // The boxes start with empty titles; retitleBoxes fills them at the end of this method and
    // again after a language change.
    m_encoderInputBox = ReportPageLook::sectionBox(parent, QString());
    m_encoderInputBox->setObjectName(QStringLiteral("encoderinput"));
    m_statusTable = ReportPageLook::tableIn(m_encoderInputBox);

    m_encoder12Box = ReportPageLook::sectionBox(m_encoderInputBox, QString());
    m_encoderInputBox->layout()->addWidget(m_encoder12Box);
    m_encoder12Table = ReportPageLook::tableIn(m_encoder12Box);

    m_encoder34Box = ReportPageLook::sectionBox(m_encoderInputBox, QString());
    m_encoderInputBox->layout()->addWidget(m_encoder34Box);
    m_encoder34Table = ReportPageLook::tableIn(m_encoder34Box);

    m_patternSettingsBox = ReportPageLook::sectionBox(m_encoderInputBox, QString());
    m_encoderInputBox->layout()->addWidget(m_patternSettingsBox);

    retitleBoxes();
    connect(this, &FunctionReportEncoderWidget::languageChanged, this, &FunctionReportEncoderWidget::retitleBoxes);
    return m_encoderInputBox;
}

void FunctionReportEncoderWidget::retitleBoxes()
{
    if (m_encoderInputBox)
        m_encoderInputBox->setTitle(AbstractFunctionReportSettingWidget::tr("Encoder input settings"));
    if (m_encoder12Box)
        m_encoder12Box->setTitle(encoder12Title());
    if (m_encoder34Box)
        m_encoder34Box->setTitle(encoder34Title());
    if (m_patternSettingsBox)
        m_patternSettingsBox->setTitle(AbstractFunctionReportSettingWidget::tr("Pattern settings"));
}

// The record is borrowed and read again at each refill, so it must stay alive until another one or
// null is passed. Passing the same pointer again is how a host refreshes the section after changes
// inside the record. Null leaves the three fixed tables empty.
void FunctionReportEncoderWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
    updateEncoderTables();
}

void FunctionReportEncoderWidget::setEncoder34UseVisible(bool visible)
{
    m_encoder34UseVisible = visible;
}

// Appends one entry to each of the three vectors even when there is no settings box, in which case
// the entries are null. Equal lengths let one index address a pattern's box, table and grid.
void FunctionReportEncoderWidget::addPatternBox()
{
    QGroupBox *box = nullptr;
    ReportTableView *table = nullptr;
    ReportVariableTableView *grid = nullptr;
    if (m_patternSettingsBox) {
        box = new QGroupBox(m_patternSettingsBox);
        // The layout installs itself on the box, which then owns it, so the pointer need not be
        // kept.
        new QVBoxLayout(box);
        m_patternSettingsBox->layout()->addWidget(box);
        table = ReportPageLook::tableIn(box);
        grid = ReportPageLook::gridIn(box);
    }
    m_patternBoxes.append(box);
    m_patternTables.append(table);
    m_patternGrids.append(grid);
}

// Clears before the checks, so a missing record or encoder setting leaves empty tables instead of
// the previous record's rows.
void FunctionReportEncoderWidget::updateEncoderTables()
{
    for (ReportTableView *table : {m_statusTable.data(), m_encoder12Table.data(), m_encoder34Table.data()}) {
        if (table)
            table->clear();
    }
    if (!m_settings || !m_statusTable || !m_encoder12Table || !m_encoder34Table)
        return;
    const EncoderInputSetting *encoder = m_settings->encoderInputSetting();
    if (!encoder)
        return;
    const MasterSlaveSetting *masterSlave = m_settings->masterSlaveSetting();
    // A slave gets dashes for the right side, the encoder 3/4 inputs and the AGV width, while
    // tolerances and pulse counts are still printed.
    const bool slave = masterSlave && masterSlave->enabled() && !masterSlave->isMaster();

    const bool enabled = encoder->enabled();
    for (QGroupBox *box : {m_encoder12Box.data(), m_patternSettingsBox.data()}) {
        if (box)
            box->setVisible(enabled);
    }
    // Hidden first and shown again further down when encoders 3 and 4 are in use, so the early
    // return for a disabled input leaves it hidden too.
    if (m_encoder34Box)
        m_encoder34Box->hide();

    m_statusTable->keyAppend(0, AbstractFunctionReportSettingWidget::tr("Status"), encoderFlagText(enabled));
    // A disabled input ends with its status row. The pattern boxes are not refilled then, but they
    // sit inside the settings box hidden above.
    if (!enabled) {
        m_statusTable->resizeColumnsToContents();
        return;
    }
    const bool fourInput = encoder->encoder34Use();
    // Prints the configured count as stored, while updatePatternBoxes limits the boxes to the
    // patterns present: a count of 5 with 3 stored patterns reads 5 here and shows three boxes.
    m_statusTable->keyAppend(1, AbstractFunctionReportSettingWidget::tr("Pattern count"), QString::number(encoder->inputPattern()));
    // This flag governs the two rows below and nothing else; the encoder 3/4 table follows
    // fourInput alone.
    if (m_encoder34UseVisible) {
        m_statusTable->keyAppend(2, AbstractFunctionReportSettingWidget::tr("Encoder3,4 use"), encoderFlagText(fourInput));
        if (fourInput) {
            QString rightSide = QStringLiteral("--");
            if (!slave)
                rightSide = encoder->rightSide() == EncoderInputSetting::ENCODER_34_ARE_RIGHT ? AbstractFunctionReportSettingWidget::tr("Encoder 3/4")
                                                                                             : AbstractFunctionReportSettingWidget::tr("Encoder 1/2");
            m_statusTable->keyAppend(3, AbstractFunctionReportSettingWidget::tr("Right side encoder"), rightSide);
        }
    }
    m_statusTable->resizeColumnsToContents();

    const QString percent = AbstractFunctionReportSettingWidget::tr("[%]");
    const QString pulseUnit = AbstractFunctionReportSettingWidget::tr("[count/cm]");
    m_encoder12Table->keyAppend(0, AbstractFunctionReportSettingWidget::tr("Tolerance"), encoderUnitText(encoder->errorTolerance(), percent));
    // Pulse counts are indexed from 0: encoder 1 is entry 0 and encoder 4 is entry 3.
    m_encoder12Table->keyAppend(1, AbstractFunctionReportSettingWidget::tr("Encoder 1 pulse count"), encoderUnitText(encoder->encoderPulse(0), pulseUnit));
    m_encoder12Table->keyAppend(2, AbstractFunctionReportSettingWidget::tr("Encoder 2 pulse count"), encoderUnitText(encoder->encoderPulse(1), pulseUnit));
    m_encoder12Table->resizeColumnsToContents();

    if (fourInput) {
        if (m_encoder34Box)
            m_encoder34Box->show();
        const QString dash = QStringLiteral("--");
        m_encoder34Table->keyAppend(0, AbstractFunctionReportSettingWidget::tr("Tolerance"), encoderUnitText(encoder->errorTolerance34(), percent));
        m_encoder34Table->keyAppend(1, AbstractFunctionReportSettingWidget::tr("Encoder 3 pulse count"), encoderUnitText(encoder->encoderPulse(2), pulseUnit));
        m_encoder34Table->keyAppend(2, AbstractFunctionReportSettingWidget::tr("Encoder 4 pulse count"), encoderUnitText(encoder->encoderPulse(3), pulseUnit));
        m_encoder34Table->keyAppend(3, AbstractFunctionReportSettingWidget::tr("Input for Encoder 3"), slave ? dash : terminalText(encoder->encoder3Tarminal()));
        m_encoder34Table->keyAppend(4, AbstractFunctionReportSettingWidget::tr("Input for Encoder 4"), slave ? dash : terminalText(encoder->encoder4Tarminal()));
        m_encoder34Table->keyAppend(5, AbstractFunctionReportSettingWidget::tr("AGV Width"), slave ? dash : encoderUnitText(encoder->baseLine(), AbstractFunctionReportSettingWidget::tr("[cm]")));
        m_encoder34Table->resizeColumnsToContents();
    }
    updatePatternBoxes();
}

// Boxes are made when first needed and then reused; surplus ones are hidden, not deleted. A
// negative pattern count is raised to 0 and so hides them all.
void FunctionReportEncoderWidget::updatePatternBoxes()
{
    const EncoderInputSetting *encoder = m_settings ? m_settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return;
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // A count beyond the stored patterns shows only the patterns that exist.
    const int count = qBound(0, encoder->inputPattern(), patterns.size());
    const bool fourInput = encoder->encoder34Use();

    for (int i = 0; i < count; ++i) {
        if (m_patternBoxes.size() < i + 1)
            addPatternBox();
        QGroupBox *box = m_patternBoxes.at(i);
        ReportTableView *table = m_patternTables.at(i);
        ReportVariableTableView *grid = m_patternGrids.at(i);
        // A widget destroyed from outside leaves a null entry; that pattern is skipped and the
        // others are still drawn.
        if (!box || !table || !grid)
            continue;
        const EncoderPatternSetting pattern(patterns.at(i));

        box->setTitle(QStringLiteral("%1 %2").arg(AbstractFunctionReportSettingWidget::tr("Pattern")).arg(i + 1));
        box->show();
        table->clear();
        grid->hide();

        table->keyAppend(0, AbstractFunctionReportSettingWidget::tr("Pattern type"), patternTypeText(pattern.type()));
        table->keyAppend(1, AbstractFunctionReportSettingWidget::tr("Pattern comment"), pattern.patternComment());

        // Stays null for a type that is neither static nor encoder input; the grid then remains
        // hidden and keeps its earlier model.
        ReportVariableTalbeBaseEncoder *model = nullptr;
        bool showGrid = false;
        if (pattern.type() == StaticInput) {
            // Areas are stored from 0 and shown from 1, so a stored 4 reads 5.
            table->keyAppend(2, AbstractFunctionReportSettingWidget::tr("Area"),
                             pattern.staticArea() == EncoderPatternSetting::NoArea
                                 ? QStringLiteral("--")
                                 : QString::number(pattern.staticArea() + 1));
            table->keyAppend(3, AbstractFunctionReportSettingWidget::tr("Velocity monitoring"), encoderFlagText(pattern.checkSpeed()));
            // With four encoders the three checks get their rows in any case, and one active check
            // is enough to show the grid. With two, the independent check row and the grid depend
            // on velocity monitoring.
            if (fourInput) {
                table->keyAppend(4, AbstractFunctionReportSettingWidget::tr("Independent check"), encoderFlagText(pattern.checkIndepend()));
                table->keyAppend(5, AbstractFunctionReportSettingWidget::tr("Angular velocity monitoring"), encoderFlagText(pattern.checkAngularSpeed()));
                showGrid = pattern.checkSpeed() || pattern.checkIndepend() || pattern.checkAngularSpeed();
            } else if (pattern.checkSpeed()) {
                table->keyAppend(4, AbstractFunctionReportSettingWidget::tr("Independent check"), encoderFlagText(pattern.checkIndepend()));
                showGrid = true;
            }
            // Made even if the grid will stay hidden, so that it replaces a model left from the
            // pattern's earlier type.
            model = new ReportVariableTalbeStaticEncoder(grid);
        } else if (pattern.type() == EncoderInput) {
            if (fourInput)
                model = new ReportVariableTable4InputEncoderModel(grid);
            else
                model = new ReportVariableTable2InputEncoderModel(grid);
            showGrid = true;
        }
        if (model) {
            model->setPattern(&pattern, fourInput);
            // A Qt view does not delete the model it is given. The old one is noted here and
            // deleted after setModel, when the view has let go of it; the parent test spares a
            // model that the grid does not own.
            QAbstractItemModel *previous = grid->model();
            grid->setModel(model);
            // The grid replaced is one of ours: it goes with its refresh.
            if (previous && previous != model && previous->parent() == grid)
                delete previous;
            grid->setVisible(showGrid);
        }
    }
    for (int i = count; i < m_patternBoxes.size(); ++i) {
        if (m_patternBoxes.at(i))
            m_patternBoxes.at(i)->hide();
    }
}

// The signal reaches retitleBoxes, which renews the box titles. Row texts change with the next
// setSensorSettings call, which the report page makes from its refresh.
void FunctionReportEncoderWidget::changeEvent(QEvent *event)
{
    AbstractFunctionReportSettingWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}
