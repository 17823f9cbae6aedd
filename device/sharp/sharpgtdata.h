#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// The contamination measurement reply of the '#' set: two texts and two lists of 4-digit
// hexadecimal values, one pair of values per measuring point.
class SharpGTData
{
public:
    SharpGTData();
    virtual ~SharpGTData();
    SharpGTData(const SharpGTData &) = default;
    SharpGTData &operator=(const SharpGTData &) = default;

    // Entry i read as hexadecimal; 0 when i is no index of the list.
    int firstHexValueAt(int i) const;
    int secondHexValueAt(int i) const;

    QString firstText;
    QString secondText;
    QVector<QString> firstValues;
    QVector<QString> secondValues;

    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(SharpGTData)
