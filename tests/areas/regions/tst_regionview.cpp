#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabBar>
#include <QToolButton>
#include <QTranslator>
#include <QtMath>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/drawtools/circledrawform.h"
#include "areas/drawtools/drawtoolframe.h"
#include "areas/drawtools/linedrawform.h"
#include "areas/items/qgraphicsmovableitem.h"
#include "areas/items/qgraphicsselectablepathitem.h"
#include "areas/points/controlstable.h"
#include "areas/regions/regionparametersview.h"
#include "areas/regions/regionview.h"
#include "areas/teaching/areateachingform.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginloader.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "settings/widgets/widgetmanager.h"
#include "canvastestsupport.h"
#include "scriptedprompts.h"

namespace {

// The shipped description of the minimum detection width editor (RVA).
QJsonObject shippedMinDetection()
{
    PluginLoader loader;
    return loader.load(QCoreApplication::applicationDirPath()
                       + QStringLiteral("/plugins/RVA/AreaMinDetectionWidth.set"));
}

// On delay 0..2 and off delay 2..4 as combo boxes.
const char *DelayModel = R"([
    { "name": "OnDelay", "widget_type": "combobox", "title": "On delay", "default_value": 0,
      "values": [ { "value": 0, "title": "0" }, { "value": 1, "title": "1" }, { "value": 2, "title": "2" } ] },
    { "name": "OffDelay", "widget_type": "combobox", "title": "Off delay", "default_value": 2,
      "values": [ { "value": 2, "title": "2" }, { "value": 3, "title": "3" }, { "value": 4, "title": "4" } ] }
])";

std::unique_ptr<RegionObject> makeRegion(RegionType::RegionTypeEnum kind)
{
    RegionFactory factory;
    auto *region = qobject_cast<RegionObject *>(factory.createRegion(0, kind));
    region->setMinRange(0.0);
    region->setMaxRange(5000.0);
    region->setCenter(QPoint(0, 0));
    return std::unique_ptr<RegionObject>(region);
}

void putVertices(RegionObject &region, const QVector<QPair<int, int>> &stepsAndDistances)
{
    QVector<RegionPoint> points = region.points();
    for (RegionPoint &p : points) {
        p.setDistance(0);
        p.vertex = false;
    }
    for (const auto &entry : stepsAndDistances) {
        points[entry.first].setDistance(entry.second);
        points[entry.first].vertex = true;
    }
    region.setPoints(points);
}

QComboBox *parameterCombo(RegionView &page, const char *name)
{
    const QList<ParameterRecord> records = page.parametersView()->container()->parameterRecords();
    for (const ParameterRecord &record : records)
        if (record.name == name && record.field)
            return record.field->findChild<QComboBox *>();
    return nullptr;
}

// Picks the entry of the combo box by keyboard, as a user would.
void pickRow(QComboBox *box, int row)
{
    QVERIFY(box);
    box->setFocus();
    while (box->currentIndex() < row)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > row)
        QTest::keyClick(box, Qt::Key_Up);
}

// A plot form and one region page side by side in a shown window, as the area editor has them.
struct PageWindow
{
    explicit PageWindow(RegionType::RegionTypeEnum kind = RegionType::ProtectionRegion)
        : region(makeRegion(kind))
    {
        putVertices(*region, {{200, 2000}, {540, 3000}, {880, 2000}});
        if (region->parametersManager())
            region->setParametersModel(QJsonDocument::fromJson(QByteArray(DelayModel)).array());
        auto *layout = new QHBoxLayout(&window);
        plot = new PlotAreaForm;
        page = new RegionView;
        layout->addWidget(plot, 1);
        layout->addWidget(page);
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        plot->setZoomLevel(100);
        plot->centerView(QPointF(0, 0));
    }

    // Binds the page in the order the regions page uses.
    void bind(const QJsonObject &minDetection = QJsonObject(), bool rainFilterVisible = false)
    {
        page->setPlotter(plot);
        page->setMinDetectionWidthModel(minDetection);
        page->setRainFilterVisible(rainFilterVisible);
        page->setMSRVCompatibleModeEnabled(false);
        page->setWarningVisible(false);
        page->setRegion(region.get());
    }

    template <typename T>
    T *child(const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }
    QGraphicsScene *scene() const { return plot->plotFrame()->view()->scene(); }
    QList<QGraphicsMovableItem *> visibleHandles() const
    {
        QList<QGraphicsMovableItem *> shown;
        for (QGraphicsMovableItem *item : page->controlItems())
            if (item && item->isVisible())
                shown.append(item);
        return shown;
    }

    std::unique_ptr<RegionObject> region;
    QWidget window;
    PlotAreaForm *plot = nullptr;
    RegionView *page = nullptr;
};

} // namespace


namespace {

// Every width index 0 to 5 in both lists, so that each index can be chosen with the filter on or off.
QJsonObject allWidths()
{
    return QJsonDocument::fromJson(QByteArray(R"({
        "widget_type": "ComboBox",
        "title": { "en": "Minimum detection width", "de": "Minimale Erfassungsbreite" },
        "default_value": 0,
        "values": [
            { "id": 0, "model": [ { "value": 0, "title": "w0" }, { "value": 1, "title": "w1" },
                                  { "value": 2, "title": "w2" }, { "value": 3, "title": "w3" },
                                  { "value": 4, "title": "w4" }, { "value": 5, "title": "w5" } ] },
            { "id": 1, "model": [ { "value": 0, "title": "r0" }, { "value": 1, "title": "r1" },
                                  { "value": 2, "title": "r2" }, { "value": 3, "title": "r3" },
                                  { "value": 4, "title": "r4" }, { "value": 5, "title": "r5" } ] } ]
    })")).object();
}

QComboBox *widthCombo(RegionView &page)
{
    return page.minDetectionEditor() ? qobject_cast<QComboBox *>(page.minDetectionEditor()->widget()) : nullptr;
}

QStringList comboTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; box && i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A fresh region of the same kind, range and outline, to replay an edit on directly.
std::unique_ptr<RegionObject> replica(const RegionObject &region)
{
    auto copy = makeRegion(region.zoneType());
    copy->setMaxRange(region.maxRange());
    copy->setParametersModel(region.parametersModel());
    copy->setParametersContent(region.parametersContent());
    copy->setPoints(region.points());
    return copy;
}

// The German catalogue and locale for the span of a test.
struct GermanLanguage
{
    GermanLanguage()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        loaded = translator.load(QStringLiteral(":/translations_tavo/de.qm"));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents();
    }
    ~GermanLanguage()
    {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(previous);
        QCoreApplication::processEvents();
    }
    QLocale previous = QLocale(QLocale::English, QLocale::UnitedStates);
    QTranslator translator;
    bool loaded = false;
};

// Opens the numeric form of a drawing tool from the plot's tool strip, types the values into
// its fields as a user would and presses "Set".
template <typename Form>
bool typeIntoForm(PlotAreaForm *plot, const char *editButton, const QList<QPair<const char *, QString>> &fields)
{
    DrawToolFrame *frame = plot->drawToolFrame();
    if (!frame)
        return false;
    QTest::mouseClick(frame->findChild<QToolButton *>(QLatin1String(editButton)), Qt::LeftButton);
    Form *form = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<Form *>(top))
            form = found;
    if (!form || !QTest::qWaitForWindowExposed(form))
        return false;
    for (const auto &field : fields) {
        auto *box = form->template findChild<QAbstractSpinBox *>(QLatin1String(field.first));
        if (!box)
            return false;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, field.second);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QTest::mouseClick(form->template findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    return true;
}

// Saves the window when a screenshot folder is given (for looking at the page by eye).
void saveScreenshot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

QPoint pixelOf(const PageWindow &w, QGraphicsItem *item)
{
    return w.plot->plotFrame()->view()->mapFromScene(item->scenePos());
}

