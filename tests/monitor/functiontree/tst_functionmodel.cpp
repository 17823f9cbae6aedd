/*
 * Checks FunctionModel, a tree of a safety scanner's settings with a name and a value column, and
 * FunctionItem, a tree node with the same two columns. The tests hand the model an area table, a
 * settings record, a sensor model with its version and a set of visibility flags, then read rows
 * back by their path of names. ScannerAreas builds the table and applySettings fills the record
 * from a short text, so one line of test data can describe a whole case. ScannerAreas also writes
 * the sensor model to the shared PluginsManager instance, which lives on from test to test and is
 * destroyed once at the end.
 */
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "monitor/functiontree/functionitem.h"
#include "monitor/functiontree/functionmodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace {

// The keys that allFlagsShowEveryRow switches on together. Rows such as "Active areas",
// "Interlock" and "Muting" have no key here, since treeWithoutFlags finds them before it has set a
// flag.
const QStringList allFlagKeys{"isSensingMinDetectionWidthVisible", "isSensingLaserOffModeVisible", "isDisplayUpSideVisible",
    "isOperationModeVisible", "isAuxiliaryOutputVisible", "isEdmVisible", "isMasterSlaveVisible", "isEncoderVisible",
    "isContamiWarningVisible", "isRVCompatibleModeVisible", "isInputModeTypeVisible", "isScanSkipCountVisible",
    "isAreaConfigMinDetectionWidthVisible", "isWarningResponseTimeVisible", "isRainFilterVisible"};

// Builds the object that setVisibleFlags takes, with one key and value entry per name and the same
// value throughout. flagObject({"isEdmVisible"}, false) gives a VisibleFlags array with a single
// false entry; a mixed set has to be assembled by hand, as treeWithoutFlags does.
QJsonObject flagObject(const QStringList &keys, bool value = true)
{
    QJsonArray flags;
    for (const QString &key : keys)
        flags.append(QJsonObject{{"key", key}, {"value", value}});
    return QJsonObject{{"widget_name", "functionmodel"}, {"VisibleFlags", flags}};
}

// The names of the rows under the index.
QStringList childNames(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    // Only column 0, the name, is read. The list keeps the row order, so comparing it with an
    // expected list checks order and completeness as well as the names. The default parent, an
    // invalid index, stands for the top level.
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row)
        names.append(model.index(row, 0, parent).data().toString());
    return names;
}

// The row reached by names joined with "/"; invalid when one is missing.
QModelIndex findRow(const QAbstractItemModel &model, const QString &path)
{
    // An invalid index is the root, so the search starts at the top-level rows. For
    // "Function/Interlock/Protection2" it looks for "Function" there, then for "Interlock" among
    // that row's children, and so on. A name that itself holds a slash, such as "Rain/Dist
    // filter", cannot be reached this way.
    QModelIndex current;
    for (const QString &name : path.split(QLatin1Char('/'))) {
        const int row = childNames(model, current).indexOf(name);
        // Stopping here matters: going on with an invalid index would start again at the top level
        // and could find an unrelated row.
        if (row < 0)
            return QModelIndex();
        current = model.index(row, 0, current);
    }
    return current;
}

QVariant valueAt(const QAbstractItemModel &model, const QString &path)
{
    // The value sits in column 1 of the row that findRow returns for column 0. The "<missing>"
    // text keeps an absent row apart from a row whose value is empty, and the tests rely on both
    // outcomes.
    const QModelIndex index = findRow(model, path);
    return index.isValid() ? index.sibling(index.row(), 1).data() : QVariant(QStringLiteral("<missing>"));
}

