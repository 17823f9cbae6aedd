#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// Edits a grid cell with an area chooser whose first entry "--" means no area; the choice
// reaches the grid as soon as it changes.
class EncoderAngularSpeedTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)

public:
    explicit EncoderAngularSpeedTableDelegate(QObject *parent = nullptr);
    ~EncoderAngularSpeedTableDelegate() override;

    int areaCount() const { return m_areaCount; }

    bool eventFilter(QObject *object, QEvent *event) override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    void setAreaCount(int areaCount);
    void setAreaComments(const QStringList &comments);

signals:
    void areaCountChanged(int areaCount);
    void areaComboChanged(int index);

private:
    QStringList m_areaComments;
    int m_areaCount = 0;
};
