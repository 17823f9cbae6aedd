/*
 * Holds one record of four texts, compares it member by member and registers it with Qt.
 */
#include "device/sharp/sharpgeneraldata.h"

SharpGeneralData::SharpGeneralData(const QString &id, const QString &value, const QString &name,
                                   const QString &suffix)
    : id(id)
    , value(value)
    , name(name)
    , suffix(suffix)
{
}

SharpGeneralData::~SharpGeneralData() = default;

bool SharpGeneralData::operator==(const SharpGeneralData &other) const
{
    return id == other.id && value == other.value && name == other.name && suffix == other.suffix;
}

void SharpGeneralData::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<SharpGeneralData>("SharpGeneralData");
        // The vector is a meta type separate from its element, so queued signals that carry a
        // whole list need this registration too.
        qRegisterMetaType<QVector<SharpGeneralData>>("QVector<SharpGeneralData>");
        return true;
    }();
    Q_UNUSED(registered)
}
