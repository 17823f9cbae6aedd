// The pattern editor's velocity limits, its area count and its clipboard exchange.
#include "encoder/patterns/encoderpatternstackedwidget.h"

#include "encoder/areachoice/selectareacombobox.h"
#include "encoder/grid/encoderangularspeedtable.h"
#include "encoder/grid/encoderangularspeedtablemodel.h"
#include "encoder/patterns/encoderfromtoinputwidget.h"
#include "encoder/patterns/encoderpatternstackedwidgetform.h"
#include "encoder/speeds/encoderspeedtable.h"
#include "settings/shared/uiprompts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Both the length of the limits array and the range of numbers looked up in m_speedInputs, so the
// two must change together.
constexpr int kSpeedInputCount = 8;
constexpr int kAngularLimit = 360;
// Widest grid accepted from the clipboard; a text with more columns is refused before any divisor
// changes.
constexpr int kAngularColumns = 15;

// Empty lines are dropped, so a closing line break does not count as a record: "a\nb\n" gives two
// lines.
QStringList clipboardLines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Spreads one limit per encoder pair over the velocity table, the grid and the inputs, always as
// the symmetric range from -limit to +limit. In the table the lower end is settled first, because
// initMaxSpeed then pulls in ends that initMinSpeed may have pushed up.
void EncoderPatternStackedWidget::updateEncoderLimitAbsoluteSpeed(int encoder12, int encoder34)
{
    m_limit12 = encoder12;
    m_limit34 = encoder34;
    if (m_speedTable) {
        m_speedTable->setMinSpeed(-encoder12);
        initMinSpeed(-encoder12);
        m_speedTable->setMaxSpeed(encoder12);
        initMaxSpeed(encoder12);
    }
    // The grid serves all four encoders, so the weaker pair decides: limits of 200 and 150 give
    // -150 to 150.
    const int common = qMin(encoder12, encoder34);
    if (m_angularSpeedTable) {
        m_angularSpeedTable->setVelocityMinimum(-common);
        m_angularSpeedTable->setVelocityMaximum(common);
    }
    // Indexed by input number. With limits 200 and 150, inputs 0, 1, 3 and 4 get 200, inputs 2, 5
    // and 6 get 150, and input 7 gets the angular limit.
    const int limits[kSpeedInputCount] = {encoder12, encoder12, common,    encoder12,
                                     encoder12, encoder34, encoder34, kAngularLimit};
    for (int number = 0; number < kSpeedInputCount; ++number) {
        // A number without an input yields null and is passed over.
        if (EncoderFromToInputWidget *input = m_speedInputs.value(number))
            input->setSpeedLimits(-limits[number], limits[number]);
    }
    setPattern(m_pattern);
}

// Moves only the lower end of the velocity table; the grid, the inputs and the stored encoder
// limits keep their values.
void EncoderPatternStackedWidget::updateMinSpeed(int value)
{
    if (m_speedTable) {
        m_speedTable->setMinSpeed(value);
        initMinSpeed(value);
    }
    setPattern(m_pattern);
}

void EncoderPatternStackedWidget::updateMaxSpeed(int value)
{
    if (m_speedTable) {
        m_speedTable->setMaxSpeed(value);
        initMaxSpeed(value);
    }
    setPattern(m_pattern);
}

// Works from the first row down, because each start is derived from the end settled just above it.
// If the first rows end at 10 and 8, row 1 starts at 11, its end is lifted from 8 to 11, and row 2
// then starts at 12.
void EncoderPatternStackedWidget::initMinSpeed(int min)
{
    if (!m_speedTable)
        return;
    EncoderSpeedTable *table = m_speedTable;
    const int rows = table->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (row == 0) {
            table->setFromSpeedMin(0, min);
            table->setToSpeedMin(0, min);
            // With the low option off the first row is pinned to the minimum; with it on, a start
            // above the minimum is kept.
            if (table->fromSpeed(0) < min || !m_minSpeedLowEnabled)
                table->setFromSpeed(0, min);
        } else {
            // Each range starts right after the one before: overlaps and gaps are closed.
            const qint32 start = table->toSpeed(row - 1) + 1;
            if (table->fromSpeed(row) != start)
                table->setFromSpeed(row, start);
        }
        const qint32 from = table->fromSpeed(row);
        if (table->toSpeed(row) < from) {
            // The end's lower bound moves before the end itself, and both take the start value,
            // which leaves a range one value wide.
            table->setToSpeedMin(row, from);
            table->setToSpeed(row, from);
        }
    }
}

