#pragma once

#include <QPointF>
#include <QWidget>

class MultiLineTableModel;
class QGroupBox;
class QPushButton;
class QTableView;

// Numeric input of a polyline as a table of user points. Every opening starts with an empty
// table; "Set" sends one line per segment, in order and in canvas coordinates, as the
// polyline tool does, and closes the form.
class MultiLineDrawForm : public QWidget
{
    Q_OBJECT

public:
    explicit MultiLineDrawForm(QWidget *parent = nullptr);
    ~MultiLineDrawForm() override;

    // The table keeps its points within range of the origin; the same range again changes
    // nothing.
    void setMaxRange(int range);
    MultiLineTableModel *model() const;

signals:
    void lineReady(QPointF start, QPointF end);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void okButtonClicked();

private:
    void retranslate();

    int m_maxRange = 20000;
    QGroupBox *m_groupBox = nullptr;
    QTableView *m_tableView = nullptr;
    MultiLineTableModel *m_model = nullptr;
    QPushButton *m_okButton = nullptr;
};
