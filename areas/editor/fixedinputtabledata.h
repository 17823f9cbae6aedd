#pragma once

#include <QMap>
#include <QObject>

// The static input coding of areas: each area is selected by a pattern on an even number of
// input lines of which exactly half are on. Answers how many lines a number of areas needs and
// which pattern selects an area.
class FixedInputTableData : public QObject
{
    Q_OBJECT

public:
    explicit FixedInputTableData(QObject *parent = nullptr);

    // 0 below 2 areas; else 2, 4, 6, 8 or 10, the first line count whose table holds that many
    // areas; 10 beyond 128 areas.
    static int inputLineCount(const int &areaCount);
    // The pattern of area areaNumber (from 1) among areaCount areas; bit 0 is the first line.
    // 0 when no table applies or the table has no such area.
    int fixedInputPattern(const int &areaCount, const int &areaNumber) const;

private:
    QMap<int, int> m_patterns2;
    QMap<int, int> m_patterns4;
    QMap<int, int> m_patterns6;
    QMap<int, int> m_patterns8;
    QMap<int, int> m_patterns10;
};
