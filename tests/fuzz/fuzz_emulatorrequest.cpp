// The emulator's side of a link: what a client sends, cut into request frames as it arrives
// in pieces, then answered by a scanner of the model and firmware the first byte picks.
// Checks: the frames cut from pieces equal those cut from the whole stream; every reply
// frames into one well-formed frame that carries the reply back unchanged.
#include "emulatorcommandset.h"
#include "emulatordevicestate.h"
#include "emulatorfaults.h"
#include "emulatorfirmware.h"
#include "emulatorframing.h"
#include "emulatorlivedata.h"
#include "emulatorsharpset.h"
#include "fuzzsupport.h"

namespace {

struct Scanner {
    EmulatorModel model;
    int versionType;
};

// The first input byte modulo the table's length picks the row, so 21 gives row 9 of the twelve,
// the MZC one. Each row needs a firmware that EmulatorFirmware::lookUp finds, as the target
// requires that lookup to succeed; adding or moving rows changes which scanner a stored input
// selects.
const Scanner scanners[] = {
    {EmulatorModel::RV, 0}, {EmulatorModel::RV, 1}, {EmulatorModel::RV, 2}, {EmulatorModel::RV, 3},
    {EmulatorModel::RV, 4}, {EmulatorModel::RV, 5}, {EmulatorModel::RV, 6}, {EmulatorModel::RV, 7},
    {EmulatorModel::RV, 8}, {EmulatorModel::MZC, 1}, {EmulatorModel::RVA, 1}, {EmulatorModel::RVA, 2},
};

bool sameCuts(const QList<EmulatorFraming::Cut> &a, const QList<EmulatorFraming::Cut> &b)
{
    // Comparing sizes first keeps b[i] in range in the loop below.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].content != b[i].content)
            return false;
    }
    return true;
}

void checkFramed(const EmulatorReply &reply)
{
    // The reply makes a round trip: framed without faults, cut again, then unpacked by the reader
    // of its own kind. Bytes left after the cut fail the check just as a second frame does.
    QByteArray bytes = EmulatorFaults::frame(reply, nullptr);
    const QList<EmulatorFraming::Cut> cuts = EmulatorFraming::cutFrames(bytes);
    FuzzSupport::require(cuts.size() == 1 && bytes.isEmpty());
    QByteArray payload;
    const bool ok = reply.sharp ? EmulatorFraming::sharpPayloadOf(cuts.first().content, &payload)
                                : EmulatorFraming::payloadOf(cuts.first().content, &payload);
    FuzzSupport::require(ok && payload == reply.payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Two bytes are the selectors; an input of just those gives an empty stream and no cuts.
    if (size < 2 || size > 16384)
        return 0;
    const Scanner &scanner = scanners[data[0] % (sizeof(scanners) / sizeof(scanners[0]))];
    const int seed = data[1];
    const QByteArray stream = FuzzSupport::bytes(data + 2, size - 2);

    QByteArray whole = stream;
    const QList<EmulatorFraming::Cut> wholeCuts = EmulatorFraming::cutFrames(whole);
    QByteArray buffer;
    QList<EmulatorFraming::Cut> cuts;
    int from = 0;
    for (int piece = 0; from < stream.size(); ++piece) {
        // Lengths run from 1 to 61, so the loop always advances. Seed 0 gives 1, 2, 3 and so on;
        // seed 60 gives 61 each time. The last piece may be shorter, as mid() stops at the end.
        const int length = 1 + (seed * (piece + 1) + piece) % 61;
        buffer += stream.mid(from, length);
        from += length;
        // The buffer is kept between pieces, so a frame split across them can still be completed.
        cuts += EmulatorFraming::cutFrames(buffer);
    }
    // The unconsumed tail must match too, not just the cuts.
    FuzzSupport::require(sameCuts(cuts, wholeCuts) && buffer == whole);

    EmulatorFirmware firmware;
    FuzzSupport::require(EmulatorFirmware::lookUp(scanner.model, scanner.versionType, &firmware));
    EmulatorDeviceState state;
    EmulatorLiveData live;
    live.setFirmware(firmware);
    // Both sets are built once per input on the same state, and answer its frames in stream order.
    EmulatorCommandSet commands(firmware, state, live);
    EmulatorSharpSet sharp(firmware, state);
    for (const EmulatorFraming::Cut &cut : qAsConst(cuts)) {
        const bool isSharp = cut.kind == EmulatorFraming::Kind::Sharp;
        QByteArray payload;
        // A cut that yields no payload gets no reply, and the frames after it are still handled.
        if (!(isSharp ? EmulatorFraming::sharpPayloadOf(cut.content, &payload)
                      : EmulatorFraming::payloadOf(cut.content, &payload)))
            continue;
        const QList<EmulatorReply> replies = isSharp ? sharp.handle(payload, 0) : commands.handle(payload, 0);
        for (const EmulatorReply &reply : replies)
            checkFramed(reply);
        // The result is dropped: no restart is carried out here, and the next frame meets the same
        // objects.
        commands.takeRestartRequest();
    }
    return 0;
}
