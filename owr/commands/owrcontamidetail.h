#pragma once

#include "device/sharp/sharpgtdata.h"

#include <QMetaType>
#include <QObject>
#include <QVector>

// The result of one contamination measurement: the '#' measurement reply it was made from
// and the eight channel values taken from it.
class OWR_ContamiDetail : public QObject
{
public:
    OWR_ContamiDetail();
    OWR_ContamiDetail(const OWR_ContamiDetail &other);
    OWR_ContamiDetail &operator=(const OWR_ContamiDetail &other);
    ~OWR_ContamiDetail() override;

    // Stores the reply; the channel values are entries 1 to 8 of its second list, none when
    // either list is empty.
    void setContamiData(const SharpGTData &reply);
    QVector<int> contamiValues() const { return m_contamiValues; }
    void setContamiValues(const QVector<int> &values) { m_contamiValues = values; }
    int gtValue(int index) const;
    int gtFirstListValue(int index) const;

private:
    SharpGTData m_gtData;
    QVector<int> m_contamiValues;
};

Q_DECLARE_METATYPE(OWR_ContamiDetail)
