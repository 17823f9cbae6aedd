#include "files/unsupport/unsupportsettingchecks.h"

#include "model/areas/areaobject.h"
#include "model/definitions/unsupportsettingseditor.h"
#include "model/records/areaselectioninputs.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"

#include <QSignalBlocker>

#include <algorithm>

using Flags = AbstractCheckUnSupportSettings;

namespace UnSupportChecks {

namespace {

// Whether the areas agree on one minimum detection width, and on which (-1 when none has a
// protection region). An area without protection regions (the reference area, the laser-off
// area) has no say.
struct CommonWidth
{
    bool uniform = true;
    int width = -1;
};

// The id of the laser-off area the settings name; -1 while laser-off mode is off.
int laserOffAreaId(const Settings *settings)
{
    const LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    return laserOff ? laserOff->areaId() : -1;
}

// The laser-off area's protection region keeps a width of its own, not the configuration's. Areas
// just read from a file do not know yet which of them is the laser-off area, so it is left out by
// the id the settings give.
CommonWidth commonWidth(const AreaList &areas, int laserOffArea)
{
    CommonWidth result;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area || (laserOffArea != -1 && area->id() == laserOffArea))
            continue;
        int width = -1;
        if (!area->hasUniformMinDetectionWidth(width)) {
            result.uniform = false;
            continue;
        }
        if (width == -1)
            continue;
        if (result.width == -1)
            result.width = width;
        else if (width != result.width)
            result.uniform = false;
    }
    return result;
}

// The sensing record's width is set without telling anyone: it follows the areas.
void setSensingWidthSilently(Settings *settings, int width)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing || sensing->minimumDetectionWidth() == width)
        return;
    const QSignalBlocker blocker(sensing);
    sensing->setMinimumDetectionWidth(width);
}

quint64 minWidthFlag(int width)
{
    return width == FallbackMinDetectionWidth ? Flags::MinDetectionWidth70 : Flags::MinDetectionWidth150;
}

// Dual protection off, warnings 1 and 2 on.
void dropDualProtection(AuxiliarySetting *auxiliary)
{
    auxiliary->setDualProtectionEnabled(false);
    auxiliary->setWarning1Enabled(true);
    auxiliary->setWarning2Enabled(true);
}

// Whether a list of that many choices, counted from 0, offers the index a file holds.
bool offered(int choices, int index)
{
    return index >= 0 && index < choices;
}

// Whether a spin box running from lowest to highest shows the number a file holds as it is.
bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

} // namespace

quint64 minDetectionWidth(Editor *editor, int limit)
{
    if (!editor || !editor->isMinDetectWidthAbove(limit))
        return 0;
    editor->setMinDetectWidth(limit);
    return minWidthFlag(limit);
}

quint64 minDetectionWidth(Settings *settings, int limit)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing || sensing->minimumDetectionWidth() <= limit)
        return 0;
    sensing->setMinimumDetectionWidth(limit);
    return minWidthFlag(limit);
}

quint64 dualProtectionMasterSlave(Editor *editor)
{
    if (!editor || !editor->isDualProtectChecked() || !editor->isMasterSlaveChecked())
        return 0;
    editor->resetDualProtect(false);
    editor->setMasterSlaveChecked(false);
    return Flags::DualProtectionMasterSlaveOff;
}

quint64 dualProtectionMasterSlave(Settings *settings)
{
    AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    if (!auxiliary || !masterSlave || !auxiliary->dualProtectionEnabled() || !masterSlave->enabled())
        return 0;
    dropDualProtection(auxiliary);
    masterSlave->setEnabled(false);
    return Flags::DualProtectionMasterSlaveOff;
}

quint64 laserOffMode(Editor *editor)
{
    if (!editor || !editor->isLaserOffMode())
        return 0;
    editor->setLaserOffMode(false);
    return Flags::LaserOffModeOff;
}

quint64 laserOffMode(Settings *settings)
{
    LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    if (!laserOff || !laserOff->enabled())
        return 0;
    laserOff->setEnabled(false);
    return Flags::LaserOffModeOff;
}

