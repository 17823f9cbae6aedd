#pragma once

#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/reboottype.h"

#include <QByteArray>
#include <QVector>

// Base of the machines that give the scanner back its working parameters at the end of a
// replacement run, and on the error road first write back the table saved before it.
class OWR_AbstractReturnParameterMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_AbstractReturnParameterMachine(QObject *parent = nullptr);
    ~OWR_AbstractReturnParameterMachine() override;

    void initializeParameter() override;
    virtual void buildStateMachine() = 0;

    void setWriteContamiTableFlag(bool flag) { m_writeContamiTableFlag = flag; }
    void setWriteContamiTableValue(QVector<int> datas) { m_writeContamiTableValue = datas; }
    void setLowThreshold(int value) { m_lowThreshold = value; }
    void setHighThreshold(int value) { m_highThreshold = value; }

    bool writeContamiTableFlag() const { return m_writeContamiTableFlag; }
    int lowThreshold() const { return m_lowThreshold; }
    int highThreshold() const { return m_highThreshold; }
    QVector<int> writeContamiTableValue() const { return m_writeContamiTableValue; }
    QVector<int> readContamiTableValue() const { return m_readContamiTableValue; }

    static constexpr int waitMs = 100;

signals:
    void nextWriteContamiSignal();
    void changeSettingModeSignal();
    void flashWriteStartSignal();
    void setContamiIncompleteSignal(bool flag);
    void setContamiLowThresholdSignal(int value);
    void setContamiHighThresholdSignal(int value);
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void setContamiAverageCountSignal(int value);
    void setDeveloperModeSignal(int value);
    void crcCalculation();
    void rebootRequestSignal(RebootType startType);
    void writeContamiTable(QVector<int> datas);
    void getContamiTableSignal();
    void reConnectSignal();

public slots:
    void changedSettingMode();
    void flashWriteStartRedadySignal();
    void configurationWriteDone();
    void crcCalculationDone();
    void rebooted();
    void errorRebooted();
    void correctionWriteDone(QByteArray receiveData);
    void receiveContamiTable(QVector<int> datas);
    void reConnectSuccess();
    void reConnectFailed();

protected:
    bool m_writeContamiTableFlag = false;
    int m_lowThreshold = -1;
    int m_highThreshold = -1;
    QVector<int> m_writeContamiTableValue;
    QVector<int> m_readContamiTableValue;

private:
    // The pause after a reply; false when the run that reply belongs to is over by its end: the
    // machine stopped, or was started again for the error road while the pause ran.
    bool pauseWithinRun();

    quint64 m_run = 0;
};
