/*
 * Overrides the table builders of the base report: each reads records, areas or logs and adds rows
 * through appendRow in the order they are printed. Stored numbers become words through the text
 * tables, and a value without an entry gives an empty text. Records are checked for null before
 * use, but the object behind sensorSettings() is not, so it has to exist before a settings table
 * is asked for. Interlock and muting may be spread over two tables; protectionsOf decides which
 * protections go where, and m_protectionCount bounds those lists as well as the rows of a
 * detection log.
 */
#include "report/project/safetycatprojectreport.h"

#include "model/areas/areaobject.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"

SafetyCatProjectReport::SafetyCatProjectReport(QObject *parent)
    : SafetyProjectReport05_ver2_4(parent)
{
}

// Each name is a whole literal inside tr, which lets the translation tools collect it. An index
// outside 0 to 4 gives an empty name, so the log row of a sixth protection would have a blank
// caption.
QString SafetyCatProjectReport::protectionName(int index) const
{
    switch (index) {
    case 0:
        return tr("Protection1");
    case 1:
        return tr("Protection2");
    case 2:
        return tr("Protection3");
    case 3:
        return tr("Protection4");
    case 4:
        return tr("Protection5");
    default:
        return QString();
    }
}

// Cuts pieces of the given width off the front and joins them with line breaks. With width 10, a
// text of 25 characters becomes pieces of 10, 10 and 5, while one of exactly 10 gets no break. The
// cut goes by character count and may fall inside a word.
QString SafetyCatProjectReport::wrapText(QString text, int width)
{
    // With a zero or negative width the loop below would take nothing off the text and never end.
    if (width <= 0)
        return text;
    QString result;
    while (text.size() > width) {
        result += text.left(width) + QLatin1Char('\n');
        text.remove(0, width);
    }
    return result + text;
}

PdfTable SafetyCatProjectReport::generalSettingsTable()
{
    PdfTable table;
    // All four helpers append to the same table, so the order of these calls is the order of the
    // rows.
    appendProductInfoRows(table);
    appendSensorInfoRows(table);
    appendSensingRows(table);
    appendUdpSettingsRows(table);
    return table;
}

void SafetyCatProjectReport::appendProductInfoRows(PdfTable &table)
{
    const GeneralSetting *general = sensorSettings()->generalSetting();
    appendRow(table, QObject::tr("Product information"), true);
    appendRow(table, QObject::tr("Product identity"), general ? general->productID() : QString());
    appendRow(table, QObject::tr("User name"), general ? general->userName() : QString());
    appendRow(table, QObject::tr("Date"), general ? general->date() : QString());
    // Without a general record this row shows the hex text of 0, whereas the other rows of the
    // section get an empty value.
    appendRow(table, QObject::tr("FSoE slave address"), hexText(general ? general->slaveAddress() : 0, 4));
    const QString configurationId = QObject::tr("Configuration ID");
    appendRow(table, QStringLiteral("%1 (%2)").arg(configurationId, QObject::tr("Complete settings")),
              general ? general->configurationID() : QString());
    appendRow(table, QStringLiteral("%1 (%2)").arg(configurationId, configurationIdNotFullCaption()),
              general ? general->configurationIDNotFull() : QString());
}

void SafetyCatProjectReport::appendUdpSettingsRows(PdfTable &table)
{
    // The header goes in before the null check: without a UDP record the section keeps its title
    // and has no further rows.
    appendRow(table, QObject::tr("UDP settings"), true);
    const UdpCommunicationSetting *udp = sensorSettings()->udpCommunicationSetting();
    if (!udp)
        return;
    appendRow(table, QObject::tr("Communication mode"), udpModeText(*udp));
    appendRow(table, QObject::tr("IP address"), udp->ipAddress());
    appendRow(table, QObject::tr("Port number"), QString::number(udp->portNumber()));
    appendRow(table, QObject::tr("Cycle"), QString::number(udp->interval()));
    appendRow(table, QObject::tr("Data type"), udpDataText(int(udp->communicationData())));
}

