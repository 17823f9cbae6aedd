/*
 * Holds the area table as a list of shared rows and serves it both to item views and to callers
 * that address an area by its row number. A table-wide setting is in many cases stored first and
 * then passed to the rows through forEachItem(), so that configureNewRow() can give the stored
 * value to rows added later. insertRows() creates, configures and connects each row, and from then
 * on the row's signals come back as dataChanged or actionStateChanged. Those handlers find their
 * cells by the local area's id, so ids have to match row positions; removing and moving rows
 * therefore end in renumber().
 */
#include "model/areas/areatablemodel.h"

#include "model/areas/abstractareapreview.h"
#include "model/regions/abstractregionfactory.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"
#include "model/definitions/pluginsmanager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>

// Until another condition is set, previews are disabled for no-laser areas. The test for null
// comes first, so a missing area counts as not disabled.
AreaTableModel::AreaTableModel(QObject *parent)
    : AbstractAreaTableModel(parent)
    , m_previewDisabledCondition([](AreaObject *area) { return area && area->isNoLaserArea(); })
{
    AreaTableItem::registerMetaTypes();
    // The state texts are translated once and kept; a change of language drops them. The
    // language change reaches the application object only, in the application's thread.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        // Qt requires an event filter to live in the same thread as the object it watches. The
        // caching flag is set only once the filter is in place, because without it nothing would
        // drop the kept texts after a change of language.
        if (application->thread() == thread()) {
            application->installEventFilter(this);
            m_stateTextsCached = true;
        }
    }
}

// Dropping the texts is enough here, as translateStateTexts() makes a new pair. The event is then
// handed to the base class, whose answer decides whether it goes on to the application.
bool AreaTableModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_stateTexts.reset();
    return AbstractAreaTableModel::eventFilter(watched, event);
}

// Replaces the kept pair and returns a reference into it. The reference holds only until the texts
// are reset or translated again, so a caller should take its copy at once.
const AreaTableModel::StateTexts &AreaTableModel::translateStateTexts() const
{
    // A text the language leaves as it is comes from the program's constant data: copies of
    // it, which views take for every cell's tool tip, leave no reference count to keep.
    const auto constantIfSame = [](const QString &translated, const QString &constant) {
        // Both strings have equal characters in the first case, but the constant one is returned
        // because its data is static. For example, an untranslated "Area is valid" comes back as
        // the literal, and a translated text comes back as the string that tr() made.
        return translated == constant ? constant : translated;
    };
    m_stateTexts = StateTexts{constantIfSame(tr("Area has error"), QStringLiteral("Area has error")),
                              constantIfSame(tr("Area is valid"), QStringLiteral("Area is valid"))};
    return *m_stateTexts;
}

// Only connections to this model are cut, so other listeners of a row that lives on elsewhere stay
// connected. Without the cut, each row would be kept alive by the shared pointer inside its own
// connections.
AreaTableModel::~AreaTableModel()
{
    // The row handlers hold shared copies of their rows; cut them before the rows go.
    for (const QSharedPointer<AreaTableItem> &row : qAsConst(m_rows))
        disconnect(row.data(), nullptr, this, nullptr);
    m_rows.clear();
}


// Common base of the yes/no queries below. An index without a row answers false whatever the test
// is, so a false result may also mean that there is no such area.
template<typename Test>
bool AreaTableModel::rowHolds(int index, Test test) const
{
    const AreaTableItem *row = item(index);
    return row && test(*row);
}

void AreaTableModel::forEachItem(const std::function<void(AreaTableItem &)> &func) const
{
    // The loop runs over a copy of the list, so func may lead to rows being added or removed
    // without upsetting the iteration. The copy also keeps each row alive until the loop ends, and
    // rows added meanwhile are not visited.
    const QVector<QSharedPointer<AreaTableItem>> rows = m_rows;
    for (const QSharedPointer<AreaTableItem> &row : rows)
        func(*row);
}

QModelIndex AreaTableModel::index(int row, int column, const QModelIndex &parent) const
{
    // What hasIndex() asks, without asking the row and column counts through virtual calls:
    // views make an index for every cell they paint.
    if (row < 0 || column < 0 || parent.isValid() || row >= m_rows.size() || column >= ColumnCount)
        return QModelIndex();
    // The index carries no internal pointer; row and column alone identify the cell. That is why a
    // move or removal has to be announced through the begin and end calls, which let Qt adjust
    // persistent indexes.
    return createIndex(row, column);
}

