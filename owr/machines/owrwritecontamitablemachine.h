/*
 * Declares the machine that writes a contamination table and checks it by reading it back. Its
 * signals are the requests to the scanner side and its public slots take the replies, including
 * those slots whose names end in "Signal". The table and restart type are handed in before
 * start(), and both tables can be read afterwards.
 */
#pragma once

#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/reboottype.h"

#include <QByteArray>
#include <QVector>

// Writes one contamination table into the scanner's flash and proves it: setting mode, flash
// write, the table, the CRC, the requested restart, then the table read back and compared.
class OWR_WriteContamiTableMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_WriteContamiTableMachine(QObject *parent = nullptr);
    ~OWR_WriteContamiTableMachine() override;

    // Has to be set before start(): the table is checked once, on entry to the start state, and
    // sent later from this same member.
    void setWriteContamiTableValue(QVector<int> datas) { m_writeContamiTableValue = datas; }
    void setRebootType(RebootType type) { m_rebootType = type; }
    QVector<int> writeContamiTableValue() const { return m_writeContamiTableValue; }
    QVector<int> readContamiTableValue() const { return m_readContamiTableValue; }
    RebootType rebootType() const { return m_rebootType; }

    // Pause in milliseconds after the setting mode, flash write start, CRC and restart replies.
    static constexpr int waitMs = 100;

signals:
    void changeSettingModeSignal();
    void flashWriteStartSignal();
    void rebootRequestSignal(RebootType startType);
    void crcCalculation();
    void writeContamiTable(QVector<int> datas);
    void getContamiTableSignal();

public slots:
    void settingModeReadySignal();
    void flashWriteStartRedadySignal();
    void correctionWriteDone(QByteArray receiveData);
    void receiveContamiTable(QVector<int> datas);
    void rebooted();
    void errorRebooted();
    void crcCalculationDone();

private slots:
    void entryStartState();
    void entrySettingModeState();
    void entryFlashWriteStateStateState();
    void entryContamiTableWriteStateState();
    void entryCrcCalculationStateState();
    void entryRebootWaitState();
    void entryContamiTableReadStateState();
    void entryContamiTableReadVerifyStateState();
    void entryEndState();
    void entryErrorState();

private:
    // Used when setRebootType() is not called.
    RebootType m_rebootType = ConfirmReboot;
    QVector<int> m_writeContamiTableValue;
    // Grows with each reply and is emptied at the start of a run.
    QVector<int> m_readContamiTableValue;
};
