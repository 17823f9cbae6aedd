/*
 * Gives report pages one look and reads their yes-or-no profile settings. A page makes a section
 * box first, then puts tables or grids into it.
 */
#include "report/pages/reportpagelook.h"

#include "report/tables/reporttableview.h"
#include "report/tables/reportvariabletableview.h"

#include <QFont>
#include <QGroupBox>
#include <QVBoxLayout>

namespace ReportPageLook {

bool profileFlag(const QJsonObject &profile, const char *key, bool fallback)
{
    // A missing key or another type, such as the number 1 or the text "true", yields the fallback.
    const QJsonValue value = profile.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

QString greyStyle()
{
    return QStringLiteral("background-color: rgb(226, 226, 226);");
}

QString whiteStyle()
{
    return QStringLiteral("background-color: rgb(255, 255, 255);");
}

QGroupBox *sectionBox(QWidget *parent, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    QFont font = box->font();
    font.setBold(true);
    font.setWeight(75);
    box->setFont(font);
    box->setStyleSheet(greyStyle());
    // The layout installs itself on the box, which then owns it; tableIn() and gridIn() use
    // box->layout() unchecked and need it.
    new QVBoxLayout(box);
    return box;
}

ReportTableView *tableIn(QGroupBox *box)
{
    auto *table = new ReportTableView(box);
    table->setStyleSheet(whiteStyle());
    table->setFrameShape(QFrame::NoFrame);
    box->layout()->addWidget(table);
    return table;
}

ReportVariableTableView *gridIn(QGroupBox *box)
{
    auto *grid = new ReportVariableTableView(box);
    grid->setStyleSheet(whiteStyle());
    grid->setFrameShape(QFrame::NoFrame);
    box->layout()->addWidget(grid);
    return grid;
}

} // namespace ReportPageLook
