/*
 * Builds the sections of a sensor's PDF report as tables of label and value rows, read from the
 * setting records behind sensorSettings(). Each table method starts with an empty PdfTable and
 * fills it, often through append helpers; several of these are virtual, so a derived report can
 * change one block while the table around it stays as it is. Stored codes become words through the
 * m_...Texts lookups, which must be filled before a table is built, because a code without an
 * entry prints as blank. The pattern writers differ: they write their tables straight into a
 * CreatePDF.
 */
#include "report/project/safetyprojectreport05.h"

#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pdf/createpdf.h"

#include <QCoreApplication>

namespace {

// Stored area numbers are 0-based, so this value can't be shown as a number; areaText() turns it
// into dashes.
const int NoArea = 255;

} // namespace

SafetyProjectReport05::SafetyProjectReport05(QObject *parent)
    : SafetyProjectReport(parent)
{
}

// The name and version come from the running QCoreApplication, so they describe the program that
// prints the report, not the sensor.
PdfTable SafetyProjectReport05::applicationInfoTable()
{
    PdfTable table;
    appendRow(table, QObject::tr("Application information"), true);
    appendRow(table, QObject::tr("Application name"), QCoreApplication::applicationName());
    appendRow(table, QObject::tr("Application version"), QCoreApplication::applicationVersion());
    QString interface = QStringLiteral("--");
    // With m_projectDataOnly set, the connection isn't queried and the row keeps "--". Connection
    // types other than 1 and 2 also leave the dashes.
    if (!m_projectDataOnly) {
        switch (int(PluginsManager::instance()->connectionType())) {
        case 1:
            interface = QObject::tr("Serial connection");
            break;
        case 2:
            interface = QObject::tr("Ethernet connection");
            break;
        default:
            break;
        }
    }
    appendRow(table, QObject::tr("Interface"), interface);
    return table;
}

// appendProductInfoRows() puts this text in brackets after "Configuration ID". A derived report
// overrides it when its second ID leaves out other settings, without having to repeat the product
// rows.
QString SafetyProjectReport05::configurationIdNotFullCaption()
{
    return QObject::tr("Without IP configuration and Date");
}

// Adds no rows here. appendInterlockRows() calls this hook at the end of a protection's block,
// when both its interlock and master/slave operation are enabled, so on that path the setting is
// not null.
void SafetyProjectReport05::appendInterlockCommErrorRows(const InterlockSetting *setting, PdfTable &table)
{
    Q_UNUSED(setting)
    Q_UNUSED(table)
}

// If there is no general record, the labels are still printed with blank values, so the block
// keeps the same rows for every project.
void SafetyProjectReport05::appendProductInfoRows(PdfTable &table)
{
    const GeneralSetting *general = sensorSettings()->generalSetting();
    appendRow(table, QObject::tr("Product information"), true);
    // The document escapes every text once; values go in as stored.
    appendRow(table, QObject::tr("Product identity"), general ? general->productID() : QString());
    appendRow(table, QObject::tr("User name"), general ? general->userName() : QString());
    appendRow(table, QObject::tr("Date"), general ? general->date() : QString());
    const QString configurationId = QObject::tr("Configuration ID");
    // The two-argument arg() fills both markers in one pass, so a percent sign inside a translated
    // text can't be taken for a marker.
    appendRow(table, QStringLiteral("%1 (%2)").arg(configurationId, QObject::tr("Complete settings")),
              general ? general->configurationID() : QString());
    appendRow(table, QStringLiteral("%1 (%2)").arg(configurationId, configurationIdNotFullCaption()),
              general ? general->configurationIDNotFull() : QString());
}

// Follows the same rule as the product rows: without a general record the labels stay and the
// values are blank.
void SafetyProjectReport05::appendSensorInfoRows(PdfTable &table)
{
    const GeneralSetting *general = sensorSettings()->generalSetting();
    appendRow(table, QObject::tr("Sensor infomation"), true);
    appendRow(table, QObject::tr("Product name"), general ? general->sensorModel() : QString());
    appendRow(table, QObject::tr("Firmware version"), general ? general->firmwareVersion() : QString());
    appendRow(table, QObject::tr("Serial number"), general ? general->serialNumber() : QString());
}

