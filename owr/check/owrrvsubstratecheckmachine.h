#pragma once

#include "owr/check/owrabstractsubstratecheckmachine.h"

// Substrate of an RV: its FPGA version from 211A on means No3; an older FPGA is told apart by
// sweeping channel 1's DA value and reading channel 1 at the top of the sweep.
class OWR_RVSubstrateCheckMachine : public OWR_AbstractSubstrateCheckMachine
{
    Q_OBJECT

public:
    explicit OWR_RVSubstrateCheckMachine(QObject *parent = nullptr);
    ~OWR_RVSubstrateCheckMachine() override;

    int currentDa() const { return m_da; }

protected:
    void buildStateMachine() override;

private slots:
    void entryStartState();
    void entryCheckFpgaVersionState();
    void entryChangeSettingModeState();
    void entrySetChannelState();
    void entrySetDaState();
    void entryChangeNormalModeState();
    void entryCalcAverageState();
    void entryCheckState();
    void entrySelectState();
    void entryEndState();
    void entryErrorState();

private:
    int m_startDa = 1000;
    int m_maxDa = 3000;
    int m_da = 0;
    int m_daStep = 100;
    int m_threshold = 400;
};
