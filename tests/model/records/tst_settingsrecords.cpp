// The rules every settings record shares: defaults, the setter rule, the silent init, the
// setters that break the rule, copies and meta-type names.

#include "recordfixtures.h"
#include "signalrecorder.h"

#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/protectiontype.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/sensortypeinformation.h"
#include "model/records/udpcommunicationsetting.h"

#include <QDate>
#include <QMetaProperty>
#include <QThread>
#include <QtTest>

// Applies one set of rules to the settings records through Qt's meta-object system. Most tests are
// tables: the fixtures build a record from its class name, values are read and written by name,
// and a recorder counts the signals. The normal rule is that a setter stores, signals once on a
// change and stays quiet on a repeat, and that init restores without signalling. Departures from
// it are listed as data, so a new exception belongs in those tables.
class TestSettingsRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults_data();
    void defaults();
    void setterRule_data();
    void setterRule();
    void settersOutsideTheRule_data();
    void settersOutsideTheRule();
    void aggregateInitRestoresEverythingSilently();
    void copies_data();
    void copies();
    void metaTypeNames_data();
    void metaTypeNames();
    void texts_data();
    void texts();
    void generalSettingValueSemantics();
    void generalSettingEqualityWeighsEveryValue_data();
    void generalSettingEqualityWeighsEveryValue();
    void perProtectionAssignmentsCarryEveryValue();
    void knownModelCodes_data();
    void knownModelCodes();
    void todayTextIsTodaysLocalDate();
    void masterSlaveIsMaster();
};

namespace {

// Calls a setter that is not tied to a property by looking it up among the methods of the record's
// class. Name, a parameter count of one and the exact argument type must match, and no conversion
// is tried. The type of the QVariant in a table row therefore decides whether the setter is found.
void invokeSetter(QObject *record, const QString &slot, const QVariant &argument)
{
    const QMetaObject *meta = record->metaObject();
    // methodOffset leaves out the inherited methods, so the search covers what the record's own
    // class declares.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != slot.toLatin1() || method.parameterCount() != 1)
            continue;
        if (method.parameterType(0) != argument.userType())
            continue;
        // A direct connection runs the setter before invoke returns, so a caller can count signals
        // at once. The generic argument holds a bare pointer into the variant, which stays alive
        // for the length of the call.
        QVERIFY(method.invoke(record, Qt::DirectConnection,
            QGenericArgument(argument.typeName(), argument.constData())));
        return;
    }
    // Reached when no method fits, for example after a renamed setter or a row whose value has
    // another type. Without it the call would silently do nothing.
    QFAIL(qPrintable("no slot " + slot + " taking " + argument.typeName()));
}

// Every value a record carries: its properties and the values without property that the
// fixtures know of.
QStringList valueNames(QObject *record)
{
    QStringList names;
    const QMetaObject *meta = record->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    // Keyed by class name. A value added to one of these records without a property has to be
    // entered here, or the init and copy tests pass it by. The names must be ones that
    // RecordFixtures::valueOf understands.
    static const QMap<QString, QStringList> extra = {
        {"IPAddressSetting", {"tcpReTransmissonTime"}},
        {"SensingSetting", {"contamiWarningValue", "inputModeType"}},
        {"MasterSlaveSetting", {"rvCompatibleModeEnabled"}},
        {"EncoderInputSetting",
            {"errorTolerance34", "encoder34Use", "rightSide", "encoder3Tarminal", "encoder4Tarminal", "baseLine"}},
        {"AreaSequenceSetting", {"destination"}},
    };
    // A class without an entry gets an empty list here, so its properties alone are used.
    names += extra.value(QString::fromLatin1(meta->className()));
    return names;
}

} // namespace

// Runs first. The tables compare lists, enums and patterns held in QVariant, and Qt 5 compares
// such custom types by value only once comparators are registered for them.
void TestSettingsRecords::initTestCase()
{
    RecordFixtures::registerComparators();
}

