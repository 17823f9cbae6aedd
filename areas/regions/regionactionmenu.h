#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

class AreaObject;
class RegionObject;

// Copy, cut, paste and delete of the selected region of the area on the regions page, through
// a clipboard of its own (the system clipboard is never touched). A region is pasted only onto
// a region of the same kind and keeps its own id, kind and range limits.
class RegionActionMenu : public QObject
{
    Q_OBJECT

public:
    explicit RegionActionMenu(QObject *parent = nullptr);

    void setArea(QSharedPointer<AreaObject> area);
    void setRegionType(int type);
    void setRegionId(int id);

    QSharedPointer<AreaObject> area() const { return m_area; }
    int regionType() const { return m_regionType; }
    int regionId() const { return m_regionId; }
    bool hasCopy() const { return !m_clipboard.isEmpty(); }

public slots:
    void copyRegion();
    void cutRegion();
    void pasteRegion();
    void deleteRegion();

private:
    RegionObject *selectedRegion() const;

    int m_regionId = -1;
    QSharedPointer<AreaObject> m_area;
    QString m_clipboard;
    int m_regionType = -1;
    int m_copiedType = -1;
};
