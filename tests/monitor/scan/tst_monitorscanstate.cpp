/*
 * Checks MonitorScanState by feeding it hand-built scanner statuses and comparing the results with
 * expected text or values. Two paths are exercised: updateDetectionHistory stores samples in the
 * object and buildDetectionList then turns the status, configuration and area into rows carrying
 * those samples, while the static indicators call derives lamps and numbers from status and
 * configuration alone. Because the histories live in the object, each test function creates its
 * own state and updates it before reading any history. Rows and lamps are flattened to short
 * strings, so order, number and on/off state are compared together.
 */
#include <QtTest>

#include <limits>

#include "monitor/iopanel/inputoutputwidget.h"
#include "monitor/scan/monitorscanstate.h"

using SafetyData::SafetyOperatingStatus;

namespace {

// Every list of the status with n entries following 0 1 0 0 1 0 0.
SafetyOperatingStatus statusWithLists(int n)
{
    // Entries 1 and 4 are on. A list of 2 therefore ends in an active entry, and a list of 7 adds
    // an active entry beyond the first two, which shows whether the code under test reads too far.
    // The modulo repeats the pattern for longer lists, and n = 0 leaves every list empty.
    static const bool pattern[] = {false, true, false, false, true, false, false};
    QList<bool> list;
    for (int i = 0; i < n; ++i)
        list.append(pattern[i % 7]);
    SafetyOperatingStatus status;
    status.ossdStatus1 = list;
    status.ossdStatus2 = list;
    status.warningStatus1 = list;
    status.mutingStateOssd = list;
    status.resetRequest = list;
    return status;
}

// Gives rowTexts a readable name for each row type. A type without a case becomes "?", so an
// unexpected row shows up as a text mismatch in the failure output instead of being dropped.
QString typeName(DetectionTableModel::OperationStatusType type)
{
    switch (type) {
    case DetectionTableModel::OSSDStatusType: return QStringLiteral("OSSD");
    case DetectionTableModel::WARNStatusType: return QStringLiteral("WARN");
    case DetectionTableModel::MUTINGStatusType: return QStringLiteral("MUTING");
    case DetectionTableModel::RESETStatusType: return QStringLiteral("RESET");
    case DetectionTableModel::LockoutStatusType: return QStringLiteral("Lockout");
    case DetectionTableModel::CleanStatusType: return QStringLiteral("Clean");
    default: return QStringLiteral("?");
    }
}

// Flattens each row to type, number and state, for example "OSSD1=1" for an active first OSSD row.
// List order is kept, so comparing the result also checks the order of the rows. Histories are not
// part of the text and need their own comparison.
QStringList rowTexts(const QVector<DetectionStatusItem> &rows)
{
    QStringList texts;
    for (const DetectionStatusItem &row : rows)
        texts.append(QStringLiteral("%1%2=%3").arg(typeName(row.type)).arg(row.number).arg(row.status ? 1 : 0));
    return texts;
}

// One flag switches muting and interlock together. Tests that need them apart overwrite the two
// fields afterwards. Fields not set here, such as encoderUsed, keep the defaults of Configuration.
MonitorScanState::Configuration configuration(int model, bool dual, bool mutingAndInterlock)
{
    MonitorScanState::Configuration c;
    c.model = model;
    c.dualProtected = dual;
    c.mutingUsed = mutingAndInterlock;
    c.interlockUsed = mutingAndInterlock;
    return c;
}

// The area on show: two protection and two warning regions.
MonitorScanState::AreaRegions twoAndTwo()
{
    MonitorScanState::AreaRegions area;
    area.exists = true;
    area.protections = 2;
    area.warnings = 2;
    return area;
}

} // namespace

// The monitor page's per-scan decisions: output histories, detection rows and the I/O strip.
class TestMonitorScanState : public QObject
{
    Q_OBJECT

private slots:
    // Each row is run once through rowsAndHistories, which Qt Test pairs with this function by the
    // _data suffix. Values must be streamed in the order and with the types of the columns, and
    // QFETCH must repeat the same names and types. The lengths 0, 1, 2 and 7 cover empty, too
    // short, just enough and surplus lists.
    void rowsAndHistories_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("mutingAndInterlock");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("rows");

