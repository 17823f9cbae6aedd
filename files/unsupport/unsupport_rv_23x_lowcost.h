#pragma once

#include "files/unsupport/unsupport_rv_23x.h"

// Low-cost RV firmware 2.3X: no Ethernet settings of its own. Reports the version type of the
// full-cost 2.3X.
class UnSupport_RV_23X_LowCost : public UnSupport_RV_23X
{
    Q_OBJECT

public:
    explicit UnSupport_RV_23X_LowCost(QObject *parent = nullptr);
    ~UnSupport_RV_23X_LowCost() override;

    int versionType() const override;
    int sensorModel() const override;

    quint64 checkEthernet(UnSupportSettingsEditor *editor) override;
    quint64 checkEthernet(SafetySensorSettings *settings, AreaList *areas) override;
};
