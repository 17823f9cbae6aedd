#pragma once

#include "device/sharp/sharpgeneraldata.h"
#include "owr/commands/owrcontamidetail.h"
#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/owrcontamidatamachine.h"
#include "owr/machines/reboottype.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

class MasterSlaveSetting;
class OWR_AbstractDACalculationMachine;
class OWR_AbstractDACheckMachine;
class OWR_AbstractReturnParameterMachine;
class OWR_AbstractSubstrateCheckMachine;
class OWR_PreparationMachine;
class OWR_StartCheckMachine;
class OWR_TableRecoveryMaschine;
class OWR_TableSaveMachine;
class OWR_WriteContamiTableMachine;

// Runs the whole window replacement: one state per step, each step carried out by a
// sub-machine that is attached (its requests relayed out, the replies relayed in) only while
// the step lasts. A failure from the preparation on first gives the scanner back its saved
// table and parameters before the run ends in Error.
class OWR_Machine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    // Step keys of the machine map.
    enum StepKey : int {
        StartCheckKey = 0,
        TableRecoveryKey = 1,
        TableSaveKey = 2,
        PreparationKey = 3,
        SubstrateCheckKey = 4,
        DACalculationKey = 5,
        WriteContamiTableKey = 6,
        DACheckKey = 7,
        ReturnParameterKey = 8,
    };

    explicit OWR_Machine(QObject *parent = nullptr);
    ~OWR_Machine() override;

    void setContamiTableLength(int length) { contamiTableLength = length; }
    int tableLength() const { return contamiTableLength; }
    // The machine of a step key; null while the key holds none.
    OWR_AbstractMachine *stepMachine(int key) const { return machineMap.value(key); }
    // The substrate number of the substrate check at key 4; 4 (none found) without one.
    int substrateNumber() const;

signals:
    // Outcome and progress.
    void failureSignal(QString title, QString msg);
    void stateUpdate(QString msg);

    // Requests of the attached step.
    void getInformationSignal();
    void getContamiVersionSignal();
    void getMSSettingSignal();
    void getConfigurationListSignal();
    void getContamiIncompleteFlagSignal();
    void getContamiBackupTableSignal();
    void getContamiTableSignal();
    void changeSettingModeSignal();
    void changeNormalModeSignal();
    void getContamiLowSignal();
    void getContamiHighSignal();
    void setContamiIncompleteSignal(bool flag);
    void setContamiLowThresholdSignal(int value);
    void setContamiHighThresholdSignal(int value);
    void getLockoutStateSignal();
    void setDeveloperModeSignal(int value);
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void setContamiAverageCountSignal(int value);
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);
    void writeContamiTable(QVector<int> datas);
    void flashWriteStartSignal();
    void crcCalculation();
    void rebootRequestSignal(RebootType startType);
    void reConnectSignal();

    // Replies, delivered to the attached step.
    void setInformationSignal();
    void contamiVersionPassSignal();
    void receiveContamiVersionSignal(QByteArray data);
    void setMSSettingSignal(MasterSlaveSetting *data);
    void setConfigurationListSignal();
    void setConfigurationDataSignal(SharpGeneralData sharpCRData);
    void setContamiTableSignal(QVector<int> datas);
    void settingModeReadySignal();
    void normalModeReadySignal();
    void configurationWriteDoneSignal();
    void setLockoutStateSignal(bool state);
    void setContamiAveSignal(OWR_ContamiDetail datas);
    void failedContamiAveSignal();
    void flashWriteStartRedadySignal();
    void correctionWriteDone(QByteArray receiveData);
    void crcCalculationDone();
    void rebootedSignal();
    void errorRebootedSignal();
    void reConnectSuccess();
    void reConnectFailed();

    // Errors, delivered to the attached step.
    void commandRetryCountError();
    void forceDisconnectedError();

public slots:
    void receiveInformation(QVector<SharpGeneralData> sharpINDatas);
    void receiveErrorInformation(QString errMsg);
    void receiveContamiVersion(QByteArray data);

private slots:
    void entryStartState();
    void entryStartCheckState();
    void entryContamiIncompleteCheckState();
    void entrycheckRecoveryTableWriteState();
    void entryTableSaveState();
    void entryPreparationState();
    void entrySubstrateCheckState();
    void entryDACalcState();
    void entryTableWriteState();
    void entryContamiCheckState();
    void entryReturnParamState();
    void entryErrorReturnParamState();
    void entryEndState();
    void entryErrorState();

private:
    void buildStates();
    void createMachines();
    void resetMachines();
    void detachMachines();
    void detach(OWR_AbstractMachine *machine);
    // Starts the machine at the key; without one the run takes its error road.
    void startStep(int key);
    void startAttached(OWR_AbstractMachine *machine);
    void selectSubstrateCheckMachine();
    void fillDACalculationMachine();
    void fillDACheckMachine();
    void fillReturnParameterMachine();
    void emptyKey(int key);

    // The connections of each step machine, both ways, made when it is attached.
    void attachCommon(OWR_AbstractMachine *machine, bool contamiAverage);
    void attachStartCheck();
    void attachTableRecovery();
    void attachTableSave();
    void attachPreparation();
    void attachSubstrateCheck();
    void attachDACalculation();
    void attachWriteContamiTable(const QVector<int> &table, RebootType rebootType);
    void attachDACheck();
    void attachReturnParameter();

    OWR_StartCheckMachine *m_startCheck = nullptr;
    OWR_TableRecoveryMaschine *m_tableRecovery = nullptr;
    OWR_TableSaveMachine *m_tableSave = nullptr;
    OWR_PreparationMachine *m_preparation = nullptr;
    OWR_WriteContamiTableMachine *m_writeContamiTable = nullptr;

    int contamiTableLength = 0;
    quint64 m_attachment = 0;
    QMap<int, OWR_AbstractMachine *> machineMap;
    QMap<int, OWR_AbstractSubstrateCheckMachine *> substrateCheckMachineMap;
    QMap<int, OWR_AbstractDACalculationMachine *> daCalculationMachineMap;
    QMap<int, OWR_AbstractDACheckMachine *> daCheckMachineMap;
    QMap<int, OWR_AbstractReturnParameterMachine *> returnParameterMachineMap;
};
