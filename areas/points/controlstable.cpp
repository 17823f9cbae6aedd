/*
 * Lets the user edit a region's points in a table and exchange them with the clipboard as text.
 * The region is shown through the model, and the delegate's spin boxes take their limits from it.
 * Writing a value resets the model, which also takes down the open editor and the current cell. So
 * the row is remembered before each reset and restored after it, and commitData notes the edited
 * cell before the write for closeEditor, which then moves on to the next cell.
 */
#include "areas/points/controlstable.h"

#include "areas/points/spinboxdelegate.h"
#include "model/regions/regionobject.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>

ControlsTable::ControlsTable(QWidget *parent)
    : QTableView(parent)
{
    // Needed for keyPressed to pass its Qt::Key through queued connections.
    qRegisterMetaType<Qt::Key>("Qt::Key");
    m_delegate = new SpinBoxDelegate(this);
    m_model = new ControlsTableModel(this);

    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette look = palette();
    // The selected row keeps its colour when the window loses focus.
    look.setColor(QPalette::Inactive, QPalette::Highlight, look.color(QPalette::Active, QPalette::Highlight));
    setPalette(look);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    setItemDelegate(m_delegate);
    setModel(m_model);
    // These connections must come after setModel. The view connects its own reset there, which
    // clears the current index, and slots run in the order they were connected, so
    // restoreCurrentRow runs after it.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &ControlsTable::rememberCurrentRow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ControlsTable::restoreCurrentRow);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { emit rowsInserted(first, last); });
}

ControlsTable::~ControlsTable() = default;

void ControlsTable::setRegion(RegionObject *region)
{
    if (m_region != region) {
        for (const QMetaObject::Connection &connection : qAsConst(m_regionConnections))
            disconnect(connection);
        m_regionConnections.clear();
        m_region = region;
        if (region) {
            if (m_delegate) {
                m_regionConnections.append(connect(region, &AbstractRegionObject::minRangeChanged,
                                                   m_delegate.data(), &SpinBoxDelegate::setMinimum));
                m_regionConnections.append(connect(region, &AbstractRegionObject::maxRangeChanged,
                                                   m_delegate.data(), &SpinBoxDelegate::setMaximum));
            }
            m_regionConnections.append(connect(region, &QObject::destroyed, this, &ControlsTable::regionDestroyed));
        }
    }
    if (m_model)
        m_model->setRegion(region);
    // The signals report only later changes, so the present limits are set here, also when the
    // same region is set again.
    if (m_delegate && m_region) {
        m_delegate->setMinimum(m_region->minRange());
        m_delegate->setMaximum(m_region->maxRange());
    }
}

void ControlsTable::regionDestroyed()
{
    m_regionConnections.clear();
    m_region = nullptr;
}

void ControlsTable::setCoordinateType(ControlsTableModel::CoordinateType type)
{
    if (m_model)
        m_model->setCoordinateType(type);
    if (m_delegate)
        m_delegate->setCoordinateType(type);
}

void ControlsTable::setRotation(double rotation)
{
    if (m_model)
        m_model->setRotation(rotation);
}

void ControlsTable::setFlipped(bool flipped)
{
    if (m_model)
        m_model->setFlipped(flipped);
}

void ControlsTable::setMinSensorRange(double range)
{
    if (m_model)
        m_model->setMinSensorRange(range);
}

QString ControlsTable::tableText() const
{
    QString text;
    if (!m_model)
        return text;
    const auto number = [](const QVariant &value) {
        // Doubles keep up to 15 significant digits and everything else is written as a whole
        // number, so a row with 1500.5 and 90 becomes 1500.5, a tab, 90 and a line break.
        if (value.userType() == QMetaType::Double)
            return QString::number(value.toDouble(), 'g', 15);
        return QString::number(value.toInt());
    };
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        text += number(m_model->data(m_model->index(row, ControlsTableModel::FirstColumn), Qt::EditRole));
        text += QLatin1Char('\t');
        text += number(m_model->data(m_model->index(row, ControlsTableModel::SecondColumn), Qt::EditRole));
        text += QLatin1Char('\n');
    }
    return text;
}

void ControlsTable::copy()
{
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setText(tableText());
}

bool ControlsTable::paste()
{
    QClipboard *clipboard = QApplication::clipboard();
    return pasteContent(clipboard ? clipboard->text() : QString());
}

bool ControlsTable::pasteContent(const QString &text)
{
    if (!m_model || !m_model->region())
        return false;
    // The text is read before the outline is touched: a clipboard without a usable point
    // must not wipe what was drawn.
    bool usable = false;
    for (const ControlsTableModel::PastedPair &pair : ControlsTableModel::readPairs(text)) {
        // A pair of zeros does not count as a point, so text holding nothing else leaves the
        // outline alone.
        if (pair.values != QPointF(0.0, 0.0) && m_model->acceptsUserPoint(pair.values)) {
            usable = true;
            break;
        }
    }
    if (!usable)
        return false;
    // The outline is replaced in one change of the region, which its area records as one
    // undo step, instead of one step for the emptied outline and one for every point added.
    RegionObject *region = m_model->region();
    region->beginUpdate();
    m_model->clear();
    const bool pasted = m_model->pasteContent(text);
    // The result is returned only after the update is closed: each beginUpdate needs its
    // endUpdate, so no return may come between them.
    region->endUpdate();
    return pasted;
}

void ControlsTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit cellActivated(current.row(), current.column());
}

void ControlsTable::keyPressEvent(QKeyEvent *event)
{
    QTableView::keyPressEvent(event);
    emit keyPressed(Qt::Key(event->key()));
}

void ControlsTable::commitData(QWidget *editor)
{
    m_commit = Commit();
    if (editor && m_model && m_region) {
        // The cell must be looked up before the base class writes the value, since the reset that
        // follows removes the editor from its cell.
        const int rows = m_model->rowCount();
        for (int row = 0; row < rows && m_commit.row < 0; ++row) {
            for (int column = ControlsTableModel::FirstColumn; column < ControlsTableModel::ColumnCount; ++column) {
                if (indexWidget(m_model->index(row, column)) == editor) {
                    m_commit.row = row;
                    m_commit.column = column;
                    break;
                }
            }
        }
        m_commit.editor = editor;
        m_commit.hadFocus = editor->hasFocus();
        // rowAfterCommit compares these steps with those after the write to find the point again.
        m_commit.stepsBefore = m_region->controlPoints();
    }
    QTableView::commitData(editor);
}

void ControlsTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const Commit commit = m_commit;
    m_commit = Commit();
    // True only when this editor was the one committed and its cell no longer holds it. An editor
    // closed without a commit, or still in place, goes the usual way.
    const bool released = editor && commit.editor == editor && commit.row >= 0 && m_model
                          && indexWidget(m_model->index(commit.row, commit.column)) != editor;
    if (!released) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // The written value reset the model, which took the editor down before the view could
    // close it: the view would now drop the keyboard focus with the hidden editor and forget
    // the move to the next cell. Both are done here, from the cell of the point just edited.
    if (commit.hadFocus)
        setFocus();
    switch (hint) {
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem: {
        const int row = rowAfterCommit(commit);
        if (row < 0 || !selectionModel())
            break;
        // moveCursor starts from the current cell, which the reset put in the first column, so the
        // edited cell is made current first; NoUpdate leaves the selection alone.
        selectionModel()->setCurrentIndex(m_model->index(row, commit.column), QItemSelectionModel::NoUpdate);
        const QModelIndex next = moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious,
                                            Qt::NoModifier);
        if (!next.isValid())
            break;
        // Changing the current cell runs other code through currentChanged; a persistent index
        // follows its cell or turns invalid if the model changes meanwhile.
        const QPersistentModelIndex persistent(next);
        selectionModel()->setCurrentIndex(persistent, QItemSelectionModel::ClearAndSelect
                                                          | QItemSelectionModel::Rows);
        // With the CurrentChanged trigger the view would already have opened the editor itself.
        if (persistent.isValid() && (persistent.flags() & Qt::ItemIsEditable)
            && !(editTriggers() & QAbstractItemView::CurrentChanged))
            edit(persistent);
        break;
    }
    case QAbstractItemDelegate::SubmitModelCache:
        m_model->submit();
        break;
    case QAbstractItemDelegate::RevertModelCache:
        m_model->revert();
        break;
    default:
        break;
    }
}

// The row of the point whose value was just written: a point that moved to another step, or
// was added, is the one new step; a point that kept its step is found by it. -1 when the write
// left no single such point.
int ControlsTable::rowAfterCommit(const Commit &commit) const
{
    if (!m_region)
        return -1;
    const QVector<int> after = m_region->controlPoints();
    int added = -1;
    // Steps 10, 20, 30 that become 10, 30, 35 have one new step, 35, so the result is row 2. Two
    // new steps cannot be told apart and give -1.
    for (int i = 0; i < after.size(); ++i) {
        if (commit.stepsBefore.contains(after.at(i)))
            continue;
        if (added >= 0)
            return -1;
        added = i;
    }
    if (added >= 0)
        return added;
    // No step is new here. A row beyond the earlier points has no earlier step to look for;
    // otherwise indexOf finds the old step, or gives -1 if it is gone.
    if (commit.row >= commit.stepsBefore.size())
        return -1;
    return after.indexOf(commit.stepsBefore.at(commit.row));
}

void ControlsTable::rememberCurrentRow()
{
    m_currentRow = currentIndex().row();
}

void ControlsTable::restoreCurrentRow()
{
    if (!m_model || m_model->columnCount() <= 0)
        return;
    // The modes are set again per column after each reset: the labels take the width they need and
    // the other columns share what remains.
    horizontalHeader()->setSectionResizeMode(ControlsTableModel::LabelColumn, QHeaderView::ResizeToContents);
    for (int section = 1; section < m_model->columnCount(); ++section)
        horizontalHeader()->setSectionResizeMode(section, QHeaderView::Stretch);
    setCurrentIndex(m_model->index(m_currentRow, 0));
}
