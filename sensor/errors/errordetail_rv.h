#pragma once

#include "sensor/errors/abstracterrordetail.h"

// Error texts of the RV scanners: every code from 65 to 255 is an internal error unless a
// more specific text replaces it.
class ErrorDetail_RV : public AbstractErrorDetail
{
    Q_OBJECT

public:
    explicit ErrorDetail_RV(QObject *parent = nullptr);

    QHash<int, QString> errorDetails() const override;
    int sensorModel() const override;
};
