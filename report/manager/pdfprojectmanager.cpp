/*
 * Turns the data held by the base manager into a PDF. A save first runs the base class's save,
 * then picks a report class by model and version, fills it with texts, settings, pictures and
 * logs, and prints it to a temporary file whose bytes are then copied over the target. The text
 * tables map numeric or boolean keys to display strings and are rebuilt on each call, so they
 * follow the language in use at that moment. Model and version have to be in place before a save,
 * since they select the report class, and the model also shifts the response times.
 */
#include "report/manager/pdfprojectmanager.h"

#include "files/managers/fileareamanager.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "report/project/safetycatprojectreport.h"
#include "report/project/safetyproprojectreport_v10x.h"
#include "report/project/safetyproprojectreport_v11x.h"
#include "report/project/safetyprojectreport05.h"
#include "report/project/safetyprojectreport05_ver2_0.h"
#include "report/project/safetyprojectreport05_ver2_1.h"
#include "report/project/safetyprojectreport05_ver2_3.h"
#include "report/project/safetyprojectreport05_ver2_3_lowcost.h"
#include "report/project/safetyprojectreport05_ver2_4.h"
#include "report/project/safetyprojectreport05_ver2_4_lowcost.h"
#include "report/reportlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QTemporaryFile>

#include <memory>

namespace {

// Value texts are translated in the context of the file managers.
QString valueText(const char *text)
{
    // The lookup uses a run-time pointer, which the translation tools cannot follow. Callers
    // therefore wrap their literals in QT_TRANSLATE_NOOP, and its context has to be the same
    // "ProjectManager" as here, or the text stays untranslated.
    return QCoreApplication::translate("ProjectManager", text);
}

QString ms()
{
    return QCoreApplication::translate("ProjectManager", "[ms]");
}

QString sec()
{
    return QCoreApplication::translate("ProjectManager", "[sec]");
}

QString minutes()
{
    return QCoreApplication::translate("ProjectManager", "[min]");
}

// Compared with sensorModel() cast to int; any model other than these two takes the general
// version table in createReport().
const int RvaModel = 2;
const int MzcModel = 1;

} // namespace

PdfProjectManager::PdfProjectManager(QObject *parent)
    : ProjectManager(parent)
{
}

PdfProjectManager::~PdfProjectManager() = default;

void PdfProjectManager::install()
{
    FileAreaManager::setReportManagerFactory([](QObject *parent) { return new PdfProjectManager(parent); });
}

QString PdfProjectManager::description() const
{
    return tr("Report File");
}

QString PdfProjectManager::suffix() const
{
    return QStringLiteral("pdf");
}

// The model is tested before the version, since the same version number leads to different
// classes: version 2 gives the V11X report for RvaModel but the ver2_0 report in the general
// table. MzcModel ignores the version altogether. A version without a case yields null, which
// save() reports as an error, so a new version needs its own case here.
ISafetyProjectReport *PdfProjectManager::createReport()
{
    const int model = int(sensorModel());
    const int version = versionType();
    if (model == MzcModel)
        return new SafetyCatProjectReport(this);
    if (model == RvaModel) {
        if (version == 1)
            return new SafetyProProjectReport_V10X(this);
        if (version == 2)
            return new SafetyProProjectReport_V11X(this);
        return nullptr;
    }
    switch (version) {
    case 0:
    case 1:
        return new SafetyProjectReport05(this);
    case 2:
        return new SafetyProjectReport05_ver2_0(this);
    case 3:
    case 4:
        return new SafetyProjectReport05_ver2_1(this);
    case 5:
        return new SafetyProjectReport05_ver2_3(this);
    case 6:
        return new SafetyProjectReport05_ver2_3_Lowcost(this);
    case 7:
        return new SafetyProjectReport05_ver2_4(this);
    case 8:
        return new SafetyProjectReport05_ver2_4_Lowcost(this);
    default:
        return nullptr;
    }
}

