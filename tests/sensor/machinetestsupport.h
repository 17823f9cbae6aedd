#pragma once

#include "device/link/kconnection.h"
#include "device/replies/safetyprotocolcommand_t05.h"
#include "safetyprotocoltestsupport.h"
#include "scanneremulator.h"

#include <QList>

#include <memory>

// A t05 protocol object whose write list is given and which keeps, as the firmware classes
// do, the block echoed by every settings write and the block returned by every settings read
// for the verification of a write.
class WriteListProtocol : public PlainT05Protocol
{
    Q_OBJECT

public:
    explicit WriteListProtocol(int versionType, const QList<int> &writeList);

    QList<int> parameterTypes() override;
    void connectCommandDecoder(SafetyProtocolCommand *decoder) override;

private:
    QList<int> m_writeList;
};

// An emulated RV scanner of one version type and a protocol object on it, over loopback TCP
// or the pty, with the decoder of that version type and a short reply time-out.
struct EmulatedScanner {
    EmulatedScanner(int versionType, const QList<int> &writeList, bool serial);
    ~EmulatedScanner();

    bool ready = false;
    std::unique_ptr<ScannerEmulator> emulator;
    std::unique_ptr<KConnection> link;
    std::unique_ptr<SafetyProtocolCommand_t05> decoder;
    std::unique_ptr<WriteListProtocol> protocol;

    // The payloads the scanner received, from the first on.
    QList<QByteArray> requests() const;
};
