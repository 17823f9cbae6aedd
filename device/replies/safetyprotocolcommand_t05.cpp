/*
 * Routes a reply by its two-letter command to a decoder and turns its payload into a signal. The
 * decoders share a few helpers that check the length first, then the status, and cut out the data
 * only after that; subclasses change a block's size or layout by overriding the decoder and
 * calling the same helpers. Read replies carry their status near the front, while write replies
 * echo the written block and end with the status. Settings blocks have a second routing step by
 * sub-code, which reports unknown codes back to its caller so that further blocks can be tried.
 */
#include "device/replies/safetyprotocolcommand_t05.h"

#include "device/frames/safetyprotocolformat.h"

namespace {
// The lengths here count the whole reply, except respTimeLength, which is the table alone. Area
// data takes 4 characters for each of 1081 steps, 4324 in all: 4329 = 1 + 2 + 2 + 4324, and the
// reference reply has no region character.
constexpr int areaReplyLength = 4329;  // region character, area, status, area data
constexpr int refAreaReplyLength = 4328;
constexpr int respTimeLength = 256;
constexpr int sensorDataLength = 4367;
constexpr int detectionLogLength = 1924;
constexpr int collectionLength = 4100;
}

SafetyProtocolCommand_t05::SafetyProtocolCommand_t05(QObject *parent)
    : SafetyProtocolCommand(parent)
{
}

bool SafetyProtocolCommand_t05::decodeReply(const ReceivedEventArgs &reply)
{
    using Decoder = bool (SafetyProtocolCommand_t05::*)(const ReceivedEventArgs &);
    struct Route {
        const char *command;
        Decoder decoder;
    };
    // The table is built once and shared by all instances. Calls through a pointer to a virtual
    // member still reach the override, so a subclass changes a decoder without touching the table.
    static const Route routes[] = {
        {"NM", &SafetyProtocolCommand_t05::decodeNormalModeReply},
        {"SM", &SafetyProtocolCommand_t05::decodeSettingModeReply},
        {"UW", &SafetyProtocolCommand_t05::decodePasswordChangeReply},
        {"DS", &SafetyProtocolCommand_t05::decodeDefaultSettingsReply},
        {"VR", &SafetyProtocolCommand_t05::decodeVersionReply},
        {"FS", &SafetyProtocolCommand_t05::decodeFlashStartReply},
        {"FE", &SafetyProtocolCommand_t05::decodeFlashEndReply},
        {"WW", &SafetyProtocolCommand_t05::decodeWarnAreaWrite},
        {"PW", &SafetyProtocolCommand_t05::decodeProtAreaWrite},
        {"MW", &SafetyProtocolCommand_t05::decodeMutAreaWrite},
        {"RW", &SafetyProtocolCommand_t05::decodeRefAreaWrite},
        {"OW", &SafetyProtocolCommand_t05::decodeRespTimeWrite},
        {"WR", &SafetyProtocolCommand_t05::decodeWarnAreaRead},
        {"PR", &SafetyProtocolCommand_t05::decodeProtAreaRead},
        {"MR", &SafetyProtocolCommand_t05::decodeMutAreaRead},
        {"RR", &SafetyProtocolCommand_t05::decodeRefAreaRead},
        {"OR", &SafetyProtocolCommand_t05::decodeRespTimeRead},
        {"SR", &SafetyProtocolCommand_t05::decodeSettingsRead},
        {"SW", &SafetyProtocolCommand_t05::decodeSettingsWrite},
        {"AR", &SafetyProtocolCommand_t05::decodeSensorData},
        {"EC", &SafetyProtocolCommand_t05::decodeErrorClearReply},
        {"ER", &SafetyProtocolCommand_t05::decodeErrorLogReply},
        {"DC", &SafetyProtocolCommand_t05::decodeDetectionLogClear},
        {"DL", &SafetyProtocolCommand_t05::decodeDetectionLogRead},
        {"CC", &SafetyProtocolCommand_t05::decodeCrcCalculationReply},
        {"SI", &SafetyProtocolCommand_t05::decodeSensorInformation},
        {"CV", &SafetyProtocolCommand_t05::decodeContamiVersion},
        {"CR", &SafetyProtocolCommand_t05::decodeCollectionData},
        {"CW", &SafetyProtocolCommand_t05::decodeCorrectionWrite},
    };
    for (const Route &route : routes) {
        if (reply.command == route.command)
            return (this->*route.decoder)(reply);
    }
    // Reached only when no route matched; the status is left empty because the layout of an
    // unknown reply is not known.
    emit errorDetected(UnknownCommand, reply, QByteArray());
    return false;
}

