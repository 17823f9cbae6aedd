#include "areas/regions/rezadodo.h"

#include "areas/regions/rezadodobutton.h"
#include "settings/shared/resourceicon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The smallest width of a page's muting button.
constexpr int mutingButtonWidth = 120;

} // namespace

REzadOdo::REzadOdo(QWidget *parent)
    : QFrame(parent)
    , m_checkedIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/on")))
    , m_uncheckedIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/off")))
    , m_removeIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/remove")))
    , m_deadZoneCheckedIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/deadZoneOn")))
    , m_deadZoneUncheckedIcon(ResourceIcon::get(QStringLiteral(":/REzadOdo/deadZoneOff")))
{
    setBackgroundRole(QPalette::Button);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

REzadOdo::~REzadOdo()
{
    // The page widgets outlive their pages only as children of the scroll areas; their
    // destruction must not call back into a half-destroyed tool box.
    for (Page *p : qAsConst(m_pages)) {
        if (p->widget)
            disconnect(p->widget, &QObject::destroyed, this, &REzadOdo::_q_widgetDestroyed);
    }
    qDeleteAll(m_pages);
    m_pages.clear();
}

REzadOdo::Page *REzadOdo::page(int index)
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

const REzadOdo::Page *REzadOdo::page(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

int REzadOdo::indexOfPage(const Page *p) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i) == p)
            return i;
    }
    return -1;
}

int REzadOdo::indexOfButton(const QObject *button, REzadOdoButton *Page::*member) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (button && m_pages.at(i)->*member == button)
            return i;
    }
    return -1;
}

int REzadOdo::insertItem(int index, QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    connect(widget, &QObject::destroyed, this, &REzadOdo::_q_widgetDestroyed);

    auto *p = new Page;
    p->widget = widget;
    p->title = new REzadOdoButton(this);
    p->title->setObjectName(QStringLiteral("qt_toolbox_toolboxbutton"));
    connect(p->title, &QAbstractButton::clicked, this, &REzadOdo::_q_buttonClicked);

    p->muting = new REzadOdoButton(this);
    p->muting->setMinimumWidth(mutingButtonWidth);
    QPixmap mutingPixmap(24, 24);
    mutingPixmap.fill(QColor(255, 170, 255));
    p->muting->setIcon(QIcon(mutingPixmap));
    connect(p->muting, &QAbstractButton::clicked, this, &REzadOdo::_q_mutingButtonClicked);

    p->remove = new REzadOdoButton(this);
    p->remove->setIcon(m_removeIcon);
    connect(p->remove, &QAbstractButton::clicked, this, &REzadOdo::_q_removeButtonClicked);

    p->check = new REzadOdoButton(this);
    p->check->setCheckable(true);
    p->check->setChecked(true);
    connect(p->check, &QAbstractButton::toggled, this, &REzadOdo::_q_checkToggled);

    p->deadZone = new REzadOdoButton(this);
    p->deadZone->setCheckable(true);
    p->deadZone->setChecked(true);
    connect(p->deadZone, &QAbstractButton::toggled, this, &REzadOdo::_q_deadZoneCheckToggled);

    p->row = new QHBoxLayout;
    p->row->setContentsMargins(0, 0, 0, 0);
    p->row->addWidget(p->title, 1);
    p->row->addWidget(p->muting);
    p->row->addWidget(p->remove);
    p->row->addWidget(p->deadZone);
    p->row->addWidget(p->check);

    p->scroll = new QScrollArea(this);
    p->scroll->setWidget(widget);
    p->scroll->setWidgetResizable(true);
    p->scroll->setFrameShape(QFrame::NoFrame);
    p->scroll->hide();
    p->title->setText(text);
    p->title->setIcon(icon);

    if (index < 0 || index >= m_pages.size()) {
        index = m_pages.size();
        m_pages.append(p);
        m_layout->addLayout(p->row);
        m_layout->addWidget(p->scroll);
        if (index == 0)
            setCurrentIndex(0);
    } else {
        m_pages.insert(index, p);
        relayout();
        const int current = indexOfPage(m_current);
        if (m_current && current > index) {
            // The current page moved down by one: made current again under its new index.
            Page *stay = m_current;
            m_current = nullptr;
            stay->title->setSelected(false);
            setCurrentIndex(indexOfPage(stay));
        }
    }

    p->title->show();
    p->muting->show();
    p->remove->show();
    p->deadZone->show();
    p->check->show();
    updateTabs();
    itemInserted(index);
    return index;
}