quint64 upsideDown(Editor *editor)
{
    if (!editor || !editor->isUpsideDownConfig())
        return 0;
    editor->setUpsideDownConfig(false);
    return Flags::UpsideDownOff;
}

quint64 upsideDown(Settings *settings)
{
    NanoSegDisplaySetting *display = settings ? settings->nanoSegDisplaySetting() : nullptr;
    if (!display || !display->enabled())
        return 0;
    display->setEnabled(false);
    return Flags::UpsideDownOff;
}

quint64 errorTolerance(Editor *editor)
{
    // The page keeps the limit as its upper limit whatever it answers.
    if (!editor || !editor->setErrorToleranceLimit(MaxErrorTolerance))
        return 0;
    editor->updateErrToleUppderLimit();
    return Flags::ErrorToleranceSet;
}

quint64 errorTolerance(Settings *settings)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder || encoder->errorTolerance() <= MaxErrorTolerance)
        return 0;
    encoder->setErrorTolerance(MaxErrorTolerance);
    return Flags::ErrorToleranceSet;
}

quint64 encoderVelocity(Editor *editor)
{
    return editor && editor->hasUnsupportedEncoderSpeed() ? quint64(Flags::EncoderVelocityReset) : 0;
}

quint64 encoderVelocity(Settings *settings)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return 0;
    // Patterns are large values: they are copied only when one of them changes.
    const auto outOfBounds = [](const EncoderPatternSetting &pattern) {
        if (pattern.type() != EncoderInput)
            return false;
        const EncoderPatternSetting::SpeedArgsVector speeds = pattern.speeds();
        return !speeds.isEmpty()
            && (speeds.first().fromSpeed != DefaultFromSpeed || speeds.last().toSpeed != DefaultToSpeed);
    };
    const QVector<EncoderPatternSetting> current = encoder->patterns();
    if (std::none_of(current.cbegin(), current.cend(), outOfBounds))
        return 0;
    QVector<EncoderPatternSetting> patterns = current;
    for (EncoderPatternSetting &pattern : patterns) {
        if (!outOfBounds(pattern))
            continue;
        EncoderPatternSetting::SpeedArgsVector speeds = pattern.speeds();
        speeds.first().fromSpeed = DefaultFromSpeed;
        speeds.last().toSpeed = DefaultToSpeed;
        pattern.setSpeeds(speeds);
    }
    encoder->setPatterns(patterns);
    return Flags::EncoderVelocityReset;
}

quint64 referenceResponseTime(Editor *editor)
{
    if (!editor || !editor->isActiveResponseTime())
        return 0;
    editor->setReferenceResponseTime(ReferenceMonitorSetting::OneSecond);
    return Flags::ReferenceResponseTimeSet;
}

quint64 referenceResponseTime(Settings *settings)
{
    ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    if (!reference || reference->responseTime() != ReferenceMonitorSetting::ActiveResponseTime)
        return 0;
    reference->setResponseTime(ReferenceMonitorSetting::OneSecond);
    return Flags::ReferenceResponseTimeSet;
}

quint64 inputE(Editor *editor)
{
    if (!editor || !editor->isInputEEnabled())
        return 0;
    editor->setInputEChecked(false);
    return Flags::InputEOff;
}

quint64 inputE(Settings *settings)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder || !encoder->inputEEnabled())
        return 0;
    encoder->setInputEEnabled(false);
    return Flags::InputEOff;
}

quint64 auxiliaryOutput(Editor *editor)
{
    if (!editor || !editor->isAuxiliaryOutputUsed())
        return 0;
    editor->setAuxiliaryOutput1(0);
    editor->setAuxiliaryOutput2(0);
    return Flags::AuxiliaryOutputOff;
}

quint64 auxiliaryOutput(Settings *settings)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing || (sensing->auxOutput1() == 0 && sensing->auxOutput2() == 0))
        return 0;
    sensing->setAuxOutput1(0);
    sensing->setAuxOutput2(0);
    return Flags::AuxiliaryOutputOff;
}

