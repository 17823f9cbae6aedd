/*
 * Gives a QObject with three properties the behaviour of a value, so that rows can be stored in a
 * QVector, compared and passed through QVariant. Copying and assignment both go through
 * copyValuesFrom(), while the setters are the path that notifies listeners. The meta types have to
 * be registered before code looks them up by name.
 */
#include "model/records/areasequencedestination.h"

AreaSequenceDestination::AreaSequenceDestination(QObject *parent, int areaId,
    const QVector<int> &destination, bool allAssigned)
    : QObject(parent)
    , m_areaId(areaId)
    , m_destination(destination)
    , m_allAssigned(allAssigned)
{
}

// QObject itself cannot be copied, so the base is built afresh; connections and the object name
// stay with the source.
AreaSequenceDestination::AreaSequenceDestination(const AreaSequenceDestination &other)
    : QObject(nullptr)
{
    copyValuesFrom(other);
}

AreaSequenceDestination &AreaSequenceDestination::operator=(const AreaSequenceDestination &other)
{
    copyValuesFrom(other);
    return *this;
}

AreaSequenceDestination::~AreaSequenceDestination() = default;

// Parent and object name do not count, so a copy equals its source.
bool AreaSequenceDestination::operator==(const AreaSequenceDestination &other) const
{
    return m_areaId == other.m_areaId && m_destination == other.m_destination
        && m_allAssigned == other.m_allAssigned;
}

bool AreaSequenceDestination::operator!=(const AreaSequenceDestination &other) const
{
    return !(*this == other);
}

// Writes the fields directly instead of calling the setters, so listeners are not told of the
// change.
void AreaSequenceDestination::copyValuesFrom(const AreaSequenceDestination &other)
{
    if (&other == this)
        return;
    m_areaId = other.m_areaId;
    m_destination = other.m_destination;
    m_allAssigned = other.m_allAssigned;
}

int AreaSequenceDestination::areaId() const
{
    return m_areaId;
}

QVector<int> AreaSequenceDestination::destination() const
{
    return m_destination;
}

bool AreaSequenceDestination::allAssigned() const
{
    return m_allAssigned;
}

// The function-local static makes repeated calls harmless: the registration runs on the first one
// only.
void AreaSequenceDestination::registerMetaTypes()
{
    // Registering the vector also registers its conversion to a sequential iterable.
    static const bool registered = [] {
        qRegisterMetaType<AreaSequenceDestination>("AreaSequenceDestination");
        qRegisterMetaType<QVector<AreaSequenceDestination>>("QVector<AreaSequenceDestination>");
        return true;
    }();
    Q_UNUSED(registered)
}

// An equal list ends here without a signal, which keeps two-way bindings from looping. Order
// counts: {1, 2} and {2, 1} differ, so that change is emitted.
void AreaSequenceDestination::setDestination(const QVector<int> &destination)
{
    if (m_destination == destination)
        return;
    m_destination = destination;
    emit destinationChanged(m_destination);
}

// Changes the flag alone; the destination list stays as it is.
void AreaSequenceDestination::setAllAssigned(bool allAssigned)
{
    if (m_allAssigned == allAssigned)
        return;
    m_allAssigned = allAssigned;
    emit allAssignedChanged(m_allAssigned);
}

void AreaSequenceDestination::setAreaId(int areaId)
{
    if (m_areaId == areaId)
        return;
    m_areaId = areaId;
    emit areaIdChanged(m_areaId);
}
