// The configuration aggregate: its lists, its setters, its init and its copies.

#include "recordfixtures.h"
#include "signalrecorder.h"

#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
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
#include "model/records/udpcommunicationsetting.h"

#include <QPointer>
#include <QtTest>

#include <memory>

// A sender with a single signal that passes a whole aggregate by reference. Over a queued
// connection Qt cannot keep the reference, so it copies the argument through the meta-type system,
// which needs the type to be registered and copyable.
class SettingsCourier : public QObject
{
    Q_OBJECT

signals:
    void carried(const SafetyData::SafetySensorSettings &settings);
};

// Exercises the aggregate of settings records: how the list setters and per-protection setters
// treat short, full and null-holding lists, and what init and the different ways of copying do
// with the records. The recurring theme is ownership. Records are children of the aggregate they
// were made for, setters swap pointers without deleting or re-parenting, and copies must end up
// with records of their own.
class TestSafetySensorSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newAggregate();
    void indexedGetters_data();
    void indexedGetters();
    void perProtectionSetters_data();
    void perProtectionSetters();
    void perProtectionSettersRefuseIndexBeyondFullLength_data();
    void perProtectionSettersRefuseIndexBeyondFullLength();
    void singleRecordSetter();
    void listSetter();
    void initSkipsNullEntries();
    void copyOwnsItsRecordsAndOutlivesSource();
    void copyTravelsThroughQueuedSignal();
    void copyFromKeepsOwnRecordsAndLeavesForeignOnesAlone();
    void copyKeepsNullEntries();
    void copyFromGivesEachEntryItsOwnRecord();
};

namespace {

// Turns a typed record list into a list of QObject pointers, so the interlock, muting and EDM
// lists can be checked by the same code. Order, length and null entries are kept.
template <typename Record>
QList<QObject *> objects(const QList<Record *> &records)
{
    QList<QObject *> list;
    for (Record *record : records)
        list.append(record);
    return list;
}

// A source whose every record holds values different from the defaults.
void changeEverything(SafetyData::SafetySensorSettings &settings)
{
    for (QObject *record : RecordFixtures::aggregateRecords(settings))
        RecordFixtures::changeEveryProperty(record);
    // These values are not reached through the property system, so the loop above misses them and
    // they are set by hand. compareAggregates reads the same ones back.
    settings.ipAddressSetting()->setTCPReTransmissonTime(33);
    settings.sensingSetting()->setContamiWarningValue(2);
    settings.sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
    settings.masterSlaveSetting()->setRVCompatibleModeEnabled(true);
    settings.encoderInputSetting()->setBaseLine(250);
    settings.areaSequenceSetting()->setAreaCount(3);
    // Gives single list entries values of their own, at differing positions. The entries of a list
    // then need not all look alike, which helps to show a copy that puts a record in the wrong
    // place.
    settings.interlockSetting(Protection2)->setDelay(4);
    settings.mutingSetting(Protection8)->setMaximumMutingPeriod(6);
    settings.edmSetting(Protection2)->setOffDelay(1);
}

// Compares two records of one kind property by property.
void compareRecords(QObject *actual, QObject *expected)
{
    // A failing check here leaves this helper but not its caller. Qt Test still marks the running
    // test function as failed, and the caller goes on with its next statement.
    QVERIFY(actual && expected);
    const QMetaObject *meta = expected->metaObject();
    QCOMPARE(actual->metaObject(), meta);
    // Starting at propertyOffset skips what the class inherits, such as the objectName of QObject.
    // The values are compared as QVariant, so custom types need their comparators registered
    // beforehand, which initTestCase sees to.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        QVERIFY2(meta->property(i).read(actual) == meta->property(i).read(expected), meta->property(i).name());
}

// Compares two aggregates by value, whatever their addresses. The IP address, sensing,
// master/slave, encoder and area sequence records are read without a null check at the end, so
// both sides must hold them. An aggregate with one of these set to null has to be compared by
// hand, as copyKeepsNullEntries does.
void compareAggregates(const SafetyData::SafetySensorSettings &actual, const SafetyData::SafetySensorSettings &expected)
{
    // The lengths are compared first, since the loop below indexes the actual records by the
    // positions of the expected ones. On a mismatch QCOMPARE returns before that loop is reached.
    QCOMPARE(actual.interlockSettingCount(), expected.interlockSettingCount());
    QCOMPARE(actual.mutingSettings().size(), expected.mutingSettings().size());
    QCOMPARE(actual.edmSettingCount(), expected.edmSettingCount());
    const QList<QObject *> actualRecords = RecordFixtures::aggregateRecords(actual);
    const QList<QObject *> expectedRecords = RecordFixtures::aggregateRecords(expected);
    // The two flat lists pair up by position. A null entry in the expected aggregate has to be
    // matched by a null at the same place, not by a default record.
    for (int i = 0; i < expectedRecords.size(); ++i) {
        if (expectedRecords.at(i))
            compareRecords(actualRecords.at(i), expectedRecords.at(i));
        else
            QCOMPARE(actualRecords.at(i), nullptr);
    }
    // The values without property.
    QCOMPARE(actual.ipAddressSetting()->tcpReTransmissonTime(), expected.ipAddressSetting()->tcpReTransmissonTime());
    QCOMPARE(actual.sensingSetting()->contamiWarningValue(), expected.sensingSetting()->contamiWarningValue());
    QCOMPARE(actual.sensingSetting()->inputModeType(), expected.sensingSetting()->inputModeType());
    QCOMPARE(actual.masterSlaveSetting()->rvCompatibleModeEnabled(),
        expected.masterSlaveSetting()->rvCompatibleModeEnabled());
    QCOMPARE(actual.encoderInputSetting()->baseLine(), expected.encoderInputSetting()->baseLine());
    QCOMPARE(actual.areaSequenceSetting()->destination(), expected.areaSequenceSetting()->destination());
}

} // namespace

