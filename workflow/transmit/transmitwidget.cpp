/*
 * Stacks the scanner page and the file page and stands between them and the rest of the program.
 * startTransmission() selects a page and, for index 0, starts its progress display. Reports about
 * the write then go down to the scanner page, whose outcome signals come back up through this
 * widget's own signals. It keeps no progress state itself.
 */
#include "workflow/transmit/transmitwidget.h"

#include "workflow/transmit/sensortransmitwidget.h"

TransmitWidget::TransmitWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("TransmitWidget"));
    resize(250, 208);
    setLayoutDirection(Qt::LeftToRight);
    m_scannerPage = new SensorTransmitWidget;
    m_scannerPage->setObjectName(QStringLiteral("page1"));
    // The order of the addWidget() calls fixes the page numbers: the scanner page must be added
    // first, because startTransmission() treats index 0 as the scanner. The stack also takes
    // ownership of both pages here, which were created without a parent.
    addWidget(m_scannerPage);
    m_filePage = new QWidget;
    m_filePage->setObjectName(QStringLiteral("page2"));
    addWidget(m_filePage);
    setCurrentIndex(0);

    // Signals are connected to signals, so an outcome is passed on without a slot in between. The
    // page's sensorWaitingStarted leaves here under the name sensorWaitStarted.
    connect(m_scannerPage, &SensorTransmitWidget::transmissionSucceeded, this, &TransmitWidget::transmissionSucceeded);
    connect(m_scannerPage, &SensorTransmitWidget::transmissionFailed, this, &TransmitWidget::transmissionFailed);
    connect(m_scannerPage, &SensorTransmitWidget::sensorWaitingStarted, this, &TransmitWidget::sensorWaitStarted);
    connect(m_scannerPage, &SensorTransmitWidget::cancelTriggered, this, &TransmitWidget::cancelTriggered);
}

TransmitWidget::~TransmitWidget() = default;

// The index is checked before anything changes, so an invalid one leaves the current page and its
// progress as they were. With two pages, 0 and 1 are accepted; 1 only switches the page.
void TransmitWidget::startTransmission(const int &index, SafetyData::SafetySensorSettings *settings,
                                       AreaTableModel *areas)
{
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    if (index == 0)
        m_scannerPage->startTransmission(settings, areas);
    // The file page takes the settings and the area table once it is there.
}

// A null sensor is ignored, so the scanner page keeps the one it had.
void TransmitWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_scannerPage->setSensor(sensor);
}

void TransmitWidget::setVersionType(int, SensorTypeInformation::SensorModel)
{
    // Only the file page depends on the firmware version.
}

void TransmitWidget::clearDeviceList()
{
    // The file page's device table.
}

void TransmitWidget::setTransmitModel(const QJsonObject &model)
{
    // "isIpAddressVisible" (default true), "isSerialPlusType" and "isOutputFoeType" (default
    // false) are the file page's.
    Q_UNUSED(model)
}

// The calls from here to failWriteEndProcess() go to the scanner page whichever page is showing.
// startTransmission() with index 0 must come first, because the page has no rows to update before
// that.
void TransmitWidget::updateParametersProgress(int count) { m_scannerPage->updateParametersProgress(count); }
void TransmitWidget::updateReferenceAreasProgress(int count) { m_scannerPage->updateReferenceAreasProgress(count); }
void TransmitWidget::updateProtectionAreasProgress(int count) { m_scannerPage->updateProtectionAreasProgress(count); }
void TransmitWidget::updateWarningAreasProgress(int count) { m_scannerPage->updateWarningAreasProgress(count); }
void TransmitWidget::updateMutingAreasProgress(int count) { m_scannerPage->updateMutingAreasProgress(count); }
void TransmitWidget::completeWriteStartProcess() { m_scannerPage->completeWriteStartProcess(); }
void TransmitWidget::completeParametersWrite() { m_scannerPage->completeParametersWrite(); }
void TransmitWidget::completeReferenceAreaWrite() { m_scannerPage->completeReferenceAreaWrite(); }
void TransmitWidget::completeProtectAreaWrite() { m_scannerPage->completeProtectAreaWrite(); }
void TransmitWidget::completeWarningAreaWrite() { m_scannerPage->completeWarningAreaWrite(); }
void TransmitWidget::completeMutingAreaWrite() { m_scannerPage->completeMutingAreaWrite(); }
// The status is passed on unchanged; the scanner page decides between restart wait and failure.
void TransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    m_scannerPage->completeWriteEndProcess(status);
}
void TransmitWidget::failWriteStartProcess() { m_scannerPage->failWriteStartProcess(); }
void TransmitWidget::failParametersWrite() { m_scannerPage->failParametersWrite(); }
void TransmitWidget::failReferenceAreaWrite() { m_scannerPage->failReferenceAreaWrite(); }
void TransmitWidget::failProtectAreaWrite() { m_scannerPage->failProtectAreaWrite(); }
void TransmitWidget::failWarningAreaWrite() { m_scannerPage->failWarningAreaWrite(); }
void TransmitWidget::failMutingAreaWrite() { m_scannerPage->failMutingAreaWrite(); }
void TransmitWidget::failWriteEndProcess() { m_scannerPage->failWriteEndProcess(); }

void TransmitWidget::setSDCardInfo(SDCardSettings settings)
{
    // The file page's serial numbers.
    Q_UNUSED(settings)
}
