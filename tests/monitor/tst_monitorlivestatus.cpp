#include <QtTest>

#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regiontype.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/detection/detectiontablemodel.h"
#include "monitor/functiontree/functionmodel.h"
#include "monitor/iopanel/inputoutputwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "monitortestsupport.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "testwaits.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>

#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// The operating status of a measurement reply with at most one flag set, written field by
// field: operation mode 1, area 02, error flag, error number 1E, lockout, OSSD 1_1 and 1_2,
// warning 1_1 and 1_2, OSSD 2_1 and 2_2, warning 2_1 and 2_2, muting 1 and 2, reset request
// 1 and 2, encoder speed, status counter, laser off, contamination and the pattern digit; an
// RVA goes on with the angular velocity, a character not used and eight detection steps.
QByteArray operatingStatus(EmulatorModel model, const QString &set)
{
    const auto flag = [&set](const char *name) { return QByteArray(set == QLatin1String(name) ? "1" : "0"); };
    QByteArray status = "1" "02" + flag("error") + "1E" + flag("lockout");
    status += flag("ossd1_1") + flag("ossd1_2") + flag("warning1_1") + flag("warning1_2");
    status += flag("ossd2_1") + flag("ossd2_2") + flag("warning2_1") + flag("warning2_2");
    status += flag("muting1") + flag("muting2") + flag("reset1") + flag("reset2");
    status += "0000" "00000001" + flag("laserOff") + flag("contamination") + "0";
    if (model == EmulatorModel::RVA)
        status += "0000" "0" + QByteArray("FFFF").repeated(8);
    return status;
}

// What a lamp of the strip shows: "-" when hidden, else its colour (R red, G green, gray)
// and its caption with a blank for the line feed.
QString lampShown(InputOutputWidget *strip, const char *name)
{
    const auto *label = strip->findChild<QLabel *>(QLatin1String(name));
    if (!label)
        return QStringLiteral("missing");
    if (!label->isVisibleTo(strip))
        return QStringLiteral("-");
    const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
    const QStringList captions{"OSSD\n1/2", "OSSD\n3/4", "WARN\n1", "WARN\n2", "Muting\n1", "Muting\n2", "Reset\n1",
        "Reset\n2", "Clean!", "Lockout"};
    const QList<QPair<QString, QString>> colours{{"R", ":/InputOutputWidget/red"}, {"G", ":/InputOutputWidget/green"},
        {"gray", ":/InputOutputWidget/gray"}};
    for (const auto &colour : colours) {
        for (const QString &caption : captions) {
            if (image == captionedLamp(colour.second, caption))
                return colour.first + QLatin1Char(' ') + QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
    }
    return QStringLiteral("?");
}

QStringList lampsShown(InputOutputWidget *strip)
{
    QStringList lamps;
    for (const char *name : {"output0", "output1", "output2", "mutResetOutput0", "mutResetOutput1", "cleanOutput",
             "lockoutOutput"})
        lamps.append(lampShown(strip, name));
    return lamps;
}

QStringList rowsShown(DetectionTableModel *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        rows.append(table->index(row, 0).data().toString() + QLatin1Char('=')
                    + QString::number(table->index(row, 1).data().toBool() ? 1 : 0));
    }
    return rows;
}

QString textOf(QWidget *strip, const char *name)
{
    const auto *label = strip->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("missing");
}

bool shownIn(QWidget *strip, const char *name)
{
    const auto *widget = strip->findChild<QWidget *>(QLatin1String(name));
    return widget && widget->isVisibleTo(strip);
}

// The functions a configuration uses.
struct Functions {
    bool dual = false;
    bool muting = false;
    bool interlock = false;
};

// The monitor page in a shown main window, attached to a handle on an emulated scanner whose
// scans it shows as they come.
struct LivePage {
    LivePage(EmulatorModel model, int version)
        : emulated(model), handle(model, version, false)
    {
        if (!handle.ready)
            return;
        PluginsManager::instance()->setModelAndVersion(int(handleModel(model)), version);
        handle.sensor->plxInformation()->addDefinitions(PluginsManager::instance()->productName(),
                                                        PluginsManager::instance()->information());
        page = new SensorMonitorWidget;
        window.setCentralWidget(page);
        page->createDocks(&window, &menu);
        window.resize(1200, 800);
        window.show();
        page->setSensor(handle.sensor.get());
        page->setVersionType(version, handleModel(model));
        QObject::connect(handle.sensor.get(), &SafetySensor::measurmentReady, page,
                         &SensorMonitorWidget::measurementReady);
        scans = std::make_unique<QSignalSpy>(handle.sensor.get(), &SafetySensor::measurmentReady);
    }

