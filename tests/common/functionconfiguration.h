/*
 * Builds a settings object for one model and variant, passes it through a FunctionSelector into a
 * second object, and turns both into text lines that are compared by position. The definition
 * blocks are looked up for the current edition without the model number, so the model argument and
 * the edition loaded in PluginsManager have to describe the same device. Feeding the values does
 * not load the descriptions; applyDescriptions is a separate step on the same selector. Model 1
 * takes its own branch throughout: its EDM and master/slave records are neither filled, collected
 * nor listed, so a change to one of these stages usually needs the same change in the others.
 */
#pragma once

// A whole configuration of the Function step for every shipped model and version (header
// only): built with values away from their defaults that the model accepts, put into a
// FunctionSelector through its setters in the edition hub's order, collected back with the hub's
// rules, and compared field by field.

#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "settings/function/functionselector.h"
#include "shippeddefinitions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <memory>

namespace FunctionConfiguration {

// The shipped description blocks of the current version, each to its entry point.
inline void applyDescriptions(FunctionSelector &selector)
{
    // Each block is routed by its widget_name, in the order the edition lists them. A block with
    // another name, or with none, matches no branch and is passed over without an error.
    for (const QJsonValue &value : PluginsManager::instance()->settingEditionModel()) {
        const QJsonObject block = value.toObject();
        const QString name = block.value(QStringLiteral("widget_name")).toString();
        if (name == QLatin1String("sensing"))
            selector.setSensingModel(block);
        else if (name == QLatin1String("reference_monitor"))
            selector.setReferenceMonitorModel(block);
        else if (name == QLatin1String("encoder_input"))
            selector.setEncoderInputModel(block);
        else if (name == QLatin1String("master_slave"))
            selector.setMasterSlaveModel(block);
        else if (name == QLatin1String("interlock"))
            selector.setInterlockModel(block);
        else if (name == QLatin1String("muting"))
            selector.setMutingModel(block);
        else if (name == QLatin1String("function_selector"))
            selector.setFunctionSelectorModel(block);
    }
}

// The values a shipped definition block lists for one editor (the first choice list of a
// scripted one).
inline QList<int> listedValues(const QJsonObject &block, const QString &key)
{
    // An entry is either a plain choice with its own value or a scripted list that holds its
    // choices under model. Plain entries are gathered until the first scripted one, whose choices
    // are added before the loop ends. A missing key gives an empty list, because the JSON lookups
    // fall back to empty objects and arrays, and an entry without a numeric value counts as 0.
    QList<int> values;
    for (const QJsonValue &entry : block.value(key).toObject().value(QStringLiteral("values")).toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.contains(QStringLiteral("model"))) {
            for (const QJsonValue &item : object.value(QStringLiteral("model")).toArray())
                values << item.toObject().value(QStringLiteral("value")).toInt();
            break;
        }
        values << object.value(QStringLiteral("value")).toInt();
    }
    return values;
}

// The choices of a scripted list with the given id.
inline QList<int> listedValues(const QJsonObject &block, const QString &key, int id)
{
    // Unlike the overload without an id, this one does not stop at the first match, so lists that
    // share the id are joined in file order. An entry without an id reads as -1 and is skipped for
    // the ids 0, 1 and 2 used below; a plain list therefore gives an empty result.
    QList<int> values;
    for (const QJsonValue &entry : block.value(key).toObject().value(QStringLiteral("values")).toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.value(QStringLiteral("id")).toInt(-1) != id)
            continue;
        for (const QJsonValue &item : object.value(QStringLiteral("model")).toArray())
            values << item.toObject().value(QStringLiteral("value")).toInt();
    }
    return values;
}

// Which functions a configuration switches on; the others keep their records' defaults.
enum Variant { InterlockVariant, MutingVariant };

