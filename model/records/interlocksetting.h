#pragma once

#include <QObject>

// Start/restart interlock of one protection. Also a value type.
class InterlockSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(SRMode startRestartMode READ startRestartMode WRITE setStartRestartMode NOTIFY startRestartModeChanged)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool communicationError READ communicationError WRITE setCommunicationError NOTIFY communicationErrorChanged)
    Q_PROPERTY(int commErrRestartMode READ commErrRestartMode WRITE setCommErrRestartMode NOTIFY commErrRestartModeChanged)

public:
    // Start/restart mode as the editors offer it; the request generators translate it into
    // the scanner's code. Fixed to int: a project file or a reply may carry a number that names
    // no mode, which is kept as it came.
    enum SRMode : int {
        StartRestartMode0 = 0, // values of the start/restart editor
        StartRestartMode1 = 1,
        StartRestartMode2 = 2,
    };

    explicit InterlockSetting(QObject *parent = nullptr,
        bool enabled = false,
        SRMode startRestartMode = SRMode(0),
        int delay = 0,
        bool visible = false,
        bool communicationError = false,
        int commErrRestartMode = 0);
    // A copy has no parent and takes every value of the source; nothing is emitted.
    InterlockSetting(const InterlockSetting &other);
    // Copies every value and keeps the parent; nothing is emitted.
    InterlockSetting &operator=(const InterlockSetting &other);
    ~InterlockSetting() override;

    // Takes every value of another record without emitting anything.
    void copyValuesFrom(const InterlockSetting &other);

    bool enabled() const;
    SRMode startRestartMode() const;
    int delay() const;
    bool visible() const;
    bool communicationError() const;
    int commErrRestartMode() const;

public slots:
    void init();
    void setEnabled(bool enabled);
    void setStartRestartMode(SRMode startRestartMode);
    void setDelay(int delay);
    void setVisible(bool visible);
    void setCommunicationError(bool communicationError);
    void setCommErrRestartMode(int commErrRestartMode);

signals:
    void enabledChanged(bool enabled);
    void startRestartModeChanged(SRMode startRestartMode);
    void delayChanged(int delay);
    void visibleChanged(bool visible);
    void communicationErrorChanged(bool communicationError);
    void commErrRestartModeChanged(int commErrRestartMode);

private:
    static void registerMetaTypes();

    bool m_enabled;
    SRMode m_startRestartMode;
    int m_delay;
    bool m_visible;
    bool m_communicationError;
    int m_commErrRestartMode;
};

Q_DECLARE_METATYPE(InterlockSetting)
Q_DECLARE_METATYPE(InterlockSetting::SRMode)
