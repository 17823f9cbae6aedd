/*
 * Decides which areas form the rows of the transition table and keeps the model and the delegate
 * in step with that choice. The encoder switch, the area count and the static areas are inputs to
 * rebuildRows, which maps row numbers to area ids and hands the map to both. Edits go to the
 * model, whose signals come back as areaSequenceChanged, and that in turn reports the combined
 * check state. Callers of setDestination name areas, while setSelectAll and the model work with
 * row numbers.
 */
#include "encoder/sequence/areasequencetable.h"

#include "encoder/sequence/areasequencerowheader.h"
#include "encoder/sequence/areasequencetabledelegate.h"
#include "encoder/sequence/areasequencetablemodel.h"

#include <QHeaderView>

AreaSequenceTable::AreaSequenceTable(QWidget *parent)
    : QTableView(parent)
    , m_model(new AreaSequenceTableModel(this))
    , m_delegate(new AreaSequenceTableDelegate(this))
{
    // The row titles are measured once each; the header takes the place of the default one
    // among the view's children, so the headers are still shown and laid out in their order.
    auto *rowHeader = new AreaSequenceRowHeader(this);
    setVerticalHeader(rowHeader);
    rowHeader->stackUnder(horizontalHeader());
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    // Must follow setVerticalHeader, or the mode would go to the header that was replaced.
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // Four kinds of model change end in one signal, so a listener needs to watch only
    // areaSequenceChanged.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &AreaSequenceTableModel::itemActiveStateChanged, this, &AreaSequenceTable::itemActiveStateChanged);
    // Hangs on the table's own signal rather than the model's, so the emit in setAllCombination
    // for a table without rows is covered too.
    connect(this, &AreaSequenceTable::areaSequenceChanged, this,
            [this] { emit allCombinationChanged(allCombinationState()); });
}

AreaSequenceTable::~AreaSequenceTable() = default;

AreaSequenceTableModel *AreaSequenceTable::sequenceModel() const
{
    return m_model;
}

void AreaSequenceTable::setEncoderEnabled(bool enabled)
{
    if (enabled == m_encoderEnabled)
        return;
    m_encoderEnabled = enabled;
    rebuildRows();
    // Sent after the rows are rebuilt, so a listener that reads the table sees the new state.
    emit encoderEnabledChanged(m_encoderEnabled);
}

// While the encoder is on the count is only remembered for the rows; it takes effect when the
// encoder is switched off.
void AreaSequenceTable::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    rebuildRows();
    emit areaCountChanged(m_areaCount);
}

void AreaSequenceTable::setStaticAreas(const QList<int> &areas)
{
    if (areas == m_staticAreas)
        return;
    m_staticAreas = areas;
    rebuildRows();
    emit staticAreasChanged(m_staticAreas);
}

// With the encoder on and static areas 0, 2 and 5, rows 0, 1 and 2 stand for those ids; with it
// off and a count of 3 they stand for 0, 1 and 2.
void AreaSequenceTable::rebuildRows()
{
    const int areas = m_encoderEnabled ? m_staticAreas.size() : m_areaCount;
    // With fewer than two areas there is no sequence to edit: the last rows stay.
    if (areas <= 1)
        return;
    QHash<int, int> map;
    for (int row = 0; row < areas; ++row)
        map.insert(row, m_encoderEnabled ? m_staticAreas.at(row) : row);
    m_areaIds = map;
    // Model and delegate must get the same map: the delegate uses it to find the areas an editor
    // offers and the row's own area.
    m_delegate->setAreaIdHash(map);
    m_model->setAreaIdHash(map);
}

void AreaSequenceTable::setAllCombination(Qt::CheckState state)
{
    m_model->setSelectAlls(state);
    // Without rows the model has no cell to announce; the combined state (checked) is still
    // told, so the page's box shows it.
    if (m_model->rowCount() == 0)
        emit areaSequenceChanged();
}

// Takes a row number, not an area id as setDestination does.
void AreaSequenceTable::setSelectAll(int row, Qt::CheckState state)
{
    m_model->setSelectAll(row, state);
}

void AreaSequenceTable::setDestination(int areaId, const QVector<int> &args)
{
    // The map is keyed by row, so the area is found by searching the values: with areas 0, 2 and
    // 5, area 5 leads to row 2.
    for (auto it = m_areaIds.cbegin(); it != m_areaIds.cend(); ++it) {
        if (it.value() == areaId) {
            m_model->setDestination(it.key(), args);
            return;
        }
    }
}

bool AreaSequenceTable::hasDestinationInEveryRow() const
{
    return m_model->hasDestinationInEveryRow();
}

Qt::CheckState AreaSequenceTable::allCombinationState() const
{
    return m_model->allCombinationState();
}

QVector<AreaSequenceDestination> AreaSequenceTable::actualAreaSequence() const
{
    return m_model->destinations();
}

void AreaSequenceTable::setMaxAssign(bool enabled, int maximum)
{
    m_delegate->setMaxAssign(enabled, maximum);
    m_model->setMaxAssign(enabled, maximum);
}

void AreaSequenceTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
}
