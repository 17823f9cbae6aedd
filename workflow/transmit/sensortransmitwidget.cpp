/*
 * Shows how far a configuration write has come and reports its outcome. startTransmission() picks
 * the steps that take part, gives each a table row and records the row-to-step mapping in
 * m_rowMap, which the later lookups rely on. The complete, fail and update calls then move the
 * rows, the overall bar and the message line along. A confirmed write end starts a timed restart
 * wait, and success is signalled only when that wait is over. A failure signal goes out at most
 * once per transmission.
 */
#include "workflow/transmit/sensortransmitwidget.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/referencemonitorsetting.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "settings/shared/uiprompts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order here is the order of the table rows, because startTransmission() filters this list
// without sorting it. It has to agree with the successor that each complete and fail method names.
const int allSteps[] = {WriteStartProcess, ParametersWrite, ReferenceAreaWrite, ProtectAreaWrite,
                        WarningAreaWrite,  MutingAreaWrite, WriteEndProcess,    SensorRestart};

} // namespace

// The placeholder settings stand in until a transmission brings its own, so m_settings starts out
// non-null. The initialiser may read m_placeholderSettings because the class declares that member
// before m_settings.
SensorTransmitWidget::SensorTransmitWidget(QWidget *parent)
    : QWidget(parent)
    , m_placeholderSettings(new SafetyData::SafetySensorSettings(this))
    , m_settings(m_placeholderSettings)
{
    // Registering the type by name lets transmissionFailed() carry a StateType through a queued
    // connection.
    qRegisterMetaType<StateType>("StateType");
    setObjectName(QStringLiteral("SensorTransmitWidget"));
    resize(499, 337);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pictures = new QHBoxLayout;
    pictures->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_sensorIcon = new QLabel(this);
    m_sensorIcon->setObjectName(QStringLiteral("sensorIcon"));
    m_sensorIcon->setFixedSize(128, 128);
    m_sensorIcon->setScaledContents(true);
    pictures->addWidget(m_sensorIcon);
    pictures->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_operation = new QLabel(this);
    m_operation->setObjectName(QStringLiteral("operation"));
    m_operation->setMaximumHeight(64);
    pictures->addWidget(m_operation);
    pictures->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pcIcon = new QLabel(this);
    m_pcIcon->setObjectName(QStringLiteral("pcIcon"));
    m_pcIcon->setFixedSize(128, 128);
    m_pcIcon->setScaledContents(true);
    m_pcIcon->setPixmap(QPixmap(QStringLiteral(":/TransmitWidget/pc")));
    pictures->addWidget(m_pcIcon);
    pictures->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(pictures);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("progressTable"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table);
    auto *bottom = new QHBoxLayout;
    auto *column = new QVBoxLayout;
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("stateLabel"));
    QFont bold = m_stateLabel->font();
    bold.setBold(true);
    m_stateLabel->setFont(bold);
    column->addWidget(m_stateLabel);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setFont(bold);
    // With the default range of 0 to 100 this shows 10 percent until startTransmission() sets the
    // range and puts the value back to 0.
    m_progress->setValue(10);
    column->addWidget(m_progress);
    bottom->addLayout(column, 1);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    bottom->addWidget(m_cancelButton);
    layout->addLayout(bottom);
    m_cancelButton->setText(tr("Cancel"));

    m_sensorIcon->setPixmap(QPixmap(QStringLiteral(":/sensors/unknown")));
    m_restartTimer.setInterval(restartTickMs);
    m_cancelButton->hide();
    auto *movie = new QMovie(QStringLiteral(":/TransmitWidget/sending"), QByteArray(), this);
    m_operation->setMovie(movie);
    movie->start();
    connect(&m_restartTimer, &QTimer::timeout, this, &SensorTransmitWidget::countSensorWaitInterval);
    connect(m_cancelButton, &QPushButton::clicked, this, &SensorTransmitWidget::triggerCancel);
}

SensorTransmitWidget::~SensorTransmitWidget() = default;

// A null sensor leaves the previous one in place. The member is a QPointer, so it turns null by
// itself when the sensor is destroyed.
void SensorTransmitWidget::setSensor(SafetySensor *sensor)
{
    if (sensor)
        m_sensor = sensor;
}