void TestSettingsRecords::defaults_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVariant>("expected");

    // The expected date is worked out when the table is built, in the text form the record uses:
    // four-digit year, month and day parted by slashes.
    const QString today = QDate::currentDate().toString("yyyy/MM/dd");
    const QList<bool> twoFalse = {false, false};
    const QList<int> empty;
    const QList<QList<int>> emptyLists;
    // One row of the table: the class name the fixtures build from, the name of a property or of a
    // value without one, and the content a new record must show. Plain numbers, texts and flags
    // convert to QVariant by themselves, while lists and enums need fromValue to keep their type.
    const struct {
        const char *record;
        const char *value;
        QVariant expected;
    } rows[] = {
        {"GeneralSetting", "sensorModel", QString()},
        {"GeneralSetting", "serialNumber", "--"},
        {"GeneralSetting", "firmwareVersion", QString()},
        {"GeneralSetting", "appVersion", QString()},
        {"GeneralSetting", "productID", "Undefined"},
        {"GeneralSetting", "userName", "Undefined"},
        {"GeneralSetting", "date", today},
        {"GeneralSetting", "password", QString()},
        {"GeneralSetting", "configurationID", QString()},
        {"GeneralSetting", "configurationIDNotFull", QString()},
        {"GeneralSetting", "slaveAddress", 1},
        {"ResponseTimeSetting", "singleResponseTime", 0},
        {"ResponseTimeSetting", "dualResponseTime", 0},
        {"IPAddressSetting", "ipAddress", "192.168.0.10"},
        {"IPAddressSetting", "subnetMask", "255.255.255.0"},
        {"IPAddressSetting", "defaultGateway", "192.168.0.254"},
        {"IPAddressSetting", "tcpReTransmissonTime", 200},
        {"SensingSetting", "minimumDetectionWidth", 0},
        {"SensingSetting", "activeAreas", 1},
        {"SensingSetting", "areaInputDelay", 0},
        {"SensingSetting", "nFilter", 0},
        {"SensingSetting", "angleOffset", 0},
        {"SensingSetting", "sensorType", QVariant::fromValue(SensingSetting::Normal)},
        {"SensingSetting", "maxMinimumDetectionWidth", 0},
        {"SensingSetting", "maxActiveAreas", 0},
        {"SensingSetting", "auxOutput1", 0},
        {"SensingSetting", "auxOutput2", 0},
        {"SensingSetting", "mutingHardwareInputUsed", QVariant::fromValue(twoFalse)},
        {"SensingSetting", "interlockHardwareInputUsed", QVariant::fromValue(twoFalse)},
        {"SensingSetting", "contamiWarningValue", 0},
        {"SensingSetting", "inputModeType", 0},
        {"InterlockSetting", "enabled", false},
        {"InterlockSetting", "startRestartMode", QVariant::fromValue(InterlockSetting::SRMode(0))},
        {"InterlockSetting", "delay", 0},
        {"InterlockSetting", "visible", false},
        {"InterlockSetting", "communicationError", false},
        {"InterlockSetting", "commErrRestartMode", 0},
        {"MutingSetting", "enabled", false},
        {"MutingSetting", "inputSequence", 0},
        {"MutingSetting", "inputTimeDifference", 0},
        {"MutingSetting", "maximumMutingPeriod", 0},
        {"MutingSetting", "maximumOverridePeriod", 0},
        {"MutingSetting", "visible", false},
        {"EDMSetting", "enabled", false},
        {"EDMSetting", "onDelay", 2},
        {"EDMSetting", "offDelay", 0},
        {"EDMSetting", "visible", false},
        {"ReferenceMonitorSetting", "enabled", false},
        {"ReferenceMonitorSetting", "tolerance", 100},
        {"ReferenceMonitorSetting", "responseTime", QVariant::fromValue(ReferenceMonitorSetting::OneSecond)},
        {"ReferenceMonitorSetting", "responseTimeVisible", false},
        {"AuxiliarySetting", "warning1Enabled", false},
        {"AuxiliarySetting", "warning2Enabled", false},
        {"AuxiliarySetting", "errorEnabled", false},
        {"AuxiliarySetting", "mutingEnabled", false},
        {"AuxiliarySetting", "dualProtectionEnabled", false},
        {"AuxiliarySetting", "dualProtectionVisible", true},
        {"MasterSlaveSetting", "enabled", false},
        {"MasterSlaveSetting", "slaveCount", 1},
        {"MasterSlaveSetting", "currentDevice", 0},
        {"MasterSlaveSetting", "slaveOutputsUsed", true},
        {"MasterSlaveSetting", "slaveCountEnabled", true},
        {"MasterSlaveSetting", "rvCompatibleModeEnabled", false},
        {"NanoSegDisplaySetting", "enabled", false},
        {"NanoSegDisplaySetting", "visible", false},
        {"LaserOffModeSetting", "enabled", false},
        {"LaserOffModeSetting", "areaNumber", 0},
        {"LaserOffModeSetting", "visible", false},
        {"UdpCommunicationSetting", "enabled", false},
        {"UdpCommunicationSetting", "communicationMode", QVariant::fromValue(UdpCommunicationSetting::OnRequestMode)},
        {"UdpCommunicationSetting", "communicationData",
            QVariant::fromValue(UdpCommunicationSetting::StatusOnly_XR00)},
        {"UdpCommunicationSetting", "portNumber", 10940},
        {"UdpCommunicationSetting", "ipAddress", "192.168.0.10"},
        {"UdpCommunicationSetting", "subnetMask", "0.0.0.0"},
        {"UdpCommunicationSetting", "gateway", "0.0.0.0"},
        {"UdpCommunicationSetting", "interval", 0},
        {"AreaSequenceSetting", "isEnabled", false},
        {"AreaSequenceSetting", "visible", false},
        {"EncoderInputSetting", "enabled", false},
        {"EncoderInputSetting", "staticArea", QVariant::fromValue(empty)},
        {"EncoderInputSetting", "staticSpeedLow", QVariant::fromValue(empty)},
        {"EncoderInputSetting", "staticSpeedHigh", QVariant::fromValue(empty)},
        {"EncoderInputSetting", "encoderPulse", QVariant::fromValue(QList<int>{50, 50, 50, 50})},
        {"EncoderInputSetting", "speedLow", QVariant::fromValue(emptyLists)},
        {"EncoderInputSetting", "speedHigh", QVariant::fromValue(emptyLists)},
        {"EncoderInputSetting", "encoderAreas", QVariant::fromValue(emptyLists)},
        {"EncoderInputSetting", "errorTolerance", 0},
        {"EncoderInputSetting", "errorTolerance34", 0},
        {"EncoderInputSetting", "speedMonitorChecked", QVariant::fromValue(QList<bool>())},
        {"EncoderInputSetting", "useType", QVariant::fromValue(QList<UseType>())},
        {"EncoderInputSetting", "minSpeedLow", -2000},
        {"EncoderInputSetting", "maxSpeedHigh", 2000},
        {"EncoderInputSetting", "maxErrorTolerance", 45},
        {"EncoderInputSetting", "minSpeedLowEnabled", false},
        {"EncoderInputSetting", "maxSpeedHighEnabled", false},
        {"EncoderInputSetting", "maxActiveAreas", 1},
        {"EncoderInputSetting", "inputEEnabled", false},
        {"EncoderInputSetting", "encoder2SpeedMin", QVariant::fromValue(empty)},
        {"EncoderInputSetting", "encoder2SpeedMax", QVariant::fromValue(empty)},
        {"EncoderInputSetting", "independentCheck", QVariant::fromValue(QList<bool>())},
        {"EncoderInputSetting", "hardwareInputUsed", false},
        {"EncoderInputSetting", "patternCount", 4},
        {"EncoderInputSetting", "encoder34Use", false},
        {"EncoderInputSetting", "rightSide", 0},
        {"EncoderInputSetting", "encoder3Tarminal", 1},
        {"EncoderInputSetting", "encoder4Tarminal", 2},
        {"EncoderInputSetting", "baseLine", 100},
        {"EncoderInputSetting", "patterns", QVariant::fromValue(QVector<EncoderPatternSetting>(4))},
    };
    // The row is named record.value, for example EDMSetting.onDelay, so a single default can be
    // run by name from the command line.
    for (const auto &row : rows) {
        QTest::addRow("%s.%s", row.record, row.value) << QString(row.record) << QString(row.value) << row.expected;
    }
}