// A drag of one or two moves: a quick flick reaches the view as a single move between press and release.
void sendDrag(QWidget *viewport, const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers,
              int moves = 2)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), viewport->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &press);
    const QList<QPoint> stops = moves == 1 ? QList<QPoint>{to} : QList<QPoint>{(from + to) / 2, to};
    for (const QPoint &at : stops) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         modifiers);
        QApplication::sendEvent(viewport, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), viewport->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(viewport, &release);
}

// Distances of a square outline 2000 mm in front of and beside the scanner: the front edge
// y = -2000 between 45 and 135 degrees, the side edges x = +-2000 down to the scanner's axis,
// nothing behind the scanner. One point per step of the region, at the step's angle.
QVector<QPointF> squareOutline(const RegionObject &region)
{
    QVector<QPointF> points;
    for (int i = 0; i < region.pointCount(); ++i) {
        const double angle = region.point(i).angle;
        const double radians = qDegreesToRadians(angle);
        double distance = 0;
        if (angle >= 45 && angle <= 135)
            distance = 2000 / std::sin(radians);
        else if (angle >= 0 && angle < 45)
            distance = 2000 / std::cos(radians);
        else if (angle > 135 && angle <= 180)
            distance = -2000 / std::cos(radians);
        points.append(RegionPoint::polarPoint(distance, angle));
    }
    return points;
}

QVector<int> controlSteps(const RegionObject &region)
{
    return region.controlPoints();
}

} // namespace

class TestRegionView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bindsRegionAndShowsItOnThePlot();
    void relaysTheSignalsItsOwnerListensTo();
    void distanceText_data();
    void distanceText();
    void rainFilterReloadsTheWidthList();
    void minDetectionAnnouncedOnlyWhileConfigured();
    void visibilityByKind_data();
    void visibilityByKind();
    void mutingRegionRefusesTeaching();
    void compatibleModeLocksParametersOfOtherKinds_data();
    void compatibleModeLocksParametersOfOtherKinds();
    void compatibleModeLocksTheRegionBoundAfterIt_data();
    void compatibleModeLocksTheRegionBoundAfterIt();
    void languageChangeRetitlesAndKeepsTheRegion();
    void snapGrid_data();
    void snapGrid();
    void handleDragsWithModifiers_data();
    void handleDragsWithModifiers();
    void handleDeletion();
    void shapesReachTheRegionTurnedBack_data();
    void shapesReachTheRegionTurnedBack();
    void shapesIgnoredWhileDisabledOrHidden_data();
    void shapesIgnoredWhileDisabledOrHidden();
    void typedLineKeepsItsDistances_data();
    void typedLineKeepsItsDistances();
    void typedSectorKeepsItsEndSteps_data();
    void typedSectorKeepsItsEndSteps();
    void diffAngle_data();
    void diffAngle();
    void diffAngleFollowsTheTurnRuleEverywhere();
    void taughtOutlineIsThinned();
    void taughtOutlineWithAllPoints();
    void taughtOutlineIsThinnedBackwardsToo();
    void taughtListLengthsAndResolution();
    void pasteReadsTheCurrentTable();
    void pasteIsOneUndoStep();
    void pasteWarnsOfUnreadableNumbers();
    void copyAndPasteOnlyOnTheCoordinatesTab();
    void scansReachTheTeachingTab();
    void plotOrPageMayGoFirst();
};

void TestRegionView::initTestCase()
{
    // The page shows texts of the definition files in the language of the default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestRegionView::bindsRegionAndShowsItOnThePlot()
{
    PageWindow w;
    w.bind();

    QGraphicsSelectablePathItem *outline = w.page->outlineItem();
    QVERIFY(outline);
    QCOMPARE(outline->scene(), w.scene());
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->path(), w.region->outlinePath());

    const QList<QGraphicsMovableItem *> handles = w.visibleHandles();
    QCOMPARE(handles.size(), 3);
    for (QGraphicsMovableItem *handle : handles) {
        QCOMPARE(handle->pos(), w.region->controlPoint(handle->id()));
        QCOMPARE(handle->toolTip(), QString::number(handle->id() + 1));
        QCOMPARE(handle->scene(), w.scene());
    }
    QCOMPARE(w.page->xyTable()->region(), w.region.get());
    QCOMPARE(w.page->rthTable()->region(), w.region.get());
    const int rows = w.page->xyTable()->model()->rowCount();

    // Range changes reach the teaching tab and the point tables.
    w.region->setMaxRange(4000.0);
    w.region->setMinRange(150.0);
    QCOMPARE(w.page->teachingForm()->maximumRange(), qint64(4000));
    QCOMPARE(w.page->teachingForm()->minimumRange(), qint64(150));
    QCOMPARE(w.page->xyTable()->controlsModel()->minSensorRange(), 150.0);
    QCOMPARE(w.page->rthTable()->controlsModel()->minSensorRange(), 150.0);
    w.region->setMaxRange(5000.0);
    w.region->setMinRange(0.0);

    // A changed region is shown again: a fourth control point gets its handle.
    putVertices(*w.region, {{200, 2000}, {400, 2500}, {540, 3000}, {880, 2000}});
    QCOMPARE(w.visibleHandles().size(), 4);
    QCOMPARE(outline->path(), w.region->outlinePath());
    QCOMPARE(w.page->xyTable()->model()->rowCount(), rows + 1);

    // Unbinding hides the outline and the handles.
    w.page->setRegion(nullptr);
    QVERIFY(!outline->isVisible());
    QVERIFY(w.visibleHandles().isEmpty());
}

void TestRegionView::relaysTheSignalsItsOwnerListensTo()
{
    PageWindow w;
    w.region->setParametersModel(QJsonDocument::fromJson(QByteArray(DelayModel)).array());
    const QJsonObject minDetection = shippedMinDetection();
    QVERIFY(!minDetection.isEmpty());
    w.bind(minDetection, true);

    QSignalSpy label(w.page, &RegionView::regionLabelChanged);
    QSignalSpy visible(w.page, &RegionView::visibleStateChecked);
    QSignalSpy onDelay(w.page, &RegionView::onDelayChanged);
    QSignalSpy offDelay(w.page, &RegionView::offDelayChanged);
    QSignalSpy rain(w.page, &RegionView::rainFilterChanged);
    QSignalSpy minDetectionSpy(w.page, &RegionView::regionMinDetectionChanged);

    w.region->setLabel(QStringLiteral("P9"));
    QCOMPARE(label.count(), 1);

    w.page->setPathChecked(false);
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.at(0).at(0).toBool(), false);
    // The owner refreshes the page after switching the outline off, as the regions page does.
    w.page->regionChanged();
    QVERIFY(!w.page->outlineItem()->isVisible());
    QVERIFY(w.visibleHandles().isEmpty());
    w.page->setPathChecked(true);
    w.page->regionChanged();
    QVERIFY(w.page->outlineItem()->isVisible());

    pickRow(parameterCombo(*w.page, "OnDelay"), 2);
    QVERIFY(!onDelay.isEmpty());
    QCOMPARE(onDelay.last().at(0).toInt(), 2);
    QCOMPARE(w.region->onDelay(), 2);
    pickRow(parameterCombo(*w.page, "OffDelay"), 1);
    QVERIFY(!offDelay.isEmpty());
    QCOMPARE(offDelay.last().at(0).toInt(), 3);
    QCOMPARE(w.region->offDelay(), 3);

    // The shipped list without the filter: 30, 40, 50, 70, 150 mm; "150 mm" is index 3.
    auto *editor = qobject_cast<QComboBox *>(w.page->minDetectionEditor()->widget());
    QVERIFY(editor);
    QCOMPARE(editor->count(), 5);
    pickRow(editor, 4);
    QVERIFY(!minDetectionSpy.isEmpty());
    QCOMPARE(minDetectionSpy.last().at(0).toInt(), 3);
    QCOMPARE(w.region->minDetectionWidth(), 3);
    QCOMPARE(w.region->maxRange(), 5300.0);

    auto *rainBox = w.child<QCheckBox>("rainFilterCheckBox");
    QVERIFY(rainBox && rainBox->isVisible());
    QTest::mouseClick(rainBox, Qt::LeftButton, Qt::NoModifier, rainBox->rect().center());
    QCOMPARE(rain.count(), 1);
    QCOMPARE(rain.at(0).at(0).toBool(), true);
    QVERIFY(w.region->isRainFilterEnabled());
    // With the filter the list holds 70 and 150 mm only.
    QCOMPARE(editor->count(), 2);
    QVERIFY(editor->isVisible());
    emit w.plot->onArcReady(DrawToolFrame::AddOperation, QPointF(0, 0), 2000.0, 20.0, 160.0);
    saveScreenshot(w.window, QStringLiteral("regionview"));
}

