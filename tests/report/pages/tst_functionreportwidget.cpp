// The function report page: rows chosen by the profile, every code in words and units, the
// protection boxes of EDM, interlock and muting, and the rebuild on a language change.

#include "model/records/areasequencedestination.h"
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
#include "model/records/udpcommunicationsetting.h"
#include "report/manager/pdfprojectmanager.h"
#include "report/pages/functionreportwidget.h"
#include "report/tables/reporttablemodel.h"
#include "report/tables/reporttableview.h"
#include "reportfixture.h"
#include "textcatalogue.h"

#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Malformed JSON does not fail here: QJsonDocument::fromJson() gives a null document and object()
// an empty object. A typo in a test's literal therefore behaves like the empty profile, so a row
// that expects the default flags would still pass with it.
QJsonObject functionProfile(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Joins title and value of each visible row as "title=value", top to bottom, so one comparison
// covers row order, titles and texts together. A row without a title starts with the equals sign,
// as in "=To areas", and a row without a value ends with it, as in "Response Time=".
QStringList functionRows(const ReportTableView *table)
{
    QStringList texts;
    const ReportTableModel *model = table->reportModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->title(row) + QLatin1Char('=') + model->value(row);
    return texts;
}

// For tests that check which rows exist and in which order, whatever values they hold.
QStringList functionTitles(const ReportTableView *table)
{
    QStringList texts;
    for (int row = 0; row < table->reportModel()->rowCount(); ++row)
        texts << table->reportModel()->title(row);
    return texts;
}

// Finds a section by its object name, not its translated title, so the look-up also works after a
// language change. The match is case-sensitive ("Sensing", but "udp"), and an unknown name gives
// null, which the helpers below dereference without a check.
QGroupBox *functionSection(const FunctionReportWidget &page, const char *name)
{
    return page.widget()->findChild<QGroupBox *>(QLatin1String(name));
}

// Returns the first table found at any depth under the section. This suits sections with a single
// table; for edm, interlock and muting use functionProtection(), because their tables sit inside
// one box per protection.
ReportTableView *functionTable(const FunctionReportWidget &page, const char *name)
{
    return functionSection(page, name)->findChild<ReportTableView *>();
}

// The empty name matches any box, and the direct-children option keeps out boxes nested deeper.
// Children come back in the order they were added, so index 0 is "Protection1" and index 1 is
// "Protection2".
QList<QGroupBox *> protectionBoxes(const FunctionReportWidget &page, const char *name)
{
    return functionSection(page, name)->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
}

// The index is zero-based and must be below the number of boxes, since QList::at() does no
// fallback. Hidden boxes count too, so a table can be read whatever protection count the page
// shows.
ReportTableView *functionProtection(const FunctionReportWidget &page, const char *name, int index)
{
    return protectionBoxes(page, name).at(index)->findChild<ReportTableView *>();
}

// Asks isHidden() and not isVisible(): the tests never show the page, so isVisible() would be
// false for every box, while isHidden() is true only for a box that was hidden explicitly.
int shownBoxes(const FunctionReportWidget &page, const char *name)
{
    int shown = 0;
    for (QGroupBox *box : protectionBoxes(page, name))
        shown += box->isHidden() ? 0 : 1;
    return shown;
}

// The mode and delay are indexes, not times: delay 0 reads "1 [sec]" on the page. The mode is cast
// without a range check so that tests can pass values past the last enumerator. The record has no
// parent, so the caller must hand it to FunctionSettings::setInterlocks() or delete it.
InterlockSetting *makeInterlock(bool enabled, int mode = 0, int delay = 0, bool commError = false, int commMode = 0)
{
    return new InterlockSetting(nullptr, enabled, InterlockSetting::SRMode(mode), delay, true, commError, commMode);
}

// The arguments after the flag are indexes into the page's text tables; interval 1, for instance,
// reads "3 [sec]" and period 1 reads "6 [min]". As with makeInterlock(), the record has no parent
// and needs an owner.
MutingSetting *makeMuting(bool enabled, int sequence = 0, int interval = 0, int period = 0, int override = 0)
{
    return new MutingSetting(nullptr, enabled, sequence, interval, period, override, true);
}

// Settings whose per-protection lists the test fills; the lists' records go with the settings.
struct FunctionSettings
{
    // Emptying the three lists first means a protection appears in a table only if the test put a
    // record there. A protection without a record gives a table with no rows, which differs from a
    // disabled one with its single "Status=Disabled" row.
    FunctionSettings() { settings.setInterlockSettings({}); settings.setMutingSettings({}); settings.setEdmSettings({}); }
    ~FunctionSettings() { qDeleteAll(owned); }

    // Calling this again replaces the list in the settings, but the earlier records stay alive in
    // owned until the struct is destroyed, so a page that still points at them does not dangle.
    void setInterlocks(const QList<InterlockSetting *> &list)
    {
        own(list);
        settings.setInterlockSettings(list);
    }
    void setMutings(const QList<MutingSetting *> &list)
    {
        own(list);
        settings.setMutingSettings(list);
    }
    void setEdms(const QList<EDMSetting *> &list)
    {
        own(list);
        settings.setEdmSettings(list);
    }
    // Takes ownership for the destructor, which deletes every entry of owned. A record must
    // therefore pass through here once; handing in the same pointer twice would delete it twice.
    // To reuse a record in a second list, call the setter on settings directly. T has to derive
    // from QObject for the append to compile.
    template<typename T>
    void own(const QList<T *> &list)
    {
        for (T *record : list)
            owned.append(record);
    }
    SensingSetting *sensing() const { return settings.sensingSetting(); }

    SafetyData::SafetySensorSettings settings;
    QList<QObject *> owned;
};

// The settings whose out-of-range index the screen and the PDF word differently.
enum class ClampedField { Width, AreaDelay, EdmOn, EdmOff, StartRestart, InterlockDelay, MutingInterval, MutingPeriod,
                          OverridePeriod };

// The page's text for the field set to index.
QString shownClampedText(ClampedField field, int index)
{
    // Sets the chosen field to the index and the other fields to 0, a valid index in each table,
    // so an odd text can come only from the field under test. With field EdmOff and index 3, for
    // example, the EDM record gets on delay 0 and off delay 3, and the result is "360 [ms]".
    FunctionSettings s;
    s.sensing()->setMinimumDetectionWidth(field == ClampedField::Width ? index : 0);
    s.sensing()->setAreaInputDelay(field == ClampedField::AreaDelay ? index : 0);
    s.setEdms({new EDMSetting(nullptr, true, field == ClampedField::EdmOn ? index : 0,
                              field == ClampedField::EdmOff ? index : 0, true)});
    s.setInterlocks({makeInterlock(true, field == ClampedField::StartRestart ? index : 0,
                                   field == ClampedField::InterlockDelay ? index : 0)});
    s.setMutings({makeMuting(true, 0, field == ClampedField::MutingInterval ? index : 0,
                             field == ClampedField::MutingPeriod ? index : 0,
                             field == ClampedField::OverridePeriod ? index : 0)});
    FunctionReportWidget page;
    page.setSensorSettings(&s.settings);
    // The numbers given to keyValue() are fixed keys, not visible positions. Without a profile the
    // interlock table shows Status, Start / Restart and Delay as rows 0 to 2, yet their keys are
    // 0, 2 and 3, because key 1 belongs to the signal row that is hidden here. Muting keeps key 1
    // for its signal row in the same way.
    switch (field) {
    case ClampedField::Width:
        return functionTable(page, "Sensing")->keyValue(0);
    case ClampedField::AreaDelay:
        return functionTable(page, "Sensing")->keyValue(2);
    case ClampedField::EdmOn:
        return functionProtection(page, "edm", 0)->keyValue(1);
    case ClampedField::EdmOff:
        return functionProtection(page, "edm", 0)->keyValue(2);
    case ClampedField::StartRestart:
        return functionProtection(page, "interlock", 0)->keyValue(2);
    case ClampedField::InterlockDelay:
        return functionProtection(page, "interlock", 0)->keyValue(3);
    case ClampedField::MutingInterval:
        return functionProtection(page, "muting", 0)->keyValue(3);
    case ClampedField::MutingPeriod:
        return functionProtection(page, "muting", 0)->keyValue(4);
    case ClampedField::OverridePeriod:
        return functionProtection(page, "muting", 0)->keyValue(5);
    }
    // Reached only if field holds no listed enumerator. The switch has no default on purpose of
    // the compiler's check: a newly added enumerator then gives a warning where warnings for
    // unhandled cases are on.
    return QString();
}

// The PDF report's text for the field set to index: a look-up in the manager's value table.
QString pdfClampedText(ClampedField field, int index)
{
    // Each table is read with value(), which returns an empty string for an index it does not
    // hold, negative ones included. That is why the expected PDF text is "" wherever the page
    // clamps, and why no range check is needed here.
    PdfProjectManager pdf;
    switch (field) {
    case ClampedField::Width:
        return pdf.minDetectionWidthTexts().value(index);
    case ClampedField::AreaDelay:
        return pdf.areaInputDelayTexts().value(index);
    case ClampedField::EdmOn:
        return pdf.edmOnDelayTexts().value(index);
    case ClampedField::EdmOff:
        return pdf.edmOffDelayTexts().value(index);
    case ClampedField::StartRestart:
        return pdf.startRestartTexts().value(index);
    case ClampedField::InterlockDelay:
        return pdf.interlockDelayTexts().value(index);
    case ClampedField::MutingInterval:
        return pdf.mutingInputIntervalTexts().value(index);
    case ClampedField::MutingPeriod:
        return pdf.maxMutingPeriodTexts().value(index);
    case ClampedField::OverridePeriod:
        return pdf.maxOverridePeriodTexts().value(index);
    }
    return QString();
}

// A small German catalogue for the "FunctionReportWidget" context; strings are found only under
// that context name. "Area input delay" has no entry and so must stay in English after a rebuild.
// "[sec]" does have one, yet the language test expects the interlock delay to keep reading "3
// [sec]".
class FunctionCatalogue : public TextCatalogue
{
public:
    FunctionCatalogue()
        : TextCatalogue("FunctionReportWidget", {{QStringLiteral("Sensing settings"), QStringLiteral("Erfassung")},
                                                 {QStringLiteral("Protection"), QStringLiteral("Schutz")},
                                                 {QStringLiteral("Status"), QStringLiteral("Zustand")},
                                                 {QStringLiteral("Enabled"), QStringLiteral("An")},
                                                 {QStringLiteral("Active areas"), QStringLiteral("Aktive Bereiche")},
                                                 {QStringLiteral("[sec]"), QStringLiteral("[s]")}})
    {
    }
};

} // namespace

