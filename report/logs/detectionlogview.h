#pragma once

#include "report/logs/detectionlogmodel.h"

#include <QTableView>

// The table of the detection-log page: one row per entry (and per slave on a master), single
// whole-row selection; tells the page which entry the user selected.
class DetectionLogView : public QTableView
{
    Q_OBJECT

public:
    explicit DetectionLogView(QWidget *parent = nullptr);
    ~DetectionLogView() override;

    DetectionLogModel *logModel() { return &m_model; }
    // Highlights the row and hands on its entry, with the distances the plot can use: 0 for a
    // protection without measurement or with its output ON.
    void emitLogAt(int row);
    // Shrinks the last column so that the columns fit the view, but not below 150 pixels.
    void fitLastColumn();

public slots:
    void setSlaveIOVisible(bool visible);
    void setProtectionCount(int count);
    void setDetectionDataLogs(QVector<DetectionLogData> logs);
    void setMasterSlaveSettings(MasterSlaveSetting *masterSlave);
    void setDualProtectEnabled(bool value);
    void setReferenceMonitorEnabled(bool value);
    void clear();

signals:
    void currentLogChanged(DetectionLogData log);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    DetectionLogModel m_model;
};
