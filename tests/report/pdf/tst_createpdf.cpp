// The report document as HTML, piece by piece, and the pictures it registers for printing.

#include "model/definitions/pluginsmanager.h"
#include "report/pdf/createpdf.h"
#include "report/pdf/pdfgenerator.h"

#include <QDate>
#include <QPainter>
#include <QtTest>

#include <functional>

// A test row carries the calls to make on a document, so one test function can check many pieces
// of HTML.
typedef std::function<void(CreatePDF &)> DocumentWriter;
// Lets Qt Test store the function in a data column and fetch it again with QFETCH.
Q_DECLARE_METATYPE(DocumentWriter)

namespace {

// The document's fixed pieces, written out as a reader of the report sees them.
const QString logoBlock = QStringLiteral(
    "<div align=\"right\"><img src=\"sensor://logo.png\" class=\"logo\" left=\"0\" width=\"200\"></div>");
// Built from logoBlock, so it has to stay below it: constants in one file are initialized in the
// order they are written.
const QString pageBreak = QStringLiteral("<p class=\"printLayout\" />") + logoBlock;
// Document head and tail enclose the body. writesExactHtml checks them around every piece it
// writes.
const QString documentHead = QStringLiteral(
    "<html><head><title></title><link href=\"qrc:/pdf/main.css\" rel=\"stylesheet\" type=\"text/css\" /><body>");
const QString documentTail = QStringLiteral("</body></html>");
const QString mainTable = QStringLiteral("<table border=\"1\" class=\"main\">");
// The error and detection logs use border 2 for their outer table; other tables, and the groups
// nested in a detection log, use border 1.
const QString logTable = QStringLiteral("<table border=\"2\" class=\"main\">");

// A colour swatch of 5 % and a label of 20 % make 25 % for one entry, so four entries fill a row.
// The label goes in as it is, without escaping.
QString legendCell(const QString &colour, const QString &label)
{
    return QStringLiteral("<td width=\"5%\"><div style=\"background-color: ") + colour
           + QStringLiteral("; opacity:0.6;\" width=\"50\" height=\"10\"></div></td><td width=\"20%\" "
                            "align=\"center\">")
           + label + QStringLiteral("</td>");
}

// Three entries fit in a row here. The first row has two of them, four cells, and its empty cell
// with colspan 2 brings it to the six columns of the second row.
const QString twoRowLegend = QStringLiteral("<br></br><table border=1 class=\"legend\"><tr>")
                             + legendCell(QStringLiteral("#ff0000"), QStringLiteral("Protection"))
                             + legendCell(QStringLiteral("#ffaaff"), QStringLiteral("Muting"))
                             + QStringLiteral("<td colspan=\"2\"></td></tr><tr>")
                             + legendCell(QStringLiteral("#ffaa00"), QStringLiteral("Warning 1"))
                             + legendCell(QStringLiteral("#ffff00"), QStringLiteral("Warning 2"))
                             + legendCell(QStringLiteral("#aaff7f"), QStringLiteral("Reference area"))
                             + QStringLiteral("</tr></table>");

// Turns a list into cells keyed 0, 1, 2 and so on. An empty list gives a row without cells, which
// the tables are expected to leave out. As a header, kind 1 opens a nested group; kind 2 matters
// in the detection log.
PdfTableRow row(const QStringList &cells, bool header = false, int kind = 0)
{
    PdfTableRow result;
    for (int column = 0; column < cells.size(); ++column)
        result.cells.insert(column, cells.at(column));
    result.header = header;
    result.kind = kind;
    return result;
}

PdfTableRow headerRow(const QStringList &cells, int kind = 0)
{
    return row(cells, true, kind);
}

// One header cell over a row of two cells, the smallest table that shows both forms. Many rows
// below reuse it together with its HTML in sensingHtml, so the two have to change together.
const PdfTable sensingTable = {headerRow({QStringLiteral("Sensing settings")}),
                               row({QStringLiteral("Active areas"), QStringLiteral("1")})};
// The lone header cell takes 100 % and spans both columns; the two data cells get 100 / 2 = 50 %
// each.
const QString sensingHtml = mainTable
                            + QStringLiteral("<tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Sensing "
                                             "settings</th></tr><tr><td width=\"50%\" >Active areas</td><td "
                                             "width=\"50%\" >1</td></tr></table>");

// Pixmaps need the application object, so this may be called while tests run but not to initialize
// a constant at file level.
QPixmap filledPicture(int width, int height, const QColor &colour)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

} // namespace

// Functions ending in _data supply the rows for the test of the same name. The tests share one
// piece of state, the model held by the PluginsManager singleton, which decides the form of the
// legend.
class TestCreatePdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void writesExactHtml_data();
    void writesExactHtml();
    void frontPageCarriesTodaysDate_data();
    void frontPageCarriesTodaysDate();
    void legendFollowsCurrentModel_data();
    void legendFollowsCurrentModel();
    void noCellTextOpensAnElement_data();
    void noCellTextOpensAnElement();

    void pictureTableScalesAreaPicturesToHalf();
    void pictureTableRoundsHalfPixelsUp();
    void printClearsStoredAreaPictures();
    void generatorGoesWithTheDocument();
};

