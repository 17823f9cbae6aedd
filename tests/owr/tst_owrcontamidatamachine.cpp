/*
 * Checks when OWR_ContamiDataMachine accepts a measurement as settled and which values it then
 * reports. The machine asks for data with getContamiDataSignal, receives each reply through
 * setContamiData(), and either asks again or ends with successSignal. Most tests answer from a
 * prepared list, whose channel values reveal which reply was taken; the last one sends the
 * requests through a real command object to an emulated sensor. Further tests cover restarting,
 * replies to a stopped machine, errors, and how OWR_ContamiDetail parses a reply.
 */
#include "handletestsupport.h"
#include "owr/commands/owrcontamidetail.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/machines/owrcontamidatamachine.h"
#include "owrtestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QString hex4(int value)
{
    // Four is a minimum width: 10 becomes "000A", while a value above 0xFFFF would come out longer
    // than a field of the reply.
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// A measurement reply as the '#' set cuts it: twelve pairs; first[0] the fixed-channel
// value, second[0] the settling value, second[1..8] the channels (base + channel), second[11]
// the high/low flag.
SharpGTData measurementReply(int settling, int fixed = 0, int flag = 0, int base = 0x100)
{
    // With settling 5 and base 0x100 the second list reads "0005", then "0101" to "0108", then
    // three fields of "0000". The first list is zero except for its leading field, which holds the
    // fixed value.
    SharpGTData reply;
    for (int i = 0; i < 12; ++i) {
        reply.firstValues.append(hex4(i == 0 ? fixed : 0));
        int second = 0;
        if (i == 0)
            second = settling;
        else if (i <= 8)
            second = base + i;
        else if (i == 11)
            second = flag;
        reply.secondValues.append(hex4(second));
    }
    return reply;
}

QVector<int> channelsOf(int base)
{
    // Gives the eight channel values that measurementReply() encodes for the same base, so 0x100
    // yields 0x101 to 0x108. The settling value at index 0 is left out.
    QVector<int> values;
    for (int c = 1; c <= 8; ++c)
        values.append(base + c);
    return values;
}

// Answers each request of the machine with the next prepared reply, as the dialog relays
// them; counts the requests.
struct OwrReplyFeeder {
    // The connected lambda keeps a pointer to this feeder although the connection belongs to the
    // machine, so the feeder has to exist for as long as its machine can send requests.
    explicit OwrReplyFeeder(OWR_ContamiDataMachine &m)
        : machine(m)
    {
        QObject::connect(&machine, &OWR_ContamiDataMachine::getContamiDataSignal, &machine, [this] {
            // A request is counted even when no reply is left. The machine then gets no answer, so
            // one that asks too often fails the test by running into the wait limit.
            ++requests;
            if (replies.isEmpty())
                return;
            const SharpGTData next = replies.takeFirst();
            // The reply is delivered from the event loop, after the machine has finished the step
            // that sent the request. A direct call would re-enter the machine from inside its own
            // signal.
            QTimer::singleShot(0, &machine, [this, next] { machine.setContamiData(next); });
        });
    }
    OWR_ContamiDataMachine &machine;
    QList<SharpGTData> replies;
    int requests = 0;
};

} // namespace

class TestOwrContamiDataMachine : public QObject
{
    Q_OBJECT

private slots:
    void init() { OwrTest::resetSingletons(); }
    void cleanup() { OwrTest::resetSingletons(); }

