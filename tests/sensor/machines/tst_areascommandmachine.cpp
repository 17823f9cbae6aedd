/*
 * Drives the machine that writes areas to a scanner, mostly against an emulated one, and checks
 * the requests it sends, the progress it signals and how it ends. A typical test builds a list
 * with the reference area in front and the normal areas behind it, hands it with the scanner's
 * protocol to a MachineRun and waits for the end. It then compares the emulator's request log with
 * the signals collected in Record. Faults are planted in the emulator before the run starts. The
 * last test needs no scanner: a protocol object with a made-up model and version type shows which
 * command generator the machine picks.
 */
#include "device/generators/safetycatcommnadgenerator.h"
#include "device/generators/safetycommandgenerator_t05_v01.h"
#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_1_x.h"
#include "machinetestsupport.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_4_x.h"
#include "model/areas/areaobject.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/machines/areascommandmachine.h"
#include "sensor/machines/singlecommandmachine.h"

#include <QtTest>

#include <memory>
#include <typeinfo>

namespace {

using AreaList = AreasCommandMachine::AreaList;

// What the machine reports, in the order of the signals of each kind.
struct Record {
    // The lambdas hold the address of this Record, so it must not be copied or moved once it is
    // connected, and it has to exist as long as the machine can emit.
    explicit Record(AreasCommandMachine *machine)
    {
        QObject::connect(machine, &AreasCommandMachine::referenceAreaCountUpdated,
                         [this](int n) { referenceCounts << n; });
        QObject::connect(machine, &AreasCommandMachine::protectionAreaCountUpdated,
                         [this](int n) { protectionCounts << n; });
        QObject::connect(machine, &AreasCommandMachine::warningAreaCountUpdated,
                         [this](int n) { warningCounts << n; });
        QObject::connect(machine, &AreasCommandMachine::mutingAreaCountUpdated,
                         [this](int n) { mutingCounts << n; });
        // The signals without an argument share one list, so their order across the kinds can be
        // compared, for example that "protection failed" comes before "failed".
        const QList<QPair<void (AreasCommandMachine::*)(), QString>> named = {
            {&AreasCommandMachine::referenceAreaWriteSucceeded, QStringLiteral("reference ok")},
            {&AreasCommandMachine::protectAreaWriteSucceeded, QStringLiteral("protection ok")},
            {&AreasCommandMachine::warningAreaWriteSucceeded, QStringLiteral("warning ok")},
            {&AreasCommandMachine::mutingAreaWriteSucceeded, QStringLiteral("muting ok")},
            {&AreasCommandMachine::referenceAreaWriteFailed, QStringLiteral("reference failed")},
            {&AreasCommandMachine::protectAreaWriteFailed, QStringLiteral("protection failed")},
            {&AreasCommandMachine::warningAreaWriteFailed, QStringLiteral("warning failed")},
            {&AreasCommandMachine::mutingAreaWriteFailed, QStringLiteral("muting failed")},
            {&AreasCommandMachine::succeeded, QStringLiteral("succeeded")},
            {&AreasCommandMachine::failed, QStringLiteral("failed")},
            {&AreasCommandMachine::machineCancelled, QStringLiteral("cancelled")}};
        for (const auto &entry : named) {
            // The name is copied for the lambda, which runs long after the loop entry is gone.
            const QString name = entry.second;
            QObject::connect(machine, entry.first, [this, name] { outcomes << name; });
        }
    }

    // The numbers mean different things: for the reference area they count the parts written, 1 to
    // 3, while for the other kinds they give the number of the normal area, from 0, once for each
    // region.
    QList<int> referenceCounts, protectionCounts, warningCounts, mutingCounts;
    QStringList outcomes;
};

// One run of the machine over a list of areas on a scanner's protocol: the machine, what it
// reports and the errors the protocol tells.
struct MachineRun {
    MachineRun(SafetyProtocol *protocol, const AreaList &areas)
        : errors(protocol, &AbstractProtocol::error)
    {
        // The protocol comes first, as the machine chooses its command generator by it. The Record
        // is connected last, so it holds what the run reports and nothing from the set-up.
        machine.setProtocol(protocol);
        machine.setAreas(areas);
        record.reset(new Record(&machine));
    }

