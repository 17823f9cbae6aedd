/*
 * Lays a speed range out as rows of a single column, so the row number alone tells which part an
 * index stands for.
 */
#include "encoder/grid/horizontalencoderheadersmodel.h"

HorizontalEncoderHeadersModel::HorizontalEncoderHeadersModel(QObject *parent)
    : AbstractEncoderHeadersTableModel(parent)
{
}

HorizontalEncoderHeadersModel::~HorizontalEncoderHeadersModel() = default;

int HorizontalEncoderHeadersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

int HorizontalEncoderHeadersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

void HorizontalEncoderHeadersModel::setToSpeed(int speed)
{
    m_speed.toSpeed = speed;
    // Row 2 is the to part; the empty role list means any role may have changed.
    emit dataChanged(index(2, 0), index(2, 0), {});
}

int HorizontalEncoderHeadersModel::partOf(const QModelIndex &index) const
{
    return index.row();
}