// This block has its own heading, so a report for a unit without Ethernet can leave out the whole
// call in generalSettingsTable() and no stray heading remains.
void SafetyProjectReport05::appendEthernetInfoRows(PdfTable &table)
{
    const IPAddressSetting *address = sensorSettings()->ipAddressSetting();
    appendRow(table, QObject::tr("Ethernet infomation"), true);
    appendRow(table, QObject::tr("IP address"), address ? address->ipAddress() : QString());
    appendRow(table, QObject::tr("Subnet mask"), address ? address->subnetMask() : QString());
    appendRow(table, QObject::tr("Default gateway"), address ? address->defaultGateway() : QString());
}

// Gives one text for two kinds of flags. An empty result means that neither mode applies or that
// the auxiliary record is absent.
QString SafetyProjectReport05::operationModeText() const
{
    const AuxiliarySetting *auxiliary = sensorSettings()->auxiliarySetting();
    if (!auxiliary)
        return QString();
    // Both warnings must be on for text 0. This test comes first, so a record with both warnings
    // and dual protection set reports text 0, not text 1.
    if (auxiliary->warning1Enabled() && auxiliary->warning2Enabled())
        return m_operationModeTexts.value(0);
    if (auxiliary->dualProtectionEnabled())
        return m_operationModeTexts.value(1);
    return QString();
}

// Derived reports override this block to add rows, and functionSettingsTable() picks up their
// version through the virtual call. Detection width and input delay are stored as codes and go
// through the lookup tables, while the number of active areas is printed as it is.
void SafetyProjectReport05::appendSensingRows(PdfTable &table)
{
    const SensingSetting *sensing = sensorSettings()->sensingSetting();
    appendRow(table, QObject::tr("Sensing settings"), true);
    appendRow(table, QObject::tr("Min detection width"),
              sensing ? m_minDetectionWidthTexts.value(sensing->minimumDetectionWidth()) : QString());
    appendRow(table, QObject::tr("Active areas"), sensing ? QString::number(sensing->activeAreas()) : QString());
    appendRow(table, QObject::tr("Area input delay"),
              sensing ? m_areaInputDelayTexts.value(sensing->areaInputDelay()) : QString());
    appendRow(table, QObject::tr("Operation mode"), operationModeText());
}

// The order of the calls is the order of the printed blocks. The three helpers are virtual, so an
// override of one of them changes its block here without a new version of this method.
PdfTable SafetyProjectReport05::generalSettingsTable()
{
    PdfTable table;
    appendProductInfoRows(table);
    appendSensorInfoRows(table);
    appendEthernetInfoRows(table);
    return table;
}

// Summarizes which functions are in use, after the sensing block. EDM, master/slave and encoder
// rows appear only if the matching support check passes, so "disabled" in such a row means
// supported but not used; the other functions get a row in every report.
PdfTable SafetyProjectReport05::functionSettingsTable()
{
    PdfTable table;
    appendSensingRows(table);
    appendRow(table, QObject::tr("Function settings"), true);
    if (isEdmSupported())
        appendRow(table, QObject::tr("EDM settings"), enabledText(isEdmUsed()));
    appendRow(table, QObject::tr("Interlock settings"), enabledText(isInterlockUsed()));
    appendRow(table, QObject::tr("Muting settings"), enabledText(isMutingUsed()));
    appendRow(table, QObject::tr("Area sequence settings"), enabledText(isAreaSequenceUsed()));
    if (isMasterSlaveSupported())
        appendRow(table, QObject::tr("Master slave settings"), enabledText(isMasterSlaveUsed()));
    if (isEncoderInputSupported())
        appendRow(table, QObject::tr("Encoder input settings"), enabledText(isEncoderInputUsed()));
    appendRow(table, QObject::tr("Reference monitor settings"), enabledText(isReferenceMonitorUsed()));
    return table;
}

