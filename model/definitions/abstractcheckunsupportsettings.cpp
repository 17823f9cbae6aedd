/*
 * Runs a fixed sequence of setting checks, either on a project's settings and areas or on an
 * editor, and gathers their results in one 64-bit set of flags. Each check returns the bits of the
 * corrections it reports, and messages() turns the collected bits into text lines for the user.
 * The checks defined here are neutral defaults that return 0, so by themselves they change and
 * report nothing. The order of the sequence matters: the project pass looks at bits collected
 * earlier when it decides whether to report the areas' operation mode. normalizeFlags() is a
 * separate step for the caller, between checking and listing.
 */
#include "model/definitions/abstractcheckunsupportsettings.h"

#include <QCoreApplication>

namespace {

// Ties a flag bit to its English source text. The text is only marked for translation in the
// table; messages() looks the translation up when it is called, so the lines follow the
// translators installed at that time.
struct CorrectionMessage
{
    quint64 bit;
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
    {AbstractCheckUnSupportSettings::EdmDelayReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported EDM delay is reset to default.")},
    {AbstractCheckUnSupportSettings::AreaInputDelayReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported area input delay is reset to default.")},
    {AbstractCheckUnSupportSettings::InterlockDelayReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported interlock delay is reset to default.")},
    {AbstractCheckUnSupportSettings::ScanSkipCountReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported scan skip count is reset to default.")},
    {AbstractCheckUnSupportSettings::EncoderUseTypeReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported encoder pattern use type is reset to default.")},
    {AbstractCheckUnSupportSettings::MutingSettingReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported muting setting is reset to default.")},
    {AbstractCheckUnSupportSettings::StartRestartModeReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported start/restart mode is reset to default.")},
    {AbstractCheckUnSupportSettings::MasterSlaveSettingReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported master slave setting is reset to default.")},
    {AbstractCheckUnSupportSettings::MinDetectionWidthReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported minimum detection width is reset to default.")},
    {AbstractCheckUnSupportSettings::AreaOperationModeSet,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Regions of the areas are modified to the current operation mode.")},
    {AbstractCheckUnSupportSettings::SlaveAddressReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported FSoE slave address is reset to default.")},
    {AbstractCheckUnSupportSettings::ReferenceToleranceReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported reference monitor tolerance is reset to default.")},
    {AbstractCheckUnSupportSettings::EncoderSettingReset,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Unsupported encoder input setting is reset to default.")},
    {AbstractCheckUnSupportSettings::ActiveAreasSet,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings", "Active area count is modified to the number of areas in the file.")},
    {AbstractCheckUnSupportSettings::ActiveAreasReduced,
     QT_TRANSLATE_NOOP("AbstractCheckUnSupportSettings",
                       "Active area count is reduced to the maximum of the current settings; the areas beyond it are removed.")},
};

} // namespace

AbstractCheckUnSupportSettings::AbstractCheckUnSupportSettings(QObject *parent)
    : QObject(parent)
{
}

AbstractCheckUnSupportSettings::~AbstractCheckUnSupportSettings() = default;

// Walks the table, not the bits, so the lines come in table order whatever order the checks ran
// in. With EdmOff and UpsideDownOff both set, the upside down line comes first. A set bit without
// a table entry gives no line, and flags of 0 give an empty list.
QStringList AbstractCheckUnSupportSettings::messages(quint64 flags) const
{
    QStringList lines;
    for (const CorrectionMessage &message : correctionMessages) {
        // The context given to translate() must stay the same as the one in the QT_TRANSLATE_NOOP
        // entries, otherwise the lookup misses and the English text is shown.
        if (flags & message.bit)
            lines << QStringLiteral("  - ") + QCoreApplication::translate("AbstractCheckUnSupportSettings", message.text);
    }
    return lines;
}

// A fixed default; neither of the two check sequences in this class reads it or sensorModel().
int AbstractCheckUnSupportSettings::versionType() const
{
    return -1;
}

int AbstractCheckUnSupportSettings::sensorModel() const
{
    return -1;
}

// Every check runs, whatever the earlier ones returned, and gets the same settings and areas. A
// correction made through these pointers is therefore seen by the checks after it, so moving a
// line can change the result. Both pointers are handed on untested. A result of 0 means that no
// check reported a correction.
quint64 AbstractCheckUnSupportSettings::checkProjectSettings(SafetySensorSettings *settings, AreaList *areas)
{
    quint64 flags = 0;
    flags |= checkDualProtectionMasterSlave(settings, areas);
    flags |= checkLaserOffMode(settings, areas);
    flags |= checkUpsideDown(settings, areas);
    flags |= checkAreaMinDetectionWidth(settings, areas);
    flags |= checkMinDetectionWidth(settings, areas);
    flags |= checkErrorTolerance(settings, areas);
    flags |= checkEncoderVelocity(settings, areas);
    flags |= checkReferenceResponseTime(settings, areas);
    flags |= checkInputE(settings, areas);
    flags |= checkAuxiliaryOutput(settings, areas);
    flags |= checkCommunicationError(settings, areas);
    flags |= checkIndependentCheck(settings, areas);
    flags |= checkDualProtectionEncoder(settings, areas);
    flags |= checkEthernet(settings, areas);
    flags |= checkScanSkipCount(settings, areas);
    flags |= checkEncoderInput34(settings, areas);
    flags |= checkRainFilter(settings, areas);
    flags |= checkContamiWarning(settings, areas);
    flags |= checkEdm(settings, areas);
    flags |= checkAreaSteps(settings, areas);
    flags |= checkRVCompatibleMode(settings, areas);
    flags |= checkFixedInputMode(settings, areas);
    flags |= checkTcpReTransmission(settings, areas);
    flags |= checkSlaveAuxiliaryOutput(settings, areas);
    // From here on the checks exist for projects only and have no editor counterpart. The delay
    // and range checks come after the checks of the features themselves, for example checkEdm()
    // before checkEdmDelay() and checkScanSkipCount() before checkScanSkipCountRange().
    flags |= checkEdmDelay(settings, areas);
    flags |= checkAreaInputDelay(settings, areas);
    flags |= checkInterlockDelay(settings, areas);
    flags |= checkScanSkipCountRange(settings, areas);
    flags |= checkEncoderUseType(settings, areas);
    flags |= checkMutingSetting(settings, areas);
    flags |= checkStartRestartMode(settings, areas);
    flags |= checkReferenceResponseTimeRange(settings, areas);
    flags |= checkMasterSlaveSetting(settings, areas);
    flags |= checkMinDetectionWidthRange(settings, areas);
    flags |= checkLaserOffArea(settings, areas);
    // Where dual protection was switched off above, its message already tells of the areas
    // taking the other operation mode's regions.
    const quint64 areaMode = checkAreaOperationMode(settings, areas);
    // checkAreaOperationMode() has already run at this point; only its report is held back, not
    // its work. The test sees just the bits collected so far, so both dual protection checks have
    // to stay above it. With DualProtectionEncoderOff set, for example, whatever bits areaMode
    // holds are dropped and the user reads the dual protection message alone.
    if (!(flags & (DualProtectionMasterSlaveOff | DualProtectionEncoderOff)))
        flags |= areaMode;
    flags |= checkSlaveAddress(settings, areas);
    flags |= checkReferenceTolerance(settings, areas);
    flags |= checkEncoderNumbers(settings, areas);
    return flags;
}

// Runs the checks that have an editor form, in the same relative order as checkProjectSettings().
// checkAreaSteps() and the checks from checkEdmDelay() on are not part of it, so a clear result
// here does not mean that a project would pass without corrections.
quint64 AbstractCheckUnSupportSettings::checkEditorSettings(UnSupportSettingsEditor *editor)
{
    quint64 flags = 0;
    flags |= checkDualProtectionMasterSlave(editor);
    flags |= checkLaserOffMode(editor);
    flags |= checkUpsideDown(editor);
    flags |= checkAreaMinDetectionWidth(editor);
    flags |= checkMinDetectionWidth(editor);
    flags |= checkErrorTolerance(editor);
    flags |= checkEncoderVelocity(editor);
    flags |= checkReferenceResponseTime(editor);
    flags |= checkInputE(editor);
    flags |= checkAuxiliaryOutput(editor);
    flags |= checkCommunicationError(editor);
    flags |= checkIndependentCheck(editor);
    flags |= checkDualProtectionEncoder(editor);
    flags |= checkEthernet(editor);
    flags |= checkScanSkipCount(editor);
    flags |= checkEncoderInput34(editor);
    flags |= checkRainFilter(editor);
    flags |= checkContamiWarning(editor);
    flags |= checkEdm(editor);
    flags |= checkRVCompatibleMode(editor);
    flags |= checkFixedInputMode(editor);
    flags |= checkTcpReTransmission(editor);
    flags |= checkSlaveAuxiliaryOutput(editor);
    return flags;
}

// Changes the caller's variable and also returns the new value. When both width corrections are
// flagged, only the 70mm one is kept, so the user is not told of two different widths. A lone
// MinDetectionWidth150 stays as it is. Neither check sequence calls this, so it has to be applied
// before messages() for the duplicate to disappear from the list.
quint64 AbstractCheckUnSupportSettings::normalizeFlags(quint64 &flags)
{
    // The constant is widened to 64 bits before it is inverted, so the mask keeps all the other
    // flags, the upper 32 bits included, whatever type the constant has.
    if ((flags & MinDetectionWidth70) && (flags & MinDetectionWidth150))
        flags &= ~quint64(MinDetectionWidth150);
    return flags;
}

// Returning 0 leaves the collected flags unchanged when the result is or-ed in. The argument is
// not used, so this default works the same for any pointer, null included.
quint64 AbstractCheckUnSupportSettings::checkMinDetectionWidth(UnSupportSettingsEditor *)
{
    return 0;
}

// The argument list picks the overload: the project pass calls this one, the editor pass the one
// above. The two are independent, so a rule meant for both has to be put in both. A derived class
// that declares just one of them hides the other for calls made through the derived type.
quint64 AbstractCheckUnSupportSettings::checkMinDetectionWidth(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkDualProtectionMasterSlave(UnSupportSettingsEditor *)
{
    return 0;
}

// First in the project pass, so it sees the settings before any other check. A
// DualProtectionMasterSlaveOff bit returned from here also silences the report of
// checkAreaOperationMode().
quint64 AbstractCheckUnSupportSettings::checkDualProtectionMasterSlave(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkLaserOffMode(UnSupportSettingsEditor *)
{
    return 0;
}

// Separate from checkLaserOffArea(), which runs near the end of the project pass and has no editor
// form.
quint64 AbstractCheckUnSupportSettings::checkLaserOffMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkUpsideDown(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkUpsideDown(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkErrorTolerance(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkErrorTolerance(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEncoderVelocity(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEncoderVelocity(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkReferenceResponseTime(UnSupportSettingsEditor *)
{
    return 0;
}

// The project pass calls checkReferenceResponseTimeRange() later as well, so that check meets the
// response time as this one left it.
quint64 AbstractCheckUnSupportSettings::checkReferenceResponseTime(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkInputE(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkInputE(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkAuxiliaryOutput(UnSupportSettingsEditor *)
{
    return 0;
}

// checkSlaveAuxiliaryOutput() is a step of its own, run later in both passes; replacing this one
// does not affect it.
quint64 AbstractCheckUnSupportSettings::checkAuxiliaryOutput(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkCommunicationError(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkCommunicationError(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkIndependentCheck(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkIndependentCheck(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkDualProtectionEncoder(UnSupportSettingsEditor *)
{
    return 0;
}

// Has to run before checkAreaOperationMode(), whose report is held back when
// DualProtectionEncoderOff has been returned by then.
quint64 AbstractCheckUnSupportSettings::checkDualProtectionEncoder(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEthernet(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEthernet(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEncoderInput34(UnSupportSettingsEditor *)
{
    return 0;
}

// The order of the definitions is not the order of the calls: both passes run checkScanSkipCount()
// before this check.
quint64 AbstractCheckUnSupportSettings::checkEncoderInput34(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkScanSkipCount(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkScanSkipCount(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkRainFilter(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkRainFilter(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkContamiWarning(UnSupportSettingsEditor *)
{
    return 0;
}

// A bit returned from a check needs an entry in correctionMessages, otherwise the correction is
// made without a line in messages().
quint64 AbstractCheckUnSupportSettings::checkContamiWarning(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkAreaMinDetectionWidth(UnSupportSettingsEditor *)
{
    return 0;
}

// Defined late, but both passes call it just before checkMinDetectionWidth().
quint64 AbstractCheckUnSupportSettings::checkAreaMinDetectionWidth(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEdm(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEdm(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// Called by the project pass alone, between checkEdm() and checkRVCompatibleMode().
quint64 AbstractCheckUnSupportSettings::checkAreaSteps(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkRVCompatibleMode(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkRVCompatibleMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkFixedInputMode(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkFixedInputMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkTcpReTransmission(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkTcpReTransmission(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *)
{
    return 0;
}

// The last check that the two passes share; the editor pass ends with its editor form.
quint64 AbstractCheckUnSupportSettings::checkSlaveAuxiliaryOutput(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEdmDelay(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkAreaInputDelay(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkInterlockDelay(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkScanSkipCountRange(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkEncoderUseType(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkMutingSetting(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkStartRestartMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkReferenceResponseTimeRange(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkMasterSlaveSetting(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// normalizeFlags() does not look at MinDetectionWidthReset, so that message can stand beside the
// 70mm or the 150mm one.
quint64 AbstractCheckUnSupportSettings::checkMinDetectionWidthRange(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkLaserOffArea(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// The caller or-s this result in only when neither dual protection bit is set. Any bit returned
// here is subject to that, not just AreaOperationModeSet, so an unrelated correction should be
// reported from another check.
quint64 AbstractCheckUnSupportSettings::checkAreaOperationMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// Runs after the operation mode decision, so its bits are reported in every case.
quint64 AbstractCheckUnSupportSettings::checkSlaveAddress(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 AbstractCheckUnSupportSettings::checkReferenceTolerance(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// Last in the project pass: it sees the settings and areas as all the other checks have left them,
// and nothing checks again what it changes.
quint64 AbstractCheckUnSupportSettings::checkEncoderNumbers(SafetySensorSettings *, AreaList *)
{
    return 0;
}
