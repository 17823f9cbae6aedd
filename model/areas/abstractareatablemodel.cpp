/*
 * Holds what area tables share: cell looks, drag and drop, the copy buffer and the texts of all
 * rows. Each row has a local and a remote text, and lists of them are joined by an empty line and
 * matched to rows by position. A drop inserts and fills new rows, then puts the earlier remote
 * texts back by position once the dragged rows are gone, so that only the local side really moves.
 * Changes of label or state cells are passed on as areaChanged, which an AreaChangeHold gathers
 * into one signal.
 */
#include "model/areas/abstractareatablemodel.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFontMetrics>
#include <QMimeData>
#include <QRegularExpression>
#include <QSize>
#include <QTimer>

#include <utility>

const char *const AbstractAreaTableModel::MimeType = "application/areas.list";

namespace {

// Replaces the whole number behind every "key" (e.g. "ProtectionCount=") with the value.
QString rewriteCount(QString text, const QString &key, int value)
{
    // The text comes back unchanged when the key is missing or stands at its very start.
    if (text.indexOf(key) <= 0)
        return text;
    const QRegularExpression pattern(QRegularExpression::escape(key) + QStringLiteral("\\d*"));
    return text.replace(pattern, key + QString::number(value));
}

} // namespace

AbstractAreaTableModel::AbstractAreaTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_errorColor(QStringLiteral("#F44336"))
    , m_dirtyColor(QStringLiteral("#8BC34A"))
    , m_cleanColor(Qt::white)
    , m_tableSeparator(QStringLiteral("\n\n"))
    , m_labelFieldFont(QStringLiteral("Arial"), 12)
{
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &) {
                // Only the first column of the changed range is looked at, so a change that starts
                // in the preview column is not passed on.
                if (topLeft.column() != LabelColumn && topLeft.column() != StateColumn)
                    return;
                if (m_areaChangeHolds > 0)
                    m_areaChangeHeld = true;
                else
                    emit areaChanged();
            });
    // Restored on the next turn, once the removal (and the renumbering behind it) is complete.
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this]() {
        // The source rows may go in several steps, so the restore waits until the count is back to
        // what it was before the drop.
        if (m_restoreAwaitsRemoval && rowCount() <= m_restoreRowCount)
            QTimer::singleShot(0, this, &AbstractAreaTableModel::finishDropRestore);
    });
}

AbstractAreaTableModel::~AbstractAreaTableModel() = default;

AbstractAreaTableModel::AreaChangeHold::AreaChangeHold(AbstractAreaTableModel *model)
    : m_model(model)
{
    if (m_model)
        ++m_model->m_areaChangeHolds;
}

AbstractAreaTableModel::AreaChangeHold::~AreaChangeHold()
{
    // Holds can be nested: only the last one to end sends the signal, and only if a change came in
    // meanwhile. The exchange clears the flag before the signal goes out, so a slot that opens a
    // new hold starts afresh.
    if (m_model && --m_model->m_areaChangeHolds == 0 && std::exchange(m_model->m_areaChangeHeld, false))
        emit m_model->areaChanged();
}

QModelIndex AbstractAreaTableModel::index(int row, int column, const QModelIndex &parent) const
{
    return QAbstractTableModel::index(row, column, parent);
}

int AbstractAreaTableModel::columnCount(const QModelIndex &parent) const
{
    // A table: cells have no children.
    return parent.isValid() ? 0 : int(ColumnCount);
}

QSize AbstractAreaTableModel::keepLabelSize() const
{
    // Measuring text is costly for a call made per cell, so the size is kept until
    // setLabelFieldFont marks it unknown.
    m_labelSize = QFontMetrics(m_labelFieldFont).size(Qt::TextSingleLine, QStringLiteral("AAAA"));
    m_labelSizeKnown = true;
    return m_labelSize;
}

QVariant AbstractAreaTableModel::data(const QModelIndex &index, int role) const
{
    // Answered before the index is checked, so a view can ask with an invalid index.
    if (role == OrientationRole)
        return int(Qt::Vertical);
    if (index.row() < 0 || index.column() < 0 || index.model() != this)
        return QVariant();

    const int row = index.row();
    if (role == Qt::ToolTipRole)
        return stateText(row);
    return cellStyle(row, index.column(), role);
}

