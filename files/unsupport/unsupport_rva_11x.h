/*
 * Ends the chain with the fewest corrections to accepted settings. The checks on file values
 * inherited from UnSupport_KRM_05_RV, such as checkEdmDelay and checkMutingSetting, still apply,
 * and so does the range check on the retransmission time.
 */
#pragma once

#include "files/unsupport/unsupport_rva_10x.h"

// RVA firmware 1.1X: only the silent area corrections remain.
class UnSupport_RVA_11X : public UnSupport_RVA_10X
{
    Q_OBJECT

public:
    explicit UnSupport_RVA_11X(QObject *parent = nullptr);
    ~UnSupport_RVA_11X() override;

    int versionType() const override;
    int sensorModel() const override;

    quint64 checkRVCompatibleMode(UnSupportSettingsEditor *editor) override;
    quint64 checkRVCompatibleMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkFixedInputMode(UnSupportSettingsEditor *editor) override;
    quint64 checkFixedInputMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkTcpReTransmission(UnSupportSettingsEditor *editor) override;
    quint64 checkTcpReTransmission(SafetySensorSettings *settings, AreaList *areas) override;
    quint64 checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *editor) override;
    quint64 checkSlaveAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas) override;
};
