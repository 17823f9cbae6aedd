#pragma once

#include <QObject>
#include <QVector>

// One row of the area sequence table: the areas to which the sequence may go from one area.
// A value type.
class AreaSequenceDestination : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int areaId READ areaId WRITE setAreaId NOTIFY areaIdChanged)
    Q_PROPERTY(QVector<int> destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(bool allAssigned READ allAssigned WRITE setAllAssigned NOTIFY allAssignedChanged)

public:
    explicit AreaSequenceDestination(QObject *parent = nullptr, int areaId = 0,
        const QVector<int> &destination = QVector<int>(), bool allAssigned = false);
    // A copy has no parent and takes the three values of the source; nothing is emitted.
    AreaSequenceDestination(const AreaSequenceDestination &other);
    // Copies the three values and keeps the parent; nothing is emitted.
    AreaSequenceDestination &operator=(const AreaSequenceDestination &other);
    ~AreaSequenceDestination() override;

    bool operator==(const AreaSequenceDestination &other) const;
    bool operator!=(const AreaSequenceDestination &other) const;

    void copyValuesFrom(const AreaSequenceDestination &other);

    int areaId() const;
    QVector<int> destination() const;
    bool allAssigned() const;

    static void registerMetaTypes();

public slots:
    void setDestination(const QVector<int> &destination);
    void setAllAssigned(bool allAssigned);
    void setAreaId(int areaId);

signals:
    void destinationChanged(const QVector<int> &destination);
    void allAssignedChanged(bool allAssigned);
    void areaIdChanged(int areaId);

private:
    int m_areaId = 0;
    QVector<int> m_destination;
    bool m_allAssigned = false;
};

Q_DECLARE_METATYPE(AreaSequenceDestination)
Q_DECLARE_METATYPE(QVector<AreaSequenceDestination>)
