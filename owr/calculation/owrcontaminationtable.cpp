/*
 * Turns the DA values found into a sixteen-entry table, scaling without offsets and adding them
 * last. One pass forms the high values and notes which could be formed, a second writes the lows,
 * a third limits and writes the highs. A bad channel clears the legal flag without stopping the
 * passes, so the table is still filled.
 */
#include "owr/calculation/owrcontaminationtable.h"

#include <cmath>
#include <limits>

namespace OwrContaminationTable {

namespace {

const int tableChannelCount = 8;

int saturated(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

// found x highNoOffset / lowNoOffset truncated toward zero; false when it has no integer value.
bool highWithoutOffset(qint64 found, qint64 lowNoOffset, qint64 highNoOffset, qint64 &value)
{
    if (lowNoOffset == 0)
        return false;
    const double ratio = double(highNoOffset) / double(lowNoOffset);
    const double product = double(found) * ratio;
    // Truncation follows, so the bounds sit one past the int range: 2147483647.9 still becomes
    // 2147483647 and fits.
    if (!std::isfinite(product) || product >= 2147483648.0 || product <= -2147483649.0)
        return false;
    value = qint64(product);
    return true;
}

} // namespace

Result compute(const Input &input)
{
    Result result;
    // Short offset lists end here with empty vectors and legal false, since the at() calls below
    // need eight entries.
    if (input.lowOffset.size() < tableChannelCount || input.highOffset.size() < tableChannelCount)
        return result;
    result.legal = true;
    const auto inRange = [&input](qint64 v) { return v >= input.minDAValue && v <= input.maxDAValue; };
    QVector<qint64> highs;
    QVector<bool> highOk;
    for (int i = 0; i < tableChannelCount; ++i) {
        const qint64 found = input.found.value(i);
        const qint64 lowNoOffset = qint64(input.oldLow.value(i)) - input.lowOffset.at(i);
        const qint64 highNoOffset = qint64(input.oldHigh.value(i)) - input.highOffset.at(i);
        qint64 value = 0;
        // With found 1000, old low 300 at offset -500 and old high 1840 at offset 240, the ratio
        // is 1600 / 800 = 2 and the high is 2000 before its offset.
        const bool ok = input.found.contains(i) && highWithoutOffset(found, lowNoOffset, highNoOffset, value);
        highs << value;
        highOk << ok;
        result.newHighNoOffset << saturated(value);
    }
    for (int i = 0; i < tableChannelCount; ++i) {
        const qint64 found = input.found.value(i);
        result.newLowNoOffset << saturated(found);
        const qint64 v = found + input.lowOffset.at(i);
        result.table << saturated(v);
        // value() reads a missing channel as 0, which could pass the range test, so absence is
        // checked separately.
        if (!input.found.contains(i))
            result.legal = false;
        if (!inRange(v))
            result.legal = false;
    }
    for (int i = 0; i < tableChannelCount; ++i) {
        qint64 v = highs.at(i) + input.highOffset.at(i);
        // Limiting comes before the range test: with highLimit 4000 and maximum 4095, a 4200 is
        // stored as 4000 and stays legal.
        if (input.highLimit >= 0 && v > input.highLimit && highOk.at(i)) {
            v = input.highLimit;
            result.limitedChannels << i;
        }
        result.table << saturated(v);
        if (!highOk.at(i) || !inRange(v))
            result.legal = false;
    }
    return result;
}

} // namespace OwrContaminationTable
