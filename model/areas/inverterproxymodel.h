#pragma once

#include <QAbstractProxyModel>

class AbstractAreaTableModel;

// Shows an area table with rows and columns exchanged: every area becomes a column and the
// label, state and preview cells become rows. The state row is coloured by the area's
// confirmation (force-valid) flag, and every area column carries a confirmation tool tip.
class InverterProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit InverterProxyModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setSourceModel(QAbstractItemModel *model) override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

private:
    bool isForceValid(int area) const;
    AbstractAreaTableModel *areaTable() const;
    static Qt::Orientation other(Qt::Orientation orientation);
    void connectSource(QAbstractItemModel *model);
};
