#pragma once

#include "encoder/grid/abstractencoderheaderstablemodel.h"

// The section of a vertical header as one row of three columns: from, "~", to.
class VerticalEncoderHeadersModel : public AbstractEncoderHeadersTableModel
{
    Q_OBJECT

public:
    explicit VerticalEncoderHeadersModel(QObject *parent = nullptr);
    ~VerticalEncoderHeadersModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    void setToSpeed(int speed) override;
    int partOf(const QModelIndex &index) const override;
};
