#include "emulatorlink.h"

#include "testwaits.h"
#include "machinetestsupport.h"

#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "rvprotocols.h"

#include <QSignalSpy>

EmulatedScanner::EmulatedScanner(int versionType, bool serial, EmulatorModel model)
    : emulator(std::make_unique<ScannerEmulator>())
    , onPty(serial)
{
    if (!emulator->start() || !emulator->emulateScanner(model, versionType))
        return;
    // Writes are taken in setting mode only.
    emulator->deviceState().setMode(EmulatorDeviceState::Mode::Setting);
    emulator->setRestartTime(20);
    const bool rva = model == EmulatorModel::RVA;
    protocol = rva ? makeRvaProtocol(versionType) : makeRvProtocol(versionType);
    decoder = rva ? makeRvaDecoder(versionType) : makeRvDecoder(versionType);
    if (!protocol || !decoder)
        return;
    protocol->createGenerator();
    protocol->connectCommandDecoder(decoder.get());
    protocol->setReplyTimeoutForTests(replyTimeoutMs);
    link = openEmulatorLink(*emulator, serial);
    if (!link)
        return;
    protocol->setConnection(link.get());
    ready = true;
}

EmulatedScanner::~EmulatedScanner()
{
    if (protocol)
        protocol->detachConnection();
}

bool EmulatedScanner::reconnect()
{
    if (emulator->isRestarting()) {
        QSignalSpy restarted(emulator.get(), &ScannerEmulator::restartFinished);
        if (!restarted.wait(TestWaits::eventMs))
            return false;
    }
    protocol->detachConnection();
    // A port is opened once at a time: the old link goes first.
    link.reset();
    link = openEmulatorLink(*emulator, onPty);
    if (!link)
        return false;
    protocol->setConnection(link.get());
    return true;
}

QList<QByteArray> EmulatedScanner::requests() const
{
    return emulator->requests();
}

void EmulatedScanner::watchRepliesFirst(const std::function<void(const QByteArray &)> &watcher)
{
    protocol->detachConnection();
    QObject::connect(link.get(), &KConnection::dataReceived, protocol.get(),
                     [watcher](const QByteArray &bytes) { watcher(bytes); });
    protocol->setConnection(link.get());
}

bool EmulatedScanner::roundTripMarker()
{
    QSignalSpy answered(protocol.get(), &SafetyProtocol::crcClaculated);
    return protocol->requestCrcCalculation() && (answered.count() > 0 || answered.wait(TestWaits::eventMs));
}
