#pragma once

#include "report/tables/reportvariabletableargs.h"

#include <QPointer>
#include <QTableView>

class ReportVariableTableModel;

// Shows a report grid at its full natural height, without scroll bars. The view deletes the
// model it shows when it goes; a model it was given and then replaced stays with its parent.
class ReportVariableTableView : public QTableView
{
    Q_OBJECT

public:
    explicit ReportVariableTableView(QWidget *parent = nullptr);
    ~ReportVariableTableView() override;

    // The model must be a ReportVariableTableModel or derived from one; any other shows nothing.
    void setModel(QAbstractItemModel *model) override;
    virtual int rowCount() const;
    ReportVariableTableModel *variableModel() const;

public slots:
    void setReportVariableArgs(const ReportVariableTableGrid &args);
    void resetHeight();

private:
    QPointer<ReportVariableTableModel> m_model;
};
