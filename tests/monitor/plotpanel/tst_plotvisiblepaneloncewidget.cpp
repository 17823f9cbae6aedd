/*
 * Checks one panel row on its own, without the panel or a plot. The tests set the row up with
 * setRow(), reach its parts by object name, operate them as a user would and then compare the
 * parts, their icons and the emitted signals. Visibility is mostly asked relative to the row, and
 * icons are compared as rendered pictures, because neither a window on screen nor an icon's
 * identity would give a usable answer.
 */
#include <QtTest>

#include "monitor/plotpanel/colorbutton.h"
#include "monitor/plotpanel/plotvisiblepaneloncewidget.h"
#include "scriptedprompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

namespace {

// Searches the whole tree below the row and gives null if the name or the type doesn't fit. Names
// must match the form exactly, including the spelling "colorButon".
template<typename T>
T *part(const QWidget &row, const char *name)
{
    return row.findChild<T *>(QLatin1String(name));
}

// isVisibleTo() tells whether the part would show if the row did, so it also works in tests that
// never show the window. A missing part counts as not shown.
bool shown(const QWidget &row, const char *name)
{
    const auto *widget = part<QWidget>(row, name);
    return widget && widget->isVisibleTo(&row);
}

// QIcon has no comparison of its own, so icons are compared as 16 by 16 pictures. pixmap() renders
// the normal, off picture by default, hence a button passes only if its icon is really exchanged
// on a switch.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

QImage resourceIcon(const char *name)
{
    return iconImage(QIcon(QLatin1String(name)));
}

} // namespace

