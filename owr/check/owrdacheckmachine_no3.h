#pragma once

#include "owr/check/owrabstractdacheckmachine.h"

// Signal check: channel 0 and DA value 0 are set once, then the eight channels are read while
// the scanner alternates its low and its high signal; the first reading of each phase counts.
class OWR_DACheckMachine_No3 : public OWR_AbstractDACheckMachine
{
    Q_OBJECT
    // The base ties the entry slots to the states of the check it builds.
    friend class OWR_AbstractDACheckMachine;

public:
    explicit OWR_DACheckMachine_No3(QObject *parent = nullptr);
    ~OWR_DACheckMachine_No3() override;

protected:
    void buildStateMachine() override;
    bool isHighCheckOk(int avg) override;
    virtual void entryCheckAverageState_Func();

    // The failure both signal checks report; the text is translated in the caller's context.
    void failCheck(const QString &message);

private slots:
    void entryStartState();
    void entryChangeSettingModeState();
    void entryChangeChannelState(); // channel 0
    void entryChangeDAValueState(); // DA value 0
    void entryChangeNormalModeState();
    void entryGetContamiValueState(); // every channel, in the signal's phase
    void entryContamiAverageAppendState(); // then read again until both phases are read
    void entryCheckAverageState();
    void entryEndState();
    void entryErrorState();
};
