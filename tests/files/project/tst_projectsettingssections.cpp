/*
 * Takes sensor settings through SafetyProjectFile05 and back and checks what survives.
 * initTestCase applies one table of changes to a settings aggregate, writes it to a temporary file
 * and reads it again; it also reads a fixture file full of odd input. Most data-driven slots then
 * only look up a record and property by name in those two results, so they depend on initTestCase
 * having run. The slots on mode numbers and refused texts write small files of their own, each in
 * its own temporary folder.
 */
#include <QtTest>

#include "files/project/safetyprojectfile05.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "projectfilefixture.h"
#include "recordfixtures.h"

#include <memory>

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

namespace {

// A record of the aggregate by a short name: "general", "edm1", "interlock4", "muting0" ...
QObject *recordOf(const SafetySensorSettings &settings, const QString &name)
{
    // Only the last character is looked at, so one name reaches entries 0 to 9: "edm1" gives kind
    // "edm" and index 1, "general" keeps its whole name and index 0. The name must not be empty,
    // since back() needs a character.
    const QChar last = name.back();
    const int index = last.isDigit() ? last.digitValue() : 0;
    const QString kind = last.isDigit() ? name.chopped(1) : name;
    if (kind == QLatin1String("general"))
        return settings.generalSetting();
    if (kind == QLatin1String("edm"))
        return settings.edmSetting(ProtectionType(index));
    if (kind == QLatin1String("interlock"))
        return settings.interlockSetting(ProtectionType(index));
    if (kind == QLatin1String("muting"))
        return settings.mutingSetting(ProtectionType(index));
    if (kind == QLatin1String("sensing"))
        return settings.sensingSetting();
    if (kind == QLatin1String("address"))
        return settings.ipAddressSetting();
    if (kind == QLatin1String("display"))
        return static_cast<QObject *>(settings.nanoSegDisplaySetting());
    if (kind == QLatin1String("reference"))
        return static_cast<QObject *>(settings.referenceMonitorSetting());
    if (kind == QLatin1String("auxiliary"))
        return static_cast<QObject *>(settings.auxiliarySetting());
    if (kind == QLatin1String("laserOff"))
        return static_cast<QObject *>(settings.laserOffModeSetting());
    if (kind == QLatin1String("masterSlave"))
        return settings.masterSlaveSetting();
    // An unknown kind gives null, which initTestCase turns into a test failure before any row
    // relies on the name.
    return nullptr;
}

// Sets a value by name, through the property system where the record declares that property and
// through the setter otherwise. False means that the name is unknown to the record or the property
// did not take the value.
bool setValue(QObject *record, const QString &name, const QVariant &value)
{
    // The name is looked up first because setProperty on an undeclared name would add a dynamic
    // property to the object and still return false.
    if (record->metaObject()->indexOfProperty(name.toLatin1().constData()) >= 0)
        return record->setProperty(name.toLatin1().constData(), value);
    // The names from here on are this test's own labels for values that are set by calling the
    // setter; a new one needs a branch here as well as an entry in storedChanges.
    if (auto *sensing = qobject_cast<SensingSetting *>(record)) {
        if (name == QLatin1String("contamiWarningValue"))
            sensing->setContamiWarningValue(value.toInt());
        else if (name == QLatin1String("inputModeType"))
            sensing->setInputModeType(SensingSetting::InputModeType(value.toInt()));
        else
            return false;
        return true;
    }
    if (auto *address = qobject_cast<IPAddressSetting *>(record); address && name == QLatin1String("tcpReTransmissonTime")) {
        address->setTCPReTransmissonTime(value.toInt());
        return true;
    }
    if (auto *masterSlave = qobject_cast<MasterSlaveSetting *>(record);
        masterSlave && name == QLatin1String("rvCompatibleModeEnabled")) {
        masterSlave->setRVCompatibleModeEnabled(value.toBool());
        return true;
    }
    return false;
}

// One value to set and later expect, for example { "edm1", "onDelay", 21 }. The record name is
// resolved by recordOf, the property name by setValue and RecordFixtures::valueOf. Both are bare
// pointers, so they have to refer to string literals or other storage that outlives the list.
struct Change {
    const char *record;
    const char *name;
    QVariant value;
};

// Every property the settings sections store, each off its default.
QList<Change> storedChanges()
{
    // The list serves twice: initTestCase writes it and the round-trip slot makes one row of each
    // entry, so an addition here is both stored and checked. A value equal to the default would
    // prove nothing, as a key lost on the way would leave the same result.
    QList<Change> changes {
        { "general", "sensorModel", "RV-9" }, { "general", "userName", "Alice Smith" },
        { "general", "appVersion", "Ver_3.1.0:Rev_7" }, { "general", "productID", "PID-42" },
        { "general", "date", "2024/02/29" }, { "general", "password", "s3cr:t" },
        { "general", "configurationID", "CFG 1" }, { "general", "configurationIDNotFull", "CFG" },
        { "sensing", "minimumDetectionWidth", 3 }, { "sensing", "activeAreas", 12 },
        { "sensing", "areaInputDelay", 40 }, { "sensing", "nFilter", 2 }, { "sensing", "auxOutput1", 5 },
        { "sensing", "auxOutput2", -3 }, { "sensing", "contamiWarningValue", 1 }, { "sensing", "inputModeType", 1 },
        { "address", "ipAddress", "10.1.2.3" }, { "address", "defaultGateway", "10.1.2.254" },
        { "address", "subnetMask", "255.255.0.0" }, { "address", "tcpReTransmissonTime", 900 },
        { "display", "enabled", true }, { "reference", "enabled", true }, { "reference", "tolerance", 250 },
        { "reference", "responseTime", 1 }, { "auxiliary", "dualProtectionEnabled", true },
        { "auxiliary", "warning1Enabled", true }, { "auxiliary", "warning2Enabled", true },
        { "auxiliary", "errorEnabled", true }, { "auxiliary", "mutingEnabled", true },
        { "laserOff", "enabled", true }, { "laserOff", "areaNumber", 17 }, { "masterSlave", "enabled", true },
        { "masterSlave", "currentDevice", 2 }, { "masterSlave", "slaveCount", 3 },
        { "masterSlave", "slaveOutputsUsed", false }, { "masterSlave", "rvCompatibleModeEnabled", true },
    };
    static const char *const edms[] = { "edm0", "edm1" };
    // Adding n keeps the two entries apart: the on delays are 20 and 21, the off delays 30 and 31.
    // A swapped index or a swapped key would therefore show.
    for (int n = 0; n < 2; ++n) {
        changes.append({ edms[n], "enabled", true });
        changes.append({ edms[n], "onDelay", 20 + n });
        changes.append({ edms[n], "offDelay", 30 + n });
    }
    static const char *const interlocks[] = { "interlock0", "interlock1", "interlock2", "interlock3", "interlock4" };
    static const char *const mutings[] = { "muting0", "muting1", "muting2", "muting3", "muting4" };
    // Five entries are stored for each kind. The numbers of one muting record come from separate
    // ranges, 1 to 5, 10 to 14, 20 to 24 and 30 to 34, so no key can pass with another key's or
    // entry's value. The restart mode alternates 1, 2, 1, 2, 1 and so is never mode 0, the
    // default.
    for (int n = 0; n < 5; ++n) {
        changes.append({ interlocks[n], "enabled", true });
        changes.append({ interlocks[n], "startRestartMode", 1 + n % 2 });
        changes.append({ interlocks[n], "delay", 100 + n });
        changes.append({ interlocks[n], "communicationError", true });
        changes.append({ interlocks[n], "commErrRestartMode", 2 });
        changes.append({ mutings[n], "enabled", true });
        changes.append({ mutings[n], "inputSequence", 1 + n });
        changes.append({ mutings[n], "inputTimeDifference", 10 + n });
        changes.append({ mutings[n], "maximumMutingPeriod", 20 + n });
        changes.append({ mutings[n], "maximumOverridePeriod", 30 + n });
    }
    return changes;
}

} // namespace

