/*
 * Shows a report grid at a fixed height equal to the sum of its row heights. The view's own model
 * and one handed in later both pass through setModel, which ties the model's reset signal to
 * resetHeight and then triggers a reset. New cells go to the model, whose reset leads back to the
 * height calculation. The model pointer is a guarded one and reads as null once the model is gone.
 */
#include "report/tables/reportvariabletableview.h"

#include "report/tables/reportvariabletablemodel.h"
#include "report/tables/reporttablelook.h"

#include <QHeaderView>

ReportVariableTableView::ReportVariableTableView(QWidget *parent)
    : QTableView(parent)
{
    // The view is the parent, so this model is still deleted with the view if another one replaces
    // it.
    auto *own = new ReportVariableTableModel(this);
    m_model = own;
    applyReportTableLook(this);
    setModel(own);
}

ReportVariableTableView::~ReportVariableTableView()
{
    // Also deletes a model that has another parent. If that parent went first, the guarded pointer
    // is null and the delete does nothing.
    delete m_model.data();
}

void ReportVariableTableView::setModel(QAbstractItemModel *model)
{
    QAbstractItemModel *previous = this->model();
    // A replaced model must no longer resize this view. When the same model is set again its
    // connections stay, since QTableView::setModel is skipped below and would not restore them.
    if (previous && previous != model)
        disconnect(previous, nullptr, this, nullptr);
    auto *variable = qobject_cast<ReportVariableTableModel *>(model);
    m_model = variable;
    // The cast result is passed on, so a model of another type arrives here as null and clears the
    // view.
    if (previous != model)
        QTableView::setModel(variable);
    if (!variable)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Connected after QTableView::setModel, so the base view handles a reset before the heights
    // are read. The unique connection keeps the slot from running twice per reset when the same
    // model is set again.
    connect(variable, &QAbstractItemModel::modelReset, this, &ReportVariableTableView::resetHeight,
            Qt::UniqueConnection);
    // Changes no cells; the reset it signals runs resetHeight for the model just set.
    variable->resetReportVariableTableArgs();
}

ReportVariableTableModel *ReportVariableTableView::variableModel() const
{
    return m_model;
}

int ReportVariableTableView::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

void ReportVariableTableView::setReportVariableArgs(const ReportVariableTableGrid &args)
{
    if (m_model)
        m_model->setReportVariableTableArgs(args);
}

void ReportVariableTableView::resetHeight()
{
    const int rows = model() ? model()->rowCount() : 0;
    int sum = 0;
    for (int row = 0; row < rows; ++row) {
        setRowHeight(row, rowHeight(row));
        sum += rowHeight(row);
    }
    // Equal minimum and maximum fix the height: three rows of 30 pixels give 90, and an empty grid
    // gives 0.
    setMinimumHeight(sum);
    setMaximumHeight(sum);
}
