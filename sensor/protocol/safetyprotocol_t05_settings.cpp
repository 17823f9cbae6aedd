// Settings replies of the t05 protocol object: each settings block into its record of this
// object's settings, with what the area model needs mirrored into it.

#include "sensor/protocol/safetyprotocol_t05.h"

#include "device/frames/receivedeventargs.h"
#include "device/generators/safetycommandgenerator.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/responsetimesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"

namespace {

// Decodes the settings replies of the scanner into the records behind sensorSettings(), announces
// each result with a signal, and turns finished writes into signals too. A handler that fills a
// record keeps the raw reply, runs init on the record and then takes fixed-width fields off the
// front of its own copy of the data, so the order of the reads is the layout of the reply. The
// sensing reply has to be handled before the area comments and response times, which use the area
// count and, for the times, the dual protection flag it stores. Delay codes pass through the
// generator's tables; without a generator the delay becomes 0.
constexpr int textWidth = 128;
constexpr int protectionKind = 3;
constexpr int warningKind = 4;

// Takes width characters off the front of data and reads them as one hexadecimal number, so a
// two-character field "10" is 16. Data shrinks with each call: a field left out, or read at the
// wrong width, shifts those that follow it.
int hexField(QByteArray &data, int width)
{
    return SafetyProtocol::hexToInt(takeBytes(data, width));
}

// Just the value 1 counts as set; a field holding 0 or 2 gives false.
bool flagField(QByteArray &data, int width = 2)
{
    return hexField(data, width) == 1;
}

// Text fields are Latin-1, as the generators write them; fill blanks around them are cut.
QString textField(QByteArray &data)
{
    return QString::fromLatin1(takeBytes(data, textWidth)).trimmed();
}

// Four groups of 3 decimal digits as "a.b.c.d"; a group that is no number, or a negative
// one, gives 0.
QString addressField(QByteArray &data)
{
    QStringList groups;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Base 10 is meant even with leading zeros: the group "007" gives 7, and the joined text
        // carries no padding.
        const uint value = takeBytes(data, 3).toUInt(&ok, 10);
        groups << QString::number(ok ? value : 0);
    }
    return groups.join(QLatin1Char('.'));
}

} // namespace

void SafetyProtocol_t05::onSensingReadCommandReady(QByteArray data)
{
    // Stored before the parse, because the field reads below consume data piece by piece.
    setLastReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SensingSetting *sensing = settings->sensingSetting();
    sensing->init();
    const int width = readSensingFields(data, sensing);
    const int active = sensing->activeAreas();

    // Kept for later replies: onProjInfoReadCommandReady blanks the comments beyond this count,
    // and applyResponseTimes gives the areas beyond it default times.
    setAreaCount(active);
    AreaTableModel *model = areaModel();
    if (model) {
        model->updateRegionFactory();
        // One row more than there are areas, since areas are addressed from row 1: with 8 active
        // areas the model gets 9 rows and the loops below fill rows 1 to 8.
        model->setItemCount(active + 1);
        model->setMinDetectionWidth(width);
        model->setMutingEnabled(false);
    }
    // Sent before the rest of the reply is parsed, so a directly connected receiver runs while the
    // protection counts and the dual protection flag still have their earlier values.
    emit sensingSettingReady(sensing);

    AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    auxiliary->init();
    // Works on what readSensingFields left in data, so that method must take exactly its own three
    // fields and no more.
    const bool dual = hexField(data, SafetyCommandGenerator::DualProtectionEnable_Size) == 1;
    const int rows = areaRowCount();
    if (dual) {
        // An area has either two protections, or one protection and two warnings.
        // applyResponseTimes looks up regions by the same split, so both places must change
        // together. The bound on rows covers a reply that names more areas than there are rows.
        for (int i = 1; i <= active && i < rows; ++i)
            remoteArea(i)->setProtectionCount(2);
        auxiliary->setDualProtectionEnabled(true);
    } else {
        for (int i = 1; i <= active && i < rows; ++i)
            remoteArea(i)->setProtectionCount(1);
        for (int i = 1; i <= active && i < rows; ++i)
            remoteArea(i)->setWarningCount(2);
        auxiliary->setWarning1Enabled(true);
        auxiliary->setWarning2Enabled(true);
    }
    // applyResponseTimes reads this flag to decide whether the second pair of time lists counts.
    setDualProtectionEnabled(auxiliary->dualProtectionEnabled());
    emit auxiliarySettingReady(auxiliary);
}

