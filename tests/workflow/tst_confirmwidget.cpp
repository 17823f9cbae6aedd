/*
 * Checks the Confirm page: its three steps General, Function and Area, the signals they send, and
 * the PDF report written from it. Much of it concerns views that are built late. A page receives a
 * series of calls before a view exists, a second page or a bare view receives the same calls at
 * once, and both are then compared as lists of strings. The calls come from data tables as words,
 * and lambdas translate a word into the same call on both sides. Values change from call to call,
 * so a call that was lost, reordered or read too late shows up as a difference.
 */
#include "workflow/confirm/confirmwidget.h"

#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/sensingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/manager/pdfprojectmanager.h"
#include "model/areas/areatablemodel.h"
#include "areas/canvas/plotareaform.h"
#include "report/pages/areareportwidget.h"
#include "report/pages/functionreportwidget.h"
#include "report/pages/generalreportwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "filemanagerfirstuse.h"
#include "reportviewcontents.h"
#include "scriptedprompts.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QPushButton>
#include <QtTest>

namespace {

// Prompts that also keep what each save dialog was opened with.
class RecordingPrompts : public ScriptedPrompts
{
public:
    // Notes the arguments before handing over to the scripted answer, so a dialog that ends
    // without a file name is recorded as well.
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        dialogs << QStringList({caption, folder, filter});
        return ScriptedPrompts::saveFileName(parent, caption, folder, filter, selectedFilter);
    }
    // One entry for each dialog, holding caption, proposed path and filter in that order.
    QList<QStringList> dialogs;
};

// The page, its settings and areas of the RV firmware 2.4.
struct ConfirmPage {
    ConfirmPage()
    {
        // The manager is one instance shared by the whole run and other tests set it to another
        // model, so each fixture sets it again.
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        page.setVersionType(7, SensorTypeInformation::RV);
        // These texts are easy to tell from anything a report might put into the record, so a test
        // can see afterwards that the record was left alone.
        settings.generalSetting()->setSensorModel(QStringLiteral("edited model"));
        settings.generalSetting()->setSerialNumber(QStringLiteral("edited serial"));
        page.setSensorSettings(&settings);
        // The reference area comes first in the list, enabled but without a region of its own.
        auto reference = QSharedPointer<AreaObject>::create(nullptr, &factory);
        reference->setAreaType(AreaObject::ReferenceAreaType);
        reference->setEnabled(true);
        areas << reference;
        for (int id = 1; id <= 3; ++id) {
            auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
            area->setId(id);
            // Area 2 alone is disabled, which leaves the reference area and areas 1 and 3 enabled.
            // The circles get radii 400, 500 and 600, so the areas differ in shape.
            area->setEnabled(id != 2);
            area->addRegion(RegionType::ProtectionRegion);
            if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
                region->addCircle(QPointF(0, -1500), 300 + 100 * id);
            areas << area;
        }
        page.setAllAreas(areas);
        page.setProtectionCount(1);
        page.setAreaCount(3);
    }
    QToolButton *step(const char *name) { return page.findChild<QToolButton *>(QLatin1String(name)); }
    // A click on a disabled step does nothing, and the tests use this to show that a step is still
    // closed.
    void click(const char *name) { QTest::mouseClick(step(name), Qt::LeftButton); }
    // The index stands for the step: 0 is General, 1 is Function and 2 is Area.
    int shown() { return page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(); }
    void outputPdf() { QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("outputPDF")), Qt::LeftButton); }

    // Gives an empty text when no message came, so that a comparison fails instead of reading from
    // an empty list.
    QString lastText() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }

    // The order of the members matters: the page is declared last and is therefore destroyed
    // first, while the prompts, the region factory, the settings and the areas it was given still
    // exist.
    RecordingPrompts prompts;
    KRM_RV_RegionFactory factory;
    SafetyData::SafetySensorSettings settings;
    QVector<QSharedPointer<AreaObject>> areas;
    ConfirmWidget page;
};

// The signals of the review, in the order they came, while the steps are clicked in turn:
// 'i' insufficiency, 'c' confirmed.
QString reviewSignals(ConfirmPage &f, const QList<const char *> &steps)
{
    // Both lambdas write into this local string, so the connections must be cut before the
    // function returns; otherwise a later click would write into a string that is gone.
    QString seen;
    const auto a = QObject::connect(&f.page, &ConfirmWidget::allAreasConfirmInsufficiency, [&] { seen += 'i'; });
    const auto b = QObject::connect(&f.page, &ConfirmWidget::allAreasConfirmed, [&] { seen += 'c'; });
    for (const char *step : steps)
        f.click(step);
    QObject::disconnect(a);
    QObject::disconnect(b);
    return seen;
}

// The shown protection boxes of one Function view section.
int shownProtectionBoxes(FunctionReportWidget *view, const char *section)
{
    int shown = 0;
    // Looks at direct children only, so that a group box nested inside a protection box is not
    // counted as another protection. The hidden flag is used because the view itself need not be
    // on screen.
    const auto boxes = view->findChild<QGroupBox *>(QLatin1String(section))
                           ->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
    for (QGroupBox *box : boxes)
        shown += box->isHidden() ? 0 : 1;
    return shown;
}