quint64 communicationError(Editor *editor)
{
    if (!editor || !editor->isAnyCommunicationErrorChecked())
        return 0;
    editor->setCommunicationError(0, false);
    editor->setCommunicationError(1, false);
    return Flags::CommunicationErrorOff;
}

quint64 communicationError(Settings *settings)
{
    if (!settings)
        return 0;
    quint64 flags = 0;
    for (InterlockSetting *interlock : settings->interlockSettings()) {
        if (interlock && interlock->communicationError()) {
            interlock->setCommunicationError(false);
            flags = Flags::CommunicationErrorOff;
        }
    }
    return flags;
}

quint64 independentCheck(Editor *editor)
{
    if (!editor || !editor->isIndependentCheckUsed())
        return 0;
    editor->resetIndependentCheckSetting();
    return Flags::IndependentCheckOff;
}

quint64 independentCheck(Settings *settings)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return 0;
    const auto checkedStatic = [](const EncoderPatternSetting &pattern) {
        return pattern.type() == StaticInput && pattern.checkIndepend();
    };
    const QVector<EncoderPatternSetting> current = encoder->patterns();
    if (std::none_of(current.cbegin(), current.cend(), checkedStatic))
        return 0;
    QVector<EncoderPatternSetting> patterns = current;
    for (EncoderPatternSetting &pattern : patterns) {
        if (checkedStatic(pattern))
            pattern.setCheckIndepend(false);
    }
    encoder->setPatterns(patterns);
    return Flags::IndependentCheckOff;
}

quint64 dualProtectionEncoder(Editor *editor)
{
    if (!editor || !editor->isDualProtectChecked() || !editor->isEncoderInputChecked())
        return 0;
    editor->resetDualProtect(false);
    editor->setEncoderInputChecked(false);
    return Flags::DualProtectionEncoderOff;
}

quint64 dualProtectionEncoder(Settings *settings)
{
    AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!auxiliary || !encoder || !auxiliary->dualProtectionEnabled() || !encoder->enabled())
        return 0;
    dropDualProtection(auxiliary);
    encoder->setEnabled(false);
    return Flags::DualProtectionEncoderOff;
}

quint64 ethernet(Editor *editor)
{
    if (!editor || !editor->isEthernetAddressChanged())
        return 0;
    editor->resetEthernetAddress();
    return Flags::EthernetReset;
}

quint64 ethernet(Settings *settings)
{
    IPAddressSetting *address = settings ? settings->ipAddressSetting() : nullptr;
    if (!address || !address->differsFromDefaults())
        return 0;
    address->restoreDefaults();
    return Flags::EthernetReset;
}

quint64 encoderInput34(Editor *editor)
{
    if (!editor || !editor->isEncoderInput34Checked())
        return 0;
    editor->setEncoderInput34Checked(false);
    return Flags::EncoderInput34Off;
}

quint64 encoderInput34(Settings *settings)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder || !encoder->encoder34Use())
        return 0;
    encoder->setEncoder34Use(false);
    return Flags::EncoderInput34Off;
}

quint64 scanSkipCount(Editor *editor)
{
    if (!editor || !editor->hasScanSkipCount())
        return 0;
    editor->setScanSkipCount(0);
    return Flags::ScanSkipCountOff;
}

quint64 scanSkipCount(AreaList *areas)
{
    if (!areas)
        return 0;
    quint64 flags = 0;
    for (const QSharedPointer<AreaObject> &area : *areas) {
        if (area && area->scanSkipCount() != 0) {
            area->setScanSkipCount(0);
            flags = Flags::ScanSkipCountOff;
        }
    }
    return flags;
}

quint64 scanSkipCountRange(AreaList *areas)
{
    if (!areas)
        return 0;
    // The regions page offers 0 to 3. A file's count beyond them showed as the nearest count
    // while the scanner got the file's own, or refused the write when it was negative.
    constexpr int counts = 4;
    quint64 flags = 0;
    for (const QSharedPointer<AreaObject> &area : *areas) {
        if (area && !offered(counts, area->scanSkipCount())) {
            area->setScanSkipCount(0);
            flags = Flags::ScanSkipCountReset;
        }
    }
    return flags;
}

