#include "settings/shared/deferrediconengine.h"

#include "iconcomparison.h"

#include <QApplication>
#include <QDataStream>
#include <QDirIterator>
#include <QFile>
#include <QToolButton>
#include <QtTest>

namespace {

QIcon plainIcon(const QString &off, const QString &on)
{
    if (on.isEmpty())
        return QIcon(off);
    QIcon icon;
    icon.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

DeferredIconEngine *deferredEngine(const QString &off, const QString &on)
{
    return on.isEmpty() ? new DeferredIconEngine(off) : new DeferredIconEngine(off, on);
}

} // namespace

// Runs on a screen of pixel ratio 2, where every icon's pixmap is asked at twice its size and
// its pixel ratio is worked out from the engine's actual sizes; tst_resourceicon compares the
// same icons at pixel ratio 1.
class TestDeferredIconEngine : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        qputenv("QT_SCALE_FACTOR", "2");
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("off");
        QTest::addColumn<QString>("on");
        IconComparison::addPictureRows();
        QTest::newRow("two states, svg files") << QStringLiteral(":/icons/connect_icon.svg")
                                               << QStringLiteral(":/icons/disconnect_icon.svg");
        QTest::newRow("two states, off missing") << QStringLiteral(":/icons/no_such_picture")
                                                 << QStringLiteral(":/PlotWidget/play");
    }

    // The icon answers every question as the icon built the plain way from the same pictures.
    void pictures()
    {
        QFETCH(QString, off);
        QFETCH(QString, on);
        const QIcon icon(deferredEngine(off, on));
        const QString difference = IconComparison::difference(icon, plainIcon(off, on));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void firstQuestion_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("reads");
        QTest::newRow("pixmap") << 0 << true;
        QTest::newRow("paint") << 1 << true;
        QTest::newRow("actual size") << 2 << true;
        QTest::newRow("available sizes") << 3 << true;
        QTest::newRow("null-ness") << 4 << false;
        QTest::newRow("name") << 5 << true;
        QTest::newRow("stream") << 6 << true;
        QTest::newRow("a picture added to a copy") << 7 << true;
    }

    // Copying the icon, handing it to a button and laying the button out reads no picture;
    // whatever is asked first is answered as the plain icon answers it (reading the pictures, but
    // for the null-ness of existing ones), and so is everything after.
    void firstQuestion()
    {
        QFETCH(int, question);
        QFETCH(bool, reads);
        const QString off = QStringLiteral(":/PlotWidget/flip_forward");
        const QString on = QStringLiteral(":/PlotWidget/flip_backward");
        auto *engine = new DeferredIconEngine(off, on);
        const QIcon icon(engine);
        QIcon plain = plainIcon(off, on);
        QToolButton button;
        button.setIcon(icon);
        QToolButton plainButton;
        plainButton.setIcon(plain);
        QCOMPARE(button.sizeHint(), plainButton.sizeHint());
        QIcon copy = icon;
        QVERIFY(!engine->isBuilt());

        const QSize size(24, 24);
        switch (question) {
        case 0:
            QCOMPARE(icon.pixmap(size, QIcon::Disabled, QIcon::On).toImage(),
                     plain.pixmap(size, QIcon::Disabled, QIcon::On).toImage());
            break;
        case 1:
            QCOMPARE(IconComparison::painted(icon, size, 2.0, QIcon::Selected, QIcon::Off),
                     IconComparison::painted(plain, size, 2.0, QIcon::Selected, QIcon::Off));
            break;
        case 2:
            QCOMPARE(icon.actualSize(QSize(200, 100)), plain.actualSize(QSize(200, 100)));
            break;
        case 3:
            QCOMPARE(icon.availableSizes(QIcon::Normal, QIcon::On), plain.availableSizes(QIcon::Normal, QIcon::On));
            break;
        case 4:
            QCOMPARE(icon.isNull(), plain.isNull());
            QVERIFY(!plain.isNull());
            break;
        case 5:
            QCOMPARE(icon.name(), plain.name());
            break;
        case 6: {
            const QByteArray bytes = IconComparison::streamed(icon);
            QCOMPARE(bytes, IconComparison::streamed(plain));
            // Read back, it is the plain icon read back.
            QIcon read;
            QDataStream in(bytes);
            in >> read;
            QIcon plainRead;
            const QByteArray plainBytes = IconComparison::streamed(plain);
            QDataStream plainIn(plainBytes);
            plainIn >> plainRead;
            QVERIFY(!read.isNull());
            const QString difference = IconComparison::difference(read, plainRead);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            break;
        }
        case 7: {
            QPixmap red(24, 24);
            red.fill(Qt::red);
            copy.addPixmap(red, QIcon::Active, QIcon::On);
            plain.addPixmap(red, QIcon::Active, QIcon::On);
            // The copy took the picture; the icon it was copied from and the button's did not.
            const QString copied = IconComparison::difference(copy, plain);
            QVERIFY2(copied.isEmpty(), qPrintable(copied));
            QVERIFY(icon.pixmap(size, QIcon::Active, QIcon::On).toImage()
                    != copy.pixmap(size, QIcon::Active, QIcon::On).toImage());
            break;
        }
        }
        QCOMPARE(engine->isBuilt(), reads);
        const QString difference = IconComparison::difference(icon, plainIcon(off, on));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const QString shown = IconComparison::difference(button.icon(), plainIcon(off, on));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    }

    // Null-ness is answered before reading for pictures that exist: for every picture the
    // application ships it is what the plain icon answers, and so is it for missing pictures.
    void nullnessBeforeReading()
    {
        QStringList names{QStringLiteral(":/icons/no_such_picture"), QStringLiteral(":/icons/no_such_picture.svg")};
        QDirIterator pictures(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QString name = pictures.next();
            if (!name.startsWith(QLatin1String(":/qt-project.org/")))
                names.append(name);
        }
        QVERIFY(names.contains(QStringLiteral(":/icons/undo")));
        for (const QString &name : qAsConst(names)) {
            auto *engine = new DeferredIconEngine(name);
            const QIcon icon(engine);
            QVERIFY2(icon.isNull() == QIcon(name).isNull(), qPrintable(name));
            QVERIFY2(engine->isBuilt() == !QFile::exists(name), qPrintable(name));
        }
    }

    // Pictures added to an unshared icon go to it, as to a plain one, before and after reading.
    void picturesAdded()
    {
        const QString name = QStringLiteral(":/icons/undo");
        QPixmap blue(16, 16);
        blue.fill(Qt::blue);
        for (bool readFirst : {false, true}) {
            auto *engine = new DeferredIconEngine(name);
            QIcon icon(engine);
            QIcon plain(name);
            if (readFirst)
                QCOMPARE(icon.actualSize(QSize(16, 16)), plain.actualSize(QSize(16, 16)));
            QCOMPARE(engine->isBuilt(), readFirst);
            icon.addPixmap(blue, QIcon::Disabled, QIcon::Off);
            plain.addPixmap(blue, QIcon::Disabled, QIcon::Off);
            icon.addFile(QStringLiteral(":/icons/redo"), QSize(), QIcon::Normal, QIcon::On);
            plain.addFile(QStringLiteral(":/icons/redo"), QSize(), QIcon::Normal, QIcon::On);
            const QString difference = IconComparison::difference(icon, plain);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
};

QTEST_MAIN(TestDeferredIconEngine)
#include "tst_deferrediconengine.moc"
