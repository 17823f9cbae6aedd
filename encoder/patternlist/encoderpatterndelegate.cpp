#include "encoder/patternlist/encoderpatterndelegate.h"

EncoderPatternDelegate::EncoderPatternDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

EncoderPatternDelegate::~EncoderPatternDelegate() = default;

QSize EncoderPatternDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    return index.data(Qt::SizeHintRole).toSize();
}
