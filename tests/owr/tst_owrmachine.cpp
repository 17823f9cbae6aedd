/*
 * Drives OWR_Machine through whole adjustment runs with a scripted partner in place of the dialog
 * and the scanner. DialogRole connects to the machine's request signals, notes each request with
 * the key of the step running at that moment, and sends the reply from the event loop, unless a
 * test swaps it for a failure or holds it back. The tests then compare the recorded requests, the
 * progress texts, the final message, the detail log and the table left in the role. A role must be
 * set up before the machine starts. Logs go to one shared temporary folder that is emptied after
 * each test.
 */
#include "model/records/masterslavesetting.h"
#include "owr/calculation/owrabstractdacalculationmachine.h"
#include "owr/machines/owrmachine.h"
#include "owr/machines/owrwritecontamitablemachine.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Enum arguments such as the reboot type end up here by promotion to int, which is why the tests
// expect their numeric value in the request text.
QString argText(int value)
{
    return QString::number(value);
}

// A separate overload keeps flags readable in the request text, as in "CW incomplete true".
QString argText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A written table becomes one line of values parted by spaces, so a CW10 request can be compared
// as a single string.
QString argText(const QVector<int> &values)
{
    QStringList list;
    for (int value : values)
        list << QString::number(value);
    return list.join(QLatin1Char(' '));
}

