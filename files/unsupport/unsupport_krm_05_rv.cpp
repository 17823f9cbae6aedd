/*
 * Binds the check interface of AbstractCheckUnSupportSettings to the shared functions in
 * UnSupportChecks and returns each quint64 result unchanged. Up to checkSlaveAuxiliaryOutput the
 * checks come in pairs: one overload takes the settings editor, the other the settings record with
 * the area list. From checkEdmDelay on there is only the record form. What this class adds is the
 * choice of shared function, of the data it gets and, for two checks, of a fixed argument. The
 * checks keep no state here and do not call one another, so this code asks for no order between
 * them.
 */
#include "files/unsupport/unsupport_krm_05_rv.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_KRM_05_RV::UnSupport_KRM_05_RV(QObject *parent)
    : AbstractCheckUnSupportSettings(parent)
{
}

UnSupport_KRM_05_RV::~UnSupport_KRM_05_RV() = default;

int UnSupport_KRM_05_RV::versionType() const
{
    return -1;
}

// MZC answers 1 here, while versionType is -1 in both classes, so only this value tells the two
// apart.
int UnSupport_KRM_05_RV::sensorModel() const
{
    return 0;
}

// The 2 has to stay equal to the one in the record overload below; with different values the
// editor and a stored configuration would be checked with different arguments.
quint64 UnSupport_KRM_05_RV::checkMinDetectionWidth(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::minDetectionWidth(editor, 2);
}

// The area list is left unnamed because this check needs the settings record alone; a null list
// therefore makes no difference here. The same holds for the other overloads that leave that
// parameter unnamed.
quint64 UnSupport_KRM_05_RV::checkMinDetectionWidth(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::minDetectionWidth(settings, 2);
}

// The argument list picks the overload: one editor pointer leads here, a settings record with an
// area list leads to the next method. A subclass that redeclares only one of the two hides the
// other for calls made through the subclass type, unless it adds a using declaration.
quint64 UnSupport_KRM_05_RV::checkDualProtectionMasterSlave(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::dualProtectionMasterSlave(editor);
}

quint64 UnSupport_KRM_05_RV::checkDualProtectionMasterSlave(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::dualProtectionMasterSlave(settings);
}

quint64 UnSupport_KRM_05_RV::checkLaserOffMode(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::laserOffMode(editor);
}

// The settings pointer is passed on without a null test, as in the other record overloads, so what
// a null does is decided in UnSupportChecks.
quint64 UnSupport_KRM_05_RV::checkLaserOffMode(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::laserOffMode(settings);
}

quint64 UnSupport_KRM_05_RV::checkUpsideDown(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::upsideDown(editor);
}

quint64 UnSupport_KRM_05_RV::checkUpsideDown(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::upsideDown(settings);
}

quint64 UnSupport_KRM_05_RV::checkErrorTolerance(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::errorTolerance(editor);
}

quint64 UnSupport_KRM_05_RV::checkErrorTolerance(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::errorTolerance(settings);
}

quint64 UnSupport_KRM_05_RV::checkEncoderVelocity(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::encoderVelocity(editor);
}

quint64 UnSupport_KRM_05_RV::checkEncoderVelocity(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::encoderVelocity(settings);
}

quint64 UnSupport_KRM_05_RV::checkReferenceResponseTime(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::referenceResponseTime(editor);
}

quint64 UnSupport_KRM_05_RV::checkReferenceResponseTime(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::referenceResponseTime(settings);
}

quint64 UnSupport_KRM_05_RV::checkInputE(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::inputE(editor);
}

quint64 UnSupport_KRM_05_RV::checkInputE(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::inputE(settings);
}

quint64 UnSupport_KRM_05_RV::checkAuxiliaryOutput(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::auxiliaryOutput(editor);
}

quint64 UnSupport_KRM_05_RV::checkAuxiliaryOutput(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::auxiliaryOutput(settings);
}

quint64 UnSupport_KRM_05_RV::checkCommunicationError(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::communicationError(editor);
}

quint64 UnSupport_KRM_05_RV::checkCommunicationError(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::communicationError(settings);
}

quint64 UnSupport_KRM_05_RV::checkIndependentCheck(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::independentCheck(editor);
}

quint64 UnSupport_KRM_05_RV::checkIndependentCheck(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::independentCheck(settings);
}

quint64 UnSupport_KRM_05_RV::checkDualProtectionEncoder(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::dualProtectionEncoder(editor);
}

quint64 UnSupport_KRM_05_RV::checkDualProtectionEncoder(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::dualProtectionEncoder(settings);
}

quint64 UnSupport_KRM_05_RV::checkEncoderInput34(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::encoderInput34(editor);
}

quint64 UnSupport_KRM_05_RV::checkEncoderInput34(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::encoderInput34(settings);
}

quint64 UnSupport_KRM_05_RV::checkScanSkipCount(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::scanSkipCount(editor);
}

