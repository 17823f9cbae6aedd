#pragma once

#include "files/unsupport/unsupport_rv_100.h"

// RV firmware 1.0X: dual protection and master/slave may be on together.
class UnSupport_RV_10X : public UnSupport_RV_100
{
    Q_OBJECT

public:
    explicit UnSupport_RV_10X(QObject *parent = nullptr);
    ~UnSupport_RV_10X() override;

    int versionType() const override;
    int sensorModel() const override;

    quint64 checkDualProtectionMasterSlave(UnSupportSettingsEditor *editor) override;
    quint64 checkDualProtectionMasterSlave(SafetySensorSettings *settings, AreaList *areas) override;
};
