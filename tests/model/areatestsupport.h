#pragma once

#include "model/areas/areaobject.h"
#include "model/records/sensortypeinformation.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

class AbstractRegionFactory;
class RegionObject;

// Small helpers shared by the area tests.
namespace AreaTestSupport {

// An enabled area with the given id and number of regions, laid out by the area's own rules.
QSharedPointer<AreaObject> makeArea(AbstractRegionFactory *factory, int id, int regions,
                                    SensorTypeInformation::SensorModel model = SensorTypeInformation::RV);

// The area's regions as "kind:id" items in vector order, a disabled region marked with "-".
QStringList layout(const AreaObject &area);

// First line of the text form, without the field separator.
QString firstLine(const AreaObject &area);

// Every distance of the region set to the given value (mm), the first and last step as
// control points.
void fillRegion(AreaObject &area, int position, int distance);

// The region's first steps as a file gives them: "1,<distance>" for a vertex, "0" for a step
// between vertices, which takes its distance from the outline; "no region" without one.
QString vertexText(const RegionObject *region, int count);

} // namespace AreaTestSupport
