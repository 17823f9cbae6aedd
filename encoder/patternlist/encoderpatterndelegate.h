#pragma once

#include <QStyledItemDelegate>

// Sizes each pattern entry from the model's size hint (two lines), taller where the view's
// font needs it.
class EncoderPatternDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EncoderPatternDelegate(QObject *parent = nullptr);
    ~EncoderPatternDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
