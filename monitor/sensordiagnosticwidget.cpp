/*
 * Lays out the encoder and contamination panels beside the terminal table and passes each
 * sensor-information record on to all three. Control takes a separate path: setSensor has the
 * machine build its states for a scanner, and startDiagnosis does nothing until that has happened.
 * The scanner and the settings are held through guarded pointers that turn null when the object is
 * destroyed, so both getters can return null.
 */
#include "monitor/sensordiagnosticwidget.h"

#include "model/records/safetysensorsettings.h"
#include "monitor/diagnostic/contaminationdiagnosticwidget.h"
#include "monitor/diagnostic/encoderdiagnosticwidget.h"
#include "monitor/diagnostic/iotable.h"
#include "monitor/diagnostic/sensordiagnosticmachine.h"
#include "sensor/handle/safetysensor.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

SensorDiagnosticWidget::SensorDiagnosticWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SensorDiagnosticWidget"));
    resize(590, 201);
    // The panels need more room than a small main window has: the page scrolls instead of
    // holding the window at their size.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("diagnosticScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the page; scroll bars appear once the page is smaller than the
    // content's minimum size.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("diagnosticContent"));
    scroll->setWidget(content);
    auto *layout = new QHBoxLayout(content);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(11, 11, 11, 11);
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *encoderLayout = new QVBoxLayout;
    encoderLayout->setObjectName(QStringLiteral("EncoderLayout"));
    encoderLayout->setContentsMargins(11, 11, 11, 11);
    auto *contaminationLayout = new QVBoxLayout;
    contaminationLayout->setObjectName(QStringLiteral("ContaminationLayout"));
    contaminationLayout->setContentsMargins(11, 11, 11, 11);
    left->addLayout(encoderLayout);
    left->addLayout(contaminationLayout);
    // Takes up the spare height, so the two panels stay at the top of their column.
    left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(left);
    m_table = new IOTable(content);
    m_table->setObjectName(QStringLiteral("diagnosticiotable"));
    m_table->setMinimumWidth(500);
    auto *tableLayout = new QVBoxLayout(m_table);
    tableLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->addWidget(m_table);

    m_encoder = new EncoderDiagnosticWidget(content);
    encoderLayout->addWidget(m_encoder);
    m_encoder->clearValues();
    // The page is hidden behind the welcome page at start: its picture waits for its first show.
    m_contamination = new ContaminationDiagnosticWidget(content, ContaminationDiagnosticWidget::Composing::WhenShown);
    contaminationLayout->addWidget(m_contamination);
    m_machine = new SensorDiagnosticMachine(this);
}

SensorDiagnosticWidget::~SensorDiagnosticWidget() = default;

SafetySensor *SensorDiagnosticWidget::sensor() const
{
    return m_sensor;
}

SafetyData::SafetySensorSettings *SensorDiagnosticWidget::sensorSettings() const
{
    return m_settings;
}

EncoderDiagnosticWidget *SensorDiagnosticWidget::encoderPanel() const
{
    return m_encoder;
}

ContaminationDiagnosticWidget *SensorDiagnosticWidget::contaminationPanel() const
{
    return m_contamination;
}

SensorDiagnosticMachine *SensorDiagnosticWidget::machine() const
{
    return m_machine;
}

// Null is ignored rather than detaching: the previous scanner and the states built for it stay in
// place. Any other call builds the machine again, even for the same scanner.
void SensorDiagnosticWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    if (m_machine)
        m_machine->build(sensor);
}

// Unlike setSensor, this accepts null and passes it on to the table as well.
void SensorDiagnosticWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
    m_table->setSensorSettings(settings);
}

// Works as a toggle: a call while the machine runs stops it. A caller that just wants the
// diagnosis running has to ask isDiagnosisRunning first.
void SensorDiagnosticWidget::startDiagnosis()
{
    // Nothing to start before a scanner has built the machine's states. Only the RVA answers
    // sensor-information requests: no other scanner is polled.
    if (!m_machine || !m_machine->isBuilt() || !m_sensor || m_sensor->sensorModel() != SensorTypeInformation::RVA)
        return;
    if (!m_machine->isRunning())
        m_machine->start();
    else
        m_machine->stop();
}

// Does not look at the scanner or its model, so a running machine can still be stopped after the
// scanner object is gone.
void SensorDiagnosticWidget::stopDiagnosis()
{
    if (m_machine && m_machine->isRunning())
        m_machine->stop();
}

bool SensorDiagnosticWidget::isDiagnosisRunning() const
{
    return m_machine && m_machine->isRunning();
}

void SensorDiagnosticWidget::setSensorInformation(const SensorInformationData &data)
{
    // The copy is what sensorInformation() returns until the next record arrives.
    m_information = data;
    if (m_encoder)
        m_encoder->setSensorInformation(data);
    // The table is held by a plain pointer set in the constructor and used here unchecked, so it
    // must not be deleted before the page.
    m_table->updateStates(data);
    if (m_contamination)
        m_contamination->setSensorInformation(data);
}
