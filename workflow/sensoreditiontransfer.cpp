// Copying between the edition page's configuration record and its editors.
#include "workflow/sensoreditionwidget.h"

#include "areas/editor/areaeditionwidget.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/sharedhelpers.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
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
#include "model/records/udpcommunicationsetting.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "settings/function/functionselector.h"
#include "settings/pages/generalsettingwidget.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/steps/arrowprocesswidget.h"

#include <QDate>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

// Protections the Function page offers; the per-protection record lists are visited up to here.
constexpr int functionProtections = 5;

// The cast checks no range, so callers keep the index between 0 and functionProtections - 1; the
// loops below do this by their bounds.
ProtectionType protection(int index)
{
    return static_cast<ProtectionType>(index);
}

} // namespace

// The result lies between 1 and functionProtections whatever comes in. With areaProtections 1,
// interlocks on at positions 0 and 2 and no muting on, the interlock scan stops at position 2 and
// the answer is 3; the unused protection in between is counted too, because the page shows
// protections without gaps from the first on.
int SensorEditionWidget::singleModelProtectionCount(int areaProtections, const QList<bool> &interlocks,
                                                    const QList<bool> &mutings)
{
    // The protections in use: as many as the area with the most protection regions needs, and
    // up to the last protection whose interlock or muting is enabled.
    int count = qMax(1, areaProtections);
    // The two lists are scanned one after the other and may differ in length; count only ever
    // grows, so their order does not matter.
    for (const QList<bool> *list : {&interlocks, &mutings}) {
        // Scanning from the end makes the first enabled entry found the highest one, so the loop
        // can stop there. An empty list starts at -1 and is skipped.
        for (int i = list->size() - 1; i >= 0; --i) {
            if (list->at(i)) {
                count = qMax(count, i + 1);
                break;
            }
        }
    }
    // Areas may ask for more protections than the Function page has: 7 regions still give 5.
    return qMin(count, functionProtections);
}

