/*
 * Converts loosely typed numbers to int for the numeric editors. integerKey is strict and turns a
 * JSON value that is no exact int into 0, while integerOf rounds and clamps what it can. isNumber
 * looks at the stored type alone, for callers that must refuse text before converting.
 */
#include "settings/widgets/numericeditorsetup.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace NumericEditorSetup {

int integerKey(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!(number >= double(std::numeric_limits<int>::min()) && number <= double(std::numeric_limits<int>::max())))
        return 0;
    const int integer = static_cast<int>(number);
    // The round trip finds fractions: 12.0 gives 12, but 12.5 gives 0.
    return static_cast<double>(integer) == number ? integer : 0;
}

int integerOf(const QVariant &value)
{
    constexpr double lowest = double(std::numeric_limits<int>::min());
    constexpr double highest = double(std::numeric_limits<int>::max());
    switch (int(value.type())) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN compares with nothing, so the clamp below could not handle it.
        if (std::isnan(number))
            return 0;
        // Clamped first, so the rounded result fits an int: 2.6 gives 3 and 3e9 gives 2147483647.
        return int(qRound64(qBound(lowest, number, highest)));
    }
    case QMetaType::LongLong:
        return int(qBound<qlonglong>(std::numeric_limits<int>::min(), value.toLongLong(),
                                     std::numeric_limits<int>::max()));
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        // Unsigned values need just the upper limit.
        return int(qMin<qulonglong>(value.toULongLong(), qulonglong(std::numeric_limits<int>::max())));
    case QMetaType::QString: {
        bool ok = false;
        const qlonglong number = value.toString().toLongLong(&ok);
        // Whole numbers are clamped; text such as "12.5" does not parse and gives 0.
        return ok ? int(qBound<qlonglong>(std::numeric_limits<int>::min(), number, std::numeric_limits<int>::max()))
                  : 0;
    }
    default:
        return value.toInt();
    }
}

// true and "5" are no numbers here, although integerOf converts them to 1 and 5.
bool isNumber(const QVariant &value)
{
    switch (int(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace NumericEditorSetup