// A configuration the model accepts, every value it sets away from its default. Which values a
// model offers comes from its shipped definition blocks.
inline std::unique_ptr<SafetyData::SafetySensorSettings> makeConfiguration(int model, Variant variant)
{
    std::unique_ptr<SafetyData::SafetySensorSettings> settings(new SafetyData::SafetySensorSettings);
    // The blocks come from the current edition, not from the model argument. An absent enable key
    // reads as false, so a function the edition does not describe counts as one the model lacks.
    const QJsonObject sensing = currentEditionBlock(QStringLiteral("sensing"));
    const QJsonObject interlock = currentEditionBlock(QStringLiteral("interlock"));
    const QJsonObject masterSlave = currentEditionBlock(QStringLiteral("master_slave"));
    const QJsonObject encoder = currentEditionBlock(QStringLiteral("encoder_input"));
    const bool muting = variant == MutingVariant;
    const bool hasMasterSlave = model != 1 && masterSlave.value(QStringLiteral("enable")).toBool();
    const bool hasEncoder = encoder.value(QStringLiteral("enable")).toBool();

    SensingSetting *s = settings->sensingSetting();
    // The muting variant takes the second listed width and the interlock variant the third.
    // QList::value() answers 0 when the list is shorter than that, so a short list ends in a width
    // of 0 and not in an assertion.
    s->setMinimumDetectionWidth(listedValues(sensing, QStringLiteral("minimum_detection_width")).value(muting ? 1 : 2));
    // Muting with dual protection and EDM leaves two areas to the pair inputs.
    s->setActiveAreas(muting ? 2 : 5);
    // A slave (the interlock variant where the model has master/slave) has no area input delay.
    s->setAreaInputDelay(muting ? 1 : (hasMasterSlave ? 0 : 3));
    s->setContamiWarningValue(muting ? 1 : 2);
    // The encoder refuses the fixed input mode, so only the muting variant uses it.
    s->setInputModeType(muting && sensing.value(QStringLiteral("InputFixedModeVisible")).toBool()
                            ? SensingSetting::FixedInputMode
                            : SensingSetting::PairInputMode);
    // Worked through: model 1 uses list 0 for both outputs and takes its third and fourth choice.
    // On the other models the muting variant takes the first choice of list 2 for both, while the
    // interlock variant takes the first choice of list 1 for output 1 and the fourth of list 0 for
    // output 2. A list without that position gives 0.
    if (sensing.contains(QStringLiteral("auxiliary_output1"))) {
        // The lists a model offers follow interlock and muting (id 1 for interlock, 2 for muting);
        // MZC chooses them by the hardware inputs, which stay off here.
        const int list1 = model == 1 ? 0 : (muting ? 2 : 1);
        const int list2 = model == 1 ? 0 : (muting ? 2 : 0);
        s->setAuxOutput1(listedValues(sensing, QStringLiteral("auxiliary_output1"), list1).value(list1 == 0 ? 2 : 0));
        s->setAuxOutput2(listedValues(sensing, QStringLiteral("auxiliary_output2"), list2).value(list2 == 0 ? 3 : 0));
    }
    settings->laserOffModeSetting()->setEnabled(!muting);
    settings->nanoSegDisplaySetting()->setEnabled(!muting);
    // Dual protection and the two warnings are kept opposite on purpose: collectWithHubRules does
    // not ask the page for the warnings but sets both to the reverse of dual protection. A variant
    // that had both on could not come back equal.
    settings->auxiliarySetting()->setDualProtectionEnabled(muting);
    settings->auxiliarySetting()->setWarning1Enabled(!muting);
    settings->auxiliarySetting()->setWarning2Enabled(!muting);
    settings->auxiliarySetting()->setMutingEnabled(muting);

    if (!muting) {
        InterlockSetting *first = settings->interlockSetting(Protection1);
        first->setEnabled(true);
        // last() requires a list that is not empty, so the interlock block has to offer at least
        // one start/restart choice for this variant to be built. The same holds for the slave
        // counts further down.
        first->setStartRestartMode(InterlockSetting::SRMode(listedValues(interlock, QStringLiteral("start_restart_model")).last()));
        first->setDelay(4);
        // Needs both the master/slave function and an interlock block that describes the choice;
        // otherwise the flag keeps its default.
        if (hasMasterSlave && interlock.contains(QStringLiteral("comm_error_model")))
            first->setCommunicationError(true);
        ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
        reference->setEnabled(true);
        // Differs from the 100 that applyInHubOrder sends just before the real tolerance, so a
        // page that dropped the second call would show up in the comparison.
        reference->setTolerance(150);
        reference->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
        settings->areaSequenceSetting()->setEnabled(true);
        // One row per area the sequence switches between: the five active areas, or with the
        // encoder the areas its patterns select (0 and 1, below).
        if (hasEncoder) {
            // The last argument marks a row whose targets are all the other areas of the sequence.
            // With two areas that holds for both rows, as 0 leads to 1 and 1 to 0.
            settings->areaSequenceSetting()->setDestination(
                {AreaSequenceDestination(nullptr, 0, {1}, true), AreaSequenceDestination(nullptr, 1, {0}, true)});
        } else {
            // Among five areas only row 2 reaches all the others (0, 1, 3 and 4), so it alone
            // carries the mark. The remaining rows have one or two targets, which covers both
            // partly and fully assigned rows in one configuration. Changing the number of active
            // areas above means changing these rows and the mark with it.
            settings->areaSequenceSetting()->setDestination(
                {AreaSequenceDestination(nullptr, 0, {1, 2}), AreaSequenceDestination(nullptr, 1, {0}),
                 AreaSequenceDestination(nullptr, 2, {0, 1, 3, 4}, true), AreaSequenceDestination(nullptr, 3, {4}),
                 AreaSequenceDestination(nullptr, 4, {0, 3})});
        }
        if (model != 1) {
            // Model 1 is left out because collectWithHubRules does not read EDM back for it and
            // functionFields does not list it.
            settings->edmSetting(Protection1)->setEnabled(true);
            settings->edmSetting(Protection1)->setOnDelay(1);
            settings->edmSetting(Protection1)->setOffDelay(1);
        }
        if (hasMasterSlave) {
            MasterSlaveSetting *ms = settings->masterSlaveSetting();
            ms->setEnabled(true);
            ms->setCurrentDevice(1);
            ms->setSlaveCount(listedValues(masterSlave, QStringLiteral("slave_count")).last());
            ms->setSlaveOutputsUsed(true);
            ms->setRVCompatibleModeEnabled(masterSlave.value(QStringLiteral("rv_compatible_mode")).toBool());
        }
    } else {
        // The values fall with the index so that each protection has its own set and a mix-up
        // between protections is visible: time difference, muting period and override period are
        // 3, 3, 2 for index 0, then 2, 2, 1, and on model 1 also 1, 1, 0 for index 2.
        const int protections = model == 1 ? 3 : 2;
        for (int p = 0; p < protections; ++p) {
            MutingSetting *entry = settings->mutingSetting(ProtectionType(p));
            entry->setEnabled(true);
            entry->setInputSequence(1);
            entry->setInputTimeDifference(3 - p);
            entry->setMaximumMutingPeriod(3 - p);
            entry->setMaximumOverridePeriod(2 - p);
        }
        if (model != 1) {
            settings->edmSetting(Protection1)->setEnabled(true);
            // The two protections get different delay pairs, 0 and 2 here against 1 and 1 below,
            // so swapped protections or swapped on and off delays do not compare equal.
            settings->edmSetting(Protection1)->setOnDelay(0);
            settings->edmSetting(Protection1)->setOffDelay(2);
            settings->edmSetting(Protection2)->setEnabled(true);
            settings->edmSetting(Protection2)->setOnDelay(1);
            settings->edmSetting(Protection2)->setOffDelay(1);
        }
    }

    // The encoder record travels to the page and back on every model; only where the model has
    // the function is it switched on (never together with muting). Its values are ones the page
    // keeps: encoders 3 and 4 where the model has them and the interlock with EDM leaves them an
    // input (the muting variant: encoder 3 on the reset input, encoder 4 on input B, which leaves
    // 2 patterns); input E where no EDM takes its wires (MZC).
    EncoderInputSetting *e = settings->encoderInputSetting();
    const bool use34 = muting && encoder.value(QStringLiteral("use_encoder_input_34")).toBool();
    // What counts is that the key exists in the block, not the value stored under it.
    const bool inputE = model == 1 && encoder.contains(QStringLiteral("input_e_enable"));
    e->setEnabled(hasEncoder && !muting);
    e->setEncoderPulse({120, 240, 60, 80});
    // The two tolerances differ, 7 against 9, so that a page or collector that confuses the two
    // encoder pairs is noticed.
    e->setErrorTolerance(7);
    e->setErrorTolerance34(9);
    e->setEncoder34Use(use34);
    e->setRightSide(use34 ? 2 : 0);
    e->setEncoder3Tarminal(use34 ? 2 : 0);
    e->setEncoder4Tarminal(0);
    e->setBaseLine(12);
    // RVA takes the pattern count from the record; the others have 4 patterns, or 8 with input E.
    const int count = model == 2 ? (use34 ? 2 : 4) : (inputE ? 8 : 4);
    e->setInputPattern(count);
    e->setInputEEnabled(inputE);
    // Velocities within the limit of 240 pulses (416 cm/s); areas within the active ones.
    QVector<EncoderPatternSetting> patterns;
    // Kind, area and check flags are derived from the index so that neighbouring patterns differ.
    // Pattern 0 has kind 1, area 0 and both checks off; pattern 1 has kind 2, area 1 and both on;
    // pattern 2 has kind 0, area 0 and the speed check alone. Areas alternate between 0 and 1,
    // which keeps them within the two areas of the muting variant and matches the area sequence
    // rows of the encoder case.
    for (int i = 0; i < count; ++i) {
        EncoderPatternSetting p(nullptr, UseType((i + 1) % 3), i % 2);
        p.setCheckSpeed(i % 3 != 0);
        p.setCheckIndepend(i % 2 == 1);
        // The limit pairs from here to the angular one all differ from each other, so a getter or
        // setter wired to the wrong pair changes a line in functionFields. The first upper limit
        // also grows with the index, from 300 to 307 with eight patterns, which tells the patterns
        // apart.
        p.setIndepend1_or_Static12_FromSpeed_2Input(-400);
        p.setIndepend1_or_Static12_ToSpeed_2Input(300 + i);
        p.setIndepend2_FromSpeed_2Input(-200);
        p.setIndepend2_ToSpeed_2Input(250);
        p.setStatic1234_FromSpeed_4Input(-350);
        p.setStatic1234_ToSpeed_4Input(350);
        p.setIndepend1_FromSpeed_4Input(-300);
        p.setIndepend1_ToSpeed_4Input(300);
        p.setIndepend2_FromSpeed_4Input(-250);
        p.setIndepend2_ToSpeed_4Input(250);
        p.setIndepend3_FromSpeed_4Input(-200);
        p.setIndepend3_ToSpeed_4Input(200);
        p.setIndepend4_FromSpeed_4Input(-150);
        p.setIndepend4_ToSpeed_4Input(150);
        p.setStaticAngularFromSpeed_4Input(-90);
        p.setStaticAngularToSpeed_4Input(90);
        // The two ranges have to meet without gap or overlap. For pattern 0 they are -416 to -100
        // with area 0 and -99 to 416 with area 1; for pattern 3 they are -416 to -103 with area 1
        // and -102 to 416 with area 0. Moving one boundary means moving the other by the same
        // amount.
        p.setSpeeds({EncoderSpeedArgs(-416, -100 - i, i % 2), EncoderSpeedArgs(-99 - i, 416, (i + 1) % 2)});
        p.setDivisorCount(2);
        // These ranges run downwards, 416 to 10 and then 9 to -416, whereas the angular ones below
        // run upwards. Each divisor count equals the number of ranges set beside it, and the grid
        // has two lines of two cells to fit the two counts.
        p.setSpeeds4Input({EncoderSpeedArgs(416, 10, 0), EncoderSpeedArgs(9, -416, 0)});
        p.setRowDivisorCount(2);
        p.setAngularSpeeds4Input({EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(1, 360, 0)});
        p.setColumnDivisorCount(2);
        p.setSelectAreas4InputList(EncoderPatternSetting::AreaGridList{
            {EncoderSpeedArgs(0, 0, 1), EncoderSpeedArgs(0, 0, 255)}, {EncoderSpeedArgs(0, 0, 0), EncoderSpeedArgs(0, 0, 1)}});
        // Only the first pattern is given a comment, so one that moves to another pattern or
        // spreads to all of them is caught.
        if (i == 0)
            p.setPatternComment(QStringLiteral("Dock"));
        patterns.append(p);
    }
    e->setPatterns(patterns);
    return settings;
}