int AreaTableModel::rowCount(const QModelIndex &parent) const
{
    // A table: cells have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

// Answers for the local copy of an area. Indexes of another model, or with a row outside the list,
// go to the base class, so the cases below may use m_rows.at() without further checks.
QVariant AreaTableModel::data(const QModelIndex &index, int role) const
{
    const int rowNumber = index.row();
    if (index.model() != this || rowNumber < 0 || rowNumber >= m_rows.size())
        return AbstractAreaTableModel::data(index, role);
    // Views ask every role of every cell on each repaint: every role is settled here in one
    // call, and the row itself is reached only for the cells that show something of it. Texts
    // are kept and their values made anew, which costs less than copying a kept value; colours
    // and the font are kept as values and handed out shared.
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return column == LabelColumn ? m_rows.at(rowNumber)->labelValue() : QVariant();
    case Qt::FontRole:
        return column == LabelColumn ? labelFontValue() : QVariant();
    case Qt::TextAlignmentRole:
        return column == LabelColumn ? QVariant(LabelAlignment) : QVariant();
    case Qt::SizeHintRole:
        return column >= 0 && column < ColumnCount ? QVariant(cellSizeHint(column)) : QVariant();
    case PreviewRole:
        if (column == PreviewColumn) {
            // Bound by reference to avoid a reference count change for each painted cell. This is
            // sound because the row stays in the list for the length of the call. A row without a
            // preview gives an empty value.
            const QSharedPointer<AbstractAreaPreview> &preview = m_rows.at(rowNumber)->localPreview();
            return preview ? preview->toVariant() : QVariant();
        }
        return QVariant();
    case Qt::ToolTipRole:
        // The tip depends on the row alone, so it is the same in all columns.
        return stateTip(*m_rows.at(rowNumber));
    case Qt::BackgroundRole: {
        // As stateColor() tells it, from the row in hand.
        if (column != StateColumn)
            return QVariant();
        // An error outranks validity: a row that has an error and is also valid gets the error
        // shade.
        const AreaTableItem &row = *m_rows.at(rowNumber);
        return stateColorValue(row.error() ? ErrorShade : row.isValid() ? DirtyShade : CleanShade);
    }
    // These roles are answered with an empty value here and so never reach cellStyle(), although
    // views request them for each cell.
    case Qt::DecorationRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
        return QVariant();
    case OrientationRole:
        return AbstractAreaTableModel::data(index, role);
    default:
        return cellStyle(rowNumber, column, role);
    }
}

// Gives a new row the settings the table holds at this moment, on both of its copies. A setting
// that new rows should share with the old ones has to be added here as well as in its table-wide
// setter.
void AreaTableModel::configureNewRow(AreaTableItem &row, int id)
{
    const AreaTableItem::AreaTypes all = AreaTableItem::AllAreaType;
    // All setters down to endUpdate() form one batch on both areas, so the begin and end calls
    // must use the same mask.
    row.beginUpdate(all);
    row.setPreviewDisabledCondition(m_previewDisabledCondition, all);
    row.setId(id, all);
    row.setMaxUndoSize(maxUndoSize(), all);
    row.setRotationOffset(m_rotationOffset, all);
    row.setMirrored(m_mirrored, all);
    row.setFieldOfView(fieldOfView(), all);
    row.setResolution(AreaTableItem::AreaResolutionType(m_resolution), all);
    row.setSupportsDetached(false, all);
    row.setRegionParametersModel(all);
    // The areas learn their model before their regions are laid out, as the layout is the
    // model's. Until a version is given the areas keep their own "none" values.
    const bool known = SensorTypeInformation::isKnownModel(m_sensorModel);
    if (known)
        row.setVersionType(m_versionType, SensorTypeInformation::SensorModel(m_sensorModel), all);
    // The MZC shares its regions among all its areas: a new area holds the one protection region
    // a cleared area keeps, and takes more only as they are added to it.
    const bool shared = known && m_sensorModel == SensorTypeInformation::MZC;
    // With a stored count of 4, an MZC row starts with qMin(4, 1) = 1 region and a row of another
    // model with 4. A stored count of 0 stays 0 in both cases.
    row.setRegionCount(shared ? qMin(regionCount(), 1) : regionCount(), all);
    row.setDualProtectionEnabled(m_dualProtection, all);
    row.setMinRange(minRange(), all);
    row.setMaxRange(maxRange(), all);
    row.setMinDetectionWidth(minDetectionWidth(), all);
    row.setMutingEnabled(isMutingEnabled(), all);
    row.setOnDelay(m_defaultOnDelay, all);
    row.setOffDelay(m_defaultOffDelay, all);
    // A row created while a SnapshotHold is alive joins the hold. The last hold to end then
    // releases it together with the older rows.
    row.setSnapshotsHeld(m_snapshotHolds > 0, all);
    row.endUpdate(all);
}

