/*
 * Specialises the list selector for scanner models, converting between integer codes and
 * SensorModel.
 */
#include "settings/selectors/modelselectionwidget.h"

ModelSelectionWidget::ModelSelectionWidget(QWidget *parent)
    : JsonListSelector(QStringLiteral("sensor_models"), QStringLiteral("default_model"), parent)
{
    connect(this, &JsonListSelector::valueAnnounced, this, [this](int value) {
        // The cast checks no range, so the list's codes must match the enum's values.
        emit modelSelectionChanged(static_cast<SensorTypeInformation::SensorModel>(value));
    });
}

void ModelSelectionWidget::setModelSelection(SensorTypeInformation::SensorModel model)
{
    selectValue(model);
}

void ModelSelectionWidget::setModel(const QJsonObject &model)
{
    applyDescription(model);
}