// The configuration into the Function step, in the edition hub's order.
inline void applyInHubOrder(FunctionSelector &selector, const SafetyData::SafetySensorSettings &settings, int model)
{
    const SensingSetting *s = settings.sensingSetting();
    const bool dual = settings.auxiliarySetting()->dualProtectionEnabled();
    // For model 2 the width is set while the selector's own signals are blocked. The blocker lives
    // in this branch only, so signals are back in their earlier state before the next setter runs;
    // widening its scope would silence the setters that follow.
    if (model == 2) {
        const QSignalBlocker blocker(&selector);
        selector.setMinDetectWidth(s->minimumDetectionWidth());
    } else {
        selector.setMinDetectWidth(s->minimumDetectionWidth());
    }
    selector.setAreaInputDelay(s->areaInputDelay());
    selector.setLaserOffMode(settings.laserOffModeSetting()->enabled());
    selector.resetDualProtect(dual);
    selector.setUpsideDownConfig(settings.nanoSegDisplaySetting()->enabled());
    selector.setAuxiliaryOutput1(s->auxOutput1());
    selector.setAuxiliaryOutput2(s->auxOutput2());
    selector.setContamiWarningValue(s->contamiWarningValue());
    selector.setAreaSwitchingInputModeType(s->inputModeType());

    // Model 1 counts up to the highest protection with interlock or muting on, and never below 1:
    // the muting variant enables indexes 0 to 2 and gives 3, the interlock variant gives 1. The
    // other models derive the count from dual protection alone, 2 or 1, and repeat the dual
    // protection call right before the count is set.
    int count = dual ? 2 : 1;
    if (model == 1) {
        count = 1;
        for (int p = 0; p < 5; ++p) {
            if (settings.interlockSetting(ProtectionType(p))->enabled() || settings.mutingSetting(ProtectionType(p))->enabled())
                count = p + 1;
        }
    } else {
        selector.resetDualProtect(dual);
    }
    selector.setProtectionCount(count);

    // The records have no overall switch for interlock or muting, so it is on as soon as one of
    // the five protections has the function enabled.
    bool anyInterlock = false;
    bool anyMuting = false;
    for (int p = 0; p < 5; ++p) {
        anyInterlock = anyInterlock || settings.interlockSetting(ProtectionType(p))->enabled();
        anyMuting = anyMuting || settings.mutingSetting(ProtectionType(p))->enabled();
    }
    selector.setInterlockChecked(anyInterlock, false);
    // Runs from the highest index down. The refresh of auxiliary output 2 therefore comes when
    // index 1 has its values but index 0 does not, and the refresh of output 1 comes at the very
    // end, once all five are set. Turning the loop round would change what the page holds at each
    // refresh.
    for (int p = 4; p >= 0; --p) {
        const InterlockSetting *entry = settings.interlockSetting(ProtectionType(p));
        const auto type = ProtectionType(p);
        selector.changeInterlockEnabled(type, entry->enabled());
        selector.setCommunicationError(type, entry->communicationError());
        selector.setStartRestartMode(type, entry->startRestartMode());
        selector.setInterlockDelay(type, entry->delay());
        selector.setCommErrRestartMode(type, entry->commErrRestartMode());
        if (p == 0)
            selector.updateAuxiliaryOutput1();
        if (p == 1)
            selector.updateAuxiliaryOutput2();
    }

    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    selector.setReferenceMonitorChecked(reference->enabled());
    // The tolerance is sent twice, first a fixed 100 and then the value of the record, so the
    // record's value has to stay the later call.
    selector.setReferenceMonitorTolerance(100);
    selector.setReferenceMonitorTolerance(reference->tolerance());
    selector.setReferenceResponseTime(reference->responseTime());

    selector.setMutingChecked(anyMuting, false);
    // Follows the same downward order and the same refresh points as the interlock loop. Both
    // calls at the top of the body take the same enabled flag and precede the values of that
    // protection.
    for (int p = 4; p >= 0; --p) {
        const MutingSetting *entry = settings.mutingSetting(ProtectionType(p));
        const auto type = ProtectionType(p);
        selector.setEachMutingChecked(type, entry->enabled());
        selector.changeMutingEnabled(type, entry->enabled());
        selector.setMutingInputSequence(type, entry->inputSequence());
        selector.setMutingInputInterval(type, entry->inputTimeDifference());
        selector.setMaximumMutingPeriod(type, entry->maximumMutingPeriod());
        selector.setMaximumOverridePeriod(type, entry->maximumOverridePeriod());
        if (p == 0)
            selector.updateAuxiliaryOutput1();
        if (p == 1)
            selector.updateAuxiliaryOutput2();
    }

    const EDMSetting *edm1 = settings.edmSetting(Protection1);
    const EDMSetting *edm2 = settings.edmSetting(Protection2);
    // The overall switch is derived from the two protections, as for interlock and muting. Both
    // records are read on every model, model 1 included, so edmSetting() has to return an object
    // for these two.
    selector.setEDMChecked(edm1->enabled() || edm2->enabled(), false);
    selector.changeEDM1Enabled(edm1->enabled());
    selector.changeEDM2Enabled(edm2->enabled());
    selector.setEDMOnDelay(Protection1, edm1->onDelay());
    selector.setEDMOffDelay(Protection1, edm1->offDelay());
    selector.setEDMOnDelay(Protection2, edm2->onDelay());
    selector.setEDMOffDelay(Protection2, edm2->offDelay());

    const MasterSlaveSetting *ms = settings.masterSlaveSetting();
    selector.setMasterSlaveChecked(ms->enabled());
    selector.setSlaveCount(ms->slaveCount());
    selector.setCurrentDevice(ms->currentDevice());
    selector.setOwnOutputsUsed(ms->slaveOutputsUsed());
    selector.setRVCompatibleModeChecked(ms->rvCompatibleModeEnabled());

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    // The encoder record is handed over twice: before the function is switched on, and again once
    // the number of active areas has been given. The calls in between can touch what the page
    // shows, and the second pass puts the values of the record last, just before the pattern
    // refresh.
    selector.setEncoderInputSetting(encoder);
    selector.setEncoderInputChecked(encoder->enabled());
    selector.setDefinedArea(s->activeAreas(), false);
    selector.editFinishedAreaCountNotifi(s->activeAreas());
    selector.setEncoderInputSetting(encoder);
    selector.update4PatternSetting();

    // The area sequence comes after the active area count and the encoder, since its rows refer to
    // areas that those calls define.
    selector.setAreaSequenceChecked(settings.areaSequenceSetting()->enabled());
    selector.setAreaSequenceSetting(settings.areaSequenceSetting()->destination());
}

