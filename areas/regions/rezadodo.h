#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class REzadOdoButton;

// The region list of the regions page: a vertical stack of pages, each a header row over a
// content widget, of which only the current page's content shows. Every header carries a title
// button, a muting button, a remove button and visibility and dead-zone toggles, each reported
// with the page index.
class REzadOdo : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)

public:
    explicit REzadOdo(QWidget *parent = nullptr);
    ~REzadOdo() override;

    // Adds a page; appended when index is outside the pages. Returns its index, -1 for a null widget.
    int insertItem(int index, QWidget *widget, const QIcon &icon, const QString &text);
    // Removes a page without deleting its widget.
    void removeItem(int index);
    // Removes a page and deletes its widget later, with the page's scroll area. Unlike
    // removeItem the widget is not moved out first, which would restyle all of its children.
    void deleteItem(int index);

    int count() const;
    int currentIndex() const;
    QWidget *widget(int index) const;
    int indexOf(QWidget *widget) const;

    void setItemText(int index, const QString &text);
    void setItemIcon(int index, const QIcon &icon);
    void setItemChecked(int index, bool checked);
    void setDeadZoneChecked(int index, bool checked);
    void setItemCheckEnabled(int index, bool enabled);
    void setDeadZoneCheckEnabled(int index, bool enabled);
    void setRemoveButtonVisible(int index, bool visible);
    void setMutingButtonVisible(int index, bool visible);

    void setCheckedIcon(const QIcon &icon);
    void setUncheckedIcon(const QIcon &icon);
    void setRemoveIcon(const QIcon &icon);
    void setDeadZoneCheckedIcon(const QIcon &icon);
    void setDeadZoneUncheckedIcon(const QIcon &icon);
    void setCheckToolTip(const QString &text);
    void setRemoveToolTip(const QString &text);
    void setMutingText(const QString &text);
    void setDeadZoneToolTip(const QString &text);

signals:
    void currentClicked(int index, int buttonId);
    void currentChanged(int index);
    void itemToggled(int index, bool value);
    void deadZoneToggled(int index, bool value);
    void mutingButtonClicked(int index);
    void removeButtonClicked(int index);

public slots:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *widget);

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    virtual void itemInserted(int index);
    virtual void itemRemoved(int index);

private slots:
    void _q_buttonClicked();
    void _q_mutingButtonClicked();
    void _q_removeButtonClicked();
    void _q_widgetDestroyed(QObject *object);
    void _q_checkToggled(bool checked);
    void _q_deadZoneCheckToggled(bool checked);

private:
    struct Page
    {
        QHBoxLayout *row = nullptr;
        REzadOdoButton *title = nullptr;
        REzadOdoButton *muting = nullptr;
        REzadOdoButton *remove = nullptr;
        REzadOdoButton *deadZone = nullptr;
        REzadOdoButton *check = nullptr;
        QScrollArea *scroll = nullptr;
        QWidget *widget = nullptr;
    };

    Page *page(int index);
    const Page *page(int index) const;
    int indexOfPage(const Page *page) const;
    int indexOfButton(const QObject *button, REzadOdoButton *Page::*member) const;
    void relayout();
    void removePageOf(QObject *widget);
    // Takes the page off; its widget stays with the tool box, or goes with the page's scroll area.
    void dropItem(int index, bool keepWidget);
    void updateTabs();

    QList<Page *> m_pages;
    QVBoxLayout *m_layout = nullptr;
    Page *m_current = nullptr;
    QIcon m_checkedIcon;
    QIcon m_uncheckedIcon;
    QIcon m_removeIcon;
    QIcon m_deadZoneCheckedIcon;
    QIcon m_deadZoneUncheckedIcon;
    QString m_checkToolTip;
    QString m_removeToolTip;
    QString m_mutingText;
    QString m_deadZoneToolTip;
    bool m_mutingClicked = false;
};
