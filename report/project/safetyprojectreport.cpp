/*
 * Gathers everything a safety report shows and drives a CreatePDF through the whole document. The
 * setters only store their values, so they have to be called before generate() or writeDocument().
 * writeDocument() then asks the is...Supported and is...Used methods which sections appear,
 * numbers those sections and fetches their tables from virtual methods that a model class can
 * override. Settings are read through sensorSettings(), while the pictures, logs, areas and label
 * texts come from the stored members. The small text helpers turn raw values into the printed
 * words.
 */
#include "report/project/safetyprojectreport.h"

#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/udpcommunicationsetting.h"
#include "report/pdf/createpdf.h"

namespace {

// Handed to each section writer together with the running sub number, so all function sections are
// filed under the same chapter.
const int FunctionChapter = 3;
// The largest distance distanceText() still prints as a number.
const int MaxPrintedDistance = 20000;

} // namespace

SafetyProjectReport::SafetyProjectReport(QObject *parent)
    : ISafetyProjectReport(parent)
    , m_defaultSettings(new SafetyData::SafetySensorSettings(this))
{
    // Starting on the placeholder lets a report be written even if setSensorSettings() is never
    // called.
    m_settings = m_defaultSettings;
}

SafetyProjectReport::~SafetyProjectReport() = default;

// m_settings is a QPointer and turns null by itself when the caller's settings object is
// destroyed. The placeholder then takes over, so the result is not null and the methods here use
// it without a check.
SafetyData::SafetySensorSettings *SafetyProjectReport::sensorSettings() const
{
    return m_settings ? m_settings.data() : m_defaultSettings;
}

void SafetyProjectReport::setLogo(const QPixmap &logo)
{
    m_logo = logo;
}

// The report keeps a guarded pointer and does not take ownership. Passing null brings back the
// placeholder settings.
void SafetyProjectReport::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void SafetyProjectReport::setReferenceImage(const QPixmap &picture)
{
    m_referenceImage = picture;
}

// The order matters: picturedAreaIndexes() matches the pictures to the enabled areas by position
// alone.
void SafetyProjectReport::setAreaImages(const QVector<QPixmap> &pictures)
{
    m_areaImages = pictures;
}

void SafetyProjectReport::setRamErrorData(const SafetyErrorData &data)
{
    m_ramErrorData = data;
}

void SafetyProjectReport::setFlashErrorData(const SafetyErrorData &data)
{
    m_flashErrorData = data;
}

void SafetyProjectReport::setDetectionLogs(const QVector<DetectionLogData> &logs)
{
    m_detectionLogs = logs;
}

void SafetyProjectReport::setMinDetectionWidthTexts(const QHash<int, QString> &texts)
{
    m_minDetectionWidthTexts = texts;
}

void SafetyProjectReport::setAuxOutputTexts(const QHash<int, QString> &texts)
{
    m_auxOutputTexts = texts;
}

void SafetyProjectReport::setAreaInputDelayTexts(const QHash<int, QString> &texts)
{
    m_areaInputDelayTexts = texts;
}

void SafetyProjectReport::setEtherCatTexts(const QHash<bool, QString> &texts)
{
    m_etherCatTexts = texts;
}

void SafetyProjectReport::setOperationModeTexts(const QHash<int, QString> &texts)
{
    m_operationModeTexts = texts;
}

void SafetyProjectReport::setStartRestartTexts(const QHash<int, QString> &texts)
{
    m_startRestartTexts = texts;
}

void SafetyProjectReport::setInterlockDelayTexts(const QHash<int, QString> &texts)
{
    m_interlockDelayTexts = texts;
}

void SafetyProjectReport::setMutingSequenceTexts(const QList<QHash<int, QString>> &texts)
{
    m_mutingSequenceTexts = texts;
}

void SafetyProjectReport::setMutingIntervalTexts(const QHash<int, QString> &texts)
{
    m_mutingIntervalTexts = texts;
}

void SafetyProjectReport::setMaxMutingPeriodTexts(const QHash<int, QString> &texts)
{
    m_maxMutingPeriodTexts = texts;
}

void SafetyProjectReport::setMaxOverridePeriodTexts(const QHash<int, QString> &texts)
{
    m_maxOverridePeriodTexts = texts;
}