void REzadOdo::relayout()
{
    // The rows are taken out first: a layout deletes the layouts it still holds.
    for (Page *p : qAsConst(m_pages)) {
        m_layout->removeItem(p->row);
        m_layout->removeWidget(p->scroll);
        p->row->setParent(nullptr);
    }
    delete m_layout;
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    for (Page *p : qAsConst(m_pages)) {
        m_layout->addLayout(p->row);
        m_layout->addWidget(p->scroll);
    }
}

void REzadOdo::removeItem(int index)
{
    dropItem(index, true);
}

void REzadOdo::deleteItem(int index)
{
    dropItem(index, false);
}

void REzadOdo::dropItem(int index, bool keepWidget)
{
    Page *p = page(index);
    if (!p)
        return;
    QWidget *w = p->widget;
    disconnect(w, &QObject::destroyed, this, &REzadOdo::_q_widgetDestroyed);
    if (keepWidget)
        w->setParent(this);
    else
        w->hide(); // still inside the scroll area, whose deferred deletion takes it along
    removePageOf(w);
    itemRemoved(index);
}

void REzadOdo::removePageOf(QObject *widget)
{
    int index = -1;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i)->widget == widget) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    Page *p = m_pages.at(index);
    const bool wasCurrent = p == m_current;

    m_layout->removeItem(p->row);
    m_layout->removeWidget(p->scroll);
    // A removed widget belongs to the tool box by now and a destroyed one is going: the deferred
    // deletion of the scroll area takes neither along. A deleted item's widget goes with it.
    p->scroll->hide();
    p->scroll->deleteLater();
    delete p->row;
    delete p->title;
    delete p->muting;
    delete p->remove;
    delete p->deadZone;
    delete p->check;

    for (int i = m_pages.size() - 1; i >= 0; --i) {
        if (m_pages.at(i)->widget == widget) {
            delete m_pages.at(i);
            m_pages.removeAt(i);
        }
    }

    if (m_pages.isEmpty()) {
        m_current = nullptr;
        emit currentChanged(-1);
    } else if (wasCurrent) {
        m_current = nullptr;
        setCurrentIndex(0);
    }
}

int REzadOdo::count() const
{
    return m_pages.size();
}

int REzadOdo::currentIndex() const
{
    return indexOfPage(m_current);
}

QWidget *REzadOdo::widget(int index) const
{
    const Page *p = page(index);
    return p ? p->widget : nullptr;
}

int REzadOdo::indexOf(QWidget *widget) const
{
    for (int i = 0; widget && i < m_pages.size(); ++i) {
        if (m_pages.at(i)->widget == widget)
            return i;
    }
    return -1;
}

void REzadOdo::setItemText(int index, const QString &text)
{
    if (Page *p = page(index))
        p->title->setText(text);
}

void REzadOdo::setItemIcon(int index, const QIcon &icon)
{
    if (Page *p = page(index))
        p->title->setIcon(icon);
}

void REzadOdo::setItemChecked(int index, bool checked)
{
    if (Page *p = page(index))
        p->check->setChecked(checked);
}

void REzadOdo::setDeadZoneChecked(int index, bool checked)
{
    if (Page *p = page(index))
        p->deadZone->setChecked(checked);
}

void REzadOdo::setItemCheckEnabled(int index, bool enabled)
{
    if (Page *p = page(index))
        p->check->setEnabled(enabled);
}

void REzadOdo::setDeadZoneCheckEnabled(int index, bool enabled)
{
    if (Page *p = page(index))
        p->deadZone->setEnabled(enabled);
}

void REzadOdo::setRemoveButtonVisible(int index, bool visible)
{
    if (Page *p = page(index))
        p->remove->setVisible(visible);
}

void REzadOdo::setMutingButtonVisible(int index, bool visible)
{
    if (Page *p = page(index))
        p->muting->setVisible(visible);
}

void REzadOdo::setCheckedIcon(const QIcon &icon)
{
    m_checkedIcon = icon;
    updateTabs();
}

void REzadOdo::setUncheckedIcon(const QIcon &icon)
{
    m_uncheckedIcon = icon;
    updateTabs();
}

void REzadOdo::setRemoveIcon(const QIcon &icon)
{
    m_removeIcon = icon;
    updateTabs();
}

void REzadOdo::setDeadZoneCheckedIcon(const QIcon &icon)
{
    m_deadZoneCheckedIcon = icon;
    updateTabs();
}

void REzadOdo::setDeadZoneUncheckedIcon(const QIcon &icon)
{
    m_deadZoneUncheckedIcon = icon;
    updateTabs();
}

void REzadOdo::setCheckToolTip(const QString &text)
{
    m_checkToolTip = text;
    updateTabs();
}

void REzadOdo::setRemoveToolTip(const QString &text)
{
    m_removeToolTip = text;
    updateTabs();
}