QVariant AbstractAreaTableModel::cellStyle(int row, int column, int role) const
{
    if (column < 0 || column >= ColumnCount)
        return QVariant();
    if (role == Qt::SizeHintRole)
        return cellSizeHint(column);
    if (column == LabelColumn && role == Qt::FontRole)
        return labelFontValue();
    if (column == LabelColumn && role == Qt::TextAlignmentRole)
        return LabelAlignment;
    if (column == StateColumn && role == Qt::BackgroundRole)
        return stateColor(row);
    return QVariant();
}

QVariant AbstractAreaTableModel::keepStateColorValue(StateShade shade) const
{
    // The colour is kept ready wrapped as a QVariant, and each colour setter empties its own
    // entry.
    QVariant &value = m_stateColorValues[shade];
    value = shade == ErrorShade ? errorColor() : shade == DirtyShade ? dirtyColor() : cleanColor();
    return value;
}

QVariant AbstractAreaTableModel::keepLabelFontValue() const
{
    m_labelFontValue = m_labelFieldFont;
    return m_labelFontValue;
}

QVariant AbstractAreaTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::SizeHintRole) {
        // Horizontal sections are squares of the preview width; for the vertical header the
        // section number is read as a column and takes that column's cell size.
        if (orientation == Qt::Horizontal)
            return QSize(m_previewFieldWidth, m_previewFieldWidth);
        if (section >= 0 && section < ColumnCount)
            return cellSizeHint(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags AbstractAreaTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // The invalid index stands for the space outside the cells, which must accept drops for an
    // area to land between or behind rows.
    if (!index.isValid())
        return result | Qt::ItemIsDropEnabled;
    if (isAreaEditable(index.row()))
        result |= Qt::ItemIsDragEnabled;
    return result;
}

Qt::DropActions AbstractAreaTableModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions AbstractAreaTableModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

QStringList AbstractAreaTableModel::mimeTypes() const
{
    return {QString::fromLatin1(MimeType)};
}

QMimeData *AbstractAreaTableModel::mimeData(const QModelIndexList &indexes) const
{
    // A selection holds an index per cell, so each row is taken once, in the order of its first
    // cell.
    QVector<int> rows;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && !rows.contains(index.row()))
            rows.append(index.row());
    }

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The remote text goes first and the local one second; dropMimeData relies on this order.
    for (int row : qAsConst(rows))
        stream << (remoteAreaContent(row) + m_tableSeparator + localAreaContent(row));

    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(MimeType), bytes);
    return mime;
}

bool AbstractAreaTableModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int row, int,
                                             const QModelIndex &) const
{
    if (!data || !data->hasFormat(QString::fromLatin1(MimeType)))
        return false;
    // Behind the last row, not past it.
    if (row == rowCount())
        return true;
    return row >= 0 && row < rowCount() && isAreaEditable(row);
}

bool AbstractAreaTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                          int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    if (action == Qt::IgnoreAction)
        return true;
    if (row == -1)
        row = rowCount();

    // The whole list is read and checked before anything changes: a refused drop must leave
    // the table as it was, and a move then keeps its source rows.
    QList<QStringList> areas;
    QDataStream stream(data->data(QString::fromLatin1(MimeType)));
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        // Truncated or damaged data shows up in the stream status, not in the text.
        if (stream.status() != QDataStream::Ok)
            return false;
        // Empty parts are dropped by the split, so an entry with an empty remote or local text
        // does not give two parts and refuses the whole drop. So does an empty line inside either
        // text, which gives more than two.
        const QStringList parts = splitTable(text, m_tableSeparator);
        if (parts.size() != 2 || areas.size() >= MaxDroppedAreas)
            return false;
        areas.append(parts);
    }
    if (areas.isEmpty())
        return false;

    // Taken before the insertion, while every remote text still stands at its own row.
    const QString remoteBackup = remoteContent();
    const int rowsBefore = rowCount();
    // The row count is checked as well as the result, because the loop below writes to exactly
    // this many new rows.
    if (!insertRows(row, areas.size(), QModelIndex()) || rowCount() != rowsBefore + areas.size())
        return false;
    m_remoteBackup = remoteBackup;
    // The count the table returns to once the view has removed the source rows: moving 2 of 10
    // rows gives 12 for a moment, then 10 again.
    m_restoreRowCount = rowsBefore;
    m_restoreAwaitsRemoval = false;
    for (const QStringList &parts : qAsConst(areas)) {
        setRemoteAreaContent(row, parts.at(0));
        setLocalAreaContent(row, parts.at(1));
        ++row;
    }
    // A view removes the dragged rows only after this method has returned, so the restore is put
    // off to the event loop.
    QTimer::singleShot(0, this, &AbstractAreaTableModel::recoverRemoteArea);
    return true;
}

