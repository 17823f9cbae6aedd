#pragma once

#include "files/unsupport/unsupport_krm_05_mzc.h"

// MZC firmware 1.0X: the corrections of RV 2.4X.
class UnSupport_MZC_10X : public UnSupport_KRM_05_MZC
{
    Q_OBJECT

public:
    explicit UnSupport_MZC_10X(QObject *parent = nullptr);
    ~UnSupport_MZC_10X() override;

    int versionType() const override;
    int sensorModel() const override;
};