    bool ready() const { return handle.ready && page && scans && scans->isValid(); }

    // The scanner delivers a configuration read from it with muting and interlock on every
    // protection or on none, in one or two protection mode.
    void applyConfiguration(SafetySensorSettings *record, bool dual, bool muting, bool interlock)
    {
        record->auxiliarySetting()->setDualProtectionEnabled(dual);
        for (MutingSetting *each : record->mutingSettings())
            each->setEnabled(muting);
        for (InterlockSetting *each : record->interlockSettings())
            each->setEnabled(interlock);
        emit handle.sensor->sensorSettingsReady(record);
    }

    // The scanner's scans from now on carry the flag alone. A reply on its way may still carry
    // the status before: two scans make sure.
    bool scanStatus(const QString &flag)
    {
        handle.emulator->liveData().setScanStatus(operatingStatus(emulated, flag));
        const int before = scans->count();
        return QTest::qWaitFor([&]() { return scans->count() >= before + 2; }, TestWaits::operationMs);
    }

    EmulatorModel emulated;
    HandleOnEmulator handle;
    QMainWindow window;
    QMenu menu;
    SensorMonitorWidget *page = nullptr;
    std::unique_ptr<QSignalSpy> scans;
};

} // namespace

Q_DECLARE_METATYPE(Functions)