// Lets the enum travel through a QVariant, which addColumn() and QFETCH need. The macro has to
// stand at global scope, after the enum's definition and before the first use of the type in a
// test column.
Q_DECLARE_METATYPE(ClampedField)

class TestFunctionReportWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and fills the table of a test from the slot
    // with the same name plus "_data". Rename both together, or QFETCH finds no columns to read.
    void sensingRowsFollowTheProfile_data();
    void sensingRowsFollowTheProfile();
    void sectionBoxesFollowTheProfile();
    void encoderRowsFlagReachesTheSection();
    void sensingValues_data();
    void sensingValues();
    void sensingFlagsAndCounts();
    void auxiliaryOutputs_data();
    void auxiliaryOutputs();
    void outputsHeldByAFunction_data();
    void outputsHeldByAFunction();
    void shippedProfilesShowTheAuxiliaryOutputs_data();
    void shippedProfilesShowTheAuxiliaryOutputs();
    void udpTable_data();
    void udpTable();
    void referenceTable_data();
    void referenceTable();
    void masterSlaveTable_data();
    void masterSlaveTable();
    void areaSequenceTable();
    void protectionCount_data();
    void protectionCount();
    void onlyFiveProtectionsAreReported();
    void interlockRows_data();
    void interlockRows();
    void mutingAndEdmTexts_data();
    void mutingAndEdmTexts();
    void outOfRangeIndexesDifferFromThePdf_data();
    void outOfRangeIndexesDifferFromThePdf();
    void signalSourcesSurviveTheRebuild();
    void languageChangeRebuildsUnderTheCurrentFlags();
};

// Expected titles per profile. Two groups show up in the rows: width, operation mode and display
// are on unless a flag turns them off, while input mode, laser off mode, the auxiliary outputs and
// contamination warning are off unless a flag turns them on.
void TestFunctionReportWidget::sensingRowsFollowTheProfile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("titles");
    const QStringList defaults = {"Min detection width", "Active areas", "Area input delay", "Operation mode",
                                  "7 segment display"};
    // The empty byte array means that applyProfile() is not called at all, while the next row
    // applies an object without flags. Both must give the same five rows.
    QTest::newRow("no profile") << QByteArray() << defaults;
    QTest::newRow("empty profile") << QByteArray("{}") << defaults;
    QTest::newRow("input mode") << QByteArray(R"({"isInputModeTypeVisible": true})")
                                << QStringList{"Min detection width", "Area Input Mode", "Active areas",
                                               "Area input delay", "Operation mode", "7 segment display"};
    // With the four optional flags on there are ten rows, because one flag,
    // isAuxiliaryOutputVisible, brings two of them. The tests that read values by visible position
    // rely on this order.
    QTest::newRow("all") << QByteArray(R"({"isInputModeTypeVisible": true, "isLaserOffModeVisible": true,
                                           "isAuxiliaryOutputVisible": true, "isContamiWarningVisible": true})")
                         << QStringList{"Min detection width", "Area Input Mode", "Active areas", "Area input delay",
                                        "Laser off mode", "Operation mode", "7 segment display", "Auxiliary output1",
                                        "Auxiliary output2", "Contamination warning"};
    // Active areas and area input delay remain when the three default-on rows are switched off.
    QTest::newRow("defaults off") << QByteArray(R"({"isMinDetectionWidthVisible": false, "isOperationModeVisible": false,
                                                    "isDisplayUpSideVisible": false})")
                                  << QStringList{"Active areas", "Area input delay"};
    // Flags count only as JSON booleans. The string "false" does not hide the width row, and
    // neither the string "true" nor the number 1 shows an optional row; each such flag falls back
    // to its default.
    QTest::newRow("strings") << QByteArray(R"({"isMinDetectionWidthVisible": "false", "isLaserOffModeVisible": "true",
                                               "isInputModeTypeVisible": 1})")
                             << defaults;
}

