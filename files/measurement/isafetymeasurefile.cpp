/*
 * Registers both record types by name so that queued signals and slots can carry them between
 * threads.
 */
#include "files/measurement/isafetymeasurefile.h"

ISafetyMeasureFile::ISafetyMeasureFile(QObject *parent)
    : ISafetyProjectFile(parent)
{
    qRegisterMetaType<MeasurementInfo>("MeasurementInfo");
    qRegisterMetaType<MeasurementData>("MeasurementData");
}

ISafetyMeasureFile::~ISafetyMeasureFile() = default;
