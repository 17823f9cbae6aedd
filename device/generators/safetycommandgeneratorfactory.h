#pragma once

#include "model/records/sensortypeinformation.h"

class QObject;
class SafetyCommandGenerator;

// Creates the request generator that fits a scanner's model and firmware version type.
class SafetyCommandGeneratorFactory
{
public:
    // A new generator with the given parent, or null when the model and version type have none.
    static SafetyCommandGenerator *createGenerator(int &versionType, SensorTypeInformation::SensorModel &model,
                                                   QObject *parent);
};
