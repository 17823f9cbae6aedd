/*
 * Declares a QObject record with four observable properties and the default delays that init
 * applies. The constructor takes explicit values instead, so a new object has those defaults only
 * if they are passed or init is called.
 */
#pragma once

#include <QObject>

// External device monitoring of one protection.
class EDMSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int onDelay READ onDelay WRITE setOnDelay NOTIFY onDelayChanged)
    Q_PROPERTY(int offDelay READ offDelay WRITE setOffDelay NOTIFY offDelayChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // Public, so that callers of the constructor can pass the same defaults that init uses.
    enum EDM_DEFAULT_VALUE {
        DEFAULT_EDM_RESPONSETIME_ON = 2,
        DEFAULT_EDM_RESPONSETIME_OFF = 0,
    };

    explicit EDMSetting(QObject *parent,
        bool enabled,
        int onDelay,
        int offDelay,
        bool visible);
    ~EDMSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const EDMSetting &other);

    bool enabled() const;
    int onDelay() const;
    int offDelay() const;
    bool visible() const;

public slots:
    // Emits nothing; views bound to the properties must be refreshed by the caller.
    void init();
    void setEnabled(bool enabled);
    void setOnDelay(int onDelay);
    void setOffDelay(int offDelay);
    void setVisible(bool visible);

signals:
    void enabledChanged(bool enabled);
    void onDelayChanged(int onDelay);
    void offDelayChanged(int offDelay);
    void visibleChanged(bool visible);

private:
    // Without initialisers here, all four rely on the constructor.
    bool m_enabled;
    int m_onDelay;
    int m_offDelay;
    bool m_visible;
};
