#pragma once

#include <QProxyStyle>

// Draws a drag's drop indicator across the whole width of the table; everything else as the
// style beneath draws it.
class AreaTableViewStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit AreaTableViewStyle(QStyle *style = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
