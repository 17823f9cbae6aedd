// Every choice that a shipped definition offers on the General and Function pages must reach
// the scanner in its block and come back from the scanner's reply as the same choice: the
// lowest and the highest value of each field go through the request generator of the model
// and version and back through the reply decoder of that firmware.

#include "device/frames/receivedeventargs.h"
#include "device/generators/safetycommandgenerator.h"
#include "device/generators/requestarealist.h"
#include "device/generators/requestregion.h"
#include "device/generators/safetycommandgenerator_t05.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "device/replies/regiondataargs.h"
#include "device/replies/safetyprotocolcommand_t05.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "rvprotocols.h"
#include "sensor/firmware/safetycatsettingsfile.h"
#include "sensor/protocol/safetyprotocolhelpers.h"
#include "shippeddefinitions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Settings = SafetyData::SafetySensorSettings;
using Block = SafetyCommandGenerator::SensorParamType;

// The tests cast these numbers straight to SensorTypeInformation::SensorModel, so each must stay
// equal to the value of that enum for the same scanner.
constexpr int RV = 0;
constexpr int MZC = 1;
constexpr int RVA = 2;

// One editable field of a page: where the definition describes it, how the page's value goes
// into the configuration, which block carries it for a model and version (-1: none), and how
// the value reads out of a configuration again.
struct Field
{
    // Besides labelling the test rows, this text is compared with "start/restart" to find the one
    // entry that has an expected failure. Renaming that field here means changing the comparison
    // too.
    const char *name;
    QString page;
    QStringList path; // keys below the page's block; "#name" picks the entry of "items" so named
    // Gets a default configuration and must do everything the value needs, such as switching on
    // the function it belongs to, because the test calls nothing else before it builds the block.
    std::function<void(Settings &, int)> apply;
    std::function<int(int model, int version)> block;
    std::function<int(Settings &)> read;
};

// Follows the path one key at a time from the page's block. For the path "comm_error_model",
// "#communication_error_start_restart" it enters the object comm_error_model and then picks the
// entry of its "items" with that name. A step that finds nothing gives an empty object, every
// later step then stays empty, and the test skips the field.
QJsonObject fieldDescription(const QJsonObject &page, const QStringList &path)
{
    QJsonObject at = page;
    for (const QString &key : path) {
        if (key.startsWith(QLatin1Char('#'))) {
            // Stays empty when no item has the name. The loop does not stop at a match, so among
            // items with equal names the last one counts.
            QJsonObject found;
            for (const QJsonValue &item : at.value(QStringLiteral("items")).toArray()) {
                if (item.toObject().value(QStringLiteral("name")).toString() == key.mid(1))
                    found = item.toObject();
            }
            at = found;
        } else {
            at = at.value(key).toObject();
        }
    }
    return at;
}

// The values a field lets the user choose: the entries of a list (also of each list of a
// list of lists), or the bounds of a spin box.
QList<int> offeredValues(const QJsonObject &field)
{
    QList<int> values;
    // A std::function and not a plain lambda, because the body calls itself for nested lists. It
    // captures by reference, which also lets every level append to the same result.
    std::function<void(const QJsonArray &)> collect = [&](const QJsonArray &entries) {
        for (const QJsonValue &entry : entries) {
            const QJsonObject object = entry.toObject();
            // The type is checked first because toInt() on a missing key gives 0, and that 0 would
            // be taken for an offered value and could become the lowest one.
            if (object.value(QStringLiteral("value")).isDouble())
                values << object.value(QStringLiteral("value")).toInt();
            if (object.value(QStringLiteral("min")).isDouble())
                values << object.value(QStringLiteral("min")).toInt();
            if (object.value(QStringLiteral("max")).isDouble())
                values << object.value(QStringLiteral("max")).toInt();
            // An entry that holds a "model" array is itself a list of choices. Its values are
            // added to the same flat result, so the bounds are taken over all the nested lists
            // together.
            if (object.value(QStringLiteral("model")).isArray())
                collect(object.value(QStringLiteral("model")).toArray());
        }
    };
    collect(field.value(QStringLiteral("values")).toArray());
    return values;
}

