/*
 * Turns the signals a decoder emits into text lines that a test can compare with expected ones.
 * The constructor hooks up each listed signal through one template, which finds the text form of
 * an argument by overload resolution on its type. Byte arrays that pass through the byte-array
 * overload are also stored whole, so a test can check the short line and the full bytes
 * separately. Error reports take a path of their own, because one of their arguments has no text
 * form here. Lines and stored payloads only grow; nothing here clears them.
 */
#include "replyrecorder.h"

// Args is deduced from the signal's own signature, so a signal with an argument that no describe
// overload accepts fails to compile. The template can be defined in this source file because the
// constructor below is what instantiates it.
template <typename... Args>
void ReplyRecorder::record(void (SafetyProtocolCommand::*signal)(Args...), const char *name)
{
    // The lambda keeps the name pointer, not a copy of the text, so name must outlive the
    // connection; the string literals passed below do. The recorder is the context object, so the
    // connection ends when it is destroyed.
    connect(m_decoder, signal, this, [this, name](Args... args) {
        // Braces make the describe calls run from left to right, so payloads grows in argument
        // order; ordinary function arguments would leave that order open. A signal without
        // arguments leaves parts empty and gives "name()".
        QStringList parts{describe(args)...};
        lines << QString::fromLatin1(name) + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    });
}

