#pragma once

#include "owr/calculation/owrabstractdacalculationmachine.h"
#include "owr/calculation/owrpitchsearch.h"

#include <QList>
#include <QMap>

// The variable-pitch search as a machine: each cycle sets the DA value under test, reads all
// channels and takes one search step; the members supply the constants, the reading type, the
// crossing test, the step direction and the table calculation.
class OWR_VariablePitchBase : public OWR_AbstractDACalculationMachine
{
    Q_OBJECT

public:
    explicit OWR_VariablePitchBase(QObject *parent = nullptr);
    ~OWR_VariablePitchBase() override;

    bool isDAValueInRange(const int &value) const;
    QMap<int, int> adjustedDAValues() const { return m_adjustedDAValues; }
    int currentDAValue() const { return m_search.currentDAValue; }

signals:
    void writeDAValueState();
    void writeContamiTableState();

protected:
    void buildStateMachine() override;
    virtual void AdjustParameterInitialize() = 0;
    virtual void entryGetContamiState_Func() = 0;
    virtual void entryHighDAValueCalculateState_Func() = 0;
    virtual bool isTargetCrossed(const int &value) = 0;
    virtual void stepDAValue() = 0;

    int m_lowStartValue = 0;
    int m_adjustTargetValue = 0;
    QList<int> m_lowDAValueOffset;
    QList<int> m_highDAValueOffset;
    int m_minContamiDAValue = 0;
    int m_maxContamiDAValue = 4095;
    QList<int> m_adjustPichList;
    // The walk: current and last DA value, the stage maps and the pitches still to go.
    OwrPitchSearch::State m_search;
    QMap<int, int> m_adjustedDAValues;
    QMap<int, int> m_newHighNoOffsetValues;
    QMap<int, int> m_oldHighValues;
    QMap<int, int> m_oldLowValues;
    QList<QList<int>> m_contamiSamples;

protected slots:
    void entryStartState();
    void entryEndState();
    void entryErrorState();
    void entrySetDaState();
    void entryChangeSettingModeState();
    void entryChangeChannelState();
    void entryChangeNormalModeState();
    void entryGetContamiState();
    void entryContamiCheckState();
    void entryCheckAverageState();
    void entryHighDAValueCalculateState();
};
