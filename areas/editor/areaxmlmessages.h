#pragma once

#include "files/xml/xmlfilehandler.h"

#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class AreaObject;
class AreaTableModel;
class QWidget;

// What the area editor page does with the results of an area XML import or export: the
// message boxes (application name as title, one OK button, the page as parent) and the
// transfer of the imported areas into the area model. The texts belong to the page.
class AreaXmlMessages
{
public:
    // "  - " lines for the corrections an import made, in the order the user reads them.
    static QStringList unsupportedLines(XmlFileHandler::AreaUnsupportErrors errors);
    // "  - " lines for the reasons an import was refused; empty for a file-format error, which
    // has a box of its own.
    static QStringList importErrorLines(XmlFileHandler::ImportFailErrors errors);

    // The box names the connected scanner only when one is connected; otherwise the imported
    // file is what the current model does not take in full.
    static void showUnsupported(QWidget *page, XmlFileHandler::AreaUnsupportErrors errors, bool scannerConnected);
    static void showImportErrors(QWidget *page, XmlFileHandler::ImportFailErrors errors);
    static void showExportFailed(QWidget *page);
    static void showImported(QWidget *page);
    static void showImportFailed(QWidget *page);
    static void showNotFound(QWidget *page);

    // Gives every row of the model the text form of the area of the same index; rows beyond the
    // end of the list stay as they are.
    static void transferAreas(AreaTableModel *model, const QVector<QSharedPointer<AreaObject>> &areas);
};
