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

    quint32 checkRVCompatibleMode(UnSupportSettingsEditor *editor) override;
    quint32 checkRVCompatibleMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkFixedInputMode(UnSupportSettingsEditor *editor) override;
    quint32 checkFixedInputMode(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkTcpReTransmission(UnSupportSettingsEditor *editor) override;
    quint32 checkTcpReTransmission(SafetySensorSettings *settings, AreaList *areas) override;
    quint32 checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *editor) override;
    quint32 checkSlaveAuxiliaryOutput(SafetySensorSettings *settings, AreaList *areas) override;
};