// What an Area view shows and holds of the record: its tables, the muting warning, and the
// encoder and reference values it keeps.
QStringList areaViewState(AreaReportWidget *view)
{
    // The lines are collected in a fixed order, so two views can be compared with a single list
    // comparison and a failure names the first line that differs.
    QStringList state = ReportViewContents::of(view);
    const QAbstractItemModel *model = view->areaTableModel();
    // A view without a table model adds no rows here instead of failing.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // Check state and background colour are taken along with the text, because two tables
            // can have equal texts and still differ in marks or colours.
            cells << index.data().toString() << index.data(Qt::CheckStateRole).toString()
                  << index.data(Qt::BackgroundRole).toString();
        }
        // The cell texts are put in last, so a percent sign with a digit in a cell is not taken
        // for a place to fill.
        state << QStringLiteral("area row %1: %2").arg(row).arg(cells.join(QLatin1Char('|')));
    }
    state << QStringLiteral("muting warning %1 '%2'")
                 .arg(view->mutingWarning()->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                      view->mutingWarning()->text());
    state << QStringLiteral("encoder input %1, %2 patterns")
                 .arg(view->isEncoderInput())
                 .arg(view->encoderPatterns().size());
    // The count alone would not notice patterns of the wrong kind, so their types follow one by
    // one in their order.
    for (const EncoderPatternSetting &pattern : view->encoderPatterns())
        state << QStringLiteral("pattern %1").arg(int(pattern.type()));
    state << QStringLiteral("reference %1").arg(view->referenceMonitor() ? QStringLiteral("set") : QStringLiteral("none"));
    state << QStringLiteral("version %1 model %2").arg(view->versionType()).arg(view->sensorModel());
    state << QStringLiteral("plot zoom %1 rotation %2 flipped %3")
                 .arg(view->plot()->zoomLevel())
                 .arg(view->plot()->sensorRotation())
                 .arg(view->plot()->isSensorFlipped());
    state << QStringLiteral("verified %1").arg(view->isAllAreasVerified());
    return state;
}