// The scanner's values travel as four upper-case hex digits: 50 becomes "0032" and 430 becomes
// "01AE".
QString hex4(int value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// Plays the replacement dialog and the scanner behind it: every request the main machine
// relays is recorded and answered later, from the event loop, with the reply the scanner's
// handle delivers for it. The scanner keeps its contamination table (written tables are read
// back), the channel and DA value set last, and reads a channel through the test's physics
// function of (channel 1 to 8, DA value). A signal check (no channel, DA 0) reads each channel
// at its own table value: the low one while the high/low flag is 1, the high one while it is 0.
struct DialogRole {
    // Wires each request signal to its reply. The connections and the timers use the machine as
    // context, so they end with it.
    explicit DialogRole(OWR_Machine &m)
        : machine(m)
        , masterSlave(nullptr, false, 0, 0, true, false, false)
    {
        // Common path of a request: record it, let a planned failure take its place, else hold the
        // reply or queue it. Recording has to come first, because the failure and hold checks look
        // at the step key it has just added. The reply is called with the signal's own arguments,
        // so its parameters must match the signal's.
        const auto on = [this](auto signal, const QString &name, auto reply) {
            QObject::connect(&machine, signal, &machine, [this, name, reply](auto... args) {
                record(name, QStringList{argText(args)...}.join(QLatin1Char(' ')));
                if (intercept())
                    return;
                // The arguments are copied into the answer, since it runs after the signal has
                // returned, and much later when a test holds it.
                const std::function<void()> answer = [reply, args...] { reply(args...); };
                if (holds(name)) {
                    held << answer;
                    return;
                }
                // A zero timer lets the requesting machine finish its emit before the reply
                // arrives, as it would with a real device.
                QTimer::singleShot(0, &machine, answer);
            });
        };
        // Shared reply of the plain configuration writes: it accepts any arguments and only
        // confirms, so what was written can be seen in the request text alone.
        const auto done = [this](auto...) { emit machine.configurationWriteDoneSignal(); };
        // The information and the table length are stored before the machine is told, so they are
        // in place when it moves on. The length 16 covers eight low values followed by eight high
        // ones.
        on(&OWR_Machine::getInformationSignal, "IN", [this] {
            OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
            parameters->setInformation(information);
            machine.setContamiTableLength(16);
            parameters->setContamiTableLength(16);
            machine.receiveInformation(information);
        });
        on(&OWR_Machine::getContamiVersionSignal, "CV", [this] { machine.receiveContamiVersion(contamiVersion); });
        on(&OWR_Machine::getMSSettingSignal, "SR07", [this] { emit machine.setMSSettingSignal(&masterSlave); });
        on(&OWR_Machine::getConfigurationListSignal, "CL", [this] { emit machine.setConfigurationListSignal(); });
        // The flag is read from the field at reply time, so a test can choose "0001" after
        // constructing the role to send the run through the table recovery.
        on(&OWR_Machine::getContamiIncompleteFlagSignal, "CR incomplete", [this] {
            emit machine.setConfigurationDataSignal(SharpGeneralData(QStringLiteral("s_reserved_02"), incompleteFlag));
        });
        // Like the normal table read, this fills up with zeros to the full block: 16 values are
        // followed by 1008 zeros. The machine has to cut the table out itself.
        on(&OWR_Machine::getContamiBackupTableSignal, "backup table", [this] { emit machine.setContamiTableSignal(backupTable + QVector<int>(correctionBlock - backupTable.size(), 0)); });
        // The scanner answers with its whole correction block, the table at its head.
        on(&OWR_Machine::getContamiTableSignal, "table",
           [this] { emit machine.setContamiTableSignal(table + QVector<int>(correctionBlock - table.size(), 0)); });
        on(&OWR_Machine::changeSettingModeSignal, "PD", [this] { emit machine.settingModeReadySignal(); });
        on(&OWR_Machine::changeNormalModeSignal, "PE", [this] { emit machine.normalModeReadySignal(); });
        // The low threshold is fixed at 50, while the high one can be chosen by the test. Both
        // answers use the same signal and differ in the name they carry.
        on(&OWR_Machine::getContamiLowSignal, "CR low", [this] {
            emit machine.setConfigurationDataSignal(SharpGeneralData(QStringLiteral("reserved_1"), hex4(50)));
        });
        on(&OWR_Machine::getContamiHighSignal, "CR high", [this] {
            emit machine.setConfigurationDataSignal(SharpGeneralData(QStringLiteral("reserved_2"), hex4(highThreshold)));
        });
        on(&OWR_Machine::setContamiIncompleteSignal, "CW incomplete", done);
        on(&OWR_Machine::setContamiLowThresholdSignal, "CW low", done);
        on(&OWR_Machine::setContamiHighThresholdSignal, "CW high", done);
        on(&OWR_Machine::setDeveloperModeSignal, "CW developer", done);
        on(&OWR_Machine::setContamiAverageCountSignal, "CW average", done);
        // The channel is stored before the write is confirmed, because a following reading depends
        // on it.
        on(&OWR_Machine::setContamiChSignal, "CW ch", [this](int value) {
            channel = value;
            emit machine.configurationWriteDoneSignal();
        });
        on(&OWR_Machine::setContamiDaSignal, "CW da", [this](int value) {
            da = value;
            emit machine.configurationWriteDoneSignal();
        });
        on(&OWR_Machine::getLockoutStateSignal, "AR00", [this] { emit machine.setLockoutStateSignal(lockout); });
        // The kind of reading asked for is ignored here. What comes back depends only on the
        // channel, the DA value, the flag and the physics function.
        on(&OWR_Machine::getContamiDataSignal, "GT", [this](OWR_ContamiDataMachine::ContamiDataGetType) {
            emit machine.setContamiAveSignal(reading());
        });
        // The written values replace the table as a whole, so later table reads and signal checks
        // work with them.
        on(&OWR_Machine::writeContamiTable, "CW10", [this](QVector<int> datas) {
            table = datas;
            emit machine.correctionWriteDone(QByteArray("CW10"));
        });
        on(&OWR_Machine::flashWriteStartSignal, "FS00", [this] { emit machine.flashWriteStartRedadySignal(); });
        on(&OWR_Machine::crcCalculation, "CC00", [this] { emit machine.crcCalculationDone(); });
        // The reboot type makes no difference to the answer, but it is part of the recorded text,
        // where the tests check it.
        on(&OWR_Machine::rebootRequestSignal, "reboot", [this](RebootType) { emit machine.rebootedSignal(); });
        on(&OWR_Machine::reConnectSignal, "reconnect", [this] { emit machine.reConnectSuccess(); });
    }

    void record(const QString &name, const QString &argument)
    {
        // A request without arguments is recorded as its bare name, with no trailing space.
        requests << (argument.isEmpty() ? name : name + QLatin1Char(' ') + argument);
        // Notes which step is running while the request is made. Steps not yet created are null
        // and are skipped. With exactly one step running, requests and requestKeys stay aligned
        // index by index, which requestsOf relies on.
        for (int key = 0; key <= OWR_Machine::ReturnParameterKey; ++key) {
            OWR_AbstractMachine *step = machine.stepMachine(key);
            if (step && step->isRunning())
                requestKeys << key;
        }
    }

    // Replaces the reply of the first request made while the machine at failKey runs.
    bool intercept()
    {
        // A negative failKey switches the mechanism off. The key compared is the one just recorded
        // for this request.
        if (failKey < 0 || requestKeys.isEmpty() || requestKeys.last() != failKey)
            return false;
        // Cleared before the failure is queued, so that later requests of the same step, for
        // instance on the error road, get normal replies. Tests also read the -1 as proof that the
        // failure took place.
        failKey = -1;
        QTimer::singleShot(0, &machine, failure);
        return true;
    }

    // Keeps back the reply to a request named in holdNames made while the machine at holdKey runs;
    // the test answers it from held.
    bool holds(const QString &name) const
    {
        return holdKey >= 0 && !requestKeys.isEmpty() && requestKeys.last() == holdKey && holdNames.contains(name);
    }

    // Builds the reply to one reading. The flag alternates with each call, beginning at 1, so two
    // signal checks in a row deliver the low and then the high half of the table.
    OWR_ContamiDetail reading()
    {
        QVector<int> channels;
        const bool signalCheck = channel == 0 && da == 0;
        const int flag = highLowFlag;
        highLowFlag = 1 - highLowFlag;
        for (int c = 1; c <= 8; ++c) {
            // In the signal check channel 3 reads at table index 2 with flag 1 and at index 10
            // with flag 0, so 1000 and 2000 in the starting table. Otherwise all channels read at
            // the DA value set last.
            const int value = signalCheck ? table.value(flag == 1 ? c - 1 : c + 7) : da;
            channels << physics(c, value);
        }
        SharpGTData reply;
        // The reply has twelve places: the eight channels fill places 1 to 8, the high/low flag
        // stands at 11, and the others are zero.
        for (int i = 0; i < 12; ++i) {
            reply.firstValues.append(hex4(0));
            reply.secondValues.append(hex4(i >= 1 && i <= 8 ? channels.at(i - 1) : (i == 11 ? flag : 0)));
        }
        OWR_ContamiDetail detail;
        detail.setContamiData(reply);
        detail.setContamiValues(channels);
        return detail;
    }

    // Picks the requests of one step in the order they were made. Requests made during a second
    // visit to the step follow those of the first.
    QStringList requestsOf(int key) const
    {
        QStringList list;
        for (int i = 0; i < requests.size(); ++i) {
            if (requestKeys.value(i) == key)
                list << requests.at(i);
        }
        return list;
    }

    OWR_Machine &machine;
    MasterSlaveSetting masterSlave;
    QVector<SharpGeneralData> information;
    QByteArray contamiVersion = "0102";
    QString incompleteFlag = QStringLiteral("0000");
    // Size of the block a table read returns, far more than the 16 values in use, so that code
    // taking the whole reply for the table would be noticed.
    static constexpr int correctionBlock = 1024;
    // Eight low and eight high starting values. They lie on either side of the switching points
    // used below, 1600 for RV and 2000 for RVA, with 2000 itself already on the upper side.
    QVector<int> table = QVector<int>(8, 1000) + QVector<int>(8, 2000);
    QVector<int> backupTable;
    int channel = 0;
    int da = 0;
    int highLowFlag = 1;
    std::function<int(int, int)> physics = [](int, int) { return 0; };
    // Key of the step whose next request is to fail, or -1 for none. The failure function below
    // must be set along with it.
    int failKey = -1;
    int highThreshold = 430;
    std::function<void()> failure;
    bool lockout = false;
    // Key of the step whose replies may be held, or -1. Only the requests listed in holdNames are
    // kept back, the others are answered as usual.
    int holdKey = -1;
    QStringList holdNames;
    // Held answers in order of arrival. The test takes one out and calls it itself, which delivers
    // the reply at once and not through the event loop.
    QList<std::function<void()> > held;
    QStringList requests;
    QList<int> requestKeys;
};

// An RV scanner whose channels read full below DA 1600 and nothing from it on.
void beRv(DialogRole &role, const QString &fpga)
{
    // The FPGA version is left to the caller because it steers the run: with 211A the substrate is
    // settled without a sweep, with 2119 the substrate check has to ask the scanner.
    role.information = {OwrTest::informationEntry("product_name", "VT7N-H05RV"),
                        OwrTest::informationEntry("serial_number", "SN4711"),
                        OwrTest::informationEntry("firmware_version", "1.2.3"),
                        OwrTest::informationEntry("fpga_version", fpga)};
    // With the starting table, the low value 1000 reads 0x0FFF and the high value 2000 reads 0.
    role.physics = [](int, int da) { return da < 1600 ? 0x0FFF : 0; };
}

// An RVA scanner whose channels read nothing below DA 2000 and full from it on.
void beRva(DialogRole &role)
{
    role.information = {OwrTest::informationEntry("product_name", "VT7N-HA05RV"),
                        OwrTest::informationEntry("serial_number", "SN0815"),
                        OwrTest::informationEntry("firmware_version", "2.0.0"),
                        OwrTest::informationEntry("fpga_version", "1.00")};
    role.contamiVersion = "0101";
    // The direction is the reverse of the RV model: the low value 1000 reads 0, and the high value
    // 2000 just reaches 0x0FFF.
    role.physics = [](int, int da) { return da < 2000 ? 0 : 0x0FFF; };
}

// Gives an empty name unless exactly one detail log exists. Tests take the empty name to mean that
// the run ended before a log was opened.
QString detailLogName(const QString &folder)
{
    const QStringList logs = QDir(folder).entryList({QStringLiteral("*_detail.log")}, QDir::Files);
    return logs.size() == 1 ? logs.first() : QString();
}

// "Created files" with the restoration file and the detail log found in the folder.
QString createdFiles(const QString &folder, const QString &serial)
{
    // Builds the expected text from what is really in the folder: the restoration file is listed
    // first and only if it exists, then the log.
    QString text = QStringLiteral("Created files");
    if (QFile::exists(folder + QLatin1Char('/') + serial + QStringLiteral(".csv")))
        text += QStringLiteral("\n - ") + serial + QStringLiteral(".csv");
    return text + QStringLiteral("\n - ") + detailLogName(folder);
}

// Takes the first argument of each emission, which for the progress signal is the text shown to
// the user.
QStringList texts(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &arguments : spy)
        list << arguments.at(0).toString();
    return list;
}

} // namespace