void TestRegionView::distanceText_data()
{
    QTest::addColumn<bool>("rainFilter");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<double>("maxRange");
    QTest::newRow("filter on, 2") << true << 2 << "2.5 m" << 2500.0;
    QTest::newRow("filter on, 3") << true << 3 << "2.5 m" << 2500.0;
    QTest::newRow("filter on, 0") << true << 0 << "5.3 m" << 5300.0;
    QTest::newRow("filter on, 4") << true << 4 << "5.3 m" << 5300.0;
    QTest::newRow("filter off, 0") << false << 0 << "2.1 m" << 2100.0;
    QTest::newRow("filter off, 1") << false << 1 << "3.3 m" << 3300.0;
    QTest::newRow("filter off, 4") << false << 4 << "2.8 m" << 2800.0;
    QTest::newRow("filter off, 2") << false << 2 << "5.3 m" << 5300.0;
    QTest::newRow("filter off, 5") << false << 5 << "5.3 m" << 5300.0;
}

void TestRegionView::distanceText()
{
    QFETCH(bool, rainFilter);
    QFETCH(int, width);
    QFETCH(QString, distance);
    QFETCH(double, maxRange);
    PageWindow w;
    w.region->setRainFilterEnable(rainFilter);
    w.bind(allWidths(), true);
    QComboBox *editor = widthCombo(*w.page);
    QVERIFY(editor);
    QCOMPARE(editor->itemText(0), QString(rainFilter ? "r0" : "w0"));
    // Start from another entry so that choosing the row is a change.
    pickRow(editor, width == 5 ? 0 : 5);
    pickRow(editor, width);
    auto *text = w.child<QLabel>("areaMinDtectionWarningText");
    QVERIFY(text && text->isVisible());
    QCOMPARE(text->text(), QStringLiteral("Max protection distance: ") + distance);
    QCOMPARE(w.region->minDetectionWidth(), width);
    QCOMPARE(w.region->maxRange(), maxRange);
}

void TestRegionView::rainFilterReloadsTheWidthList()
{
    PageWindow w;
    w.bind(shippedMinDetection(), true);
    QComboBox *editor = widthCombo(*w.page);
    auto *rainBox = w.child<QCheckBox>("rainFilterCheckBox");
    auto *text = w.child<QLabel>("areaMinDtectionWarningText");
    QVERIFY(editor && rainBox && text);
    const QStringList withoutFilter = {"30 mm", "40 mm", "50 mm", "70 mm", "150 mm"};
    QCOMPARE(comboTexts(editor), withoutFilter);

    pickRow(editor, 4); // 150 mm, index 3
    QCOMPARE(w.region->minDetectionWidth(), 3);
    QCOMPARE(text->text(), QStringLiteral("Max protection distance: 5.3 m"));

    QSignalSpy rain(w.page, &RegionView::rainFilterChanged);
    QTest::mouseClick(rainBox, Qt::LeftButton, Qt::NoModifier, rainBox->rect().center());
    QCOMPARE(comboTexts(editor), QStringList({"70 mm", "150 mm"}));
    QCOMPARE(editor->currentText(), QStringLiteral("150 mm"));
    QCOMPARE(w.region->minDetectionWidth(), 3);
    QCOMPARE(w.region->maxRange(), 2500.0);
    QCOMPARE(text->text(), QStringLiteral("Max protection distance: 2.5 m"));

    QTest::mouseClick(rainBox, Qt::LeftButton, Qt::NoModifier, rainBox->rect().center());
    QCOMPARE(comboTexts(editor), withoutFilter);
    QCOMPARE(editor->currentText(), QStringLiteral("150 mm"));
    QCOMPARE(w.region->maxRange(), 5300.0);
    QCOMPARE(rain.count(), 2);
    QCOMPARE(rain.at(1).at(0).toBool(), false);

    // 30 mm is not offered with the filter: the region takes a width the list offers.
    pickRow(editor, 0);
    QCOMPARE(w.region->minDetectionWidth(), 0);
    QTest::mouseClick(rainBox, Qt::LeftButton, Qt::NoModifier, rainBox->rect().center());
    QVERIFY(QStringList({"70 mm", "150 mm"}).contains(editor->currentText()));
    QCOMPARE(w.region->minDetectionWidth(), editor->currentText() == QLatin1String("70 mm") ? 2 : 3);
}

void TestRegionView::minDetectionAnnouncedOnlyWhileConfigured()
{
    PageWindow w;
    w.bind(allWidths());
    QSignalSpy announced(w.page, &RegionView::regionMinDetectionChanged);
    QComboBox *editor = widthCombo(*w.page);
    QVERIFY(editor);

    w.page->setMinDetectionWidthModel(QJsonObject());
    QVERIFY(!w.page->isMinDetectionConfigured());
    pickRow(editor, 1);
    // The region took the width (the edit arrived) but the owner was not told.
    QCOMPARE(w.region->minDetectionWidth(), 1);
    QVERIFY(announced.isEmpty());

    w.page->setMinDetectionWidthModel(allWidths());
    pickRow(editor, 4);
    QVERIFY(!announced.isEmpty());
    QCOMPARE(announced.last().at(0).toInt(), 4);
}

void TestRegionView::visibilityByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("minDetection");
    QTest::addColumn<bool>("parameters");
    QTest::addColumn<bool>("teaching");
    QTest::newRow("protection") << int(RegionType::ProtectionRegion) << true << true << true;
    QTest::newRow("warning") << int(RegionType::WarningRegion) << false << true << true;
    QTest::newRow("reference") << int(RegionType::ReferenceRegion) << false << false << true;
    QTest::newRow("muting") << int(RegionType::MutingRegion) << false << false << false;
}

void TestRegionView::visibilityByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, minDetection);
    QFETCH(bool, parameters);
    QFETCH(bool, teaching);
    PageWindow w{RegionType::RegionTypeEnum(kind)};
    // Every kind gets a parameter set here, so that only the kind decides.
    w.region->setParametersManager(new RegionParams);
    w.region->setParametersModel(QJsonDocument::fromJson(QByteArray(DelayModel)).array());
    w.plot->setTeachingEnabled(true);
    w.bind(allWidths(), true);

    QCOMPARE(w.child<QGroupBox>("minDetectionGroupBox")->isVisible(), minDetection);
    QCOMPARE(w.page->parametersView()->isVisible(), parameters);
    QVERIFY(w.child<QGroupBox>("filterGroupBox")->isVisible());
    QVERIFY(!w.child<QWidget>("referenceParameters")->isVisible());
    auto *controls = w.child<QTabWidget>("controls");
    QCOMPARE(controls->isTabEnabled(1), teaching);
    // The teaching offset is for every kind but the reference region.
    QCOMPARE(w.page->teachingForm()->offset(), kind == RegionType::ReferenceRegion ? 0 : 100);
    // The plot is in teaching mode: the teaching tab is current where it exists.
    QCOMPARE(controls->currentIndex(), teaching ? 1 : 0);
    QCOMPARE(w.page->teachingForm()->isActive(), teaching);
    // Teaching mode hides the outline, on a muting page too (the page releases the mode).
    QVERIFY(!w.page->outlineItem()->isVisible());
}

