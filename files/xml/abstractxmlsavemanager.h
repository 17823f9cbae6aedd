#pragma once

#include <QSharedPointer>
#include <QVector>

class AreaObject;
class QXmlStreamWriter;
class RegionObject;
struct RegionPoint;

// Writes the "Areas" element of an area XML file for one scanner model: every enabled area with
// its comment, scan skip count and enabled regions, each region with the model's own elements
// and its points and control points.
class AbstractXmlSaveManager
{
public:
    virtual ~AbstractXmlSaveManager();

    // Writes one "Areas" element, start to end, and nothing around it.
    virtual void write(const QVector<QSharedPointer<AreaObject>> &areas, QXmlStreamWriter *writer);

    void setVersionType(int type) { m_versionType = type; }
    int versionType() const { return m_versionType; }

protected:
    // The elements a model writes for the region before its points.
    virtual void writeRegionElements(const RegionObject &region, QXmlStreamWriter &writer) const = 0;
    // The points as written; the region's own by default.
    virtual QVector<RegionPoint> pointsToWrite(const RegionObject &region) const;

    static void writeDelays(const RegionObject &region, QXmlStreamWriter &writer);
    static void writeNumber(QXmlStreamWriter &writer, const QString &name, int value);

private:
    int m_versionType = -1;
};
