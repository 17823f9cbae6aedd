/*
 * Paints single cells of the detection table through the delegate into a white image and judges
 * the result by the colours of its pixels. Painted puts one row into a model, lets the delegate
 * paint one column of it and keeps the image; the tests then look for blue where the history line
 * should run, red along the basis line, and red or green in the lamp. The helpers above the test
 * class build the rows and histories. The lamp's exact picture is compared as a whole image
 * instead, and the last test checks the colour properties and their signals without painting.
 */
#include "monitor/detection/detectionstatusitem.h"
#include "monitor/detection/detectiontabledelegate.h"
#include "monitor/detection/detectiontablemodel.h"

#include "lampcell.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {

// The cell the graph and the lamp are painted into, inside a white picture with a margin.
const QRect cell(10, 10, 200, 40);

// White has equal channels and fails the margin. Dark blue (0, 0, 128) passes, and so does its
// blend with white once the blue makes up about a third, so the soft edge of a line counts only
// where it is strong enough.
bool bluish(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40;
}

// The same idea with a wider margin: red has to lead both other channels by more than 60, which
// leaves out white, greys and a line's faint edges.
bool reddish(QRgb pixel)
{
    return qRed(pixel) > qBlue(pixel) + 60 && qRed(pixel) > qGreen(pixel) + 60;
}

bool greenish(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 40;
}

// The model, the delegate and the painter live only inside the constructor. The painter is gone
// when it returns, so the image is finished before a test reads it. The cell covers x 10 to 209
// and y 10 to 49 of the 240 by 70 image, which leaves white margins where stray drawing shows.
struct Painted {
    QImage image{240, 70, QImage::Format_RGB32};

    Painted(const DetectionStatusItem &item, int column, int historyLength = 100)
    {
        DetectionTableModel model;
        model.setDetectionList({item});
        DetectionTableDelegate delegate;
        delegate.setHistoryLength(historyLength);
        // A new QImage has undefined pixels; without the fill neither untouched() nor the colour
        // probes would mean anything.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = cell;
        delegate.paint(&painter, option, model.index(0, column));
    }
    // The x range of the bluish pixels in the rows; (-1, -1) when there are none.
    QPair<int, int> blueColumns(int top, int bottom) const
    {
        // -1 doubles as the mark for nothing found yet, so the first hit replaces it instead of
        // entering the minimum.
        int first = -1;
        int last = -1;
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (bluish(image.pixel(x, y))) {
                    first = first < 0 ? x : qMin(first, x);
                    last = qMax(last, x);
                }
            }
        }
        return {first, last};
    }
    // True only when every pixel is still the white of the fill, margins included.
    bool untouched() const
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
            }
        }
        return true;
    }
};

DetectionStatusItem graphRow(const QQueue<qint64> &history, bool status = false,
    DetectionTableModel::OperationStatusType type = DetectionTableModel::OSSDStatusType)
{
    DetectionStatusItem item;
    item.type = type;
    item.number = 1;
    item.status = status;
    item.history = history;
    return item;
}

QQueue<qint64> constantQueue(qint64 value, int length)
{
    QQueue<qint64> history;
    for (int i = 0; i < length; ++i)
        history.enqueue(value);
    return history;
}

// Runs of five equal values: a length of 10 gives five 0s and then five 1s, and an offset of 1
// swaps the two.
QQueue<qint64> alternating(int length, int offset = 0)
{
    QQueue<qint64> history;
    for (int i = 0; i < length; ++i)
        history.enqueue((i / 5 + offset) % 2);
    return history;
}

} // namespace

class TestDetectionTableDelegate : public QObject
{
    Q_OBJECT

private slots:
    void tenValuesSitInTheRightTenth()
    {
        // Set states only: drawn one pixel below the cell.
        const Painted painted(graphRow(constantQueue(1, 10)), 2);
        // cell.bottom() is 49, as QRect counts its last row in, so the set level at top plus
        // height is y 50. Rows 49 and 50 are both searched, for a line that straddles them.
        const auto columns = painted.blueColumns(cell.top() + cell.height() - 1, cell.top() + cell.height());
        QVERIFY(columns.first >= 0);
        // Positions 90 to 99 of 100 over 200 pixels.
        QVERIFY2(columns.first >= cell.left() + 180 - 1, qPrintable(QString::number(columns.first)));
        // Position 99 lies 198 pixels into the cell; one more pixel is allowed for the line's
        // width.
        QVERIFY(columns.second <= cell.left() + 198 + 1);
        // With all values set, no blue may appear from the top of the image down to row 48.
        QCOMPARE(painted.blueColumns(0, cell.top() + cell.height() - 2).first, -1);
        // The basis line along the top edge.
        QVERIFY(reddish(painted.image.pixel(cell.left() + 5, cell.top())));
        QVERIFY(reddish(painted.image.pixel(cell.right() - 5, cell.top())));
    }

