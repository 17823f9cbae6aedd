#pragma once

#include "device/sharp/sharpgeneraldata.h"
#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/reboottype.h"

// Prepares the scanner for the search: setting mode, the present thresholds into the log,
// calibration marked incomplete, thresholds disabled, a confirming reboot, the lockout state
// checked, and developer mode 9.
class OWR_PreparationMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_PreparationMachine(QObject *parent = nullptr);
    ~OWR_PreparationMachine() override;

    // A lockout report; taken only while the machine waits for it in GetLockout.
    void setLockoutState(bool state);

    // The threshold the scanner held before this run disabled it; -1 when this run has not
    // disabled it or did not read it.
    int lowThresholdToRestore() const { return m_lowDisabled ? m_readLowThreshold : -1; }
    int highThresholdToRestore() const { return m_highDisabled ? m_readHighThreshold : -1; }

    static constexpr int settingModeWaitMs = 100;

signals:
    void changeSettingModeSignal();
    void getContamiLowSignal();
    void getContamiHighSignal();
    void setContamiIncompleteSignal(bool flag);
    void setContamiLowThresholdSignal(int value);
    void setContamiHighThresholdSignal(int value);
    void rebootRequestSignal(RebootType startType);
    void getLockoutStateSignal();
    void setDeveloperModeSignal(int value);

public slots:
    void changedSettingMode();
    void setConfigurationData(SharpGeneralData sharpCRData);
    void configurationWriteDone();
    void rebooted();
    void errorRebooted();

private slots:
    void entryStartState();
    void entryChangeSettingModeState();
    void entryGetContamiLowState();
    void entryGetContamiHighState();
    void entrySetContamiIncompleteState();
    void entrySetContamiLowDisableState();
    void entrySetContamiHighDisableState();
    void entryRebootState();
    void entryGetLockoutState();
    void entryCheckLockoutState();
    void entryChangeDeveloperModeState();
    void entryEndState();
    void entryErrorState();

private:
    int m_readRequest = 0;
    bool m_lockoutState = false;
    bool m_awaitingLockout = false;
    int m_readLowThreshold = -1;
    int m_readHighThreshold = -1;
    bool m_lowDisabled = false;
    bool m_highDisabled = false;
};
