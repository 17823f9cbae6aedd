#pragma once

#include "device/frames/receivedeventargs.h"
#include "device/replies/safetyprotocolcommand.h"
#include "device/sharp/sharpgeneraldata.h"
#include "sensor/handle/safetysensor.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>


// The operations the replacement machines ask for, turned into requests of the scanner
// handle: '#' commands of the second command set or STX/ETX requests on the current pair's
// protocol. The model sets name the parameters and table codes. No operation waits for its
// reply; the handle's signals carry it back.
class OWR_AbstractProdutCommand : public QObject
{
    Q_OBJECT

public:
    explicit OWR_AbstractProdutCommand(QObject *parent = nullptr);
    ~OWR_AbstractProdutCommand() override;

    void setSensor(QPointer<SafetySensor> sensor);
    SafetySensor *sensor() const { return m_sensor.data(); }
    void setConfigurationList(const QVector<SharpGeneralData> &list);
    QVector<SharpGeneralData> configurationList() const { return m_configurationList; }
    void setConfigurationData(const SharpGeneralData &entry);
    int contamiTableLength() const { return m_contamiTableLength; }
    bool contamiVersionRefused() const { return m_contamiVersionRefused; }

    // The value text a parameter of that width is sent with: upper-case hexadecimal,
    // zero-filled to the width. Only the widths "01" to "08" are accepted; others give an
    // empty text.
    static QString formatParameterValue(const QString &width, int value);

signals:
    void closedSignal();
    void error(QString title, QString msg);
    void reConnectSuccess();
    void reConnectFailed();
    // A parameter request that could not be sent: the scanner's configuration list lacks the
    // parameter or gives it an unusable width. No reply will come for it.
    void parameterRequestNotSent(QString name);

public slots:
    virtual void changeSettingMode();
    virtual void changeNormalMode();
    virtual void getInformation();
    virtual void getConfigurationList();
    virtual void getContamiVersion();
    virtual void getMSSetting() = 0;
    virtual void getContamiTable() = 0;
    virtual void getContamiBackupTable() = 0;
    virtual void setContamiIncomplete(bool flag) = 0;
    virtual void getContamiIncompleteFlag() = 0;
    virtual void getContamiLowThreshold() = 0;
    virtual void setContamiLowThreshold(int value) = 0;
    virtual void getContamiHighThreshold() = 0;
    virtual void setContamiHighThreshold(int value) = 0;
    virtual bool commandError(QString header, ReceivedEventArgs receiveData, QByteArray status);
    virtual void writeStart();
    virtual void writeConfirm();
    virtual void writeConfirmWithOutReboot();
    virtual void closeSensor(SafetyProtocolCommand::ConfirmStatus status);
    virtual void reConnect();
    virtual void getLockoutState() = 0;
    virtual void setDeveloperMode(int value);
    virtual void setContamiCh(int value) = 0;
    virtual void setContamiDa(int value) = 0;
    virtual void setContamiAverageCount(int value) = 0;
    virtual void getContamiData();
    virtual void writeCorrectionDatas(QByteArray dataType, QVector<int> datas);
    virtual void writeContamiTable(QVector<int> datas) = 0;
    virtual void crcCalculation();

public:
    virtual void getParameter(const QString &name);
    virtual void setParameter(const QString &name, int value);
    virtual void readCorrectionData(const QByteArray &code);

protected:
    bool isConnected() const;
    bool hasProtocol() const;
    // Queues a request of the STX/ETX set on the current pair's protocol.
    void enqueueOnProtocol(const QByteArray &payload);

private:
    const SharpGeneralData *findEntry(const QString &name) const;

    QPointer<SafetySensor> m_sensor;
    QVector<SharpGeneralData> m_configurationList;
    bool m_contamiVersionRefused = false;
    int m_contamiTableLength = 16;
};
