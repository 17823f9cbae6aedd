/*
 * Decodes the replies whose layout differs from the earlier generations. Protection and warning
 * area replies carry a resolution digit, from which their expected length is worked out before
 * anything else is read. The settings blocks have fixed lengths, which are handed to the inherited
 * helpers; a read then emits its payload from position 4, and a write reports success or failure.
 * The routing by sub-code stays in the base classes.
 */
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"

#include "device/frames/safetyprotocolformat.h"

namespace {
// The region character is at position 0, the area at 1 and 2, the digit at 3 and the status at 4
// and 5, so the step data starts at 6.
constexpr int resolvedAreaHeader = 6; // region character, area, resolution digit, status
constexpr int respTimeLengthV24 = 1024;
}

SafetyProtocolCommand_t05_Ver2_4_X::SafetyProtocolCommand_t05_Ver2_4_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_3_X(parent)
{
}

int SafetyProtocolCommand_t05_Ver2_4_X::areaSteps(const ReceivedEventArgs &reply, int *resolution)
{
    // The size test keeps at() within the reply. A reply too short to hold the digit ends up with
    // resolution -1 and a step count of 0, like one with a letter there.
    const char digit = reply.data.size() > 3 ? reply.data.at(3) : '\0';
    *resolution = (digit >= '0' && digit <= '9') ? digit - '0' : -1;
    return stepCountOfResolution(*resolution);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::parseResolvedAreaRead(const ReceivedEventArgs &reply, RegionDataArgs &args)
{
    int resolution = 0;
    // Digit '1' gives 541 steps, so the reply must be 6 + 4 * 541 = 2170 characters long. Zero
    // steps has to be refused separately: the expected length would shrink to 6, and a bare header
    // with an unknown digit would fit it.
    const int steps = areaSteps(reply, &resolution);
    // A digit that names no resolution gives no step table: nothing to accept.
    if (steps == 0 || !checkLengthAndStatus(reply, resolvedAreaHeader + 4 * steps, 4))
        return steps == 0 ? rejectLength(reply) : false;
    // args is filled after the checks, so a refused reply leaves it as the caller passed it.
    args.areaIndex = hexToInt(reply.data.mid(1, 2), 0, false);
    args.resolution = resolution;
    args.regionData = reply.data.mid(resolvedAreaHeader);
    args.rawData = args.regionData;
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::parseProtAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args)
{
    if (!parseResolvedAreaRead(reply, args))
        return false;
    // Reading position 0 needs no size test here, since the shortest accepted reply, at resolution
    // 2, has 1090 characters. Any character other than '0' counts as dual.
    args.dual = reply.data.at(0) != '0';
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeWarnAreaRead(const ReceivedEventArgs &reply)
{
    RegionDataArgs args;
    if (!parseResolvedAreaRead(reply, args))
        return false;
    // The shared parse leaves the first character to its callers, because here it names the
    // warning region and in a protection reply it sets dual.
    args.regionId = warningRegionId(reply.data.at(0));
    emit warnAreaReadCommandDone(args);
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeResolvedAreaWrite(
    const ReceivedEventArgs &reply, void (SafetyProtocolCommand::*done)(SafetyProtocolCommand::SendData))
{
    int resolution = 0;
    const int steps = areaSteps(reply, &resolution);
    // With no step count there is no length to hand to decodeAreaWrite, so the failure signal it
    // would send for a bad reply is emitted here.
    if (steps == 0) {
        rejectLength(reply);
        emit areaWriteCommanderrorDetected();
        return false;
    }
    // The header of 4 covers the region character, area and digit, but not the status that the
    // read header of 6 includes. Digit '2' gives 4 * 271 = 1084 data characters.
    return decodeAreaWrite(reply, 4, 4 * steps, done);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeProtAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeResolvedAreaWrite(reply, &SafetyProtocolCommand::protAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeWarnAreaWrite(const ReceivedEventArgs &reply)
{
    return decodeResolvedAreaWrite(reply, &SafetyProtocolCommand::warnAreaWriteCommandDone);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeInterlockWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 20);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeInterlockRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 24, &SafetyProtocolCommand::interlockReadCommandDone);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeRespTimeWrite(const ReceivedEventArgs &reply)
{
    return writeResponseTimes(reply, respTimeLengthV24);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeRespTimeRead(const ReceivedEventArgs &reply)
{
    return readResponseTimes(reply, respTimeLengthV24);
}

// The area sequence moved to the blocks "10" to "13".
bool SafetyProtocolCommand_t05_Ver2_4_X::decodeAreaSeqWrite(const ReceivedEventArgs &)
{
    // Without this override and the read one below, the inherited decoders would stay in force for
    // the old block. No signal is emitted.
    return false;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeAreaSeqRead(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeNanoSegLaserOffWrite(const ReceivedEventArgs &reply)
{
    // Replaces the inherited length of 84, for "0A" and "14" alike; the read total of 266 is these
    // 262 plus 4.
    return decodeBlockWrite(reply, 2, 262);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeNanoSegLaserOffRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 266, &SafetyProtocolCommand::nanoSegLaserOffReadCommandDone);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeAuxOutputWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 4);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeAuxOutputRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 8, &SafetyProtocolCommand::auxOutputReadCommandDone);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeProjInfoBlockWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 4096);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeProjInfoBlockRead(const ReceivedEventArgs &reply, int fromArea)
{
    // readBlock cannot serve here: its signal takes the payload alone, and this one also needs the
    // first area so that the receiver can place the block.
    if (!checkTotal(reply, 4100))
        return false;
    emit projInfoReadCommandDone(reply.data.mid(4), fromArea);
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeAreaSeqBlockWrite(const ReceivedEventArgs &reply, int)
{
    // The area offset is unused, as the write result carries no area.
    return decodeBlockWrite(reply, 2, 4098);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeAreaSeqBlockRead(const ReceivedEventArgs &reply, int fromArea)
{
    // The payload is 4098 characters, two more than that of a project-information block, so the
    // two totals must not be merged.
    if (!checkTotal(reply, 4102))
        return false;
    emit areaSeq2ReadCommandDone(reply.data.mid(4), fromArea);
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeExtendedEncoder1Write(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 142);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeEncoderTableWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 4096);
}

// Three blocks share one signal, and type tells the receiver which one arrived. The length could
// not do so, since the blocks read as types 4 and 5 both total 4100 characters.
bool SafetyProtocolCommand_t05_Ver2_4_X::readEncoderBlock(const ReceivedEventArgs &reply, int total,
                                                          EncoderParameterType type)
{
    if (!checkTotal(reply, total))
        return false;
    emit extendedEncoder1ReadCommandDone(reply.data.mid(4), type);
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeExtendedEncoder1Read(const ReceivedEventArgs &reply)
{
    return readEncoderBlock(reply, 146, 0);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeExtendedEncoder4Read(const ReceivedEventArgs &reply)
{
    return readEncoderBlock(reply, 4100, 4);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeExtendedEncoder5Read(const ReceivedEventArgs &reply)
{
    return readEncoderBlock(reply, 4100, 5);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeConfigIdWrite(const ReceivedEventArgs &reply)
{
    // The read total of 20 is these 16 characters plus 4.
    return decodeBlockWrite(reply, 2, 16);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::decodeConfigIdRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 20, &SafetyProtocolCommand::configIdReadCommandDone);
}