// One row of the plot layer panel: which parts each display mode shows and how its switches
// and colour announce themselves.
class TestPlotVisiblePanelOnceWidget : public QObject
{
    Q_OBJECT

private slots:
    void displayModeChoosesParts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("colorButton");
        QTest::addColumn<bool>("visibleButton");
        QTest::addColumn<bool>("deadZone");
        // 0: zone rows; 1: detection rows.
        QTest::newRow("0") << 0 << false << false << false;
        QTest::newRow("1") << 1 << true << false << false;
        QTest::newRow("2") << 2 << false << true << false;
        QTest::newRow("4") << 4 << false << false << true;
        // The mode is a sum of bits: 1 brings the colour button, 2 the eye button with its label,
        // 4 the dead-zone button. 7 = 1 + 2 + 4 has all three, so the bits don't exclude each
        // other.
        QTest::newRow("7") << 7 << true << true << true;
    }

    void displayModeChoosesParts()
    {
        QFETCH(int, mode);
        QFETCH(bool, colorButton);
        QFETCH(bool, visibleButton);
        QFETCH(bool, deadZone);
        QWidget parent;
        PlotVisiblePanelOnceWidget row(&parent, true);
        row.setRow(QStringLiteral("Warning2"), QColor(1, 2, 3), mode);

        QCOMPARE(shown(row, "colorButon"), colorButton);
        // Colour button and colour label take turns, and so do the check box and the eye button
        // with its label; the name therefore appears once in each mode.
        QCOMPARE(shown(row, "colorLabel"), !colorButton);
        QCOMPARE(shown(row, "visibleCheckButton"), visibleButton);
        QCOMPARE(shown(row, "visibleLabel"), visibleButton);
        QCOMPARE(shown(row, "visibleCheckBox"), !visibleButton);
        QCOMPARE(shown(row, "deadZoneCheckButton"), deadZone);
        // Name and colour must reach the hidden parts as well, whichever of them the mode shows.
        QCOMPARE(part<QCheckBox>(row, "visibleCheckBox")->text(), QStringLiteral("Warning2"));
        QCOMPARE(part<QLabel>(row, "visibleLabel")->text(), QStringLiteral("Warning2"));
        const QLabel *label = part<QLabel>(row, "colorLabel");
        QCOMPARE(label->palette().color(label->backgroundRole()), QColor(1, 2, 3));
        // Without auto-fill the label would not paint the background colour set in its palette.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(part<ColorButton>(row, "colorButon")->color(), QColor(1, 2, 3));
    }

    void formAsBuilt()
    {
        // setRow() is not called here, so texts and sizes are those the form itself brings.
        PlotVisiblePanelOnceWidget row(nullptr, false);
        QCOMPARE(row.objectName(), QStringLiteral("PlotVisiblePanelOnceWidget"));
        QCOMPARE(row.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(part<QWidget>(row, "colorLabel")->size(), QSize(45, 20));
        QCOMPARE(part<QWidget>(row, "colorButon")->size(), QSize(45, 20));
        QCOMPARE(part<QWidget>(row, "colorButon")->toolTip(), QStringLiteral("ChangeColor"));
        QCOMPARE(part<QWidget>(row, "deadZoneCheckButton")->toolTip(), QStringLiteral("DeadZoneVisibility"));
        QCOMPARE(part<QCheckBox>(row, "visibleCheckBox")->text(), QStringLiteral("Visible"));
        // The switches in the order the row shows them.
        QStringList order;
        // children() follows the order in which the parts were added and also holds objects that
        // are no widgets, such as a layout; these are skipped.
        for (QObject *child : part<QWidget>(row, "frame")->children()) {
            if (child->isWidgetType())
                order.append(child->objectName());
        }
        QCOMPARE(order, (QStringList{"colorLabel", "colorButon", "visibleCheckBox", "visibleLabel",
                                     "visibleCheckButton", "deadZoneCheckButton"}));
    }

    void switchesFollowEachOtherAndAnnounceOnce_data()
    {
        QTest::addColumn<bool>("initial");
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("shown, check box") << true << false;
        QTest::newRow("shown, eye button") << true << true;
        QTest::newRow("hidden, check box") << false << false;
        QTest::newRow("hidden, eye button") << false << true;
    }

    void switchesFollowEachOtherAndAnnounceOnce()
    {
        QFETCH(bool, initial);
        QFETCH(bool, viaButton);
        QWidget parent;
        PlotVisiblePanelOnceWidget row(&parent, initial);
        // Mode 2 shows the eye button and mode 0 the check box, so the switch that is operated is
        // the one on view.
        row.setRow(QStringLiteral("Range"), Qt::blue, viaButton ? 2 : 0);
        parent.show();
        auto *box = part<QCheckBox>(row, "visibleCheckBox");
        auto *button = part<QToolButton>(row, "visibleCheckButton");
        QCOMPARE(row.isVisibleChecked(), initial);
        QCOMPARE(button->isChecked(), initial);
        QCOMPARE(iconImage(button->icon()), resourceIcon(initial ? ":/REzadOdo/on" : ":/REzadOdo/off"));
        // Created after setRow(), so the count below belongs to the click alone.
        QSignalSpy visible(&row, &PlotVisiblePanelOnceWidget::visibleCheckChanged);

        if (viaButton)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->click();

        // Operating one switch moves the other too, and that second change must not be announced
        // again. Starting shown, a click on the check box clears both switches and sends a single
        // false.
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.first().first().toBool(), !initial);
        QCOMPARE(row.isVisibleChecked(), !initial);
        QCOMPARE(box->isChecked(), !initial);
        QCOMPARE(button->isChecked(), !initial);
        QCOMPARE(iconImage(button->icon()), resourceIcon(initial ? ":/REzadOdo/off" : ":/REzadOdo/on"));
    }

    void deadZoneSwitch()
    {
        QWidget parent;
        PlotVisiblePanelOnceWidget row(&parent, true);
        row.setRow(QStringLiteral("Protection1"), Qt::red, 4);
        parent.show();
        auto *button = part<QToolButton>(row, "deadZoneCheckButton");
        QVERIFY(!button->isChecked());
        QCOMPARE(iconImage(button->icon()), resourceIcon(":/REzadOdo/deadZoneOff"));
        QSignalSpy deadZone(&row, &PlotVisiblePanelOnceWidget::deadZoneCheckChanged);
        QSignalSpy visible(&row, &PlotVisiblePanelOnceWidget::visibleCheckChanged);

        // Three clicks give true, false, true. The odd number leaves the switch on, so the icon at
        // the end must differ from the one at the start.
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(deadZone.count(), 3);
        QCOMPARE(deadZone.at(0).first().toBool(), true);
        QCOMPARE(deadZone.at(1).first().toBool(), false);
        QCOMPARE(deadZone.at(2).first().toBool(), true);
        QCOMPARE(iconImage(button->icon()), resourceIcon(":/REzadOdo/deadZoneOn"));
        // The dead-zone switch works apart from the visibility switch, which stays on and silent.
        QCOMPARE(visible.count(), 0);
        QVERIFY(row.isVisibleChecked());
    }

    void pickedColourReachesLabelAndListeners()
    {
        ScriptedPrompts prompts;
        prompts.colorAnswers = {QColor(0x12, 0x34, 0x56, 0x78)};
        QWidget parent;
        PlotVisiblePanelOnceWidget row(&parent, false);
        row.setRow(QStringLiteral("*Warning1"), QColor(QStringLiteral("#aa00ff")), 1);
        parent.show();
        QSignalSpy color(&row, &PlotVisiblePanelOnceWidget::colorChanged);

        QTest::mouseClick(part<ColorButton>(row, "colorButon"), Qt::LeftButton);

        QCOMPARE(prompts.colorRequests.size(), 1);
        QCOMPARE(prompts.colorRequests.first().initial, QColor(QStringLiteral("#aa00ff")));
        QCOMPARE(color.count(), 1);
        QCOMPARE(color.first().first().value<QColor>(), QColor(0x12, 0x34, 0x56, 0x78));
        // Mode 1 hides this label, yet it must follow the picked colour, alpha included.
        const QLabel *label = part<QLabel>(row, "colorLabel");
        QCOMPARE(label->palette().color(label->backgroundRole()), QColor(0x12, 0x34, 0x56, 0x78));
    }
};

QTEST_MAIN(TestPlotVisiblePanelOnceWidget)
#include "tst_plotvisiblepaneloncewidget.moc"