// Puts a configuration into the pages in a fixed order: General page, Function page, area editor,
// Confirm page, and last the change flags. A page that does not exist is passed over, and a null
// configuration leaves everything as it is. Within the Function page the order matters as well,
// since functions that exclude each other react to one another as they are set.
void SensorEditionWidget::applySettingsToWidgets(SafetyData::SafetySensorSettings *settings)
{
    // Tested before the guard below, so a call without a configuration does not even touch
    // m_applyingSettings.
    if (!settings)
        return;
    // The flag is true for the whole transfer and gets its previous value back on leaving the
    // function, so a call nested in another transfer does not end the outer one's marking.
    const QScopedValueRollback<bool> applying(m_applyingSettings, true);
    // A configuration put into the editors is no edit: their change flags stay as they were.
    const bool generalChanged = m_general && m_general->changeState();
    // The flags have to be read before the first setter runs, since the setters below may raise
    // them; they are written back at the very end.
    const bool functionChanged = m_function && m_function->isModified();
    const bool areasChanged = areAreasChanged();
    const int model = PluginsManager::instance()->model();
    GeneralSetting *general = settings->generalSetting();
    IPAddressSetting *address = settings->ipAddressSetting();
    SensingSetting *sensing = settings->sensingSetting();

    if (m_general) {
        m_general->setDate(general->date());
        m_general->setProductId(general->productID());
        m_general->setUserName(general->userName());
        m_general->setFsoeAddress(general->slaveAddress());
        m_general->setIpAddress(address->ipAddress());
        m_general->setDefaultGateway(address->defaultGateway());
        m_general->setSubnetMask(address->subnetMask());
        m_general->setEtherReTransmitTime(address->tcpReTransmissonTime());
    }
    // The date is kept in the member as well, also when there is no General page to show it.
    m_date = general->date();

    LaserOffModeSetting *laserOff = settings->laserOffModeSetting();

    if (m_function) {
        FunctionSelector *page = m_function;
        // The functions the page shows so far exclude others: muting goes with neither master/slave
        // nor the encoder input, and a slave without its own outputs takes no interlock or EDM.
        // Left on, they would switch off this configuration's functions as these come on one by
        // one below: they go off first, the master/slave page back to a master with its own
        // outputs, so that only this configuration's functions judge each other.
        page->setMasterSlaveChecked(false);
        // Device 0 is the master here, and it goes in before the outputs and the compatible mode,
        // so the page is back in its plain state before any interlock or EDM is set.
        page->setCurrentDevice(0);
        page->setOwnOutputsUsed(true);
        page->setRVCompatibleModeChecked(false);
        page->setEncoderInputChecked(false);
        page->setMutingChecked(false, false);
        page->setInterlockChecked(false, false);
        {
            // On the RVA the page's own signals are held back around this one setter, so nothing
            // connected to the page hears of the new width. The other models let the signals out
            // as usual.
            const bool block = model == SensorTypeInformation::RVA;
            if (block)
                page->blockSignals(true);
            page->setMinDetectWidth(sensing->minimumDetectionWidth());
            if (block)
                page->blockSignals(false);
        }
        page->setAreaInputDelay(sensing->areaInputDelay());
        page->setLaserOffMode(laserOff->enabled());
        // Read once and used twice: for the page's dual protection and, on models other than the
        // MZC, for the number of protections shown.
        const bool dual = settings->auxiliarySetting()->dualProtectionEnabled();
        page->resetDualProtect(dual);
        page->setUpsideDownConfig(settings->nanoSegDisplaySetting()->enabled());
        page->setAuxiliaryOutput1(sensing->auxOutput1());
        page->setAuxiliaryOutput2(sensing->auxOutput2());
        page->setContamiWarningValue(sensing->contamiWarningValue());
        page->setAreaSwitchingInputModeType(sensing->inputModeType());

        // UDP exists on the MZC only; its values go in so that they come back out unchanged.
        if (model == SensorTypeInformation::MZC) {
            UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
            // Mode 0 stands for UDP switched off, 2 for the target mode and 1 for any other
            // enabled mode. collectSettingsFromWidgets() reads the same numbers back, so both
            // places have to change together.
            const int mode = !udp->enabled() ? 0 : udp->communicationMode() == UdpCommunicationSetting::TargetMode ? 2 : 1;
            page->setCommunicationMode(mode);
            page->setDataType(udp->communicationData());
            page->setDataInterval(udp->interval());
            page->setUdpIpAddress(udp->ipAddress());
            page->setPortNumber(udp->portNumber());
        }

        QList<bool> interlocks;
        QList<bool> mutings;
        // A protection without a record adds nothing to its list. A list position therefore equals
        // the protection's index only as long as missing records come last, which the count and
        // the mid() calls below rely on.
        for (int i = 0; i < functionProtections; ++i) {
            if (InterlockSetting *entry = settings->interlockSetting(protection(i)))
                interlocks << entry->enabled();
            if (MutingSetting *entry = settings->mutingSetting(protection(i)))
                mutings << entry->enabled();
        }
        // Models other than the MZC show two protections with dual protection and one without. The
        // MZC derives the number from its areas and from the two lists just filled.
        int count = dual ? 2 : 1;
        if (model == SensorTypeInformation::MZC)
            count = singleModelProtectionCount(areaProtectionRegions(), interlocks, mutings);
        else
            page->resetDualProtect(dual);
        // The count goes in before the interlocks and mutings, because both are cut to the
        // protections shown.
        page->setProtectionCount(count);

        // Only the protections the page shows take the configuration's interlock. The page
        // keeps a hidden protection as hiding left it (off, first restart mode, first delay),
        // as when the user takes dual protection off: its check box, checked all the same,
        // sent its interlock to the scanner and into the project while the page and the report
        // showed none.
        const int shown = qMin(count, functionProtections);
        // The common interlock box is on when at least one shown protection has its interlock on.
        // With count 1 and only the second record enabled, the box stays off. mid() copes with a
        // list shorter than shown.
        page->setInterlockChecked(interlocks.mid(0, shown).contains(true), false);
        for (int i = shown - 1; i >= 0; --i) {
            InterlockSetting *entry = settings->interlockSetting(protection(i));
            if (!entry)
                continue;
            // The single interlock is switched before its values go in, and the auxiliary output
            // is refreshed after them, so the refresh runs with this protection's new interlock
            // already on the page.
            page->changeInterlockEnabled(protection(i), entry->enabled());
            page->setCommunicationError(protection(i), entry->communicationError());
            page->setStartRestartMode(protection(i), entry->startRestartMode());
            page->setInterlockDelay(protection(i), entry->delay());
            page->setCommErrRestartMode(protection(i), entry->commErrRestartMode());
            if (i == 0)
                page->updateAuxiliaryOutput1();
            else if (i == 1)
                page->updateAuxiliaryOutput2();
        }

        ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
        page->setReferenceMonitorChecked(reference->enabled());
        // The 100 is only a stopover: the next line puts the record's tolerance in its place. In
        // the opposite order the page would end up on 100.
        page->setReferenceMonitorTolerance(100);
        page->setReferenceMonitorTolerance(reference->tolerance());
        page->setReferenceResponseTime(reference->responseTime());

        // A hidden protection's muting stays off in the same way; hiding keeps an entry's
        // choices, so it takes the configuration's.
        page->setMutingChecked(mutings.mid(0, shown).contains(true), false);
        for (int i = functionProtections - 1; i >= 0; --i) {
            MutingSetting *entry = settings->mutingSetting(protection(i));
            if (!entry)
                continue;
            // With two protections shown, an enabled record at index 3 is switched off on the
            // page, yet its input sequence and its periods are still handed over below. The
            // interlock loop above differs: it does not visit hidden protections at all.
            const bool enabled = entry->enabled() && i < shown;
            page->setEachMutingChecked(protection(i), enabled);
            page->changeMutingEnabled(protection(i), enabled);
            page->setMutingInputSequence(protection(i), entry->inputSequence());
            page->setMutingInputInterval(protection(i), entry->inputTimeDifference());
            page->setMaximumMutingPeriod(protection(i), entry->maximumMutingPeriod());
            page->setMaximumOverridePeriod(protection(i), entry->maximumOverridePeriod());
            if (i == 0)
                page->updateAuxiliaryOutput1();
            else if (i == 1)
                page->updateAuxiliaryOutput2();
        }

        // Only the first two protections have EDM editors filled here. Either record may be
        // missing, so each pointer is tested before use.
        EDMSetting *edm1 = settings->edmSetting(Protection1);
        EDMSetting *edm2 = settings->edmSetting(Protection2);
        // A missing record counts as EDM switched off, which keeps the common box and the two
        // single switches defined in every case.
        const bool edm1On = edm1 && edm1->enabled();
        const bool edm2On = edm2 && edm2->enabled();
        page->setEDMChecked(edm1On || edm2On, false);
        page->changeEDM1Enabled(edm1On);
        page->changeEDM2Enabled(edm2On);
        if (edm1) {
            page->setEDMOnDelay(Protection1, edm1->onDelay());
            page->setEDMOffDelay(Protection1, edm1->offDelay());
        }
        if (edm2) {
            page->setEDMOnDelay(Protection2, edm2->onDelay());
            page->setEDMOffDelay(Protection2, edm2->offDelay());
        }

        MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
        // Master/slave returns only now, after interlock, muting and EDM are in place. It was
        // switched off at the start, so any exclusion it causes is judged against this
        // configuration's functions and not against those shown before.
        page->setMasterSlaveChecked(masterSlave->enabled());
        page->setSlaveCount(masterSlave->slaveCount());
        page->setCurrentDevice(masterSlave->currentDevice());
        page->setOwnOutputsUsed(masterSlave->slaveOutputsUsed());
        page->setRVCompatibleModeChecked(masterSlave->rvCompatibleModeEnabled());

        EncoderInputSetting *encoder = settings->encoderInputSetting();
        // The encoder record is handed over here and once more after the area count, so the
        // configuration's encoder values have the last word over anything the new count changes in
        // them.
        page->setEncoderInputSetting(encoder);
        page->setEncoderInputChecked(encoder->enabled());
        page->setDefinedArea(sensing->activeAreas(), false);
        page->editFinishedAreaCountNotifi(sensing->activeAreas());
        page->setEncoderInputSetting(encoder);
        page->update4PatternSetting();

        // The area sequence follows the area count, so its destinations meet a page that already
        // has this configuration's areas.
        AreaSequenceSetting *sequence = settings->areaSequenceSetting();
        page->setAreaSequenceChecked(sequence->enabled());
        page->setAreaSequenceSetting(sequence->destination());
    }

    if (m_areaEditor) {
        AreaEditionWidget *editor = areaEditor(sensing->activeAreas());
        PlxInformation *information = m_sensor ? m_sensor->plxInformation() : nullptr;
        // Without a sensor, or without its information, 20000 mm serves as the warning range.
        editor->setWarningRange(information ? double(information->maxRange()) : 20000.0);
        // The configuration's width is the areas' width: the RVA's regions carry widths of
        // their own, which its Function page follows instead.
        if (model != SensorTypeInformation::RVA)
            handFunctionWidthToAreas();
        // The protection range is not stored but worked out from the detection width, so it has to
        // be set anew whenever that width changes.
        editor->setProtectionRange(maxProtectionDistanceMm(sensing->minimumDetectionWidth()));
        editor->setDualProtectionEnabled(settings->auxiliarySetting()->dualProtectionEnabled());
        editor->setReferenceMonitorEnabled(settings->referenceMonitorSetting()->enabled());
        QList<bool> mutings;
        for (int i = 0; i < functionProtections; ++i) {
            if (MutingSetting *entry = settings->mutingSetting(protection(i)))
                mutings << entry->enabled();
        }
        editor->setMutingEnabled(mutings.contains(true));
        for (int k = 0; k < mutings.size(); ++k)
            editor->setMutingItemEnabled(k, mutings.at(k));
        // The count precedes the laser-off area below, so the area number picked there refers to
        // the areas of this configuration.
        editor->setAreaCount(sensing->activeAreas());
        updateEditMutingEnabled();
        // The record names the laser-off area from 0; the editor counts from 1.
        if (laserOff->enabled() && editor->noLaserAreaNumber() != laserOff->areaNumber() + 1) {
            // -1 means that the editor has no laser-off area. Otherwise the old one is cleared
            // first: with the editor on area 5 and the record naming 2, area 5 is released and
            // area 3 is set. Had the editor been on area 3 already, nothing would be done.
            if (editor->noLaserAreaNumber() != -1)
                editor->setLaserOffArea(false, editor->noLaserAreaNumber());
            editor->setLaserOffArea(true, laserOff->areaNumber() + 1);
        }
    }
    // The Confirm page comes after the editors, so by then they hold the same configuration it is
    // given.
    if (m_confirm)
        m_confirm->setSensorSettings(settings);

    // This tidying waits until the area editor is done as well: highlights and the arrow's mark
    // left by the setters would otherwise show the user changes nobody made.
    if (m_function) {
        m_function->setSensingButtonChecked(true);
        m_function->clearHighlights();
        if (m_arrow)
            m_arrow->setFunctionDirty(false);
    }
    // The flags go back last, because any setter called after this point could raise them again.
    // Edits that were pending before the transfer are still marked as pending.
    if (m_general)
        m_general->setChangeState(generalChanged);
    if (m_function)
        m_function->setModified(functionChanged);
    // Area changes are cleared only if there were none before the transfer; earlier ones stay
    // marked.
    clearAreaChangesUnless(areasChanged);
}

