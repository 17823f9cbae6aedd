/*
 * Checks how AreaPreview draws an area's thumbnail and reports changes, both alone and as handed
 * out by AreaTableModel. The tests compare whole images or probe the alpha of single pixels, and
 * watch the signals to see when a thumbnail turns dirty, is rendered and is announced. The table
 * test installs a static preview factory, which is reset after every test function so that it does
 * not reach the others.
 */
#include <QSignalSpy>
#include <QtTest>

#include "areas/areapreview.h"
#include "model/regions/abstractregionobject.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionfactory.h"

namespace {

bool hasPaint(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

// An area 1 whose protection region covers only the first quarter of the steps, so that
// turning or mirroring the thumbnail changes the picture.
QSharedPointer<AreaObject> lopsidedArea(RegionFactory &factory)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
    area->setId(1);
    area->setEnabled(true);
    area->setRegionCount(3);
    area->setMinDetectionWidth(0);
    const QSharedPointer<AbstractRegionObject> protection = area->findRegion(RegionType::ProtectionRegion, 0);
    QString text = protection->content();
    const int points = text.indexOf(QStringLiteral("Points="));
    // Every step is written with a leading '|', so counting the bars behind "Points=" gives the
    // number of steps to write back.
    const int steps = text.mid(points).count(QLatin1Char('|'));
    text.truncate(points);
    text += QStringLiteral("Points=");
    // Integer division sets the quarter: with 10 steps, 10 / 4 is 2, so steps 0 and 1 get
    // "|1,1500" and steps 2 to 9 get "|0,0".
    for (int i = 0; i < steps; ++i)
        text += i < steps / 4 ? QStringLiteral("|1,1500") : QStringLiteral("|0,0");
    protection->setContent(text, QStringList());
    return area;
}

} // namespace

class TestAreaPreview : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textsWithoutAreaAndForTheLaserOffArea();
    void rendersOnlyWhenDirtyOrResized();
    void rotationAndMirroringChangeThePicture();
    void tableRowsHandOutTheirPreviews();
};

void TestAreaPreview::cleanup()
{
    // Qt Test calls this after each test function, even a failed one. The factory is static, so
    // without the reset it would stay set for the tests that follow.
    AbstractAreaPreview::setFactory({});
}

void TestAreaPreview::textsWithoutAreaAndForTheLaserOffArea()
{
    AreaPreview none(QSharedPointer<AreaObject>(), nullptr);
    const QImage noArea = none.image(QSize(120, 80));
    QCOMPARE(noArea.size(), QSize(120, 80));
    QCOMPARE(noArea.format(), QImage::Format_ARGB32_Premultiplied);
    QVERIFY(hasPaint(noArea));

    QSharedPointer<AreaObject> area(new AreaObject(nullptr, nullptr));
    area->setId(3);
    // The number equals the area's own id, which makes this the laser-off area. Its picture must
    // differ from the one drawn for no area.
    area->setNoLaserAreaNumber(3);
    AreaPreview laserOff(area, nullptr);
    const QImage off = laserOff.image(QSize(120, 80));
    QVERIFY(hasPaint(off));
    QVERIFY(off != noArea);

    // Another condition draws the area itself: only the cross, as it has no regions.
    QSignalSpy changed(&laserOff, &AreaPreview::previewChanged);
    laserOff.setDisabledCondition([](AreaObject *) { return false; });
    QCOMPARE(changed.count(), 1);
    // The size stays 120 by 80, so the dirty flag is what asks image() for a new render.
    laserOff.setDirty(true);
    const QImage cross = laserOff.image(QSize(120, 80));
    QVERIFY(cross != off);
    // The centre of a 120 by 80 picture is (60, 40): (60, 10) lies on the cross, straight above
    // the centre, while (10, 10) is off it and must stay transparent.
    QVERIFY(qAlpha(cross.pixel(60, 10)) != 0);
    QCOMPARE(qAlpha(cross.pixel(10, 10)), 0);
}