void SafetyCatProjectReport::appendSensingRows(PdfTable &table)
{
    const SensingSetting *sensing = sensorSettings()->sensingSetting();
    const NanoSegDisplaySetting *display = sensorSettings()->nanoSegDisplaySetting();
    appendRow(table, QObject::tr("Sensing settings"), true);
    appendRow(table, QObject::tr("Min detection width"),
              sensing ? m_minDetectionWidthTexts.value(sensing->minimumDetectionWidth()) : QString());
    appendRow(table, QObject::tr("Active areas"), sensing ? QString::number(sensing->activeAreas()) : QString());
    appendRow(table, QObject::tr("Area input delay"),
              sensing ? m_areaInputDelayTexts.value(sensing->areaInputDelay()) : QString());
    // A missing display record is treated like a disabled one.
    appendRow(table, QStringLiteral("LCD"), orientationText(display && display->enabled()) + QStringLiteral("  "));
    appendAuxiliaryOutputRows(table);
    appendRow(table, QObject::tr("Reference monitor"), enabledText(isReferenceMonitorUsed()));
}

void SafetyCatProjectReport::appendAuxiliaryOutputRows(PdfTable &table)
{
    const SensingSetting *sensing = sensorSettings()->sensingSetting();
    const QList<bool> interlockInputs = sensing ? sensing->interlockHardwareInputUsed() : QList<bool>();
    const QList<bool> mutingInputs = sensing ? sensing->mutingHardwareInputUsed() : QList<bool>();
    // Picks the key of an auxiliary output's text. An enabled interlock on a hardware input gives
    // 16 plus the protection index; failing that, enabled muting on a hardware input gives 32 plus
    // the index; otherwise the configured value stands. The second output passes index 1 and so
    // gets 17 or 33, and the interlock wins when both apply.
    const auto keyOf = [&](int protection, int configured) {
        if (isInterlockEnabled(protection) && hardwareInput(interlockInputs, protection))
            return 16 + protection;
        if (isMutingEnabled(protection) && hardwareInput(mutingInputs, protection))
            return 32 + protection;
        return configured;
    };
    const QString blanks = QStringLiteral("  ");
    appendRow(table, QObject::tr("Auxiliary Output1"),
              m_auxOutputTexts.value(keyOf(0, sensing ? sensing->auxOutput1() : 0)) + blanks);
    appendRow(table, QObject::tr("Auxiliary Output2"),
              m_auxOutputTexts.value(keyOf(1, sensing ? sensing->auxOutput2() : 0)) + blanks);
}

// One enabled protection is enough. With a count of 0 the loop does not run and the answer is
// false, which also rules out a second table.
bool SafetyCatProjectReport::isInterlockUsed()
{
    for (int protection = 0; protection < m_protectionCount; ++protection) {
        if (isInterlockEnabled(protection))
            return true;
    }
    return false;
}

bool SafetyCatProjectReport::isMutingUsed()
{
    for (int protection = 0; protection < m_protectionCount; ++protection) {
        if (isMutingEnabled(protection))
            return true;
    }
    return false;
}

// Whether the interlock settings are spread over two tables. interlockTable asks the same question
// to divide its protections, so a caller that goes by this answer gets each protection once.
bool SafetyCatProjectReport::hasSecondInterlockTable()
{
    return m_protectionCount >= ProtectionsPerTable && isInterlockUsed();
}

bool SafetyCatProjectReport::hasSecondMutingTable()
{
    return m_protectionCount >= ProtectionsPerTable && isMutingUsed();
}

// Lists the protections, counted from 0, that one part of a table covers. Unsplit, part 0 gets
// them all and any other part none. Split, part 0 stops at ProtectionsPerTable - 1 and any other
// part takes the rest: if ProtectionsPerTable were 3 and the count 5, the parts would hold 0 to 2
// and 3 to 4.
QList<int> SafetyCatProjectReport::protectionsOf(int part, bool second) const
{
    QList<int> protections;
    int first = 0;
    int last = m_protectionCount - 1;
    if (second) {
        first = part == 0 ? 0 : ProtectionsPerTable;
        last = part == 0 ? ProtectionsPerTable - 1 : m_protectionCount - 1;
    } else if (part != 0) {
        return protections;
    }
    for (int i = first; i <= last; ++i)
        protections << i;
    return protections;
}