void TestCreatePdf::initTestCase()
{
    // Comes before the first use of PluginsManager in the tests, so paths looked up through
    // QStandardPaths from here on lie in the test locations and not in the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Model 0 gives the two-row legend that the expected HTML in writesExactHtml_data relies on.
    PluginsManager::instance()->setModelAndVersion(0, 7);
    QCOMPARE(PluginsManager::instance()->model(), 0);
}

// Qt Test calls this after each data row as well, so a model set by legendFollowsCurrentModel does
// not reach the next row or test.
void TestCreatePdf::cleanup()
{
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

// Each row pairs a writer with the exact body it must leave. The comparison is by character, so a
// changed space or attribute order in the generator shows up here.
void TestCreatePdf::writesExactHtml_data()
{
    QTest::addColumn<DocumentWriter>("writer");
    QTest::addColumn<QString>("expected");

    // A document nobody wrote to has an empty body, and document() still returns head and tail.
    QTest::newRow("empty document: head with the style sheet, tail") << DocumentWriter([](CreatePDF &) {}) << QString();

    QTest::newRow("page break: layout paragraph and logo")
        << DocumentWriter([](CreatePDF &pdf) { pdf.pageBreak(); }) << pageBreak;

    QTest::newRow("heading: anchor as name and id")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.heading(QStringLiteral("appinfo"), QStringLiteral("1. Application Information"));
           })
        << QStringLiteral("<h3><a name=\"appinfo\" id=\"appinfo\">1. Application Information</a><br></br></h3>");

    // The anchor lands inside quoted attributes, so a quote in it has to become &quot; or it would
    // end the attribute. The title gets the same treatment, and & turns into &amp;.
    QTest::newRow("heading: markup in anchor and title is escaped")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.heading(QStringLiteral("a\"><script>"), QStringLiteral("<i>T</i> & co"));
           })
        << QStringLiteral("<h3><a name=\"a&quot;&gt;&lt;script&gt;\" id=\"a&quot;&gt;&lt;script&gt;\">&lt;i&gt;T&lt;/"
                          "i&gt; &amp; co</a><br></br></h3>");

    // The two &nbsp; in front of the title are the method's own and stay markup; just the text
    // passed in is escaped.
    QTest::newRow("section title")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeSectionTitle(QStringLiteral("4-1. <x>")); })
        << QStringLiteral("<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;4-1. "
                          "&lt;x&gt;</span></div>");

    // One page break covers both chapters: the second heading follows the first table directly.
    QTest::newRow("general chapters: both on one page")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeGeneralChapters({row({QStringLiteral("Version"), QStringLiteral("2.4")})}, sensingTable);
           })
        << pageBreak
               + QStringLiteral("<h3><a name=\"appinfo\" id=\"appinfo\">1. Application Information</a><br></br></h3>")
               + mainTable
               + QStringLiteral("<tr><td width=\"50%\" >Version</td><td width=\"50%\" >2.4</td></tr></table>")
               + QStringLiteral("<h3><a name=\"general\" id=\"general\">2. General settings</a><br></br></h3>")
               + sensingHtml;

    // The second table decides. Although the first one has a row, an empty general table
    // suppresses both chapters and the page break, so no blank page appears.
    QTest::newRow("general chapters: no general rows, nothing at all")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeGeneralChapters({row({QStringLiteral("Version"), QStringLiteral("2.4")})}, PdfTable());
           })
        << QString();

    QTest::newRow("function chapter")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeFunctionChapter(sensingTable); })
        << pageBreak + QStringLiteral("<h3><a name=\"function\" id=\"function\">3. Function settings</a><br></br></h3>")
               + sensingHtml;

    // The last two arguments are the section and then the chapter: 1 and 3 are written as 3-1.
    QTest::newRow("EDM section numbered 3-1")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeEdmSection(sensingTable, 1, 3); })
        << pageBreak + QStringLiteral("<h3><a name=\"EDM\" id=\"EDM\">&nbsp;&nbsp;3-1. EDM</a><br></br></h3>")
               + sensingHtml;

    // Sections 2 to 5 of chapter 3 become 3-2 to 3-5. Each starts its own page, and the anchors
    // are fixed words that do not depend on the number.
    QTest::newRow("function sub-sections: anchors, titles, numbers")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeInterlockSection(sensingTable, 2, 3);
               pdf.writeMutingSection(sensingTable, 3, 3);
               pdf.writeAreaSequenceSection(sensingTable, 4, 3);
               pdf.writeMasterSlaveSection(sensingTable, 5, 3);
           })
        << pageBreak
               + QStringLiteral("<h3><a name=\"interlock\" id=\"interlock\">&nbsp;&nbsp;3-2. Interlock</a><br></br></h3>")
               + sensingHtml + pageBreak
               + QStringLiteral("<h3><a name=\"muting\" id=\"muting\">&nbsp;&nbsp;3-3. Muting</a><br></br></h3>")
               + sensingHtml + pageBreak
               + QStringLiteral("<h3><a name=\"areaSequence\" id=\"areaSequence\">&nbsp;&nbsp;3-4. Area "
                                "sequence</a><br></br></h3>")
               + sensingHtml + pageBreak
               + QStringLiteral("<h3><a name=\"masterSlave\" id=\"masterSlave\">&nbsp;&nbsp;3-5. Master "
                                "slave</a><br></br></h3>")
               + sensingHtml;

    // Without rows not even the page break may be written, since it alone would leave a page
    // showing nothing but the logo. The reference section follows the same rule, here with a null
    // picture.
    QTest::newRow("sub-sections and continuation without rows write nothing")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeEdmSection(PdfTable(), 1, 3);
               pdf.writeInterlockSection(PdfTable(), 1, 3);
               pdf.writeMutingSection(PdfTable(), 1, 3);
               pdf.writeAreaSequenceSection(PdfTable(), 1, 3);
               pdf.writeMasterSlaveSection(PdfTable(), 1, 3);
               pdf.writeContinuationTable(PdfTable());
               pdf.writeFunctionChapter(PdfTable());
               pdf.writeReferenceMonitorSection(PdfTable(), QPixmap(), false, 1, 3);
           })
        << QString();

    QTest::newRow("continuation table: own page, no heading")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeContinuationTable(sensingTable); })
        << pageBreak + sensingHtml;

    // Takes no table, so there is no empty case in which it could be left out; page break and
    // heading are written on each call.
    QTest::newRow("encoder input heading, always")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeEncoderInputHeading(6, 3); })
        << pageBreak
               + QStringLiteral("<h3><a name=\"encoderInput\" id=\"encoderInput\">&nbsp;&nbsp;3-6. Encoder "
                                "input</a><br></br></h3>");

    QTest::newRow("writeTable: header over two cells at 50 %")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeTable(sensingTable, 2); }) << sensingHtml;

    // A kind-1 header in first place opens an outer row with one cell over both columns and starts
    // a second table in it. Later rows go into that inner table, and the end of writeTable closes
    // both. A header with two cells becomes grey td cells of 50 % instead of one spanning th.
    QTest::newRow("writeTable: group header first nests every later row")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeTable({headerRow({QStringLiteral("Protection 1")}, 1),
                               row({QStringLiteral("On delay"), QStringLiteral("30 [ms]")}),
                               headerRow({QStringLiteral("Warning")}),
                               headerRow({QStringLiteral("No."), QStringLiteral("Value")}),
                               row({QStringLiteral("Off delay"), QStringLiteral("60 [ms]")})},
                              2);
           })
        << mainTable + QStringLiteral("<tr><td colspan=\"2\">") + mainTable
               + QStringLiteral("<tr><th colspan=\"2\" bgcolor=\"#cccccc\">Protection 1</th></tr>")
               + QStringLiteral("<tr><td width=\"50%\" >On delay</td><td width=\"50%\" >30 [ms]</td></tr>")
               + QStringLiteral("<tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Warning</th>")
               + QStringLiteral("<tr><td width=\"50%\" bgcolor=\"#cccccc\">No.</td><td width=\"50%\" "
                                "bgcolor=\"#cccccc\">Value</td>")
               + QStringLiteral("<tr><td width=\"50%\" >Off delay</td><td width=\"50%\" >60 [ms]</td></tr>")
               + QStringLiteral("</table></td></tr></table>");

    // Widths use integer division: 100 / 3 gives 33, so the row adds up to 99 %. A header of three
    // cells is written cell by cell in grey, with no colspan.
    QTest::newRow("writeTable: three cells at 33 %, header of three")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeTable({headerRow({QStringLiteral("No."), QStringLiteral("From"), QStringLiteral("To")}),
                               row({QStringLiteral("1"), QStringLiteral("-2000"), QStringLiteral("2000")})},
                              3);
           })
        << mainTable
               + QStringLiteral("<tr><td width=\"33%\" bgcolor=\"#cccccc\">No.</td><td width=\"33%\" "
                                "bgcolor=\"#cccccc\">From</td><td width=\"33%\" bgcolor=\"#cccccc\">To</td></tr>")
               + QStringLiteral("<tr><td width=\"33%\" >1</td><td width=\"33%\" >-2000</td><td width=\"33%\" "
                                ">2000</td></tr></table>");

    // The column count ends up in colspan, which has to be at least 1, so 0 is raised to 1.
    QTest::newRow("writeTable: columns 0 written as 1")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeTable({headerRow({QStringLiteral("Areas")})}, 0); })
        << mainTable + QStringLiteral("<tr><th width=\"100%\" colspan=\"1\" bgcolor=\"#cccccc\">Areas</th></tr></table>");

    // The same lower limit applies to a group: with -4 both the outer cell and the nested header
    // get colspan 1.
    QTest::newRow("writeTable: negative columns written as 1")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeTable({headerRow({QStringLiteral("Areas")}, 1)}, -4);
           })
        << mainTable + QStringLiteral("<tr><td colspan=\"1\">") + mainTable
               + QStringLiteral("<tr><th colspan=\"1\" bgcolor=\"#cccccc\">Areas</th></tr></table></td></tr></table>");

    // Cells are keyed by column and come out in key order, so a precedes c although c was inserted
    // first. The gap at column 1 produces no empty cell, and the width follows the two cells
    // present: 100 / 2 = 50 %. The header's one cell sits at key 4 and is still found.
    QTest::newRow("writeTable: cells in column order, first cell of a header is the lowest column")
        << DocumentWriter([](CreatePDF &pdf) {
               PdfTableRow header;
               header.header = true;
               header.cells.insert(4, QStringLiteral("Title"));
               PdfTableRow plain;
               plain.cells.insert(2, QStringLiteral("c"));
               plain.cells.insert(0, QStringLiteral("a"));
               pdf.writeTable({header, plain}, 2);
           })
        << mainTable + QStringLiteral("<tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Title</th></tr>")
               + QStringLiteral("<tr><td width=\"50%\" >a</td><td width=\"50%\" >c</td></tr></table>");

    // A kind-1 header without cells must not open a group either, or the nested table would appear
    // around nothing. The remaining row shows that width comes from the row's own cell count: one
    // cell gets 100 % although the table has 2 columns.
    QTest::newRow("writeTable: rows without cells write nothing, also as headers")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeTable({PdfTableRow(), headerRow({}), headerRow({}, 1), row({QStringLiteral("x")})}, 2);
           })
        << mainTable + QStringLiteral("<tr><td width=\"100%\" >x</td></tr></table>");

    // writeTable itself does not skip an empty table. Leaving out empty parts is up to the section
    // methods that call it.
    QTest::newRow("writeTable: empty table keeps its tags")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeTable(PdfTable(), 2); }) << mainTable + QStringLiteral("</table>");

    QTest::newRow("writeTable: markup in a cell is escaped")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeTable({row({QStringLiteral("Comment"), QStringLiteral("<b>&")})}, 2);
           })
        << mainTable
               + QStringLiteral("<tr><td width=\"50%\" >Comment</td><td width=\"50%\" >&lt;b&gt;&amp;</td></tr></table>");

    // The last argument is the width to share out: 100 over three cells gives 33 each. The
    // attribute text is inserted unchanged, while the cell texts are escaped.
    QTest::newRow("writeRow: attributes and widths, integer division")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeRow({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("<c>")},
                            QStringLiteral("align=\"center\""), 100);
           })
        << QStringLiteral("<tr><td width=\"33%\" align=\"center\">a</td><td width=\"33%\" "
                          "align=\"center\">b</td><td width=\"33%\" align=\"center\">&lt;c&gt;</td></tr>");

    // An empty list must return before the width is shared out, as there is no cell count to
    // divide by.
    QTest::newRow("writeRow: no cells, nothing")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeRow(QStringList(), QString(), 100); }) << QString();

    // Empty attributes leave no space behind the tag name. The tables stay open here because
    // openTable writes the opening tag alone.
    QTest::newRow("openTable with and without attributes")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.openTable(QString());
               pdf.openTable(QStringLiteral("border=1 class=\"legend\""));
           })
        << QStringLiteral("<table><table border=1 class=\"legend\">");

    // Seven rows covering the forms of the error log: headers of 3, 2, 1 and 0 cells, then data
    // rows of 2, 1 and 0. The two rows without cells vanish, so errorRows holds five.
    const PdfTable errors = {headerRow({QStringLiteral("No."), QStringLiteral("Details"), QStringLiteral("Time")}),
                             headerRow({QStringLiteral("No."), QStringLiteral("Details")}),
                             headerRow({QStringLiteral("Details")}),
                             headerRow({}),
                             row({QStringLiteral("0x10"), QStringLiteral("<Motor> & more")}),
                             row({QStringLiteral("No Errors")}),
                             row({})};
    // The first column of a header gets 10 % and the others share the rest: 45 and 45 for three
    // cells, 90 for two. A lone header cell is centred without a width. Data rows split 100 %
    // evenly, and a lone data cell is centred, as suits a message like No Errors.
    const QString errorRows =
        QStringLiteral("<tr bgcolor=\"#cccccc\"><td width=\"10%\">No.</td><td width=\"45%\" align=\"center\">Details</td>"
                       "<td width=\"45%\" align=\"center\">Time</td></tr>")
        + QStringLiteral("<tr bgcolor=\"#cccccc\"><td width=\"10%\">No.</td><td width=\"90%\" "
                         "align=\"center\">Details</td></tr>")
        + QStringLiteral("<tr bgcolor=\"#cccccc\"><td align=\"center\">Details</td></tr>")
        + QStringLiteral("<tr><td width=\"50%\" >0x10</td><td width=\"50%\" >&lt;Motor&gt; &amp; more</td></tr>")
        + QStringLiteral("<tr><td width=\"100%\" align=\"center\">No Errors</td></tr>");
    // What comes before the first table when there is no update time. The note about the order of
    // errors is written as a heading with an empty anchor.
    const QString errorHead =
        pageBreak + QStringLiteral("<h3><a name=\"error\" id=\"error\">4. Error logs</a><br></br></h3>")
        + QStringLiteral("<h3><a name=\"\" id=\"\">Recent error is shown at the end of the list.</a><br></br></h3>")
        + QStringLiteral("<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;4-1. Errors from power "
                         "on</span></div>");
    // Title between the two tables; the second argument of writeErrorLogChapter goes below it.
    const QString flashTitle = QStringLiteral("<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;4-2. "
                                              "Errors before power on</span></div>");

    // The update time goes between the first section title and its table, and is not repeated for
    // the second table. The lambda captures the table by value because it runs after this data
    // function has returned.
    QTest::newRow("error log: rows of 3, 2, 1 and 0 cells, update time")
        << DocumentWriter([errors](CreatePDF &pdf) {
               pdf.writeErrorLogChapter(errors, PdfTable(), QStringLiteral("Update time: 2026/01/02 03:04:05"));
           })
        << errorHead
               + QStringLiteral("<h3><a name=\"\" id=\"\">Update time: 2026/01/02 03:04:05</a><br></br></h3>")
               + logTable + errorRows + QStringLiteral("</table>") + flashTitle + logTable + QStringLiteral("</table>");

    // Unlike the other chapters, the error log is written even without rows, with both titles and
    // two empty tables. An empty update time leaves out its heading.
    QTest::newRow("error log: both tables empty, no update time, still written")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeErrorLogChapter(PdfTable(), PdfTable(), QString()); })
        << errorHead + logTable + QStringLiteral("</table>") + flashTitle + logTable + QStringLiteral("</table>");

    // A group opened by a kind-1 header, a plain row, a kind-2 row and one header after it, to
    // show what the kind-2 row does in mid-table.
    const PdfTable detections = {headerRow({QStringLiteral("Detection 1")}, 1),
                                 row({QStringLiteral("Area"), QStringLiteral("3")}),
                                 row({QStringLiteral("Output"), QStringLiteral("OFF")}, false, 2),
                                 headerRow({QStringLiteral("Step")})};
    // Page 0 carries the chapter heading and the update time, whose angle brackets are escaped.
    // The nested group takes border 1 inside the log's border 2.
    QTest::newRow("detection log, first page: border 2, closed after a kind-2 row")
        << DocumentWriter([detections](CreatePDF &pdf) {
               pdf.writeDetectionLogPage(0, detections, QStringLiteral("Update time: <now>"));
           })
        << pageBreak + QStringLiteral("<h3><a name=\"detection\" id=\"detection\">5. Detection logs</a><br></br></h3>")
               + QStringLiteral("<h3><a name=\"\" id=\"\">Update time: &lt;now&gt;</a><br></br></h3>") + logTable
               + QStringLiteral("<tr><td colspan=\"2\">") + mainTable
               + QStringLiteral("<tr><th colspan=\"2\" bgcolor=\"#cccccc\">Detection 1</th></tr>")
               + QStringLiteral("<tr><td width=\"50%\" >Area</td><td width=\"50%\" >3</td></tr>")
               + QStringLiteral("<tr><td width=\"50%\" >Output</td><td width=\"50%\" >OFF</td></tr></table></td>")
               + QStringLiteral("<tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Step</th>")
               + QStringLiteral("</table></td></tr></table>");

    // Page index 1 continues the chapter, so the update time passed in is not written.
    QTest::newRow("detection log, later page: no chapter heading; a kind-2 row closes without a group")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeDetectionLogPage(1, {row({QStringLiteral("Area"), QStringLiteral("2")}, false, 2)},
                                         QStringLiteral("Update time: x"));
           })
        << pageBreak + logTable
               + QStringLiteral("<tr><td width=\"50%\" >Area</td><td width=\"50%\" >2</td></tr></table></td></table>");

    // Even page 0, which would carry the chapter heading, is left out when it has no rows.
    QTest::newRow("detection log: page without rows is not written")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeDetectionLogPage(0, PdfTable(), QStringLiteral("Update time: x"));
           })
        << QString();

    // A header here contributes its first cell and drops the rest, so "ignored" does not appear.
    // Kind 2 has no closing effect in this table, data cells are centred at an even width, and the
    // empty update time adds no heading.
    QTest::newRow("no detection logs: centred table")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeNoDetectionLogPage({headerRow({QStringLiteral("Details"), QStringLiteral("ignored")}),
                                            row({QStringLiteral("No detection logs")}, false, 2),
                                            row({QStringLiteral("a"), QStringLiteral("b")})},
                                           QString());
           })
        << pageBreak + QStringLiteral("<h3><a name=\"detection\" id=\"detection\">5. Detection logs</a><br></br></h3>")
               + logTable + QStringLiteral("<tr bgcolor=\"#cccccc\"><td align=\"center\">Details</td></tr>")
               + QStringLiteral("<tr><td width=\"100%\" align=\"center\">No detection logs</td></tr>")
               + QStringLiteral("<tr><td width=\"50%\" align=\"center\">a</td><td width=\"50%\" "
                                "align=\"center\">b</td></tr></table>");

    // An update time alone is not enough to start the page.
    QTest::newRow("no detection logs: empty table writes nothing")
        << DocumentWriter([](CreatePDF &pdf) { pdf.writeNoDetectionLogPage(PdfTable(), QStringLiteral("x")); })
        << QString();

    // The same anchor name as the reference section uses, but a chapter title of its own without a
    // section number.
    const QString areasHeading =
        QStringLiteral("<h3><a name=\"areas\" id=\"areas\">3. Areas</a><br></br></h3>");
    const QString areaTable = mainTable
                              + QStringLiteral("<tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Area "
                                               "&lt;1&gt;</th></tr></table>");
    // Passing false stores the picture as the reference and does not use up a number, so the red
    // picture is still area1 and the blue one area2. The image address and legend come from
    // writePictureBlock, which has to follow the addPicturePage it belongs to.
    QTest::newRow("reference section and two area pages: pictures by number, anchors \"areas\"")
        << DocumentWriter([](CreatePDF &pdf) {
               pdf.writeReferenceMonitorSection({headerRow({QStringLiteral("Reference area")})},
                                                filledPicture(8, 8, Qt::green), false, 7, 3);
               pdf.addPicturePage(filledPicture(8, 8, Qt::red), true);
               pdf.writeAreasHeading();
               pdf.writeTable({headerRow({QStringLiteral("Area <1>")})}, 2);
               pdf.writePictureBlock(true);
               pdf.addPicturePage(filledPicture(8, 8, Qt::blue), true);
               pdf.writeTable(PdfTable(), 2);
               pdf.writePictureBlock(true);
           })
        << pageBreak
               + QStringLiteral("<h3><a name=\"areas\" id=\"areas\">&nbsp;&nbsp;3-7. Reference monitor "
                                "settings</a><br></br></h3>")
               + mainTable
               + QStringLiteral("<tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Reference area</th></tr></table>")
               + QStringLiteral("<br><br><div align=\"center\"><img src=\"area://reference.png\" left=\"625\" "
                                "width=\"450\"></div>")
               + twoRowLegend + pageBreak + areasHeading + areaTable
               + QStringLiteral("<br><br><div align=\"center\"><img src=\"area://area1.png\" left=\"625\" "
                                "width=\"450\"></div>")
               + twoRowLegend + pageBreak + mainTable + QStringLiteral("</table>")
               + QStringLiteral("<br><br><div align=\"center\"><img src=\"area://area2.png\" left=\"625\" "
                                "width=\"450\"></div>")
               + twoRowLegend;
}