quint64 rainFilter(Editor *editor)
{
    if (!editor || !editor->hasRainFilter())
        return 0;
    editor->setRainFilterEnable(false);
    return Flags::RainFilterOff;
}

quint64 rainFilter(AreaList *areas)
{
    if (!areas)
        return 0;
    quint64 flags = 0;
    for (const QSharedPointer<AreaObject> &area : *areas) {
        if (area && area->hasRainFilter()) {
            area->setRainFilterEnable(false);
            flags = Flags::RainFilterOff;
        }
    }
    return flags;
}

quint64 contamiWarning(Editor *editor)
{
    if (editor && editor->contamiWarningValue() != 0)
        editor->setContamiWarningValue(0);
    return 0;
}

quint64 contamiWarning(Settings *settings)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (sensing && sensing->contamiWarningValue() != 0)
        sensing->setContamiWarningValue(0);
    return 0;
}

quint64 areaMinDetectionWidth(Editor *editor)
{
    if (!editor)
        return 0;
    int width = -1;
    if (!editor->commonMinDetectionWidth(&width)) {
        editor->setMinDetectWidth(FallbackMinDetectionWidth);
        return Flags::MinDetectionWidth70;
    }
    if (width == -1)
        return 0;
    editor->setMinDetectWidth(width);
    // The page may not offer the width: it then holds the nearest one it has.
    const int shown = editor->minDetectWidth();
    if (shown == -1 || shown == width)
        return 0;
    return minWidthFlag(shown);
}

quint64 areaMinDetectionWidth(Settings *settings, AreaList *areas)
{
    if (!areas)
        return 0;
    const CommonWidth common = commonWidth(*areas, laserOffAreaId(settings));
    if (!common.uniform) {
        for (const QSharedPointer<AreaObject> &area : *areas) {
            if (area)
                area->setMinDetectionWidth(FallbackMinDetectionWidth);
        }
        setSensingWidthSilently(settings, FallbackMinDetectionWidth);
        return Flags::MinDetectionWidth70;
    }
    if (common.width != -1)
        setSensingWidthSilently(settings, common.width);
    return 0;
}

quint64 areaMinDetectionWidthSilent(Editor *editor)
{
    if (!editor)
        return 0;
    int width = -1;
    if (!editor->commonMinDetectionWidth(&width))
        editor->setMinDetectWidth(FallbackMinDetectionWidth);
    else if (width != -1)
        editor->setMinDetectWidth(width);
    return 0;
}

quint64 areaMinDetectionWidthSilent(Settings *settings, AreaList *areas)
{
    if (!areas)
        return 0;
    const CommonWidth common = commonWidth(*areas, laserOffAreaId(settings));
    if (!common.uniform)
        setSensingWidthSilently(settings, FallbackMinDetectionWidth);
    else if (common.width != -1)
        setSensingWidthSilently(settings, common.width);
    return 0;
}

quint64 edm(Editor *editor)
{
    if (!editor || !editor->isMasterSlaveEnabled() || editor->currentDevice() == 0 || !editor->isOwnOutputsUsed()
        || !editor->isEDMEnabled() || !editor->isEncoderInputChecked() || editor->encoderPatternCount() < 5)
        return 0;
    editor->setEDMChecked(false, false);
    return Flags::EdmOff;
}

quint64 edm(Settings *settings)
{
    if (!settings)
        return 0;
    MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
    EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!masterSlave || !encoder || !masterSlave->enabled() || masterSlave->currentDevice() == 0
        || !masterSlave->slaveOutputsUsed() || !encoder->enabled() || encoder->patternCount() <= 4)
        return 0;
    const QList<EDMSetting *> edms = settings->edmSettings();
    bool anyEnabled = false;
    for (EDMSetting *entry : edms)
        anyEnabled = anyEnabled || (entry && entry->enabled());
    if (!anyEnabled)
        return 0;
    for (EDMSetting *entry : edms) {
        if (entry)
            entry->setEnabled(false);
    }
    return Flags::EdmOff;
}

