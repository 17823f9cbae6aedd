/*
 * Flattens a table model into rows of strings by asking data() for one role per cell, so that a
 * whole grid can be compared at once. Only top-level cells are visited, and a model without rows
 * gives an empty list.
 */
#include "gridcontents.h"

#include <QAbstractItemModel>
#include <QColor>

QList<QStringList> GridContents::texts(const QAbstractItemModel &model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
        rows << cells;
    }
    return rows;
}

QList<QStringList> GridContents::colours(const QAbstractItemModel &model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QVariant colour = model.data(model.index(row, column), Qt::BackgroundRole);
            // An invalid variant is kept apart from black, which would read "#000000".
            cells << (colour.isValid() ? colour.value<QColor>().name().toUpper() : QStringLiteral("-"));
        }
        rows << cells;
    }
    return rows;
}
