/*
 * Translates most settings records of a SafetySensorSettings aggregate into the text sections of a
 * project file and back. Writing goes through a ProjectLineWriter in two passes, because the
 * encoder and area sequence sections are written between them. Each reader fetches a record from
 * the aggregate, lets the line source call a lambda for the keys of its section, changes the
 * record through that pointer and then passes it to the aggregate's setter. No state is kept here
 * between calls. Writer and reader share no table of keys: some names are literals and others come
 * from ProjectFileMaps, so a renamed key must be changed on both sides or its value no longer
 * reads back.
 */
#include "files/project/projectsettingssections.h"

#include "files/project/projectfilemaps.h"
#include "files/project/projectlinesource.h"
#include "files/project/projectlinewriter.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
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
#include "model/records/sensortypeinformation.h"

#include <QStringList>

using SafetyData::SafetySensorSettings;

namespace {

// Takes a plain pointer, so it also serves slaveAddressKey, which QStringLiteral could not take
// because it needs a literal in place. Keys must stay within Latin-1, the encoding in which the
// project file stores its lines.
QString lit(const char *text)
{
    return QString::fromLatin1(text);
}

// Reads back what keyFlag wrote; readers use it for on/off values so that they all follow the one
// parsing rule of the line source.
bool flagOf(const QString &value)
{
    return ProjectLineSource::parseBool(value);
}

// Makes no range check of its own: the parsed number goes on to the record's setter, or into an
// enum cast, as it is.
int intOf(const QString &value)
{
    return ProjectLineSource::parseInt(value);
}

// The FSoE slave address of an MZC: kept beside the other General values. Files of the other
// models carry no such line; a file without it, or with no address in it, keeps the record's
// default address. An address the General page cannot take is kept as read: the project's
// checks put it back to the default and say so.
const char *const slaveAddressKey = "SlaveAddress";

// The index of an indexed interlock or muting key ("INTERLOCK3 Delay"), or -1 when the line is
// not one; words receives the key's words.
int protectionIndex(const QString &keyText, const QString &prefix, QStringList &words)
{
    // Empty parts are skipped, so extra blanks between the words do not shift them: the field name
    // is at position 1 whenever there is one. The list is filled even when the result is -1.
    words = keyText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The empty test must come first, since first() may not be called on an empty list. The prefix
    // comparison is case-sensitive.
    if (words.isEmpty() || !words.first().startsWith(prefix))
        return -1;
    // back() needs a non-empty string, which holds because empty parts were skipped above. A bare
    // prefix without a digit ends in a letter and gives -1.
    const QChar last = words.first().back();
    if (last < QLatin1Char('0') || last > QLatin1Char('9'))
        return -1;
    // The distance from '0' is the index: '3' is 51 and '0' is 48, which gives 3. Only this one
    // character is used, so an index is limited to 0 to 9.
    const int index = last.unicode() - '0';
    // A digit past the stored entries counts as no index: "INTERLOCK7" gives 7, which is not below
    // 5, so the result is -1 and the readers skip the line.
    return index < ProjectSettingsSections::StoredProtections ? index : -1;
}

// The model and version codes come from the caller, not from the record. readGeneral has no branch
// for these two keys, so they are written but not taken back into the settings.
void writeGeneral(ProjectLineWriter &out, const GeneralSetting &general, int modelCode, int versionCode)
{
    out.line(ProjectFileMaps::section("general"));
    out.keyText(lit("Sensor Name"), general.sensorModel());
    out.keyValue(lit("Sensor Model"), modelCode);
    out.keyValue(lit("Sensor Version"), versionCode);
    out.keyText(lit("User Name"), general.userName());
    out.keyText(lit("Application Version"), general.appVersion());
    out.keyText(lit("ProductID"), general.productID());
    out.keyText(lit("Date"), general.date());
    out.keyText(ProjectFileMaps::key("configId"), general.configurationID());
    out.keyText(ProjectFileMaps::key("configIdNoFull"), general.configurationIDNotFull());
    // Decided by the model code passed in, not by the record. The reader makes no such test and
    // takes the address from whichever file carries the line.
    if (modelCode == SensorTypeInformation::MZC)
        out.keyValue(lit(slaveAddressKey), general.slaveAddress());
}

// The header is written even when no entry follows, since a missing record skips only its own
// three lines.
void writeEdm(ProjectLineWriter &out, const SafetySensorSettings &settings)
{
    out.line(ProjectFileMaps::section("edm"));
    for (int n = 0; n < SafetySensorSettings::EdmCount; ++n) {
        const EDMSetting *edm = settings.edmSetting(ProtectionType(n));
        if (!edm)
            continue;
        // readEdm compares against a literal "EDM" plus the number, so the text the map gives for
        // "edm" must stay the same as that literal.
        const QString name = ProjectFileMaps::key("edm") + QString::number(n);
        out.keyFlag(name, edm->enabled());
        out.keyValue(name + QLatin1Char(' ') + ProjectFileMaps::key("onDelay"), edm->onDelay());
        out.keyValue(name + QLatin1Char(' ') + ProjectFileMaps::key("offDelay"), edm->offDelay());
    }
}

// These names must match the comparisons in readSensing, which ignores a key it does not know
// without reporting it.
void writeSensing(ProjectLineWriter &out, const SensingSetting &sensing)
{
    out.line(ProjectFileMaps::section("sensing"));
    out.keyValue(lit("DetectionObjectMinWidth"), sensing.minimumDetectionWidth());
    out.keyValue(lit("ActiveAreas"), sensing.activeAreas());
    out.keyValue(lit("AreaSwitchDelay"), sensing.areaInputDelay());
    out.keyValue(lit("Nfilter"), sensing.nFilter());
    out.keyValue(ProjectFileMaps::key("auxOut1"), sensing.auxOutput1());
    out.keyValue(ProjectFileMaps::key("auxOut2"), sensing.auxOutput2());
    out.keyValue(ProjectFileMaps::key("contamiWarning"), sensing.contamiWarningValue());
    // The enum is stored as its number and cast back by readSensing, so renumbering InputModeType
    // would change the meaning of files already saved.
    out.keyValue(ProjectFileMaps::key("areaSwitchingInputModeType"), int(sensing.inputModeType()));
}

void writeAddress(ProjectLineWriter &out, const IPAddressSetting &address)
{
    out.line(ProjectFileMaps::section("address"));
    out.keyText(lit("IPAddress"), address.ipAddress());
    out.keyText(lit("DefaultGateway"), address.defaultGateway());
    out.keyText(lit("SubnetMask"), address.subnetMask());
    // The spelling of this key is part of the file format. Correcting it on one side only would
    // make readAddress skip the value.
    out.keyValue(lit("TCPretransmissonTime"), address.tcpReTransmissonTime());
}

// Writes one line with the bare indexed name for the enabled flag, then one for each field with a
// second word after the name. That shape is what protectionIndex and readInterlock take apart
// again.
void writeInterlock(ProjectLineWriter &out, const SafetySensorSettings &settings)
{
    out.line(ProjectFileMaps::section("interlock"));
    // The bound is the one protectionIndex checks against. It cannot grow past 10 without a change
    // there, because an index is read from a single digit.
    for (int n = 0; n < ProjectSettingsSections::StoredProtections; ++n) {
        const InterlockSetting *interlock = settings.interlockSetting(ProtectionType(n));
        if (!interlock)
            continue;
        const QString name = ProjectFileMaps::key("interlock") + QString::number(n);
        // The blank separates the indexed name from the field name. The field names must hold no
        // blank themselves, since readInterlock compares only the second word.
        const QString word = name + QLatin1Char(' ');
        out.keyFlag(name, interlock->enabled());
        // The reader looks for the literals "StartRestartMode" and "Delay" for this line and the
        // next, so the map's texts must equal them. The mode is stored as its enum number, which
        // therefore has to stay stable.
        out.keyValue(word + ProjectFileMaps::key("startRestartMode"), int(interlock->startRestartMode()));
        out.keyValue(word + ProjectFileMaps::key("delay"), interlock->delay());
        out.keyFlag(word + ProjectFileMaps::key("commErr"), interlock->communicationError());
        out.keyValue(word + ProjectFileMaps::key("commErrRestartMode"), interlock->commErrRestartMode());
    }
}

// Follows the same line shape as the interlock section, but with literal names throughout: entry 3
// gives "MUTING3" for the flag and "MUTING3 MaximumMutingPeriod" for a field.
void writeMuting(ProjectLineWriter &out, const SafetySensorSettings &settings)
{
    out.line(ProjectFileMaps::section("muting"));
    for (int n = 0; n < ProjectSettingsSections::StoredProtections; ++n) {
        const MutingSetting *muting = settings.mutingSetting(ProtectionType(n));
        if (!muting)
            continue;
        const QString name = QStringLiteral("MUTING%1").arg(n);
        out.keyFlag(name, muting->enabled());
        // The leading blank in each of these suffixes is the separator at which protectionIndex
        // splits the key.
        out.keyValue(name + QStringLiteral(" MutingInputSequence"), muting->inputSequence());
        out.keyValue(name + QStringLiteral(" TimeDifferenceBetweenInputs"), muting->inputTimeDifference());
        out.keyValue(name + QStringLiteral(" MaximumMutingPeriod"), muting->maximumMutingPeriod());
        out.keyValue(name + QStringLiteral(" MaximumOverridePeriod"), muting->maximumOverridePeriod());
    }
}

} // namespace

