#pragma once

#include <QJsonObject>
#include "app/selectors/jsonlistselector.h"

// The tool-bar selector of the model: one entry per "value" of the definition files' list.
class ModelSelectionWidget : public JsonListSelector
{
    Q_OBJECT

public:
    explicit ModelSelectionWidget(QWidget *parent = nullptr);

    void setModel(const QJsonObject &settings);

public slots:
    void setModelSelection(int value);

signals:
    void modelSelectionChanged(int value);
};