// The Function step's part of a configuration, collected with the edition hub's rules.
inline std::unique_ptr<SafetyData::SafetySensorSettings> collectWithHubRules(const FunctionSelector &selector, int model)
{
    // Starts from a fresh object, so whatever is not read from the page below stays at its
    // default. For model 1 that applies to the EDM and master/slave records.
    std::unique_ptr<SafetyData::SafetySensorSettings> settings(new SafetyData::SafetySensorSettings);
    SensingSetting *s = settings->sensingSetting();
    s->setMinimumDetectionWidth(selector.minDetectWidth());
    s->setActiveAreas(selector.definedAreaCount());
    s->setAreaInputDelay(selector.areaInputDelay());
    s->setAuxOutput1(selector.auxiliaryOutput1());
    s->setAuxOutput2(selector.auxiliaryOutput2());
    s->setContamiWarningValue(selector.contamiWarningValue());
    s->setInputModeType(SensingSetting::InputModeType(selector.areaSwitchingInputModeType()));
    settings->laserOffModeSetting()->setEnabled(selector.isLaserOffMode());
    // The warnings are computed from this one answer and not read from the page, which is why
    // makeConfiguration has to keep them opposite to dual protection.
    const bool dual = selector.isDualProtectChecked();
    settings->auxiliarySetting()->setDualProtectionEnabled(dual);
    settings->auxiliarySetting()->setWarning1Enabled(!dual);
    settings->auxiliarySetting()->setWarning2Enabled(!dual);
    settings->auxiliarySetting()->setMutingEnabled(selector.isMutingChecked());
    settings->nanoSegDisplaySetting()->setEnabled(selector.isUpsideDownConfig());
    for (int p = 0; p < 5; ++p) {
        const auto type = ProtectionType(p);
        if (model != 1) {
            // The loop covers five protections, and the pointer is tested because not each of them
            // needs to have an EDM record.
            if (EDMSetting *edm = settings->edmSetting(type)) {
                edm->setEnabled(selector.isEDMChecked(type));
                edm->setOnDelay(selector.edmOnDelay(type));
                edm->setOffDelay(selector.edmOffDelay(type));
            }
        }
        InterlockSetting *interlock = settings->interlockSetting(type);
        // A protection counts as enabled only if the overall switch and its own are both on. With
        // the overall switch off, a protection that is still ticked on the page is collected as
        // disabled. Muting below follows the same rule.
        interlock->setEnabled(selector.isInterlockChecked() && selector.isEachInterlockChecked(type));
        interlock->setStartRestartMode(InterlockSetting::SRMode(selector.startRestartMode(type)));
        interlock->setDelay(selector.interlockDelay(type));
        interlock->setCommunicationError(selector.isCommunicationErrorChecked(type));
        interlock->setCommErrRestartMode(selector.commErrRestartMode(type));
        MutingSetting *muting = settings->mutingSetting(type);
        muting->setEnabled(selector.isMutingChecked() && selector.isEachMutingChecked(type));
        muting->setInputSequence(selector.mutingInputSequence(type));
        muting->setInputTimeDifference(selector.mutingInputInterval(type));
        muting->setMaximumMutingPeriod(selector.maximumMutingPeriod(type));
        muting->setMaximumOverridePeriod(selector.maximumOverridePeriod(type));
    }
    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    reference->setEnabled(selector.isReferenceMonitorChecked());
    reference->setTolerance(selector.referenceMonitorTolerance());
    reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(selector.referenceResponseTime()));
    settings->areaSequenceSetting()->setEnabled(selector.isAreaSequenceChecked());
    settings->areaSequenceSetting()->setDestination(selector.areaSequenceSetting());
    // Leaves the record at its defaults for model 1, in line with functionFields, which prints no
    // master/slave lines for that model.
    if (model != 1) {
        MasterSlaveSetting *ms = settings->masterSlaveSetting();
        ms->setEnabled(selector.isMasterSlaveChecked());
        ms->setCurrentDevice(selector.currentDevice());
        ms->setSlaveCount(selector.slaveCount());
        ms->setSlaveOutputsUsed(selector.isOwnOutputsUsed());
        ms->setRVCompatibleModeEnabled(selector.isRVCompatibleModeChecked());
    }
    // Collected on every model, whether or not the function is on, since functionFields prints the
    // encoder lines in each case.
    EncoderInputSetting *e = settings->encoderInputSetting();
    e->setEnabled(selector.isEncoderInputChecked());
    e->setEncoderPulse(selector.encoderPulse());
    e->setErrorTolerance(selector.encoderErrorTolerance());
    e->setErrorTolerance34(selector.encoderErrorTolerance34());
    e->setInputEEnabled(selector.isInputEEnabled());
    e->setPatterns(selector.encoderPatternSetting());
    e->setEncoder34Use(selector.isEncoderInput34Checked());
    e->setInputPattern(selector.encoderPatternCount());
    e->setRightSide(selector.encoderRightSide());
    e->setEncoder3Tarminal(selector.inputCombination3());
    e->setEncoder4Tarminal(selector.inputCombination4());
    e->setBaseLine(selector.encoderBaseLine());
    return settings;
}

