/*
 * Builds a handful of command strings and decodes the replies whose form does not depend on the
 * firmware family. A decoder checks length and status, then emits one signal with the outcome. It
 * returns true when the reply counts as answered, which includes some refusals, and false after
 * reporting an error through errorDetected. Nothing is stored between replies, so the decoders can
 * run in any order.
 */
#include "device/replies/safetyprotocolcommand.h"

#include "device/frames/safetyprotocolformat.h"
#include "device/generators/safetycommandgenerator.h"

namespace {
// Both bounds are inclusive and count the whole reply, with the sub-code and status in front of
// the version text.
constexpr int versionMinLength = 111;
constexpr int versionMaxLength = 119;
constexpr int errorLog01Length = 516;
constexpr int errorLog02Length = 1028;

QByteArray passwordField(const QString &password)
{
    // Cuts before it pads, so the field has exactly 8 characters: "1234" becomes "12340000", and
    // an empty password becomes eight zeros. "1234" and "12340" therefore give the same field.
    return password.left(SafetyProtocolCommand::passwordLength)
        .leftJustified(SafetyProtocolCommand::passwordLength, QLatin1Char('0'))
        .toUtf8();
}
}

SafetyProtocolCommand::SafetyProtocolCommand(QObject *parent)
    : AbstractProtocolCommand(parent)
{
    registerMetaTypes();
}

void SafetyProtocolCommand::registerMetaTypes()
{
    // The static initialiser runs the lambda once, however many decoders are built. Queued
    // connections look argument types up by name, so the strings must match the spelling in the
    // signal declarations, typedef names included.
    static const bool registered = [] {
        qRegisterMetaType<SafetyProtocolCommand::SendData>("SafetyProtocolCommand::SendData");
        qRegisterMetaType<SafetyProtocolCommand::ConfirmStatus>("SafetyProtocolCommand::ConfirmStatus");
        qRegisterMetaType<FromAreaType>("FromAreaType");
        qRegisterMetaType<EncoderParameterType>("EncoderParameterType");
        qRegisterMetaType<QVector<int>>("QVector<int>");
        RegionDataArgs::registerMetaType();
        ZoneDataArgs::registerMetaType();
        return true;
    }();
    Q_UNUSED(registered)
}

QByteArray SafetyProtocolCommand::settingModeCommand(const QString &password)
{
    return "SM" + passwordField(password);
}

QByteArray SafetyProtocolCommand::passwordChangeCommand(const QString &password)
{
    return "UW00" + passwordField(password);
}

QByteArray SafetyProtocolCommand::defaultSettingsCommand(const QByteArray &argument)
{
    return "DS" + argument;
}

QByteArray SafetyProtocolCommand::versionReadCommand()
{
    return QByteArrayLiteral("VR00");
}

QByteArray SafetyProtocolCommand::flashStartCommand()
{
    return QByteArrayLiteral("FS00");
}

QByteArray SafetyProtocolCommand::flashEndCommand(ConfirmStatus status)
{
    return "FE" + toFixedHex(int(status), 2);
}

QByteArray SafetyProtocolCommand::sensorDataCommand()
{
    return QByteArrayLiteral("AR00");
}

QByteArray SafetyProtocolCommand::sensorInformationCommand()
{
    return QByteArrayLiteral("SI00");
}

QString SafetyProtocolCommand::statusCode(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("66");
    case 1:
        return QStringLiteral("67");
    case 2:
        return QStringLiteral("60");
    case 3:
        return QStringLiteral("90");
    default:
        return QString();
    }
}

bool SafetyProtocolCommand::checkReplyStatus(const QByteArray &status, bool strict)
{
    // Takes "47" as an example: strict refuses it, lenient lets it pass. A refusal already emits
    // error here, so a caller that goes on to rejectStatus raises a second signal, errorDetected,
    // for the same reply.
    const bool accepted = status == "00" || status == "66" || status == "67" || (!strict && status != "60");
    if (!accepted)
        emit error(QStringLiteral("status error"), QString::fromLatin1(status));
    return accepted;
}

bool SafetyProtocolCommand::rejectLength(const ReceivedEventArgs &reply)
{
    emit errorDetected(CommandLengthError, reply, QByteArray());
    return false;
}

bool SafetyProtocolCommand::rejectStatus(const ReceivedEventArgs &reply, const QByteArray &status)
{
    emit errorDetected(StatusError, reply, status);
    return false;
}

bool SafetyProtocolCommand::checkShortReply(const ReceivedEventArgs &reply)
{
    if (reply.data.size() != 4)
        return rejectLength(reply);
    const QByteArray status = reply.data.right(2);
    if (!checkReplyStatus(status, true))
        return rejectStatus(reply, status);
    return true;
}

