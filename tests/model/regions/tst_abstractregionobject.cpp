/*
 * Exercises the state and drawing that regions of different kinds share: the range derived from
 * the detection width, change signals, copying, brushes and numbered tiles. PlainRegion answers
 * the abstract methods with constants, so what a test sees beyond kind and id comes from the
 * shared base. Tests build their own regions and rely on no earlier test. What they have in common
 * is the application-wide QPixmapCache, which the test of kept tiles clears itself before it
 * draws. setBits() reduces a tile to a rectangle, so that brushes and tiles can be compared by
 * where the digits lie.
 */
#include "model/regions/abstractregionobject.h"

#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The smallest concrete region: only the kind and the id matter to the interface.
class PlainRegion : public AbstractRegionObject
{
public:
    // The kind is taken unchecked, because one test casts -1 into it for a region that has no kind
    // yet. This class adds no setter for it, so a test that needs another kind builds another
    // region.
    explicit PlainRegion(RegionType::RegionTypeEnum kind, int id = 0)
        : m_kind(kind)
        , m_id(id)
    {
    }

    int id() const override { return m_id; }
    QPainterPath regionPath() override { return QPainterPath(); }
    bool isDefault() const override { return true; }
    void reset() override {}
    QStringList parametersContent() const override { return QStringList(); }
    bool isEnabled() const override { return true; }
    RegionType::RegionTypeEnum zoneType() const override { return m_kind; }
    bool changeState() const override { return false; }
    void setId(int value) override { m_id = value; }
    void setParametersContent(QStringList) override {}
    void setTotalSteps(double) override {}
    void setStepsFactor(int) override {}
    void setStepCount(double) override {}
    void setOffDelayDefault(int) override {}
    void setOnDelayDefault(int) override {}
    bool setOnDelay(int) override { return true; }
    bool setOffDelay(int) override { return true; }
    void setResponseTime(int) override {}
    void setTolerance(int) override {}
    void setChangeState(bool) override {}
    void setMasterRegion(QSharedPointer<AbstractRegionObject>) override {}
    QString content() const override { return QString(); }
    void setContent(QString, QStringList) override {}

protected:
    void batchStarted() override {}
    void batchEnded() override {}

private:
    RegionType::RegionTypeEnum m_kind;
    int m_id;
};

// The rectangle of set bits of a bitmap; empty when no bit is set.
QRect setBits(const QBitmap &bitmap)
{
    // pixel() resolves a bit through the image's colour table, so comparing with white works
    // whichever index stands for a clear bit.
    const QImage image = bitmap.toImage().convertToFormat(QImage::Format_Mono);
    const QRgb clear = QColor(Qt::white).rgb();
    // A default QRect is null, and uniting it with another rectangle gives that other one, so the
    // first set bit starts the box. Bits at (3, 2) and (7, 9) end as left 3, top 2, right 7,
    // bottom 9.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != clear)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// QTest calls a slot ending in _data to fill the rows of the slot it is named after, so the two
// names of a pair must be changed together.
class TestAbstractRegionObject : public QObject
{
    Q_OBJECT

private slots:
    void protectionRangeFollowsMinDetectionWidth_data();
    void protectionRangeFollowsMinDetectionWidth();
    void rainFilterAloneLeavesRange();
    void otherKindsIgnoreMinDetectionWidth_data();
    void otherKindsIgnoreMinDetectionWidth();
    void settersAnnounceOnlyChanges();
    void copyFromTakesSharedFieldsOnly();
    void brushesByKind();
    void numberBitmapPlacesNumber_data();
    void numberBitmapPlacesNumber();
    void numberBitmapKeptEqualsDrawn_data();
    void numberBitmapKeptEqualsDrawn();
};

// The same index can mean a different range once the rain filter is on: index 0 goes from 2100 to
// 5300, index 2 from 5300 down to 2500. Rows 5 and 9 pin 5300 in both columns for indexes beyond
// the five that differ.
void TestAbstractRegionObject::protectionRangeFollowsMinDetectionWidth_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("rainOff");
    QTest::addColumn<double>("rainOn");

    QTest::newRow("0") << 0 << 2100.0 << 5300.0;
    QTest::newRow("1") << 1 << 3300.0 << 5300.0;
    QTest::newRow("2") << 2 << 5300.0 << 2500.0;
    QTest::newRow("3") << 3 << 5300.0 << 2500.0;
    QTest::newRow("4") << 4 << 2800.0 << 5300.0;
    QTest::newRow("5") << 5 << 5300.0 << 5300.0;
    QTest::newRow("9") << 9 << 5300.0 << 5300.0;
}