void TestSettingsRecords::defaults()
{
    QFETCH(QString, record);
    QFETCH(QString, value);
    QFETCH(QVariant, expected);

    const RecordFixtures::Record fixture = RecordFixtures::makeRecord(record);
    QVERIFY(fixture.object);
    const QVariant actual = RecordFixtures::valueOf(fixture.object, value);
    // An invalid variant means the fixtures do not know the name. Checked separately, so a
    // misspelled row is told apart from a wrong default.
    QVERIFY2(actual.isValid(), "unknown value");
    QCOMPARE(actual, expected);
}

void TestSettingsRecords::setterRule_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("emissions");
    QTest::addColumn<bool>("initRestores");

    // Where a record departs from "set<Name>, <name>Changed, emitted on change, reset by init".
    const QMap<QString, QString> signalNames = {
        {"AreaSequenceSetting.isEnabled", "enabledChanged"},
        {"EncoderPatternSetting.independ1_or_Static12_FromSpeed_2Input", "fromSpeed1Changed"},
        {"EncoderPatternSetting.independ1_or_Static12_ToSpeed_2Input", "toSpeed1Changed"},
        {"EncoderPatternSetting.independ2_FromSpeed_2Input", "fromSpeed2Changed"},
        {"EncoderPatternSetting.independ2_ToSpeed_2Input", "toSpeed2Changed"},
        {"EncoderPatternSetting.divisorCount_2input", "divisorCountChanged"},
    };
    // The property changes and has a notify signal, but its setter does not emit it. The row
    // therefore expects 0 emissions instead of 1.
    const QStringList silent = {"EncoderInputSetting.patternCount"};
    // For these init is not expected to bring the old value back. The flag is negated when the row
    // is built, so being listed here means that the changed value has to survive init.
    const QStringList keptByInit = {"AreaSequenceSetting.visible", "EncoderPatternSetting.divisorCount_2input",
        "AreaSequenceDestination.areaId", "AreaSequenceDestination.destination", "AreaSequenceDestination.allAssigned"};

    // The rows come from the meta-objects, not from a written list, so a property added to a
    // record is tested without an edit here. It then has to follow the normal rule or be entered
    // in one of the lists above.
    for (const QString &record : RecordFixtures::recordNames()) {
        // A throwaway record, needed to list the properties and to read the starting value from
        // which a different one is derived. The test function builds its own.
        const RecordFixtures::Record fixture = RecordFixtures::makeRecord(record);
        const QMetaObject *meta = fixture.object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QString key = record + "." + property.name();
            // For AreaSequenceSetting.visible the row expects visibleChanged, one emission and no
            // restore by init. For AreaSequenceSetting.isEnabled the map replaces the derived
            // isEnabledChanged by enabledChanged.
            QTest::newRow(qPrintable(key))
                << record << QString(property.name()) << RecordFixtures::differentValue(property.read(fixture.object))
                << signalNames.value(key, QString(property.name()) + "Changed") << (silent.contains(key) ? 0 : 1)
                << !keptByInit.contains(key);
        }
    }
}