quint64 edmDelay(Settings *settings)
{
    if (!settings)
        return 0;
    // The EDM page offers three on delays and three off delays. A file's index outside them
    // would leave the page blank while the scanner got the request's fallback delay.
    constexpr int delays = 3;
    quint64 flags = 0;
    for (ProtectionType p : {Protection1, Protection2}) {
        EDMSetting *entry = settings->edmSetting(p);
        if (!entry)
            continue;
        if (!offered(delays, entry->onDelay())) {
            entry->setOnDelay(EDMSetting::DEFAULT_EDM_RESPONSETIME_ON);
            flags = Flags::EdmDelayReset;
        }
        if (!offered(delays, entry->offDelay())) {
            entry->setOffDelay(EDMSetting::DEFAULT_EDM_RESPONSETIME_OFF);
            flags = Flags::EdmDelayReset;
        }
    }
    return flags;
}

quint64 areaInputDelay(Settings *settings)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return 0;
    // The sensing page offers five delays. A file's index outside them would leave the page
    // blank while the scanner got the request's fallback delay.
    constexpr int delays = 5;
    if (offered(delays, sensing->areaInputDelay()))
        return 0;
    sensing->setAreaInputDelay(0);
    return Flags::AreaInputDelayReset;
}

quint64 encoderUseType(Settings *settings)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return 0;
    // The encoder page offers not used, static input and encoder input. A file's other type
    // left the page's box blank while the scanner got the file's own type.
    const auto unknown = [](const EncoderPatternSetting &pattern) {
        return pattern.type() != NotUsed && pattern.type() != StaticInput && pattern.type() != EncoderInput;
    };
    const QVector<EncoderPatternSetting> current = encoder->patterns();
    if (std::none_of(current.cbegin(), current.cend(), unknown))
        return 0;
    QVector<EncoderPatternSetting> patterns = current;
    for (EncoderPatternSetting &pattern : patterns) {
        if (unknown(pattern))
            pattern.setType(NotUsed);
    }
    encoder->setPatterns(patterns);
    return Flags::EncoderUseTypeReset;
}

quint64 mutingSetting(Settings *settings)
{
    if (!settings)
        return 0;
    // The muting page's boxes show a value above their choices as their last choice, which for
    // the maximum muting period is an unlimited period: the write and the next save would carry
    // that in place of the file's value. A value below them shows as the first choice.
    quint64 flags = 0;
    for (int p = Protection1; p <= Protection5; ++p) {
        MutingSetting *entry = settings->mutingSetting(ProtectionType(p));
        if (!entry)
            continue;
        if (!offered(MutingInputSequences, entry->inputSequence())) {
            entry->setInputSequence(DefaultMutingInputSequence);
            flags = Flags::MutingSettingReset;
        }
        if (!offered(MutingInputTimeDifferences, entry->inputTimeDifference())) {
            entry->setInputTimeDifference(DefaultMutingInputTimeDifference);
            flags = Flags::MutingSettingReset;
        }
        if (!offered(MutingPeriods, entry->maximumMutingPeriod())) {
            entry->setMaximumMutingPeriod(DefaultMutingPeriod);
            flags = Flags::MutingSettingReset;
        }
        if (!offered(MutingOverridePeriods, entry->maximumOverridePeriod())) {
            entry->setMaximumOverridePeriod(DefaultMutingOverridePeriod);
            flags = Flags::MutingSettingReset;
        }
    }
    return flags;
}

quint64 startRestartMode(Settings *settings, int commErrRestartModes)
{
    if (!settings)
        return 0;
    // The interlock page's boxes show a mode above their choices as their last choice, which on
    // the newer firmware is Auto / Auto: the write and the next save would start and restart
    // the machine by themselves where the file asked for something else.
    quint64 flags = 0;
    for (InterlockSetting *entry : settings->interlockSettings()) {
        if (!entry)
            continue;
        if (!offered(StartRestartModes, int(entry->startRestartMode()))) {
            entry->setStartRestartMode(InterlockSetting::SRMode(DefaultStartRestartMode));
            flags = Flags::StartRestartModeReset;
        }
        if (commErrRestartModes > 0 && !offered(commErrRestartModes, entry->commErrRestartMode())) {
            entry->setCommErrRestartMode(DefaultCommErrRestartMode);
            flags = Flags::StartRestartModeReset;
        }
    }
    return flags;
}

