#include "encoder/patternlist/encoderpatterndelegate.h"

#include <QApplication>
#include <QStyle>

EncoderPatternDelegate::EncoderPatternDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

EncoderPatternDelegate::~EncoderPatternDelegate() = default;

QSize EncoderPatternDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QSize hint = index.data(Qt::SizeHintRole).toSize();
    // The model measures an entry in a font of its own; the view draws the two lines in its
    // font, whose script (Chinese, Japanese) may need taller lines: the entry gets their height.
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // The two lines as the model breaks them: the list's width is made for them.
    item.features &= ~QStyleOptionViewItem::WrapText;
    const QWidget *view = item.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    const QSize text = style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), view);
    hint.setHeight(qMax(hint.height(), text.height()));
    return hint;
}
