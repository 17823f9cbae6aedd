/*
 * Stores the encoder input settings as a section of key lines followed by one line per pattern,
 * and rebuilds them from it. A pattern line holds items parted by ":", each a name, "=" and a
 * value, with "|" between the numbers of a list. On reading, readPattern hands an item either to
 * applyScalarItem, which sets it on the pattern at once, or to applyListItem, which gathers the
 * lists until the line is done and they can be paired. The item order in patternLine matters,
 * because the reader measures grid rows against lists that stand earlier in the line. acceptTables
 * mirrors the reader's conditions, so the two have to be changed together.
 */
#include "files/project/projectencodersection.h"

#include "files/project/projectfilemaps.h"
#include "files/project/projectlinesource.h"
#include "files/project/projectlinewriter.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString item(const char *name, qint64 value)
{
    return ProjectFileMaps::key(name) + QLatin1Char('=') + QString::number(value);
}

QString flagItem(const char *name, bool value)
{
    return ProjectFileMaps::key(name) + QLatin1Char('=') + (value ? QLatin1Char('1') : QLatin1Char('0'));
}

// Writes one column of a range table; the member pointer picks which. Two ranges starting at 0 and
// 100 give "0|100" for fromSpeed. An empty table leaves nothing after the "=", and the reader
// passes over such an item.
template <typename Field>
QString listItem(const QString &name, const QVector<EncoderSpeedArgs> &ranges, Field field)
{
    QStringList values;
    values.reserve(ranges.size());
    for (const EncoderSpeedArgs &range : ranges)
        values.append(QString::number(range.*field));
    return name + QLatin1Char('=') + values.join(QLatin1Char('|'));
}

// Builds the line of one pattern. The id counts from 0 and is there to mark the line: the reader
// recognizes a pattern line by it but does not store the number, so the order of the lines decides
// a pattern's place.
QString patternLine(const EncoderPatternSetting &pattern, int id, bool fourInputs)
{
    QStringList items;
    items << item("patternId", id) << item("useType", int(pattern.type()))
          << ProjectFileMaps::key("patternComments") + QLatin1Char('=') + pattern.patternComment()
          << item("staticArea", pattern.staticArea()) << flagItem("monitorCheck", pattern.checkSpeed())
          << item("en1Low", pattern.independ1_or_Static12_FromSpeed_2Input())
          << item("en1High", pattern.independ1_or_Static12_ToSpeed_2Input())
          << flagItem("independCheck", pattern.checkIndepend())
          << flagItem("angularSpeedCheck", pattern.checkAngularSpeed())
          << item("en2Low", pattern.independ2_FromSpeed_2Input())
          << item("en2High", pattern.independ2_ToSpeed_2Input());
    if (fourInputs) {
        items << item("enStaticLow4Input", pattern.static1234_FromSpeed_4Input())
              << item("enStaticHigh4Input", pattern.static1234_ToSpeed_4Input())
              << item("en1StaticLow4Input", pattern.independ1_FromSpeed_4Input())
              << item("en1StaticHigh4Input", pattern.independ1_ToSpeed_4Input())
              << item("en2StaticLow4Input", pattern.independ2_FromSpeed_4Input())
              << item("en2StaticHigh4Input", pattern.independ2_ToSpeed_4Input())
              << item("en3StaticLow4Input", pattern.independ3_FromSpeed_4Input())
              << item("en3StaticHigh4Input", pattern.independ3_ToSpeed_4Input())
              << item("en4StaticLow4Input", pattern.independ4_FromSpeed_4Input())
              << item("en4StaticHigh4Input", pattern.independ4_ToSpeed_4Input())
              << item("enStaticAngularLow4Input", pattern.staticAngularFromSpeed_4Input())
              << item("enStaticAngularHigh4Input", pattern.staticAngularToSpeed_4Input());
    }
    // One table is spread over three lists of equal length. Position i in each of them belongs to
    // range i, and pairRanges puts them together again by position.
    const auto speeds = pattern.speeds();
    items << listItem(ProjectFileMaps::key("lowSpeed"), speeds, &EncoderSpeedArgs::fromSpeed)
          << listItem(ProjectFileMaps::key("highSpeed"), speeds, &EncoderSpeedArgs::toSpeed)
          << listItem(ProjectFileMaps::key("enArea"), speeds, &EncoderSpeedArgs::selectArea);
    if (fourInputs) {
        const auto speeds4 = pattern.speeds4Input();
        const auto angular4 = pattern.angularSpeeds4Input();
        // These lists have to stand before the grid rows below. The reader takes the number of
        // cells per row from the low speeds and the number of rows from the low angular speeds,
        // and with no row limit known yet it drops a grid row.
        items << listItem(ProjectFileMaps::key("lowSpeed4Input"), speeds4, &EncoderSpeedArgs::fromSpeed)
              << listItem(ProjectFileMaps::key("highSpeed4Input"), speeds4, &EncoderSpeedArgs::toSpeed)
              << listItem(ProjectFileMaps::key("lowAngularSpeed4Input"), angular4, &EncoderSpeedArgs::fromSpeed)
              << listItem(ProjectFileMaps::key("highAngularSpeed4Input"), angular4, &EncoderSpeedArgs::toSpeed);
        const auto grid = pattern.selectAreas4InputList();
        for (int row = 0; row < grid.size(); ++row) {
            // The row number is padded to two digits, so row 3 ends in "03". The reader looks only
            // at the beginning of the name and takes the rows in the order they stand in the line.
            const QString name = ProjectFileMaps::key("enArea4Input") + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            items << listItem(name, grid.at(row), &EncoderSpeedArgs::selectArea);
        }
    }
    return items.join(QLatin1Char(':'));
}

