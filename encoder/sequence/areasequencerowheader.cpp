/*
 * Saves repeated measuring of row titles by remembering each size under the title's text.
 * sectionSizeFromContents fills the store and answers from it, while event empties it when the
 * look of the header may have changed. Rows with the same title share one entry, so a size may be
 * stored only if it depends on nothing but the title.
 */
#include "encoder/sequence/areasequencerowheader.h"

#include <QEvent>

AreaSequenceRowHeader::AreaSequenceRowHeader(QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
    // As the table view's own row header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

bool AreaSequenceRowHeader::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ScreenChangeInternal:
        // Emptied before the base class handles the event, so a layout it starts measures afresh.
        m_titleSizes.clear();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

QSize AreaSequenceRowHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *titles = model();
    // In these cases the size depends on more than the text, so the store is neither read nor
    // filled.
    if (!titles || isSortIndicatorShown()
        || titles->headerData(logicalIndex, orientation(), Qt::SizeHintRole).isValid()
        || titles->headerData(logicalIndex, orientation(), Qt::FontRole).isValid()
        || titles->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // Polished first, as the measure does: the style's font and margins apply.
    ensurePolished();
    const QString title = titles->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    auto known = m_titleSizes.constFind(title);
    if (known != m_titleSizes.constEnd())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_titleSizes.insert(title, size);
    return size;
}