void AbstractAreaTableModel::recoverRemoteArea()
{
    if (m_restoreRowCount >= 0 && rowCount() > m_restoreRowCount) {
        // The view has not removed the dragged source rows yet: restoring by position now
        // would hand the remote copies to the wrong rows.
        m_restoreAwaitsRemoval = true;
        // Usually rowsRemoved ends the wait. The timer covers a drop whose source rows are never
        // removed.
        QTimer::singleShot(m_dropRemovalGrace, this, &AbstractAreaTableModel::finishDropRestore);
        return;
    }
    finishDropRestore();
}

void AbstractAreaTableModel::finishDropRestore()
{
    // Both the removal and the grace timer can lead here; the first call does the restore and
    // later ones find -1.
    if (m_restoreRowCount < 0)
        return;
    // Cleared before the restore, because setRemoteContent processes events and a pending timer
    // could otherwise start it a second time.
    m_restoreRowCount = -1;
    m_restoreAwaitsRemoval = false;
    setRemoteContent(m_remoteBackup);
}

QColor AbstractAreaTableModel::dirtyColor() const
{
    return m_dirtyColor;
}

QColor AbstractAreaTableModel::cleanColor() const
{
    return m_cleanColor;
}

QColor AbstractAreaTableModel::errorColor() const
{
    return m_errorColor;
}

int AbstractAreaTableModel::stateFieldWidth() const
{
    return m_stateFieldWidth;
}

int AbstractAreaTableModel::previewFieldWidth() const
{
    return m_previewFieldWidth;
}

QString AbstractAreaTableModel::tableSeparator() const
{
    return m_tableSeparator;
}

bool AbstractAreaTableModel::areAllAreasEmpty() const
{
    // A table without rows counts as empty.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!isAreaEmpty(row))
            return false;
    }
    return true;
}

bool AbstractAreaTableModel::isCopyBufferEmpty() const
{
    return m_copyBuffer.isEmpty();
}

// Cuts the copied area down to the number of regions still free. The first line describes the area
// and each further line one region. The result is empty when nothing was copied or no region is
// free, and the untouched copy when all of it fits.
QString AbstractAreaTableModel::pasteContent() const
{
    const int budget = restRegions();
    const QString protectionMarker = QStringLiteral("Type=%1").arg(3);
    const QString warningMarker = QStringLiteral("Type=%1").arg(4);
    const QString mutingMarker = QStringLiteral("Type=%1").arg(19);
    const bool muting = m_copyBuffer.contains(mutingMarker);

    const QStringList lines = m_copyBuffer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int regions = lines.size() - 1;
    if (regions < 1)
        return QString();
    if (budget >= regions)
        return m_copyBuffer;
    if (budget <= 0)
        return QString();

    QString result = lines.at(0) + QLatin1Char('\n');
    int protections = 0;
    // With muting, half of the budget is set aside for the partners of the protection regions. A
    // budget of 4 for two protection, two warning and two muting lines keeps both protections and
    // both mutings, and leaves no room for a warning.
    const int protectionSlots = muting ? budget / 2 : budget;
    for (int k = 0; k < protectionSlots; ++k) {
        if (k < regions && lines.at(k + 1).contains(protectionMarker)) {
            result += lines.at(k + 1) + QLatin1Char('\n');
            ++protections;
        }
    }
    int mutings = 0;
    if (muting) {
        for (int j = 1; j <= regions; ++j) {
            if (!lines.at(j).contains(mutingMarker))
                continue;
            result += lines.at(j) + QLatin1Char('\n');
            if (++mutings == protections)
                break;
        }
    }
    int warnings = 0;
    // Starts behind the places already used. Without muting, two protection and two warning lines
    // with a budget of 3 give two protections, then k = 2 reads the fourth line of the text and
    // adds one warning.
    for (int k = protections + mutings; k < budget; ++k) {
        if (k < regions && lines.at(k + 1).contains(warningMarker)) {
            result += lines.at(k + 1) + QLatin1Char('\n');
            ++warnings;
        }
    }

    // The first line still carries the counts of the full copy, so they are set to the numbers of
    // lines kept.
    result = rewriteCount(result, QStringLiteral("ProtectionCount="), protections);
    return rewriteCount(result, QStringLiteral("WarningCount="), warnings);
}