// What the monitor page shows of the scanner's live operating status: every output, request
// and error flag of the measurement reply set alone, as the emulated scanner sends it.
class TestMonitorLiveStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PluginsManager::instance(); }
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void eachFlagAlone_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("lamps");
        QTest::addColumn<QStringList>("rows");

        // Lamps: OSSD 1/2, the second output, the third, muting/reset 1, muting/reset 2, clean, lockout.
        const QStringList singleClear{"G OSSD 1/2", "G WARN 1", "G WARN 2", "-", "-", "-", "-"};
        const QStringList singleRows{"Protection1=0", "Warning1=0", "Warning2=0"};
        const QStringList dualClear{"G OSSD 1/2", "G OSSD 3/4", "-", "-", "-", "-", "-"};
        const QStringList dualRows{"Protection1=0", "Protection2=0"};
        const auto with = [](QStringList list, int index, const QString &value) {
            list[index] = value;
            return list;
        };
        for (const auto &scanner : {qMakePair(EmulatorModel::RV, 7), qMakePair(EmulatorModel::RVA, 2)}) {
            const QString name = scanner.first == EmulatorModel::RV ? QStringLiteral("RV") : QStringLiteral("RVA");
            const auto add = [&](bool dual, const char *set, const QStringList &lamps, const QStringList &rows) {
                QTest::addRow("%s %s %s", qPrintable(name), dual ? "dual" : "single", set)
                    << int(scanner.first) << scanner.second << dual << QString::fromLatin1(set) << lamps << rows;
            };
            add(false, "none", singleClear, singleRows);
            add(false, "ossd1_1", with(singleClear, 0, "R OSSD 1/2"), with(singleRows, 0, "Protection1=1"));
            add(false, "ossd1_2", with(singleClear, 0, "R OSSD 1/2"), with(singleRows, 0, "Protection1=1"));
            add(false, "warning1_1", with(singleClear, 1, "R WARN 1"), with(singleRows, 1, "Warning1=1"));
            add(false, "warning1_2", with(singleClear, 2, "R WARN 2"), with(singleRows, 2, "Warning2=1"));
            for (const char *set : {"ossd2_1", "ossd2_2", "warning2_1", "warning2_2"})
                add(false, set, singleClear, singleRows);
            // Muting 1 and reset 1 share a lamp; the reset request, drawn last, decides it. The
            // area has no second protection: neither lamp nor row for its muting and reset.
            add(false, "muting1", singleClear, singleRows + QStringList{"Muting1=1"});
            add(false, "muting2", singleClear, singleRows);
            add(false, "reset2", singleClear, singleRows);
            add(false, "reset1", with(singleClear, 3, "R Reset 1"), singleRows + QStringList{"Reset1=1"});
            add(false, "contamination", with(singleClear, 5, "R Clean!"), singleRows + QStringList{"Clean!=1"});
            add(false, "lockout", with(singleClear, 6, "R Lockout"), singleRows + QStringList{"Lockout=1"});
            add(false, "error", singleClear, singleRows);
            add(false, "laserOff", singleClear, singleRows);

            add(true, "none", dualClear, dualRows);
            add(true, "ossd1_1", with(dualClear, 0, "R OSSD 1/2"), with(dualRows, 0, "Protection1=1"));
            add(true, "ossd1_2", with(dualClear, 0, "R OSSD 1/2"), with(dualRows, 0, "Protection1=1"));
            add(true, "ossd2_1", with(dualClear, 1, "R OSSD 3/4"), with(dualRows, 1, "Protection2=1"));
            add(true, "ossd2_2", with(dualClear, 1, "R OSSD 3/4"), with(dualRows, 1, "Protection2=1"));
            for (const char *set : {"warning1_1", "warning1_2", "warning2_1", "warning2_2"})
                add(true, set, dualClear, dualRows);
            add(true, "muting1", dualClear, dualRows + QStringList{"Muting1=1"});
            add(true, "muting2", dualClear, dualRows + QStringList{"Muting2=1"});
            add(true, "reset1", with(dualClear, 3, "R Reset 1"), dualRows + QStringList{"Reset1=1"});
            add(true, "reset2", with(dualClear, 4, "R Reset 2"), dualRows + QStringList{"Reset2=1"});
            add(true, "lockout", with(dualClear, 6, "R Lockout"), dualRows + QStringList{"Lockout=1"});
        }
    }

    void eachFlagAlone()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(bool, dual);
        QFETCH(QString, set);
        QFETCH(QStringList, lamps);
        QFETCH(QStringList, rows);
        LivePage live(EmulatorModel(model), version);
        QVERIFY(live.ready());
        HandleOnEmulator &h = live.handle;
        SensorMonitorWidget *page = live.page;

        // Muting and interlock on every protection, in one or two protection mode.
        SafetySensorSettings record;
        live.applyConfiguration(&record, dual, true, true);
        // The area on show (number 2, row 3 of the scanner's table) has a protection region per
        // protection.
        QVERIFY(h.sensor->area(3));
        h.sensor->area(3)->setDualProtectionEnabled(dual);
        QCOMPARE(h.sensor->area(3)->regionCount(RegionType::ProtectionRegion), dual ? 2 : 1);

        InputOutputWidget *strip = page->ioOverlay();
        h.sensor->startMeasurement();
        QVERIFY(live.scanStatus(set));

        QCOMPARE(lampsShown(strip), lamps);
        QCOMPARE(rowsShown(page->detectionModel()), rows);
        // Each output row carries its output's samples, the latest one this scan's state.
        DetectionTableModel *table = page->detectionModel();
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString name = table->index(row, 0).data().toString();
            const QQueue<qint64> history = table->index(row, 2).data().value<QQueue<qint64>>();
            if (name == QLatin1String("Lockout") || name == QLatin1String("Clean!")) {
                QVERIFY2(history.isEmpty(), qPrintable(name));
            } else {
                QVERIFY2(!history.isEmpty(), qPrintable(name));
                QCOMPARE(history.last(), qint64(table->index(row, 1).data().toBool() ? 1 : 0));
            }
        }
        QCOMPARE(page->functionModel()->areaId(), 2);
        const bool error = set == QLatin1String("error") || set == QLatin1String("lockout");
        // Area 2 shows as 3; an error or a lockout shows the scanner's number 1E as 5E instead.
        QCOMPARE(shownIn(strip, "areaNumberWidget"), !error);
        QCOMPARE(textOf(strip, "areaNumber"), error ? QStringLiteral("--") : QStringLiteral("3"));
        QCOMPARE(shownIn(strip, "errorNumberWidget"), error);
        if (error)
            QCOMPARE(textOf(strip, "errorNumber"), QStringLiteral("5E"));
        QCOMPARE(shownIn(strip, "errMessageGroupBox") && textOf(strip, "errorMessage") == QLatin1String("Laser off"),
                 set == QLatin1String("laserOff"));
        // The configuration uses no encoder inputs: neither a speed nor a pattern is shown.
        QVERIFY(!shownIn(strip, "speedGroupBox"));
        QVERIFY(!shownIn(strip, "patternGroupBox"));

        // The scanner clears the flag: nothing of it stays on show.
        QVERIFY(live.scanStatus(QStringLiteral("none")));
        h.sensor->pauseMeasurement();
        QCOMPARE(lampsShown(strip), dual ? (QStringList{"G OSSD 1/2", "G OSSD 3/4", "-", "-", "-", "-", "-"})
                                         : (QStringList{"G OSSD 1/2", "G WARN 1", "G WARN 2", "-", "-", "-", "-"}));
        QCOMPARE(rowsShown(page->detectionModel()),
                 dual ? (QStringList{"Protection1=0", "Protection2=0"})
                      : (QStringList{"Protection1=0", "Warning1=0", "Warning2=0"}));
        QVERIFY(shownIn(strip, "areaNumberWidget"));
        QCOMPARE(textOf(strip, "areaNumber"), QStringLiteral("3"));
        QVERIFY(!shownIn(strip, "errorNumberWidget"));
        QVERIFY(!shownIn(strip, "errMessageGroupBox"));
    }

    // A configuration read from the scanner that no longer uses muting or the reset of the
    // interlock, or no longer a second protection, leaves the lamp of what is gone out: the
    // page feeds that lamp no more scans.
    void aLampOfAFunctionSwitchedOffGoesOut_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<Functions>("before");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("lamp");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<Functions>("after");

        const auto add = [](const char *name, EmulatorModel model, int version, Functions before, const char *set,
                            int lamp, const char *lit, Functions after) {
            QTest::newRow(name) << int(model) << version << before << QString::fromLatin1(set) << lamp
                                << QString::fromLatin1(lit) << after;
        };
        // Lamps: 3 muting/reset 1, 4 muting/reset 2.
        add("RV muting off", EmulatorModel::RV, 7, {false, true, false}, "muting1", 3, "R Muting 1", {});
        add("RVA muting off", EmulatorModel::RVA, 2, {false, true, false}, "muting1", 3, "R Muting 1", {});
        add("RV interlock off", EmulatorModel::RV, 7, {false, false, true}, "reset1", 3, "R Reset 1", {});
        add("RV dual, muting and interlock off", EmulatorModel::RV, 7, {true, true, true}, "reset2", 4, "R Reset 2",
            {true, false, false});
        add("RV second protection off, muting kept", EmulatorModel::RV, 7, {true, true, false}, "muting2", 4,
            "R Muting 2", {false, true, false});
        add("RVA second protection off, interlock kept", EmulatorModel::RVA, 2, {true, false, true}, "reset2", 4,
            "R Reset 2", {false, false, true});
    }

    void aLampOfAFunctionSwitchedOffGoesOut()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(Functions, before);
        QFETCH(QString, set);
        QFETCH(int, lamp);
        QFETCH(QString, lit);
        QFETCH(Functions, after);

        LivePage live(EmulatorModel(model), version);
        QVERIFY(live.ready());
        HandleOnEmulator &h = live.handle;
        InputOutputWidget *strip = live.page->ioOverlay();
        SafetySensorSettings first;
        live.applyConfiguration(&first, before.dual, before.muting, before.interlock);
        h.sensor->startMeasurement();
        QVERIFY(live.scanStatus(set));
        QCOMPARE(lampsShown(strip).at(lamp), lit);

        // The scanner delivers its new configuration, as a read of it does, and reports the
        // function no more.
        SafetySensorSettings second;
        live.applyConfiguration(&second, after.dual, after.muting, after.interlock);
        QVERIFY(live.scanStatus(QStringLiteral("none")));
        h.sensor->pauseMeasurement();
        QCOMPARE(lampsShown(strip), after.dual ? (QStringList{"G OSSD 1/2", "G OSSD 3/4", "-", "-", "-", "-", "-"})
                                               : (QStringList{"G OSSD 1/2", "G WARN 1", "G WARN 2", "-", "-", "-",
                                                              "-"}));
    }
};

QTEST_MAIN(TestMonitorLiveStatus)
#include "tst_monitorlivestatus.moc"