// The numbers of a "|"-separated list that convert; count receives the number of pieces.
QList<qint32> numberList(const QString &value, int *count = nullptr)
{
    // Empty pieces do not count, but pieces that fail to convert do: "1||x|5" has a count of 3 and
    // gives the two numbers 1 and 5.
    const QStringList pieces = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (count)
        *count = pieces.size();
    QList<qint32> numbers;
    for (const QString &piece : pieces) {
        bool ok = false;
        const int number = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(number);
    }
    return numbers;
}

// Lists of one pattern line, collected before the tables are rebuilt.
struct PatternLists {
    // An item that occurs more than once in a line extends its list instead of replacing it.
    QList<qint32> low, high, area;
    QList<qint32> low4, high4, angularLow4, angularHigh4;
    QList<QList<qint32>> gridRows;
    // Largest number of cells per grid row and of grid rows, taken from the lengths of low4 and
    // angularLow4 as written. Both are 0 until those items have been read.
    int columnLimit = 0;
    int rowLimit = 0;
};

// Pairs the lists by position, never reading past the shorter one.
QVector<EncoderSpeedArgs> pairRanges(const QList<qint32> &from, const QList<qint32> &to, const QList<qint32> *areas)
{
    // With 3 lower bounds, 2 upper bounds and 5 areas, two ranges come out and the surplus values
    // are dropped.
    int count = std::min(from.size(), to.size());
    if (areas)
        count = std::min(count, int(areas->size()));
    QVector<EncoderSpeedArgs> ranges;
    ranges.reserve(count);
    // Without an area list the ranges get area 0; the four-input tables are built this way, as
    // their areas are in the grid.
    for (int i = 0; i < count; ++i)
        ranges.append(EncoderSpeedArgs(from.at(i), to.at(i), areas ? areas->at(i) : 0));
    return ranges;
}