void SafetyProtocol_t05::onProjInfoReadCommandReady(QByteArray data, FromAreaType type)
{
    setLastReadData(data);
    // The reply of type 0 alone starts with the three general texts; in other replies the area
    // comments begin at once.
    if (type == 0) {
        GeneralSetting *general = sensorSettings()->generalSetting();
        general->init();
        general->setProductID(readTextField(data));
        general->setDate(readTextField(data));
        general->setUserName(readTextField(data));
        emit generalSettingReady(general);
    }
    const int rows = areaRowCount();
    for (int i = 0; i < 32; ++i) {
        // Read even when no row takes it, as the next comment starts right behind this one.
        const QString comment = readTextField(data);
        // The numeric value of type is the row offset: for type 0, the 32 comments go to rows 1 to
        // 32.
        const int row = i + type + 1;
        if (row < rows)
            remoteArea(row)->setComment(i < areaCount() ? comment : QString());
    }
}

// Reads one row of the sequence matrix, a flag for each column, and appends an entry to table if
// at least one other area is a destination. Rows without destinations leave no entry, so table may
// be shorter than the matrix and an entry is identified by its area id, not by its position.
void SafetyProtocol_t05::readSequenceRow(QByteArray &data, int source, int columns, int width,
                                         QVector<AreaSequenceDestination> &table)
{
    QVector<int> destinations;
    for (int column = 0; column < columns; ++column) {
        // The field is read first in the condition on purpose: testing column against source first
        // would skip the read on the area's own column and shift the rest of the matrix.
        if (hexField(data, width) == 1 && column != source)
            destinations.append(column);
    }
    if (destinations.isEmpty())
        return;
    AreaSequenceDestination entry;
    entry.setAreaId(source);
    entry.setDestination(destinations);
    // The area itself never counts, so all assigned means one less than the columns: 31
    // destinations out of 32.
    if (destinations.size() == columns - 1)
        entry.setAllAssigned(true);
    table.append(entry);
}

void SafetyProtocol_t05::onAreaSeqReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    AreaSequenceSetting *sequence = sensorSettings()->areaSequenceSetting();
    sequence->init();
    sequence->setAreaCount(32);
    sequence->setEnabled(flagField(data));
    QVector<AreaSequenceDestination> table;
    // All 32 rows are read whatever the number of active areas. Ids here count from 0, unlike the
    // area rows of the model, which the other handlers address from 1.
    for (int source = 0; source < 32; ++source)
        readSequenceRow(data, source, 32, SafetyCommandGenerator::AreaSequence_Size, table);
    sequence->setDestination(table);
    emit areaSequenceReady(sequence, 0);
}

void SafetyProtocol_t05::onAreaSeq2ReadCommandReady(QByteArray, FromAreaType)
{
}

void SafetyProtocol_t05::onEdmReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SafetyCommandGenerator *codes = generator();
    for (int k = 0; k < 2; ++k) {
        EDMSetting *edm = settings->edmSetting(ProtectionType(k));
        edm->init();
        edm->setEnabled(flagField(data, SafetyCommandGenerator::Enable_Size));
        // Both codes are read into locals first, so they are consumed in reply order even when
        // there is no generator to convert them.
        const int on = hexField(data, SafetyCommandGenerator::EDMDelay_Size);
        const int off = hexField(data, SafetyCommandGenerator::EDMDelay_Size);
        edm->setOnDelay(codes ? codes->convertEdmOnDelay(on, SafetyCommandGenerator::Sensor_To_Application) : 0);
        edm->setOffDelay(codes ? codes->convertEdmOffDelay(off, SafetyCommandGenerator::Sensor_To_Application) : 0);
        settings->setEdmSetting(ProtectionType(k), edm);
    }
    emit edmReady(settings->edmSettings());
}