void TestFunctionReportWidget::sensingRowsFollowTheProfile()
{
    QFETCH(QByteArray, json);
    FunctionReportWidget page;
    FunctionSettings s;
    page.setSensorSettings(&s.settings);
    // The settings are already on the page, so applyProfile() has to rebuild a filled table rather
    // than just remember flags for the next setSensorSettings().
    if (!json.isEmpty())
        page.applyProfile(functionProfile(json));
    QTEST(functionTitles(functionTable(page, "Sensing")), "titles");
}

void TestFunctionReportWidget::sectionBoxesFollowTheProfile()
{
    FunctionReportWidget page;
    QGroupBox *udp = functionSection(page, "udp");
    QGroupBox *edm = functionSection(page, "edm");
    // Before a profile is applied both boxes show. Applying even an empty profile hides the UDP
    // box, so its default depends on whether a profile was set, whereas the EDM box stays in both
    // cases.
    QVERIFY(!udp->isHidden());
    QVERIFY(!edm->isHidden());

    page.applyProfile(QJsonObject());
    QVERIFY(udp->isHidden());
    QVERIFY(!edm->isHidden());
    page.applyProfile(functionProfile(R"({"isUdpSettingVisible": true, "isEdmSettingVisible": false})"));
    QVERIFY(!udp->isHidden());
    QVERIFY(edm->isHidden());
    // Each profile replaces the previous one and is not merged into it. This one says nothing
    // about EDM, so the box hidden by the profile before comes back, and the UDP flag given as a
    // string counts as missing.
    page.applyProfile(functionProfile(R"({"isUdpSettingVisible": "true"})"));
    QVERIFY(udp->isHidden());
    QVERIFY(!edm->isHidden());

    // Pins the sections and their order on the page. The search below takes direct children only,
    // because the protection boxes are group boxes as well and would otherwise be mixed in.
    const QStringList names = {"Sensing", "udp", "edm", "reference", "interlock", "muting", "areasequence",
                               "masterslave", "encoderinput"};
    QStringList found;
    for (QGroupBox *box : page.widget()->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        found << box->objectName();
    QCOMPARE(found, names);
    QCOMPARE(functionSection(page, "muting")->title(), QStringLiteral("Muting settings"));
}

void TestFunctionReportWidget::encoderRowsFlagReachesTheSection()
{
    FunctionReportWidget page;
    FunctionSettings s;
    s.settings.encoderInputSetting()->setEnabled(true);
    s.settings.encoderInputSetting()->setEncoder34Use(true);
    page.setSensorSettings(&s.settings);
    // The same view is used before and after applyProfile(), so the rebuild must refill the
    // existing table and not replace it; with a new one this pointer would go stale.
    ReportTableView *status = functionSection(page, "encoderinput")->findChild<ReportTableView *>();
    QCOMPARE(status->rowCount(), 2);
    // The flag adds two rows, the use of encoders 3 and 4 and the right side encoder. The settings
    // already had both the input and encoders 3 and 4 enabled, so the earlier count of 2 was due
    // to the flag alone.
    page.applyProfile(functionProfile(R"({"isEncoder34UseVisible": true})"));
    QCOMPARE(functionTitles(status), QStringList({"Status", "Pattern count", "Encoder3,4 use", "Right side encoder"}));
    page.applyProfile(functionProfile(R"({"isEncoder34UseVisible": "true"})"));
    QCOMPARE(status->rowCount(), 2);
}

// Each row sets four indexes and names the visible row to read. The indexes not under test stay at
// 0, which is valid for each of the four fields.
void TestFunctionReportWidget::sensingValues_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("contamination");
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // Rows of the table with every flag on: width 0, input mode 1, delay 3, contamination 9.
    QTest::newRow("width below") << -1 << 0 << 0 << 0 << 0 << "30 [mm] (Max protection distance: 2.1 [m])";
    QTest::newRow("width 3") << 3 << 0 << 0 << 0 << 0 << "150 [mm] (Max protection distance: 5.3 [m])";
    QTest::newRow("width 4") << 4 << 0 << 0 << 0 << 0 << "40 [mm] (Max protection distance: 2.8 [m])";
    // Width is clamped at the lower end only: -1 reads as the first entry, "30 [mm]", but 5, one
    // past the last entry, gives an empty text.
    QTest::newRow("width 5") << 5 << 0 << 0 << 0 << 0 << "";
    QTest::newRow("delay 0") << 0 << 0 << 0 << 0 << 3 << "30 [ms]";
    QTest::newRow("delay 2") << 0 << 2 << 0 << 0 << 3 << "270 [ms]";
    QTest::newRow("delay 3") << 0 << 3 << 0 << 0 << 3 << "1 [sec]";
    // Area input delay is clamped at the upper end too. Its last entry is index 4, "2 [sec]", so 7
    // reads the same.
    QTest::newRow("delay 7") << 0 << 7 << 0 << 0 << 3 << "2 [sec]";
    QTest::newRow("contamination 0") << 0 << 0 << 0 << 0 << 9 << "Low";
    QTest::newRow("contamination 1") << 0 << 0 << 1 << 0 << 9 << "Medium";
    QTest::newRow("contamination 2") << 0 << 0 << 2 << 0 << 9 << "High";
    // An unknown contamination level reads as the first level, "Low", and is not clamped to the
    // last one, "High".
    QTest::newRow("contamination 3") << 0 << 0 << 3 << 0 << 9 << "Low";
    QTest::newRow("pair input") << 0 << 0 << 0 << 0 << 1 << "Pair Input Mode";
    QTest::newRow("fixed input") << 0 << 0 << 0 << 1 << 1 << "Fixed Input Mode";
}

void TestFunctionReportWidget::sensingValues()
{
    QFETCH(int, width);
    QFETCH(int, delay);
    QFETCH(int, contamination);
    QFETCH(int, inputMode);
    QFETCH(int, row);
    FunctionSettings s;
    s.sensing()->setMinimumDetectionWidth(width);
    s.sensing()->setAreaInputDelay(delay);
    s.sensing()->setContamiWarningValue(contamination);
    s.sensing()->setInputModeType(SensingSetting::InputModeType(inputMode));
    FunctionReportWidget page;
    // The profile comes before the settings here, the reverse of sensingRowsFollowTheProfile(), so
    // both orders of the two calls are exercised.
    page.applyProfile(functionProfile(R"({"isInputModeTypeVisible": true, "isLaserOffModeVisible": true,
                                  "isAuxiliaryOutputVisible": true, "isContamiWarningVisible": true})"));
    page.setSensorSettings(&s.settings);
    // Guards the row numbers in the data: value() counts visible rows, so with fewer than ten rows
    // the numbers would silently point at other fields. Area input delay, for example, is visible
    // row 3 here but key 2 for keyValue().
    QCOMPARE(functionTable(page, "Sensing")->rowCount(), 10);
    QTEST(functionTable(page, "Sensing")->value(row), "text");
}

