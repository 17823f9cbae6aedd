// The scanner handle on a link whose replies come from the input: every firmware pair of the
// handle, over the emulator's loopback TCP port or its pty, through the frame cutter, the reply
// decoders and into the machines (version read, modes, configuration read and write, logs,
// measurement and information polling, the '#' command set).
// Input: a byte choosing the pair, a byte choosing the link (bit 0 serial) and the operation, then
// reply payloads separated by 0x01. Each request the scanner receives is answered with the next
// payload, framed as the scanner frames it; a payload's first byte below 0x08 puts a frame fault
// on the reply to the request after it (wrong or lower-case CRC, wrong length, byte by byte,
// noise, stray ETX, held back, repeated STX). Once the payloads are used up the emulated scanner answers as it would.
// Checks: no crash, no sanitizer finding, every operation comes to rest within a bound, and the
// handle then still brings an honest scanner to normal mode.
#include "fuzzsupport.h"
#include "emulatorcommandset.h"
#include "emulatordevicestate.h"
#include "emulatorfirmware.h"
#include "emulatorlivedata.h"
#include "emulatorsharpset.h"
#include "scanneremulator.h"
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/sharp/sharpprotocol.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regiontype.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cctype>
#include <memory>

namespace {

struct Pair {
    EmulatorModel model;
    int versionType;
    SensorTypeInformation::SensorModel handleModel;
};

const Pair pairs[] = {
    { EmulatorModel::RV, 0, SensorTypeInformation::RV }, { EmulatorModel::RV, 1, SensorTypeInformation::RV },
    { EmulatorModel::RV, 2, SensorTypeInformation::RV }, { EmulatorModel::RV, 3, SensorTypeInformation::RV },
    { EmulatorModel::RV, 4, SensorTypeInformation::RV }, { EmulatorModel::RV, 5, SensorTypeInformation::RV },
    { EmulatorModel::RV, 6, SensorTypeInformation::RV }, { EmulatorModel::RV, 7, SensorTypeInformation::RV },
    { EmulatorModel::RV, 8, SensorTypeInformation::RV }, { EmulatorModel::RVA, 1, SensorTypeInformation::RVA },
    { EmulatorModel::RVA, 2, SensorTypeInformation::RVA },
};

const EmulatorFaults::Kind frameFaults[] = {
    EmulatorFaults::Kind::WrongCrc, EmulatorFaults::Kind::LowerCaseCrc, EmulatorFaults::Kind::WrongLength,
    EmulatorFaults::Kind::ByteByByte, EmulatorFaults::Kind::NoiseBefore, EmulatorFaults::Kind::StrayEtx,
    EmulatorFaults::Kind::Coalesce, EmulatorFaults::Kind::RepeatedStx,
};

constexpr int ReplyTimeoutMs = 15;
constexpr int RunBoundMs = 3000;
constexpr int RecoveryTimeoutMs = 2000;

// The replies still to give and the scanner that answers once they are used up.
struct Script {
    QList<QByteArray> replies;
    EmulatorFirmware firmware;
    EmulatorDeviceState state;
    EmulatorLiveData live;
    std::unique_ptr<EmulatorCommandSet> commands;
    std::unique_ptr<EmulatorSharpSet> sharp;
    qint64 lastRequest = 0;
    QElapsedTimer clock;
};

Script *script()
{
    static Script s;
    return &s;
}

ScannerEmulator *emulator()
{
    static ScannerEmulator *e = nullptr;
    if (!e) {
        e = new ScannerEmulator;
        FuzzSupport::require(e->start());
    }
    return e;
}

QList<QByteArray> payloadsOf(const QList<EmulatorReply> &replies)
{
    QList<QByteArray> payloads;
    for (const EmulatorReply &reply : replies)
        payloads.append(reply.payload);
    return payloads;
}

QList<QByteArray> answer(const QByteArray &request, bool sharp)
{
    Script *s = script();
    s->lastRequest = s->clock.elapsed();
    if (s->replies.isEmpty())
        return sharp ? payloadsOf(s->sharp->handle(request, 0)) : payloadsOf(s->commands->handle(request, 0));
    QByteArray reply = s->replies.takeFirst();
    if (!reply.isEmpty() && uchar(reply.at(0)) < 0x08) {
        emulator()->faults().addAtRequest(1, frameFaults[uchar(reply.at(0))]);
        reply.remove(0, 1);
    }
    // The command of the request leads the reply unless the reply brings its own.
    if (reply.size() < 2 || !std::isupper(uchar(reply.at(0))) || !std::isupper(uchar(reply.at(1))))
        reply.prepend(request.left(sharp ? 2 : 4));
    return { reply };
}

void installHandlers()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            const QByteArray command { a, b };
            emulator()->setHandler(command, [](const QByteArray &request) { return answer(request, false); });
            emulator()->setSharpHandler(command, [](const QByteArray &request) { return answer(request, true); });
        }
    }
}

