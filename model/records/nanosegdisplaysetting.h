/*
 * Declares an observable pair of flags for the display; a change made through a setter or property
 * is signalled, a reset or a bulk copy is not.
 */
#pragma once

#include <QObject>

// The 7-segment display.
class NanoSegDisplaySetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // No argument has a default, so the creator has to choose the parent and both starting flags.
    explicit NanoSegDisplaySetting(QObject *parent,
        bool enabled,
        bool visible);
    ~NanoSegDisplaySetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const NanoSegDisplaySetting &other);

    bool enabled() const;
    bool visible() const;

public slots:
    void init();
    void setEnabled(bool enabled);
    void setVisible(bool visible);

signals:
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

private:
    bool m_enabled;
    bool m_visible;
};
