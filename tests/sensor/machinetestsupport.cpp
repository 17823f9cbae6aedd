#include "emulatorlink.h"
#include "machinetestsupport.h"

#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "rvprotocols.h"

EmulatedScanner::EmulatedScanner(int versionType, bool serial)
    : emulator(std::make_unique<ScannerEmulator>())
{
    if (!emulator->start() || !emulator->emulateScanner(EmulatorModel::RV, versionType))
        return;
    // Writes are taken in setting mode only.
    emulator->deviceState().setMode(EmulatorDeviceState::Mode::Setting);
    emulator->setRestartTime(20);
    protocol = makeRvProtocol(versionType);
    decoder = makeRvDecoder(versionType);
    if (!protocol || !decoder)
        return;
    protocol->createGenerator();
    protocol->connectCommandDecoder(decoder.get());
    protocol->setReplyTimeoutForTests(150);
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

QList<QByteArray> EmulatedScanner::requests() const
{
    return emulator->requests();
}
