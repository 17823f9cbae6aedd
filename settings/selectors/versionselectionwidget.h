#pragma once

#include "settings/selectors/jsonlistselector.h"

// The firmware version selector, built from a model's version list ("versions",
// "default_version"); refilled whenever the model changes.
class VersionSelectionWidget : public JsonListSelector
{
    Q_OBJECT

public:
    explicit VersionSelectionWidget(QWidget *parent = nullptr);

public slots:
    void setVersionSelection(int type);
    void setModel(const QJsonObject &model);

signals:
    void versionSelectionChanged(int type);
};
