#include "areas/regions/rezadodobutton.h"

#include "areas/regions/rezadodo.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBox>
#include <QStylePainter>

REzadOdoButton::REzadOdoButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

int REzadOdoButton::smallIconSize() const
{
    return style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
}

QSize REzadOdoButton::sizeHint() const
{
    QSize iconSize(8, 8);
    if (!icon().isNull()) {
        const int s = smallIconSize();
        iconSize += QSize(s + 2, s);
    }
    QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    // The tab's label is drawn within its contents, which the style takes from the right end of
    // the tab (the slanted edge); before its text come 4 pixels, the icon with 4 more and 2, and
    // after it 4: a tab narrower than that shows its text elided.
    QStyleOptionToolBox option;
    option.initFrom(this);
    option.text = text();
    option.icon = icon();
    const int cut = option.rect.width()
        - style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, this).width();
    const int label = icon().isNull() ? 4 + 8 : 4 + smallIconSize() + 4 + 2 - 1 + 4;
    const int width = qMax(iconSize.width() + textSize.width(), cut + label + textSize.width());
    QSize total(width, qMax(iconSize.height(), textSize.height()));
    return total.expandedTo(QApplication::globalStrut());
}

QSize REzadOdoButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int s = smallIconSize();
    return QSize(s + 8, s + 8);
}

void REzadOdoButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolBox option;
    option.initFrom(this);
    if (m_selected)
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    option.text = text();
    option.icon = icon();

    const auto *box = qobject_cast<const REzadOdo *>(parentWidget());
    const int count = box ? box->count() : 1;
    const int current = box ? box->currentIndex() : -1;
    if (count <= 1)
        option.position = QStyleOptionToolBox::OnlyOneTab;
    else if (m_index == 0)
        option.position = QStyleOptionToolBox::Beginning;
    else if (m_index == count - 1)
        option.position = QStyleOptionToolBox::End;
    else
        option.position = QStyleOptionToolBox::Middle;
    if (current >= 0 && current == m_index - 1)
        option.selectedPosition = QStyleOptionToolBox::PreviousIsSelected;
    else if (current >= 0 && current == m_index + 1)
        option.selectedPosition = QStyleOptionToolBox::NextIsSelected;
    else
        option.selectedPosition = QStyleOptionToolBox::NotAdjacent;

    painter.drawControl(QStyle::CE_ToolBoxTab, option);
}