// The decoder becomes the QObject parent and deletes a recorder that still exists when it goes. A
// recorder on the stack must therefore be declared after its decoder, so that it is destroyed
// first.
ReplyRecorder::ReplyRecorder(SafetyProtocolCommand *decoder)
    : QObject(decoder)
    , m_decoder(decoder)
{
    // The name is passed by hand beside the pointer and is the text that ends up in the line, so
    // the two must be changed together. A signal that is not registered here leaves no line.
    record(&SafetyProtocolCommand::normalModeCommandDone, "normalModeCommandDone");
    record(&SafetyProtocolCommand::settingModeCommandDone, "settingModeCommandDone");
    record(&SafetyProtocolCommand::settingModeCommandFailed, "settingModeCommandFailed");
    record(&SafetyProtocolCommand::passwordChangeCommandDone, "passwordChangeCommandDone");
    record(&SafetyProtocolCommand::defaultSensorCommandDone, "defaultSensorCommandDone");
    record(&SafetyProtocolCommand::versionReadCommandDone, "versionReadCommandDone");
    record(&SafetyProtocolCommand::versionTypeInvalid, "versionTypeInvalid");
    record(&SafetyProtocolCommand::flashUpdateIncompleted, "flashUpdateIncompleted");
    record(&SafetyProtocolCommand::flashStartCommandDone, "flashStartCommandDone");
    record(&SafetyProtocolCommand::flashEndCommandDone, "flashEndCommandDone");
    record(&SafetyProtocolCommand::crcCalculationCommandDone, "crcCalculationCommandDone");
    record(&SafetyProtocolCommand::errorClearCommandDone, "errorClearCommandDone");
    record(&SafetyProtocolCommand::error01ReadCommandDone, "error01ReadCommandDone");
    record(&SafetyProtocolCommand::error02ReadCommandDone, "error02ReadCommandDone");
    record(&SafetyProtocolCommand::detectionLogClearCommandDone, "detectionLogClearCommandDone");
    record(&SafetyProtocolCommand::detectionLogReadCommandDone, "detectionLogReadCommandDone");
    record(&SafetyProtocolCommand::protAreaReadCommandDone, "protAreaReadCommandDone");
    record(&SafetyProtocolCommand::warnAreaReadCommandDone, "warnAreaReadCommandDone");
    record(&SafetyProtocolCommand::mutAreaReadCommandDone, "mutAreaReadCommandDone");
    record(&SafetyProtocolCommand::refAreaReadCommandDone, "refAreaReadCommandDone");
    record(&SafetyProtocolCommand::protectionZoneReadDone, "protectionZoneReadDone");
    record(&SafetyProtocolCommand::warningZoneReadDone, "warningZoneReadDone");
    record(&SafetyProtocolCommand::mutingZoneReadDone, "mutingZoneReadDone");
    record(&SafetyProtocolCommand::referenceZoneReadDone, "referenceZoneReadDone");
    record(&SafetyProtocolCommand::protAreaWriteCommandDone, "protAreaWriteCommandDone");
    record(&SafetyProtocolCommand::warnAreaWriteCommandDone, "warnAreaWriteCommandDone");
    record(&SafetyProtocolCommand::mutAreaWriteCommandDone, "mutAreaWriteCommandDone");
    record(&SafetyProtocolCommand::refAreaWriteCommandDone, "refAreaWriteCommandDone");
    record(&SafetyProtocolCommand::areaWriteCommanderrorDetected, "areaWriteCommanderrorDetected");
    record(&SafetyProtocolCommand::geneSettingReadCommandDone, "geneSettingReadCommandDone");
    record(&SafetyProtocolCommand::projInfoReadCommandDone, "projInfoReadCommandDone");
    record(&SafetyProtocolCommand::areaSeqReadCommandDone, "areaSeqReadCommandDone");
    record(&SafetyProtocolCommand::areaSeq2ReadCommandDone, "areaSeq2ReadCommandDone");
    record(&SafetyProtocolCommand::edmReadCommandDone, "edmReadCommandDone");
    record(&SafetyProtocolCommand::interlockReadCommandDone, "interlockReadCommandDone");
    record(&SafetyProtocolCommand::refMoniReadCommandDone, "refMoniReadCommandDone");
    record(&SafetyProtocolCommand::mutingReadCommandDone, "mutingReadCommandDone");
    record(&SafetyProtocolCommand::masSlaReadCommandDone, "masSlaReadCommandDone");
    record(&SafetyProtocolCommand::encInputReadCommandDone, "encInputReadCommandDone");
    record(&SafetyProtocolCommand::addressReadCommandDone, "addressReadCommandDone");
    record(&SafetyProtocolCommand::nanoSegLaserOffReadCommandDone, "nanoSegLaserOffReadCommandDone");
    record(&SafetyProtocolCommand::extendedEncoderReadCommandDone, "extendedEncoderReadCommandDone");
    record(&SafetyProtocolCommand::extendedEncoder1ReadCommandDone, "extendedEncoder1ReadCommandDone");
    record(&SafetyProtocolCommand::configIdReadCommandDone, "configIdReadCommandDone");
    record(&SafetyProtocolCommand::auxOutputReadCommandDone, "auxOutputReadCommandDone");
    record(&SafetyProtocolCommand::encoderPatternCommentCommandDone, "encoderPatternCommentCommandDone");
    record(&SafetyProtocolCommand::generalEncoderInputCommandDone, "generalEncoderInputCommandDone");
    record(&SafetyProtocolCommand::encoder2InputSettingCommandDone, "encoder2InputSettingCommandDone");
    record(&SafetyProtocolCommand::encoder4InputSettingCommandDone, "encoder4InputSettingCommandDone");
    record(&SafetyProtocolCommand::encoderReadCommandDone, "encoderReadCommandDone");
    record(&SafetyProtocolCommand::areaCountReadCommandDone, "areaCountReadCommandDone");
    record(&SafetyProtocolCommand::udpReadCommandDone, "udpReadCommandDone");
    record(&SafetyProtocolCommand::slaveAddressCommandDone, "slaveAddressCommandDone");
    record(&SafetyProtocolCommand::commentReadCommandDone, "commentReadCommandDone");
    record(&SafetyProtocolCommand::settingWriteCommandDone, "settingWriteCommandDone");
    record(&SafetyProtocolCommand::settingWriteCommanderrorDetected, "settingWriteCommanderrorDetected");
    record(&SafetyProtocolCommand::auxOutputWriteCommandDone, "auxOutputWriteCommandDone");
    record(&SafetyProtocolCommand::respTimeReadCommandDone, "respTimeReadCommandDone");
    record(&SafetyProtocolCommand::respTimeWriteCommandDone, "respTimeWriteCommandDone");
    record(&SafetyProtocolCommand::sensorDataReadCommandDone, "sensorDataReadCommandDone");
    record(&SafetyProtocolCommand::sensorInformationDataReadCommandDone, "sensorInformationDataReadCommandDone");
    record(&SafetyProtocolCommand::contamiVersionDataReadCommandDone, "contamiVersionDataReadCommandDone");
    record(&SafetyProtocolCommand::collectionDataReadCommandDone, "collectionDataReadCommandDone");
    record(&SafetyProtocolCommand::correctionDataWriteCommandDone, "correctionDataWriteCommandDone");
    record(&SafetyProtocolCommand::error, "error");
    // Connected by hand because ReceivedEventArgs has no describe overload. The reply is left out
    // of the line and the status goes straight to text, so an error report adds nothing to
    // payloads.
    connect(decoder, &AbstractProtocolCommand::errorDetected, this,
            [this](AbstractProtocolCommand::CommandErrorType type, const ReceivedEventArgs &, const QByteArray &status) {
                // The arg() with two strings fills both places in one pass, so a "%1" inside the
                // status is not replaced in turn.
                lines << QStringLiteral("errorDetected(%1,%2)")
                             .arg(AbstractProtocolCommand::errorName(type), QString::fromLatin1(status));
            });
}

