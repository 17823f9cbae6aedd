/*
 * Supplies report tests with inputs whose printed form is known in advance, and flattens the
 * resulting tables into comparable lines. Settings and regions store small keys; the text tables
 * set here decide what those keys print as, so an expected row can be worked out from the key a
 * test chose. The area and log helpers fill real objects with such values. The two classes at the
 * end change state of the whole process in their constructors and undo it in their destructors, so
 * nested ones must end in reverse order.
 */
#include "reportfixture.h"

#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "model/definitions/pluginsmanager.h"
#include "report/project/safetyprojectreport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTranslator>

namespace ReportFixture {

// The model number matters only for the on and off delays; the other tables are the same for each
// model. The tables have gaps, such as auxiliary outputs between 4 and 16, so a test that expects
// a text must use a listed key.
void setValueTexts(SafetyProjectReport &report, int model)
{
    report.setEtherCatTexts({{false, "Use EtherCAT communication"}, {true, "Use hardware IO"}});
    report.setAreaInputDelayTexts({{0, "30 [ms]"}, {1, "120 [ms]"}, {2, "270 [ms]"}, {3, "1 [sec]"}, {4, "2 [sec]"}});
    report.setOperationModeTexts({{0, "Protection1 + Warning1, 2"}, {1, "Protection1, 2"}});
    QHash<int, QString> interlockDelays;
    // Keys 0 to 5 read 1 to 6 seconds.
    for (int key = 0; key <= 5; ++key)
        interlockDelays.insert(key, QStringLiteral("%1 [sec]").arg(key + 1));
    report.setInterlockDelayTexts(interlockDelays);
    report.setStartRestartTexts({{0, "Manual / Auto"}, {1, "Manual / Manual"}, {2, "Auto / Auto"}});
    report.setMutingIntervalTexts({{0, "1 [sec]"}, {1, "3 [sec]"}, {2, "5 [sec]"}, {3, "10 [sec]"}});
    report.setMaxMutingPeriodTexts({{0, "1 [min]"}, {1, "6 [min]"}, {2, "12 [min]"}, {3, "Unlimited"}});
    report.setMaxOverridePeriodTexts({{0, "1 [min]"}, {1, "6 [min]"}, {2, "12 [min]"}});
    report.setMinDetectionWidthTexts({{0, "30 [mm] (Max protection distance: 2.1 [m])"},
                                      {1, "50 [mm] (Max protection distance: 3.3 [m])"},
                                      {2, "70 [mm] (Max protection distance: 5.3 [m])"},
                                      {3, "150 [mm] (Max protection distance: 5.3 [m])"},
                                      {4, "40 [mm] (Max protection distance: 2.8 [m])"}});
    // Only the two widest settings have a text of their own under the rain filter, with a reach of
    // 2.5 m.
    report.setRainFilterMinDetectionWidthTexts({{2, "70 [mm] (Max protection distance: 2.5 [m])"},
                                                {3, "150 [mm] (Max protection distance: 2.5 [m])"}});
    report.setAuxOutputTexts({{0, "None"},
                              {1, "Error"},
                              {2, "Window contamination error"},
                              {3, "Window contamination warning"},
                              {4, "Synchronous signal"},
                              {16, "Reset Request1"},
                              {17, "Reset Request2"},
                              {32, "Muting Output1"},
                              {33, "Muting Output2"}});
    // One table for each pair of muting inputs; the position in the list picks the pair.
    report.setMutingSequenceTexts({{{0, "MUTING1 - MUTING2"}, {1, "MUTING2 - MUTING1"}},
                                   {{0, "MUTING3 - MUTING4"}, {1, "MUTING4 - MUTING3"}}});
    report.setEnabledTexts({{true, "Enabled"}, {false, "Disabled"}});
    report.setOrientationTexts({{true, "Upside down"}, {false, "Normal"}});
    QHash<int, QString> delays;
    // One step is 30 ms, and model 1 adds 20 ms: key 3 reads 90 ms, or 110 ms for model 1. Key 0
    // reads 0 or 20 ms.
    for (int key = 0; key <= 99; ++key)
        delays.insert(key, QStringLiteral("%1 [ms]").arg(key * 30 + (model == 1 ? 20 : 0)));
    report.setOnDelayTexts(delays);
    report.setOffDelayTexts(delays);
    report.setEdmOnDelayTexts({{0, "90 [ms]"}, {1, "120 [ms]"}, {2, "300 [ms]"}});
    report.setEdmOffDelayTexts({{0, "300 [ms]"}, {1, "330 [ms]"}, {2, "360 [ms]"}});
}

// All protection regions get the same pair of delay keys. The loop asks the area for its count
// instead of trusting the argument, and passes over regions that are not found.
QSharedPointer<AreaObject> makeArea(AbstractRegionFactory *factory, int id, const QString &comment, int regions,
                                    int onDelay, int offDelay, SensorTypeInformation::SensorModel model)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory));
    area->setId(id);
    area->setVersionType(model == SensorTypeInformation::MZC ? 0 : 7, model);
    area->setRegionCount(regions);
    area->setEnabled(true);
    area->setComment(comment);
    for (int region = 0; region < area->regionCount(RegionType::ProtectionRegion); ++region) {
        if (RegionObject *object = area->findRegionObject(RegionType::ProtectionRegion, region)) {
            object->setOnDelay(onDelay);
            object->setOffDelay(offDelay);
        }
    }
    return area;
}

