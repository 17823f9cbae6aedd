#include <QApplication>
#include <QCheckBox>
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

#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/items/qgraphicsmovableitem.h"
#include "areas/items/qgraphicsselectablepathitem.h"
#include "areas/points/controlstable.h"
#include "areas/regions/regionparametersview.h"
#include "areas/regions/regionview.h"
#include "model/definitions/pluginloader.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "settings/widgets/widgetmanager.h"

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

class TestRegionView : public QObject
{
    Q_OBJECT

private slots:
    void bindsRegionAndShowsItOnThePlot();
    void relaysTheSignalsItsOwnerListensTo();
};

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
}

QTEST_MAIN(TestRegionView)
#include "tst_regionview.moc"