// Picks the block by version type: 7 and above use ExtendedFunctions2, 3 to 6 use
// ExtendedFunctions, and 0 to 2 have neither, so they get -1 and the row is skipped.
int rvExtendedFunctions(int version)
{
    if (version >= 7)
        return SafetyCommandGenerator::ExtendedFunctions2;
    return version >= 3 ? SafetyCommandGenerator::ExtendedFunctions : -1;
}

// Builds the whole table anew on each call, always in the same order. The data function passes an
// index into this list and the test looks it up in a second copy, so the order must not depend on
// the model, the version or the loaded definition.
QList<Field> fields()
{
    // Makes a block function for fields that travel in the same block on every model and version;
    // it ignores both arguments.
    auto same = [](int block) { return [block](int, int) { return block; }; };
    auto interlock = [](Settings &s) { return s.interlockSetting(Protection1); };
    auto muting = [](Settings &s) { return s.mutingSetting(Protection1); };
    // Muting has two switches, one in the auxiliary settings and one in the record of protection
    // 1. Both are set before any muting value, so that the value belongs to a function that is on.
    auto switchMutingOn = [](Settings &s) {
        s.auxiliarySetting()->setMutingEnabled(true);
        s.mutingSetting(Protection1)->setEnabled(true);
    };
    // The helper lambdas are captured by value in the entries below. The returned list outlives
    // this function's locals, so capturing them by reference would leave the stored functions with
    // dangling references.
    return {
        {"minimum detection width", QStringLiteral("sensing"), {QStringLiteral("minimum_detection_width")},
         [](Settings &s, int v) { s.sensingSetting()->setMinimumDetectionWidth(v); },
         // The RVA scanner takes the width with each region, not in its general block.
         [](int model, int) { return model == RVA ? -1 : int(SafetyCommandGenerator::Sensing); },
         [](Settings &s) { return s.sensingSetting()->minimumDetectionWidth(); }},
        {"auxiliary output 1", QStringLiteral("sensing"), {QStringLiteral("auxiliary_output1")},
         [](Settings &s, int v) { s.sensingSetting()->setAuxOutput1(v); },
         [](int model, int) {
             // The MZC carries the auxiliary outputs in its general sensing block, while the two
             // other models have a block of their own for them.
             return model == MZC ? int(SafetyCommandGenerator::Sensing) : int(SafetyCommandGenerator::AuxiliaryOutput);
         },
         [](Settings &s) { return s.sensingSetting()->auxOutput1(); }},
        {"auxiliary output 2", QStringLiteral("sensing"), {QStringLiteral("auxiliary_output2")},
         [](Settings &s, int v) { s.sensingSetting()->setAuxOutput2(v); },
         [](int model, int) {
             return model == MZC ? int(SafetyCommandGenerator::Sensing) : int(SafetyCommandGenerator::AuxiliaryOutput);
         },
         [](Settings &s) { return s.sensingSetting()->auxOutput2(); }},
        {"start/restart", QStringLiteral("interlock"), {QStringLiteral("start_restart_model")},
         [interlock](Settings &s, int v) {
             interlock(s)->setEnabled(true);
             // Only the interlock is switched on here and the communication error restart keeps
             // its default. That matters for the value 2 (Auto / Auto), whose wire code on some
             // firmware exists only together with that restart.
             interlock(s)->setStartRestartMode(InterlockSetting::SRMode(v));
         },
         same(SafetyCommandGenerator::Interlock),
         [interlock](Settings &s) { return int(interlock(s)->startRestartMode()); }},
        {"communication error restart", QStringLiteral("interlock"),
         {QStringLiteral("comm_error_model"), QStringLiteral("#communication_error_start_restart")},
         [interlock](Settings &s, int v) {
             // Unlike the start/restart entry, this one needs two switches: the interlock and,
             // inside it, the communication error restart whose mode is under test.
             interlock(s)->setEnabled(true);
             interlock(s)->setCommunicationError(true);
             interlock(s)->setCommErrRestartMode(v);
         },
         same(SafetyCommandGenerator::Interlock), [interlock](Settings &s) { return interlock(s)->commErrRestartMode(); }},
        {"muting input sequence", QStringLiteral("muting"),
         {QStringLiteral("widget_default_settings"), QStringLiteral("input_sequence")},
         [muting, switchMutingOn](Settings &s, int v) {
             switchMutingOn(s);
             muting(s)->setInputSequence(v);
         },
         same(SafetyCommandGenerator::Muting), [muting](Settings &s) { return muting(s)->inputSequence(); }},
        {"muting input interval", QStringLiteral("muting"),
         {QStringLiteral("widget_default_settings"), QStringLiteral("time_interval_between_inputs")},
         [muting, switchMutingOn](Settings &s, int v) {
             switchMutingOn(s);
             muting(s)->setInputTimeDifference(v);
         },
         same(SafetyCommandGenerator::Muting), [muting](Settings &s) { return muting(s)->inputTimeDifference(); }},
        {"maximum muting period", QStringLiteral("muting"),
         {QStringLiteral("widget_default_settings"), QStringLiteral("maximum_muting_period")},
         [muting, switchMutingOn](Settings &s, int v) {
             switchMutingOn(s);
             muting(s)->setMaximumMutingPeriod(v);
         },
         same(SafetyCommandGenerator::Muting), [muting](Settings &s) { return muting(s)->maximumMutingPeriod(); }},
        {"maximum override period", QStringLiteral("muting"),
         {QStringLiteral("widget_default_settings"), QStringLiteral("maximum_override_period")},
         [muting, switchMutingOn](Settings &s, int v) {
             switchMutingOn(s);
             muting(s)->setMaximumOverridePeriod(v);
         },
         same(SafetyCommandGenerator::Muting), [muting](Settings &s) { return muting(s)->maximumOverridePeriod(); }},
        {"reference monitor response time", QStringLiteral("reference_monitor"), {QStringLiteral("response_time")},
         [](Settings &s, int v) {
             // The function is enabled together with its response time, so the time is not tested
             // on a monitor that is switched off.
             s.referenceMonitorSetting()->setEnabled(true);
             s.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(v));
         },
         // The MZC scanner takes the response time with its reference region.
         [](int model, int version) {
             // Three cases: the RVA has a separate reference monitor block, the RV carries the
             // time in the extended functions block of its version, and the MZC gets -1. An RV of
             // version type 0 to 2 gets -1 as well, from rvExtendedFunctions.
             if (model == RVA)
                 return int(SafetyCommandGenerator::ReferenceMonitor);
             return model == RV ? rvExtendedFunctions(version) : -1;
         },
         [](Settings &s) { return int(s.referenceMonitorSetting()->responseTime()); }},
        {"current device", QStringLiteral("master_slave"), {QStringLiteral("current_device")},
         [](Settings &s, int v) {
             s.masterSlaveSetting()->setEnabled(true);
             s.masterSlaveSetting()->setCurrentDevice(v);
         },
         same(SafetyCommandGenerator::MasterSlave), [](Settings &s) { return s.masterSlaveSetting()->currentDevice(); }},
        {"slave count", QStringLiteral("master_slave"), {QStringLiteral("slave_count")},
         [](Settings &s, int v) {
             s.masterSlaveSetting()->setEnabled(true);
             s.masterSlaveSetting()->setSlaveCount(v);
         },
         same(SafetyCommandGenerator::MasterSlave), [](Settings &s) { return s.masterSlaveSetting()->slaveCount(); }},
        {"TCP retransmission time", QStringLiteral("general"), {QStringLiteral("EtherReTransmitTime")},
         [](Settings &s, int v) {
             // The retransmission time goes out in the IP address block, so a complete and
             // consistent address, mask and gateway are filled in before it.
             s.ipAddressSetting()->setIpAddress(QStringLiteral("192.168.0.10"));
             s.ipAddressSetting()->setSubnetMask(QStringLiteral("255.255.255.0"));
             s.ipAddressSetting()->setDefaultGateway(QStringLiteral("192.168.0.1"));
             s.ipAddressSetting()->setTCPReTransmissonTime(v);
         },
         same(SafetyCommandGenerator::IPAddress),
         [](Settings &s) { return s.ipAddressSetting()->tcpReTransmissonTime(); }},
    };
}

