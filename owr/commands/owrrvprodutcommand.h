/*
 * Declares the slots that serve model type 0 through the same interface as model type 1. The names
 * and codes are literals in the source file, so nothing but the slots is visible here.
 */
#pragma once

#include "owr/commands/owrabstractprodutcommand.h"

// The command set of model type 0: reserved parameter names, table code "10", no backup table.
class OWR_RVProdutCommand : public OWR_AbstractProdutCommand
{
    Q_OBJECT

public:
    explicit OWR_RVProdutCommand(QObject *parent = nullptr);

public slots:
    void getMSSetting() override;
    void getContamiTable() override;
    // Overridden with an empty body: the call is accepted and no request goes out.
    void getContamiBackupTable() override;
    void setContamiIncomplete(bool flag) override;
    void getContamiIncompleteFlag() override;
    void getContamiLowThreshold() override;
    void setContamiLowThreshold(int value) override;
    void getContamiHighThreshold() override;
    void setContamiHighThreshold(int value) override;
    void getLockoutState() override;
    void setContamiCh(int value) override;
    void setContamiDa(int value) override;
    void setContamiAverageCount(int value) override;
    void writeContamiTable(QVector<int> datas) override;
};
