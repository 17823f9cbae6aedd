#include "model/records/areasequencesetting.h"

namespace {

// A table of count rows, each going nowhere yet. Made in place: a temporary copied in would
// make and destroy a second object per row.
QVector<AreaSequenceDestination> freshTable(int count)
{
    QVector<AreaSequenceDestination> table(qMax(0, count));
    for (int areaId = 0; areaId < table.size(); ++areaId)
        table[areaId].setAreaId(areaId);
    return table;
}

} // namespace

AreaSequenceSetting::AreaSequenceSetting(QObject *parent, bool enabled)
    : QObject(parent)
    , m_isEnabled(enabled)
{
    static const bool registered = [] {
        AreaSequenceDestination::registerMetaTypes();
        qRegisterMetaType<AreaSequenceSetting>("AreaSequenceSetting");
        return true;
    }();
    Q_UNUSED(registered)
    rebuildDestination();
}

AreaSequenceSetting::AreaSequenceSetting(const AreaSequenceSetting &other)
    : QObject(nullptr)
{
    copyValuesFrom(other);
}

AreaSequenceSetting &AreaSequenceSetting::operator=(const AreaSequenceSetting &other)
{
    copyValuesFrom(other);
    return *this;
}

AreaSequenceSetting::~AreaSequenceSetting() = default;

void AreaSequenceSetting::copyValuesFrom(const AreaSequenceSetting &other)
{
    if (&other == this)
        return;
    m_isEnabled = other.m_isEnabled;
    m_destination = other.m_destination;
    m_visible = other.m_visible;
    m_areaCount = other.m_areaCount;
}

bool AreaSequenceSetting::isEnabled() const
{
    return m_isEnabled;
}

bool AreaSequenceSetting::enabled() const
{
    return m_isEnabled;
}

bool AreaSequenceSetting::visible() const
{
    return m_visible;
}

QVector<AreaSequenceDestination> AreaSequenceSetting::destination() const
{
    return m_destination;
}

void AreaSequenceSetting::init()
{
    m_isEnabled = false;
    m_areaCount = DefaultAreaCount;
    rebuildDestination();
}

void AreaSequenceSetting::setEnabled(bool enabled)
{
    if (m_isEnabled == enabled)
        return;
    m_isEnabled = enabled;
    emit enabledChanged(m_isEnabled);
}

void AreaSequenceSetting::setDestination(const QVector<AreaSequenceDestination> &destination)
{
    if (m_destination == destination)
        return;
    m_destination = destination;
    emit destinationChanged(m_destination);
}

void AreaSequenceSetting::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged(m_visible);
}

void AreaSequenceSetting::setAreaCount(int count)
{
    m_areaCount = count;
    rebuildDestination();
}

void AreaSequenceSetting::rebuildDestination()
{
    // Every settings record starts with the table of the default count, and each entry is an
    // object of its own: that table is made once and shared. A record's table is only ever
    // replaced whole, so the shared one is never copied.
    if (m_areaCount == DefaultAreaCount) {
        static const QVector<AreaSequenceDestination> defaultTable = freshTable(DefaultAreaCount);
        setDestination(defaultTable);
        return;
    }
    setDestination(freshTable(m_areaCount));
}
