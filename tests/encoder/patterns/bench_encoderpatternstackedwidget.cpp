// The grid of a four-input pattern holds up to 32 x 15 cells. Measured with the editor shown:
// loading such a pattern, and a change of the active area count that clamps cells (every
// cell is read, clamped, written back to the grid and stored in the pattern once), beside
// the floor: one store of the same cells into the pattern (setSelectAreas4InputList).
// Goal: each under 10 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSharedPointer>

#include "encoder/patterns/encoderpatternstackedwidget.h"
#include "model/records/encoderpatternsetting.h"

namespace {

// The grid's full size. fullCells() and fullPattern() both build from these two numbers, so the
// lists and the counts stored in the pattern agree.
constexpr int kRows = 32;
constexpr int kColumns = 15;
constexpr int kAreas = 176;

// Numbers the cells n = column * 32 + row, from 0 to 479, and gives cell n the area n % 176. Cells
// whose n divides by 7 get 255 instead, which the clamp in the grid leaves alone. Column 5, row 17
// is cell 177 and gets area 1.
EncoderPatternSetting::AreaGridList fullCells()
{
    EncoderPatternSetting::AreaGridList cells;
    for (int column = 0; column < kColumns; ++column) {
        QList<EncoderSpeedArgs> list;
        for (int row = 0; row < kRows; ++row) {
            const int n = column * kRows + row;
            list.append(EncoderSpeedArgs(0, 0, n % 7 == 0 ? 255 : n % kAreas));
        }
        cells.append(list);
    }
    return cells;
}

QSharedPointer<EncoderPatternSetting> fullPattern()
{
    QSharedPointer<EncoderPatternSetting> pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    QVector<EncoderSpeedArgs> velocities;
    for (int row = 0; row < kRows; ++row) {
        // Velocity rows run downward without gaps: row 0 is 2000 to 1881, row 1 is 1880 to 1761.
        // Row 31 starts at -1720 and is stretched to end at -2000.
        const int from = row == 0 ? 2000 : 2000 - row * 120;
        const int to = row == kRows - 1 ? -2000 : 2000 - (row + 1) * 120 + 1;
        velocities.append(EncoderSpeedArgs(from, to, 0));
    }
    QVector<EncoderSpeedArgs> angular;
    for (int column = 0; column < kColumns; ++column) {
        // Angular columns run upward in steps of 48: column 0 is -360 to -313, and column 14
        // starts at 312 and ends at 360.
        const int from = column == 0 ? -360 : -360 + column * 48;
        const int to = column == kColumns - 1 ? 360 : -360 + (column + 1) * 48 - 1;
        angular.append(EncoderSpeedArgs(from, to, 0));
    }
    pattern->setRowDivisorCount(kRows);
    pattern->setColumnDivisorCount(kColumns);
    pattern->setSpeeds4Input(velocities);
    pattern->setAngularSpeeds4Input(angular);
    pattern->setSelectAreas4InputList(fullCells());
    return pattern;
}

struct ShownEditor
{
    ShownEditor()
    {
        // The area count comes first because it also limits the velocity count: a new editor has
        // one area and would cut the 32 rows to one.
        editor.selectAreaCountChanged(kAreas);
        editor.setDivisorMaximum(32);
        editor.useEncoderInput34Checked(true);
        editor.setCurrentIndex(3);
        editor.resize(900, 700);
        editor.show();
        // Handles the events of the first show here, outside the timed loops.
        QApplication::processEvents();
    }
    EncoderPatternStackedWidget editor;
};

void BM_LoadFullGridPattern(benchmark::State &state)
{
    ShownEditor w;
    const auto pattern = fullPattern();
    for (auto _ : state) {
        w.editor.setPattern(pattern);
        // Painting that the load asks for counts as part of the measured time.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LoadFullGridPattern)->Unit(benchmark::kMillisecond);

void BM_AreaCountChangeWithFullGrid(benchmark::State &state)
{
    ShownEditor w;
    const auto pattern = fullPattern();
    // Kept apart from the pattern, whose areas are overwritten in each timed round and must be
    // restored.
    const EncoderPatternSetting::AreaGridList cells = fullCells();
    w.editor.setPattern(pattern);
    for (auto _ : state) {
        state.PauseTiming();
        // The count returns to 176 before the cells are stored, so areas of 100 and above exist
        // again.
        w.editor.selectAreaCountChanged(kAreas);
        w.editor.setEncoderSelectAreas4Input(cells);
        state.ResumeTiming();
        // Clamps every cell of area 100 or above.
        w.editor.selectAreaCountChanged(100);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AreaCountChangeWithFullGrid)->Unit(benchmark::kMillisecond);

void BM_FloorStoreCells(benchmark::State &state)
{
    const auto pattern = fullPattern();
    const EncoderPatternSetting::AreaGridList cells = fullCells();
    for (auto _ : state) {
        pattern->setSelectAreas4InputList(cells);
        benchmark::DoNotOptimize(pattern.data());
    }
}
BENCHMARK(BM_FloorStoreCells)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    // Takes the benchmark options out of argc and argv; what is left over is reported below and
    // ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