void TestFunctionReportWidget::sensingFlagsAndCounts()
{
    FunctionSettings s;
    FunctionReportWidget page;
    page.applyProfile(functionProfile(R"({"isLaserOffModeVisible": true})"));
    page.setSensorSettings(&s.settings);
    ReportTableView *sensing = functionTable(page, "Sensing");
    // The page shows -1 active areas until setAreaCount() is called; the count is not taken from
    // the settings.
    QCOMPARE(sensing->keyValue(1), QStringLiteral("-1"));
    QCOMPARE(sensing->keyValue(3), QStringLiteral("Disabled"));
    QCOMPARE(sensing->keyValue(5), QStringLiteral("Normal"));

    page.setAreaCount(12);
    s.settings.laserOffModeSetting()->setEnabled(true);
    s.settings.auxiliarySetting()->setDualProtectionEnabled(true);
    s.settings.nanoSegDisplaySetting()->setEnabled(true);
    // Handing over the same settings object again makes the page read the changed records. The
    // area count set just before survives this call.
    page.setSensorSettings(&s.settings);
    QCOMPARE(sensing->keyValue(1), QStringLiteral("12"));
    QCOMPARE(sensing->keyValue(3), QStringLiteral("Enabled"));
    QCOMPARE(sensing->keyValue(4), QStringLiteral("Protection1, 2"));
    QCOMPARE(sensing->keyValue(5), QStringLiteral("Upside down"));

    s.settings.auxiliarySetting()->setDualProtectionEnabled(false);
    const int versionType = 1;
    // No setSensorSettings() follows the change of the dual protection flag, so the new operation
    // mode text requires the page to keep using the settings object it was given. That object must
    // therefore outlive such calls; here it is declared before the page and so destroyed after it.
    page.setVersionType(versionType, SensorTypeInformation::MZC);
    QCOMPARE(sensing->keyValue(4), QStringLiteral("Protection1 + Warning1, 2"));
    // The display row is the last one because neither the auxiliary outputs nor the contamination
    // warning is switched on. The sensor model changes its title between "LCD" and "7 segment
    // display" but must leave its value alone.
    QCOMPARE(functionTitles(sensing).last(), QStringLiteral("LCD"));
    QCOMPARE(sensing->keyValue(5), QStringLiteral("Upside down"));
    NanoSegDisplaySetting normal(nullptr, false, true);
    // The record passed here is separate from the one in the settings, which is still enabled, so
    // "Normal" shows that this call overrides what the settings supplied.
    page.set7Segment(&normal);
    QCOMPARE(sensing->keyValue(5), QStringLiteral("Normal"));
    page.setVersionType(versionType, SensorTypeInformation::RVA);
    QCOMPARE(functionTitles(sensing).last(), QStringLiteral("7 segment display"));
}

// Builds 17 rows: value 0 with all 12 mixes of interlock, muting and hardware state, and values 1
// to 5 once each, with both functions enabled and their inputs in use.
void TestFunctionReportWidget::auxiliaryOutputs_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("interlockOn");
    QTest::addColumn<bool>("mutingOn");
    QTest::addColumn<int>("hardware");   // 0 flag off, 1 flag on with inputs used, 2 flag on with inputs unused
    QTest::addColumn<QString>("text");
    // Fixed texts by output value. The entry for 0 is a filler that the loop replaces, and the one
    // for 5 stands for an unknown value, which reads as an empty text.
    const QStringList others = {"", "Error", "Window contamination error", "Window contamination warning",
                                "Synchronous signal", ""};
    for (int value = 0; value <= 5; ++value) {
        for (bool interlockOn : {false, true}) {
            for (bool mutingOn : {false, true}) {
                for (int hardware : {0, 1, 2}) {
                    // Other values are fixed texts: they must win over enabled protections only.
                    if (value != 0 && !(interlockOn && mutingOn && hardware == 1))
                        continue;
                    QString text = others.at(value);
                    if (value == 0) {
                        // The used flags matter only when the profile has isUseHWInput. With that
                        // flag off (hardware 0) an enabled function supplies the text; with it on
                        // and the inputs unused (hardware 2) the function is passed over and the
                        // output reads "None".
                        const bool inputsUsed = hardware != 2;
                        // Interlock is tested before muting because it takes precedence: with both
                        // enabled and their inputs in use, output 1 reads "Reset Request1" and not
                        // "Muting Output1".
                        if (interlockOn && inputsUsed)
                            text = QStringLiteral("Reset Request1");
                        else if (mutingOn && inputsUsed)
                            text = QStringLiteral("Muting Output1");
                        else
                            text = QStringLiteral("None");
                    }
                    QTest::addRow("value %d interlock %d muting %d hardware %d", value, interlockOn, mutingOn, hardware)
                        << value << interlockOn << mutingOn << hardware << text;
                }
            }
        }
    }
}

void TestFunctionReportWidget::auxiliaryOutputs()
{
    QFETCH(int, value);
    QFETCH(bool, interlockOn);
    QFETCH(bool, mutingOn);
    QFETCH(int, hardware);
    FunctionSettings s;
    // The second protection is disabled in both lists and its inputs are unused, so the text of
    // output 1 can come only from the first protection.
    s.setInterlocks({makeInterlock(interlockOn), makeInterlock(false)});
    s.setMutings({makeMuting(mutingOn), makeMuting(false)});
    s.sensing()->setAuxOutput1(value);
    s.sensing()->setInterlockHardwareInputUsed({hardware != 2, false});
    s.sensing()->setMutingHardwareInputUsed({hardware != 2, false});
    FunctionReportWidget page;
    page.applyProfile(functionProfile(hardware == 0 ? R"({"isAuxiliaryOutputVisible": true})"
                                            : R"({"isAuxiliaryOutputVisible": true, "isUseHWInput": true})"));
    page.setSensorSettings(&s.settings);
    // Key 6 is the first auxiliary output even though it is visible row 5 here: the laser off mode
    // row is hidden by this profile but keeps its key 3.
    QTEST(functionTable(page, "Sensing")->keyValue(6), "text");
}

void TestFunctionReportWidget::outputsHeldByAFunction_data()
{
    // While interlock or muting of a protection holds an output, the Function page and the
    // scanner keep the function's own value in it (16 and 17 reset request, 32 and 33 muting).
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("hardwareFlag");
    QTest::addColumn<QString>("text");
    // The inputs are marked as used for both protections, so the expected text is the same with
    // and without the hardware input flag.
    for (bool flag : {false, true}) {
        const char *profile = flag ? "with hardware inputs" : "plain";
        QTest::addRow("output 1 interlock, %s", profile) << 1 << 16 << "interlock" << flag << "Reset Request1";
        QTest::addRow("output 1 muting, %s", profile) << 1 << 32 << "muting" << flag << "Muting Output1";
        QTest::addRow("output 2 interlock, %s", profile) << 2 << 17 << "interlock" << flag << "Reset Request2";
        QTest::addRow("output 2 muting, %s", profile) << 2 << 33 << "muting" << flag << "Muting Output2";
    }
}

void TestFunctionReportWidget::outputsHeldByAFunction()
{
    QFETCH(int, output);
    QFETCH(int, value);
    QFETCH(QString, function);
    QFETCH(bool, hardwareFlag);
    const bool interlock = function == QLatin1String("interlock");
    // Output n belongs to protection n, counted from 0 in the lists. For "output 2 muting" this is
    // 1, so the muting list is {off, on}, output 2 holds 33 and output 1 holds 1.
    const int protection = output - 1;
    FunctionSettings s;
    s.setInterlocks({makeInterlock(interlock && protection == 0), makeInterlock(interlock && protection == 1)});
    s.setMutings({makeMuting(!interlock && protection == 0), makeMuting(!interlock && protection == 1)});
    s.sensing()->setAuxOutput1(output == 1 ? value : 1);
    s.sensing()->setAuxOutput2(output == 2 ? value : 1);
    s.sensing()->setInterlockHardwareInputUsed({true, true});
    s.sensing()->setMutingHardwareInputUsed({true, true});
    FunctionReportWidget page;
    page.applyProfile(functionProfile(hardwareFlag ? R"({"isAuxiliaryOutputVisible": true, "isUseHWInput": true})"
                                                   : R"({"isAuxiliaryOutputVisible": true})"));
    page.setSensorSettings(&s.settings);
    const ReportTableView *sensing = functionTable(page, "Sensing");
    // The auxiliary outputs have keys 6 and 7, so 5 + output picks the one under test. The check
    // after it reads the opposite key, which must show "Error", the fixed text of value 1.
    QTEST(sensing->keyValue(5 + output), "text");
    // The other output keeps its own function.
    QCOMPARE(sensing->keyValue(output == 1 ? 7 : 6), QStringLiteral("Error"));
}