// Reads the interlock group of each of the two protection types. A group holds two enable codes
// and a delay code; pairedMode decides which restart mode the pair of codes stands for, so a
// caller can supply its own mapping.
void SafetyProtocol_t05::readInterlockGroups(QByteArray &data, const std::function<int(int, int)> &pairedMode)
{
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SafetyCommandGenerator *codes = generator();
    for (int k = 0; k < 2; ++k) {
        InterlockSetting *interlock = settings->interlockSetting(ProtectionType(k));
        interlock->init();
        const int a = hexField(data, SafetyCommandGenerator::RestartInterlockEnable_Size);
        const int b = hexField(data, SafetyCommandGenerator::RestartInterlockEnable_Size);
        // One nonzero code is enough to enable the interlock, while the mode depends on both.
        interlock->setEnabled(a != 0 || b != 0);
        interlock->setStartRestartMode(InterlockSetting::SRMode(pairedMode(a, b)));
        const int delay = hexField(data, SafetyCommandGenerator::RestartDelay_Size);
        interlock->setDelay(codes ? codes->convertInterlockDelay(delay, SafetyCommandGenerator::Sensor_To_Application) : 0);
        settings->setInterlockSetting(ProtectionType(k), interlock);
    }
}

void SafetyProtocol_t05::onInterlockReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    // Mode 1 needs both codes nonzero: the pair 1 and 0 gives an enabled interlock in mode 0, the
    // pair 1 and 1 an enabled one in mode 1.
    readInterlockGroups(data, [](int a, int b) { return a != 0 && b != 0 ? 1 : 0; });
    emit interlockReady(sensorSettings()->interlockSettings());
}

void SafetyProtocol_t05::onRefMoniReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    reference->init();
    const bool enabled = flagField(data, SafetyCommandGenerator::Enable_Size);
    reference->setEnabled(enabled);
    // With the monitor off, the tolerance is not read and the record keeps what init left there.
    if (enabled) {
        reference->setTolerance(hexField(data, SafetyCommandGenerator::ReferenceTolerance_Size));
        readReferenceMonitorTail(data, reference);
    }
    setReferenceMonitorEnabled(enabled);
    emit referenceMonitorReady(reference);
}

void SafetyProtocol_t05::onMutingReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    SafetyCommandGenerator *codes = generator();
    // Applies one of the generator's conversion tables, passed as a member function pointer. The
    // code is read as an argument of the call, so its field is consumed even when there is no
    // generator and the result is 0.
    auto convert = [codes](int code, int (SafetyCommandGenerator::*table)(int, SafetyCommandGenerator::Direction)) {
        return codes ? (codes->*table)(code, SafetyCommandGenerator::Sensor_To_Application) : 0;
    };
    bool anyEnabled = false;
    for (int k = 0; k < 2; ++k) {
        MutingSetting *muting = settings->mutingSetting(ProtectionType(k));
        muting->init();
        muting->setEnabled(flagField(data, SafetyCommandGenerator::Enable_Size));
        muting->setInputSequence(hexField(data, SafetyCommandGenerator::MutingSequence_Size));
        muting->setInputTimeDifference(
            convert(hexField(data, SafetyCommandGenerator::MutingInputInterval_Size), &SafetyCommandGenerator::convertMutingInputTime));
        muting->setMaximumMutingPeriod(
            convert(hexField(data, SafetyCommandGenerator::MaxMutingPeriod_Size), &SafetyCommandGenerator::convertMaxMutingPeriod));
        muting->setMaximumOverridePeriod(
            convert(hexField(data, SafetyCommandGenerator::MaxOverridePeriod_Size), &SafetyCommandGenerator::convertMaxOverridePeriod));
        settings->setMutingSetting(ProtectionType(k), muting);
        // Muting on for one protection type is enough to keep the common switch below on.
        anyEnabled = anyEnabled || muting->enabled();
    }
    // The muting block is written only with muting switched on: a configuration read back
    // keeps it on, or writing it again would clear the scanner's muting.
    if (AuxiliarySetting *auxiliary = settings->auxiliarySetting())
        auxiliary->setMutingEnabled(anyEnabled);
    setMutingSettings(settings->mutingSettings());
    emit mutingReady(settings->mutingSettings());
}

