#pragma once

#include "owr/machines/owrabstractrebootmachine.h"

// Ends the flash write without a restart and goes on 300 ms after the scanner's answer.
class OWR_WithOutRebootMachine : public OWR_AbstractRebootMachine
{
    Q_OBJECT

public:
    explicit OWR_WithOutRebootMachine(QObject *parent = nullptr);
    ~OWR_WithOutRebootMachine() override;

    static constexpr int settleWaitMs = 300;

public slots:
    void infoRead(QVector<SharpGeneralData> sharpINDatas) override;
    void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status) override;

private slots:
    void entryStartState();
    void entrySendFEState();
    void entryEndState();
    void entryErrorState();

private:
    bool m_awaitingFlashEnd = false;
};
