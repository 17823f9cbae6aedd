#include "settings/widgets/slidermanager.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QSlider>
#include <QWidget>
#include <QtTest>

// What the slider adds to the integer editor it shares with the spin box (tst_spinboxmanager).
class TestSliderManager : public QObject
{
    Q_OBJECT

private slots:
    // Editors without a parent go with their manager, later.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void editorIsAHorizontalSliderWithTicksAbove()
    {
        QWidget page;
        SliderManager manager(&page, nullptr);
        auto *slider = qobject_cast<QSlider *>(manager.widget());
        QVERIFY(slider);
        QCOMPARE(slider->parentWidget(), &page);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    }

    // The tool tip shows what the user moved to; a value set by code leaves the old number.
    void toolTipFollowsTheUserOnly()
    {
        QWidget page;
        SliderManager manager(&page, nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        manager.setup(QJsonDocument::fromJson(R"({"min": 0, "max": 100, "step": 5})").object(), 30);
        QVERIFY(manager.widget()->toolTip().isEmpty());

        QTest::keyClick(manager.widget(), Qt::Key_Right);
        QCOMPARE(manager.localValue(), QVariant(35));
        QCOMPARE(manager.widget()->toolTip(), QStringLiteral("35"));

        QSignalSpy changes(&manager, &WidgetManager::localValueChanged);
        manager.setLocalValue(80);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(manager.localValue(), QVariant(80));
        QCOMPARE(manager.widget()->toolTip(), QStringLiteral("35"));

        QTest::keyClick(manager.widget(), Qt::Key_Left);
        QCOMPARE(manager.widget()->toolTip(), QStringLiteral("75"));
    }
};

QTEST_MAIN(TestSliderManager)
#include "tst_slidermanager.moc"
