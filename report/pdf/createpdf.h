#pragma once

#include "report/pdf/pdftable.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class PDFGenerator;
class PdfPrinter;

// Writes the HTML document of a project report, piece by piece in document order, and prints
// it to a PDF file. Every text handed in (cells, titles, anchors, product name, update times)
// is escaped here, so callers pass raw texts; only attribute texts (openTable, writeRow) are
// markup by nature and come from code.
class CreatePDF
{
public:
    explicit CreatePDF(const QString &filename);
    virtual ~CreatePDF();

    CreatePDF(const CreatePDF &) = delete;
    CreatePDF &operator=(const CreatePDF &) = delete;

    void setProductName(const QString &name);
    void setLogo(const QPixmap &logo);

    void writeFrontPage(bool projectDataOnly);
    void pageBreak();
    void heading(const QString &anchor, const QString &title);
    void writeSectionTitle(const QString &title);
    QString sectionNumber(const int &chapter, const int &sub) const;

    void openTable(const QString &attributes);
    void writeRow(const QStringList &cells, const QString &attributes, int totalWidth);
    void writeTable(const PdfTable &table, int columns);

    void writeGeneralChapters(const PdfTable &applicationInfo, const PdfTable &generalSettings);
    void writeFunctionChapter(const PdfTable &table);
    void writeEdmSection(const PdfTable &table, int sub, int chapter);
    void writeInterlockSection(const PdfTable &table, int sub, int chapter);
    void writeMutingSection(const PdfTable &table, int sub, int chapter);
    void writeAreaSequenceSection(const PdfTable &table, int sub, int chapter);
    void writeMasterSlaveSection(const PdfTable &table, int sub, int chapter);
    void writeContinuationTable(const PdfTable &table);
    void writeEncoderInputHeading(int sub, int chapter);
    void writeReferenceMonitorSection(const PdfTable &table, const QPixmap &picture, bool areaPicture,
                                      int sub, int chapter);
    // The heading over the area pages (chapter 3, "Areas"), written before the first of them.
    void writeAreasHeading();

    void addPicturePage(const QPixmap &picture, bool areaPicture);
    void writePictureBlock(bool areaPicture);

    void writeErrorLogChapter(const PdfTable &ramErrors, const PdfTable &flashErrors,
                              const QString &updateTime);
    void writeDetectionLogPage(int index, const PdfTable &table, const QString &updateTime);
    void writeNoDetectionLogPage(const PdfTable &table, const QString &updateTime);

    // Prints the document to the file; false when the printing failed (see PDFGenerator).
    bool print();

    // The body written so far, and the whole document as it is printed.
    QString body() const { return m_body; }
    QString document() const;
    // The pictures the document refers to, by URL: the logo at full size, the reference and
    // the area pictures at half size. The reference is there even without a picture.
    QHash<QString, QImage> pictureTable() const;
    PDFGenerator *generator() const;

    static QString escaped(const QString &text);

private:
    void writeHeadingHtml(const QString &anchor, const QString &titleHtml);
    void writeSubSection(const QString &anchor, const QString &title, const PdfTable &table, int sub,
                         int chapter);
    QString subSectionTitle(const QString &title, int sub, int chapter) const;
    void writeLogoBlock();
    void writeTableRows(const PdfTable &table, int columns, const QString &openTag, bool closeGroupOnEnd);
    void writeErrorRows(const PdfTable &table);
    void writeCentredTable(const PdfTable &table);
    void writeUpdateTime(const QString &updateTime);
    void writeAreaLegend();
    QString legendCell(const QString &kind, const QString &label) const;

    QString m_filename;
    QString m_body;
    QString m_headerColor;
    QString m_productName;
    QPixmap m_logo;
    QVector<QPixmap> m_areaPictures;
    QPixmap m_referencePicture;
    QHash<QString, QString> m_legendColors;
    // The printer's view, made when the document is, and the same object as its printer.
    QPointer<QObject> m_generator;
    PdfPrinter *m_printer = nullptr;
};
