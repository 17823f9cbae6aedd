#include "machinetestsupport.h"

#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_1_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"

#include <functional>

WriteListProtocol::WriteListProtocol(int versionType, const QList<int> &writeList)
    : PlainT05Protocol(versionType)
    , m_writeList(writeList)
{
}

QList<int> WriteListProtocol::parameterTypes()
{
    return m_writeList;
}

void WriteListProtocol::connectCommandDecoder(SafetyProtocolCommand *decoder)
{
    PlainT05Protocol::connectCommandDecoder(decoder);
    connect(decoder, &SafetyProtocolCommand::settingWriteCommandDone, this,
            [this](SafetyProtocolCommand::SendData sent) { setLastWrittenData(sent.data); });
    // The response-time table and the auxiliary outputs travel in requests of their own.
    connect(decoder, &SafetyProtocolCommand::respTimeWriteCommandDone, this,
            [this](SafetyProtocolCommand::SendData sent) { setLastWrittenData(sent.data); });
    connect(decoder, &SafetyProtocolCommand::respTimeReadCommandDone, this, &AbstractProtocol::setLastReadData);
    connect(decoder, &SafetyProtocolCommand::auxOutputWriteCommandDone, this, &AbstractProtocol::setLastWrittenData);
}

namespace {

// The decoder of a version type that also hands every accepted settings read to a callback.
template <class Decoder>
class ReadKeepingDecoder : public Decoder
{
public:
    explicit ReadKeepingDecoder(std::function<void(const QByteArray &)> keep)
        : m_keep(std::move(keep))
    {
    }

    bool decodeReply(const ReceivedEventArgs &reply) override
    {
        const bool accepted = Decoder::decodeReply(reply);
        // The block after the sub-code and the status.
        if (accepted && reply.command == "SR")
            m_keep(reply.data.mid(4));
        return accepted;
    }

private:
    std::function<void(const QByteArray &)> m_keep;
};

template <class Decoder>
std::unique_ptr<SafetyProtocolCommand_t05> makeDecoder(WriteListProtocol *protocol)
{
    return std::make_unique<ReadKeepingDecoder<Decoder>>(
        [protocol](const QByteArray &block) { protocol->setLastReadData(block); });
}

} // namespace

EmulatedScanner::EmulatedScanner(int versionType, const QList<int> &writeList, bool serial)
    : emulator(std::make_unique<ScannerEmulator>())
{
    if (!emulator->start() || !emulator->emulateScanner(EmulatorModel::RV, versionType))
        return;
    // Writes are taken in setting mode only.
    emulator->deviceState().setMode(EmulatorDeviceState::Mode::Setting);
    emulator->setRestartTime(20);
    protocol = std::make_unique<WriteListProtocol>(versionType, writeList);
    if (versionType <= 1)
        decoder = makeDecoder<SafetyProtocolCommand_t05_v01>(protocol.get());
    else if (versionType == 2)
        decoder = makeDecoder<SafetyProtocolCommand_t05_v02>(protocol.get());
    else if (versionType <= 4)
        decoder = makeDecoder<SafetyProtocolCommand_t05_Ver2_1_X>(protocol.get());
    else if (versionType <= 6)
        decoder = makeDecoder<SafetyProtocolCommand_t05_Ver2_3_X>(protocol.get());
    else
        decoder = makeDecoder<SafetyProtocolCommand_t05_Ver2_4_X>(protocol.get());
    protocol->createGenerator();
    protocol->connectCommandDecoder(decoder.get());
    protocol->setReplyTimeoutForTests(150);
    if (serial) {
        auto port = std::make_unique<KSerialConnection>();
        if (!port->open(emulator->ptyPath(), 115200))
            return;
        link = std::move(port);
    } else {
        auto socket = std::make_unique<KEthernetConnection>();
        if (!socket->open(QStringLiteral("127.0.0.1"), emulator->tcpPort()))
            return;
        link = std::move(socket);
    }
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