void TestSettingsRecords::setterRule()
{
    QFETCH(QString, record);
    QFETCH(QString, property);
    QFETCH(QVariant, newValue);
    QFETCH(QString, signal);
    QFETCH(int, emissions);
    QFETCH(bool, initRestores);
    // differentValue gives an invalid variant for a type it cannot alter. A property of a new type
    // stops here until the fixtures can handle it.
    QVERIFY2(newValue.isValid(), "the fixtures cannot change a value of this type");

    const RecordFixtures::Record fixture = RecordFixtures::makeRecord(record);
    QObject *object = fixture.object;
    const QMetaProperty meta = object->metaObject()->property(object->metaObject()->indexOfProperty(qPrintable(property)));
    QVERIFY(meta.hasNotifySignal());
    QCOMPARE(QString(meta.notifySignal().name()), signal);
    // Read before the first write, as the yardstick for what init has to restore.
    const QVariant original = meta.read(object);

    // The recorder counts signals of the whole record, the spy just the property's own. Expecting
    // the same number from both rules out that the setter sets off a further signal of the record.
    SignalRecorder recorder({object});
    QSignalSpy notify(object, meta.notifySignal());
    QVERIFY(meta.write(object, newValue));
    QCOMPARE(meta.read(object), newValue);
    QCOMPARE(recorder.count(), emissions);
    QCOMPARE(notify.count(), emissions);
    // The argument is rebuilt as a variant of the property's type from the raw data, so it can be
    // compared with the written value. A setter without emission leaves nothing to look at, and
    // first() on an empty spy would be invalid.
    if (emissions > 0) {
        // The signal carries the new value.
        QCOMPARE(QVariant(meta.userType(), notify.first().first().constData()), newValue);
    }

    // The second write brings the same value, so the count must stay where it was.
    QVERIFY(meta.write(object, newValue));
    QCOMPARE(recorder.count(), emissions);

    // Not every record need have an init slot. Such a row ends here as passed, and its
    // initRestores flag is not looked at.
    if (object->metaObject()->indexOfSlot("init()") < 0)
        return;
    // The record still holds the changed value, so init has something to undo. The count must not
    // grow, because resetting is silent.
    QVERIFY(QMetaObject::invokeMethod(object, "init"));
    QCOMPARE(recorder.count(), emissions);
    // Works in both directions: a normal value has to equal the original again, and one listed in
    // keptByInit must still differ from it.
    QCOMPARE(meta.read(object) == original, initRestores);
}

// An empty signal name stands for a setter that stores without any signal. emitsOnRepeat marks a
// setter that signals even when the value is the one already held.
void TestSettingsRecords::settersOutsideTheRule_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("emitsOnRepeat");

    QTest::newRow("retransmission time") << "IPAddressSetting" << "setTCPReTransmissonTime"
                                         << "tcpReTransmissonTime" << QVariant(50) << "" << false;
    // The signal is called contamiWarningChanged, without the Value of the getter, so it cannot be
    // derived from the value's name and is written out.
    QTest::newRow("contamination warning") << "SensingSetting" << "setContamiWarningValue"
                                           << "contamiWarningValue" << QVariant(2) << "contamiWarningChanged" << false;
    // fromValue keeps the enum type. A plain integer would not match the parameter type that
    // invokeSetter asks for.
    QTest::newRow("input mode") << "SensingSetting" << "setInputModeType" << "inputModeType"
                                << QVariant::fromValue(SensingSetting::FixedInputMode) << "" << false;
    QTest::newRow("RV compatible mode") << "MasterSlaveSetting" << "setRVCompatibleModeEnabled"
                                        << "rvCompatibleModeEnabled" << QVariant(true) << "" << false;
    QTest::newRow("error tolerance 3/4") << "EncoderInputSetting" << "setErrorTolerance34" << "errorTolerance34"
                                         << QVariant(5) << "errorTolerance34Changed" << false;
    QTest::newRow("encoders 3/4 used") << "EncoderInputSetting" << "setEncoder34Use" << "encoder34Use"
                                       << QVariant(true) << "" << false;
    QTest::newRow("right side") << "EncoderInputSetting" << "setRightSide" << "rightSide" << QVariant(2) << ""
                                << false;
    QTest::newRow("encoder 3 terminal") << "EncoderInputSetting" << "setEncoder3Tarminal" << "encoder3Tarminal"
                                        << QVariant(0) << "" << false;
    QTest::newRow("encoder 4 terminal") << "EncoderInputSetting" << "setEncoder4Tarminal" << "encoder4Tarminal"
                                        << QVariant(0) << "" << false;
    QTest::newRow("base line") << "EncoderInputSetting" << "setBaseLine" << "baseLine" << QVariant(50) << ""
                               << false;
    // The one row that expects a signal on repetition: writing the same comment twice gives two
    // signals.
    QTest::newRow("pattern comment") << "EncoderPatternSetting" << "setPatternComment" << "patternComment"
                                     << QVariant("left") << "patternCommentChanged" << true;
    QTest::newRow("angular check") << "EncoderPatternSetting" << "setCheckAngularSpeed" << "checkAngularSpeed"
                                   << QVariant(true) << "" << false;
    // Rows and columns report through one shared signal, so a listener has to read both counts to
    // learn which of them changed.
    QTest::newRow("row divisions") << "EncoderPatternSetting" << "setRowDivisorCount" << "rowDivisorCount"
                                   << QVariant(3) << "divisorCountChanged" << false;
    QTest::newRow("column divisions") << "EncoderPatternSetting" << "setColumnDivisorCount" << "columnDivisorCount"
                                      << QVariant(3) << "divisorCountChanged" << false;
    const QStringList fourInput = {"static1234_FromSpeed_4Input", "static1234_ToSpeed_4Input",
        "independ1_FromSpeed_4Input", "independ1_ToSpeed_4Input", "independ2_FromSpeed_4Input",
        "independ2_ToSpeed_4Input", "independ3_FromSpeed_4Input", "independ3_ToSpeed_4Input",
        "independ4_FromSpeed_4Input", "independ4_ToSpeed_4Input", "staticAngularFromSpeed_4Input",
        "staticAngularToSpeed_4Input"};
    // The setter name is built from the value name by raising its first letter:
    // independ1_FromSpeed_4Input gives setIndepend1_FromSpeed_4Input. These twelve store without a
    // signal.
    for (const QString &name : fourInput) {
        QTest::newRow(qPrintable(name)) << "EncoderPatternSetting" << "set" + name.left(1).toUpper() + name.mid(1)
                                        << name << QVariant(123) << "" << false;
    }
}

