#pragma once

#include "device/replies/safetyprotocolcommand.h"
#include "device/sharp/sharpgeneraldata.h"
#include "owr/machines/owrabstractmachine.h"
#include "owr/machines/reboottype.h"

#include <QVector>

// Base of the machines that end the scanner's flash write, with or without a restart.
class OWR_AbstractRebootMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_AbstractRebootMachine(QObject *parent = nullptr);
    ~OWR_AbstractRebootMachine() override;

signals:
    void writeConfirmSignal();
    void writeConfirmWithOutRebootSignal();
    void reConnectSignal();
    void notReConnectSignal();
    void getInformationSignal();

public slots:
    void closeSuccess();
    void reConnectSuccess();
    void reConnectFaild();
    virtual void infoRead(QVector<SharpGeneralData> sharpINDatas) = 0;
    virtual void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status) = 0;

protected:
    // Set once the run has been sent towards Error (an error slot may be called while an
    // entry slot pauses); cleared at each start.
    bool isAborted() const { return m_aborted; }
    void clearAborted() { m_aborted = false; }

private:
    bool m_aborted = false;
};
