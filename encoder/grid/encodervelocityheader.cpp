/*
 * Keeps a list of editable cells on top of the header's sections and lets a checker chosen by the
 * sort order correct them. An edit in a cell, a new section count and new ranges all end in
 * runChangeHandling, which adjusts the sections, marks band errors if asked, places the cells and
 * emits dataChanged. The checker works back on the cells through the section accessors, where an
 * index without a cell reads as 0 and ignores writes.
 */
#include "encoder/grid/encodervelocityheader.h"

#include "encoder/grid/abstractencoderheaderstablemodel.h"
#include "encoder/grid/encoderheaderstable.h"
#include "encoder/grid/encoderheaderstabledelegate.h"
#include "encoder/speeds/abstractencoderspeedtablechecker.h"

EncoderVelocityHeader::EncoderVelocityHeader(Qt::Orientation orientation, int sortOrder, QWidget *parent)
    : QHeaderView(orientation, parent)
    , m_sortOrder(sortOrder)
{
    setSectionResizeMode(QHeaderView::Fixed);
    // Sections as large as the cells on top of them.
    const QSize cell = EncoderHeadersTable::parentlessSize(orientation);
    setDefaultSectionSize(orientation == Qt::Horizontal ? cell.width() : cell.height());
    if (orientation == Qt::Horizontal)
        setFixedHeight(cell.height());
    else
        setFixedWidth(cell.width());
    connect(this, &QHeaderView::sectionResized, this, &EncoderVelocityHeader::onSectionResized);
    connect(this, &QHeaderView::sectionMoved, this, &EncoderVelocityHeader::onSectionMoved);
    m_checker = AbstractEncoderSpeedTableChecker::create(sortOrder, this);
}

EncoderVelocityHeader::~EncoderVelocityHeader()
{
    // Cut first, so that a cell being deleted cannot start a change pass on a header that is going
    // away. The cells are deleted here, while the list and the checker still exist, and not later
    // as children.
    for (EncoderHeadersTable *cell : qAsConst(m_cells))
        disconnect(cell, nullptr, this, nullptr);
    qDeleteAll(m_cells);
    m_cells.clear();
    delete m_checker;
    m_checker = nullptr;
}

void EncoderVelocityHeader::setSpeedRange(const int &minimum, const int &maximum)
{
    m_checker->setSpeedRange(minimum, maximum);
}

void EncoderVelocityHeader::setMinimumSpeed(int minimum)
{
    m_checker->setMinimumSpeed(minimum);
}

void EncoderVelocityHeader::setMaximumSpeed(int maximum)
{
    m_checker->setMaximumSpeed(maximum);
}

// Only stores the band; the next runChangeHandling applies it.
void EncoderVelocityHeader::setBandCheck(bool on, const int &low, const int &high)
{
    m_bandCheck = on;
    m_bandLow = low;
    m_bandHigh = high;
}

// New cells start with the whole speed range, and splitSections then gets the old count to tell
// them from the existing ones. Going from 2 to 4 sections appends two cells and passes 2.
void EncoderVelocityHeader::setSectionCount(const int &count)
{
    if (count == m_count)
        return;
    const int oldCount = m_count;
    m_count = count;
    if (m_cells.size() < count) {
        int minimum = 0;
        int maximum = 0;
        m_checker->speedRange(&minimum, &maximum);
        while (m_cells.size() < count) {
            // With limits -100 and 100, an ascending cell runs from -100 to 100 and a descending
            // one from 100 to -100.
            if (m_sortOrder != 0)
                m_cells.append(createCell(maximum, minimum));
            else
                m_cells.append(createCell(minimum, maximum));
        }
        m_checker->splitSections(*this, oldCount);
        m_checker->updateEditableCells(*this);
    } else {
        // Sections are dropped from the end. qMax stops a negative count from taking cells out of
        // an empty list.
        while (m_cells.size() > qMax(0, count))
            delete m_cells.takeLast();
    }
    runChangeHandling();
}

void EncoderVelocityHeader::setSpeeds(const QVector<EncoderSpeedArgs> &ranges)
{
    m_count = ranges.size();
    // Removing from the front loses nothing, as the cells left are rewritten from range 0 on: with
    // 5 cells and 3 ranges, two go and three are refilled.
    while (m_cells.size() > ranges.size())
        delete m_cells.takeFirst();
    for (int i = 0; i < m_cells.size(); ++i) {
        // Suppressed, or each write would run the checker over half-replaced ranges; one pass
        // follows at the end.
        m_cells.at(i)->setFromSpeed(ranges.at(i).fromSpeed, true);
        m_cells.at(i)->setToSpeed(ranges.at(i).toSpeed, true);
    }
    for (int i = m_cells.size(); i < ranges.size(); ++i)
        m_cells.append(createCell(ranges.at(i).fromSpeed, ranges.at(i).toSpeed));
    m_checker->updateEditableCells(*this);
    runChangeHandling();
}

QVector<EncoderSpeedArgs> EncoderVelocityHeader::speeds() const
{
    QVector<EncoderSpeedArgs> result;
    result.reserve(m_cells.size());
    for (EncoderHeadersTable *cell : m_cells)
        result.append(EncoderSpeedArgs(cell->fromSpeed(), cell->toSpeed(), 0));
    return result;
}

int EncoderVelocityHeader::sectionOf(const int &speed) const
{
    return m_checker->sectionOf(*this, speed);
}

