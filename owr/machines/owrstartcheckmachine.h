#pragma once

#include "device/sharp/sharpgeneraldata.h"
#include "owr/machines/owrabstractmachine.h"

#include <QByteArray>

class MasterSlaveSetting;

// First step of a replacement run: reads the scanner's information, contamination version,
// master/slave setting, configuration list and calibration-incomplete flag, and refuses a
// scanner whose master/slave function is on.
class OWR_StartCheckMachine : public OWR_AbstractMachine
{
    Q_OBJECT

public:
    explicit OWR_StartCheckMachine(QObject *parent = nullptr);
    ~OWR_StartCheckMachine() override;

signals:
    void getInformationSignal();
    void getContamiVersionSignal();
    void getMSSettingSignal();
    void getConfigurationListSignal();
    void getContamiIncompleteSignal();

public slots:
    void setInformation();
    void setContamiVersionPass();
    void receiveContamiVersionSignal(QByteArray data);
    void setConfigurationList();
    void receiveMSSetting(MasterSlaveSetting *data);
    void setConfigurationDataSignal(SharpGeneralData sharpCRData);

private slots:
    void entryStartState();
    void entrySensorInfoState();
    void entryContamiVersionState();
    void entryMSSettingState();
    void entryGetConfigurationListState();
    void entryGetContamiIncompleteState();
    void entryEndState();
    void entryErrorState();

private:
    int awaitingContamiIncomplete = 0;
};
