#pragma once

#include <QObject>

// The laser-off mode and the area it uses (counted from 0).
class LaserOffModeSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int areaNumber READ areaNumber WRITE setAreaNumber NOTIFY areaNumberChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit LaserOffModeSetting(QObject *parent,
        bool enabled,
        int areaNumber,
        bool visible);
    ~LaserOffModeSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const LaserOffModeSetting &other);

    bool enabled() const;
    int areaNumber() const;
    // The id of the laser-off area in an area list, whose ids begin with the reference area at 0
    // (the area number counts the normal areas from 0); -1 while the mode is off.
    int areaId() const { return m_enabled ? m_areaNumber + 1 : -1; }
    bool visible() const;

public slots:
    void init();
    void setEnabled(bool enabled);
    void setAreaNumber(int areaNumber);
    void setVisible(bool visible);

signals:
    void enabledChanged(bool enabled);
    void areaNumberChanged(int areaNumber);
    void visibleChanged(bool visible);

private:
    bool m_enabled;
    int m_areaNumber;
    bool m_visible;
};