// A section that rests on a single record is left out with its header when the aggregate has no
// such record. The EDM, interlock and muting sections keep their header in any case and skip
// single entries instead.
void ProjectSettingsSections::writeLeading(ProjectLineWriter &out, const SafetySensorSettings &settings,
    int modelCode, int versionCode)
{
    if (const GeneralSetting *general = settings.generalSetting())
        writeGeneral(out, *general, modelCode, versionCode);
    writeEdm(out, settings);
    if (const SensingSetting *sensing = settings.sensingSetting())
        writeSensing(out, *sensing);
    if (const IPAddressSetting *address = settings.ipAddressSetting())
        writeAddress(out, *address);
    if (const NanoSegDisplaySetting *display = settings.nanoSegDisplaySetting()) {
        out.line(ProjectFileMaps::section("nanoSegDisplay"));
        out.keyFlag(lit("UpsideDownConfigEnable"), display->enabled());
    }
    writeInterlock(out, settings);
    writeMuting(out, settings);
    if (const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting()) {
        out.line(ProjectFileMaps::section("referenceMonitor"));
        out.keyFlag(lit("REFERENCEMONITOR"), reference->enabled());
        out.keyValue(lit("Tolerance"), reference->tolerance());
        // Stored as the enum's number, which readReferenceMonitor casts back, so the values of
        // ResponseTimeType are part of the file format.
        out.keyValue(lit("ResponseTime"), int(reference->responseTime()));
    }
    if (const AuxiliarySetting *auxiliary = settings.auxiliarySetting()) {
        out.line(ProjectFileMaps::section("auxiliary"));
        out.keyFlag(lit("DualProtectionEnable"), auxiliary->dualProtectionEnabled());
        out.keyFlag(lit("Warning1Enable"), auxiliary->warning1Enabled());
        out.keyFlag(lit("Warning2Enable"), auxiliary->warning2Enabled());
        out.keyFlag(lit("ErrorEnable"), auxiliary->errorEnabled());
        out.keyFlag(lit("MutingEnable"), auxiliary->mutingEnabled());
    }
    if (const LaserOffModeSetting *laserOff = settings.laserOffModeSetting()) {
        out.line(ProjectFileMaps::section("laserOffMode"));
        out.keyFlag(lit("LaserOffModeEnable"), laserOff->enabled());
        out.keyValue(lit("LaserOffModeAreaNumber"), laserOff->areaNumber());
    }
}