void EncoderPatternStackedWidget::initMaxSpeed(int max)
{
    if (!m_speedTable)
        return;
    EncoderSpeedTable *table = m_speedTable;
    const int rows = table->rowCount();
    // Row i may reach max - (rows - 1 - i): room of 1 cm/s for every row below.
    for (int row = rows - 1; row >= 0; --row) {
        // With a maximum of 100 and three rows the bounds are 98, 99 and 100. This pass sets
        // bounds only; the speeds follow in the next loop.
        const int bound = max - (rows - 1 - row);
        table->setToSpeedMax(row, bound);
        table->setFromSpeedMax(row, bound);
    }
    // The ends are pulled in from the first row down: the table starts each row right after
    // the one before, so a row is settled only once the rows above it are.
    for (int row = 0; row < rows; ++row) {
        const int bound = max - (rows - 1 - row);
        // The last row is also stretched up to the maximum when the high option is off, while the
        // other rows move only if they exceed their bound.
        if (table->toSpeed(row) > bound || (row == rows - 1 && !m_maxSpeedHighEnabled))
            table->setToSpeed(row, bound);
    }
    // The first row follows no other and may now end below its own start.
    if (rows > 0 && table->fromSpeed(0) > table->toSpeed(0))
        table->setFromSpeed(0, table->toSpeed(0));
}

// Keeps its own copy of the flag because initMinSpeed reads it; the rows are not recomputed here
// but at the next change of the limits.
void EncoderPatternStackedWidget::setMinSpeedLowEnabled(bool enabled)
{
    m_minSpeedLowEnabled = enabled;
    if (m_speedTable)
        m_speedTable->setMinSpeedLowEnabled(enabled);
}

void EncoderPatternStackedWidget::setMaxSpeedHighEnabled(bool enabled)
{
    m_maxSpeedHighEnabled = enabled;
    if (m_speedTable)
        m_speedTable->setMaxSpeedHighEnabled(enabled);
}

// Brings everything that names an area into line with the new count. Selections are read before
// the tables are resized, corrected in the copies and written back. With a count of 4, area 3
// stays and area 6 becomes 0.
void EncoderPatternStackedWidget::selectAreaCountChanged(int count)
{
    m_calculatorAreaCount = count;
    if (m_calculator)
        m_calculator->setAreaCount(count);
    m_activeAreaCount = count;

    // One pass with both tables silent: every cell is written once and the pattern takes the
    // result once.
    if (m_speedTable && m_angularSpeedTable) {
        {
            const QSignalBlocker tableBlocker(m_speedTable.data());
            const QSignalBlocker gridBlocker(m_angularSpeedTable.data());
            QList<int> areas = m_speedTable->selectAreas();
            EncoderAngularSpeedTableModel *gridModel = m_angularSpeedTable->gridModel();
            QVector<QVector<EncoderSpeedArgs> > cells = gridModel ? gridModel->grid()
                                                                  : QVector<QVector<EncoderSpeedArgs> >();
            m_speedTable->setAreaCount(count);
            m_angularSpeedTable->setAreaCount(count);
            for (int &area : areas) {
                if (area >= count)
                    area = 0;
            }
            for (QVector<EncoderSpeedArgs> &column : cells) {
                for (EncoderSpeedArgs &cell : column) {
                    // NoArea has to be excepted, or cells without an area would turn into area 0.
                    if (cell.selectArea >= count && cell.selectArea != EncoderPatternSetting::NoArea)
                        cell.selectArea = 0;
                }
            }
            m_speedTable->setSelectAreas(areas);
            m_angularSpeedTable->setSelectAreas(cells);
        }
        // The blocked tables have announced nothing, so their areas are stored by explicit calls
        // once the blockers are gone.
        storeTableAreas();
        storeGridAreas();
    }

    // The list is rebuilt with its first entry current: the pattern's area is shown again when
    // it still exists, else the first area.
    int area = m_pattern ? m_pattern->staticArea() : (m_selectArea ? m_selectArea->currentIndex() : 0);
    if (area < 0 || area >= count)
        area = 0;
    if (m_selectArea) {
        // Rebuilding the list would otherwise report passing index changes; the final area goes to
        // the pattern directly below.
        const QSignalBlocker blocker(m_selectArea.data());
        m_selectArea->setItemCount(count);
        m_selectArea->setCurrentIndex(area);
    }
    if (m_pattern)
        m_pattern->setStaticArea(area);
    emit encoderAreaChanged();
    // Relies on m_activeAreaCount, set near the top of this method.
    updateDivisorMaximum();
}