// Qt Test runs this before the other test functions, so the comparators are in place for the first
// QVariant comparison.
void TestSafetySensorSettings::initTestCase()
{
    RecordFixtures::registerComparators();
}

void TestSafetySensorSettings::newAggregate()
{
    SafetyData::SafetySensorSettings settings;
    QCOMPARE(settings.interlockSettingCount(), 8);
    QCOMPARE(settings.mutingSettings().size(), 8);
    QCOMPARE(settings.edmSettingCount(), 2);

    // Every record exists once, is owned by the aggregate and holds its defaults.
    const QList<QObject *> records = RecordFixtures::aggregateRecords(settings);
    // 11 single records, 8 interlock, 8 muting and 2 EDM records make 29. A record kind added to
    // the aggregate changes the first number.
    QCOMPARE(records.size(), 11 + 8 + 8 + 2);
    for (QObject *record : records) {
        QVERIFY(record);
        QCOMPARE(record->parent(), &settings);
        // Counting the pointer in the whole list shows that no record is held at two places.
        // Sharing one would let a change to one protection leak into another.
        QCOMPARE(records.count(record), 1);
    }
    QCOMPARE(settings.laserOffModeSetting()->areaNumber(), 0);
    QCOMPARE(settings.edmSetting(Protection2)->onDelay(), 2);
    QCOMPARE(settings.areaSequenceSetting()->destination().size(), 176);
    QCOMPARE(settings.areaSequenceSetting()->visible(), false);
    QCOMPARE(settings.ipAddressSetting()->defaultGateway(), QString("192.168.0.254"));
}

void TestSafetySensorSettings::indexedGetters_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("found");
    // Both lists have 8 entries, so 7 is the last index that finds a record and 8 the first that
    // does not. The EDM rows below do the same around a length of 2.
    for (const char *list : {"interlock", "muting"}) {
        QTest::addRow("%s 0", list) << QString(list) << 0 << true;
        QTest::addRow("%s 7", list) << QString(list) << 7 << true;
        QTest::addRow("%s 8", list) << QString(list) << 8 << false;
        QTest::addRow("%s -1", list) << QString(list) << -1 << false;
    }
    QTest::newRow("edm 1") << "edm" << 1 << true;
    QTest::newRow("edm 2") << "edm" << 2 << false;
    QTest::newRow("edm -1") << "edm" << -1 << false;
}

