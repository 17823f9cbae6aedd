/*
 * Serves as the base of both the low-cost 2.3X class and UnSupport_RV_24X, so a change here
 * reaches those two and the RVA classes.
 */
#pragma once

#include "files/unsupport/unsupport_rv_22x.h"

// RV firmware 2.3X: input E is taken.
class UnSupport_RV_23X : public UnSupport_RV_22X
{
    Q_OBJECT

public:
    explicit UnSupport_RV_23X(QObject *parent = nullptr);
    ~UnSupport_RV_23X() override;

    int versionType() const override;
    int sensorModel() const override;

    quint64 checkInputE(UnSupportSettingsEditor *editor) override;
    quint64 checkInputE(SafetySensorSettings *settings, AreaList *areas) override;
};