// Every value the Function step carries, one "name=value" line each, so two configurations
// compare field by field and a difference names its field.
inline QStringList functionFields(const SafetyData::SafetySensorSettings &settings, int model)
{
    const bool hasMasterSlave =
        model != 1 && currentEditionBlock(QStringLiteral("master_slave")).value(QStringLiteral("enable")).toBool();
    QStringList fields;
    // QVariant turns a bool into true or false and a number into its digits, and enums are cast to
    // int by the callers to get the same form. A name must not contain an equals sign, because
    // differences() cuts each line at the first one.
    const auto add = [&fields](const QString &name, const QVariant &value) {
        fields << name + QLatin1Char('=') + value.toString();
    };
    const SensingSetting *s = settings.sensingSetting();
    add("minimumDetectionWidth", s->minimumDetectionWidth());
    add("activeAreas", s->activeAreas());
    add("areaInputDelay", s->areaInputDelay());
    add("auxOutput1", s->auxOutput1());
    add("auxOutput2", s->auxOutput2());
    add("contamiWarningValue", s->contamiWarningValue());
    add("inputModeType", int(s->inputModeType()));
    add("laserOff", settings.laserOffModeSetting()->enabled());
    add("upsideDown", settings.nanoSegDisplaySetting()->enabled());
    const AuxiliarySetting *aux = settings.auxiliarySetting();
    add("dualProtection", aux->dualProtectionEnabled());
    add("warning1", aux->warning1Enabled());
    add("warning2", aux->warning2Enabled());
    add("auxMuting", aux->mutingEnabled());
    for (int p = 0; p < 5; ++p) {
        const auto type = ProtectionType(p);
        const QString n = QString::number(p + 1);
        // Limited to the first two protections, whose records are used here without a null test,
        // unlike in collectWithHubRules.
        if (model != 1 && p < 2) {
            const EDMSetting *edm = settings.edmSetting(type);
            add("edm" + n + ".enabled", edm->enabled());
            add("edm" + n + ".onDelay", edm->onDelay());
            add("edm" + n + ".offDelay", edm->offDelay());
        }
        const InterlockSetting *interlock = settings.interlockSetting(type);
        add("interlock" + n + ".enabled", interlock->enabled());
        add("interlock" + n + ".startRestartMode", int(interlock->startRestartMode()));
        add("interlock" + n + ".delay", interlock->delay());
        add("interlock" + n + ".communicationError", interlock->communicationError());
        add("interlock" + n + ".commErrRestartMode", interlock->commErrRestartMode());
        const MutingSetting *muting = settings.mutingSetting(type);
        add("muting" + n + ".enabled", muting->enabled());
        add("muting" + n + ".inputSequence", muting->inputSequence());
        add("muting" + n + ".inputTimeDifference", muting->inputTimeDifference());
        add("muting" + n + ".maximumMutingPeriod", muting->maximumMutingPeriod());
        add("muting" + n + ".maximumOverridePeriod", muting->maximumOverridePeriod());
    }
    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    add("reference.enabled", reference->enabled());
    add("reference.tolerance", reference->tolerance());
    add("reference.responseTime", int(reference->responseTime()));
    add("areaSequence.enabled", settings.areaSequenceSetting()->enabled());
    // One line per row, so the number of lines depends on the configuration. A row for area 2 with
    // the targets 0, 1, 3 and 4 and the mark set reads areaSequence.2=0,1,3,4 all.
    for (const AreaSequenceDestination &row : settings.areaSequenceSetting()->destination()) {
        QStringList targets;
        for (int area : row.destination())
            targets << QString::number(area);
        add("areaSequence." + QString::number(row.areaId()), targets.join(',') + (row.allAssigned() ? " all" : ""));
    }
    // Without the function the page has no editors, and the hub reads their neutral answers.
    if (hasMasterSlave) {
        const MasterSlaveSetting *ms = settings.masterSlaveSetting();
        add("masterSlave.enabled", ms->enabled());
        add("masterSlave.currentDevice", ms->currentDevice());
        add("masterSlave.slaveCount", ms->slaveCount());
        add("masterSlave.slaveOutputsUsed", ms->slaveOutputsUsed());
        add("masterSlave.rvCompatibleMode", ms->rvCompatibleModeEnabled());
    }
    const EncoderInputSetting *e = settings.encoderInputSetting();
    add("encoder.enabled", e->enabled());
    QStringList pulses;
    for (int pulse : e->encoderPulse())
        pulses << QString::number(pulse);
    add("encoder.pulses", pulses.join(','));
    add("encoder.errorTolerance", e->errorTolerance());
    add("encoder.errorTolerance34", e->errorTolerance34());
    add("encoder.inputE", e->inputEEnabled());
    add("encoder.34Use", e->encoder34Use());
    add("encoder.inputPattern", e->inputPattern());
    add("encoder.rightSide", e->rightSide());
    add("encoder.terminal3", e->encoder3Tarminal());
    add("encoder.terminal4", e->encoder4Tarminal());
    add("encoder.baseLine", e->baseLine());
    add("encoder.patterns", e->patterns().size());
    // A range from -416 to -100 with area 0 becomes -416..-100:0, and ranges are joined by single
    // spaces. The order of the list is kept, so the same ranges in another order count as a
    // difference.
    const auto ranges = [](const QVector<EncoderSpeedArgs> &list) {
        QStringList texts;
        for (const EncoderSpeedArgs &range : list)
            texts << QStringLiteral("%1..%2:%3").arg(range.fromSpeed).arg(range.toSpeed).arg(range.selectArea);
        return texts.join(QLatin1Char(' '));
    };
    for (int i = 0; i < e->patterns().size(); ++i) {
        const EncoderPatternSetting &p = e->patterns().at(i);
        const QString name = QStringLiteral("encoder.pattern%1.").arg(i);
        // The pattern comment is filled in last, so a percent sign inside it cannot be taken for a
        // place marker by a later arg().
        add(name + "kind", QStringLiteral("%1 %2 %3").arg(int(p.type())).arg(p.staticArea()).arg(p.patternComment()));
        add(name + "checks", QStringLiteral("%1 %2 %3").arg(p.checkSpeed()).arg(p.checkIndepend()).arg(p.checkAngularSpeed()));
        add(name + "statics2", QStringLiteral("%1..%2 %3..%4")
                                   .arg(p.independ1_or_Static12_FromSpeed_2Input())
                                   .arg(p.independ1_or_Static12_ToSpeed_2Input())
                                   .arg(p.independ2_FromSpeed_2Input())
                                   .arg(p.independ2_ToSpeed_2Input()));
        // QString reads place markers of up to two digits, so %10 is the tenth value and not the
        // first one followed by a 0.
        add(name + "statics4", QStringLiteral("%1..%2 %3..%4 %5..%6 %7..%8 %9..%10")
                                   .arg(p.static1234_FromSpeed_4Input())
                                   .arg(p.static1234_ToSpeed_4Input())
                                   .arg(p.independ1_FromSpeed_4Input())
                                   .arg(p.independ1_ToSpeed_4Input())
                                   .arg(p.independ2_FromSpeed_4Input())
                                   .arg(p.independ2_ToSpeed_4Input())
                                   .arg(p.independ3_FromSpeed_4Input())
                                   .arg(p.independ3_ToSpeed_4Input())
                                   .arg(p.independ4_FromSpeed_4Input())
                                   .arg(p.independ4_ToSpeed_4Input()));
        add(name + "angular", QStringLiteral("%1..%2").arg(p.staticAngularFromSpeed_4Input()).arg(p.staticAngularToSpeed_4Input()));
        // The divisor count follows the ranges after a slash, so a count that no longer fits its
        // list shows up even when the ranges are unchanged.
        add(name + "speeds", ranges(p.speeds()) + QStringLiteral(" /%1").arg(p.divisorCount_2input()));
        add(name + "speeds4", ranges(p.speeds4Input()) + QStringLiteral(" /%1").arg(p.rowDivisorCount()));
        add(name + "angularSpeeds4", ranges(p.angularSpeeds4Input()) + QStringLiteral(" /%1").arg(p.columnDivisorCount()));
        // Cells of one grid line are separated by spaces and the lines by a bar, so a grid with
        // lines and columns exchanged gives another text unless it is symmetric.
        QStringList grid;
        for (const QList<EncoderSpeedArgs> &line : p.selectAreas4InputAsList())
            grid << ranges(line.toVector());
        add(name + "grid", grid.join(QStringLiteral(" | ")));
    }
    return fields;
}

// The lines of two field lists that differ, as "name: in -> out".
inline QStringList differences(const QStringList &in, const QStringList &out)
{
    // Lines are paired by position, not by name. If one side has an extra area sequence row or
    // pattern, the lines after it are shifted and are reported as well, so the first reported line
    // is the one to look at.
    QStringList result;
    for (int i = 0; i < qMax(in.size(), out.size()); ++i) {
        // Past the end of the shorter list value() gives an empty string, so surplus lines are
        // reported too: one missing from out ends after the arrow, and one missing from in starts
        // with the arrow and shows no name.
        const QString a = in.value(i);
        const QString b = out.value(i);
        // The whole line is compared, name included, but the right side shows just the text after
        // its first equals sign. A delay that went in as 1 and came back as 0 reads edm1.onDelay=1
        // -> 0.
        if (a != b)
            result << a + QStringLiteral(" -> ") + b.section(QLatin1Char('='), 1);
    }
    return result;
}

} // namespace FunctionConfiguration