int SafetyProtocolCommand_t05::stepCountOfResolution(int resolution)
{
    // Each level halves the number of intervals, and both end points count: 1080 / 2 + 1 = 541 and
    // 1080 / 4 + 1 = 271. An unknown level gives 0, which callers must not take for a valid scan
    // size.
    switch (resolution) {
    case 0:
        return 1081;
    case 1:
        return 541;
    case 2:
        return 271;
    default:
        return 0;
    }
}

int SafetyProtocolCommand_t05::blockOffset(const QByteArray &subCode, const QByteArray &first)
{
    // Only the second character counts, and each block covers 32 entries: with first "0A",
    // sub-code "0C" gives 2 * 32 = 64. Both codes need at least two characters and must lie in one
    // unbroken run, since '9' and 'A' are not neighbours in ASCII.
    return (subCode.at(1) - first.at(1)) * 32;
}

int SafetyProtocolCommand_t05::warningRegionId(char region)
{
    // Regions count from '1' in the reply and from 0 in the program: '1' gives 0 and '2' gives 1.
    // Both '0' and a character that is no digit give -1.
    return (region >= '0' && region <= '9' ? region - '0' : 0) - 1;
}

bool SafetyProtocolCommand_t05::checkTotal(const ReceivedEventArgs &reply, int total)
{
    // rejectLength runs only on a mismatch; it reports the error and supplies the false result.
    return reply.data.size() == total || rejectLength(reply);
}

bool SafetyProtocolCommand_t05::checkLengthAndStatus(const ReceivedEventArgs &reply, int total, int statusAt)
{
    // The length has to be settled first, as it guarantees that the status position lies inside
    // the payload.
    if (!checkTotal(reply, total))
        return false;
    const QByteArray status = reply.data.mid(statusAt, 2);
    return checkReplyStatus(status, true) || rejectStatus(reply, status);
}

bool SafetyProtocolCommand_t05::checkWithSubCode(const ReceivedEventArgs &reply, int total, const QByteArray &subCode)
{
    if (!checkLengthAndStatus(reply, total, 2))
        return false;
    // Compared last, so a reply with a refused status is reported as a status error even when its
    // sub-code is wrong too.
    if (reply.data.left(2) != subCode) {
        emit errorDetected(UnknownSubHeader, reply, reply.data.mid(2, 2));
        return false;
    }
    return true;
}

bool SafetyProtocolCommand_t05::decodeWriteReply(const ReceivedEventArgs &reply, SendData &sendData, int headerLength,
                                                 int dataLength)
{
    // The total is header, echoed block and 2 status characters; a general settings write gives 2
    // + 8 + 2 = 12. sendData is filled only after both checks, so it stays as the caller made it
    // on failure.
    if (reply.data.size() != headerLength + dataLength + 2)
        return rejectLength(reply);
    const QByteArray status = reply.data.right(2);
    if (!checkReplyStatus(status, true))
        return rejectStatus(reply, status);
    sendData.header = reply.data.left(headerLength);
    sendData.data = reply.data.mid(headerLength, dataLength);
    return true;
}

bool SafetyProtocolCommand_t05::decodeAreaWrite(const ReceivedEventArgs &reply, int headerLength, int dataLength,
                                                void (SafetyProtocolCommand::*done)(SafetyProtocolCommand::SendData))
{
    SendData sendData;
    // A disabled region goes out without area data and the scanner echoes none: a region
    // it cleared.
    const bool cleared = reply.data.size() == headerLength + 2;
    // With a 3-character header, a cleared region answers with 5 characters, and 0 is then the
    // expected data length. Any size other than this or the full one fails as a length error.
    if (!decodeWriteReply(reply, sendData, headerLength, cleared ? 0 : dataLength)) {
        // Follows the errorDetected already raised by decodeWriteReply: that one describes the
        // reply, this one tells listeners that the area write failed.
        emit areaWriteCommanderrorDetected();
        return false;
    }
    // A signal is an ordinary member function, so it can be passed as a pointer and emitted here;
    // this lets one routine serve the four area types.
    emit(this->*done)(sendData);
    return true;
}

