// The detection table's per-scan path. Handing the model an equal list (12 rows of 100-sample
// histories, the common case) beside comparing the same data with std::equal; painting the
// graph column beside QPainter::drawLines of the same 100 segments into the same picture.
#include "monitor/detection/detectionstatusitem.h"
#include "monitor/detection/detectiontabledelegate.h"
#include "monitor/detection/detectiontablemodel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// Twelve rows: the six types in order with number 1, then the same six with number 2. Row 7, for
// example, gets type 1 and number 2. Each history holds 100 samples in runs of seven equal values,
// and odd rows start at 1 where even rows start at 0.
QVector<DetectionStatusItem> rows()
{
    QVector<DetectionStatusItem> list;
    for (int row = 0; row < 12; ++row) {
        DetectionStatusItem item;
        item.type = DetectionTableModel::OperationStatusType(row % 6);
        item.number = row / 6 + 1;
        for (int i = 0; i < 100; ++i)
            item.history.enqueue((i / 7 + row) % 2);
        list.append(item);
    }
    return list;
}

// The model holds the rows before the loop starts, so each timed call meets a list of equal
// content. Building the next list is kept out of the timing.
void setEqualList(benchmark::State &state)
{
    DetectionTableModel model;
    model.setDetectionList(rows());
    for (auto _ : state) {
        // A list built anew each scan, equal in content.
        state.PauseTiming();
        // Built from scratch, not copied: Qt containers that share their data compare equal at
        // once, without a look at the values.
        const QVector<DetectionStatusItem> next = rows();
        state.ResumeTiming();
        model.setDetectionList(next);
    }
}

void floorEqual(benchmark::State &state)
{
    const QVector<DetectionStatusItem> current = rows();
    for (auto _ : state) {
        state.PauseTiming();
        const QVector<DetectionStatusItem> next = rows();
        state.ResumeTiming();
        bool same = true;
        // Stops at the first row that differs. The lists are equal here, so every row and all 1200
        // samples are walked.
        for (int row = 0; row < current.size() && same; ++row) {
            const auto &a = current.at(row).history;
            const auto &b = next.at(row).history;
            same = current.at(row).type == next.at(row).type && current.at(row).status == next.at(row).status
                && a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin());
        }
        // Keeps the result alive, so that the compiler cannot drop the comparison as unused.
        benchmark::DoNotOptimize(same);
    }
}

const QRect cell(0, 0, 400, 40);

// Paints row 0 over and over into the same image. The painter stays open across the iterations, so
// opening and closing it is not timed.
void paintGraph(benchmark::State &state)
{
    DetectionTableModel model;
    model.setDetectionList(rows());
    DetectionTableDelegate delegate;
    delegate.setHistoryLength(100);
    QImage image(cell.size(), QImage::Format_RGB32);
    QStyleOptionViewItem option;
    option.rect = cell;
    const QModelIndex index = model.index(0, DetectionTableModel::GraphColumn);
    QPainter painter(&image);
    for (auto _ : state)
        delegate.paint(&painter, option, index);
}

// The segments are computed once, before the loop; only the painter's state changes and the
// drawing are timed.
void floorDrawLines(benchmark::State &state)
{
    const QVector<DetectionStatusItem> list = rows();
    QVector<QLine> lines;
    QPoint previous(0, cell.bottom());
    const double step = cell.width() / 100.0;
    for (int i = 0; i < 100; ++i) {
        // 400 pixels over 100 samples make 4 pixels a sample. Samples 0 to 6 are 0 and lie at y 0;
        // sample 7 is 1 and lies at (28, 40).
        const QPoint point(qRound(i * step), int(list.first().history.at(i)) * cell.height());
        lines.append(QLine(previous, point));
        previous = point;
    }
    // The graph starts at its first value: the first segment has no length.
    lines.first().setP1(lines.first().p2());
    QImage image(cell.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    for (auto _ : state) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::darkBlue, 1));
        painter.drawLines(lines);
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLine(cell.topLeft(), cell.topRight());
        painter.restore();
    }
}

} // namespace

BENCHMARK(setEqualList);
BENCHMARK(floorEqual);
BENCHMARK(paintGraph);
BENCHMARK(floorDrawLines);

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is made, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
