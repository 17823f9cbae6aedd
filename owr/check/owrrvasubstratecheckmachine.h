#pragma once

#include "owr/check/owrabstractsubstratecheckmachine.h"

// Substrate of an RVA: contamination firmware versions "01" and "01" mean No4; any other
// pair is a substrate this procedure does not know.
class OWR_RVASubstrateCheckMachine : public OWR_AbstractSubstrateCheckMachine
{
    Q_OBJECT

public:
    explicit OWR_RVASubstrateCheckMachine(QObject *parent = nullptr);
    ~OWR_RVASubstrateCheckMachine() override;

protected:
    void buildStateMachine() override;

private slots:
    void entryStartState();
    void entryCheckCVVersionState();
    void entryEndState();
    void entryErrorState();
};