bool SafetyProtocolCommand_t05::decodeBlockWrite(const ReceivedEventArgs &reply, int headerLength, int dataLength)
{
    SendData sendData;
    // dataLength excludes the header and the status. A caller that passes the whole reply length
    // would have each reply refused.
    if (!decodeWriteReply(reply, sendData, headerLength, dataLength)) {
        emit settingWriteCommanderrorDetected();
        return false;
    }
    emit settingWriteCommandDone(sendData);
    return true;
}

bool SafetyProtocolCommand_t05::decodeProtAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeAreaWrite(reply, 3, areaDataLength, &SafetyProtocolCommand::protAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05::decodeWarnAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeAreaWrite(reply, 3, areaDataLength, &SafetyProtocolCommand::warnAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05::decodeMutAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeAreaWrite(reply, 3, areaDataLength, &SafetyProtocolCommand::mutAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05::decodeRefAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeAreaWrite(reply, 2, areaDataLength, &SafetyProtocolCommand::refAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05::writeResponseTimes(const ReceivedEventArgs &reply, int tableLength)
{
    SendData sendData;
    // A failure uses the signal of the settings writes, while success has a signal of its own.
    if (!decodeWriteReply(reply, sendData, 2, tableLength)) {
        emit settingWriteCommanderrorDetected();
        return false;
    }
    emit respTimeWriteCommandDone(sendData);
    return true;
}

bool SafetyProtocolCommand_t05::readResponseTimes(const ReceivedEventArgs &reply, int tableLength)
{
    // The 4 added characters are the sub-code and the status, so a 256-character table makes a
    // reply of 260.
    if (!checkLengthAndStatus(reply, tableLength + 4, 2))
        return false;
    emit respTimeReadCommandDone(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::decodeRespTimeWrite(const ReceivedEventArgs &reply)
{
    return writeResponseTimes(reply, respTimeLength);
}

bool SafetyProtocolCommand_t05::decodeRespTimeRead(const ReceivedEventArgs &reply)
{
    return readResponseTimes(reply, respTimeLength);
}

bool SafetyProtocolCommand_t05::readBlock(const ReceivedEventArgs &reply, int total,
                                          void (SafetyProtocolCommand::*done)(QByteArray))
{
    // Tests the length alone. The status has its own test in checkSettingsReadStatus, which must
    // come before this call, because the sub-code and status are dropped from the data handed on.
    if (!checkTotal(reply, total)) {
        return false;
    }
    emit(this->*done)(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::parseProtAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args)
{
    // The status sits at position 3, behind one region character and two area characters. args is
    // written only after this check, so a refused reply leaves it unchanged.
    if (!checkLengthAndStatus(reply, areaReplyLength, 3))
        return false;
    // Any region character but '0' counts as dual. The area number is hexadecimal: a payload
    // starting "10A00" is dual, area 10, status "00".
    args.dual = reply.data.at(0) != '0';
    args.areaIndex = hexToInt(reply.data.mid(1, 2), 0, false);
    args.regionData = reply.data.mid(5);
    args.rawData = args.regionData;
    return true;
}

bool SafetyProtocolCommand_t05::parseMutAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args)
{
    // The qualified name switches virtual dispatch off. An override of parseProtAreaReply in a
    // subclass therefore changes protection reads but leaves muting reads with this layout.
    return SafetyProtocolCommand_t05::parseProtAreaReply(reply, args);
}

bool SafetyProtocolCommand_t05::decodeProtAreaRead(const ReceivedEventArgs &reply)
{
    RegionDataArgs args;
    // The parser is virtual and does the checks; this method only emits. A subclass with another
    // reply layout can replace the parser and keep the signal handling.
    if (!parseProtAreaReply(reply, args))
        return false;
    emit protAreaReadCommandDone(args);
    return true;
}

bool SafetyProtocolCommand_t05::decodeMutAreaRead(const ReceivedEventArgs &reply)
{
    RegionDataArgs args;
    if (!parseMutAreaReply(reply, args))
        return false;
    emit mutAreaReadCommandDone(args);
    return true;
}

bool SafetyProtocolCommand_t05::decodeWarnAreaRead(const ReceivedEventArgs &reply)
{
    if (!checkLengthAndStatus(reply, areaReplyLength, 3))
        return false;
    RegionDataArgs args;
    // The layout is that of a protection reply, but the first character selects one of several
    // warning regions, so it becomes a region number instead of the dual flag.
    args.regionId = warningRegionId(reply.data.at(0));
    args.areaIndex = hexToInt(reply.data.mid(1, 2), 0, false);
    args.regionData = reply.data.mid(5);
    args.rawData = args.regionData;
    emit warnAreaReadCommandDone(args);
    return true;
}

bool SafetyProtocolCommand_t05::decodeRefAreaRead(const ReceivedEventArgs &reply)
{
    if (!checkLengthAndStatus(reply, refAreaReplyLength, 2))
        return false;
    // Without a region character the type takes positions 0 and 1, the status 2 and 3, and the
    // area data starts at 4.
    emit refAreaReadCommandDone(hexToInt(reply.data.left(2), 0, false), reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::decodeSensorData(const ReceivedEventArgs &reply)
{
    if (!checkWithSubCode(reply, sensorDataLength, "00"))
        return false;
    emit sensorDataReadCommandDone(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::decodeSensorInformation(const ReceivedEventArgs &reply)
{
    // This generation refuses the command as unknown; a subclass whose firmware answers it
    // overrides the method.
    emit errorDetected(UnknownCommand, reply, QByteArray());
    return false;
}

bool SafetyProtocolCommand_t05::decodeContamiVersion(const ReceivedEventArgs &reply)
{
    emit errorDetected(UnknownCommand, reply, QByteArray());
    return true;
}

bool SafetyProtocolCommand_t05::decodeDetectionLogRead(const ReceivedEventArgs &reply)
{
    if (!checkWithSubCode(reply, detectionLogLength, "00"))
        return false;
    emit detectionLogReadCommandDone(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05::decodeDetectionLogClear(const ReceivedEventArgs &reply)
{
    // The sub-code is not compared here, only the length and the status.
    if (!checkLengthAndStatus(reply, 4, 2))
        return false;
    emit detectionLogClearCommandDone();
    return true;
}

bool SafetyProtocolCommand_t05::decodeCollectionData(const ReceivedEventArgs &reply)
{
    // Checking is kept apart from parsing, so that a subclass can accept other sub-codes and still
    // use parseCollectionValues.
    if (!checkWithSubCode(reply, collectionLength, "10"))
        return false;
    return parseCollectionValues(reply);
}

bool SafetyProtocolCommand_t05::parseCollectionValues(const ReceivedEventArgs &reply)
{
    // Relies on the caller for the length and status checks. 4100 - 4 = 4096 characters give 1024
    // values of 4 hexadecimal digits each.
    QByteArray values = reply.data.mid(4, collectionLength - 4);
    QVector<int> datas;
    datas.reserve(values.size() / 4);
    // The bound needs four characters left, so an incomplete group at the end would be dropped and
    // not read as a smaller number.
    for (int at = 0; at + 4 <= values.size(); at += 4)
        datas.append(hexToInt(values.mid(at, 4), 0, false));
    emit collectionDataReadCommandDone(datas);
    return true;
}

bool SafetyProtocolCommand_t05::decodeCorrectionWrite(const ReceivedEventArgs &reply)
{
    // Here the status closes the reply, at position 4098 of 4100. The signal carries the whole
    // payload, so listeners also receive the leading characters and the status.
    if (!checkLengthAndStatus(reply, collectionLength, collectionLength - 2))
        return false;
    emit correctionDataWriteCommandDone(reply.data);
    return true;
}

// Settings blocks "00" to "09", shared by every generation.

bool SafetyProtocolCommand_t05::decodeGeneSettingRead(const ReceivedEventArgs &reply)
{
    // The read lengths of these blocks are totals and the write lengths are data only, so the two
    // differ by 4: 12 here and 8 in decodeGeneSettingWrite. A change to a block's size has to be
    // made in both.
    return readBlock(reply, 12, &SafetyProtocolCommand::geneSettingReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeProjInfoRead(const ReceivedEventArgs &reply)
{
    if (!checkTotal(reply, 4484))
        return false;
    // Emitted directly because this signal takes a second argument, which readBlock cannot supply.
    // It is the first area of the block, 0 here.
    emit projInfoReadCommandDone(reply.data.mid(4), 0);
    return true;
}

bool SafetyProtocolCommand_t05::decodeAreaSeqRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 2054, &SafetyProtocolCommand::areaSeqReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeEdmRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 16, &SafetyProtocolCommand::edmReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeInterlockRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 16, &SafetyProtocolCommand::interlockReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeRefMoniRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 10, &SafetyProtocolCommand::refMoniReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeMutingRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 36, &SafetyProtocolCommand::mutingReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeMasSlaRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 12, &SafetyProtocolCommand::masSlaReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeEncInputRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 1064, &SafetyProtocolCommand::encInputReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeAddressRead(const ReceivedEventArgs &reply)
{
    // 40 = 4 + 36. A firmware with a longer address block overrides this method together with
    // decodeAddressWrite.
    return readBlock(reply, 40, &SafetyProtocolCommand::addressReadCommandDone);
}

bool SafetyProtocolCommand_t05::decodeGeneSettingWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 8);
}

bool SafetyProtocolCommand_t05::decodeProjInfoWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 4480);
}

bool SafetyProtocolCommand_t05::decodeAreaSeqWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 2050);
}

bool SafetyProtocolCommand_t05::decodeEdmWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 12);
}

bool SafetyProtocolCommand_t05::decodeInterlockWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 12);
}

bool SafetyProtocolCommand_t05::decodeRefMoniWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 6);
}

bool SafetyProtocolCommand_t05::decodeMutingWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 32);
}