void TestFunctionReportWidget::shippedProfilesShowTheAuxiliaryOutputs_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("rows");
    // RV firmware 2.4 (full and low cost), the RVA and the MZC configure both auxiliary outputs;
    // the earlier RV firmware has none.
    const QStringList outputs = {"Auxiliary output1=Error", "Auxiliary output2=Synchronous signal"};
    // An empty list means that neither output row may appear for these versions, not that the rows
    // are there without a value.
    for (int version = 0; version <= 6; ++version)
        QTest::addRow("RV version %d", version) << 0 << version << QStringList();
    QTest::newRow("RV 2.4") << 0 << 7 << outputs;
    QTest::newRow("RV 2.4 low cost") << 0 << 8 << outputs;
    QTest::newRow("MZC") << 1 << 1 << outputs;
    QTest::newRow("RVA version 1") << 2 << 1 << outputs;
    QTest::newRow("RVA version 2") << 2 << 2 << outputs;
}

void TestFunctionReportWidget::shippedProfilesShowTheAuxiliaryOutputs()
{
    QFETCH(int, model);
    QFETCH(int, version);
    const ReportFixture::ShippedReportProfile shipped(model, version, QStringLiteral("functionmodel"));
    const QJsonObject &profile = shipped.profile();
    // An empty profile also hides the auxiliary outputs, so if a profile failed to load, the rows
    // that expect no outputs would pass without testing anything.
    QVERIFY(!profile.isEmpty());

    FunctionSettings s;
    // Interlock and muting are off for both protections so that the outputs show the fixed texts
    // of the values set below, 1 as "Error" and 4 as "Synchronous signal".
    s.setInterlocks({makeInterlock(false), makeInterlock(false)});
    s.setMutings({makeMuting(false), makeMuting(false)});
    s.sensing()->setAuxOutput1(1);
    s.sensing()->setAuxOutput2(4);
    FunctionReportWidget page;
    page.applyProfile(profile);
    page.setSensorSettings(&s.settings);
    QStringList outputs;
    for (const QString &row : functionRows(functionTable(page, "Sensing"))) {
        // Keeps just the two output rows, so the test does not depend on which other rows a
        // shipped profile turns on.
        if (row.startsWith(QLatin1String("Auxiliary output")))
            outputs << row;
    }
    QTEST(outputs, "rows");
}

// When disabled, the mode row reads "Deactivate" and stands alone, even though the record has mode
// 1 and a full set of values. When enabled, mode 1 is target and mode 0 on request, followed by
// the shared rows and the data type.
void TestFunctionReportWidget::udpTable_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("data");
    QTest::addColumn<QStringList>("rows");
    const QStringList head = {"IP address=10.0.0.9", "Port number=10940", "Cycle=30"};
    QTest::newRow("disabled") << false << 1 << 0 << QStringList{"Communication mode=Deactivate"};
    QTest::newRow("target XR00") << true << 1 << 0
                                 << QStringList{"Communication mode=Target mode"} + head
                                        + QStringList{"Data type=Status only (XR00)"};
    QTest::newRow("request AR02") << true << 0 << 1
                                  << QStringList{"Communication mode=On request"} + head
                                         + QStringList{"Data type=Status + Distance (AR02)"};
    QTest::newRow("AR04") << true << 0 << 2
                          << QStringList{"Communication mode=On request"} + head
                                 + QStringList{"Data type=Status + Distance + Intensity (AR04)"};
    QTest::newRow("AR07") << true << 0 << 3
                          << QStringList{"Communication mode=On request"} + head
                                 + QStringList{"Data type=Status + Full step distance (AR07)"};
}

void TestFunctionReportWidget::udpTable()
{
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    QFETCH(int, data);
    // The record is created before the page and on the stack, so it outlives the page that
    // receives its address. The second and third address strings have no row in the table, so a
    // change to them would not show in this test.
    UdpCommunicationSetting udp(nullptr, enabled, UdpCommunicationSetting::CommunicationModeType(mode),
                                UdpCommunicationSetting::CommunicationDataType(data), 10940, QStringLiteral("10.0.0.9"),
                                QStringLiteral("255.0.0.0"), QStringLiteral("0.0.0.0"), 30);
    FunctionReportWidget page;
    page.setUdpInfo(&udp);
    QTEST(functionRows(functionTable(page, "udp")), "rows");
}

void TestFunctionReportWidget::referenceTable_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("response");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("disabled") << false << 0 << QStringList{"Status=Disabled"};
    QTest::newRow("1 sec") << true << 0 << QStringList{"Status=Enabled", "Tolerance=100 [mm]", "Response Time=1 sec"};
    QTest::newRow("off response") << true << 1
                                  << QStringList{"Status=Enabled", "Tolerance=100 [mm]", "Response Time=Off response time"};
    // An unknown response time keeps its row but leaves the value empty; it neither clamps nor
    // drops the row.
    QTest::newRow("unknown") << true << 5 << QStringList{"Status=Enabled", "Tolerance=100 [mm]", "Response Time="};
}

void TestFunctionReportWidget::referenceTable()
{
    QFETCH(bool, enabled);
    QFETCH(int, response);
    ReferenceMonitorSetting reference(nullptr, enabled, 100, ReferenceMonitorSetting::ResponseTimeType(response), false);
    FunctionReportWidget page;
    // The record goes in directly, without sensor settings or a profile, so this setter alone has
    // to fill the table.
    page.setReference(&reference);
    QTEST(functionRows(functionTable(page, "reference")), "rows");
}

// Device 0 is the master and a higher number is that slave. The slave count appears for the master
// only, the use of the slave outputs for slaves only, and a disabled setting shows just its
// status, even with the compatibility flag on.
void TestFunctionReportWidget::masterSlaveTable_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("compatibilityRow");
    QTest::addColumn<bool>("outputs");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("disabled") << false << 0 << true << true << QStringList{"Status=Disabled"};
    QTest::newRow("master") << true << 0 << false << true
                            << QStringList{"Status=Enabled", "Current device=Master", "Slave count=3"};
    QTest::newRow("slave 2") << true << 2 << false << true
                             << QStringList{"Status=Enabled", "Current device=Slave 2", "Use slave outputs=Enabled"};
    QTest::newRow("slave 1, own outputs") << true << 1 << false << false
                                          << QStringList{"Status=Enabled", "Current device=Slave 1",
                                                         "Use slave outputs=Disabled"};
    QTest::newRow("compatibility") << true << 2 << true << true
                                   << QStringList{"Status=Enabled", "Current device=Slave 2",
                                                  "Use slave outputs=Enabled", "Compatibility Mode=Disabled"};
}

