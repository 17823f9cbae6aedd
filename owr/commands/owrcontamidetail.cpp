/*
 * Keeps a measurement reply together with the channel values decoded from it, and can be copied
 * although it is a QObject.
 */
#include "owr/commands/owrcontamidetail.h"

OWR_ContamiDetail::OWR_ContamiDetail()
    : QObject(nullptr)
{
}

// QObject itself cannot be copied, so the copy starts as a new object without a parent and takes
// over only the two data members.
OWR_ContamiDetail::OWR_ContamiDetail(const OWR_ContamiDetail &other)
    : QObject(nullptr)
    , m_gtData(other.m_gtData)
    , m_contamiValues(other.m_contamiValues)
{
}

OWR_ContamiDetail &OWR_ContamiDetail::operator=(const OWR_ContamiDetail &other)
{
    m_gtData = other.m_gtData;
    m_contamiValues = other.m_contamiValues;
    return *this;
}

OWR_ContamiDetail::~OWR_ContamiDetail() = default;

void OWR_ContamiDetail::setContamiData(const SharpGTData &reply)
{
    m_gtData = reply;
    // Cleared before the test, so an incomplete reply does not leave the previous values behind.
    m_contamiValues.clear();
    if (reply.firstValues.isEmpty() || reply.secondValues.isEmpty())
        return;
    for (int channel = 1; channel <= 8; ++channel)
        m_contamiValues.append(reply.secondHexValueAt(channel));
}

int OWR_ContamiDetail::gtValue(int index) const
{
    return m_gtData.secondHexValueAt(index);
}

int OWR_ContamiDetail::gtFirstListValue(int index) const
{
    return m_gtData.firstHexValueAt(index);
}
