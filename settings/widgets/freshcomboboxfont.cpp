#include "settings/widgets/freshcomboboxfont.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFont>

void FreshComboBoxFont::apply(QComboBox *box, const QFont &font)
{
    // A box whose list was built already (an earlier font change reached it) must hear the
    // change, or its list would keep the font it was given then.
    if (box->findChild<QAbstractItemView *>()) {
        box->setFont(font);
        return;
    }
    // The box's size was never measured yet, so the change kept from it leaves nothing stale;
    // the repaint and relayout that change asks for are asked for here.
    FreshComboBoxFont filter;
    box->installEventFilter(&filter);
    box->setFont(font);
    box->removeEventFilter(&filter);
    box->update();
    box->updateGeometry();
}

QFont FreshComboBoxFont::normalWeight()
{
    QFont font;
    font.setBold(false);
    font.setWeight(QFont::Normal);
    return font;
}

bool FreshComboBoxFont::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        return true;
    return QObject::eventFilter(watched, event);
}
