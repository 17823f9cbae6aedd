#pragma once

#include <QJsonObject>
#include "app/selectors/jsonlistselector.h"

// The tool-bar selector of the version: one entry per "value" of the definition files' list.
class VersionSelectionWidget : public JsonListSelector
{
    Q_OBJECT

public:
    explicit VersionSelectionWidget(QWidget *parent = nullptr);

    void setModel(const QJsonObject &settings);

public slots:
    void setVersionSelection(int value);

signals:
    void versionSelectionChanged(int value);
};