void TestAbstractRegionObject::protectionRangeFollowsMinDetectionWidth()
{
    QFETCH(int, index);
    QFETCH(double, rainOff);
    QFETCH(double, rainOn);

    PlainRegion region(RegionType::ProtectionRegion);
    region.setMinDetectionWidth(index);
    QCOMPARE(region.maxRange(), rainOff);
    QCOMPARE(region.minDetectionWidth(), index);

    PlainRegion rainy(RegionType::ProtectionRegion);
    // The filter goes on before the width, because the range is worked out when the width is set.
    // In the opposite order the rain-off value would remain, as rainFilterAloneLeavesRange()
    // shows.
    rainy.setRainFilterEnable(true);
    rainy.setMinDetectionWidth(index);
    QCOMPARE(rainy.maxRange(), rainOn);
}

void TestAbstractRegionObject::rainFilterAloneLeavesRange()
{
    PlainRegion region(RegionType::ProtectionRegion);
    QSignalSpy widthSpy(&region, &AbstractRegionObject::onMinDetectionWidthChanged);
    QSignalSpy rangeSpy(&region, &AbstractRegionObject::maxRangeChanged);
    region.setMinDetectionWidth(2);
    QCOMPARE(region.maxRange(), 5300.0);
    QCOMPARE(widthSpy.count(), 1);
    QCOMPARE(rangeSpy.count(), 1);

    QSignalSpy rainSpy(&region, &AbstractRegionObject::onRainFilterEnableChanged);
    region.setRainFilterEnable(true);
    region.setRainFilterEnable(true);
    QCOMPARE(rainSpy.count(), 1);
    QCOMPARE(region.maxRange(), 5300.0);

    // Setting the index it already has still works the range out again, now with the filter on, so
    // 5300 becomes 2500. A shortcut that returned early on an equal index would break this.
    region.setMinDetectionWidth(2);
    QCOMPARE(region.maxRange(), 2500.0);
    QCOMPARE(widthSpy.count(), 1); // same index: no new announcement

    // A negative index is refused as a whole: both the range and the index of the last accepted
    // call stay.
    region.setMinDetectionWidth(-1);
    QCOMPARE(region.maxRange(), 2500.0);
    QCOMPARE(region.minDetectionWidth(), 2);
}

void TestAbstractRegionObject::otherKindsIgnoreMinDetectionWidth_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expectedIndex");

    QTest::newRow("warning keeps index, not range") << int(RegionType::WarningRegion) << 1;
    QTest::newRow("muting") << int(RegionType::MutingRegion) << 0;
    QTest::newRow("reference") << int(RegionType::ReferenceRegion) << 0;
    QTest::newRow("no kind yet") << -1 << 0;
}

void TestAbstractRegionObject::otherKindsIgnoreMinDetectionWidth()
{
    QFETCH(int, kind);
    QFETCH(int, expectedIndex);

    PlainRegion region(static_cast<RegionType::RegionTypeEnum>(kind));
    // 4000 is none of the ranges the width table gives, and index 1 would mean 3300 or 5300, so a
    // range wrongly derived would show. It is set before the spies are attached, so that its own
    // signal is not counted.
    region.setMaxRange(4000.0);
    QSignalSpy rangeSpy(&region, &AbstractRegionObject::maxRangeChanged);
    QSignalSpy widthSpy(&region, &AbstractRegionObject::onMinDetectionWidthChanged);
    region.setMinDetectionWidth(1);
    QCOMPARE(region.maxRange(), 4000.0);
    QCOMPARE(region.minDetectionWidth(), expectedIndex);
    QCOMPARE(rangeSpy.count(), 0);
    // The expected index doubles as a flag: where index 1 is taken there is one announcement,
    // where the index stays 0 there is none.
    QCOMPARE(widthSpy.count(), expectedIndex == 1 ? 1 : 0);
}

void TestAbstractRegionObject::settersAnnounceOnlyChanges()
{
    PlainRegion region(RegionType::WarningRegion);
    QSignalSpy colorSpy(&region, &AbstractRegionObject::colorChanged);
    QSignalSpy modelSpy(&region, &AbstractRegionObject::parametersModelChanged);
    QSignalSpy fieldSpy(&region, &AbstractRegionObject::fieldOfViewChanged);

    region.setColor(Qt::yellow);
    region.setColor(Qt::yellow);
    const QJsonArray model { QJsonObject { { QStringLiteral("name"), QStringLiteral("OnDelay") } } };
    region.setParametersModel(model);
    region.setParametersModel(model);
    QPainterPath field;
    field.addEllipse(QRectF(-10, -10, 20, 20));
    region.setFieldOfView(field);
    region.setFieldOfView(field);

    QCOMPARE(colorSpy.count(), 1);
    QCOMPARE(modelSpy.count(), 1);
    QCOMPARE(fieldSpy.count(), 1);
    // Reading by name goes through the meta-object, so this also covers the property declarations
    // and the conversion from QVariant.
    QCOMPARE(region.property("parametersModel").toJsonArray(), model);
    QCOMPARE(region.property("fieldOfView").value<QPainterPath>(), field);
}

