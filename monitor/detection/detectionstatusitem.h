#pragma once

#include "monitor/detection/detectiontablemodel.h"

#include <QMetaType>
#include <QQueue>

// One detection-table row: which signal, its output number (0 for lockout and cleaning), its
// state and its recent states (oldest first, 0 or 1).
struct DetectionStatusItem {
    DetectionTableModel::OperationStatusType type = DetectionTableModel::UnknownStatusType;
    int number = 0;
    bool status = false;
    QQueue<qint64> history;

    bool operator==(const DetectionStatusItem &other) const;
    bool operator!=(const DetectionStatusItem &other) const { return !(*this == other); }

    // Registers the history type as "QQueue<qlonglong>", so that it travels in a QVariant.
    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(QQueue<qlonglong>)
Q_DECLARE_METATYPE(DetectionStatusItem)