void SafetyProjectReport::setEnabledTexts(const QHash<bool, QString> &texts)
{
    m_enabledTexts = texts;
}

void SafetyProjectReport::setOrientationTexts(const QHash<bool, QString> &texts)
{
    m_orientationTexts = texts;
}

void SafetyProjectReport::setRainFilterMinDetectionWidthTexts(const QHash<int, QString> &texts)
{
    m_rainFilterMinDetectionWidthTexts = texts;
}

void SafetyProjectReport::setOnDelayTexts(const QHash<int, QString> &texts)
{
    m_onDelayTexts = texts;
}

void SafetyProjectReport::setOffDelayTexts(const QHash<int, QString> &texts)
{
    m_offDelayTexts = texts;
}

void SafetyProjectReport::setProjectDataOnly(bool projectDataOnly)
{
    m_projectDataOnly = projectDataOnly;
}

// Entry 0 is not counted as a pictured area; picturedAreaIndexes() starts at entry 1.
void SafetyProjectReport::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
}

void SafetyProjectReport::setProtectionCount(int count)
{
    m_protectionCount = count;
}

void SafetyProjectReport::setEdmOnDelayTexts(const QHash<int, QString> &texts)
{
    m_edmOnDelayTexts = texts;
}

void SafetyProjectReport::setEdmOffDelayTexts(const QHash<int, QString> &texts)
{
    m_edmOffDelayTexts = texts;
}

void SafetyProjectReport::setErrorLogUpdateTime(const QDateTime &time)
{
    m_errorLogUpdateTime = time;
}

// Besides being printed, this time decides what an empty log list looks like: with a valid time
// the page says that there are no detection logs, without one it shows the header row only.
void SafetyProjectReport::setDetectionLogUpdateTime(const QDateTime &time)
{
    m_detectionLogUpdateTime = time;
}

void SafetyProjectReport::setProductName(const QString &name)
{
    m_productName = name;
}

// The document is written in full before print() is called, and the result is whatever print()
// reports.
bool SafetyProjectReport::generate(const QString &filename)
{
    CreatePDF pdf(filename);
    writeDocument(pdf);
    return pdf.print();
}

