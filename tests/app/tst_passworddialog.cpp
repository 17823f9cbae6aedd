/*
 * Types into a PasswordDialog, presses its buttons and checks its warnings, signals, texts, window
 * size and the clearing of its fields. The widgets are reached by object name through small
 * helpers. Where a test needs exec(), which blocks, the typing is queued on a zero timer and runs
 * inside the dialog's own event loop. Tests that use open() or show() type directly, since those
 * calls return at once.
 */
#include "app/dialogs/passworddialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestPasswordDialog : public QObject
{
    Q_OBJECT

private:
    // Gives null when no line edit has this object name, so renaming a widget in the form breaks
    // the tests that use it.
    static QLineEdit *field(PasswordDialog &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QLatin1String(name));
    }
    static QLabel *label(PasswordDialog &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(QLatin1String(name));
    }
    static void pressOk(PasswordDialog &dialog)
    {
        // click() does nothing on a disabled button, so this also relies on the button box being
        // enabled.
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    }
    // Opens the dialog as its owner does and types into it while it runs.
    static void run(PasswordDialog &dialog, const QString &password, const QString &retype)
    {
        // The timer must be set before exec(), which does not return until the dialog finishes.
        // exec() also returns after a refused entry, although the dialog is then visible again, so
        // the caller has to hide it.
        QTimer::singleShot(0, &dialog, [&dialog, password, retype] {
            QTest::keyClicks(field(dialog, "password"), password);
            QTest::keyClicks(field(dialog, "retype"), retype);
            pressOk(dialog);
        });
        dialog.exec();
    }

