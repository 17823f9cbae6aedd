/*
 * Feeds the "versions" array to the base selector and passes its valueSelected on as
 * versionSelectionChanged. A missing array empties the list.
 */
#include "app/selectors/versionselectionwidget.h"

VersionSelectionWidget::VersionSelectionWidget(QWidget *parent)
    : JsonListSelector(parent)
{
    connect(this, &JsonListSelector::valueSelected, this, &VersionSelectionWidget::versionSelectionChanged);
}

void VersionSelectionWidget::setModel(const QJsonObject &settings)
{
    setEntries(settings.value(QStringLiteral("versions")).toArray());
}

void VersionSelectionWidget::setVersionSelection(int value)
{
    selectValue(value);
}
