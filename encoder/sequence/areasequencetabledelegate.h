#pragma once

#include <QHash>
#include <QStyledItemDelegate>
#include <QVector>

// Draws the area sequence table: a centred check box in "Select all", a drop-down prompt in "To
// areas" (edited with a KCheckComboBox of the other areas) and the chosen areas as text.
class AreaSequenceTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AreaSequenceTableDelegate(QObject *parent = nullptr);
    ~AreaSequenceTableDelegate() override;

    void setMaxAssign(bool enabled, int maximum);
    // The area ids a row's editor offers: every row's area but the row's own, ascending.
    QVector<int> selectableAreas(int row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    void setAreaIdHash(const QHash<int, int> &hash);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QHash<int, int> m_areaIds;
    bool m_limited = false;
    int m_maximum = 1;
};
