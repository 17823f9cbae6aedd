#pragma once

#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "scanneremulator.h"

#include <memory>

// A link to the emulator as the application opens one: its pty at 115200 baud, or its
// loopback TCP port. None when the link does not open.
inline std::unique_ptr<KConnection> openEmulatorLink(const ScannerEmulator &emulator, bool serial)
{
    if (serial) {
        auto port = std::make_unique<KSerialConnection>();
        if (!port->open(emulator.ptyPath(), 115200))
            return nullptr;
        return port;
    }
    auto socket = std::make_unique<KEthernetConnection>();
    if (!socket->open(QStringLiteral("127.0.0.1"), emulator.tcpPort()))
        return nullptr;
    return socket;
}