// The lambdas capture the row as a shared pointer, so a connected row owns itself through its
// connections. It is freed only after these are cut, which removeRows() and the destructor do.
void AreaTableModel::connectRow(const QSharedPointer<AreaTableItem> &row)
{
    // Each handler finds its row through the id of the local area.
    auto cell = [this](const QSharedPointer<AreaTableItem> &r, int column) {
        // The position is worked out at the time of the signal and not when connecting, so the
        // handlers still hit the right cell after rows were moved and renumbered.
        return index(r->id(AreaTableItem::LocalAreaType), column);
    };
    connect(row.data(), &AreaTableItem::areaChanged, this, [this, row, cell](AreaTableItem::AreaType type) {
        const QModelIndex label = cell(row, LabelColumn);
        const QModelIndex state = cell(row, StateColumn);
        // An id outside the table gives an invalid index, and the change is then not announced, as
        // dataChanged needs valid corners.
        if (!label.isValid())
            return;
        // The label shown is the local one, so a remote change leaves it alone. What changes is
        // the state cell and the state of the actions, which is announced on the label cell.
        if (type == AreaTableItem::RemoteAreaType) {
            emit dataChanged(state, state, {Qt::BackgroundRole});
            emit actionStateChanged(label, label);
        } else {
            emit dataChanged(label, label, {Qt::DisplayRole});
            emit dataChanged(state, state, {Qt::BackgroundRole});
        }
    });
    connect(row.data(), &AreaTableItem::errorChanged, this, [this, row, cell](bool) {
        const QModelIndex state = cell(row, StateColumn);
        if (state.isValid())
            emit dataChanged(state, state, {Qt::BackgroundRole});
    });
    // Views are given the local preview only, so changes of the remote one are ignored. The undo
    // handler below makes the same choice, since canUndo() and canRedo() ask the local area.
    connect(row.data(), &AreaTableItem::previewChanged, this, [this, row, cell](AreaTableItem::AreaType type) {
        const QModelIndex preview = cell(row, PreviewColumn);
        if (type == AreaTableItem::LocalAreaType && preview.isValid())
            emit dataChanged(preview, preview, {PreviewRole});
    });
    connect(row.data(), &AreaTableItem::undoStackChanged, this, [this, row, cell](AreaTableItem::AreaType type) {
        const QModelIndex label = cell(row, LabelColumn);
        if (type == AreaTableItem::LocalAreaType && label.isValid())
            emit actionStateChanged(label, label);
    });
}

// A row equal to rowCount() appends. A count below 1 succeeds without doing anything, while a
// position outside the table is refused. The parent is ignored, as the table is flat.
bool AreaTableModel::insertRows(int row, int count, const QModelIndex &)
{
    if (row < 0 || row > rowCount())
        return false;
    if (count < 1)
        return true;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i) {
        // The row gets no QObject parent because the shared pointer owns it; a parent would try to
        // delete it a second time.
        QSharedPointer<AreaTableItem> newRow(new AreaTableItem(nullptr, m_regionFactory.data()));
        m_rows.insert(row + i, newRow);
        // The row is configured before it is connected, so signals raised by the setters do not
        // reach the handlers. They would otherwise emit dataChanged between beginInsertRows() and
        // endInsertRows(), when views do not know the row yet.
        configureNewRow(*newRow, row + i);
        connectRow(newRow);
    }
    endInsertRows();
    return true;
}

// Restores the rule that an area's id equals its row position, on both copies. Called after the
// end of a removal or move, so signals caused by the new ids find a model whose structure is
// settled.
void AreaTableModel::renumber()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setId(i, AreaTableItem::AllAreaType);
}

// The whole range must exist, otherwise nothing is removed. With 5 rows, row 3 and count 2 give 3
// + 2 - 1 = 4, which is accepted; count 3 gives 5 and is refused.
bool AreaTableModel::removeRows(int row, int count, const QModelIndex &)
{
    if (row < 0 || count < 1 || row + count - 1 >= rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Unlike the destructor, this cuts the row from all receivers. It has to happen before the
    // list drops the row, as the handlers' shared copies would keep it alive and sending.
    for (int i = row; i < row + count; ++i)
        disconnect(m_rows.at(i).data(), nullptr, nullptr, nullptr);
    m_rows.remove(row, count);
    endRemoveRows();
    renumber();
    return true;
}

// Here destinationChild is the position the row has after the move, whereas Qt's beginMoveRows()
// expects the row before which it is placed, counted before the move. The two differ only for
// moves downwards.
bool AreaTableModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                              const QModelIndex &destinationParent, int destinationChild)
{
    // Only single rows are moved; the area views never move more at once.
    if (destinationChild < 0 || count != 1 || sourceRow < 0 || sourceRow >= rowCount())
        return false;
    const int last = sourceRow + count - 1;
    // With 5 rows, moving row 1 to position 3 is announced as 4, and moving row 3 to position 1 as
    // 1. Moving to position 4 is announced as 5, the end of the table; position 5 would give 6 and
    // is refused.
    const int announced = destinationChild > last ? destinationChild + 1 : destinationChild;
    // beginMoveRows() itself refuses a move of a row onto its own place, so that case returns
    // false with the list untouched.
    if (announced > rowCount()
        || !beginMoveRows(sourceParent, sourceRow, last, destinationParent, announced))
        return false;
    // Taking the row out first shifts the later rows up by one, which makes destinationChild the
    // right place to insert without correction.
    const QSharedPointer<AreaTableItem> moved = m_rows.takeAt(sourceRow);
    m_rows.insert(destinationChild, moved);
    endMoveRows();
    renumber();
    return true;
}