quint64 referenceResponseTimeRange(Settings *settings)
{
    ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    // A time above the two shows as the active response time, hidden or not.
    if (!reference || offered(ReferenceResponseTimes, int(reference->responseTime())))
        return 0;
    reference->setResponseTime(ReferenceMonitorSetting::OneSecond);
    return Flags::ReferenceResponseTimeSet;
}

quint64 minDetectionWidthRange(Settings *settings, AreaList *areas, int widths)
{
    // The sensing page shows a width above its choices as its widest, 150 mm, and the areas
    // then take that width too; one below them as its narrowest. The areas and the record go
    // together: without either nothing changes.
    if (!settings || !areas)
        return 0;
    quint64 flags = 0;
    const int laserOffArea = laserOffAreaId(settings);
    for (const QSharedPointer<AreaObject> &area : *areas) {
        // The laser-off area keeps a width of its own.
        if (!area || (laserOffArea != -1 && area->id() == laserOffArea))
            continue;
        int width = -1;
        // Areas that disagree were given the fallback width already; -1 is no width at all.
        if (!area->hasUniformMinDetectionWidth(width) || width == -1 || offered(widths, width))
            continue;
        area->setMinDetectionWidth(DefaultMinDetectionWidth);
        flags = Flags::MinDetectionWidthReset;
    }
    SensingSetting *sensing = settings->sensingSetting();
    if (sensing && !offered(widths, sensing->minimumDetectionWidth())) {
        setSensingWidthSilently(settings, DefaultMinDetectionWidth);
        flags = Flags::MinDetectionWidthReset;
    }
    return flags;
}

quint64 masterSlaveSetting(Settings *settings)
{
    MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    if (!masterSlave)
        return 0;
    // Above the choices the page shows its last slave; below them the master.
    quint64 flags = 0;
    if (!offered(MasterSlaveDevices, masterSlave->currentDevice())) {
        masterSlave->setCurrentDevice(DefaultCurrentDevice);
        flags = Flags::MasterSlaveSettingReset;
    }
    if (!within(masterSlave->slaveCount(), 1, MasterSlaveMaxSlaveCount)) {
        masterSlave->setSlaveCount(DefaultSlaveCount);
        flags = Flags::MasterSlaveSettingReset;
    }
    return flags;
}

quint64 laserOffArea(Settings *settings, AreaList *areas)
{
    LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!laserOff || !sensing || !laserOff->enabled())
        return 0;
    // The area editor keeps the areas the file holds (the list holds the reference area before
    // the numbered ones), or without any the areas the sensing record counts. A laser-off area
    // beyond them, or below the first, was switched off in no area at all, while the mode went
    // on to the scanner and into the next save with that area's number.
    const int kept = areas && !areas->isEmpty() ? areas->size() - 1 : sensing->activeAreas();
    const int area = laserOff->areaNumber() + 1;
    if (area >= 1 && area <= kept)
        return 0;
    laserOff->setEnabled(false);
    return Flags::LaserOffModeOff;
}

quint64 areaOperationMode(Settings *settings, AreaList *areas)
{
    const AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!auxiliary || !areas)
        return 0;
    // A numbered area holds two protection regions with dual protection, one protection and two
    // warning regions without. The area editor gave a file's areas of the other mode the
    // setting's regions without a word, dropping the second protection region's outline or
    // the warning regions'. The reference area and the areas switched off hold neither.
    const bool dual = auxiliary->dualProtectionEnabled();
    quint64 flags = 0;
    for (const QSharedPointer<AreaObject> &area : *areas) {
        if (!area || area->id() <= 0 || !area->isEnabled() || area->isDualProtectionEnabled() == dual)
            continue;
        area->setDualProtectionEnabled(dual);
        flags = Flags::AreaOperationModeSet;
    }
    return flags;
}

