#pragma once

#include "device/replies/safetyprotocolcommand.h"
#include "model/records/sensortypeinformation.h"
#include "sensor/protocol/sdcardsettings.h"
#include "workflow/transmit/statetype.h"

#include <QJsonObject>
#include <QStackedWidget>

class AreaTableModel;
class SafetySensor;
class SensorTransmitWidget;

namespace SafetyData {
class SafetySensorSettings;
}

// The Transmit step's page: page 0 writes the configuration to the connected scanner with its
// progress table, page 1 writes SD-card and FoE files. It chooses the page, forwards the
// scanner's write progress to page 0 and passes the pages' outcomes on.
class TransmitWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit TransmitWidget(QWidget *parent = nullptr);
    ~TransmitWidget() override;

    // 0 the scanner page, 1 the file page; any other index starts nothing.
    void startTransmission(const int &index, SafetyData::SafetySensorSettings *settings, AreaTableModel *areas);
    void setSensor(SafetySensor *sensor);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void clearDeviceList();
    void setTransmitModel(const QJsonObject &model);

    SensorTransmitWidget *scannerPage() const { return m_scannerPage; }
    QWidget *filePage() const { return m_filePage; }

public slots:
    void updateParametersProgress(int count);
    void updateReferenceAreasProgress(int count);
    void updateProtectionAreasProgress(int count);
    void updateWarningAreasProgress(int count);
    void updateMutingAreasProgress(int count);
    void completeWriteStartProcess();
    void completeParametersWrite();
    void completeReferenceAreaWrite();
    void completeProtectAreaWrite();
    void completeWarningAreaWrite();
    void completeMutingAreaWrite();
    void completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status);
    void failWriteStartProcess();
    void failParametersWrite();
    void failReferenceAreaWrite();
    void failProtectAreaWrite();
    void failWarningAreaWrite();
    void failMutingAreaWrite();
    void failWriteEndProcess();
    void setSDCardInfo(SDCardSettings settings);

signals:
    void transmissionSucceeded();
    void transmissionFailed(StateType type);
    void sensorWaitStarted();
    void cancelTriggered();
    void sdCardSaveSucceeded();

private:
    SensorTransmitWidget *m_scannerPage = nullptr;
    // The SD-card and FoE file page takes this place once it is there.
    QWidget *m_filePage = nullptr;
};
