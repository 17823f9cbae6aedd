/*
 * Builds the RVA checks on those of RV 2.4X: some corrections end, the area width correction turns
 * silent and the areas get RVA step values.
 */
#include "files/unsupport/unsupport_rva_10x.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_RVA_10X::UnSupport_RVA_10X(QObject *parent)
    : UnSupport_RV_24X(parent)
{
}

UnSupport_RVA_10X::~UnSupport_RVA_10X() = default;

int UnSupport_RVA_10X::versionType() const
{
    return 1;
}

int UnSupport_RVA_10X::sensorModel() const
{
    return 2;
}

quint64 UnSupport_RVA_10X::checkEncoderInput34(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkEncoderInput34(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkRainFilter(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkRainFilter(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkContamiWarning(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkContamiWarning(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkAreaMinDetectionWidth(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::areaMinDetectionWidthSilent(editor);
}

// With areas of widths 1 and 3 the sensing record gets the fallback width, the areas keep theirs
// and the result is 0. The RV variant would rewrite the areas and report it.
quint64 UnSupport_RVA_10X::checkAreaMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas)
{
    return UnSupportChecks::areaMinDetectionWidthSilent(settings, areas);
}

quint64 UnSupport_RVA_10X::checkEdm(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkEdm(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RVA_10X::checkAreaSteps(SafetySensorSettings *, AreaList *areas)
{
    return UnSupportChecks::areaSteps(areas);
}

// Cancels the override of UnSupport_RV_21X, which would otherwise give the default width to areas
// outside the RV choices.
quint64 UnSupport_RVA_10X::checkMinDetectionWidthRange(SafetySensorSettings *, AreaList *)
{
    return 0;
}
