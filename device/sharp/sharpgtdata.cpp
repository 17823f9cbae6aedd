/*
 * Reads entries of the two measurement lists as hexadecimal numbers and registers the type with
 * Qt.
 */
#include "device/sharp/sharpgtdata.h"

#include "device/frames/safetyprotocolformat.h"

namespace {
int hexValueAt(const QVector<QString> &values, int i)
{
    // Each list is checked against its own size, so an index may be valid in one and give 0 in the
    // other.
    if (i < 0 || i >= values.size())
        return 0;
    return hexToInt(values.at(i).toLatin1(), 0, false);
}
}

SharpGTData::SharpGTData() = default;

SharpGTData::~SharpGTData() = default;

int SharpGTData::firstHexValueAt(int i) const
{
    return hexValueAt(firstValues, i);
}

int SharpGTData::secondHexValueAt(int i) const
{
    return hexValueAt(secondValues, i);
}

void SharpGTData::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SharpGTData>("SharpGTData");
        return true;
    }();
    Q_UNUSED(registered)
}