void SafetyProjectReport::writeDocument(CreatePDF &pdf)
{
    // A caller without a name of its own (the report page's file manager has none) gets the
    // current model's, as the profile gives it.
    pdf.setProductName(m_productName.isEmpty() ? PluginsManager::instance()->productName() : m_productName);
    pdf.setLogo(m_logo);
    pdf.writeFrontPage(m_projectDataOnly);

    // An empty general table drops the general chapters altogether, and applicationInfoTable() is
    // then not called either.
    const PdfTable general = generalSettingsTable();
    if (!general.isEmpty())
        pdf.writeGeneralChapters(applicationInfoTable(), general);
    pdf.writeFunctionChapter(functionSettingsTable());

    // Counts only the sections really written, so the numbers have no gaps. With EDM unused but
    // interlock and muting in use, interlock gets 1 and muting gets 2.
    int sub = 1;
    // Support is asked first, so a model without EDM prints no such section even when its settings
    // have EDM enabled.
    if (isEdmSupported() && isEdmUsed()) {
        pdf.writeEdmSection(edmTable(), sub, FunctionChapter);
        ++sub;
    }
    if (isInterlockUsed()) {
        // A second table continues the section just written, so sub still goes up only once for
        // both.
        const bool second = hasSecondInterlockTable();
        pdf.writeInterlockSection(interlockTable(0), sub, FunctionChapter);
        if (second)
            pdf.writeContinuationTable(interlockTable(1));
        ++sub;
    }
    if (isMutingUsed()) {
        const bool second = hasSecondMutingTable();
        pdf.writeMutingSection(mutingTable(0), sub, FunctionChapter);
        if (second)
            pdf.writeContinuationTable(mutingTable(1));
        ++sub;
    }
    if (isAreaSequenceUsed()) {
        pdf.writeAreaSequenceSection(areaSequenceTable(), sub, FunctionChapter);
        ++sub;
    }
    if (isMasterSlaveSupported() && isMasterSlaveUsed()) {
        pdf.writeMasterSlaveSection(masterSlaveTable(), sub, FunctionChapter);
        ++sub;
    }
    if (isEncoderInputSupported() && isEncoderInputUsed()) {
        pdf.writeEncoderInputHeading(sub, FunctionChapter);
        ++sub;
        // The input table and the pattern list come before the pattern pages and share the one sub
        // number taken by the heading.
        pdf.writeTable(encoderInputTable(), 2);
        pdf.writeTable(encoderPatternListTable(), 3);
        // Pattern lists read from files may be shorter than the pattern count: only the
        // patterns the list holds get a page.
        for (int i = 0;; ++i) {
            // The loop stops at the smaller of the two sizes: a count of 32 with 5 patterns in the
            // list writes patterns 0 to 4. A missing encoder setting ends it at once.
            const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
            if (!encoder || i >= encoder->patternCount() || i >= encoder->patterns().size())
                break;
            writePattern(pdf, i);
        }
    }
    // The last numbered section, so sub is not raised afterwards. A section added below this one
    // would have to raise it first.
    if (isReferenceMonitorUsed())
        pdf.writeReferenceMonitorSection(referenceMonitorTable(), m_referenceImage, false, sub, FunctionChapter);

    const QVector<int> pictured = picturedAreaIndexes();
    for (int i = 0; i < m_areaImages.size(); ++i) {
        // The page has to be added before anything is written for this area. The areas heading
        // goes on the first of these pages only, above its table.
        pdf.addPicturePage(m_areaImages.at(i), true);
        if (i == 0)
            pdf.writeAreasHeading();
        // When pictured is empty or too short, value(i, i) falls back to the picture's own
        // position.
        pdf.writeTable(areaTable(pictured.value(i, i)), 2);
        pdf.writePictureBlock(true);
    }

    if (m_projectDataOnly)
        return;

    // The RAM errors go through a virtual method that a model class can replace, while the flash
    // errors always use the base rule of errorTable().
    pdf.writeErrorLogChapter(ramErrorTable(), errorTable(m_flashErrorData), errorLogUpdateTimeText());
    if (m_detectionLogs.isEmpty()) {
        // Every read or clearing of the log gives it its time: a log without one was never
        // read, and its table stays without rows rather than tell of an empty log.
        PdfTable none;
        appendRow(none, QObject::tr("Details"), true, PdfTableRow::Ordinary);
        if (m_detectionLogUpdateTime.isValid())
            appendRow(none, QObject::tr("No detection logs"), false, PdfTableRow::GroupEnd);
        pdf.writeNoDetectionLogPage(none, detectionLogUpdateTimeText());
    } else {
        for (int i = 0; i < m_detectionLogs.size(); ++i)
            pdf.writeDetectionLogPage(i, detectionLogTable(i), detectionLogUpdateTimeText());
    }
}

QVector<int> SafetyProjectReport::picturedAreaIndexes() const
{
    // The callers picture each enabled detection area, in area order; an area that is switched
    // off (the laser-off area) has no picture, so the pictures after it belong to later areas.
    QVector<int> indexes;
    // Indexes run one lower than list entries because entry 0 is left out. With entries 1, 2 and 4
    // enabled and three pictures the result is 0, 1, 3, so the third picture gets the table of
    // index 3. Null entries are passed over like disabled ones.
    for (int entry = 1; entry < m_areas.size(); ++entry) {
        const QSharedPointer<AreaObject> &area = m_areas.at(entry);
        if (area && area->isEnabled())
            indexes.append(entry - 1);
    }
    // Pictures that do not match the enabled areas one to one keep their order in the list.
    if (indexes.size() != m_areaImages.size())
        indexes.clear();
    // An empty result is the signal for writeDocument() to use picture positions: three enabled
    // areas but two pictures give tables 0 and 1.
    return indexes;
}

void SafetyProjectReport::appendRow(PdfTable &table, const QString &cell, bool header, int kind)
{
    appendRow(table, QStringList{cell}, header, kind);
}

void SafetyProjectReport::appendRow(PdfTable &table, const QString &key, const QString &value, bool header,
                                    int kind)
{
    appendRow(table, QStringList{key, value}, header, kind);
}