// Sets one single-valued item on the pattern. A name that matches nothing here, the pattern id
// among them, is passed over without a message.
void applyScalarItem(EncoderPatternSetting &pattern, const QString &name, const QString &value)
{
    // The value is converted both ways before the name is known; each branch uses the form it
    // needs, and the comment takes the text itself.
    const int number = ProjectLineSource::parseInt(value);
    const bool flag = ProjectLineSource::parseBool(value);
    using Setter = void (EncoderPatternSetting::*)(qint32);
    // Ties the name of a speed item to its setter. A new speed value needs an entry here as well
    // as an item in patternLine, otherwise it is written but not read back.
    static const std::pair<const char *, Setter> speedItems[] = {
        { "en1Low", &EncoderPatternSetting::setIndepend1_or_Static12_FromSpeed_2Input },
        { "en1High", &EncoderPatternSetting::setIndepend1_or_Static12_ToSpeed_2Input },
        { "en2Low", &EncoderPatternSetting::setIndepend2_FromSpeed_2Input },
        { "en2High", &EncoderPatternSetting::setIndepend2_ToSpeed_2Input },
        { "enStaticLow4Input", &EncoderPatternSetting::setStatic1234_FromSpeed_4Input },
        { "enStaticHigh4Input", &EncoderPatternSetting::setStatic1234_ToSpeed_4Input },
        { "en1StaticLow4Input", &EncoderPatternSetting::setIndepend1_FromSpeed_4Input },
        { "en1StaticHigh4Input", &EncoderPatternSetting::setIndepend1_ToSpeed_4Input },
        { "en2StaticLow4Input", &EncoderPatternSetting::setIndepend2_FromSpeed_4Input },
        { "en2StaticHigh4Input", &EncoderPatternSetting::setIndepend2_ToSpeed_4Input },
        { "en3StaticLow4Input", &EncoderPatternSetting::setIndepend3_FromSpeed_4Input },
        { "en3StaticHigh4Input", &EncoderPatternSetting::setIndepend3_ToSpeed_4Input },
        { "en4StaticLow4Input", &EncoderPatternSetting::setIndepend4_FromSpeed_4Input },
        { "en4StaticHigh4Input", &EncoderPatternSetting::setIndepend4_ToSpeed_4Input },
        { "enStaticAngularLow4Input", &EncoderPatternSetting::setStaticAngularFromSpeed_4Input },
        { "enStaticAngularHigh4Input", &EncoderPatternSetting::setStaticAngularToSpeed_4Input },
    };
    if (name == ProjectFileMaps::key("useType")) {
        pattern.setType(UseType(number));
    } else if (name == ProjectFileMaps::key("staticArea")) {
        pattern.setStaticArea(number);
    } else if (name == ProjectFileMaps::key("monitorCheck")) {
        pattern.setCheckSpeed(flag);
    } else if (name == ProjectFileMaps::key("independCheck")) {
        pattern.setCheckIndepend(flag);
    } else if (name == ProjectFileMaps::key("angularSpeedCheck")) {
        pattern.setCheckAngularSpeed(flag);
    } else if (name == ProjectFileMaps::key("patternComments")) {
        pattern.setPatternComment(value);
    } else {
        for (const auto &speedItem : speedItems) {
            if (name == ProjectFileMaps::key(speedItem.first)) {
                (pattern.*speedItem.second)(number);
                break;
            }
        }
    }
}

