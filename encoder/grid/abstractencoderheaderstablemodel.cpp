/*
 * Presents one speed range to a view as a from cell, a "~" and a to cell. The subclass's partOf
 * tells which part an index stands for, and data, flags and setData act on that part. An edit
 * passes from setData to setFromSpeed or setToSpeed, while the editable and error switches set the
 * item flags and colours.
 */
#include "encoder/grid/abstractencoderheaderstablemodel.h"

AbstractEncoderHeadersTableModel::AbstractEncoderHeadersTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_speed(-2000, 2000, 0)
    , m_disabledColor(QStringLiteral("#C0C0C0"))
    , m_errorColor(Qt::red)
{
}

AbstractEncoderHeadersTableModel::~AbstractEncoderHeadersTableModel() = default;

QVariant AbstractEncoderHeadersTableModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, such as a proxy, has a position that means nothing here.
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const int part = partOf(index);
    switch (role) {
    case Qt::DisplayRole:
        if (part == FromPart)
            return QString::number(m_speed.fromSpeed);
        if (part == ToPart)
            return QString::number(m_speed.toSpeed);
        return QStringLiteral("~");
    case Qt::EditRole:
        // An int makes Qt's default delegate open a spin box, whereas the display role returns
        // text.
        if (part == FromPart)
            return int(m_speed.fromSpeed);
        if (part == ToPart)
            return int(m_speed.toSpeed);
        return QStringLiteral("~");
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return partBackground(part);
    case Qt::ForegroundRole:
        if (hasError(part))
            return m_errorColor;
        // An empty variant leaves the text colour to the view.
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags AbstractEncoderHeadersTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    if (!index.isValid())
        return result;
    const int part = partOf(index);
    // The separator is never editable; the other two follow their switches.
    if (part == SeparatorPart || (part == FromPart && !m_fromEditable) || (part == ToPart && !m_toEditable))
        result &= ~Qt::ItemIsEditable;
    return result;
}

bool AbstractEncoderHeadersTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int speed = value.toInt();
    // Whatever is not the from part is handled as the to part, so it is flags() that keeps views
    // from editing the separator.
    const bool from = partOf(index) == FromPart;
    // An editor that closes on the value it was opened with changes nothing: leaving a cell
    // without typing must not mark the configuration modified.
    if (speed == (from ? m_speed.fromSpeed : m_speed.toSpeed))
        return true;
    if (from)
        setFromSpeed(speed);
    else
        setToSpeed(speed);
    return true;
}

void AbstractEncoderHeadersTableModel::setFromSpeed(int speed)
{
    m_speed.fromSpeed = speed;
    // The from cell is taken to be at row 0, column 0; a subclass that places it elsewhere has to
    // override this method. The empty role list tells views that any role may have changed.
    emit dataChanged(index(0, 0), index(0, 0), {});
}

bool AbstractEncoderHeadersTableModel::hasError(int part) const
{
    if (part == FromPart)
        return m_fromError;
    if (part == ToPart)
        return m_toError;
    return false;
}

QColor AbstractEncoderHeadersTableModel::partBackground(int part) const
{
    if ((part == FromPart && !m_fromEditable) || (part == ToPart && !m_toEditable))
        return m_disabledColor;
    return QColor(Qt::white);
}