bool SafetyProtocolCommand::decodeNormalModeReply(const ReceivedEventArgs &reply)
{
    if (reply.data.size() != 4)
        return rejectLength(reply);
    const QByteArray status = reply.data.right(2);
    // "47" is reported by the check and accepted all the same.
    if (!checkReplyStatus(status, true) && status != "47")
        return rejectStatus(reply, status);
    emit normalModeCommandDone();
    return true;
}

bool SafetyProtocolCommand::decodeSettingModeReply(const ReceivedEventArgs &reply)
{
    if (reply.data.size() != 10)
        return rejectLength(reply);
    const QByteArray status = reply.data.right(2);
    // The lenient check leaves "60" as the one status that means a refused password. Of the
    // accepted ones, "66" is passed on as true and the others as false.
    if (!checkReplyStatus(status, false)) {
        // A refused password: answered, nothing to send again.
        emit settingModeCommandFailed();
        return true;
    }
    emit settingModeCommandDone(status == "66");
    return true;
}

bool SafetyProtocolCommand::decodePasswordChangeReply(const ReceivedEventArgs &reply)
{
    // 12 = 2 for the sub-code + 8 for the password field + 2 for the status.
    if (reply.data.size() != 12)
        return rejectLength(reply);
    const QByteArray status = reply.data.right(2);
    if (!checkReplyStatus(status, true))
        return rejectStatus(reply, status);
    emit passwordChangeCommandDone();
    return true;
}

bool SafetyProtocolCommand::decodeDefaultSettingsReply(const ReceivedEventArgs &reply)
{
    if (!checkShortReply(reply))
        return false;
    emit defaultSensorCommandDone();
    return true;
}

bool SafetyProtocolCommand::decodeFlashStartReply(const ReceivedEventArgs &reply)
{
    if (!checkShortReply(reply))
        return false;
    emit flashStartCommandDone();
    return true;
}

bool SafetyProtocolCommand::decodeFlashEndReply(const ReceivedEventArgs &reply)
{
    if (!checkShortReply(reply))
        return false;
    // The first two characters hold the end status and the last two the reply status. The range
    // test comes before the cast, so listeners receive only values the enum declares.
    const int status = hexToInt(reply.data.left(2), 0, false);
    if (status < Complete || status > ConfirmWithoutRestart) {
        // An end status we never send: reported, but the reply is answered.
        emit errorDetected(UnknownSubHeader, reply, reply.data.right(2));
        return true;
    }
    emit flashEndCommandDone(ConfirmStatus(status));
    return true;
}

bool SafetyProtocolCommand::decodeErrorClearReply(const ReceivedEventArgs &reply)
{
    if (!checkShortReply(reply))
        return false;
    emit errorClearCommandDone();
    return true;
}

bool SafetyProtocolCommand::decodeErrorLogReply(const ReceivedEventArgs &reply)
{
    // The status is tested before the length because the expected length depends on the sub-code.
    // A reply too short to hold a status yields a shorter string here, which the strict check
    // refuses.
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkReplyStatus(status, true))
        return rejectStatus(reply, status);
    const QByteArray subCode = reply.data.left(2);
    if (subCode == "01") {
        if (reply.data.size() != errorLog01Length)
            return rejectLength(reply);
        emit error01ReadCommandDone(reply.data.mid(4, errorLog01Length - 4));
        return true;
    }
    if (subCode == "02") {
        if (reply.data.size() != errorLog02Length)
            return rejectLength(reply);
        emit error02ReadCommandDone(reply.data.mid(4, errorLog02Length - 4));
        return true;
    }
    emit errorDetected(UnknownSubHeader, reply, status);
    return false;
}

bool SafetyProtocolCommand::decodeCrcCalculationReply(const ReceivedEventArgs &reply)
{
    if (!checkShortReply(reply))
        return false;
    emit crcCalculationCommandDone();
    return true;
}

bool SafetyProtocolCommand::decodeVersionReply(const ReceivedEventArgs &reply)
{
    const int size = reply.data.size();
    if (size < versionMinLength || size > versionMaxLength) {
        // A reply outside the length range may still be a valid answer: status "90" means the
        // version type is refused, and that is reported by its own signal instead of as a length
        // error. The size test keeps a truncated reply from being read as a status.
        const QByteArray status = size > 3 ? reply.data.mid(2, 2) : QByteArray();
        if (status == statusCode(3).toLatin1()) {
            emit versionTypeInvalid();
            return true;
        }
        return rejectLength(reply);
    }
    const QByteArray status = reply.data.mid(2, 2);
    if (!checkReplyStatus(status, true))
        return rejectStatus(reply, status);
    // These two statuses pass the check, so the version is still delivered. The flash warning goes
    // out first, and listeners know of it before the version arrives.
    if (status == "66" || status == "67")
        emit flashUpdateIncompleted();
    // Splitting keeps empty fields, so positions in the list stay fixed: "a,,b" gives three
    // entries.
    emit versionReadCommandDone(reply.data.mid(4).split(','));
    return true;
}
