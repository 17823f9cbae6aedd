#include "areas/table/areaitemdelegate.h"

#include <QPainter>

#include "areas/areapreview.h"
#include "model/areas/abstractareatablemodel.h"

AreaItemDelegate::AreaItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize AreaItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.isValid() && index.model())
        return index.data(Qt::SizeHintRole).toSize();
    return QStyledItemDelegate::sizeHint(option, index);
}

void AreaItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool vertical = index.data(AbstractAreaTableModel::OrientationRole) == QVariant(int(Qt::Vertical));
    const int kind = vertical ? index.column() : index.row();
    if (kind == AbstractAreaTableModel::StateColumn) {
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        painter->restore();
    } else if (kind == AbstractAreaTableModel::PreviewColumn) {
        painter->save();
        if (option.state & QStyle::State_Selected) {
            const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                : (option.state & QStyle::State_Active)                                ? QPalette::Active
                                                                                        : QPalette::Inactive;
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        }
        AreaPreview *preview = index.data(AbstractAreaTableModel::PreviewRole).value<AreaPreview *>();
        if (preview) {
            const QImage image = preview->image(option.rect.size());
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->drawImage(option.rect, image);
        }
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
}