quint64 slaveAddress(Settings *settings)
{
    GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return 0;
    // The General page's box would pull an address outside its range to its nearest end, and a
    // write or the next save would carry that in place of the file's address.
    if (within(general->slaveAddress(), LowestSlaveAddress, HighestSlaveAddress))
        return 0;
    general->setSlaveAddress(DefaultSlaveAddress);
    return Flags::SlaveAddressReset;
}

quint64 referenceTolerance(Settings *settings)
{
    ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    if (!reference)
        return 0;
    // The page's box would pull a tolerance outside its range to its nearest end, and a write
    // or the next save would carry that in place of the file's tolerance.
    if (within(reference->tolerance(), MinReferenceTolerance, MaxReferenceTolerance))
        return 0;
    reference->setTolerance(DefaultReferenceTolerance);
    return Flags::ReferenceToleranceReset;
}

quint64 encoderNumbers(Settings *settings)
{
    EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return 0;
    // The encoder page's boxes would pull a number outside their range to its nearest end, and
    // a write or the next save would carry that in place of the file's number.
    quint64 flags = 0;
    QList<int> pulses = encoder->encoderPulse();
    for (int &pulse : pulses) {
        if (!within(pulse, MinEncoderPulse, MaxEncoderPulse)) {
            pulse = DefaultEncoderPulse;
            flags = Flags::EncoderSettingReset;
        }
    }
    if (flags)
        encoder->setEncoderPulse(pulses);
    if (!within(encoder->errorTolerance(), MinEncoderErrorTolerance, MaxEncoderErrorTolerance)) {
        encoder->setErrorTolerance(DefaultEncoderErrorTolerance);
        flags = Flags::EncoderSettingReset;
    }
    if (!within(encoder->errorTolerance34(), MinEncoderErrorTolerance, MaxEncoderErrorTolerance)) {
        encoder->setErrorTolerance34(DefaultEncoderErrorTolerance);
        flags = Flags::EncoderSettingReset;
    }
    if (!within(encoder->baseLine(), MinEncoderBaseLine, MaxEncoderBaseLine)) {
        encoder->setBaseLine(DefaultEncoderBaseLine);
        flags = Flags::EncoderSettingReset;
    }
    return flags;
}

quint64 interlockDelay(Settings *settings)
{
    if (!settings)
        return 0;
    // The interlock page offers six delays, the same for every entry.
    constexpr int delays = 6;
    quint64 flags = 0;
    for (InterlockSetting *entry : settings->interlockSettings()) {
        if (!entry || offered(delays, entry->delay()))
            continue;
        entry->setDelay(0);
        flags = Flags::InterlockDelayReset;
    }
    return flags;
}

quint64 areaSteps(AreaList *areas)
{
    if (!areas)
        return 0;
    for (const QSharedPointer<AreaObject> &area : *areas) {
        if (!area)
            continue;
        area->setStepsCount(1081.0);
        area->setStepsFactor(1);
        area->setTotalSteps(1440.0);
    }
    return 0;
}

quint64 rvCompatibleMode(Editor *editor)
{
    if (!editor || !editor->isRVCompatibleModeChecked())
        return 0;
    editor->setRVCompatibleModeChecked(false);
    return Flags::RVCompatibleModeOff;
}

quint64 rvCompatibleMode(Settings *settings)
{
    MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    if (!masterSlave || !masterSlave->rvCompatibleModeEnabled())
        return 0;
    masterSlave->setRVCompatibleModeEnabled(false);
    return Flags::RVCompatibleModeOff;
}

quint64 fixedInputMode(Editor *editor)
{
    if (!editor || editor->areaSwitchingInputModeType() != SensingSetting::FixedInputMode)
        return 0;
    editor->setAreaSwitchingInputModeType(SensingSetting::PairInputMode);
    return Flags::FixedInputModeOff;
}

