#pragma once

class AbstractCheckUnSupportSettings;
class QObject;

// Makes the unsupported-settings checker of a model code and version type, the factory the
// application registers with UnSupportSettingManager.
class UnSupportCheckerFactory
{
public:
    // The checker for (model, version type) with the given parent; null for a model code other
    // than 0 (RV), 1 (MZC) and 2 (RVA).
    static AbstractCheckUnSupportSettings *create(int model, int versionType, QObject *parent);
    // Registers create with UnSupportSettingManager.
    static void install();
};
