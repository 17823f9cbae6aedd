#pragma once

#include <QSharedPointer>
#include <QString>

class AreaObject;
class AreaTableModel;

// Helpers shared by the area table tests.
namespace AreaTableFixture {

// Gives the table the region factory of the current model (RV unless changed), three regions per
// area (one protection and two warning regions, a reference region for area 0) and the rows.
void setUp(AreaTableModel &table, int rows);

// Sets every step of the region at the vector position to the distance (a vertex at every step).
void fillRegion(AreaObject &area, int position, int distance);

// The value of a "key=" item of the area's first text line, or an empty text when absent.
QString areaItem(const QString &content, const QString &key);

// Number of region lines in an area text form that carry "Type=<kind>".
int regionLines(const QString &content, int kind);

} // namespace AreaTableFixture