// Works from the area list instead of the settings record, which stays unnamed: a caller has to
// supply the areas to be checked even when only the settings have changed.
quint64 UnSupport_KRM_05_RV::checkScanSkipCount(SafetySensorSettings *, AreaList *areas)
{
    return UnSupportChecks::scanSkipCount(areas);
}

quint64 UnSupport_KRM_05_RV::checkRainFilter(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::rainFilter(editor);
}

// Like the scan skip count, this is looked up in the areas, so the settings argument has no
// influence on the result.
quint64 UnSupport_KRM_05_RV::checkRainFilter(SafetySensorSettings *, AreaList *areas)
{
    return UnSupportChecks::rainFilter(areas);
}

quint64 UnSupport_KRM_05_RV::checkContamiWarning(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::contamiWarning(editor);
}

quint64 UnSupport_KRM_05_RV::checkContamiWarning(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::contamiWarning(settings);
}

quint64 UnSupport_KRM_05_RV::checkAreaMinDetectionWidth(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::areaMinDetectionWidth(editor);
}

// Needs both arguments, since the shared check is given the settings record together with the
// areas. The two should belong to the same configuration, or the result describes a mixture.
quint64 UnSupport_KRM_05_RV::checkAreaMinDetectionWidth(SafetySensorSettings *settings, AreaList *areas)
{
    return UnSupportChecks::areaMinDetectionWidth(settings, areas);
}

quint64 UnSupport_KRM_05_RV::checkEdm(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::edm(editor);
}

quint64 UnSupport_KRM_05_RV::checkEdm(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::edm(settings);
}

quint64 UnSupport_KRM_05_RV::checkRVCompatibleMode(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::rvCompatibleMode(editor);
}

quint64 UnSupport_KRM_05_RV::checkRVCompatibleMode(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::rvCompatibleMode(settings);
}

quint64 UnSupport_KRM_05_RV::checkFixedInputMode(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::fixedInputMode(editor);
}

// The areas go along with the settings here, although the neighbouring checks for the compatible
// mode and TCP retransmission use the record alone.
quint64 UnSupport_KRM_05_RV::checkFixedInputMode(SafetySensorSettings *settings, AreaList *areas)
{
    return UnSupportChecks::fixedInputMode(settings, areas);
}

quint64 UnSupport_KRM_05_RV::checkTcpReTransmission(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::tcpReTransmission(editor);
}

quint64 UnSupport_KRM_05_RV::checkTcpReTransmission(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::tcpReTransmission(settings);
}

quint64 UnSupport_KRM_05_RV::checkSlaveAuxiliaryOutput(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::slaveAuxiliaryOutput(editor);
}

quint64 UnSupport_KRM_05_RV::checkSlaveAuxiliaryOutput(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::slaveAuxiliaryOutput(settings);
}

// From here on the checks have no editor overload in this class, so they are reached with a
// settings record and an area list. MZC replaces this one with a plain 0.
quint64 UnSupport_KRM_05_RV::checkEdmDelay(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::edmDelay(settings);
}

quint64 UnSupport_KRM_05_RV::checkAreaInputDelay(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::areaInputDelay(settings);
}

quint64 UnSupport_KRM_05_RV::checkInterlockDelay(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::interlockDelay(settings);
}

// Separate from checkScanSkipCount, though both read just the areas: each calls its own shared
// function, so running one does not give the result of the other.
quint64 UnSupport_KRM_05_RV::checkScanSkipCountRange(SafetySensorSettings *, AreaList *areas)
{
    return UnSupportChecks::scanSkipCountRange(areas);
}

quint64 UnSupport_KRM_05_RV::checkEncoderUseType(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::encoderUseType(settings);
}

quint64 UnSupport_KRM_05_RV::checkMutingSetting(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::mutingSetting(settings);
}

// The 0 is the argument that sets this class apart from MZC, which calls the same shared function
// with 3. A change inside that function therefore reaches both.
quint64 UnSupport_KRM_05_RV::checkStartRestartMode(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::startRestartMode(settings, 0);
}

// Runs in addition to checkReferenceResponseTime, which calls a different shared function on the
// same record; neither result includes the other.
quint64 UnSupport_KRM_05_RV::checkReferenceResponseTimeRange(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::referenceResponseTimeRange(settings);
}

quint64 UnSupport_KRM_05_RV::checkLaserOffArea(SafetySensorSettings *settings, AreaList *areas)
{
    return UnSupportChecks::laserOffArea(settings, areas);
}

// Takes settings and areas together; MZC overrides it to return 0 and looks at neither.
quint64 UnSupport_KRM_05_RV::checkAreaOperationMode(SafetySensorSettings *settings, AreaList *areas)
{
    return UnSupportChecks::areaOperationMode(settings, areas);
}

quint64 UnSupport_KRM_05_RV::checkReferenceTolerance(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::referenceTolerance(settings);
}

quint64 UnSupport_KRM_05_RV::checkEncoderNumbers(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::encoderNumbers(settings);
}
