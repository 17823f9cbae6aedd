// The STX/ETX reply decoders of every firmware generation (RV, then RVA) over arbitrary replies. The first
// byte picks the generation, the next two are the command, the rest is the data (sub-code,
// fields and status). Check: a reply that fails the decoder's checks emits no result, only
// its error.
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_1_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_0_x.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"
#include "fuzzsupport.h"

#include <QMetaMethod>

#include <memory>

namespace {

std::unique_ptr<SafetyProtocolCommand_t05> decoderOf(int generation)
{
    switch (generation % 7) {
    case 0:
        return std::make_unique<SafetyProtocolCommand_t05_v01>();
    case 1:
        return std::make_unique<SafetyProtocolCommand_t05_v02>();
    case 2:
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_1_X>();
    case 3:
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_3_X>();
    case 4:
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_4_X>();
    case 5:
        return std::make_unique<SafetyProProtocolCommand_t05_Ver1_0_X>();
    default:
        return std::make_unique<SafetyProProtocolCommand_t05_Ver1_1_X>();
    }
}

// Counts the result signals (every signal of the reply decoders but the error reports).
class SignalCounter : public QObject
{
public:
    explicit SignalCounter(QObject *decoder)
    {
        const QMetaObject *meta = decoder->metaObject();
        const int slot = staticMetaObject.indexOfMethod("deleteLater()");
        for (int i = SafetyProtocolCommand::staticMetaObject.methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray name = method.name();
            if (name == "error" || name == "areaWriteCommanderrorDetected" || name == "settingWriteCommanderrorDetected"
                || name == "settingModeCommandFailed" || name == "versionTypeInvalid" || name == "flashUpdateIncompleted")
                continue;
            QMetaObject::connect(decoder, i, this, slot, Qt::DirectConnection);
        }
    }
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override
    {
        // Every connected signal arrives here in place of the slot.
        if (call == QMetaObject::InvokeMetaMethod) {
            ++results;
            return -1;
        }
        return QObject::qt_metacall(call, id, arguments);
    }
    int results = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    SafetyProtocolCommand::registerMetaTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 16384)
        return 0;
    const ReceivedEventArgs reply(FuzzSupport::bytes(data + 1, 2), FuzzSupport::bytes(data + 3, size - 3));
    const std::unique_ptr<SafetyProtocolCommand_t05> decoder = decoderOf(data[0]);
    SignalCounter counter(decoder.get());
    if (!decoder->decodeReply(reply))
        FuzzSupport::require(counter.results == 0);
    return 0;
}