void TestSettingsRecords::settersOutsideTheRule()
{
    QFETCH(QString, record);
    QFETCH(QString, slot);
    QFETCH(QString, value);
    QFETCH(QVariant, newValue);
    QFETCH(QString, signal);
    QFETCH(bool, emitsOnRepeat);

    const RecordFixtures::Record fixture = RecordFixtures::makeRecord(record);
    SignalRecorder recorder({fixture.object});
    invokeSetter(fixture.object, slot, newValue);
    // Both sides are turned into int, so an enum and its number compare alike.
    QCOMPARE(RecordFixtures::valueOf(fixture.object, value).toInt(), newValue.toInt());
    // The expected number follows from the signal name: none for an empty name, otherwise one. The
    // total is checked first and then that the one signal is the named one, so a different signal
    // does not slip through.
    const int expected = signal.isEmpty() ? 0 : 1;
    QCOMPARE(recorder.count(), expected);
    if (expected)
        QCOMPARE(recorder.count(fixture.object, qPrintable(signal)), 1);

    // The repeated call leaves the total at 0 or 1, or brings it to 2 where emitsOnRepeat is set.
    invokeSetter(fixture.object, slot, newValue);
    QCOMPARE(recorder.count(), emitsOnRepeat ? 2 : expected);
}

void TestSettingsRecords::aggregateInitRestoresEverythingSilently()
{
    // Stays untouched and supplies the values to compare with, so the defaults need not be written
    // out again here.
    SafetyData::SafetySensorSettings fresh;
    SafetyData::SafetySensorSettings settings;
    // Both lists are taken before init, and the comparison at the end reads these same objects.
    // Init therefore has to reset the records in place. Replacing them with new ones would leave
    // the old values standing here.
    const QList<QObject *> records = RecordFixtures::aggregateRecords(settings);
    const QList<QObject *> freshRecords = RecordFixtures::aggregateRecords(fresh);

    // Change every value except the area sequence table, whose init reports its rebuild.
    for (QObject *record : records)
        QVERIFY(RecordFixtures::changeEveryProperty(record));
    // The values without a property again need their own setters. Together with the area sequence
    // table, which is left alone, they are the ones valueNames adds to the properties.
    settings.ipAddressSetting()->setTCPReTransmissonTime(1);
    settings.sensingSetting()->setContamiWarningValue(2);
    settings.sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
    settings.masterSlaveSetting()->setRVCompatibleModeEnabled(true);
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setErrorTolerance34(9);
    encoder->setEncoder34Use(true);
    encoder->setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
    encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_B);
    encoder->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_B);
    encoder->setBaseLine(7);

    // Attached after the changes and covering the records as well as the aggregate itself, so any
    // signal seen comes from init.
    SignalRecorder recorder(records + QList<QObject *>{&settings});
    settings.init();
    // The message lists the signals that were emitted, which points straight to the record whose
    // init is not silent.
    QVERIFY2(recorder.count() == 0, qPrintable(recorder.emitted().join(", ")));

    // Records are paired by position, which works because both lists were gathered the same way
    // from aggregates with full lists.
    for (int r = 0; r < records.size(); ++r) {
        for (const QString &name : valueNames(records.at(r))) {
            if (name == "visible" && qobject_cast<AreaSequenceSetting *>(records.at(r)))
                continue; // init leaves the area sequence display flag alone
            QVERIFY2(RecordFixtures::valueOf(records.at(r), name) == RecordFixtures::valueOf(freshRecords.at(r), name),
                qPrintable(QString(records.at(r)->metaObject()->className()) + "::" + name));
        }
    }
}

void TestSettingsRecords::copies_data()
{
    QTest::addColumn<QString>("record");
    // These records can be copied by value through the meta-type system. Both the copy and a later
    // change to it are tested for each.
    for (const char *name : {"GeneralSetting", "InterlockSetting", "MutingSetting", "AreaSequenceSetting",
             "AreaSequenceDestination", "EncoderPatternSetting", "EncoderInputSetting"})
        QTest::newRow(name) << QString(name);
}

