/*
 * Checks a serial number row from the outside: a fixed prefix label beside a line edit with a
 * length limit. The tests type real key events or call the setters, then read text() and the two
 * change signals.
 */
#include "workflow/transmit/serialnumberwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestSerialNumberWidget : public QObject
{
    Q_OBJECT

private slots:
    // The prefix is shown in front of the field and never part of the text, shown or hidden.
    void labelNeverInText()
    {
        // Typing goes to the inner line edit, while text() is read from the row, so a prefix
        // leaking into either path would show.
        SerialNumberWidget row;
        auto *label = row.findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral(" H"));
        QVERIFY(row.isLabelVisible());
        QTest::keyClicks(row.lineEdit(), QStringLiteral("1234567"));
        QCOMPARE(row.text(), QStringLiteral("1234567"));
        row.setLabelVisible(false);
        QVERIFY(!row.isLabelVisible());
        QCOMPARE(row.text(), QStringLiteral("1234567"));
        row.setLabelVisible(true);
        QCOMPARE(row.text(), QStringLiteral("1234567"));
    }

    void setTextKeepsTheMaximumLength_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        QTest::newRow("normal") << 7 << "123456789" << "1234567";
        // The given text has 18 characters; a limit of 16 drops the final "FG".
        QTest::newRow("serial plus") << 16 << "H1234567890ABCDEFG" << "H1234567890ABCDE";
        QTest::newRow("shorter") << 7 << "12" << "12";
    }

    void setTextKeepsTheMaximumLength()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, given);
        QFETCH(QString, kept);
        SerialNumberWidget row;
        // The limit is set before the text, because the cut is expected from setText() itself.
        row.setMaxLength(maxLength);
        row.setText(given);
        QCOMPARE(row.text(), kept);
    }

    // A program's change announces textChanged only; a user's both.
    void programChangeIsNoEdit()
    {
        SerialNumberWidget row;
        QSignalSpy edited(&row, &SerialNumberWidget::textEdited);
        QSignalSpy changed(&row, &SerialNumberWidget::textChanged);
        row.setText(QStringLiteral("7654321"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("7654321"));
        QCOMPARE(edited.count(), 0);
        // clear() is a program's change too: it adds to the textChanged spy, which is therefore
        // emptied next, but leaves the textEdited count at 0.
        row.lineEdit()->clear();
        changed.clear();
        QTest::keyClick(row.lineEdit(), Qt::Key_5);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.first().first().toString(), QStringLiteral("5"));
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TestSerialNumberWidget)
#include "tst_serialnumberwidget.moc"
