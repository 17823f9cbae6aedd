#pragma once

#include "owr/check/owrabstractdacheckmachine.h"

// Per-channel check: every channel is set to each of its two table values in turn and read
// alone; the low readings must reach the low threshold, the high ones read zero.
class OWR_DACheckMachine_No1 : public OWR_AbstractDACheckMachine
{
    Q_OBJECT
    // The base ties the entry slots to the states of the check it builds.
    friend class OWR_AbstractDACheckMachine;

public:
    explicit OWR_DACheckMachine_No1(QObject *parent = nullptr);
    ~OWR_DACheckMachine_No1() override;

protected:
    void buildStateMachine() override;
    bool isHighCheckOk(int avg) override;
    virtual void entryContamiAverageAppendState_Func();
    virtual void requestContamiData();

    int m_channel = 1;
    int m_step = 0;

private slots:
    void entryStartState(); // from channel 1 and the table's first value
    void entryChangeSettingModeState();
    void entryChangeChannelState(); // the channel under test
    void entryChangeDAValueState(); // its table value under test
    void entryChangeNormalModeState();
    void entryGetContamiValueState(); // that channel alone
    void entryContamiAverageAppendState(); // then the next channel and value, from setting mode on
    void entryCheckAverageState();
    void entryEndState();
    void entryErrorState();

private:
    void failCheck();
};
