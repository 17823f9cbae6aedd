#pragma once
// What a report view shows, as text to compare: a view built late against one that was given
// every call as it came.
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QStringList>
#include <QTableView>
#include <QWidget>

namespace ReportViewContents {

// Every group box's title and shown state and every table cell of a report view, in the order
// the view made them.
inline QStringList of(const QWidget *view)
{
    QStringList contents;
    for (QGroupBox *box : view->findChildren<QGroupBox *>())
        contents << QStringLiteral("box %1 '%2' %3").arg(box->objectName(), box->title(),
                                                         box->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    for (QTableView *table : view->findChildren<QTableView *>()) {
        const QAbstractItemModel *model = table->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(row, column).data().toString();
            const auto *box = qobject_cast<QGroupBox *>(table->parentWidget());
            contents << QStringLiteral("%1 '%2' row %3: %4")
                            .arg(table->parentWidget()->objectName(), box ? box->title() : QString())
                            .arg(row)
                            .arg(cells.join(QLatin1Char('|')));
        }
    }
    return contents;
}

// The value beside a title in a report view's tables, or a null string. The cells show their
// texts after a space.
inline QString valueBeside(const QWidget *view, const QString &title)
{
    for (QTableView *table : view->findChildren<QTableView *>()) {
        const QAbstractItemModel *model = table->model();
        for (int row = 0; model && row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString().trimmed() == title)
                return model->index(row, 1).data().toString().trimmed();
        }
    }
    return QString();
}

} // namespace ReportViewContents