QJsonObject editionBlock(const QString &name)
{
    return currentEditionBlock(name);
}

// The values of a region parameter of the response-time tables: its list, or the range it
// generates (indexes, or values made from them).
QList<int> parameterValues(const QJsonObject &parameter)
{
    QList<int> values;
    const QJsonValue list = parameter.value(QStringLiteral("values"));
    // An array is an explicit list and is read like a page field. Anything else is treated as a
    // generated range; if it is not an object either, toObject() is empty, the count is 0 and the
    // result is an empty list.
    if (list.isArray())
        return offeredValues(parameter);
    const QJsonObject range = list.toObject();
    const int count = range.value(QStringLiteral("items_count")).toInt();
    // With "use" set to "index" the choices are the positions themselves. Otherwise they are
    // offset + multiple × position: a count of 3, an offset of 10 and a multiple of 5 give 10, 15
    // and 20, where the index form gives 0, 1 and 2.
    const bool useIndex = range.value(QStringLiteral("use")).toString() == QLatin1String("index");
    for (int k = 0; k < count; ++k)
        values << (useIndex ? k
                            : range.value(QStringLiteral("offset")).toInt() + range.value(QStringLiteral("multiple")).toInt() * k);
    return values;
}

// Every value that the region pages offer for a parameter of the given name, over every scan
// skip count and with and without rain filter.
QList<int> regionParameterValues(const QString &name)
{
    // Joins the values from eight tables, four skip counts each with and without the filter.
    // Duplicates stay in the list, which does no harm because the caller only takes the minimum
    // and the maximum. The tables come from the PluginsManager singleton, so the definition to be
    // tested has to be current before the call.
    QList<int> values;
    for (int skip = 0; skip < 4; ++skip) {
        for (bool rain : {false, true}) {
            for (const QJsonValue &parameter : PluginsManager::instance()->responseTimeData(skip, rain)) {
                if (parameter.toObject().value(QStringLiteral("name")).toString() == name)
                    values << parameterValues(parameter.toObject());
            }
        }
    }
    return values;
}

