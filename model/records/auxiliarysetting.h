/*
 * Declares a QObject record whose six bool properties each pair a getter with a setter slot and a
 * change signal, so that property bindings and connected slots can follow it. Changes made through
 * the setters are announced, whereas init and copyValuesFrom replace all values silently.
 */
#pragma once

#include <QObject>

// Auxiliary outputs and dual protection.
class AuxiliarySetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool warning1Enabled READ warning1Enabled WRITE setWarning1Enabled NOTIFY warning1EnabledChanged)
    Q_PROPERTY(bool warning2Enabled READ warning2Enabled WRITE setWarning2Enabled NOTIFY warning2EnabledChanged)
    Q_PROPERTY(bool errorEnabled READ errorEnabled WRITE setErrorEnabled NOTIFY errorEnabledChanged)
    Q_PROPERTY(bool mutingEnabled READ mutingEnabled WRITE setMutingEnabled NOTIFY mutingEnabledChanged)
    Q_PROPERTY(bool dualProtectionEnabled READ dualProtectionEnabled WRITE setDualProtectionEnabled NOTIFY dualProtectionEnabledChanged)
    Q_PROPERTY(bool dualProtectionVisible READ dualProtectionVisible WRITE setDualProtectionVisible NOTIFY dualProtectionVisibleChanged)

public:
    // There are no default arguments, and the six flags are adjacent bools, so the compiler cannot
    // notice two of them being swapped. Their order is that of the fields below.
    explicit AuxiliarySetting(QObject *parent,
        bool warning1Enabled,
        bool warning2Enabled,
        bool errorEnabled,
        bool mutingEnabled,
        bool dualProtectionEnabled,
        bool dualProtectionVisible);
    ~AuxiliarySetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const AuxiliarySetting &other);

    bool warning1Enabled() const;
    bool warning2Enabled() const;
    bool errorEnabled() const;
    bool mutingEnabled() const;
    bool dualProtectionEnabled() const;
    bool dualProtectionVisible() const;

public slots:
    // Returns all flags to their defaults without a signal. Only dualProtectionVisible becomes
    // true.
    void init();
    void setWarning1Enabled(bool warning1Enabled);
    void setWarning2Enabled(bool warning2Enabled);
    void setErrorEnabled(bool errorEnabled);
    void setMutingEnabled(bool mutingEnabled);
    void setDualProtectionEnabled(bool dualProtectionEnabled);
    void setDualProtectionVisible(bool dualProtectionVisible);

signals:
    // Each signal carries the stored value and comes from its setter alone, when the value really
    // differs.
    void warning1EnabledChanged(bool warning1Enabled);
    void warning2EnabledChanged(bool warning2Enabled);
    void errorEnabledChanged(bool errorEnabled);
    void mutingEnabledChanged(bool mutingEnabled);
    void dualProtectionEnabledChanged(bool dualProtectionEnabled);
    void dualProtectionVisibleChanged(bool dualProtectionVisible);

private:
    // These have no initialisers here, so the constructor must set every one; a flag left out
    // there would hold an indeterminate value.
    bool m_warning1Enabled;
    bool m_warning2Enabled;
    bool m_errorEnabled;
    bool m_mutingEnabled;
    bool m_dualProtectionEnabled;
    bool m_dualProtectionVisible;
};