void TestSafetySensorSettings::indexedGetters()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(bool, found);

    SafetyData::SafetySensorSettings settings;
    // The cast lets the table hand in values such as 8 or -1 that belong to no list entry. The
    // getters have to answer these with null rather than index the list.
    const ProtectionType protection = ProtectionType(index);
    // The three getters return unrelated pointer types, so each branch is cast to QObject to give
    // the conditional expression one common type.
    QObject *entry = list == "interlock" ? static_cast<QObject *>(settings.interlockSetting(protection))
        : list == "muting"               ? static_cast<QObject *>(settings.mutingSetting(protection))
                                         : static_cast<QObject *>(settings.edmSetting(protection));
    QCOMPARE(entry != nullptr, found);
}

// Two outcomes are possible for an accepted index. Inside the present list the entry is replaced
// and the others stay. Past its end, but within the full length, the list is rebuilt at full
// length with nulls and the one record is stored. With muting at length 2 and index 3 the result
// has 8 entries, and those at 0 and 1 are lost.
void TestSafetySensorSettings::perProtectionSetters_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("initialLength");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedLength");
    QTest::addColumn<bool>("othersKept");

    QTest::newRow("interlock on full list") << "interlock" << 8 << 5 << 8 << true;
    QTest::newRow("interlock on short list") << "interlock" << 2 << 3 << 8 << false;
    // Index 1 lies inside the list of 4, so nothing is rebuilt and the length stays 4 rather than
    // growing to 8.
    QTest::newRow("interlock within short list") << "interlock" << 4 << 1 << 4 << true;
    QTest::newRow("muting on short list") << "muting" << 2 << 3 << 8 << false;
    QTest::newRow("muting on empty list") << "muting" << 0 << 7 << 8 << false;
    // The boundary case: index 2 equals the length, so it is the first one outside the list and
    // leads to a rebuild.
    QTest::newRow("muting at the short list's length") << "muting" << 2 << 2 << 8 << false;
    QTest::newRow("edm on empty list") << "edm" << 0 << 1 << 2 << false;
    QTest::newRow("edm at the short list's length") << "edm" << 1 << 1 << 2 << false;
    QTest::newRow("edm on full list") << "edm" << 2 << 0 << 2 << true;
}

void TestSafetySensorSettings::perProtectionSetters()
{
    QFETCH(QString, list);
    QFETCH(int, initialLength);
    QFETCH(int, index);
    QFETCH(int, expectedLength);
    QFETCH(bool, othersKept);

    SafetyData::SafetySensorSettings settings;
    // Shorten the list to the initial length; the dropped records stay children of the aggregate.
    QList<QObject *> before;
    if (list == "interlock") {
        settings.setInterlockSettings(settings.interlockSettings().mid(0, initialLength));
        before = objects(settings.interlockSettings());
    } else if (list == "muting") {
        settings.setMutingSettings(settings.mutingSettings().mid(0, initialLength));
        before = objects(settings.mutingSettings());
    } else {
        settings.setEdmSettings(settings.edmSettings().mid(0, initialLength));
        before = objects(settings.edmSettings());
    }

    // Attached after the shortening, because the list setters do signal a change. From here on the
    // recorder must stay at 0: storing a record for one protection is silent.
    SignalRecorder recorder({&settings});
    QObject *stored = nullptr;
    QList<QObject *> after;
    if (list == "interlock") {
        auto record = new InterlockSetting(&settings);
        QVERIFY(settings.setInterlockSetting(ProtectionType(index), record));
        stored = record;
        after = objects(settings.interlockSettings());
    } else if (list == "muting") {
        auto record = new MutingSetting(&settings);
        QVERIFY(settings.setMutingSetting(ProtectionType(index), record));
        stored = record;
        after = objects(settings.mutingSettings());
    } else {
        auto record = new EDMSetting(&settings, false, 2, 0, false);
        QVERIFY(settings.setEdmSetting(ProtectionType(index), record));
        stored = record;
        after = objects(settings.edmSettings());
    }

    QCOMPARE(recorder.count(), 0);
    QCOMPARE(after.size(), expectedLength);
    QCOMPARE(after.at(index), stored);
    for (int i = 0; i < after.size(); ++i) {
        if (i == index)
            continue;
        // The old list is indexed only when its entries are expected to survive. In the rebuilt
        // cases it can be shorter than the new one, for example 0 against 8, and at(i) would run
        // past its end.
        QCOMPARE(after.at(i), othersKept ? before.at(i) : nullptr);
    }
}

