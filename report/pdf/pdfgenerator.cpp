#include "report/pdf/pdfgenerator.h"

#include "report/pdf/urlbasedrenderer.h"
#include "report/reportlogging.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWebPage>
#include <QWebSettings>

namespace {

// Whether the file ends with the end-of-file marker of a PDF, the last thing its writer puts
// there (only line ends may follow it).
bool endsWithEndOfFileMarker(const QString &path)
{
    constexpr qint64 tail = 64;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > tail && !file.seek(file.size() - tail))
        return false;
    return file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

PDFGenerator::PDFGenerator(QWidget *parent)
    : QWebView(parent)
    , m_printer(QPrinter::ScreenResolution)
    , m_renderer(new UrlBasedRenderer(this))
{
    QWebSettings::setObjectCacheCapacities(0, 0, 0);

    // A report is static: nothing in it may run.
    QWebSettings *webSettings = settings();
    webSettings->setAttribute(QWebSettings::JavascriptEnabled, false);
    webSettings->setAttribute(QWebSettings::PluginsEnabled, false);
    webSettings->setAttribute(QWebSettings::JavaEnabled, false);
    webSettings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    webSettings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    webSettings->setAttribute(QWebSettings::DnsPrefetchEnabled, false);

    m_printer.setFontEmbeddingEnabled(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setFullPage(true);
    m_printer.setPrinterName(QStringLiteral("Print to File (PDF)"));
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setCopyCount(1);

    page()->setNetworkAccessManager(m_renderer);

    connect(this, &QWebView::loadFinished, this, [this]() {
        m_loaded = true;
        // Quitting inside the engine's own signal can leave it hanging at exit.
        QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    connect(this, &QWebView::loadStarted, this, [this]() { m_loaded = false; });
}

PDFGenerator::~PDFGenerator() = default;

QObject *zwCreatePdfGenerator()
{
    return new PDFGenerator;
}

void PDFGenerator::setFilename(const QString &filename)
{
    if (filename == m_filename)
        return;
    m_filename = filename;
    m_printer.setOutputFileName(filename);
    emit filenameChanged(filename);
}

void PDFGenerator::setImages(const QHash<QString, QImage> &images)
{
    m_renderer->setImages(images);
}

bool PDFGenerator::generate(const QString &html)
{
    QWebSettings::clearMemoryCaches();
    m_loaded = false;
    setHtml(html, QUrl());
    if (!m_loaded) {
        bool expired = false;
        QTimer limit;
        limit.setSingleShot(true);
        // A coarse timer may fire up to 5 % early; the document gets its whole time.
        limit.setTimerType(Qt::PreciseTimer);
        connect(&limit, &QTimer::timeout, this, [this, &expired]() {
            expired = true;
            m_loop.quit();
        });
        limit.start(m_loadTimeLimitMs);
        while (!m_loaded && !expired)
            m_loop.exec();
        if (!m_loaded) {
            qCWarning(lcReport) << "report document did not load within" << m_loadTimeLimitMs << "ms";
            stop();
            return false;
        }
    }
    return printDocument();
}

bool PDFGenerator::printDocument()
{
    const QFileInfo before(m_filename);
    const bool existed = before.exists();
    const QDateTime modifiedBefore = before.lastModified();
    const qint64 sizeBefore = before.size();

    print(&m_printer);

    if (m_printer.printerState() == QPrinter::Error) {
        qCWarning(lcReport) << "printer failed on" << m_filename;
        return false;
    }
    const QFileInfo after(m_filename);
    if (m_filename.isEmpty() || !after.exists() || after.size() <= 0) {
        qCWarning(lcReport) << "report file not written:" << m_filename;
        return false;
    }
    // A file of the same name left from before is no proof that this print wrote it.
    if (existed && after.lastModified() == modifiedBefore && after.size() == sizeBefore) {
        qCWarning(lcReport) << "report file not rewritten:" << m_filename;
        return false;
    }
    // The printer does not tell of a write that failed on the way (a full disk): the file then
    // ends before the marker that closes every complete print.
    if (!endsWithEndOfFileMarker(m_filename)) {
        qCWarning(lcReport) << "report file cut short:" << m_filename;
        return false;
    }
    return true;
}