// Fills the master part, the age and the read time; other fields keep what DetectionLogData starts
// with.
DetectionLogData logEntry(int area, const QHash<int, bool> &outputs, const QHash<int, int> &distances,
                          const QHash<int, int> &steps, qint64 age, const QDateTime &readTime)
{
    DetectionLogData entry;
    entry.master.areaNumber = area;
    entry.master.outputStates = outputs;
    entry.master.minDistances = distances;
    entry.master.steps = steps;
    entry.age = age;
    entry.readTime = readTime;
    return entry;
}

// Gives one line per row, so an empty table gives an empty list. A header of any kind but 1 is
// marked H, and the closing mark goes to ordinary rows only. Two cells, Active areas and 7, become
// "Active areas | 7".
QStringList rowTexts(const PdfTable &table)
{
    QStringList texts;
    for (const PdfTableRow &row : table) {
        QString text = row.header ? (row.kind == 1 ? QStringLiteral("G ") : QStringLiteral("H ")) : QString();
        text += row.cells.values().join(QStringLiteral(" | "));
        if (!row.header && row.kind == 2)
            text += QStringLiteral(" (closes)");
        texts << text;
    }
    return texts;
}

struct EnglishCatalogue::Private
{
    QTranslator translator;
    bool loaded = false;
};

// Installs the translator only if the catalogue loads; otherwise texts stay untranslated and
// isLoaded() tells the test so.
EnglishCatalogue::EnglishCatalogue()
    : d(new Private)
{
    d->loaded = d->translator.load(QStringLiteral(":/translations_tavo/en.qm"));
    if (d->loaded)
        QCoreApplication::installTranslator(&d->translator);
}

EnglishCatalogue::~EnglishCatalogue()
{
    // Taking out a translator that was never installed has no effect, so a failed load needs no
    // case of its own.
    QCoreApplication::removeTranslator(&d->translator);
    delete d;
}

bool EnglishCatalogue::isLoaded() const
{
    return d->loaded;
}

// The old model and version are saved in the initialiser list, before the body switches the shared
// manager. The page name is compared with a trimmed, lower-case widget name, so it must be passed
// in lower case without outer spaces. If several entries match, the last one wins.
ShippedReportProfile::ShippedReportProfile(int model, int version, const QString &page)
    : m_previousModel(PluginsManager::instance()->model())
    , m_previousVersion(PluginsManager::instance()->versionType())
{
    PluginsManager *plugins = PluginsManager::instance();
    plugins->setModelAndVersion(model, version);
    for (const QJsonValue &entry : plugins->reportModel()) {
        if (entry.toObject().value(QStringLiteral("widget_name")).toString().trimmed().toLower() == page)
            m_profile = entry.toObject();
    }
}

ShippedReportProfile::~ShippedReportProfile()
{
    PluginsManager::instance()->setModelAndVersion(m_previousModel, m_previousVersion);
}

} // namespace ReportFixture