void TestRegionView::mutingRegionRefusesTeaching()
{
    PageWindow w(RegionType::MutingRegion);
    w.bind();
    w.plot->setTeachingAvailable(true);
    auto *button = w.plot->drawToolFrame()->findChild<QToolButton *>(QStringLiteral("teachingButton"));
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // The release is queued: the click itself still stands.
    QVERIFY(w.plot->isTeachingButtonChecked());
    auto *controls = w.child<QTabWidget>("controls");
    QVERIFY(!controls->isTabEnabled(1));
    QCOMPARE(controls->currentIndex(), 0);
    QTRY_VERIFY(!w.plot->isTeachingButtonChecked());
    QVERIFY(!w.page->teachingForm()->isActive());
}

void TestRegionView::compatibleModeLocksParametersOfOtherKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("mode");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("protection, mode on") << int(RegionType::ProtectionRegion) << true << true;
    QTest::newRow("warning, mode on") << int(RegionType::WarningRegion) << true << false;
    QTest::newRow("warning, mode off") << int(RegionType::WarningRegion) << false << true;
}

void TestRegionView::compatibleModeLocksParametersOfOtherKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, mode);
    QFETCH(bool, enabled);
    PageWindow w{RegionType::RegionTypeEnum(kind)};
    w.bind();
    w.page->setMSRVCompatibleModeEnabled(mode);
    QCOMPARE(w.page->parametersView()->isEnabled(), enabled);
}

void TestRegionView::compatibleModeLocksTheRegionBoundAfterIt_data()
{
    QTest::addColumn<int>("shownBefore"); // 0: the page showed no region yet
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("editable");
    const int protection = RegionType::ProtectionRegion;
    const int warning = RegionType::WarningRegion;
    QTest::newRow("new page, warning") << 0 << warning << false;
    QTest::newRow("new page, protection") << 0 << protection << true;
    QTest::newRow("protection shown before, warning") << protection << warning << false;
    QTest::newRow("warning shown before, protection") << warning << protection << true;
}

// The regions page tells a page the mode before it binds the page's region; a page it reuses
// showed another region before. Either way the region bound last decides.
void TestRegionView::compatibleModeLocksTheRegionBoundAfterIt()
{
    QFETCH(int, shownBefore);
    QFETCH(int, kind);
    QFETCH(bool, editable);
    PageWindow w{RegionType::RegionTypeEnum(shownBefore ? shownBefore : RegionType::ProtectionRegion)};
    w.page->setPlotter(w.plot);
    if (shownBefore) {
        w.page->setMSRVCompatibleModeEnabled(true);
        w.page->setRegion(w.region.get());
    }
    const auto region = makeRegion(RegionType::RegionTypeEnum(kind));
    if (!region->parametersManager())
        region->setParametersManager(new RegionParams());
    region->setParametersModel(QJsonDocument::fromJson(QByteArray(DelayModel)).array());
    QVERIFY(region->setOnDelay(0));
    w.page->setMSRVCompatibleModeEnabled(true);
    w.page->setRegion(region.get());
    QCOMPARE(w.page->parametersView()->isEnabled(), editable);

    // The user picks another on delay.
    QSignalSpy announced(w.page, &RegionView::onDelayChanged);
    QComboBox *onDelay = parameterCombo(*w.page, "OnDelay");
    QVERIFY(onDelay);
    onDelay->setFocus();
    QTest::keyClick(onDelay, Qt::Key_Down);
    QCOMPARE(region->onDelay(), editable ? 1 : 0);
    QCOMPARE(announced.count(), editable ? 1 : 0);
}

void TestRegionView::languageChangeRetitlesAndKeepsTheRegion()
{
    PageWindow w;
    w.region->setResponseTime(1);
    w.region->setTolerance(700);
    w.bind(shippedMinDetection(), true);
    auto *group = w.child<QGroupBox>("minDetectionGroupBox");
    auto *responseTime = w.child<QComboBox>("responseTime");
    auto *tolerance = w.child<QSpinBox>("tolerance");
    QCOMPARE(group->title(), QStringLiteral("Minimum detection width"));
    QCOMPARE(responseTime->currentIndex(), 1);
    QCOMPARE(tolerance->value(), 700);
    QSignalSpy language(w.page, &RegionView::languageChanged);
    QSignalSpy toleranceChanged(w.region.get(), &RegionObject::onToleranceChanged);

    {
        GermanLanguage german;
        QVERIFY(german.loaded);
        QCOMPARE(group->title(), QStringLiteral("Minimale Erfassungsbreite"));
        QCOMPARE(w.child<QLabel>("areaMinDtectionWarningText")->text(),
                 QStringLiteral("Max. Schutzabstand: 2,1 m"));
        QCOMPARE(responseTime->itemText(1), QStringLiteral("Ausschalt-Ansprechzeit"));
        QCOMPARE(w.child<QCheckBox>("rainFilterCheckBox")->text(), QStringLiteral("Regen-/Staubfilter"));
        QVERIFY(!language.isEmpty());
        QCOMPARE(language.last().at(0).toString(), QStringLiteral("de"));
        saveScreenshot(*w.page, QStringLiteral("regionview-de"));
    }
    QCOMPARE(group->title(), QStringLiteral("Minimum detection width"));
    QCOMPARE(w.region->responseTime(), 1);
    QCOMPARE(w.region->tolerance(), 700);
    QCOMPARE(responseTime->currentIndex(), 1);
    QVERIFY(toleranceChanged.isEmpty());
}

void TestRegionView::snapGrid_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("snapped");
    QTest::newRow("1 mm") << false << false << QPointF(1234, -1701) << QPointF(1234, -1701);
    QTest::newRow("10 mm, control") << false << true << QPointF(1234, -1706) << QPointF(1230, -1710);
    QTest::newRow("100 mm, shift") << true << false << QPointF(1249, -1651) << QPointF(1200, -1700);
    QTest::newRow("1000 mm, shift and control") << true << true << QPointF(1499, -1501) << QPointF(1000, -2000);
    QTest::newRow("halves upward") << true << false << QPointF(1250, -1650) << QPointF(1300, -1600);
}

void TestRegionView::snapGrid()
{
    QFETCH(bool, shift);
    QFETCH(bool, control);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, snapped);
    PageWindow w;
    w.bind();
    auto expected = replica(*w.region);
    const QString before = w.region->content();

    // Alt: the snapped position only.
    QCOMPARE(w.page->itemPositionChanging(1, proposed, true, shift, control, true), snapped);
    QCOMPARE(w.region->content(), before);

    w.region->selectControlPoint(1);
    QCOMPARE(w.page->itemPositionChanging(1, proposed, true, shift, control, false), snapped);
    QVERIFY(w.region->continuousOperation());
    expected->selectControlPoint(1);
    expected->moveControlPoint(1, snapped);
    QCOMPARE(w.region->content(), expected->content());
    QCOMPARE(w.page->outlineItem()->path(), w.region->outlinePath());
}

void TestRegionView::handleDragsWithModifiers_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("grid");
    QTest::addColumn<int>("moves");
    QTest::newRow("control") << int(Qt::ControlModifier) << 10.0 << 2;
    QTest::newRow("shift and control") << int(Qt::ShiftModifier | Qt::ControlModifier) << 1000.0 << 2;
    QTest::newRow("control, one move") << int(Qt::ControlModifier) << 10.0 << 1;
    QTest::newRow("shift and control, one move") << int(Qt::ShiftModifier | Qt::ControlModifier) << 1000.0 << 1;
}