    // At 2 pixels a value, the first set value is number 5 at x 20 and the last is number 99 at x
    // 208. The limits of 22 and 200 leave some room at both ends.
    void hundredValuesFillTheCell()
    {
        const Painted painted(graphRow(alternating(100)), 2);
        const auto bottom = painted.blueColumns(cell.top() + cell.height() - 1, cell.top() + cell.height());
        QVERIFY(bottom.first >= 0);
        QVERIFY2(bottom.first <= cell.left() + 12, qPrintable(QString::number(bottom.first)));
        QVERIFY(bottom.second >= cell.left() + 190);
        // The steps between the levels run down the cell.
        const auto middle = painted.blueColumns(cell.center().y(), cell.center().y());
        // The first step runs from value 4 at x 18 to value 5 at x 20, so it crosses the middle
        // row near x 19, well below the limit of 40.
        QVERIFY(middle.first >= 0 && middle.first < cell.left() + 30);
    }

    void clearStatesLieOnTheTopEdge()
    {
        // Ten clear states, then ten set ones: the set ones at the bottom, the clear ones at
        // the top, under the basis line.
        QQueue<qint64> history;
        for (int i = 0; i < 20; ++i)
            history.enqueue(i < 10 ? 0 : 1);
        // Twenty values take positions 80 to 99: the clear ones run from x 170 to 188, the set
        // ones from x 190 to 208.
        const Painted painted(graphRow(history), 2);
        const auto bottom = painted.blueColumns(cell.top() + cell.height() - 1, cell.top() + cell.height());
        QVERIFY(bottom.first >= cell.left() + 180 - 1);
        // The basis line lies on this level too, so the rows just above and below it are searched
        // along with it.
        const auto top = painted.blueColumns(cell.top() - 1, cell.top() + 1);
        QVERIFY(top.first >= cell.left() + 160 - 1);
        QVERIFY(top.second <= cell.left() + 182);
    }

    void longHistoriesDrawOnlyTheNewest()
    {
        // 50 old values of 5, then 100 values 0/1: the range comes from the newest 100 only,
        // so the set ones reach the bottom.
        QQueue<qint64> history;
        for (int i = 0; i < 50; ++i)
            history.enqueue(5);
        // The 100 newer values fill the whole history length, which pushes all of the 5s out. Were
        // these still part of the range, a 1 would end well short of the bottom row.
        history.append(alternating(100));
        const Painted painted(graphRow(history), 2);
        const auto bottom = painted.blueColumns(cell.top() + cell.height() - 1, cell.top() + cell.height());
        QVERIFY(bottom.first >= 0);
        // The 50 old values would come before position 0; no blue may lie left of the cell on
        // their account.
        QVERIFY(bottom.first >= cell.left() - 1);
    }

    void shortHistories_data()
    {
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<bool>("atBottom");
        QTest::newRow("empty") << QList<qint64>{} << false;
        QTest::newRow("one clear") << QList<qint64>{0} << false;
        QTest::newRow("one set") << QList<qint64>{1} << true;
        QTest::newRow("two set") << QList<qint64>{1, 1} << true;
    }

    // Histories too short for a full line must still paint: none at all, a single value, and two
    // values that make the shortest line.
    void shortHistories()
    {
        QFETCH(QList<qint64>, values);
        QFETCH(bool, atBottom);
        QQueue<qint64> history;
        history.append(values);
        const Painted painted(graphRow(history), 2);
        // The basis line is always there; a lone value is a dot at its level.
        QVERIFY(reddish(painted.image.pixel(cell.center().x(), cell.top())));
        QCOMPARE(painted.blueColumns(cell.top() + cell.height() - 1, cell.top() + cell.height()).first >= 0, atBottom);
        // This holds for the lone clear value as well: its level is the top edge, where the basis
        // line runs, and no blue may show there.
        QCOMPARE(painted.blueColumns(0, cell.top() + cell.height() - 2).first, -1);
    }

    // With a history length of 0 not even the basis line is drawn, though the row has 100 values
    // to show.
    void noHistoryLengthPaintsNothing()
    {
        const Painted painted(graphRow(alternating(100)), 2, 0);
        QVERIFY(painted.untouched());
    }

