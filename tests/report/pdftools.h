#pragma once

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads a printed PDF back through poppler-utils (pdfinfo, pdftotext, pdffonts, pdfimages),
// independently of the code that wrote it. Every function leaves its error text in error().
namespace PdfTools {

struct Font
{
    QString name;
    bool embedded = false;
};

// Pages, -1 when the file cannot be read.
int pageCount(const QString &file);
// The size of the first page in points.
QSizeF pageSize(const QString &file);
// The text of the pages (1-based, inclusive) in layout order; all pages for 0, 0.
QString text(const QString &file, int firstPage = 0, int lastPage = 0);
QList<Font> fonts(const QString &file);
// The pixel sizes of the pictures, one entry per picture drawn.
QList<QSize> images(const QString &file);

QString error();

} // namespace PdfTools
