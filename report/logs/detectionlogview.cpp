/*
 * Puts the view's own model behind a single-row selection and turns each change of the current row
 * into a currentLogChanged signal. A change enters at currentChanged, and emitLogAt fetches the
 * entry and adapts it for plotting before sending it. The remaining slots pass their arguments
 * straight to the model.
 */
#include "report/logs/detectionlogview.h"

#include <QHeaderView>

DetectionLogView::DetectionLogView(QWidget *parent)
    : QTableView(parent)
{
    DetectionLogData::registerMetaType();
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

DetectionLogView::~DetectionLogView()
{
    // The model is a member: detach it before it goes.
    setModel(nullptr);
}

void DetectionLogView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // An invalid index, as when the current row goes away, has row -1, and that value is handed on
    // unchecked.
    emitLogAt(current.row());
}

void DetectionLogView::emitLogAt(int row)
{
    m_model.setCurrentRow(row);
    DetectionLogData log = m_model.logAt(row);
    // flagA carries dual protection, flagB reference monitoring.
    log.flagA = m_model.isDualProtectEnabled();
    log.flagB = m_model.isReferenceMonitorEnabled();
    for (int protection = 0; protection < DetectionLogModel::Protections; ++protection) {
        const int distance = log.master.minDistances.value(protection, 0);
        const bool on = log.master.outputStates.value(protection, false);
        // Every protection gets a value, and a missing one reads as 0. With its output OFF, a
        // measured 1500 stays 1500; with it ON, it becomes 0.
        log.master.minDistances.insert(protection, distance > DetectionLogModel::NoMeasurement || on ? 0 : distance);
    }
    emit currentLogChanged(log);
}

void DetectionLogView::fitLastColumn()
{
    const int columns = m_model.columnCount();
    if (columns < 5)
        return;
    int total = 0;
    for (int column = 0; column < columns; ++column)
        total += columnWidth(column);
    const int available = width();
    if (total <= available)
        return;
    const int others = total - columnWidth(columns - 1);
    // In a 600 pixel view, other columns of 400 leave 198 for the last, while others of 500 would
    // leave 98, so it gets 150.
    setColumnWidth(columns - 1, qMax(150, available - 2 - others));
}

void DetectionLogView::setSlaveIOVisible(bool visible)
{
    m_model.setSlaveIOVisible(visible);
}

void DetectionLogView::setProtectionCount(int count)
{
    m_model.setProtectionCount(count);
}

void DetectionLogView::setDetectionDataLogs(QVector<DetectionLogData> logs)
{
    m_model.setDetectionDataLogs(logs);
}

void DetectionLogView::setMasterSlaveSettings(MasterSlaveSetting *masterSlave)
{
    m_model.setMasterSlaveSettings(masterSlave);
}

void DetectionLogView::setDualProtectEnabled(bool value)
{
    m_model.setDualProtectEnabled(value);
}

void DetectionLogView::setReferenceMonitorEnabled(bool value)
{
    m_model.setReferenceMonitorEnabled(value);
}

void DetectionLogView::clear()
{
    m_model.clear();
}
