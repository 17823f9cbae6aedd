#include "app/startup/splashscreen.h"

#include <QImage>
#include <QProxyStyle>
#include <QStyleOptionProgressBar>
#include <QtTest>

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void clampsProgress_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("middle") << 40 << 40;
        QTest::newRow("full") << 100 << 100;
        QTest::newRow("above") << 150 << 100;
        QTest::newRow("below") << -5 << 0;
    }

    void clampsProgress()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        SplashScreen splash;
        splash.setProgress(value);
        QCOMPARE(splash.progress(), shown);
    }

    void showsLoadingMessageOverThePicture()
    {
        SplashScreen splash;
        QCOMPARE(splash.message(), QStringLiteral("Loading..."));
        QVERIFY(!splash.pixmap().isNull());
        QCOMPARE(splash.cursor().shape(), Qt::BusyCursor);
    }

    // The bar goes to the style as a plain 0..100 bar without text, in x 5 .. w-6 and
    // y h-50 .. h-41 of the picture.
    void drawsTheBarAboveTheBottomEdge_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << 0;
        QTest::newRow("partly") << 45;
        QTest::newRow("full") << 100;
    }

    void drawsTheBarAboveTheBottomEdge()
    {
        QFETCH(int, value);
        struct RecordingStyle : QProxyStyle {
            QList<QStyleOptionProgressBar> bars;
            void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const override
            {
                if (element == CE_ProgressBar)
                    const_cast<RecordingStyle *>(this)->bars.append(*qstyleoption_cast<const QStyleOptionProgressBar *>(option));
                QProxyStyle::drawControl(element, option, painter, widget);
            }
        };
        auto *style = new RecordingStyle;
        SplashScreen splash;
        splash.setStyle(style);
        splash.setProgress(value);
        const QSize size = splash.pixmap().size();
        const QImage image = splash.grab().toImage();
        QVERIFY(!style->bars.isEmpty());
        const QStyleOptionProgressBar bar = style->bars.last();
        QCOMPARE(bar.rect.left(), 5);
        QCOMPARE(bar.rect.right(), size.width() - 6);
        QCOMPARE(bar.rect.top(), size.height() - 50);
        QCOMPARE(bar.rect.bottom(), size.height() - 41);
        QCOMPARE(bar.minimum, 0);
        QCOMPARE(bar.maximum, 100);
        QCOMPARE(bar.progress, value);
        QVERIFY(!bar.textVisible);
        QVERIFY(!bar.invertedAppearance);
        QCOMPARE(bar.state, QStyle::State_Enabled);
        // Painted over the picture, not beside it.
        QCOMPARE(image.size(), size);
        splash.setStyle(nullptr);
        delete style;
    }

    // The constructor of the main window keeps the event loop from running: each step must
    // be painted when it is set.
    void repaintsAtOnce()
    {
        SplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QList<int> painted;
        QList<QRegion> regions;
        struct Filter : QObject {
            SplashScreen *splash;
            QList<int> *painted;
            QList<QRegion> *regions;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint) {
                    painted->append(splash->progress());
                    regions->append(static_cast<QPaintEvent *>(event)->region());
                }
                return false;
            }
        } filter;
        filter.splash = &splash;
        filter.painted = &painted;
        filter.regions = &regions;
        splash.installEventFilter(&filter);
        splash.setProgress(30);
        splash.setProgress(60);
        splash.removeEventFilter(&filter);
        QCOMPARE(painted, (QList<int>{30, 60}));
        // Each paint covers the whole bar.
        for (const QRegion &region : regions)
            QVERIFY((QRegion(splash.progressBarRect()) - region).isEmpty());
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