    // Starts the machine; true once it has finished.
    bool finishes()
    {
        // The spy is set before the start. QStateMachine starts through the event loop, so
        // finished() cannot come before wait() is listening. A run that hangs gives false after
        // the time-out, so callers have to check the result.
        QSignalSpy finished(&machine, &QStateMachine::finished);
        machine.start();
        return finished.wait(TestWaits::eventMs);
    }

    AreasCommandMachine machine;
    std::unique_ptr<Record> record;
    QSignalSpy errors;
};

// A protocol object that reports the given model and version type: the machine picks its
// region requests by them alone.
class ReportingProtocol : public SafetyProtocol_t05_Ver2_4_X
{
public:
    // The base class stays that of version 2.4 in every row; just the two reported values change.
    // A generator chosen by the class of the object instead of by these values would fail the rows
    // of the other models.
    ReportingProtocol(SensorTypeInformation::SensorModel model, int type)
        : SafetyProtocol_t05_Ver2_4_X(nullptr)
        , m_model(model)
        , m_type(type)
    {
    }
    int versionType() const override { return m_type; }
    SensorTypeInformation::SensorModel sensorModel() const override { return m_model; }

private:
    SensorTypeInformation::SensorModel m_model;
    int m_type;
};

} // namespace

class TestAreasCommandMachine : public QObject
{
    Q_OBJECT

private slots:
    void writesRegionByRegion_data();
    void writesRegionByRegion();
    void areasThatCannotBeWrittenArePassedOver_data();
    void areasThatCannotBeWrittenArePassedOver();
    void emptyListEndsInError();
    void mismatchFailsTheKind();
    void disabledRegionInFront_data();
    void disabledRegionInFront();
    void regionTakenWithoutItsDataFails_data();
    void regionTakenWithoutItsDataFails();
    void mutingRegionNeedsItsMaster_data();
    void mutingRegionNeedsItsMaster();
    void mutingRegionGoesOutAtEveryStep_data();
    void mutingRegionGoesOutAtEveryStep();
    void generatorOfEachModel_data();
    void generatorOfEachModel();

private:
    QSharedPointer<AreaObject> area(AreaObject::AreaType type, int protections, int warnings);

    // The areas are built with a pointer to this factory, so it belongs to the test object and
    // outlives the lists in the test methods.
    KRM_RV_RegionFactory m_factory;
};

// Builds an enabled area with the wanted number of regions of each kind; the counts may be 0. A
// reference region is added for the reference type alone.
QSharedPointer<AreaObject> TestAreasCommandMachine::area(AreaObject::AreaType type, int protections, int warnings)
{
    auto result = QSharedPointer<AreaObject>::create(nullptr, &m_factory);
    result->setAreaType(type);
    result->setEnabled(true);
    if (type == AreaObject::ReferenceAreaType)
        result->addRegion(RegionType::ReferenceRegion);
    // Regions are numbered from 0 within their kind in the order they are added: three protection
    // regions get the numbers 0, 1 and 2.
    for (int i = 0; i < protections; ++i)
        result->addRegion(RegionType::ProtectionRegion);
    for (int i = 0; i < warnings; ++i)
        result->addRegion(RegionType::WarningRegion);
    return result;
}

void TestAreasCommandMachine::writesRegionByRegion_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

