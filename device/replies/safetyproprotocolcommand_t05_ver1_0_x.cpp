/*
 * Decodes settings, area and sensor replies for one scanner command set, on top of the 2.4 decoder
 * it derives from. A settings reply is routed by its first two characters; a read handler then
 * checks the length, cuts the leading characters and emits the rest through a signal. Returning
 * true lets the engine move on, while false makes it send the request again. Region reads share
 * one parser, and each caller then adds what the first character means to it.
 */
#include "device/replies/safetyproprotocolcommand_t05_ver1_0_x.h"

#include "device/frames/safetyprotocolformat.h"

#include <initializer_list>

namespace {
// 1 + 2 + 1 characters stand before the two status characters, hence the status offset 4 passed
// with region replies.
constexpr int regionHeader = 6;      // region character, area, one character, status
constexpr int regionParameters = 7;  // on delay, off delay, detection width index, rain filter
constexpr int regionReplyLength = regionHeader + regionParameters + SafetyProtocolCommand_t05::areaDataLength;
// Without the 6 header characters that the read length counts; the parameters and the step table
// are in both.
constexpr int regionWriteLength = regionParameters + SafetyProtocolCommand_t05::areaDataLength;
constexpr int proSensorDataLength = 4399;
// The total includes the 4 leading characters, so 91 of these 95 reach the receiver.
constexpr int sensorInformationLength = 95;
constexpr int contamiVersionLength = 8;
constexpr int proCollectionLength = 4100;

bool isOneOf(const QByteArray &subCode, std::initializer_list<const char *> codes)
{
    for (const char *code : codes) {
        // QByteArray compares the text here, not the pointers, and the whole of it: a sub-code cut
        // short to one character matches none.
        if (subCode == code)
            return true;
    }
    return false;
}
}

SafetyProProtocolCommand_t05_Ver1_0_X::SafetyProProtocolCommand_t05_Ver1_0_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_4_X(parent)
{
}

// Returns the zero-based number of the first pattern in a block, counting two patterns to each: 1B
// gives 0, 1C gives 2, 1D gives 4 and 1E gives 6. For other sub-codes it returns -1, so the
// dispatchers also use it as their test.
int SafetyProProtocolCommand_t05_Ver1_0_X::encoder2FirstPattern(const QByteArray &subCode)
{
    static const char *const codes[] = {"1B", "1C", "1D", "1E"};
    for (int i = 0; i < 4; ++i) {
        if (subCode == codes[i])
            return 2 * i;
    }
    return -1;
}

// Here the numbers go up by one per block: 1F gives 0 and 22 gives 3, with -1 again for a sub-code
// that is not in the table.
int SafetyProProtocolCommand_t05_Ver1_0_X::encoder4Pattern(const QByteArray &subCode)
{
    static const char *const codes[] = {"1F", "20", "21", "22"};
    for (int i = 0; i < 4; ++i) {
        if (subCode == codes[i])
            return i;
    }
    return -1;
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeSettingsRead(const ReceivedEventArgs &reply)
{
    // The status is checked once for all blocks before the routing, so the encoder handlers below
    // check only the total length.
    if (!checkSettingsReadStatus(reply))
        return false;
    const QByteArray subCode = reply.data.left(2);
    if (subCode == "00")
        return decodeGeneSettingRead(reply);
    if (subCode == "01")
        return decodeProjInfoRead(reply);
    if (subCode == "03")
        return decodeEdmRead(reply);
    if (subCode == "04")
        return decodeInterlockRead(reply);
    if (subCode == "05")
        return decodeRefMoniRead(reply);
    if (subCode == "06")
        return decodeMutingRead(reply);
    if (subCode == "07")
        return decodeMasSlaRead(reply);
    if (subCode == "09")
        return decodeAddressRead(reply);
    if (subCode == "0C")
        return decodeAuxOutputRead(reply);
    if (isOneOf(subCode, {"0D", "0E", "0F"}))
        return decodeProjInfoBlockRead(reply, blockOffset(subCode, "0C"));
    if (isOneOf(subCode, {"10", "11", "12", "13"}))
        return decodeAreaSeqBlockRead(reply, blockOffset(subCode, "10"));
    if (subCode == "14")
        return decodeNanoSegLaserOffRead(reply);
    if (subCode == "18")
        return decodeConfigIdRead(reply);
    if (subCode == "19")
        return decodeEncoderPatternCommentRead(reply);
    if (subCode == "1A")
        return decodeGeneralEncoderInputRead(reply);
    if (encoder2FirstPattern(subCode) >= 0)
        return decodeEncoder2InputRead(reply, encoder2FirstPattern(subCode));
    if (encoder4Pattern(subCode) >= 0)
        return decodeEncoder4InputRead(reply, encoder4Pattern(subCode));
    // Among them "02", "08", "0A", "0B" and "15" to "17", which RV firmware 2.4 has.
    return rejectUnknownReadBlock(reply);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeSettingsWrite(const ReceivedEventArgs &reply)
{
    // The encoder sub-codes are taken out first; what is left goes to the 2.4 decoder.
    const QByteArray subCode = reply.data.left(2);
    if (subCode == "19")
        return decodeEncoderPatternCommentWrite(reply);
    if (subCode == "1A")
        return decodeGeneralEncoderInputWrite(reply);
    if (encoder2FirstPattern(subCode) >= 0)
        return decodeEncoder2InputWrite(reply);
    if (encoder4Pattern(subCode) >= 0)
        return decodeEncoder4InputWrite(reply);
    return SafetyProtocolCommand_t05_Ver2_4_X::decodeSettingsWrite(reply);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeRefMoniRead(const ReceivedEventArgs &reply)
{
    // 12 is 4 characters of sub-code and status plus 8 of data.
    return readBlock(reply, 12, &SafetyProtocolCommand::refMoniReadCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeMasSlaRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 14, &SafetyProtocolCommand::masSlaReadCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeRefMoniWrite(const ReceivedEventArgs &reply)
{
    // Decoded as the general settings are: the same 8 characters of data.
    return decodeGeneSettingWrite(reply);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeMasSlaWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 10);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeNanoSegLaserOffWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 260);
}

// Read totals exceed the data length of the matching write by the 4 leading characters: 264
// against 260 here, and likewise 14 and 10, 1028 and 1024, 466 and 462, 2564 and 2560, 4988 and
// 4984. Change both sides of a pair together.
bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeNanoSegLaserOffRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 264, &SafetyProtocolCommand::nanoSegLaserOffReadCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeEncoderPatternCommentRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 1028, &SafetyProtocolCommand::encoderPatternCommentCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeGeneralEncoderInputRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 466, &SafetyProtocolCommand::generalEncoderInputCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeEncoder2InputRead(const ReceivedEventArgs &reply, int firstPattern)
{
    if (!checkTotal(reply, 2564))
        return false;
    // Emitted directly, not through readBlock, because this signal carries the pattern number
    // beside the data.
    emit encoder2InputSettingCommandDone(reply.data.mid(4), firstPattern);
    return true;
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeEncoder4InputRead(const ReceivedEventArgs &reply, int pattern)
{
    if (!checkTotal(reply, 4988))
        return false;
    emit encoder4InputSettingCommandDone(reply.data.mid(4), pattern);
    return true;
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeEncoderPatternCommentWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 1024);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeGeneralEncoderInputWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 462);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeEncoder2InputWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 2560);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeEncoder4InputWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 4984);
}

