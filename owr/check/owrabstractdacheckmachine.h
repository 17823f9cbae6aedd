#pragma once

#include "owr/commands/owrcontamidetail.h"
#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/owrcontamidatamachine.h"
#include "owr/machines/owrstatebuilder.h"

#include <QList>
#include <QVector>

// Verifies a newly written contamination table by measurement: sets channels and DA values,
// reads the contamination and compares the low and high means of every channel with the
// member's thresholds.
class OWR_AbstractDACheckMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_AbstractDACheckMachine(QObject *parent = nullptr);
    ~OWR_AbstractDACheckMachine() override;

    int lowCheckThreshold() const { return m_lowCheckThreshold; }
    int highCheckThreshold() const { return m_highCheckThreshold; }

    void setContamiTableLength(int length) { contamiTableLength = length; }
    void setContamiTable(QVector<int> datas) { m_contamiTable = datas; }
    QVector<int> contamiTable() const { return m_contamiTable; }

signals:
    void changeSettingModeSignal();
    void changeNormalModeSignal();
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);

public slots:
    void settingModeReadySignal();
    void normalModeReadySignal();
    void configurationWriteDone();
    void setContamiAve(OWR_ContamiDetail detail);

protected:
    // Where a reading leads back to while readings are still wanted: the per-channel check
    // sets the next channel and DA value from setting mode on, the signal check reads again.
    enum class RepeatFrom { SettingMode, SecondReading };

    virtual void buildStateMachine() = 0;
    // The check's states, tied to the machine's entry slots (Machine befriends this class), and
    // their transitions: setting mode, channel, DA value, normal mode, two readings, the
    // reading appended, the comparison; a repeat goes back to repeatFrom.
    template <typename Machine>
    void buildCheckStates(Machine *machine, RepeatFrom repeatFrom);

    // The verdict on one channel's mean of the low and of the high readings.
    virtual bool isLowCheckOk(int avg);
    virtual bool isHighCheckOk(int avg) = 0;

    // Mean of every channel's readings; false (and nothing computed) when a channel has none.
    static bool channelMeans(const QList<QList<int>> &lists, QVector<int> &means);
    static QList<QList<int>> emptyChannelLists();
    // The comparison: every channel's low and high means judged by isLowCheckOk (only when
    // judgeLow; otherwise the low means are logged unjudged) and isHighCheckOk, and logged with
    // the thresholds and the results. True when every channel passes; false, with nothing
    // logged, when a channel lacks a reading of either phase.
    bool channelMeansPass(bool judgeLow = true);

    int contamiTableLength = 0;
    QVector<int> m_contamiTable;
    OWR_ContamiDetail m_contamiAveDetail;
    // Set by each check's constructor.
    int m_lowCheckThreshold = 0;
    int m_highCheckThreshold = 0;
    // Eight lists each, one per channel: the readings of the low and of the high phase.
    QList<QList<int>> m_lowAverages;
    QList<QList<int>> m_highAverages;
};

template <typename Machine>
void OWR_AbstractDACheckMachine::buildCheckStates(Machine *machine, RepeatFrom repeatFrom)
{
    QState *start = OwrStates::addState(machine, &Machine::entryStartState);
    QState *setting = OwrStates::addState(machine, &Machine::entryChangeSettingModeState);
    QState *channel = OwrStates::addState(machine, &Machine::entryChangeChannelState);
    QState *da = OwrStates::addState(machine, &Machine::entryChangeDAValueState);
    QState *normal = OwrStates::addState(machine, &Machine::entryChangeNormalModeState);
    QState *value1 = OwrStates::addState(machine, &Machine::entryGetContamiValueState);
    QState *value2 = OwrStates::addState(machine, &Machine::entryGetContamiValueState);
    QState *append = OwrStates::addState(machine, &Machine::entryContamiAverageAppendState);
    QState *check = OwrStates::addState(machine, &Machine::entryCheckAverageState);
    QFinalState *end = OwrStates::addFinalState(machine, &Machine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(machine, &Machine::entryErrorState);
    setInitialState(start);
    start->addTransition(this, &QStateMachine::started, setting);
    start->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    const QList<QPair<QState *, QAbstractState *>> chain{
        {setting, channel}, {channel, da}, {da, normal}, {normal, value1}, {value1, value2}, {value2, append}};
    for (const auto &step : chain) {
        step.first->addTransition(this, &OWR_AbstractMachine::nextStateSignal, step.second);
        step.first->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    }
    append->addTransition(this, &OWR_AbstractMachine::nextStateSignal, check);
    append->addTransition(this, &OWR_AbstractMachine::returnStateSignal, repeatFrom == RepeatFrom::SettingMode ? setting : value2);
    append->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    check->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    check->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}