// Adds the numbers of a list item to the list of that name. Nothing reaches the pattern yet,
// because a range can be built only when its other lists are known too.
void applyListItem(PatternLists &lists, const QString &name, const QString &value)
{
    int pieces = 0;
    const QList<qint32> numbers = numberList(value, &pieces);
    if (name == ProjectFileMaps::key("lowSpeed")) {
        lists.low += numbers;
    } else if (name == ProjectFileMaps::key("highSpeed")) {
        lists.high += numbers;
    } else if (name == ProjectFileMaps::key("enArea")) {
        lists.area += numbers;
    } else if (name == ProjectFileMaps::key("lowSpeed4Input")) {
        lists.low4 += numbers;
        // Counts the pieces as written, including those that did not convert, so an unreadable
        // speed does not narrow the grid.
        lists.columnLimit = pieces;
    } else if (name == ProjectFileMaps::key("highSpeed4Input")) {
        lists.high4 += numbers;
    } else if (name == ProjectFileMaps::key("lowAngularSpeed4Input")) {
        lists.angularLow4 += numbers;
        lists.rowLimit = pieces;
    } else if (name == ProjectFileMaps::key("highAngularSpeed4Input")) {
        lists.angularHigh4 += numbers;
    } else if (name.startsWith(ProjectFileMaps::key("enArea4Input"))) {
        // With 3 low speeds and 2 low angular speeds, a row of 5 cells keeps its first 3 and a
        // third row is dropped.
        if (lists.gridRows.size() < lists.rowLimit)
            lists.gridRows.append(numbers.mid(0, lists.columnLimit));
    }
}

// Decides which of the two apply functions gets an item. The names have to match the branches of
// applyListItem: one that is missing here would go to applyScalarItem, which does not know it and
// would drop the list.
bool isListItem(const QString &name)
{
    static const char *const names[] = { "lowSpeed", "highSpeed", "enArea", "lowSpeed4Input", "highSpeed4Input",
        "lowAngularSpeed4Input", "highAngularSpeed4Input" };
    for (const char *listName : names) {
        if (name == ProjectFileMaps::key(listName))
            return true;
    }
    return name.startsWith(ProjectFileMaps::key("enArea4Input"));
}

// Builds a pattern from its line, starting from a freshly constructed one. Items that are missing,
// empty or incomplete leave the constructed values in place, so a short line still gives a
// pattern.
EncoderPatternSetting readPattern(const QString &line)
{
    EncoderPatternSetting pattern;
    PatternLists lists;
    const QStringList items = line.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : items) {
        const QStringList pieces = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        // An item without a value, such as an empty comment, splits into a single piece.
        if (pieces.size() < 2)
            continue;
        if (isListItem(pieces.at(0)))
            applyListItem(lists, pieces.at(0), pieces.at(1));
        else
            applyScalarItem(pattern, pieces.at(0), pieces.at(1));
    }
    // The table is replaced only when all three lists hold a number. Otherwise the constructed
    // table stays, which is why acceptTables refuses to store an empty one.
    if (!lists.low.isEmpty() && !lists.high.isEmpty() && !lists.area.isEmpty())
        pattern.setSpeeds(pairRanges(lists.low, lists.high, &lists.area));
    if (!lists.low4.isEmpty() && !lists.high4.isEmpty())
        pattern.setSpeeds4Input(pairRanges(lists.low4, lists.high4, nullptr));
    if (!lists.angularLow4.isEmpty() && !lists.angularHigh4.isEmpty())
        pattern.setAngularSpeeds4Input(pairRanges(lists.angularLow4, lists.angularHigh4, nullptr));
    // The grid is taken only when there is a row for each low angular speed. With 4 of those and 3
    // rows, the constructed grid stays.
    if (!lists.gridRows.isEmpty() && lists.gridRows.size() >= lists.rowLimit) {
        EncoderPatternSetting::AreaGrid grid;
        for (const QList<qint32> &row : qAsConst(lists.gridRows)) {
            QVector<EncoderSpeedArgs> cells;
            for (const qint32 area : row)
                cells.append(EncoderSpeedArgs(EncoderSpeedArgs::DefaultFromSpeed, EncoderSpeedArgs::DefaultToSpeed, area));
            grid.append(cells);
        }
        // The column size receives the number of grid rows and the row size the number of cells in
        // the first row: 2 rows of 3 cells set 2 and 3. The grid has at least one row here, so
        // first() is valid.
        pattern.setAreaArgsColumnSize4Input(grid.size());
        pattern.setAreaArgsRowSize4Input(grid.first().size());
        pattern.setSelectAreas4InputList(grid);
    }
    return pattern;
}