void TestAbstractRegionObject::copyFromTakesSharedFieldsOnly()
{
    PlainRegion source(RegionType::ProtectionRegion, 3);
    source.setColor(Qt::red);
    source.setMinRange(100.0);
    // The width is set while the filter is still off, which fixes the range at 2800. Switching the
    // filter on afterwards leaves that value, and it is the one the copies below must show.
    source.setMinDetectionWidth(4);
    source.setRainFilterEnable(true);
    source.setSupportsDetached(true);
    source.setContinuousOperation(true);
    const QJsonArray model { QJsonObject { { "name", "OnDelay" }, { "default_value", 2 } } };
    source.setParametersModel(model);
    QPainterPath field;
    field.addEllipse(QRectF(-5300, -5300, 10600, 10600));
    source.setFieldOfView(field);

    PlainRegion target(RegionType::ProtectionRegion, 1);
    QSignalSpy colorSpy(&target, &AbstractRegionObject::colorChanged);
    QCOMPARE(target.copyFrom(&source), &target);
    QCOMPARE(target.color(), QColor(Qt::red));
    QCOMPARE(target.minRange(), 100.0);
    QCOMPARE(target.maxRange(), 2800.0);
    QVERIFY(target.supportsDetached());
    QVERIFY(target.continuousOperation());
    QCOMPARE(target.parametersModel(), model);
    QCOMPARE(target.fieldOfView(), field);
    QCOMPARE(target.id(), 1);
    // The range arrives as a plain value, 2800, while the index it came from stays 0 in the
    // target. Calling setMinDetectionWidth() on the target later would therefore replace the
    // copied range.
    QCOMPARE(target.minDetectionWidth(), 0);
    QVERIFY(!target.isRainFilterEnabled());
    // Copying is silent: the colour has changed but no signal tells of it, so a caller that needs
    // views to follow has to announce the change itself.
    QCOMPARE(colorSpy.count(), 0);
    QCOMPARE(target.copyFrom(&target), &target);

    PlainRegion assigned(RegionType::WarningRegion);
    // The cast selects the assignment of BatchUpdateSupport, yet the region's fields must still
    // arrive. It has to reach the region's own copying and not stop at the part it is declared in.
    static_cast<BatchUpdateSupport &>(assigned) = source;
    QCOMPARE(assigned.color(), QColor(Qt::red));
    QCOMPARE(assigned.maxRange(), 2800.0);
    QCOMPARE(assigned.parametersModel(), model);
    QCOMPARE(assigned.fieldOfView(), field);
}

void TestAbstractRegionObject::brushesByKind()
{
    PlainRegion reference(RegionType::ReferenceRegion);
    reference.setColor(QColor(170, 255, 127));
    QCOMPARE(reference.activeBrush().style(), Qt::SolidPattern);
    // darker(150) divides the HSV value by 1.5, here 255 to 170. The active brush is darkened with
    // alpha 100; the inactive one keeps the plain colour with alpha 30.
    QColor darker = QColor(170, 255, 127).darker(150);
    darker.setAlpha(100);
    QCOMPARE(reference.activeBrush().color(), darker);
    QCOMPARE(reference.inactiveBrush().color().alpha(), 30);
    QCOMPARE(reference.fillBrush().color(), QColor(170, 255, 127, 100));

    PlainRegion protection(RegionType::ProtectionRegion, 5);
    protection.setColor(Qt::red);
    const QBrush active = protection.activeBrush();
    QCOMPARE(active.style(), Qt::TexturePattern);
    QColor red = QColor(Qt::red).darker(150);
    red.setAlpha(100);
    QCOMPARE(active.color(), red);
    // Ids count from 0 and tiles from 1, so id 5 shows number 6.
    QCOMPARE(setBits(QBitmap(active.texture())), setBits(AbstractRegionObject::numberPixmap(6)));
    QCOMPARE(protection.inactiveBrush().style(), Qt::TexturePattern);
    QCOMPARE(protection.inactiveBrush().color(), QColor(255, 0, 0, 30));

    // The largest id a region line can carry still gets its numbered tile.
    PlainRegion last(RegionType::ProtectionRegion, std::numeric_limits<int>::max());
    // The id is widened to qint64 before 1 is added, since 2147483647 + 1 does not fit an int.
    QCOMPARE(setBits(QBitmap(last.activeBrush().texture())),
             setBits(AbstractRegionObject::numberPixmap(qint64(std::numeric_limits<int>::max()) + 1)));
}

