#pragma once

class ProjectLineSource;
class ProjectLineWriter;

namespace SafetyData {
class SafetySensorSettings;
}

// The settings sections of a project file: "[General]" with "[FRAM]", "[EDM]", "[Sensing]",
// "[Address]", "[NanoSegDisplay]", "[Interlock]", "[Muting]", "[ReferenceMonitor]",
// "[Auxiliary]", "[LaserOffMode]" and "[MasterSlave]". The encoder and area sequence sections
// live in classes of their own.
class ProjectSettingsSections
{
public:
    // The sections written before the encoder section, from "[General]" to "[LaserOffMode]";
    // the model and version codes are those of the current product profile.
    static void writeLeading(ProjectLineWriter &out, const SafetyData::SafetySensorSettings &settings,
        int modelCode, int versionCode);
    // "[FRAM]" and "[MasterSlave]", written after the area sequence section.
    static void writeTrailing(ProjectLineWriter &out, const SafetyData::SafetySensorSettings &settings);

    // Each reader changes the aggregate's records in place and hands them back to it. A missing
    // section or key leaves the record as it is.
    static void readGeneral(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readEdm(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readSensing(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readAddress(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readNanoSegDisplay(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readInterlock(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readMuting(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readMasterSlave(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readReferenceMonitor(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readAuxiliary(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);
    static void readLaserOffMode(ProjectLineSource &in, SafetyData::SafetySensorSettings &settings);

    // Number of interlock and muting entries the file holds (indexes 0 to 4).
    enum { StoredProtections = 5 };
};