bool AreaTableModel::isAreaDirty(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.isDirty(); });
}

bool AreaTableModel::isAreaValid(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.isValid(); });
}

bool AreaTableModel::isAreaForceValid(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.isForceValid(); });
}

bool AreaTableModel::hasAreaError(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.error(); });
}

bool AreaTableModel::isAreaEditable(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return !row.isNoLaserArea(AreaTableItem::LocalAreaType); });
}

bool AreaTableModel::isAreaDefault(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.isDefault(AreaTableItem::LocalAreaType); });
}

// An area is empty when none of its regions holds anything and its comment is blank; the label and
// the enabled flag play no part. A missing row answers false, so it is not reported as an empty
// area.
bool AreaTableModel::isAreaEmpty(int index) const
{
    const QSharedPointer<AreaObject> area = localArea(index);
    if (!area)
        return false;
    for (const QSharedPointer<AbstractRegionObject> &region : *area) {
        if (!region)
            continue;
        const auto *object = qobject_cast<const RegionObject *>(region.data());
        // A RegionObject can tell directly whether it is empty. Other kinds of region count as
        // empty when they are at their default.
        if (object ? !object->isEmpty() : !region->isDefault())
            return false;
    }
    return area->comment().isEmpty();
}

bool AreaTableModel::isAreaChanged(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.isChanged(AreaTableItem::LocalAreaType); });
}

bool AreaTableModel::isAreaEnabled(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.isEnabled(AreaTableItem::LocalAreaType); });
}

bool AreaTableModel::canUndo(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.canUndo(AreaTableItem::LocalAreaType); });
}

bool AreaTableModel::canRedo(int index) const
{
    return rowHolds(index, [](const AreaTableItem &row) { return row.canRedo(AreaTableItem::LocalAreaType); });
}

QString AreaTableModel::localAreaContent(int index) const
{
    const AreaTableItem *row = item(index);
    return row ? row->content(AreaTableItem::LocalAreaType) : QString();
}

QString AreaTableModel::remoteAreaContent(int index) const
{
    const AreaTableItem *row = item(index);
    return row ? row->content(AreaTableItem::RemoteAreaType) : QString();
}

void AreaTableModel::setLocalAreaContent(int index, QString text)
{
    if (AreaTableItem *row = item(index))
        row->setContent(text, AreaTableItem::LocalAreaType);
}

// Acts on the local copy only. Row 0 never takes a paste, nor does a disabled area, and empty text
// is ignored so that it cannot wipe the area.
void AreaTableModel::pasteArea(int index)
{
    AreaTableItem *row = item(index);
    QString text = pasteContent();
    if (!row || index < 1 || !isAreaEnabled(index) || text.isEmpty())
        return;
    // The copied text carries the step grid, muting and dual protection of the table it was
    // copied from, which may have changed since: the pasted area takes the table's own, as
    // every other row holds them, in the same change as the paste. Muting is read with the
    // text, so that the area's muting regions are not removed and added again on the way.
    const int areaLineEnd = text.indexOf(QLatin1Char('\n'));
    // The group before the name keeps longer names out: with muting on, "Muting=0" becomes
    // "Muting=1", but "XMuting=0" stays. The character matched in front is put back by the \1, and
    // a missing number is filled in because \d* also matches nothing.
    static const QRegularExpression mutingItem(QStringLiteral("(^|[^A-Za-z])Muting=\\d*"));
    QString areaLine = text.left(areaLineEnd < 0 ? text.size() : areaLineEnd);
    areaLine.replace(mutingItem, QStringLiteral("\\1Muting=%1").arg(isMutingEnabled() ? 1 : 0));
    // Only the first line is rewritten. In "AB\nCD" the line end is at 2, so two characters are
    // replaced and the line break stays; text without a line break is replaced whole.
    text.replace(0, areaLineEnd < 0 ? text.size() : areaLineEnd, areaLine);
    const AreaTableItem::AreaTypes local = AreaTableItem::LocalAreaType;
    row->beginUpdate(local);
    // The text has to be set before the three table settings, because it brings its own values and
    // would overwrite them.
    setLocalAreaContent(index, text);
    row->setResolution(AreaTableItem::AreaResolutionType(m_resolution), local);
    row->setDualProtectionEnabled(m_dualProtection, local);
    row->setMutingEnabled(isMutingEnabled(), local);
    row->endUpdate(local);
}

void AreaTableModel::setRemoteAreaContent(int index, QString text)
{
    if (AreaTableItem *row = item(index))
        row->setContent(text, AreaTableItem::RemoteAreaType);
}

QString AreaTableModel::localContent(int row) const
{
    return localAreaContent(row);
}

void AreaTableModel::setAreaLocalContent(int row, QString content)
{
    setLocalAreaContent(row, content);
}

void AreaTableModel::setItemLocalContent(int row, QString content)
{
    setLocalAreaContent(row, content);
}

