#pragma once

#include "model/records/sensortypeinformation.h"
#include "settings/selectors/jsonlistselector.h"

// The scanner model selector, built from the definition files' model list ("sensor_models",
// "default_model").
class ModelSelectionWidget : public JsonListSelector
{
    Q_OBJECT

public:
    explicit ModelSelectionWidget(QWidget *parent = nullptr);

public slots:
    void setModelSelection(SensorTypeInformation::SensorModel model);
    void setModel(const QJsonObject &model);

signals:
    void modelSelectionChanged(SensorTypeInformation::SensorModel model);
};
