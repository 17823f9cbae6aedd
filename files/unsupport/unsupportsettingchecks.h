#pragma once

#include "model/definitions/abstractcheckunsupportsettings.h"

// The bodies of the unsupported-settings checks. The checker classes of each model and
// firmware run the ones their firmware needs. Each corrects what it finds and returns its
// flag bits (AbstractCheckUnSupportSettings), 0 when it changed nothing. Editor forms work on
// the edit flow's pages; project forms on a settings record and an area list, either of which
// may be null (the checks that need it then change nothing). Values are the records' enum
// indexes.
namespace UnSupportChecks {

using Editor = UnSupportSettingsEditor;
using Settings = AbstractCheckUnSupportSettings::SafetySensorSettings;
using AreaList = AbstractCheckUnSupportSettings::AreaList;

// Firmware limits of the checks.
enum : int {
    MaxErrorTolerance = 45,
    DefaultFromSpeed = -2000,
    DefaultToSpeed = 2000,
    DefaultTcpReTransmissionTime = 200,
    // The retransmission times the General page's box takes where the firmware has one.
    MinTcpReTransmissionTime = 10,
    MaxTcpReTransmissionTime = 255,
    // The muting choices every definition's muting page offers, counted from 0, and the
    // choice it gives a field by default.
    MutingInputSequences = 2,
    MutingInputTimeDifferences = 4,
    MutingPeriods = 4,
    MutingOverridePeriods = 3,
    DefaultMutingInputSequence = 0,
    DefaultMutingInputTimeDifference = 1,
    DefaultMutingPeriod = 0,
    DefaultMutingOverridePeriod = 0,
    // The start/restart modes an interlock entry names (the older RV firmware's page shows
    // the last of them as the mode its scanner takes), and the page's default.
    StartRestartModes = 3,
    DefaultStartRestartMode = 0,
    DefaultCommErrRestartMode = 0,
    // The reference monitor's response times.
    ReferenceResponseTimes = 2,
    // The master/slave page's current devices, counted from 0, and slave counts, counted from 1.
    MasterSlaveDevices = 4,
    MasterSlaveMaxSlaveCount = 3,
    DefaultCurrentDevice = 0,
    DefaultSlaveCount = 1,
    // The minimum detection widths the RV and MZC sensing pages offer, and their default.
    MinDetectionWidths = 4,
    DefaultMinDetectionWidth = 0,
    // The FSoE slave addresses the General page takes, and the one it gives by default.
    LowestSlaveAddress = 1,
    HighestSlaveAddress = 0xFFFF,
    DefaultSlaveAddress = 1,
    // The reference monitor tolerances the reference monitor page's box takes, and its default.
    MinReferenceTolerance = 100,
    MaxReferenceTolerance = 10000,
    DefaultReferenceTolerance = 100,
    // The encoder pulse counts, error tolerances and base lines the encoder page's boxes take,
    // and the values the encoder record gives by default.
    MinEncoderPulse = 50,
    MaxEncoderPulse = 1000,
    DefaultEncoderPulse = 50,
    MinEncoderErrorTolerance = 0,
    MaxEncoderErrorTolerance = 80,
    DefaultEncoderErrorTolerance = 0,
    MinEncoderBaseLine = 10,
    MaxEncoderBaseLine = 500,
    DefaultEncoderBaseLine = 100,
    // The width every area and the sensing record fall back to when the areas disagree.
    FallbackMinDetectionWidth = 2,
};

// Minimum detection width above the limit -> the limit (2: 70 mm flag, 3: 150 mm flag).
quint64 minDetectionWidth(Editor *editor, int limit);
quint64 minDetectionWidth(Settings *settings, int limit);
quint64 dualProtectionMasterSlave(Editor *editor);
quint64 dualProtectionMasterSlave(Settings *settings);
quint64 laserOffMode(Editor *editor);
quint64 laserOffMode(Settings *settings);
quint64 upsideDown(Editor *editor);
quint64 upsideDown(Settings *settings);
quint64 errorTolerance(Editor *editor);
quint64 errorTolerance(Settings *settings);
// The editor form only reports; the project form resets the outer bounds of every encoder
// pattern.
quint64 encoderVelocity(Editor *editor);
quint64 encoderVelocity(Settings *settings);
quint64 referenceResponseTime(Editor *editor);
quint64 referenceResponseTime(Settings *settings);
quint64 inputE(Editor *editor);
quint64 inputE(Settings *settings);
quint64 auxiliaryOutput(Editor *editor);
quint64 auxiliaryOutput(Settings *settings);
quint64 communicationError(Editor *editor);
quint64 communicationError(Settings *settings);
quint64 independentCheck(Editor *editor);
quint64 independentCheck(Settings *settings);
quint64 dualProtectionEncoder(Editor *editor);
quint64 dualProtectionEncoder(Settings *settings);
quint64 ethernet(Editor *editor);
quint64 ethernet(Settings *settings);
quint64 encoderInput34(Editor *editor);
quint64 encoderInput34(Settings *settings);
quint64 scanSkipCount(Editor *editor);
quint64 scanSkipCount(AreaList *areas);
quint64 rainFilter(Editor *editor);
quint64 rainFilter(AreaList *areas);
// Silent: always 0.
quint64 contamiWarning(Editor *editor);
quint64 contamiWarning(Settings *settings);
// The common minimum detection width of the areas: the RV and MZC form applies it to the
// Function page or the sensing record and flags a disagreement (areas and record then 2).
quint64 areaMinDetectionWidth(Editor *editor);
quint64 areaMinDetectionWidth(Settings *settings, AreaList *areas);
// The RVA form: the page or the record takes the common width, 2 when the areas differ; the
// areas stay as they are and nothing is flagged.
quint64 areaMinDetectionWidthSilent(Editor *editor);
quint64 areaMinDetectionWidthSilent(Settings *settings, AreaList *areas);
quint64 edm(Editor *editor);
quint64 edm(Settings *settings);
// Silent: every area back to 1081 steps, factor 1, 1440 total steps.
quint64 areaSteps(AreaList *areas);
quint64 rvCompatibleMode(Editor *editor);
quint64 rvCompatibleMode(Settings *settings);
quint64 fixedInputMode(Editor *editor);
// Pair input mode; the active areas and the area list are cut to what pair input selects.
quint64 fixedInputMode(Settings *settings, AreaList *areas = nullptr);
// EDM delays of the first two protections outside the three delays each offers: the default.
quint64 edmDelay(Settings *settings);
// Area input delay outside the five delays the sensing page offers: the default.
quint64 areaInputDelay(Settings *settings);
// Interlock delays of the entries a file keeps outside the six delays offered: the default.
quint64 interlockDelay(Settings *settings);
// Scan skip counts of the areas outside the counts the regions page offers: the default.
quint64 scanSkipCountRange(AreaList *areas);
// Encoder pattern use types outside the three the encoder page offers: not used.
quint64 encoderUseType(Settings *settings);
// Muting input sequences, input time differences, maximum muting periods and maximum override
// periods of every protection outside the choices the muting page offers: the page's default.
quint64 mutingSetting(Settings *settings);
// Start/restart modes of every interlock entry outside those the interlock page knows, and,
// where commErrRestartModes is above 0, communication-error restart modes outside the first
// commErrRestartModes: the page's default.
quint64 startRestartMode(Settings *settings, int commErrRestartModes);
// A reference monitor response time outside the two the reference monitor page offers: 1 s.
quint64 referenceResponseTimeRange(Settings *settings);
// Minimum detection widths of the sensing record and of every area's protection regions
// outside the widths the sensing page offers: the page's default, for the areas and the record
// alike. Runs after the areas' common width reached the record.
quint64 minDetectionWidthRange(Settings *settings, AreaList *areas, int widths);
// A current device or slave count outside the choices the master/slave page offers: the page's
// default.
quint64 masterSlaveSetting(Settings *settings);
// Laser-off mode naming an area beyond those the open keeps (the areas of the list, or the
// active areas without any), or none at all: the mode goes off.
quint64 laserOffArea(Settings *settings, AreaList *areas);
// Numbered areas laid out for the other operation mode than the dual protection setting names:
// their regions are changed to the setting's mode.
quint64 areaOperationMode(Settings *settings, AreaList *areas);
// An FSoE slave address outside the addresses the General page takes: the default.
quint64 slaveAddress(Settings *settings);
// A reference monitor tolerance outside the tolerances the reference monitor page takes: the
// default.
quint64 referenceTolerance(Settings *settings);
// Encoder pulse counts, error tolerances and the base line outside what the encoder page's
// boxes take: the defaults.
quint64 encoderNumbers(Settings *settings);
quint64 tcpReTransmission(Editor *editor);
quint64 tcpReTransmission(Settings *settings);
// A retransmission time outside the times the General page's box takes: the default.
quint64 tcpReTransmissionRange(Settings *settings);
quint64 slaveAuxiliaryOutput(Editor *editor);
quint64 slaveAuxiliaryOutput(Settings *settings);

} // namespace UnSupportChecks
