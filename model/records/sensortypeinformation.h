#pragma once

#include <QMetaType>
#include <QObject>

// The scanner model code that, together with an integer firmware version type, selects
// protocol classes, request generators, reports, file writers and checkers.
class SensorTypeInformation
{
    Q_GADGET

public:
    // Fixed to int: -1 stands for "no model yet" in several places, which must be a value
    // of the type too.
    enum SensorModel : int {
        RV = 0,
        MZC = 1,
        RVA = 2,
    };
    Q_ENUM(SensorModel)

    // Registers the enumeration under its qualified and its bare name, so that signals and
    // slots declared with either spelling connect.
    static void registerMetaTypes();

    static bool isKnownModel(int code);
};

Q_DECLARE_METATYPE(SensorTypeInformation::SensorModel)
