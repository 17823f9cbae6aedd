#pragma once

#include <QObject>

// Master/slave operation. The compatibility mode with the RV model has no property and no
// signal.
class MasterSlaveSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int slaveCount READ slaveCount WRITE setSlaveCount NOTIFY slaveCountChanged)
    Q_PROPERTY(int currentDevice READ currentDevice WRITE setCurrentDevice NOTIFY currentDeviceChanged)
    Q_PROPERTY(bool slaveOutputsUsed READ slaveOutputsUsed WRITE setSlaveOutputsUsed NOTIFY slaveOutputsUsedChanged)
    Q_PROPERTY(bool slaveCountEnabled READ slaveCountEnabled WRITE setSlaveCountEnabled NOTIFY slaveCountEnabledChanged)

public:
    explicit MasterSlaveSetting(QObject *parent,
        bool enabled,
        int slaveCount,
        int currentDevice,
        bool slaveOutputsUsed,
        bool slaveCountEnabled,
        bool rvCompatibleModeEnabled);
    ~MasterSlaveSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const MasterSlaveSetting &other);

    bool enabled() const;
    int slaveCount() const;
    int currentDevice() const;
    bool slaveOutputsUsed() const;
    bool slaveCountEnabled() const;
    bool rvCompatibleModeEnabled() const;

    // True when this configuration is for the master (device 0).
    bool isMaster() const;
    static QString compatibilityModeLabel();
    static QString compatibilityModeTitle();

public slots:
    void init();
    void setEnabled(bool enabled);
    void setSlaveCount(int slaveCount);
    void setCurrentDevice(int currentDevice);
    void setSlaveOutputsUsed(bool slaveOutputsUsed);
    void setSlaveCountEnabled(bool slaveCountEnabled);
    void setRVCompatibleModeEnabled(bool rvCompatibleModeEnabled);

signals:
    void enabledChanged(bool enabled);
    void slaveCountChanged(int slaveCount);
    void currentDeviceChanged(int currentDevice);
    void slaveOutputsUsedChanged(bool slaveOutputsUsed);
    void slaveCountEnabledChanged(bool slaveCountEnabled);
    // Declared for the editors; the record itself never emits it.
    void slaveOutputsUsedEnabledChanged(bool enabled);

private:
    bool m_enabled;
    int m_slaveCount;
    int m_currentDevice;
    bool m_slaveOutputsUsed;
    bool m_slaveCountEnabled;
    bool m_rvCompatibleModeEnabled;
};
