/*
 * Declares the item delegate that supplies the velocity table's cell editors. It holds editing
 * bounds, not the speeds, which are read and written through the model during an edit. Because the
 * bounds are kept per row apart from the model, a change of the model's row count has to be
 * matched here through setRowCount or setSpeedArgs.
 */
#pragma once

#include <QPair>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVector>

// Edits the velocity table: spin boxes limited per row for the two velocities and an area
// chooser for the area, which reaches the table as soon as its choice changes.
class EncoderSpeedTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(int minSpeed READ minSpeed WRITE setMinSpeed NOTIFY minSpeedChanged)
    Q_PROPERTY(int maxSpeed READ maxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)

public:
    using SpeedMinMax = QPair<int, int>;
    using RowLimits = QPair<SpeedMinMax, SpeedMinMax>;

    explicit EncoderSpeedTableDelegate(QObject *parent = nullptr);
    ~EncoderSpeedTableDelegate() override;

    int areaCount() const { return m_areaCount; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    // A row's editing limits; a row without limits answers minSpeed and maxSpeed.
    int fromSpeedMin(int row) const;
    int fromSpeedMax(int row) const;
    int toSpeedMin(int row) const;
    int toSpeedMax(int row) const;
    // The number of rows that have limits, which follows setRowCount and setSpeedArgs and not the
    // model.
    int limitRowCount() const { return m_limits.size(); }

    bool eventFilter(QObject *object, QEvent *event) override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    void setSpeedArgs(const QVector<RowLimits> &args);
    void setSpeedRange(int minimum, int maximum);
    void setRowCount(int count);
    void setAreaCount(int count);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setFromSpeedMin(int row, int minimum);
    void setFromSpeedMax(int row, int maximum);
    void setFromSpeedRange(int row, int minimum, int maximum);
    void setToSpeedMin(int row, int minimum);
    void setToSpeedMax(int row, int maximum);
    void setToSpeedRange(int row, int minimum, int maximum);
    void setAreaComments(const QStringList &comments);

signals:
    void areaCountChanged(int count);
    void minSpeedChanged(int speed);
    void maxSpeedChanged(int speed);
    // Relayed from an area chooser when its index changes, separately from the write in
    // setModelData; the index is zero-based.
    void areaComboChanged(int index);

private:
    bool isRow(int row) const { return row >= 0 && row < m_limits.size(); }

    int m_areaCount = 0;
    // These two answer for rows without limits and seed the rows that setRowCount adds.
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    // One entry per row: first bounds the from speed, second the to speed, each as minimum and
    // maximum. With ((-2000, 10), (0, 50)) the from may be edited between -2000 and 10 and the to
    // between 0 and 50.
    QVector<RowLimits> m_limits;
    QStringList m_areaComments;
};