ProjectManager::OperationError PdfProjectManager::save(const QString &fileName, bool remoteAreas)
{
    // Generation runs a nested event loop; a save asked for meanwhile is refused outright.
    if (m_saving)
        return FileAccessError;
    // Resets the flag on every way out, including the early return below; otherwise one failed
    // save would block all later ones.
    QScopedValueRollback<bool> saving(m_saving, true);

    // The base result is what the caller gets if printing succeeds. An error here does not stop
    // the report from being printed, but a printing failure replaces it.
    OperationError result = ProjectManager::save(fileName, remoteAreas);
    // The report is also a child of this manager. Deleting it here takes it off the parent's list,
    // so reports do not pile up until the manager itself goes.
    std::unique_ptr<ISafetyProjectReport> report(createReport());
    if (!report)
        return FileAccessError;
    fillReport(*report);
    if (!generateInPlace(*report, fileName))
        result = ExtensionNotSupportedError;
    return result;
}

void PdfProjectManager::fillReport(ISafetyProjectReport &report)
{
    report.setProductName(productName());
    // Despite the setter's name, the table covers both input sources: false is EtherCAT and true
    // is hardware IO.
    report.setEtherCatTexts(inputSourceTexts());
    report.setAreaInputDelayTexts(areaInputDelayTexts());
    report.setOperationModeTexts(operationModeTexts());
    report.setMutingIntervalTexts(mutingInputIntervalTexts());
    report.setInterlockDelayTexts(interlockDelayTexts());
    report.setStartRestartTexts(startRestartTexts());
    report.setMaxMutingPeriodTexts(maxMutingPeriodTexts());
    report.setMaxOverridePeriodTexts(maxOverridePeriodTexts());
    report.setMinDetectionWidthTexts(minDetectionWidthTexts());
    report.setAuxOutputTexts(auxiliaryOutputTexts());
    report.setMutingSequenceTexts(mutingSequenceTexts());
    report.setEnabledTexts(enabledTexts());
    // Orientation and rain filter texts exist only on SafetyProjectReport and classes derived from
    // it; other reports skip them.
    if (auto *base = qobject_cast<SafetyProjectReport *>(&report)) {
        base->setOrientationTexts(displayDirectionTexts());
        base->setRainFilterMinDetectionWidthTexts(rainFilterMinDetectionWidthTexts());
    }
    // On and off delays share one table, so a change to responseTimeTexts() alters both.
    report.setOnDelayTexts(responseTimeTexts());
    report.setOffDelayTexts(responseTimeTexts());

    SafetyData::SafetySensorSettings *settings = sensorSettings();
    report.setSensorSettings(settings);
    report.setProjectDataOnly(isProjectDataOnly());
    report.setAllAreas(allAreas());
    report.setProtectionCount(protectionCount());
    report.setEdmOnDelayTexts(edmOnDelayTexts());
    report.setEdmOffDelayTexts(edmOffDelayTexts());
    report.setLogo(QPixmap(QStringLiteral(":/logos/tavo_logo")));

    // With reference monitoring on, the first picture shows the reference area.
    QVector<QPixmap> pictures = areaImages();
    // The settings may be null, in which case all pictures count as area pictures.
    const ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    if (reference && reference->enabled() && !pictures.isEmpty())
        report.setReferenceImage(pictures.takeFirst());
    report.setAreaImages(pictures);

    report.setRamErrorData(ramErrorData());
    report.setFlashErrorData(flashErrorData());
    report.setDetectionLogs(detectionLogs());
    report.setDetectionLogUpdateTime(detectionLogUpdateTime());
    report.setErrorLogUpdateTime(errorLogUpdateTime());
}