void AreaTableModel::setItemRemoteContent(int row, QString content)
{
    setRemoteAreaContent(row, content);
}

bool AreaTableModel::isForceValid(int row) const
{
    return isAreaForceValid(row);
}

// An area that answers isNoLaserAreaNumber() for its position counts as enabled even when its own
// flag is off. The result is -1 when no row qualifies, which includes an empty table.
int AreaTableModel::firstEnabledAreaIndex() const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const QSharedPointer<AreaObject> area = localArea(i);
        if (area->isEnabled() || area->isNoLaserAreaNumber(i))
            return i;
    }
    return -1;
}

int AreaTableModel::lastEnabledAreaIndex() const
{
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        const QSharedPointer<AreaObject> area = localArea(i);
        if (area->isEnabled() || area->isNoLaserAreaNumber(i))
            return i;
    }
    return -1;
}

int AreaTableModel::restRegions() const
{
    return m_restRegions;
}

int AreaTableModel::regionCount() const
{
    return m_regionCount;
}

AbstractRegionFactory *AreaTableModel::regionFactory() const
{
    return m_regionFactory.data();
}

// An index without a row fails both tests and so gets the clean colour.
QColor AreaTableModel::stateColor(int index) const
{
    if (hasAreaError(index))
        return errorColor();
    if (isAreaValid(index))
        return dirtyColor();
    return cleanColor();
}

QString AreaTableModel::stateText(int index) const
{
    const AreaTableItem *row = item(index);
    return row ? stateText(*row) : QString();
}

// Tests in the same order as stateColor(), so text and colour agree. A row with neither an error
// nor validity has no text.
QString AreaTableModel::stateText(const AreaTableItem &row) const
{
    if (row.error())
        return stateTexts().error;
    if (row.isValid())
        return stateTexts().valid;
    return QString();
}

QSharedPointer<AreaObject> AreaTableModel::localArea(int index) const
{
    const AreaTableItem *row = item(index);
    return row ? row->area(AreaTableItem::LocalAreaType) : QSharedPointer<AreaObject>();
}

QSharedPointer<AreaObject> AreaTableModel::remoteArea(int index) const
{
    const AreaTableItem *row = item(index);
    return row ? row->area(AreaTableItem::RemoteAreaType) : QSharedPointer<AreaObject>();
}

// A missing row leaves a null entry instead of being skipped, so that positions in the result
// equal row numbers.
QVector<QSharedPointer<AreaObject>> AreaTableModel::remoteAreas() const
{
    QVector<QSharedPointer<AreaObject>> areas;
    areas.reserve(m_rows.size());
    for (const QSharedPointer<AreaTableItem> &row : m_rows)
        areas.append(row ? row->area(AreaTableItem::RemoteAreaType) : QSharedPointer<AreaObject>());
    return areas;
}

bool AreaTableModel::hasScanSkipArea() const
{
    for (const QSharedPointer<AreaTableItem> &row : m_rows) {
        if (row->hasScanSkip(AreaTableItem::LocalAreaType))
            return true;
    }
    return false;
}

bool AreaTableModel::hasRainFilterArea() const
{
    for (const QSharedPointer<AreaTableItem> &row : m_rows) {
        if (row->hasRainFilter(AreaTableItem::LocalAreaType))
            return true;
    }
    return false;
}

// Compares the widths of all local areas. A row that reports -1 has no width to compare and is
// passed over. Widths 30, -1, 30 give 30 and true, provided each row is uniform in itself; 30 and
// 50 give false, with width 30 as the first one found. An empty table gives true and -1.
bool AreaTableModel::hasUniformMinDetectionWidth(int *width) const
{
    int first = -1;
    bool result = true;
    for (const QSharedPointer<AreaTableItem> &row : m_rows) {
        int value = -1;
        // The row is asked before the earlier result is tested. With the operands swapped, a false
        // result would skip the call and leave value at -1, and the first width could be missed.
        result = row->hasUniformMinDetectionWidth(&value, AreaTableItem::LocalAreaType) && result;
        if (value == -1)
            continue;
        if (first == -1)
            first = value;
        else if (value != first)
            result = false;
    }
    if (width)
        *width = first;
    return result;
}

// Makes row 0 the reference area and all others normal ones, on both copies. The stacked label
// puts each letter on a line of its own. An empty table is left alone.
void AreaTableModel::setupReferenceArea(bool stacked)
{
    if (m_rows.isEmpty())
        return;
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setAreaType(i == 0 ? AreaObject::ReferenceAreaType : AreaObject::NormalAreaType);
    m_rows.first()->setLabel(stacked ? QStringLiteral("R\nE\nF") : QStringLiteral("R E F"));
}

double AreaTableModel::rotationOffset() const
{
    return m_rotationOffset;
}

bool AreaTableModel::isMirrored() const
{
    return m_mirrored;
}

int AreaTableModel::resolution() const
{
    return m_resolution;
}

