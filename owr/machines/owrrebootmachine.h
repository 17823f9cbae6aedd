#pragma once

#include "owr/machines/owrabstractrebootmachine.h"

#include <QString>

// Ends the flash write with confirmation, which restarts the scanner; with reconnect it then
// waits for the restart, reopens the link and polls the scanner's information until
// "device_state" reads 3 (at most a bounded number of polls).
class OWR_RebootMachine : public OWR_AbstractRebootMachine
{
    Q_OBJECT

public:
    OWR_RebootMachine(QObject *parent, bool reconnect);
    ~OWR_RebootMachine() override;

    QString currentDeviceState() const { return deviceState; }
    int pollCount() const { return m_polls; }

    static constexpr int restartWaitMs = 15000;
    static constexpr int pollIntervalMs = 3000;
    static constexpr int maxPolls = 100;

public slots:
    void infoRead(QVector<SharpGeneralData> sharpINDatas) override;
    void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status) override;

private slots:
    void entryStartState();
    void entrySendFEState();
    void entryReConnectState();
    void entryGetInformationState();
    void entryCheckDeviceState();
    void entryEndState();
    void entryErrorState();

private:
    QString deviceState;
    bool reconnect;
    int m_polls = 0;
    bool m_awaitingInformation = false;
};