void TestFunctionReportWidget::masterSlaveTable()
{
    QFETCH(bool, enabled);
    QFETCH(int, device);
    QFETCH(bool, compatibilityRow);
    QFETCH(bool, outputs);
    FunctionSettings s;
    MasterSlaveSetting *masterSlave = s.settings.masterSlaveSetting();
    masterSlave->setEnabled(enabled);
    masterSlave->setSlaveCount(3);
    masterSlave->setCurrentDevice(device);
    masterSlave->setSlaveOutputsUsed(outputs);
    FunctionReportWidget page;
    // Even without the compatibility row a profile is applied, an empty one, so both cases run
    // after applyProfile() and differ in this single flag.
    page.applyProfile(compatibilityRow ? functionProfile(R"({"isRVCompatibleModeVisible": true})") : QJsonObject());
    page.setSensorSettings(&s.settings);
    QTEST(functionRows(functionTable(page, "masterslave")), "rows");
}

void TestFunctionReportWidget::areaSequenceTable()
{
    AreaSequenceSetting sequence(nullptr, false);
    FunctionReportWidget page;
    ReportTableView *view = functionTable(page, "areasequence");
    // Read before setAreaSequence() was ever called: the table already holds its status row, not
    // nothing.
    QCOMPARE(functionRows(view), QStringList({"Status=Disabled"}));

    sequence.setEnabled(true);
    sequence.setDestination({AreaSequenceDestination(nullptr, 0, {0, 1, 2, 4}), AreaSequenceDestination(nullptr, 3, {7})});
    page.setAreaSequence(&sequence);
    // Areas are stored from 0 and shown from 1, and runs are joined. Destinations {0, 1, 2, 4}
    // become 1, 2, 3, 5 and read "1-3, 5"; source 3 with destination {7} reads "From area4=8". The
    // second row has no title and serves as the header of the value column.
    QCOMPARE(functionRows(view), QStringList({"Status=Enabled", "=To areas", "From area1=1-3, 5", "From area4=8"}));
    // The header row is drawn as a title.
    QVERIFY(view->reportModel()->isRowDisabled(1));
    QVERIFY(!view->reportModel()->isRowDisabled(2));

    // An enabled sequence without destinations still has a second row, but with neither title nor
    // "To areas".
    sequence.setDestination({});
    page.setAreaSequence(&sequence);
    QCOMPARE(functionRows(view), QStringList({"Status=Enabled", "="}));

    sequence.setEnabled(false);
    page.setAreaSequence(&sequence);
    QCOMPARE(functionRows(view), QStringList({"Status=Disabled"}));
}

void TestFunctionReportWidget::protectionCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("2") << 2 << 2;
    // The sections have five boxes each, so a count of 7 shows five and must not index past them.
    QTest::newRow("7") << 7 << 5;
}

void TestFunctionReportWidget::protectionCount()
{
    QFETCH(int, count);
    QFETCH(int, shown);
    FunctionReportWidget page;
    // All five boxes exist before a count is set. The count hides or shows them and does not
    // create or remove any, so functionProtection() can read a hidden one.
    for (const char *name : {"edm", "interlock", "muting"})
        QCOMPARE(protectionBoxes(page, name).size(), 5);
    page.setProtectionCount(count);
    for (const char *name : {"edm", "interlock", "muting"})
        QCOMPARE(shownBoxes(page, name), shown);
    QCOMPARE(protectionBoxes(page, "interlock").at(1)->title(), QStringLiteral("Protection2"));
    // A section name that does not exist must change nothing. The count passed is 1, which differs
    // from every expected number in the data, so a wrongly applied count would show in the muting
    // section.
    page.setProtectionCountToTableCount(1, QStringLiteral("nosuchsection"));
    QCOMPARE(shownBoxes(page, "muting"), shown);
}

void TestFunctionReportWidget::onlyFiveProtectionsAreReported()
{
    FunctionSettings s;
    QList<InterlockSetting *> interlocks;
    QList<MutingSetting *> mutings;
    // Eight records for five boxes. Each interlock gets its own delay index, so a box that read
    // the wrong record would be noticed: box i must show i + 1 seconds, from 1 to 5.
    for (int i = 0; i < 8; ++i) {
        interlocks << makeInterlock(true, 0, i);
        mutings << makeMuting(true);
    }
    s.setInterlocks(interlocks);
    s.setMutings(mutings);
    s.setEdms({new EDMSetting(nullptr, true, 0, 0, true), new EDMSetting(nullptr, false, 0, 0, true)});
    FunctionReportWidget page;
    page.setSensorSettings(&s.settings);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(functionProtection(page, "interlock", i)->keyValue(3), QStringLiteral("%1 [sec]").arg(i + 1));
        QCOMPARE(functionProtection(page, "muting", i)->keyValue(0), QStringLiteral("Enabled"));
    }
    QCOMPARE(functionRows(functionProtection(page, "edm", 0)), QStringList({"Status=Enabled", "On delay=90 [ms]", "Off delay=300 [ms]"}));
    QCOMPARE(functionRows(functionProtection(page, "edm", 1)), QStringList({"Status=Disabled"}));
    // The EDM list has two records, so the other three tables stay without any row; a record that
    // exists but is disabled gives one status row instead.
    for (int i = 2; i < 5; ++i)
        QCOMPARE(functionProtection(page, "edm", i)->rowCount(), 0);

    // A list with a missing (null) entry reads it as disabled.
    s.settings.setInterlockSettings({interlocks.at(0), nullptr});
    // The new list is read only on this call. It went straight into settings and not through
    // setInterlocks(), because owned already holds its first record and would delete it twice.
    page.setSensorSettings(&s.settings);
    QCOMPARE(functionRows(functionProtection(page, "interlock", 1)), QStringList({"Status=Disabled"}));
}

