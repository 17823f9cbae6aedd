/*
 * Drives a real colour button and checks its two sides: the icon painted for a colour, pixel by
 * pixel, and the click that asks for a new colour. ScriptedPrompts answers in place of the dialog
 * and records what was asked, so the click test runs without a user.
 */
#include <QtTest>

#include "monitor/plotpanel/colorbutton.h"
#include "scriptedprompts.h"

// The colour button: the icon it shows for a colour and the colour dialog behind it.
class TestColorButton : public QObject
{
    Q_OBJECT

private slots:
    void iconShowsColourInsideATransparentFrame_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque") << QColor(10, 200, 30);
        QTest::newRow("half transparent") << QColor(255, 0, 0, 128);
    }

    void iconShowsColourInsideATransparentFrame()
    {
        QFETCH(QColor, color);
        ColorButton button;
        // A new button already reports white but has no icon until setColor() is called.
        QVERIFY(button.icon().isNull());
        QCOMPARE(button.color(), QColor(Qt::white));

        button.setColor(color);
        QCOMPARE(button.color(), color);
        QCOMPARE(button.iconSize(), QSize(16, 12));
        const QImage image = button.icon().pixmap(QSize(16, 12)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(16, 12));
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The outermost pixel on each side must be fully transparent, which leaves 14 by
                // 10 pixels of colour. The half transparent row expects 0x80FF0000 there, so alpha
                // must reach the icon unchanged.
                const bool frame = x == 0 || y == 0 || x == 15 || y == 11;
                const QRgb expected = frame ? 0u : color.rgba();
                QVERIFY2(image.pixel(x, y) == expected,
                         qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16)));
            }
        }
    }

    void clickPicksAColourOrChangesNothing_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<bool>("picked");
        QTest::newRow("picked with alpha") << QColor(1, 2, 3, 40) << true;
        // An invalid colour is what a cancelled colour dialog returns.
        QTest::newRow("cancelled") << QColor() << false;
    }

    void clickPicksAColourOrChangesNothing()
    {
        QFETCH(QColor, answer);
        QFETCH(bool, picked);
        ScriptedPrompts prompts;
        prompts.colorAnswers.append(answer);
        ColorButton button;
        button.setColor(QColor(Qt::green));
        // An auto-default button could be pressed by Enter in a surrounding dialog.
        QVERIFY(!button.autoDefault());
        // The spies start after setColor(), so they count signals of the click alone.
        QSignalSpy changed(&button, &ColorButton::changed);
        QSignalSpy colorChanged(&button, &ColorButton::colorChanged);

        QTest::mouseClick(&button, Qt::LeftButton);

        QCOMPARE(prompts.colorRequests.size(), 1);
        QCOMPARE(prompts.colorRequests.first().initial, QColor(Qt::green));
        QCOMPARE(prompts.colorRequests.first().title, QStringLiteral("Select Color"));
        QCOMPARE(button.color(), picked ? answer : QColor(Qt::green));
        QCOMPARE(changed.count(), picked ? 1 : 0);
        QCOMPARE(colorChanged.count(), picked ? 1 : 0);
        if (picked)
            QCOMPARE(colorChanged.first().first().value<QColor>(), answer);
    }
};

QTEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
