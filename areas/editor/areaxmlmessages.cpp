/*
 * Turns the result flags of an XML import or export into message boxes, and copies imported areas
 * into the table model. Two functions map flags to bullet lines without showing anything; the show
 * functions add the heading sentences and pass the text to UiPrompts. Every text goes through one
 * translation helper, under one fixed context. Nothing is kept between calls.
 */
#include "areas/editor/areaxmlmessages.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "settings/shared/uiprompts.h"

#include <QCoreApplication>

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP marks below: the mark decides where a
// text is filed for translation, this string where it is looked up. If they differ, the lookup
// fails and the source text appears untranslated.
const char *const xmlMessageContext = "AreaEditionWidget";

// The argument is a variable here, so Qt's text extraction cannot find the string at this call.
// Each caller therefore wraps its literal in QT_TRANSLATE_NOOP, which marks it for extraction and
// leaves its value alone.
QString xmlMessageText(const char *source)
{
    return QCoreApplication::translate(xmlMessageContext, source);
}

QString xmlMessageLine(const char *source)
{
    return QStringLiteral("  - ") + xmlMessageText(source);
}

} // namespace

QStringList AreaXmlMessages::unsupportedLines(XmlFileHandler::AreaUnsupportErrors errors)
{
    // The flags are tested one by one, not as alternatives, so one import can give several lines.
    // ScanSkipCountReset with ResponseTimeAdjusted gives two, in the order of the tests; no flag
    // set gives an empty list.
    QStringList lines;
    if (errors & XmlFileHandler::CommentCharactersRemoved)
        lines << xmlMessageLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Unsupported characters from the area comment is removed."));
    if (errors & XmlFileHandler::ScanSkipCountDisabled)
        lines << xmlMessageLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Scan skip count function is disabled."));
    if (errors & XmlFileHandler::ScanSkipCountReset)
        lines << xmlMessageLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Unsupported scan skip count is reset to default."));
    if (errors & XmlFileHandler::ResponseTimeAdjusted)
        lines << xmlMessageLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Unsupported response time is reset to the nearest value."));
    if (errors & XmlFileHandler::MinDetectionWidthReset)
        lines << xmlMessageLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Minimum detection width is modified to 70mm."));
    return lines;
}

QStringList AreaXmlMessages::importErrorLines(XmlFileHandler::ImportFailErrors errors)
{
    QStringList lines;
    // A format error outweighs the other flags: combined with AreaCountError the list is still
    // empty.
    if (errors & XmlFileHandler::FileFormatError)
        return lines;
    if (errors & XmlFileHandler::AreaCountError)
        lines << xmlMessageLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Active area count is insufficient."));
    if (errors & XmlFileHandler::AreaConfigurationError)
        lines << xmlMessageLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Area configuration is invalid."));
    return lines;
}

void AreaXmlMessages::showUnsupported(QWidget *page, XmlFileHandler::AreaUnsupportErrors errors, bool scannerConnected)
{
    const QStringList lines = unsupportedLines(errors);
    // With no correction to report, the user sees no box at all.
    if (lines.isEmpty())
        return;
    // Only the opening sentence depends on the connection; the reference to the manual and the
    // bullet lines are the same in both cases.
    const QString first = scannerConnected
        ? xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "The connected sensor does not support the current setting."))
        : xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "The file does not support the current setting."));
    UiPrompts::instance()->warning(
        page, QCoreApplication::applicationName(),
        first + QLatin1Char('\n') + xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "Refer to user's manual for detail."))
            + QLatin1Char('\n') + lines.join(QLatin1Char('\n')),
        QMessageBox::Ok);
}

void AreaXmlMessages::showImportErrors(QWidget *page, XmlFileHandler::ImportFailErrors errors)
{
    // Must be tested before the lines are built: importErrorLines returns an empty list for this
    // flag, so the check below would return and the user would see nothing.
    if (errors & XmlFileHandler::FileFormatError) {
        UiPrompts::instance()->critical(page, QCoreApplication::applicationName(),
                                        xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "XML file format is not supported.")),
                                        QMessageBox::Ok);
        return;
    }
    const QStringList lines = importErrorLines(errors);
    // Reached without a format error; if neither of the two remaining reasons is set, no box is
    // shown.
    if (lines.isEmpty())
        return;
    UiPrompts::instance()->warning(
        page, QCoreApplication::applicationName(),
        xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "XML file could not be imported.")) + QLatin1Char('\n')
            + xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "Please check the content of the file.")) + QLatin1Char('\n')
            + lines.join(QLatin1Char('\n')),
        QMessageBox::Ok);
}

void AreaXmlMessages::showExportFailed(QWidget *page)
{
    UiPrompts::instance()->critical(page, QCoreApplication::applicationName(),
                                    xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "XML file could not be exported.")),
                                    QMessageBox::Ok);
}

void AreaXmlMessages::showImported(QWidget *page)
{
    UiPrompts::instance()->information(
        page, QCoreApplication::applicationName(),
        xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "XML file is imported successfully.")) + QLatin1Char('\n')
            + xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "Please verify imported data before proceeding.")),
        QMessageBox::Ok);
}

// Opens with the same sentence as the box for listed reasons, but as a critical message and
// without any reason.
void AreaXmlMessages::showImportFailed(QWidget *page)
{
    UiPrompts::instance()->critical(page, QCoreApplication::applicationName(),
                                    xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "XML file could not be imported.")),
                                    QMessageBox::Ok);
}

void AreaXmlMessages::showNotFound(QWidget *page)
{
    UiPrompts::instance()->critical(page, QCoreApplication::applicationName(),
                                    xmlMessageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "The file could not be found.")),
                                    QMessageBox::Ok);
}

void AreaXmlMessages::transferAreas(AreaTableModel *model, const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (!model)
        return;
    // Stops at the shorter of the two, so neither index runs past its end. A null entry leaves its
    // row unchanged: with 5 rows and 3 areas, the second of them null, only rows 0 and 2 are
    // written.
    for (int row = 0; row < model->rowCount() && row < areas.size(); ++row) {
        if (areas.at(row))
            model->setItemLocalContent(row, areas.at(row)->content());
    }
}
