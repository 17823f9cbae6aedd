#include "settings/shared/uiprompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            found = true;
            seenFlags = box->windowFlags();
            seenText = box->text();
            seenTitle = box->windowTitle();
            buttons = box->buttons();
            box->button(QMessageBox::Ok)->click();
        });
        const QMessageBox::StandardButton answer = UiPrompts::instance()->warningWithoutCloseButton(
            nullptr, QStringLiteral("Title"), QStringLiteral("Read this through."));
        QVERIFY(found);
        QCOMPARE(answer, QMessageBox::Ok);
        QVERIFY(!(seenFlags & Qt::WindowCloseButtonHint));
        QCOMPARE(seenText, QStringLiteral("Read this through."));
        QCOMPARE(seenTitle, QStringLiteral("Title"));
        QCOMPARE(buttons.size(), 1);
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
};

QTEST_MAIN(TestUiPrompts)
#include "tst_uiprompts.moc"
