#include "app/mainwindow/mainwindow.h"
#include "app/startup/applicationstart.h"
#include "report/pdf/createpdf.h"
#include "report/pdf/pdfgenerator.h"

#include <QtTest>

namespace {

// The shared objects mapped into this process whose file names contain the text.
QStringList mappedLibraries(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && QFileInfo(path).fileName().contains(name) && !found.contains(path))
            found << path;
    }
    return found;
}

// The text of a PDF file as poppler's pdftotext reads it, empty when it cannot.
QString pdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!process.waitForFinished(TestWaits::programMs) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The report printer of the started application.
class TestApplicationPrinter : public QObject
{
    Q_OBJECT

private slots:
    // The report printer and the web engine behind it are loaded by the first report printed,
    // not by the start: the started window maps neither, and a report printed then is written
    // all the same.
    void theFirstReportLoadsThePrinter()
    {
        const QStringList libraries = {QStringLiteral("libQt5WebKit"), QStringLiteral("zw_pdfprinter")};
        const std::unique_ptr<MainWindow> window = startApplication();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const QString &library : libraries)
            QCOMPARE(mappedLibraries(library), QStringList());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("report.pdf"));
        CreatePDF pdf(file);
        const QObject *generator = pdf.generator();
        QVERIFY(generator);
        QCOMPARE(QString::fromLatin1(generator->metaObject()->className()), QStringLiteral("PDFGenerator"));
        for (const QString &library : libraries)
            QVERIFY2(!mappedLibraries(library).isEmpty(), qPrintable(library));
        pdf.setProductName(QStringLiteral("Printed on first use"));
        pdf.writeFrontPage(false);
        pdf.heading(QStringLiteral("chapter1"), QStringLiteral("First chapter"));
        QVERIFY(pdf.print());
        const QString text = pdfText(file);
        QVERIFY2(text.contains(QStringLiteral("Printed on first use")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("First chapter")), qPrintable(text));
    }
};

QTEST_MAIN(TestApplicationPrinter)
#include "tst_applicationprinter.moc"
