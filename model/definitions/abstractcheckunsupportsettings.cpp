#include "model/definitions/abstractcheckunsupportsettings.h"

#include <QCoreApplication>

namespace {

struct CorrectionMessage
{
    quint32 bit;
    const char *text;
};

// The order in which the corrections are listed to the user.
const CorrectionMessage correctionMessages[] = {
    {AbstractCheckUnSupportSettings::DualProtectionMasterSlaveOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                       "Operation mode is modified to Protection1 + Warning1, 2 and master slave function is disabled.")},
    {AbstractCheckUnSupportSettings::MinDetectionWidth70,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Minimum detection width is modified to 70mm.")},
    {AbstractCheckUnSupportSettings::LaserOffModeOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Laser off mode is disabled.")},
    {AbstractCheckUnSupportSettings::UpsideDownOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Upside down configuration is disabled.")},
    {AbstractCheckUnSupportSettings::ErrorToleranceSet,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Error tolerance of encoder input function is modified to 45%.")},
    {AbstractCheckUnSupportSettings::InputEOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                       "Input E enable setting is not supported, 8 patterns configuration is disabled.")},
    {AbstractCheckUnSupportSettings::EncoderVelocityReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported encoder velocity is reset to default.")},
    {AbstractCheckUnSupportSettings::ScanSkipCountOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Scan skip count function is disabled.")},
    {AbstractCheckUnSupportSettings::MinDetectionWidth150,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Minimum detection width is modified to 150mm.")},
    {AbstractCheckUnSupportSettings::ReferenceResponseTimeSet,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Response time of reference monitor function is modified to 1sec.")},
    {AbstractCheckUnSupportSettings::EthernetReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Ethernet information is reset to default.")},
    {AbstractCheckUnSupportSettings::EncoderInputOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Encoder input function is disabled.")},
    {AbstractCheckUnSupportSettings::AuxiliaryOutputOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Auxiliary output function is disabled.")},
    {AbstractCheckUnSupportSettings::CommunicationErrorOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                       "Independent setting for master/slave communication error is disabled.")},
    {AbstractCheckUnSupportSettings::IndependentCheckOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Independent check function is disabled.")},
    {AbstractCheckUnSupportSettings::DualProtectionEncoderOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                       "Operation mode is modified to Protection1 + Warning1, 2 and encoder input function is disabled.")},
    {AbstractCheckUnSupportSettings::EncoderInput34Off,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Use Encoder Input3,4 is disabled.")},
    {AbstractCheckUnSupportSettings::RainFilterOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Rain/Dist filter is disabled.")},
    {AbstractCheckUnSupportSettings::EdmOff, QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "EDM is disabled.")},
    {AbstractCheckUnSupportSettings::RVCompatibleModeOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "RV compatible mode is disabled.")},
    {AbstractCheckUnSupportSettings::FixedInputModeOff,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Fixed input mode is disabled.")},
    {AbstractCheckUnSupportSettings::TcpReTransmissionReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "TCP re-transmission initial time is reset to default.")},
};

} // namespace

AbstractCheckUnSupportSettings::AbstractCheckUnSupportSettings(QObject *parent)
    : QObject(parent)
{
}

AbstractCheckUnSupportSettings::~AbstractCheckUnSupportSettings() = default;

QStringList AbstractCheckUnSupportSettings::messages(quint32 flags) const
{
    QStringList lines;
    for (const CorrectionMessage &message : correctionMessages) {
        if (flags & message.bit)
            lines << QStringLiteral("  - ") + QCoreApplication::translate("AbstractCheckUnSupportSettings", message.text);
    }
    return lines;
}
