// Printing report documents to PDF through the web view under the offscreen platform,
// checked by reading the files back with poppler-utils.

#include "connectionwatch.h"
#include "model/definitions/pluginsmanager.h"
#include "pdftools.h"
#include "report/pdf/createpdf.h"
#include "report/pdf/pdfgenerator.h"
#include "report/pdf/urlbasedrenderer.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <QWebSettings>
#include <QtTest>

namespace {

QPixmap areaPicture(const QColor &colour)
{
    QPixmap picture(500, 500);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(50, 50, 400, 400));
    return picture;
}

QPixmap logoPicture()
{
    QPixmap logo(160, 48);
    logo.fill(Qt::darkBlue);
    return logo;
}

PdfTableRow cellsRow(const QStringList &cells, bool header = false)
{
    PdfTableRow row;
    for (int column = 0; column < cells.size(); ++column)
        row.cells.insert(column, cells.at(column));
    row.header = header;
    return row;
}

int countOf(const QList<QSize> &sizes, const QSize &size)
{
    int count = 0;
    for (const QSize &each : sizes)
        count += each == size ? 1 : 0;
    return count;
}

// Occupies every thread of the global pool until released: pictures handed to the pool are
// then never encoded.
class PoolBlocker
{
public:
    PoolBlocker()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int index = 0; index < m_threads; ++index) {
            QThreadPool::globalInstance()->start([this]() {
                m_started.release();
                m_release.acquire();
            });
        }
        m_started.acquire(m_threads);
    }
    ~PoolBlocker()
    {
        m_release.release(m_threads);
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_release;
};

} // namespace

class TestPdfGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void printerIsSetUpForA4Pdf();
    void filenameChangesOnlyWhenDifferent();
    void frontPageAndThreePicturePagesPrintFourA4Pages();
    void markupInTextsPrintsAsText();
    void loadFinishedInsideSetHtmlEntersNoLoop();
    void pictureLoadRunsTheWaitLoop();
    void replyThatNeverFinishesEndsByTheBound();
    void unwritableTargetGivesFalse_data();
    void unwritableTargetGivesFalse();
    void earlierReportIsReplaced();
    void scriptsDoNotRun();
    void nothingReachesTheNetwork();