void TestRegionView::handleDragsWithModifiers()
{
    QFETCH(int, modifiers);
    QFETCH(double, grid);
    QFETCH(int, moves);
    PageWindow w;
    w.bind();
    QGraphicsMovableItem *handle = w.page->controlItems().at(1);
    QVERIFY(handle && handle->isVisible());
    // The step at 90 degrees, 3000 mm ahead; dragged about 700 mm further out.
    const QPointF start = w.region->controlPoint(1);
    const QPointF target = start + QPointF(0, -737);
    const auto before = replica(*w.region);
    QWidget *viewport = w.plot->plotFrame()->view()->viewport();
    const QPoint from = pixelOf(w, handle);
    const QPoint to = w.plot->plotFrame()->view()->mapFromScene(handle->parentItem()->mapToScene(target));
    QSignalSpy changed(w.region.get(), &AbstractRegionObject::regionChanged);
    sendDrag(viewport, from, to, Qt::KeyboardModifiers(modifiers), moves);
    QVERIFY(!changed.isEmpty());
    QVERIFY(!w.region->continuousOperation());
    const QPointF moved = w.region->controlPoint(1);
    QVERIFY2(moved != start, "the drag did not reach the region");
    QCOMPARE(handle->pos(), moved);
    // The region is what moving the control point to a grid point near the target gives.
    bool onGrid = false;
    const QPointF nearest(std::round(target.x() / grid) * grid, std::round(target.y() / grid) * grid);
    for (int dx = -2; dx <= 2 && !onGrid; ++dx) {
        for (int dy = -2; dy <= 2 && !onGrid; ++dy) {
            auto expected = replica(*w.region);
            expected->setPoints(before->points());
            expected->selectControlPoint(1);
            expected->moveControlPoint(1, nearest + QPointF(dx * grid, dy * grid));
            onGrid = expected->content() == w.region->content();
        }
    }
    QVERIFY2(onGrid, "the control point did not move to a grid point near the target");

    // Alt shows the snap only.
    const QString dragged = w.region->content();
    sendDrag(viewport, pixelOf(w, handle), pixelOf(w, handle) + QPoint(0, -40), Qt::AltModifier);
    QCOMPARE(w.region->content(), dragged);
    QCOMPARE(handle->pos(), w.region->controlPoint(1));
}

void TestRegionView::handleDeletion()
{
    PageWindow w;
    w.bind();
    const QString before = w.region->content();
    QVERIFY(QMetaObject::invokeMethod(w.page, "controlDeleted", Q_ARG(int, -1)));
    QCOMPARE(w.region->content(), before);

    // A click selects the handle and its table rows; Delete removes its control point.
    QGraphicsMovableItem *handle = w.page->controlItems().at(1);
    QWidget *viewport = w.plot->plotFrame()->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pixelOf(w, handle));
    QCOMPARE(w.page->xyTable()->currentIndex().row(), 1);
    QCOMPARE(w.page->rthTable()->currentIndex().row(), 1);
    QTest::keyClick(viewport, Qt::Key_Delete);
    QCOMPARE(w.region->controlPointCount(), 2);
    QCOMPARE(w.visibleHandles().size(), 2);

    // A table row selects its handle.
    w.page->xyTable()->setFocus();
    w.page->xyTable()->selectRow(0);
    QVERIFY(w.page->controlItems().at(0)->isSelected());
}

void TestRegionView::shapesReachTheRegionTurnedBack_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("type");
    QTest::newRow("line, flipped") << 0.0 << true << "line" << int(DrawToolFrame::AddOperation);
    QTest::newRow("line, rotated") << 90.0 << false << "line" << int(DrawToolFrame::AddOperation);
    QTest::newRow("arc, rotated") << 90.0 << false << "arc" << int(DrawToolFrame::AddOperation);
    QTest::newRow("square, rotated and flipped") << 90.0 << true << "square" << int(DrawToolFrame::AddOperation);
    QTest::newRow("circle, rotated") << 90.0 << false << "circle" << int(DrawToolFrame::AddOperation);
    QTest::newRow("line removed, flipped") << 0.0 << true << "line" << int(DrawToolFrame::RemoveOperation);
    QTest::newRow("arc removed, rotated") << 90.0 << false << "arc" << int(DrawToolFrame::RemoveOperation);
}

void TestRegionView::shapesReachTheRegionTurnedBack()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(QString, shape);
    QFETCH(int, type);
    PageWindow w;
    if (type == DrawToolFrame::RemoveOperation)
        putVertices(*w.region, {{100, 3500}, {540, 3500}, {980, 3500}});
    w.plot->setSensorRotation(rotation);
    w.plot->setSensorFlipped(flipped);
    w.bind();
    QCOMPARE(w.page->sensorRotation(), rotation);
    QCOMPARE(w.page->sensorFlipped(), flipped);
    auto expected = replica(*w.region);
    const QString before = w.region->content();
    const auto op = DrawToolFrame::OperationType(type);
    const bool add = op == DrawToolFrame::AddOperation;

    // What the plot reports (its own coordinates) and, worked out by hand, what the region
    // must receive: turned by the rotation (90 degrees: (x, y) becomes (y, -x)), then mirrored.
    if (shape == QLatin1String("line")) {
        if (rotation == 0) {
            emit w.plot->onLineReady(op, QPointF(1000, 500), QPointF(1000, -500));
            const QLineF line(QPointF(1000, -500), QPointF(1000, 500));
            add ? expected->addLine(line) : expected->removeLine(line);
        } else {
            emit w.plot->onLineReady(op, QPointF(500, 1000), QPointF(-500, 1000));
            const QLineF line(QPointF(1000, -500), QPointF(1000, 500));
            add ? expected->addLine(line) : expected->removeLine(line);
        }
    } else if (shape == QLatin1String("arc")) {
        emit w.plot->onArcReady(op, QPointF(0, 0), 2500.0, 30.0, 150.0);
        add ? expected->addArc(QPointF(0, 0), 2500.0, 30.0, 150.0)
            : expected->removeArc(QPointF(0, 0), 2500.0, 30.0, 150.0);
    } else if (shape == QLatin1String("square")) {
        // Rotated by 90 degrees and mirrored: (x, y) becomes (y, x).
        emit w.plot->onSquareReady(op, {QPointF(-1500, 500), QPointF(-1500, 1500), QPointF(-500, 1500),
                                        QPointF(-500, 500), QPointF(-1500, 500)});
        expected->addSquare({QPointF(500, -1500), QPointF(1500, -1500), QPointF(1500, -500), QPointF(500, -500),
                             QPointF(500, -1500)});
    } else {
        emit w.plot->onCircleReady(op, QPointF(0, 2000), QPointF(0, 2600));
        expected->addCircle(QPointF(2000, 0), 600.0);
    }
    QCOMPARE(w.region->content(), expected->content());
    QVERIFY(w.region->content() != before);
}

void TestRegionView::shapesIgnoredWhileDisabledOrHidden_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("disabled page") << true << false;
    QTest::newRow("hidden outline") << false << true;
}

