#pragma once

#include <QStyledItemDelegate>

// Paints the area tables' state cell as a plain colour and the preview cell with the area's
// cached thumbnail; cell sizes come from the model.
class AreaItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AreaItemDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