// Tells whether a step takes part in this transmission. The answer depends on m_settings,
// m_warning and m_muting, so these must be set before buildTexts() or the row list is made. The
// settings are checked for null because their owner may destroy them while the QPointer still
// watches them.
bool SensorTransmitWidget::hasStep(int step) const
{
    switch (step) {
    case ReferenceAreaWrite:
        return m_settings && m_settings->referenceMonitorSetting()->enabled();
    case WarningAreaWrite:
        return m_warning;
    case MutingAreaWrite:
        return m_muting;
    // The unconditional steps end up here, and a number outside 0 to 7 is refused.
    default:
        return step >= WriteStartProcess && step <= SensorRestart;
    }
}

// Fills the running and done texts for the participating steps only; looking up another step later
// gives an empty string. The table is built anew on each call, so a call after a language change
// picks up the new translations.
void SensorTransmitWidget::buildTexts()
{
    const QHash<int, QPair<QString, QString>> texts = {
        {WriteStartProcess, {tr("Initiating the transmission process..."), tr("Transmission process initiated.")}},
        {ParametersWrite,
         {tr("Transmitting and verifying funtional settings..."), tr("Fuctional settings transmission completed.")}},
        {ReferenceAreaWrite,
         {tr("Transmitting and verifying reference area..."), tr("Reference area settings transmission completed.")}},
        {ProtectAreaWrite,
         {tr("Transmitting and verifying protection areas..."), tr("Protection area settings transmission completed.")}},
        {WarningAreaWrite,
         {tr("Transmitting and verifying warning areas..."), tr("Warning area settings transmission completed.")}},
        {MutingAreaWrite,
         {tr("Transmitting and verifying  muting areas..."), tr("Muting area settings transmission completed.")}},
        {WriteEndProcess, {tr("Completing the transmission process."), tr("Transmission process completed.")}},
        {SensorRestart, {tr("Restarting the sensor. Please wait."), tr("Sensor is restarted.")}}};
    // Clearing first drops texts of steps that took part in an earlier transmission but not in
    // this one.
    m_runningTexts.clear();
    m_doneTexts.clear();
    for (int step : allSteps) {
        if (!hasStep(step))
            continue;
        m_runningTexts.insert(step, texts.value(step).first);
        m_doneTexts.insert(step, texts.value(step).second);
    }
}

// Gives the bar range of a step's row. The values must fit the counts passed to updateCount(): the
// 10 for SensorRestart, for instance, equals the limit in countSensorWaitInterval().
// WriteStartProcess falls to the default, but startTransmission() sets no maximum on that row.
int SensorTransmitWidget::rowMaximum(int step) const
{
    switch (step) {
    case ParametersWrite:
        return 62;
    case ReferenceAreaWrite:
        return 3;
    case ProtectAreaWrite:
    case WarningAreaWrite:
    // This is the full row count of the area table, including row 0, which the scan in
    // startTransmission() skips.
    case MutingAreaWrite:
        return m_areaRows;
    case WriteEndProcess:
        return 1;
    case SensorRestart:
        return 10;
    default:
        return -1;
    }
}

