/*
 * Checks the about dialog's text, window properties and closing. The text depends on the
 * application's name and version, which belong to the whole process, so they are set once before
 * the tests and a test that changes the version puts it back.
 */
#include "app/dialogs/aboutdialog.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
    }

    void composesNameMakerVersionRevisionAndDate()
    {
        AboutDialog dialog;
        QCOMPARE(dialog.aboutText(),
                 QStringLiteral("QVR Zonewright by TAVO Corporation\nVersion: 0.0.0 (Rev 2663)\n2024-11-29\n"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About this application"));
        QVERIFY(dialog.isModal());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.findChild<QLabel *>("sensorIcon")->pixmap(Qt::ReturnByValue).isNull());
    }

    void composesAgainOnALanguageChange()
    {
        AboutDialog dialog;
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the text can be checked on the next
        // line.
        QCoreApplication::sendEvent(&dialog, &change);
        QVERIFY(dialog.aboutText().contains(QStringLiteral("Version: 1.2.3 (Rev 2663)\n")));
        QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
    }

    void closesFromItsButton()
    {
        AboutDialog dialog;
        // Shown first, because a dialog that was never shown is not visible either and the check
        // would pass without the click.
        dialog.show();
        QTest::mouseClick(dialog.findChild<QToolButton *>("closeButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
