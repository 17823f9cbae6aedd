/*
 * Implements a muting record that can be copied like a plain value although it is a QObject. The
 * copy constructor and the assignment both go through copyValuesFrom, which makes that method the
 * one place where the list of copied fields is kept. Single edits go through setters that emit on
 * a real change, while copying and init stay silent.
 */
#include "model/records/mutingsetting.h"


void MutingSetting::registerMetaTypes()
{
    // The initialiser of a local static runs once, so building many records registers the types
    // only the first time. Registration by name lets Qt find the record and its list at run time,
    // for example for queued signal arguments.
    static const bool registered = [] {
        qRegisterMetaType<MutingSetting>("MutingSetting");
        qRegisterMetaType<QList<MutingSetting>>("QList<MutingSetting>");
        return true;
    }();
    Q_UNUSED(registered)
}

MutingSetting::MutingSetting(QObject *parent,
    bool enabled,
    int inputSequence,
    int inputTimeDifference,
    int maximumMutingPeriod,
    int maximumOverridePeriod,
    bool visible)
    : QObject(parent)
    , m_enabled(enabled)
    , m_inputSequence(inputSequence)
    , m_inputTimeDifference(inputTimeDifference)
    , m_maximumMutingPeriod(maximumMutingPeriod)
    , m_maximumOverridePeriod(maximumOverridePeriod)
    , m_visible(visible)
{
    // The copy constructor needs no such call, since a chain of copies starts with a record built
    // here.
    registerMetaTypes();
}

MutingSetting::MutingSetting(const MutingSetting &other)
    : QObject(nullptr)
{
    // The fields have no initialisers in this constructor, so a field missing from copyValuesFrom
    // would be left indeterminate in every copy.
    copyValuesFrom(other);
}

// The QObject part is left alone, so existing connections and the object name survive an
// assignment.
MutingSetting &MutingSetting::operator=(const MutingSetting &other)
{
    copyValuesFrom(other);
    return *this;
}

MutingSetting::~MutingSetting() = default;

void MutingSetting::copyValuesFrom(const MutingSetting &other)
{
    if (&other == this)
        return;
    m_enabled = other.m_enabled;
    m_inputSequence = other.m_inputSequence;
    m_inputTimeDifference = other.m_inputTimeDifference;
    m_maximumMutingPeriod = other.m_maximumMutingPeriod;
    m_maximumOverridePeriod = other.m_maximumOverridePeriod;
    m_visible = other.m_visible;
}

bool MutingSetting::enabled() const
{
    return m_enabled;
}

int MutingSetting::inputSequence() const
{
    return m_inputSequence;
}

int MutingSetting::inputTimeDifference() const
{
    return m_inputTimeDifference;
}

int MutingSetting::maximumMutingPeriod() const
{
    return m_maximumMutingPeriod;
}

int MutingSetting::maximumOverridePeriod() const
{
    return m_maximumOverridePeriod;
}

bool MutingSetting::visible() const
{
    return m_visible;
}

void MutingSetting::init()
{
    m_enabled = false;
    m_inputSequence = 0;
    m_inputTimeDifference = 0;
    m_maximumMutingPeriod = 0;
    m_maximumOverridePeriod = 0;
    m_visible = false;
}

// The new value is in place before the signal goes out, so slots can read it back through the
// getter.
void MutingSetting::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void MutingSetting::setInputSequence(int inputSequence)
{
    if (m_inputSequence == inputSequence)
        return;
    m_inputSequence = inputSequence;
    emit inputSequenceChanged(m_inputSequence);
}

void MutingSetting::setInputTimeDifference(int inputTimeDifference)
{
    if (m_inputTimeDifference == inputTimeDifference)
        return;
    m_inputTimeDifference = inputTimeDifference;
    emit inputTimeDifferenceChanged(m_inputTimeDifference);
}

void MutingSetting::setMaximumMutingPeriod(int maximumMutingPeriod)
{
    if (m_maximumMutingPeriod == maximumMutingPeriod)
        return;
    m_maximumMutingPeriod = maximumMutingPeriod;
    emit maximumMutingPeriodChanged(m_maximumMutingPeriod);
}

void MutingSetting::setMaximumOverridePeriod(int maximumOverridePeriod)
{
    if (m_maximumOverridePeriod == maximumOverridePeriod)
        return;
    m_maximumOverridePeriod = maximumOverridePeriod;
    emit maximumOverridePeriodChanged(m_maximumOverridePeriod);
}

void MutingSetting::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged(m_visible);
}