void REzadOdo::setMutingText(const QString &text)
{
    m_mutingText = text;
    updateTabs();
}

void REzadOdo::setDeadZoneToolTip(const QString &text)
{
    m_deadZoneToolTip = text;
    updateTabs();
}

void REzadOdo::setCurrentIndex(int index)
{
    Page *p = page(index);
    if (!p)
        return;
    if (p != m_current) {
        p->title->setSelected(true);
        p->title->update();
        if (m_current) {
            m_current->scroll->hide();
            m_current->title->setSelected(false);
            m_current->title->update();
        }
        m_current = p;
        m_current->scroll->show();
        updateTabs();
        emit currentChanged(index);
    }
    const int buttonId = m_mutingClicked ? 1 : 0;
    m_mutingClicked = false;
    emit currentClicked(index, buttonId);
}

void REzadOdo::setCurrentWidget(QWidget *widget)
{
    const int index = indexOf(widget);
    if (index >= 0)
        setCurrentIndex(index);
}

bool REzadOdo::event(QEvent *e)
{
    return QFrame::event(e);
}

void REzadOdo::showEvent(QShowEvent *e)
{
    QFrame::showEvent(e);
}

void REzadOdo::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::StyleChange)
        updateTabs();
    QFrame::changeEvent(e);
}

void REzadOdo::itemInserted(int index)
{
    Q_UNUSED(index)
}

void REzadOdo::itemRemoved(int index)
{
    Q_UNUSED(index)
}

void REzadOdo::_q_buttonClicked()
{
    const int index = indexOfButton(sender(), &Page::title);
    emit deadZoneToggled(currentIndex(), false);
    setCurrentIndex(index);
}

void REzadOdo::_q_mutingButtonClicked()
{
    const int index = indexOfButton(sender(), &Page::muting);
    m_mutingClicked = true;
    emit mutingButtonClicked(index);
}

void REzadOdo::_q_removeButtonClicked()
{
    const int index = indexOfButton(sender(), &Page::remove);
    if (index >= 0)
        removeItem(index);
    emit removeButtonClicked(index);
}

void REzadOdo::_q_widgetDestroyed(QObject *object)
{
    removePageOf(object);
}

void REzadOdo::_q_checkToggled(bool checked)
{
    const int index = indexOfButton(sender(), &Page::check);
    if (Page *p = page(index))
        p->check->setIcon(checked ? m_checkedIcon : m_uncheckedIcon);
    emit itemToggled(index, checked);
}

void REzadOdo::_q_deadZoneCheckToggled(bool checked)
{
    const int index = indexOfButton(sender(), &Page::deadZone);
    if (Page *p = page(index))
        p->deadZone->setIcon(checked ? m_deadZoneCheckedIcon : m_deadZoneUncheckedIcon);
    emit deadZoneToggled(index, checked);
}

void REzadOdo::updateTabs()
{
    bool afterCurrent = false;
    int headers = 0;
    int smallest = -1;
    for (int i = 0; i < m_pages.size(); ++i) {
        Page *p = m_pages.at(i);
        p->check->setIcon(p->check->isChecked() ? m_checkedIcon : m_uncheckedIcon);
        p->check->setToolTip(m_checkToolTip);
        p->deadZone->setIcon(p->deadZone->isChecked() ? m_deadZoneCheckedIcon : m_deadZoneUncheckedIcon);
        p->deadZone->setToolTip(m_deadZoneToolTip);
        p->deadZone->hide();
        p->remove->setIcon(m_removeIcon);
        p->remove->setToolTip(m_removeToolTip);
        p->muting->setText(m_mutingText);
        // At least 120 pixels, and as much as its text needs in the current language.
        p->muting->setMinimumWidth(qMax(mutingButtonWidth, p->muting->sizeHint().width()));
        p->title->setIndex(i);

        for (REzadOdoButton *button : {p->title, p->muting, p->remove}) {
            if (afterCurrent) {
                QPalette look = button->palette();
                look.setBrush(button->backgroundRole(), p->widget->palette().brush(p->widget->backgroundRole()));
                button->setPalette(look);
                button->update();
            } else if (button->backgroundRole() != QPalette::Window) {
                button->setBackgroundRole(QPalette::Window);
                button->update();
            }
        }
        if (p == m_current)
            afterCurrent = true;

        headers += p->row->minimumSize().height();
        const int pageHeight = p->widget->minimumHeight();
        smallest = smallest < 0 ? pageHeight : qMin(smallest, pageHeight);
    }
    // Without pages there is nothing to show: no height is demanded.
    setMinimumHeight(headers + qMax(smallest, 0));
}