private slots:
    void checksTheEntry_data()
    {
        // Mode 0 logs in and 1 changes the password; the test casts the number to PasswordMode.
        // The logins and changes columns are the expected counts of the two success signals, and
        // an empty warning means the entry is accepted.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("retype");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("logins");
        QTest::addColumn<int>("changes");
        QTest::newRow("login empty") << 0 << "" << "" << "Password is empty." << 0 << 0;
        QTest::newRow("login seven") << 0 << "1234567" << "" << "Password needs 8 characters." << 0 << 0;
        QTest::newRow("login eight") << 0 << "12345678" << "" << "" << 1 << 0;
        // Both fields are checked for length before they are compared: 12345678 with 1234567 warns
        // about 8 characters, not about a mismatch. An empty retype gets the empty warning even
        // though the first field is complete.
        QTest::newRow("change short retype") << 1 << "12345678" << "1234567" << "Password needs 8 characters." << 0 << 0;
        QTest::newRow("change empty retype") << 1 << "12345678" << "" << "Password is empty." << 0 << 0;
        QTest::newRow("change mismatch") << 1 << "12345678" << "87654321"
                                         << "Password and confirmation do not match." << 0 << 0;
        QTest::newRow("change equal") << 1 << "12345678" << "12345678" << "" << 0 << 1;
        QTest::newRow("change short first") << 1 << "123" << "12345678" << "Password needs 8 characters." << 0 << 0;
    }

    void checksTheEntry()
    {
        QFETCH(int, mode);
        QFETCH(QString, password);
        QFETCH(QString, retype);
        QFETCH(QString, warning);
        QFETCH(int, logins);
        QFETCH(int, changes);
        PasswordDialog dialog;
        dialog.setPasswordMode(PasswordDialog::PasswordMode(mode), false);
        QSignalSpy login(&dialog, &PasswordDialog::passwordSizeCorrected);
        QSignalSpy change(&dialog, &PasswordDialog::newPasswordSizeCorrected);
        run(dialog, password, retype);
        QCOMPARE(login.count(), logins);
        QCOMPARE(change.count(), changes);
        // The argument is read just when a signal is expected, because first() on an empty spy is
        // not allowed.
        if (logins)
            QCOMPARE(login.first().first().toString(), password);
        if (changes)
            QCOMPARE(change.first().first().toString(), password);
        // Asked relative to the dialog, because an accepted entry has closed it and a plain
        // isVisible() would then be false for each child.
        QCOMPARE(label(dialog, "warning")->isVisibleTo(&dialog), !warning.isEmpty());
        if (!warning.isEmpty()) {
            QCOMPARE(label(dialog, "warning")->text(), warning);
            // Shown again for another try, with both fields empty and OK usable.
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
        } else {
            QVERIFY(!dialog.isVisible());
            // An accepted entry leaves the dialog closed with its buttons disabled, so the same
            // entry cannot be confirmed twice.
            QVERIFY(!dialog.findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
        }
        // The fields are emptied for accepted and refused entries alike, so no password stays in
        // the widgets.
        QVERIFY(field(dialog, "password")->text().isEmpty());
        QVERIFY(field(dialog, "retype")->text().isEmpty());
        // Refused rows leave the dialog on screen, so it is hidden before the row ends.
        dialog.hide();
    }

    void loginWithWarningTellsThePasswordWasWrong()
    {
        PasswordDialog dialog;
        dialog.setPasswordMode(PasswordDialog::LOGIN, true);
        QCOMPARE(label(dialog, "warning")->text(), QStringLiteral("Password not correct!"));
        QVERIFY(label(dialog, "warning")->isVisibleTo(&dialog));
        QVERIFY(!field(dialog, "retype")->isVisibleTo(&dialog));
        QCOMPARE(label(dialog, "explanation")->text(), QStringLiteral("Enter 8 digit password to log-in."));
        // The second argument matters for login alone: with the same true, changing the password
        // shows no warning. Switching must also hide the warning that the login mode had just
        // shown.
        dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, true);
        QVERIFY(!label(dialog, "warning")->isVisibleTo(&dialog));
        QVERIFY(field(dialog, "retype")->isVisibleTo(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Change password"));
    }

    void keepsDigitsOnly()
    {
        PasswordDialog dialog;
        dialog.show();
        QLineEdit *password = field(dialog, "password");
        // Pasted text loses its letters.
        password->selectAll();
        // The text goes in as one piece, so the filter has to remove letters from the middle of a
        // string and not just refuse single keys: 12ab34 becomes 1234.
        password->insert(QStringLiteral("12ab34"));
        emit password->textEdited(password->text());
        QCOMPARE(password->text(), QStringLiteral("1234"));

        // A letter typed between the digits goes and the cursor stays where it was.
        password->setCursorPosition(2);
        // With the cursor at 2 the X lands between 2 and 3 and is removed, which must bring the
        // cursor back to 2 instead of the end. The 9 typed next proves it by giving 12934 with the
        // cursor at 3.
        QTest::keyClick(password, Qt::Key_X);
        QCOMPARE(password->text(), QStringLiteral("1234"));
        QCOMPARE(password->cursorPosition(), 2);
        QTest::keyClick(password, Qt::Key_9);
        QCOMPARE(password->text(), QStringLiteral("12934"));
        QCOMPARE(password->cursorPosition(), 3);

        // Five digits are in the field and four more are typed, which would make nine. The field
        // stops at eight.
        QTest::keyClicks(password, QStringLiteral("5678"));
        QCOMPARE(password->text().size(), 8);
    }

    void cancelSignalsOnce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("cancel button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("close") << 2;
    }

    void cancelSignalsOnce()
    {
        QFETCH(int, how);
        PasswordDialog dialog;
        // The change mode is used so that both fields can hold a partial entry when the dialog is
        // cancelled.
        dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
        QSignalSpy cancelled(&dialog, &PasswordDialog::operationCancelled);
        // Queued before exec() so that the cancelling happens while the dialog runs. Each row
        // leaves by a different route.
        QTimer::singleShot(0, &dialog, [&dialog, how] {
            QTest::keyClicks(field(dialog, "password"), QStringLiteral("1234"));
            QTest::keyClicks(field(dialog, "retype"), QStringLiteral("12"));
            if (how == 0)
                dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
            else if (how == 1)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        dialog.exec();
        // QDialog turns Escape and close() into reject(), so the routes partly share code. The
        // signal must still come exactly once on each.
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!dialog.isVisible());
        QVERIFY(field(dialog, "password")->text().isEmpty());
        QVERIFY(field(dialog, "retype")->text().isEmpty());
    }

    // Opened again without waiting while an entry is still in its fields, the dialog starts
    // empty, as a run with exec does: nothing typed before is confirmed with the new digits.
    void openStartsEmpty()
    {
        PasswordDialog dialog;
        dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
        dialog.open();
        QVERIFY(dialog.isVisible());
        QTest::keyClicks(field(dialog, "password"), QStringLiteral("1234"));
        QTest::keyClicks(field(dialog, "retype"), QStringLiteral("12"));

        // The dialog is still open here with 1234 and 12 in its fields, so the change of mode and
        // the second open() act on a visible dialog.
        dialog.setPasswordMode(PasswordDialog::LOGIN, false);
        dialog.open();
        QVERIFY(dialog.isVisible());
        QVERIFY(field(dialog, "password")->text().isEmpty());
        QVERIFY(field(dialog, "retype")->text().isEmpty());
        QSignalSpy login(&dialog, &PasswordDialog::passwordSizeCorrected);
        QTest::keyClicks(field(dialog, "password"), QStringLiteral("87654321"));
        pressOk(dialog);
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.first().first().toString(), QStringLiteral("87654321"));
    }

    // Each mode opens at its own size: the change-password texts widen the dialog, and a
    // login afterwards is as small as a login that never followed a change.
    void loginAfterAChangeTakesTheLoginSize()
    {
        PasswordDialog fresh;
        fresh.setPasswordMode(PasswordDialog::LOGIN, false);
        fresh.show();
        // The size is read after the window is exposed, when the layout has settled it. This fresh
        // login dialog gives the reference size for the comparison below.
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        const QSize loginSize = fresh.size();

        PasswordDialog dialog;
        dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize changeSize = dialog.size();
        // The change explanation needs more room than the login one, in this font.
        const QFontMetrics metrics(label(dialog, "explanation")->font());
        // Confirms the premise of the test: if the login text were the wider one in this font, the
        // two sizes would say nothing about the texts.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Key-in the new password, and retype the password to confirm."))
                > metrics.horizontalAdvance(QStringLiteral("Enter 8 digit password to log-in.")));
        // Growth in either direction is enough, and the measured size is printed if there is none.
        QVERIFY2(changeSize.width() > loginSize.width() || changeSize.height() > loginSize.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(changeSize.width()).arg(changeSize.height())));

        dialog.setPasswordMode(PasswordDialog::LOGIN, false);
        // The dialog is visible and no events are processed in between, so setPasswordMode()
        // itself must shrink it before it returns.
        QCOMPARE(dialog.size(), loginSize);
        // Every text of the login form still fits.
        QVERIFY(label(dialog, "explanation")->width()
                >= QFontMetrics(label(dialog, "explanation")->font())
                       .horizontalAdvance(label(dialog, "explanation")->text()));
    }

    void languageChangeRestoresTheFormTexts()
    {
        PasswordDialog dialog;
        dialog.setPasswordMode(PasswordDialog::CHANGE_PASSWORD, false);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the texts can be checked at once.
        QCoreApplication::sendEvent(&dialog, &change);
        // The event puts back the form's neutral texts in place of those of the change mode, but
        // leaves the retype field visible. The mode has to be set again to get its own texts back.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
        QCOMPARE(label(dialog, "explanation")->text(), QStringLiteral("Enter 8 digit password."));
        QCOMPARE(label(dialog, "label_password")->text(), QStringLiteral("Password"));
        QVERIFY(field(dialog, "retype")->isVisibleTo(&dialog));
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
