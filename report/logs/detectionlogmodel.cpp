/*
 * Turns a list of log entries into table cells computed on request: data finds the entry and
 * sub-row behind a table row and picks the column's text out of rowTexts. The setters for slave
 * rows, protection count, master/slave record and flags only store their values and signal nothing
 * to the views. setDetectionDataLogs and clear reset the model, and the slave row visibility comes
 * into force there. An empty log shrinks the table to a single cell, which the counts, data and
 * headerData treat apart.
 */
#include "report/logs/detectionlogmodel.h"

#include "model/records/masterslavesetting.h"

#include <QColor>

namespace {

QString stateText(bool on)
{
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

QString valueText(int value, bool on)
{
    // An output that is ON hides its value whatever it is. With the output OFF, 20000 is still
    // printed and 20001 becomes dashes.
    if (value > DetectionLogModel::NoMeasurement || on)
        return QStringLiteral("--");
    return QString::number(value);
}

} // namespace

DetectionLogModel::DetectionLogModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Master/slave off until the page hands over the configuration's record.
    m_masterSlave = new MasterSlaveSetting(this, false, 1, 0, true, true, false);
}

int DetectionLogModel::rowsPerEntry() const
{
    // Only device 0 with master/slave enabled has slave rows: three slaves give 4 rows per entry.
    // A record destroyed elsewhere reads as null here and gives 1.
    if (m_masterSlave && m_masterSlave->enabled() && m_masterSlave->currentDevice() == 0)
        return qMax(0, m_masterSlave->slaveCount()) + 1;
    return 1;
}

bool DetectionLogModel::locate(int row, int &entry, int &subRow) const
{
    if (row < 0 || m_logs.isEmpty())
        return false;
    const int perEntry = m_shownSlaveRows ? rowsPerEntry() : 1;
    // With 4 rows per entry, row 6 is entry 1, sub-row 2. The divisor is at least 1, as
    // rowsPerEntry never returns less.
    entry = row / perEntry;
    subRow = row % perEntry;
    return entry < m_logs.size();
}

int DetectionLogModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (m_logs.isEmpty())
        return 1;
    return m_logs.size() * (m_shownSlaveRows ? rowsPerEntry() : 1);
}

int DetectionLogModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_logs.isEmpty() ? 1 : int(Columns);
}

