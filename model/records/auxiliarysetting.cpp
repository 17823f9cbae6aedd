/*
 * Keeps six independent switches as plain bools. The constructor takes their starting values, and
 * the setters change one flag at a time and announce a real change through its signal. init and
 * copyValuesFrom write the fields directly and stay silent, so after either of them an observer
 * has to read the getters again.
 */
#include "model/records/auxiliarysetting.h"


// The flags are taken as passed. The defaults of init are not applied here, so a caller that wants
// them calls init afterwards.
AuxiliarySetting::AuxiliarySetting(QObject *parent,
    bool warning1Enabled,
    bool warning2Enabled,
    bool errorEnabled,
    bool mutingEnabled,
    bool dualProtectionEnabled,
    bool dualProtectionVisible)
    : QObject(parent)
    , m_warning1Enabled(warning1Enabled)
    , m_warning2Enabled(warning2Enabled)
    , m_errorEnabled(errorEnabled)
    , m_mutingEnabled(mutingEnabled)
    , m_dualProtectionEnabled(dualProtectionEnabled)
    , m_dualProtectionVisible(dualProtectionVisible)
{
}

AuxiliarySetting::~AuxiliarySetting() = default;

void AuxiliarySetting::copyValuesFrom(const AuxiliarySetting &other)
{
    if (&other == this)
        return;
    // Goes field by field because a QObject cannot be assigned. The parent and the signal
    // connections of this object stay as they are. A new flag needs a line here as well as in init
    // and in the constructor.
    m_warning1Enabled = other.m_warning1Enabled;
    m_warning2Enabled = other.m_warning2Enabled;
    m_errorEnabled = other.m_errorEnabled;
    m_mutingEnabled = other.m_mutingEnabled;
    m_dualProtectionEnabled = other.m_dualProtectionEnabled;
    m_dualProtectionVisible = other.m_dualProtectionVisible;
}

bool AuxiliarySetting::warning1Enabled() const
{
    return m_warning1Enabled;
}

bool AuxiliarySetting::warning2Enabled() const
{
    return m_warning2Enabled;
}

bool AuxiliarySetting::errorEnabled() const
{
    return m_errorEnabled;
}

bool AuxiliarySetting::mutingEnabled() const
{
    return m_mutingEnabled;
}

bool AuxiliarySetting::dualProtectionEnabled() const
{
    return m_dualProtectionEnabled;
}

bool AuxiliarySetting::dualProtectionVisible() const
{
    return m_dualProtectionVisible;
}

void AuxiliarySetting::init()
{
    m_warning1Enabled = false;
    m_warning2Enabled = false;
    m_errorEnabled = false;
    m_mutingEnabled = false;
    m_dualProtectionEnabled = false;
    // The one flag that init turns on: dual protection is then visible but not enabled.
    m_dualProtectionVisible = true;
}

void AuxiliarySetting::setWarning1Enabled(bool warning1Enabled)
{
    // An equal value ends here: with false stored, passing false emits nothing, while passing true
    // stores it and emits once. This keeps two controls bound to each other from echoing a change
    // forever. The other setters use the same guard.
    if (m_warning1Enabled == warning1Enabled)
        return;
    m_warning1Enabled = warning1Enabled;
    // Emitted after the store, so a directly connected slot that calls the getter already sees the
    // new value.
    emit warning1EnabledChanged(m_warning1Enabled);
}

void AuxiliarySetting::setWarning2Enabled(bool warning2Enabled)
{
    if (m_warning2Enabled == warning2Enabled)
        return;
    m_warning2Enabled = warning2Enabled;
    emit warning2EnabledChanged(m_warning2Enabled);
}

void AuxiliarySetting::setErrorEnabled(bool errorEnabled)
{
    if (m_errorEnabled == errorEnabled)
        return;
    m_errorEnabled = errorEnabled;
    emit errorEnabledChanged(m_errorEnabled);
}

void AuxiliarySetting::setMutingEnabled(bool mutingEnabled)
{
    if (m_mutingEnabled == mutingEnabled)
        return;
    m_mutingEnabled = mutingEnabled;
    emit mutingEnabledChanged(m_mutingEnabled);
}

void AuxiliarySetting::setDualProtectionEnabled(bool dualProtectionEnabled)
{
    if (m_dualProtectionEnabled == dualProtectionEnabled)
        return;
    m_dualProtectionEnabled = dualProtectionEnabled;
    emit dualProtectionEnabledChanged(m_dualProtectionEnabled);
}

void AuxiliarySetting::setDualProtectionVisible(bool dualProtectionVisible)
{
    // Independent of the enabled flag: hiding dual protection does not switch it off.
    if (m_dualProtectionVisible == dualProtectionVisible)
        return;
    m_dualProtectionVisible = dualProtectionVisible;
    emit dualProtectionVisibleChanged(m_dualProtectionVisible);
}