int AreaTableModel::noLaserAreaNumber() const
{
    return m_noLaserAreaNumber;
}

bool AreaTableModel::isDualProtectionEnabled() const
{
    return m_dualProtection;
}

int AreaTableModel::versionType() const
{
    return m_versionType;
}

int AreaTableModel::sensorModel() const
{
    return m_sensorModel;
}

void AreaTableModel::forEach(std::function<void(AreaTableItem *)> func)
{
    forEachItem([&func](AreaTableItem &row) { func(&row); });
}

// The pointer passed on is owned by the row, so func should not keep it beyond the call.
void AreaTableModel::forEachLocal(std::function<void(AreaObject *)> func)
{
    forEachItem([&func](AreaTableItem &row) { func(row.area(AreaTableItem::LocalAreaType).data()); });
}

void AreaTableModel::forEachRemote(std::function<void(AreaObject *)> func)
{
    forEachItem([&func](AreaTableItem &row) { func(row.area(AreaTableItem::RemoteAreaType).data()); });
}

void AreaTableModel::setRestRegions(int count)
{
    m_restRegions = count;
}

// The count is stored before the rows are told, so rows created from then on start with it, apart
// from the lower limit for the MZC in configureNewRow().
void AreaTableModel::setRegionCount(int count)
{
    if (m_regionCount == count)
        return;
    m_regionCount = count;
    forEachItem([count](AreaTableItem &row) { row.setRegionCount(count); });
}

// The row itself stays in the table; only its local copy is reset, and the remote one keeps its
// content.
void AreaTableModel::deleteLocalArea(int index)
{
    if (AreaTableItem *row = item(index))
        row->reset(AreaTableItem::LocalAreaType);
}

void AreaTableModel::deleteRemoteArea(int index)
{
    if (AreaTableItem *row = item(index))
        row->reset(AreaTableItem::RemoteAreaType);
}

void AreaTableModel::undo(int index)
{
    if (AreaTableItem *row = item(index))
        row->undo(AreaTableItem::LocalAreaType);
}

void AreaTableModel::redo(int index)
{
    if (AreaTableItem *row = item(index))
        row->redo(AreaTableItem::LocalAreaType);
}

// Follows the pattern of the other stored settings: an equal value returns early and spares the
// rows the work, and the base class keeps the new value for configureNewRow() before the rows
// receive it.
void AreaTableModel::setMaxUndoSize(int value)
{
    if (value == maxUndoSize())
        return;
    AbstractAreaTableModel::setMaxUndoSize(value);
    forEachItem([value](AreaTableItem &row) { row.setMaxUndoSize(value); });
}

// The model does not store the tolerance, so it reaches the rows present at the time of the call.
void AreaTableModel::setTolerance(int tolerance)
{
    forEachItem([tolerance](AreaTableItem &row) { row.setTolerance(tolerance); });
}

void AreaTableModel::setReferenceResponseTime(int value)
{
    forEachItem([value](AreaTableItem &row) { row.setReferenceResponseTime(value); });
}

void AreaTableModel::setFieldOfView(QPainterPath field)
{
    if (field == fieldOfView())
        return;
    AbstractAreaTableModel::setFieldOfView(field);
    forEachItem([&field](AreaTableItem &row) { row.setFieldOfView(field); });
}

void AreaTableModel::setProtectionRange(double range)
{
    if (range == protectionRange())
        return;
    AbstractAreaTableModel::setProtectionRange(range);
    forEachItem([range](AreaTableItem &row) { row.setProtectionRange(range); });
}

void AreaTableModel::setMinDetectionWidth(int value)
{
    if (value == minDetectionWidth())
        return;
    AbstractAreaTableModel::setMinDetectionWidth(value);
    forEachItem([value](AreaTableItem &row) { row.setMinDetectionWidth(value); });
}

// Sets both copies of one area and leaves the table-wide width as it is, so
// resetDefaultMinDetection() can bring the area back to it.
void AreaTableModel::setMinDetectionWidth(int areaNum, int value)
{
    if (AreaTableItem *row = item(areaNum))
        row->setMinDetectionWidth(value);
}

void AreaTableModel::setIsRainFilter(int areaNum, bool isEnable)
{
    if (AreaTableItem *row = item(areaNum))
        row->setIsRainFilter(isEnable);
}

void AreaTableModel::setIsRainFilter(bool isEnable)
{
    forEachItem([isEnable](AreaTableItem &row) { row.setIsRainFilter(isEnable); });
}

void AreaTableModel::setWarningRange(double range)
{
    forEachItem([range](AreaTableItem &row) { row.setWarningRange(range); });
}

void AreaTableModel::setMutingEnabled(bool enabled)
{
    if (enabled == isMutingEnabled())
        return;
    AbstractAreaTableModel::setMutingEnabled(enabled);
    forEachItem([enabled](AreaTableItem &row) { row.setMutingEnabled(enabled); });
}