QStringList DetectionLogModel::rowTexts(const DetectionLogData &entry, int index, int subRow) const
{
    // The protection count is stored unchecked, so it is bounded to 0 to 5 here.
    const int shown = qBound(0, m_protectionCount, int(Protections));
    const auto name = [](int protection) { return tr("Protection%1").arg(protection + 1); };
    const auto separator = [](int protection) { return protection == 0 ? QString() : QStringLiteral("\n"); };
    QStringList texts;
    if (subRow == 0) {
        texts << QStringLiteral("%1%2").arg(tr("Log")).arg(index + 1);
        if (m_masterSlave && m_masterSlave->enabled()) {
            const int device = m_masterSlave->currentDevice();
            texts << (device == 0 ? tr("Master")
                                  : QStringLiteral("%1 %2").arg(tr("Slave")).arg(device));
        } else {
            texts << QStringLiteral("--");
        }
        QString io = QStringLiteral("%1: %2\n").arg(tr("Area")).arg(entry.master.areaNumber);
        QString distances;
        QString steps;
        for (int protection = 0; protection < shown; ++protection) {
            // Lists shorter than the protection count read as OFF, and as 0 for distance and step.
            const bool on = entry.master.outputStates.value(protection, false);
            io += QStringLiteral("%1%2: %3 ").arg(separator(protection), name(protection), stateText(on));
            distances += QStringLiteral("%1%2: %3 [mm] ")
                             .arg(separator(protection), name(protection),
                                  valueText(entry.master.minDistances.value(protection, 0), on));
            steps += QStringLiteral("%1%2: %3 ").arg(separator(protection), name(protection),
                                                     valueText(entry.master.steps.value(protection, 0), on));
        }
        texts << io << distances << steps;
        // The age is taken off the read time in seconds: a log read at 12:00:00 with age 90 is
        // stamped 11:58:30.
        texts << QStringLiteral("%1").arg(entry.readTime.addSecs(-entry.age).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
        return texts;
    }
    // A slave without data reads area 0 and every output OFF.
    const DetectionLogData::SlaveRecord slave = entry.slaves.value(subRow);
    QString io = QStringLiteral("%1: %2\n").arg(tr("Area")).arg(slave.areaNumber);
    for (int protection = 0; protection < shown; ++protection) {
        io += QStringLiteral("%1%2: %3 ").arg(separator(protection), name(protection),
                                              stateText(slave.outputStates.value(protection, false)));
    }
    // The order and number of texts must match the entry's own row, since data picks them by
    // column. The first and last stay empty and show nothing.
    texts << QString() << QStringLiteral("%1 %2").arg(tr("Slave")).arg(subRow) << io
          << QStringLiteral("--") << QStringLiteral("--") << QString();
    return texts;
}

QVariant DetectionLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    int entry = 0;
    int subRow = 0;
    // Within the valid rows this fails only for an empty log, so this branch serves the
    // placeholder cell.
    if (!locate(index.row(), entry, subRow)) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role == Qt::DisplayRole && index.column() == 0)
            return tr("No detection logs");
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = rowTexts(m_logs.at(entry), entry, subRow).value(index.column());
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The highlight is tested first and therefore wins over the stripes. It compares table
        // rows, so it covers one row and not the whole entry.
        if (index.row() == m_currentRow)
            return QColor(Qt::blue).lighter(180);
        // Stripes follow the entry, not the row, so an entry and its slave rows share one shade.
        if (entry % 2 == 1)
            return QColor(245, 245, 245);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant DetectionLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (m_logs.isEmpty())
        return orientation == Qt::Horizontal && section == 0 ? QVariant(tr("Details")) : QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0:
        return tr("Log");
    case 1:
        return tr("Master/slave");
    case 2:
        return QStringLiteral("IO");
    case 3:
        return tr("Min distance");
    case 4:
        return tr("Step");
    case 5:
        return tr("Timestamp");
    default:
        return QVariant();
    }
}

Qt::ItemFlags DetectionLogModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

void DetectionLogModel::setCurrentRow(int row)
{
    m_currentRow = row;
    // The whole table is announced, since the row that was current before has to lose its colour
    // too.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

DetectionLogData DetectionLogModel::logAt(int row) const
{
    int entry = 0;
    int subRow = 0;
    // Clearing a slave row's result here keeps callers from taking it for the entry itself.
    if (!locate(row, entry, subRow) || subRow != 0)
        return DetectionLogData();
    return m_logs.at(entry);
}

void DetectionLogModel::setDetectionDataLogs(QVector<DetectionLogData> logs)
{
    beginResetModel();
    m_logs = logs;
    // Taken over within the reset, because views must not see the row count change without one.
    m_shownSlaveRows = m_slaveIOVisible;
    endResetModel();
}

void DetectionLogModel::clear()
{
    beginResetModel();
    m_logs.clear();
    // Both flags fall back to off with the log; the master/slave record and the protection count
    // stay.
    m_dualProtectEnabled = false;
    m_referenceMonitorEnabled = false;
    m_shownSlaveRows = m_slaveIOVisible;
    endResetModel();
}

void DetectionLogModel::setSlaveIOVisible(bool visible)
{
    // Stored only; the rows follow at the next setDetectionDataLogs or clear.
    m_slaveIOVisible = visible;
}

void DetectionLogModel::setProtectionCount(int count)
{
    m_protectionCount = count;
}

void DetectionLogModel::setMasterSlaveSettings(MasterSlaveSetting *masterSlave)
{
    // The record replaced is not deleted here; the one made in the constructor stays a child of
    // the model.
    if (masterSlave != m_masterSlave)
        m_masterSlave = masterSlave;
}

void DetectionLogModel::setDualProtectEnabled(bool value)
{
    if (value != m_dualProtectEnabled)
        m_dualProtectEnabled = value;
}

void DetectionLogModel::setReferenceMonitorEnabled(bool referenceMonitorEnabled)
{
    if (referenceMonitorEnabled != m_referenceMonitorEnabled)
        m_referenceMonitorEnabled = referenceMonitorEnabled;
}
