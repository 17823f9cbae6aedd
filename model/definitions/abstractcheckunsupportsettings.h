#pragma once

#include <QObject>

// Base of the per-model/version checkers that correct settings a model or firmware does
// not support. The checkers themselves live above the data model and are created through
// the factory registered with UnSupportSettingManager.
class AbstractCheckUnSupportSettings : public QObject
{
    Q_OBJECT

public:
    explicit AbstractCheckUnSupportSettings(QObject *parent = nullptr);
    ~AbstractCheckUnSupportSettings() override;
};
