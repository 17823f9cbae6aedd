/*
 * Runs OWR_TableSaveMachine through a save: the machine asks for the table with
 * getContamiTableSignal, gets it through receiveContamiTable, and ends with successSignal or
 * failureSignal once the restoration file is written or refused. Scripted tests play the handle
 * with a zero-delay timer, while the last test joins the machine to a command set and the scanner
 * emulator. The log and the name of the restoration file come from state shared through
 * singletons, so a test must call openLogIn before it can expect a file.
 */
#include "handletestsupport.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrtablesavemachine.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owrtestsupport.h"

#include "sensor/protocol/safetyprotocol.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QVector<int> countingTable(int size, int start = 100)
{
    QVector<int> values;
    for (int i = 0; i < size; ++i)
        values.append(start + i);
    return values;
}

// Gives the decoded content of a restoration file: each value stands in quotes with a comma after
// it, the last one included, and there is no line break. The values 7 and 8 give "7","8", with the
// trailing comma.
QByteArray restorationText(const QVector<int> &values)
{
    QByteArray text;
    for (const int value : values)
        text += '"' + QByteArray::number(value) + "\",";
    return text;
}

} // namespace

class TestOwrTableSaveMachine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no log opened by an
    // earlier one is left over. noRestorationFileNameFails depends on that.
    void init() { OwrTest::resetSingletons(); }
    void cleanup() { OwrTest::resetSingletons(); }

    // The machine is told to expect 16 values, so 20 are cut to the first 16 and exactly 16 are
    // enough, while 10 or 0 must fail instead of saving a partial table.
    void savesTheTable_data()
    {
        QTest::addColumn<int>("replySize");
        QTest::addColumn<bool>("existingFile");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("20 values") << 20 << false << true;
        QTest::newRow("exactly 16") << 16 << false << true;
        QTest::newRow("10 values") << 10 << false << false;
        QTest::newRow("empty reply") << 0 << false << false;
        QTest::newRow("existing file") << 20 << true << true;
    }
    void savesTheTable()
    {
        QFETCH(int, replySize);
        QFETCH(bool, existingFile);
        QFETCH(bool, succeeds);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/SN1234.csv");
        // The old values run from 7 to 22 and the new ones from 100 to 115, so any remainder of
        // the old file would show in the final comparison.
        const QByteArray old = OwrTest::scramble(restorationText(countingTable(16, 7)));
        if (existingFile) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_TableSaveMachine machine;
        machine.setContamiTableLength(16);
        int requests = 0;
        const QVector<int> reply = countingTable(replySize);
        connect(&machine, &OWR_TableSaveMachine::getContamiTableSignal, &machine, [&] {
            ++requests;
            // The answer is posted to the event loop, so it arrives after the request signal has
            // returned, as a reply from a handle would.
            QTimer::singleShot(0, &machine, [&] { machine.receiveContamiTable(reply); });
        });
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        // Waits for either ending, so a row that ends the wrong way is caught by the counts below
        // without running into the timeout.
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(requests, 1);
        QCOMPARE(succeeded.count(), succeeds ? 1 : 0);
        const QStringList log = OwrTest::currentLogMessages();
        if (!succeeds) {
            QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to save sensor parameter."));
            QVERIFY(machine.contamiTable().isEmpty());
            QVERIFY(!QFile::exists(path));
            QVERIFY(log.contains(QStringLiteral("[m_contamiTable]")));
            QVERIFY(log.contains(QStringLiteral("[isSaveSuccess]false")));
            return;
        }
        const QVector<int> kept = countingTable(16);
        QCOMPARE(machine.contamiTable(), kept);
        QVERIFY(log.contains(QStringLiteral("[m_contamiTable]100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, "
                                            "111, 112, 113, 114, 115, ")));
        QVERIFY(log.contains(QStringLiteral("[isSaveSuccess]true")));
        QCOMPARE(log.last(), QStringLiteral("OWR_TableSaveMachine::entryEndState"));
        QCOMPARE(OwrTest::readDecoded(path), restorationText(kept));
    }

    // No log is opened here, so the machine has no file name to save under. A complete table of 16
    // values must then still end in the save failure.
    void noRestorationFileNameFails()
    {
        OWR_TableSaveMachine machine;
        machine.setContamiTableLength(16);
        connect(&machine, &OWR_TableSaveMachine::getContamiTableSignal, &machine,
                [&] { QTimer::singleShot(0, &machine, [&] { machine.receiveContamiTable(countingTable(16)); }); });
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to save sensor parameter."));
    }

    void initializeParameterEmptiesTheTable()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_TableSaveMachine machine;
        machine.setContamiTableLength(16);
        // The slot is called on a machine that was not started: storing the table does not need a
        // running state.
        machine.receiveContamiTable(countingTable(16));
        QCOMPARE(machine.contamiTable().size(), 16);
        machine.initializeParameter();
        QVERIFY(machine.contamiTable().isEmpty());
        QCOMPARE(machine.tableLength(), 0);
        // A length of 0 keeps nothing.
        machine.receiveContamiTable(countingTable(16));
        QVERIFY(machine.contamiTable().isEmpty());
    }

    // A retry error that arrives in place of the table ends the run with its own message,
    // different from the one for a failed save.
    void retryErrorWhileWaiting()
    {
        OWR_TableSaveMachine machine;
        machine.setContamiTableLength(16);
        connect(&machine, &OWR_TableSaveMachine::getContamiTableSignal, &machine,
                [&] { QTimer::singleShot(0, &machine, [&] { machine.commandRetryCountError(); }); });
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.errorMessage(), QStringLiteral("Failed to obtain parameters."));
    }

    void savesTheScannersTableFromTheEmulator()
    {
        QTemporaryDir dir;
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SN77")));
        HandleOnEmulator handle(EmulatorModel::RV, 7, false);
        QVERIFY(handle.ready);
        QVERIFY(handle.enterSettingMode());
        OWR_RVProdutCommand command;
        command.setSensor(handle.sensor.get());
        // The values all differ and are not sorted, so a shifted or reordered read cannot pass.
        // Both 4095 and 0 are among them.
        const QVector<int> table{4095, 0, 1, 2, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400};
        QSignalSpy written(handle.sensor->currentProtocol(), &SafetyProtocol::correctionDataWriteDone);
        command.writeContamiTable(table);
        // The write must be complete before the machine asks for the table, or the read could
        // return what the scanner held before.
        QVERIFY(written.wait(TestWaits::eventMs));

        OWR_TableSaveMachine machine;
        machine.setContamiTableLength(command.contamiTableLength());
        connect(&machine, &OWR_TableSaveMachine::getContamiTableSignal, &command, &OWR_AbstractProdutCommand::getContamiTable);
        connect(handle.sensor->currentProtocol(), &SafetyProtocol::collectionDataReady, &machine,
                &OWR_TableSaveMachine::receiveContamiTable);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        // Requests counted up to here belong to the set-up. What follows is the machine's own
        // traffic, which must be a single CR10.
        const int before = handle.requests().size();
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QCOMPARE(handle.requests().mid(before), QList<QByteArray>{"CR10"});
        QCOMPARE(machine.contamiTable(), table);
        QCOMPARE(OwrTest::readDecoded(dir.path() + QStringLiteral("/SN77.csv")), restorationText(table));
    }
};

QTEST_MAIN(TestOwrTableSaveMachine)
#include "tst_owrtablesavemachine.moc"
