#pragma once

#include "owr/commands/owrcontamidetail.h"
#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/owrcontamidatamachine.h"

#include <QString>
#include <QVector>

// Finds the optical substrate of the connected scanner: number 0 to 3 for No1 to No4, 4 while
// none is found. The number selects the members of every later calibration step.
class OWR_AbstractSubstrateCheckMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    enum SubstrateNumber : qint32 {
        No1 = 0,
        No2 = 1,
        No3 = 2,
        No4 = 3,
        NoSelect = 4,
    };

    explicit OWR_AbstractSubstrateCheckMachine(QObject *parent = nullptr);
    ~OWR_AbstractSubstrateCheckMachine() override;

    void initializeParameter() override;
    SubstrateNumber substrateNumber() const { return m_substrateNumber; }
    static QString substrateText(int number);

signals:
    void fpgaConfirmSignal();
    void changeSettingModeSignal();
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void changeNormalModeSignal();
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);

public slots:
    void changedSettingMode();
    void configurationWriteDone();
    void changedNormalMode();
    void setContamiAve(OWR_ContamiDetail detail);

protected:
    virtual void buildStateMachine() = 0;

    QVector<int> m_ave;
    SubstrateNumber m_substrateNumber = NoSelect;
};