// Fills what protection and warning regions have in common. Nothing is written to args when the
// check fails, and the fixed offsets below rely on that check. The region character at position 0
// is left to the callers, since it means something different to each.
bool SafetyProProtocolCommand_t05_Ver1_0_X::parseRegionRead(const ReceivedEventArgs &reply, RegionDataArgs &args)
{
    if (!checkLengthAndStatus(reply, regionReplyLength, 4))
        return false;
    args.areaIndex = hexToInt(reply.data.mid(1, 2), 0, false);
    // No resolution is read from this reply; 0 stands for the full table of 1081 steps.
    args.resolution = 0;
    // The parameters follow the header as hexadecimal digits: 0A at positions 6 and 7 is an on
    // delay of 10.
    args.onDelay = hexToInt(reply.data.mid(6, 2), 0, false);
    args.offDelay = hexToInt(reply.data.mid(8, 2), 0, false);
    args.minDetectionWidth = hexToInt(reply.data.mid(10, 2), 0, false);
    args.rainFilter = hexToInt(reply.data.mid(12, 1), 0, false) != 0;
    // The step table starts at 6 + 7 = 13.
    args.regionData = reply.data.mid(regionHeader + regionParameters);
    // Starts at 6, so unlike regionData it keeps the 7 parameter characters in front of the steps.
    args.rawData = reply.data.mid(regionHeader);
    return true;
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::parseProtAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args)
{
    if (!parseRegionRead(reply, args))
        return false;
    // Any region character but 0 marks the second region; reading it needs the length check
    // already passed in parseRegionRead.
    args.dual = reply.data.at(0) != '0';
    return true;
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeWarnAreaRead(const ReceivedEventArgs &reply)
{
    RegionDataArgs args;
    if (!parseRegionRead(reply, args))
        return false;
    // The same first character selects the warning region here, and dual keeps its default.
    args.regionId = warningRegionId(reply.data.at(0));
    emit warnAreaReadCommandDone(args);
    return true;
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeProtAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeAreaWrite(reply, 4, regionWriteLength, &SafetyProtocolCommand::protAreaWriteCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeWarnAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeAreaWrite(reply, 4, regionWriteLength, &SafetyProtocolCommand::warnAreaWriteCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeSensorData(const ReceivedEventArgs &reply)
{
    return readWithSubCode(reply, proSensorDataLength, &SafetyProtocolCommand::sensorDataReadCommandDone);
}

// Shared by the replies whose sub-code must be 00. The total covers the whole reply data, and the
// signal to emit is handed in as a member pointer, so a new reply of this form needs only its
// length and signal.
bool SafetyProProtocolCommand_t05_Ver1_0_X::readWithSubCode(const ReceivedEventArgs &reply, int total,
                                                            void (SafetyProtocolCommand::*done)(QByteArray))
{
    if (!checkWithSubCode(reply, total, "00")) {
        return false;
    }
    // The emit macro expands to nothing; this is a plain call through the pointer, without
    // sub-code and status.
    emit(this->*done)(reply.data.mid(4));
    return true;
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeSensorInformation(const ReceivedEventArgs &reply)
{
    return readWithSubCode(reply, sensorInformationLength, &SafetyProtocolCommand::sensorInformationDataReadCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeContamiVersion(const ReceivedEventArgs &reply)
{
    return readWithSubCode(reply, contamiVersionLength, &SafetyProtocolCommand::contamiVersionDataReadCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_0_X::decodeCollectionData(const ReceivedEventArgs &reply)
{
    // Length and status come first, so a sub-code is judged only in a reply of the full 4100
    // characters.
    if (!checkLengthAndStatus(reply, proCollectionLength, 2))
        return false;
    if (!isOneOf(reply.data.left(2), {"14", "15"})) {
        // Reports the status characters at positions 2 and 3 along with the reply; the false
        // result then counts as a reception failure.
        emit errorDetected(UnknownSubHeader, reply, reply.data.mid(2, 2));
        return false;
    }
    return parseCollectionValues(reply);
}
