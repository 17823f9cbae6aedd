// Printing a report of 128 area picture pages (500 x 500 pictures) to PDF, beside its floor:
// the same HTML printed by a bare web view whose pictures, already scaled and encoded, come
// from memory. The page count comes from ZW_BENCH_PAGES (8 when unset, as in CI, where the
// run only shows that both paths still work; 128 for the figure).

#include "report/pdf/createpdf.h"
#include "report/pdf/pdfgenerator.h"

#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Read once and then kept, so the picture list and the page loop agree for the whole run. A
// variable that is set but holds no number gives 0, and the report is then a front page without
// picture pages.
int pictureCount()
{
    static const int count = qEnvironmentVariableIsSet("ZW_BENCH_PAGES") ? qEnvironmentVariableIntValue("ZW_BENCH_PAGES") : 8;
    return count;
}

// Qt counts pie angles in sixteenths of a degree. The red pie spans 270 degrees and starts at
// index modulo 90 degrees: index 5 starts at 16 * 5 = 80, and index 90 draws the same picture as
// index 0. Painting on a pixmap needs the application object that main creates first.
QPixmap areaPicture(int index)
{
    QPixmap picture(500, 500);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 0, 0, 150));
    painter.drawPie(QRect(20, 20, 460, 460), 16 * (index % 90), 16 * 270);
    painter.setBrush(QColor(255, 255, 0, 150));
    painter.drawPie(QRect(120, 120, 260, 260), 16 * 200, 16 * 100);
    return picture;
}

// Painted on the first call and shared by both benchmarks, so later calls cost nothing but the
// lookup.
const QVector<QPixmap> &pictures()
{
    static QVector<QPixmap> all;
    if (all.isEmpty()) {
        for (int index = 0; index < pictureCount(); ++index)
            all.append(areaPicture(index));
    }
    return all;
}

QPixmap logo()
{
    QPixmap picture(400, 120);
    picture.fill(Qt::darkBlue);
    return picture;
}

// The report as the generator writes it: front page, then one page per area picture.
void writeReport(CreatePDF &pdf)
{
    pdf.setProductName(QStringLiteral("QVR-RV 300"));
    pdf.setLogo(logo());
    pdf.writeFrontPage(false);
    // The order of calls shapes the page: addPicturePage starts it and takes the picture, the
    // heading follows on the first page alone, then comes the table, and writePictureBlock places
    // the picture last.
    for (int index = 0; index < pictures().size(); ++index) {
        pdf.addPicturePage(pictures().at(index), true);
        if (index == 0)
            pdf.writeAreasHeading();
        PdfTableRow title;
        title.header = true;
        title.cells.insert(0, QStringLiteral("Area %1").arg(index + 1));
        PdfTableRow comment;
        comment.cells.insert(0, QStringLiteral("Comment"));
        comment.cells.insert(1, QStringLiteral("Loading bay %1").arg(index + 1));
        pdf.writeTable({title, comment}, 2);
        pdf.writePictureBlock(true);
    }
}

void BM_PrintReport(benchmark::State &state)
{
    QTemporaryDir folder;
    // Paints the pictures before the timed loop, so their drawing is not part of the figure.
    pictures();
    for (auto _ : state) {
        // A new document for each iteration, because print() drops the stored area pictures.
        // Composing the HTML is therefore timed along with printing.
        CreatePDF pdf(folder.filePath(QStringLiteral("report.pdf")));
        writeReport(pdf);
        if (!pdf.print())
            state.SkipWithError("the report was not printed");
    }
}
BENCHMARK(BM_PrintReport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor's picture reply: bytes prepared beforehand.
class PreparedReply : public QNetworkReply
{
public:
    PreparedReply(QObject *parent, const QNetworkRequest &request, const QByteArray &body)
        : QNetworkReply(parent)
        , m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
        // Unbuffered, so reads go straight to readData and bytesAvailable need not count bytes
        // held by the base class.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // The zero timer puts the signals off until control is back in the event loop. The caller
        // of createRequest has the reply by then and can connect to it; signals sent from the
        // constructor would reach nobody.
        QTimer::singleShot(0, this, [this]() {
            setFinished(true);
            emit readyRead();
            emit finished();
        });
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() - m_position; }

protected:
    // Copies the next piece and moves the position on. A body of 10000 bytes read in blocks of
    // 4096 gives 4096, 4096, 1808 and then 0.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, bytesAvailable());
        if (count <= 0)
            return 0;
        std::memcpy(data, m_body.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_position = 0;
};

class PreparedAccess : public QNetworkAccessManager
{
public:
    QHash<QString, QByteArray> bodies;

protected:
    // A GET whose URL text is a key in bodies is answered from memory. Other requests, such as the
    // one for the qrc style sheet, take the normal path.
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        const auto body = bodies.constFind(request.url().toString());
        if (operation == GetOperation && body != bodies.constEnd())
            return new PreparedReply(this, request, body.value());
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

void BM_PrintBareWebView(benchmark::State &state)
{
    QTemporaryDir folder;
    QString html;
    PreparedAccess access;
    {
        // This document exists just to supply the HTML and the scaled pictures. Its cost, and that
        // of the PNG encoding, falls outside the timed loop.
        CreatePDF pdf(folder.filePath(QStringLiteral("unused.pdf")));
        writeReport(pdf);
        html = pdf.document();
        const QHash<QString, QImage> table = pdf.pictureTable();
        for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            entry.value().save(&buffer, "PNG");
            access.bodies.insert(entry.key(), bytes);
        }
    }
    for (auto _ : state) {
        QWebView view;
        // The manager is declared outside the loop and outlives each view that uses it.
        view.page()->setNetworkAccessManager(&access);
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setFontEmbeddingEnabled(true);
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setOutputFileName(folder.filePath(QStringLiteral("floor.pdf")));
        QEventLoop loop;
        bool loaded = false;
        // Connected before setHtml, so a load that finishes inside that call is still seen through
        // the flag. The quit is queued because quitting a loop that is not yet running has no
        // effect.
        QObject::connect(&view, &QWebView::loadFinished, &view, [&]() {
            loaded = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        view.setHtml(html, QUrl());
        while (!loaded)
            loop.exec();
        view.print(&printer);
    }
}
BENCHMARK(BM_PrintBareWebView)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before QApplication is constructed, which is when the platform is chosen. A
    // value already given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestProgram::ApplicationStart applicationStart;
    QApplication application(argc, argv);
    applicationStart.done();
    // Takes the benchmark flags out of argv; what remains counts as unrecognized and ends the run
    // with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
