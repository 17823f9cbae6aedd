#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVector>

// A two-column title/value table of a report page, one setting per row. Rows are addressed by
// position or by a key of the page's choosing. Keys and disabled marks stay when rows are cut
// off (only clear() drops them), so every lookup checks its row against the current count.
class ReportTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor NOTIFY titleColorChanged)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)

public:
    explicit ReportTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Rows are inserted at 0..rowCount only; anything else, or no rows, returns false.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    QColor titleColor() const { return m_titleColor; }
    int maxWidth() const { return m_maxWidth; }

    QString title(int row) const;
    QString value(int row) const;
    QString keyValue(int key) const;
    bool isRowDisabled(int row) const;
    // The single-line size of the widest title line, in the table's font (Arial 12).
    QSize titleSizeHint() const;

public slots:
    void setRowCount(int count);
    void updateTitle(int row, const QString &title);
    void keyUpdateTitle(int key, const QString &title);
    void updateValue(int row, const QString &value);
    void keyUpdateValue(int key, const QString &value);
    void update(int row, const QString &title, const QString &value);
    void keyUpdate(int key, const QString &title, const QString &value);
    void append(const QString &title, const QString &value);
    void keyAppend(int key, const QString &title, const QString &value);
    void clear();
    void setTitleColor(const QColor &titleColor);
    void setMaxWidth(int maxWidth);
    void setRowDisabled(int row);

signals:
    void titleColorChanged(QColor titleColor);
    void maxWidthChanged(int maxWidth);

private:
    bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    int keyRow(int key) const;

    QVector<QPair<QString, QString>> m_rows;
    QColor m_titleColor;
    QFont m_font;
    int m_maxWidth = 50;
    QHash<int, bool> m_disabledRows;
    QHash<int, int> m_keyRows;
};
