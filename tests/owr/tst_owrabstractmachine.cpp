/*
 * Checks the error handling and restart behaviour that a machine inherits from
 * OWR_AbstractMachine, using a tiny concrete machine. The tests start it, let the event loop bring
 * it to its working state, and then drive it by emitting its signals or calling its error slots.
 * Results are read back from entry counters, signal spies, the collected error text and the log.
 * Singletons outlive a single test, so they are reset before and after each one.
 */
#include "owr/machines/owrabstractmachine.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owrtestsupport.h"

#include <QFinalState>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The smallest machine of the shared shape: Start, one working state, End and Error.
class TwoStepMachine : public OWR_AbstractMachine
{
public:
    explicit TwoStepMachine(QObject *parent = nullptr)
        : OWR_AbstractMachine(parent)
    {
        auto *start = new QState();
        auto *work = new QState();
        auto *end = new QFinalState();
        auto *error = new QFinalState();
        // addState() makes the machine the owner of the state, so the states need no parent and no
        // delete.
        addState(start);
        addState(work);
        addState(end);
        addState(error);
        setInitialState(start);
        // QStateMachine emits started once the initial state is entered, so start is left at once
        // and the machine rests in work until a test emits something.
        start->addTransition(this, &QStateMachine::started, work);
        work->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
        // Both non-final states need this transition: a signal with no transition from the active
        // state is ignored, and the run would simply go on.
        start->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
        work->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
        connect(start, &QState::entered, this, [this] { ++startEntries; });
        connect(work, &QState::entered, this, [this] { ++workEntries; });
        // Entering a top-level final state also ends the run, but entered fires while the machine
        // still counts as running. Tests therefore wait for the signal and for isRunning()
        // separately.
        connect(end, &QState::entered, this, &OWR_AbstractMachine::successSignal);
        connect(error, &QState::entered, this, &OWR_AbstractMachine::failureSignal);
    }
    int startEntries = 0;
    int workEntries = 0;
};

} // namespace

class TestOwrAbstractMachine : public QObject
{
    Q_OBJECT

private slots:
    void init() { OwrTest::resetSingletons(); }
    void cleanup() { OwrTest::resetSingletons(); }

    void appendsErrorTexts()
    {
        TwoStepMachine machine;
        machine.appendErrorMessage(QStringLiteral("first"));
        QCOMPARE(machine.errorMessage(), QStringLiteral("first"));
        machine.appendErrorMessage(QStringLiteral("second"));
        QCOMPARE(machine.errorMessage(), QStringLiteral("first\nsecond"));
        machine.clearErrorMessage();
        QCOMPARE(machine.errorMessage(), QString());
    }

    void errorSlots_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("message");
        QTest::newRow("retry") << 0 << "OWR_AbstractMachine::commandRetryCountError" << "Failed to obtain parameters.";
        QTest::newRow("disconnected") << 1 << "OWR_AbstractMachine::forceDisconnectedError"
                                      << "Failed to obtain parameters.";
        QTest::newRow("average") << 2 << "OWR_AbstractSubstrateCheckMachine::failedContamiAveSignal"
                                 << "The sensor is unpluged from the computer.";
    }
    void errorSlots()
    {
        QFETCH(int, slot);
        QFETCH(QString, logLine);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        TwoStepMachine machine;
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        // start() only queues the start. An error raised before work is entered would find no
        // active state to leave.
        QTRY_COMPARE(machine.workEntries, 1);
        // The text already present proves that the slot appends its message on a new line instead
        // of replacing what is there.
        machine.appendErrorMessage(QStringLiteral("earlier"));
        QSignalSpy errors(&machine, &OWR_AbstractMachine::errorSignal);
        if (slot == 0)
            machine.commandRetryCountError();
        else if (slot == 1)
            machine.forceDisconnectedError();
        else
            machine.failedContamiAveSignal();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("earlier\n") + message);
        QCOMPARE(OwrTest::currentLogMessages().last(), logLine);
        QTRY_COMPARE(failed.count(), 1);
        QTRY_VERIFY(!machine.isRunning());

        // A stopped machine keeps its state; only the text grows.
        machine.forceDisconnectedError();
        QCOMPARE(failed.count(), 1);
        // Three texts are joined by now, "earlier", the row's message and the one just added,
        // which makes two line breaks.
        QCOMPARE(machine.errorMessage().count(QLatin1Char('\n')), 2);
    }

    void startsAgainFromStart()
    {
        TwoStepMachine machine;
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(machine.workEntries, 1);
        emit machine.nextStateSignal();
        QTRY_COMPARE(succeeded.count(), 1);
        // Calling start() on a machine that is still running has no effect but a warning, so the
        // second run must wait for the stop.
        QTRY_VERIFY(!machine.isRunning());
        machine.start();
        QTRY_COMPARE(machine.workEntries, 2);
        QCOMPARE(machine.startEntries, 2);
        // Nothing emits nextStateSignal in the second run, so it stays in work and the count
        // remains that of the first run.
        QCOMPARE(succeeded.count(), 1);
    }
};

QTEST_MAIN(TestOwrAbstractMachine)
#include "tst_owrabstractmachine.moc"
