#pragma once

#include <QAbstractTableModel>
#include <QVector>

struct DetectionStatusItem;

// One row per safety output signal of the area in use: name, state and the recent states.
// The monitor page hands the rows over after every scan; an equal list changes nothing.
class DetectionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum OperationStatusType {
        UnknownStatusType = -1,
        OSSDStatusType = 0,
        WARNStatusType = 1,
        MUTINGStatusType = 2,
        RESETStatusType = 3,
        LockoutStatusType = 4,
        CleanStatusType = 5
    };
    Q_ENUM(OperationStatusType)

    enum DetectionTableColumn { NameColumn = 0, StatusColumn = 1, GraphColumn = 2, ColumnCount = 3 };
    Q_ENUM(DetectionTableColumn)

    explicit DetectionTableModel(QObject *parent = nullptr);
    ~DetectionTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clear();
    // The row name of a signal kind and its 1-based output number.
    static QString nameText(int type, int number);

public slots:
    void setDetectionList(const QVector<DetectionStatusItem> &list);

private:
    QVector<DetectionStatusItem> m_items;
};

#include "monitor/detection/detectionstatusitem.h"
