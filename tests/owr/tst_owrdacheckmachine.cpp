/*
 * Runs the four DA check state machines and verifies how they judge low and high readings of eight
 * channels. No1 and No2 go through the channels one by one, with a DA write from the table and two
 * readings per step. No3 and No4 write channel 0 and DA 0 once, then read until the flag in the
 * reply has shown both signal phases. CheckRelay answers the requests from the event loop with
 * readings built by the tests; the last test uses an emulated sensor instead. Outcomes are judged
 * by the success or failure signal, the error text, the request order and the log.
 */
#include "handletestsupport.h"
#include "owr/check/owrdacheckmachine_no1.h"
#include "owr/check/owrdacheckmachine_no2.h"
#include "owr/check/owrdacheckmachine_no3.h"
#include "owr/check/owrdacheckmachine_no4.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using CheckMachine = OWR_AbstractDACheckMachine;

// Reply fields are text, so numbers are padded to four upper-case hexadecimal digits: 11 becomes
// 000B, 4095 becomes 0FFF. The width is a minimum; values up to 0xFFFF keep to four digits.
QString hex4(int value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// A reading as the contamination data machine delivers it: the eight channel values and the
// measurement reply behind it, whose signal value 11 is the high/low flag.
OWR_ContamiDetail reading(const QVector<int> &channels, int flag = 0)
{
    // The reply has twelve pairs. Channel n sits in the second value of pair n, and the flag in
    // that of pair 11; pairs 0, 9 and 10 stay zero. For channel 5 with 199, secondValues entry 5
    // is 00C7.
    SharpGTData reply;
    for (int i = 0; i < 12; ++i) {
        reply.firstValues.append(hex4(0));
        int second = 0;
        if (i >= 1 && i <= 8)
            second = channels.value(i - 1);
        else if (i == 11)
            second = flag;
        reply.secondValues.append(hex4(second));
    }
    OWR_ContamiDetail detail;
    // The reply and the channel values are set separately: the first brings the flag, the second
    // the numbers to be compared. A detail without the reply would have no phase to tell.
    detail.setContamiData(reply);
    detail.setContamiValues(channels);
    return detail;
}

// Plays the main machine and the dialog: records every request and answers it; readings come
// from the test's function of (reading index, channel of the fixed-channel type or 0 for the
// signal check).
struct CheckRelay {
    // The handlers keep this relay's address, so it must not be copied or moved once the machine
    // can emit.
    explicit CheckRelay(CheckMachine &m)
        : machine(m)
    {
        // Answers come through a zero timer, after the machine's emit has returned. The machine is
        // the timer's context, so an answer still waiting when the machine is destroyed is
        // dropped.
        const auto later = [this](std::function<void()> action) { QTimer::singleShot(0, &machine, action); };
        QObject::connect(&machine, &CheckMachine::changeSettingModeSignal, &machine, [this, later] {
            requests << "setting";
            later([this] { machine.settingModeReadySignal(); });
        });
        QObject::connect(&machine, &CheckMachine::changeNormalModeSignal, &machine, [this, later] {
            requests << "normal";
            later([this] { machine.normalModeReadySignal(); });
        });
        QObject::connect(&machine, &CheckMachine::setContamiChSignal, &machine, [this, later](int value) {
            requests << QStringLiteral("ch %1").arg(value);
            later([this] { machine.configurationWriteDone(); });
        });
        QObject::connect(&machine, &CheckMachine::setContamiDaSignal, &machine, [this, later](int value) {
            requests << QStringLiteral("da %1").arg(value);
            later([this] { machine.configurationWriteDone(); });
        });
        QObject::connect(&machine, &CheckMachine::getContamiDataSignal, &machine,
                         [this, later](OWR_ContamiDataMachine::ContamiDataGetType type) {
                             requests << QStringLiteral("read %1").arg(int(type));
                             // The counter rises with the request, not with the answer, so the
                             // first reading has index 0 and a test can tell from the index alone
                             // how far the check has come.
                             const OWR_ContamiDetail detail = next(readings++, int(type));
                             later([this, detail] { machine.setContamiAve(detail); });
                         });
    }

    CheckMachine &machine;
    QStringList requests;
    int readings = 0;
    // There is no default. A test has to set this before the machine may ask for a reading,
    // because calling an empty std::function throws.
    std::function<OWR_ContamiDetail(int, int)> next;
};

QVector<int> table(int low, int high)
{
    return QVector<int>(8, low) + QVector<int>(8, high);
}

// One equal value per channel, as the starting point from which single channels are then changed.
QVector<int> eight(int value)
{
    return QVector<int>(8, value);
}

std::unique_ptr<CheckMachine> makeMember(int member)
{
    switch (member) {
    case 1:
        return std::make_unique<OWR_DACheckMachine_No1>();
    case 2:
        return std::make_unique<OWR_DACheckMachine_No2>();
    case 3:
        return std::make_unique<OWR_DACheckMachine_No3>();
    // Numbers other than 1, 2 and 3 end up here, which also gives the function a return value on
    // every path.
    default:
        return std::make_unique<OWR_DACheckMachine_No4>();
    }
}

// The tests compare this text in full, including the line break, so a changed word in the
// machines' message fails them.
const QString failureText = QStringLiteral(
    "Calibration failed. Please try again.\nIf it fails repeatedly, contact the help desk.");

// The comparison's log lines, name and value, in the order written.
QStringList comparisonLines(const QStringList &log)
{
    QStringList lines;
    for (const QString &line : log) {
        // The loop over the log is the outer one, so lines come out in the order in which they
        // were written and not in the order of these names. Each name ends with its bracket, so a
        // line matches at most one of them and is taken once.
        for (const char *name : {"[m_lowCheckThreshold]", "[lowAvgs]", "[m_highCheckThreshold]", "[highAvgs]",
                                 "[isLowResult]", "[isHighResult]"}) {
            if (line.startsWith(QLatin1String(name)))
                lines << line;
        }
    }
    return lines;
}

} // namespace