// Runs the external program pdftotext and reads the text from its standard output, which the last
// argument "-" asks for. The text is empty if the program cannot be started or does not finish in
// time, so a caller should look for something present before it looks for something absent.
QString pdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(TestWaits::programMs))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestConfirmWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. Test mode keeps the standard folders apart from the user's
    // own, and the project manager must be installed before a report can be made.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PdfProjectManager::install();
    }

    void review()
    {
        ConfirmPage f;
        QVERIFY(f.step("general")->isChecked());
        QVERIFY(!f.page.isAreaStepEnabled());
        f.page.resetSteps();
        f.page.enableFunctionStep();
        QCOMPARE(f.shown(), 0);
        // Area cannot be reached before Function.
        QCOMPARE(reviewSignals(f, {"areaConfig"}), QString());
        QCOMPARE(f.shown(), 0);
        // The last letter is the state the listeners are left in: the way through Function sends
        // insufficiency, and the sequence ends with "confirmed" once Area is reached.
        QCOMPARE(reviewSignals(f, {"function", "areaConfig"}), QStringLiteral("iiic"));
        QCOMPARE(f.shown(), 2);
        QVERIFY(f.page.isAreaStepEnabled());
        // Back to General ends insufficient.
        QCOMPARE(reviewSignals(f, {"general"}), QStringLiteral("ci"));
        QCOMPARE(f.shown(), 0);
        // A new review starts with Function and Area closed again.
        f.page.resetSteps();
        QVERIFY(!f.step("function")->isEnabled());
        QVERIFY(!f.page.isAreaStepEnabled());
    }

    void verification()
    {
        ConfirmPage f;
        f.page.resetSteps();
        f.page.enableFunctionStep();
        f.click("function");
        f.click("areaConfig");
        // Area 1 is shown, area 3 not yet.
        QVERIFY(!f.page.isAllAreasVerified());
        // Every entry into the step clears the marks.
        f.page.enableFunctionStep();
        QVERIFY(!f.page.isAllAreasVerified());
    }

    // The FSoE address row of the General view shows only where its profile asks for it.
    void profileDispatch()
    {
        ConfirmPage f;
        auto *table = f.page.generalView()->findChild<QTableView *>();
        QVERIFY(table);
        f.page.setConfirmModel(QJsonArray{QJsonObject{{"widget_name", "generalmodel"}}});
        // The row count under a profile that does not mention the address serves as the base; the
        // profiles below must either keep it or add exactly one row.
        const int rows = table->model()->rowCount();
        QVERIFY(rows > 0);
        // Elements without a name or with another name reach no view.
        f.page.setConfirmModel(QJsonArray{QJsonObject{{"isFSoESlaveAddressVisible", true}},
                                          QJsonObject{{"widget_name", "other"}, {"isFSoESlaveAddressVisible", true}}});
        QCOMPARE(table->model()->rowCount(), rows);
        // The name is matched without regard to capitals and surrounding blanks, so " GeneralModel
        // " reaches the same view as "generalmodel".
        f.page.setConfirmModel(
            QJsonArray{QJsonObject{{"widget_name", " GeneralModel "}, {"isFSoESlaveAddressVisible", true}}});
        QCOMPARE(table->model()->rowCount(), rows + 1);
    }

    // The Function view is built when it is first shown or asked for, with what the page was
    // given until then in whatever order: it shows what a view given the same calls at once shows.
    void functionViewFirstUse_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("byStep");
        const QStringList given{"profile", "version", "settings", "areas", "protections"};
        const QStringList reversed{"protections", "areas", "settings", "version", "profile"};
        // Repeats "areas" and "settings" with other calls in between, so a page that kept the
        // first value instead of the last would be found out.
        const QStringList twice{"settings", "areas", "protections", "version", "profile", "areas", "settings"};
        QTest::newRow("step, profile first") << given << true;
        QTest::newRow("step, profile last") << reversed << true;
        QTest::newRow("step, calls repeated") << twice << true;
        QTest::newRow("asked for, profile first") << given << false;
        QTest::newRow("asked for, profile last") << reversed << false;
        // With no calls at all the view must equal one that was just constructed.
        QTest::newRow("step, nothing given") << QStringList() << true;
    }

    void functionViewFirstUse()
    {
        QFETCH(QStringList, calls);
        QFETCH(bool, byStep);
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::MZC, 7);
        SafetyData::SafetySensorSettings settings;
        settings.sensingSetting()->setMinimumDetectionWidth(70);
        settings.nanoSegDisplaySetting()->setEnabled(true);
        settings.interlockSettings().at(0)->setEnabled(true);
        // One section is switched on and another off, so both directions of the profile are
        // checked further down.
        const QJsonObject profile{{"widget_name", "functionmodel"},
                                  {"isUdpSettingVisible", true},
                                  {"isEdmSettingVisible", false},
                                  {"isLaserOffModeVisible", true}};
        // Grows by one after every call, whatever the call is, so a repeated "areas" hands over a
        // new value. In the row with repeated calls the first one gives 5 and the second one 9,
        // and the view has to show 9.
        int areaCount = 4;
        int lastAreaCount = -1;
        // This lambda and giveView below must know the same words and pass the same values; a word
        // known to one of them alone would make the comparison fail for the wrong reason.
        auto givePage = [&](ConfirmWidget &page, const QString &call) {
            if (call == QLatin1String("profile"))
                page.setConfirmModel(QJsonArray{profile});
            else if (call == QLatin1String("version"))
                page.setVersionType(7, SensorTypeInformation::MZC);
            else if (call == QLatin1String("settings"))
                page.setSensorSettings(&settings);
            else if (call == QLatin1String("areas"))
                page.setAreaCount(areaCount);
            else if (call == QLatin1String("protections"))
                page.setProtectionCount(2);
        };
        auto giveView = [&](FunctionReportWidget &view, const QString &call) {
            if (call == QLatin1String("profile"))
                view.applyProfile(profile);
            else if (call == QLatin1String("version"))
                view.setVersionType(7, SensorTypeInformation::MZC);
            else if (call == QLatin1String("settings"))
                view.setSensorSettings(&settings);
            else if (call == QLatin1String("areas"))
                view.setAreaCount(areaCount);
            else if (call == QLatin1String("protections"))
                view.setProtectionCount(2);
        };

        ConfirmWidget page;
        // Exists before the first call and therefore takes each one directly, without anything
        // being kept for later.
        FunctionReportWidget reference;
        for (const QString &call : calls) {
            givePage(page, call);
            giveView(reference, call);
            if (call == QLatin1String("areas"))
                lastAreaCount = areaCount;
            ++areaCount;
        }
        // Nothing of the view is built while nobody looks.
        QVERIFY(!page.findChild<FunctionReportWidget *>());
        // Taken while the view does not exist yet, to be compared with the hints after it has been
        // put in.
        const QSize hint = page.sizeHint();
        const QSize minimum = page.minimumSizeHint();

        FunctionReportWidget *view = nullptr;
        if (byStep) {
            // The page has to be on screen here, because isVisible() below is true only when the
            // view and everything around it is shown.
            page.resize(900, 700);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            page.enableFunctionStep();
            QTest::mouseClick(page.findChild<QToolButton *>(QStringLiteral("function")), Qt::LeftButton);
            view = page.findChild<FunctionReportWidget *>();
            QVERIFY(view);
            QVERIFY(view->isVisible());
            QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget(), view);
        } else {
            view = page.functionView();
            QVERIFY(view);
            // Asking for the view also places it in the stack at the index of its step, even
            // though that step is not the current one.
            QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->indexOf(view), 1);
            // The page keeps the size it asked for with the view in place.
            QCOMPARE(page.sizeHint(), hint);
            QCOMPARE(page.minimumSizeHint(), minimum);
        }
        // Asking again must return the view that is already there and not build a second one.
        QCOMPARE(page.functionView(), view);
        QCOMPARE(page.findChildren<FunctionReportWidget *>().size(), 1);
        QCOMPARE(ReportViewContents::of(view), ReportViewContents::of(&reference));

        // What the calls asked for, known without a view.
        if (calls.isEmpty())
            return;
        // These checks do not use the reference view, so they also notice a mistake that the page
        // and the reference have in common.
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("Active areas")), QString::number(lastAreaCount));
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("LCD")), QStringLiteral("Upside down"));
        // setProtectionCount(2) shows two boxes, although only the first interlock was enabled in
        // the record.
        QCOMPARE(shownProtectionBoxes(view, "interlock"), 2);
        QVERIFY(view->findChild<QGroupBox *>(QStringLiteral("edm"))->isHidden());
        QVERIFY(!view->findChild<QGroupBox *>(QStringLiteral("udp"))->isHidden());
    }

    // The Area view is built when its step is first shown, it is asked for or areas reach it;
    // the calls that would have reached it before wait with their values as they were, and the
    // view then holds what a view given every call at once holds.
    void areaViewFirstUse_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("build");
        const QStringList given{"version", "profile", "settings", "posture", "content", "reset"};
        const QStringList twice{"settings", "posture", "profile", "version", "settings", "language", "posture"};
        const QStringList other{"other model", "settings", "profile"};
        // Names the four ways the view can come into being: a click on its step, asking for it,
        // handing over areas, and a version call the page cannot hold back.
        for (const char *build : {"step", "asked", "areas", "model"}) {
            QTest::addRow("nothing given, built by %s", build) << QStringList() << QString::fromLatin1(build);
            QTest::addRow("each once, built by %s", build) << given << QString::fromLatin1(build);
            QTest::addRow("repeated, built by %s", build) << twice << QString::fromLatin1(build);
        }
        // Runs with "asked" alone, since the version call for the other model may build the view
        // before the chosen way is reached.
        QTest::addRow("model out of step") << other << QStringLiteral("asked");
    }

    void areaViewFirstUse()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, build);
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
        KRM_RV_RegionFactory factory;
        QVector<QSharedPointer<AreaObject>> areas;
        // Here the list also has the reference area with a region, and the four areas are enabled
        // with radii from 300 to 600.
        for (int id = 0; id <= 3; ++id) {
            auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
            area->setId(id);
            if (id == 0)
                area->setAreaType(AreaObject::ReferenceAreaType);
            area->setEnabled(true);
            area->addRegion(RegionType::ProtectionRegion);
            if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
                region->addCircle(QPointF(0, -1500), 300 + 100 * id);
            areas << area;
        }
        SafetyData::SafetySensorSettings settings;
        int step = 0;
        // Each record differs from the one before in every value the view takes.
        auto edit = [&settings, &step] {
            // The counter goes up before use, so the first record is odd: muting 1 on, muting 2
            // off, laser off area 2, one encoder pattern. The second record turns the switches
            // round and has two patterns.
            ++step;
            const bool odd = step % 2;
            settings.mutingSettings().at(0)->setEnabled(odd);
            settings.mutingSettings().at(1)->setEnabled(!odd);
            settings.laserOffModeSetting()->setEnabled(odd);
            settings.laserOffModeSetting()->setAreaNumber(odd ? 2 : 1);
            settings.encoderInputSetting()->setEnabled(odd);
            QVector<EncoderPatternSetting> patterns;
            // The number of patterns equals the number of the edit, so the view tells by itself
            // which record it was given.
            for (int i = 0; i < step; ++i)
                patterns.append(EncoderPatternSetting(nullptr, odd ? EncoderInput : StaticInput));
            settings.encoderInputSetting()->setPatterns(patterns);
        };
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
        auto give = [&](ConfirmWidget &page, const QString &call) {
            if (call == QLatin1String("version")) {
                page.setVersionType(7, SensorTypeInformation::RV);
            } else if (call == QLatin1String("other model")) {
                page.setVersionType(7, SensorTypeInformation::MZC);
            } else if (call == QLatin1String("profile")) {
                page.setConfirmModel(QJsonArray{QJsonObject{{"widget_name", "areamodel"},
                                                            {"isScanSkipCountVisible", step % 2 == 0},
                                                            {"isWarningResponseVisible", true}}});
            } else if (call == QLatin1String("settings")) {
                page.setSensorSettings(&settings);
            } else if (call == QLatin1String("posture")) {
                // The posture depends on the counter as well. After the first edit it is rotation
                // 30, not flipped, zoom 41; after the second it is rotation 45, flipped, zoom 42.
                page.setSensorRotation(15.0 * (step + 1));
                page.setSensorFlipped(step % 2 == 0);
                page.setZoomLevel(40 + step);
                page.setCenterPos(QPointF(step * 10.0, -20.0));
            } else if (call == QLatin1String("content")) {
                page.setContent(areas.at(1)->content());
            } else if (call == QLatin1String("reset")) {
                page.enableFunctionStep();
            }
        };

        ConfirmWidget page;
        ConfirmWidget referencePage;
        // Asking for the view at the start makes this page pass every later call straight on,
        // which gives the behaviour to compare with.
        AreaReportWidget *reference = referencePage.areaView();
        QVERIFY(reference);
        for (const QString &call : calls) {
            if (call == QLatin1String("language")) {
                // Both pages take the change as the application sends it.
                QCoreApplication::installTranslator(&german);
                QCoreApplication::processEvents();
                QCoreApplication::removeTranslator(&german);
                QCoreApplication::processEvents();
                continue;
            }
            // The edit comes before the call, so two "settings" calls never hand over equal
            // records.
            if (call == QLatin1String("settings"))
                edit();
            give(page, call);
            give(referencePage, call);
        }
        // The record changes after it was given: the views keep what they were given.
        edit();
        // The other model does not agree with the profile manager, and such a version call reaches
        // the view at once, so the view may already exist in that row.
        if (!calls.contains(QStringLiteral("other model")))
            QVERIFY(!page.findChild<AreaReportWidget *>());

        AreaReportWidget *view = nullptr;
        if (build == QLatin1String("step")) {
            // Both pages go through the steps alike; only the one built late has no view before.
            for (ConfirmWidget *shown : {&page, &referencePage}) {
                shown->resize(900, 700);
                shown->show();
                QVERIFY(QTest::qWaitForWindowExposed(shown));
                shown->enableFunctionStep();
                QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("function")), Qt::LeftButton);
                // Passing through Function must not build the Area view; that is left to the click
                // that follows.
                if (shown == &page)
                    QVERIFY(!page.findChild<AreaReportWidget *>());
                QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("areaConfig")), Qt::LeftButton);
                shown->setAllAreas(areas);
            }
            view = page.findChild<AreaReportWidget *>();
            QVERIFY(view);
            QVERIFY(view->isVisible());
            QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget(), view);
        } else if (build == QLatin1String("asked")) {
            view = page.areaView();
            QVERIFY(view);
            QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->indexOf(view), 2);
            page.setAllAreas(areas);
            referencePage.setAllAreas(areas);
        } else if (build == QLatin1String("areas")) {
            page.setAllAreas(areas);
            referencePage.setAllAreas(areas);
            // The view is looked up and not asked for, so finding it shows that setAllAreas()
            // itself built it.
            view = page.findChild<AreaReportWidget *>();
        } else {
            // A model the profile manager does not name yet reaches the view at once.
            page.setVersionType(3, SensorTypeInformation::RVA);
            referencePage.setVersionType(3, SensorTypeInformation::RVA);
            view = page.findChild<AreaReportWidget *>();
            page.setAllAreas(areas);
            referencePage.setAllAreas(areas);
        }
        QVERIFY(view);
        QCOMPARE(page.areaView(), view);
        QCOMPARE(page.findChildren<AreaReportWidget *>().size(), 1);
        QCOMPARE(page.isAllAreasVerified(), referencePage.isAllAreasVerified());
        QCOMPARE(areaViewState(view), areaViewState(reference));

        // What the calls asked for, known without a view.
        const int records = int(calls.count(QStringLiteral("settings")));
        QCOMPARE(view->encoderPatterns().size(), records);
        QCOMPARE(view->isEncoderInput(), records % 2 == 1);
        if (records)
            QCOMPARE(view->referenceMonitor(), settings.referenceMonitorSetting());
        // One edit came after the last posture call, hence the minus one: in the repeated row the
        // counter ends at 3 and the zoom must be 42.
        if (calls.contains(QStringLiteral("posture")) && build != QLatin1String("step"))
            QCOMPARE(view->plot()->zoomLevel(), 40 + step - 1);
    }

    // The General view is built when the page is first shown on its step or the view or its
    // identifiers are asked for. Until then its calls wait with the record values they read as
    // they were: the view then shows, cell by cell, what a view given every call at once shows,
    // also where a record changed after the call without the page being told, and it reads the
    // records it was handed on later profiles and language changes.
    void generalViewFirstUse_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("build");
        const QStringList all{"profile", "settings", "version", "language"};
        const QStringList reversed{"language", "version", "settings", "profile"};
        // Edits of the record after the page was given it, and before and after a profile and a
        // language change that read it again.
        const QStringList edited{"settings", "edit", "profile", "edit", "language", "edit"};
        const QStringList another{"profile", "settings", "edit", "other settings", "edit", "version", "language"};
        for (const char *build : {"shown", "view", "identifier"}) {
            QTest::addRow("nothing given, %s", build) << QStringList() << QString::fromLatin1(build);
            QTest::addRow("in order, %s", build) << all << QString::fromLatin1(build);
            QTest::addRow("reversed, %s", build) << reversed << QString::fromLatin1(build);
            // Joining the list with itself gives every call twice, and the second "version"
            // carries a new serial number.
            QTest::addRow("given twice, %s", build) << all + all << QString::fromLatin1(build);
            QTest::addRow("edited between calls, %s", build) << edited << QString::fromLatin1(build);
            QTest::addRow("another record, %s", build) << another << QString::fromLatin1(build);
            QTest::addRow("profile on an edited record, %s", build)
                << QStringList{"settings", "edit", "profile"} << QString::fromLatin1(build);
        }
    }

    void generalViewFirstUse()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, build);

        SafetyData::SafetySensorSettings first;
        SafetyData::SafetySensorSettings second;
        // Points to the record that was given last and stays null in the rows that give none,
        // which is why the edits near the end are guarded.
        SafetyData::SafetySensorSettings *given = nullptr;
        const QJsonObject profile{{"widget_name", "generalmodel"},
                                  {"isFSoESlaveAddressVisible", true},
                                  {"isTCPRetransmissonTimeVisible", true}};
        int edits = 0;
        int serial = 4711;
        // A new value in every cell the view reads of the record.
        auto edit = [&](SafetyData::SafetySensorSettings *settings) {
            GeneralSetting *general = settings->generalSetting();
            general->setProductID(QStringLiteral("Press %1").arg(edits));
            general->setUserName(QStringLiteral("Line %1").arg(edits));
            general->setDate(QStringLiteral("2026/01/%1").arg(10 + edits));
            general->setSlaveAddress(0x20 + edits);
            general->setConfigurationID(QStringLiteral("ID-%1").arg(edits));
            general->setConfigurationIDNotFull(QStringLiteral("ID-NF-%1").arg(edits));
            IPAddressSetting *ethernet = settings->ipAddressSetting();
            ethernet->setIpAddress(QStringLiteral("10.1.2.%1").arg(edits));
            ethernet->setSubnetMask(QStringLiteral("255.255.%1.0").arg(edits));
            ethernet->setDefaultGateway(QStringLiteral("10.1.%1.1").arg(edits));
            ethernet->setTCPReTransmissonTime(300 + 10 * edits);
            ++edits;
        };
        // Both records are filled before use and differ from the start: the first has number 0,
        // the second number 1.
        edit(&first);
        edit(&second);

        ConfirmWidget page;
        // A page whose view is made at once, and a view given every call itself.
        ConfirmWidget early;
        QVERIFY(early.generalView());
        GeneralReportWidget reference;
        // One event object serves all the sends, because sendEvent() delivers at once and does not
        // take ownership.
        QEvent change(QEvent::LanguageChange);
        for (const QString &call : calls) {
            if (call == QLatin1String("profile")) {
                page.setConfirmModel(QJsonArray{profile});
                early.setConfirmModel(QJsonArray{profile});
                reference.applyProfile(profile);
            } else if (call == QLatin1String("settings") || call == QLatin1String("other settings")) {
                given = call == QLatin1String("settings") ? &first : &second;
                page.setSensorSettings(given);
                early.setSensorSettings(given);
                // The bare view takes the two parts of the record separately, whereas the page
                // gets the whole record and has to pass both on.
                reference.setProductInfo(given->generalSetting());
                reference.setEthernetInfo(given->ipAddressSetting());
            } else if (call == QLatin1String("edit")) {
                // The pages are not told of this change on purpose: whether it shows depends on
                // the calls that follow.
                edit(given);
            } else if (call == QLatin1String("version")) {
                // The object ends with this branch, so the page must take the values during the
                // call and cannot go back to it later.
                GeneralSetting scanner;
                scanner.setSensorModel(QStringLiteral("RV-SCANNER-%1").arg(serial));
                scanner.setFirmwareVersion(QStringLiteral("2.4.00"));
                scanner.setSerialNumber(QStringLiteral("SN%1").arg(serial));
                ++serial;
                page.changeVersionInfo(scanner);
                early.changeVersionInfo(scanner);
                reference.setVersionInfo(scanner);
            } else if (call == QLatin1String("language")) {
                QCoreApplication::sendEvent(&page, &change);
                QCoreApplication::sendEvent(&early, &change);
                QCoreApplication::sendEvent(&reference, &change);
            }
        }
        // None of the calls, however many there were, may have built the view.
        QVERIFY(!page.findChild<GeneralReportWidget *>());
        auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));

        GeneralReportWidget *view = nullptr;
        if (build == QLatin1String("shown")) {
            page.resize(900, 700);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            view = page.findChild<GeneralReportWidget *>();
            QVERIFY(view);
            QVERIFY(view->isVisible());
            QCOMPARE(stack->currentWidget(), view);
            // Pixel for pixel what the page with the view made at once shows.
            early.resize(900, 700);
            early.show();
            QVERIFY(QTest::qWaitForWindowExposed(&early));
            // Once both have laid out what their shows posted.
            QTRY_COMPARE(page.grab().toImage(), early.grab().toImage());
        } else if (build == QLatin1String("view")) {
            view = page.generalView();
        } else {
            // The identifiers are read from the view, so asking for one builds it; the view is
            // then looked up to show that this happened.
            QCOMPARE(page.configurationID(), reference.configurationID());
            QCOMPARE(page.configurationIDNotFull(), reference.configurationIDNotFull());
            view = page.findChild<GeneralReportWidget *>();
        }
        QVERIFY(view);
        QCOMPARE(page.generalView(), view);
        QCOMPARE(page.findChildren<GeneralReportWidget *>().size(), 1);
        // The view has to take the first place in the stack without adding a page to it, or the
        // indexes of the other two steps would shift.
        QCOMPARE(stack->indexOf(view), 0);
        QCOMPARE(stack->count(), 3);
        QCOMPARE(ReportViewContents::of(view), ReportViewContents::of(&reference));
        QCOMPARE(ReportViewContents::of(view), ReportViewContents::of(early.generalView()));
        QCOMPARE(view->sensorModelText(), reference.sensorModelText());
        QCOMPARE(view->firmwareVersionText(), reference.firmwareVersionText());
        QCOMPARE(view->serialNumberText(), reference.serialNumberText());
        QCOMPARE(page.configurationID(), reference.configurationID());
        QCOMPARE(page.configurationIDNotFull(), reference.configurationIDNotFull());
        // The number was raised after each use, so the scanner given last carries the value one
        // below it.
        if (calls.contains(QLatin1String("version")))
            QCOMPARE(view->serialNumberText().trimmed(), QStringLiteral("SN%1").arg(serial - 1));

        // Both read the records they hold on the next profile and language change.
        if (given)
            edit(given);
        page.setConfirmModel(QJsonArray{profile});
        reference.applyProfile(profile);
        QCOMPARE(ReportViewContents::of(view), ReportViewContents::of(&reference));
        if (given)
            edit(given);
        QCoreApplication::sendEvent(&page, &change);
        QCoreApplication::sendEvent(&reference, &change);
        QCOMPARE(ReportViewContents::of(view), ReportViewContents::of(&reference));
        QCOMPARE(page.findChildren<GeneralReportWidget *>().size(), 1);
        if (given) {
            QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("Product identity")),
                     QStringLiteral("Press %1").arg(edits - 2));
            QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("IP address")),
                     QStringLiteral("10.1.2.%1").arg(edits - 1));
        }
    }

    // The step back to General after the other steps shows the view; a hidden page waits.
    void generalViewBuiltByItsStep()
    {
        ConfirmPage f;
        QVERIFY(!f.page.findChild<GeneralReportWidget *>());
        f.page.enableFunctionStep();
        // Moving through the steps of a page that is not on screen, and coming back to General,
        // builds no General view; only showing the page does.
        f.click("function");
        QVERIFY(!f.page.findChild<GeneralReportWidget *>());
        f.page.resetSteps();
        QVERIFY(!f.page.findChild<GeneralReportWidget *>());
        QCOMPARE(f.shown(), 0);
        f.page.resize(900, 700);
        f.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page));
        auto *view = f.page.findChild<GeneralReportWidget *>();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        f.page.enableFunctionStep();
        // Without the Area step in between nothing is confirmed, so the sequence holds
        // insufficiency alone.
        QCOMPARE(reviewSignals(f, {"function", "general"}), QStringLiteral("iiii"));
        QCOMPARE(f.page.generalView(), view);
        QCOMPARE(f.shown(), 0);
        QVERIFY(view->isVisible());
    }

    // The edition page hosting the Confirm page asks for the same room, whether the General
    // view is made at once or late: the room decides the window's least size.
    void editionPageRoomWithGeneralViewMadeLate_data()
    {
        QTest::addColumn<bool>("profiled");
        QTest::newRow("bare") << false;
        QTest::newRow("profile and record") << true;
    }

    void editionPageRoomWithGeneralViewMadeLate()
    {
        QFETCH(bool, profiled);
        SafetyData::SafetySensorSettings settings;
        // A wide text makes the hints depend on the contents of the table; with short texts a page
        // that ignored the pending record could still ask for the same size.
        settings.generalSetting()->setProductID(QStringLiteral("A product identity long enough to widen its column"));
        const QJsonObject profile{{"widget_name", "generalmodel"},
                                  {"isFSoESlaveAddressVisible", true},
                                  {"isTCPRetransmissonTimeVisible", true}};
        SensorEditionWidget late;
        SensorEditionWidget early;
        auto *lateConfirm = late.findChild<ConfirmWidget *>();
        auto *earlyConfirm = early.findChild<ConfirmWidget *>();
        QVERIFY(lateConfirm && earlyConfirm);
        // Built before the profile and the record arrive, so on this side they go directly into an
        // existing view.
        QVERIFY(earlyConfirm->generalView());
        for (ConfirmWidget *page : {lateConfirm, earlyConfirm}) {
            if (profiled) {
                page->setConfirmModel(QJsonArray{profile});
                page->setSensorSettings(&settings);
            }
        }
        // Checked first, because the comparison of sizes below means something only while one of
        // the two pages has no view.
        QVERIFY(!lateConfirm->findChild<GeneralReportWidget *>());
        QCOMPARE(late.minimumSizeHint(), early.minimumSizeHint());
        QCOMPARE(late.sizeHint(), early.sizeHint());
        // Building the view now must leave the hints as they were; otherwise the window's least
        // size would jump when General is first shown.
        QVERIFY(lateConfirm->generalView());
        QCOMPARE(late.minimumSizeHint(), early.minimumSizeHint());
        QCOMPARE(late.sizeHint(), early.sizeHint());
    }

    // The report's file manager is made when it is first asked for or a report is written:
    // every project manager in it then holds the areas and the protection count a manager made
    // with the page holds.
    void fileManagerFirstUse_data()
    {
        // The helper adds the column "calls" as well as the rows, and the test fetches it under
        // that name.
        FileManagerFirstUse::addRows();
    }

    void fileManagerFirstUse()
    {
        QFETCH(QStringList, calls);
        KRM_RV_RegionFactory factory;
        QVector<QSharedPointer<AreaObject>> areas;
        for (int id = 0; id < 4; ++id) {
            auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
            area->setId(id);
            areas << area;
        }
        // The accessor is passed as a member pointer, so the helper can ask a page for its file
        // manager at the moment it chooses.
        FileManagerFirstUse::check(calls, areas, &ConfirmWidget::fileManager);
    }

    // Given to after it was built, the Area view follows at once.
    void areaViewFollowsOnceBuilt()
    {
        ConfirmPage f;
        AreaReportWidget *view = f.page.areaView();
        QVERIFY(!view->isEncoderInput());
        f.settings.encoderInputSetting()->setEnabled(true);
        // The changed record counts only when it is given again, and the same view must take it,
        // not a new one.
        f.page.setSensorSettings(&f.settings);
        QVERIFY(view->isEncoderInput());
        QCOMPARE(f.page.areaView(), view);
    }

    // Given to after it was built, the view follows at once.
    void functionViewFollowsOnceBuilt()
    {
        ConfirmPage f;
        FunctionReportWidget *view = f.page.functionView();
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("Active areas")), QStringLiteral("3"));
        f.page.setAreaCount(6);
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("Active areas")), QStringLiteral("6"));
        // The fixture gave a protection count of one. The muting section follows the count and
        // must show three boxes after the next call.
        QCOMPARE(shownProtectionBoxes(view, "muting"), 1);
        f.page.setProtectionCount(3);
        QCOMPARE(shownProtectionBoxes(view, "muting"), 3);
        // On this model the display setting appears under another label than in the MZC test
        // above, where the same switch is shown beside "LCD".
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("7 segment display")), QStringLiteral("Normal"));
        f.settings.nanoSegDisplaySetting()->setEnabled(true);
        f.page.setSensorSettings(&f.settings);
        QCOMPARE(ReportViewContents::valueBeside(view, QStringLiteral("7 segment display")), QStringLiteral("Upside down"));
    }

    void picturesOfEnabledAreas()
    {
        ConfirmPage f;
        const QVector<QPixmap> pictures = f.page.areaPictures();
        // The reference area and areas 1 and 3; area 2 is disabled.
        QCOMPARE(pictures.size(), 3);
        for (const QPixmap &picture : pictures)
            QVERIFY(!picture.isNull());
        // The loop goes over a const view of the list, so it is not copied just to be read.
        // Disabling the reference area too leaves nothing to draw, and the result must be empty
        // and not hold null pictures.
        for (const QSharedPointer<AreaObject> &area : qAsConst(f.areas))
            area->setEnabled(false);
        QVERIFY(f.page.areaPictures().isEmpty());
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "notes" << "notes.pdf";
        // The suffix is added and not exchanged, so "notes.txt" keeps its own ending. A name that
        // already ends in "pdf" is left alone, whatever its capitals.
        QTest::newRow("another suffix") << "notes.txt" << "notes.txt.pdf";
        QTest::newRow("capitals") << "a.PDF" << "a.PDF";
    }

    void pdfNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ConfirmPage f;
        f.prompts.fileAnswers << folder.filePath(chosen);
        f.outputPdf();
        QVERIFY(QFileInfo::exists(folder.filePath(written)));
        QCOMPARE(f.lastText(), QStringLiteral("Report file was saved."));
        // Saving leaves two traces beyond the file itself: the page remembers the full path, and
        // the folder of the report becomes the current folder of the process.
        QCOMPARE(f.page.windowFilePath(), folder.filePath(written));
        QCOMPARE(QDir::currentPath(), QDir(folder.path()).absolutePath());
    }

    void pdfReport()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The proposed name starts with the current folder, and a report saved by an earlier test
        // has moved that folder, so it is set here to a known place.
        QVERIFY(QDir::setCurrent(folder.path()));
        ConfirmPage f;
        const QString proposed = QDir::currentPath() + QStringLiteral("/Report file.pdf");
        f.prompts.fileAnswers << folder.filePath(QStringLiteral("report.pdf"));
        f.outputPdf();
        // Comparing the whole list also shows that the dialog was opened exactly once.
        QCOMPARE(f.prompts.dialogs,
                 QList<QStringList>({{QStringLiteral("Save project report"), proposed,
                                      QStringLiteral("Report File (*.pdf)")}}));
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Information);
        QCOMPARE(f.prompts.messages.first().text, QStringLiteral("Report file was saved."));
        const QString text = pdfText(folder.filePath(QStringLiteral("report.pdf")));
        // This check must come before the two for missing texts, since an empty result from
        // pdfText() would pass those. On failure the first 400 characters are printed.
        QVERIFY2(text.contains(QStringLiteral("Settings Report")), qPrintable(text.left(400)));
        QVERIFY(!text.contains(QStringLiteral("Error logs")));
        QVERIFY(!text.contains(QStringLiteral("Detection logs")));
        // The edited record keeps its texts; the report took the General view's.
        QCOMPARE(f.settings.generalSetting()->sensorModel(), QStringLiteral("edited model"));
        QCOMPARE(f.settings.generalSetting()->serialNumber(), QStringLiteral("edited serial"));
    }

    // A report the manager cannot make leaves the file that was there.
    void failedReportKeepsTheOldFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("kept.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4 an earlier report\n");
        old.close();
        ConfirmPage f;
        // For this model no report can be made, which brings about the failure after a file name
        // was chosen.
        f.page.setVersionType(3, SensorTypeInformation::RVA);
        f.prompts.fileAnswers << path;
        f.outputPdf();
        QCOMPARE(f.prompts.messages.size(), 1);
        QCOMPARE(f.prompts.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(f.prompts.messages.first().text, QStringLiteral("Report file could not be saved."));
        // The file is opened anew, so the bytes compared are those on the disk after the failed
        // attempt.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("%PDF-1.4 an earlier report\n"));
        // The record must keep its own text on the failing path too, not only after a saved
        // report.
        QCOMPARE(f.settings.generalSetting()->sensorModel(), QStringLiteral("edited model"));
    }

    void cancelledDialogWritesNothing()
    {
        ConfirmPage f;
        // No file answer was prepared, so the dialog ends as cancelled. That is not an error: no
        // message appears and no path is remembered.
        f.outputPdf();
        QVERIFY(f.prompts.messages.isEmpty());
        QVERIFY(f.page.windowFilePath().isEmpty());
    }
};

QTEST_MAIN(TestConfirmWidget)
#include "tst_confirmwidget.moc"
