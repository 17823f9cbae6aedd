/*
 * Lays a speed range out as columns of a single row, so the column number alone tells which part
 * an index stands for.
 */
#include "encoder/grid/verticalencoderheadersmodel.h"

VerticalEncoderHeadersModel::VerticalEncoderHeadersModel(QObject *parent)
    : AbstractEncoderHeadersTableModel(parent)
{
}

VerticalEncoderHeadersModel::~VerticalEncoderHeadersModel() = default;

int VerticalEncoderHeadersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

int VerticalEncoderHeadersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

void VerticalEncoderHeadersModel::setToSpeed(int speed)
{
    m_speed.toSpeed = speed;
    // Column 2 is the to part; the empty role list covers every role.
    emit dataChanged(index(0, 2), index(0, 2), {});
}

int VerticalEncoderHeadersModel::partOf(const QModelIndex &index) const
{
    return index.column();
}
