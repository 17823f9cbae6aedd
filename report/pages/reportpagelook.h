#pragma once

#include <QJsonObject>
#include <QString>

class QGroupBox;
class QWidget;
class ReportTableView;
class ReportVariableTableView;

// The look the report pages share: grey section boxes with a bold title holding white,
// frameless tables in a vertical layout of their own.
namespace ReportPageLook {

QString greyStyle();
// A profile flag: the key's value when it is a JSON bool, else the fallback.
bool profileFlag(const QJsonObject &profile, const char *key, bool fallback);
QString whiteStyle();

// A grey, bold group box with a vertical layout.
QGroupBox *sectionBox(QWidget *parent, const QString &title);
// A white, frameless report table appended to the box's layout.
ReportTableView *tableIn(QGroupBox *box);
// A white, frameless report grid appended to the box's layout.
ReportVariableTableView *gridIn(QGroupBox *box);

} // namespace ReportPageLook