void TestFunctionReportWidget::interlockRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("commError");
    QTest::addColumn<QList<bool>>("inputs");
    QTest::addColumn<QStringList>("rows");
    const QByteArray hw = R"({"isUseHWInput": true})";
    const QByteArray comm = R"({"isInterlockMsCommVisible": true})";
    const QByteArray both = R"({"isUseHWInput": true, "isInterlockMsCommVisible": true})";
    // The rows of an enabled interlock without optional ones. Delay index 0 reads "1 [sec]".
    // Further down, plain.mid(1) drops the status row so that the signal row can be placed between
    // status and start / restart.
    const QStringList plain = {"Status=Enabled", "Start / Restart setting=Manual/Auto", "Delay=1 [sec]"};
    // Each condition for the optional rows is met here, yet a disabled interlock must show nothing
    // but its status.
    QTest::newRow("disabled") << 0 << both << true << false << 0 << true << QList<bool>{true, true}
                              << QStringList{"Status=Disabled"};
    QTest::newRow("plain") << 0 << QByteArray("{}") << true << true << 0 << true << QList<bool>{true, true} << plain;
    QTest::newRow("mode 1") << 0 << QByteArray("{}") << false << true << 1 << false << QList<bool>()
                            << QStringList{"Status=Enabled", "Start / Restart setting=Manual/Manual", "Delay=1 [sec]"};
    QTest::newRow("mode 2") << 0 << QByteArray("{}") << false << true << 2 << false << QList<bool>()
                            << QStringList{"Status=Enabled", "Start / Restart setting=Auto/Auto", "Delay=1 [sec]"};
    // A start / restart mode past the last one, 2, leaves the value empty, unlike the delay, which
    // has no such gap.
    QTest::newRow("mode 3") << 0 << QByteArray("{}") << false << true << 3 << false << QList<bool>()
                            << QStringList{"Status=Enabled", "Start / Restart setting=", "Delay=1 [sec]"};
    QTest::newRow("hardware 1") << 0 << hw << false << true << 0 << false << QList<bool>{true, false}
                                << QStringList{"Status=Enabled", "Reset/RES_REQ signal=Use hardware IO"} + plain.mid(1);
    QTest::newRow("ethercat 2") << 1 << hw << false << true << 0 << false << QList<bool>{true, false}
                                << QStringList{"Status=Enabled", "Reset/RES_REQ signal=Use EtherCAT communication"}
                                       + plain.mid(1);
    // Protection 2 has no entry in a list of one. The missing entry must read as "not a hardware
    // input", which gives the EtherCAT text, and must not be read out of range.
    QTest::newRow("one-entry list 2") << 1 << hw << false << true << 0 << false << QList<bool>{true}
                                      << QStringList{"Status=Enabled", "Reset/RES_REQ signal=Use EtherCAT communication"}
                                             + plain.mid(1);
    // The signal row exists for the first two protections only; the third has none although its
    // entry is true.
    QTest::newRow("no signal row 3") << 2 << hw << false << true << 0 << false << QList<bool>{true, true, true}
                                     << plain;
    const QString commRow = QStringLiteral("Independent setting for master/slave communication error=%1");
    // The communication error row needs three things at once: the profile flag, an enabled
    // master/slave setting and one of the first two protections. Here the second is missing, and
    // in "comm protection 3" the third.
    QTest::newRow("comm, master/slave off") << 0 << comm << false << true << 0 << true << QList<bool>() << plain;
    QTest::newRow("comm error off") << 0 << comm << true << true << 0 << false << QList<bool>()
                                    << plain + QStringList{commRow.arg("Disabled")};
    // With the independent setting on, a second start / restart row follows. It shows the record's
    // separate mode for communication errors, which the test sets to 2, "Auto/Auto", while the
    // normal mode above stays "Manual/Auto".
    QTest::newRow("comm error on") << 1 << comm << true << true << 0 << true << QList<bool>()
                                   << plain + QStringList{commRow.arg("Enabled"), "Start / Restart setting=Auto/Auto"};
    QTest::newRow("comm protection 3") << 2 << comm << true << true << 0 << true << QList<bool>() << plain;
}

void TestFunctionReportWidget::interlockRows()
{
    QFETCH(int, index);
    QFETCH(QByteArray, json);
    QFETCH(bool, masterSlave);
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    QFETCH(bool, commError);
    QFETCH(QList<bool>, inputs);
    FunctionSettings s;
    QList<InterlockSetting *> list;
    // The three records are identical, so any difference between the protections comes from the
    // position or from the list of used inputs.
    for (int i = 0; i < 3; ++i)
        list << makeInterlock(enabled, mode, 0, commError, 2);
    s.setInterlocks(list);
    s.sensing()->setInterlockHardwareInputUsed(inputs);
    s.settings.masterSlaveSetting()->setEnabled(masterSlave);
    FunctionReportWidget page;
    page.applyProfile(functionProfile(json));
    page.setSensorSettings(&s.settings);
    QTEST(functionRows(functionProtection(page, "interlock", index)), "rows");
}

void TestFunctionReportWidget::mutingAndEdmTexts_data()
{
    // The model decides which inputs protection 2 uses: 3 and 4 on models 0 (RV) and 2 (RVA), but
    // 1 and 2 on model 1 (MZC). Sequence 1 swaps the order within the pair, hence "MUTING4 -
    // MUTING3".
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sequence");
    // One index feeds five tables of different length. At 3 the interval still has an entry of its
    // own, "10 [sec]", while the EDM delays and the override period already repeat their texts for
    // index 2.
    QTest::addColumn<int>("value");   // interval, muting and override period index; EDM delays
    QTest::addColumn<QStringList>("muting");
    QTest::addColumn<QString>("edm");
    QTest::newRow("first pair") << 0 << 0 << 0 << 0
                                << QStringList{"Status=Enabled", "Muting input sequence=MUTING1 - MUTING2",
                                               "Time interval between inputs=1 [sec]", "Maximum muting period=1 [min]",
                                               "Maximum override period=1 [min]"}
                                << "90 [ms]/300 [ms]";
    QTest::newRow("protection 2 RV") << 0 << 1 << 1 << 1
                                     << QStringList{"Status=Enabled", "Muting input sequence=MUTING4 - MUTING3",
                                                    "Time interval between inputs=3 [sec]",
                                                    "Maximum muting period=6 [min]", "Maximum override period=6 [min]"}
                                     << "120 [ms]/330 [ms]";
    QTest::newRow("protection 2 MZC") << 1 << 1 << 0 << 2
                                      << QStringList{"Status=Enabled", "Muting input sequence=MUTING1 - MUTING2",
                                                     "Time interval between inputs=5 [sec]",
                                                     "Maximum muting period=12 [min]",
                                                     "Maximum override period=12 [min]"}
                                      << "300 [ms]/360 [ms]";
    // Index 3 is the first one that reads as no muting time limit.
    QTest::newRow("protection 1 RV, indexes 3") << 0 << 0 << 0 << 3
                                                << QStringList{"Status=Enabled",
                                                               "Muting input sequence=MUTING1 - MUTING2",
                                                               "Time interval between inputs=10 [sec]",
                                                               "Maximum muting period=Unlimited",
                                                               "Maximum override period=12 [min]"}
                                                << "300 [ms]/360 [ms]";
    // Index 5 is past the end everywhere. It reads the same as index 3: the muting period stays
    // "Unlimited", and the other fields keep their last entry.
    QTest::newRow("protection 2 RVA, high indexes") << 2 << 1 << 0 << 5
                                                    << QStringList{"Status=Enabled",
                                                                   "Muting input sequence=MUTING3 - MUTING4",
                                                                   "Time interval between inputs=10 [sec]",
                                                                   "Maximum muting period=Unlimited",
                                                                   "Maximum override period=12 [min]"}
                                                    << "300 [ms]/360 [ms]";
}

void TestFunctionReportWidget::mutingAndEdmTexts()
{
    QFETCH(int, model);
    QFETCH(int, index);
    QFETCH(int, sequence);
    QFETCH(int, value);
    QFETCH(QString, edm);
    FunctionSettings s;
    s.setMutings({makeMuting(true, sequence, value, value, value), makeMuting(true, sequence, value, value, value)});
    s.setEdms({new EDMSetting(nullptr, true, value, value, true), new EDMSetting(nullptr, true, value, value, true)});
    FunctionReportWidget page;
    page.setSensorSettings(&s.settings);
    // The model is set after the tables were filled, so setVersionType() has to refresh the muting
    // input names as well and not only the sensing table.
    page.setVersionType(1, SensorTypeInformation::SensorModel(model));
    QTEST(functionRows(functionProtection(page, "muting", index)), "muting");
    ReportTableView *edmTable = functionProtection(page, "edm", index);
    // Keys 1 and 2 of the EDM table are the on and off delay; joining them lets one column check
    // both.
    QCOMPARE(edmTable->keyValue(1) + QLatin1Char('/') + edmTable->keyValue(2), edm);
}

