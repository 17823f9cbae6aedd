// The RV and RVA protocol objects' readers of scanner data: the scan reply (status and distances),
// the SD-card settings file and the settings replies into the records and the area model.
// The first byte picks the firmware generation, the second the reader. Checks: a scan has
// no distances or all 1081; status values stay in their ranges; a settings file read back
// holds whole frames and 8-character passwords and is valid exactly when it found something.
#include "fuzzsupport.h"
#include "model/areas/areatablemodel.h"
#include "sensor/firmware/safetyprotocol_t05_ver1_0_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_2_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_3_x_lowcost.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_4_x_lowcost.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_1_x.h"
#include "sensor/information/sensorinformationdata.h"

#include <array>
#include <memory>

namespace {

// One object of every generation, made once as the scanner handle makes them.
struct Generations
{
    Generations()
    {
        // The position is what the first input byte selects: 20 % 11 = 9 picks
        // SafetyProProtocol_t05_Ver1_0_X. Inserting an entry changes the meaning of existing
        // seeds, and the array size and the remainder in LLVMFuzzerTestOneInput must follow.
        objects = {new SafetyProtocol_t05_v01(&owner),          new SafetyProtocol_t05_Ver1_0_X(&owner),
                   new SafetyProtocol_t05_v02(&owner),          new SafetyProtocol_t05_Ver2_1_X(&owner),
                   new SafetyProtocol_t05_Ver2_2_X(&owner),     new SafetyProtocol_t05_Ver2_3_X(&owner),
                   new SafetyProtocol_t05_Ver2_3_X_Lowcost(&owner), new SafetyProtocol_t05_Ver2_4_X(&owner),
                   new SafetyProtocol_t05_Ver2_4_X_Lowcost(&owner), new SafetyProProtocol_t05_Ver1_0_X(&owner),
                   new SafetyProProtocol_t05_Ver1_1_X(&owner)};
        for (SafetyProtocol_t05 *object : objects) {
            object->createGenerator();
            // The one table is shared by every generation, so what a reader leaves there is still
            // present when another generation reads the next input.
            object->setAreaModel(&table);
        }
    }

    QObject owner;
    AreaTableModel table;
    std::array<SafetyProtocol_t05 *, 11> objects{};
};

// Hands the same bytes to three parsers in turn, so one input tests the status, the distances and
// the sensor information together.
void readScan(SafetyProtocol_t05 *protocol, const QByteArray &input)
{
    const SafetyData::SafetyOperatingStatus status = protocol->parseOperatingStatus(input);
    FuzzSupport::require(status.areaNumber >= 0 && status.areaNumber <= protocol->maxAreaNumber());
    FuzzSupport::require(status.lastErrorNumber >= 0 && status.lastErrorNumber <= 191);
    // The range of a signed 16-bit number.
    FuzzSupport::require(status.encoderSpeed >= -32768 && status.encoderSpeed <= 32767);
    const MeasurementResponse scan = protocol->parseMeasurement(input);
    // A reply cut short must give no distances rather than part of a scan.
    FuzzSupport::require(scan.distances.isEmpty() || scan.distances.size() == 1081);
    const SensorInformationData information = protocol->parseSensorInformation(input);
    FuzzSupport::require(information.statusValues[1] >= 0 && information.statusValues[1] <= 128);
}

void readSettingsFile(SafetyProtocol_t05 *protocol, const QByteArray &input)
{
    const SDCardSettings read = protocol->parseSdCardSettings(input);
    // Compares both ways: a result marked valid with nothing in it fails, and so does one with
    // content that is not marked valid.
    FuzzSupport::require(read.valid == (!read.targets.isEmpty() || !read.frames.isEmpty()));
    for (const auto &target : read.targets)
        FuzzSupport::require(target.second.size() == 8 && (target.first.size() == 7 || target.first.size() == 16));
    // 0x02 and 0x03 are the STX and ETX control characters. An empty frame fails as well, since it
    // starts with neither.
    for (const QByteArray &frame : read.frames)
        FuzzSupport::require(frame.startsWith('\x02') && frame.endsWith('\x03'));
}

// Expects a reader number from 0 to 12; the caller has already taken out 13 and 14, so the default
// branch stands for 12.
void readSettings(SafetyProtocol_t05 *protocol, int reader, const QByteArray &input)
{
    switch (reader) {
    case 0:
        // Passes at most the first eight bytes; a shorter input goes through whole, so short
        // replies are still tried.
        protocol->onSensingReadCommandReady(input.left(8));
        break;
    case 1:
        // The second argument is derived from the length and is 0, 32, 64 or 96: an input of 6
        // bytes gives 64.
        protocol->onProjInfoReadCommandReady(input, 32 * (input.size() % 4));
        break;
    case 2:
        protocol->onAreaSeqReadCommandReady(input);
        break;
    case 3:
        protocol->onAreaSeq2ReadCommandReady(input, 32 * (input.size() % 4));
        break;
    case 4:
        protocol->onInterlockReadCommandReady(input);
        break;
    case 5:
        protocol->onRespTimeReadCommandDone(input);
        break;
    case 6:
        protocol->onExtendedFunctionReadCommandDone(input);
        break;
    case 7:
        protocol->onMutingReadCommandReady(input);
        break;
    case 8:
        protocol->onMasSlaReadCommandReady(input);
        break;
    case 9:
        protocol->onAddressReadCommandReady(input);
        break;
    case 10:
        protocol->onExtendedEncoderReadCommandReady(input);
        break;
    case 11:
        // Gives 0, 4 or 5 by the length: 9 bytes give 0, 10 give 4 and 11 give 5.
        protocol->onExtendedEncoder1ReadCommandReady(input, input.size() % 3 == 0 ? 0 : 3 + input.size() % 3);
        break;
    default:
        protocol->onConfigurationIdReadCommandReady(input);
        break;
    }
    // Checked after every reader, because the count may also stem from an earlier input to the
    // same object.
    FuzzSupport::require(protocol->areaCount() >= 0 && protocol->areaCount() <= 255);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 16384)
        return 0;
    // Built on the first input, after LLVMFuzzerInitialize has set up the application, and kept
    // for the whole run. A failure can thus depend on earlier inputs and may not repeat from the
    // last one alone.
    static Generations generations;
    SafetyProtocol_t05 *protocol = generations.objects[data[0] % 11];
    const int reader = data[1];
    const QByteArray input = FuzzSupport::bytes(data + 2, size - 2);
    // Fifteen choices in total: 28 % 15 = 13 reads a scan, 14 a settings file, and 25 % 15 = 10
    // goes to readSettings() as reader 10. A new reader there needs this remainder and both
    // special numbers adjusted.
    if (reader % 15 == 13)
        readScan(protocol, input);
    else if (reader % 15 == 14)
        readSettingsFile(protocol, input);
    else
        readSettings(protocol, reader % 15, input);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}
