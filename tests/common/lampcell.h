#pragma once
// A lamp cell of a table delegate painted on its own, beside the picture the delegate is to draw
// there: the lamp picture scaled to 32 pixels, centred across the cell, two pixels above its top.
#include <QAbstractItemDelegate>
#include <QImage>
#include <QModelIndex>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyleOptionViewItem>

namespace LampCell {

inline QImage whiteGround(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// What the delegate paints for the index into the cell, on a white ground of the given size.
inline QImage painted(const QAbstractItemDelegate &delegate, const QModelIndex &index, const QRect &cell,
                      const QSize &ground)
{
    QImage image = whiteGround(ground);
    {
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = cell;
        delegate.paint(&painter, option, index);
    }
    return image;
}

// The lamp picture drawn where the delegate is to draw it; a null image when there is no picture.
inline QImage expected(const QString &picture, const QRect &cell, const QSize &ground)
{
    const QPixmap lamp = QPixmap(picture).scaledToWidth(32, Qt::FastTransformation);
    if (lamp.isNull())
        return QImage();
    QImage image = whiteGround(ground);
    {
        QPainter painter(&image);
        painter.drawPixmap((cell.left() + cell.right()) / 2 - lamp.width() / 2, cell.top() - 2, lamp);
    }
    return image;
}

} // namespace LampCell
