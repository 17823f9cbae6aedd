/*
 * Holds the limits that createEditor puts on the spin boxes and passes the end of an edit on as a
 * signal. The setters only store a value, so they have to run before an editor opens if that
 * editor is to obey them.
 */
#pragma once

#include <QStyledItemDelegate>

// Edits the from and to part of a header section with spin boxes limited to the ranges the
// header's checker gives.
class EncoderHeadersTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EncoderHeadersTableDelegate(QObject *parent = nullptr);
    ~EncoderHeadersTableDelegate() override;

    bool eventFilter(QObject *object, QEvent *event) override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    int fromMinimum() const { return m_fromMinimum; }
    int fromMaximum() const { return m_fromMaximum; }
    int toMinimum() const { return m_toMinimum; }
    int toMaximum() const { return m_toMaximum; }
    void setFromMinimum(int value) { m_fromMinimum = value; }
    void setFromMaximum(int value) { m_fromMaximum = value; }
    void setToMinimum(int value) { m_toMinimum = value; }
    void setToMaximum(int value) { m_toMaximum = value; }

signals:
    // Relayed from each spin box createEditor makes, so it also comes when a box loses the focus.
    void editingFinished();

private:
    // Until the setters run, both ranges are 0 to 0 and a spin box accepts only 0.
    int m_fromMinimum = 0;
    int m_fromMaximum = 0;
    int m_toMinimum = 0;
    int m_toMaximum = 0;
};
