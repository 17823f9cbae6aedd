/*
 * Turns the signal check's high limit round, so that 200 is the least a high mean may be, and
 * leaves the low means without a verdict.
 */
#include "owr/check/owrdacheckmachine_no4.h"

OWR_DACheckMachine_No4::OWR_DACheckMachine_No4(QObject *parent)
    : OWR_DACheckMachine_No3(parent)
{
    // Set after the base constructor has stored its own limits; isLowCheckOk below does not read
    // it.
    m_lowCheckThreshold = -1;
    m_highCheckThreshold = 200;
}

OWR_DACheckMachine_No4::~OWR_DACheckMachine_No4() = default;

bool OWR_DACheckMachine_No4::isLowCheckOk(int)
{
    return true;
}

bool OWR_DACheckMachine_No4::isHighCheckOk(int avg)
{
    // The limit itself passes: 200 is accepted, 199 is not.
    return avg >= m_highCheckThreshold;
}

void OWR_DACheckMachine_No4::entryCheckAverageState_Func()
{
    log(QStringLiteral("OWR_DACheckMachine_No4::entryCheckAverageState_Func"));
    const QString message = tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                            + tr("If it fails repeatedly, contact the help desk.");
    // No low limit: the low means are logged, not judged.
    if (!channelMeansPass(false)) {
        failCheck(message);
        return;
    }
    emit nextStateSignal();
}