quint64 fixedInputMode(Settings *settings, AreaList *areas)
{
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing || sensing->inputModeType() != SensingSetting::FixedInputMode)
        return 0;
    sensing->setInputModeType(SensingSetting::PairInputMode);
    // Pair input selects fewer areas than fixed input: the areas beyond stay out, as the Function
    // page drops them when its input mode is switched, so that no two areas share one input
    // pattern. The encoder function selects its areas by its own patterns.
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (encoder && encoder->enabled())
        return Flags::FixedInputModeOff;
    const AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    bool muting = false;
    for (int p = Protection1; p <= Protection5; ++p) {
        const MutingSetting *entry = settings->mutingSetting(ProtectionType(p));
        muting = muting || (entry && entry->enabled());
    }
    bool edm = false;
    for (ProtectionType p : {Protection1, Protection2}) {
        const EDMSetting *entry = settings->edmSetting(p);
        edm = edm || (entry && entry->enabled());
    }
    const int maximum = AreaSelectionInputs::pairInputMaximum(
        false, muting, auxiliary && auxiliary->dualProtectionEnabled(), edm);
    if (sensing->activeAreas() > maximum)
        sensing->setActiveAreas(maximum);
    // The list holds the reference area before the numbered ones.
    if (areas && areas->size() > maximum + 1)
        areas->resize(maximum + 1);
    // A laser-off area among those left out leaves no area to switch the laser off in.
    if (laserOffAreaId(settings) > maximum) {
        settings->laserOffModeSetting()->setEnabled(false);
        return Flags::FixedInputModeOff | Flags::LaserOffModeOff;
    }
    return Flags::FixedInputModeOff;
}

quint64 tcpReTransmission(Editor *editor)
{
    if (!editor || editor->etherReTransmitTime() == DefaultTcpReTransmissionTime)
        return 0;
    editor->setEtherReTransmitTime(DefaultTcpReTransmissionTime);
    return Flags::TcpReTransmissionReset;
}

quint64 tcpReTransmission(Settings *settings)
{
    IPAddressSetting *address = settings ? settings->ipAddressSetting() : nullptr;
    if (!address || address->tcpReTransmissonTime() == DefaultTcpReTransmissionTime)
        return 0;
    address->setTCPReTransmissonTime(DefaultTcpReTransmissionTime);
    return Flags::TcpReTransmissionReset;
}

quint64 tcpReTransmissionRange(Settings *settings)
{
    IPAddressSetting *address = settings ? settings->ipAddressSetting() : nullptr;
    if (!address)
        return 0;
    // The box would pull a time outside its range to its nearest end, and a write or the next
    // save would carry that in place of the file's time.
    if (within(address->tcpReTransmissonTime(), MinTcpReTransmissionTime, MaxTcpReTransmissionTime))
        return 0;
    address->setTCPReTransmissonTime(DefaultTcpReTransmissionTime);
    return Flags::TcpReTransmissionReset;
}

quint64 slaveAuxiliaryOutput(Editor *editor)
{
    if (!editor || !editor->isMasterSlaveEnabled() || editor->currentDevice() == 0 || editor->isOwnOutputsUsed())
        return 0;
    quint64 flags = 0;
    if (editor->auxiliaryOutput1() != 0) {
        editor->setAuxiliaryOutput1(0);
        flags = Flags::AuxiliaryOutputOff;
    }
    if (editor->auxiliaryOutput2() != 0) {
        editor->setAuxiliaryOutput2(0);
        flags = Flags::AuxiliaryOutputOff;
    }
    return flags;
}

quint64 slaveAuxiliaryOutput(Settings *settings)
{
    MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!masterSlave || !sensing || !masterSlave->enabled() || masterSlave->currentDevice() == 0
        || masterSlave->slaveOutputsUsed())
        return 0;
    quint64 flags = 0;
    if (sensing->auxOutput1() != 0) {
        sensing->setAuxOutput1(0);
        flags = Flags::AuxiliaryOutputOff;
    }
    if (sensing->auxOutput2() != 0) {
        sensing->setAuxOutput2(0);
        flags = Flags::AuxiliaryOutputOff;
    }
    return flags;
}

} // namespace UnSupportChecks