// The "[FRAM]" header does not depend on a general record, while "[MasterSlave]" appears only when
// its record exists.
void ProjectSettingsSections::writeTrailing(ProjectLineWriter &out, const SafetySensorSettings &settings)
{
    out.line(ProjectFileMaps::section("fram"));
    // The password line has no key: it is read back whole up to a blank line or a header, so it
    // may hold "=" but neither a line end nor a leading "[".
    const GeneralSetting *general = settings.generalSetting();
    // Blanks at both ends are dropped before the checks, so the text checked is exactly the text
    // written. Without a general record the password is empty.
    const QString password = general ? general->password().trimmed() : QString();
    const QString name = QStringLiteral("[FRAM] password");
    // The first check covers the whole text. The second gets only the first character, so "a[b"
    // passes as "a" while "[ab" is tested as "[". When the first check fails, the second is not
    // run.
    const bool readsBack = out.acceptText(name, password, QStringLiteral("\n\r"))
        && out.acceptText(name, password.left(1), QStringLiteral("["));
    // A password that fails a check is not written at all, so it cannot be taken for a section
    // header or split into two lines.
    if (readsBack)
        out.line(password);
    if (const MasterSlaveSetting *masterSlave = settings.masterSlaveSetting()) {
        out.line(ProjectFileMaps::section("masterSlave"));
        out.keyFlag(lit("MASTERSLAVE"), masterSlave->enabled());
        out.keyValue(lit("CurrentDevice"), masterSlave->currentDevice());
        out.keyValue(lit("SlaveCount"), masterSlave->slaveCount());
        out.keyFlag(lit("SlaveOutputsUsed"), masterSlave->slaveOutputsUsed());
        out.keyFlag(lit("RVCompatibleMode"), masterSlave->rvCompatibleModeEnabled());
    }
}

