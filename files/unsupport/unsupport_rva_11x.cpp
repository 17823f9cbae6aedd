/*
 * Ends the corrections for RV compatible mode, fixed input and slave auxiliary outputs. The
 * retransmission time is treated differently on the two paths: the page value is left alone, the
 * record value is range-checked.
 */
#include "files/unsupport/unsupport_rva_11x.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_RVA_11X::UnSupport_RVA_11X(QObject *parent)
    : UnSupport_RVA_10X(parent)
{
}

UnSupport_RVA_11X::~UnSupport_RVA_11X() = default;

int UnSupport_RVA_11X::versionType() const
{
    return 2;
}

int UnSupport_RVA_11X::sensorModel() const
{
    return 2;
}

quint64 UnSupport_RVA_11X::checkRVCompatibleMode(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RVA_11X::checkRVCompatibleMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RVA_11X::checkFixedInputMode(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RVA_11X::checkFixedInputMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RVA_11X::checkTcpReTransmission(UnSupportSettingsEditor *)
{
    return 0;
}

// A time within the range is kept even when it differs from the default; one outside it becomes
// the default and is flagged.
quint64 UnSupport_RVA_11X::checkTcpReTransmission(SafetySensorSettings *settings, AreaList *)
{
    // This firmware keeps a retransmission time of its own, within the page's range.
    return UnSupportChecks::tcpReTransmissionRange(settings);
}

quint64 UnSupport_RVA_11X::checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RVA_11X::checkSlaveAuxiliaryOutput(SafetySensorSettings *, AreaList *)
{
    return 0;
}
