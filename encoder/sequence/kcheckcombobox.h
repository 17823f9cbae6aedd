#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVector>

class CheckBoxDelegate;
class QStandardItemModel;

// The destination editor of one area sequence row: a drop-down list of checkable "Area N"
// items under a "--Select area--" placeholder, which stays the shown entry.
class KCheckComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KCheckComboBox(QWidget *parent = nullptr);
    ~KCheckComboBox() override;

    // The area ids of the checked items, in list order.
    QVector<int> checkedAreas() const;
    QVector<int> checkedAreasExcept(int ownArea) const;
    void setMaxAssign(bool enabled, int maximum);

public slots:
    void setAreaNumbers(const QVector<int> &areas);
    void setDestinationArgs(const QVector<int> &args);
    void MaxAssignCheck();

signals:
    void currentCheckStatesChanged();

private slots:
    void currentItemChanged(int index);

private:
    void appendPlaceholder();

    QPointer<QStandardItemModel> m_model;
    QPointer<CheckBoxDelegate> m_delegate;
    bool m_limited = false;
    int m_maximum = 1;
};