bool SafetyProtocolCommand_t05::decodeMasSlaWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 8);
}

bool SafetyProtocolCommand_t05::decodeEncInputWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 1060);
}

bool SafetyProtocolCommand_t05::decodeAddressWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 36);
}

bool SafetyProtocolCommand_t05::checkSettingsReadStatus(const ReceivedEventArgs &reply)
{
    // Settings reads carry the status right after the sub-code, whatever the block. It can
    // therefore be tested before the block, and so the expected length, is known.
    const QByteArray status = reply.data.mid(2, 2);
    return checkReplyStatus(status, true) || rejectStatus(reply, status);
}

bool SafetyProtocolCommand_t05::rejectUnknownReadBlock(const ReceivedEventArgs &reply)
{
    // For a sub-code that no router recognised; the status goes along so that the report shows
    // what the scanner answered.
    emit errorDetected(UnknownSubHeader, reply, reply.data.mid(2, 2));
    return false;
}

bool SafetyProtocolCommand_t05::rejectUnknownWriteBlock(const ReceivedEventArgs &reply)
{
    // A write reply has its status at the end, and the length of an unknown block cannot be told,
    // so it is taken from the right.
    emit errorDetected(UnknownSubHeader, reply, reply.data.right(2));
    return false;
}

bool SafetyProtocolCommand_t05::routeCommonBlockRead(const QByteArray &subCode, const ReceivedEventArgs &reply,
                                                     bool *known)
{
    *known = true;
    // known tells two kinds of false apart. If it is true, the block was recognised and its
    // decoder has already reported the error; if false, nothing was reported, and the caller can
    // try its own sub-codes or reject the reply. The pointer must not be null, as it is written
    // without a test.
    if (subCode == "00")
        return decodeGeneSettingRead(reply);
    if (subCode == "01")
        return decodeProjInfoRead(reply);
    if (subCode == "02")
        return decodeAreaSeqRead(reply);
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
    if (subCode == "08")
        return decodeEncInputRead(reply);
    if (subCode == "09")
        return decodeAddressRead(reply);
    *known = false;
    return false;
}

bool SafetyProtocolCommand_t05::routeCommonBlockWrite(const QByteArray &subCode, const ReceivedEventArgs &reply,
                                                      bool *known)
{
    *known = true;
    // Same contract as routeCommonBlockRead: the result counts only when known is true. Blocks
    // whose decoder is virtual reach the override of the subclass, so a changed length needs no
    // new entry here.
    if (subCode == "00")
        return decodeGeneSettingWrite(reply);
    if (subCode == "01")
        return decodeProjInfoWrite(reply);
    if (subCode == "02")
        return decodeAreaSeqWrite(reply);
    if (subCode == "03")
        return decodeEdmWrite(reply);
    if (subCode == "04")
        return decodeInterlockWrite(reply);
    if (subCode == "05")
        return decodeRefMoniWrite(reply);
    if (subCode == "06")
        return decodeMutingWrite(reply);
    if (subCode == "07")
        return decodeMasSlaWrite(reply);
    if (subCode == "08")
        return decodeEncInputWrite(reply);
    if (subCode == "09")
        return decodeAddressWrite(reply);
    *known = false;
    return false;
}