// One reference area and two normal areas with two protection regions and one warning region.
void TestAreasCommandMachine::writesRegionByRegion()
{
    QFETCH(bool, serial);
    EmulatedScanner scanner(7, serial);
    QVERIFY(scanner.ready);
    const AreaList areas = {area(AreaObject::ReferenceAreaType, 0, 0), area(AreaObject::NormalAreaType, 2, 1),
                            area(AreaObject::NormalAreaType, 2, 1)};
    MachineRun run(scanner.protocol.get(), areas);
    QVERIFY(run.finishes());

    // The same requests from a generator of their own, each write followed by its read.
    SafetyCommandGenerator_t05_Ver2_4_X generator;
    // The totals cover the whole list and not one area: two normal areas with two protection
    // regions each make 4, and with one warning region each make 2.
    generator.setTotalProtectionCount(4);
    generator.setTotalWarningCount(2);
    QList<QByteArray> expected;
    const auto reference = areas.at(0)->findRegion(RegionType::ReferenceRegion, 0);
    // The reference area goes out in three parts, centre, minimum and maximum, and each part is
    // read back before the next is written.
    for (auto type : {SafetyCommandGenerator::Center, SafetyCommandGenerator::Min, SafetyCommandGenerator::Max})
        expected << generator.writeReferenceAreaCommand(reference, type, false) << generator.readReferenceAreaCommand(type);
    // The pairs are region and area. Both regions of an area go out before the next area begins.
    const QList<QPair<int, int>> protections = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto &p : protections) {
        RegionType::RegionTypeEnum kind = RegionType::ProtectionRegion;
        // The reference area takes place 0 of the list, so normal area 0 on the scanner is place 1
        // here.
        const auto region = areas.at(p.second + 1)->findRegion(kind, p.first);
        // The read has to name the same step factor as the region, or it would ask for another
        // grid than the one just written.
        expected << generator.writeAreaCommand(p.first, p.second, region, false)
                 << generator.readAreaCommand(p.first, p.second, kind, qobject_cast<RegionObject *>(region.data())->stepsFactor());
    }
    // Warning regions follow when all protection regions are done. On the scanner their region
    // numbers start at 1, so warning region 0 of an area is addressed as 1.
    for (int areaNumber : {0, 1}) {
        RegionType::RegionTypeEnum kind = RegionType::WarningRegion;
        const auto region = areas.at(areaNumber + 1)->findRegion(kind, 0);
        expected << generator.writeAreaCommand(1, areaNumber, region, false)
                 << generator.readAreaCommand(1, areaNumber, kind, qobject_cast<RegionObject *>(region.data())->stepsFactor());
    }
    // The whole log is compared, so an extra, missing or repeated request fails: 3 + 4 + 2 = 9
    // writes with their reads make 18 requests.
    QCOMPARE(scanner.requests(), expected);

    QVERIFY(run.machine.isSucceeded());
    QCOMPARE(run.record->referenceCounts, QList<int>({1, 2, 3}));
    QCOMPARE(run.record->protectionCounts, QList<int>({0, 0, 1, 1}));
    QCOMPARE(run.record->warningCounts, QList<int>({0, 1}));
    // No area has muting enabled, so no muting progress is told; the kind still reports ok,
    // because having nothing to write is a success.
    QVERIFY(run.record->mutingCounts.isEmpty());
    QCOMPARE(run.record->outcomes,
             QStringList({"reference ok", "protection ok", "warning ok", "muting ok", "succeeded"}));
}

void TestAreasCommandMachine::areasThatCannotBeWrittenArePassedOver_data()
{
    // The protection counts are the numbers of the areas written, and the reference writes are 3
    // or none at all.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QList<int>>("protectionCounts");
    QTest::addColumn<int>("referenceWrites");

    // 0: the first area is a normal area; 1: the middle area is disabled; 2: the middle area
    // is a reference area; 3: the middle area is missing; 4: the last area lacks region 0;
    // 5: the reference area is disabled; 6: the last area has two disabled regions behind its
    // enabled one.
    QTest::newRow("first area not a reference area") << 0 << QList<int>({0, 1, 2}) << 0;
    // An area that is passed over keeps its number: the area behind it is still written as 2 and
    // does not move up to 1.
    QTest::newRow("disabled area in the middle") << 1 << QList<int>({0, 2}) << 3;
    QTest::newRow("reference area in the middle") << 2 << QList<int>({0, 2}) << 3;
    QTest::newRow("missing area in the middle") << 3 << QList<int>({0, 2}) << 3;
    QTest::newRow("region the last area lacks") << 4 << QList<int>({0, 1}) << 3;
    QTest::newRow("disabled reference area") << 5 << QList<int>({0, 1, 2}) << 0;
    // Disabled regions behind the last enabled one cause no request. One in front of an enabled
    // region is different and is sent without data, as disabledRegionInFront checks.
    QTest::newRow("disabled regions behind the last enabled one") << 6 << QList<int>({0, 1, 2}) << 3;
}