// Stores the bytes before shortening the text, so short and empty arrays get an entry in payloads
// too. 24 bytes are still shown as text, while 25 become "<25>".
QString ReplyRecorder::describe(const QByteArray &bytes)
{
    payloads << bytes;
    return bytes.size() > 24 ? QStringLiteral("<%1>").arg(bytes.size()) : QString::fromLatin1(bytes);
}

QString ReplyRecorder::describe(int value)
{
    return QString::number(value);
}

// An exact match for bool arguments, which would otherwise be promoted to int and read as 1 or 0.
QString ReplyRecorder::describe(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Stores regionData in payloads by way of the byte-array overload, even when the result is "raw
// differs"; rawData itself is not stored.
QString ReplyRecorder::describe(const RegionDataArgs &args)
{
    const QString table = QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(args.areaIndex)
                              .arg(args.regionId)
                              .arg(args.resolution)
                              .arg(describe(args.dual), describe(args.regionData));
    if (args.rawData == args.regionData)
        return table;
    // RVA replies: the raw data is the region parameters, then the step table.
    const int parameters = args.rawData.size() - args.regionData.size();
    // The region data must be the tail of the raw data, with something in front of it. If 1000
    // bytes of region data end 1032 bytes of raw data, parameters is 32 and the line ends in "raw
    // +32". Equal length with other bytes gives 0 and stops here.
    if (parameters <= 0 || !args.rawData.endsWith(args.regionData))
        return QStringLiteral("raw differs");
    // The table is joined on and not passed through arg(), so a '%' in short region data is not
    // taken for a marker.
    return table
           + QStringLiteral(",on %1,off %2,width %3,rain %4,raw +%5")
                 .arg(args.onDelay)
                 .arg(args.offDelay)
                 .arg(args.minDetectionWidth)
                 .arg(describe(args.rainFilter))
                 .arg(parameters);
}

QString ReplyRecorder::describe(const ZoneDataArgs &args)
{
    return QStringLiteral("%1/%2/%3").arg(args.current).arg(args.regionKind).arg(args.total);
}

// Only the data part goes to payloads; the header is shown in full whatever its length.
QString ReplyRecorder::describe(const SafetyProtocolCommand::SendData &sendData)
{
    return QString::fromLatin1(sendData.header) + QLatin1Char('|') + describe(sendData.data);
}

QString ReplyRecorder::describe(SafetyProtocolCommand::ConfirmStatus status)
{
    return QString::number(int(status));
}

// Shows a vector as its length and the one value it repeats: {5,5,5} gives "3 x 5". An empty
// vector gives "0 x -1". Mixed values also show -1, and so look the same as a vector filled with
// -1.
QString ReplyRecorder::describe(const QVector<int> &values)
{
    int distinct = values.isEmpty() ? -1 : values.first();
    for (int value : values) {
        // Once the result is -1 it stays so: in {5,7,5} the 7 sets it, and the last 5 differs from
        // -1 and sets it again.
        if (value != distinct)
            distinct = -1;
    }
    return QStringLiteral("%1 x %2").arg(values.size()).arg(distinct);
}

// Converts the items directly and not through the byte-array overload, so long items are not
// shortened and none of them reach payloads.
QString ReplyRecorder::describe(const QByteArrayList &list)
{
    QStringList parts;
    for (const QByteArray &item : list)
        parts << QString::fromLatin1(item);
    return parts.join(QLatin1Char(';'));
}

// Text goes in as it stands, without quotes, so a comma inside it looks like the one between two
// arguments.
QString ReplyRecorder::describe(const QString &text)
{
    return text;
}
