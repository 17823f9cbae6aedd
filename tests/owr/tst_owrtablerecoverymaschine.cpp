/*
 * Checks where the recovery machine gets its contamination table from and which tables it accepts.
 * With the incomplete flag clear it succeeds without recovery data; with the flag set it reads a
 * scrambled restoration file, and only if that file is missing and the handle is an RVA does it
 * request the backup table from the scanner. An accepted table ends up in OWR_AdjustParameters.
 * The flag, the table length, the product information and the open log have to be in place before
 * the machine starts.
 */
#include "handletestsupport.h"
#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/machines/owrtablerecoverymaschine.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owrtestsupport.h"

#include "sensor/protocol/safetyprotocol.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Gives consecutive values, so a shifted, swapped or lost entry shows in a comparison: size 16
// from 10 runs from 10 to 25.
QVector<int> tableFrom(int size, int start)
{
    QVector<int> values;
    for (int i = 0; i < size; ++i)
        values.append(start + i);
    return values;
}

// Quotes each value and puts a comma after it, the last one included, so 10 and 11 become
// "10","11", in the file.
QString restorationOf(const QVector<int> &values)
{
    QString text;
    for (const int value : values)
        text += QLatin1Char('"') + QString::number(value) + QStringLiteral("\",");
    return text;
}

} // namespace

class TestOwrTableRecoveryMaschine : public QObject
{
    Q_OBJECT

private slots:
    void init() { OwrTest::resetSingletons(); }
    void cleanup() { OwrTest::resetSingletons(); }

    void recoversTheTable_data()
    {
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<QString>("file"); // good, damaged, missing, or a plain text to store
        QTest::addColumn<int>("modelType");
        QTest::addColumn<int>("backupLength");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("backupRequests");
        QTest::addColumn<QVector<int>>("recovery"); // empty: no recovery data
        const QString readFailed = QStringLiteral("Failed to read restoration file.");
        const QVector<int> fileTable = tableFrom(16, 10);
        const QVector<int> backup = tableFrom(16, 2000);
        // With the flag clear a usable file is ignored, and in the next row a missing one does no
        // harm.
        QTest::newRow("flag clear") << false << "good" << 1 << 1024 << true << "" << 0 << QVector<int>();
        QTest::newRow("flag clear, no file, RV") << false << "missing" << 0 << 1024 << true << "" << 0
                                                 << QVector<int>();
        QTest::newRow("file, RV") << true << "good" << 0 << 1024 << true << "" << 0 << fileTable;
        // A good file takes precedence even on an RVA, so the scanner is not asked for its backup.
        QTest::newRow("file, RVA") << true << "good" << 1 << 1024 << true << "" << 0 << fileTable;
        // A reply longer than the table is allowed. Of the 1024 values from 2000 upwards only the
        // first 16 are kept, 2000 to 2015. Ten values are too few and fail.
        QTest::newRow("no file, RVA, 1024") << true << "missing" << 1 << 1024 << true << "" << 1 << backup;
        QTest::newRow("no file, RVA, 16") << true << "missing" << 1 << 16 << true << "" << 1 << backup;
        QTest::newRow("no file, RVA, 10") << true << "missing" << 1 << 10 << false << readFailed << 1
                                          << QVector<int>();
        QTest::newRow("no file, RVA, value 4096") << true << "missing" << 1 << 4096 << false << readFailed << 1
                                                  << QVector<int>();
        // An RV has no backup to fall back on, so a missing file ends the recovery with its own
        // message and without a request.
        QTest::newRow("no file, RV") << true << "missing" << 0 << 1024 << false
                                     << "Restoration file does not exist." << 0 << QVector<int>();
        QTest::newRow("damaged file, RV") << true << "damaged" << 0 << 1024 << false << readFailed << 0
                                          << QVector<int>();
        // The backup stands in for a missing file only. A file that exists but cannot be parsed is
        // a failure, even on an RVA.
        QTest::newRow("damaged file, RVA") << true << "damaged" << 1 << 1024 << false << readFailed << 0
                                           << QVector<int>();
        // A file must hold exactly 16 values. Unlike the scanner's reply, a longer one is not cut
        // to length.
        QTest::newRow("file of 15 values") << true << restorationOf(tableFrom(15, 1)) << 0 << 1024 << false
                                           << readFailed << 0 << QVector<int>();
        QTest::newRow("file of 17 values") << true << restorationOf(tableFrom(17, 1)) << 1 << 1024 << false
                                           << readFailed << 0 << QVector<int>();
        // 4081 + 15 = 4096, so only the last value is out of range, and it spoils the whole table.
        // The row starting at 4080 ends at 4095 and passes, which fixes the upper limit.
        QTest::newRow("file value 4096") << true << restorationOf(tableFrom(16, 4081)) << 0 << 1024 << false
                                         << readFailed << 0 << QVector<int>();
        QTest::newRow("file value -1") << true << restorationOf(tableFrom(16, -1)) << 0 << 1024 << false
                                       << readFailed << 0 << QVector<int>();
        QTest::newRow("file value 4095") << true << restorationOf(tableFrom(16, 4080)) << 0 << 1024 << true << ""
                                         << 0 << tableFrom(16, 4080);
        // An empty file counts as present but unreadable, so no backup is requested.
        QTest::newRow("empty file") << true << "" << 1 << 1024 << false << readFailed << 0 << QVector<int>();
    }
    void recoversTheTable()
    {
        QFETCH(bool, incomplete);
        QFETCH(QString, file);
        QFETCH(int, modelType);
        QFETCH(int, backupLength);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);
        QFETCH(int, backupRequests);
        QFETCH(QVector<int>, recovery);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/SN1234.csv");
        if (file != QLatin1String("missing")) {
            QByteArray plain = file.toLatin1();
            if (file == QLatin1String("good"))
                plain = restorationOf(tableFrom(16, 10)).toLatin1();
            else if (file == QLatin1String("damaged"))
                plain = "\"10\",\"1x\",\"12\",";
            // The file object lives only in this block. Its destructor closes the file, so the
            // content is on disk before the machine opens it.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Restoration files are stored scrambled, and the machine has to undo this before it
            // parses the values.
            out.write(OwrTest::scramble(plain));
        }
        QVERIFY(OwrTest::openLogIn(dir.path()));
        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        parameters->setContamiIncomplete(incomplete);
        parameters->setContamiTableLength(16);
        // The model type is derived from the product name: HA05RV gives the RVA and H05RV the RV.
        // It decides whether the backup may be requested.
        parameters->setInformation({OwrTest::informationEntry("product_name", modelType == 1 ? "VT7N-HA05RV" : "VT7N-H05RV")});
        QCOMPARE(parameters->modelType(), modelType);