void TestAreasCommandMachine::areasThatCannotBeWrittenArePassedOver()
{
    QFETCH(int, fault);
    QFETCH(QList<int>, protectionCounts);
    QFETCH(int, referenceWrites);
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    // The normal areas at places 1 to 3 are areas 0 to 2 on the scanner; the faults below strike
    // one place each.
    AreaList areas = {area(AreaObject::ReferenceAreaType, 0, 0), area(AreaObject::NormalAreaType, 1, 0),
                      area(AreaObject::NormalAreaType, 1, 0), area(AreaObject::NormalAreaType, 1, 0)};
    // Place 0 is reserved for the reference area. A normal area standing there is not written at
    // all, neither as reference nor as a normal area.
    if (fault == 0)
        areas[0] = area(AreaObject::NormalAreaType, 1, 0);
    else if (fault == 1)
        areas[2]->setEnabled(false);
    else if (fault == 2)
        areas[2]->setAreaType(AreaObject::ReferenceAreaType);
    else if (fault == 3)
        areas[2].reset();
    else if (fault == 4)
        areas[3]->findRegion(RegionType::ProtectionRegion, 0)->setId(1);
    else if (fault == 5)
        areas[0]->setEnabled(false);
    else {
        // The enabled region 0 remains in front of the two disabled ones, so the area still
        // reports its one protection write.
        areas[3] = area(AreaObject::NormalAreaType, 3, 0);
        for (int id : {1, 2}) {
            QVERIFY(areas[3]->findRegionObject(RegionType::ProtectionRegion, id));
            areas[3]->findRegionObject(RegionType::ProtectionRegion, id)->setEnabled(false);
        }
    }
    MachineRun run(scanner.protocol.get(), areas);
    QVERIFY(run.finishes());

    // On a failure the message is the text of the first protocol error. value() gives an empty
    // entry when there was none, so building the message does not go out of range.
    QVERIFY2(run.machine.isSucceeded(), qPrintable(run.errors.value(0).value(1).toString()));
    QCOMPARE(run.record->protectionCounts, protectionCounts);
    QCOMPARE(run.record->referenceCounts.size(), referenceWrites);
    // Each write has its read: with the middle area disabled that is 2 * (3 + 2) = 10 requests.
    QCOMPARE(scanner.requests().size(), 2 * (referenceWrites + protectionCounts.size()));
    // Passing over an area is no failure: every kind still ends with ok, even the reference kind
    // with no write.
    QCOMPARE(run.record->outcomes,
             QStringList({"reference ok", "protection ok", "warning ok", "muting ok", "succeeded"}));
}

void TestAreasCommandMachine::emptyListEndsInError()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    // The machine is set up by hand, without setAreas, so that it starts with the empty list it
    // was built with.
    AreasCommandMachine machine;
    machine.setProtocol(scanner.protocol.get());
    Record record(&machine);
    QSignalSpy finished(&machine, &QStateMachine::finished);
    machine.start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!machine.isSucceeded());
    // The run ends before a kind is begun: there is no outcome for any of them and nothing reaches
    // the scanner.
    QCOMPARE(record.outcomes, QStringList({"failed"}));
    QVERIFY(scanner.requests().isEmpty());
}