// The signal checks for No3 and No4 and the per-channel checks for No1 and No2 share these slots
// where they behave alike; otherwise a row or a branch on the member number tells them apart.
class TestOwrDACheckMachine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        OwrTest::resetSingletons();
        OwrWait::setScaleForTests(0.01);
    }
    // This runs after a failed test too, which keeps the short wait scale and the used singletons
    // away from the next one.
    void cleanup()
    {
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    // One channel (5) reads the edge value, the others pass with margin.
    void thresholdEdges_data()
    {
        // The limits themselves pass. The low value must be at least 200 for No1 and 100 for No3;
        // the high value may be at most 0 for No1 and 200 for No2 and No3. The rows stand in pairs
        // on either side of such a limit, so a change from "at least" to "more than" would show.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("lowOk");
        QTest::addColumn<bool>("highOk");
        QTest::newRow("No1 low 199") << 1 << 199 << 0 << false << true;
        QTest::newRow("No1 low 200") << 1 << 200 << 0 << true << true;
        QTest::newRow("No1 high 1") << 1 << 300 << 1 << true << false;
        QTest::newRow("No2 high 200") << 2 << 300 << 200 << true << true;
        QTest::newRow("No2 high 201") << 2 << 300 << 201 << true << false;
        QTest::newRow("No3 low 99") << 3 << 99 << 100 << false << true;
        QTest::newRow("No3 low 100") << 3 << 100 << 100 << true << true;
        QTest::newRow("No3 high 200") << 3 << 300 << 200 << true << true;
        QTest::newRow("No3 high 201") << 3 << 300 << 201 << true << false;
        // No4 turns the high test round: 199 fails and 200 passes. Its low value is not judged,
        // which is why 0 and 5000 both pass.
        QTest::newRow("No4 low 0 never fails") << 4 << 0 << 300 << true << true;
        QTest::newRow("No4 high 199") << 4 << 0 << 199 << true << false;
        QTest::newRow("No4 high 200") << 4 << 5000 << 200 << true << true;
    }
    void thresholdEdges()
    {
        QFETCH(int, member);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, lowOk);
        QFETCH(bool, highOk);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        std::unique_ptr<CheckMachine> machine = makeMember(member);
        machine->setContamiTable(table(1000, 3000));
        CheckRelay relay(*machine);
        // No3 and No4 get all eight channels in one reading, No1 and No2 one channel at a time, so
        // the answers have to be built in two ways.
        const bool signalCheck = member >= 3;
        // Good values with margin on the other channels, as each member sees them.
        const int goodLow = 1000;
        // For No1 the good value is the limit 0 itself. No4 needs at least 200 and gets 1000; No2
        // and No3 allow up to 200 and get 100.
        const int goodHigh = member == 1 ? 0 : member == 4 ? 1000 : 100;
        relay.next = [&](int index, int type) {
            if (signalCheck) {
                // The phase changes with each reading, and readings of a phase are identical, so
                // it does not matter here which of them the machine keeps. Entry 4 is channel 5.
                const bool lowPhase = index % 2 == 0;
                QVector<int> values = eight(lowPhase ? goodLow : goodHigh);
                values[4] = lowPhase ? low : high;
                return reading(values, lowPhase ? 1 : 0);
            }
            // Fixed channel n: its value at entry n-1, the others zero as the data machine gives them.
            const int step = index / 2;
            QVector<int> values = eight(0);
            // Two readings per step make 32 in all: indexes 0 to 15 belong to the low values, 16
            // to 31 to the high values. Index 25 is step 12, the high value of channel 5.
            const bool lowHalf = step < 8;
            values[type - 1] = type == 5 ? (lowHalf ? low : high) : (lowHalf ? goodLow : goodHigh);
            return reading(values);
        };
        QSignalSpy succeeded(machine.get(), &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(machine.get(), &OWR_AbstractMachine::failureSignal);
        machine->start();
        // The sum ends the wait on either signal; the expected one is checked afterwards, so a
        // wrong verdict is reported at once and not as a timeout.
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, TestWaits::eventMs);
        const bool ok = lowOk && highOk;
        QCOMPARE(succeeded.count(), ok ? 1 : 0);
        QCOMPARE(machine->errorMessage(), ok ? QString() : failureText);

        QVector<int> lows = eight(goodLow);
        lows[4] = low;
        QVector<int> highs = eight(goodHigh);
        highs[4] = high;
        // Writes lists as the log does, with a comma and a space after the last number as well.
        const auto joined = [](const QVector<int> &v) {
            QString text;
            for (int x : v)
                text += QString::number(x) + QStringLiteral(", ");
            return text;
        };
        // For No4 the log has a text in place of the low threshold, since there is no number to
        // compare with.
        const QString lowThreshold = member == 4 ? QStringLiteral("[Low]No Check OK")
                                                 : QString::number(member == 3 ? 100 : 200);
        const QString highThreshold = QString::number(member == 1 ? 0 : 200);
        QStringList expected{"[m_lowCheckThreshold]" + lowThreshold, "[lowAvgs]" + joined(lows),
                             "[m_highCheckThreshold]" + highThreshold, "[highAvgs]" + joined(highs)};
        // No4 logs no low result. The other members log both results even when the low one is
        // false, as in the row with low 199, so the high comparison is not skipped after a low
        // failure.
        if (member != 4)
            expected << QStringLiteral("[isLowResult]%1").arg(lowOk ? "true" : "false");
        expected << QStringLiteral("[isHighResult]%1").arg(highOk ? "true" : "false");
        QCOMPARE(comparisonLines(OwrTest::currentLogMessages()), expected);
    }

    void perChannelRequestOrder_data()
    {
        QTest::addColumn<int>("member");
        QTest::newRow("No1") << 1;
        QTest::newRow("No2") << 2;
    }
    void perChannelRequestOrder()
    {
        QFETCH(int, member);
        std::unique_ptr<CheckMachine> machine = makeMember(member);
        // The entries 500 to 515 are all different, so a DA value taken from the wrong table entry
        // changes the request list.
        QVector<int> values;
        for (int i = 0; i < 16; ++i)
            values << 500 + i;
        machine->setContamiTable(values);
        CheckRelay relay(*machine);
        // The first reading of each pair would fail the check; the second one is used.
        relay.next = [](int index, int type) {
            QVector<int> channels = eight(0);
            const bool lowHalf = index / 2 < 8;
            // For the low half the first reading gives 0 and the second 1000; for the high half it
            // is 4000 and then 0. Using the first reading, or an average of both in the high half,
            // would fail the check. A high value of 0 passes for No1 as well as for No2.
            channels[type - 1] = index % 2 == 0 ? (lowHalf ? 0 : 4000) : (lowHalf ? 1000 : 0);
            return reading(channels);
        };
        QSignalSpy succeeded(machine.get(), &OWR_AbstractMachine::successSignal);
        machine->start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, TestWaits::eventMs);
        QStringList expected;
        // Channels 1 to 8 are visited with the low values, then again with the high values: step 8
        // is channel 1 with DA 508. Six requests per step give 96, and setting mode is entered
        // anew for each write.
        for (int step = 0; step < 16; ++step) {
            const int channel = step % 8 + 1;
            expected << "setting" << QStringLiteral("ch %1").arg(channel) << QStringLiteral("da %1").arg(500 + step)
                     << "normal" << QStringLiteral("read %1").arg(channel) << QStringLiteral("read %1").arg(channel);
        }
        QCOMPARE(relay.requests, expected);
    }

    // The high/low flag is a four-digit hexadecimal field: 1 marks the low signal, any other value
    // the high signal.
    void signalCheckKeepsFirstReadingOfEachPhase_data()
    {
        QTest::addColumn<int>("member");
        // The flags of the second and later readings. A row ends with the flag that completes the
        // pair of phases, so the check must stop exactly there; one reading more or less changes
        // the request list.
        QTest::addColumn<QList<int>>("flags");
        QTest::newRow("No3 low first") << 3 << QList<int>{1, 1, 1, 0};
        QTest::newRow("No3 high first") << 3 << QList<int>{0, 0, 1};
        QTest::newRow("No4 high, high, low") << 4 << QList<int>{0, 0, 0, 1};
        QTest::newRow("No3 low, then high flagged 2") << 3 << QList<int>{1, 2};
        QTest::newRow("No3 high flagged 2, high flagged 0, low") << 3 << QList<int>{2, 0, 1};
        QTest::newRow("No3 high flagged 0x00FF twice, low") << 3 << QList<int>{0x00FF, 0x00FF, 1};
        QTest::newRow("No4 high flagged 0xFFFF, low") << 4 << QList<int>{0xFFFF, 1};
        // The whole four-digit field counts. Both bytes of 0x0101 are 1, so a comparison of a
        // single byte would take this high signal for the low one.
        QTest::newRow("No4 low, then high flagged 0x0101") << 4 << QList<int>{1, 0x0101};
    }
    void signalCheckKeepsFirstReadingOfEachPhase()
    {
        QFETCH(int, member);
        QFETCH(QList<int>, flags);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        std::unique_ptr<CheckMachine> machine = makeMember(member);
        machine->setContamiTable(table(1000, 3000));
        CheckRelay relay(*machine);
        // Readings of a phase after its first one would fail the check.
        const int firstLow = flags.indexOf(1);
        // Finds the first flag that is not 1. The rows contain such a flag and also a 1, so this
        // search ends inside the list and the search for the low phase finds an entry. For 1, 1,
        // 1, 0 the positions are 3 and 0.
        int firstHigh = 0;
        while (flags.at(firstHigh) == 1)
            ++firstHigh;
        // The members need opposite values: No4 passes with at least 200, so 300 is good and 0
        // bad; No3 passes with at most 200, so 150 is good and 4000 bad.
        const int passingHigh = member == 4 ? 300 : 150;
        const int failingHigh = member == 4 ? 0 : 4000;
        // The first reading state's reading is replaced by the second state's before it is used.
        // A check that asks past the row's readings has taken a phase for the other one; it then
        // gets a failing high reading.
        relay.next = [&](int index, int) {
            // This reading is flagged low and has zeros. If it were kept, No3 would fail and the
            // [lowAvgs] line would show 0 where 500 is expected.
            if (index == 0)
                return reading(eight(0), 1);
            // The flag list starts with the second reading, hence index - 1. Past its end value()
            // gives 0, which is a high flag.
            const int flag = flags.value(index - 1, 0);
            const bool first = index - 1 == firstLow || index - 1 == firstHigh;
            // No4 does not judge low values, so a wrongly kept 0 would still pass for it; the
            // [lowAvgs] comparison at the end catches that case.
            if (flag == 1)
                return reading(eight(first ? 500 : 0), 1);
            return reading(eight(first ? passingHigh : failingHigh), flag);
        };
        QSignalSpy succeeded(machine.get(), &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(machine.get(), &OWR_AbstractMachine::failureSignal);
        machine->start();
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, TestWaits::eventMs);
        QCOMPARE(machine->errorMessage(), QString());
        QCOMPARE(succeeded.count(), 1);
        // The table's 1000 and 3000 do not occur in the requests: this kind of check writes
        // channel 0 and DA 0 once and then just reads. The row 1, 1, 1, 0 makes five readings in
        // all.
        QStringList expected{"setting", "ch 0", "da 0", "normal", "read 9"};
        for (int i = 0; i < flags.size(); ++i)
            expected << "read 9";
        QCOMPARE(relay.requests, expected);
        const QStringList log = OwrTest::currentLogMessages();
        QCOMPARE(log.count(QStringLiteral("[emit setContamiChSignal]0")), 1);
        QCOMPARE(log.count(QStringLiteral("[emit setContamiDaSignal]0")), 1);
        QVERIFY(log.contains(QStringLiteral("[lowAvgs]500, 500, 500, 500, 500, 500, 500, 500, ")));
        QVERIFY(log.contains(QStringLiteral("[highAvgs]") + QStringLiteral("%1, ").arg(passingHigh).repeated(8)));
        // Each member must log the step under its own class name, and the name of the other must
        // be absent.
        QCOMPARE(log.contains(QStringLiteral("OWR_DACheckMachine_No4::entryCheckAverageState_Func")), member == 4);
        QCOMPARE(log.contains(QStringLiteral("OWR_DACheckMachine_No3::entryCheckAverageState_Func")), member == 3);
    }

    void failureIsAppendedToEarlierText()
    {
        OWR_DACheckMachine_No2 machine;
        machine.setContamiTable(table(1000, 3000));
        CheckRelay relay(machine);
        // 300 passes as a low value, at least 200, but fails as a high value, at most 200, so the
        // run goes through all its steps and fails at the comparison.
        relay.next = [](int, int) { return reading(eight(300)); };
        machine.appendErrorMessage(QStringLiteral("Earlier text."));
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        // Starting the machine keeps the earlier text, and the new one follows on a line of its
        // own.
        QCOMPARE(machine.errorMessage(), QStringLiteral("Earlier text.\n") + failureText);
    }

    void tableOfWrongSizeIsRefused_data()
    {
        // The size must be exactly 16. One entry too many is refused like one too few or none at
        // all.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("size");
        QTest::newRow("No1, 15 values") << 1 << 15;
        QTest::newRow("No1, empty") << 1 << 0;
        QTest::newRow("No2, 17 values") << 2 << 17;
    }
    void tableOfWrongSizeIsRefused()
    {
        QFETCH(int, member);
        QFETCH(int, size);
        std::unique_ptr<CheckMachine> machine = makeMember(member);
        machine->setContamiTable(QVector<int>(size, 1000));
        CheckRelay relay(*machine);
        // Set although no reading is expected: if the machine did ask, an empty function would
        // throw instead of leaving a request for the check below to report.
        relay.next = [](int, int) { return reading(eight(300)); };
        QSignalSpy failed(machine.get(), &OWR_AbstractMachine::failureSignal);
        QSignalSpy succeeded(machine.get(), &OWR_AbstractMachine::successSignal);
        machine->start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(machine->errorMessage(), failureText);
        // The refusal comes before the first request, so the sensor is left in the mode it was in.
        QVERIFY(relay.requests.isEmpty());
        QVERIFY(!machine->isRunning());
    }

    void readingWithoutChannelsFailsSignalCheck()
    {
        // No table is set here. The signal check gets past its start without one, unlike the
        // per-channel checks, which refuse an empty table.
        OWR_DACheckMachine_No3 machine;
        CheckRelay relay(machine);
        relay.next = [](int, int) { return OWR_ContamiDetail(); };
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), failureText);
        // The first reading is replaced by the second unused, and the second ends the check at
        // once. A machine that kept waiting for a usable phase would go on reading.
        QCOMPARE(relay.requests.count(QStringLiteral("read 9")), 2);
    }

    void errorSlotsEndTheCheck_data()
    {
        // The number picks the slot to call: 0 for a failed average, 1 for used-up retries, 2 for
        // a lost link. The last two lead to the same text.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("message");
        QTest::newRow("failed average") << 0 << "The sensor is unpluged from the computer.";
        QTest::newRow("retries exhausted") << 1 << "Failed to obtain parameters.";
        QTest::newRow("link lost") << 2 << "Failed to obtain parameters.";
    }
    void errorSlotsEndTheCheck()
    {
        QFETCH(int, slot);
        QFETCH(QString, message);
        // One member of each kind, per channel and signal check, since the two run through
        // different states.
        for (int member : {1, 4}) {
            std::unique_ptr<CheckMachine> machine = makeMember(member);
            machine->setContamiTable(table(1000, 3000));
            CheckMachine *m = machine.get();
            // The error takes the place of the answer to the first request, so the machine is
            // still waiting for setting mode when it arrives and no reading has been made.
            connect(m, &CheckMachine::changeSettingModeSignal, m, [m, slot] {
                QTimer::singleShot(0, m, [m, slot] {
                    if (slot == 0)
                        m->failedContamiAveSignal();
                    else if (slot == 1)
                        m->commandRetryCountError();
                    else
                        m->forceDisconnectedError();
                });
            });
            QSignalSpy failed(m, &OWR_AbstractMachine::failureSignal);
            m->start();
            QTRY_COMPARE(failed.count(), 1);
            // The message stands alone; the text for a failed comparison is not added to it.
            QCOMPARE(m->errorMessage(), message);
        }
    }

    void checksOnTheEmulator_data()
    {
        QTest::addColumn<int>("member");
        QTest::newRow("per channel, No1") << 1;
        QTest::newRow("signal check, No4") << 4;
    }
    void checksOnTheEmulator()
    {
        QFETCH(int, member);
        const bool rva = member == 4;
        HandleOnEmulator handle(rva ? EmulatorModel::RVA : EmulatorModel::RV, rva ? 2 : 7, false);
        // The crossing set next, 2000, lies between the table's 1000 and 3000. For No1 the low
        // step then reads 4095, well above 200, and the high step reads 0, which is exactly its
        // limit.
        QVERIFY(handle.ready);
        // Channels read 0x0FFF below 2000 and 0 from there on.
        handle.emulator->setContaminationCrossing(QVector<int>(8, 2000).toList());
        // Each settled signal reading then shows the other phase.
        handle.emulator->setSharpHighLowPeriod(3);
        SafetySensor *sensor = handle.sensor.get();
        std::unique_ptr<OWR_AbstractProdutCommand> command;
        if (rva)
            command = std::make_unique<OWR_RVAProdutCommand>();
        else
            command = std::make_unique<OWR_RVProdutCommand>();
        command->setSensor(sensor);
        QSignalSpy list(sensor, &SafetySensor::configurationListDone);
        connect(sensor, &SafetySensor::configurationListDone, command.get(), &OWR_AbstractProdutCommand::setConfigurationList);
        command->getConfigurationList();
        // The check may start only after the list has arrived, because the command object needs it
        // for the channel and DA writes. The connection to setConfigurationList is therefore made
        // before the list is requested.
        QVERIFY(list.wait(TestWaits::eventMs));

        std::unique_ptr<CheckMachine> machine = makeMember(member);
        machine->setContamiTable(table(1000, 3000));
        OWR_ContamiDataMachine data;
        CheckMachine *m = machine.get();
        OWR_AbstractProdutCommand *c = command.get();
        connect(m, &CheckMachine::changeSettingModeSignal, c, &OWR_AbstractProdutCommand::changeSettingMode);
        connect(m, &CheckMachine::changeNormalModeSignal, c, &OWR_AbstractProdutCommand::changeNormalMode);
        connect(m, &CheckMachine::setContamiChSignal, c, &OWR_AbstractProdutCommand::setContamiCh);
        connect(m, &CheckMachine::setContamiDaSignal, c, &OWR_AbstractProdutCommand::setContamiDa);
        // The type has to be set before the start, since it decides what the data machine
        // collects. For No1 it changes with every channel.
        connect(m, &CheckMachine::getContamiDataSignal, &data, [&](OWR_ContamiDataMachine::ContamiDataGetType type) {
            data.setContamiGetType(type);
            data.start();
        });
        connect(&data, &OWR_ContamiDataMachine::getContamiDataSignal, c, &OWR_AbstractProdutCommand::getContamiData);
        connect(sensor, &SafetySensor::measurementDataReady, &data, &OWR_ContamiDataMachine::setContamiData);
        connect(&data, &OWR_AbstractMachine::successSignal, m, [&] {
            // The data machine stops after its success signal; the next request starts it again.
            QTimer::singleShot(0, m, [&] { m->setContamiAve(data.contamiAverageDetail()); });
        });
        // The sensor's ready and write signals go to the check machine directly; measurement
        // replies alone take the detour through the data machine.
        connect(sensor, &SafetySensor::settingModeReady, m, &CheckMachine::settingModeReadySignal);
        connect(sensor, &SafetySensor::normalModeReady, m, &CheckMachine::normalModeReadySignal);
        connect(sensor, &SafetySensor::configurationWriteDone, m, &CheckMachine::configurationWriteDone);
        connect(sensor, &SafetySensor::retryCountError, m, &CheckMachine::commandRetryCountError);

        QSignalSpy succeeded(m, &OWR_AbstractMachine::successSignal);
        // Opening the sensor and fetching the list have already sent requests, so the count is
        // taken here and the earlier ones are cut off.
        const int before = handle.requests().size();
        m->start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        const QList<QByteArray> sent = handle.requests().mid(before);
        const QByteArray channelName = rva ? "CWcontami_ch" : "CWreserved_4";
        if (rva) {
            // The signal check enters setting mode once, so PD occurs a single time, at the front.
            // The number of readings depends on when the phases change, so it has just a lower
            // limit.
            QVERIFY(sent.size() >= 6);
            QCOMPARE(sent.first(), QByteArray("PD"));
            QCOMPARE(sent.count("PD"), 1);
            QVERIFY(sent.count("GT0") >= 2);
        } else {
            // Sixteen steps with one entry into setting mode each. At 20 GT0 requests per step and
            // two readings per step, a reading here is made from ten measurements.
            QCOMPARE(sent.count("PD"), 16);
            QCOMPARE(sent.count("GT0"), 16 * 20);
            QCOMPARE(sent.at(0), QByteArray("PD"));
            // The first step on the wire: channel 1, then DA 1000, which is 03E8, each write
            // followed by reading the entry back, and PE after both.
            QCOMPARE(sent.mid(0, 6), (QList<QByteArray>{"PD", "CWreserved_4=0001", "CRreserved_4", "CWreserved_5=03E8",
                                                         "CRreserved_5", "PE"}));
            // What the last step leaves behind: DA 3000, which is 0BB8, on channel 8. The check
            // does not restore earlier values.
            QCOMPARE(handle.emulator->sharpEntry("reserved_5"), QByteArray("0BB8"));
            QCOMPARE(handle.emulator->sharpEntry("reserved_4"), QByteArray("0008"));
        }
    }
};

// Defines main() for this file, so it has to be built as a separate program from the other test.
QTEST_MAIN(TestOwrDACheckMachine)
#include "tst_owrdacheckmachine.moc"