QByteArray hex2(int value)
{
    // Upper-case hexadecimal padded on the left to two digits: 10 becomes "0A" and 255 becomes
    // "FF". Padding never cuts, so 256 would give the three characters "100" and could not match a
    // two-character field.
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// A protection region of 1081 steps at 1 m with the given parameters.
RequestRegion protectionRegion(int onDelay, int offDelay, int width)
{
    // Everything but the three parameters is the same for every case, so a difference between two
    // requests comes from the delays or the width.
    RequestRegion region;
    region.present = true;
    region.enabled = true;
    region.zoneType = 3;
    region.maxRange = 30000;
    region.points = QVector<RequestRegion::Point>(1081, RequestRegion::Point{false, 1000});
    region.onDelay = onDelay;
    region.offDelay = offDelay;
    region.minDetectionWidth = width;
    return region;
}

} // namespace

// Both tests build a request with the generator that the factory gives for a model and version,
// and then look for the chosen value in what comes out. The first covers page fields that travel
// in a settings block; the second covers values that travel with a region. Where a reply is
// decoded, the generator itself writes that reply, so no scanner or emulator takes part.
class TestShippedFieldRanges : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the data function by its name, which must be the test's name followed by
    // _data. It runs first and fills the rows that QFETCH reads.
    void lowestAndHighestChoiceGoThereAndBack_data();
    void lowestAndHighestChoiceGoThereAndBack();
    void regionParametersGoThereAndBack_data();
    void regionParametersGoThereAndBack();
};

