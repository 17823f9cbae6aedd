// Report tables of any shape handed to every writer of the report document, without printing.
// Input: a byte for the column count (signed: 0 and negative counts included), a byte of
// flags, then rows separated by '\n'; each row starts with a byte giving its kind (low two
// bits), header flag (0x04) and whether its columns are spread out (0x08), then cell texts
// separated by '\t'. An empty row has no cells.
// Checks: no crash, and the document has exactly the elements it has when every text is a
// plain word: no text opens, closes or changes an element.
#include "fuzzsupport.h"
#include "report/pdf/createpdf.h"

#include <QApplication>
#include <QPixmap>
#include <QRegularExpression>

namespace {

struct PdfFuzzInput
{
    int columns = 0;
    int flags = 0;
    PdfTable table;
    QString title;
};

PdfFuzzInput readPdfFuzzInput(const QByteArray &bytes, bool plain)
{
    PdfFuzzInput input;
    input.columns = int(static_cast<signed char>(bytes.at(0)));
    input.flags = static_cast<unsigned char>(bytes.at(1));
    const QList<QByteArray> lines = bytes.mid(2).split('\n');
    for (const QByteArray &line : lines) {
        PdfTableRow row;
        if (!line.isEmpty()) {
            const int control = static_cast<unsigned char>(line.at(0));
            row.kind = control & 0x03;
            row.header = control & 0x04;
            const int spread = control & 0x08 ? 3 : 1;
            const QList<QByteArray> cells = line.mid(1).split('\t');
            for (int column = 0; column < cells.size(); ++column) {
                const QString text = QString::fromUtf8(cells.at(column));
                row.cells.insert(column * spread, plain ? QStringLiteral("cell") : text);
            }
        }
        input.table.append(row);
    }
    const QString firstText = lines.first().size() > 1 ? QString::fromUtf8(lines.first().mid(1)) : QString();
    input.title = plain && !firstText.isEmpty() ? QStringLiteral("title") : firstText;
    return input;
}

QString documentOf(const PdfFuzzInput &input)
{
    CreatePDF pdf(QString::fromLatin1("unused.pdf"));
    const PdfTable &table = input.table;
    const int sub = input.columns;
    pdf.setProductName(input.title);
    pdf.writeFrontPage(input.flags & 0x01);
    pdf.writeTable(table, input.columns);
    pdf.writeGeneralChapters(table, table);
    pdf.writeFunctionChapter(table);
    pdf.writeEdmSection(table, sub, 3);
    pdf.writeInterlockSection(table, sub, 3);
    pdf.writeMutingSection(table, sub, 3);
    pdf.writeAreaSequenceSection(table, sub, 3);
    pdf.writeMasterSlaveSection(table, sub, 3);
    pdf.writeContinuationTable(table);
    pdf.writeEncoderInputHeading(sub, 3);
    pdf.writeReferenceMonitorSection(table, QPixmap(), input.flags & 0x02, sub, 3);
    pdf.addPicturePage(QPixmap(), true);
    pdf.writeAreasHeading();
    pdf.writePictureBlock(input.flags & 0x04);
    pdf.heading(QString::fromLatin1("anchor"), input.title);
    pdf.writeSectionTitle(input.title);
    for (const PdfTableRow &row : table)
        pdf.writeRow(row.cells.values(), QString(), input.columns);
    pdf.writeErrorLogChapter(table, table, input.title);
    pdf.writeDetectionLogPage(input.flags & 0x08 ? 1 : 0, table, input.title);
    pdf.writeNoDetectionLogPage(table, input.title);
    return pdf.document();
}

QStringList elementsOf(const QString &document)
{
    static const QRegularExpression tag(QString::fromLatin1("<[^>]*>?"));
    QStringList found;
    QRegularExpressionMatchIterator match = tag.globalMatch(document);
    while (match.hasNext())
        found.append(match.next().captured());
    return found;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QApplication *application = nullptr;
    if (!application && !QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = new QApplication(*argc, *argv);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 16 * 1024)
        return 0;
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QString document = documentOf(readPdfFuzzInput(bytes, false));
    const QString plain = documentOf(readPdfFuzzInput(bytes, true));
    FuzzSupport::require(elementsOf(document) == elementsOf(plain));
    // Release the views of both documents before the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