void TestRegionView::shapesIgnoredWhileDisabledOrHidden()
{
    QFETCH(bool, disabled);
    QFETCH(bool, hidden);
    PageWindow w;
    w.bind();
    w.page->setEnabled(!disabled);
    w.page->setPathChecked(!hidden);
    w.page->regionChanged();
    if (disabled) {
        QCOMPARE(w.page->outlineItem()->pen().color(), QColor(Qt::gray));
        QVERIFY(w.visibleHandles().isEmpty());
    }
    const QString before = w.region->content();
    const auto add = DrawToolFrame::AddOperation;
    emit w.plot->onLineReady(add, QPointF(-1000, -4000), QPointF(1000, -4000));
    emit w.plot->onSquareReady(add, {QPointF(-1000, -4000), QPointF(1000, -4000), QPointF(1000, -3000),
                                     QPointF(-1000, -3000), QPointF(-1000, -4000)});
    emit w.plot->onCircleReady(add, QPointF(0, -3000), QPointF(0, -3500));
    emit w.plot->onArcReady(add, QPointF(0, 0), 4000.0, 30.0, 150.0);
    emit w.plot->onRegionDeleted();
    QCOMPARE(w.region->content(), before);
    QVERIFY(QMetaObject::invokeMethod(w.page, "controlDeleted", Q_ARG(int, 1)));
    QCOMPARE(w.region->content(), before);

    // Enabled and shown again, the same shape arrives.
    w.page->setEnabled(true);
    w.page->setPathChecked(true);
    w.page->regionChanged();
    QCOMPARE(w.page->outlineItem()->pen().color(), QColor(Qt::black));
    emit w.plot->onArcReady(add, QPointF(0, 0), 4000.0, 30.0, 150.0);
    QVERIFY(w.region->content() != before);
    emit w.plot->onRegionDeleted();
    QVERIFY(w.region->isEmpty());
}

void TestRegionView::typedLineKeepsItsDistances_data()
{
    TypedLine::addRows();
}

// A line typed into the line form across the plot's front at a whole distance D, from user
// X = -D to X = D, on a plot that is not turned or turned by quarter turns: on the step
// straight across to the line the region lies at exactly D, on the steps through the line's two
// ends at D times the square root of 2, truncated, and the steps just beyond the ends stay empty.
void TestRegionView::typedLineKeepsItsDistances()
{
    QFETCH(double, rotation);
    PageWindow w;
    putVertices(*w.region, {});
    QVERIFY(w.region->isEmpty());
    w.plot->setSensorRotation(rotation);
    w.bind();
    QCOMPARE(w.page->sensorRotation(), rotation);
    TypedLine::type(w.plot->drawToolFrame());
    if (QTest::currentTestFailed())
        return;
    TypedLine::check(w.region->points());
}

void TestRegionView::typedSectorKeepsItsEndSteps_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("firstStep");
    QTest::addColumn<int>("lastStep");
    // User angles count from the right towards ahead; step 0 lies at -45 degrees (behind on the
    // right) and a step is a quarter degree, so the angle a is step (a + 45) * 4.
    QTest::newRow("30 to 60 degrees") << 1000 << "30" << "60" << 300 << 420;
    QTest::newRow("100 to 224.75 degrees") << 4000 << "100" << "224.75" << 580 << 1079;
    QTest::newRow("-44.75 to -14.75 degrees") << 2500 << "-44.75" << "-14.75" << 1 << 121;
    QTest::newRow("12.5 to 167.25 degrees") << 3000 << "12.5" << "167.25" << 230 << 849;
}

// A sector typed into the circle form around the scanner, on a plot that is neither turned
// nor mirrored: the region reaches out on every step from the step of the start angle to the
// step of the end angle, both included, and on no step outside them.
void TestRegionView::typedSectorKeepsItsEndSteps()
{
    QFETCH(int, radius);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, firstStep);
    QFETCH(int, lastStep);
    PageWindow w;
    putVertices(*w.region, {});
    w.bind();
    QVERIFY(typeIntoForm<CircleDrawForm>(w.plot, "circleEditButton",
                                         {{"startX", QStringLiteral("0")}, {"startY", QStringLiteral("0")},
                                          {"radius", QString::number(radius)}, {"startDeg", start}, {"endDeg", end}}));

    const QVector<RegionPoint> points = w.region->points();
    QCOMPARE(points.size(), 1081);
    int first = -1;
    int last = -1;
    for (int i = 0; i < points.size(); ++i) {
        if (points.at(i).distance > 0) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    QCOMPARE(first, firstStep);
    QCOMPARE(last, lastStep);
    // The ends lie on the circle, within the millimetre of its straight-edged drawing.
    QVERIFY2(qAbs(points.at(firstStep).distance - radius) <= 1, qPrintable(QString::number(points.at(firstStep).distance)));
    QVERIFY2(qAbs(points.at(lastStep).distance - radius) <= 1, qPrintable(QString::number(points.at(lastStep).distance)));
}

void TestRegionView::diffAngle_data()
{
    QTest::addColumn<QPointF>("last");
    QTest::addColumn<QPointF>("current");
    QTest::addColumn<QVector<QPointF>>("neighbours");
    QTest::addColumn<bool>("turns");
    QTest::newRow("straight") << QPointF(0, 0) << QPointF(1000, 0)
                              << QVector<QPointF>{{2000, 0}, {3000, 0}, {4000, 0}, {5000, 0}, {6000, 0}} << false;
    QTest::newRow("right angle") << QPointF(0, 0) << QPointF(1000, 0)
                                 << QVector<QPointF>{{1000, 1000}, {1000, 2000}, {1000, 3000}, {1000, 4000},
                                                     {1000, 5000}}
                                 << true;
    // tan(15 deg) = 0.268, tan(25 deg) = 0.466
    QTest::newRow("15 degrees") << QPointF(0, 0) << QPointF(1000, 0)
                                << QVector<QPointF>{{2000, 268}, {3000, 536}, {4000, 804}, {5000, 1072},
                                                    {6000, 1340}}
                                << false;
    QTest::newRow("25 degrees") << QPointF(0, 0) << QPointF(1000, 0)
                                << QVector<QPointF>{{2000, -466}, {3000, -932}, {4000, -1398}, {5000, -1864},
                                                    {6000, -2330}}
                                << true;
    QTest::newRow("one stray neighbour dropped") << QPointF(0, 0) << QPointF(1000, 0)
                                                 << QVector<QPointF>{{2000, 0}, {1000, 3000}, {4000, 0},
                                                                     {5000, 0}, {6000, 0}}
                                                 << false;
    QTest::newRow("missing neighbours at the origin") << QPointF(1000, 1000) << QPointF(1000, 0)
                                                      << QVector<QPointF>{} << true;
}

void TestRegionView::diffAngle()
{
    QFETCH(QPointF, last);
    QFETCH(QPointF, current);
    QFETCH(QVector<QPointF>, neighbours);
    QFETCH(bool, turns);
    QCOMPARE(RegionView::diffAngle(last, current, neighbours), turns);
}

void TestRegionView::diffAngleFollowsTheTurnRuleEverywhere()
{
    // The rule as written: turn angles by QLineF::angleTo, above 180 less 360, the extremes
    // dropped, the middle three averaged against 20 degrees. Random outlines, and outlines
    // bent by close to 20 degrees, must all be judged alike.
    // A turn back the way the outline came is 180 or -180 degrees as rounding has it, in the
    // rule and in the code alike: rounds with such a turn are left out (reversal set).
    const auto rule = [](QPointF last, QPointF current, const QVector<QPointF> &neighbours, double *average,
                         bool *reversal) {
        QVector<double> turns;
        for (int i = 0; i < 5; ++i) {
            const QPointF next = i < neighbours.size() ? neighbours.at(i) : QPointF(0, 0);
            double turn = QLineF(current, next).angleTo(QLineF(last, current));
            if (turn > 180.0)
                turn -= 360.0;
            if (std::abs(std::abs(turn) - 180.0) < 1e-9)
                *reversal = true;
            turns.append(turn);
        }
        std::sort(turns.begin(), turns.end());
        *average = (turns.at(1) + turns.at(2) + turns.at(3)) / 3.0;
        return std::abs(*average) > 20.0;
    };
    QRandomGenerator random(20261213);
    int nearLimit = 0;
    for (int round = 0; round < 20000; ++round) {
        const auto coordinate = [&random]() { return random.bounded(-5000, 5001) + random.generateDouble(); };
        const QPointF last = round % 7 == 0 ? QPointF(0, 0) : QPointF(coordinate(), coordinate());
        const QPointF current(coordinate(), coordinate());
        QVector<QPointF> neighbours;
        const int count = round % 11 == 0 ? int(random.bounded(0, 5)) : 5;
        if (round % 2) {
            // A run bent by close to the limit after current.
            const double bend = (random.bounded(2) ? 1 : -1) * (19.0 + 2.0 * random.generateDouble());
            QLineF ray(current, current + (current - last));
            ray.setAngle(ray.angle() + bend);
            for (int i = 1; i <= count; ++i) {
                ray.setLength(100.0 * i + random.bounded(30));
                neighbours.append(ray.p2() + QPointF(random.generateDouble(), random.generateDouble()));
            }
        } else {
            for (int i = 0; i < count; ++i)
                neighbours.append(QPointF(coordinate(), coordinate()));
        }
        double average = 0;
        bool reversal = false;
        const bool expected = rule(last, current, neighbours, &average, &reversal);
        if (std::abs(std::abs(average) - 20.0) < 1e-9 || reversal)
            continue; // on the limit itself, or with a turn straight back, rounding decides
        if (std::abs(std::abs(average) - 20.0) < 0.5)
            ++nearLimit;
        QVERIFY2(RegionView::diffAngle(last, current, neighbours) == expected,
                 qPrintable(QStringLiteral("round %1, average %2").arg(round).arg(average, 0, 'f', 9)));
    }
    QVERIFY(nearLimit > 100);
}