// Writes one block of rows per protection: a header with its number counted from 1, the status
// and, if enabled, the details. The last row of a block carries GroupEnd in either case, so a row
// added at the end has to take that kind over.
PdfTable SafetyCatProjectReport::interlockTable(int part)
{
    PdfTable table;
    // The title belongs to the first part; a second part starts directly with a protection.
    if (part == 0)
        appendRow(table, QObject::tr("Interlock settings"), true);
    const QList<bool> inputs =
        sensorSettings()->sensingSetting() ? sensorSettings()->sensingSetting()->interlockHardwareInputUsed() : QList<bool>();
    for (int i : protectionsOf(part, hasSecondInterlockTable())) {
        appendRow(table, QStringLiteral("%1%2").arg(QObject::tr("Protection")).arg(i + 1), true);
        const InterlockSetting *setting = sensorSettings()->interlockSetting(ProtectionType(i));
        // A missing record reads as disabled. The status row is then the last of its block, so it
        // carries GroupEnd itself.
        if (!setting || !setting->enabled()) {
            appendRow(table, QObject::tr("Status"), enabledText(false), false, PdfTableRow::GroupEnd);
            continue;
        }
        appendRow(table, QObject::tr("Status"), enabledText(true));
        // Only the protections with index 0 and 1 have this row; its text depends on whether the
        // signal uses the hardware input.
        if (i <= 1)
            appendRow(table, QStringLiteral("Reset/RES_REQ %1").arg(QObject::tr("signal")),
                      m_etherCatTexts.value(hardwareInput(inputs, i)));
        appendRow(table, QObject::tr("Start / Restart setting"), m_startRestartTexts.value(int(setting->startRestartMode())));
        appendRow(table, QObject::tr("Delay"), m_interlockDelayTexts.value(setting->delay()), false, PdfTableRow::GroupEnd);
    }
    return table;
}

// Built like interlockTable, but divided by hasSecondMutingTable. The two can therefore differ:
// with no muting enabled, part 0 lists all protections here even while the interlock settings take
// two tables.
PdfTable SafetyCatProjectReport::mutingTable(int part)
{
    PdfTable table;
    if (part == 0)
        appendRow(table, QObject::tr("Muting settings"), true);
    const QList<bool> inputs =
        sensorSettings()->sensingSetting() ? sensorSettings()->sensingSetting()->mutingHardwareInputUsed() : QList<bool>();
    // QList::value returns an empty hash when no sequence texts were set; the sequence cells then
    // stay blank.
    const QHash<int, QString> sequences = m_mutingSequenceTexts.value(0);
    for (int i : protectionsOf(part, hasSecondMutingTable())) {
        appendRow(table, QStringLiteral("%1%2").arg(QObject::tr("Protection")).arg(i + 1), true);
        const MutingSetting *setting = sensorSettings()->mutingSetting(ProtectionType(i));
        if (!setting || !setting->enabled()) {
            appendRow(table, QObject::tr("Status"), enabledText(false), false, PdfTableRow::GroupEnd);
            continue;
        }
        appendRow(table, QObject::tr("Status"), enabledText(true));
        if (i <= 1)
            appendRow(table, QStringLiteral("MUTING/OVERRIDE %1").arg(QObject::tr("signal")),
                      m_etherCatTexts.value(hardwareInput(inputs, i)));
        appendRow(table, QObject::tr("Muting input sequence"), sequences.value(setting->inputSequence()));
        appendRow(table, QObject::tr("Time interval between inputs"),
                  m_mutingIntervalTexts.value(setting->inputTimeDifference()));
        appendRow(table, QObject::tr("Maximum muting period"), m_maxMutingPeriodTexts.value(setting->maximumMutingPeriod()));
        appendRow(table, QObject::tr("Maximum override period"),
                  m_maxOverridePeriodTexts.value(setting->maximumOverridePeriod()), false, PdfTableRow::GroupEnd);
    }
    return table;
}

// The index counts from 0, but area(0) is the reference area, so index 0 is captioned with number
// 1 and reads area(1). An area that does not exist leaves a table with the caption row alone.
PdfTable SafetyCatProjectReport::areaTable(int index)
{
    PdfTable table;
    appendRow(table, QObject::tr("Area%0").arg(index + 1), true);
    const QSharedPointer<AreaObject> entry = area(index + 1);
    if (!entry)
        return table;
    // Wrapped on the raw text: the document escapes each piece, so a break never falls
    // inside an escaped character.
    const QString comment = entry->comment();
    appendRow(table, QObject::tr("Area comment"),
              comment.size() > CommentWidth ? wrapText(comment, CommentWidth) : comment);
    appendRow(table, QObject::tr("Scan skip count"), QString::number(entry->scanSkipCount()));
    appendResponseTimeRows(*entry, table);
    const int warnings = entry->regionCount(RegionType::WarningRegion);
    for (int id = 0; id < warnings; ++id) {
        const RegionObject *region = entry->findRegionObject(RegionType::WarningRegion, id);
        // A skipped region does not shift the numbers of those after it: with id 1 missing out of
        // three, the rows are numbered 1 and 3.
        if (!region)
            continue;
        const QString key =
            QStringLiteral("%1%2 %3").arg(QObject::tr("Warning")).arg(id + 1).arg(QObject::tr("Response time"));
        // One arg call with four texts replaces the markers in a single pass, so a percent sign
        // followed by a digit inside a text is left alone.
        const QString value = QStringLiteral("%1: %2 %3: %4")
                                  .arg(QObject::tr("On"), m_onDelayTexts.value(region->onDelay()), QObject::tr("Off"),
                                       m_offDelayTexts.value(region->offDelay()));
        appendRow(table, key, value);
    }
    return table;
}