// The other two overloads end up here. Cells are keyed by column number from 0, in the order of
// the list.
void SafetyProjectReport::appendRow(PdfTable &table, const QStringList &cells, bool header, int kind)
{
    PdfTableRow row;
    for (int column = 0; column < cells.size(); ++column)
        row.cells.insert(column, cells.at(column));
    row.header = header;
    row.kind = kind;
    table.append(row);
}

// Has three outcomes: no items at all give an empty table, a first item without details gives the
// "No Errors" row, and anything else gives a numbered list.
PdfTable SafetyProjectReport::errorTable(const SafetyErrorData &data)
{
    PdfTable table;
    if (data.isEmpty())
        return table;
    // Reading item 0 is valid only because the empty list has already returned. Only this first
    // item is tested, so a later item with blank details still gets its row.
    if (data.at(0).details.isEmpty()) {
        appendRow(table, QObject::tr("Details"), true, PdfTableRow::Ordinary);
        appendRow(table, QObject::tr("No Errors"), false, PdfTableRow::Ordinary);
        return table;
    }
    appendRow(table, QStringLiteral("No."), QObject::tr("Details"), true, PdfTableRow::Ordinary);
    for (const SafetyErrorItem &item : data.items())
        appendRow(table, item.number, item.details, false, PdfTableRow::Ordinary);
    return table;
}

PdfTable SafetyProjectReport::ramErrorTable()
{
    return errorTable(m_ramErrorData);
}

