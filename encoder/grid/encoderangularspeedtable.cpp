/*
 * Joins a model of areas with two headers of speed ranges into one grid. The headers own the
 * ranges and translate a speed into a section, which is the row or column number in the model; the
 * model owns the areas and the coloured markings. Row and column counts go to both sides through
 * setRowCount and setColumnCount. Changes in the model, the headers or the area chooser come back
 * here and leave as the signals for velocity, angular velocity and areas. The calculator's point
 * is kept as speeds, so its cell can be found again when ranges move.
 */
#include "encoder/grid/encoderangularspeedtable.h"

#include "encoder/grid/angularspeedtablecornerwidget.h"
#include "encoder/grid/encoderangularspeedtabledelegate.h"
#include "encoder/grid/encoderangularspeedtablemodel.h"
#include "encoder/grid/encodervelocityheader.h"

#include <QAbstractButton>
#include <QRegularExpression>

namespace {

// Field index of a split line, empty when the line is shorter.
QString field(const QStringList &fields, int index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

// Tabs, commas and semicolons all separate, so "2000;10,3" gives three fields. A line number
// outside the text gives an empty list, from which field() then reads empty strings.
QStringList lineFields(const QStringList &lines, int index)
{
    static const QRegularExpression separators(QStringLiteral(",|;|\t"));
    if (index < 0 || index >= lines.size())
        return QStringList();
    return lines.at(index).split(separators);
}

} // namespace

EncoderAngularSpeedTable::EncoderAngularSpeedTable(QWidget *parent)
    : QTableView(parent)
{
    m_model = new EncoderAngularSpeedTableModel(this);
    m_delegate = new EncoderAngularSpeedTableDelegate(this);
    m_horizontalHeader = new EncoderVelocityHeader(Qt::Horizontal, 0, this);
    m_verticalHeader = new EncoderVelocityHeader(Qt::Vertical, 1, this);

    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged opens the area chooser as soon as a cell becomes current, without a second
    // click.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setItemDelegate(m_delegate);
    setModel(m_model);

    m_horizontalHeader->setSpeedRange(-360, 360);
    m_verticalHeader->setSpeedRange(-2000, 2000);
    m_verticalHeader->setBandCheck(true, -9, 9);
    // The markings are moved before the signal goes out, so a listener finds the zero cell and the
    // calculator's cell already matching the new ranges.
    connect(m_horizontalHeader, &EncoderVelocityHeader::dataChanged, this, [this] {
        onHeaderChanged();
        emit encoderAngularSpeedChanged();
    });
    connect(m_verticalHeader, &EncoderVelocityHeader::dataChanged, this, [this] {
        onHeaderChanged();
        emit encoderSpeedChanged();
    });
    setHorizontalHeader(m_horizontalHeader);
    setVerticalHeader(m_verticalHeader);
    m_verticalHeader->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));

    // QTableView has no accessor for its corner button, so it is looked up among the children. As
    // a child of the button the label covers it and is deleted with it; without a button m_corner
    // stays null, which paintEvent allows for.
    if (auto *cornerButton = findChild<QAbstractButton *>()) {
        m_corner = new AngularSpeedTableCornerWidget(cornerButton);
        m_corner->show();
    }

    // A change of content and a change of shape are reported alike. The reset also stands for a
    // moved marking, because the model announces that with a reset too.
    connect(m_model.data(), &QAbstractItemModel::dataChanged, this, &EncoderAngularSpeedTable::emitAllChanged);
    connect(m_model.data(), &QAbstractItemModel::modelReset, this, &EncoderAngularSpeedTable::emitAllChanged);
    connect(m_model.data(), &QAbstractItemModel::rowsInserted, this, &EncoderAngularSpeedTable::emitAllChanged);
    connect(m_model.data(), &QAbstractItemModel::rowsRemoved, this, &EncoderAngularSpeedTable::emitAllChanged);
    connect(m_model.data(), &QAbstractItemModel::columnsInserted, this, &EncoderAngularSpeedTable::emitAllChanged);
    connect(m_model.data(), &QAbstractItemModel::columnsRemoved, this, &EncoderAngularSpeedTable::emitAllChanged);
    connect(m_delegate.data(), &EncoderAngularSpeedTableDelegate::areaComboChanged, this,
            &EncoderAngularSpeedTable::onAreaComboChanged);
}

EncoderAngularSpeedTable::~EncoderAngularSpeedTable()
{
    // The children outlive this part of the object: nothing of theirs may reach it any more.
    disconnect(m_horizontalHeader, nullptr, this, nullptr);
    disconnect(m_verticalHeader, nullptr, this, nullptr);
    if (m_model)
        disconnect(m_model.data(), nullptr, this, nullptr);
    if (m_delegate)
        disconnect(m_delegate.data(), nullptr, this, nullptr);
}