bool PdfProjectManager::generateInPlace(ISafetyProjectReport &report, const QString &fileName)
{
    const QFileInfo target(fileName);
    // The X's are replaced by a unique part, so an existing file is not hit. The file is removed
    // when this object is destroyed, on failure as well as success. It is declared before the
    // reader and the writer below, so the reader has closed the file by then.
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.pdf").arg(target.fileName())));
    if (!temporary.open()) {
        qCWarning(lcReport) << "no temporary report file beside" << fileName << temporary.errorString();
        return false;
    }
    // Closing keeps the file and its name, and lets the report open it for itself by that name.
    temporary.close();
    // Nothing has touched the target yet, so a failed print leaves the old report as it was.
    if (!report.generate(temporary.fileName()))
        return false;
    // The printed file is readable by its owner only; the report takes the target's place as
    // any saved file does: a file it replaces keeps its permissions, a new one gets the usual
    // ones. The old report stays until the new one is complete.
    QFile printed(temporary.fileName());
    QSaveFile saved(target.absoluteFilePath());
    // A QSaveFile collects its data apart from the target until commit(); returning before that
    // discards what was written.
    if (!printed.open(QIODevice::ReadOnly) || !saved.open(QIODevice::WriteOnly)) {
        qCWarning(lcReport) << "report could not replace" << fileName << saved.errorString();
        return false;
    }
    while (!printed.atEnd()) {
        // Blocks of at most 65536 bytes keep memory use small: a report of 150000 bytes is copied
        // as 65536, 65536 and 18928.
        const QByteArray block = printed.read(1 << 16);
        // An empty block before the end of the file means that reading failed, and a short write
        // counts as a failure too.
        if (block.isEmpty() || saved.write(block) != block.size()) {
            qCWarning(lcReport) << "report could not be copied to" << fileName << saved.errorString();
            // After cancelWriting(), commit() returns false, so leaving the loop here still ends
            // in the failure branch below and the target stays untouched.
            saved.cancelWriting();
            break;
        }
    }
    // The last block may still wait in the file's buffer, and commit() would put the file in
    // place even when writing it fails: it is flushed and checked first.
    if (!saved.flush() || !saved.commit()) {
        qCWarning(lcReport) << "report could not replace" << fileName << saved.errorString();
        return false;
    }
    return true;
}