// Resets the display for a new write. The order matters: the area flags and m_settings come first
// because hasStep() reads them, then the texts, then the row map, then the table. With a warning
// region but neither muting nor reference monitoring, the steps are 0, 1, 3, 4, 6 and 7, so row 2
// maps to step 3 and row 5 to step 7. Null areas count as an empty table and leave out the warning
// and muting steps.
void SensorTransmitWidget::startTransmission(SafetyData::SafetySensorSettings *settings, AreaTableModel *areas)
{
    // Which area steps take part: warning regions and muting of the normal areas (row 0 is
    // skipped).
    int warningRegions = 0;
    bool muting = false;
    m_areaRows = areas ? areas->rowCount() : 0;
    for (int row = 1; row < m_areaRows; ++row) {
        const QSharedPointer<AreaObject> area = areas->localArea(row);
        if (!area || area->areaType() != AreaObject::NormalAreaType)
            continue;
        // The counts are summed over the areas, so a single warning region in one area is enough
        // to bring in the warning step.
        warningRegions += area->regionCount(RegionType::WarningRegion);
        if (!muting)
            muting = area->isMutingEnabled();
    }
    m_warning = warningRegions > 0;
    m_muting = muting;
    // Both marks belong to one transmission. Left over from a failed run, either would keep
    // failStep() from signalling a failure in this one.
    m_announcedFailure = -1;
    m_failureToldElsewhere = false;

    const QPixmap picture(PluginsManager::instance()->sensorImagePath());
    // When no picture can be loaded, the icon shown so far stays.
    if (!picture.isNull())
        m_sensorIcon->setPixmap(picture);
    m_settings = settings ? settings : m_placeholderSettings;
    buildTexts();

    QList<int> steps;
    for (int step : allSteps)
        if (hasStep(step))
            steps << step;
    // The overall bar counts rows, so six participating steps give a range of 0 to 6.
    m_progress->setMaximum(steps.size());
    m_progress->setValue(0);
    m_rowMap.clear();
    for (int row = 0; row < steps.size(); ++row)
        m_rowMap.insert(row, steps.at(row));

    // clear() removes the header items but keeps the table's dimensions, so the counts are set
    // again and the header item is put in afterwards.
    m_table->clear();
    m_table->setColumnCount(1);
    m_table->setRowCount(steps.size());
    m_table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Details")));
    for (int row = 0; row < steps.size(); ++row) {
        const int step = steps.at(row);
        auto *state = new ProgressState(m_runningTexts.value(step));
        if (step == WriteStartProcess) {
            state->setState(ProgressState::Loading);
        } else {
            state->setState(ProgressState::Waiting);
            state->setEnabled(false);
            // The range is fixed while the row still waits, so the first count reported for it
            // already has the right scale.
            state->setMaximum(rowMaximum(step));
        }
        // The row is created without a parent; the table takes ownership of it here.
        m_table->setCellWidget(row, 0, state);
        applyRowColour(row);
    }

    // The first step counts as running from the start, without waiting for a report from the
    // write.
    m_currentMessage = m_runningTexts.value(WriteStartProcess);
    for (int step : steps)
        setRowState(step, step == WriteStartProcess ? ProgressState::Loading : ProgressState::Waiting,
                    m_runningTexts.value(step));
    m_overallCounter = 0;
    m_progress->setValue(0);
    showStateLine();
}

// Looks the mapping up backwards, from step to row. Each step occurs at most once in m_rowMap, so
// the first match is the only one. The result is -1 for a step that does not take part.
int SensorTransmitWidget::rowForStep(int step) const
{
    for (auto it = m_rowMap.cbegin(); it != m_rowMap.cend(); ++it)
        if (it.value() == step)
            return it.key();
    return -1;
}

ProgressState *SensorTransmitWidget::rowOf(StateType step) const
{
    const int row = rowForStep(step);
    return row < 0 ? nullptr : qobject_cast<ProgressState *>(m_table->cellWidget(row, 0));
}

// Stripes the table by giving odd rows the palette's Dark colour as their Base. Dark itself is not
// changed, so calling this again for the same row gives the same colour.
void SensorTransmitWidget::applyRowColour(int row)
{
    if (row % 2 == 0)
        return;
    QWidget *widget = m_table->cellWidget(row, 0);
    if (!widget)
        return;
    QPalette palette = widget->palette();
    // The Disabled group is included because waiting rows are disabled and would otherwise lose
    // their stripe.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Dark));
    widget->setPalette(palette);
}

// Sets state, title, enabled flag and icon of a row together. A step without a row is ignored,
// which lets completeStep() and failStep() pass on steps that do not take part.
void SensorTransmitWidget::setRowState(int step, ProgressState::ProgressStateType state, const QString &title)
{
    const int row = rowForStep(step);
    auto *widget = row < 0 ? nullptr : qobject_cast<ProgressState *>(m_table->cellWidget(row, 0));
    if (!widget)
        return;
    widget->setState(state);
    widget->setTitle(title);
    switch (state) {
    case ProgressState::Waiting:
        widget->setEnabled(false);
        break;
    case ProgressState::Loading:
        widget->setEnabled(true);
        break;
    case ProgressState::Success:
        widget->setEnabled(true);
        widget->setSuccessIcon();
        break;
    case ProgressState::Failure:
        widget->setEnabled(true);
        widget->setFailureIcon();
        break;
    }
    applyRowColour(row);
}

void SensorTransmitWidget::showStateLine()
{
    m_stateLabel->setText(tr("Progress: ") + m_currentMessage);
}