void AreaTableModel::setMutingItemEnabled(int index, bool enabled)
{
    forEachItem([index, enabled](AreaTableItem &row) { row.setMutingItemEnabled(index, enabled); });
}

void AreaTableModel::setMasterSlaveEnabled(bool condition)
{
    forEachItem([condition](AreaTableItem &row) { row.setMasterSlaveEnabled(condition); });
}

// Type and model must both be stored before updateRegionFactory() runs, because rows created
// during it are configured from these fields. The factory is replaced only for a different model,
// but the version goes to the rows on each call.
void AreaTableModel::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    if (int(model) != m_sensorModel) {
        m_sensorModel = int(model);
        updateRegionFactory();
    }
    forEachItem([type, model](AreaTableItem &row) { row.setVersionType(type, model); });
}

void AreaTableModel::setMasterSlaveCurrentDevice(int index)
{
    // The device index is reduced to a flag: 0 gives false and any other index true.
    forEachItem([index](AreaTableItem &row) { row.setCurrentDevice(index != 0); });
}

void AreaTableModel::setMasterSlave_SlaveOutputsUsed(bool enabled)
{
    forEachItem([enabled](AreaTableItem &row) { row.setSlaveOutputsUsed(enabled); });
}

void AreaTableModel::setMasterSlave_RVCompatibleModeEnabled(bool isEnable)
{
    m_compatibleMode = isEnable;
}

bool AreaTableModel::getMasterSlave_RVCompatibleModeEnabled()
{
    return m_compatibleMode;
}

void AreaTableModel::setEnabled(int index, bool enabled)
{
    if (AreaTableItem *row = item(index))
        row->setEnabled(enabled);
}

void AreaTableModel::setMinRange(double range)
{
    if (range == minRange())
        return;
    AbstractAreaTableModel::setMinRange(range);
    forEachItem([range](AreaTableItem &row) { row.setMinRange(range); });
}

void AreaTableModel::setMaxRange(double range)
{
    if (range == maxRange())
        return;
    AbstractAreaTableModel::setMaxRange(range);
    forEachItem([range](AreaTableItem &row) { row.setMaxRange(range); });
}

void AreaTableModel::setSupportsDetached(bool state)
{
    if (state == supportsDetached())
        return;
    AbstractAreaTableModel::setSupportsDetached(state);
    forEachItem([state](AreaTableItem &row) { row.setSupportsDetached(state); });
}

// Accepts the edits of one area by copying local to remote, after which the two agree in content.
// The action state is announced for this row alone.
void AreaTableModel::cleanArea(int id)
{
    AreaTableItem *row = item(id);
    if (!row)
        return;
    row->localToRemoteArea();
    announceActionState(id, id);
}

void AreaTableModel::cleanAreas()
{
    forEachItem([](AreaTableItem &row) { row.localToRemoteArea(); });
    announceActionState();
}

// The opposite direction of cleanAreas(): each local copy is overwritten by its remote one, so
// local edits are given up.
void AreaTableModel::resetAreas()
{
    forEachItem([](AreaTableItem &row) { row.remoteToLocalArea(); });
    announceActionState();
}

void AreaTableModel::resetArea(int index)
{
    AreaTableItem *row = item(index);
    if (!row)
        return;
    row->remoteToLocalArea();
    announceActionState(index, index);
}

// Changes the id without moving the row. Since the handlers of connectRow() look up cells by id,
// their signals then go to the row with that number; the next renumber() sets the id back to the
// position.
void AreaTableModel::setAreaId(int index, int id)
{
    if (AreaTableItem *row = item(index))
        row->setId(id);
}

void AreaTableModel::resetUndoState()
{
    forEachItem([](AreaTableItem &row) { row.resetUndoOperation(); });
}

// Holds may be nested, and only the first and the last one act on the rows. Two holds take the
// counter to 1 and 2; ending one brings it to 1 with no effect, and ending the other brings it to
// 0 and releases the rows. A null model is allowed and does nothing.
AreaTableModel::SnapshotHold::SnapshotHold(AreaTableModel *model)
    : m_model(model)
{
    if (m_model && m_model->m_snapshotHolds++ == 0)
        m_model->forEachItem([](AreaTableItem &row) { row.setSnapshotsHeld(true); });
}

AreaTableModel::SnapshotHold::~SnapshotHold()
{
    if (m_model && --m_model->m_snapshotHolds == 0)
        m_model->forEachItem([](AreaTableItem &row) { row.setSnapshotsHeld(false); });
}

void AreaTableModel::setError(int index, bool state)
{
    if (AreaTableItem *row = item(index))
        row->setError(state);
}

void AreaTableModel::clearErrors()
{
    forEachItem([](AreaTableItem &row) { row.setError(false); });
}