// Fills one record from two sections. The older-file check in SafetyProjectFile05 also calls this
// reader on its own, straight after resetting the record, and then judges the file by the
// application version found here; changes to that key affect which files open.
void ProjectSettingsSections::readGeneral(ProjectLineSource &in, SafetySensorSettings &settings)
{
    GeneralSetting *general = settings.generalSetting();
    if (!general)
        return;
    // Names are compared whole and case-sensitively, and a key without a branch is passed over.
    // The lambda holds a copy of the record pointer, so the record must stay alive while the lines
    // are read.
    in.forEachKey(ProjectFileMaps::section("general"), [general](const QString &name, const QString &value) {
        if (name == QLatin1String("Sensor Name"))
            general->setSensorModel(value);
        else if (name == QLatin1String("User Name"))
            general->setUserName(value);
        else if (name == QLatin1String("Application Version"))
            general->setAppVersion(value);
        else if (name == QLatin1String("ProductID"))
            general->setProductID(value);
        else if (name == QLatin1String("Date"))
            general->setDate(value);
        else if (name == ProjectFileMaps::key("configId"))
            general->setConfigurationID(value);
        else if (name == ProjectFileMaps::key("configIdNoFull"))
            general->setConfigurationIDNotFull(value);
        else if (name == QLatin1String(slaveAddressKey))
            general->setSlaveAddress(intOf(value));
    });
    // The password has no key to match, so the section's lines go to the setter as they come. This
    // stands before the record is handed back, so that the aggregate receives it with the password
    // already in it.
    in.forEachSectionLine(ProjectFileMaps::section("fram"), [general](const QString &line) { general->setPassword(line); });
    settings.setGeneralSetting(general);
}