void TestSettingsRecords::copies()
{
    QFETCH(QString, record);

    const RecordFixtures::Record fixture = RecordFixtures::makeRecord(record);
    QObject *source = fixture.object;
    const QMetaObject *meta = source->metaObject();
    // The source must differ from a new record, or a copy constructor that forgets a value would
    // go unnoticed.
    QVERIFY(RecordFixtures::changeEveryProperty(source));
    // The destination table has no property on the setting, so it is altered through the number of
    // areas. valueNames includes it in the comparison.
    if (auto area = qobject_cast<AreaSequenceSetting *>(source))
        area->setAreaCount(3);

    // Copy through the meta-type system by the record's registered name, as a signal would.
    const int type = QMetaType::type(meta->className());
    // The lookup by name gives UnknownType if the class name has not been registered. Building the
    // variant below would make no sense then.
    QVERIFY(type != QMetaType::UnknownType);
    SignalRecorder recorder({source});
    // This constructor copies the object behind the pointer according to the type number, which is
    // what Qt does with the argument of a queued signal. The pointer must therefore really refer
    // to an object of that type.
    const QVariant carried(type, static_cast<const void *>(source));
    // The cast from a void pointer is valid because QObject is the first base of these classes, so
    // the record and its QObject part share one address.
    const QObject *copy = static_cast<const QObject *>(carried.constData());
    QCOMPARE(recorder.count(), 0);
    // The copy belongs to the variant. A parent taken over from the source would delete it a
    // second time.
    QCOMPARE(copy->parent(), nullptr);
    for (const QString &name : valueNames(source))
        QVERIFY2(RecordFixtures::valueOf(const_cast<QObject *>(copy), name) == RecordFixtures::valueOf(source, name),
            qPrintable(name));

    // Changing the copy leaves the source alone.
    QVariant changed(carried);
    // data() detaches, so the variant gets an object separate from the one in the first variant.
    // It is a copy of a copy, and writing to it leaves the first variant as it was.
    QObject *writable = static_cast<QObject *>(changed.data());
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QVariant before = meta->property(i).read(source);
        // Writes to the copy and reads the source again, property by property. A value shared
        // between the two would show up as a change in the source.
        QVERIFY(meta->property(i).write(writable, RecordFixtures::differentValue(before)));
        QCOMPARE(meta->property(i).read(source), before);
    }
}

void TestSettingsRecords::metaTypeNames_data()
{
    // Built for the sake of their constructors. QMetaType::type finds a name only if it has been
    // registered by the time of the lookup, and the short names are not something qMetaTypeId adds
    // by itself.
    SafetyData::SafetySensorSettings registersEverything;
    EncoderSpeedArgs registersSpeedArgs;
    Q_UNUSED(registersEverything)
    Q_UNUSED(registersSpeedArgs)

    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    // The short and the qualified name have to lead to one and the same type number. Signals and
    // slots written with either spelling then connect over a queued connection.
    QTest::newRow("SensorType") << "SensorType" << qMetaTypeId<SensingSetting::SensorType>();
    QTest::newRow("SensingSetting::SensorType") << "SensingSetting::SensorType"
                                                << qMetaTypeId<SensingSetting::SensorType>();
    QTest::newRow("ResponseTimeType") << "ResponseTimeType" << qMetaTypeId<ReferenceMonitorSetting::ResponseTimeType>();
    QTest::newRow("ReferenceMonitorSetting::ResponseTimeType")
        << "ReferenceMonitorSetting::ResponseTimeType" << qMetaTypeId<ReferenceMonitorSetting::ResponseTimeType>();
    QTest::newRow("CommunicationModeType") << "CommunicationModeType"
                                           << qMetaTypeId<UdpCommunicationSetting::CommunicationModeType>();
    QTest::newRow("UdpCommunicationSetting::CommunicationModeType")
        << "UdpCommunicationSetting::CommunicationModeType"
        << qMetaTypeId<UdpCommunicationSetting::CommunicationModeType>();
    QTest::newRow("CommunicationDataType") << "CommunicationDataType"
                                           << qMetaTypeId<UdpCommunicationSetting::CommunicationDataType>();
    QTest::newRow("UdpCommunicationSetting::CommunicationDataType")
        << "UdpCommunicationSetting::CommunicationDataType"
        << qMetaTypeId<UdpCommunicationSetting::CommunicationDataType>();
    QTest::newRow("UseType") << "UseType" << qMetaTypeId<UseType>();
    QTest::newRow("QList<UseType>") << "QList<UseType>" << qMetaTypeId<QList<UseType>>();
    QTest::newRow("EncoderSpeedArgs") << "EncoderSpeedArgs" << qMetaTypeId<EncoderSpeedArgs>();
    QTest::newRow("EncoderInputSetting") << "EncoderInputSetting" << qMetaTypeId<EncoderInputSetting>();
    QTest::newRow("EncoderInputSetting*") << "EncoderInputSetting*" << qMetaTypeId<EncoderInputSetting *>();
    QTest::newRow("GeneralSetting") << "GeneralSetting" << qMetaTypeId<GeneralSetting>();
    QTest::newRow("InterlockSetting") << "InterlockSetting" << qMetaTypeId<InterlockSetting>();
    QTest::newRow("MutingSetting") << "MutingSetting" << qMetaTypeId<MutingSetting>();
    QTest::newRow("AreaSequenceSetting") << "AreaSequenceSetting" << qMetaTypeId<AreaSequenceSetting>();
    QTest::newRow("AreaSequenceDestination") << "AreaSequenceDestination" << qMetaTypeId<AreaSequenceDestination>();
    QTest::newRow("QVector<AreaSequenceDestination>")
        << "QVector<AreaSequenceDestination>" << qMetaTypeId<QVector<AreaSequenceDestination>>();
    QTest::newRow("ProtectionType") << "ProtectionType" << qMetaTypeId<ProtectionType>();
    QTest::newRow("SafetyData::SafetySensorSettings")
        << "SafetyData::SafetySensorSettings" << qMetaTypeId<SafetyData::SafetySensorSettings>();
    // The pointer is looked up without its namespace, while the value type in the row before
    // carries it. Both spellings have to stay registered.
    QTest::newRow("SafetySensorSettings*") << "SafetySensorSettings*"
                                           << qMetaTypeId<SafetyData::SafetySensorSettings *>();
}

