#pragma once

#include "sensor/logs/detectionlogdata.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QVector>

class MasterSlaveSetting;

// The scanner's detection log as a table: per entry its number, device, area and output
// states, minimum distances, scan steps and time stamp; on a master with slave rows shown, one
// further row per slave. An empty log shows one centred "No detection logs" row.
class DetectionLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum { Columns = 6, Protections = 5, NoMeasurement = 20000 };

    explicit DetectionLogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The six texts of entry index, sub-row 0 being the entry and k its slave k.
    QStringList rowTexts(const DetectionLogData &entry, int index, int subRow) const;
    // Highlights the row.
    void setCurrentRow(int row);
    int currentRow() const { return m_currentRow; }
    // The entry of an entry's own row; an empty entry for slave rows and the placeholder.
    DetectionLogData logAt(int row) const;
    bool isDualProtectEnabled() const { return m_dualProtectEnabled; }
    bool isReferenceMonitorEnabled() const { return m_referenceMonitorEnabled; }
    int rowsPerEntry() const;

public slots:
    void setDetectionDataLogs(QVector<DetectionLogData> logs);
    void clear();
    void setSlaveIOVisible(bool visible);
    void setProtectionCount(int count);
    void setMasterSlaveSettings(MasterSlaveSetting *masterSlave);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool referenceMonitorEnabled);

private:
    // The entry index and sub-row a table row shows; false for rows beyond the entries.
    bool locate(int row, int &entry, int &subRow) const;

    bool m_dualProtectEnabled = false;
    QPointer<MasterSlaveSetting> m_masterSlave;
    bool m_slaveIOVisible = false;
    // The layout in force since the last reset: what the rows show.
    bool m_shownSlaveRows = false;
    int m_currentRow = -1;
    bool m_referenceMonitorEnabled = false;
    int m_protectionCount = 1;
    QVector<DetectionLogData> m_logs;
};