void TestCreatePdf::writesExactHtml()
{
    QFETCH(DocumentWriter, writer);
    QFETCH(QString, expected);

    // The constructor needs a file name, but nothing is printed here, so no file is written.
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    writer(pdf);
    // The body is compared before the whole document, so a failure in the piece itself is reported
    // without head and tail around it.
    QCOMPARE(pdf.body(), expected);
    QCOMPARE(pdf.document(), documentHead + expected + documentTail);
}

// The flag picks the report title, false for Sensor Report and true for Settings Report. The
// product name goes into the page escaped.
void TestCreatePdf::frontPageCarriesTodaysDate_data()
{
    QTest::addColumn<bool>("projectDataOnly");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("productHtml");
    QTest::addColumn<QString>("reportTitle");

    QTest::newRow("sensor report") << false << QStringLiteral("QVR-RV 300") << QStringLiteral("QVR-RV 300")
                                   << QStringLiteral("Sensor Report");
    QTest::newRow("settings report, product name with markup")
        << true << QStringLiteral("<img src=x>&") << QStringLiteral("&lt;img src=x&gt;&amp;")
        << QStringLiteral("Settings Report");
}

void TestCreatePdf::frontPageCarriesTodaysDate()
{
    QFETCH(bool, projectDataOnly);
    QFETCH(QString, productName);
    QFETCH(QString, productHtml);
    QFETCH(QString, reportTitle);

    CreatePDF pdf(QStringLiteral("unused.pdf"));
    pdf.setProductName(productName);
    // The date is read on both sides of the call, so the day the front page used is one of these
    // two.
    const QDate before = QDate::currentDate();
    pdf.writeFrontPage(projectDataOnly);
    const QDate after = QDate::currentDate();

    // Builds the page for a given day, with the year padded to four digits and month and day to
    // two: 2 January 2026 becomes 2026/01/02.
    auto expectedFor = [&](const QDate &date) {
        return logoBlock + QStringLiteral("<div align=\"left\"><big>Date : ")
               + QStringLiteral("%1/%2/%3")
                     .arg(date.year(), 4, 10, QLatin1Char('0'))
                     .arg(date.month(), 2, 10, QLatin1Char('0'))
                     .arg(date.day(), 2, 10, QLatin1Char('0'))
               + QStringLiteral("</big></div><div align=\"center\"><span class=\"top\"><br><br></br></br>") + productHtml
               + QStringLiteral("</span></div><div align=\"center\"><span class=\"top\">Safety Laser "
                                "Scanner</span></div><div align=\"center\"><span class=\"top\">")
               + reportTitle + QStringLiteral("</span></div>");
    };
    // Written around midnight, either day is right.
    if (pdf.body() != expectedFor(before))
        QCOMPARE(pdf.body(), expectedFor(after));
}

