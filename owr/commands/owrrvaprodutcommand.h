/*
 * Declares how model type 1 answers the command interface that it shares with model type 0, so
 * that callers use the same slots for both. The slots override the base class and the parameter
 * names are kept as class constants.
 */
#pragma once

#include "owr/commands/owrabstractprodutcommand.h"

// The command set of model type 1: "contami_" parameter names, table code "14", backup table
// "15", no low threshold.
class OWR_RVAProdutCommand : public OWR_AbstractProdutCommand
{
    Q_OBJECT

public:
    explicit OWR_RVAProdutCommand(QObject *parent = nullptr);

    // Each of these needs one definition in a source file. They are objects built at start-up, so
    // a static initialiser in another source file must not read them, as the order between files
    // is not fixed.
    static const QString incompleteName;
    static const QString errorValueName;
    static const QString channelSelectName;
    static const QString daSelectName;
    static const QString averageCountName;

public slots:
    void getMSSetting() override;
    void getContamiTable() override;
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