// The rows fit a grid of four columns and two halves, with the column at (number - 1) % 4: number
// 6 gives 5 % 4 = 1 and lies in the lower half, as numbers above 4 do here.
void TestAbstractRegionObject::numberBitmapPlacesNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("upperHalf");

    QTest::newRow("1") << 1 << 0 << true;
    QTest::newRow("4") << 4 << 3 << true;
    QTest::newRow("6") << 6 << 1 << false;
    QTest::newRow("7") << 7 << 2 << false;
    QTest::newRow("8") << 8 << 3 << false;
}

void TestAbstractRegionObject::numberBitmapPlacesNumber()
{
    QFETCH(int, number);
    QFETCH(int, column);
    QFETCH(bool, upperHalf);

    const QBitmap bitmap = AbstractRegionObject::numberPixmap(number);
    QCOMPARE(bitmap.size(), QSize(32, 32));
    const QRect bits = setBits(bitmap);
    QVERIFY(!bits.isEmpty());

    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    const int left = column * 8;
    QVERIFY2(bits.left() >= left, qPrintable(QString::number(bits.left())));
    // The width is measured in the font the digits are expected in. right() is inclusive, so
    // digits that fill their advance end at left + advance - 1, and the bound leaves one pixel to
    // spare.
    QVERIFY(bits.right() < left + metrics.horizontalAdvance(QString::number(number)) + 1);
    if (upperHalf)
        QVERIFY(bits.bottom() < 16);
    else
        QVERIFY(bits.top() >= 16);
}

// The numbers of a pair differ, so that a tile kept under the wrong key would be handed out for
// the other. In the last row a key cut down to int could not hold 2147483648.
void TestAbstractRegionObject::numberBitmapKeptEqualsDrawn_data()
{
    QTest::addColumn<qint64>("number");
    // A tile of another number is kept first.
    QTest::addColumn<qint64>("other");

    QTest::newRow("1 after 2") << qint64(1) << qint64(2);
    QTest::newRow("4 after 5") << qint64(4) << qint64(5);
    QTest::newRow("5 after 4") << qint64(5) << qint64(4);
    QTest::newRow("8 after 1") << qint64(8) << qint64(1);
    QTest::newRow("16 after 6") << qint64(16) << qint64(6);
    QTest::newRow("0 after 1") << qint64(0) << qint64(1);
    QTest::newRow("-3 after 3") << qint64(-3) << qint64(3);
    const qint64 past = qint64(std::numeric_limits<int>::max()) + 1;
    QTest::newRow("past int after int") << past << past - 1;
}

void TestAbstractRegionObject::numberBitmapKeptEqualsDrawn()
{
    QFETCH(qint64, number);
    QFETCH(qint64, other);

    QPixmapCache::clear();
    const QImage drawn = AbstractRegionObject::numberPixmap(number).toImage();
    // Two blank tiles would compare equal further down, so the tile must have set bits for those
    // checks to mean something.
    QVERIFY(!setBits(AbstractRegionObject::numberPixmap(number)).isEmpty());

    // The second clearing makes the other number's tile the first one kept. The number is then
    // asked for twice, to compare a newly drawn tile and a repeated request with the first
    // drawing.
    QPixmapCache::clear();
    const QImage otherDrawn = AbstractRegionObject::numberPixmap(other).toImage();
    QVERIFY(otherDrawn != drawn);
    const QBitmap first = AbstractRegionObject::numberPixmap(number);
    const QBitmap again = AbstractRegionObject::numberPixmap(number);
    QCOMPARE(first.toImage(), drawn);
    QCOMPARE(again.toImage(), drawn);
    QCOMPARE(AbstractRegionObject::numberPixmap(other).toImage(), otherDrawn);

    // The brushes of a region show the same tile as a drawn one.
    if (number < 1)
        return;
    // number - 1 fits an int in the largest row too: 2147483648 becomes 2147483647. Numbers below
    // 1 have returned already, as they would need a negative id.
    const PlainRegion region(RegionType::ProtectionRegion, int(number - 1));
    QCOMPARE(QBitmap(region.activeBrush().texture()).toImage(), drawn);
    QCOMPARE(QBitmap(region.inactiveBrush().texture()).toImage(), drawn);
}

// Pixmaps and font metrics need a QGuiApplication, so the guiless main would not do here.
QTEST_MAIN(TestAbstractRegionObject)
#include "tst_abstractregionobject.moc"
