#include "encoder/sequence/areasequencesettingwidget.h"

#include "encoder/sequence/areasequencetable.h"
#include "settings/function/functionselector.h"

#include "ui_areasequencesettingwidget.h"

#include <QEvent>
#include <QSet>
#include <QSignalBlocker>

namespace {

AbstractAreaSequenceSettingWidget *makeAreaSequencePage(QWidget *parent)
{
    return new AreaSequenceSettingWidget(parent);
}

} // namespace

AreaSequenceSettingWidget::AreaSequenceSettingWidget(QWidget *parent)
    : AbstractAreaSequenceSettingWidget(parent)
    , ui(new Ui::AreaSequenceSettingWidget)
{
    ui->setupUi(this);
    m_table = ui->areaSequenceTable;
    AbstractAreaSequenceSettingWidget::setActiveAreaCount(1);

    connect(ui->selectAllCheck, &QCheckBox::stateChanged, this, &AreaSequenceSettingWidget::changeSelectAllStates);
    connect(m_table, &AreaSequenceTable::areaSequenceChanged, this, [this] {
        changeSelectAllSequenceState();
        emit actualAreaSequenceChanged();
    });
    connect(m_table, &AreaSequenceTable::itemActiveStateChanged, this,
            &AreaSequenceSettingWidget::changeSelectAllSequenceState);
    // No limit on the number of destinations a row may have.
    m_table->setMaxAssign(false, 1);
}

AreaSequenceSettingWidget::~AreaSequenceSettingWidget() = default;

void AreaSequenceSettingWidget::install()
{
    FunctionSelector::setAreaSequenceMaker(&makeAreaSequencePage);
}

void AreaSequenceSettingWidget::resizeTableRows()
{
    if (m_table)
        m_table->resizeRowsToContents();
}

void AreaSequenceSettingWidget::setEncoderEnabled(bool enabled)
{
    if (m_table)
        m_table->setEncoderEnabled(enabled);
}

void AreaSequenceSettingWidget::setStaticAreas(const QList<int> &areas)
{
    if (m_table)
        m_table->setStaticAreas(areas);
}

QList<int> AreaSequenceSettingWidget::staticAreas() const
{
    return m_table ? m_table->staticAreas() : QList<int>();
}

void AreaSequenceSettingWidget::setActiveAreaCount(int count)
{
    AbstractAreaSequenceSettingWidget::setActiveAreaCount(count);
    if (m_table)
        m_table->setAreaCount(count);
}

void AreaSequenceSettingWidget::setAreaMaxCount(int count)
{
    if (count == m_areaMaxCount)
        return;
    m_areaMaxCount = count;
    setActiveAreaCount(count);
}

void AreaSequenceSettingWidget::setSelectAllChecked(bool checked)
{
    ui->selectAllCheck->setChecked(checked);
}

void AreaSequenceSettingWidget::setAreaSequence(const QVector<AreaSequenceDestination> &destinations)
{
    if (!m_table)
        return;
    // A configuration lists only the areas that have a destination (as a scanner reports them)
    // or one entry for every area its record knows: the rows stay those of the active areas.
    // Only a page that has no active areas yet takes its rows from the entries.
    if (activeAreaCount() <= 1)
        m_table->setAreaCount(destinations.size());
    // The loaded table replaces the shown one whole: a row without an entry goes nowhere.
    QSet<int> listed;
    QSet<int> rows;
    for (const AreaSequenceDestination &entry : destinations)
        listed.insert(entry.areaId());
    for (const AreaSequenceDestination &row : m_table->actualAreaSequence()) {
        rows.insert(row.areaId());
        if (!listed.contains(row.areaId()) && !row.destination().isEmpty())
            m_table->setDestination(row.areaId(), {});
    }
    // A row goes only to the other rows, each once, as its editor offers them. An entry of a file
    // or a scanner may name its own area, an area twice or an area that is no row; kept, such a
    // list would count as every other area and be sent as "all areas".
    for (const AreaSequenceDestination &entry : destinations) {
        QVector<int> targets;
        for (const int area : entry.destination()) {
            if (area != entry.areaId() && rows.contains(area) && !targets.contains(area))
                targets.append(area);
        }
        m_table->setDestination(entry.areaId(), targets);
    }
}

QVector<AreaSequenceDestination> AreaSequenceSettingWidget::actualAreaSequence() const
{
    return m_table ? m_table->actualAreaSequence() : QVector<AreaSequenceDestination>();
}

bool AreaSequenceSettingWidget::hasDestinationInEveryRow() const
{
    return m_table ? m_table->hasDestinationInEveryRow() : false;
}

void AreaSequenceSettingWidget::changeSelectAllStates(int state)
{
    if (state == Qt::PartiallyChecked) {
        const QSignalBlocker blocker(ui->selectAllCheck);
        ui->selectAllCheck->setCheckState(Qt::Checked);
        state = Qt::Checked;
    }
    if (m_table)
        m_table->setAllCombination(Qt::CheckState(state));
    emit actualAreaSequenceChanged();
}

void AreaSequenceSettingWidget::changeSelectAllSequenceState()
{
    if (!m_table)
        return;
    const QSignalBlocker blocker(ui->selectAllCheck);
    ui->selectAllCheck->setCheckState(m_table->allCombinationState());
}

void AreaSequenceSettingWidget::changeEvent(QEvent *event)
{
    AbstractAreaSequenceSettingWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->groupBox->setTitle(tr("Area sequence settings (Enabled)"));
        ui->selectAllCheck->setText(tr("Select all combinations"));
    }
}

void AreaSequenceSettingWidget::resizeEvent(QResizeEvent *event)
{
    AbstractAreaSequenceSettingWidget::resizeEvent(event);
    resizeTableRows();
}
