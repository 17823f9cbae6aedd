/*
 * Presents an error list to Qt's views, with the empty list as a special shape of one row and one
 * column. Row count, column count, cells and headers all test for that shape first, so they have
 * to change together. The update time is the base from which the ages of entries are turned into
 * time stamps.
 */
#include "report/logs/errorlogmodel.h"

ErrorLogModel::ErrorLogModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int ErrorLogModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return qMax(1, m_errorLists.size());
}

int ErrorLogModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_errorLists.isEmpty())
        return 1;
    // The first entry alone decides whether the time stamp column exists, so ages on later entries
    // stay hidden if the first has none.
    return m_hasTimestamp ? 3 : 2;
}

QVariant ErrorLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    if (m_errorLists.isEmpty()) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role == Qt::DisplayRole && index.column() == 0)
            return tr("No Errors");
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const ErrorLogData::ErrorLog &entry = m_errorLists.at(index.row());
    switch (index.column()) {
    case 0:
        // A code of 26 is shown as "1A".
        return QString::number(entry.errorCode, 16).toUpper();
    case 1:
        // Codes without an explanation in the hash fall back to the general text.
        return m_errorDetails.value(entry.errorCode, tr("System Error"));
    case 2:
        // An entry without an age has no time stamp, even when the first one had one.
        if (entry.age < 0)
            return QString();
        // Ages count seconds back from the update time: with 12:00:00 and an age of 90, the cell
        // shows 11:58:30.
        return m_updateTime.addSecs(-entry.age).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    default:
        return QVariant();
    }
}

QVariant ErrorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return m_errorLists.isEmpty() ? QVariant() : QVariant(section + 1);
    if (m_errorLists.isEmpty())
        return section == 0 ? QVariant(tr("Details")) : QVariant();
    switch (section) {
    case 0:
        return QStringLiteral("No.");
    case 1:
        return tr("Details");
    case 2:
        return m_hasTimestamp ? QVariant(tr("Timestamp")) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags ErrorLogModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

void ErrorLogModel::setUpdateTime(QDateTime time)
{
    m_updateTime = time;
}

void ErrorLogModel::setErrorDetails(QHash<int, QString> errorDetails)
{
    if (errorDetails == m_errorDetails)
        return;
    beginResetModel();
    m_errorDetails = errorDetails;
    endResetModel();
}

void ErrorLogModel::setErrorLists(QVector<ErrorLogData::ErrorLog> errorLists)
{
    beginResetModel();
    m_errorLists = errorLists;
    m_hasTimestamp = !m_errorLists.isEmpty() && m_errorLists.first().age >= 0;
    endResetModel();
}

void ErrorLogModel::clear()
{
    beginResetModel();
    // The time stamp flag may keep its old value, because an empty list is tested before the flag
    // is read.
    m_errorLists.clear();
    endResetModel();
}
