#pragma once

#include <QVector>

// The scanner's contamination table: eight low and eight high DA values, each 0 to 4095.
namespace OwrContamiTable {

constexpr int tableLength = 16;
constexpr int maxValue = 4095;

// True when the table can be written: exactly the table length of values, each in range.
inline bool isWritable(const QVector<int> &table)
{
    if (table.size() != tableLength)
        return false;
    for (int value : table) {
        if (value < 0 || value > maxValue)
            return false;
    }
    return true;
}

// The head of a read-back of the written length; nothing when the reply is not longer.
inline QVector<int> readBackHead(const QVector<int> &written, const QVector<int> &datas)
{
    const int n = written.size();
    if (n > 0 && datas.size() > n)
        return datas.mid(0, n);
    return {};
}

// The read-back check of a written table: logs the table written, the table read back and
// whether they are equal, and answers that.
bool verifyReadBack(const QVector<int> &written, const QVector<int> &read);

} // namespace OwrContamiTable
