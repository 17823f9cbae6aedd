#pragma once

#include "encoder/grid/abstractencoderheaderstablemodel.h"

// The section of a horizontal header as three rows in one column: from, "~", to.
class HorizontalEncoderHeadersModel : public AbstractEncoderHeadersTableModel
{
    Q_OBJECT

public:
    explicit HorizontalEncoderHeadersModel(QObject *parent = nullptr);
    ~HorizontalEncoderHeadersModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    void setToSpeed(int speed) override;
    int partOf(const QModelIndex &index) const override;
};