// Marks one step as done and the next as running. The bar gets the counter before it is raised:
// with six rows, finishing the first step shows 0 and finishing the write end, the fifth, shows 4.
// The end of the restart wait then fills it to 6.
void SensorTransmitWidget::completeStep(int current, int next)
{
    m_currentMessage = m_runningTexts.value(next);
    setRowState(current, ProgressState::Success, m_doneTexts.value(current));
    setRowState(next, ProgressState::Loading, m_currentMessage);
    // The write reports every step, also those without a row here (no reference, warning or
    // muting areas): only the rows count, or the overall bar would be full before the write
    // has ended, and stay full when its end fails.
    if (rowForStep(current) >= 0) {
        m_progress->setValue(m_overallCounter);
        ++m_overallCounter;
    }
    showStateLine();
}

// Marks the step as failed, keeps its running text as the message and leaves the following step
// waiting. The display is updated even when a failure has already been told; only the signal is
// held back.
void SensorTransmitWidget::failStep(int current, int next)
{
    m_currentMessage = m_runningTexts.value(current);
    setRowState(current, ProgressState::Failure, m_currentMessage);
    setRowState(next, ProgressState::Waiting, m_runningTexts.value(next));
    m_progress->setValue(m_overallCounter);
    showStateLine();
    // One failure is told per transmission: the failed step comes first, the discarded flash
    // write that ended the run after it.
    if (hasFailureBeenTold())
        return;
    // Recorded before the signal goes out, so a slot that asks hasStepFailed() or
    // hasFailureBeenTold() already gets the new answer.
    m_announcedFailure = current;
    emit transmissionFailed(static_cast<StateType>(current));
}

// This and the two methods below choose the successor by the same conditions as hasStep(), so the
// step they name has a row. A difference between them would leave no row marked as running.
int SensorTransmitWidget::nextAfterParameters() const
{
    return m_settings && m_settings->referenceMonitorSetting()->enabled() ? ReferenceAreaWrite : ProtectAreaWrite;
}

// With muting but no warning regions the next step is MutingAreaWrite; with neither it is
// WriteEndProcess.
int SensorTransmitWidget::nextAfterProtection() const
{
    return m_warning ? WarningAreaWrite : m_muting ? MutingAreaWrite : WriteEndProcess;
}

int SensorTransmitWidget::nextAfterWarning() const
{
    return m_muting ? MutingAreaWrite : WriteEndProcess;
}

// These methods only name the step and its successor. Where a step in between is optional, the
// successor is worked out at the time of the call.
void SensorTransmitWidget::completeWriteStartProcess() { completeStep(WriteStartProcess, ParametersWrite); }
void SensorTransmitWidget::completeParametersWrite() { completeStep(ParametersWrite, nextAfterParameters()); }
void SensorTransmitWidget::completeReferenceAreaWrite() { completeStep(ReferenceAreaWrite, ProtectAreaWrite); }
void SensorTransmitWidget::completeProtectAreaWrite() { completeStep(ProtectAreaWrite, nextAfterProtection()); }
void SensorTransmitWidget::completeWarningAreaWrite() { completeStep(WarningAreaWrite, nextAfterWarning()); }
void SensorTransmitWidget::completeMutingAreaWrite() { completeStep(MutingAreaWrite, WriteEndProcess); }
void SensorTransmitWidget::failWriteStartProcess() { failStep(WriteStartProcess, ParametersWrite); }
void SensorTransmitWidget::failParametersWrite() { failStep(ParametersWrite, nextAfterParameters()); }
void SensorTransmitWidget::failReferenceAreaWrite() { failStep(ReferenceAreaWrite, ProtectAreaWrite); }
void SensorTransmitWidget::failProtectAreaWrite() { failStep(ProtectAreaWrite, nextAfterProtection()); }
void SensorTransmitWidget::failWarningAreaWrite() { failStep(WarningAreaWrite, nextAfterWarning()); }
void SensorTransmitWidget::failMutingAreaWrite() { failStep(MutingAreaWrite, WriteEndProcess); }

