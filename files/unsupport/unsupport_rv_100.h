#pragma once

#include "files/unsupport/unsupport_krm_05_rv.h"

// RV firmware 1.00: every RV correction, minimum detection width up to index 2.
class UnSupport_RV_100 : public UnSupport_KRM_05_RV
{
    Q_OBJECT

public:
    explicit UnSupport_RV_100(QObject *parent = nullptr);
    ~UnSupport_RV_100() override;

    int versionType() const override;
    int sensorModel() const override;
};