void TestSettingsRecords::metaTypeNames()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    // An unregistered name gives UnknownType here and so differs from the number in the row.
    QCOMPARE(QMetaType::type(name.toLatin1().constData()), type);
}

void TestSettingsRecords::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The texts are fetched while the table is built. This class installs no translator, so the
    // English source texts are expected.
    QTest::newRow("fixed input") << SensingSetting::inputModeTypeText(SensingSetting::FixedInputMode)
                                 << "Fixed Input Mode";
    QTest::newRow("pair input") << SensingSetting::inputModeTypeText(SensingSetting::PairInputMode)
                                << "Pair Input Mode";
    // 2 is none of the named modes. The function falls back to the pair text instead of returning
    // an empty one.
    QTest::newRow("no such mode") << SensingSetting::inputModeTypeText(SensingSetting::InputModeType(2))
                                  << "Pair Input Mode";
    // Label and title are separate functions that yield the same words in English. A translation
    // may still treat them differently, so both are tested.
    QTest::newRow("area input mode") << SensingSetting::areaInputModeLabel() << "Area Input Mode";
    QTest::newRow("area input mode title") << SensingSetting::areaInputModeTitle() << "Area Input Mode";
    QTest::newRow("compatibility mode") << MasterSlaveSetting::compatibilityModeLabel() << "Compatibility Mode";
    QTest::newRow("compatibility mode title") << MasterSlaveSetting::compatibilityModeTitle()
                                              << "Compatibility Mode";
    QTest::newRow("retransmission") << IPAddressSetting::tcpReTransmissionLabel() << "TCP Retransmission time out";
    QTest::newRow("retransmission title") << IPAddressSetting::tcpRetransmissionTitle()
                                          << "TCP Retransmission time out";
    QTest::newRow("not used") << EncoderPatternSetting::useTypeText(NotUsed) << "Not Used";
    QTest::newRow("static input") << EncoderPatternSetting::useTypeText(StaticInput) << "Static input";
    QTest::newRow("encoder input") << EncoderPatternSetting::useTypeText(EncoderInput) << "Encoder input";
}

void TestSettingsRecords::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Asked again and again, and from another thread, the text is the local date of the moment.
void TestSettingsRecords::todayTextIsTodaysLocalDate()
{
    for (int i = 0; i < 3; ++i) {
        // The date is read before and after the call, and either is accepted. A run across
        // midnight then does not fail, while a text remembered from an earlier day would.
        const QString before = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
        const QString text = GeneralSetting::todayText();
        const QString after = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
        QVERIFY2(text == before || text == after, qPrintable(text));
        // Four digits for the year, two each for month and day and two slashes make 10 characters.
        QCOMPARE(text.size(), 10);
        GeneralSetting record;
        // init has to fetch the date anew as well, so it is held against the same two readings.
        record.init();
        QVERIFY2(record.date() == before || record.date() == after, qPrintable(record.date()));
    }
    QString fromThread;
    // The lambda writes into a local variable by reference, so the function must not end before
    // the thread has. The unique_ptr deletes the thread object afterwards.
    std::unique_ptr<QThread> thread(QThread::create([&fromThread] { fromThread = GeneralSetting::todayText(); }));
    // Read before the thread starts, so the two dates enclose the call made inside it.
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    thread->start();
    // wait() also orders the memory accesses: the text written by the other thread may be read
    // once it has returned.
    QVERIFY(thread->wait());
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    QVERIFY2(fromThread == before || fromThread == after, qPrintable(fromThread));
}

