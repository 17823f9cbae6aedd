/*
 * Only construction happens here; the inherited 2.4.X code builds the requests.
 */
#include "device/generators/safetycommandgenerator_t05_ver2_4_x_lowcost.h"

SafetyCommandGenerator_t05_Ver2_4_X_Lowcost::SafetyCommandGenerator_t05_Ver2_4_X_Lowcost(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_4_X(parent)
{
}
