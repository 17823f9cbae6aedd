#pragma once

#include <QList>
#include <QStringList>

class QAbstractItemModel;

// What a table model shows, cell by cell and row by row, read through its data() roles.
namespace GridContents {

QList<QStringList> texts(const QAbstractItemModel &model);
// Background colours as "#rrggbb" (upper-case hex digits); "-" for a cell without one.
QList<QStringList> colours(const QAbstractItemModel &model);

} // namespace GridContents