// Compares each key with the names of all present entries instead of parsing an index out of it.
// The comparison is for the whole name, so "EDM1" followed by a field name does not match the
// plain "EDM1" flag.
void ProjectSettingsSections::readEdm(ProjectLineSource &in, SafetySensorSettings &settings)
{
    in.forEachKey(ProjectFileMaps::section("edm"), [&settings](const QString &name, const QString &value) {
        for (int n = 0; n < SafetySensorSettings::EdmCount; ++n) {
            EDMSetting *edm = settings.edmSetting(ProtectionType(n));
            // Only this entry is missing; the key may still belong to a later one, so the search
            // goes on.
            if (!edm)
                continue;
            const QString base = QStringLiteral("EDM%1").arg(n);
            if (name == base)
                edm->setEnabled(flagOf(value));
            else if (name == base + QLatin1Char(' ') + ProjectFileMaps::key("onDelay"))
                edm->setOnDelay(intOf(value));
            else if (name == base + QLatin1Char(' ') + ProjectFileMaps::key("offDelay"))
                edm->setOffDelay(intOf(value));
        }
    });
    // The records are handed back after the whole section is read, so the aggregate gets each one
    // with all its fields and not once for every key. This also happens when the section is
    // missing, with the records unchanged.
    for (int n = 0; n < SafetySensorSettings::EdmCount; ++n) {
        if (EDMSetting *edm = settings.edmSetting(ProtectionType(n)))
            settings.setEdmSetting(ProtectionType(n), edm);
    }
}

void ProjectSettingsSections::readSensing(ProjectLineSource &in, SafetySensorSettings &settings)
{
    SensingSetting *sensing = settings.sensingSetting();
    if (!sensing)
        return;
    in.forEachKey(ProjectFileMaps::section("sensing"), [sensing](const QString &name, const QString &value) {
        // Parsed before the name is known, which works because all keys handled in this section
        // hold whole numbers. A key added here with text or a flag must use value itself.
        const int number = intOf(value);
        if (name == QLatin1String("DetectionObjectMinWidth"))
            sensing->setMinimumDetectionWidth(number);
        else if (name == QLatin1String("ActiveAreas"))
            sensing->setActiveAreas(number);
        else if (name == QLatin1String("AreaSwitchDelay"))
            sensing->setAreaInputDelay(number);
        else if (name == QLatin1String("Nfilter"))
            sensing->setNFilter(number);
        else if (name == ProjectFileMaps::key("auxOut1"))
            sensing->setAuxOutput1(number);
        else if (name == ProjectFileMaps::key("auxOut2"))
            sensing->setAuxOutput2(number);
        else if (name == ProjectFileMaps::key("contamiWarning"))
            sensing->setContamiWarningValue(number);
        else if (name == ProjectFileMaps::key("areaSwitchingInputModeType"))
            sensing->setInputModeType(SensingSetting::InputModeType(number));
    });
    settings.setSensingSetting(sensing);
}

// The three addresses are passed on as text without being parsed here; only the retransmission
// time is turned into a number.
void ProjectSettingsSections::readAddress(ProjectLineSource &in, SafetySensorSettings &settings)
{
    IPAddressSetting *address = settings.ipAddressSetting();
    if (!address)
        return;
    in.forEachKey(ProjectFileMaps::section("address"), [address](const QString &name, const QString &value) {
        if (name == QLatin1String("IPAddress"))
            address->setIpAddress(value);
        else if (name == QLatin1String("DefaultGateway"))
            address->setDefaultGateway(value);
        else if (name == QLatin1String("SubnetMask"))
            address->setSubnetMask(value);
        else if (name == QLatin1String("TCPretransmissonTime"))
            address->setTCPReTransmissonTime(intOf(value));
    });
    settings.setIpAddressSetting(address);
}