// The reader rebuilds a table only from lists that hold something, and the area grid only when
// it has one row per angular range, each row with a cell and no more cells than speed ranges:
// a table the file would give back changed is refused.
bool acceptTables(ProjectLineWriter &out, const EncoderPatternSetting &pattern, int id, bool fourInputs)
{
    // Hands the message to the writer as a failed requirement and passes its answer on. Patterns
    // are counted from 1 in the message, so id 0 is reported as pattern 1.
    auto refuse = [&out, id](const char *what) {
        return out.require(false, QCoreApplication::translate("ProjectEncoderSection",
            "The %1 of encoder pattern %2 cannot be stored in a project file as it is.")
                                      .arg(QCoreApplication::translate("ProjectEncoderSection", what))
                                      .arg(id + 1));
    };
    // Tested in both modes, because patternLine writes this table with four inputs as well.
    if (pattern.speeds().isEmpty())
        return refuse("speed table (it is empty)");
    if (!fourInputs)
        return true;
    const auto speeds = pattern.speeds4Input();
    const auto angular = pattern.angularSpeeds4Input();
    const auto grid = pattern.selectAreas4InputList();
    if (speeds.isEmpty() || angular.isEmpty())
        return refuse("four-input speed table (it is empty)");
    // With fewer rows than angular ranges the reader would ignore the grid, and with more it would
    // drop the surplus rows.
    if (grid.size() != angular.size())
        return refuse("area grid (its rows do not match the angular speed ranges)");
    for (const auto &row : grid) {
        // A row shorter than the speed ranges is accepted, as the reader keeps it as it is. A
        // longer one would come back cut: of 4 cells with 3 speed ranges, the last would be lost.
        if (row.isEmpty() || row.size() > speeds.size())
            return refuse("area grid (a row does not match the speed ranges)");
    }
    return true;
}

} // namespace

// Writes the general keys first and then the patterns in order. It stops at the first pattern
// refused, when the lines before it have already gone to the writer. With tablesAsTheyAre set, the
// tables are not checked and may read back differently; the comment text is checked in either
// case.
void ProjectEncoderSection::write(ProjectLineWriter &out, const EncoderInputSetting &setting, bool tablesAsTheyAre)
{
    out.line(ProjectFileMaps::sections().value(QStringLiteral("encoderInput")));
    out.keyFlag(ProjectFileMaps::key("encoderInput"), setting.enabled());
    QStringList pulses;
    for (const int pulse : setting.encoderPulse())
        pulses.append(QString::number(pulse));
    out.keyValue(ProjectFileMaps::key("encoderPulse"), pulses.join(QLatin1Char(',')));
    out.keyValue(ProjectFileMaps::key("errorTolerance"), setting.errorTolerance());
    const QVector<EncoderPatternSetting> patterns = setting.patterns();
    // More than four patterns switch this flag on in the file when the encoder input is enabled,
    // even if the setting has it off: 5 patterns give on, 4 leave the setting's own value.
    out.keyFlag(ProjectFileMaps::key("inputEEnabled"), setting.inputEEnabled() || (setting.enabled() && patterns.size() > 4));
    out.keyValue(ProjectFileMaps::key("inputPattern"), setting.inputPattern());
    const bool fourInputs = setting.encoder34Use();
    out.keyFlag(ProjectFileMaps::key("encoder34Use"), fourInputs);
    // These keys are written only with four inputs, so a file for two inputs does not carry their
    // values and the reader is left with what init() gave.
    if (fourInputs) {
        out.keyValue(ProjectFileMaps::key("errorTolerance34"), setting.errorTolerance34());
        out.keyValue(ProjectFileMaps::key("rightSide"), setting.rightSide());
        out.keyValue(ProjectFileMaps::key("encoder3Tarminal"), setting.encoder3Tarminal());
        out.keyValue(ProjectFileMaps::key("encoder4Tarminal"), setting.encoder4Tarminal());
        out.keyValue(ProjectFileMaps::key("baseLine"), setting.baseLine());
    }
    for (int id = 0; id < patterns.size(); ++id) {
        // Pattern lines are split at ":" and their items at "=".
        const QString name = QStringLiteral("%1 of pattern %2").arg(ProjectFileMaps::key("patternComments")).arg(id + 1);
        // Such characters in a comment would break the line apart on reading: a ":" would start a
        // new item, the text after a "=" would be lost, and a line end would cut the pattern line
        // in two.
        if (!out.acceptText(name, patterns.at(id).patternComment(), QStringLiteral(":=\n\r"))
            || (!tablesAsTheyAre && !acceptTables(out, patterns.at(id), id, fourInputs)))
            return;
        out.line(patternLine(patterns.at(id), id, fourInputs));
    }
}

