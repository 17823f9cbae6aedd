/*
 * Checks the ProgressState row widget on its own, with a fresh row in each test: its title and
 * label texts, when its progress bar takes a value, and which stacked page, state and icons it
 * shows.
 */
#include "workflow/transmit/progressstate.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QtTest>

class TestProgressState : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        ProgressState row(QStringLiteral("Initiating"));
        QCOMPARE(row.title(), QStringLiteral("Initiating"));
        QCOMPARE(row.state(), int(ProgressState::Waiting));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("waitingLabel"))->text(), QStringLiteral("Waiting"));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("successLabel"))->text(), QStringLiteral("Success"));
        QCOMPARE(row.findChild<QLabel *>(QStringLiteral("warnLabel"))->text(), QStringLiteral("Error detected"));
    }

    void valueOnlyWhileLoading()
    {
        ProgressState row;
        row.setMaximum(10);
        // A value set while the row still waits is dropped, not kept for later: the bar is at 0
        // now and still at 0 once Loading begins.
        row.setValue(4);
        QCOMPARE(row.value(), 0);
        row.setState(ProgressState::Loading);
        QCOMPARE(row.value(), 0);
        row.setValue(4);
        QCOMPARE(row.value(), 4);
        row.setState(ProgressState::Success);
        // The 7 comes in Success and is dropped too. Going back to Loading does not reset the bar,
        // so it still holds the 4.
        row.setValue(7);
        row.setState(ProgressState::Loading);
        QCOMPARE(row.value(), 4);
        // Above the maximum: the bar stays.
        row.setValue(11);
        QCOMPARE(row.value(), 4);
        // A new maximum starts the bar again.
        row.setMaximum(62);
        QCOMPARE(row.value(), 0);
        QCOMPARE(row.maximum(), 62);
    }

    void faces()
    {
        ProgressState row;
        auto *stack = row.findChild<QStackedWidget *>(QStringLiteral("progressStacked"));
        row.setState(ProgressState::Success);
        row.setState(ProgressState::Success);
        QCOMPARE(stack->currentIndex(), 2);
        row.setState(ProgressState::Failure);
        QCOMPARE(stack->currentIndex(), 3);
        QCOMPARE(row.state(), int(ProgressState::Failure));
        // 4 and -1 are no states, hence the casts: the row ignores both and stays in Failure.
        row.setState(ProgressState::ProgressStateType(4));
        row.setState(ProgressState::ProgressStateType(-1));
        QCOMPARE(row.state(), int(ProgressState::Failure));
        row.setSuccessIcon();
        row.setFailureIcon();
        QVERIFY(!row.findChild<QLabel *>(QStringLiteral("successIconLabel"))->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!row.findChild<QLabel *>(QStringLiteral("warnIconLabel"))->pixmap(Qt::ReturnByValue).isNull());
    }
};

QTEST_MAIN(TestProgressState)
#include "tst_progressstate.moc"