// An unused reference monitor gives an empty table, while a used one whose area or region is
// missing still gives the header row.
PdfTable SafetyCatProjectReport::referenceMonitorTable()
{
    PdfTable table;
    if (!isReferenceMonitorUsed())
        return table;
    appendRow(table, tr("Reference area"), true);
    const QSharedPointer<AreaObject> reference = area(0);
    if (!reference || reference->regionCount(RegionType::ReferenceRegion) < 1)
        return table;
    const RegionObject *region = reference->findRegionObject(RegionType::ReferenceRegion, 0);
    if (!region)
        return table;
    appendRow(table, QObject::tr("Tolerance"), QStringLiteral("%1 [mm]").arg(region->tolerance()));
    // Any stored time other than ActiveResponseTime is shown as OneSecond, so the text function
    // receives one of these two values.
    appendRow(table, QObject::tr("Response time"),
              referenceResponseTimeText(region->responseTime() == ReferenceMonitorSetting::ActiveResponseTime
                                            ? ReferenceMonitorSetting::ActiveResponseTime
                                            : ReferenceMonitorSetting::OneSecond));
    return table;
}

PdfTable SafetyCatProjectReport::ramErrorTable()
{
    PdfTable table;
    if (m_ramErrorData.isEmpty())
        return table;
    // The first entry decides: if it has no details, the table says that there are no errors and
    // later entries are not looked at.
    if (m_ramErrorData.at(0).details.isEmpty()) {
        appendRow(table, tr("Details"), true);
        appendRow(table, tr("No Errors"));
        return table;
    }
    appendRow(table, QStringLiteral("No."), tr("Details"), true);
    for (const SafetyErrorItem &item : m_ramErrorData.items())
        appendRow(table, item.number, item.details);
    return table;
}

// Writes the caption and the time of one log, then a framed group that runs from the IO header to
// the last step row. An index out of range gives an empty table.
PdfTable SafetyCatProjectReport::detectionLogTable(int index)
{
    PdfTable table;
    if (index < 0 || index >= m_detectionLogs.size())
        return table;
    const DetectionLogData &entry = m_detectionLogs.at(index);
    const int count = qMax(0, m_protectionCount);
    appendRow(table, tr("Log") + QString::number(index + 1), true);
    // The age is in seconds and counts back from the entry's time: 12:00:30 with an age of 45 is
    // printed as 11:59:45.
    appendRow(table, tr("Timestamp"), entry.time().addSecs(-entry.age).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    appendRow(table, QStringLiteral("IO"), true, PdfTableRow::GroupHeader);
    appendRow(table, tr("Area"), QString::number(entry.master.areaNumber));
    // A protection without a recorded state counts as false here, and a missing distance or step
    // as 0 below, so the number of rows depends on the protection count and not on the log.
    for (int i = 0; i < count; ++i)
        appendRow(table, protectionName(i), onOffText(entry.master.outputStates.value(i, false)));
    appendRow(table, tr("Min distance"), true);
    for (int i = 0; i < count; ++i) {
        appendRow(table, protectionName(i),
                  QStringLiteral("%1 [mm]").arg(distanceText(entry.master.minDistances.value(i, 0),
                                                             entry.master.outputStates.value(i, false))));
    }
    appendRow(table, tr("Step"), true);
    for (int i = 0; i < count; ++i) {
        // The last step row closes the frame opened by the IO header: with three protections, that
        // is the row for index 2. Rows added after this loop would fall outside the frame.
        appendRow(table, protectionName(i),
                  distanceText(entry.master.steps.value(i, 0), entry.master.outputStates.value(i, false)), false,
                  i == count - 1 ? PdfTableRow::GroupEnd : PdfTableRow::Ordinary);
    }
    return table;
}

// The answer is fixed and does not depend on the settings; the same holds for the two EDM queries
// below.
bool SafetyCatProjectReport::isMasterSlaveSupported()
{
    return false;
}

bool SafetyCatProjectReport::isEdmSupported()
{
    return false;
}

bool SafetyCatProjectReport::isEdmUsed()
{
    return false;
}
