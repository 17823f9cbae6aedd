/*
 * Turns the latest sensor record into the texts of four cell groups. setSensorInformation stores
 * the record and updateValues rewrites the cells from it through the static text functions. The
 * same stored record serves again when the language changes, because the numbers must then be
 * formatted with newly translated units. An encoder counts as used when its pulse count is not the
 * NotAvailable marker, and that one flag steers its direction, count and velocity alike.
 */
#include "monitor/diagnostic/encoderdiagnosticwidget.h"

#include "monitor/diagnostic/encoderdiagnosticoncewidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QLocale>
#include <QVBoxLayout>

EncoderDiagnosticWidget::EncoderDiagnosticWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EncoderDiagnosticWidget"));
    resize(400, 300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_groupBox = new QGroupBox(tr("Encoder input"), this);
    m_groupBox->setObjectName(QStringLiteral("encoderDiagnosticGroupBox"));
    layout->addWidget(m_groupBox);
    auto *groups = new QVBoxLayout(m_groupBox);
    groups->setObjectName(QStringLiteral("verticalLayout_3"));
    groups->setSpacing(7);
    groups->setContentsMargins(9, 0, 9, 6);
    // Taken by reference so that each new widget lands in m_groups. The array index is the Group
    // value, so the enum also fixes the order from top to bottom.
    for (auto &group : m_groups) {
        group = new EncoderDiagnosticOnceWidget(m_groupBox);
        groups->addWidget(group);
    }
    // The status group has three values, so its fourth cell is hidden; updateValues writes only
    // cells 0 to 2 there.
    m_groups[AgvStatusGroup]->setItemVisible(3, false);
    // Cuts off the last part of the locale name: "de_DE" gives "de", while a name without an
    // underscore, such as "C", gives an empty string.
    setLanguage(QLocale().name().section(QLatin1Char('_'), 0, -2));
    // Needed here because setLanguage leaves the values alone until a record has arrived.
    updateValues();
}

EncoderDiagnosticOnceWidget *EncoderDiagnosticWidget::group(int index) const
{
    return index >= 0 && index < GroupCount ? m_groups[index] : nullptr;
}

QString EncoderDiagnosticWidget::pulseCountText(bool used, int count)
{
    if (!used)
        return tr("NA");
    return QStringLiteral("%1 %2").arg(count).arg(tr("[count/scan]"));
}

// A used encoder with status 0 to 2 shows its speed on the second line, below an empty first one.
// Status 3 shows dashes with the speed in brackets: 25 becomes "--" above "(25 [cm/sec])". An
// unused encoder shows the same form if its status is not 0, otherwise NA.
QString EncoderDiagnosticWidget::velocityText(bool used, int status, int value)
{
    const QString speed = QStringLiteral("%1 %2").arg(value).arg(tr("[cm/sec]"));
    if (used) {
        if (status >= 0 && status <= 2)
            return QStringLiteral("\r\n%1").arg(speed);
        if (status == 3)
            return QStringLiteral("%1\r\n(%2)").arg(QStringLiteral("--"), speed);
        return QString();
    }
    if (status != 0)
        return QStringLiteral("%1\r\n(%2)").arg(QStringLiteral("--"), speed);
    return tr("NA");
}

QString EncoderDiagnosticWidget::angularVelocityText(int value)
{
    return QStringLiteral("%1 %2").arg(value).arg(tr("[deg/sec]"));
}

// Status 0 counts as invalid for a used encoder, giving "Invalid(0)", but means NA for an unused
// one.
QString EncoderDiagnosticWidget::directionText(bool used, int status)
{
    if (used) {
        if (status == 1)
            return tr("Forward(+)");
        if (status == 2)
            return tr("Reverse(-)");
        return QStringLiteral("%1(%2)").arg(tr("Invalid")).arg(status);
    }
    if (status != 0)
        return QStringLiteral("%1(%2)").arg(tr("Invalid")).arg(status);
    return tr("NA");
}

void EncoderDiagnosticWidget::setSensorInformation(const SensorInformationData &data)
{
    m_data = data;
    m_recordReceived = true;
    updateValues();
}

void EncoderDiagnosticWidget::clearValues()
{
    for (EncoderDiagnosticOnceWidget *group : m_groups) {
        for (int cell = 0; cell < EncoderDiagnosticOnceWidget::CellCount; ++cell)
            group->setItemValue(cell, QStringLiteral("--"));
    }
}

// The argument is only passed on in the signal; tr() takes the texts from the translators
// installed at the time of the call.
void EncoderDiagnosticWidget::setLanguage(QString language)
{
    m_groups[AgvStatusGroup]->setTitle(tr("AGV status"));
    m_groups[AgvStatusGroup]->setItemTitle(0, tr("Pattern"));
    m_groups[AgvStatusGroup]->setItemTitle(1, tr("Final Velocity"));
    m_groups[AgvStatusGroup]->setItemTitle(2, tr("Final Angular Velocity"));
    m_groups[DirectionGroup]->setTitle(tr("Direction"));
    m_groups[PulseCountGroup]->setTitle(tr("Pulse Count"));
    m_groups[VelocityGroup]->setTitle(tr("Velocity"));
    // Starts after the status group, which has its own titles; this relies on AgvStatusGroup being
    // 0.
    for (int group = DirectionGroup; group < GroupCount; ++group) {
        for (int cell = 0; cell < EncoderDiagnosticOnceWidget::CellCount; ++cell)
            m_groups[group]->setItemTitle(cell, tr("Encoder") + QString::number(cell + 1));
    }
    // Until the first record the cells keep what they show: the defaults are no scanner's
    // values, and cleared cells must not turn into encoders moving forward at 0 cm/s.
    if (m_recordReceived)
        updateValues();
    emit languageChanged(language);
}

void EncoderDiagnosticWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // setLanguage does not touch this title, so it is renewed here.
        m_groupBox->setTitle(tr("Encoder input"));
        setLanguage(QLocale().name().section(QLatin1Char('_'), 0, -2));
    }
    QWidget::changeEvent(event);
}

void EncoderDiagnosticWidget::updateValues()
{
    bool used[4];
    bool anyUsed = false;
    for (int i = 0; i < 4; ++i) {
        used[i] = m_data.encoderPulseCounts[i] != SensorInformationData::NotAvailable;
        anyUsed = anyUsed || used[i];
    }
    EncoderDiagnosticOnceWidget *agv = m_groups[AgvStatusGroup];
    if (anyUsed) {
        agv->setItemValue(0, QString::number(m_data.encoderValue));
        // The fixed status 1 selects the plain speed form, as the vehicle's speed has no status
        // here.
        agv->setItemValue(1, velocityText(true, 1, m_data.speed));
        agv->setItemValue(2, angularVelocityText(m_data.angularSpeed));
    } else {
        for (int cell = 0; cell < 3; ++cell)
            agv->setItemValue(cell, tr("NA"));
    }
    for (int i = 0; i < 4; ++i) {
        m_groups[PulseCountGroup]->setItemValue(i, pulseCountText(used[i], m_data.encoderPulseCounts[i]));
        m_groups[VelocityGroup]->setItemValue(i, velocityText(used[i], m_data.encoderDirections[i], m_data.encoderSpeeds[i]));
        m_groups[DirectionGroup]->setItemValue(i, directionText(used[i], m_data.encoderDirections[i]));
    }
}