class TestOwrMachine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The reset comes before the folder is set, so that the setting applies to the state the
        // test starts with.
        OwrTest::resetSingletons();
        // Shrinks the pauses between commands to a hundredth, since a whole run makes many of
        // them.
        OwrWait::setScaleForTests(0.01);
        QVERIFY(m_dir.isValid());
        OWR_LogsManager::instance()->setFolder(m_dir.path());
    }
    void cleanup()
    {
        // The scale is global and has to go back to 1, also because one test raises it in the
        // middle.
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
        // The folder is shared by all tests here. A log left over would make detailLogName find
        // two files and return an empty name. Removing a folder as a file fails, and the recursive
        // removal then takes over.
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QFile::remove(m_dir.path() + QLatin1Char('/') + name)
                    || QDir(m_dir.path() + QLatin1Char('/') + name).removeRecursively());
    }

    // Three ways through the choice of the step classes: substrate 2 leads to the No3 machines, 0
    // to No1 and 3 to No4. Calculation, check and return step must belong to the same set.
    void wholeRunPerModel_data()
    {
        QTest::addColumn<bool>("rva");
        QTest::addColumn<QString>("fpga");
        QTest::addColumn<int>("substrate");
        QTest::addColumn<QString>("calculation");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("returnParameter");
        QTest::newRow("RV FPGA 211A: No3") << false << "211A0000" << 2 << "OWR_DACalculationMachine_No3"
                                           << "OWR_DACheckMachine_No3" << "OWR_ReturnParameterMachine_No3";
        QTest::newRow("RV FPGA 2119, sweep: No1") << false << "21190000" << 0 << "OWR_DACalculationMachine_No1"
                                                  << "OWR_DACheckMachine_No1" << "OWR_ReturnParameterMachine_No1";
        QTest::newRow("RVA 01/01: No4") << true << "" << 3 << "OWR_DACalculationMachine_No4"
                                        << "OWR_DACheckMachine_No4" << "OWR_ReturnParameterMachine_No4";
    }
    void wholeRunPerModel()
    {
        QFETCH(bool, rva);
        QFETCH(QString, fpga);
        QFETCH(int, substrate);
        QFETCH(QString, calculation);
        QFETCH(QString, check);
        QFETCH(QString, returnParameter);
        OWR_Machine machine;
        // The role connects in its constructor, so it must exist before start(), or the first
        // request would go unanswered.
        DialogRole role(machine);
        if (rva)
            beRva(role);
        else
            beRv(role, fpga);
        // Copied before the run, because the table write replaces the role's own table.
        const QVector<int> original = role.table;
        QSignalSpy progress(&machine, &OWR_Machine::stateUpdate);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        // Waiting for the sum of both signals lets a failed run end the wait at once, and the next
        // check then prints its error text.
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, TestWaits::eventMs);
        QCOMPARE(failed.count() ? failed.first().at(1).toString() : QString(), QString());
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(machine.substrateNumber(), substrate);
        QCOMPARE(machine.stepMachine(OWR_Machine::DACalculationKey)->metaObject()->className(), calculation);
        QCOMPARE(machine.stepMachine(OWR_Machine::DACheckKey)->metaObject()->className(), check);
        QCOMPARE(machine.stepMachine(OWR_Machine::ReturnParameterKey)->metaObject()->className(), returnParameter);

        // Progress texts may repeat, since several steps share one: "Adjustment" covers
        // preparation, substrate check and calculation.
        QCOMPARE(texts(progress),
                 (QStringList{"Preparing adjustment", "Preparing adjustment", "Checking sensor parameters", "Adjustment",
                              "Adjustment", "Adjustment", "Updating adjusted parameters in sensor", "Confirmation",
                              "Ending adjustment", "Finished adjustment"}));

        // The steps ran in order, each asking only while it was attached.
        QList<int> stepOrder;
        // Collapses runs of equal keys, so 0 0 0 2 3 3 becomes 0 2 3. A step entered again later
        // would show up a second time and break the comparison.
        for (int key : qAsConst(role.requestKeys)) {
            if (stepOrder.isEmpty() || stepOrder.last() != key)
                stepOrder << key;
        }
        // Key 1 is absent because the incomplete flag reads "0000" and no backup table is needed.
        // Key 4, the substrate check, makes requests only in the 2119 run, though its state is
        // logged in all three.
        const QList<int> keysWithRequests = rva ? QList<int>{0, 2, 3, 5, 6, 7, 8} : QList<int>{0, 2, 3, 4, 5, 6, 7, 8};
        if (fpga.startsWith(QLatin1String("211A")))
            QCOMPARE(stepOrder, (QList<int>{0, 2, 3, 5, 6, 7, 8}));
        else
            QCOMPARE(stepOrder, keysWithRequests);
        // A request made with no step running would leave fewer keys than requests, and two steps
        // running at once would leave more.
        QCOMPARE(role.requests.size(), role.requestKeys.size());

        // The table found was written (with a restart left out), read back and stays in the scanner.
        const auto *calc = qobject_cast<OWR_AbstractDACalculationMachine *>(
            machine.stepMachine(OWR_Machine::DACalculationKey));
        QVERIFY(calc);
        // newContamiTable is not a const method, hence the cast. The call is only used to read the
        // result of the calculation.
        const QVector<int> written = const_cast<OWR_AbstractDACalculationMachine *>(calc)->newContamiTable();
        QCOMPARE(written.size(), 16);
        // Without this check a calculation that merely handed back the starting table would go
        // unnoticed.
        QVERIFY(written != original);
        QCOMPARE(role.table, written);
        // The order is the storing protocol: setting mode, flash start, the table, checksum,
        // reboot, and last a read of the table to confirm what was stored.
        QStringList tableWrite = role.requestsOf(OWR_Machine::WriteContamiTableKey);
        QCOMPARE(tableWrite.first(), QStringLiteral("PD"));
        QCOMPARE(tableWrite.at(1), QStringLiteral("FS00"));
        QVERIFY(tableWrite.at(2).startsWith(QLatin1String("CW10 ")));
        QCOMPARE(tableWrite.mid(3), (QStringList{"CC00", QStringLiteral("reboot %1").arg(int(WithOutReboot)), "table"}));

        // The start check and the preparation asked what the scanner must answer first.
        QCOMPARE(role.requestsOf(OWR_Machine::StartCheckKey), (QStringList{"IN", "CV", "SR07", "CL", "CR incomplete"}));
        QCOMPARE(role.requestsOf(OWR_Machine::TableSaveKey), QStringList{"table"});
        // The RVA run neither reads nor writes a low threshold. It disables the high one with 0,
        // whereas the RV run writes 0 for low and 500 for high. Both mark the sensor incomplete
        // before changing a threshold, so an interrupted run can be recognised at the next start.
        if (rva) {
            QCOMPARE(role.requestsOf(OWR_Machine::PreparationKey),
                     (QStringList{"PD", "CR high", "CW incomplete true", "CW high 0",
                                  QStringLiteral("reboot %1").arg(int(ConfirmReboot)), "AR00", "PD", "CW developer 9"}));
        } else {
            QCOMPARE(role.requestsOf(OWR_Machine::PreparationKey),
                     (QStringList{"PD", "CR low", "CR high", "CW incomplete true", "CW low 0", "CW high 500",
                                  QStringLiteral("reboot %1").arg(int(ConfirmReboot)), "AR00", "PD", "CW developer 9"}));
        }
        // The return step has to reopen the link before it can send anything, so its first request
        // is the reconnect. It also takes back the developer mode set during preparation.
        const QStringList returning = role.requestsOf(OWR_Machine::ReturnParameterKey);
        QCOMPARE(returning.first(), QStringLiteral("reconnect"));
        QVERIFY(returning.contains(QStringLiteral("CW developer 0")));
        QVERIFY(!returning.contains(QLatin1String("CW10")));

        const QStringList log = OwrTest::logMessages(m_dir.path() + QLatin1Char('/') + detailLogName(m_dir.path()));
        QStringList stateLines;
        // The machine's own state lines appear with " : " or "::" after the class name, so the
        // filter matches the bare name.
        for (const QString &line : log) {
            if (line.startsWith(QLatin1String("OWR_Machine")))
                stateLines << line;
        }
        QCOMPARE(stateLines,
                 (QStringList{"OWR_Machine : receiveContamiVersion", "OWR_Machine::entryContamiIncompleteCheckState",
                              "OWR_Machine::entrycheckRecoveryTableWriteState", "OWR_Machine::entryTableSaveState",
                              "OWR_Machine::entryPreparationState", "OWR_Machine : SubstrateCheckState",
                              "OWR_Machine::entryDACalcState", "OWR_Machine : TableWriteState",
                              "OWR_Machine : ContamiCheckState", "OWR_Machine : ReturnParamState",
                              "OWR_Machine::entryEndState"}));
        // The log opens with the information: the start check's first line is its reply slot.
        QVERIFY(log.indexOf(QStringLiteral("OWR_StartCheckMachine::setInformation"))
                < log.indexOf(QStringLiteral("OWR_Machine::entryContamiIncompleteCheckState")));
        QVERIFY(!log.contains(QStringLiteral("OWR_Machine::entryErrorReturnParamState")));
    }

    // The error road is taken from the preparation on, when the scanner's settings may have been
    // changed. Earlier failures end the run directly. Until the substrate is known the base return
    // machine does the restoring, afterwards the one chosen for the substrate, here No1.
    void routingOfAFailingStep_data()
    {
        QTest::addColumn<int>("failKey");
        QTest::addColumn<bool>("errorRoad");
        QTest::addColumn<QString>("returnParameter");
        QTest::addColumn<QString>("lastProgress");
        QTest::newRow("StartCheck") << int(OWR_Machine::StartCheckKey) << false << "" << "Preparing adjustment";
        QTest::newRow("TableSave") << int(OWR_Machine::TableSaveKey) << false << "" << "Checking sensor parameters";
        QTest::newRow("Preparation") << int(OWR_Machine::PreparationKey) << true << "OWR_ReturnParameterMachine"
                                     << "Adjustment";
        QTest::newRow("SubstrateCheck") << int(OWR_Machine::SubstrateCheckKey) << true
                                        << "OWR_ReturnParameterMachine" << "Adjustment";
        QTest::newRow("DACalc") << int(OWR_Machine::DACalculationKey) << true << "OWR_ReturnParameterMachine_No1"
                                << "Adjustment";
        QTest::newRow("TableWrite") << int(OWR_Machine::WriteContamiTableKey) << true
                                    << "OWR_ReturnParameterMachine_No1" << "Updating adjusted parameters in sensor";
        QTest::newRow("ContamiCheck") << int(OWR_Machine::DACheckKey) << true << "OWR_ReturnParameterMachine_No1"
                                      << "Confirmation";
        QTest::newRow("ReturnParam") << int(OWR_Machine::ReturnParameterKey) << true
                                     << "OWR_ReturnParameterMachine_No1" << "Confirmation";
    }
    void routingOfAFailingStep()
    {
        QFETCH(int, failKey);
        QFETCH(bool, errorRoad);
        QFETCH(QString, returnParameter);
        QFETCH(QString, lastProgress);
        OWR_Machine machine;
        DialogRole role(machine);
        beRv(role, QStringLiteral("21190000"));
        // The table as it was before the run, which the error road has to bring back.
        const QVector<int> saved = role.table;
        role.failKey = failKey;
        // The retry error replaces one reply. It is emitted from the event loop while the chosen
        // step is waiting.
        role.failure = [&] { emit machine.commandRetryCountError(); };
        QSignalSpy progress(&machine, &OWR_Machine::stateUpdate);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Error"));
        const QString logName = detailLogName(m_dir.path());
        // The list of created files follows after a blank line, and only if a log was opened.
        QCOMPARE(failed.first().at(1).toString(),
                 QStringLiteral("Failed to obtain parameters.")
                     + (logName.isEmpty() ? QString()
                                          : QStringLiteral("\n\n") + createdFiles(m_dir.path(), QStringLiteral("SN4711"))));
        // Confirms that the failure was really injected. Otherwise the run could have failed for
        // another reason.
        QCOMPARE(role.failKey, -1);
        // The log is opened at the end of the start check, so only a failure within that step
        // leaves none.
        QCOMPARE(logName.isEmpty(), failKey == OWR_Machine::StartCheckKey);

        // The texts are peeled off from the end: first the final failure, then the error road's
        // text. If the return step itself failed, "Ending adjustment" appears twice, once for the
        // normal return and once for the error road.
        QStringList shown = texts(progress);
        QCOMPARE(shown.takeLast(), QStringLiteral("Failed adjustment"));
        if (errorRoad) {
            QCOMPARE(shown.takeLast(), QStringLiteral("Ending adjustment"));
            if (failKey == OWR_Machine::ReturnParameterKey)
                QCOMPARE(shown.takeLast(), QStringLiteral("Ending adjustment"));
        }
        QCOMPARE(shown.last(), lastProgress);

        if (logName.isEmpty()) {
            QVERIFY(!machine.stepMachine(OWR_Machine::ReturnParameterKey));
            return;
        }
        const QStringList log = OwrTest::logMessages(m_dir.path() + QLatin1Char('/') + logName);
        // The position is kept because the restored table must be logged after this line. The same
        // text further up would prove nothing.
        const int errorRoadAt = log.indexOf(QStringLiteral("OWR_Machine::entryErrorReturnParamState"));
        QCOMPARE(errorRoadAt >= 0, errorRoad);
        QVERIFY(log.contains(QStringLiteral("OWR_Machine::entryErrorState")));
        if (!errorRoad) {
            QVERIFY(!machine.stepMachine(OWR_Machine::ReturnParameterKey));
            QVERIFY(role.requestsOf(OWR_Machine::ReturnParameterKey).isEmpty());
            return;
        }
        QCOMPARE(machine.stepMachine(OWR_Machine::ReturnParameterKey)->metaObject()->className(), returnParameter);
        // The error form writes back the table saved at the start, which the scanner holds again.
        QStringList savedValues;
        for (int value : saved)
            savedValues << QString::number(value);
        QVERIFY(log.indexOf(QStringLiteral("[set contamiTable]") + savedValues.join(QStringLiteral(", ")) + QStringLiteral(", "),
                            errorRoadAt)
                > errorRoadAt);
        // Holds for each failing step of the error road, also for those failing after the new
        // table had been written.
        QCOMPARE(role.table, saved);
        QVERIFY(role.requestsOf(OWR_Machine::ReturnParameterKey).contains(QStringLiteral("CW10 ") + argText(saved)));
    }

    // Collects three errors of different steps in one run and then checks that a second run on the
    // same machine starts clean of them.
    void errorRoadFailingToo_gathersTextsInStepOrder()
    {
        OWR_Machine machine;
        DialogRole role(machine);
        beRv(role, QStringLiteral("211A0000"));
        // The DA check loses its reading. On the error road, before its return parameter machine
        // has started, that machine takes a retry error and the dialog reports an information
        // error of its own.
        role.failKey = OWR_Machine::DACheckKey;
        role.failure = [&] { emit machine.failedContamiAveSignal(); };
        // Waits for the error road's progress text and then queues both errors, so that they
        // arrive after the state was entered but before its machine has begun to ask.
        connect(&machine, &OWR_Machine::stateUpdate, &machine, [&](const QString &text) {
            if (text != QLatin1String("Ending adjustment"))
                return;
            QTimer::singleShot(0, &machine, [&] {
                emit machine.commandRetryCountError();
                machine.receiveErrorInformation(QStringLiteral("Non-supporting sensor."));
            });
        });
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        // The texts are ordered by step and not by arrival: the information error is reported last
        // but stands first, the lost reading of the check follows, and the retry error of the
        // return step closes the list.
        QCOMPARE(failed.first().at(1).toString(),
                 QStringLiteral("Non-supporting sensor.\nThe sensor is unpluged from the computer.\nFailed to obtain "
                                "parameters.\n\n")
                     + createdFiles(m_dir.path(), QStringLiteral("SN4711")));

        // The return parameter machine whose start was pending never runs.
        QCoreApplication::processEvents();
        QVERIFY(role.requestsOf(OWR_Machine::ReturnParameterKey).isEmpty());
        // A second run carries nothing of the first (the dialog closes the log after each run).
        disconnect(&machine, &OWR_Machine::stateUpdate, &machine, nullptr);
        // Closing the log also empties the manager's folder, so it has to be set again for the
        // second run.
        OWR_LogsManager::instance()->closeLog();
        OWR_LogsManager::instance()->setFolder(m_dir.path());
        beRv(role, QStringLiteral("21190000"));
        role.failKey = OWR_Machine::StartCheckKey;
        role.failure = [&] { emit machine.forceDisconnectedError(); };
        // Both lists are cleared together, because they belong to each other by index.
        role.requests.clear();
        role.requestKeys.clear();
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, TestWaits::eventMs);
        // The first run had settled on substrate 2. The second ends in the start check, before one
        // is determined, so the earlier value must not show through.
        QCOMPARE(machine.substrateNumber(), 4);
        QCOMPARE(failed.at(1).at(1).toString(), QStringLiteral("Failed to obtain parameters."));
        QVERIFY(!OWR_AdjustParameters::instance()->hasRecoveryTable());
        // The disconnect replaces the answer to the first request, so nothing further may be
        // asked.
        QCOMPARE(role.requests, QStringList{"IN"});
        QCOMPARE(succeeded.count(), 0);
    }

    void recoveryTableWrite_data()
    {
        QTest::addColumn<QString>("incomplete");
        QTest::addColumn<bool>("recovers");
        QTest::newRow("complete: passes at once") << "0000" << false;
        QTest::newRow("incomplete: backup table written") << "0001" << true;
    }
    void recoveryTableWrite()
    {
        QFETCH(QString, incomplete);
        QFETCH(bool, recovers);
        OWR_Machine machine;
        DialogRole role(machine);
        beRva(role);
        role.incompleteFlag = incomplete;
        // These values differ from the role's starting table, so finding them in the scanner
        // afterwards proves that the backup was written.
        role.backupTable = QVector<int>(8, 111) + QVector<int>(8, 2222);
        // Stop the run at the table save: only the steps before it matter here.
        role.failKey = OWR_Machine::TableSaveKey;
        role.failure = [&] { emit machine.commandRetryCountError(); };
        QSignalSpy progress(&machine, &OWR_Machine::stateUpdate);
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        QStringList expectedProgress{"Preparing adjustment", "Preparing adjustment"};
        // The additional progress text belongs to the table write that the recovery inserts before
        // the table save.
        if (recovers)
            expectedProgress << "Updating adjusted parameters in sensor";
        expectedProgress << "Checking sensor parameters"
                         << "Failed adjustment";
        QCOMPARE(texts(progress), expectedProgress);
        const QStringList written = role.requestsOf(OWR_Machine::WriteContamiTableKey);
        if (!recovers) {
            QVERIFY(written.isEmpty());
            QCOMPARE(role.requestsOf(OWR_Machine::TableRecoveryKey), QStringList());
            return;
        }
        QCOMPARE(role.requestsOf(OWR_Machine::TableRecoveryKey), QStringList{"backup table"});
        // The backup read delivered 1024 values, yet only the 16 of the table may be written back.
        QCOMPARE(role.table, role.backupTable);
        auto *writer = qobject_cast<OWR_WriteContamiTableMachine *>(machine.stepMachine(OWR_Machine::WriteContamiTableKey));
        QVERIFY(writer);
        // The recovery stores its table with a restart without reconnection.
        QCOMPARE(writer->rebootType(), WithOutReboot);
        // Exactly one reboot is expected, as the run stops at the table save and goes no further.
        QCOMPARE(written.filter(QStringLiteral("reboot")), QStringList{QStringLiteral("reboot %1").arg(int(WithOutReboot))});
        // The recovery table must be gone once it has been used, or a later run could write it
        // again.
        QVERIFY(!OWR_AdjustParameters::instance()->hasRecoveryTable());
    }

    // The error arrives in place of the backup table. The run must end there, without writing a
    // table it has not received and without taking the error road.
    void retryErrorWhileWaitingForTheBackupTable()
    {
        OWR_Machine machine;
        DialogRole role(machine);
        beRva(role);
        role.incompleteFlag = QStringLiteral("0001");
        role.failKey = OWR_Machine::TableRecoveryKey;
        role.failure = [&] { emit machine.commandRetryCountError(); };
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, TestWaits::eventMs);
        QCOMPARE(role.requests.last(), QStringLiteral("backup table"));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Failed to obtain parameters.\n\n")
                                                      + createdFiles(m_dir.path(), QStringLiteral("SN0815")));
        QVERIFY(role.requestsOf(OWR_Machine::WriteContamiTableKey).isEmpty());
    }

    void logFileCannotBeCreated()
    {
        // A file where the folder should be.
        const QString blocked = m_dir.path() + QStringLiteral("/blocked");
        // Creating the log beneath a plain file cannot work, whatever rights the test runs with.
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        OWR_LogsManager::instance()->setFolder(blocked);
        OWR_Machine machine;
        DialogRole role(machine);
        beRv(role, QStringLiteral("211A0000"));
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Failed to create log file."));
        // The log is opened as soon as the information is in, so no second request goes out when
        // that fails.
        QCOMPARE(role.requests, QStringList{"IN"});
        QVERIFY(!machine.stepMachine(OWR_Machine::ReturnParameterKey));
    }

    void lateReplyOfADetachedStepChangesNothing()
    {
        OWR_Machine machine;
        DialogRole role(machine);
        beRv(role, QStringLiteral("211A0000"));
        // The table save is answered twice: the second answer comes while the preparation runs.
        role.failKey = OWR_Machine::PreparationKey;
        // Takes the place of the reply to the preparation's first request. The stray table comes
        // first, while the preparation is waiting, and then the setting-mode reply that is really
        // due, so the run can go on.
        role.failure = [&] {
            emit machine.setContamiTableSignal(QVector<int>(16, 7));
            emit machine.settingModeReadySignal();
        };
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count() + succeeded.count(), 1, TestWaits::eventMs);
        // The run must get through to the end despite the stray table.
        QCOMPARE(succeeded.count(), 1);
        // The table save kept the first table; a table save attached now would have taken the stray one.
        auto *save = machine.stepMachine(OWR_Machine::TableSaveKey);
        QVERIFY(!save->isRunning());
        QCOMPARE(role.requestsOf(OWR_Machine::TableSaveKey), QStringList{"table"});
    }

    void replyOfTheEndedRunDoesNotDriveTheErrorRoad()
    {
        OWR_Machine machine;
        DialogRole role(machine);
        beRv(role, QStringLiteral("21190000"));
        const QVector<int> saved = role.table;
        // Stops the return step at its first setting-mode request, so the test decides when the
        // reply comes.
        role.holdKey = OWR_Machine::ReturnParameterKey;
        role.holdNames = QStringList{QStringLiteral("PD")};
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        QSignalSpy succeeded(&machine, &OWR_AbstractMachine::successSignal);
        machine.start();
        QTRY_COMPARE(role.held.size(), 1);
        QCOMPARE(role.requestsOf(OWR_Machine::ReturnParameterKey), (QStringList{"reconnect", "PD"}));

        // The scanner is unplugged while the return step pauses after its setting-mode reply: the
        // error road takes the same machine again, whose reopening of the link is kept waiting.
        role.holdNames = QStringList{QStringLiteral("reconnect")};
        // Queued before the held reply is delivered, so the disconnect is already waiting in the
        // event loop when the return step begins its pause.
        QTimer::singleShot(0, &machine, [&machine] { emit machine.forceDisconnectedError(); });
        // A long pause, so that the new run has asked to reopen the link before it ends.
        OwrWait::setScaleForTests(5.0);
        const std::function<void()> settingModeReady = role.held.takeFirst();
        settingModeReady();
        OwrWait::setScaleForTests(0.01);
        QTRY_COMPARE(role.held.size(), 1);
        // The second reconnect shows that the error road has started the machine afresh. No
        // further PD may follow yet, since the link has not been reopened.
        QCOMPARE(role.requestsOf(OWR_Machine::ReturnParameterKey), (QStringList{"reconnect", "PD", "reconnect"}));

        // Holding is switched off before the reply, so that the rest of the error road is answered
        // without the test's help.
        role.holdNames.clear();
        const std::function<void()> reopened = role.held.takeFirst();
        reopened();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
        // The full list of the step: reconnect and PD from the ended run, then one complete
        // restoring sequence. If the old run went on after its pause, requests would appear twice
        // or too early.
        const QStringList errorRoad{"reconnect", "PD", "reconnect", "PD", "FS00", "CW10 " + argText(saved),
                                    "table", "CW low 50", "CW high 50", "CW ch 0", "CW da 0", "CW average 0",
                                    "CW developer 0", "CW incomplete false", "CC00", "reboot 2"};
        QCOMPARE(role.requestsOf(OWR_Machine::ReturnParameterKey), errorRoad);
        QVERIFY(failed.first().at(1).toString().startsWith(QStringLiteral("Failed to obtain parameters.\n\n")));
    }

    // A failKey of -1 stands for the lockout case, in which no reply is replaced. The expected
    // list is empty where preparation fails at its first request, since no threshold has been
    // changed by then.
    void errorRoadBeforeTheSubstrateRestoresDisabledThresholds_data()
    {
        QTest::addColumn<bool>("rva");
        QTest::addColumn<int>("failKey");
        QTest::addColumn<int>("highRead");
        QTest::addColumn<QStringList>("thresholds");
        // The scanner answers the threshold reads with 50 (low) and highRead (high).
        QTest::newRow("RV in lockout after the reboot") << false << -1 << 430
                                                        << QStringList{"CW low 50", "CW high 430"};
        QTest::newRow("RV retry error in the substrate check")
            << false << int(OWR_Machine::SubstrateCheckKey) << 430 << QStringList{"CW low 50", "CW high 430"};
        QTest::newRow("RVA in lockout after the reboot") << true << -1 << 430 << QStringList{"CW high 430"};
        QTest::newRow("RV preparation fails before disabling") << false << int(OWR_Machine::PreparationKey) << 430
                                                               << QStringList();
        // 0 is a threshold like any other: it is put back over the disabling 500.
        QTest::newRow("RV high threshold read as 0") << false << -1 << 0 << QStringList{"CW low 50", "CW high 0"};
    }
    void errorRoadBeforeTheSubstrateRestoresDisabledThresholds()
    {
        QFETCH(bool, rva);
        QFETCH(int, failKey);
        QFETCH(int, highRead);
        QFETCH(QStringList, thresholds);
        OWR_Machine machine;
        DialogRole role(machine);
        role.highThreshold = highRead;
        if (rva)
            beRva(role);
        else
            beRv(role, QStringLiteral("21190000"));
        // The lockout is answered after the preparation's reboot, when the thresholds have already
        // been disabled.
        role.lockout = failKey < 0;
        role.failKey = failKey;
        role.failure = [&] { emit machine.commandRetryCountError(); };
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(machine.stepMachine(OWR_Machine::ReturnParameterKey)->metaObject()->className(),
                 "OWR_ReturnParameterMachine");
        const QStringList preparation = role.requestsOf(OWR_Machine::PreparationKey);
        // Ties the two halves together: thresholds are to be restored exactly when the preparation
        // had disabled them, with 0 for RVA or 500 for RV.
        QCOMPARE(preparation.contains(QStringLiteral("CW high %1").arg(rva ? 0 : 500)), !thresholds.isEmpty());

        const QStringList returned = role.requestsOf(OWR_Machine::ReturnParameterKey);
        QStringList written;
        // Keeps only the threshold writes. The space-free prefix also matches the bare names, and
        // the order of the requests is preserved.
        for (const QString &request : returned) {
            if (request.startsWith(QStringLiteral("CW low")) || request.startsWith(QStringLiteral("CW high")))
                written << request;
        }
        QCOMPARE(written, thresholds);
        // The thresholds are put back directly after the restored table has been read back, before
        // the remaining settings.
        if (!thresholds.isEmpty())
            QCOMPARE(returned.indexOf(thresholds.first()), returned.indexOf(QStringLiteral("table")) + 1);
    }

    void contamiVersionAndInformationErrorRelays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("version") << QByteArray("0101");
        // The length is given explicitly, because the data begins with a zero byte and would
        // otherwise be taken as empty.
        QTest::newRow("binary") << QByteArray("\x00\xff\x02:\n", 5);
    }
    void contamiVersionAndInformationErrorRelays()
    {
        QFETCH(QByteArray, bytes);
        OWR_Machine machine;
        QSignalSpy forwarded(&machine, &OWR_Machine::receiveContamiVersionSignal);
        // No run is active and no role is connected yet. The bytes must be passed on unchanged
        // even so, whatever they contain.
        machine.receiveContamiVersion(bytes);
        QCOMPARE(forwarded.count(), 1);
        QCOMPARE(forwarded.first().at(0).toByteArray(), bytes);

        DialogRole role(machine);
        beRv(role, QStringLiteral("211A0000"));
        role.failKey = OWR_Machine::StartCheckKey;
        // Here the dialog itself reports the error as a text, in place of a reply to the
        // information request.
        role.failure = [&] { machine.receiveErrorInformation(QStringLiteral("Failed to obtain parameters.")); };
        QSignalSpy failed(&machine, &OWR_Machine::failureSignal);
        machine.start();
        QTRY_COMPARE(failed.count(), 1);
        // No log was opened: the text stands alone.
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Failed to obtain parameters."));
    }

private:
    // One folder for the whole class. init points the log manager to it and cleanup empties it,
    // and it is deleted with the test object.
    QTemporaryDir m_dir;
};

// As the test class is declared in this .cpp file, the moc output is included below it.
QTEST_MAIN(TestOwrMachine)
#include "tst_owrmachine.moc"