// The record's enabled state stands for the upside-down display, the one value this section holds.
void ProjectSettingsSections::readNanoSegDisplay(ProjectLineSource &in, SafetySensorSettings &settings)
{
    NanoSegDisplaySetting *display = settings.nanoSegDisplaySetting();
    if (!display)
        return;
    in.forEachKey(ProjectFileMaps::section("nanoSegDisplay"), [display](const QString &name, const QString &value) {
        if (name == QLatin1String("UpsideDownConfigEnable"))
            display->setEnabled(flagOf(value));
    });
    settings.setNanoSegDisplaySetting(display);
}

// Works from the key to the record: for "INTERLOCK3 Delay" with the value 20, the index is 3, the
// second word is "Delay", and the record of protection 3 gets a delay of 20.
void ProjectSettingsSections::readInterlock(ProjectLineSource &in, SafetySensorSettings &settings)
{
    in.forEachKey(ProjectFileMaps::section("interlock"), [&settings](const QString &name, const QString &value) {
        QStringList words;
        const int index = protectionIndex(name, ProjectFileMaps::key("interlock"), words);
        // A negative index must not reach the cast and lookup, so it becomes a null record.
        // Foreign keys and entries without a record thus leave by the same test.
        InterlockSetting *interlock = index < 0 ? nullptr : settings.interlockSetting(ProtectionType(index));
        if (!interlock)
            return;
        // The indexed name alone carries the enabled flag. The return is needed because at(1)
        // below requires a second word.
        if (words.size() == 1) {
            interlock->setEnabled(flagOf(value));
            return;
        }
        // A reference into the local word list, valid until this call of the lambda ends. Words
        // after the second are not looked at.
        const QString &word = words.at(1);
        if (word == QLatin1String("StartRestartMode"))
            interlock->setStartRestartMode(InterlockSetting::SRMode(intOf(value)));
        else if (word == QLatin1String("Delay"))
            interlock->setDelay(intOf(value));
        else if (word == ProjectFileMaps::key("commErr"))
            interlock->setCommunicationError(flagOf(value));
        else if (word == ProjectFileMaps::key("commErrRestartMode"))
            interlock->setCommErrRestartMode(intOf(value));
    });
    // Runs once the section has been read, so each setter sees a finished record; indexes without
    // a record are passed over.
    for (int n = 0; n < StoredProtections; ++n) {
        if (InterlockSetting *interlock = settings.interlockSetting(ProtectionType(n)))
            settings.setInterlockSetting(ProtectionType(n), interlock);
    }
    // This reader sets nothing in the sensing record; it is handed back as it stands, after the
    // interlock records.
    settings.setSensingSetting(settings.sensingSetting());
}

// Takes keys apart in the same way as readInterlock: "MUTING2" sets the flag of entry 2, and
// "MUTING2 MaximumMutingPeriod" sets one of its numbers.
void ProjectSettingsSections::readMuting(ProjectLineSource &in, SafetySensorSettings &settings)
{
    in.forEachKey(ProjectFileMaps::section("muting"), [&settings](const QString &name, const QString &value) {
        QStringList words;
        const int index = protectionIndex(name, QStringLiteral("MUTING"), words);
        MutingSetting *muting = index < 0 ? nullptr : settings.mutingSetting(ProtectionType(index));
        if (!muting)
            return;
        if (words.size() == 1) {
            muting->setEnabled(flagOf(value));
            return;
        }
        const QString &word = words.at(1);
        // Parsed once for all branches, as the fields after the flag are all numbers; the flag has
        // already returned above.
        const int number = intOf(value);
        if (word == QLatin1String("MutingInputSequence"))
            muting->setInputSequence(number);
        else if (word == QLatin1String("TimeDifferenceBetweenInputs"))
            muting->setInputTimeDifference(number);
        else if (word == QLatin1String("MaximumMutingPeriod"))
            muting->setMaximumMutingPeriod(number);
        else if (word == QLatin1String("MaximumOverridePeriod"))
            muting->setMaximumOverridePeriod(number);
    });
    for (int n = 0; n < StoredProtections; ++n) {
        if (MutingSetting *muting = settings.mutingSetting(ProtectionType(n)))
            settings.setMutingSetting(ProtectionType(n), muting);
    }
    settings.setSensingSetting(settings.sensingSetting());
}

