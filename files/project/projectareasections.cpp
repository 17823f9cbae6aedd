/*
 * Moves the area sequence table and the area texts between the model and the lines of a project
 * file. Both writers put out a section heading and then the entries; both readers get the lines of
 * a section one at a time through a callback. Areas are read in two steps: readAreaTexts gathers
 * the texts by area number without touching the model, and applyAreaTexts then puts them on the
 * table. The error has to be looked at between the two, because a damaged section comes back empty
 * and applying it would ask the table for zero rows.
 */
#include "files/project/projectareasections.h"

#include "files/project/projectfilemaps.h"
#include "files/project/projectlinesource.h"
#include "files/project/projectlinewriter.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/areasequencesetting.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString &areaPrefix()
{
    static const QString prefix = QStringLiteral("Area=");
    return prefix;
}

// The text without empty lines, as splitting it at line feeds without empty parts and joining
// the parts again gives it; a text that has none is handed back as it is.
QString withoutEmptyLines(const QString &text)
{
    const QChar lineFeed(QLatin1Char('\n'));
    // Splitting drops a part only where a line feed stands first, last or next to another, so
    // these three tests cover the cases. For example, "a\n\nb\n" becomes "a\nb".
    if (!text.startsWith(lineFeed) && !text.endsWith(lineFeed) && !text.contains(QLatin1String("\n\n")))
        return text;
    return text.split(lineFeed, Qt::SkipEmptyParts).join(lineFeed);
}

// Adds a line to an area's text, the lines parted by line feeds. The first line is shared, not
// copied: a scrambled area is one line of tens of thousands of characters.
void appendLine(QString &text, const QString &line)
{
    if (text.isEmpty()) {
        text = line;
        return;
    }
    text += QLatin1Char('\n');
    text += line;
}

void letEventsRun()
{
    // Pending events are handled between two lines of the section, so code reached from them runs
    // while the source is still partway through it. Without an application object the call is left
    // out and reading goes on.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

void ProjectAreaSections::writeAreaSequence(ProjectLineWriter &out, const AreaSequenceSetting &setting)
{
    out.line(ProjectFileMaps::section("areaSequence"));
    out.keyFlag(ProjectFileMaps::key("areaSequence"), setting.isEnabled());
    const QVector<AreaSequenceDestination> destinations = setting.destination();
    for (const AreaSequenceDestination &entry : destinations) {
        QStringList numbers;
        for (const int number : entry.destination())
            numbers.append(QString::number(number));
        // Area 3 with the destinations 1 and 4 gives an id item of 3, a colon and a table item of
        // "1|4". Without destinations the table item ends at its "=", and the reader then leaves
        // that entry's destinations as constructed.
        out.line(ProjectFileMaps::key("sequenceId") + QLatin1Char('=') + QString::number(entry.areaId()) + QLatin1Char(':')
            + ProjectFileMaps::key("sequenceTable") + QLatin1Char('=') + numbers.join(QLatin1Char('|')));
    }
}

void ProjectAreaSections::readAreaSequence(ProjectLineSource &in, AreaSequenceSetting &setting)
{
    // Gathered apart from the setting, so the old table stays until the whole section is read and
    // survives when there is no such section. The enabled flag, in contrast, is set as soon as its
    // line comes by.
    QVector<AreaSequenceDestination> destinations;
    const bool found = in.forEachSectionLine(ProjectFileMaps::section("areaSequence"), [&setting, &destinations](const QString &line) {
        if (line.startsWith(ProjectFileMaps::key("areaSequence"))) {
            const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
            if (parts.size() >= 2)
                setting.setEnabled(ProjectLineSource::parseBool(parts.at(1)));
        }
        if (!line.startsWith(ProjectFileMaps::key("sequenceId")))
            return;
        AreaSequenceDestination entry;
        for (const QString &part : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QStringList pieces = part.split(QLatin1Char('='), Qt::SkipEmptyParts);
            // An item with nothing after its "=" splits into one piece and is passed over.
            if (pieces.size() < 2)
                continue;
            if (pieces.at(0) == ProjectFileMaps::key("sequenceId")) {
                entry.setAreaId(ProjectLineSource::parseInt(pieces.at(1)));
            } else if (pieces.at(0) == ProjectFileMaps::key("sequenceTable")) {
                QVector<int> numbers;
                for (const QString &piece : pieces.at(1).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                    bool ok = false;
                    const int number = piece.toInt(&ok, 10);
                    // A piece that is no number is left out instead of counting as 0: "1|x|4"
                    // gives 1 and 4.
                    if (ok)
                        numbers.append(number);
                }
                entry.setDestination(numbers);
            }
        }
        destinations.append(entry);
    });
    if (found)
        setting.setDestination(destinations);
}

void ProjectAreaSections::writeAreas(ProjectLineWriter &out, const QVector<QSharedPointer<AreaObject>> &areas,
    const QVector<int> &selection, bool plain)
{
    out.line(ProjectFileMaps::section("areas"));
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        // The selection holds numbers minus one, so the entry 0 stands for area 1.
        if (!selection.isEmpty() && !(area->isReferenceArea() && area->isEnabled())
            && !selection.contains(area->id() - 1))
            continue;
        QString text = area->content();
        if (plain)
            text = withoutEmptyLines(text);
        // The text form keeps its own separators out of the comment; what is left to refuse is
        // text that Latin-1 cannot carry.
        if (!out.acceptText(QStringLiteral("Comment of area %1").arg(area->id()), text, QString()))
            return;
        out.line(text);
    }
}