void TestAreasCommandMachine::mismatchFailsTheKind()
{
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const AreaList areas = {area(AreaObject::ReferenceAreaType, 0, 0), area(AreaObject::NormalAreaType, 2, 1)};
    // The second region write (the second protection region) comes back changed.
    scanner.emulator->faults().addAtRequest(9, EmulatorFaults::Kind::WrongEcho);
    MachineRun run(scanner.protocol.get(), areas);
    QVERIFY(run.finishes());
    QVERIFY(!run.machine.isSucceeded());
    QCOMPARE(run.record->outcomes, QStringList({"reference ok", "protection failed", "failed"}));
    // The area number is reported for the struck region as well, so a progress signal does not
    // mean that the region was verified.
    QCOMPARE(run.record->protectionCounts, QList<int>({0, 0}));
    // Requests 1 to 6 belong to the reference area, 7 and 8 to the first protection region and 9
    // is the struck write. One more request follows and then the machine stops, so the warning
    // region is not sent.
    QCOMPARE(scanner.requests().size(), 10);
}

void TestAreasCommandMachine::disabledRegionInFront_data()
{
    // Model and version type travel as plain integers and are turned back into the enumeration in
    // the test.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::newRow("RV 7") << int(EmulatorModel::RV) << 7;
    QTest::newRow("RVA 1") << int(EmulatorModel::RVA) << 1;
    QTest::newRow("RVA 2") << int(EmulatorModel::RVA) << 2;
}

// The first warning region disabled, the second enabled: the first goes out without area
// data, which the scanner takes as clearing it, and the second is written as it is.
void TestAreasCommandMachine::disabledRegionInFront()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    EmulatedScanner scanner(versionType, false, EmulatorModel(model));
    QVERIFY(scanner.ready);
    const AreaList areas = {area(AreaObject::ReferenceAreaType, 0, 0), area(AreaObject::NormalAreaType, 1, 2)};
    areas[1]->findRegionObject(RegionType::WarningRegion, 0)->setEnabled(false);
    auto *second = areas[1]->findRegionObject(RegionType::WarningRegion, 1);
    QVERIFY(second);
    // The angles stay as they are and the distance becomes 1500 at every point, so the write of
    // the second region has an outline to carry.
    for (int i = 0; i < second->points().size(); ++i)
        second->pointRef(i).setPolar(1500, second->points().at(i).angle);
    MachineRun run(scanner.protocol.get(), areas);
    QVERIFY(run.finishes());

    QVERIFY2(run.machine.isSucceeded(), qPrintable(run.errors.value(0).value(1).toString()));
    QVERIFY(run.errors.isEmpty());
    QList<QByteArray> warningWrites;
    for (const QByteArray &request : scanner.requests()) {
        if (request.startsWith("WW"))
            warningWrites << request;
    }
    QCOMPARE(warningWrites.size(), 2);
    // The machine's own generator builds the expected bytes, so the same check fits the request
    // format of each model in the rows.
    SafetyCommandGenerator *generator = run.machine.generator();
    // The disabled region keeps its address 1 and the enabled one stays at 2. Were the first left
    // out or the second moved up, the scanner would hold the region under the wrong number.
    QCOMPARE(warningWrites.at(0), generator->writeAreaCommand(1, 0, areas[1]->findRegion(RegionType::WarningRegion, 0), false));
    QCOMPARE(warningWrites.at(1), generator->writeAreaCommand(2, 0, areas[1]->findRegion(RegionType::WarningRegion, 1), false));
    // Nothing but the command and the address of the first.
    QVERIFY(warningWrites.at(0).size() < 12);
    // A full step table has four characters for each of 1081 steps, 4324 in all, so more than 4000
    // means that the outline went out.
    QVERIFY(warningWrites.at(1).size() > 4000);
    // Both regions belong to area 0, and the cleared one is reported just like the written one.
    QCOMPARE(run.record->warningCounts, QList<int>({0, 0}));
}