SafetySensor::AreaVector smallAreas(AbstractRegionFactory *factory)
{
    auto reference = QSharedPointer<AreaObject>::create(nullptr, factory);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    reference->setEnabled(true);
    reference->addRegion(RegionType::ReferenceRegion);
    auto normal = QSharedPointer<AreaObject>::create(nullptr, factory);
    normal->setAreaType(AreaObject::NormalAreaType);
    normal->setEnabled(true);
    normal->addRegion(RegionType::ProtectionRegion);
    normal->addRegion(RegionType::WarningRegion);
    return { reference, normal };
}

std::unique_ptr<KConnection> openLink(bool serial)
{
    if (serial) {
        auto port = std::make_unique<KSerialConnection>();
        if (!port->open(emulator()->ptyPath(), 115200))
            return nullptr;
        return port;
    }
    auto socket = std::make_unique<KEthernetConnection>();
    if (!socket->open(QStringLiteral("127.0.0.1"), emulator()->tcpPort()))
        return nullptr;
    return socket;
}

// Waits for the next events and runs them; its timer ends every wait within a few milliseconds,
// so a loop around it checks its condition that often without keeping a core busy meanwhile.
class WakeUp
{
public:
    WakeUp() { m_timer.start(5); }
    void runEvents() const { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }

private:
    QTimer m_timer;
};

// Runs the events until the replies are used up and the link has been quiet for a while.
void settle()
{
    Script *s = script();
    const WakeUp wake;
    while (s->clock.elapsed() < RunBoundMs) {
        wake.runEvents();
        if (s->replies.isEmpty() && s->clock.elapsed() - s->lastRequest > 20 * ReplyTimeoutMs)
            return;
    }
}

void operate(SafetySensor &sensor, int operation)
{
    switch (operation % 12) {
    case 0:
        sensor.readVersion();
        break;
    case 1:
        sensor.requestNormalMode();
        break;
    case 2:
        sensor.requestSettingMode(QStringLiteral("00000000"));
        break;
    case 3:
        sensor.readConfiguration();
        break;
    case 4:
        sensor.startMeasurement();
        break;
    case 5:
        sensor.readErrorLog();
        break;
    case 6:
        sensor.readDetectionLog();
        break;
    case 7: {
        SafetyData::SafetySensorSettings settings;
        sensor.writeConfiguration(smallAreas(sensor.areaModel()->regionFactory()), &settings);
        break;
    }
    case 8:
        sensor.requestCrcCalculation();
        break;
    case 9:
        sensor.startSensorInformation();
        break;
    case 10:
        sensor.requestSharpInformation();
        sensor.requestSharpConfigurationList();
        break;
    default:
        sensor.requestSharpMeasurement();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    installHandlers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 16 * 1024)
        return 0;
    const Pair &pair = pairs[data[0] % (sizeof pairs / sizeof pairs[0])];
    const bool serial = data[1] & 1;
    const int operation = data[1] >> 1;

    Script *s = script();
    FuzzSupport::require(emulator()->emulateScanner(pair.model, pair.versionType));
    emulator()->faults().clear();
    s->replies = FuzzSupport::parts(FuzzSupport::bytes(data + 2, size - 2), 64);
    while (!s->replies.isEmpty() && s->replies.last().isEmpty())
        s->replies.removeLast();
    FuzzSupport::require(EmulatorFirmware::lookUp(pair.model, pair.versionType, &s->firmware));
    s->state = EmulatorDeviceState();
    s->live = EmulatorLiveData();
    s->live.setFirmware(s->firmware);
    s->commands = std::make_unique<EmulatorCommandSet>(s->firmware, s->state, s->live);
    s->sharp = std::make_unique<EmulatorSharpSet>(s->firmware, s->state);
    s->clock.start();
    s->lastRequest = 0;

    std::unique_ptr<KConnection> link = openLink(serial);
    if (!link)
        return 0;
    SafetySensor sensor;
    for (SafetyProtocol *protocol : sensor.protocols())
        protocol->setReplyTimeoutForTests(ReplyTimeoutMs);
    sensor.sharpProtocol()->setReplyTimeoutForTests(ReplyTimeoutMs);
    sensor.setVersionType(pair.versionType, pair.handleModel);
    sensor.setConnection(link.get());
    sensor.clearCommandQueues();
    sensor.unsetUnsupportConnection();

    operate(sensor, operation);
    settle();
    sensor.stopMachines();
    sensor.pauseMeasurement();
    sensor.pauseSensorInformation();
    settle();

    // With the input used up the scanner answers honestly: the handle still brings it to
    // normal mode.
    s->replies.clear();
    emulator()->faults().clear();
    sensor.clearCommandQueues();
    // A loaded machine must not fail this check: the honest replies get time to arrive.
    for (SafetyProtocol *protocol : sensor.protocols())
        protocol->setReplyTimeoutForTests(RecoveryTimeoutMs);
    int changed = 0;
    QObject::connect(&sensor, &SafetySensor::modeChanged, [&changed] { ++changed; });
    if (sensor.isConnected() && sensor.requestNormalMode()) {
        QElapsedTimer waited;
        waited.start();
        const WakeUp wake;
        while (changed == 0 && waited.elapsed() < 6 * RecoveryTimeoutMs)
            wake.runEvents();
        FuzzSupport::require(changed > 0);
    }
    sensor.stopMachines();
    sensor.unsetConnection();
    QCoreApplication::processEvents();
    return 0;
}