// Confirm starts the restart wait, Discard ends the run as a failure, and any other status changes
// nothing.
void SensorTransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    if (status == SafetyProtocolCommand::Confirm) {
        completeStep(WriteEndProcess, SensorRestart);
        // The count is reset before the timer starts so that each wait runs its full length. The
        // signal follows the start, so isWaitingForRestart() is already true for its receivers.
        m_waitCount = 0;
        m_restartTimer.start();
        emit sensorWaitingStarted();
    } else if (status == SafetyProtocolCommand::Discard) {
        // The scanner threw the written configuration away: the write did not complete, and
        // whoever waits for its outcome is told once.
        m_currentMessage = tr("Sensor restart was suspended.");
        setRowState(WriteEndProcess, ProgressState::Failure, m_runningTexts.value(WriteEndProcess));
        setRowState(SensorRestart, ProgressState::Waiting, m_currentMessage);
        if (!hasFailureBeenTold()) {
            m_announcedFailure = WriteEndProcess;
            emit transmissionFailed(WriteEndProcess);
        }
    }
}

// Changes the display only: it emits no signal and leaves m_announcedFailure as it was. The bar
// shows the number of rows completed so far.
void SensorTransmitWidget::failWriteEndProcess()
{
    m_currentMessage = m_runningTexts.value(WriteEndProcess);
    setRowState(WriteEndProcess, ProgressState::Failure, m_currentMessage);
    m_progress->setValue(m_overallCounter);
    showStateLine();
}

// Counts for a step without a row are dropped. A row shows its count only while it is Loading, so
// the preceding step must have been completed first.
void SensorTransmitWidget::updateCount(int step, int count)
{
    if (ProgressState *row = rowOf(static_cast<StateType>(step)))
        row->setValue(count);
}

void SensorTransmitWidget::updateParametersProgress(int count) { updateCount(ParametersWrite, count); }
void SensorTransmitWidget::updateReferenceAreasProgress(int count) { updateCount(ReferenceAreaWrite, count); }
void SensorTransmitWidget::updateProtectionAreasProgress(int count) { updateCount(ProtectAreaWrite, count); }
void SensorTransmitWidget::updateWarningAreasProgress(int count) { updateCount(WarningAreaWrite, count); }
void SensorTransmitWidget::updateMutingAreasProgress(int count) { updateCount(MutingAreaWrite, count); }

// Runs on each timer tick. Ticks 1 to 10 move the restart row's bar from 1 to 10 and the eleventh
// finishes, so at 1000 ms the wait lasts about eleven seconds. It is a fixed wait: nothing here
// asks the sensor whether it is back.
void SensorTransmitWidget::countSensorWaitInterval()
{
    if (m_waitCount < 10) {
        ++m_waitCount;
        updateCount(SensorRestart, m_waitCount);
        return;
    }
    // The timer is stopped before the prompt, because a tick handled while the prompt is open
    // would run this ending a second time.
    m_restartTimer.stop();
    m_currentMessage = m_doneTexts.value(SensorRestart);
    setRowState(SensorRestart, ProgressState::Success, m_currentMessage);
    // Sets the bar to its end outright, as the counter passed on by completeStep() trails behind
    // the number of finished rows.
    m_overallCounter = m_progress->maximum();
    m_progress->setValue(m_overallCounter);
    showStateLine();
    UiPrompts::instance()->information(this, QCoreApplication::applicationName(), tr("Transmission succeeded."),
                                       QMessageBox::Ok);
    // Sent after the prompt call has returned, so receivers do not act before that.
    emit transmissionSucceeded();
}

// Receivers of the signal run first. The sensor is checked only afterwards, because a directly
// connected slot may have destroyed it, which turns the QPointer null.
void SensorTransmitWidget::triggerCancel()
{
    emit cancelTriggered();
    if (m_sensor)
        m_sensor->cancelWriting();
}

void SensorTransmitWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_cancelButton->setText(tr("Cancel"));
        // The texts must be rebuilt before the loop below reads them for the row titles.
        buildTexts();
        // There is no column until the first transmission has started, and so no header to
        // translate.
        if (m_table->columnCount() > 0)
            m_table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Details")));
        for (auto it = m_rowMap.cbegin(); it != m_rowMap.cend(); ++it) {
            auto *row = qobject_cast<ProgressState *>(m_table->cellWidget(it.key(), 0));
            if (!row)
                continue;
            // Only a successful row shows its done text; a failed one keeps the running text, as
            // failStep() set it.
            row->setTitle(row->state() == ProgressState::Success ? m_doneTexts.value(it.value())
                                                                 : m_runningTexts.value(it.value()));
        }
        showStateLine();
    }
    QWidget::changeEvent(event);
}
