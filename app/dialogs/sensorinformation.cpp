/*
 * Shows the identity of a scanner and its connection state. Version data arrives through
 * onVersionInfoReady and disconnectionState replaces it with dashes; both store the texts in
 * members first and then have showValues copy them to the labels. The stored texts are what the
 * getters return and what a language change restores.
 */
#include "app/dialogs/sensorinformation.h"

#include "ui_sensorinformation.h"

#include "sensor/handle/safetysensor.h"
#include "settings/shared/resourceicon.h"

#include <QEvent>
#include <QPixmap>

SensorInformation::SensorInformation(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SensorInformation)
{
    ui->setupUi(this);
    // Read when the dialog first draws it, not at the window's start.
    ui->closeButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/exit.svg")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->sensorIcon->setPixmap(QPixmap(QStringLiteral(":/sensors/scanner")));
    connect(ui->closeButton, &QToolButton::clicked, this, &QDialog::close);
}

SensorInformation::~SensorInformation()
{
    delete ui;
}

void SensorInformation::setSensor(SafetySensor *sensor)
{
    // Only the pointer is kept and isSensorConnected calls through it, so it must be replaced or
    // set to null before the sensor is destroyed.
    m_sensor = sensor;
}

void SensorInformation::setSdCardStatusVisible(bool visible)
{
    ui->sdCardStatusLabel_text->setVisible(visible);
    ui->sdCardStatusLabel->setVisible(visible);
}

void SensorInformation::onVersionInfoReady(const QByteArrayList &data)
{
    // A list of any other length is ignored and the earlier values stay; the fixed positions 0, 1
    // and 5 below rely on this check.
    if (data.size() != 7)
        return;
    m_productName = QString::fromUtf8(data.at(0).trimmed());
    m_firmwareVersion = QString::fromUtf8(data.at(1).trimmed());
    m_serialNumber = QString::fromUtf8(data.at(5).trimmed());
    showValues();
    // The state text comes from the sensor itself, not from the fact that data arrived, so data
    // that comes in after the link closed does not show as connected.
    ui->sensorStatusLabel->setText(isSensorConnected() ? tr("Connection state") : tr("Disconnection state"));
}

void SensorInformation::disconnectionState()
{
    m_productName = m_firmwareVersion = m_serialNumber = QStringLiteral("--");
    showValues();
    ui->sensorStatusLabel->setText(tr("Disconnection state"));
}

void SensorInformation::showValues()
{
    ui->productNameLabel->setText(m_productName);
    ui->firmwareVersionLabel->setText(m_firmwareVersion);
    ui->serialNumberLabel->setText(m_serialNumber);
}

void SensorInformation::showEvent(QShowEvent *)
{
}

void SensorInformation::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // This rewrites the form's label texts, so values and state have to be put back afterwards.
    ui->retranslateUi(this);
    if (isSensorConnected()) {
        showValues();
        ui->sensorStatusLabel->setText(tr("Connected state"));
    } else {
        disconnectionState();
    }
}

bool SensorInformation::isSensorConnected() const
{
    return m_sensor && m_sensor->isConnected();
}
