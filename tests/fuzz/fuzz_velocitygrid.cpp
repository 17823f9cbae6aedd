// Velocity x angular velocity grid text from the clipboard. Input: a row count byte (1-32), a
// column count byte (1-15), an area count byte, then the text. The grid is set up as the pattern
// editor sets it up and the text is pasted into it. Checks: no crash; the grid keeps its shape;
// every cell is no area (255) or below the area count; both headers keep their order (velocity
// sections descending, angular velocity sections ascending, each following the one before, all
// inside the limits); the copied text pasted into an equal grid gives the same text.
// The pattern editor's flow runs too: its row and column check, then the paste. A text the check
// refuses changes no count; an accepted one sets both counts, and the pattern follows the grid.
#include "fuzzsupport.h"
#include "encoder/grid/encoderangularspeedtable.h"
#include "encoder/grid/encoderangularspeedtablemodel.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"

#include <memory>

namespace {

struct Shape
{
    int rows = 1;
    int columns = 1;
    int areas = 0;
};

std::unique_ptr<EncoderAngularSpeedTable> makeGrid(const Shape &shape)
{
    std::unique_ptr<EncoderAngularSpeedTable> grid(new EncoderAngularSpeedTable);
    grid->setRowCount(1);
    grid->setColumnCount(1);
    grid->setAreaCount(shape.areas);
    grid->setRowCount(shape.rows);
    grid->setColumnCount(shape.columns);
    return grid;
}

bool isDescending(const QVector<EncoderSpeedArgs> &sections, int minimum, int maximum)
{
    for (int i = 0; i < sections.size(); ++i) {
        const EncoderSpeedArgs &s = sections.at(i);
        if (s.fromSpeed > maximum || s.toSpeed < minimum || s.toSpeed > s.fromSpeed)
            return false;
        if (i > 0 && s.fromSpeed != sections.at(i - 1).toSpeed - 1)
            return false;
    }
    return true;
}

bool isAscending(const QVector<EncoderSpeedArgs> &sections, int minimum, int maximum)
{
    for (int i = 0; i < sections.size(); ++i) {
        const EncoderSpeedArgs &s = sections.at(i);
        if (s.fromSpeed < minimum || s.toSpeed > maximum || s.toSpeed < s.fromSpeed)
            return false;
        if (i > 0 && s.fromSpeed != sections.at(i - 1).toSpeed + 1)
            return false;
    }
    return true;
}

void checkGrid(const EncoderAngularSpeedTable &grid, const Shape &shape)
{
    const EncoderAngularSpeedTableModel *model = grid.gridModel();
    FuzzSupport::require(model->rowCount() == shape.rows);
    FuzzSupport::require(model->columnCount() == shape.columns);
    FuzzSupport::require(grid.velocitySpeeds().size() == shape.rows);
    FuzzSupport::require(grid.angularVelocitySpeeds().size() == shape.columns);
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            const int area = model->selectArea(row, column);
            FuzzSupport::require(area == EncoderAngularSpeedTableModel::NoArea || (area >= 0 && area < shape.areas));
        }
    }
    FuzzSupport::require(isDescending(grid.velocitySpeeds(), -2000, 2000));
    FuzzSupport::require(isAscending(grid.angularVelocitySpeeds(), -360, 360));
}

void checkEditorFlow(const Shape &shape, const QString &text)
{
    EncoderPatternStackedWidget editor;
    QSharedPointer<EncoderPatternSetting> pattern(new EncoderPatternSetting(nullptr, EncoderInput));
    editor.selectAreaCountChanged(shape.areas);
    editor.setDivisorMaximum(32);
    editor.setPattern(pattern);
    editor.useEncoderInput34Checked(true);
    editor.setSpeedDivisor4Input(shape.rows);
    editor.setAngularSpeedDivisor4Input(shape.columns);
    const int rows = pattern->rowDivisorCount();
    const int columns = pattern->columnDivisorCount();
    EncoderAngularSpeedTable *grid = editor.angularSpeedTable();

    if (!editor.pasteFromClipBoard4Input_CheckRowColumn(text)) {
        FuzzSupport::require(pattern->rowDivisorCount() == rows);
        FuzzSupport::require(pattern->columnDivisorCount() == columns);
        FuzzSupport::require(grid->gridModel()->rowCount() == rows);
        FuzzSupport::require(grid->gridModel()->columnCount() == columns);
        return;
    }
    FuzzSupport::require(grid->pasteClipboardText(text));
    const int newRows = pattern->rowDivisorCount();
    const int newColumns = pattern->columnDivisorCount();
    FuzzSupport::require(newRows >= 1 && newRows <= qMax(1, qMin(shape.areas, 32)));
    FuzzSupport::require(newColumns >= 1 && newColumns <= 15);
    FuzzSupport::require(grid->gridModel()->rowCount() == newRows);
    FuzzSupport::require(grid->gridModel()->columnCount() == newColumns);
    FuzzSupport::require(pattern->speeds4Input() == grid->velocitySpeeds());
    FuzzSupport::require(pattern->angularSpeeds4Input() == grid->angularVelocitySpeeds());
    const EncoderPatternSetting::AreaGrid cells = pattern->selectAreas4InputList();
    FuzzSupport::require(cells.size() == newColumns);
    for (int column = 0; column < cells.size(); ++column) {
        FuzzSupport::require(cells.at(column).size() == newRows);
        for (int row = 0; row < newRows; ++row)
            FuzzSupport::require(cells.at(column).at(row).selectArea == grid->gridModel()->selectArea(row, column));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 8192)
        return 0;
    Shape shape;
    shape.rows = 1 + data[0] % 32;
    shape.columns = 1 + data[1] % 15;
    shape.areas = data[2];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), int(size - 3));

    auto grid = makeGrid(shape);
    checkGrid(*grid, shape);
    FuzzSupport::require(grid->pasteClipboardText(text));
    checkGrid(*grid, shape);

    auto copy = makeGrid(shape);
    FuzzSupport::require(copy->pasteClipboardText(grid->clipboardText()));
    FuzzSupport::require(copy->clipboardText() == grid->clipboardText());

    checkEditorFlow(shape, text);
    return 0;
}
