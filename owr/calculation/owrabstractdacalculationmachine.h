/*
 * Declares the exchange between a DA calculation and its surroundings. Requests leave as signals,
 * results return through the public slots, and the nextStateSignal they emit carries the state
 * machine forward. Derived classes supply the machine through buildStateMachine and fill the new
 * table.
 */
#pragma once

#include "owr/commands/owrcontamidetail.h"
#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/owrcontamidatamachine.h"

#include <QVector>

// Searches the DA value of every window channel and computes the new contamination table from
// them and the scanner's saved table.
class OWR_AbstractDACalculationMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_AbstractDACalculationMachine(QObject *parent = nullptr);
    ~OWR_AbstractDACalculationMachine() override;

    virtual void setContamiTable(QVector<int> datas);
    virtual QVector<int> newContamiTable();

signals:
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void changeSettingModeSignal();
    void changeNormalModeSignal();
    void getContamiTableSignal();

public slots:
    void setContamiAve(OWR_ContamiDetail detail);
    void configurationWriteDone();
    // An override must emit nextStateSignal itself or call this version, otherwise the state
    // machine gets no signal from this step.
    virtual void changedSettingMode();
    virtual void changedNormalMode();
    void receiveContamiTable(QVector<int> datas);

protected:
    virtual void buildStateMachine() = 0;

    QVector<int> m_contamiAverages;
    QVector<int> m_contamiTable;
    QVector<int> m_newContamiTable;
};
