/*
 * Implements a record of two independent flags. The setters emit only when a flag really flips,
 * whereas init and copyValuesFrom change both without a signal.
 */
#include "model/records/nanosegdisplaysetting.h"


NanoSegDisplaySetting::NanoSegDisplaySetting(QObject *parent,
    bool enabled,
    bool visible)
    : QObject(parent)
    , m_enabled(enabled)
    , m_visible(visible)
{
}

NanoSegDisplaySetting::~NanoSegDisplaySetting() = default;

void NanoSegDisplaySetting::copyValuesFrom(const NanoSegDisplaySetting &other)
{
    if (&other == this)
        return;
    m_enabled = other.m_enabled;
    m_visible = other.m_visible;
}

bool NanoSegDisplaySetting::enabled() const
{
    return m_enabled;
}

bool NanoSegDisplaySetting::visible() const
{
    return m_visible;
}

void NanoSegDisplaySetting::init()
{
    m_enabled = false;
    m_visible = false;
}

void NanoSegDisplaySetting::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // Stored before emitting, so a slot that reads the flag back, or sets the same value again,
    // meets the new state and causes no second signal.
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void NanoSegDisplaySetting::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged(m_visible);
}