        OWR_TableRecoveryMaschine machine;
        int requests = 0;
        // Length 4096 stands for a whole reply whose fourth value lies beyond the DA range.
        QVector<int> backup = tableFrom(backupLength == 4096 ? 1024 : backupLength, 2000);
        // The fourth value lies among the 16 that are kept, so the bad entry cannot vanish with
        // the surplus of the long reply.
        if (backupLength == 4096)
            backup[3] = 4096;
        connect(&machine, &OWR_TableRecoveryMaschine::getContamiBackupTableSignal, &machine, [&] {
            ++requests;
            QTimer::singleShot(0, &machine, [&] { machine.receiveContamiTable(backup); });
        });
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_AbstractMachine::failureSignal);
        machine.start();
        QTRY_COMPARE(succeeded.count() + failed.count(), 1);
        QCOMPARE(succeeded.count(), succeeds ? 1 : 0);
        QCOMPARE(machine.errorMessage(), message);
        QCOMPARE(requests, backupRequests);
        QCOMPARE(parameters->hasRecoveryTable(), !recovery.isEmpty());
        QCOMPARE(parameters->recoveryTable(), recovery);
        // Data recovered here is stored with the type that asks for no reboot, whether it came
        // from the file or from the scanner.
        if (!recovery.isEmpty())
            QCOMPARE(parameters->recoveryRebootType(), WithOutReboot);
        const QStringList log = OwrTest::currentLogMessages();
        QVERIFY(log.contains(QStringLiteral("[contamiIncompleteFlag]") + (incomplete ? "true" : "false")));
        if (message == QLatin1String("Failed to read restoration file."))
            QVERIFY(log.contains(QStringLiteral("[Error]Failed to read restoration file")));
        if (message == QLatin1String("Restoration file does not exist."))
            QVERIFY(log.contains(QStringLiteral("[Error]Recovery file does not exist")));
        // With the flag clear the machine must not even look for a restoration file, which the
        // missing log message shows.
        if (!incomplete)
            QVERIFY(!log.contains(QStringLiteral("OWR_LogsManager::getContamiRecoveryTableValue")));
    }

    void initializeParameterEmptiesTheTable()
    {
        OWR_AdjustParameters::instance()->setContamiTableLength(16);
        OWR_TableRecoveryMaschine machine;
        // The slot works without a running machine. Of the values 1 to 20 it keeps 1 to 16,
        // because the table length was set to 16 beforehand.
        machine.receiveContamiTable(tableFrom(20, 1));
        QCOMPARE(machine.writeTableValue(), tableFrom(16, 1));
        machine.initializeParameter();
        QVERIFY(machine.writeTableValue().isEmpty());
    }

    void readsTheBackupTableOnTheEmulator()
    {
        QTemporaryDir dir;
        // No restoration file is written into this directory, so the machine has to turn to the
        // scanner for the table.
        QVERIFY(OwrTest::openLogIn(dir.path(), QStringLiteral("SNRVA")));
        HandleOnEmulator handle(EmulatorModel::RVA, 2, false);
        QVERIFY(handle.ready);
        // The table is written in setting mode, which is why the mode is entered before the
        // command is used.
        QVERIFY(handle.enterSettingMode());
        OWR_RVAProdutCommand command;
        command.setSensor(handle.sensor.get());
        const QVector<int> table = tableFrom(16, 3000);
        QSignalSpy written(handle.sensor->currentProtocol(), &SafetyProtocol::correctionDataWriteDone);
        command.writeCorrectionDatas("15", table);
        QVERIFY(written.wait(TestWaits::eventMs));

        OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
        parameters->setInformation({OwrTest::informationEntry("product_name", "VT7N-HA05RV")});
        // The length comes from the command object for this model and not from a constant, so the
        // machine cuts the reply to the length that the model uses.
        parameters->setContamiTableLength(command.contamiTableLength());
        parameters->setContamiIncomplete(true);
        OWR_TableRecoveryMaschine machine;
        connect(&machine, &OWR_TableRecoveryMaschine::getContamiBackupTableSignal, &command,
                &OWR_AbstractProdutCommand::getContamiBackupTable);
        connect(handle.sensor->currentProtocol(), &SafetyProtocol::collectionDataReady, &machine,
                &OWR_TableRecoveryMaschine::receiveContamiTable);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        // Taken after the table was written, so only the machine's own traffic is compared: a
        // single read of table 15, the one filled above.
        const int before = handle.requests().size();
        machine.start();
        QVERIFY(succeeded.wait(TestWaits::eventMs));
        QCOMPARE(handle.requests().mid(before), QList<QByteArray>{"CR15"});
        QCOMPARE(parameters->recoveryTable(), table);
    }
};

QTEST_MAIN(TestOwrTableRecoveryMaschine)
#include "tst_owrtablerecoverymaschine.moc"