// The protection index is 0-based: 0 is printed as Protection1 and 1 as Protection2. The caller
// must already have added the heading.
void SafetyProjectReport05::appendInterlockRows(int protection, PdfTable &table)
{
    const InterlockSetting *setting = sensorSettings()->interlockSetting(ProtectionType(protection));
    // A missing record counts as disabled. The early return below then also guarantees a non-null
    // setting for the rows that follow.
    const bool enabled = setting && setting->enabled();
    appendRow(table, QObject::tr("Status"), enabledText(enabled));
    if (!enabled)
        return;
    appendRow(table, QObject::tr("Start / Restart setting"), m_startRestartTexts.value(int(setting->startRestartMode())));
    appendRow(table, QObject::tr("Delay"), m_interlockDelayTexts.value(setting->delay()));
    const MasterSlaveSetting *masterSlave = sensorSettings()->masterSlaveSetting();
    // The communication error rows concern a master/slave set, so the hook is skipped for a unit
    // that runs alone.
    if (masterSlave && masterSlave->enabled())
        appendInterlockCommErrorRows(setting, table);
}

// Returns the same complete table for every part, so a caller that loops over parts would get it
// repeated. The second protection's block appears only with dual protection, even if a record for
// it exists.
PdfTable SafetyProjectReport05::interlockTable(int part)
{
    Q_UNUSED(part)
    PdfTable table;
    appendRow(table, QObject::tr("Interlock settings"), true);
    appendRow(table, QObject::tr("Protection1"), true, PdfTableRow::GroupHeader);
    appendInterlockRows(0, table);
    if (isDualProtectionEnabled()) {
        appendRow(table, QObject::tr("Protection2"), true);
        appendInterlockRows(1, table);
    }
    return table;
}

// Works like the interlock rows: a missing or disabled record gives just the status row, and the
// delays are looked up by their stored codes.
void SafetyProjectReport05::appendEdmRows(int protection, PdfTable &table)
{
    const EDMSetting *setting = sensorSettings()->edmSetting(ProtectionType(protection));
    const bool enabled = setting && setting->enabled();
    appendRow(table, QObject::tr("Status"), enabledText(enabled));
    if (!enabled)
        return;
    appendRow(table, QObject::tr("On delay"), m_edmOnDelayTexts.value(setting->onDelay()));
    appendRow(table, QObject::tr("Off delay"), m_edmOffDelayTexts.value(setting->offDelay()));
}

// Doesn't check whether EDM is supported; functionSettingsTable() makes that check for its own
// row, and here the decision is left to the caller.
PdfTable SafetyProjectReport05::edmTable()
{
    PdfTable table;
    appendRow(table, QObject::tr("EDM settings"), true);
    appendRow(table, QObject::tr("Protection1"), true, PdfTableRow::GroupHeader);
    appendEdmRows(0, table);
    if (isDualProtectionEnabled()) {
        appendRow(table, QObject::tr("Protection2"), true);
        appendEdmRows(1, table);
    }
    return table;
}

// The caller passes the sequence texts because they depend on the protection, while the interval
// and period lookups are shared by both.
void SafetyProjectReport05::appendMutingRows(int protection, const QHash<int, QString> &sequenceTexts,
                                             PdfTable &table)
{
    const MutingSetting *setting = sensorSettings()->mutingSetting(ProtectionType(protection));
    const bool enabled = setting && setting->enabled();
    appendRow(table, QObject::tr("Status"), enabledText(enabled));
    if (!enabled)
        return;
    appendRow(table, QObject::tr("Muting input sequence"), sequenceTexts.value(setting->inputSequence()));
    appendRow(table, QObject::tr("Time interval between inputs"),
              m_mutingIntervalTexts.value(setting->inputTimeDifference()));
    appendRow(table, QObject::tr("Maximum muting period"), m_maxMutingPeriodTexts.value(setting->maximumMutingPeriod()));
    appendRow(table, QObject::tr("Maximum override period"),
              m_maxOverridePeriodTexts.value(setting->maximumOverridePeriod()));
}

PdfTable SafetyProjectReport05::mutingTable(int part)
{
    Q_UNUSED(part)
    PdfTable table;
    appendRow(table, QObject::tr("Muting settings"), true);
    appendRow(table, QObject::tr("Protection1"), true, PdfTableRow::GroupHeader);
    // The lookup has two levels: first the protection index, then the stored sequence code. The
    // index here must match the one given as the first argument, or the code would be read with
    // the other protection's texts.
    appendMutingRows(0, m_mutingSequenceTexts.value(0), table);
    if (isDualProtectionEnabled()) {
        appendRow(table, QObject::tr("Protection2"), true);
        appendMutingRows(1, m_mutingSequenceTexts.value(1), table);
    }
    return table;
}