void TestSafetySensorSettings::perProtectionSettersRefuseIndexBeyondFullLength_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::newRow("interlock 8") << "interlock" << 8;
    QTest::newRow("interlock 1000") << "interlock" << 1000;
    QTest::newRow("muting 8") << "muting" << 8;
    QTest::newRow("muting -1") << "muting" << -1;
    QTest::newRow("edm 2") << "edm" << 2;
    QTest::newRow("edm -3") << "edm" << -3;
}

void TestSafetySensorSettings::perProtectionSettersRefuseIndexBeyondFullLength()
{
    QFETCH(QString, list);
    QFETCH(int, index);

    SafetyData::SafetySensorSettings settings;
    // A short list, so a wrongly accepted index would also rebuild it.
    settings.setInterlockSettings(settings.interlockSettings().mid(0, 1));
    settings.setMutingSettings(settings.mutingSettings().mid(0, 1));
    settings.setEdmSettings(settings.edmSettings().mid(0, 1));
    // These are copies of the lists, so they keep the old pointers even if a setter changes the
    // aggregate. All three are compared afterwards, which also catches a write to the wrong list.
    const auto interlocks = settings.interlockSettings();
    const auto mutings = settings.mutingSettings();
    const auto edms = settings.edmSettings();

    // Has to come before the call that warns. Qt Test fails the function if the announced message
    // does not arrive, so this also checks that the refusal is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Refused a per-protection record"));
    const ProtectionType protection = ProtectionType(index);
    bool stored = true;
    // Each new record is made a child of the aggregate beforehand. A refused one is therefore not
    // leaked: it is deleted together with the aggregate.
    if (list == "interlock")
        stored = settings.setInterlockSetting(protection, new InterlockSetting(&settings));
    else if (list == "muting")
        stored = settings.setMutingSetting(protection, new MutingSetting(&settings));
    else
        stored = settings.setEdmSetting(protection, new EDMSetting(&settings, false, 2, 0, false));
    QVERIFY(!stored);
    QCOMPARE(settings.interlockSettings(), interlocks);
    QCOMPARE(settings.mutingSettings(), mutings);
    QCOMPARE(settings.edmSettings(), edms);
}

void TestSafetySensorSettings::singleRecordSetter()
{
    SafetyData::SafetySensorSettings settings;
    GeneralSetting *old = settings.generalSetting();
    // A QPointer turns null when its object is deleted, so it can be tested later without touching
    // freed memory.
    QPointer<GeneralSetting> guard(old);
    QSignalSpy changed(&settings, &SafetyData::SafetySensorSettings::generalSettingChanged);

    // Setting the pointer already held is no change and must not signal.
    settings.setGeneralSetting(old);
    QCOMPARE(changed.count(), 0);

    GeneralSetting other;
    settings.setGeneralSetting(&other);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<GeneralSetting *>(), &other);
    QCOMPARE(settings.generalSetting(), &other);
    // The replaced record is neither deleted nor re-parented; the handed-in one keeps its owner.
    QVERIFY(guard);
    QCOMPARE(old->parent(), &settings);
    QCOMPARE(other.parent(), nullptr);
    // Puts the aggregate's own record back before the function ends. The local record was declared
    // last and is destroyed first, so the aggregate would otherwise hold a dangling pointer during
    // its own destruction.
    settings.setGeneralSetting(old);
}

void TestSafetySensorSettings::listSetter()
{
    SafetyData::SafetySensorSettings settings;
    QSignalSpy changed(&settings, &SafetyData::SafetySensorSettings::interlockSettingsChanged);
    // A separate list with the same pointers in the same order. The setter has to compare by
    // content to see that nothing changed.
    settings.setInterlockSettings(QList<InterlockSetting *>(settings.interlockSettings()));
    QCOMPARE(changed.count(), 0);

    QList<InterlockSetting *> reversed = settings.interlockSettings();
    std::reverse(reversed.begin(), reversed.end());
    // The same records in another order count as a change, since the position decides which
    // protection a record belongs to.
    settings.setInterlockSettings(reversed);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(settings.interlockSettings(), reversed);
}