bool AbstractAreaTableModel::areAllAreasDefault() const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (!isAreaDefault(i))
            return false;
    }
    return true;
}

bool AbstractAreaTableModel::hasChangedAreas() const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (isAreaChanged(i))
            return true;
    }
    return false;
}

bool AbstractAreaTableModel::hasDirtyAreas() const
{
    for (int i = 0; i < rowCount(); ++i) {
        if (isAreaDirty(i))
            return true;
    }
    return false;
}

int AbstractAreaTableModel::maxUndoSize() const
{
    return m_maxUndoSize;
}

QPainterPath AbstractAreaTableModel::fieldOfView() const
{
    return m_fieldOfView;
}

double AbstractAreaTableModel::minRange() const
{
    return m_minRange;
}

double AbstractAreaTableModel::maxRange() const
{
    return m_maxRange;
}

double AbstractAreaTableModel::protectionRange() const
{
    return m_protectionRange;
}

bool AbstractAreaTableModel::supportsDetached() const
{
    return m_supportsDetached;
}

bool AbstractAreaTableModel::isMutingEnabled() const
{
    return m_mutingEnabled;
}

int AbstractAreaTableModel::minDetectionWidth() const
{
    return m_minDetectionWidth;
}

QString AbstractAreaTableModel::localContent() const
{
    QStringList parts;
    for (int i = 0; i < rowCount(); ++i)
        parts.append(localAreaContent(i));
    return parts.join(m_tableSeparator);
}

QString AbstractAreaTableModel::remoteContent() const
{
    QStringList parts;
    for (int i = 0; i < rowCount(); ++i)
        parts.append(remoteAreaContent(i));
    return parts.join(m_tableSeparator);
}

QFont AbstractAreaTableModel::labelFieldFont() const
{
    return m_labelFieldFont;
}

QColor AbstractAreaTableModel::stateColor(int index) const
{
    // An error hides a pending change; stateText tests in the same order, so colour and tooltip
    // agree.
    if (hasAreaError(index))
        return m_errorColor;
    if (isAreaDirty(index))
        return m_dirtyColor;
    return m_cleanColor;
}

QString AbstractAreaTableModel::stateText(int index) const
{
    if (hasAreaError(index))
        return tr("Area has error");
    if (isAreaDirty(index))
        return tr("Area is changed");
    return QString();
}

void AbstractAreaTableModel::resetCopy()
{
    // Clears without a signal, unlike resetCopyBuffer, which announces the new action state.
    m_copyBuffer.clear();
}

void AbstractAreaTableModel::setItemCount(int count)
{
    // Rows are added or removed at the end, so the rows before them keep their content.
    const int rows = rowCount();
    if (count < rows)
        removeRows(count, rows - count);
    else if (count > rows)
        insertRows(rows, count - rows);
}

// Stores a new look and reports one column of all rows as changed; the result tells the caller
// whether to send its own signal. For the label and state columns the dataChanged sent here also
// leads to areaChanged, through the connection made in the constructor. An empty table has no
// valid index to report, so it only stores the value.
template<typename T>
bool AbstractAreaTableModel::restyle(T &member, const T &value, int column, const QVector<int> &roles)
{
    if (member == value)
        return false;
    member = value;
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), roles);
    return true;
}

