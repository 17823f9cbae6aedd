#pragma once

#include "owr/machines/owrabstractmachine.h"

#include <QVector>

// Restores the table an interrupted calibration left behind: from the restoration file or,
// on RVA scanners, from the scanner's backup table. Only a complete table of valid DA values
// is handed on for writing back.
class OWR_TableRecoveryMaschine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_TableRecoveryMaschine(QObject *parent = nullptr);
    ~OWR_TableRecoveryMaschine() override;

    void initializeParameter() override;
    QVector<int> writeTableValue() const { return m_writeTableValue; }

    // A table fit to be written into the scanner: exactly the length, every value 0 to 4095.
    static bool isWritableTable(const QVector<int> &table, int length);

signals:
    void getContamiBackupTableSignal();
    void noRecoverySignal();
    void nextFileRecoverySignal();
    void nextGetContamiBackupTableSignal();

public slots:
    void receiveContamiTable(QVector<int> datas);

private slots:
    void entryStartState();
    void entryCheckContamiIncompleteState();
    void entryCheckContamiRecoveryFileExistsState();
    void entryReadRecoveryFileState();
    void entryReadContamiBackupTableState();
    void entryCheckWriteContamiTableState();
    void entryEndState();
    void entryErrorState();

private:
    QVector<int> m_writeTableValue;
};