private:
    QString target(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

void TestPdfGenerator::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

void TestPdfGenerator::init()
{
    QThreadPool::globalInstance()->waitForDone();
}

void TestPdfGenerator::printerIsSetUpForA4Pdf()
{
    PDFGenerator generator;
    const QPrinter &printer = generator.printer();
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    QVERIFY(printer.fontEmbeddingEnabled());
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(printer.fullPage());
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
    QCOMPARE(printer.copyCount(), 1);
    QVERIFY(printer.outputFileName().isEmpty());

    QCOMPARE(generator.page()->networkAccessManager(), generator.renderer());
    QVERIFY(!generator.settings()->testAttribute(QWebSettings::JavascriptEnabled));
    QVERIFY(!generator.settings()->testAttribute(QWebSettings::PluginsEnabled));
    QVERIFY(!generator.isVisible());
}

void TestPdfGenerator::filenameChangesOnlyWhenDifferent()
{
    PDFGenerator generator;
    QSignalSpy changed(&generator, &PDFGenerator::filenameChanged);
    const QString name = target(QStringLiteral("a.pdf"));
    generator.setFilename(name);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), name);
    QCOMPARE(generator.filename(), name);
    QCOMPARE(generator.printer().outputFileName(), name);
    QCOMPARE(generator.property("filename").toString(), name);

    generator.setFilename(name);
    QCOMPARE(changed.count(), 1);

    generator.setFilename(target(QStringLiteral("b.pdf")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(generator.printer().outputFileName(), target(QStringLiteral("b.pdf")));
}

void TestPdfGenerator::frontPageAndThreePicturePagesPrintFourA4Pages()
{
    const QString file = target(QStringLiteral("areas.pdf"));
    {
        CreatePDF pdf(file);
        pdf.setProductName(QStringLiteral("QVR-RV 300"));
        pdf.setLogo(logoPicture());
        pdf.writeFrontPage(false);
        const QList<QColor> colours{Qt::red, Qt::yellow, Qt::green};
        for (int index = 0; index < colours.size(); ++index) {
            pdf.addPicturePage(areaPicture(colours.at(index)), true);
            if (index == 0)
                pdf.writeAreasHeading();
            pdf.writeTable({cellsRow({QStringLiteral("Area %1").arg(index + 1)}, true),
                            cellsRow({QStringLiteral("Comment"), QStringLiteral("Loading bay %1").arg(index + 1)})},
                           2);
            pdf.writePictureBlock(true);
        }
        QVERIFY(pdf.print());
    }

    QCOMPARE(PdfTools::pageCount(file), 4);
    const QSizeF page = PdfTools::pageSize(file);
    QCOMPARE(qRound(page.width()), 595);
    QCOMPARE(qRound(page.height()), 842);

    const QString front = PdfTools::text(file, 1, 1);
    QVERIFY2(front.contains(QLatin1String("QVR-RV 300")), qPrintable(front));
    QVERIFY(front.contains(QLatin1String("Safety Laser Scanner")));
    QVERIFY(front.contains(QLatin1String("Sensor Report")));
    QVERIFY(front.contains(QLatin1String("Date : ")));
    QVERIFY(front.indexOf(QLatin1String("QVR-RV 300")) < front.indexOf(QLatin1String("Sensor Report")));
    for (int number = 1; number <= 3; ++number) {
        const QString text = PdfTools::text(file, number + 1, number + 1);
        QVERIFY2(text.contains(QStringLiteral("Area %1").arg(number)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Loading bay %1").arg(number)));
        QCOMPARE(text.contains(QLatin1String("3. Areas")), number == 1);
        QVERIFY(text.indexOf(QStringLiteral("Area %1").arg(number)) < text.indexOf(QLatin1String("Protection")));
        QVERIFY(text.indexOf(QLatin1String("Protection")) < text.indexOf(QLatin1String("Reference area")));
        QVERIFY(text.contains(QLatin1String("Warning 1")));
        QVERIFY(text.contains(QLatin1String("Warning 2")));
    }

    const QList<PdfTools::Font> fonts = PdfTools::fonts(file);
    QVERIFY2(!fonts.isEmpty(), qPrintable(PdfTools::error()));
    for (const PdfTools::Font &font : fonts)
        QVERIFY2(font.embedded, qPrintable(font.name));

    const QList<QSize> images = PdfTools::images(file);
    QCOMPARE(countOf(images, QSize(250, 250)), 3);
    QVERIFY(countOf(images, QSize(160, 48)) >= 1);
}

void TestPdfGenerator::markupInTextsPrintsAsText()
{
    const QString file = target(QStringLiteral("markup.pdf"));
    {
        CreatePDF pdf(file);
        pdf.setProductName(QStringLiteral("<i>Scanner</i>"));
        pdf.writeFrontPage(true);
        pdf.writeFunctionChapter({cellsRow({QStringLiteral("Comment"), QStringLiteral("<b>& <script>x</script>")})});
        QVERIFY(pdf.print());
    }
    const QString text = PdfTools::text(file);
    QVERIFY2(text.contains(QLatin1String("<i>Scanner</i>")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("<b>& <script>x</script>")));
    QVERIFY(text.contains(QLatin1String("Settings Report")));
    QCOMPARE(PdfTools::pageCount(file), 2);
}

void TestPdfGenerator::loadFinishedInsideSetHtmlEntersNoLoop()
{
    PDFGenerator generator;
    generator.setFilename(target(QStringLiteral("plain.pdf")));
    bool eventsRan = false;
    QTimer::singleShot(0, this, [&eventsRan]() { eventsRan = true; });
    QVERIFY(generator.generate(QStringLiteral("<html><body><p>Nothing to fetch</p></body></html>")));
    QVERIFY(!eventsRan);
    QTRY_VERIFY(eventsRan);
    QVERIFY(PdfTools::text(target(QStringLiteral("plain.pdf"))).contains(QLatin1String("Nothing to fetch")));
}

void TestPdfGenerator::pictureLoadRunsTheWaitLoop()
{
    PDFGenerator generator;
    generator.setFilename(target(QStringLiteral("picture.pdf")));
    QImage picture(250, 250, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    generator.setImages({{QStringLiteral("area://area1.png"), picture}});
    bool eventsRan = false;
    QTimer::singleShot(0, this, [&eventsRan]() { eventsRan = true; });
    QVERIFY(generator.generate(QStringLiteral("<html><body><img src=\"area://area1.png\"></body></html>")));
    QVERIFY(eventsRan);
    QCOMPARE(countOf(PdfTools::images(target(QStringLiteral("picture.pdf"))), QSize(250, 250)), 1);
}

void TestPdfGenerator::replyThatNeverFinishesEndsByTheBound()
{
    const QString file = target(QStringLiteral("never.pdf"));
    PDFGenerator generator;
    generator.setFilename(file);
    generator.setLoadTimeLimitForTest(500);
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    generator.setImages({{QStringLiteral("sensor://logo.png"), picture}});

    QElapsedTimer clock;
    bool printed = true;
    {
        PoolBlocker blocker;
        clock.start();
        printed = generator.generate(QStringLiteral("<html><body><img src=\"sensor://logo.png\"></body></html>"));
    }
    QVERIFY(!printed);
    QVERIFY(clock.elapsed() >= 500);
    QVERIFY(!QFileInfo::exists(file));
}

void TestPdfGenerator::unwritableTargetGivesFalse_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << QStringLiteral("missing/report.pdf");
    // A name already taken by something the print cannot replace: its being there is no
    // proof of a print.
    QTest::newRow("target is a folder") << QStringLiteral("folder.pdf");
    QTest::newRow("no name") << QString();
}

void TestPdfGenerator::unwritableTargetGivesFalse()
{
    QFETCH(QString, name);

    const QString file = name.isEmpty() ? QString() : target(name);
    const bool isFolder = name == QLatin1String("folder.pdf");
    if (isFolder)
        QVERIFY(QDir().mkpath(file));
    const QStringList before = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    {
        CreatePDF pdf(file);
        pdf.writeFrontPage(false);
        QVERIFY(!pdf.print());
    }
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (isFolder)
        QVERIFY(QFileInfo(file).isDir());
    else if (!file.isEmpty())
        QVERIFY(!QFileInfo::exists(file));
}

void TestPdfGenerator::earlierReportIsReplaced()
{
    const QString file = target(QStringLiteral("again.pdf"));
    {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("not a report");
    }
    CreatePDF pdf(file);
    pdf.writeFrontPage(false);
    QVERIFY(pdf.print());
    QCOMPARE(PdfTools::pageCount(file), 1);
}

void TestPdfGenerator::scriptsDoNotRun()
{
    const QString file = target(QStringLiteral("script.pdf"));
    PDFGenerator generator;
    generator.setFilename(file);
    QVERIFY(generator.generate(QStringLiteral(
        "<html><body><p>Static text</p><script>document.write('Script ran');</script>"
        "<p id=\"p\">Unchanged</p><img src=\"x\" onerror=\"document.getElementById('p').innerHTML='Handler ran'\">"
        "<embed type=\"application/x-shockwave-flash\" src=\"qrc:/pdf/main.css\"></body></html>")));
    const QString text = PdfTools::text(file);
    QVERIFY2(text.contains(QLatin1String("Static text")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("Unchanged")));
    QVERIFY(!text.contains(QLatin1String("Script ran")));
    QVERIFY(!text.contains(QLatin1String("Handler ran")));
}

void TestPdfGenerator::nothingReachesTheNetwork()
{
    ConnectionWatch watch;
    QVERIFY(watch.isListening());
    const QString server = QStringLiteral("127.0.0.1:%1").arg(watch.port());
    QString html = QStringLiteral(
        "<html><head><link href=\"http://{s}/a.css\" rel=\"stylesheet\" type=\"text/css\" />"
        "<link rel=\"icon\" href=\"http://{s}/favicon.ico\"><link rel=\"prefetch\" href=\"http://{s}/next\">"
        "<style>@import url(http://{s}/b.css); body { background: url(http://{s}/c.png); }</style></head>"
        "<body><p>Report text</p><img src=\"http://{s}/d.png\"><img src=\"sensor://logo.png\">"
        "<iframe src=\"http://{s}/frame\"></iframe><object data=\"http://{s}/object\"></object>"
        "<video src=\"http://{s}/video\" poster=\"http://{s}/poster.png\"></video>"
        "<img src=\"file:///etc/hostname\"><img src=\"ftp://{s}/e.png\"></body></html>");
    html.replace(QStringLiteral("{s}"), server);

    const QString file = target(QStringLiteral("network.pdf"));
    PDFGenerator generator;
    generator.setFilename(file);
    QImage logo(160, 48, QImage::Format_ARGB32);
    logo.fill(Qt::darkBlue);
    generator.setImages({{QStringLiteral("sensor://logo.png"), logo}});
    QVERIFY(generator.generate(html));

    QCOMPARE(watch.connectionsBeforeControl(), 0);
    QVERIFY(PdfTools::text(file).contains(QLatin1String("Report text")));
    QCOMPARE(countOf(PdfTools::images(file), QSize(160, 48)), 1);
}

QTEST_MAIN(TestPdfGenerator)
#include "tst_pdfgenerator.moc"