        const QStringList none;
        // For this model an OSSD row combines two entries and is on if either is: the pair 0, 1
        // gives OSSD1=1. Warnings take one entry per row, so the same two values give WARN1=0 and
        // WARN2=1.
        const QStringList single{"OSSD1=1", "WARN1=0", "WARN2=1"};
        QTest::newRow("RV single, 0") << 0 << false << false << 0 << none;
        // One entry is half an OSSD pair, so no OSSD row is expected, while the single warning
        // entry is enough for WARN1.
        QTest::newRow("RV single, 1") << 0 << false << false << 1 << QStringList{"WARN1=0"};
        QTest::newRow("RV single, 2") << 0 << false << false << 2 << single;
        QTest::newRow("RV single, 7") << 0 << false << false << 7 << single;
        QTest::newRow("RV single muting, 1") << 0 << false << true << 1 << QStringList{"WARN1=0"};
        // Muting and reset rows appear only for active entries, hence no MUTING1=0. Entry 4 is
        // active too, but the area has two protection regions, so no MUTING5 or RESET5 is
        // expected.
        QTest::newRow("RV single muting, 7")
            << 0 << false << true << 7 << QStringList{"OSSD1=1", "WARN1=0", "WARN2=1", "MUTING2=1", "RESET2=1"};
        // With dual protection the second OSSD row comes from the pair in ossdStatus2, and the
        // warning rows disappear even though the area has two warning regions.
        const QStringList dual{"OSSD1=1", "OSSD2=1", "MUTING2=1", "RESET2=1"};
        QTest::newRow("RV dual muting, 0") << 0 << true << true << 0 << none;
        QTest::newRow("RV dual muting, 1") << 0 << true << true << 1 << none;
        QTest::newRow("RV dual muting, 2") << 0 << true << true << 2 << dual;
        QTest::newRow("RV dual muting, 7") << 0 << true << true << 7 << dual;
        QTest::newRow("RV dual, 7") << 0 << true << false << 7 << QStringList{"OSSD1=1", "OSSD2=1"};
        // MZC: one row per region of the area.
        const QStringList mzc{"OSSD1=0", "OSSD2=1", "WARN1=0", "WARN2=1"};
        QTest::newRow("MZC, 0") << 1 << false << false << 0 << none;
        // Both region counts are 2 here, and a list with one entry gives no rows at all rather
        // than a partial set. The RV single case with one entry differs: it still shows WARN1.
        QTest::newRow("MZC, 1") << 1 << false << false << 1 << none;
        QTest::newRow("MZC, 2") << 1 << false << false << 2 << mzc;
        QTest::newRow("MZC, 7") << 1 << false << false << 7 << mzc;
        QTest::newRow("MZC dual muting, 7") << 1 << true << true << 7 << (mzc + QStringList{"MUTING2=1", "RESET2=1"});
    }

    void rowsAndHistories()
    {
        QFETCH(int, model);
        QFETCH(bool, dual);
        QFETCH(bool, mutingAndInterlock);
        QFETCH(int, length);
        QFETCH(QStringList, rows);
        MonitorScanState state;
        const SafetyOperatingStatus status = statusWithLists(length);
        const MonitorScanState::Configuration c = configuration(model, dual, mutingAndInterlock);
        // The update has to come first: buildDetectionList attaches the samples already stored, so
        // the history comparison below relies on exactly one earlier update.
        state.updateDetectionHistory(status, c);
        const QVector<DetectionStatusItem> built = state.buildDetectionList(status, c, twoAndTwo());
        QCOMPARE(rowTexts(built), rows);
        // After one scan each row's history is that scan's state.
        for (const DetectionStatusItem &row : built)
            QCOMPARE(row.history, QQueue<qint64>() << (row.status ? 1 : 0));

        // No area on show: histories go on, rows do not.
        QVERIFY(state.buildDetectionList(status, c, MonitorScanState::AreaRegions()).isEmpty());
    }

    // Shows which outputs are recorded for each model, and that samples survive a change of
    // configuration until clearHistories is called.
    void historiesCollectEveryOutput()
    {
        MonitorScanState state;
        const SafetyOperatingStatus status = statusWithLists(7);
        // Muting and reset histories follow every entry, whatever is configured.
        state.updateDetectionHistory(status, configuration(0, false, false));
        // With model 0 and no dual protection, the seven OSSD entries leave one history, for the
        // first pair. Of the seven warning entries two are recorded, whereas muting and reset keep
        // all seven.
        QCOMPARE(state.ossdHistory().keys(), QList<int>{0});
        QCOMPARE(state.warningHistory().size(), 2);
        QCOMPARE(state.mutingHistory().size(), 7);
        QCOMPARE(state.resetHistory().value(4), QQueue<qint64>() << 1);
        state.updateDetectionHistory(status, configuration(1, false, false));
        QCOMPARE(state.ossdHistory().size(), 7);
        // Key 0 keeps its earlier sample when the model changes. The first update stored 1 for the
        // pair 0, 1; the second, with one history per entry, appended 0 for entry 0 alone. New
        // samples go to the end of the queue.
        QCOMPARE(state.ossdHistory().value(0), QQueue<qint64>() << 1 << 0);
        state.clearHistories();
        QVERIFY(state.ossdHistory().isEmpty() && state.warningHistory().isEmpty() && state.mutingHistory().isEmpty()
                && state.resetHistory().isEmpty());
    }

    // Feeds more samples than a history holds, to check both the limit and which end is dropped.
    // The value alternates with the sample number, so a shift by one sample would change the first
    // and last values.
    void historyKeepsTheLatestHundred()
    {
        MonitorScanState state;
        SafetyOperatingStatus status;
        for (int n = 0; n < 150; ++n) {
            status.warningStatus1 = {n % 2 == 1};
            state.updateDetectionHistory(status, configuration(0, false, false));
        }
        const QQueue<qint64> history = state.warningHistory().value(0);
        QCOMPARE(history.size(), 100);
        // Samples 50 … 149: the oldest kept is even, the newest odd.
        QCOMPARE(history.first(), qint64(0));
        QCOMPARE(history.last(), qint64(1));
        // Samples 50 to 149 hold 50 odd numbers, each stored as 1. This also catches a history
        // that has the right length and ends but lost samples in between.
        QCOMPARE(history.count(1), 50);
    }

    // Lockout and contamination add rows after the regular ones, numbered 0 because they belong to
    // no particular output. Nothing is recorded beforehand, so the rows here come from the status
    // alone.
    void lockoutAndCleanRows()
    {
        MonitorScanState state;
        SafetyOperatingStatus status = statusWithLists(2);
        status.lockoutStatus = true;
        status.contaminationStatus = true;
        const QVector<DetectionStatusItem> rows = state.buildDetectionList(status, configuration(0, false, false), twoAndTwo());
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments. QCOMPARE returns from the test on a mismatch, so the at(3)
        // and at(4) calls below run only when five rows exist.
        QCOMPARE(rowTexts(rows), (QStringList{"OSSD1=1", "WARN1=0", "WARN2=1", "Lockout0=1", "Clean0=1"}));
        QVERIFY(rows.at(3).history.isEmpty());
        QVERIFY(rows.at(4).history.isEmpty());
    }

    // Gives the kinds of output different values and switches muting and interlock separately, so
    // a row that read another kind's list, or the other flag, would produce different text.
    void rowsFollowTheirOwnOutputs_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("muting");
        QTest::addColumn<bool>("interlock");
        QTest::addColumn<int>("protections");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QStringList>("rows");
        // Outputs: first OSSD pair 0 0 (entry 2: 1), second OSSD pair 0 1, warnings 1 0 1,
        // muting 1 0 1, reset 0 1 1.
        QTest::newRow("RV dual, muting only")
            << 0 << true << true << false << 2 << 0 << QStringList{"OSSD1=0", "OSSD2=1", "MUTING1=1"};
        QTest::newRow("RV dual, interlock only")
            << 0 << true << false << true << 2 << 0 << QStringList{"OSSD1=0", "OSSD2=1", "RESET2=1"};
        QTest::newRow("RV single, muting only")
            << 0 << false << true << false << 1 << 2 << QStringList{"OSSD1=0", "WARN1=1", "WARN2=0", "MUTING1=1"};
        // Reset entries 1 and 2 are active, but the area has one protection region and entry 0 is
        // off, so no reset row remains.
        QTest::newRow("RV single, interlock only")
            << 0 << false << false << true << 1 << 2 << QStringList{"OSSD1=0", "WARN1=1", "WARN2=0"};
        // An MZC area holds protection regions only: no warning row, whatever the scanner sends.
        QTest::newRow("MZC, three protections")
            << 1 << false << true << true << 3 << 0
            << QStringList{"OSSD1=0", "OSSD2=0", "OSSD3=1", "MUTING1=1", "MUTING3=1", "RESET2=1", "RESET3=1"};
    }

    void rowsFollowTheirOwnOutputs()
    {
        QFETCH(int, model);
        QFETCH(bool, dual);
        QFETCH(bool, muting);
        QFETCH(bool, interlock);
        QFETCH(int, protections);
        QFETCH(int, warnings);
        QFETCH(QStringList, rows);
        SafetyOperatingStatus status;
        status.ossdStatus1 = {false, false, true};
        status.ossdStatus2 = {false, true};
        status.warningStatus1 = {true, false, true};
        status.mutingStateOssd = {true, false, true};
        status.resetRequest = {false, true, true};
        // Starts with both flags off, then sets them individually, since the helper can only
        // switch them together.
        MonitorScanState::Configuration c = configuration(model, dual, false);
        c.mutingUsed = muting;
        c.interlockUsed = interlock;
        MonitorScanState::AreaRegions area;
        area.exists = true;
        area.protections = protections;
        area.warnings = warnings;
        MonitorScanState state;
        state.updateDetectionHistory(status, c);
        const QVector<DetectionStatusItem> built = state.buildDetectionList(status, c, area);
        QCOMPARE(rowTexts(built), rows);
        // Each row's graph is fed by its own output, not by a neighbour of another kind.
        for (const DetectionStatusItem &row : built)
            QCOMPARE(row.history, QQueue<qint64>() << (row.status ? 1 : 0));
    }

    // The two OSSD lists differ on purpose: 0, 0 must give lamp 0 off and 0, 1 must give lamp 1
    // on. If the second lamp read the first list, both would be off.
    void secondProtectionLampFollowsItsOwnOutputs()
    {
        SafetyOperatingStatus status;
        status.ossdStatus1 = {false, false};
        status.ossdStatus2 = {false, true};
        status.resetRequest = {true};
        MonitorScanState::Configuration c = configuration(0, true, false);
        const MonitorScanState::Indicators dual = MonitorScanState::indicators(status, c);
        QCOMPARE(dual.ossdLamps, (QVector<QPair<int, bool>>{{0, false}, {1, true}}));
        // One reset entry is not a pair: no reset lamp, with or without dual protection.
        c.interlockUsed = true;
        QVERIFY(MonitorScanState::indicators(status, c).auxLamps.isEmpty());
        c.dualProtected = false;
        QVERIFY(MonitorScanState::indicators(status, c).auxLamps.isEmpty());
    }

    // The scanner's area number counts from 0 and is shown plus one. The limit matters because
    // adding one to the largest int is signed overflow, which is undefined in C++; -1 stands for
    // "not shown".
    void areaNumberShownOneBased()
    {
        SafetyOperatingStatus status;
        const MonitorScanState::Configuration c = configuration(0, false, false);
        status.areaNumber = 0;
        QCOMPARE(MonitorScanState::indicators(status, c).areaNumber, 1);
        status.areaNumber = std::numeric_limits<int>::max() - 1;
        QCOMPARE(MonitorScanState::indicators(status, c).areaNumber, std::numeric_limits<int>::max());
        // The largest number has no 1-based form: the area box is hidden.
        status.areaNumber = std::numeric_limits<int>::max();
        QCOMPARE(MonitorScanState::indicators(status, c).areaNumber, -1);
    }

    // An error or a lockout alone is enough to replace the area number with the error number. In
    // these columns -1 means that the number is hidden, and the area shown is 4 because the test
    // sends 3.
    void indicators_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("lockout");
        QTest::addColumn<bool>("laserOff");
        QTest::addColumn<int>("areaShown");
        QTest::addColumn<int>("errorShown");
        QTest::addColumn<bool>("errorLampShown");
        QTest::addColumn<bool>("laserOffShown");
        QTest::newRow("normal") << false << false << false << 4 << -1 << false << false;
        QTest::newRow("laser off") << false << false << true << 4 << -1 << false << true;
        QTest::newRow("error") << true << false << false << -1 << 0xB1 << true << false;
        QTest::newRow("lockout only") << false << true << false << -1 << 0xB1 << true << false;
        // An error or a lockout hides the laser-off state.
        QTest::newRow("laser off with an error") << true << false << true << -1 << 0xB1 << true << false;
        QTest::newRow("laser off with a lockout") << false << true << true << -1 << 0xB1 << true << false;
        QTest::newRow("error and lockout") << true << true << false << -1 << 0xB1 << true << false;
    }

    void indicators()
    {
        QFETCH(bool, error);
        QFETCH(bool, lockout);
        QFETCH(bool, laserOff);
        QFETCH(int, areaShown);
        QFETCH(int, errorShown);
        QFETCH(bool, errorLampShown);
        QFETCH(bool, laserOffShown);
        SafetyOperatingStatus status = statusWithLists(2);
        status.areaNumber = 3;
        status.errorStatus = error;
        status.lockoutStatus = lockout;
        status.laserOff = laserOff;
        // Set for every row, including those without an error, so an expected -1 proves that the
        // number is suppressed and not merely absent.
        status.lastErrorNumber = 0xB1;
        const MonitorScanState::Indicators shown = MonitorScanState::indicators(status, configuration(0, false, false));
        QCOMPARE(shown.error, errorLampShown);
        QCOMPARE(shown.areaNumber, areaShown);
        QCOMPARE(shown.errorNumber, errorShown);
        // The lockout lamp follows the lockout flag alone, unlike the error lamp, which lights for
        // either flag.
        QCOMPARE(shown.lockoutLamp, lockout);
        QCOMPARE(shown.laserOff, laserOffShown);
    }

    // Lamps are written as "number:state", separated by spaces, and an empty string means no
    // lamps. Unlike detection rows, an inactive output still has a lamp: "R1:0" is expected where
    // no RESET1 row would appear.
    void lamps_data()
    {
        QTest::addColumn<bool>("dual");
        QTest::addColumn<QString>("ossd");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("aux");
        QTest::addColumn<bool>("muting");
        QTest::addColumn<bool>("interlock");
        // Entries: OSSD pairs (0, 1) and (1, 0); warnings 1, 0; muting 1, 0; reset 0, 1.
        QTest::newRow("single") << false << "0:1" << "0:1 1:0" << "M1:1 R1:0" << true << true;
        // Dual protection replaces the warning lamps with a second OSSD lamp and adds the second
        // muting and reset lamps. The pair 1, 0 gives "1:1", so an active first entry alone is
        // enough to light it.
        QTest::newRow("dual") << true << "0:1 1:1" << "" << "M1:1 M2:0 R1:0 R2:1" << true << true;
        QTest::newRow("single, muting only") << false << "0:1" << "0:1 1:0" << "M1:1" << true << false;
        QTest::newRow("single, interlock only") << false << "0:1" << "0:1 1:0" << "R1:0" << false << true;
        QTest::newRow("dual, muting only") << true << "0:1 1:1" << "" << "M1:1 M2:0" << true << false;
        QTest::newRow("dual, interlock only") << true << "0:1 1:1" << "" << "R1:0 R2:1" << false << true;
    }

    void lamps()
    {
        QFETCH(bool, dual);
        QFETCH(QString, ossd);
        QFETCH(QString, warning);
        QFETCH(QString, aux);
        QFETCH(bool, muting);
        QFETCH(bool, interlock);
        SafetyOperatingStatus status;
        status.ossdStatus1 = {false, true};
        status.ossdStatus2 = {true, false};
        status.warningStatus1 = {true, false};
        status.mutingStateOssd = {true, false};
        status.resetRequest = {false, true};
        status.contaminationStatus = true;
        MonitorScanState::Configuration c = configuration(0, dual, false);
        c.mutingUsed = muting;
        c.interlockUsed = interlock;
        const MonitorScanState::Indicators shown = MonitorScanState::indicators(status, c);
        // Joins the lamps in the order they are returned, which makes that order part of the
        // comparison.
        auto text = [](const QVector<QPair<int, bool>> &lamps, bool auxNames) {
            QStringList parts;
            for (const auto &lamp : lamps) {
                QString name = QString::number(lamp.first);
                if (auxNames) {
                    // The lamp number is used directly as an index, so auxiliary lamp numbers must
                    // stay within 0 to 5 and match this order. In the single case the expected
                    // numbers are 0 for M1 and 2 for R1.
                    const char *names[] = {"M1", "M2", "R1", "R2", "C", "L"};
                    name = QLatin1String(names[lamp.first]);
                }
                parts.append(QStringLiteral("%1:%2").arg(name).arg(lamp.second ? 1 : 0));
            }
            return parts.join(QLatin1Char(' '));
        };
        QCOMPARE(text(shown.ossdLamps, false), ossd);
        QCOMPARE(text(shown.warningLamps, false), warning);
        // Without dual protection muting 1 and reset 1 share one lamp: reset comes last.
        QCOMPARE(text(shown.auxLamps, true), aux);
        // Contamination is reported through its own flag; none of the expected auxiliary texts
        // contains an entry for it.
        QVERIFY(shown.cleanLamp);
    }

    // Speed and pattern fields depend on encoderUsed. The first two checks rely on its default
    // being off, since configuration() does not set it, and the status already holds nonzero
    // speeds so that only the flag can hide them.
    void encoderFields()
    {
        SafetyOperatingStatus status;
        status.encoderSpeed = 120;
        status.encoderAngleVelocity = 30;
        status.patternNumber = 0;
        MonitorScanState::Configuration c = configuration(2, false, false);
        QVERIFY(!MonitorScanState::indicators(status, c).velocityVisible);
        // Without the encoder the pattern number is not shown, whatever it is.
        QVERIFY(!MonitorScanState::indicators(status, c).patternVisible);
        status.patternNumber = -1;
        c.encoderUsed = true;
        MonitorScanState::Indicators shown = MonitorScanState::indicators(status, c);
        QVERIFY(shown.velocityVisible);
        QCOMPARE(shown.velocity, 120);
        QCOMPARE(shown.angularVelocity, 30);
        // With the encoder in use, -1 still hides the pattern number, while 0 is a valid number
        // and is shown. A check for nonzero would wrongly hide pattern 0.
        QVERIFY(!shown.patternVisible);
        status.patternNumber = 0;
        QVERIFY(MonitorScanState::indicators(status, c).patternVisible);
    }
};

// Generates main, which runs the private slots through the meta-object. The .moc include after it
// is needed because the Q_OBJECT class is defined in a source file, and it has to follow the class
// definition.
QTEST_MAIN(TestMonitorScanState)
#include "tst_monitorscanstate.moc"