void TestAreasCommandMachine::regionTakenWithoutItsDataFails_data()
{
    // The command names the kind of write the fault strikes: PW for protection regions and WW for
    // warning regions.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("RV 7, protection") << int(EmulatorModel::RV) << 7 << QByteArray("PW");
    QTest::newRow("RV 7, warning") << int(EmulatorModel::RV) << 7 << QByteArray("WW");
    QTest::newRow("RV 2, protection") << int(EmulatorModel::RV) << 2 << QByteArray("PW");
    QTest::newRow("RVA 1, protection") << int(EmulatorModel::RVA) << 1 << QByteArray("PW");
    QTest::newRow("RVA 2, warning") << int(EmulatorModel::RVA) << 2 << QByteArray("WW");
}

// An enabled region goes out with its steps; a scanner that clears it instead, echoing no
// steps and reading back an empty region, has not taken the region, whatever a disabled
// region's write looks like.
void TestAreasCommandMachine::regionTakenWithoutItsDataFails()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    QFETCH(QByteArray, command);
    EmulatedScanner scanner(versionType, false, EmulatorModel(model));
    QVERIFY(scanner.ready);
    const AreaList areas = {area(AreaObject::ReferenceAreaType, 0, 0), area(AreaObject::NormalAreaType, 1, 1)};
    for (RegionType::RegionTypeEnum kind : {RegionType::ProtectionRegion, RegionType::WarningRegion}) {
        // Both kinds get an outline at 1500, so whichever write is struck had data that could be
        // lost.
        auto *region = areas[1]->findRegionObject(kind, 0);
        QVERIFY(region);
        for (int i = 0; i < region->points().size(); ++i)
            region->pointRef(i).setPolar(1500, region->points().at(i).angle);
    }
    // The fault is planted before the run, and it is tied to the command and not to a request
    // number, so the rows do not depend on how many requests each model needs beforehand.
    scanner.emulator->faults().addOnCommand(command, EmulatorFaults::Kind::DropAreaData);
    MachineRun run(scanner.protocol.get(), areas);
    QVERIFY(run.finishes());

    QVERIFY(!run.machine.isSucceeded());
    const QString kind = command == "PW" ? QStringLiteral("protection") : QStringLiteral("warning");
    QCOMPARE(run.record->outcomes.last(), QStringLiteral("failed"));
    // The failure has to be told for the struck kind itself and not just for the run as a whole.
    QVERIFY2(run.record->outcomes.contains(kind + QStringLiteral(" failed")), qPrintable(run.record->outcomes.join(", ")));
    QVERIFY(!run.record->outcomes.contains(QStringLiteral("succeeded")));
    QCOMPARE(run.errors.value(0).value(0).toString(), QStringLiteral("Verification error:"));
    // The struck write went out with the region's steps, and was the last write sent.
    QList<QByteArray> writes;
    // Write commands have W as their second letter, as in PW, WW and MW; reads such as MR are left
    // out.
    for (const QByteArray &request : scanner.requests()) {
        if (request.size() > 2 && request.at(1) == 'W')
            writes << request;
    }
    QVERIFY(!writes.isEmpty());
    // Nothing may be written after the struck region: with a protection write struck, the warning
    // region must not go out any more.
    QVERIFY(writes.last().startsWith(command));
    QVERIFY(writes.last().size() > 4000);
}

void TestAreasCommandMachine::mutingRegionNeedsItsMaster_data()
{
    QTest::addColumn<bool>("master");
    QTest::newRow("with its master") << true;
    QTest::newRow("without a master") << false;
}