void TestAreaPreview::rendersOnlyWhenDirtyOrResized()
{
    RegionFactory factory;
    AreaPreview preview(lopsidedArea(factory), nullptr);
    QVERIFY(preview.isDirty());
    QSignalSpy dirty(&preview, &AreaPreview::isDirtyChanged);
    preview.image(QSize(64, 64));
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(dirty.at(0).at(0).toBool(), false);

    QStringList events;
    // One list takes all three signals, so the test can check their order across signals, which
    // separate spies would not show.
    connect(&preview, &AreaPreview::rotationOffsetChanged, this, [&events](double) { events << "rotation"; });
    connect(&preview, &AreaPreview::isDirtyChanged, this,
            [&events](bool state) { events << QStringLiteral("dirty %1").arg(state); });
    connect(&preview, &AreaPreview::previewChanged, this, [&events]() { events << "preview"; });
    preview.setRotationOffset(90);
    QCOMPARE(events, (QStringList{"rotation", "dirty 1", "preview"}));
    preview.setRotationOffset(90);
    QCOMPARE(events.size(), 3);

    events.clear();
    preview.image(QSize(64, 64));
    QCOMPARE(events, QStringList{"dirty 0"});
    preview.image(QSize(64, 64));
    preview.image(QSize(32, 32));
    // The 32 by 32 request asks for another size, but the flag is already clear, so no second
    // "dirty 0" may follow.
    QCOMPARE(events, QStringList{"dirty 0"});

    // A change of the area marks the thumbnail out of date.
    events.clear();
    QVERIFY(preview.area()->setComment(QStringLiteral("dock")));
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.first(), QStringLiteral("dirty 1"));
    QCOMPARE(events.count(QStringLiteral("dirty 1")), 1);
    QVERIFY(events.contains(QStringLiteral("preview")));
}

void TestAreaPreview::rotationAndMirroringChangeThePicture()
{
    RegionFactory factory;
    AreaPreview preview(lopsidedArea(factory), nullptr);
    const QSize size(80, 80);
    const QImage plain = preview.image(size);
    QVERIFY(hasPaint(plain));

    preview.setMirrored(true);
    const QImage mirrored = preview.image(size);
    QVERIFY(mirrored != plain);

    preview.setMirrored(false);
    QCOMPARE(preview.image(size), plain);
    preview.setRotationOffset(90);
    QVERIFY(preview.image(size) != plain);
}

void TestAreaPreview::tableRowsHandOutTheirPreviews()
{
    AreaPreview::installAsAreaTablePreview();
    AreaTableModel table;
    table.setItemCount(2);

    const QVariant value = table.data(table.index(1, AbstractAreaTableModel::PreviewColumn),
                                      AbstractAreaTableModel::PreviewRole);
    QCOMPARE(value.userType(), QMetaType::type("AreaPreview *"));
    AreaPreview *preview = value.value<AreaPreview *>();
    QVERIFY(preview);
    QCOMPARE(preview->area(), table.localArea(1));
    QVERIFY(!preview->parent());

    // Rendering clears the dirty flag before the spies start, so the rotation below turns it dirty
    // again and the table has a change to pass on.
    preview->image(QSize(40, 40));
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    QSignalSpy areaChanged(&table, &AbstractAreaTableModel::areaChanged);
    table.setRotationOffset(45.0);
    QCOMPARE(preview->rotationOffset(), 45.0);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).value<QModelIndex>(), table.index(1, AbstractAreaTableModel::PreviewColumn));
    QCOMPARE(changed.last().at(2).value<QVector<int>>(), QVector<int>{AbstractAreaTableModel::PreviewRole});
    // Preview changes do not count as area changes.
    QCOMPARE(areaChanged.count(), 0);

    table.setMirrored(true);
    QVERIFY(preview->isMirrored());

    // Rows created later follow the stored view settings.
    table.setItemCount(3);
    auto *late = table.data(table.index(2, 2), AbstractAreaTableModel::PreviewRole).value<AreaPreview *>();
    QVERIFY(late);
    QCOMPARE(late->rotationOffset(), 45.0);
    QVERIFY(late->isMirrored());
}

// The Q_OBJECT class is declared in this source file and not in a header, so its moc output has to
// be included below.
QTEST_MAIN(TestAreaPreview)
#include "tst_areapreview.moc"
