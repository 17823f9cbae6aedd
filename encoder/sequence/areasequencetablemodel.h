#pragma once

#include "model/records/areasequencedestination.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QVector>

// The rows of the area sequence table: for every source area (a row) the areas the scanner may
// switch to next. Rows follow the row/area map, one per area id in ascending order.
class AreaSequenceTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY disabledColorChanged)

public:
    enum Column { SelectAllColumn = 0, DestinationColumn = 1, ConfirmColumn = 2, ColumnCount = 3 };

    explicit AreaSequenceTableModel(QObject *parent = nullptr);
    ~AreaSequenceTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QVector<int> rowDestination(int row) const;
    QVector<AreaSequenceDestination> destinations() const;
    Qt::CheckState selectAllState(int row) const;
    bool isDestinationLocked(int row) const;
    Qt::CheckState allCombinationState() const;
    bool hasDestinationInEveryRow() const;
    void setMaxAssign(bool enabled, int maximum);
    QColor disabledColor() const { return m_disabledColor; }

public slots:
    void setSelectAll(int row, Qt::CheckState state);
    void setSelectAlls(Qt::CheckState state);
    void setDestination(int row, const QVector<int> &destination);
    void setAreaIdHash(const QHash<int, int> &hash);
    void setDisabledColor(const QColor &color);

signals:
    void itemActiveStateChanged();
    void disabledColorChanged(const QColor &color);

private:
    bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void emitRowChanged(int first, int last);
    // Takes a row's state out of (-1) or into (+1) the counts of the combined state.
    void countRow(int row, int sign);

    QVector<AreaSequenceDestination> m_rows;
    QHash<int, int> m_areaIds;
    QColor m_disabledColor{QStringLiteral("#C0C0C0")};
    bool m_limited = false;
    int m_maximum = 0;
    // The rows whose select-all state is checked, and those whose state is not unchecked. The
    // combined state is asked after every change of a row: counted over every row each time,
    // a sequence of many areas handed over row by row would take a time of the square of its
    // rows.
    int m_checkedRows = 0;
    int m_activeRows = 0;
};
