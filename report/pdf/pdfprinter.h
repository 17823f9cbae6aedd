#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QtPlugin>

class PDFGenerator;

// What a report document needs of the view that prints it. The view lives in a library of its
// own (see PdfPrinterLibrary), loaded when the first report is printed, so that a start of the
// application does not load the web engine behind it.
class PdfPrinter
{
public:
    virtual PDFGenerator *view() = 0;
    virtual void setFilename(const QString &filename) = 0;
    virtual void setImages(const QHash<QString, QImage> &images) = 0;
    // Lays the document out and prints it; false when the file was not written.
    virtual bool generate(const QString &html) = 0;

protected:
    ~PdfPrinter() = default;
};

#define PdfPrinter_iid "org.qvr.zonewright.PdfPrinter"
Q_DECLARE_INTERFACE(PdfPrinter, PdfPrinter_iid)
