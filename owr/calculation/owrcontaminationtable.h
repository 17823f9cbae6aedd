#pragma once

#include <QList>
#include <QMap>
#include <QVector>

// The new contamination table from the DA values found and the old table: low = found + low
// offset; high = found x (old high - high offset) / (old low - low offset), truncated, + high
// offset. A value outside the DA range makes the table illegal, as does a ratio that cannot be
// formed (old low equal to its offset) or a high value beyond the integer range.
namespace OwrContaminationTable {

struct Input {
    QMap<int, int> found;   // channel index 0..7 -> DA value found
    QMap<int, int> oldLow;  // channel index -> old low table value
    QMap<int, int> oldHigh; // channel index -> old high table value
    QList<int> lowOffset;   // eight
    QList<int> highOffset;  // eight
    int minDAValue = 0;
    int maxDAValue = 4095;
    // The high values are limited to this value when set (not below 0).
    int highLimit = -1;
};

struct Result {
    QVector<int> newLowNoOffset;
    QVector<int> newHighNoOffset;
    QVector<int> table; // eight low values, then eight high values
    QList<int> limitedChannels; // 0-based channels whose high value was limited
    bool legal = false;
};

Result compute(const Input &input);

} // namespace OwrContaminationTable
