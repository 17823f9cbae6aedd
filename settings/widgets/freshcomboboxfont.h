#pragma once

#include <QObject>

class QComboBox;
class QEvent;
class QFont;

// Gives a combo box that was never shown nor opened its font without building its popup list
// (a box that has its list already simply gets the font).
// A box answers every font change by building its popup list (a window with a list view) at
// once, though most boxes are never opened; the list a box builds when it is first opened takes
// the box's font from the box, so a fresh box can do without that first change.
class FreshComboBoxFont : public QObject
{
public:
    static void apply(QComboBox *box, const QFont &font);
    // The font of boxes that show their entries in the normal weight under bold group titles:
    // only weight and boldness are set, the rest comes from the parent.
    static QFont normalWeight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FreshComboBoxFont() = default;
};
