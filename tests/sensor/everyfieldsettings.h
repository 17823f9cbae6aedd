#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AreaObject;

namespace SafetyData {
class SafetySensorSettings;
}

// A configuration with every value a user sets away from its default, and the comparison of two
// configurations field by field, as the round-trip tests of files and scanner writes use them.
namespace EveryFieldSettings {

// Every value the pages let a user set, away from its default, for the model and firmware: the
// texts, the Ethernet address, the sensing values, the reference monitor and the 7-segment
// display always, and the functions the parts name: "dual" (two protections), "interlock",
// "muting", "edm", "slave" (master with two slaves), "udp", "encoder" (a static and an encoder
// pattern), "encoder34" (on the RVA: the encoder with encoders 3 and 4, six areas and a grid
// pattern), "sequence" (an area sequence over the areas), "fixed" (fixed input mode). Laser-off
// and the stamps (date, application version, identifiers, password) are left alone.
void fill(SafetyData::SafetySensorSettings &settings, int model, int versionType, const QStringList &parts);

// Every part fill knows.
QStringList everyPart();

// "record.field: expected -> actual" for every value that differs, but those named in ignored
// ("interlock 3.delay", "udp.*" for a whole record). Values of the user interface only (visibility,
// limits taken from the profile) and the stamps are not compared.
QStringList differences(const SafetyData::SafetySensorSettings &expected,
    const SafetyData::SafetySensorSettings &actual, const QStringList &ignored = {});

// Every normal area enabled with the regions the configuration gives it (two protection
// regions with dual protection, else one and two warning regions, and a muting region per
// protection region with muting), a comment, a scan skip count, region parameters away from
// their defaults and points at distances of their own; the reference area gets its region.
// False when an area took none of it.
bool dressAreas(const QVector<QSharedPointer<AreaObject>> &areas, const SafetyData::SafetySensorSettings &settings);

// The text form of each area: its values, its regions' values and points.
QStringList areaTexts(const QVector<QSharedPointer<AreaObject>> &areas);

// "area n line m: expected -> actual" for every item of the areas' text forms that differs, but
// the items whose key is named in ignored ("MaxRange").
QStringList areaDifferences(const QStringList &expected, const QStringList &actual, const QStringList &ignored = {});

} // namespace EveryFieldSettings