// Fills the setting from the section and replaces its patterns. Whether the section was found is
// not looked at, so without one the setting is left as init() makes it, with an empty pattern
// list.
void ProjectEncoderSection::read(ProjectLineSource &in, EncoderInputSetting &setting)
{
    // Has to come before the lines are read, as it would otherwise undo them. It also keeps values
    // from an earlier file from staying where this one lacks a key.
    setting.init();
    QVector<EncoderPatternSetting> patterns;
    in.forEachSectionLine(ProjectFileMaps::sections().value(QStringLiteral("encoderInput")),
        [&setting, &patterns](const QString &line) {
            const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
            const QString value = parts.size() >= 2 ? parts.at(1) : QString();
            const bool hasValue = parts.size() >= 2;
            auto is = [&line](const char *name) { return line.startsWith(ProjectFileMaps::key(name)); };
            if (is("encoderInput") && hasValue)
                setting.setEnabled(ProjectLineSource::parseBool(value));
            // Pulses are parted by commas, unlike the "|" lists of the pattern lines. Each piece
            // that is not empty gives an entry, so the later pulses keep their places.
            if (is("encoderPulse") && hasValue) {
                QList<int> pulses;
                for (const QString &piece : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    pulses.append(ProjectLineSource::parseInt(piece));
                setting.setEncoderPulse(pulses);
            }
            if (is("inputEEnabled") && hasValue)
                setting.setInputEEnabled(ProjectLineSource::parseBool(value));
            if (is("errorTolerance") && hasValue)
                setting.setErrorTolerance(ProjectLineSource::parseInt(value));
            // Read as a number, so a value such as 2 switches it on just as 1 does.
            if (is("encoder34Use") && hasValue)
                setting.setEncoder34Use(ProjectLineSource::parseInt(value) != 0);
            if (is("inputPattern") && hasValue)
                setting.setInputPattern(ProjectLineSource::parseInt(value));
            if (is("errorTolerance34") && hasValue)
                setting.setErrorTolerance34(ProjectLineSource::parseInt(value));
            if (is("rightSide") && hasValue)
                setting.setRightSide(ProjectLineSource::parseInt(value));
            if (is("encoder3Tarminal") && hasValue)
                setting.setEncoder3Tarminal(ProjectLineSource::parseInt(value));
            if (is("encoder4Tarminal") && hasValue)
                setting.setEncoder4Tarminal(ProjectLineSource::parseInt(value));
            if (is("baseLine") && hasValue)
                setting.setBaseLine(ProjectLineSource::parseInt(value));
            // The whole line is passed on, because readPattern splits it at ":" first; the split
            // at "=" above does not suit a line of several items.
            if (is("patternId"))
                patterns.append(readPattern(line));
        });
    // Set once after the walk, in the order of the lines. The ids in the file neither sort the
    // patterns nor leave gaps: lines with the ids 0 and 5 give patterns 0 and 1.
    setting.setPatterns(patterns);
}