// Replaces the factory for the current sensor model and hands it to the rows. The old factory is
// passed along to the manager, and the new one may be null, hence the check before it gets a
// parent.
void AreaTableModel::updateRegionFactory()
{
    // The factory is parked under the profile manager, so areas that outlive this table keep a
    // valid factory until the manager goes; the manager disposes of it on the next replacement.
    PluginsManager *profile = PluginsManager::instance();
    m_regionFactory = profile->createRegionFactory(m_regionFactory.data());
    if (m_regionFactory)
        m_regionFactory->setParent(profile);
    // The new factory is already stored at this point, so a row that insertRows() might create
    // here is built with it. The loop below then switches the rows that were there before.
    setItemCount(1);
    AbstractRegionFactory *factory = m_regionFactory.data();
    forEachItem([factory](AreaTableItem &row) { row.setRegionFactory(factory); });
}

void AreaTableModel::setForceValid(int id, bool enabled)
{
    AreaTableItem *row = item(id);
    if (!row)
        return;
    row->setForceValid(enabled);
    const QModelIndex state = index(id, StateColumn);
    // The row has no signal for this flag, so no handler in connectRow() would refresh the state
    // cell; it is announced here instead.
    emit dataChanged(state, state, {Qt::BackgroundRole});
}

void AreaTableModel::setOnDelay(int areaNum, int delay)
{
    if (AreaTableItem *row = item(areaNum))
        row->setOnDelay(delay);
}

void AreaTableModel::setOffDelay(int areaNum, int delay)
{
    if (AreaTableItem *row = item(areaNum))
        row->setOffDelay(delay);
}

// Returns one area to the delays last set for the whole table. The setters that take an area
// number do not touch those defaults.
void AreaTableModel::resetDefaultOnOffDelay(int areaNum)
{
    AreaTableItem *row = item(areaNum);
    if (!row)
        return;
    row->setOffDelay(m_defaultOffDelay);
    row->setOnDelay(m_defaultOnDelay);
}

void AreaTableModel::resetDefaultMinDetection(int areaNum)
{
    if (AreaTableItem *row = item(areaNum))
        row->setMinDetectionWidth(minDetectionWidth());
}

// The delay becomes the default for new rows and also replaces delays that were set for single
// areas.
void AreaTableModel::setOnDelay(int delay)
{
    m_defaultOnDelay = delay;
    forEachItem([delay](AreaTableItem &row) { row.setOnDelay(delay); });
}

void AreaTableModel::setOffDelay(int delay)
{
    m_defaultOffDelay = delay;
    forEachItem([delay](AreaTableItem &row) { row.setOffDelay(delay); });
}

void AreaTableModel::setNoLaserAreaNumber(int id)
{
    m_noLaserAreaNumber = id;
    forEachItem([id](AreaTableItem &row) { row.setNoLaserAreaNumber(id); });
}

void AreaTableModel::setScanSkipCount(int count)
{
    forEachItem([count](AreaTableItem &row) { row.setScanSkipCount(count); });
}

void AreaTableModel::setChangeState(bool state)
{
    forEachItem([state](AreaTableItem &row) { row.setChangeState(state); });
}

// There is no early return for an equal value, so a repeated call sets the rows again.
void AreaTableModel::setDualProtectionEnabled(bool enabled)
{
    m_dualProtection = enabled;
    forEachItem([enabled](AreaTableItem &row) { row.setDualProtectionEnabled(enabled); });
}

void AreaTableModel::setRotationOffset(double offset)
{
    if (offset == m_rotationOffset)
        return;
    m_rotationOffset = offset;
    forEachItem([offset](AreaTableItem &row) { row.setRotationOffset(offset); });
    // Emitted last, so listeners find both the stored offset and the rows already changed.
    // setMirrored() and setResolution() keep the same order.
    emit rotationOffsetChanged(offset);
}

void AreaTableModel::setMirrored(bool state)
{
    if (state == m_mirrored)
        return;
    m_mirrored = state;
    forEachItem([state](AreaTableItem &row) { row.setMirrored(state); });
    emit isMirroredChanged(state);
}

// Takes the number of an AreaResolutionType, for example 1 for HalfResolution, and keeps it as a
// plain int for the property and the signal.
void AreaTableModel::setResolution(int resolution)
{
    if (resolution == m_resolution)
        return;
    m_resolution = resolution;
    const auto code = AreaTableItem::AreaResolutionType(resolution);
    forEachItem([code](AreaTableItem &row) { row.setResolution(code); });
    emit resolutionChanged(resolution);
}

void AreaTableModel::setPreviewDisabledCondition(std::function<bool(AreaObject *)> func)
{
    m_previewDisabledCondition = func;
    forEachItem([&func](AreaTableItem &row) { row.setPreviewDisabledCondition(func); });
}

// Opens an update on both copies of each row, which batchEnded() has to close. While it is open,
// isValid() of a row computes validity anew on each call instead of using the cached value.
void AreaTableModel::batchStarted()
{
    forEachItem([](AreaTableItem &row) { row.beginUpdate(); });
}

void AreaTableModel::batchEnded()
{
    forEachItem([](AreaTableItem &row) { row.endUpdate(); });
}
