/*
 * Configures a view through its setters, its two headers and its palette, keeping no state and
 * needing no model, so it can run before one is set.
 */
#include "report/tables/reporttablelook.h"

#include <QHeaderView>
#include <QTableView>

void applyReportTableLook(QTableView *view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setWordWrap(true);
    QPalette colours = view->palette();
    // palette() hands out a copy here, so the inactive highlight takes the active colour only once
    // setPalette() stores it back.
    colours.setBrush(QPalette::Inactive, QPalette::Highlight,
                     QBrush(colours.color(QPalette::Active, QPalette::Highlight), Qt::SolidPattern));
    view->setPalette(colours);
    view->setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
}
