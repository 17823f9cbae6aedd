#pragma once

#include "owr/machines/owrabstractreturnparametermachine.h"

// Returns the scanner to its working parameters: reconnect, setting mode, flash write, (on
// the error road the saved table written and verified), thresholds, channel, DA, averaging
// and developer mode 0, the calibration-incomplete flag, CRC and a restart without
// reconnection. Without a substrate it writes no threshold.
class OWR_ReturnParameterMachine : public OWR_AbstractReturnParameterMachine
{
    Q_OBJECT

public:
    explicit OWR_ReturnParameterMachine(QObject *parent = nullptr);
    ~OWR_ReturnParameterMachine() override;

    void buildStateMachine() override;

private slots:
    void entryStartState();
    void entryReConnectionState();
    void entryChangeSettingModeState();
    void entrySetFlashWriteStartState();
    void entrySetContamiIncompleteState();
    void entrySetContamiLowThresholdState();
    void entrySetContamiHighThresholdState();
    void entrySetContamiCHState();
    void entrySetContamiDAState();
    void entrySetContamiAverageCountState();
    void entrySetDeveloperModeState();
    void entryCrcCalculationState();
    void entryRebootState();
    void entryCheckContamiTableWriteState();
    void entryWriteContamiTableState();
    void entryReadContamiTableState();
    void entryVerifyContamiTableState();
    void entryEndState();
    void entryErrorState();
};