// Models 0 and 2 share the two-row legend with two warning colours. Model 1 has a single warning
// entry, so its four entries of 25 % fit in one row.
void TestCreatePdf::legendFollowsCurrentModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("legend");

    QTest::newRow("RV: two rows") << 0 << 7 << twoRowLegend;
    QTest::newRow("RVA: two rows") << 2 << 0 << twoRowLegend;
    QTest::newRow("MZC: one row")
        << 1 << 1
        << QStringLiteral("<br></br><table border=1 class=\"legend\"><tr>")
               + legendCell(QStringLiteral("#ff0000"), QStringLiteral("Protection"))
               + legendCell(QStringLiteral("#ffaaff"), QStringLiteral("Muting"))
               + legendCell(QStringLiteral("#ffff00"), QStringLiteral("Warning"))
               + legendCell(QStringLiteral("#aaff7f"), QStringLiteral("Reference area"))
               + QStringLiteral("</tr></table>");
}

void TestCreatePdf::legendFollowsCurrentModel()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, legend);

    PluginsManager::instance()->setModelAndVersion(model, version);
    // Makes sure the manager accepted the model; otherwise the legend would be compared against
    // the wrong one.
    QCOMPARE(PluginsManager::instance()->model(), model);

    // The model is set before the document is written, because the legend follows the model
    // current at that time.
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    pdf.addPicturePage(filledPicture(4, 4, Qt::red), true);
    pdf.writePictureBlock(true);
    QCOMPARE(pdf.body(), pageBreak
                             + QStringLiteral("<br><br><div align=\"center\"><img src=\"area://area1.png\" "
                                              "left=\"625\" width=\"450\"></div>")
                             + legend);
}

