#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One entry of the '#' set's information list (IN), configuration list (CL) or a single
// configuration entry (CR), cut from the reply's ':'-separated fields.
class SharpGeneralData
{
public:
    SharpGeneralData(const QString &id = QString(), const QString &value = QString(),
                     const QString &name = QString(), const QString &suffix = QString());
    virtual ~SharpGeneralData();
    SharpGeneralData(const SharpGeneralData &) = default;
    SharpGeneralData &operator=(const SharpGeneralData &) = default;

    bool operator==(const SharpGeneralData &other) const;

    QString id;
    QString value;
    QString name;
    QString suffix;

    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(SharpGeneralData)
Q_DECLARE_METATYPE(QVector<SharpGeneralData>)