void SafetyProtocol_t05::onMasSlaReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    MasterSlaveSetting *masterSlave = sensorSettings()->masterSlaveSetting();
    masterSlave->init();
    const bool enabled = flagField(data, SafetyCommandGenerator::Enable_Size);
    masterSlave->setEnabled(enabled);
    // The device number, slave count and output flag are taken from the reply only with
    // master-slave operation on; otherwise they stay as init left them.
    if (enabled) {
        masterSlave->setCurrentDevice(hexField(data, SafetyCommandGenerator::MasterOrSlaveNumber_Size));
        masterSlave->setSlaveCount(hexField(data, SafetyCommandGenerator::SlaveCount_Size));
        masterSlave->setSlaveOutputsUsed(flagField(data, SafetyCommandGenerator::SlaveOutputEnable_Size));
        readMasterSlaveTail(data, masterSlave);
    }
    if (AreaTableModel *model = areaModel()) {
        // Passed on in the disabled case as well, so that the model does not keep the state of an
        // earlier, enabled configuration.
        model->setMasterSlaveEnabled(masterSlave->enabled());
        model->setMasterSlaveCurrentDevice(masterSlave->currentDevice());
        model->setMasterSlave_SlaveOutputsUsed(masterSlave->slaveOutputsUsed());
        model->setMasterSlave_RVCompatibleModeEnabled(masterSlave->rvCompatibleModeEnabled());
    }
    // The same state goes to the shared plugins manager, which must agree with the area model
    // whether or not a model is present.
    PluginsManager *profiles = PluginsManager::instance();
    profiles->setMasterSlaveEnabled(masterSlave->enabled());
    profiles->setCurrentDevice(masterSlave->currentDevice());
    profiles->setSlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    emit masterSlaveReady(masterSlave);
}

void SafetyProtocol_t05::onAddressReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    IPAddressSetting *address = sensorSettings()->ipAddressSetting();
    address->init();
    // Address, subnet mask and gateway follow one another as 12 digits each, so these three calls
    // cannot be reordered.
    address->setIpAddress(addressField(data));
    address->setSubnetMask(addressField(data));
    address->setDefaultGateway(addressField(data));
    readAddressTail(data, address);
    emit addressReady(address);
}

// Takes the three leading fields of the sensing reply and leaves the rest in data for the caller.
// The detection width is also returned, because the caller hands it to the area model.
int SafetyProtocol_t05::readSensingFields(QByteArray &data, SensingSetting *sensing)
{
    SafetyCommandGenerator *codes = generator();
    const int width = hexField(data, SafetyCommandGenerator::MinDetectionWidth_Size);
    const int active = hexField(data, SafetyCommandGenerator::MaxUserArea_Size);
    const int delayCode = hexField(data, SafetyCommandGenerator::InputDelay_Size);
    sensing->setMinimumDetectionWidth(width);
    sensing->setActiveAreas(active);
    sensing->setAreaInputDelay(codes ? codes->convertInputDelay(delayCode, SafetyCommandGenerator::Sensor_To_Application) : 0);
    return width;
}

QString SafetyProtocol_t05::readTextField(QByteArray &data)
{
    return textField(data);
}

void SafetyProtocol_t05::readReferenceMonitorTail(QByteArray &, ReferenceMonitorSetting *)
{
}

void SafetyProtocol_t05::readMasterSlaveTail(QByteArray &, MasterSlaveSetting *)
{
}

void SafetyProtocol_t05::readAddressTail(QByteArray &, IPAddressSetting *)
{
}