void TestSafetySensorSettings::initSkipsNullEntries()
{
    SafetyData::SafetySensorSettings settings;
    settings.setEdmSettings({});
    // The list is empty, so value(0) yields a null pointer of the right type. Index 1 lies outside
    // the empty list but within the full length of 2, so the list is rebuilt and null is stored in
    // it, giving two nulls.
    QVERIFY(settings.setEdmSetting(Protection2, settings.edmSettings().value(0)));
    QCOMPARE(settings.edmSettings(), (QList<EDMSetting *>{nullptr, nullptr}));
    settings.setMutingSettings(settings.mutingSettings().mid(0, 3));
    settings.interlockSetting(Protection1)->setEnabled(true);
    settings.setSensingSetting(nullptr);

    // Meets two null EDM entries, a shortened muting list and a null sensing record. It has to
    // step over the nulls, reset the records that exist and leave the list length at 3 instead of
    // filling it up.
    settings.init();
    QCOMPARE(settings.interlockSetting(Protection1)->enabled(), false);
    QCOMPARE(settings.mutingSettings().size(), 3);
}

void TestSafetySensorSettings::copyOwnsItsRecordsAndOutlivesSource()
{
    auto source = std::make_unique<SafetyData::SafetySensorSettings>();
    changeEverything(*source);
    // Taken while the source still exists, to have something to compare with after the source has
    // been destroyed.
    const SafetyData::SafetySensorSettings reference(*source);

    SignalRecorder recorder(RecordFixtures::aggregateRecords(*source) + QList<QObject *>{source.get()});
    // fromValue copies the aggregate into the variant. The recorder watches the source and its
    // records, so a count of 0 shows that being copied makes none of them signal.
    const QVariant carried = QVariant::fromValue(*source);
    QCOMPARE(recorder.count(), 0);
    // Deletes the source together with its child records. Had the copy taken over the pointers
    // instead of the values, the checks below would read freed memory.
    source.reset();

    // constData gives the object stored inside the variant without making another copy, so its
    // parent and the parents of its records can be checked directly.
    const SafetyData::SafetySensorSettings *copy = static_cast<const SafetyData::SafetySensorSettings *>(carried.constData());
    QCOMPARE(copy->parent(), nullptr);
    for (QObject *record : RecordFixtures::aggregateRecords(*copy))
        QCOMPARE(record->parent(), copy);
    compareAggregates(*copy, reference);
}

void TestSafetySensorSettings::copyTravelsThroughQueuedSignal()
{
    // A copy sent over a queued connection is delivered after its source is gone.
    SettingsCourier courier;
    std::unique_ptr<SafetyData::SafetySensorSettings> received;
    // The functor makes a copy of its own, because the one Qt made for the queued call ends with
    // the delivery. The reference it receives must not be kept.
    connect(
        &courier, &SettingsCourier::carried, this,
        [&received](const SafetyData::SafetySensorSettings &settings) { received = std::make_unique<SafetyData::SafetySensorSettings>(settings); },
        Qt::QueuedConnection);

    auto source = std::make_unique<SafetyData::SafetySensorSettings>();
    source->generalSetting()->setUserName("Kato");
    source->interlockSetting(Protection3)->setDelay(5);
    // The argument is copied during the emission, not at delivery, which is why the source may be
    // deleted in the next statement.
    emit courier.carried(*source);
    source.reset();

    // Delivery needs the event loop. QTRY_VERIFY processes events until the pointer is set or its
    // timeout runs out.
    QTRY_VERIFY(received);
    QCOMPARE(received->generalSetting()->userName(), QString("Kato"));
    QCOMPARE(received->interlockSetting(Protection3)->delay(), 5);
}