// A disabled sequence ends after the status row, so the From/To heading never stands without a
// meaning.
PdfTable SafetyProjectReport05::areaSequenceTable()
{
    PdfTable table;
    const AreaSequenceSetting *sequence = sensorSettings()->areaSequenceSetting();
    const bool enabled = sequence && sequence->isEnabled();
    appendRow(table, QObject::tr("Area sequence settings"), true);
    appendRow(table, QObject::tr("Status"), enabledText(enabled));
    if (!enabled)
        return table;
    appendRow(table, QObject::tr("From areas"), QObject::tr("To areas"), true);
    for (const AreaSequenceDestination &destination : sequence->destination()) {
        // Area ids are stored from 0 and shown from 1, so id 0 becomes "Area 1". The line break in
        // the label splits the cell text over two lines.
        appendRow(table, QObject::tr("From\nArea %0").arg(destination.areaId() + 1),
                  numberRangesText(destination.destination().toList(), 1));
    }
    return table;
}

// The last row depends on the role: device 0 shows how many slaves it has, and another device
// shows whether its outputs are used.
PdfTable SafetyProjectReport05::masterSlaveTable()
{
    PdfTable table;
    const MasterSlaveSetting *masterSlave = sensorSettings()->masterSlaveSetting();
    appendRow(table, QObject::tr("Master slave settings"), true);
    appendRow(table, QObject::tr("Status"), enabledText(masterSlave && masterSlave->enabled()));
    // Without a record the device falls back to 0, which leads to the slave count branch with a
    // count of 0. A device other than 0 therefore implies that the record exists.
    const int device = masterSlave ? masterSlave->currentDevice() : 0;
    appendRow(table, QObject::tr("Current device"), deviceText(device));
    if (device != 0)
        appendRow(table, QObject::tr("Use slave outputs"), enabledText(masterSlave && masterSlave->slaveOutputsUsed()));
    else
        appendRow(table, QObject::tr("Slave count"), QString::number(masterSlave ? masterSlave->slaveCount() : 0));
    return table;
}

// Adds one row for each protection region found in the area. Both areaTable() versions share it,
// so a change here shows in each of them.
void SafetyProjectReport05::appendResponseTimeRows(const AreaObject &area, PdfTable &table) const
{
    const int count = area.regionCount(RegionType::ProtectionRegion);
    for (int id = 0; id < count; ++id) {
        const RegionObject *region = area.findRegionObject(RegionType::ProtectionRegion, id);
        // A gap in the ids is skipped without renumbering: with regions 0 and 2 present, the rows
        // read Protection1 and Protection3, so the numbers still match the regions.
        if (!region)
            continue;
        const QString key = QStringLiteral("%1%2 %3").arg(QObject::tr("Protection")).arg(id + 1).arg(QObject::tr("Response time"));
        // On and off delays share one cell, for example "On: <text> Off: <text>", with each delay
        // code translated by its own lookup.
        const QString value = QStringLiteral("%1: %2 %3: %4")
                                  .arg(QObject::tr("On"), m_onDelayTexts.value(region->onDelay()),
                                       QObject::tr("Off"), m_offDelayTexts.value(region->offDelay()));
        appendRow(table, key, value);
    }
}

PdfTable SafetyProjectReport05::areaTable(int index)
{
    PdfTable table;
    appendRow(table, QObject::tr("Area%0").arg(index + 1), true);
    // The index counts from 0 but area() is called with the number counted from 1, the same one as
    // in the heading: index 0 prints "Area1" and fetches area(1). Without such an area the table
    // holds only its heading.
    const QSharedPointer<AreaObject> entry = area(index + 1);
    if (!entry)
        return table;
    appendRow(table, QObject::tr("Area comment"), entry->comment());
    appendResponseTimeRows(*entry, table);
    return table;
}

