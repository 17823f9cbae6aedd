#pragma once

#include "report/pdf/pdfprinter.h"

#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QPrinter>
#include <QString>
#include <QWebView>

class UrlBasedRenderer;

// Lays a report document out and prints it to an A4 PDF file. The document's pictures come
// from memory through the view's own network access (UrlBasedRenderer); scripts and plugins
// are off. Never shown. It is built into the printing library that PdfPrinterLibrary loads
// when the first report is printed; that library makes it through zwCreatePdfGenerator.
class PDFGenerator : public QWebView, public PdfPrinter
{
    Q_OBJECT
    Q_INTERFACES(PdfPrinter)
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)

public:
    // The longest wait for the document to load before the print is given up.
    static constexpr int LoadTimeLimitMs = 30000;

    explicit PDFGenerator(QWidget *parent = nullptr);
    ~PDFGenerator() override;

    QString filename() const { return m_filename; }
    // Replaces the pictures the document may show (URL text to picture).
    void setImages(const QHash<QString, QImage> &images) override;
    PDFGenerator *view() override { return this; }

    const QPrinter &printer() const { return m_printer; }
    UrlBasedRenderer *renderer() const { return m_renderer; }

    // For tests: a shorter bound of the load wait.
    void setLoadTimeLimitForTest(int milliseconds) { m_loadTimeLimitMs = milliseconds; }

public slots:
    void setFilename(const QString &filename) override;
    // Loads the document, waits for it to load (at most the time limit), prints it to the
    // file. False when the load did not end in time, the printer failed or the file is missing
    // or empty afterwards.
    bool generate(const QString &html) override;

signals:
    void filenameChanged(QString filename);

private:
    bool printDocument();

    QPrinter m_printer;
    UrlBasedRenderer *m_renderer = nullptr;
    QString m_filename;
    QEventLoop m_loop;
    bool m_loaded = false;
    int m_loadTimeLimitMs = LoadTimeLimitMs;
};

// The printing library's maker of a generator, looked up by name when it is loaded.
extern "C" Q_DECL_EXPORT QObject *zwCreatePdfGenerator();