// An invalid time formats as an empty string, which leaves just the label and the colon. Hours are
// on the 24-hour clock.
QString SafetyProjectReport::updateTimeText(const QDateTime &time)
{
    return QStringLiteral("%1: %2").arg(QObject::tr("Update time"), time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

QString SafetyProjectReport::errorLogUpdateTimeText()
{
    return updateTimeText(m_errorLogUpdateTime);
}

QString SafetyProjectReport::detectionLogUpdateTimeText()
{
    return updateTimeText(m_detectionLogUpdateTime);
}

// A class that returns true here must also have interlockTable(1) deliver the continuation, since
// writeDocument() asks for it right after part 0.
bool SafetyProjectReport::hasSecondInterlockTable()
{
    return false;
}

// Works for mutingTable(1) as hasSecondInterlockTable() does for the interlock.
bool SafetyProjectReport::hasSecondMutingTable()
{
    return false;
}

// The table is empty under the same condition that makes isReferenceMonitorUsed() false, so the
// section and its rows appear or vanish together.
PdfTable SafetyProjectReport::referenceMonitorTable()
{
    PdfTable table;
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    if (!reference || !reference->enabled())
        return table;
    appendRow(table, QObject::tr("Reference area"), true, PdfTableRow::Ordinary);
    appendRow(table, QObject::tr("Tolerance"),
              QStringLiteral("%1 %2").arg(reference->tolerance()).arg(QObject::tr("[mm]")));
    return table;
}

// The three support answers default to yes. A model class that returns false removes the section
// whatever the settings hold.
bool SafetyProjectReport::isEncoderInputSupported()
{
    return true;
}

bool SafetyProjectReport::isMasterSlaveSupported()
{
    return true;
}

bool SafetyProjectReport::isEdmSupported()
{
    return true;
}

bool SafetyProjectReport::isDualProtectionEnabled() const
{
    const AuxiliarySetting *auxiliary = sensorSettings()->auxiliarySetting();
    return auxiliary && auxiliary->dualProtectionEnabled();
}

// Protections are counted from 0 here, so 0 is protection 1 and 1 is protection 2. A missing
// setting counts as disabled, as in the muting and EDM checks below.
bool SafetyProjectReport::isInterlockEnabled(int protection) const
{
    const InterlockSetting *setting = sensorSettings()->interlockSetting(ProtectionType(protection));
    return setting && setting->enabled();
}

bool SafetyProjectReport::isMutingEnabled(int protection) const
{
    const MutingSetting *setting = sensorSettings()->mutingSetting(ProtectionType(protection));
    return setting && setting->enabled();
}

bool SafetyProjectReport::isEdmEnabled(int protection) const
{
    const EDMSetting *setting = sensorSettings()->edmSetting(ProtectionType(protection));
    return setting && setting->enabled();
}

// Protection 2 counts only under dual protection: if EDM is enabled for index 1 alone and dual
// protection is off, the section is left out. Interlock and muting follow the same rule.
bool SafetyProjectReport::isEdmUsed()
{
    return isEdmEnabled(0) || (isDualProtectionEnabled() && isEdmEnabled(1));
}

bool SafetyProjectReport::isInterlockUsed()
{
    return isInterlockEnabled(0) || (isDualProtectionEnabled() && isInterlockEnabled(1));
}

bool SafetyProjectReport::isReferenceMonitorUsed()
{
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    return reference && reference->enabled();
}

bool SafetyProjectReport::isMutingUsed()
{
    return isMutingEnabled(0) || (isDualProtectionEnabled() && isMutingEnabled(1));
}

bool SafetyProjectReport::isAreaSequenceUsed()
{
    const AreaSequenceSetting *sequence = sensorSettings()->areaSequenceSetting();
    return sequence && sequence->isEnabled();
}

bool SafetyProjectReport::isMasterSlaveUsed()
{
    const MasterSlaveSetting *masterSlave = sensorSettings()->masterSlaveSetting();
    return masterSlave && masterSlave->enabled();
}

bool SafetyProjectReport::isEncoderInputUsed()
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    return encoder && encoder->enabled();
}

// A value without a stored text gives an empty string, so the cell stays blank if
// setEnabledTexts() was not called.
QString SafetyProjectReport::enabledText(bool value) const
{
    return m_enabledTexts.value(value);
}

QString SafetyProjectReport::orientationText(bool value) const
{
    return m_orientationTexts.value(value);
}

QString SafetyProjectReport::onOffText(bool value)
{
    return value ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// 20000 is printed as it is, while 20001 becomes "--", the same mark as for an invalid value.
// There is no lower limit, so a negative value is printed as a number.
QString SafetyProjectReport::distanceText(int value, bool invalid)
{
    if (invalid || value > MaxPrintedDistance)
        return QStringLiteral("--");
    return QString::number(value);
}

// Index 0 is the master, so slave numbers equal their index: 2 gives "Slave 2".
QString SafetyProjectReport::deviceText(int index)
{
    if (index == 0)
        return QObject::tr("Master");
    return QObject::tr("Slave %1").arg(index);
}

QString SafetyProjectReport::levelText(const int &level)
{
    switch (level) {
    case 1:
        return QObject::tr("Medium");
    case 2:
        return QObject::tr("High");
    // Every level other than 1 and 2 reads as low, including values out of range.
    default:
        return QObject::tr("Low");
    }
}

// The enabled flag goes first: a disabled setting prints "Deactivate" whatever mode it holds. Any
// mode other than 0 counts as target mode.
QString SafetyProjectReport::udpModeText(const UdpCommunicationSetting &setting)
{
    if (!setting.enabled())
        return QObject::tr("Deactivate");
    return int(setting.communicationMode()) == 0 ? QObject::tr("On request") : QObject::tr("Target mode");
}

// The codes in brackets stay outside the translated parts, so they read the same in every
// language. An unknown value gives an empty string.
QString SafetyProjectReport::udpDataText(int data)
{
    switch (data) {
    case 0:
        return QStringLiteral("%1 (XR00)").arg(QObject::tr("Status only"));
    case 1:
        return QStringLiteral("%1 + %2 (AR02)").arg(QObject::tr("Status"), QObject::tr("Distance"));
    case 2:
        return QStringLiteral("%1 + %2 + %3 (AR04)")
            .arg(QObject::tr("Status"), QObject::tr("Distance"), QObject::tr("Intensity"));
    case 3:
        return QStringLiteral("%1 + %2 (AR07)").arg(QObject::tr("Status"), QObject::tr("Full step distance"));
    default:
        return QString();
    }
}

// The index is a plain position in m_areas, without the shift used by picturedAreaIndexes(): the
// area behind table index 2 is entry 3. An index outside the list, negative ones included, gives a
// null pointer, which callers must check for.
QSharedPointer<AreaObject> SafetyProjectReport::area(int index) const
{
    return m_areas.value(index);
}