void EncoderPatternStackedWidget::updateDivisorMaximum()
{
    // Six areas with a divisor maximum of 10 give 6, and no areas still give 1. A spin box showing
    // more than its new maximum is lowered by Qt and reports the change.
    const int maximum = qMax(1, qMin(m_activeAreaCount, m_divisorMaximum));
    ui->speedDivisorSpinBox->setMaximum(maximum);
    ui->speedDivisorSpinBox_2->setMaximum(maximum);
}

void EncoderPatternStackedWidget::setDivisorMaximum(int maximum)
{
    m_divisorMaximum = maximum;
    updateDivisorMaximum();
}

void EncoderPatternStackedWidget::copyToClipboard()
{
    if (m_speedTable)
        QGuiApplication::clipboard()->setText(m_speedTable->clipboardText());
}

void EncoderPatternStackedWidget::copyToClipboard4Input()
{
    if (m_angularSpeedTable)
        QGuiApplication::clipboard()->setText(m_angularSpeedTable->clipboardText());
}

void EncoderPatternStackedWidget::pasteFromClipBoard()
{
    const QString text = QGuiApplication::clipboard()->text();
    // The divisor follows the number of non-empty lines before the table takes the text.
    setSpeedDivisor(clipboardLines(text).size());
    if (m_speedTable && !m_speedTable->pasteClipboardText(text))
        showFailure();
}

void EncoderPatternStackedWidget::pasteFromClipBoard4Input()
{
    const QString text = QGuiApplication::clipboard()->text();
    // The check comes first because it also sets both divisors, so the grid has its new shape when
    // the cells are pasted. A refused text skips the paste.
    if (!pasteFromClipBoard4Input_CheckRowColumn(text)
        || (m_angularSpeedTable && !m_angularSpeedTable->pasteClipboardText(text)))
        showFailure();
}

// Derives the grid's shape from the text: two lines and two fields of the first line are not
// counted. Five lines whose first has four fields give 3 rows and 2 columns. The divisors change
// only after both counts have passed, so a refused text leaves them alone.
bool EncoderPatternStackedWidget::pasteFromClipBoard4Input_CheckRowColumn(const QString &text)
{
    const QStringList lines = clipboardLines(text);
    if (lines.size() < 3)
        return false;
    const int rows = lines.size() - 2;
    if (rows > m_activeAreaCount)
        return false;
    // Any of the three separators may occur, even mixed in one line, and empty fields count: ",,"
    // is three fields.
    static const QRegularExpression separators(QStringLiteral(",|;|\t"));
    const QStringList fields = lines.first().split(separators);
    if (fields.size() < 3)
        return false;
    const int columns = fields.size() - 2;
    if (columns > kAngularColumns)
        return false;
    setSpeedDivisor4Input(rows);
    setAngularSpeedDivisor4Input(columns);
    return true;
}

void EncoderPatternStackedWidget::showFailure()
{
    UiPrompts::instance()->critical(this, QCoreApplication::applicationName(),
                                    tr("The clipboard has records exeeding the list capability"));
}