// A muting region is written with its master's steps where it has none of its own; without a
// master nothing correct can be sent, and the muting step fails before any muting request.
void TestAreasCommandMachine::mutingRegionNeedsItsMaster()
{
    QFETCH(bool, master);
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const AreaList areas = {area(AreaObject::ReferenceAreaType, 0, 0), area(AreaObject::NormalAreaType, 1, 1)};
    // Enabling muting gives the area a muting region 0 with a master region; the two checks below
    // make sure of it before the master is taken away.
    areas.at(1)->setMutingEnabled(true);
    RegionObject *muting = areas.at(1)->findRegionObject(RegionType::MutingRegion, 0);
    QVERIFY(muting);
    QVERIFY(muting->masterRegion());
    if (!master)
        muting->setMasterRegion(QSharedPointer<AbstractRegionObject>());
    MachineRun run(scanner.protocol.get(), areas);
    QVERIFY(run.finishes());

    QList<QByteArray> mutingRequests;
    for (const QByteArray &request : scanner.requests()) {
        // Reads are collected along with writes, so the row without a master also fails if a
        // muting region is merely read.
        if (request.startsWith("MW") || request.startsWith("MR"))
            mutingRequests << request;
    }
    if (master) {
        QVERIFY(run.machine.isSucceeded());
        QCOMPARE(run.record->outcomes,
                 QStringList({"reference ok", "protection ok", "warning ok", "muting ok", "succeeded"}));
        QCOMPARE(run.record->mutingCounts, QList<int>({0}));
        // One write and its read. The write is the five characters "MW000" and 1081 steps of four
        // characters, 4329 in all.
        QCOMPARE(mutingRequests.size(), 2);
        // The whole step table of the region follows the address.
        QCOMPARE(mutingRequests.first().size(), 5 + 1081 * 4);
        QCOMPARE(mutingRequests.last(), QByteArray("MR000"));
    } else {
        QVERIFY(!run.machine.isSucceeded());
        // Muting comes last, so the other three kinds have already been written and reported when
        // the missing master stops the run.
        QCOMPARE(run.record->outcomes, QStringList({"reference ok", "protection ok", "warning ok", "muting failed", "failed"}));
        QVERIFY(mutingRequests.isEmpty());
    }
}

void TestAreasCommandMachine::mutingRegionGoesOutAtEveryStep_data()
{
    // The factor is the number of scanner steps for one region step. The steps of a full turn
    // shrink with it: 1440 / 4 = 360.
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("totalSteps");

    QTest::newRow("up to 32 areas: every step") << 1 << 1440;
    QTest::newRow("40 areas: every second step") << 2 << 720;
    QTest::newRow("70 areas: every fourth step") << 4 << 360;
}

// The scanner keeps a muting region at every one of its 1081 steps whatever grid the area's
// protection and warning regions use: a region held on a coarser grid goes out with each of
// its steps held over the scanner steps it stands for, and its master fills the steps it
// leaves empty.
void TestAreasCommandMachine::mutingRegionGoesOutAtEveryStep()
{
    QFETCH(int, factor);
    QFETCH(int, totalSteps);
    EmulatedScanner scanner(7, false);
    QVERIFY(scanner.ready);
    const AreaList areas = {area(AreaObject::ReferenceAreaType, 0, 0), area(AreaObject::NormalAreaType, 1, 0)};
    const QSharedPointer<AreaObject> &normal = areas.at(1);
    normal->setMutingEnabled(true);
    normal->setTotalSteps(totalSteps);
    // The measured span keeps both of its ends on every grid: factor 4 gives 1080 / 4 + 1 = 271
    // points, which stand for the scanner steps 0, 4 and so on to 1080.
    normal->setStepsCount(1080 / factor + 1);
    normal->setStepsFactor(factor);
    RegionObject *protection = normal->findRegionObject(RegionType::ProtectionRegion, 0);
    RegionObject *muting = normal->findRegionObject(RegionType::MutingRegion, 0);
    QVERIFY(protection);
    QVERIFY(muting);
    // Both regions must have followed the change of grid, since the loop below uses one index for
    // the two.
    QCOMPARE(protection->points().size(), 1080 / factor + 1);
    QCOMPARE(muting->points().size(), 1080 / factor + 1);
    // Protection region at 1000 mm; the muting region reaches 1500 mm over the scanner steps
    // 0 to 99, with a corner at step 40, and has no outline of its own elsewhere.
    for (int i = 0; i < protection->points().size(); ++i) {
        protection->pointRef(i).setPolar(1000, protection->points().at(i).angle);
        // The protection region fills the steps the muting region leaves empty. Without corners of
        // its own, those steps are expected as the plain distance.
        protection->pointRef(i).vertex = false;
        // The index times the factor is the scanner step. With factor 4 point 24 stands for steps
        // 96 to 99 and still gets 1500, while point 25 is step 100 and gets 0; 100 divides evenly
        // by all three factors, so the edge falls on the same step in each row.
        muting->pointRef(i).setPolar(i * factor < 100 ? 1500 : 0, muting->points().at(i).angle);
        // Step 40 lies on every grid too: it is point 40, 20 or 10.
        muting->pointRef(i).vertex = i * factor == 40;
    }
    MachineRun run(scanner.protocol.get(), areas);
    QVERIFY(run.finishes());

    QVERIFY2(run.machine.isSucceeded(), qPrintable(run.errors.value(0).value(1).toString()));
    QCOMPARE(run.record->outcomes,
             QStringList({"reference ok", "protection ok", "warning ok", "muting ok", "succeeded"}));
    QCOMPARE(run.record->mutingCounts, QList<int>({0}));
    QByteArray expected;
    // 05DC is 1500 and 03E8 is 1000, the distance of the master. The corner sets the top bit,
    // 0x8000 + 0x05DC = 0x85DC, at step 40 alone: the steps over which a coarse point is held
    // repeat its distance but not its corner.
    for (int step = 0; step < 1081; ++step)
        expected += step == 40 ? "85DC" : step < 100 ? "05DC" : "03E8";
    QList<QByteArray> mutingWrites;
    for (const QByteArray &request : scanner.requests()) {
        if (request.startsWith("MW"))
            mutingWrites << request;
    }
    QCOMPARE(mutingWrites, QList<QByteArray>({"MW000" + expected}));
    // The table must also arrive unchanged in the emulator's memory, not just appear in the
    // request log.
    QCOMPARE(scanner.emulator->deviceState().block("M000"), expected);
}

