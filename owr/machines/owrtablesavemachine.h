#pragma once

#include "owr/machines/owrabstractmachine.h"

#include <QVector>

// Reads the scanner's contamination table, keeps its first entries and writes them once into
// the restoration file, before the procedure changes anything.
class OWR_TableSaveMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_TableSaveMachine(QObject *parent = nullptr);
    ~OWR_TableSaveMachine() override;

    void initializeParameter() override;
    void setContamiTableLength(int length) { contamiTableLength = length; }
    int tableLength() const { return contamiTableLength; }
    QVector<int> contamiTable() const { return m_contamiTable; }
    void receiveContamiTable(QVector<int> datas);

signals:
    void getContamiTableSignal();

private slots:
    void entryStartState();
    void entryGetContamiTableState();
    void entryContamiTableSaveState();
    void entryEndState();
    void entryErrorState();

private:
    int contamiTableLength = 0;
    QVector<int> m_contamiTable;
};
