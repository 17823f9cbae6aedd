/*
 * Implements a record of master/slave values that are stored independently: no setter checks or
 * adjusts another field. Setters return early when the value is unchanged and otherwise store it,
 * and those with a matching signal then emit it. The whole-record calls, init and copyValuesFrom,
 * bypass the setters and so notify nobody.
 */
#include "model/records/masterslavesetting.h"

// Derived from the device number alone, so it can be true while master/slave operation is
// disabled. It has no signal of its own; currentDeviceChanged is the one to watch.
bool MasterSlaveSetting::isMaster() const
{
    return m_currentDevice == 0;
}

QString MasterSlaveSetting::compatibilityModeLabel()
{
    return tr("Compatibility Mode");
}

// Forwards to the label so that both texts stay the same and need only one translation.
QString MasterSlaveSetting::compatibilityModeTitle()
{
    return compatibilityModeLabel();
}

MasterSlaveSetting::MasterSlaveSetting(QObject *parent,
    bool enabled,
    int slaveCount,
    int currentDevice,
    bool slaveOutputsUsed,
    bool slaveCountEnabled,
    bool rvCompatibleModeEnabled)
    : QObject(parent)
    , m_enabled(enabled)
    , m_slaveCount(slaveCount)
    , m_currentDevice(currentDevice)
    , m_slaveOutputsUsed(slaveOutputsUsed)
    , m_slaveCountEnabled(slaveCountEnabled)
    , m_rvCompatibleModeEnabled(rvCompatibleModeEnabled)
{
}

MasterSlaveSetting::~MasterSlaveSetting() = default;

void MasterSlaveSetting::copyValuesFrom(const MasterSlaveSetting &other)
{
    if (&other == this)
        return;
    m_enabled = other.m_enabled;
    m_slaveCount = other.m_slaveCount;
    m_currentDevice = other.m_currentDevice;
    m_slaveOutputsUsed = other.m_slaveOutputsUsed;
    m_slaveCountEnabled = other.m_slaveCountEnabled;
    m_rvCompatibleModeEnabled = other.m_rvCompatibleModeEnabled;
}

bool MasterSlaveSetting::enabled() const
{
    return m_enabled;
}

int MasterSlaveSetting::slaveCount() const
{
    return m_slaveCount;
}

int MasterSlaveSetting::currentDevice() const
{
    return m_currentDevice;
}

bool MasterSlaveSetting::slaveOutputsUsed() const
{
    return m_slaveOutputsUsed;
}

bool MasterSlaveSetting::slaveCountEnabled() const
{
    return m_slaveCountEnabled;
}

bool MasterSlaveSetting::rvCompatibleModeEnabled() const
{
    return m_rvCompatibleModeEnabled;
}

// The reset state is not all zeros: one slave, device 0 (so isMaster() returns true), slave
// outputs in use and the slave count enabled. A caller that needs listeners to follow must notify
// them itself, because no setter is involved.
void MasterSlaveSetting::init()
{
    m_enabled = false;
    m_slaveCount = 1;
    m_currentDevice = 0;
    m_slaveOutputsUsed = true;
    m_slaveCountEnabled = true;
    m_rvCompatibleModeEnabled = false;
}

void MasterSlaveSetting::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void MasterSlaveSetting::setSlaveCount(int slaveCount)
{
    if (m_slaveCount == slaveCount)
        return;
    m_slaveCount = slaveCount;
    emit slaveCountChanged(m_slaveCount);
}

void MasterSlaveSetting::setCurrentDevice(int currentDevice)
{
    // Returning on an equal value stops two objects that update each other from looping. The field
    // is written before the signal, so a slot that calls isMaster() already gets the new answer.
    if (m_currentDevice == currentDevice)
        return;
    m_currentDevice = currentDevice;
    emit currentDeviceChanged(m_currentDevice);
}

void MasterSlaveSetting::setSlaveOutputsUsed(bool slaveOutputsUsed)
{
    if (m_slaveOutputsUsed == slaveOutputsUsed)
        return;
    m_slaveOutputsUsed = slaveOutputsUsed;
    emit slaveOutputsUsedChanged(m_slaveOutputsUsed);
}

void MasterSlaveSetting::setSlaveCountEnabled(bool slaveCountEnabled)
{
    if (m_slaveCountEnabled == slaveCountEnabled)
        return;
    m_slaveCountEnabled = slaveCountEnabled;
    emit slaveCountEnabledChanged(m_slaveCountEnabled);
}

void MasterSlaveSetting::setRVCompatibleModeEnabled(bool rvCompatibleModeEnabled)
{
    if (m_rvCompatibleModeEnabled == rvCompatibleModeEnabled)
        return;
    m_rvCompatibleModeEnabled = rvCompatibleModeEnabled;
}