// Pairs of raw text and the form it must have in the HTML. The ampersand is escaped too, so a
// typed &nbsp; shows as those characters and does not turn into a space.
void TestCreatePdf::noCellTextOpensAnElement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    QTest::newRow("tag") << QStringLiteral("<b>bold</b>") << QStringLiteral("&lt;b&gt;bold&lt;/b&gt;");
    QTest::newRow("script") << QStringLiteral("<script>x()</script>") << QStringLiteral("&lt;script&gt;x()&lt;/script&gt;");
    QTest::newRow("entity") << QStringLiteral("&nbsp;") << QStringLiteral("&amp;nbsp;");
    QTest::newRow("attribute break-out") << QStringLiteral("\" onload=\"x") << QStringLiteral("&quot; onload=&quot;x");
    QTest::newRow("comment") << QStringLiteral("<!--") << QStringLiteral("&lt;!--");
}

void TestCreatePdf::noCellTextOpensAnElement()
{
    QFETCH(QString, text);
    QFETCH(QString, html);

    // Sends one text through the tables, both logs, titles, a section and the front page. The
    // calls are the same for both documents, so their tags can differ only through the text.
    // Adding a call here changes the count checked at the end.
    auto writeAll = [](CreatePDF &pdf, const QString &text) {
        // Five cells in four rows: a group header, a plain header, a header of two cells and a
        // data row.
        pdf.writeTable({headerRow({text}, 1), headerRow({text}), headerRow({text, text}), row({text})}, 1);
        pdf.writeErrorLogChapter({headerRow({text, text, text}), row({text})}, PdfTable(), text);
        pdf.writeNoDetectionLogPage({headerRow({text}), row({text})}, text);
        pdf.writeSectionTitle(text);
        pdf.heading(QStringLiteral("anchor"), text);
        pdf.writeEdmSection({row({text})}, 1, 3);
        pdf.setProductName(text);
        pdf.writeFrontPage(false);
    };
    // Collects whatever stands between < and the next >, attributes included. For <b>x</b> that is
    // <b> and </b>, so a text that slipped through unescaped would add entries to the list or
    // alter one.
    auto tags = [](const QString &body) {
        QStringList found;
        QRegularExpressionMatchIterator match = QRegularExpression(QStringLiteral("<[^>]*>")).globalMatch(body);
        while (match.hasNext())
            found.append(match.next().captured());
        return found;
    };
    CreatePDF marked(QStringLiteral("unused.pdf"));
    writeAll(marked, text);
    // The reference document: a word without special characters cannot add a tag of its own.
    CreatePDF plain(QStringLiteral("unused.pdf"));
    writeAll(plain, QStringLiteral("plain"));

    // The same elements as with a plain text, and every text went in escaped: 5 table cells,
    // 3 + 1 error cells and the update time, 2 centred cells and their update time, the section
    // title, the heading, the EDM cell and the product name.
    QCOMPARE(tags(marked.body()), tags(plain.body()));
    // The sum is 17. It catches a text that was dropped, which the tag comparison alone would
    // miss. The document's own &nbsp; are not counted in the entity row, since the search there is
    // for &amp;nbsp;.
    QCOMPARE(marked.body().count(html), 5 + 4 + 1 + 2 + 1 + 1 + 1 + 1 + 1);
}

