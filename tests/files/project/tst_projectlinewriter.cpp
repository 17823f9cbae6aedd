/*
 * Runs ProjectLineWriter both without a sink and with lambda sinks that record into a local list,
 * and compares the lines kept or recorded with literal ones. The stop test is data driven: one
 * function covers a failing sink and refused texts, and the row decides which happens.
 */
#include <QtTest>

#include "files/project/projectlinewriter.h"

// Lines are collected, or handed on one by one to a sink; a refusal or a sink that fails stops
// every line after it.
class TestProjectLineWriter : public QObject
{
    Q_OBJECT

private slots:
    void linesAreCollectedWithoutSink()
    {
        ProjectLineWriter out;
        out.line(QStringLiteral("[General]"));
        out.keyValue(QStringLiteral("Count"), 12);
        out.keyFlag(QStringLiteral("On"), true);
        QVERIFY(out.keyText(QStringLiteral("User Name"), QStringLiteral("Alice")));
        QCOMPARE(out.lines(), QStringList({ "[General]", "Count=12", "On=1", "User Name=Alice" }));
        QVERIFY(!out.isRefused());
        QVERIFY(!out.isStopped());
    }

    void sinkTakesEveryLineAtOnce()
    {
        QStringList taken;
        ProjectLineWriter out([&taken](const QString &line) {
            taken.append(line);
            return true;
        });
        out.line(QStringLiteral("[Areas]"));
        QCOMPARE(taken, QStringList({ "[Areas]" }));
        out.keyValue(QStringLiteral("Area"), 3);
        QCOMPARE(taken, QStringList({ "[Areas]", "Area=3" }));
        // Nothing is kept besides what the sink took.
        QVERIFY(out.lines().isEmpty());
    }

    void stopsAfterRefusalOrFailedSink_data()
    {
        QTest::addColumn<bool>("sinkFails");
        QTest::addColumn<QString>("refusedText");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sink fails on the second line") << true << QString() << QStringList({ "a", "b" });
        QTest::newRow("text outside Latin-1") << false << QString::fromUtf8("\xE5\xB1\xB1") << QStringList({ "a" });
        QTest::newRow("text holding a line feed") << false << QStringLiteral("x\ny") << QStringList({ "a" });
    }

    void stopsAfterRefusalOrFailedSink()
    {
        QFETCH(bool, sinkFails);
        QFETCH(QString, refusedText);
        QFETCH(QStringList, expected);
        QStringList taken;
        // The line is recorded before the result is chosen, so "b" is in taken although the sink
        // returned false for it: the size is 2 by then.
        ProjectLineWriter out([&taken, sinkFails](const QString &line) {
            taken.append(line);
            return !(sinkFails && taken.size() == 2);
        });
        out.line(QStringLiteral("a"));
        // An empty refusedText marks the sink row. In the other rows keyText must return false
        // without calling the sink, so "a" stays the only line taken.
        if (refusedText.isEmpty())
            out.line(QStringLiteral("b"));
        else
            QVERIFY(!out.keyText(QStringLiteral("Name"), refusedText));
        out.line(QStringLiteral("c"));
        // Plain text and a true condition would pass on a running writer; they must fail here
        // whichever way it stopped.
        QVERIFY(!out.acceptText(QStringLiteral("Other"), QStringLiteral("plain"), QString()));
        QVERIFY(!out.require(true, QStringLiteral("unused")));
        out.line(QStringLiteral("d"));
        QCOMPARE(taken, expected);
        // The two states exclude each other: a failed sink is not a refusal, and a refusal does
        // not count as stopped.
        QCOMPARE(out.isStopped(), sinkFails);
        QCOMPARE(out.isRefused(), !sinkFails);
        if (!sinkFails)
            QVERIFY(out.refusal().contains(QStringLiteral("Name")));
    }
};

QTEST_MAIN(TestProjectLineWriter)
#include "tst_projectlinewriter.moc"
