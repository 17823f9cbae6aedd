/*
 * Resolves the printing library's factory function by name, keeps its address for later calls and
 * makes each new printer through it.
 */
#include "report/pdf/pdfprinterlibrary.h"

#include "report/reportlogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QObject>

namespace {

using CreateGenerator = QObject *(*)();

// The library's maker of printers; loaded once, tried again after a failed load.
CreateGenerator generatorMaker()
{
    static CreateGenerator create = nullptr;
    if (create)
        return create;
    // Destroying this local QLibrary does not unload the library, so the address kept in the
    // static stays valid after the return.
    QLibrary library(PdfPrinterLibrary::fileName());
    create = reinterpret_cast<CreateGenerator>(library.resolve("zwCreatePdfGenerator"));
    if (!create)
        qCWarning(lcReport) << "The report printer cannot be loaded:" << library.errorString();
    return create;
}

} // namespace

QObject *PdfPrinterLibrary::createGenerator()
{
    const CreateGenerator create = generatorMaker();
    return create ? create() : nullptr;
}

QString PdfPrinterLibrary::fileName()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ZW_PDF_PRINTER_LIBRARY));
}
