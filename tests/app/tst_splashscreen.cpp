#include "app/startup/splashscreen.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QProxyStyle>
#include <QStyleOptionProgressBar>
#include <QTranslator>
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

    // The picture is the one a pixmap loaded from the file gives: same size, depth, alpha,
    // pixel ratio and pixels, so the window shows it and sizes itself as before.
    void showsThePictureAPixmapLoadsFromTheFile()
    {
        const QPixmap loaded(QStringLiteral(":/images/splash_screen_qvr"));
        QVERIFY(!loaded.isNull());
        SplashScreen splash;
        const QPixmap shown = splash.pixmap();
        QCOMPARE(shown.size(), loaded.size());
        QCOMPARE(shown.depth(), loaded.depth());
        QCOMPARE(shown.hasAlpha(), loaded.hasAlpha());
        QCOMPARE(shown.hasAlphaChannel(), loaded.hasAlphaChannel());
        QCOMPARE(shown.devicePixelRatio(), loaded.devicePixelRatio());
        QCOMPARE(shown.isQBitmap(), loaded.isQBitmap());
        const QImage shownImage = shown.toImage();
        const QImage loadedImage = loaded.toImage();
        QCOMPARE(shownImage.format(), loadedImage.format());
        QCOMPARE(shownImage.devicePixelRatio(), loadedImage.devicePixelRatio());
        QVERIFY(shownImage == loadedImage);
        QCOMPARE(splash.testAttribute(Qt::WA_TranslucentBackground), loaded.hasAlpha());
        QCOMPARE(splash.size(), loaded.size());
        QCOMPARE(splash.progressBarRect(), QRect(QPoint(5, loaded.height() - 50),
                                                 QPoint(loaded.width() - 6, loaded.height() - 41)));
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

    // Whatever part is painted again, the shown splash is pixel by pixel the picture with the
    // message, as the base splash draws them, and the bar the style draws over it.
    void showsWhatAWholePaintShows_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("steps only") << "";
        QTest::newRow("bottom strip") << "bottom";
        QTest::newRow("bottom left corner") << "corner";
        QTest::newRow("whole") << "whole";
        QTest::newRow("language installed") << "language";
    }

    void showsWhatAWholePaintShows()
    {
        QFETCH(QString, part);
        SplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        for (int value : {0, 10, 45, 70})
            splash.setProgress(value);
        const QSize size = splash.size();
        if (part == QLatin1String("bottom"))
            splash.QWidget::repaint(0, size.height() - 30, size.width(), 30);
        else if (part == QLatin1String("corner"))
            splash.QWidget::repaint(0, size.height() - 20, 20, 20);
        else if (part == QLatin1String("whole"))
            splash.QWidget::repaint();
        else if (part == QLatin1String("language"))
            QVERIFY(changeLanguageOnce());
        const QImage shown = splash.screen()->grabWindow(splash.winId()).toImage().convertToFormat(QImage::Format_RGB32);

        QSplashScreen plain(splash.pixmap());
        plain.setStyle(splash.style());
        plain.showMessage(QStringLiteral("Loading..."), Qt::AlignBottom | Qt::AlignLeft, Qt::black);
        QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            QStyleOptionProgressBar bar;
            bar.initFrom(&splash);
            bar.state = QStyle::State_Enabled;
            bar.minimum = 0;
            bar.maximum = 100;
            bar.progress = 70;
            bar.textVisible = false;
            bar.rect = QRect(QPoint(5, size.height() - 50), QPoint(size.width() - 6, size.height() - 41));
            splash.style()->drawControl(QStyle::CE_ProgressBar, &bar, &painter, &splash);
        }
        QCOMPARE(shown.size(), expected.size());
        // The style's antialiased frame reaches a pixel beyond the bar's rectangle, where a step
        // does not paint: that thin band keeps what the first whole paint put there.
        const QRect bar = splash.progressBarRect();
        const QRect band = bar.adjusted(-2, -2, 2, 2);
        QStringList differing;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint point(x, y);
                if (band.contains(point) && !bar.contains(point))
                    continue;
                if (shown.pixel(point) != expected.pixel(point))
                    differing << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.mid(0, 20).join(QLatin1Char(' '))));
        // The message is there at all: the reference differs from the bare picture.
        QVERIFY(expected != splash.pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Nothing on the splash is translated: a language installed while it shows does not
    // paint it again.
    void languageChangePaintsNothing()
    {
        SplashScreen splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        splash.setProgress(40);
        QCoreApplication::processEvents();
        struct Filter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
        } filter;
        splash.installEventFilter(&filter);
        QVERIFY(changeLanguageOnce());
        splash.removeEventFilter(&filter);
        QCOMPARE(filter.paints, 0);
        QCOMPARE(splash.progress(), 40);
    }

private:
    // Installs a catalogue of the application and removes it again, letting the changes run.
    static bool changeLanguageOnce()
    {
        QTranslator catalogue;
        if (!catalogue.load(QStringLiteral("ja"), QStringLiteral(":/translations_tavo")))
            return false;
        QCoreApplication::installTranslator(&catalogue);
        QCoreApplication::processEvents();
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::processEvents();
        return true;
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