QHash<bool, QString> PdfProjectManager::inputSourceTexts() const
{
    return {{false, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Use EtherCAT communication"))},
            {true, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Use hardware IO"))}};
}

QHash<int, QString> PdfProjectManager::areaInputDelayTexts() const
{
    // The steps are uneven and change unit between keys 2 and 3, from 270 ms to 1 second, so they
    // are listed instead of computed.
    return {{0, QStringLiteral("30 ") + ms()},
            {1, QStringLiteral("120 ") + ms()},
            {2, QStringLiteral("270 ") + ms()},
            {3, QStringLiteral("1 ") + sec()},
            {4, QStringLiteral("2 ") + sec()}};
}

QHash<int, QString> PdfProjectManager::operationModeTexts() const
{
    return {{0, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Protection1 + Warning1, 2"))},
            {1, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Protection1, 2"))}};
}

QHash<int, QString> PdfProjectManager::mutingInputIntervalTexts() const
{
    return {{0, QStringLiteral("1 ") + sec()},
            {1, QStringLiteral("3 ") + sec()},
            {2, QStringLiteral("5 ") + sec()},
            {3, QStringLiteral("10 ") + sec()}};
}

QHash<int, QString> PdfProjectManager::interlockDelayTexts() const
{
    QHash<int, QString> texts;
    texts.reserve(6);
    texts.insert(0, QStringLiteral("1 ") + sec());
    // Each key stands for one second more than its number: key 1 gives 2 seconds and key 5 gives
    // 6. Key 0 above follows the same rule.
    for (int key = 1; key <= 5; ++key)
        texts.insert(key, QStringLiteral("%0 ").arg(key + 1) + sec());
    return texts;
}

QHash<int, QString> PdfProjectManager::startRestartTexts() const
{
    return {{0, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Manual / Auto"))},
            {1, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Manual / Manual"))},
            {2, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Auto / Auto"))}};
}

QHash<int, QString> PdfProjectManager::maxMutingPeriodTexts() const
{
    return {{0, QStringLiteral("1 ") + minutes()},
            {1, QStringLiteral("6 ") + minutes()},
            {2, QStringLiteral("12 ") + minutes()},
            {3, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Unlimited"))}};
}

QHash<int, QString> PdfProjectManager::maxOverridePeriodTexts() const
{
    // Keys 0 to 2 match the muting periods, but there is no key 3, as an override has no
    // "Unlimited" choice here.
    return {{0, QStringLiteral("1 ") + minutes()}, {1, QStringLiteral("6 ") + minutes()}, {2, QStringLiteral("12 ") + minutes()}};
}

QHash<int, QString> PdfProjectManager::minDetectionWidthTexts() const
{
    const QString distance = valueText(QT_TRANSLATE_NOOP("ProjectManager", "Max protection distance"));
    // The keys do not follow the widths: 40 mm has key 4, although it lies between 30 mm at key 0
    // and 50 mm at key 1. Sorting the entries by width and renumbering them would attach wrong
    // texts to the keys.
    return {{0, QStringLiteral("30 [mm] (") + distance + QStringLiteral(": 2.1 [m])")},
            {1, QStringLiteral("50 [mm] (") + distance + QStringLiteral(": 3.3 [m])")},
            {2, QStringLiteral("70 [mm] (") + distance + QStringLiteral(": 5.3 [m])")},
            {3, QStringLiteral("150 [mm] (") + distance + QStringLiteral(": 5.3 [m])")},
            {4, QStringLiteral("40 [mm] (") + distance + QStringLiteral(": 2.8 [m])")}};
}

// The rain filter shortens the reach of the 70 mm and 150 mm widths; the region model limits
// such a region's outline to the same distance.
QHash<int, QString> PdfProjectManager::rainFilterMinDetectionWidthTexts() const
{
    const QString distance = valueText(QT_TRANSLATE_NOOP("ProjectManager", "Max protection distance"));
    // The keys are those of minDetectionWidthTexts(), where both widths reach 5.3 m. Other widths
    // have no entry here.
    return {{2, QStringLiteral("70 [mm] (") + distance + QStringLiteral(": 2.5 [m])")},
            {3, QStringLiteral("150 [mm] (") + distance + QStringLiteral(": 2.5 [m])")}};
}

QHash<int, QString> PdfProjectManager::auxiliaryOutputTexts() const
{
    // The keys have gaps, running from 0 to 4, then 16 and 17, then 32 and 33, so they cannot
    // serve as list positions.
    return {{0, valueText(QT_TRANSLATE_NOOP("ProjectManager", "None"))},
            {1, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Error"))},
            {2, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Window contamination error"))},
            {3, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Window contamination warning"))},
            {4, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Synchronous signal"))},
            // Signal names, the same in every language.
            {16, QStringLiteral("Reset Request1")},
            {17, QStringLiteral("Reset Request2")},
            {32, QStringLiteral("Muting Output1")},
            {33, QStringLiteral("Muting Output2")}};
}

QList<QHash<int, QString>> PdfProjectManager::mutingSequenceTexts() const
{
    // The position in the list selects the input pair, first MUTING1 and 2, then MUTING3 and 4.
    // Within a pair, key 0 is ascending order and key 1 the reverse.
    return {{{0, valueText(QT_TRANSLATE_NOOP("ProjectManager", "MUTING1 - MUTING2"))},
             {1, valueText(QT_TRANSLATE_NOOP("ProjectManager", "MUTING2 - MUTING1"))}},
            {{0, valueText(QT_TRANSLATE_NOOP("ProjectManager", "MUTING3 - MUTING4"))},
             {1, valueText(QT_TRANSLATE_NOOP("ProjectManager", "MUTING4 - MUTING3"))}}};
}

QHash<bool, QString> PdfProjectManager::enabledTexts() const
{
    return {{true, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Enabled"))},
            {false, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Disabled"))}};
}

QHash<bool, QString> PdfProjectManager::displayDirectionTexts() const
{
    return {{true, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Upside down"))},
            {false, valueText(QT_TRANSLATE_NOOP("ProjectManager", "Normal"))}};
}

QHash<int, QString> PdfProjectManager::responseTimeTexts() const
{
    // Times rise by 30 ms per key, and MzcModel adds 20 ms to each: key 2 reads 60 ms in general
    // and 80 ms for that model. Key 99, the last, gives 2970 or 2990 ms.
    const int offset = int(sensorModel()) == MzcModel ? 20 : 0;
    // Number and unit are translated as one pattern, so a translation can place the number where
    // its language needs it.
    const QString pattern = valueText(QT_TRANSLATE_NOOP("ProjectManager", "%0 [ms]"));
    QHash<int, QString> texts;
    texts.reserve(100);
    for (int key = 0; key < 100; ++key)
        texts.insert(key, pattern.arg(30 * key + offset));
    return texts;
}

QHash<int, QString> PdfProjectManager::edmOnDelayTexts() const
{
    return {{0, QStringLiteral("90 ") + ms()}, {1, QStringLiteral("120 ") + ms()}, {2, QStringLiteral("300 ") + ms()}};
}

QHash<int, QString> PdfProjectManager::edmOffDelayTexts() const
{
    // The same key means another time than in the on delay table: key 0 is 300 ms here and 90 ms
    // there, so the two tables cannot be exchanged.
    return {{0, QStringLiteral("300 ") + ms()}, {1, QStringLiteral("330 ") + ms()}, {2, QStringLiteral("360 ") + ms()}};
}
