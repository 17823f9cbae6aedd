#pragma once

#include "model/records/areasequencedestination.h"

#include <QObject>
#include <QVector>

// The area sequence function: its switch and a destination table with one row per area.
// Every rebuild of the table (constructor, init, setAreaCount) discards the entered
// destinations. A value type.
class AreaSequenceSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    enum { DefaultAreaCount = 176 };

    explicit AreaSequenceSetting(QObject *parent = nullptr, bool enabled = false);
    // A copy has no parent and takes all values of the source; nothing is emitted.
    AreaSequenceSetting(const AreaSequenceSetting &other);
    // Copies all values and keeps the parent; nothing is emitted.
    AreaSequenceSetting &operator=(const AreaSequenceSetting &other);
    ~AreaSequenceSetting() override;

    void copyValuesFrom(const AreaSequenceSetting &other);

    bool isEnabled() const;
    bool enabled() const;
    bool visible() const;
    QVector<AreaSequenceDestination> destination() const;

public slots:
    void init();
    void setEnabled(bool enabled);
    void setDestination(const QVector<AreaSequenceDestination> &destination);
    void setVisible(bool visible);
    void setAreaCount(int count);

signals:
    void enabledChanged(bool enabled);
    void destinationChanged(const QVector<AreaSequenceDestination> &destination);
    void visibleChanged(bool visible);

private:
    void rebuildDestination();

    bool m_isEnabled = false;
    QVector<AreaSequenceDestination> m_destination;
    bool m_visible = false;
    int m_areaCount = DefaultAreaCount;
};

Q_DECLARE_METATYPE(AreaSequenceSetting)