EncoderAngularSpeedTableModel *EncoderAngularSpeedTable::gridModel() const
{
    return m_model;
}

EncoderAngularSpeedTableDelegate *EncoderAngularSpeedTable::gridDelegate() const
{
    return m_delegate;
}

AngularSpeedTableCornerWidget *EncoderAngularSpeedTable::cornerWidget() const
{
    return m_corner;
}

void EncoderAngularSpeedTable::setVelocitySpeeds(const QVector<EncoderSpeedArgs> &speeds)
{
    m_verticalHeader->setSpeeds(speeds);
}

void EncoderAngularSpeedTable::setAngularVelocitySpeeds(const QVector<EncoderSpeedArgs> &speeds)
{
    m_horizontalHeader->setSpeeds(speeds);
}

QVector<EncoderSpeedArgs> EncoderAngularSpeedTable::velocitySpeeds() const
{
    return m_verticalHeader->speeds();
}

QVector<EncoderSpeedArgs> EncoderAngularSpeedTable::angularVelocitySpeeds() const
{
    return m_horizontalHeader->speeds();
}

void EncoderAngularSpeedTable::setVelocityMinimum(int minimum)
{
    m_verticalHeader->setMinimumSpeed(minimum);
}

void EncoderAngularSpeedTable::setVelocityMaximum(int maximum)
{
    m_verticalHeader->setMaximumSpeed(maximum);
}

// Finds the cell whose ranges hold both speeds. A negative section means that no range holds the
// speed, and then nothing is written or signalled.
void EncoderAngularSpeedTable::setSelectAreaAtSpeed(int velocity, int angularVelocity, int area)
{
    const int row = m_verticalHeader->sectionOf(velocity);
    const int column = m_horizontalHeader->sectionOf(angularVelocity);
    if (row < 0 || column < 0 || !m_model)
        return;
    m_model->setSelectArea(row, column, area);
    emit encoderAreaChanged();
}

// Remembers the speeds and not the cell: onHeaderChanged looks the sections up again from them
// after a range was edited.
void EncoderAngularSpeedTable::setCalculationSpeed(bool shown, int velocity, int angularVelocity)
{
    m_calculationShown = shown;
    m_calculationVelocity = velocity;
    m_calculationAngularVelocity = angularVelocity;
    if (m_model)
        m_model->setCalculationCell(shown, m_verticalHeader->sectionOf(velocity),
                                    m_horizontalHeader->sectionOf(angularVelocity));
}

// Marks the row and column whose ranges contain speed 0. The model ignores the call when neither
// has moved.
void EncoderAngularSpeedTable::updateZeroSpeedCell()
{
    if (m_model)
        m_model->setZeroSpeedCell(m_verticalHeader->sectionOf(0), m_horizontalHeader->sectionOf(0));
}

QList<QList<EncoderSpeedArgs> > EncoderAngularSpeedTable::selectAreasList() const
{
    return m_model ? m_model->selectAreasList() : QList<QList<EncoderSpeedArgs> >();
}

