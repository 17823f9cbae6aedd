#pragma once

#include "owrabstractdacheckmachine.h"

// Per-channel check: every channel is set to each of its two table values in turn and read
// alone; the low readings must reach the low threshold, the high ones read zero.
class OWR_DACheckMachine_No1 : public OWR_AbstractDACheckMachine
{
    Q_OBJECT

public:
    explicit OWR_DACheckMachine_No1(QObject *parent = nullptr);
    ~OWR_DACheckMachine_No1() override;

    int lowCheckThreshold() const { return m_lowCheckThreshold; }
    int highCheckThreshold() const { return m_highCheckThreshold; }

protected:
    void buildStateMachine() override;
    virtual bool isLowCheckOk(int avg);
    virtual bool isHighCheckOk(int avg);
    virtual void entryContamiAverageAppendState_Func();
    virtual void requestContamiData();

    int m_channel = 1;
    int m_step = 0;
    int m_lowCheckThreshold = 200;
    int m_highCheckThreshold = 0;
    QList<QList<int>> m_lowAverages;
    QList<QList<int>> m_highAverages;

private slots:
    void entryStartState();
    void entryChangeSettingModeState();
    void entryChangeChannelState();
    void entryChangeDAValueState();
    void entryChangeNormalModeState();
    void entryGetContamiValueState();
    void entryContamiAverageAppendState();
    void entryCheckAverageState();
    void entryEndState();
    void entryErrorState();

private:
    void failCheck();
};
