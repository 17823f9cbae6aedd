/*
 * Stores the interlock options of a configuration as a copyable QObject record; it applies none of
 * them itself. The setters report real changes by signal, while construction, copying and init()
 * fill the members silently. No setter touches another member, so switching the interlock off
 * keeps its delay and modes.
 */
#include "model/records/interlocksetting.h"


void InterlockSetting::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<InterlockSetting>("InterlockSetting");
        // Qt finds a type by the text of its name, so the enum is registered both with and without
        // the class prefix; a lookup under either spelling then succeeds.
        qRegisterMetaType<InterlockSetting::SRMode>("InterlockSetting::SRMode");
        qRegisterMetaType<InterlockSetting::SRMode>("SRMode");
        qRegisterMetaType<QList<InterlockSetting>>("QList<InterlockSetting>");
        return true;
    }();
    Q_UNUSED(registered)
}

InterlockSetting::InterlockSetting(QObject *parent,
    bool enabled,
    SRMode startRestartMode,
    int delay,
    bool visible,
    bool communicationError,
    int commErrRestartMode)
    : QObject(parent)
    , m_enabled(enabled)
    , m_startRestartMode(startRestartMode)
    , m_delay(delay)
    , m_visible(visible)
    , m_communicationError(communicationError)
    , m_commErrRestartMode(commErrRestartMode)
{
    registerMetaTypes();
}

// The copy starts without parent or connections, since a QObject base cannot be copied.
InterlockSetting::InterlockSetting(const InterlockSetting &other)
    : QObject(nullptr)
{
    copyValuesFrom(other);
}

InterlockSetting &InterlockSetting::operator=(const InterlockSetting &other)
{
    copyValuesFrom(other);
    return *this;
}

InterlockSetting::~InterlockSetting() = default;

// Leaves parent and connections alone and emits nothing, so listeners of the target do not learn
// of the new values.
void InterlockSetting::copyValuesFrom(const InterlockSetting &other)
{
    if (&other == this)
        return;
    m_enabled = other.m_enabled;
    m_startRestartMode = other.m_startRestartMode;
    m_delay = other.m_delay;
    m_visible = other.m_visible;
    m_communicationError = other.m_communicationError;
    m_commErrRestartMode = other.m_commErrRestartMode;
}

bool InterlockSetting::enabled() const
{
    return m_enabled;
}

InterlockSetting::SRMode InterlockSetting::startRestartMode() const
{
    return m_startRestartMode;
}

int InterlockSetting::delay() const
{
    return m_delay;
}

bool InterlockSetting::visible() const
{
    return m_visible;
}

bool InterlockSetting::communicationError() const
{
    return m_communicationError;
}

int InterlockSetting::commErrRestartMode() const
{
    return m_commErrRestartMode;
}

// Writes the members directly, so no change signal is sent even where a value differs.
void InterlockSetting::init()
{
    m_enabled = false;
    // The enum is set through its numeric value 0, the same number the communication error mode
    // receives as a plain int below.
    m_startRestartMode = SRMode(0);
    m_delay = 0;
    m_visible = false;
    m_communicationError = false;
    m_commErrRestartMode = 0;
}

void InterlockSetting::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void InterlockSetting::setStartRestartMode(SRMode startRestartMode)
{
    if (m_startRestartMode == startRestartMode)
        return;
    m_startRestartMode = startRestartMode;
    emit startRestartModeChanged(m_startRestartMode);
}

// The delay is stored as passed, with no limits applied; repeating the current value emits
// nothing.
void InterlockSetting::setDelay(int delay)
{
    if (m_delay == delay)
        return;
    m_delay = delay;
    emit delayChanged(m_delay);
}

void InterlockSetting::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged(m_visible);
}

void InterlockSetting::setCommunicationError(bool communicationError)
{
    if (m_communicationError == communicationError)
        return;
    m_communicationError = communicationError;
    emit communicationErrorChanged(m_communicationError);
}

// Takes a plain int, unlike setStartRestartMode(), so the compiler does not restrict callers to
// SRMode values.
void InterlockSetting::setCommErrRestartMode(int commErrRestartMode)
{
    if (m_commErrRestartMode == commErrRestartMode)
        return;
    m_commErrRestartMode = commErrRestartMode;
    emit commErrRestartModeChanged(m_commErrRestartMode);
}