void TestCreatePdf::pictureTableScalesAreaPicturesToHalf()
{
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    pdf.setLogo(filledPicture(400, 120, Qt::darkBlue));
    pdf.addPicturePage(filledPicture(500, 500, Qt::red), true);
    pdf.addPicturePage(filledPicture(500, 500, Qt::yellow), true);

    const QHash<QString, QImage> table = pdf.pictureTable();
    // Four keys: the logo, the reference and the two areas.
    QCOMPARE(table.keys().size(), 4);
    // The logo keeps its full size; the halving applies to the pictures given to addPicturePage,
    // 500 to 250.
    QCOMPARE(table.value(QStringLiteral("sensor://logo.png")).size(), QSize(400, 120));
    QCOMPARE(table.value(QStringLiteral("area://area1.png")).size(), QSize(250, 250));
    QCOMPARE(table.value(QStringLiteral("area://area2.png")).size(), QSize(250, 250));
    // The centre pixel tells the two pictures apart, so swapped numbers would fail although the
    // sizes are equal.
    QCOMPARE(table.value(QStringLiteral("area://area1.png")).pixelColor(125, 125), QColor(Qt::red));
    QCOMPARE(table.value(QStringLiteral("area://area2.png")).pixelColor(125, 125), QColor(Qt::yellow));
    // The reference is there without a reference picture, as a null image.
    QVERIFY(table.contains(QStringLiteral("area://reference.png")));
    QVERIFY(table.value(QStringLiteral("area://reference.png")).isNull());

    // With false the picture fills the reference entry, halved from 300 x 200 to 150 x 100. The
    // table is fetched again because the copy above was taken before this call.
    pdf.addPicturePage(filledPicture(300, 200, Qt::green), false);
    QCOMPARE(pdf.pictureTable().value(QStringLiteral("area://reference.png")).size(), QSize(150, 100));
}

