#pragma once

#include "files/unsupport/unsupport_rv_21x.h"

// RV firmware 2.2X: corrects what 2.1X corrects.
class UnSupport_RV_22X : public UnSupport_RV_21X
{
    Q_OBJECT

public:
    explicit UnSupport_RV_22X(QObject *parent = nullptr);
    ~UnSupport_RV_22X() override;

    int versionType() const override;
    int sensorModel() const override;
};