// Settings from "record.field=value" items separated by ";".
void applySettings(SafetyData::SafetySensorSettings &settings, const QString &text)
{
    // Empty parts are skipped, so an empty text leaves the record with its defaults. Items are
    // applied from left to right, and a later one for the same field wins.
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        // Both readings are made for every item and the key decides which one counts. toInt gives
        // 0 for text that is not a number, and anything but "true" reads as false.
        const int number = value.toInt();
        const bool flag = value == QLatin1String("true");
        SensingSetting *sensing = settings.sensingSetting();
        MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
        // Turns "1,0" into {true, false}. The list is as long as the text has entries, so "1"
        // gives a list with no entry for the second protection, which one of the valueTexts cases
        // needs.
        const auto boolList = [&value] {
            QList<bool> list;
            for (const QString &entry : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                list.append(entry == QLatin1String("1"));
            return list;
        };
        // The exact names interlockInputs and mutingInputs must be tested before the prefixes
        // interlock and muting. Otherwise "interlockInputs" would match the prefix, its last
        // letter would convert to 0, and the interlock of the first protection would be switched
        // off instead. The digit after a prefix counts from zero: "muting1" is the record shown
        // under Protection2. An unknown key fails the test, but QFAIL returns from this helper
        // only, so the caller still runs on.
        if (key == "width")
            sensing->setMinimumDetectionWidth(number);
        else if (key == "delay")
            sensing->setAreaInputDelay(number);
        else if (key == "contamination")
            sensing->setContamiWarningValue(number);
        else if (key == "aux1")
            sensing->setAuxOutput1(number);
        else if (key == "aux2")
            sensing->setAuxOutput2(number);
        else if (key == "interlockInputs")
            sensing->setInterlockHardwareInputUsed(boolList());
        else if (key == "mutingInputs")
            sensing->setMutingHardwareInputUsed(boolList());
        else if (key == "dual")
            settings.auxiliarySetting()->setDualProtectionEnabled(flag);
        else if (key == "masterSlave")
            masterSlave->setEnabled(flag);
        else if (key == "device")
            masterSlave->setCurrentDevice(number);
        else if (key == "slaves")
            masterSlave->setSlaveCount(number);
        else if (key == "outputsUsed")
            masterSlave->setSlaveOutputsUsed(flag);
        else if (key == "display")
            settings.nanoSegDisplaySetting()->setEnabled(flag);
        else if (key.startsWith("interlock"))
            settings.interlockSetting(ProtectionType(key.right(1).toInt()))->setEnabled(flag);
        else if (key.startsWith("muting"))
            settings.mutingSetting(ProtectionType(key.right(1).toInt()))->setEnabled(flag);
        else if (key.startsWith("edm"))
            settings.edmSetting(ProtectionType(key.right(1).toInt()))->setEnabled(flag);
        else
            QFAIL(qPrintable(QStringLiteral("unknown setting %1").arg(key)));
    }
}

// The scanner's area table: the reference area and areas 0 and 1, each with the given
// protection and warning regions, their delays set through the region parameters.
struct ScannerAreas {
    // The sensor model and version are written to the shared PluginsManager instance and are not
    // put back when this object goes, so they stay in force until the next ScannerAreas is built.
    ScannerAreas(int model, int versionType)
    {
        // This comes first because updateRegionFactory takes no argument: the model and version
        // have to be in place on the shared instance before the table refreshes its factory and
        // gets its rows.
        PluginsManager::instance()->setModelAndVersion(model, versionType);
        table.updateRegionFactory();
        table.setRegionCount(3);
        // Three rows: row 0 is the reference area, row 1 is area 0 and row 2 is area 1. The tests
        // therefore fill row 2 and then call setArea(1).
        table.setItemCount(3);
        table.setupReferenceArea(false);
    }
    // Adds regions to the remote copy of the row.
    void addRegions(int row, int protections, int warnings, int onDelay, int offDelay)
    {
        // The counts are set, not added to, so calling this with zeros empties a row, as groupRows
        // does. The checks in here leave only this helper when they fail; the test is marked as
        // failed but continues with the row half set up.
        const QSharedPointer<AreaObject> area = table.remoteArea(row);
        QVERIFY(area);
        area->setRegionsCount(RegionType::ProtectionRegion, protections);
        area->setRegionsCount(RegionType::WarningRegion, warnings);
        // Runs after the counts are set and before the delays are written, as the delays go
        // through the region parameters.
        area->setRegionParametersModel();
        for (int kind : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion)}) {
            for (int i = 0; i < area->regionCount(kind); ++i) {
                RegionObject *region = area->findRegionObject(kind, i);
                QVERIFY(region);
                // RV warning regions carry no delays.
                if (region->onDelay() < 0 && kind == RegionType::WarningRegion)
                    continue;
                // The setters report whether they took the value, so a delay the region refuses
                // shows up here and not later as an odd time in the tree.
                QVERIFY(region->setOnDelay(onDelay));
                QVERIFY(region->setOffDelay(offDelay));
                QCOMPARE(region->onDelay(), onDelay);
            }
        }
    }
    // Handed to the model by address, so a ScannerAreas has to live as long as the model reads
    // from it.
    AreaTableModel table;
};

} // namespace

