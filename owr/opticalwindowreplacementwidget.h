#pragma once

#include "device/frames/receivedeventargs.h"
#include "device/replies/safetyprotocolcommand.h"
#include "device/sharp/sharpgeneraldata.h"
#include "owr/commands/owrabstractprodutcommand.h"
#include "owr/machines/owrcontamidatamachine.h"
#include "owr/machines/owrmachine.h"
#include "owr/machines/reboottype.h"
#include "sensor/scan/safetylogdata.h"

#include <QByteArray>
#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class OWR_AbstractRebootMachine;
class SafetySensor;

namespace Ui {
class OpticalWindowReplacementWidget;
}

// The guided recalibration after an optical window was replaced: the technician picks the
// folder of the replacement logs and starts the procedure; the dialog carries every request of
// the replacement machines to the scanner's command set and every reply of the scanner back,
// shows the progress and the result, and closes the scanner's link when it is hidden.
class OpticalWindowReplacementWidget : public QDialog
{
    Q_OBJECT

public:
    explicit OpticalWindowReplacementWidget(QWidget *parent = nullptr);
    ~OpticalWindowReplacementWidget() override;

    void setSensor(QPointer<SafetySensor> sensor);
    // Ends the procedure after a lost link; true when one of its machines was running.
    bool forceDisconnectedEvent();

    OWR_Machine *machine() const { return m_machine.data(); }
    OWR_AbstractProdutCommand *productCommand() const { return m_productCommand.data(); }
    bool isRebooting() const { return m_rebooting; }
    // The procedure has closed the scanner's link itself for a restart it confirmed and has not
    // opened it again: the link is down on purpose, not lost.
    bool isLinkClosedForRestart() const { return m_linkClosedForRestart; }

    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void getInfoDataSignal(QVector<SharpGeneralData> sharpINDatas);
    void getInfoErrorSignal(QString errMsg);
    void contamiVersionPassSignal();
    void setConfigurationListSignal();
    void setConfigurationDataSignal(SharpGeneralData sharpCRData);
    void setCollectionListSignal(QVector<int> datas);
    void correctionWriteDone(QByteArray receiveData);
    void OWR_hideEvent();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void infoRead(QVector<SharpGeneralData> sharpINDatas);
    void selectProdutCommand(QVector<SharpGeneralData> sharpINDatas);
    void setConfigurationList(QVector<SharpGeneralData> sharpCLDatas);
    void setConfigurationData(SharpGeneralData sharpCRData);
    void setCollectionData(QVector<int> datas);
    void correctionDataWriteDone(QByteArray receiveData);
    void rebootSensor(RebootType startType);
    void getContamiData(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);
    void commandError(QString header, ReceivedEventArgs receiveData, QByteArray status);
    void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status);
    void stopRebootMachine();
    void errorRebootMachine();
    void setLockoutState(SafetyLogData log);
    void aveCalculationCompleted();
    void aveCalculationFailed();
    void flashWriteStartDone();
    void commandRetryCountError();
    // A '#' parameter write the handle refused or whose read-back failed.
    void sensorError(QString header, QString message);
    // A parameter request the command set could not send: nothing will answer it.
    void parameterRequestNotSent(QString name);

private:
    void selectFolder();
    void startAdjustment();
    void adjustmentSucceeded();
    void adjustmentFailed(const QString &title, const QString &message);
    void endRun();
    void showErrorMessage(const QString &title, const QString &message);
    void connectSensor();
    void disconnectAll();
    void stopRebootMachines();
    void connectMachineToProductCommand();
    void connectRebootMachine(RebootType type);
    void disconnectProductCommand();
    void saveFolderPath();
    void loadFolderPath();
    void retranslate();
    // Fixes the dialog's size to what its form needs, once, before anything shows or sizes it.
    void fixSize();

    struct FormText
    {
        QString objectName;
        const char *property;
        QVariant value;
    };
    Ui::OpticalWindowReplacementWidget *ui;
    QPointer<OWR_Machine> m_machine;
    QString m_settingsKey;
    QPointer<SafetySensor> m_sensor;
    QPointer<OWR_AbstractProdutCommand> m_productCommand;
    QMap<int, OWR_AbstractProdutCommand *> m_productCommands;
    QMap<RebootType, OWR_AbstractRebootMachine *> m_rebootMachines;
    QPointer<OWR_ContamiDataMachine> m_contamiDataMachine;
    bool m_rebooting = false;
    bool m_contamiDataFailed = false;
    bool m_linkClosedForRestart = false;
    // The form's texts as it was made, until its size is fixed.
    QVector<FormText> m_formTexts;
};