void TestSafetySensorSettings::copyFromKeepsOwnRecordsAndLeavesForeignOnesAlone()
{
    SafetyData::SafetySensorSettings source;
    changeEverything(source);

    SafetyData::SafetySensorSettings target;
    GeneralSetting *ownGeneral = target.generalSetting();
    InterlockSetting *ownInterlock = target.interlockSetting(Protection1);
    SensingSetting foreign(nullptr, 9, 9, 9, 9, 9, SensingSetting::Small, 9, 9, 9, 9, {true}, {true}, 9,
        SensingSetting::FixedInputMode);
    // From here the target holds a record it does not own. Its former sensing record stays a child
    // of the target but is no longer in use.
    target.setSensingSetting(&foreign);

    // Started after the foreign record was put in, so the signal of that setter is not counted.
    // Both the target and the foreign record are watched.
    SignalRecorder recorder({&target, &foreign});
    QSignalSpy generalChanged(ownGeneral, &GeneralSetting::userNameChanged);
    target.copyFrom(source);

    compareAggregates(target, source);
    // Owned records are reused silently; the foreign record is replaced, not written.
    QCOMPARE(target.generalSetting(), ownGeneral);
    QCOMPARE(target.interlockSetting(Protection1), ownInterlock);
    QCOMPARE(generalChanged.count(), 0);
    QVERIFY(target.sensingSetting() != &foreign);
    QCOMPARE(target.sensingSetting()->parent(), &target);
    QCOMPARE(foreign.minimumDetectionWidth(), 9);
    // Replacing the foreign record changes a pointer the aggregate hands out, so this one signal
    // is due. The reused records keep their pointers, and their new values arrive without any
    // signal.
    QCOMPARE(recorder.emitted(), QStringList{"SafetyData::SafetySensorSettings::sensingSettingChanged"});
    // No record of the source is shared.
    for (QObject *record : RecordFixtures::aggregateRecords(target))
        QVERIFY(!RecordFixtures::aggregateRecords(source).contains(record));

    // Assignment does the same.
    SafetyData::SafetySensorSettings assigned;
    // This target starts out with its own default records, so the assignment has nothing foreign
    // to replace.
    assigned = source;
    compareAggregates(assigned, source);
}

void TestSafetySensorSettings::copyKeepsNullEntries()
{
    SafetyData::SafetySensorSettings source;
    source.setEdmSettings({});
    QVERIFY(source.setEdmSetting(Protection2, source.edmSettings().value(0)));
    // The list already has its full length of 2, so this store replaces the second entry and keeps
    // the null in front of it.
    QVERIFY(source.setEdmSetting(Protection2, new EDMSetting(&source, true, 1, 1, true)));
    // With this record null compareAggregates cannot be used, since it reads through the pointer.
    // The checks below look at single values instead.
    source.setMasterSlaveSetting(nullptr);

    const SafetyData::SafetySensorSettings copy(source);
    QCOMPARE(copy.edmSettingCount(), 2);
    QCOMPARE(copy.edmSetting(Protection1), nullptr);
    QVERIFY(copy.edmSetting(Protection2));
    QVERIFY(copy.edmSetting(Protection2) != source.edmSetting(Protection2));
    QCOMPARE(copy.edmSetting(Protection2)->onDelay(), 1);
    QCOMPARE(copy.masterSlaveSetting(), nullptr);
}

void TestSafetySensorSettings::copyFromGivesEachEntryItsOwnRecord()
{
    SafetyData::SafetySensorSettings source;
    source.interlockSetting(Protection1)->setDelay(3);
    source.interlockSetting(Protection2)->setDelay(5);
    source.mutingSetting(Protection1)->setInputSequence(2);

    // One record of the target's own held at two places of its list.
    SafetyData::SafetySensorSettings target;
    InterlockSetting *shared = target.interlockSetting(Protection1);
    // Both places now point at one record. The former second record stays a child of the target
    // and is no longer listed.
    QVERIFY(target.setInterlockSetting(Protection2, shared));
    // Reusing the shared record for both places would write 3 and then 5 into it, and both
    // protections would read 5. The copy therefore has to give one of the places another record.
    target.copyFrom(source);

    QVERIFY(target.interlockSetting(Protection1) != target.interlockSetting(Protection2));
    QCOMPARE(target.interlockSetting(Protection1)->delay(), 3);
    QCOMPARE(target.interlockSetting(Protection2)->delay(), 5);
    QCOMPARE(target.interlockSetting(Protection2)->parent(), &target);
    QCOMPARE(target.mutingSetting(Protection1)->inputSequence(), 2);

    // Changing one protection afterwards leaves the other alone.
    target.interlockSetting(Protection2)->setDelay(7);
    QCOMPARE(target.interlockSetting(Protection1)->delay(), 3);
}

// Creates a QCoreApplication without any GUI. The queued delivery test depends on its event
// handling.
QTEST_GUILESS_MAIN(TestSafetySensorSettings)
#include "tst_safetysensorsettings.moc"