// Spreads the response times over the regions of the areas. The data holds four lists of areas
// values each: off and on times of the first protection, then off and on times of the second. With
// 32 areas, the on time of the first area is therefore value 32, counting from 0.
void SafetyProtocol_t05::applyResponseTimes(QByteArray data, int areas)
{
    QVector<int> lists[4];
    const int counted = areaCount();
    const bool dual = isDualProtectionEnabled();
    for (int list = 0; list < 4; ++list) {
        const bool off = list % 2 == 0;
        for (int i = 0; i < areas; ++i) {
            // Read before it is known whether the value is used, as unused places still take up
            // room in the data.
            const int value = hexField(data, SafetyCommandGenerator::ResponseTime_Size);
            // Areas beyond the active count, and the second pair of lists without dual protection,
            // get the default times instead of what the reply holds.
            const bool used = i < counted && (list < 2 || dual);
            lists[list].append(used ? value
                                    : off ? ResponseTimeSetting::DEFAULT_AREA_RESPONSE_OFF
                                          : ResponseTimeSetting::DEFAULT_AREA_RESPONSE_ON);
        }
    }
    // A region the area does not have (the second protection of a single-protection area)
    // is skipped.
    auto apply = [](RegionObject *region, int off, int on) {
        if (!region)
            return;
        region->setOffDelay(off);
        region->setOnDelay(on);
    };
    const int rows = areaRowCount();
    // List index i belongs to row i + 1, hence the bound of rows - 1: with 9 rows, i runs from 0
    // to 7 and reaches rows 1 to 8.
    for (int i = 0; i < areas && i < rows - 1; ++i) {
        const QSharedPointer<AreaObject> area = remoteArea(i + 1);
        if (!area)
            continue;
        apply(area->findRegionObject(protectionKind, 0), lists[0][i], lists[1][i]);
        if (dual) {
            apply(area->findRegionObject(protectionKind, 1), lists[2][i], lists[3][i]);
        } else {
            // A single-protection area has no times of its own for its warnings; both take those
            // of the first protection.
            apply(area->findRegionObject(warningKind, 0), lists[0][i], lists[1][i]);
            apply(area->findRegionObject(warningKind, 1), lists[0][i], lists[1][i]);
        }
    }
    emit responseTimeReady();
}

void SafetyProtocol_t05::onRespTimeReadCommandDone(QByteArray data)
{
    setLastReadData(data);
    applyResponseTimes(data, 32);
}

void SafetyProtocol_t05::onConfigurationIdReadCommandReady(QByteArray)
{
}

void SafetyProtocol_t05::onAuxiliaryOutputReadCommandReady(QByteArray)
{
}

// Announces a finished write by the block number in the first two characters of the header. The
// data is recorded as last written before the header is checked, so this happens for an unreadable
// header too, which is then reported through errorDetected.
void SafetyProtocol_t05::onSettingWriteCommandDone(SafetyProtocolCommand::SendData sendData)
{
    setLastWrittenData(sendData.data);
    // The block number is hexadecimal: 09 (IP address) and 0A onwards are blocks of their own.
    bool ok = false;
    const int block = sendData.header.left(2).toInt(&ok, 16);
    if (!ok) {
        emit errorDetected(QString(), ReceivedEventArgs(sendData.header, sendData.data), QByteArray("Unknown command"));
        return;
    }
    switch (block) {
    case 0:
        emit sensingSettingWrote();
        break;
    case 1:
        emit generalSettingAndAreaInfoWrote();
        break;
    case 2:
        emit areaSequenceSettingWrote();
        break;
    case 3:
        emit edmSettingWrote();
        break;
    case 4:
        emit interlockSettingWrote();
        break;
    case 5:
        emit referenceMonitorSettingWrote();
        break;
    case 6:
        emit mutingSettingWrote();
        break;
    case 7:
        emit masterSlaveSettingWrote();
        break;
    case 8:
        emit encoderInputSettingWrote();
        break;
    // Blocks from 9 on end here without a signal.
    default:
        break;
    }
}

void SafetyProtocol_t05::onRespTimeWriteCommandDone(SafetyProtocolCommand::SendData sendData)
{
    setLastWrittenData(sendData.data);
    emit responseTimeWrote();
}