// Must run before the areas are read if the file's values are to count there: readAreaList copies
// the enabled state, current device and slave outputs from this record into the product profile.
void ProjectSettingsSections::readMasterSlave(ProjectLineSource &in, SafetySensorSettings &settings)
{
    MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    if (!masterSlave)
        return;
    in.forEachKey(ProjectFileMaps::section("masterSlave"), [masterSlave](const QString &name, const QString &value) {
        if (name == QLatin1String("MASTERSLAVE"))
            masterSlave->setEnabled(flagOf(value));
        else if (name == QLatin1String("CurrentDevice"))
            masterSlave->setCurrentDevice(intOf(value));
        else if (name == QLatin1String("SlaveCount"))
            masterSlave->setSlaveCount(intOf(value));
        else if (name == QLatin1String("SlaveOutputsUsed"))
            masterSlave->setSlaveOutputsUsed(flagOf(value));
        else if (name == QLatin1String("RVCompatibleMode"))
            masterSlave->setRVCompatibleModeEnabled(flagOf(value));
    });
    settings.setMasterSlaveSetting(masterSlave);
}

void ProjectSettingsSections::readReferenceMonitor(ProjectLineSource &in, SafetySensorSettings &settings)
{
    ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    if (!reference)
        return;
    in.forEachKey(ProjectFileMaps::section("referenceMonitor"), [reference](const QString &name, const QString &value) {
        if (name == QLatin1String("REFERENCEMONITOR"))
            reference->setEnabled(flagOf(value));
        else if (name == QLatin1String("Tolerance"))
            reference->setTolerance(intOf(value));
        else if (name == QLatin1String("ResponseTime"))
            reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(intOf(value)));
    });
    settings.setReferenceMonitorSetting(reference);
}

void ProjectSettingsSections::readAuxiliary(ProjectLineSource &in, SafetySensorSettings &settings)
{
    AuxiliarySetting *auxiliary = settings.auxiliarySetting();
    if (!auxiliary)
        return;
    in.forEachKey(ProjectFileMaps::section("auxiliary"), [auxiliary](const QString &name, const QString &value) {
        // Parsed ahead of the comparisons because the five keys handled here are all flags; a
        // numeric key would need its own parsing.
        const bool flag = flagOf(value);
        if (name == QLatin1String("DualProtectionEnable"))
            auxiliary->setDualProtectionEnabled(flag);
        else if (name == QLatin1String("Warning1Enable"))
            auxiliary->setWarning1Enabled(flag);
        else if (name == QLatin1String("Warning2Enable"))
            auxiliary->setWarning2Enabled(flag);
        else if (name == QLatin1String("ErrorEnable"))
            auxiliary->setErrorEnabled(flag);
        else if (name == QLatin1String("MutingEnable"))
            auxiliary->setMutingEnabled(flag);
    });
    settings.setAuxiliarySetting(auxiliary);
}

// The flag and the area number are set independently, so a file with only one of the two keys
// leaves the other at the value the record already had.
void ProjectSettingsSections::readLaserOffMode(ProjectLineSource &in, SafetySensorSettings &settings)
{
    LaserOffModeSetting *laserOff = settings.laserOffModeSetting();
    if (!laserOff)
        return;
    in.forEachKey(ProjectFileMaps::section("laserOffMode"), [laserOff](const QString &name, const QString &value) {
        if (name == QLatin1String("LaserOffModeEnable"))
            laserOff->setEnabled(flagOf(value));
        else if (name == QLatin1String("LaserOffModeAreaNumber"))
            laserOff->setAreaNumber(intOf(value));
    });
    // Done after reading, so that the aggregate's setter receives both values together.
    settings.setLaserOffModeSetting(laserOff);
}
