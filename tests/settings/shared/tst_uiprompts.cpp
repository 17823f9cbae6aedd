/*
 * Exercises the application's modal prompts with real dialogs, answered from inside their own
 * event loops. Each prompt call blocks until its dialog is answered, so a zero-delay timer is
 * queued first and fires once the dialog runs. The timer's function finds the active modal widget,
 * copies what the test needs into local variables and presses a button, which lets the call
 * return. The checks follow after that, on the copies.
 */
#include "settings/shared/uiprompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestUiPrompts : public QObject
{
    Q_OBJECT

private slots:
    // The real box is shown modally; a timer inspects it while it runs and answers it.
    void warningWithoutCloseButtonHasNoCloseButton()
    {
        Qt::WindowFlags seenFlags;
        QString seenText;
        QString seenTitle;
        QList<QAbstractButton *> buttons;
        bool found = false;
        // The timer must be queued before the call, as nothing after the call runs until the box
        // is answered. Capturing locals by reference works because the test function is still
        // waiting in that call when the timer fires.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no message box active, found stays false, and the check on it reports that
            // nothing was inspected.
            if (!box)
                return;
            found = true;
            seenFlags = box->windowFlags();
            seenText = box->text();
            seenTitle = box->windowTitle();
            // The list outlasts the box, so its pointers may no longer be valid after the call;
            // only its size is used there.
            buttons = box->buttons();
            // Ends the box's event loop and makes OK the answer that the call returns.
            box->button(QMessageBox::Ok)->click();
        });
        const QMessageBox::StandardButton answer = UiPrompts::instance()->warningWithoutCloseButton(
            nullptr, QStringLiteral("Title"), QStringLiteral("Read this through."));
        // Checked first, since the other values mean something only if the box was seen.
        QVERIFY(found);
        QCOMPARE(answer, QMessageBox::Ok);
        QVERIFY(!(seenFlags & Qt::WindowCloseButtonHint));
        QCOMPARE(seenText, QStringLiteral("Read this through."));
        QCOMPARE(seenTitle, QStringLiteral("Title"));
        QCOMPARE(buttons.size(), 1);
    }

    // The styled critical box: one OK button, the style sheet on the box, a fixed-size dialog frame.
    void styledCriticalCarriesItsStyleInAFixedFrame()
    {
        Qt::WindowFlags seenFlags;
        QString seenStyle;
        QString seenText;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QSize minimum;
        QSize maximum;
        // Only the count is kept here, so nothing refers to the box once it is closed.
        int buttons = 0;
        bool found = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            found = true;
            seenFlags = box->windowFlags();
            seenStyle = box->styleSheet();
            seenText = box->text();
            seenIcon = box->icon();
            minimum = box->minimumSize();
            maximum = box->maximumSize();
            buttons = box->buttons().size();
            // ZW_SCREENSHOT_DIR: a picture of the box, to look at.
            if (qEnvironmentVariableIsSet("ZW_SCREENSHOT_DIR"))
                box->grab().save(qEnvironmentVariable("ZW_SCREENSHOT_DIR") + QStringLiteral("/styled_critical.png"));
            box->button(QMessageBox::Ok)->click();
        });
        const QMessageBox::StandardButton answer = UiPrompts::instance()->styledCritical(
            nullptr, QStringLiteral("Title"), QStringLiteral("It failed."), QStringLiteral("QLabel{ color: red}"));
        QVERIFY(found);
        QCOMPARE(answer, QMessageBox::Ok);
        QCOMPARE(seenStyle, QStringLiteral("QLabel{ color: red}"));
        QCOMPARE(seenText, QStringLiteral("It failed."));
        QCOMPARE(seenIcon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        // The window type is a group of bits, not a flag of its own: Qt::Dialog is 3 and
        // Qt::Window is 1. A plain test with & would also accept an ordinary window, so the type
        // is masked out and compared as a whole.
        QCOMPARE(seenFlags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(seenFlags & Qt::MSWindowsFixedSizeDialogHint);
        // Equal minimum and maximum sizes leave no room for resizing, whatever the window frame
        // offers.
        QCOMPARE(minimum, maximum);
    }

    // The ordinary warning keeps its close button.
    void ordinaryWarningKeepsItsCloseButton()
    {
        Qt::WindowFlags seenFlags;
        bool found = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            found = true;
            seenFlags = box->windowFlags();
            box->button(QMessageBox::Ok)->click();
        });
        UiPrompts::instance()->warning(nullptr, QStringLiteral("Title"), QStringLiteral("Text"));
        QVERIFY(found);
        QVERIFY(seenFlags & Qt::WindowCloseButtonHint);
    }

    // A name typed without the suffix names the file with it: the save dialog asks before that
    // file is replaced, and keeps it when told No.
    void typedNameWithoutSuffixAsksBeforeReplacing_data()
    {
        // The column is the answer given to the question: No for "kept", Yes for "replaced".
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }

    void typedNameWithoutSuffixAsksBeforeReplacing()
    {
        QFETCH(bool, replace);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString existing = folder.filePath(QStringLiteral("plan.rwm"));
        {
            // The inner block closes the file before the dialog opens, so it is complete on disk
            // when the dialog looks for it.
            QFile file(existing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // fileNameEdit is the name field inside Qt's own file dialog. A native dialog of the
            // platform has no such child, so the test relies on the Qt one being used.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            // The dialog opens with "Project file.rwm" proposed; without clearing, the typed text
            // would be mixed with it.
            name->clear();
            QTest::keyClicks(name, QStringLiteral("plan"));
            // The question is a box of its own, shown while the dialog takes the name.
            QTimer::singleShot(0, dialog, [&, dialog] {
                // Queued before Return is pressed, because that key press does not come back until
                // the question has been answered.
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (box) {
                    // Only "plan" was typed, so finding "plan.rwm" in the text proves that the
                    // suffix was added before the dialog looked for an existing file.
                    asked = box->text().contains(QLatin1String("plan.rwm"));
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                }
                // Told No, the dialog stays for another name: it is left.
                QTimer::singleShot(0, dialog, [dialog] {
                    // After Yes the dialog has already closed and there is nothing to do. After No
                    // it would wait for ever, so it is rejected. The dialog is captured by value
                    // because this may run after the function that found it has returned, and as
                    // the timer's context it stops the call if it is destroyed first.
                    if (dialog->isVisible())
                        dialog->reject();
                });
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString chosen = UiPrompts::instance()->saveFileName(
            nullptr, QStringLiteral("Save"), folder.filePath(QStringLiteral("Project file.rwm")),
            QStringLiteral("Project File (*.rwm)"));
        QVERIFY(asked);
        // Yes returns the full path with the suffix, though it was typed without; No followed by
        // leaving the dialog returns an empty string.
        QCOMPARE(chosen, replace ? existing : QString());
    }
};

QTEST_MAIN(TestUiPrompts)
#include "tst_uiprompts.moc"