void AbstractAreaTableModel::announceActionState(int first, int last)
{
    // A negative last row stands for the end of the table.
    if (last < 0)
        last = rowCount() - 1;
    emit actionStateChanged(index(first, LabelColumn), index(last, LabelColumn));
}

void AbstractAreaTableModel::setErrorColor(QColor arg)
{
    // The kept value is dropped before restyle, because a view may ask for the colour while
    // dataChanged is being sent. The other colour setters keep the same order.
    m_stateColorValues[ErrorShade] = QVariant();
    if (restyle(m_errorColor, arg, StateColumn, {Qt::BackgroundRole}))
        emit errorColorChanged(arg);
}

void AbstractAreaTableModel::setDirtyColor(QColor arg)
{
    m_stateColorValues[DirtyShade] = QVariant();
    if (restyle(m_dirtyColor, arg, StateColumn, {Qt::BackgroundRole}))
        emit dirtyColorChanged(arg);
}

void AbstractAreaTableModel::setCleanColor(QColor arg)
{
    m_stateColorValues[CleanShade] = QVariant();
    if (restyle(m_cleanColor, arg, StateColumn, {Qt::BackgroundRole}))
        emit cleanColorChanged(arg);
}

void AbstractAreaTableModel::setLabelFieldFont(QFont font)
{
    // Size and font value both depend on the font and must be gone before restyle makes the views
    // ask again.
    m_labelSizeKnown = false;
    m_labelFontValue = QVariant();
    if (restyle(m_labelFieldFont, font, LabelColumn, {Qt::FontRole, Qt::SizeHintRole}))
        emit labelFieldFontChanged(font);
}

void AbstractAreaTableModel::setStateFieldWidth(int value)
{
    if (restyle(m_stateFieldWidth, value, StateColumn, {Qt::SizeHintRole}))
        emit stateFieldWidthChanged(value);
}

void AbstractAreaTableModel::setPreviewFieldWidth(int previewFieldWidth)
{
    if (restyle(m_previewFieldWidth, previewFieldWidth, PreviewColumn, {Qt::SizeHintRole}))
        emit previewFieldWidthChanged(previewFieldWidth);
}

void AbstractAreaTableModel::copyArea(int index)
{
    // Row 0 can be neither copied, cut nor pasted over.
    if (index < 1 || index >= rowCount() || !isAreaEnabled(index))
        return;
    m_copyBuffer = localAreaContent(index);
    announceActionState(index, index);
}

void AbstractAreaTableModel::cutArea(int index)
{
    if (index < 1 || index >= rowCount() || !isAreaEnabled(index))
        return;
    // The text must be taken before the deletion, which would leave nothing to copy.
    m_copyBuffer = localAreaContent(index);
    deleteLocalArea(index);
    announceActionState(index, index);
}

void AbstractAreaTableModel::pasteArea(int index)
{
    // The text is already cut to the free regions, and it is empty when there is nothing to paste
    // or no room for it.
    const QString text = pasteContent();
    if (index < 1 || index >= rowCount() || !isAreaEnabled(index) || text.isEmpty())
        return;
    setLocalAreaContent(index, text);
}

void AbstractAreaTableModel::deleteLocalAreas()
{
    // Row 0 is deleted too, unlike in cutArea, and the action state is announced once after the
    // loop.
    for (int i = 0; i < rowCount(); ++i)
        deleteLocalArea(i);
    announceActionState();
}

void AbstractAreaTableModel::deleteRemoteAreas()
{
    for (int i = 0; i < rowCount(); ++i)
        deleteRemoteArea(i);
    announceActionState();
}

void AbstractAreaTableModel::resetCopyBuffer()
{
    if (m_copyBuffer.isEmpty())
        return;
    m_copyBuffer.clear();
    announceActionState();
}

void AbstractAreaTableModel::setMaxUndoSize(int value)
{
    // Stores the value without a signal, as the setters for ranges, field of view and muting below
    // do.
    if (m_maxUndoSize != value)
        m_maxUndoSize = value;
}