void TestRegionView::taughtOutlineIsThinned()
{
    PageWindow w;
    w.bind();
    const QVector<QPointF> taught = squareOutline(*w.region);
    emit w.page->teachingForm()->teachingDataReady(taught);

    const QVector<int> steps = controlSteps(*w.region);
    QVERIFY(!steps.isEmpty());
    bool corner45 = false;
    bool corner135 = false;
    for (int step : steps) {
        const double angle = w.region->point(step).angle;
        // No control point inside a straight run, away from the corners and ends.
        QVERIFY2(!((angle > 50 && angle < 130) || (angle > 5 && angle < 40) || (angle > 140 && angle < 175)),
                 qPrintable(QStringLiteral("control point in a straight run at %1 degrees").arg(angle)));
        corner45 = corner45 || std::abs(angle - 45) <= 2;
        corner135 = corner135 || std::abs(angle - 135) <= 2;
    }
    QVERIFY(corner45 && corner135);
    // The outline itself took every taught distance.
    for (int i = 0; i < w.region->pointCount(); i += 40)
        QVERIFY(std::abs(w.region->point(i).distance - QLineF(QPointF(0, 0), taught.at(i)).length()) <= 0.5);
}

void TestRegionView::taughtOutlineWithAllPoints()
{
    PageWindow w;
    w.bind();
    auto *allPoints = w.page->teachingForm()->findChild<QCheckBox *>(QStringLiteral("verticesAll"));
    QVERIFY(allPoints);
    allPoints->setChecked(true);
    QVector<QPointF> taught = squareOutline(*w.region);
    // A step taught at 0.4 mm rounds to 0 and one at 0.6 mm to 1.
    const int nearZero = 300;
    const int nearOne = 301;
    taught[nearZero] = RegionPoint::polarPoint(0.4, w.region->point(nearZero).angle);
    taught[nearOne] = RegionPoint::polarPoint(0.6, w.region->point(nearOne).angle);
    emit w.page->teachingForm()->teachingDataReady(taught);

    for (int i = 0; i < w.region->pointCount(); ++i) {
        const RegionPoint point = w.region->point(i);
        QCOMPARE(point.vertex, point.distance >= 1);
    }
    QCOMPARE(w.region->point(nearZero).distance, 0);
    QCOMPARE(w.region->point(nearOne).distance, 1);
    QVERIFY(w.region->point(nearOne).vertex);
}

// Six steps taught (step s at 135 - s / 4 degrees), the others at 0. Walking forward every one
// of them turns by more than 20 degrees on average over its middle three neighbour turns, the
// last one (980) against the origin for its missing neighbours, so all six stay. Walking back
// from 980, step 960 lies almost on the way from 980 to the steps before it: of its turns towards
// 920, 480, 300, 180 and the origin (about 143.9, 33.4, 3.8, -18.2 and -7.5 degrees) the middle
// three average about 9.9, so the backward pass takes it out; the other five keep average turns
// of 23.5 degrees (step 920) and more.
void TestRegionView::taughtOutlineIsThinnedBackwardsToo()
{
    PageWindow w;
    w.bind();
    const QVector<QPair<int, int>> taughtSteps{{180, 2500}, {300, 3000}, {480, 2000},
                                               {920, 1500}, {960, 1000}, {980, 3000}};
    QVector<QPointF> taught(w.region->pointCount(), QPointF(0, 0));
    for (const auto &step : taughtSteps) {
        QCOMPARE(w.region->point(step.first).angle, 135.0 - 0.25 * step.first);
        taught[step.first] = RegionPoint::polarPoint(step.second, w.region->point(step.first).angle);
    }
    emit w.page->teachingForm()->teachingDataReady(taught);

    for (const auto &step : taughtSteps)
        QCOMPARE(w.region->point(step.first).distance, step.second);
    QCOMPARE(controlSteps(*w.region), (QVector<int>{180, 300, 480, 920, 980}));
}

void TestRegionView::taughtListLengthsAndResolution()
{
    PageWindow w;
    w.bind();
    const int steps = w.region->pointCount();
    QCOMPARE(steps, 1081);
    // A shorter list: its own steps only; the others keep their distance.
    const QVector<RegionPoint> before = w.region->points();
    QVector<QPointF> shorter;
    for (int i = 0; i < 500; ++i)
        shorter.append(RegionPoint::polarPoint(2500, w.region->point(i).angle));
    emit w.page->teachingForm()->teachingDataReady(shorter);
    QCOMPARE(w.region->pointCount(), steps);
    QCOMPARE(w.region->point(0).distance, 2500);
    QCOMPARE(w.region->point(499).distance, 2500);
    QCOMPARE(w.region->point(540).distance, 3000);
    for (int i = 500; i < steps; ++i)
        QCOMPARE(w.region->point(i).distance, before.at(i).distance);

    // A longer list: the region's steps only.
    QVector<QPointF> longer;
    for (int i = 0; i < 1500; ++i)
        longer.append(RegionPoint::polarPoint(2200, i < steps ? w.region->point(i).angle : 0.0));
    emit w.page->teachingForm()->teachingDataReady(longer);
    QCOMPARE(w.region->pointCount(), steps);
    QCOMPARE(w.region->point(1080).distance, 2200);

    // A coarser region is taught on the fine grid and set back to its own resolution.
    w.region->setResolution(0.5);
    const int coarseSteps = w.region->pointCount();
    QVERIFY(coarseSteps < steps);
    QVector<QPointF> fine;
    for (int i = 0; i < steps; ++i)
        fine.append(RegionPoint::polarPoint(1800, -45.0 + 0.25 * i));
    emit w.page->teachingForm()->teachingDataReady(fine);
    QCOMPARE(w.region->resolution(), 0.5);
    QCOMPARE(w.region->pointCount(), coarseSteps);
    QCOMPARE(w.region->point(coarseSteps / 2).distance, 1800);

    // Nothing without a list.
    const QString taught = w.region->content();
    emit w.page->teachingForm()->teachingDataReady({});
    QCOMPARE(w.region->content(), taught);
}

