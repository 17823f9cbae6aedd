#pragma once

#include <QString>

class QObject;

// The library that holds the report printer (PDFGenerator and the network access that feeds it
// pictures) and the web engine it needs. It is loaded from the program's own folder when the
// first report document is made, and then stays loaded.
class PdfPrinterLibrary
{
public:
    // A new printer (a PDFGenerator, see PdfPrinter), or nullptr when the library cannot be
    // loaded; the caller owns it.
    static QObject *createGenerator();
    // The library's file: beside the program, under the name the build gave it.
    static QString fileName();
};
