/*
 * Ties a scanner handle to an emulated scanner over one link and gives tests control of that
 * pairing. Construction starts the emulator, sets version and reply time-out, and only then
 * connects; reconnecting later reuses the same handle and emulator. Tests send a marker request
 * through a protocol's own queue to bound the traffic so far, then read the emulator's record up
 * to it.
 */
#include "emulatorlink.h"
#include "handletestsupport.h"
#include "machinetestsupport.h"

#include "device/sharp/sharpprotocol.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QSignalSpy>
#include <QTest>

SafetySensor::AreaVector smallConfiguration(AbstractRegionFactory *factory)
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
    return {reference, normal};
}

// Writes each area as text for comparison: a region of zone type 1 with distances 100 and 200
// becomes "1:100,200", and regions are joined by semicolons. A null area gives an empty string, so
// indexes still match.
QStringList areaOutlines(const SafetySensor::AreaVector &areas, const SafetySensor::AreaVector &given)
{
    QStringList outlines;
    for (int a = 0; a < areas.size(); ++a) {
        const QSharedPointer<AreaObject> &area = areas.at(a);
        int count = area ? area->regionCount(AreaObject::AllRegions) : 0;
        // Regions beyond those given are left out: 4 regions against 2 given outlines the first 2.
        // Without a given area at this index, all are outlined.
        if (a < given.size() && given.at(a))
            count = qMin(count, given.at(a)->regionCount(AreaObject::AllRegions));
        QStringList regions;
        for (int i = 0; i < count; ++i) {
            const RegionObject *region = area->regionObjectAt(i);
            QStringList distances;
            for (const RegionPoint &point : region->points())
                distances << QString::number(point.distance);
            regions << QString::number(region->zoneType()) + QLatin1Char(':') + distances.join(QLatin1Char(','));
        }
        outlines << regions.join(QLatin1Char(';'));
    }
    return outlines;
}

SensorTypeInformation::SensorModel handleModel(EmulatorModel model)
{
    switch (model) {
    case EmulatorModel::MZC:
        return SensorTypeInformation::MZC;
    case EmulatorModel::RVA:
        return SensorTypeInformation::RVA;
    default:
        return SensorTypeInformation::RV;
    }
}

HandleOnEmulator::HandleOnEmulator(EmulatorModel model, int versionType, bool serialLink, int replyTimeoutMs)
    : serial(serialLink)
    , emulator(std::make_unique<ScannerEmulator>())
    , sensor(std::make_unique<SafetySensor>())
{
    if (!emulator->start() || !emulator->emulateScanner(model, versionType))
        return;
    emulator->setRestartTime(20);
    setReplyTimeout(replyTimeoutMs);
    sensor->setVersionType(versionType, handleModel(model));
    ready = reconnect();
}

// Runs before the members are destroyed, so the handle lets go while link and emulator still
// exist.
HandleOnEmulator::~HandleOnEmulator()
{
    sensor->stopMachines();
    sensor->unsetConnection();
}

bool HandleOnEmulator::reconnect(bool selectPair)
{
    // The handle must drop the old link before the assignment below replaces it. If opening fails,
    // it stays unconnected.
    sensor->unsetConnection();
    link = openEmulatorLink(*emulator, serial);
    if (!link)
        return false;
    sensor->setConnection(link.get());
    sensor->clearCommandQueues();
    if (selectPair)
        sensor->unsetUnsupportConnection();
    return true;
}

void HandleOnEmulator::setReplyTimeout(int milliseconds)
{
    for (SafetyProtocol *protocol : sensor->protocols())
        protocol->setReplyTimeoutForTests(milliseconds);
    sensor->sharpProtocol()->setReplyTimeoutForTests(milliseconds);
}

// The leading :: selects the free function; the bare name would find this member instead.
void HandleOnEmulator::lapseUnansweredRequests()
{
    SafetySensor *handle = sensor.get();
    ::lapseUnansweredRequests(*emulator, [handle] {
        QList<AbstractProtocol *> protocols;
        for (SafetyProtocol *protocol : handle->protocols())
            protocols << protocol;
        protocols << handle->sharpProtocol();
        return protocols;
    });
}

namespace {

bool sendMarkerThrough(AbstractProtocol *protocol, ScannerEmulator &emulator, const QByteArray &marker)
{
    if (!protocol || !protocol->connection() || !protocol->connection()->isConnected())
        return false;
    // Counted first so that earlier markers do not end the wait: with 2 recorded, it needs a
    // third. Both queues must also be empty, so nothing is still waiting or unanswered.
    const int before = emulator.requests().count(marker);
    protocol->enqueueCommand(marker);
    return QTest::qWaitFor(
        [&] {
            return emulator.requests().count(marker) > before && protocol->awaitingList().isEmpty()
                && protocol->sendQueue().isEmpty();
        },
        120000);
}

} // namespace

bool HandleOnEmulator::passMarker()
{
    return sendMarkerThrough(sensor->currentProtocol(), *emulator, markerRequest);
}

bool HandleOnEmulator::passSharpMarker()
{
    return sendMarkerThrough(sensor->sharpProtocol(), *emulator, sharpMarkerRequest);
}

QList<QByteArray> HandleOnEmulator::requestsBeforeMarker() const
{
    const QList<QByteArray> all = emulator->requests();
    // The later marker of either kind wins: with markers at 5 and 9, the first 9 requests are
    // returned, including the marker at 5. With neither, both indexes are -1 and the whole record
    // is returned.
    const int marker = qMax(all.lastIndexOf(markerRequest), all.lastIndexOf(sharpMarkerRequest));
    return marker < 0 ? all : all.mid(0, marker);
}

bool HandleOnEmulator::linkDroppedByRestart()
{
    if (serial)
        return false;
    return QTest::qWaitFor([this] { return !link->isConnected(); }, TestWaits::eventMs);
}

bool HandleOnEmulator::enterSettingMode()
{
    // Watching starts before the request, so a change signalled during the call is counted; wait()
    // alone would miss it. The mode is checked afterwards because the signal alone does not prove
    // setting mode.
    QSignalSpy changed(sensor.get(), &SafetySensor::modeChanged);
    if (!sensor->requestSettingMode(QString::fromLatin1(emulator->deviceState().password())))
        return false;
    return (changed.count() > 0 || changed.wait(TestWaits::operationMs)) && sensor->isSettingMode();
}