    void settlesByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("settling");
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<int>("settledAt");
        // Channel values of reply i are 0x100 * (i + 1) + channel, so the result names its reply.
        QTest::newRow("type 0 drop at once") << 0 << QList<int>{5, 4} << QList<int>{} << 2;
        // Type 0 compares each settling value with the one just before it and ends on the first
        // drop. An equal value, such as 5 after 5, does not count.
        QTest::newRow("type 0 same then lower") << 0 << QList<int>{5, 5, 4} << QList<int>{} << 3;
        QTest::newRow("type 0 higher then lower") << 0 << QList<int>{5, 9, 6} << QList<int>{} << 3;
        // The 7 is above the first value, 5, but below the 9 before it, so the third reply ends
        // the run. Comparing with the first reply would have gone on to the 2 in fifth place.
        QTest::newRow("type 0 lower than the first only") << 0 << QList<int>{5, 9, 7, 8, 2} << QList<int>{} << 3;
        // Here the run ends on the first flag that differs from the previous one, whichever way it
        // moves. For 0, 0, 0, 1 that is the fourth reply.
        QTest::newRow("type 9 rises") << 9 << QList<int>{} << QList<int>{0, 0, 0, 1} << 4;
        QTest::newRow("type 9 falls") << 9 << QList<int>{} << QList<int>{1, 0} << 2;
        // Types 12 and -1 follow the flag rule too, and the flags need not be 0 or 1: going from 2
        // to 3 is a change like any other.
        QTest::newRow("type 12 as type 9") << 12 << QList<int>{} << QList<int>{2, 2, 3} << 3;
        QTest::newRow("type -1 as type 9") << -1 << QList<int>{} << QList<int>{7, 8} << 2;
    }
    void settlesByType()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, settling);
        QFETCH(QList<int>, flags);
        QFETCH(int, settledAt);
        OWR_ContamiDataMachine machine;
        OwrReplyFeeder feeder(machine);
        const int count = qMax(settling.size(), flags.size());
        // Each row fills only one of the two lists. value(i) returns 0 past the end of a list, so
        // the quantity that is not under test stays constant and cannot end the run.
        for (int i = 0; i < count; ++i)
            feeder.replies << measurementReply(settling.value(i), 0, flags.value(i), 0x100 * (i + 1));
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.setContamiGetType(OWR_ContamiDataMachine::ContamiDataGetType(type));
        machine.start();
        // wait() reacts only to signals that arrive after it is called. That is enough here
        // because start() merely queues the start, so success cannot come earlier.
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QCOMPARE(feeder.requests, settledAt);
        QCOMPARE(machine.contamiAverageDetail().contamiValues(), channelsOf(0x100 * settledAt));
        QTRY_VERIFY(!machine.isRunning());
    }

    void fixedChannelAveragesTenReplies()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_ContamiDataMachine machine;
        OwrReplyFeeder feeder(machine);
        // The settling value alternates between 0 and 1, which would end a type 0 run at the third
        // reply. A fixed channel ignores it and takes ten replies; the two spare ones show that it
        // stops there by itself.
        for (int i = 0; i < 12; ++i)
            feeder.replies << measurementReply(i % 2, 10 + i, 0, 0x100);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.setContamiGetType(OWR_ContamiDataMachine::FixedType_Ch3);
        QCOMPARE(machine.contamiGetTypeText(), QStringLiteral("FixedType_Ch3"));
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QCOMPARE(feeder.requests, 10);
        // The fixed values 10 to 19 add up to 145, and the average 14.5 is cut to 14. It is stored
        // at index 2, the place of channel 3, and the other channels are 0 even though the replies
        // carried values for them.
        QCOMPARE(machine.contamiAverageDetail().contamiValues(), (QVector<int>{0, 0, 14, 0, 0, 0, 0, 0}));
        // The result keeps the tenth reply itself.
        QCOMPARE(machine.contamiAverageDetail().gtFirstListValue(0), 19);
        // The first three log entries are skipped, so the comparison begins with the entry into
        // the start state.
        QCOMPARE(OwrTest::currentLogMessages().mid(3),
                 (QStringList{"OWR_ContamiDataMachine::entryStartState", "FixedType_Ch3",
                              "[m_fixedCheckAverageBuffer]10, 11, 12, 13, 14, 15, 16, 17, 18, 19, ",
                              "OWR_ContamiDataMachine::entryEndState",
                              "[m_contamiAverageDetail/Average]0, 0, 14, 0, 0, 0, 0, 0, "}));
    }

    void typeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "NoFixedType";
        QTest::newRow("8") << 8 << "FixedType_Ch8";
        QTest::newRow("9") << 9 << "HighLowSignalCheckType";
        // The text follows the number alone: 12 is named like a fixed channel although
        // settlesByType() shows it working by the flag rule.
        QTest::newRow("12") << 12 << "FixedType_Ch12";
    }
    void typeTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        OWR_ContamiDataMachine machine;
        machine.setContamiGetType(OWR_ContamiDataMachine::ContamiDataGetType(type));
        QCOMPARE(machine.contamiGetTypeText(), text);
    }

    void restartForgetsOldReplies()
    {
        OWR_ContamiDataMachine machine;
        OwrReplyFeeder feeder(machine);
        feeder.replies << measurementReply(5, 0, 0, 0x100) << measurementReply(4, 0, 0, 0x200);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.setContamiGetType(OWR_ContamiDataMachine::NoFixedType);
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QTRY_VERIFY(!machine.isRunning());

        // 3 is lower than the last reply of the previous run but only primes this one.
        feeder.requests = 0;
        feeder.replies << measurementReply(3, 0, 0, 0x300) << measurementReply(3, 0, 0, 0x400)
                       << measurementReply(1, 0, 0, 0x500);
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        // The values 3, 3, 1 drop for the first time at the third reply. Had the 4 of the earlier
        // run been remembered, the first 3 would have ended this run after one request.
        QCOMPARE(feeder.requests, 3);
        QCOMPARE(machine.contamiAverageDetail().contamiValues(), channelsOf(0x500));
    }

    void replyWhileStoppedChangesOnlyTheDetail()
    {
        OWR_ContamiDataMachine machine;
        OwrReplyFeeder feeder(machine);
        feeder.replies << measurementReply(5, 0, 0, 0x100) << measurementReply(4, 0, 0, 0x200);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        // No type is set, yet the drop from 5 to 4 ends the run while the flags stay equal, so a
        // new machine begins with the type 0 rule.
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QTRY_VERIFY(!machine.isRunning());
        QSignalSpy requests(&machine, &OWR_ContamiDataMachine::getContamiDataSignal);
        machine.setContamiData(measurementReply(1, 0, 0, 0x700));
        // The latest reply and the accepted result are kept apart. A late reply overwrites the
        // first, while the result of the finished run stays readable.
        QCOMPARE(machine.contamiDetail().contamiValues(), channelsOf(0x700));
        QCOMPARE(machine.contamiAverageDetail().contamiValues(), channelsOf(0x200));
        // Gives queued work a chance to run, so that a restart or a further request would show up
        // in the checks below.
        QCoreApplication::processEvents();
        QVERIFY(!machine.isRunning());
        QCOMPARE(requests.count(), 0);
        QCOMPARE(succeeded.count(), 1);
    }

    void errorSlotEndsTheAcquisition()
    {
        OWR_ContamiDataMachine machine;
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        QSignalSpy requests(&machine, &OWR_ContamiDataMachine::getContamiDataSignal);
        machine.start();
        // No feeder is attached, so the machine stays waiting for its first reply, and the error
        // has to end the run from there.
        QVERIFY(requests.wait(TestWaits::eventMs));
        machine.forceDisconnectedError();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(requests.count(), 1);
    }

    void detailRecord_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QVector<int>>("values");
        const QStringList nine{"0000", "0001", "0002", "0003", "0004", "0005", "0006", "0007", "00FF"};
        // Channel values come from entries 1 to 8 of the second list, so its leading "0000" is
        // missing from the result and "00FF" becomes the eighth value.
        QTest::newRow("nine pairs") << nine << nine << QVector<int>{1, 2, 3, 4, 5, 6, 7, 0xFF};
        // Once both lists have an entry the result has eight values, and missing ones become 0. If
        // either list is empty, the result is empty too.
        QTest::newRow("short second list") << QStringList{"0000"} << QStringList{"0009", "000A"}
                                           << QVector<int>{10, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("empty second list") << QStringList{"0001"} << QStringList{} << QVector<int>{};
        QTest::newRow("empty first list") << QStringList{} << QStringList{"0001", "0002"} << QVector<int>{};
        // Text that cannot be read as hexadecimal counts as 0 and does not reject the reply.
        QTest::newRow("not hexadecimal") << QStringList{"zzzz"} << QStringList{"0000", "zz"}
                                         << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void detailRecord()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QVector<int>, values);
        SharpGTData reply;
        reply.firstValues = first.toVector();
        reply.secondValues = second.toVector();
        OWR_ContamiDetail detail;
        // The 42 is there to be overwritten: a reply replaces old values even when it yields none
        // itself.
        detail.setContamiValues({42});
        detail.setContamiData(reply);
        QCOMPARE(detail.contamiValues(), values);
        const OWR_ContamiDetail copy = detail;
        QCOMPARE(copy.contamiValues(), values);
        QCOMPARE(copy.gtValue(1), reply.secondHexValueAt(1));
        // An index outside the list, negative or too large, reads as 0, so callers get no error
        // for a wrong position.
        QCOMPARE(copy.gtValue(-1), 0);
        QCOMPARE(copy.gtFirstListValue(99), 0);
    }

    void settlesOnTheEmulator()
    {
        HandleOnEmulator handle(EmulatorModel::RVA, 2, false);
        QVERIFY(handle.ready);
        OWR_RVAProdutCommand command;
        // The command works with a plain pointer to the sensor. The handle that owns the sensor is
        // declared first and is therefore destroyed after the command and the machine.
        command.setSensor(handle.sensor.get());
        OWR_ContamiDataMachine machine;
        // These two connections close the loop: the machine's request makes the command ask the
        // sensor, and the sensor's measurement goes back to the machine, which may then ask again.
        connect(&machine, &OWR_ContamiDataMachine::getContamiDataSignal, &command,
                &OWR_AbstractProdutCommand::getContamiData);
        connect(handle.sensor.get(), &SafetySensor::measurementDataReady, &machine,
                &OWR_ContamiDataMachine::setContamiData);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        // The emulator's high/low flag alternates, so the check settles on the second reply.
        machine.setContamiGetType(OWR_ContamiDataMachine::HighLowSignalCheckType);
        // Requests sent while the handle was being set up are already in the list, so only those
        // after this position belong to the run.
        const int before = handle.requests().size();
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QCOMPARE(handle.requests().mid(before), (QList<QByteArray>{"GT0", "GT0"}));
        const QList<int> readings = handle.emulator->sharpReadings();
        // Reading 0 is skipped because it is not a channel value, just as entry 0 of a reply's
        // second list is not.
        QCOMPARE(machine.contamiAverageDetail().contamiValues(), readings.mid(1, 8).toVector());
    }
};

QTEST_MAIN(TestOwrContamiDataMachine)
#include "tst_owrcontamidatamachine.moc"