// Two heading lines carry the from and to speeds of the columns, led by two empty fields that
// stand above the row speeds. Columns -360 to 0 and 1 to 360 with a row 2000 to 10 holding area
// index 0 and no area give the fields (empty, empty, -360, 1), (empty, empty, 0, 360) and (2000,
// 10, 1, --).
QString EncoderAngularSpeedTable::clipboardText() const
{
    const QVector<EncoderSpeedArgs> columns = m_horizontalHeader->speeds();
    const QVector<EncoderSpeedArgs> rows = m_verticalHeader->speeds();
    QStringList lines;
    QString fromLine = QStringLiteral("\t");
    QString toLine = QStringLiteral("\t");
    for (const EncoderSpeedArgs &column : columns) {
        fromLine += QLatin1Char('\t') + QString::number(column.fromSpeed);
        toLine += QLatin1Char('\t') + QString::number(column.toSpeed);
    }
    lines << fromLine << toLine;
    for (int row = 0; row < rows.size(); ++row) {
        QString line = QString::number(rows.at(row).fromSpeed) + QLatin1Char('\t') + QString::number(rows.at(row).toSpeed);
        for (int column = 0; column < columns.size(); ++column) {
            // The shape comes from the headers, so a section with no cell behind it reads as -1
            // and is written as "--", like a cell without an area.
            const int area = m_model ? m_model->selectArea(row, column) : -1;
            line += QLatin1Char('\t');
            line += area >= 0 && area != EncoderAngularSpeedTableModel::NoArea ? QString::number(area + 1)
                                                                               : QStringLiteral("--");
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Reads the layout of clipboardText without changing the row or column count: surplus lines and
// fields are dropped. The ranges and the areas are collected completely before the headers or the
// model are touched.
bool EncoderAngularSpeedTable::pasteClipboardText(const QString &text)
{
    if (!m_model)
        return true;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int columns = m_model->columnCount();
    // The model reports one row even when it has no columns; taking that number would create a row
    // range for a grid without cells.
    const int rows = columns > 0 ? m_model->rowCount() : 0;

    // Trimming also removes the carriage return that Windows line ends leave on the last field
    // after the split at the newline.
    auto readSpeed = [](const QString &value, bool *ok) { return value.trimmed().toInt(ok, 10); };

    QVector<EncoderSpeedArgs> columnRanges;
    const QStringList fromFields = lineFields(lines, 0);
    const QStringList toFields = lineFields(lines, 1);
    for (int column = 0; column < columns; ++column) {
        bool ok = false;
        int from = readSpeed(field(fromFields, column + 2), &ok);
        if (!ok)
            from = 0;
        int to = readSpeed(field(toFields, column + 2), &ok);
        // An unreadable end takes the start of the range, so a from of 5 with an empty to becomes
        // 5 to 5.
        if (!ok)
            to = from;
        columnRanges.append(EncoderSpeedArgs(from, to, 0));
    }

    QVector<EncoderSpeedArgs> rowRanges;
    // Working on a copy of the model's grid keeps its shape, which the model demands when it is
    // handed back, and keeps the speeds stored in the cells; just the areas are replaced.
    QVector<QVector<EncoderSpeedArgs> > grid = m_model->grid();
    for (int row = 0; row < rows; ++row) {
        const QStringList fields = lineFields(lines, row + 2);
        bool ok = false;
        int from = readSpeed(field(fields, 0), &ok);
        if (!ok)
            from = 0;
        int to = readSpeed(field(fields, 1), &ok);
        if (!ok)
            to = from;
        rowRanges.append(EncoderSpeedArgs(from, to, 0));
        for (int column = 0; column < columns; ++column) {
            const int number = readSpeed(field(fields, column + 2), &ok);
            // The text counts areas from 1, the grid from 0: with four areas, "3" is stored as 2,
            // while "5", "0" and "--" become NoArea. The area count must be set before pasting, as
            // a count of 0 accepts no number.
            grid[column][row].selectArea = ok && number >= 1 && number <= m_areaCount
                ? number - 1 : int(EncoderAngularSpeedTableModel::NoArea);
        }
    }

    m_horizontalHeader->setSpeeds(columnRanges);
    m_verticalHeader->setSpeeds(rowRanges);
    m_model->setSelectArea(grid);
    emit encoderAreaChanged();
    return true;
}

void EncoderAngularSpeedTable::setAreaComments(const QStringList &comments)
{
    if (m_model)
        m_model->setAreaComments(comments);
    if (m_delegate)
        m_delegate->setAreaComments(comments);
}

// The model gets its rows before the header gets its sections, so whatever the header reports
// about the new sections meets a grid that already has them. An unchanged count stays silent.
void EncoderAngularSpeedTable::setRowCount(int count)
{
    if (count == m_rowCount)
        return;
    m_rowCount = count;
    if (m_model)
        m_model->setDivisorCount(count);
    m_verticalHeader->setSectionCount(count);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::setColumnCount(int count)
{
    if (count == m_columnCount)
        return;
    m_columnCount = count;
    if (m_model)
        m_model->setAngularVelocityDivisorCount(count);
    m_horizontalHeader->setSectionCount(count);
    emit encoderAreaChanged();
}

// Passes the count on to the model and the chooser. Cells that already hold a higher area keep it;
// the count limits pasted numbers and the entries of choosers opened later.
void EncoderAngularSpeedTable::setAreaCount(int areaCount)
{
    m_areaCount = areaCount;
    if (m_model)
        m_model->setAreaCount(areaCount);
    if (m_delegate)
        m_delegate->setAreaCount(areaCount);
    emit encoderAreaChanged();
}

// Writes one column from the top; rows beyond the shorter of list and grid keep their area.
void EncoderAngularSpeedTable::setSelectAreas(const QList<int> &areas, int column)
{
    // Each cell written makes the model emit dataChanged, which emitAllChanged would turn into
    // three signals, 30 for ten rows. Blocking this object swallows them in favour of the one
    // below, while the view still repaints. Signals blocked by the caller beforehand stay blocked.
    const bool block = !signalsBlocked();
    if (block)
        blockSignals(true);
    if (m_model) {
        for (int row = 0; row < areas.size() && row < m_model->rowCount(); ++row)
            m_model->setSelectArea(row, column, areas.at(row));
    }
    if (block)
        blockSignals(false);
    emit encoderAreaChanged();
}

// The outer list holds columns, the inner ones rows. Areas alone are taken over, not the speeds;
// cells without a counterpart in the lists keep theirs. Signals are not held back here, so
// listeners hear of the cells one by one.
void EncoderAngularSpeedTable::setSelectAreas(const QList<QList<EncoderSpeedArgs> > &areas)
{
    if (m_model) {
        const int columns = m_model->columnCount();
        const int rows = m_model->rowCount();
        for (int column = 0; column < columns && column < areas.size(); ++column) {
            const QList<EncoderSpeedArgs> &list = areas.at(column);
            for (int row = 0; row < rows && row < list.size(); ++row) {
                m_model->setSelectArea(row, column, list.at(row).selectArea);
                emit encoderAreaChanged();
            }
        }
    }
    emit encoderAreaChanged();
}

// Takes the whole grid, speeds in the cells included. The model ignores another shape, but the
// signal is sent in that case as well.
void EncoderAngularSpeedTable::setSelectAreas(const QVector<QVector<EncoderSpeedArgs> > &areaArgs)
{
    if (m_model)
        m_model->setSelectArea(areaArgs);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::setSelectArea(int row, int column, int area)
{
    if (m_model)
        m_model->setSelectArea(row, column, area);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::keyPressEvent(QKeyEvent *event)
{
    QTableView::keyPressEvent(event);
}

void EncoderAngularSpeedTable::paintEvent(QPaintEvent *event)
{
    // The headers' sizes are taken at each paint, so the label follows them without watching for
    // resizes. Setting the same size again changes nothing and so causes no further paint.
    if (m_corner)
        m_corner->setCornerSize(m_verticalHeader->width(), m_horizontalHeader->height());
    QTableView::paintEvent(event);
}

void EncoderAngularSpeedTable::scrollContentsBy(int dx, int dy)
{
    // The base class has to scroll first, so that the header is laid out for the new position. The
    // header across the scroll direction is unaffected.
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0)
        m_horizontalHeader->relayout();
    if (dy != 0)
        m_verticalHeader->relayout();
}

void EncoderAngularSpeedTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A view that had no current cell may choose the first one by itself, for instance on gaining
    // focus. That step from nothing to cell 0,0 must not overwrite the calculator's speeds.
    const bool automaticFirst = !previous.isValid() && current.row() == 0 && current.column() == 0;
    if (!automaticFirst) {
        // An index outside the grid has no section: its middle speeds are 0.
        const int velocity = current.isValid() ? m_verticalHeader->sectionCenter(current.row()) : 0;
        const int angularVelocity = current.isValid() ? m_horizontalHeader->sectionCenter(current.column()) : 0;
        // Hiding the marking lets the model skip its reset, which would otherwise drop the current
        // cell and close its editor in the middle of this change.
        setCalculationSpeed(false, velocity, angularVelocity);
        emit setTableToCalclationSpeed(velocity, angularVelocity);
    }
    QTableView::currentChanged(current, previous);
}

// Ranges may have moved under both marked speeds, so their sections are looked up anew. A hidden
// calculator cell stays hidden and causes no reset.
void EncoderAngularSpeedTable::onHeaderChanged()
{
    updateZeroSpeedCell();
    if (m_model)
        m_model->setCalculationCell(m_calculationShown, m_verticalHeader->sectionOf(m_calculationVelocity),
                                    m_horizontalHeader->sectionOf(m_calculationAngularVelocity));
}

void EncoderAngularSpeedTable::onAreaComboChanged(int index)
{
    if (!m_model)
        return;
    // The chooser is open on the current cell, and its signal carries no index of its own. Without
    // a current cell row and column are -1, which the model ignores. Entry 0 is no area, entry 3
    // is area index 2.
    const QModelIndex cell = currentIndex();
    m_model->setSelectArea(cell.row(), cell.column(), index == 0 ? int(EncoderAngularSpeedTableModel::NoArea) : index - 1);
    emit encoderAreaChanged();
}

void EncoderAngularSpeedTable::emitAllChanged()
{
    emit encoderSpeedChanged();
    emit encoderAngularSpeedChanged();
    emit encoderAreaChanged();
}