// Shared body of the detectionLogTable() overrides. They supply the translated words, so the
// layout exists once and a new report class needs to bring only its texts.
PdfTable SafetyProjectReport05::detectionLogTableWith(int index, const DetectionLogTexts &texts) const
{
    PdfTable table;
    // An index outside the log list gives an empty table without a heading, and it keeps at()
    // below within its range.
    if (index < 0 || index >= m_detectionLogs.size())
        return table;
    const DetectionLogData &entry = m_detectionLogs.at(index);
    const bool dual = isDualProtectionEnabled();
    // The fallback of false covers a log entry with fewer than two stored output states. These
    // states are also passed to distanceText() for the distance and step rows, so a wrong index
    // here would affect three blocks.
    const bool o1 = entry.master.outputStates.value(0, false);
    const bool o2 = entry.master.outputStates.value(1, false);

    appendRow(table, texts.log + QString::number(index + 1), true);
    // The age counts seconds back from the entry's time: with a time of 12:00:00 and an age of 90,
    // the row shows 11:58:30. The format has no AM/PM part, so hh runs from 00 to 23.
    appendRow(table, texts.timestamp,
              entry.time().addSecs(-entry.age).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    appendRow(table, QStringLiteral("IO"), true, PdfTableRow::GroupHeader);
    appendRow(table, texts.area, QString::number(entry.master.areaNumber));
    appendRow(table, texts.protection1, onOffText(o1));
    if (dual)
        appendRow(table, texts.protection2, onOffText(o2));
    appendRow(table, texts.minDistance, true);
    const QString mm = QStringLiteral(" [mm]");
    // The unit is added after distanceText() has made its text, so it follows whatever that
    // returns. The step rows below have no unit.
    appendRow(table, texts.protection1, distanceText(entry.master.minDistances.value(0, 0), o1) + mm);
    if (dual)
        appendRow(table, texts.protection2, distanceText(entry.master.minDistances.value(1, 0), o2) + mm);
    appendRow(table, texts.step, true);
    // The last row of the table must carry GroupEnd to close the group. With dual protection that
    // is the Protection2 row, otherwise the Protection1 row, hence the two branches.
    if (dual) {
        appendRow(table, texts.protection1, distanceText(entry.master.steps.value(0, 0), o1));
        appendRow(table, texts.protection2, distanceText(entry.master.steps.value(1, 0), o2), false,
                  PdfTableRow::GroupEnd);
    } else {
        appendRow(table, texts.protection1, distanceText(entry.master.steps.value(0, 0), o1), false,
                  PdfTableRow::GroupEnd);
    }
    return table;
}

// Uses the class's own tr(), not QObject::tr() as elsewhere here, so the words are looked up under
// this class's translation context.
PdfTable SafetyProjectReport05::detectionLogTable(int index)
{
    const DetectionLogTexts texts{tr("Log"),         tr("Timestamp"),    tr("Area"), tr("Protection1"),
                                  tr("Protection2"), tr("Min distance"), tr("Step")};
    return detectionLogTableWith(index, texts);
}

// ---- encoder input sections ----

bool SafetyProjectReport05::isSlaveDevice() const
{
    // All three conditions are needed: a missing record or a disabled master/slave setting counts
    // as a unit on its own, whatever isMaster() says.
    const MasterSlaveSetting *masterSlave = sensorSettings()->masterSlaveSetting();
    return masterSlave && masterSlave->enabled() && !masterSlave->isMaster();
}

int SafetyProjectReport05::printablePatternCount() const
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder)
        return 0;
    // The stored count and the list can disagree, so the smaller one wins: a count of 8 with 4
    // patterns gives 4. A negative count gives 0, which keeps loops over the result within the
    // list.
    return qMax(0, qMin(encoder->patternCount(), encoder->patterns().size()));
}

QString SafetyProjectReport05::areaText(int area)
{
    // This test must come before the +1 below, or the value would print as "Area 256". Area 0
    // prints as "Area 1".
    if (area == NoArea)
        return QStringLiteral("--");
    return QStringLiteral("%1 %2").arg(QObject::tr("Area")).arg(area + 1);
}

