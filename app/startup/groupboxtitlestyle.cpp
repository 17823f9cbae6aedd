#include "app/startup/groupboxtitlestyle.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>
#include <QtMath>

GroupBoxTitleStyle::GroupBoxTitleStyle(QStyle *style)
    : QProxyStyle(style)
{
}

void GroupBoxTitleStyle::install()
{
    if (qobject_cast<GroupBoxTitleStyle *>(QApplication::style()))
        return;
    // The proxy takes the application's style over; the application owns the proxy.
    QApplication::setStyle(new GroupBoxTitleStyle(QApplication::style()));
}

QRect GroupBoxTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                         SubControl subControl, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
        return rect;
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (!box || box->text.isEmpty() || rect.isEmpty())
        return rect;
    // The text is drawn from the left of the room with the glyphs' advances; the mnemonic's
    // ampersand takes no room.
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    QString text = box->text;
    text.remove(mnemonic);
    const QFont font = widget ? widget->font() : QApplication::font("QGroupBox");
    const int needed = qCeil(QFontMetricsF(font).horizontalAdvance(text)) + 2;
    if (rect.width() >= needed)
        return rect;
    const int grow = needed - rect.width();
    const int alignment = int(box->textAlignment & Qt::AlignHorizontal_Mask);
    if (alignment & Qt::AlignHCenter)
        rect.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else if (alignment & Qt::AlignRight)
        rect.adjust(-grow, 0, 0, 0);
    else
        rect.setWidth(needed);
    // Never beyond the box itself.
    return rect.intersected(option->rect);
}