// QtTest runs each private slot as a test of its own, and a slot ending in _data supplies the rows
// for the slot of the same name. The tests build their own model and record; what they share is
// the PluginsManager instance.
class TestFunctionModel : public QObject
{
    Q_OBJECT

private slots:
    // Sends the standard paths to test locations, so that running the tests does not touch the
    // user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Done once after the last test, because the ScannerAreas objects of several tests go through
    // the same instance.
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    // Starts from a model that was never given flags, then adds and withdraws rows through two
    // flag objects, with a view attached and expanded to exercise the indexes.
    void treeWithoutFlags()
    {
        // The parent of both the model and the view is declared before them. Locals are destroyed
        // in reverse order, so the children leave the widget first; the other way round its
        // destructor would try to delete objects that live on the stack.
        QWidget dock;
        ScannerAreas areas(0, 7);
        // Fills area 1 with two protection regions and one warning region, an on delay of 1 and an
        // off delay of 2.
        areas.addRegions(2, 2, 1, 1, 2);
        SafetyData::SafetySensorSettings settings;
        settings.interlockSetting(Protection1)->setEnabled(true);
        FunctionModel model(&dock);
        // Checks the model's indexes, parents and signals whenever the model changes and reports a
        // breach as a test failure, so it has to be attached before the setters run.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTreeView view(&dock);
        view.setModel(&model);
        model.setVersionType(7, SensorTypeInformation::RV);
        model.setAreaModel(&areas.table);
        model.setSensorSettings(&settings);
        model.setArea(1);
        view.expandAll();

        QCOMPARE(childNames(model), (QStringList{"Sensing", "Function", "Area configuration"}));
        QCOMPARE(childNames(model, findRow(model, "Sensing")), (QStringList{"Active areas", "Area input delay"}));
        QCOMPARE(childNames(model, findRow(model, "Function")),
            (QStringList{"Interlock", "Reference monitor", "Muting", "Area sequence"}));
        // The area also has a warning region, but its row stays away until
        // isWarningResponseTimeVisible is set further down.
        QCOMPARE(childNames(model, findRow(model, "Area configuration")), (QStringList{"Protection1", "Protection2"}));
        QCOMPARE(childNames(model, findRow(model, "Area configuration/Protection2")), (QStringList{"On:", "Off:"}));
        // An RV counts 30 ms per delay step: the on delay of 1 gives 30 and the off delay of 2
        // gives 60.
        QCOMPARE(valueAt(model, "Area configuration/Protection1/On:").toString(), QStringLiteral("30 [ms]"));
        QCOMPARE(valueAt(model, "Area configuration/Protection1/Off:").toString(), QStringLiteral("60 [ms]"));
        QCOMPARE(valueAt(model, "Sensing/Active areas"), QVariant(settings.sensingSetting()->activeAreas()));
        // One enabled protection is enough to open the group. It then lists both protections of
        // the area table, the one that is switched off included.
        QCOMPARE(valueAt(model, "Function/Interlock/Protection1").toString(), QStringLiteral("Enabled"));
        QCOMPARE(valueAt(model, "Function/Interlock/Protection2").toString(), QStringLiteral("Disabled"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        QVERIFY(!model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));

        // A key in another case still matches; an unknown one shows nothing more.
        model.setVisibleFlags(flagObject({"ISEDMVISIBLE", "isWarningresponsetimevisible", "unknownKey"}));
        view.expandAll();
        QVERIFY(findRow(model, "Function/EDM").isValid());
        // The warning row follows the protection rows, brought in by a key written in the wrong
        // case.
        QCOMPARE(childNames(model, findRow(model, "Area configuration")), (QStringList{"Protection1", "Protection2", "Warning1"}));
        // A flag set false, or an element lacking its value, hides the row again.
        QJsonObject partial = flagObject({"isEdmVisible"}, false);
        // toArray returns a copy, so the extended array has to be put back into the object before
        // it is passed on.
        QJsonArray entries = partial.value("VisibleFlags").toArray();
        entries.append(QJsonObject{{"key", "isMasterSlaveVisible"}});
        partial.insert("VisibleFlags", entries);
        // The new object replaces the earlier flags. EDM goes because its flag is now false, and
        // the master/slave entry, which has a key but no value, must count as false rather than
        // bring its row in.
        model.setVisibleFlags(partial);
        QVERIFY(!findRow(model, "Function/EDM").isValid());
        QVERIFY(!findRow(model, "Function/Master slave").isValid());
    }

    // With every flag on, the lists below fix the complete set of rows for an RVA and their order.
    // A new row or a changed position in the model has to be followed here.
    void allFlagsShowEveryRow()
    {
        ScannerAreas areas(2, 2);
        // Row 1 is area 0, the area selected below. Both delays are 2, which gives 60 ms.
        areas.addRegions(1, 1, 1, 2, 2);
        areas.table.remoteArea(1)->setScanSkipCount(3);
        SafetyData::SafetySensorSettings settings;
        // Without this the master/slave row would read "Disabled" and have no children to compare.
        settings.masterSlaveSetting()->setEnabled(true);
        QWidget dock;
        FunctionModel model(&dock);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The setters run in another order than in treeWithoutFlags: area table before version,
        // and flags before settings. Both orders have to end in a full tree.
        model.setAreaModel(&areas.table);
        model.setVersionType(2, SensorTypeInformation::RVA);
        model.setVisibleFlags(flagObject(allFlagKeys));
        model.setSensorSettings(&settings);
        model.setArea(0);
        QCOMPARE(childNames(model, findRow(model, "Sensing")),
            (QStringList{"Min detection width", "Area Input Mode", "Active areas", "Area input delay", "Laser off mode",
                "Operation mode", "Contamination warning", "7 segment display", "Auxiliary outputs"}));
        // The expected text comes from the setting's own function, so the test checks the wiring
        // and does not depend on which mode is the default.
        QCOMPARE(valueAt(model, "Sensing/Area Input Mode").toString(),
            SensingSetting::inputModeTypeText(settings.sensingSetting()->inputModeType()));
        QCOMPARE(childNames(model, findRow(model, "Function")),
            (QStringList{"EDM", "Interlock", "Reference monitor", "Muting", "Area sequence", "Master slave", "Encoder input"}));
        // The slave count row belongs to a master. The row for the OSSD output, which valueTexts
        // finds on a slave, is therefore absent.
        QCOMPARE(childNames(model, findRow(model, "Function/Master slave")),
            (QStringList{"Current device", "Slave count", MasterSlaveSetting::compatibilityModeTitle()}));
        QCOMPARE(childNames(model, findRow(model, "Area configuration")), (QStringList{"Scan skip count", "Protection1", "Warning1"}));
        QCOMPARE(valueAt(model, "Area configuration/Scan skip count"), QVariant(3));
        QCOMPARE(childNames(model, findRow(model, "Area configuration/Protection1")),
            (QStringList{"Rain/Dist filter", "Min detection width", "On:", "Off:"}));
        QCOMPARE(valueAt(model, "Area configuration/Warning1/Off:").toString(), QStringLiteral("60 [ms]"));
    }

    // Each row names the sensor model (0 is RV, 1 is MZC, 2 is RVA), the flag that makes the row
    // visible or an empty text for none, the settings for applySettings, the path to read and the
    // text expected there.
    void valueTexts_data()
    {
        QTest::addColumn<int>("sensorModel");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        const QString width = "isSensingMinDetectionWidthVisible";
        QTest::newRow("width -1") << 0 << width << "width=-1" << "Sensing/Min detection width" << "30 [mm]";
        QTest::newRow("width 0") << 0 << width << "width=0" << "Sensing/Min detection width" << "30 [mm]";
        QTest::newRow("width 1") << 0 << width << "width=1" << "Sensing/Min detection width" << "50 [mm]";
        QTest::newRow("width 2") << 0 << width << "width=2" << "Sensing/Min detection width" << "70 [mm]";
        QTest::newRow("width 3") << 0 << width << "width=3" << "Sensing/Min detection width" << "150 [mm]";
        QTest::newRow("width 4") << 0 << width << "width=4" << "Sensing/Min detection width" << "40 [mm]";
        // A width index above the known ones gives an empty value, while -1 is read like 0. The
        // area input delay below differs: there 5 and -1 both fall back to the first text, "30
        // [ms]".
        QTest::newRow("width 5") << 0 << width << "width=5" << "Sensing/Min detection width" << "";
        QTest::newRow("delay 0") << 0 << "" << "delay=0" << "Sensing/Area input delay" << "30 [ms]";
        QTest::newRow("delay 5") << 0 << "" << "delay=5" << "Sensing/Area input delay" << "30 [ms]";
        QTest::newRow("delay -1") << 0 << "" << "delay=-1" << "Sensing/Area input delay" << "30 [ms]";
        QTest::newRow("delay 1") << 0 << "" << "delay=1" << "Sensing/Area input delay" << "120 [ms]";
        QTest::newRow("delay 2") << 0 << "" << "delay=2" << "Sensing/Area input delay" << "270 [ms]";
        // From index 3 on the text changes from milliseconds to seconds.
        QTest::newRow("delay 3") << 0 << "" << "delay=3" << "Sensing/Area input delay" << "1 [sec]";
        QTest::newRow("delay 4") << 0 << "" << "delay=4" << "Sensing/Area input delay" << "2 [sec]";
        const QString contamination = "isContamiWarningVisible";
        QTest::newRow("contamination 0") << 2 << contamination << "contamination=0" << "Sensing/Contamination warning" << "Low";
        QTest::newRow("contamination 1") << 2 << contamination << "contamination=1" << "Sensing/Contamination warning" << "Medium";
        QTest::newRow("contamination 2") << 2 << contamination << "contamination=2" << "Sensing/Contamination warning" << "High";
        const QString mode = "isOperationModeVisible";
        QTest::newRow("single protection") << 0 << mode << "dual=false" << "Sensing/Operation mode" << "Protection1 + Waring1, 2";
        QTest::newRow("dual protection") << 0 << mode << "dual=true" << "Sensing/Operation mode" << "Protection1, 2";
        const QString masterSlave = "isMasterSlaveVisible";
        // When master/slave is off the group row itself carries the value; when it is on, the
        // details move to child rows and the paths get longer.
        QTest::newRow("master/slave off") << 0 << masterSlave << "masterSlave=false" << "Function/Master slave" << "Disabled";
        QTest::newRow("master") << 0 << masterSlave << "masterSlave=true;device=0;slaves=3"
                                << "Function/Master slave/Current device" << "Master";
        QTest::newRow("master's slave count") << 0 << masterSlave << "masterSlave=true;device=0;slaves=3"
                                              << "Function/Master slave/Slave count" << "3";
        // Device 0 is the master and has a slave count. A device above 0 is shown as "Slave" with
        // that number and has the OSSD row in place of the count, so asking for the other's row
        // gives "<missing>".
        QTest::newRow("master has no OSSD row") << 0 << masterSlave << "masterSlave=true;device=0"
                                                << "Function/Master slave/Use the OSSD output" << "<missing>";
        QTest::newRow("slave 2") << 0 << masterSlave << "masterSlave=true;device=2" << "Function/Master slave/Current device"
                                 << "Slave 2";
        QTest::newRow("slave 2 outputs") << 0 << masterSlave << "masterSlave=true;device=2;outputsUsed=false"
                                         << "Function/Master slave/Use the OSSD output" << "Disabled";
        QTest::newRow("slave has no count row") << 0 << masterSlave << "masterSlave=true;device=2"
                                                << "Function/Master slave/Slave count" << "<missing>";
        const QString display = "isDisplayUpSideVisible";
        QTest::newRow("RV display") << 0 << display << "display=true" << "Sensing/7 segment display/Upside down configuration"
                                    << "Enabled";
        // One flag serves both kinds of display. The sensor model decides whether the parent row
        // is called "LCD" or "7 segment display".
        QTest::newRow("MZC display") << 1 << display << "display=true" << "Sensing/LCD/Upside down configuration" << "Enabled";
        QTest::newRow("MZC has no 7 segment row") << 1 << display << "" << "Sensing/7 segment display" << "<missing>";
        const QString aux = "isAuxiliaryOutputVisible";
        const QString out1 = "Sensing/Auxiliary outputs/Auxiliary output1";
        const QString out2 = "Sensing/Auxiliary outputs/Auxiliary output2";
        // Kind 0 has no text of its own. It follows the records of the same protection: an enabled
        // interlock gives the reset request, else enabled muting gives the muting output, else the
        // value is "None".
        QTest::newRow("aux none") << 0 << aux << "aux1=0" << out1 << "None";
        QTest::newRow("aux reset and muting") << 0 << aux << "aux1=0;interlock0=true;muting0=true" << out1 << "Reset Request1";
        QTest::newRow("aux muting") << 0 << aux << "aux1=0;muting0=true" << out1 << "Muting Output1";
        // Output 2 looks at the records of the second protection, hence the digit 1 in interlock1.
        QTest::newRow("aux 2 reset") << 0 << aux << "aux2=0;interlock1=true" << out2 << "Reset Request2";
        QTest::newRow("aux error") << 0 << aux << "aux1=1" << out1 << "Error";
        QTest::newRow("aux contamination error") << 0 << aux << "aux1=2" << out1 << "Window contamination error";
        QTest::newRow("aux contamination warning") << 0 << aux << "aux2=3" << out2 << "Window contamination warning";
        QTest::newRow("aux synchronous") << 0 << aux << "aux1=4" << out1 << "Synchronous signal";
        // Kinds 1 to 4 have fixed texts whatever the records hold; one beyond them gives an empty
        // value.
        QTest::newRow("aux unknown kind") << 0 << aux << "aux1=9" << out1 << "";
        // On an MZC an enabled record counts only if its hardware input is used as well. Here the
        // interlock is enabled but the first entry of its input list is 0, so the choice falls
        // through to muting, whose first entry is 1.
        QTest::newRow("MZC aux: reset input unused") << 1 << aux << "aux1=0;interlock0=true;interlockInputs=0,1;muting0=true;mutingInputs=1,1"
                                                     << out1 << "Muting Output1";
        QTest::newRow("MZC aux: both inputs used") << 1 << aux << "aux1=0;interlock0=true;interlockInputs=1,1" << out1 << "Reset Request1";
        QTest::newRow("MZC aux: muting input of protection 1 only")
            << 1 << aux << "aux1=0;muting0=true;mutingInputs=1,0" << out1 << "Muting Output1";
        // The input lists are indexed by protection: output 2 reads the second entry, so "0,1" is
        // enough for it.
        QTest::newRow("MZC aux: muting input of protection 2 only")
            << 1 << aux << "aux2=0;muting1=true;mutingInputs=0,1" << out2 << "Muting Output2";
        // The list holds one entry and output 2 needs the second. A missing entry must count as an
        // unused input and must not be read past the end.
        QTest::newRow("MZC aux: list too short") << 1 << aux << "aux2=0;interlock1=true;interlockInputs=1" << out2 << "None";
    }

    void valueTexts()
    {
        QFETCH(int, sensorModel);
        QFETCH(QString, flag);
        QFETCH(QString, settings);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        SafetyData::SafetySensorSettings record;
        applySettings(record, settings);
        QWidget dock;
        FunctionModel model(&dock);
        // No area table is set and no area is chosen: the rows under "Sensing" and "Function" that
        // are read here come from the record, the flags and the sensor model alone.
        model.setVersionType(1, SensorTypeInformation::SensorModel(sensorModel));
        if (!flag.isEmpty())
            model.setVisibleFlags(flagObject({flag, "isRVCompatibleModeVisible"}));
        model.setSensorSettings(&record);
        // Comparing as text lets numbers such as the slave count, plain strings and the
        // "<missing>" marker share one column of expected values.
        QCOMPARE(valueAt(model, path).toString(), expected);
    }

    void eachRegionShowsItsOwnDelays()
    {
        ScannerAreas areas(0, 7);
        // Both regions start with the delays 1 and 2; the second is then changed to 3 and 0. If
        // the model took the delays of one region for the whole area, Protection1 and Protection2
        // would show the same times.
        areas.addRegions(2, 2, 0, 1, 2);
        RegionObject *second = areas.table.remoteArea(2)->findRegionObject(RegionType::ProtectionRegion, 1);
        QVERIFY(second);
        QVERIFY(second->setOnDelay(3));
        QVERIFY(second->setOffDelay(0));
        QWidget dock;
        FunctionModel model(&dock);
        model.setVersionType(7, SensorTypeInformation::RV);
        model.setAreaModel(&areas.table);
        model.setArea(1);
        // 30 ms per delay count on an RV.
        QCOMPARE(valueAt(model, "Area configuration/Protection1/On:").toString(), QStringLiteral("30 [ms]"));
        QCOMPARE(valueAt(model, "Area configuration/Protection1/Off:").toString(), QStringLiteral("60 [ms]"));
        QCOMPARE(valueAt(model, "Area configuration/Protection2/On:").toString(), QStringLiteral("90 [ms]"));
        QCOMPARE(valueAt(model, "Area configuration/Protection2/Off:").toString(), QStringLiteral("0 [ms]"));
    }

    // An on delay of 3 gives 3 x 30 = 90 ms on the RV and RVA. The MZC times fit the same step
    // plus a fixed 20 ms: 3 x 30 + 20 = 110, and 0 x 30 + 20 = 20 for the off delay of 0.
    void responseTimes_data()
    {
        QTest::addColumn<int>("sensorModel");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<QString>("on");
        QTest::newRow("RV") << 0 << 7 << "90 [ms]";
        QTest::newRow("MZC") << 1 << 1 << "110 [ms]";
        QTest::newRow("RVA") << 2 << 2 << "90 [ms]";
    }

    void responseTimes()
    {
        QFETCH(int, sensorModel);
        QFETCH(int, versionType);
        QFETCH(QString, on);
        ScannerAreas areas(sensorModel, versionType);
        areas.addRegions(1, 1, 0, 3, 0);
        QWidget dock;
        FunctionModel model(&dock);
        model.setAreaModel(&areas.table);
        // The area table and the function model are told of the sensor separately, so the same
        // pair of values has to go to both.
        model.setVersionType(versionType, SensorTypeInformation::SensorModel(sensorModel));
        model.setArea(0);
        QCOMPARE(valueAt(model, "Area configuration/Protection1/On:").toString(), on);
        QCOMPARE(valueAt(model, "Area configuration/Protection1/Off:").toString(),
            sensorModel == 1 ? QStringLiteral("20 [ms]") : QStringLiteral("0 [ms]"));
    }

    // Follows the EDM, interlock and muting groups through three states: no protection regions,
    // regions with something enabled, and regions with nothing enabled.
    void groupRows()
    {
        SafetyData::SafetySensorSettings settings;
        applySettings(settings, "interlock0=true;interlock1=false;muting1=true;edm0=true");
        QWidget dock;
        FunctionModel model(&dock);
        // EDM needs its flag to appear at all; interlock and muting are there without one.
        model.setVisibleFlags(flagObject({"isEdmVisible"}));

        // No protection region in any area: the groups read Disabled whatever the records hold.
        ScannerAreas empty(0, 7);
        // Every row is emptied, the reference area included, because the groups go by the largest
        // count over the whole table.
        for (int row = 0; row < empty.table.rowCount(); ++row)
            empty.addRegions(row, 0, 0, 0, 0);
        model.setAreaModel(&empty.table);
        model.setSensorSettings(&settings);
        for (const QString group : {"EDM", "Interlock", "Muting"}) {
            QCOMPARE(valueAt(model, "Function/" + group).toString(), QStringLiteral("Disabled"));
            QCOMPARE(model.rowCount(findRow(model, "Function/" + group)), 0);
        }

        // Two regions in one area, one in another: a child per protection up to the largest count.
        ScannerAreas two(0, 7);
        two.addRegions(0, 0, 0, 0, 0);
        two.addRegions(1, 1, 0, 0, 0);
        two.addRegions(2, 2, 0, 0, 0);
        model.setAreaModel(&two.table);
        model.setSensorSettings(&settings);
        // The rows hold 0, 1 and 2 protection regions, so the largest count is 2 and each open
        // group gets two children, though no area has been selected.
        QCOMPARE(model.maxProtectionCount(), 2);
        // An open group leaves its own value empty; the children carry the states.
        QCOMPARE(valueAt(model, "Function/Interlock").toString(), QString());
        QCOMPARE(childNames(model, findRow(model, "Function/Interlock")), (QStringList{"Protection1", "Protection2"}));
        QCOMPARE(valueAt(model, "Function/Interlock/Protection2").toString(), QStringLiteral("Disabled"));
        // Only the second muting record is enabled, which shows that the children are not simply
        // filled from the first record.
        QCOMPARE(valueAt(model, "Function/Muting/Protection2").toString(), QStringLiteral("Enabled"));
        QCOMPARE(valueAt(model, "Function/EDM/Protection1").toString(), QStringLiteral("Enabled"));

        // Nothing enabled below the count: Disabled again, without children.
        applySettings(settings, "interlock0=false;muting1=false;edm0=false;edm1=false");
        // The record is edited in place while the model holds it, so the model is asked to read it
        // again before the rows are checked.
        model.updateModel();
        QCOMPARE(valueAt(model, "Function/Muting").toString(), QStringLiteral("Disabled"));
        QCOMPARE(model.rowCount(findRow(model, "Function/Muting")), 0);
    }

    // Follows one model through repeated, unknown and changed area numbers and a clear, counting
    // how often it resets and announces itself.
    void areaDetails()
    {
        ScannerAreas areas(0, 7);
        areas.addRegions(1, 1, 0, 1, 1);
        areas.addRegions(2, 2, 0, 2, 2);
        SafetyData::SafetySensorSettings settings;
        QWidget dock;
        FunctionModel model(&dock);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTreeView view(&dock);
        view.setModel(&model);
        // The view expands the tree while the signal is being delivered, so the model has to be
        // consistent by the time it emits it.
        connect(&model, &FunctionModel::responseTimeUpdated, &view, &QTreeView::expandAll);
        QSignalSpy updated(&model, &FunctionModel::responseTimeUpdated);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setAreaModel(&areas.table);
        model.setSensorSettings(&settings);
        // Handing over the table and the record may emit signals too; from here on the counts
        // belong to setArea alone.
        updated.clear();
        resets.clear();

        model.setArea(1);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(childNames(model, findRow(model, "Area configuration")), (QStringList{"Protection1", "Protection2"}));
        // The same area again must do nothing: no reset, which would collapse the view, and no
        // announcement.
        model.setArea(1);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(resets.count(), 1);

        // Out of range: the previous children stay, still announced.
        model.setArea(7);
        // The table ends at area 1, so there is nothing to build for 7. The signal still comes,
        // and the two rows of area 1 stay in place.
        QCOMPARE(updated.count(), 2);
        QCOMPARE(childNames(model, findRow(model, "Area configuration")), (QStringList{"Protection1", "Protection2"}));

        model.setArea(0);
        QCOMPARE(childNames(model, findRow(model, "Area configuration")), (QStringList{"Protection1"}));
        QCOMPARE(valueAt(model, "Area configuration/Protection1/On:").toString(), QStringLiteral("30 [ms]"));

        // After clear the next scan of area 0 rebuilds again.
        model.clear();
        // Going back to -1 is what lets the next setArea(0) through, although area 0 was the last
        // one set and a repeated number is otherwise ignored.
        QCOMPARE(model.areaId(), -1);
        QVERIFY(model.sensorSettings() != &settings);
        // Taken after clear, so a signal from clear itself would not be counted as the rebuild.
        const int before = updated.count();
        model.setArea(0);
        QCOMPARE(updated.count(), before + 1);
        // The area table was not set again, so clear must have kept it while dropping the settings
        // record.
        QCOMPARE(childNames(model, findRow(model, "Area configuration")), (QStringList{"Protection1"}));
        view.expandAll();
    }

    void settingsRecordMayGo()
    {
        // Allocated on the heap so that it can be deleted while the model is still alive.
        auto *settings = new SafetyData::SafetySensorSettings;
        QWidget dock;
        FunctionModel model(&dock);
        model.setSensorSettings(settings);
        QCOMPARE(childNames(model), (QStringList{"Sensing", "Function", "Area configuration"}));
        delete settings;
        // A record deleted by its owner is not read again.
        model.setArea(0);
        model.updateModel();
        QCOMPARE(childNames(model), (QStringList{"Sensing", "Function", "Area configuration"}));
    }

    // Tests the node by itself: membership in the parent's list, the change signals, the data per
    // column and the signals on removal.
    void functionItem()
    {
        FunctionItem root;
        auto *child = new FunctionItem(&root, "a", 1);
        // Naming the parent in the constructor does not enter the item in the parent's list; only
        // addChild does. A null pointer is ignored.
        QCOMPARE(root.childCount(), 0);
        root.addChild(child);
        root.addChild(nullptr);
        QCOMPARE(root.childCount(), 1);
        QCOMPARE(child->row(), 0);
        // An item without a parent reports row 0, while one whose parent does not list it reports
        // -1, as stray shows.
        QCOMPARE(root.row(), 0);
        FunctionItem stray(&root, "b");
        QCOMPARE(stray.row(), -1);

        QSignalSpy nameChanged(child, &FunctionItem::nameChanged);
        QSignalSpy changed(child, &FunctionItem::changed);
        QSignalSpy valueChanged(child, &FunctionItem::valueChanged);
        // Of the four calls, setting "a" and setting 1 repeat the present state and must stay
        // silent. The name and the value then change once each, yet changed is emitted once over
        // both.
        child->setName("a");
        child->setName("c");
        child->setValue(1);
        child->setValue(QStringLiteral("x"));
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(valueChanged.count(), 1);
        QCOMPARE(child->data(0, Qt::DisplayRole), QVariant("c"));
        QCOMPARE(child->data(1, Qt::DisplayRole), QVariant("x"));
        // Only the display role of columns 0 and 1 gives data; another role or column gives an
        // invalid variant.
        QVERIFY(!child->data(1, Qt::EditRole).isValid());
        QVERIFY(!child->data(2, Qt::DisplayRole).isValid());

        QSignalSpy aboutToRemove(&root, &FunctionItem::aboutToRemoveChild);
        QSignalSpy removed(&root, &FunctionItem::childRemoved);
        // The stray item names this parent but is not in its list, so removing it must not
        // announce a removal.
        root.removeChild(&stray);
        QCOMPARE(aboutToRemove.count(), 0);
        root.clearChildren();
        QCOMPARE(aboutToRemove.count(), 1);
        // The second argument of the signal is the row about to go.
        QCOMPARE(aboutToRemove.first().at(1).toInt(), 0);
        QCOMPARE(removed.count(), 1);
        QVERIFY(!root.hasChildren());
        // Clearing the list does not delete the items, so the child is still valid here and is
        // deleted by the test.
        delete child;
    }
};

// The tests create widgets, which need the application object this macro sets up. The moc file has
// to be included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestFunctionModel)
#include "tst_functionmodel.moc"