// One entry of the list does not count as an active area: 9 entries give 8, and a single one gives
// 0. An empty list leaves the record's number alone, where the subtraction would give -1.
void SensorEditionWidget::takeActiveAreasFrom(SafetyData::SafetySensorSettings &settings,
                                              const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (!areas.isEmpty())
        settings.sensingSetting()->setActiveAreas(areas.size() - 1);
}

// Rebuilds m_settings from the pages and returns that same object, not a copy, so the next
// collection or reload overwrites what the caller holds. It is the counterpart of
// applySettingsToWidgets(): a value added to one of them needs its line in the other, or it is
// lost on the way through the pages.
SafetyData::SafetySensorSettings *SensorEditionWidget::collectSettingsFromWidgets()
{
    SafetyData::SafetySensorSettings *settings = m_settings;
    const int model = PluginsManager::instance()->model();
    // Starting from init() keeps leftovers of an earlier configuration out of the values no page
    // supplies, for example those of a function the model lacks.
    settings->init();

    GeneralSetting *general = settings->generalSetting();
    // The record gets the day of collecting, not the date shown on the General page, and neither
    // the page nor m_date is updated here.
    general->setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    general->setAppVersion(GeneralSetting::currentAppVersion());
    general->setPassword(m_password);
    // The identifiers the confirm page shows; the Confirm step computes them anew right after
    // collecting.
    if (m_confirm) {
        general->setConfigurationID(m_confirm->configurationID());
        general->setConfigurationIDNotFull(m_confirm->configurationIDNotFull());
    }
    if (m_general) {
        general->setProductID(m_general->productId());
        general->setUserName(m_general->userName());
        general->setSlaveAddress(m_general->fsoeAddress());
        IPAddressSetting *address = settings->ipAddressSetting();
        address->setIpAddress(m_general->ipAddress());
        address->setDefaultGateway(m_general->defaultGateway());
        address->setSubnetMask(m_general->subnetMask());
        address->setTCPReTransmissonTime(m_general->etherReTransmitTime());
    }
    // Without the Function page only the general and address values are filled in; everything else
    // keeps what init() set.
    if (!m_function)
        return settings;
    FunctionSelector *page = m_function;

    SensingSetting *sensing = settings->sensingSetting();
    sensing->setMinimumDetectionWidth(page->minDetectWidth());
    sensing->setActiveAreas(page->definedAreaCount());
    sensing->setAreaInputDelay(page->areaInputDelay());
    sensing->setAuxOutput1(page->auxiliaryOutput1());
    sensing->setAuxOutput2(page->auxiliaryOutput2());
    sensing->setContamiWarningValue(page->contamiWarningValue());
    sensing->setInputModeType(static_cast<SensingSetting::InputModeType>(page->areaSwitchingInputModeType()));

    LaserOffModeSetting *laserOff = settings->laserOffModeSetting();
    laserOff->setEnabled(page->isLaserOffMode());
    // Without an area editor the number is -1, the same as when the editor has no laser-off area.
    const int laserOffArea = m_areaEditor ? areaEditor()->noLaserAreaNumber() : -1;
    // Turns the editor's count from 1 into the record's count from 0: area 4 is stored as 3. With
    // the mode off or no area chosen 0 is stored, which is also the number of the first area, so
    // only the enabled flag tells whether it means anything.
    laserOff->setAreaNumber(page->isLaserOffMode() && laserOffArea > 0 ? laserOffArea - 1 : 0);

    AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    const bool dual = page->isDualProtectChecked();
    auxiliary->setDualProtectionEnabled(dual);
    // The two warning flags are the reverse of dual protection, so they have no editor of their
    // own to read.
    auxiliary->setWarning1Enabled(!dual);
    auxiliary->setWarning2Enabled(!dual);
    // This is the common muting box; the single protections follow in the loop below.
    auxiliary->setMutingEnabled(page->isMutingChecked());

    if (model == SensorTypeInformation::MZC) {
        UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
        const int mode = page->udpCommunicationMode();
        udp->setEnabled(mode != 0);
        // Mode 0 is stored as the on-request mode with UDP disabled, so the mode alone does not
        // say whether UDP is in use.
        udp->setCommunicationMode(mode == 2 ? UdpCommunicationSetting::TargetMode : UdpCommunicationSetting::OnRequestMode);
        udp->setCommunicationData(static_cast<UdpCommunicationSetting::CommunicationDataType>(page->udpDataType()));
        udp->setInterval(page->udpDataInterval());
        udp->setIpAddress(page->udpIpAddress());
        udp->setPortNumber(page->udpPortNumber());
    }

    settings->nanoSegDisplaySetting()->setEnabled(page->isUpsideDownConfig());

    // Visits all five protections, also those the page hides, and skips the records a
    // configuration lacks.
    for (int i = 0; i < functionProtections; ++i) {
        const ProtectionType type = protection(i);
        // The MZC's EDM records are left as init() set them.
        if (model != SensorTypeInformation::MZC) {
            if (EDMSetting *entry = settings->edmSetting(type)) {
                entry->setEnabled(page->isEDMChecked(type));
                entry->setOnDelay(page->edmOnDelay(type));
                entry->setOffDelay(page->edmOffDelay(type));
            }
        }
        if (InterlockSetting *entry = settings->interlockSetting(type)) {
            // Both the common box and the protection's own box have to be on. A box still checked
            // under a common box that is off is stored as disabled.
            entry->setEnabled(page->isInterlockChecked() && page->isEachInterlockChecked(type));
            entry->setStartRestartMode(static_cast<InterlockSetting::SRMode>(page->startRestartMode(type)));
            entry->setDelay(page->interlockDelay(type));
            entry->setCommunicationError(page->isCommunicationErrorChecked(type));
            entry->setCommErrRestartMode(page->commErrRestartMode(type));
        }
        if (MutingSetting *entry = settings->mutingSetting(type)) {
            // The same rule as for the interlock. The sequence and the periods are stored even
            // when muting is off, so the user's choices come back when the configuration is shown
            // again.
            entry->setEnabled(page->isMutingChecked() && page->isEachMutingChecked(type));
            entry->setInputSequence(page->mutingInputSequence(type));
            entry->setInputTimeDifference(page->mutingInputInterval(type));
            entry->setMaximumMutingPeriod(page->maximumMutingPeriod(type));
            entry->setMaximumOverridePeriod(page->maximumOverridePeriod(type));
        }
    }

    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    reference->setEnabled(page->isReferenceMonitorChecked());
    reference->setTolerance(page->referenceMonitorTolerance());
    reference->setResponseTime(static_cast<ReferenceMonitorSetting::ResponseTimeType>(page->referenceResponseTime()));

    AreaSequenceSetting *sequence = settings->areaSequenceSetting();
    sequence->setEnabled(page->isAreaSequenceChecked());
    sequence->setDestination(page->areaSequenceSetting());

    // A model or version without master/slave keeps the record's defaults: its page has no
    // editors, and their neutral answers (no slave, own outputs unused) are no configuration.
    if (model != SensorTypeInformation::MZC && page->isMasterSlaveOffered()) {
        MasterSlaveSetting *masterSlave = settings->masterSlaveSetting();
        masterSlave->setEnabled(page->isMasterSlaveChecked());
        masterSlave->setCurrentDevice(page->currentDevice());
        masterSlave->setSlaveCount(page->slaveCount());
        masterSlave->setSlaveOutputsUsed(page->isOwnOutputsUsed());
        masterSlave->setRVCompatibleModeEnabled(page->isRVCompatibleModeChecked());
    }

    EncoderInputSetting *encoder = settings->encoderInputSetting();
    encoder->setEnabled(page->isEncoderInputChecked());
    encoder->setEncoderPulse(page->encoderPulse());
    encoder->setErrorTolerance(page->encoderErrorTolerance());
    encoder->setErrorTolerance34(page->encoderErrorTolerance34());
    encoder->setInputEEnabled(page->isInputEEnabled());
    const QVector<EncoderPatternSetting> patterns = page->encoderPatternSetting();
    // A list equal to the one in the record is not set again, so the setter runs for real changes
    // only.
    if (patterns != encoder->patterns())
        encoder->setPatterns(patterns);
    encoder->setEncoder34Use(page->isEncoderInput34Checked());
    encoder->setInputPattern(page->encoderPatternCount());
    encoder->setRightSide(page->encoderRightSide());
    encoder->setEncoder3Tarminal(page->inputCombination3());
    encoder->setEncoder4Tarminal(page->inputCombination4());
    encoder->setBaseLine(page->encoderBaseLine());
    return settings;
}

// Throws away the current configuration and shows the state after init() on every page. What the
// pages hold and has not been collected and kept elsewhere is gone afterwards.
void SensorEditionWidget::reloadSettingsToWidgets()
{
    // Has to come before the transfer, which would otherwise put the old configuration back into
    // the editors.
    m_settings->init();
    applySettingsToWidgets(m_settings);
    // A configuration started anew: its areas take the Function page's width, on every model.
    handFunctionWidthToAreas();
}