void TestAreasCommandMachine::generatorOfEachModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("generator");
    // The type name serves as a value that fits a data column. Its text differs between compilers,
    // so it is compared with names from the same program and not with a literal.
    const auto name = [](const std::type_info &type) { return QByteArray(type.name()); };
    const int rv = SensorTypeInformation::RV;
    const int rva = SensorTypeInformation::RVA;
    QTest::newRow("RV 2.4") << rv << 7 << name(typeid(SafetyCommandGenerator_t05_Ver2_4_X));
    // An RV with an unknown version type gets the generator of the first version instead of none.
    QTest::newRow("RV unknown type") << rv << 9 << name(typeid(SafetyCommandGenerator_t05_v01));
    QTest::newRow("MZC") << int(SensorTypeInformation::MZC) << 1 << name(typeid(SafetyCatCommnadGenerator));
    QTest::newRow("RVA 1.1") << rva << 2 << name(typeid(SafetyProCommandGenerator_t05_Ver1_1_X));
    QTest::newRow("RVA 1.0") << rva << 1 << name(typeid(SafetyProCommandGenerator_t05_Ver1_0_X));
    // Unlike the factory, which has none for it.
    QTest::newRow("RVA unknown type") << rva << 0 << name(typeid(SafetyProCommandGenerator_t05_Ver1_0_X));
}

void TestAreasCommandMachine::generatorOfEachModel()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    QFETCH(QByteArray, generator);
    // No link is set on this protocol and the machine is not started: setProtocol alone has to
    // make the choice.
    ReportingProtocol protocol(SensorTypeInformation::SensorModel(model), versionType);
    AreasCommandMachine machine;
    machine.setProtocol(&protocol);
    const auto *chosen = machine.generator();
    QVERIFY(chosen);
    // typeid on the dereferenced pointer gives the class of the object itself and not the declared
    // base class. It needs a valid pointer, hence the check in front.
    QCOMPARE(QByteArray(typeid(*chosen).name()), generator);
}

QTEST_GUILESS_MAIN(TestAreasCommandMachine)
#include "tst_areascommandmachine.moc"