// Without an encoder record the table stays empty, with no heading at all. On a slave, the right
// side, the encoder 3/4 inputs and the base line are shown as dashes, while pulse counts and
// tolerances are still printed.
PdfTable SafetyProjectReport05::encoderInputTable()
{
    PdfTable table;
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder)
        return table;
    const bool slave = isSlaveDevice();
    const bool use34 = encoder->encoder34Use();
    const QString percent = QObject::tr("[%]");
    const QString pulseUnit = QObject::tr("[count/cm]");
    const QString dashes = QStringLiteral("--");

    appendRow(table, QObject::tr("Encoder input settings"), true);
    appendRow(table, QObject::tr("Status"), enabledText(encoder->enabled()));
    appendRow(table, QObject::tr("Pattern count"), QString::number(encoder->patternCount()));
    // The encoder 3/4 rows come in two places: the use and right side rows here, and the settings
    // block after the one for encoders 1/2. Both depend on the same flag.
    if (use34) {
        appendRow(table, QObject::tr("Encoder 3/4 use"), enabledText(use34));
        QString right = dashes;
        if (!slave)
            right = encoder->rightSide() == EncoderInputSetting::ENCODER_12_ARE_RIGHT ? QObject::tr("Encoder 1/2")
                                                                                        : QObject::tr("Encoder 3/4");
        appendRow(table, QObject::tr("Right side encoder"), right);
    }
    appendRow(table, QObject::tr("Encoder 1/2 settings"), true, PdfTableRow::GroupHeader);
    appendRow(table, QObject::tr("Tolerance"), QStringLiteral("%1 %2").arg(encoder->errorTolerance()).arg(percent));
    // encoderPulse() counts encoders from 0, so indexes 0 to 3 belong to Encoder1 to Encoder4.
    appendRow(table, QObject::tr("Encoder1 pulse count"),
              QStringLiteral("%1 %2").arg(encoder->encoderPulse(0)).arg(pulseUnit));
    appendRow(table, QObject::tr("Encoder2 pulse count"),
              QStringLiteral("%1 %2").arg(encoder->encoderPulse(1)).arg(pulseUnit));
    if (!use34)
        return table;
    appendRow(table, QObject::tr("Encoder 3/4 settings"), true);
    appendRow(table, QObject::tr("Tolerance"), QStringLiteral("%1 %2").arg(encoder->errorTolerance34()).arg(percent));
    appendRow(table, QObject::tr("Encoder3 pulse count"),
              QStringLiteral("%1 %2").arg(encoder->encoderPulse(2)).arg(pulseUnit));
    appendRow(table, QObject::tr("Encoder4 pulse count"),
              QStringLiteral("%1 %2").arg(encoder->encoderPulse(3)).arg(pulseUnit));
    // Shared by both terminal rows so that they treat slaves and unlisted values alike: a terminal
    // other than input B or E is printed as RESET.
    const auto terminalText = [&](int terminal) {
        if (slave)
            return dashes;
        switch (terminal) {
        case EncoderInputSetting::USE_INPUT_B:
            return QStringLiteral("IN_B");
        case EncoderInputSetting::USE_INPUT_E:
            return QStringLiteral("IN_E");
        default:
            return QStringLiteral("RESET");
        }
    };
    appendRow(table, QObject::tr("Input for Encoder3"), terminalText(encoder->encoder3Tarminal()));
    appendRow(table, QObject::tr("Input for Encoder4"), terminalText(encoder->encoder4Tarminal()));
    appendRow(table, QObject::tr("Base line"),
              slave ? dashes : QStringLiteral("%1 %2").arg(encoder->baseLine()).arg(QObject::tr("[cm]")));
    return table;
}

// The heading row is added before the record is checked, so without encoder settings the table
// still shows its three column titles.
PdfTable SafetyProjectReport05::encoderPatternListTable()
{
    PdfTable table;
    appendRow(table, QStringList{QObject::tr("Pattern select"), QObject::tr("Use type"), QObject::tr("Pattern comment")},
              true);
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder)
        return table;
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // Keeps patterns.at(k) in range even if the stored pattern count is larger than the list.
    const int count = printablePatternCount();
    for (int k = 0; k < count; ++k) {
        const EncoderPatternSetting &pattern = patterns.at(k);
        QString use;
        switch (int(pattern.type())) {
        case 0:
            use = QObject::tr("Not use");
            break;
        case 1:
            use = QObject::tr("Static use");
            break;
        default:
            use = QObject::tr("Encoder use");
            break;
        }
        appendRow(table, QStringList{QStringLiteral("%1 %2").arg(QObject::tr("Pattern")).arg(k + 1), use,
                                     pattern.patternComment()});
    }
    return table;
}

