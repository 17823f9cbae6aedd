#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

// The settings records as the tests meet them: every record of a new configuration aggregate,
// plus the two records that live outside it (a pattern and an area sequence row).
namespace SafetyData {
class SafetySensorSettings;
}

namespace RecordFixtures {

struct Record {
    std::shared_ptr<QObject> owner;
    QObject *object = nullptr;
};

// Class names of every record kind.
QStringList recordNames();
// A record in its initial state: taken from a new aggregate when the aggregate holds one.
Record makeRecord(const QString &className);

// Every record an aggregate holds: the eleven single records, then the interlock, muting and
// EDM entries (nulls included).
QList<QObject *> aggregateRecords(const SafetyData::SafetySensorSettings &settings);

// Writes a different value into every property of a record; tells whether every write took.
bool changeEveryProperty(QObject *record);

// Registers value comparisons for the record value types, so QVariant::operator== compares
// them by value.
void registerComparators();

// A value of the same type that differs from the given one.
QVariant differentValue(const QVariant &value);

// A value of a record by name: its property, or the getter of a value without property.
QVariant valueOf(QObject *record, const QString &name);

} // namespace RecordFixtures
