/*
 * Specialises the list selector for firmware versions, whose codes stay plain integers.
 */
#include "settings/selectors/versionselectionwidget.h"

VersionSelectionWidget::VersionSelectionWidget(QWidget *parent)
    : JsonListSelector(QStringLiteral("versions"), QStringLiteral("default_version"), parent)
{
    connect(this, &JsonListSelector::valueAnnounced, this, &VersionSelectionWidget::versionSelectionChanged);
}

// Call setModel first, since without an adapter the code is dropped.
void VersionSelectionWidget::setVersionSelection(int type)
{
    selectValue(type);
}

void VersionSelectionWidget::setModel(const QJsonObject &model)
{
    applyDescription(model);
}
