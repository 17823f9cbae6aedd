/*
 * Turns a model and version type pair into a newly allocated generator object. The numbering
 * starts afresh for each model: type 1 gives a different class for RV, MZC and RVA, so a version
 * type means nothing without its model. Callers must be ready for null, which stands for an
 * unsupported pair.
 */
#include "device/generators/safetycommandgeneratorfactory.h"

#include "device/generators/safetycatcommnadgenerator.h"
#include "device/generators/safetycommandgenerator_t05_v01.h"
#include "device/generators/safetycommandgenerator_t05_v02.h"
#include "device/generators/safetycommandgenerator_t05_ver2_1_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_3_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_3_x_lowcost.h"
#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_4_x_lowcost.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"
#include "device/generators/safetyprocommandgenerator_t05_ver1_1_x.h"

SafetyCommandGeneratorFactory::SafetyCommandGeneratorFactory(QObject *parent)
    : QObject(parent)
{
}

// The new object belongs to the given parent and is deleted with it; without a parent the caller
// has to delete it. Both reference arguments are only read.
SafetyCommandGenerator *SafetyCommandGeneratorFactory::createGenerator(int &versionType,
                                                                       SensorTypeInformation::SensorModel &model,
                                                                       QObject *parent)
{
    switch (model) {
    case SensorTypeInformation::RV:
        switch (versionType) {
        case 0:
            return new SafetyCommandGenerator_t05_v01(parent);
        case 1:
        case 2:
            return new SafetyCommandGenerator_t05_v02(parent);
        case 3:
        case 4:
            return new SafetyCommandGenerator_t05_Ver2_1_X(parent);
        case 5:
            return new SafetyCommandGenerator_t05_Ver2_3_X(parent);
        // Types 6 and 8 are the low-cost variants of 5 and 7.
        case 6:
            return new SafetyCommandGenerator_t05_Ver2_3_X_Lowcost(parent);
        case 7:
            return new SafetyCommandGenerator_t05_Ver2_4_X(parent);
        case 8:
            return new SafetyCommandGenerator_t05_Ver2_4_X_Lowcost(parent);
        default:
            return nullptr;
        }
    case SensorTypeInformation::MZC:
        return versionType == 1 ? new SafetyCatCommnadGenerator(parent) : nullptr;
    case SensorTypeInformation::RVA:
        switch (versionType) {
        case 1:
            return new SafetyProCommandGenerator_t05_Ver1_0_X(parent);
        case 2:
            return new SafetyProCommandGenerator_t05_Ver1_1_X(parent);
        default:
            return nullptr;
        }
    }
    // Reached for a model that has no case above.
    return nullptr;
}