    // A status of 2 has to light the same red lamp as 1; only 0 gives the green one.
    void lamps_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("red");
        QTest::newRow("clear") << int(DetectionTableModel::OSSDStatusType) << 0 << false;
        QTest::newRow("set") << int(DetectionTableModel::OSSDStatusType) << 1 << true;
        QTest::newRow("lockout 2") << int(DetectionTableModel::LockoutStatusType) << 2 << true;
    }

    void lamps()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(bool, red);
        DetectionStatusItem item = graphRow({}, false, DetectionTableModel::OperationStatusType(type));
        // Assigned to the field itself, because graphRow takes a bool and would turn the 2 into a
        // 1 on the way.
        item.status = status;
        const Painted painted(item, 1);
        // Centred: the lamp's left edge at the cell's middle less half its width, its top 2 above the cell.
        const int left = (cell.left() + cell.right()) / 2 - 16;
        // The left edge is (10 + 209) / 2 - 16 = 93 and the top is 8, so the lamp's centre is
        // probed at (109, 24).
        const QRgb centre = painted.image.pixel(left + 16, cell.top() - 2 + 16);
        QVERIFY(red ? reddish(centre) : greenish(centre));
        // A lamp 32 pixels wide covers x 93 to 124, so x 90 and x 128 on either side of it must
        // still be white.
        QCOMPARE(painted.image.pixel(left - 3, cell.top() + 14), qRgb(255, 255, 255));
        QCOMPARE(painted.image.pixel(left + 35, cell.top() + 14), qRgb(255, 255, 255));
        // Nothing above the lamp's top row.
        QCOMPARE(painted.image.pixel(left + 16, cell.top() - 4), qRgb(255, 255, 255));
    }

    // One delegate paints each status as its lamp picture scaled to 32 pixels, however the
    // statuses come.
    void lampIsThePictureScaledToTheColumn_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("set, then clear") << true << false;
        QTest::newRow("clear, then set") << false << true;
        QTest::newRow("set twice") << true << true;
        QTest::newRow("clear twice") << false << false;
    }

    void lampIsThePictureScaledToTheColumn()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        DetectionTableModel model;
        DetectionStatusItem set = graphRow({}, true);
        DetectionStatusItem clear = graphRow({}, false);
        clear.number = 2;
        // Row 0 is the set one and row 1 the clear one; the loop below picks the row by the status
        // it wants.
        model.setDetectionList({set, clear});
        // Shared by both paints on purpose: a lamp picture kept from the first status must not
        // turn up for the second.
        DetectionTableDelegate delegate;
        for (bool status : {first, second}) {
            const QImage shown
                = LampCell::painted(delegate, model.index(status ? 0 : 1, DetectionTableModel::StatusColumn), cell, QSize(240, 70));
            // The names run against the status: a set status shows the picture called off, a clear
            // one the picture called on.
            const QImage expected = LampCell::expected(status ? QStringLiteral(":/SensorMonitorWidget/off")
                                                          : QStringLiteral(":/SensorMonitorWidget/on"),
                                                      cell, QSize(240, 70));
            // Guards the comparison: if the resource were missing, two empty images could pass as
            // equal.
            QVERIFY(!expected.isNull());
            QCOMPARE(shown, expected);
        }
    }

    // Checks only that something is drawn for the name, since the exact pixels of text depend on
    // the font.
    void nameColumnIsTheStandardText()
    {
        const Painted painted(graphRow({}), 0);
        QVERIFY(!painted.untouched());
    }

    // Each setter is called first with the colour already in place and then with a new one. One
    // signal each shows that the first call is silent.
    void colours()
    {
        DetectionTableDelegate delegate;
        QCOMPARE(delegate.lineColor(), QColor(Qt::darkBlue));
        QCOMPARE(delegate.basisColor(), QColor(Qt::red));
        QSignalSpy line(&delegate, &DetectionTableDelegate::lineColorChanged);
        QSignalSpy basis(&delegate, &DetectionTableDelegate::basisColorChanged);
        delegate.setLineColor(Qt::darkBlue);
        delegate.setLineColor(Qt::green);
        delegate.setBasisColor(Qt::red);
        delegate.setBasisColor(Qt::black);
        QCOMPARE(line.count(), 1);
        QCOMPARE(basis.count(), 1);
    }
};

// The test class is declared in a source file, so the moc output for its Q_OBJECT has to be
// included here at the end.
QTEST_MAIN(TestDetectionTableDelegate)
#include "tst_detectiontabledelegate.moc"
