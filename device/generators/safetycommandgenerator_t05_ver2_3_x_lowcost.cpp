/*
 * Changes only the error-log request; deriving from the 2.1.X generator keeps the encoder read at
 * "08".
 */
#include "device/generators/safetycommandgenerator_t05_ver2_3_x_lowcost.h"

SafetyCommandGenerator_t05_Ver2_3_X_Lowcost::SafetyCommandGenerator_t05_Ver2_3_X_Lowcost(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_1_X(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_3_X_Lowcost::readErrorLogCommand()
{
    return QByteArrayLiteral("ER02");
}
