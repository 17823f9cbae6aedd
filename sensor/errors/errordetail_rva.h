#pragma once

#include "sensor/errors/errordetail_rv.h"

// Error texts of the RVA scanners: the RV table with the codes that differ replaced.
class ErrorDetail_RVA : public ErrorDetail_RV
{
    Q_OBJECT

public:
    explicit ErrorDetail_RVA(QObject *parent = nullptr);

    QHash<int, QString> errorDetails() const override;
    int sensorModel() const override;
};
