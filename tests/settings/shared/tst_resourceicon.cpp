#include "settings/shared/resourceicon.h"

#include "iconcomparison.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

class TestResourceIcon : public QObject
{
    Q_OBJECT

private slots:
    void picturesLoadOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("alias without suffix") << QStringLiteral(":/icons/undo");
        QTest::newRow("file with suffix") << QStringLiteral(":/icons/exit.svg");
        QTest::newRow("png picture") << QStringLiteral(":/LogPlayerWidget/img/folder.png");
    }

    // Every page asks for the same tool-button pictures: the second request shares the first
    // icon instead of reading the picture again, and draws what a freshly loaded icon draws.
    void picturesLoadOnce()
    {
        QFETCH(QString, name);
        const QIcon first = ResourceIcon::get(name);
        QVERIFY(!first.isNull());
        const QIcon second = ResourceIcon::get(name);
        QCOMPARE(second.cacheKey(), first.cacheKey());
        const QImage drawn = second.pixmap(24, 24).toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, QIcon(name).pixmap(24, 24).toImage());
    }

    // A checkable button's icon: each state draws its own picture, and the pair is made once.
    void twoStatePicturesLoadOnce()
    {
        const QString off = QStringLiteral(":/PlotWidget/pause");
        const QString on = QStringLiteral(":/PlotWidget/play");
        const QIcon icon = ResourceIcon::twoState(off, on);
        QCOMPARE(ResourceIcon::twoState(off, on).cacheKey(), icon.cacheKey());
        const QImage offDrawn = icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off).toImage();
        const QImage onDrawn = icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::On).toImage();
        QVERIFY(!offDrawn.isNull());
        QVERIFY(offDrawn != onDrawn);
        QCOMPARE(offDrawn, QIcon(off).pixmap(24, 24).toImage());
        QCOMPARE(onDrawn, QIcon(on).pixmap(24, 24).toImage());
        // The pair is not the first picture's own icon, nor the pair the other way round.
        QVERIFY(ResourceIcon::get(off).cacheKey() != icon.cacheKey());
        QVERIFY(ResourceIcon::twoState(on, off).cacheKey() != icon.cacheKey());
        // A pair with a missing picture is not kept.
        const QString missing = QStringLiteral(":/icons/no_such_picture");
        QVERIFY(ResourceIcon::twoState(off, missing).cacheKey() != ResourceIcon::twoState(off, missing).cacheKey());
    }

    void answersAsPlainIcon_data()
    {
        QTest::addColumn<QString>("off");
        QTest::addColumn<QString>("on");
        IconComparison::addPictureRows();
    }

    // Icons read their pictures when first asked; whatever is asked, in every mode, state and
    // size, is answered as by the icon built the plain way from the same pictures.
    void answersAsPlainIcon()
    {
        QFETCH(QString, off);
        QFETCH(QString, on);
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        QIcon plain;
        if (on.isEmpty()) {
            plain = QIcon(off);
        } else {
            plain.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
            plain.addFile(on, QSize(), QIcon::Normal, QIcon::On);
        }
        const QIcon icon = on.isEmpty() ? ResourceIcon::get(off) : ResourceIcon::twoState(off, on);
        const QString difference = IconComparison::difference(icon, plain);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A name that names no picture draws nothing, as a plain QIcon of it, and is not kept: a
    // picture registered later under that name would otherwise never show.
    void missingPictureIsNotKept()
    {
        const QString name = QStringLiteral(":/icons/no_such_picture");
        const QIcon first = ResourceIcon::get(name);
        QVERIFY(first.pixmap(24, 24).isNull());
        QVERIFY(ResourceIcon::get(name).cacheKey() != first.cacheKey());
        QVERIFY(ResourceIcon::get(QString()).isNull());
    }
};

QTEST_MAIN(TestResourceIcon)
#include "tst_resourceicon.moc"