// Half of 501 x 301 is 250.5 x 150.5, which becomes 251 x 151. Rounding up also keeps a picture of
// 1 x 1 at one pixel, where rounding down would leave it empty.
void TestCreatePdf::pictureTableRoundsHalfPixelsUp()
{
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    pdf.addPicturePage(filledPicture(501, 301, Qt::red), true);
    pdf.addPicturePage(filledPicture(1, 1, Qt::red), true);
    const QHash<QString, QImage> table = pdf.pictureTable();
    QCOMPARE(table.value(QStringLiteral("area://area1.png")).size(), QSize(251, 151));
    QCOMPARE(table.value(QStringLiteral("area://area2.png")).size(), QSize(1, 1));
    // No logo was set, so looking it up gives a null image.
    QVERIFY(table.value(QStringLiteral("sensor://logo.png")).isNull());
}

void TestCreatePdf::printClearsStoredAreaPictures()
{
    // The process id keeps the name distinct between test programs running at the same time. The
    // folder must not exist, so that the PDF cannot be created and print() fails.
    const QString folder = QDir::temp().filePath(QStringLiteral("zw-missing-%1").arg(QCoreApplication::applicationPid()));
    QVERIFY(!QFileInfo::exists(folder));
    CreatePDF pdf(folder + QStringLiteral("/report.pdf"));
    pdf.writeFrontPage(false);
    pdf.addPicturePage(filledPicture(10, 10, Qt::red), true);
    pdf.writePictureBlock(true);
    QVERIFY(!pdf.print());
    // The logo and the reference remain, and area1 is gone. The stored area pictures are thus
    // released after a failed print as well, and a second print() would need them added again.
    QCOMPARE(pdf.pictureTable().size(), 2);
    // A failed print must not create the missing folder on the way.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestCreatePdf::generatorGoesWithTheDocument()
{
    // QPointer turns null by itself when the object is deleted, so it can be checked after the
    // document is gone.
    QPointer<QObject> generator;
    {
        // The inner scope ends the document's life at a known point, before the checks below.
        CreatePDF pdf(QStringLiteral("unused.pdf"));
        generator = pdf.generator();
        QVERIFY(generator);
    }
    // Released once control returns to the event loop, not at once.
    QVERIFY(generator);
    // Runs the event loop until the deferred deletion has taken place, and fails if the generator
    // is still there when the time limit is reached.
    QTRY_VERIFY(!generator);
}

// Creates the application object before the tests run; the pixmaps and the deferred deletion
// depend on it.
QTEST_MAIN(TestCreatePdf)
#include "tst_createpdf.moc"
