#pragma once

#include <QPointer>
#include <QTableView>

#include <optional>

class ReportTableModel;

// Shows a report table at its full natural height, never scrolling: after every change of the
// row count the view fixes its minimum and maximum height to the sum of its row heights and
// announces it, so that a page can stack many tables and size its containers to them. A view
// that waits hidden fits its rows when it is shown: they are measured in the font it shows them in.
class ReportTableView : public QTableView
{
    Q_OBJECT

public:
    explicit ReportTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // After the rows were laid out anew (sized to their contents in the view's final font, or
    // to titles of another language) the view takes their height again.
    void doItemsLayout() override;
    // The title column as wide as its widest title drawn, plus the margins the item delegate
    // keeps around its text, so that no title is elided.
    int sizeHintForColumn(int column) const override;
    virtual int rowCount() const;

    // The view's own model, whatever setModel was given later.
    ReportTableModel *reportModel() const;
    bool isBigTitle() const { return m_bigTitle; }

    void clear();
    QString value(int row) const;
    QString keyValue(int key) const;

public slots:
    void updateTitle(int row, const QString &title);
    void keyUpdateTitle(int key, const QString &title);
    void updateValue(int row, const QString &value);
    void keyUpdateValue(int key, const QString &value);
    void update(int row, const QString &title, const QString &value);
    void keyUpdate(int key, const QString &title, const QString &value);
    void append(const QString &title, const QString &value = QString());
    void keyAppend(int key, const QString &title, const QString &value = QString());
    void setRowCount(int count);
    void setWidth(int width);
    void setRowDisabled(int row);
    void setHeight(int height);
    void resetHeight();
    void setBigTitle(bool big);

signals:
    void rowsResized();

protected:
    void updateGeometries() override;
    void showEvent(QShowEvent *event) override;

private slots:
    void recalculateSizes();
    void resizeRows(const QModelIndex &parent, int first, int last);
    void followRowHeights();

private:
    // The height a big title row takes, whatever its contents.
    static constexpr int BigTitleHeight = 39;

    // A fit asked for while the view was hidden: the first row to take its height again, and
    // the big title flag of the last fit that applied it.
    struct PendingFit
    {
        int first = 0;
        bool bigTitleRule = false;
        bool bigTitle = false;
    };

    void fitHeight(int first, bool bigTitleRule);
    void fitRows(int first, bool bigTitleRule);
    void fitPendingRows();
    void applyBigTitle();

    QPointer<ReportTableModel> m_model;
    bool m_bigTitle = false;
    bool m_fitting = false;
    // The sum of the row heights the view last took; -1 before the first fit.
    int m_rowsHeight = -1;
    std::optional<PendingFit> m_pendingFit;
};
