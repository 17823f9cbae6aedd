/*
 * Two lookup tables turn the short names used in code into the texts that stand in a project file,
 * one for section headers and one for keys. Each table is filled by buildMap on the first call of
 * its accessor and shared by later calls; key() and section() go through those accessors and
 * return a single text. The tables are separate name spaces, so "interlock" gives "INTERLOCK" from
 * key() but "[Interlock]" from section().
 */
#include "files/project/projectfilemaps.h"

#include <utility>

namespace {

// Converts each pair to QString and inserts it in list order. QHash::insert replaces the value of
// a name already present, so when a name is listed twice the later entry wins without any warning.
QHash<QString, QString> buildMap(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    QHash<QString, QString> map;
    for (const auto &entry : entries)
        map.insert(QString::fromLatin1(entry.first), QString::fromLatin1(entry.second));
    return map;
}

} // namespace

const QHash<QString, QString> &ProjectFileMaps::sections()
{
    // A local static is initialised once, even when several threads make the first call together.
    // The values keep their brackets because a header is compared with a whole line of the file,
    // and ProjectLineSource takes a leading "[" as the start of the next section.
    static const QHash<QString, QString> map = buildMap({
        { "newSDTag", "[MadeByNewApp]" },
        { "general", "[General]" },
        { "udp", "[UdpCommunication]" },
        { "areaSequence", "[AreaSequence]" },
        { "auxiliary", "[Auxiliary]" },
        { "edm", "[EDM]" },
        { "interlock", "[Interlock]" },
        { "muting", "[Muting]" },
        { "referenceMonitor", "[ReferenceMonitor]" },
        { "masterSlave", "[MasterSlave]" },
        { "encoderInput", "[EncoderInput]" },
        { "sensing", "[Sensing]" },
        { "laserOffMode", "[LaserOffMode]" },
        { "nanoSegDisplay", "[NanoSegDisplay]" },
        { "address", "[Address]" },
        { "fram", "[FRAM]" },
        { "areas", "[Areas]" },
        { "crc", "[CRC]" },
    });
    return map;
}

const QHash<QString, QString> &ProjectFileMaps::keys()
{
    // A text on the right must hold no "=", because ProjectLineSource::forEachKey splits a line
    // there. Blanks are fine: "On Delay=3" splits into "On Delay" and "3".
    static const QHash<QString, QString> map = buildMap({
        { "encoderInput", "ENCODERINPUT" },
        { "errorTolerance", "ErrorTolerance" },
        { "encoderPulse", "EncoderPulse" },
        { "inputEEnabled", "InputEEnabled" },
        { "encoder34Use", "Encoder34Use" },
        { "inputPattern", "InputPattern" },
        { "errorTolerance34", "Input34ErrorTolerance" },
        { "rightSide", "RightSide" },
        { "encoder3Tarminal", "Encoder3Tarminal" },
        { "encoder4Tarminal", "Encoder4Tarminal" },
        { "baseLine", "BaseLine" },
        { "patternId", "PatternId" },
        { "patternComments", "PatternComments" },
        { "useType", "UseType" },
        { "staticArea", "StaticArea" },
        { "monitorCheck", "SpeedMonitorCheck" },
        { "en1Low", "Encoder1StaticSpeedLow" },
        { "en1High", "Encoder1StaticSpeedHigh" },
        { "independCheck", "IndependentMonitoring" },
        { "angularSpeedCheck", "AngularSpeedMonitoring" },
        { "en2Low", "Encoder2StaticSpeedLow" },
        { "en2High", "Encoder2StaticSpeedHigh" },
        { "enArea", "EncoderSelectArea" },
        { "enStaticLow4Input", "EnStaticLow4Input" },
        { "enStaticHigh4Input", "EnStaticHigh4Input" },
        { "en1StaticLow4Input", "En1StaticLow4Input" },
        { "en1StaticHigh4Input", "En1StaticHigh4Input" },
        { "en2StaticLow4Input", "En2StaticLow4Input" },
        { "en2StaticHigh4Input", "En2StaticHigh4Input" },
        { "en3StaticLow4Input", "En3StaticLow4Input" },
        { "en3StaticHigh4Input", "En3StaticHigh4Input" },
        { "en4StaticLow4Input", "En4StaticLow4Input" },
        { "en4StaticHigh4Input", "En4StaticHigh4Input" },
        { "enStaticAngularLow4Input", "EnStaticAngularLow4Input" },
        { "enStaticAngularHigh4Input", "EnStaticAngularHigh4Input" },
        { "lowSpeed", "EncoderSpeedLow" },
        { "highSpeed", "EncoderSpeedHigh" },
        { "lowSpeed4Input", "4InputEncoderSpeedLow" },
        { "highSpeed4Input", "4InputEncoderSpeedHigh" },
        { "lowAngularSpeed4Input", "4InputEncoderAngularSpeedLow" },
        { "highAngularSpeed4Input", "4InputEncoderAngularSpeedHigh" },
        { "enArea4Input", "4InputEncoderSelectArea" },
        { "interlock", "INTERLOCK" },
        { "edm", "EDM" },
        { "onDelay", "On Delay" },
        { "offDelay", "Off Delay" },
        { "startRestartMode", "StartRestartMode" },
        { "delay", "Delay" },
        { "commErr", "CommunicationError" },
        { "commErrRestartMode", "CommunicationErrorStartRestartMode" },
        { "areaSequence", "AREASEQUENCE" },
        { "auxOut1", "AuxiliaryOutput1" },
        { "auxOut2", "AuxiliaryOutput2" },
        { "contamiWarning", "ContamiWarning" },
        { "areaSwitchingInputModeType", "AreaSwitchingInputModeType" },
        { "configId", "ConfigurationId" },
        { "configIdNoFull", "ConfigurationIdNotFull" },
        { "activate", "Activate" },
        { "modeType", "CommunicationModeType" },
        { "dataType", "CommunicationDataType" },
        { "sequenceId", "AreaSequenceId" },
        { "sequenceTable", "AreaSequenceTable" },
    });
    return map;
}

// A misspelled name, or one differing in letter case, raises no error. Its empty text passed to
// ProjectLineWriter::keyValue with 5 makes the line "=5", which forEachKey splits into one part
// and skips, so the value is lost on reading.
QString ProjectFileMaps::key(const char *name)
{
    return keys().value(QString::fromLatin1(name));
}

QString ProjectFileMaps::section(const char *name)
{
    return sections().value(QString::fromLatin1(name));
}
