#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;

// What the settings blocks of the request generators read of the caller's area list, taken
// once per request. Entry n stands for area number n; entry 0 is not used by the builders.
// A missing entry (the list is shorter) and a null entry both count as "no area".
class RequestAreaList
{
public:
    // The values of one area that a settings block reads.
    struct Area {
        QString comment;
        int scanSkipCount = 0;
        int protectionCount = 0; // enabled protection regions
        int warningCount = 0;    // enabled warning regions
        // Protection regions with id 0 and 1: whether the area has them, and their delays
        // (-1 when the region has no parameter set).
        bool hasProtection[2] = {false, false};
        int onDelay[2] = {-1, -1};
        int offDelay[2] = {-1, -1};
    };

    RequestAreaList() = default;
    // Reads the areas of the scanner control's list (indexed by area number).
    explicit RequestAreaList(const QVector<QSharedPointer<AreaObject>> &areas);

    // Appends an entry: an area, or none (a null entry of the caller's list).
    void append(const Area &area);
    void appendMissing();

    // Length of the caller's list, null entries included.
    int size() const { return m_entries.size(); }
    bool hasArea(int number) const;
    // The area of entry `number`, or an empty area when there is none.
    const Area &area(int number) const;

private:
    struct Entry {
        bool present = false;
        Area area;
    };
    QVector<Entry> m_entries;
};