void TestSettingsRecords::generalSettingValueSemantics()
{
    QObject parent;
    // One record has a parent and the other has none, so the check after the assignment can tell
    // values from ownership.
    GeneralSetting first(&parent);
    GeneralSetting second;
    second.setSlaveAddress(5);
    // Equality and inequality are separate operators, so both are asked.
    QVERIFY(first != second);
    QVERIFY(!(first == second));

    SignalRecorder recorder({&first, &second});
    // Assignment takes over the values but neither the parent nor any signal connection, and it
    // emits nothing. Listeners of the target do not learn of the new values this way.
    first = second;
    QVERIFY(first == second);
    QCOMPARE(first.slaveAddress(), 5);
    QCOMPARE(first.parent(), &parent);
    QCOMPARE(recorder.count(), 0);

    second.setSerialNumber("--");
    second.setSerialNumber("--");
    QCOMPARE(recorder.count(&second, "serialNumberChanged"), 1);
}

void TestSettingsRecords::generalSettingEqualityWeighsEveryValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVariant>("other");
    // Every text against a text no default holds, and the slave address against another address.
    for (const char *text : {"sensorModel", "serialNumber", "firmwareVersion", "appVersion", "productID", "userName",
             "date", "password", "configurationID", "configurationIDNotFull"})
        QTest::newRow(text) << QString(text) << QVariant(QStringLiteral("RV-2 0815"));
    // 7 differs from the default address of 1, so the two records cannot be equal by chance.
    QTest::newRow("slaveAddress") << "slaveAddress" << QVariant(7);
}

void TestSettingsRecords::generalSettingEqualityWeighsEveryValue()
{
    QFETCH(QString, value);
    QFETCH(QVariant, other);

    GeneralSetting first;
    GeneralSetting second;
    // Two new records must be equal before one value is changed. Otherwise the inequality below
    // could stem from another value.
    QVERIFY(first == second);
    // setProperty returns false for a name the class does not declare and would merely attach a
    // dynamic property. The check keeps a misspelled row from passing.
    QVERIFY(second.setProperty(value.toLatin1().constData(), other));
    QCOMPARE(second.property(value.toLatin1().constData()), other);
    // Just one value differs, so a comparison that leaves it out calls the records equal and fails
    // here. The question is asked in both directions.
    QVERIFY(!(first == second));
    QVERIFY(first != second);
    QVERIFY(!(second == first));

    // The same row also covers assignment and, further down, the copy constructor, since a value
    // forgotten there leaves the target with its default.
    first = second;
    QCOMPARE(first.property(value.toLatin1().constData()), other);
    QVERIFY(first == second);
    QVERIFY(!(first != second));
    const GeneralSetting copy(second);
    QCOMPARE(copy.property(value.toLatin1().constData()), other);
    QVERIFY(copy == second);
}

void TestSettingsRecords::perProtectionAssignmentsCarryEveryValue()
{
    QObject parent;
    // Every argument after the parent differs from the default of its value, so one left out by
    // the assignment is noticed.
    const InterlockSetting interlockSource(nullptr, true, InterlockSetting::StartRestartMode2, 3, true, true, 1);
    InterlockSetting interlock(&parent);
    MutingSetting muting(&parent);
    SignalRecorder recorder({&interlock, &muting});
    interlock = interlockSource;
    QCOMPARE(interlock.parent(), &parent);
    QCOMPARE(interlock.enabled(), true);
    QCOMPARE(int(interlock.startRestartMode()), 2);
    QCOMPARE(interlock.delay(), 3);
    QCOMPARE(interlock.visible(), true);
    QCOMPARE(interlock.communicationError(), true);
    QCOMPARE(interlock.commErrRestartMode(), 1);

    // The four numbers differ from one another as well as from the default 0. Two values swapped
    // during the assignment would show.
    const MutingSetting mutingSource(nullptr, true, 1, 2, 3, 4, true);
    muting = mutingSource;
    QCOMPARE(muting.parent(), &parent);
    QCOMPARE(muting.enabled(), true);
    QCOMPARE(muting.inputSequence(), 1);
    QCOMPARE(muting.inputTimeDifference(), 2);
    QCOMPARE(muting.maximumMutingPeriod(), 3);
    QCOMPARE(muting.maximumOverridePeriod(), 4);
    QCOMPARE(muting.visible(), true);
    // The recorder has watched both targets since before the assignments, so neither may have
    // signalled.
    QCOMPARE(recorder.count(), 0);
}

void TestSettingsRecords::knownModelCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("known");
    // The known codes run from 0 to 2 without a gap. The last two rows test the nearest values
    // outside, -1 and 3.
    QTest::newRow("RV") << 0 << true;
    QTest::newRow("MZC") << 1 << true;
    QTest::newRow("RVA") << 2 << true;
    QTest::newRow("no model") << -1 << false;
    QTest::newRow("beyond RVA") << 3 << false;
}

void TestSettingsRecords::knownModelCodes()
{
    QFETCH(int, code);
    QFETCH(bool, known);
    QCOMPARE(SensorTypeInformation::isKnownModel(code), known);
}

void TestSettingsRecords::masterSlaveIsMaster()
{
    SafetyData::SafetySensorSettings settings;
    MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    // A new record has 0 as its current device, and that counts as the master.
    QVERIFY(masterSlave->isMaster());
    // Device 2 is not the master. The answer follows the current device, although the enabled flag
    // was not touched.
    masterSlave->setCurrentDevice(2);
    QVERIFY(!masterSlave->isMaster());
}

// Runs the tests under a QCoreApplication, as the records need no GUI.
QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "tst_settingsrecords.moc"