void TestFunctionReportWidget::outOfRangeIndexesDifferFromThePdf_data()
{
    QTest::addColumn<ClampedField>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pdf");
    // The screen clamps most indexes past its table; the PDF leaves them empty. Both are meant:
    // a change to either side shows here. The last valid index reads the same on both.
    QTest::newRow("width 4") << ClampedField::Width << 4 << "40 [mm] (Max protection distance: 2.8 [m])"
                             << "40 [mm] (Max protection distance: 2.8 [m])";
    QTest::newRow("width -1") << ClampedField::Width << -1 << "30 [mm] (Max protection distance: 2.1 [m])" << "";
    // No upper clamp for the width, so both sides are empty here, while at -1 the page shows the
    // first entry and the PDF nothing.
    QTest::newRow("width 5") << ClampedField::Width << 5 << "" << "";
    QTest::newRow("delay 4") << ClampedField::AreaDelay << 4 << "2 [sec]" << "2 [sec]";
    QTest::newRow("delay -1") << ClampedField::AreaDelay << -1 << "30 [ms]" << "";
    QTest::newRow("delay 5") << ClampedField::AreaDelay << 5 << "2 [sec]" << "";
    QTest::newRow("EDM on 2") << ClampedField::EdmOn << 2 << "300 [ms]" << "300 [ms]";
    QTest::newRow("EDM on -1") << ClampedField::EdmOn << -1 << "90 [ms]" << "";
    QTest::newRow("EDM on 3") << ClampedField::EdmOn << 3 << "300 [ms]" << "";
    QTest::newRow("EDM off 3") << ClampedField::EdmOff << 3 << "360 [ms]" << "";
    // The start / restart mode is not clamped either; an unknown mode is empty on both sides.
    QTest::newRow("start/restart 3") << ClampedField::StartRestart << 3 << "" << "";
    QTest::newRow("interlock delay 5") << ClampedField::InterlockDelay << 5 << "6 [sec]" << "6 [sec]";
    // The page does not clamp this delay but keeps counting, index plus one: 5 gives "6 [sec]" and
    // 6 gives "7 [sec]". The PDF table ends at index 5.
    QTest::newRow("interlock delay 6") << ClampedField::InterlockDelay << 6 << "7 [sec]" << "";
    QTest::newRow("muting interval 4") << ClampedField::MutingInterval << 4 << "10 [sec]" << "";
    // Every muting period index from 3 upward reads "Unlimited" on the page, so this is the
    // meaning of a high index and not a repeated last time.
    QTest::newRow("muting period 4") << ClampedField::MutingPeriod << 4 << "Unlimited" << "";
    QTest::newRow("override period 3") << ClampedField::OverridePeriod << 3 << "12 [min]" << "";
}

void TestFunctionReportWidget::outOfRangeIndexesDifferFromThePdf()
{
    QFETCH(ClampedField, field);
    QFETCH(int, index);
    // QTEST leaves the function on a mismatch, so when the page text is wrong the PDF text of that
    // row is not compared.
    QTEST(shownClampedText(field, index), "shown");
    QTEST(pdfClampedText(field, index), "pdf");
}

void TestFunctionReportWidget::signalSourcesSurviveTheRebuild()
{
    FunctionSettings s;
    s.setInterlocks({makeInterlock(true), makeInterlock(true)});
    s.setMutings({makeMuting(true), makeMuting(true)});
    // The muting list is the inverse of the interlock list, so mixing up the two lists or the two
    // protections would change at least one of the texts below.
    s.sensing()->setInterlockHardwareInputUsed({true, false});
    s.sensing()->setMutingHardwareInputUsed({false, true});
    FunctionReportWidget page;
    page.setSensorSettings(&s.settings);
    // The signal rows do not exist until this flag arrives, after the settings. The rebuild
    // therefore has to fill in the sources again from what the page was given earlier; otherwise
    // the new rows would lose which input is in use.
    page.applyProfile(functionProfile(R"({"isUseHWInput": true})"));
    QCOMPARE(functionProtection(page, "interlock", 0)->keyValue(1), QStringLiteral("Use hardware IO"));
    QCOMPARE(functionProtection(page, "interlock", 1)->keyValue(1), QStringLiteral("Use EtherCAT communication"));
    QCOMPARE(functionProtection(page, "muting", 0)->keyValue(1), QStringLiteral("Use EtherCAT communication"));
    QCOMPARE(functionProtection(page, "muting", 1)->keyValue(1), QStringLiteral("Use hardware IO"));
    QCOMPARE(functionTitles(functionProtection(page, "muting", 1)).value(1), QStringLiteral("MUTING/OVERRIDE signal"));

    // The same through setSensing, which rebuilds the tables before their sources.
    s.sensing()->setInterlockHardwareInputUsed({false, true});
    // The interlock sources were just swapped, so texts left over from the first part would fail
    // the two checks below.
    page.setSensing(&s.settings);
    QCOMPARE(functionProtection(page, "interlock", 0)->keyValue(1), QStringLiteral("Use EtherCAT communication"));
    QCOMPARE(functionProtection(page, "interlock", 1)->keyValue(1), QStringLiteral("Use hardware IO"));
}

void TestFunctionReportWidget::languageChangeRebuildsUnderTheCurrentFlags()
{
    FunctionSettings s;
    s.setInterlocks({makeInterlock(true, 0, 2)});
    FunctionReportWidget page;
    // Turns off the three rows that show by default. A rebuild that fell back to the default flags
    // would bring them back and give five sensing rows instead of two.
    page.applyProfile(functionProfile(R"({"isMinDetectionWidthVisible": false, "isOperationModeVisible": false,
                                  "isDisplayUpSideVisible": false})"));
    page.setSensorSettings(&s.settings);
    QSignalSpy changed(&page, &FunctionReportWidget::languageChanged);

    FunctionCatalogue catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    QEvent change(QEvent::LanguageChange);
    // Sent straight to the page, and sendEvent() returns after the handler has run, so the tables
    // are rebuilt while the catalogue is installed and it can be removed on the next line.
    QCoreApplication::sendEvent(&page, &change);
    QCoreApplication::removeTranslator(&catalogue);

    // Exactly one signal: neither installing nor removing the translator may cause a rebuild of
    // its own here. A second one after the removal would also put the English texts back.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(functionSection(page, "Sensing")->title(), QStringLiteral("Erfassung"));
    // The number is appended after the translated word, so the box at index 2 reads "Schutz3".
    QCOMPARE(protectionBoxes(page, "edm").at(2)->title(), QStringLiteral("Schutz3"));
    // Two rows prove the flags survived, and the untranslated second title shows that a string
    // without an entry falls back to its source text.
    QCOMPARE(functionTitles(functionTable(page, "Sensing")), QStringList({"Aktive Bereiche", "Area input delay"}));
    QCOMPARE(functionRows(functionProtection(page, "interlock", 0)),
             QStringList({"Zustand=An", "Start / Restart setting=Manual/Auto", "Delay=3 [sec]"}));
    // This table never received a sequence, so its initial status row has to be translated as
    // well.
    QCOMPARE(functionTable(page, "areasequence")->reportModel()->title(0), QStringLiteral("Zustand"));
}

// The page builds widgets, which need a QApplication; the macro creates it when the test is built
// with Qt Widgets. The moc output is included after it because a class with Q_OBJECT is defined in
// this .cpp and not in a header.
QTEST_MAIN(TestFunctionReportWidget)
#include "tst_functionreportwidget.moc"
