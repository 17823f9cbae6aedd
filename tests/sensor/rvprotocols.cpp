/*
 * Maps a scanner's version type number to the protocol object and the reply decoder that belong
 * together, for the RV and the RVA model. Callers pass the same number to both functions of a pair
 * and own what they get. Several RV types share a decoder, while each known type has a protocol
 * class of its own.
 */
#include "rvprotocols.h"

#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_1_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_1_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver1_0_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_2_x.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_3_x_lowcost.h"
#include "sensor/firmware/safetyprotocol_t05_ver2_4_x_lowcost.h"

// The number selects the class directly, and an unknown number gives null, so a caller has to
// check the result. The parent is passed on to the new object, which the returned pointer owns as
// well.
std::unique_ptr<SafetyProtocol_t05> makeRvProtocol(int versionType, QObject *parent)
{
    switch (versionType) {
    case 0:
        return std::make_unique<SafetyProtocol_t05_v01>(parent);
    case 1:
        return std::make_unique<SafetyProtocol_t05_Ver1_0_X>(parent);
    case 2:
        return std::make_unique<SafetyProtocol_t05_v02>(parent);
    case 3:
        return std::make_unique<SafetyProtocol_t05_Ver2_1_X>(parent);
    case 4:
        return std::make_unique<SafetyProtocol_t05_Ver2_2_X>(parent);
    case 5:
        return std::make_unique<SafetyProtocol_t05_Ver2_3_X>(parent);
    case 6:
        return std::make_unique<SafetyProtocol_t05_Ver2_3_X_Lowcost>(parent);
    case 7:
        return std::make_unique<SafetyProtocol_t05_Ver2_4_X>(parent);
    case 8:
        return std::make_unique<SafetyProtocol_t05_Ver2_4_X_Lowcost>(parent);
    default:
        return nullptr;
    }
}

// The limits are tested in rising order, so each test takes what the earlier ones left: 3 and 4
// share the Ver2_1_X decoder, 5 and 6 the Ver2_3_X one. The last line takes 7 and anything above
// it.
std::unique_ptr<SafetyProtocolCommand_t05> makeRvDecoder(int versionType)
{
    if (versionType <= 1)
        return std::make_unique<SafetyProtocolCommand_t05_v01>();
    if (versionType == 2)
        return std::make_unique<SafetyProtocolCommand_t05_v02>();
    if (versionType <= 4)
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_1_X>();
    if (versionType <= 6)
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_3_X>();
    return std::make_unique<SafetyProtocolCommand_t05_Ver2_4_X>();
}

// Numbering starts at 1 here, so 0, a valid RV type, gives null.
std::unique_ptr<SafetyProtocol_t05> makeRvaProtocol(int versionType, QObject *parent)
{
    switch (versionType) {
    case 1:
        return std::make_unique<SafetyProProtocol_t05_Ver1_0_X>(parent);
    case 2:
        return std::make_unique<SafetyProProtocol_t05_Ver1_1_X>(parent);
    default:
        return nullptr;
    }
}

std::unique_ptr<SafetyProtocolCommand_t05> makeRvaDecoder(int versionType)
{
    switch (versionType) {
    case 1:
        return std::make_unique<SafetyProProtocolCommand_t05_Ver1_0_X>();
    case 2:
        return std::make_unique<SafetyProProtocolCommand_t05_Ver1_1_X>();
    default:
        return nullptr;
    }
}
