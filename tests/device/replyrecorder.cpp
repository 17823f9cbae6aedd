#include "replyrecorder.h"

template <typename... Args>
void ReplyRecorder::record(void (SafetyProtocolCommand::*signal)(Args...), const char *name)
{
    connect(m_decoder, signal, this, [this, name](Args... args) {
        QStringList parts{describe(args)...};
        lines << QString::fromLatin1(name) + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    });
}

ReplyRecorder::ReplyRecorder(SafetyProtocolCommand *decoder)
    : QObject(decoder)
    , m_decoder(decoder)
{
    using C = SafetyProtocolCommand;
    record(&C::normalModeCommandDone, "normalModeCommandDone");
    record(&C::settingModeCommandDone, "settingModeCommandDone");
    record(&C::settingModeCommandFailed, "settingModeCommandFailed");
    record(&C::passwordChangeCommandDone, "passwordChangeCommandDone");
    record(&C::defaultSensorCommandDone, "defaultSensorCommandDone");
    record(&C::versionReadCommandDone, "versionReadCommandDone");
    record(&C::versionTypeInvalid, "versionTypeInvalid");
    record(&C::flashUpdateIncompleted, "flashUpdateIncompleted");
    record(&C::flashStartCommandDone, "flashStartCommandDone");
    record(&C::flashEndCommandDone, "flashEndCommandDone");
    record(&C::crcCalculationCommandDone, "crcCalculationCommandDone");
    record(&C::errorClearCommandDone, "errorClearCommandDone");
    record(&C::error01ReadCommandDone, "error01ReadCommandDone");
    record(&C::error02ReadCommandDone, "error02ReadCommandDone");
    record(&C::detectionLogClearCommandDone, "detectionLogClearCommandDone");
    record(&C::detectionLogReadCommandDone, "detectionLogReadCommandDone");
    record(&C::protAreaReadCommandDone, "protAreaReadCommandDone");
    record(&C::warnAreaReadCommandDone, "warnAreaReadCommandDone");
    record(&C::mutAreaReadCommandDone, "mutAreaReadCommandDone");
    record(&C::refAreaReadCommandDone, "refAreaReadCommandDone");
    record(&C::protectionZoneReadDone, "protectionZoneReadDone");
    record(&C::warningZoneReadDone, "warningZoneReadDone");
    record(&C::mutingZoneReadDone, "mutingZoneReadDone");
    record(&C::referenceZoneReadDone, "referenceZoneReadDone");
    record(&C::protAreaWriteCommandDone, "protAreaWriteCommandDone");
    record(&C::warnAreaWriteCommandDone, "warnAreaWriteCommandDone");
    record(&C::mutAreaWriteCommandDone, "mutAreaWriteCommandDone");
    record(&C::refAreaWriteCommandDone, "refAreaWriteCommandDone");
    record(&C::areaWriteCommanderrorDetected, "areaWriteCommanderrorDetected");
    record(&C::geneSettingReadCommandDone, "geneSettingReadCommandDone");
    record(&C::projInfoReadCommandDone, "projInfoReadCommandDone");
    record(&C::areaSeqReadCommandDone, "areaSeqReadCommandDone");
    record(&C::areaSeq2ReadCommandDone, "areaSeq2ReadCommandDone");
    record(&C::edmReadCommandDone, "edmReadCommandDone");
    record(&C::interlockReadCommandDone, "interlockReadCommandDone");
    record(&C::refMoniReadCommandDone, "refMoniReadCommandDone");
    record(&C::mutingReadCommandDone, "mutingReadCommandDone");
    record(&C::masSlaReadCommandDone, "masSlaReadCommandDone");
    record(&C::encInputReadCommandDone, "encInputReadCommandDone");
    record(&C::addressReadCommandDone, "addressReadCommandDone");
    record(&C::nanoSegLaserOffReadCommandDone, "nanoSegLaserOffReadCommandDone");
    record(&C::extendedEncoderReadCommandDone, "extendedEncoderReadCommandDone");
    record(&C::extendedEncoder1ReadCommandDone, "extendedEncoder1ReadCommandDone");
    record(&C::configIdReadCommandDone, "configIdReadCommandDone");
    record(&C::auxOutputReadCommandDone, "auxOutputReadCommandDone");
    record(&C::encoderPatternCommentCommandDone, "encoderPatternCommentCommandDone");
    record(&C::generalEncoderInputCommandDone, "generalEncoderInputCommandDone");
    record(&C::encoder2InputSettingCommandDone, "encoder2InputSettingCommandDone");
    record(&C::encoder4InputSettingCommandDone, "encoder4InputSettingCommandDone");
    record(&C::encoderReadCommandDone, "encoderReadCommandDone");
    record(&C::areaCountReadCommandDone, "areaCountReadCommandDone");
    record(&C::udpReadCommandDone, "udpReadCommandDone");
    record(&C::slaveAddressCommandDone, "slaveAddressCommandDone");
    record(&C::commentReadCommandDone, "commentReadCommandDone");
    record(&C::settingWriteCommandDone, "settingWriteCommandDone");
    record(&C::settingWriteCommanderrorDetected, "settingWriteCommanderrorDetected");
    record(&C::auxOutputWriteCommandDone, "auxOutputWriteCommandDone");
    record(&C::respTimeReadCommandDone, "respTimeReadCommandDone");
    record(&C::respTimeWriteCommandDone, "respTimeWriteCommandDone");
    record(&C::sensorDataReadCommandDone, "sensorDataReadCommandDone");
    record(&C::sensorInformationDataReadCommandDone, "sensorInformationDataReadCommandDone");
    record(&C::contamiVersionDataReadCommandDone, "contamiVersionDataReadCommandDone");
    record(&C::collectionDataReadCommandDone, "collectionDataReadCommandDone");
    record(&C::correctionDataWriteCommandDone, "correctionDataWriteCommandDone");
    record(&C::error, "error");
    connect(decoder, &AbstractProtocolCommand::errorDetected, this,
            [this](AbstractProtocolCommand::CommandErrorType type, const ReceivedEventArgs &, const QByteArray &status) {
                lines << QStringLiteral("errorDetected(%1,%2)")
                             .arg(AbstractProtocolCommand::errorName(type), QString::fromLatin1(status));
            });
}

QString ReplyRecorder::describe(const QByteArray &bytes)
{
    payloads << bytes;
    return bytes.size() > 24 ? QStringLiteral("<%1>").arg(bytes.size()) : QString::fromLatin1(bytes);
}

QString ReplyRecorder::describe(int value)
{
    return QString::number(value);
}

QString ReplyRecorder::describe(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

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
    if (parameters <= 0 || !args.rawData.endsWith(args.regionData))
        return QStringLiteral("raw differs");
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

QString ReplyRecorder::describe(const SafetyProtocolCommand::SendData &sendData)
{
    return QString::fromLatin1(sendData.header) + QLatin1Char('|') + describe(sendData.data);
}

QString ReplyRecorder::describe(SafetyProtocolCommand::ConfirmStatus status)
{
    return QString::number(int(status));
}

QString ReplyRecorder::describe(const QVector<int> &values)
{
    int distinct = values.isEmpty() ? -1 : values.first();
    for (int value : values) {
        if (value != distinct)
            distinct = -1;
    }
    return QStringLiteral("%1 x %2").arg(values.size()).arg(distinct);
}

QString ReplyRecorder::describe(const QByteArrayList &list)
{
    QStringList parts;
    for (const QByteArray &item : list)
        parts << QString::fromLatin1(item);
    return parts.join(QLatin1Char(';'));
}

QString ReplyRecorder::describe(const QString &text)
{
    return text;
}
