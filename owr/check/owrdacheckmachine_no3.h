#pragma once

#include "owrabstractdacheckmachine.h"

// Signal check: channel 0 and DA value 0 are set once, then the eight channels are read while
// the scanner alternates its low and its high signal; the first reading of each phase counts.
class OWR_DACheckMachine_No3 : public OWR_AbstractDACheckMachine
{
    Q_OBJECT

public:
    explicit OWR_DACheckMachine_No3(QObject *parent = nullptr);
    ~OWR_DACheckMachine_No3() override;

    int lowCheckThreshold() const { return m_lowCheckThreshold; }
    int highCheckThreshold() const { return m_highCheckThreshold; }

protected:
    void buildStateMachine() override;
    virtual bool isLowCheckOk(int avg);
    virtual bool isHighCheckOk(int avg);
    virtual void entryCheckAverageState_Func();

    // The failure both signal checks report; the text is translated in the caller's context.
    void failCheck(const QString &message);

    int m_lowCheckThreshold = 100;
    int m_highCheckThreshold = 200;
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
};
