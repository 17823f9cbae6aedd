#pragma once

#include "sensor/errors/abstracterrordetail.h"

// Error texts of the MZC scanners: only the codes listed have a text.
class ErrorDetail_MZC : public AbstractErrorDetail
{
    Q_OBJECT

public:
    explicit ErrorDetail_MZC(QObject *parent = nullptr);

    QHash<int, QString> errorDetails() const override;
    int sensorModel() const override;
};