int EncoderVelocityHeader::sectionCenter(const int &section) const
{
    if (section < 0 || section >= m_cells.size())
        return 0;
    const EncoderHeadersTable *cell = m_cells.at(section);
    // The sum is made in 64 bits because two large int speeds can overflow int. From 10 to 15
    // gives 25 / 2 = 12.
    return (qint64(cell->fromSpeed()) + qint64(cell->toSpeed())) / 2;
}

void EncoderVelocityHeader::relayout()
{
    updateCellGeometries();
}

EncoderHeadersTable *EncoderVelocityHeader::cell(int section) const
{
    return section >= 0 && section < m_cells.size() ? m_cells.at(section) : nullptr;
}

int EncoderVelocityHeader::sectionCount() const
{
    // Counts the cells that exist, not m_count, so the checker is never sent to a section without
    // a cell.
    return m_cells.size();
}

int EncoderVelocityHeader::fromSpeed(int section) const
{
    const EncoderHeadersTable *c = cell(section);
    return c ? c->fromSpeed() : 0;
}

int EncoderVelocityHeader::toSpeed(int section) const
{
    const EncoderHeadersTable *c = cell(section);
    return c ? c->toSpeed() : 0;
}

// notify is the opposite of the cell's suppress flag. A notified change can come back through
// onSpeedChanged and start another pass.
void EncoderVelocityHeader::setFromSpeed(int section, int value, bool notify)
{
    if (EncoderHeadersTable *c = cell(section))
        c->setFromSpeed(value, !notify);
}

void EncoderVelocityHeader::setToSpeed(int section, int value, bool notify)
{
    if (EncoderHeadersTable *c = cell(section))
        c->setToSpeed(value, !notify);
}

void EncoderVelocityHeader::setFromRange(int section, int minimum, int maximum)
{
    if (EncoderHeadersTable *c = cell(section)) {
        c->setFromMinimum(minimum);
        c->setFromMaximum(maximum);
    }
}

void EncoderVelocityHeader::setToRange(int section, int minimum, int maximum)
{
    if (EncoderHeadersTable *c = cell(section)) {
        c->setToMinimum(minimum);
        c->setToMaximum(maximum);
    }
}

void EncoderVelocityHeader::setFromEditable(int section, bool editable)
{
    if (EncoderHeadersTable *c = cell(section))
        c->setFromEditable(editable);
}

void EncoderVelocityHeader::setToEditable(int section, bool editable)
{
    if (EncoderHeadersTable *c = cell(section))
        c->setToEditable(editable);
}

void EncoderVelocityHeader::setFromError(int section, bool error)
{
    if (EncoderHeadersTable *c = cell(section))
        c->setFromError(error);
}

void EncoderVelocityHeader::setToError(int section, bool error)
{
    if (EncoderHeadersTable *c = cell(section))
        c->setToError(error);
}

void EncoderVelocityHeader::showEvent(QShowEvent *event)
{
    updateCellGeometries();
    QHeaderView::showEvent(event);
}

void EncoderVelocityHeader::onSpeedChanged()
{
    runChangeHandling();
}

void EncoderVelocityHeader::onSectionResized(int logicalIndex, int, int)
{
    // Sections before the resized one keep their place, so placing starts at its visual position.
    updateCellGeometries(visualIndex(logicalIndex));
}

void EncoderVelocityHeader::onSectionMoved(int, int oldVisualIndex, int newVisualIndex)
{
    // A move from 5 to 2 shifts everything from visual position 2 on, hence the smaller index.
    updateCellGeometries(qMin(oldVisualIndex, newVisualIndex));
}

EncoderHeadersTable *EncoderVelocityHeader::createCell(int from, int to)
{
    auto *cell = new EncoderHeadersTable(orientation(), this);
    // The values are set before the connection is made, so they start no pass while the cell is
    // not yet in m_cells; the caller runs the pass afterwards.
    cell->setFromSpeed(from, false);
    cell->setToSpeed(to, false);
    connect(cell, &EncoderHeadersTable::speedChanged, this, &EncoderVelocityHeader::onSpeedChanged);
    return cell;
}

void EncoderVelocityHeader::runChangeHandling()
{
    // Adjusting comes first so that the band check judges the corrected speeds, and dataChanged
    // comes last so that listeners read final ranges.
    m_checker->adjustSections(*this, 0);
    if (m_bandCheck)
        m_checker->markBandErrors(*this, m_bandLow, m_bandHigh);
    updateCellGeometries();
    emit dataChanged();
}

void EncoderVelocityHeader::updateCellGeometries(int firstVisual)
{
    // Counts the view's own sections, which come from its model; cells beyond them are not placed.
    const int sections = count();
    for (int visual = qMax(0, firstVisual); visual < sections; ++visual) {
        const int logical = logicalIndex(visual);
        EncoderHeadersTable *c = cell(logical);
        if (!c)
            continue;
        // The position is relative to the viewport and changes with scrolling, after which
        // relayout puts the cells right.
        const int position = sectionViewportPosition(logical);
        if (orientation() == Qt::Horizontal)
            c->move(position, 0);
        else
            c->move(0, position);
        c->show();
        c->viewport()->update();
    }
    fixThickness();
}

void EncoderVelocityHeader::fixThickness()
{
    // Without cells the thickness set before stays.
    if (m_cells.isEmpty())
        return;
    if (orientation() == Qt::Horizontal)
        setFixedHeight(m_cells.first()->height());
    else
        setFixedWidth(m_cells.first()->width());
}
