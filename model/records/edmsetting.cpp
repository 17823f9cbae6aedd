/*
 * Stores a switch, two delays and a visibility flag for one protection. Setters ignore an
 * unchanged value and otherwise store it before emitting, while init and copyValuesFrom bypass
 * them and emit nothing.
 */
#include "model/records/edmsetting.h"


EDMSetting::EDMSetting(QObject *parent,
    bool enabled,
    int onDelay,
    int offDelay,
    bool visible)
    : QObject(parent)
    , m_enabled(enabled)
    , m_onDelay(onDelay)
    , m_offDelay(offDelay)
    , m_visible(visible)
{
}

EDMSetting::~EDMSetting() = default;

void EDMSetting::copyValuesFrom(const EDMSetting &other)
{
    if (&other == this)
        return;
    // Only the values travel; parent and connections stay with each object. A field added to the
    // class must be added here too, or copies would keep their old value of it.
    m_enabled = other.m_enabled;
    m_onDelay = other.m_onDelay;
    m_offDelay = other.m_offDelay;
    m_visible = other.m_visible;
}

bool EDMSetting::enabled() const
{
    return m_enabled;
}

int EDMSetting::onDelay() const
{
    return m_onDelay;
}

int EDMSetting::offDelay() const
{
    return m_offDelay;
}

bool EDMSetting::visible() const
{
    return m_visible;
}

void EDMSetting::init()
{
    m_enabled = false;
    // The defaults come from the enum in the class: 2 for the on delay and 0 for the off delay.
    m_onDelay = DEFAULT_EDM_RESPONSETIME_ON;
    m_offDelay = DEFAULT_EDM_RESPONSETIME_OFF;
    m_visible = false;
}

void EDMSetting::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void EDMSetting::setOnDelay(int onDelay)
{
    // The delay is compared but not range checked, so the caller passes a valid one.
    if (m_onDelay == onDelay)
        return;
    m_onDelay = onDelay;
    emit onDelayChanged(m_onDelay);
}

void EDMSetting::setOffDelay(int offDelay)
{
    if (m_offDelay == offDelay)
        return;
    m_offDelay = offDelay;
    emit offDelayChanged(m_offDelay);
}

void EDMSetting::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged(m_visible);
}