// One row for each shipped version and field, with names such as "0/7 slave count". The row
// carries the field's index and not the Field, which is not a registered meta type and so cannot
// be a column.
void TestShippedFieldRanges::lowestAndHighestChoiceGoThereAndBack_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("field");
    const QList<Field> all = fields();
    for (const auto &pair : shippedVersions()) {
        for (int f = 0; f < all.size(); ++f)
            QTest::addRow("%d/%d %s", pair.first, pair.second, all.at(f).name) << pair.first << pair.second << f;
    }
}

void TestShippedFieldRanges::lowestAndHighestChoiceGoThereAndBack()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, field);
    const Field described = fields().at(field);
    // Not used by name afterwards, yet it has to stand here: the page lookups below take neither
    // model nor version and rely on this definition being the current one. It must also live until
    // the end of the test.
    const ShippedDefinition shipped(model, version);

    const QJsonObject page = editionBlock(described.page);
    const QJsonObject description = fieldDescription(page, described.path);
    // An absent block, an absent key and an empty object all arrive here as an empty description.
    if (description.isEmpty())
        QSKIP("the field is not on this firmware's page");
    // Only an explicit false hides a field. A missing "visible" key reads as an undefined value,
    // which does not equal false, so the field is tested.
    if (description.value(QStringLiteral("visible")) == QJsonValue(false))
        QSKIP("the field is hidden on this firmware's page");
    const QList<int> offered = offeredValues(description);
    // min_element and max_element return the end iterator for an empty list, and that must not be
    // dereferenced below.
    QVERIFY2(!offered.isEmpty(), "the field offers no value");
    const int block = described.block(model, version);
    if (block < 0)
        QSKIP("this firmware takes the value with each region");

    // The bounds are searched for because nothing requires a definition to list its choices in
    // order. With a single choice both are equal and the loop runs twice with the same value.
    const int lowest = *std::min_element(offered.begin(), offered.end());
    const int highest = *std::max_element(offered.begin(), offered.end());
    for (int value : {lowest, highest}) {
        const QString what = QStringLiteral("%1 = %2").arg(QLatin1String(described.name)).arg(value);
        // A new configuration for each value, so the second round does not inherit anything the
        // first one switched on.
        Settings settings;
        described.apply(settings, value);
        QObject owner;
        int versionType = version;
        auto sensorModel = SensorTypeInformation::SensorModel(model);
        SafetyCommandGenerator *generator = SafetyCommandGeneratorFactory().createGenerator(versionType, sensorModel, &owner);
        QVERIFY(generator);
        const auto type = Block(block);
        // The last argument selects the form of the text: false gives the write request, true
        // gives the scanner's reply to a read of the same block.
        const QByteArray write = generator->writeSettingCommand(type, &settings, {}, false);
        QVERIFY2(!write.isEmpty(), qPrintable(what + QStringLiteral(": the write was refused: ") + generator->buildError()));
        const QByteArray reply = generator->writeSettingCommand(type, &settings, {}, true);
        // The data begins after four characters in the write and after six in the reply, which
        // starts with "SR". The comparison that follows cuts both at those places, so it covers
        // the data and leaves the differing headers out.
        QVERIFY2(reply.startsWith("SR"), qPrintable(what + QStringLiteral(": ") + QString::fromLatin1(reply)));
        // The scanner's reply to the read of the block repeats what was written.
        QCOMPARE(reply.mid(6), write.mid(4));

        // The MZC scanner takes its settings as a file: the block must be in it as built.
        if (model == MZC) {
            SafetyCatSettingsFile file(nullptr);
            file.createGenerator();
            // The file object has its own configuration, so the value is applied again there. Only
            // the block's text links the two: what the generator built above has to appear in this
            // file.
            described.apply(*file.sensorSettings(), value);
            // Joins the parts without a separator. The same function serves for both joining
            // arguments, so the file is a plain concatenation of its parts.
            const auto join = [](const QList<QByteArray> &parts) { return parts.join(); };
            const QByteArray content = file.settingsFileContent(join, join, false);
            // The last four characters are cut off below, so a content of four or fewer would
            // leave no body to search.
            QVERIFY2(content.size() > 4, qPrintable(what + QStringLiteral(": no device file")));
            // Applying the scrambling to the scrambled body gives the plain text back, so the same
            // function serves for reading. The last four characters are not part of that body.
            const QByteArray plain = SafetyProtocolHelpers::scrambleFileContent(content.left(content.size() - 4));
            QVERIFY2(plain.contains(write), qPrintable(what + QStringLiteral(": the device file lacks ") + QString::fromLatin1(write)));
            // The checks below decode a reply, which is only done for the RV and the RVA. From
            // here on a model that is not RV is therefore RVA.
            continue;
        }
        std::unique_ptr<SafetyProtocol_t05> protocol = model == RV ? makeRvProtocol(version) : makeRvaProtocol(version);
        std::unique_ptr<SafetyProtocolCommand_t05> decoder = model == RV ? makeRvDecoder(version) : makeRvaDecoder(version);
        QVERIFY(protocol && decoder);
        // The decoder has to be connected before the reply is fed to it, because its results reach
        // the protocol's settings through this connection.
        protocol->createGenerator();
        protocol->connectCommandDecoder(decoder.get());
        // The RV scanners answer the reference response time in their extended functions; the
        // read machine keeps it in the reference-monitor record.
        SafetyProtocol_t05 *reader = protocol.get();
        // Sender and receiver live in the same thread, so the lambda runs directly while the reply
        // is being decoded. The value is in the record before it is read out below.
        connect(reader, &SafetyProtocol::referenceResponseTimeReady, reader,
                [reader](ReferenceMonitorSetting::ResponseTimeType type) {
                    reader->sensorSettings()->referenceMonitorSetting()->setResponseTime(type);
                });
        // The first two characters are passed as the command and the rest as its data.
        QVERIFY2(decoder->decodeReply(ReceivedEventArgs(reply.left(2), reply.mid(2))), qPrintable(what));
        // Firmware 2.4 and the RVA scanners have a code for "Auto / Auto" only together with the
        // communication error restart; without it the entry is sent as "Manual / Manual".
        if (QLatin1String(described.name) == QLatin1String("start/restart") && value == 2
            && (model == RVA || version >= 7))
            QEXPECT_FAIL("", "no wire code for Auto / Auto without the communication error restart", Continue);
        // The expected-failure mark set above applies to the very next check only, so this
        // comparison must follow it without another check between them. If the value did come
        // back, Qt Test would report an unexpected pass, which counts as a failure.
        QVERIFY2(described.read(*protocol->sensorSettings()) == value,
                 qPrintable(what + QStringLiteral(" came back as %1 from %2")
                                       .arg(described.read(*protocol->sensorSettings()))
                                       .arg(QString::fromLatin1(reply))));
    }
}

