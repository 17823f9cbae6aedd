#pragma once

#include <QTableView>

// The read-only list of encoder patterns; picking an entry reports its row.
class EncoderPatternTable : public QTableView
{
    Q_OBJECT

public:
    explicit EncoderPatternTable(QWidget *parent = nullptr);
    ~EncoderPatternTable() override;

    void setModel(QAbstractItemModel *model) override;

public slots:
    // A row not below the row count is ignored; a negative one clears the current row.
    void setCurrentSelectedIndex(int current);

signals:
    void currentSelectionChanged(int current);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateFixedWidth();
    void resizeSections();
    void onColumnsInserted(const QModelIndex &parent, int first, int last);
    void onRowsInserted(const QModelIndex &parent, int first, int last);
};