// Chooses the page layout by pattern type: 1 is static, 2 is encoder, and other values go to the
// writer for unused patterns. The writers are virtual, so a derived report can replace one page
// layout and keep this choice. An index outside the list writes nothing.
void SafetyProjectReport05::writePattern(CreatePDF &pdf, int index)
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder || index < 0 || index >= encoder->patterns().size())
        return;
    switch (int(encoder->patterns().at(index).type())) {
    case 1:
        writeStaticInputPattern(pdf, index);
        break;
    case 2:
        writeEncoderInputPattern(pdf, index);
        break;
    default:
        writeNotUsedPattern(pdf, index);
        break;
    }
}

// An unused pattern leaves no trace in the PDF, not even a page break. A derived report can
// override this to print a page for it.
void SafetyProjectReport05::writeNotUsedPattern(CreatePDF &pdf, int index)
{
    Q_UNUSED(pdf)
    Q_UNUSED(index)
}

void SafetyProjectReport05::writeStaticInputPattern(CreatePDF &pdf, int index)
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    // The check is repeated because this method is public and can be called without going through
    // writePattern(). It comes before the page break, so a bad index doesn't leave an empty page.
    if (!encoder || index < 0 || index >= encoder->patterns().size())
        return;
    const EncoderPatternSetting pattern = encoder->patterns().at(index);
    const QString title = QStringLiteral("%1 %2").arg(QObject::tr("Pattern")).arg(index + 1);
    pdf.pageBreak();
    PdfTable table;
    appendRow(table, title, true);
    appendRow(table, QObject::tr("Pattern select"), QObject::tr("Static use"));
    appendRow(table, QObject::tr("Pattern comment"), pattern.patternComment());
    appendRow(table, QObject::tr("Select area"), areaText(pattern.staticArea()));
    appendRow(table, QObject::tr("Velocity monitoring"), enabledText(pattern.checkSpeed()));
    pdf.writeTable(table, 2);
    // The velocity range has a meaning only while monitoring is on, so the second table is left
    // out otherwise.
    if (!pattern.checkSpeed())
        return;
    PdfTable speeds;
    appendRow(speeds, QStringList{QObject::tr("Monitoring"), QObject::tr("From velocity"), QObject::tr("To velocity")},
              true);
    // Encoders 1 and 2 share one velocity range in this report, so a single row covers both.
    appendRow(speeds, QStringList{QObject::tr("Encoder") + QStringLiteral("1,2"),
                                  QString::number(pattern.independ1_or_Static12_FromSpeed_2Input()),
                                  QString::number(pattern.independ1_or_Static12_ToSpeed_2Input())});
    pdf.writeTable(speeds, 3);
}

// Writes one row for each speed range of the pattern, with the area selected in that range. The
// order of the rows is that of the stored list, and a pattern without ranges prints just the
// column titles.
void SafetyProjectReport05::writeEncoderInputPattern(CreatePDF &pdf, int index)
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder || index < 0 || index >= encoder->patterns().size())
        return;
    const EncoderPatternSetting pattern = encoder->patterns().at(index);
    const QString title = QStringLiteral("%1 %2").arg(QObject::tr("Pattern")).arg(index + 1);
    pdf.pageBreak();
    // The title is a table of its own because it is written with 2 columns, while the speed table
    // below uses 3.
    PdfTable heading;
    appendRow(heading, title, true);
    pdf.writeTable(heading, 2);
    PdfTable table;
    appendRow(table, QStringList{QObject::tr("From velocity"), QObject::tr("To velocity"), QObject::tr("Selected area")},
              true);
    for (const EncoderSpeedArgs &speed : pattern.speeds()) {
        appendRow(table, QStringList{QString::number(speed.fromSpeed), QString::number(speed.toSpeed),
                                     areaText(speed.selectArea)});
    }
    pdf.writeTable(table, 3);
}
