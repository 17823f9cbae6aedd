/*
 * Feeds the "sensor_models" array to the base selector and passes its valueSelected on as
 * modelSelectionChanged. A missing array empties the list.
 */
#include "app/selectors/modelselectionwidget.h"

ModelSelectionWidget::ModelSelectionWidget(QWidget *parent)
    : JsonListSelector(parent)
{
    connect(this, &JsonListSelector::valueSelected, this, &ModelSelectionWidget::modelSelectionChanged);
}

void ModelSelectionWidget::setModel(const QJsonObject &settings)
{
    setEntries(settings.value(QStringLiteral("sensor_models")).toArray());
}

void ModelSelectionWidget::setModelSelection(int value)
{
    selectValue(value);
}
