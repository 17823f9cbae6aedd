/*
 * Copies the style option, stretches the copy's rectangle for the item view's drop indicator and
 * hands it to the proxied style.
 */
#include "areas/table/areatableviewstyle.h"

#include <QStyleOption>
#include <QWidget>

AreaTableViewStyle::AreaTableViewStyle(QStyle *style)
    : QProxyStyle(style)
{
}

void AreaTableViewStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                       const QWidget *widget) const
{
    // A null rectangle means no drop target; stretching it would give it a width.
    if (element == QStyle::PE_IndicatorItemViewItemDrop && option && !option->rect.isNull()) {
        QStyleOption wide(*option);
        wide.rect.setLeft(0);
        if (widget)
            wide.rect.setRight(widget->width());
        QProxyStyle::drawPrimitive(element, &wide, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