void TestShippedFieldRanges::regionParametersGoThereAndBack_data()
{
    addShippedVersionRows();
}

// The on and off delays that the region pages offer, and on the RVA scanner the minimum
// detection width of a region, reach the scanner with the region's response times (RV) or
// with the region itself (RVA) and come back from the RVA scanner's region reply.
void TestShippedFieldRanges::regionParametersGoThereAndBack()
{
    QFETCH(int, model);
    QFETCH(int, version);
    const ShippedDefinition shipped(model, version);
    if (model == MZC)
        QSKIP("the MZC generator builds no region requests");
    const QList<int> onDelays = regionParameterValues(QStringLiteral("OnDelay"));
    const QList<int> offDelays = regionParameterValues(QStringLiteral("OffDelay"));
    QVERIFY(!onDelays.isEmpty() && !offDelays.isEmpty());
    // Only the RVA replaces this single 0. It gives the bounds search below something to point at
    // on the RV, where the width is used in the message text and nowhere else.
    QList<int> widths{0};
    const QJsonObject widthField = editionBlock(QStringLiteral("area_edition")).value(QStringLiteral("minimum_detection_width")).toObject();
    if (model == RVA) {
        widths = offeredValues(widthField);
        QVERIFY(!widths.isEmpty());
    }
    // These are iterators into the lists, so the lists must not change until the cases below have
    // copied the values out.
    const auto [lowOn, highOn] = std::minmax_element(onDelays.begin(), onDelays.end());
    const auto [lowOff, highOff] = std::minmax_element(offDelays.begin(), offDelays.end());
    const auto [lowWidth, highWidth] = std::minmax_element(widths.begin(), widths.end());
    // Two cases, all values at their lowest and all at their highest, instead of every
    // combination. The order within a case is on delay, off delay, width, as it is unpacked in the
    // loop.
    const QList<QList<int>> cases{{*lowOn, *lowOff, *lowWidth}, {*highOn, *highOff, *highWidth}};
    for (const QList<int> &values : cases) {
        const int on = values.at(0);
        const int off = values.at(1);
        const int width = values.at(2);
        const QString what = QStringLiteral("on %1, off %2, width %3").arg(on).arg(off).arg(width);
        QObject owner;
        int versionType = version;
        auto sensorModel = SensorTypeInformation::SensorModel(model);
        // The region and response-time requests are called through the t05 generator type. The
        // cast gives null for any other type, and the check below stops the test before it is
        // used.
        auto *generator = qobject_cast<SafetyCommandGenerator_t05 *>(
            SafetyCommandGeneratorFactory().createGenerator(versionType, sensorModel, &owner));
        QVERIFY(generator);
        if (model == RV) {
            SafetyData::SafetySensorSettings settings;
            settings.sensingSetting()->setActiveAreas(1);
            RequestAreaList areas;
            // The list starts with a missing entry, so the area under test is the second one. The
            // checks below still expect its values first in each row.
            areas.appendMissing();
            RequestAreaList::Area area;
            area.hasProtection[0] = true;
            area.onDelay[0] = on;
            area.offDelay[0] = off;
            areas.append(area);
            const QByteArray write = generator->responseTimeCommand(&settings, areas, false);
            QVERIFY2(!write.isEmpty(), qPrintable(what + QStringLiteral(": refused: ") + generator->buildError()));
            // Four rows of one value per area: off delays first, then on delays.
            const int areaCount = (write.size() - 4) / 8;
            // After four header characters each area takes eight: four rows of two digits. A
            // request of 260 characters would hold (260 - 4) / 8 = 32 areas, with the first off
            // delay at position 4 and the first on delay at 4 + 2 × 32 = 68.
            QCOMPARE(write.mid(4, 2), hex2(off));
            QCOMPARE(write.mid(4 + 2 * areaCount, 2), hex2(on));
            continue;
        }
        const RequestRegion region = protectionRegion(on, off, width);
        const QByteArray write = generator->writeProtectionAreaCommand(region, 0, 0, false);
        QVERIFY2(write.size() > 6, qPrintable(what + QStringLiteral(": refused: ") + generator->buildError()));
        // The same call with true gives the region reply, which takes the scanner's place for the
        // decoder.
        const QByteArray reply = generator->writeProtectionAreaCommand(region, 0, 0, true);
        std::unique_ptr<SafetyProtocolCommand_t05> decoder = makeRvaDecoder(version);
        QVERIFY(decoder);
        QList<RegionDataArgs> read;
        // Connected before decoding. The lambda runs inside decodeReply and copies the arguments,
        // so the list is complete when that call returns.
        connect(decoder.get(), &SafetyProtocolCommand::protAreaReadCommandDone, decoder.get(),
                [&read](const RegionDataArgs &args) { read << args; });
        QVERIFY2(decoder->decodeReply(ReceivedEventArgs(reply.left(2), reply.mid(2))), qPrintable(what));
        // Exactly one region was sent, so none or two would be an error. The check also makes the
        // first() calls below valid.
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().onDelay, on);
        QCOMPARE(read.first().offDelay, off);
        QCOMPARE(read.first().minDetectionWidth, width);
    }
}

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestShippedFieldRanges)
#include "tst_shippedfieldranges.moc"
