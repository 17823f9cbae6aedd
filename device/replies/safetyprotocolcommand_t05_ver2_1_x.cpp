/*
 * Adds just a constructor; the decoding is inherited from the second generation unchanged.
 */
#include "device/replies/safetyprotocolcommand_t05_ver2_1_x.h"

SafetyProtocolCommand_t05_Ver2_1_X::SafetyProtocolCommand_t05_Ver2_1_X(QObject *parent)
    : SafetyProtocolCommand_t05_v02(parent)
{
}