ProjectAreaSections::AreaTexts ProjectAreaSections::readAreaTexts(ProjectLineSource &in)
{
    AreaTexts result;
    // Number of the area that following region lines belong to, or -1 when there is none.
    int current = -1;
    const bool plain = !in.isScrambled();
    result.found = in.forEachSectionLine(ProjectFileMaps::section("areas"), [&result, &current, plain](const QString &line) {
        letEventsRun();
        // The callback has no way to end the walk, so after an error the remaining lines are
        // passed over here.
        if (!result.error.isEmpty())
            return;
        if (!line.startsWith(areaPrefix())) {
            // Written plain, an area's region lines follow its first line.
            if (plain && current >= 0)
                appendLine(result.texts[current], line);
            return;
        }
        // Cleared before the number is checked, so that the region lines after an unusable "Area="
        // line are dropped instead of landing on the area before it.
        current = -1;
        if (line.size() <= areaPrefix().size())
            return;
        // The number runs from the prefix to the next '=' or '|', whichever comes first.
        const int prefix = areaPrefix().size();
        // For "Area=12|" the scan starts at 5 and stops at 7, which gives "12". Without either
        // sign the number runs to the end of the line.
        int end = prefix;
        while (end < line.size() && line.at(end) != QLatin1Char('=') && line.at(end) != QLatin1Char('|'))
            ++end;
        const int number = ProjectLineSource::parseInt(line.mid(prefix, end - prefix));
        if (number < 0)
            return;
        // Checked before the lists grow, so a damaged number cannot make them huge.
        if (number > MaxAreaNumber) {
            result.error = QCoreApplication::translate("ProjectAreaSections",
                "The areas of the file are damaged: area number %1 is beyond the last area %2.")
                               .arg(number)
                               .arg(int(MaxAreaNumber));
            return;
        }
        // Both lists grow together and stay equally long. If area 3 comes first they get four
        // entries, and 0 to 2 stay empty and not present until their own lines come.
        if (result.texts.size() <= number) {
            result.texts.resize(number + 1);
            result.present.resize(number + 1);
        }
        // The whole line is kept, prefix included. When a number occurs twice, the second line is
        // added to the first text.
        appendLine(result.texts[number], line);
        result.present[number] = true;
        current = number;
    });
    if (!result.error.isEmpty()) {
        result.texts.clear();
        result.present.clear();
    }
    return result;
}

QVector<QSharedPointer<AreaObject>> ProjectAreaSections::applyAreaTexts(const AreaTexts &texts,
    AreaTableModel &model, bool update)
{
    QVector<QSharedPointer<AreaObject>> areas;
    // Stays in force until the function returns, and so covers the resizing and the changes to the
    // rows.
    const AbstractAreaTableModel::AreaChangeHold hold(&model);
    model.setItemCount(texts.texts.size());
    for (int row = 0; row < model.rowCount(); ++row) {
        // Looking up with value() gives false or an empty text beyond the end of the lists. With
        // areas 0 and 2 in the file there are three entries, and row 1 is the one reset or
        // emptied.
        if (update && !texts.present.value(row))
            model.deleteRemoteArea(row);
        else
            model.setRemoteAreaContent(row, texts.texts.value(row));
        areas.append(model.remoteArea(row));
    }
    return areas;
}