void AbstractAreaTableModel::setFieldOfView(QPainterPath field)
{
    if (m_fieldOfView != field)
        m_fieldOfView = field;
}

void AbstractAreaTableModel::setProtectionRange(double range)
{
    if (m_protectionRange != range)
        m_protectionRange = range;
}

void AbstractAreaTableModel::setMinDetectionWidth(int value)
{
    if (m_minDetectionWidth != value)
        m_minDetectionWidth = value;
}

// The form for a single row has no effect here; the setter above stores one width for the whole
// table.
void AbstractAreaTableModel::setMinDetectionWidth(int, int)
{
}

void AbstractAreaTableModel::setIsRainFilter(int, bool)
{
}

void AbstractAreaTableModel::setMutingEnabled(bool enabled)
{
    if (m_mutingEnabled != enabled)
        m_mutingEnabled = enabled;
}

void AbstractAreaTableModel::setMinRange(double range)
{
    if (m_minRange != range)
        m_minRange = range;
}

void AbstractAreaTableModel::setMaxRange(double range)
{
    if (m_maxRange != range)
        m_maxRange = range;
}

void AbstractAreaTableModel::setSupportsDetached(bool state)
{
    if (m_supportsDetached != state)
        m_supportsDetached = state;
}

QStringList AbstractAreaTableModel::splitTable(const QString &content, const QString &separator)
{
    // Empty parts vanish, so an empty text in the middle of a list moves the following ones up by
    // one row.
    return content.split(separator, Qt::SkipEmptyParts);
}

// Gives the same parts as joining all texts with the separator and splitting the result, but
// avoids that work where it can.
QStringList AbstractAreaTableModel::joinedParts(const QStringList &texts) const
{
    // The separator is an empty line. A text without a line feed at either end and without an
    // empty line inside is a part of its own, and empty texts leave no part: most lists are
    // read as they are, without building and cutting a text of megabytes.
    const QChar lineFeed(QLatin1Char('\n'));
    QStringList parts;
    parts.reserve(texts.size());
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        bool ownPart = !text.startsWith(lineFeed) && !text.endsWith(lineFeed);
        // Looking one character ahead stays inside the text, because a text ending in a line feed
        // never enters the loop.
        for (int at = text.indexOf(lineFeed); ownPart && at >= 0; at = text.indexOf(lineFeed, at + 1))
            ownPart = text.at(at + 1) != lineFeed;
        // One such text sends the whole list through join and split, since its line feeds merge
        // with the separator: "A" with a line feed at its end, followed by "B", is cut into "A"
        // and a line feed with "B". The parts gathered so far are dropped.
        if (!ownPart) {
            QString content;
            for (const QString &each : texts)
                content += each + m_tableSeparator;
            return splitTable(content, m_tableSeparator);
        }
        parts.append(text);
    }
    return parts;
}

// Rows beyond the list keep their content and surplus parts are ignored. The copy buffer is
// emptied afterwards, so an area copied before the load cannot be pasted into the new content.
void AbstractAreaTableModel::readLocalParts(const QStringList &parts)
{
    for (int i = 0; i < rowCount() && i < parts.size(); ++i) {
        // Keeps the window responsive during a long load, but lets other code run in between, so
        // the row count is read again on every turn.
        QCoreApplication::processEvents();
        setLocalAreaContent(i, parts.at(i));
    }
    resetCopyBuffer();
}

void AbstractAreaTableModel::setLocalContent(QString content)
{
    readLocalParts(splitTable(content, m_tableSeparator));
}

void AbstractAreaTableModel::setLocalContents(const QStringList &texts)
{
    readLocalParts(joinedParts(texts));
}

void AbstractAreaTableModel::setRemoteContent(QString content)
{
    // Matches parts to rows as readLocalParts does, but leaves the copy buffer alone, because that
    // holds local text.
    const QStringList parts = splitTable(content, m_tableSeparator);
    for (int i = 0; i < rowCount() && i < parts.size(); ++i) {
        QCoreApplication::processEvents();
        setRemoteAreaContent(i, parts.at(i));
    }
}
