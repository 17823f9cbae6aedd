#pragma once

#include "model/records/sensortypeinformation.h"

#include <QObject>

class SafetyCommandGenerator;

// Creates the request generator that fits a scanner's model and firmware version type. A
// protocol object owns one and asks it whenever it needs a generator for its pair.
class SafetyCommandGeneratorFactory : public QObject
{
    Q_OBJECT

public:
    explicit SafetyCommandGeneratorFactory(QObject *parent = nullptr);

    // A new generator with the given parent, or null when the model and version type have none.
    virtual SafetyCommandGenerator *createGenerator(int &versionType, SensorTypeInformation::SensorModel &model,
                                                    QObject *parent);
};
