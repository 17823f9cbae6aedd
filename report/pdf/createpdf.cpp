/*
 * Builds a report as one HTML string and has it printed to a PDF file. The write methods append to
 * m_body, so the order of the calls is the order of the document. Pictures stay out of the text:
 * the HTML names them by URL, the pixmaps wait in members, and pictureTable() pairs the two again
 * for the printer. print() comes last, because it drops the area pictures once it has handed them
 * over.
 */
#include "report/pdf/createpdf.h"

#include "model/definitions/pluginsmanager.h"
#include "model/definitions/sharedhelpers.h"
#include "report/pdf/pdfprinter.h"
#include "report/pdf/pdfprinterlibrary.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>

namespace {

// The URLs are only keys: the image tags and pictureTable() must use the same text, or the printer
// gets no picture under the name the document asks for.
const char logoUrl[] = "sensor://logo.png";
const char referenceUrl[] = "area://reference.png";
const char mainTableTag[] = "<table border=\"1\" class=\"main\">";
const char logTableTag[] = "<table border=\"2\" class=\"main\">";

QString areaPictureUrl(int number)
{
    return QStringLiteral("area://area%1.png").arg(number);
}

QString legendColorText(const QColor &color)
{
    // Drops the alpha value, since legendCell() sets its own opacity: red 255 with any alpha gives
    // "#ff0000".
    return QColor(color.red(), color.green(), color.blue()).name(QColor::HexRgb).toLower();
}

// Half the size of the picture, each side rounded to the nearest pixel.
QImage halfSizeImage(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    if (image.isNull())
        return image;
    const int width = qRound(0.5 * image.width());
    const int height = qRound(0.5 * image.height());
    if (width <= 0 || height <= 0)
        return QImage();
    // The rounded sides are a bounding box, as the aspect ratio is kept: a 301 by 200 picture asks
    // for 151 by 100 and can come out a pixel narrower.
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The cast reads m_generator, so that member must stay declared before m_printer. An object that
// is not a PdfPrinter leaves m_printer null, and print() then returns false.
CreatePDF::CreatePDF(const QString &filename)
    : m_filename(filename)
    , m_headerColor(QStringLiteral("#cccccc"))
    , m_generator(PdfPrinterLibrary::createGenerator())
    , m_printer(qobject_cast<PdfPrinter *>(m_generator))
{
    // The colours are read once, here. The keys must match the kinds writeAreaLegend() passes, as
    // an unknown kind looks up an empty colour.
    m_legendColors.insert(QStringLiteral("protect"), legendColorText(protectionAreaColor()));
    m_legendColors.insert(QStringLiteral("muting"), legendColorText(mutingAreaColor()));
    m_legendColors.insert(QStringLiteral("warning"), legendColorText(warningAreaColor()));
    m_legendColors.insert(QStringLiteral("warning1"), legendColorText(warning1AreaColor()));
    m_legendColors.insert(QStringLiteral("reference"), legendColorText(referenceAreaColor()));
}

CreatePDF::~CreatePDF()
{
    // The generator belongs to this object unless something else has deleted it, in which case the
    // QPointer is null. Deletion waits for the event loop, so events under way can still finish
    // with it.
    if (m_generator)
        m_generator->deleteLater();
}

PDFGenerator *CreatePDF::generator() const
{
    // m_printer is a raw pointer to the same object and does not turn null when that dies; the
    // QPointer has to be tested first.
    return m_generator && m_printer ? m_printer->view() : nullptr;
}

QString CreatePDF::escaped(const QString &text)
{
    // Quotes are escaped as well, so the result also fits inside a quoted attribute. Escape a text
    // once only: a second pass would show the entities as text.
    return text.toHtmlEscaped();
}

// Must be called before writeFrontPage(), which copies the name into the body.
void CreatePDF::setProductName(const QString &name)
{
    m_productName = name;
}

// May be called after pages are written, as long as it is before print(): the body holds only the
// logo's URL.
void CreatePDF::setLogo(const QPixmap &logo)
{
    m_logo = logo;
}

void CreatePDF::writeLogoBlock()
{
    m_body += QStringLiteral("<div align=\"right\"><img src=\"%1\" class=\"logo\" left=\"0\" width=\"200\"></div>")
                  .arg(QLatin1String(logoUrl));
}

void CreatePDF::writeFrontPage(bool projectDataOnly)
{
    writeLogoBlock();
    m_body += QStringLiteral("<div align=\"left\"><big>");
    m_body += escaped(QObject::tr("Date")) + QStringLiteral(" : ")
              + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    m_body += QStringLiteral("</big></div>");
    m_body += QStringLiteral("<div align=\"center\"><span class=\"top\"><br><br></br></br>");
    m_body += escaped(m_productName);
    m_body += QStringLiteral("</span></div>");
    m_body += QStringLiteral("<div align=\"center\"><span class=\"top\">");
    m_body += escaped(QObject::tr("Safety Laser Scanner"));
    m_body += QStringLiteral("</span></div>");
    m_body += QStringLiteral("<div align=\"center\"><span class=\"top\">");
    m_body += escaped(projectDataOnly ? QObject::tr("Settings Report") : QObject::tr("Sensor Report"));
    m_body += QStringLiteral("</span></div>");
}

// The logo block follows the break mark at once, so any page started here has the logo at its top.
// Content written without this call continues on the current page.
void CreatePDF::pageBreak()
{
    m_body += QStringLiteral("<p class=\"printLayout\" />");
    writeLogoBlock();
}

// The title goes in as it is, so the caller must have escaped it; this lets subSectionTitle() pass
// its non-breaking spaces. It is appended after arg() has run, so a "%1" inside a title is left
// alone.
void CreatePDF::writeHeadingHtml(const QString &anchor, const QString &titleHtml)
{
    const QString name = escaped(anchor);
    m_body += QStringLiteral("<h3><a name=\"%1\" id=\"%1\">").arg(name);
    m_body += titleHtml;
    m_body += QStringLiteral("</a><br></br></h3>");
}

void CreatePDF::heading(const QString &anchor, const QString &title)
{
    writeHeadingHtml(anchor, escaped(title));
}

void CreatePDF::writeSectionTitle(const QString &title)
{
    m_body += QStringLiteral("<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;");
    m_body += escaped(title);
    m_body += QStringLiteral("</span></div>");
}

QString CreatePDF::sectionNumber(const int &chapter, const int &sub) const
{
    // Chapter 3 and sub 2 give "3-2".
    return QStringLiteral("%1-%2").arg(chapter).arg(sub);
}

// Writes only the opening tag; the caller adds the rows and the closing tag, as writeAreaLegend()
// does.
void CreatePDF::openTable(const QString &attributes)
{
    if (attributes.isEmpty())
        m_body += QStringLiteral("<table>");
    else
        m_body += QStringLiteral("<table ") + attributes + QLatin1Char('>');
}

void CreatePDF::writeRow(const QStringList &cells, const QString &attributes, int totalWidth)
{
    // A row without cells has no width to share: it writes nothing.
    if (cells.isEmpty())
        return;
    // Whole-number division gives each cell the same percentage and drops the remainder: three
    // cells of 100 get 33 each, leaving 1 over.
    const int width = totalWidth / cells.size();
    m_body += QStringLiteral("<tr>");
    for (const QString &cell : cells) {
        m_body += QStringLiteral("<td width=\"%1%\" ").arg(width) + attributes + QLatin1Char('>');
        m_body += escaped(cell);
        m_body += QStringLiteral("</td>");
    }
    m_body += QStringLiteral("</tr>");
}

// Writes a table whose rows may be data, headers or the start of a group. Widths follow each row's
// own cell count, while the columns argument only sets how far the spanning headers reach. With
// closeGroupOnEnd false, a GroupEnd row is written like any other data row.
void CreatePDF::writeTableRows(const PdfTable &table, int columns, const QString &openTag,
                               bool closeGroupOnEnd)
{
    // Keeps every colspan at 1 or more, whatever the caller passes.
    columns = qMax(columns, 1);
    m_body += openTag;
    bool grouped = false;
    for (const PdfTableRow &row : table) {
        if (row.cells.isEmpty())
            continue;
        const QStringList cells = row.cells.values();
        // A group header needs both the flag and the kind; without the flag the row falls through
        // to the data branch. It opens a row spanning the outer table and, in its single cell, a
        // table of its own that takes the rows after it. Only its first cell is shown.
        if (row.header && row.kind == PdfTableRow::GroupHeader) {
            m_body += QStringLiteral("<tr><td colspan=\"%1\">").arg(columns);
            m_body += QLatin1String(mainTableTag);
            m_body += QStringLiteral("<tr><th colspan=\"%1\" bgcolor=\"%2\">").arg(columns).arg(m_headerColor);
            m_body += escaped(cells.first());
            m_body += QStringLiteral("</th></tr>");
            // Remembered so that the inner table is closed after the last row, before the outer
            // one.
            grouped = true;
        } else if (row.header && cells.size() < 2) {
            m_body += QStringLiteral("<tr><th width=\"100%\" colspan=\"%1\" bgcolor=\"%2\">")
                          .arg(columns)
                          .arg(m_headerColor);
            m_body += escaped(cells.first());
            m_body += QStringLiteral("</th>");
            if (!grouped)
                m_body += QStringLiteral("</tr>");
        } else if (row.header) {
            // Column headers share the width as data rows do, so both line up when they have the
            // same number of cells: four cells get 25 percent each.
            const int width = 100 / cells.size();
            m_body += QStringLiteral("<tr>");
            for (const QString &cell : cells) {
                m_body += QStringLiteral("<td width=\"%1%\" bgcolor=\"%2\">").arg(width).arg(m_headerColor);
                m_body += escaped(cell);
                m_body += QStringLiteral("</td>");
            }
            if (!grouped)
                m_body += QStringLiteral("</tr>");
        } else {
            writeRow(cells, QString(), 100);
            if (closeGroupOnEnd && row.kind == PdfTableRow::GroupEnd)
                m_body += QStringLiteral("</table></td>");
        }
    }
    if (grouped)
        m_body += QStringLiteral("</table></td></tr>");
    m_body += QStringLiteral("</table>");
}

// An empty table still writes its opening and closing tags, which is why the chapter methods test
// for rows before they call this.
void CreatePDF::writeTable(const PdfTable &table, int columns)
{
    writeTableRows(table, columns, QLatin1String(mainTableTag), false);
}

// The general settings decide for both chapters: without them the application information is left
// out too, even if it has rows. Both share one page.
void CreatePDF::writeGeneralChapters(const PdfTable &applicationInfo, const PdfTable &generalSettings)
{
    if (generalSettings.isEmpty())
        return;
    pageBreak();
    heading(QStringLiteral("appinfo"), QStringLiteral("1. ") + QObject::tr("Application Information"));
    writeTable(applicationInfo, 2);
    heading(QStringLiteral("general"), QStringLiteral("2. ") + QObject::tr("General settings"));
    writeTable(generalSettings, 2);
}

// Chapter numbers are fixed texts, here and in the log chapters, so leaving a chapter out does not
// renumber the ones after it.
void CreatePDF::writeFunctionChapter(const PdfTable &table)
{
    if (table.isEmpty())
        return;
    pageBreak();
    heading(QStringLiteral("function"), QStringLiteral("3. ") + QObject::tr("Function settings"));
    writeTable(table, 2);
}

// Returns HTML, not plain text: title "Muting" with sub 2 and chapter 3 becomes two non-breaking
// spaces and "3-2. Muting". Pass it to writeHeadingHtml(); heading() would escape it again.
QString CreatePDF::subSectionTitle(const QString &title, int sub, int chapter) const
{
    return QStringLiteral("&nbsp;&nbsp;") + escaped(sectionNumber(chapter, sub) + QStringLiteral(". ") + title);
}

// An empty table writes nothing at all, neither page nor heading. The caller chooses the sub
// number and must count only the sections it really writes if the numbers are to run on without
// gaps.
void CreatePDF::writeSubSection(const QString &anchor, const QString &title, const PdfTable &table, int sub,
                                int chapter)
{
    if (table.isEmpty())
        return;
    pageBreak();
    writeHeadingHtml(anchor, subSectionTitle(title, sub, chapter));
    writeTable(table, 2);
}

// This and the next four sections differ only in anchor and title. The anchors are fixed while the
// titles are translated, so links to them hold in each language.
void CreatePDF::writeEdmSection(const PdfTable &table, int sub, int chapter)
{
    writeSubSection(QStringLiteral("EDM"), QObject::tr("EDM"), table, sub, chapter);
}

void CreatePDF::writeInterlockSection(const PdfTable &table, int sub, int chapter)
{
    writeSubSection(QStringLiteral("interlock"), QObject::tr("Interlock"), table, sub, chapter);
}

void CreatePDF::writeMutingSection(const PdfTable &table, int sub, int chapter)
{
    writeSubSection(QStringLiteral("muting"), QObject::tr("Muting"), table, sub, chapter);
}

void CreatePDF::writeAreaSequenceSection(const PdfTable &table, int sub, int chapter)
{
    writeSubSection(QStringLiteral("areaSequence"), QObject::tr("Area sequence"), table, sub, chapter);
}

void CreatePDF::writeMasterSlaveSection(const PdfTable &table, int sub, int chapter)
{
    writeSubSection(QStringLiteral("masterSlave"), QObject::tr("Master slave"), table, sub, chapter);
}

// Has no heading or anchor of its own, so it reads as more of the section written before it.
void CreatePDF::writeContinuationTable(const PdfTable &table)
{
    if (table.isEmpty())
        return;
    pageBreak();
    writeTable(table, 2);
}

// Writes page and heading without seeing any table, so call it only when encoder content follows.
// writeTable() then stays on this page, while writeContinuationTable() starts a new one.
void CreatePDF::writeEncoderInputHeading(int sub, int chapter)
{
    pageBreak();
    writeHeadingHtml(QStringLiteral("encoderInput"), subSectionTitle(QObject::tr("Encoder input"), sub, chapter));
}

void CreatePDF::writeReferenceMonitorSection(const PdfTable &table, const QPixmap &picture, bool areaPicture,
                                             int sub, int chapter)
{
    if (table.isEmpty())
        return;
    // Comes before the picture block because it stores the picture, and the block takes its URL
    // from the number stored. An empty table has returned by now, so it uses up no picture number.
    addPicturePage(picture, areaPicture);
    writeHeadingHtml(QStringLiteral("areas"),
                     subSectionTitle(QObject::tr("Reference monitor settings"), sub, chapter));
    writeTable(table, 2);
    writePictureBlock(areaPicture);
}

// Starts no page of its own: the heading lands on whatever page is current.
void CreatePDF::writeAreasHeading()
{
    heading(QStringLiteral("areas"), QStringLiteral("3. ") + QObject::tr("Areas"));
}

// Area pictures pile up and get a number each, but there is a single place for the reference
// picture. A second one replaces the first, and both image tags would then show the later picture.
void CreatePDF::addPicturePage(const QPixmap &picture, bool areaPicture)
{
    if (areaPicture)
        m_areaPictures.append(picture);
    else
        m_referencePicture = picture;
    pageBreak();
}

// Shows the picture added last, so it must follow its own addPicturePage() before another area
// picture is added. With two stored the URL is area2.png; with none it would be area0.png, which
// pictureTable() never supplies.
void CreatePDF::writePictureBlock(bool areaPicture)
{
    m_body += QStringLiteral("<br><br><div align=\"center\">");
    const QString url = areaPicture ? areaPictureUrl(m_areaPictures.size()) : QLatin1String(referenceUrl);
    m_body += QStringLiteral("<img src=\"%1\" left=\"625\" width=\"450\">").arg(url);
    m_body += QStringLiteral("</div>");
    writeAreaLegend();
}

// The two-argument arg() fills both places in one pass, so a "%1" in a translated label is not
// replaced.
QString CreatePDF::legendCell(const QString &kind, const QString &label) const
{
    return QStringLiteral("<td width=\"5%\"><div style=\"background-color: %1; opacity:0.6;\" width=\"50\" "
                          "height=\"10\"></div></td><td width=\"20%\" align=\"center\">%2</td>")
        .arg(m_legendColors.value(kind), escaped(label));
}

// An entry takes two cells, a colour and a label. Model 1 has one warning area and fits four
// entries in one row; the other models have two warnings and use two rows.
void CreatePDF::writeAreaLegend()
{
    m_body += QStringLiteral("<br></br>");
    openTable(QStringLiteral("border=1 class=\"legend\""));
    m_body += QStringLiteral("<tr>");
    if (PluginsManager::instance()->model() == 1) {
        m_body += legendCell(QStringLiteral("protect"), QObject::tr("Protection"));
        m_body += legendCell(QStringLiteral("muting"), QObject::tr("Muting"));
        m_body += legendCell(QStringLiteral("warning"), QObject::tr("Warning"));
        m_body += legendCell(QStringLiteral("reference"), QObject::tr("Reference area"));
    } else {
        m_body += legendCell(QStringLiteral("protect"), QObject::tr("Protection"));
        m_body += legendCell(QStringLiteral("muting"), QObject::tr("Muting"));
        // Fills the first row to the width of the second: two entries make 4 cells, plus 2 here,
        // against three entries with 6.
        m_body += QStringLiteral("<td colspan=\"2\"></td>");
        m_body += QStringLiteral("</tr><tr>");
        const QString warning = QObject::tr("Warning");
        // Mind the keys: "warning1" colours Warning 1, and plain "warning" colours Warning 2.
        m_body += legendCell(QStringLiteral("warning1"), QStringLiteral("%1 %2").arg(warning, QStringLiteral("1")));
        m_body += legendCell(QStringLiteral("warning"), QStringLiteral("%1 %2").arg(warning, QStringLiteral("2")));
        m_body += legendCell(QStringLiteral("reference"), QObject::tr("Reference area"));
    }
    m_body += QStringLiteral("</tr></table>");
}

// Writes rows only; the caller supplies the table tags around them.
void CreatePDF::writeErrorRows(const PdfTable &table)
{
    for (const PdfTableRow &row : table) {
        const QStringList cells = row.cells.values();
        if (cells.isEmpty())
            continue;
        if (!row.header) {
            // A lone cell takes the full width and is centred, while rows with more cells share
            // the width equally.
            writeRow(cells, cells.size() == 1 ? QStringLiteral("align=\"center\"") : QString(), 100);
            continue;
        }
        m_body += QStringLiteral("<tr bgcolor=\"%1\">").arg(m_headerColor);
        // Header widths add up to 100: 10, 45 and 45 for three cells, 10 and 90 for two. Cells
        // after the third are not shown.
        if (cells.size() >= 3) {
            m_body += QStringLiteral("<td width=\"10%\">") + escaped(cells.at(0)) + QStringLiteral("</td>");
            m_body += QStringLiteral("<td width=\"45%\" align=\"center\">") + escaped(cells.at(1)) + QStringLiteral("</td>");
            m_body += QStringLiteral("<td width=\"45%\" align=\"center\">") + escaped(cells.at(2)) + QStringLiteral("</td>");
        } else if (cells.size() == 2) {
            m_body += QStringLiteral("<td width=\"10%\">") + escaped(cells.at(0)) + QStringLiteral("</td>");
            m_body += QStringLiteral("<td width=\"90%\" align=\"center\">") + escaped(cells.at(1)) + QStringLiteral("</td>");
        } else {
            m_body += QStringLiteral("<td align=\"center\">") + escaped(cells.at(0)) + QStringLiteral("</td>");
        }
        m_body += QStringLiteral("</tr>");
    }
}

// For a header only the first cell is written; data rows keep all their cells, centred.
void CreatePDF::writeCentredTable(const PdfTable &table)
{
    m_body += QLatin1String(logTableTag);
    for (const PdfTableRow &row : table) {
        const QStringList cells = row.cells.values();
        if (cells.isEmpty())
            continue;
        if (row.header) {
            m_body += QStringLiteral("<tr bgcolor=\"%1\"><td align=\"center\">").arg(m_headerColor);
            m_body += escaped(cells.first());
            m_body += QStringLiteral("</td></tr>");
        } else {
            writeRow(cells, QStringLiteral("align=\"center\""), 100);
        }
    }
    m_body += QStringLiteral("</table>");
}

void CreatePDF::writeUpdateTime(const QString &updateTime)
{
    if (!updateTime.isEmpty())
        heading(QString(), updateTime);
}

// Unlike the chapters before it, this one is written even when both lists are empty; the tables
// then have no rows. The update time appears under 4-1 only.
void CreatePDF::writeErrorLogChapter(const PdfTable &ramErrors, const PdfTable &flashErrors,
                                     const QString &updateTime)
{
    pageBreak();
    heading(QStringLiteral("error"), QStringLiteral("4. ") + QObject::tr("Error logs"));
    heading(QString(), QObject::tr("Recent error is shown at the end of the list."));
    writeSectionTitle(QStringLiteral("4-1. ") + QObject::tr("Errors from power on"));
    writeUpdateTime(updateTime);
    m_body += QLatin1String(logTableTag);
    writeErrorRows(ramErrors);
    m_body += QStringLiteral("</table>");
    writeSectionTitle(QStringLiteral("4-2. ") + QObject::tr("Errors before power on"));
    m_body += QLatin1String(logTableTag);
    writeErrorRows(flashErrors);
    m_body += QStringLiteral("</table>");
}

// The chapter heading and update time come only with index 0, and only if that table has rows, so
// the first page must be given a filled table. Later pages hold just the table.
void CreatePDF::writeDetectionLogPage(int index, const PdfTable &table, const QString &updateTime)
{
    if (table.isEmpty())
        return;
    pageBreak();
    if (index == 0) {
        heading(QStringLiteral("detection"), QStringLiteral("5. ") + QObject::tr("Detection logs"));
        writeUpdateTime(updateTime);
    }
    writeTableRows(table, 2, QLatin1String(logTableTag), true);
}

// Takes the place of the detection log pages: it writes the same heading and anchor, so using both
// in one report would repeat them.
void CreatePDF::writeNoDetectionLogPage(const PdfTable &table, const QString &updateTime)
{
    if (table.isEmpty())
        return;
    pageBreak();
    heading(QStringLiteral("detection"), QStringLiteral("5. ") + QObject::tr("Detection logs"));
    writeUpdateTime(updateTime);
    writeCentredTable(table);
}

// Wraps a copy and leaves m_body open, so it can be called at any time and writing can go on
// afterwards.
QString CreatePDF::document() const
{
    return QStringLiteral("<html><head><title></title>"
                          "<link href=\"qrc:/pdf/main.css\" rel=\"stylesheet\" type=\"text/css\" />"
                          "<body>")
           + m_body + QStringLiteral("</body></html>");
}

QHash<QString, QImage> CreatePDF::pictureTable() const
{
    QHash<QString, QImage> table;
    table.insert(QLatin1String(logoUrl), m_logo.toImage());
    table.insert(QLatin1String(referenceUrl), halfSizeImage(m_referencePicture));
    // Numbers start at 1 to match writePictureBlock(), which counts after storing; picture 1 is at
    // index 0.
    for (int number = 1; number <= m_areaPictures.size(); ++number)
        table.insert(areaPictureUrl(number), halfSizeImage(m_areaPictures.at(number - 1)));
    return table;
}

// Use it once per document. After the first call the body still names the area pictures, but they
// are gone from pictureTable(), so a second print would lack them.
bool CreatePDF::print()
{
    if (!m_generator || !m_printer)
        return false;
    const QString html = document();
    m_printer->setFilename(m_filename);
    // The pictures must be handed over before the list is cleared, and before generate() runs.
    // Clearing here frees the pixmaps while the PDF is being made.
    m_printer->setImages(pictureTable());
    m_areaPictures.clear();
    return m_printer->generate(html);
}
