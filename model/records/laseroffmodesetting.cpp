/*
 * Implements a record of two flags and an area number, each with a setter that emits only on a
 * real change. Construction, init and copyValuesFrom write the fields directly, so whoever
 * displays the record must read it again after those calls.
 */
#include "model/records/laseroffmodesetting.h"


LaserOffModeSetting::LaserOffModeSetting(QObject *parent,
    bool enabled,
    int areaNumber,
    bool visible)
    : QObject(parent)
    , m_enabled(enabled)
    , m_areaNumber(areaNumber)
    , m_visible(visible)
{
}

LaserOffModeSetting::~LaserOffModeSetting() = default;

void LaserOffModeSetting::copyValuesFrom(const LaserOffModeSetting &other)
{
    if (&other == this)
        return;
    m_enabled = other.m_enabled;
    m_areaNumber = other.m_areaNumber;
    m_visible = other.m_visible;
}

bool LaserOffModeSetting::enabled() const
{
    return m_enabled;
}

int LaserOffModeSetting::areaNumber() const
{
    return m_areaNumber;
}

bool LaserOffModeSetting::visible() const
{
    return m_visible;
}

void LaserOffModeSetting::init()
{
    m_enabled = false;
    m_areaNumber = 0;
    m_visible = false;
}

void LaserOffModeSetting::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

// The number is stored without a range check. While the mode is enabled, areaId() follows it:
// storing 2 here makes areaId() return 3.
void LaserOffModeSetting::setAreaNumber(int areaNumber)
{
    if (m_areaNumber == areaNumber)
        return;
    m_areaNumber = areaNumber;
    emit areaNumberChanged(m_areaNumber);
}

void LaserOffModeSetting::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged(m_visible);
}