// The settings sections: every stored property round trips, and the reader's rules for keys,
// values and sections hold on a hand-written file.
class TestProjectSettingsSections : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, because profileCodesAreWritten opens the file again long
    // after initTestCase has written it.
    QTemporaryDir m_dir;
    std::unique_ptr<SafetySensorSettings> m_written;
    std::unique_ptr<SafetyProjectFile05> m_reader;
    // Comes from m_reader and is not deleted here; the reader is kept until cleanupTestCase so
    // that every slot can use the result.
    SafetySensorSettings *m_read = nullptr;
    std::unique_ptr<SafetyProjectFile05> m_quirksReader;
    SafetySensorSettings *m_quirks = nullptr;

private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, which is why they
    // use m_read and m_quirks without checking for null.
    void initTestCase()
    {
        RecordFixtures::registerComparators();
        m_written = std::make_unique<SafetySensorSettings>();
        for (const Change &change : storedChanges()) {
            QObject *record = recordOf(*m_written, QString::fromLatin1(change.record));
            QVERIFY(record);
            QVERIFY2(setValue(record, QString::fromLatin1(change.name), change.value), change.name);
            // Reading the value back at once shows that the record itself holds it, so a later
            // mismatch in the round trip points to the file and not to the setter.
            QVERIFY2(RecordFixtures::valueOf(record, QString::fromLatin1(change.name)) == change.value, change.name);
        }
        const QString path = m_dir.filePath(QStringLiteral("all.rwm"));
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        // Attached before open so that reports from opening, writing and closing are all caught;
        // after a good run the list has to be empty.
        Reports reports(&writer);
        QVERIFY(writer.open(path, true));
        writer.writeSettings(m_written.get());
        QVERIFY(writer.close());
        QVERIFY(reports.codes().isEmpty());

        // The file is opened with the same flag it was written with, while the fixture below is
        // opened with the other one.
        m_reader = std::make_unique<SafetyProjectFile05>(SafetyProjectFile05::ReadMode);
        QVERIFY(m_reader->open(path, true));
        m_read = m_reader->readSettings();
        QVERIFY(m_read);

        m_quirksReader = std::make_unique<SafetyProjectFile05>(SafetyProjectFile05::ReadMode);
        QVERIFY(m_quirksReader->open(fixturePath(QStringLiteral("settings-quirks.rwmk")), false));
        m_quirks = m_quirksReader->readSettings();
        QVERIFY(m_quirks);
    }

    // Runs after the last test slot. The readers are released while the PluginsManager instance
    // still exists, and m_read and m_quirks are not used from here on.
    void cleanupTestCase()
    {
        m_reader.reset();
        m_quirksReader.reset();
        PluginsManager::destroyInstance();
    }

    void everyStoredPropertyRoundTrips_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        for (const Change &change : storedChanges()) {
            // The row is named after its record and property, for example "edm1.onDelay", so a
            // failure tells directly which value was lost.
            QTest::addRow("%s.%s", change.record, change.name)
                << QString::fromLatin1(change.record) << QString::fromLatin1(change.name) << change.value;
        }
    }

    void everyStoredPropertyRoundTrips()
    {
        QFETCH(QString, record);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        // The record needs no null check: initTestCase has resolved the same names and made the
        // same comparison on the settings before they were written.
        QCOMPARE(RecordFixtures::valueOf(recordOf(*m_read, record), name), value);
    }

    // Looks at the file's lines instead of the settings read back, since these codes come from the
    // PluginsManager profile and not from a record. The "Sensor Model" line is not the sensorModel
    // property, which is stored under "Sensor Name".
    void profileCodesAreWritten()
    {
        const QStringList lines = fileLines(m_dir.filePath(QStringLiteral("all.rwm")), true);
        PluginsManager *profile = PluginsManager::instance();
        QVERIFY(lines.contains(QStringLiteral("Sensor Model=%1").arg(profile->model())));
        QVERIFY(lines.contains(QStringLiteral("Sensor Version=%1").arg(profile->versionType())));
        // The password takes a whole line without a key, so the line must equal it exactly.
        QVERIFY(lines.contains(QStringLiteral("s3cr:t")));
    }

    // Each row names a case in settings-quirks.rwmk and gives the value the record must have
    // afterwards. Where a line is to be ignored, the expected value is the default.
    void readerRules_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("header in lower case with blanks") << "general" << "sensorModel" << QVariant("RV-X");
        QTest::newRow("empty value keeps the default") << "general" << "userName" << QVariant("Undefined");
        // The value ends at the second equals sign, which is also why the writer refuses a text
        // that contains one.
        QTest::newRow("text cut at a further =") << "general" << "productID" << QVariant("P");
        QTest::newRow("date") << "general" << "date" << QVariant("2020/01/02");
        // An empty line is a valid password here and not the end of the section; the masterSlave
        // row further down checks that reading goes on properly after it.
        QTest::newRow("empty password line") << "general" << "password" << QVariant(QString());
        // The word for true may be in capitals, but "yes" in the next row does not count as true.
        QTest::newRow("EDM0=TRUE") << "edm0" << "enabled" << QVariant(true);
        QTest::newRow("EDM1=yes") << "edm1" << "enabled" << QVariant(false);
        QTest::newRow("EDM0 On Delay") << "edm0" << "onDelay" << QVariant(7);
        QTest::newRow("INTERLOCK3 Delay=25") << "interlock3" << "delay" << QVariant(25);
        // Index 7 exists in the aggregate but lies beyond the five stored entries, so the line has
        // no effect. The next row's 12 is not rejected in the same way: it lands in entry 2, its
        // last digit.
        QTest::newRow("INTERLOCK7 ignored") << "interlock7" << "enabled" << QVariant(false);
        QTest::newRow("INTERLOCK12 is entry 2") << "interlock2" << "enabled" << QVariant(true);
        QTest::newRow("INTERLOCK0 CommunicationError") << "interlock0" << "communicationError" << QVariant(true);
        QTest::newRow("INTERLOCK without index ignored") << "interlock0" << "startRestartMode"
                                                         << QVariant::fromValue(InterlockSetting::StartRestartMode0);
        // The prefix of a key must be in capitals, although a section header is accepted in lower
        // case.
        QTest::newRow("Interlock1 ignored") << "interlock1" << "enabled" << QVariant(false);
        QTest::newRow("MUTING5 ignored") << "muting5" << "enabled" << QVariant(false);
        QTest::newRow("Muting4 ignored") << "muting4" << "enabled" << QVariant(false);
        QTest::newRow("MUTING1 MaximumMutingPeriod") << "muting1" << "maximumMutingPeriod" << QVariant(30);
        // A number that cannot be parsed becomes 0, here and for SlaveCount, and does not leave
        // the setting untouched.
        QTest::newRow("Tolerance=abc") << "reference" << "tolerance" << QVariant(0);
        // This row and the next belong together: the key ahead of the blank line is taken, giving
        // 3, and the one behind it is not, so activeAreas stays at 1.
        QTest::newRow("key before the blank line") << "sensing" << "minimumDetectionWidth" << QVariant(3);
        QTest::newRow("blank line ends the section") << "sensing" << "activeAreas" << QVariant(1);
        QTest::newRow("section after an empty password") << "masterSlave" << "enabled" << QVariant(true);
        QTest::newRow("SlaveCount=x") << "masterSlave" << "slaveCount" << QVariant(0);
        QTest::newRow("missing section keeps defaults") << "address" << "ipAddress" << QVariant("192.168.0.10");
    }

    void readerRules()
    {
        QFETCH(QString, record);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QObject *object = recordOf(*m_quirks, record);
        QVERIFY(object);
        QVariant actual = RecordFixtures::valueOf(object, name);
        // The row for startRestartMode carries an enumeration value. Comparing both sides as
        // integers makes the result independent of the type in which valueOf returns the mode.
        if (value.userType() == qMetaTypeId<InterlockSetting::SRMode>())
            QCOMPARE(actual.toInt(), value.toInt());
        else
            QCOMPARE(actual, value);
    }

    // Integers the records keep as enumerations are taken as the file gives them, also those
    // that name no mode (a file of another version, or a damaged one): read and handed on,
    // never undefined.
    void modeNumbersOutsideTheirNamesAreKept_data()
    {
        // Each body must be one section header followed by exactly one key line, because the last
        // check of the test picks the key line out by its position.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("start/restart mode 7") << QByteArray("[Interlock]\nINTERLOCK1 StartRestartMode=7\n")
                                              << "interlock1" << "startRestartMode" << 7;
        QTest::newRow("start/restart mode -1") << QByteArray("[Interlock]\nINTERLOCK4 StartRestartMode=-1\n")
                                               << "interlock4" << "startRestartMode" << -1;
        QTest::newRow("response time 9") << QByteArray("[ReferenceMonitor]\nResponseTime=9\n") << "reference"
                                         << "responseTime" << 9;
        QTest::newRow("input mode 5") << QByteArray("[Sensing]\nAreaSwitchingInputModeType=5\n") << "sensing"
                                      << "inputModeType" << 5;
    }

    void modeNumbersOutsideTheirNamesAreKept()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, record);
        QFETCH(QString, name);
        QFETCH(int, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modes.rwmk"));
        // The body's header follows the user name without a blank line, so the header alone has to
        // end the General section.
        writeBytes(path, QByteArray("[General]\nUser Name=Ada\n") + body);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path, false));
        SafetySensorSettings *settings = reader.readSettings();
        QVERIFY(settings);
        QObject *object = recordOf(*settings, record);
        QVERIFY(object);
        // The typed getters are called directly and cast, so no QVariant conversion can alter the
        // number. No row expects 0, so a record type without a branch here fails the comparison.
        int actual = 0;
        if (auto *interlock = qobject_cast<InterlockSetting *>(object))
            actual = int(interlock->startRestartMode());
        else if (auto *reference = qobject_cast<ReferenceMonitorSetting *>(object))
            actual = int(reference->responseTime());
        else if (auto *sensing = qobject_cast<SensingSetting *>(object))
            actual = int(sensing->inputModeType());
        QCOMPARE(actual, value);

        // Written again, the number stays what it was.
        const QString again = dir.filePath(QStringLiteral("again.rwm"));
        // The reader is still in scope at this point, as the settings being written were obtained
        // from it.
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(again, false));
        writer.writeSettings(settings);
        QVERIFY(writer.close());
        // Splitting at line feeds makes the header field 0 and the key line field 1, for example
        // "INTERLOCK1 StartRestartMode=7". That line must reappear unchanged in the new file.
        QVERIFY(fileLines(again, false).contains(QString::fromLatin1(body).section(QLatin1Char('\n'), 1, 1)));
    }

    // The changes touch entries 0 to 4 only, so entries from 5 up must match a freshly built
    // aggregate. A delay of 100 to 104 or an enabled flag turning up there would mean that values
    // had spilled into the wrong entry.
    void entriesBeyondFiveKeepTheirDefaults()
    {
        SafetySensorSettings defaults;
        for (int n = 5; n < SafetySensorSettings::ProtectionCount; ++n) {
            QCOMPARE(m_read->interlockSetting(ProtectionType(n))->enabled(),
                defaults.interlockSetting(ProtectionType(n))->enabled());
            QCOMPARE(m_read->mutingSetting(ProtectionType(n))->enabled(),
                defaults.mutingSetting(ProtectionType(n))->enabled());
            QCOMPARE(m_read->interlockSetting(ProtectionType(n))->delay(),
                defaults.interlockSetting(ProtectionType(n))->delay());
        }
    }

    // The key column holds the name the message must give, which is the key in the file and not
    // the property. The texts fail for different reasons: a character outside Latin-1 has no
    // stored form, a line break would split the line, and an equals sign would cut the value when
    // read.
    void textsThatWouldNotReadBackAreRefused_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::newRow("sensor name in Japanese") << "general" << "sensorModel" << QString::fromUtf8("センサ")
                                                 << "Sensor Name";
        QTest::newRow("product id with =") << "general" << "productID" << "a=b" << "ProductID";
        QTest::newRow("date with a line feed") << "general" << "date" << "2020\n01" << "Date";
        QTest::newRow("configuration id in Chinese") << "general" << "configurationID" << QString::fromUtf8("配置")
                                                     << "ConfigurationId";
        QTest::newRow("short configuration id with =") << "general" << "configurationIDNotFull" << "="
                                                       << "ConfigurationIdNotFull";
        QTest::newRow("application version with CR") << "general" << "appVersion" << "1\r2" << "Application Version";
        QTest::newRow("ip address with =") << "address" << "ipAddress" << "1=2" << "IPAddress";
        QTest::newRow("gateway in Greek") << "address" << "defaultGateway" << QString::fromUtf8("Ω") << "DefaultGateway";
        QTest::newRow("mask with a line feed") << "address" << "subnetMask" << "\n" << "SubnetMask";
        // The password has no key of its own, so the message names its section.
        QTest::newRow("password with a line feed") << "general" << "password" << "ab\ncd" << "[FRAM]";
        QTest::newRow("password outside Latin-1") << "general" << "password" << QString::fromUtf8("пароль")
                                                  << "[FRAM]";
        // An opening bracket at the start is enough for a refusal, even with no closing one,
        // because the password stands alone on its line where a header could stand.
        QTest::newRow("password read as a header") << "general" << "password" << "[x" << "[FRAM]";
    }

    void textsThatWouldNotReadBackAreRefused()
    {
        QFETCH(QString, record);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, key);
        SafetySensorSettings settings;
        // The record accepts the text; the refusal is expected only when the settings are written.
        QVERIFY(setValue(recordOf(settings, record), name, value));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("refused.rwm"));
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        Reports reports(&writer);
        QVERIFY(writer.open(path, true));
        writer.writeSettings(&settings);
        // writeSettings gives no result that is checked here, so the refusal has to show in close
        // returning false, together with exactly one WriteFailed report.
        QVERIFY(!writer.close());
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::WriteFailed }));
        // The key is searched for with a double quote directly before it, so the same word
        // elsewhere in the message does not count.
        QVERIFY2(reports.messages().first().contains(QLatin1Char('"') + key), qPrintable(reports.messages().first()));
        // The password itself never appears in a message.
        if (name == QLatin1String("password"))
            QVERIFY(!reports.messages().first().contains(value));
        // Neither the target file nor anything else, such as a partly written temporary file, may
        // remain in the folder after a refusal.
        QVERIFY(!QFile::exists(path));
        QVERIFY(folderEntries(dir.path()).isEmpty());
    }
};

// Supplies main and runs the slots; the moc file is included after it because a Q_OBJECT class
// declared in a source file needs its meta-object code in the same translation unit.
QTEST_MAIN(TestProjectSettingsSections)
#include "tst_projectsettingssections.moc"
