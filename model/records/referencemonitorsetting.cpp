/*
 * Implements the reference monitoring record: a flag, a tolerance, a response time and the
 * visibility of that time. Single edits pass through setters that emit on a real change, while
 * init and copyValuesFrom replace the whole state silently. The constructor also registers the
 * response time enum with Qt's meta-type system.
 */
#include "model/records/referencemonitorsetting.h"


void ReferenceMonitorSetting::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ReferenceMonitorSetting::ResponseTimeType>("ReferenceMonitorSetting::ResponseTimeType");
        // The property and the signal spell the type without its class, so the short name is
        // registered beside the qualified one and a lookup by either finds the same enum.
        qRegisterMetaType<ReferenceMonitorSetting::ResponseTimeType>("ResponseTimeType");
        return true;
    }();
    Q_UNUSED(registered)
}

ReferenceMonitorSetting::ReferenceMonitorSetting(QObject *parent,
    bool enabled,
    int tolerance,
    ResponseTimeType responseTime,
    bool responseTimeVisible)
    : QObject(parent)
    , m_enabled(enabled)
    , m_tolerance(tolerance)
    , m_responseTime(responseTime)
    , m_responseTimeVisible(responseTimeVisible)
{
    registerMetaTypes();
}

ReferenceMonitorSetting::~ReferenceMonitorSetting() = default;

void ReferenceMonitorSetting::copyValuesFrom(const ReferenceMonitorSetting &other)
{
    if (&other == this)
        return;
    m_enabled = other.m_enabled;
    m_tolerance = other.m_tolerance;
    m_responseTime = other.m_responseTime;
    m_responseTimeVisible = other.m_responseTimeVisible;
}

bool ReferenceMonitorSetting::enabled() const
{
    return m_enabled;
}

int ReferenceMonitorSetting::tolerance() const
{
    return m_tolerance;
}

ReferenceMonitorSetting::ResponseTimeType ReferenceMonitorSetting::responseTime() const
{
    return m_responseTime;
}

bool ReferenceMonitorSetting::responseTimeVisible() const
{
    return m_responseTimeVisible;
}

// Resets to disabled, a tolerance of 100 and the one-second response time, with that time hidden.
void ReferenceMonitorSetting::init()
{
    m_enabled = false;
    m_tolerance = INITIAL_REF_MONI_TOLERANCE;
    m_responseTime = OneSecond;
    m_responseTimeVisible = false;
}

void ReferenceMonitorSetting::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void ReferenceMonitorSetting::setTolerance(int tolerance)
{
    if (m_tolerance == tolerance)
        return;
    m_tolerance = tolerance;
    emit toleranceChanged(m_tolerance);
}

// Values are compared as they are, without checking that they name an enumerator, so an unnamed
// number is stored and signalled like the others.
void ReferenceMonitorSetting::setResponseTime(ResponseTimeType responseTime)
{
    if (m_responseTime == responseTime)
        return;
    m_responseTime = responseTime;
    emit responseTimeChanged(m_responseTime);
}

void ReferenceMonitorSetting::setResponseTimeVisible(bool responseTimeVisible)
{
    if (m_responseTimeVisible == responseTimeVisible)
        return;
    m_responseTimeVisible = responseTimeVisible;
    emit responseTimeVisibleChanged(m_responseTimeVisible);
}