// A pasted list of points replaces the outline in one change of its area: one undo brings
// back the outline drawn before, one redo the pasted one.
void TestRegionView::pasteIsOneUndoStep()
{
    RegionFactory factory;
    AreaObject area(nullptr, &factory);
    area.setId(1);
    area.setVersionType(7, SensorTypeInformation::RV);
    area.setRegionCount(3);
    area.setEnabled(true);
    area.setWarningRange(8000.0);
    RegionObject *region = area.findRegionObject(RegionType::WarningRegion, 0);
    QVERIFY(region);
    putVertices(*region, {{200, 2000}, {540, 3000}, {880, 2000}});
    area.resetHistory();
    const QString drawn = area.content();

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *plot = new PlotAreaForm;
    auto *page = new RegionView;
    layout->addWidget(plot, 1);
    layout->addWidget(page);
    window.resize(1400, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->setPlotter(plot);
    page->setMinDetectionWidthModel(QJsonObject());
    page->setRainFilterVisible(false);
    page->setMSRVCompatibleModeEnabled(false);
    page->setWarningVisible(false);
    page->setRegion(region);

    auto *paste = page->findChild<QToolButton *>(QStringLiteral("pasteButton"));
    QVERIFY(paste);
    QApplication::clipboard()->setText(QStringLiteral("2000\t90\n1500\t45\n2500\t120\n1800\t60\n"));
    QTest::mouseClick(paste, Qt::LeftButton);
    QCOMPARE(region->controlPointCount(), 4);
    const QString pasted = area.content();
    QVERIFY(pasted != drawn);

    QVERIFY(area.canUndo());
    area.undo();
    QCOMPARE(area.content(), drawn);
    QVERIFY(area.canRedo());
    area.redo();
    QCOMPARE(area.content(), pasted);
}

void TestRegionView::pasteReadsTheCurrentTable()
{
    PageWindow w;
    w.bind();
    auto *tabs = w.child<QTabWidget>("tabWidget");
    auto *paste = w.child<QToolButton>("pasteButton");
    QVERIFY(tabs && paste);
    // The polar table is the one shown first.
    QCOMPARE(tabs->currentIndex(), 1);
    QApplication::clipboard()->setText(QStringLiteral("2000\t90\n1500\t45\n"));
    QTest::mouseClick(paste, Qt::LeftButton);
    QAbstractItemModel *rth = w.page->rthTable()->model();
    QCOMPARE(w.region->controlPointCount(), 2);
    QStringList shown;
    for (int row = 0; row < 2; ++row)
        shown << QStringLiteral("%1/%2").arg(rth->index(row, 1).data().toDouble()).arg(rth->index(row, 2).data().toDouble());
    shown.sort();
    QCOMPARE(shown, QStringList({"1500/45", "2000/90"}));

    // On the XY tab the same kind of text is read as X and Y.
    QTabBar *bar = tabs->findChild<QTabBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    QApplication::clipboard()->setText(QStringLiteral("1000\t1000\n"));
    QTest::mouseClick(paste, Qt::LeftButton);
    QCOMPARE(w.region->controlPointCount(), 1);
    QAbstractItemModel *xy = w.page->xyTable()->model();
    QCOMPARE(xy->index(0, 1).data().toDouble(), 1000.0);
    QCOMPARE(xy->index(0, 2).data().toDouble(), 1000.0);

    // The owner's paste goes to the table it names.
    w.page->pasteContent(QStringLiteral("3000\t90"), false);
    QCOMPARE(rth->index(0, 1).data().toDouble(), 3000.0);
    QCOMPARE(rth->index(0, 2).data().toDouble(), 90.0);
}

void TestRegionView::pasteWarnsOfUnreadableNumbers()
{
    ScriptedPrompts prompts;
    PageWindow w;
    w.bind();
    auto *paste = w.child<QToolButton>("pasteButton");
    const QString before = w.region->content();
    QApplication::clipboard()->setText(QStringLiteral("abc\tdef\n"));
    QTest::mouseClick(paste, Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.at(0).icon, QMessageBox::Warning);
    QCOMPARE(prompts.messages.at(0).title, QCoreApplication::applicationName());
    QCOMPARE(prompts.messages.at(0).text,
             QStringLiteral("Unsupported characters copied in the system clipboard are reset to 0."));
    QCOMPARE(w.region->content(), before);

    // Readable pairs arrive; the unreadable number counts as 0 and is still reported.
    QApplication::clipboard()->setText(QStringLiteral("2000\t90\n2500\tzz\n1500\t45\n"));
    QTest::mouseClick(paste, Qt::LeftButton);
    QCOMPARE(prompts.messages.size(), 2);
    QVERIFY(w.region->content() != before);
    QVERIFY(paste->isEnabled());
}

void TestRegionView::copyAndPasteOnlyOnTheCoordinatesTab()
{
    PageWindow w;
    w.plot->setTeachingAvailable(true);
    w.bind();
    auto *copy = w.child<QToolButton>("copyButton");
    auto *paste = w.child<QToolButton>("pasteButton");
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), w.page->rthTable()->tableText());
    QVERIFY(copy->isEnabled());

    // Teaching on: the teaching tab is current and the buttons rest.
    auto *button = w.plot->drawToolFrame()->findChild<QToolButton *>(QStringLiteral("teachingButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    auto *controls = w.child<QTabWidget>("controls");
    QCOMPARE(controls->currentIndex(), 1);
    QVERIFY(!copy->isEnabled() && !paste->isEnabled());
    QVERIFY(w.page->teachingForm()->isActive());
    QVERIFY(!w.page->outlineItem()->isVisible());
    QVERIFY(w.visibleHandles().isEmpty());
    saveScreenshot(w.window, QStringLiteral("regionview-teaching"));

    // Teaching off: back to the coordinates.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(controls->currentIndex(), 0);
    QVERIFY(copy->isEnabled() && paste->isEnabled());
    QVERIFY(w.page->outlineItem()->isVisible());
    QCOMPARE(w.visibleHandles().size(), w.region->controlPointCount());

    // Disabling the page releases the teaching button.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(w.plot->isTeachingButtonChecked());
    w.page->setEnabled(false);
    QVERIFY(!w.plot->isTeachingButtonChecked());
}

void TestRegionView::scansReachTheTeachingTab()
{
    PageWindow w;
    w.bind();
    AreaTeachingForm *teaching = w.page->teachingForm();
    teaching->setMaximumRange(5000);
    teaching->startTeaching();
    MeasurementResponse scan;
    scan.setDistances(QVector<int>(1081, 3000));
    w.page->measurementReady(scan);
    QCOMPARE(teaching->taughtOutline().size(), 1081);

    RegionView unbound;
    unbound.teachingForm()->startTeaching();
    unbound.measurementReady(scan);
    QVERIFY(unbound.teachingForm()->taughtOutline().isEmpty());
}

void TestRegionView::plotOrPageMayGoFirst()
{
    // The page goes first: its outline leaves the plot.
    {
        PageWindow w;
        w.bind();
        QGraphicsScene *scene = w.scene();
        QPointer<QGraphicsSelectablePathItem> outline = w.page->outlineItem();
        QVERIFY(scene->items().contains(outline.data()));
        delete w.page;
        QVERIFY(!outline);
        for (QGraphicsItem *item : scene->items())
            QVERIFY(!dynamic_cast<QGraphicsMovableItem *>(item));
    }
    // The plot goes first: the page forgets it and goes on without it.
    {
        PageWindow w;
        w.bind();
        delete w.plot;
        QVERIFY(!w.page->plotter());
        w.region->setLabel(QStringLiteral("P2"));
        putVertices(*w.region, {{300, 2000}, {700, 2000}});
        w.page->regionChanged();
        emit w.page->teachingForm()->teachingDataReady(squareOutline(*w.region));
        QVERIFY(!w.region->isEmpty());
    }
    // The region goes first.
    {
        PageWindow w;
        w.bind();
        w.region.reset();
        QVERIFY(!w.page->region());
        w.page->regionChanged();
        QVERIFY(!w.page->outlineItem()->isVisible());
    }
}

QTEST_MAIN(TestRegionView)
#include "tst_regionview.moc"
