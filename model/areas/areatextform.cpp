#include "model/areas/areatextform.h"

#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontextform.h"

#include <QScopedValueRollback>
#include <QVarLengthArray>

#include <limits>
#include <optional>

namespace {

// Room for the area line's items but the comment and the separators: their keys and numbers.
constexpr int AreaLineRoom = 400;

// Whether a region line may be read into the region: a line whose Type item names another
// kind than the region's belongs to another place and would convert the region.
bool lineFitsRegion(QStringView line, const AbstractRegionObject &region)
{
    const auto *object = dynamic_cast<const RegionObject *>(&region);
    if (!object)
        return true;
    const int kind = object->regionType() ? int(object->regionType()->type()) : int(object->zoneType());
    RegionTextForm::PartScanner items(line, object->fieldSeparator());
    QStringView item;
    while (items.next(item)) {
        // The point list, thousands of characters long, names neither the kind nor the number.
        if (item.startsWith(u"Points="))
            continue;
        QStringView key;
        QStringView value;
        int named = 0;
        if (!RegionTextForm::splitItem(item, key, value) || (key != u"Type" && key != u"Id")
            || !RegionTextForm::readNumber(value, named))
            continue;
        if (key == u"Type" && RegionObject::isRegionKind(named) && named != kind)
            return false;
        // Nor does a line renumber the region at its place: two regions of a kind would share
        // a number, and a muting region would follow the wrong protection region.
        if (key == u"Id" && named != object->id())
            return false;
    }
    return true;
}

// Hands every item of a region line that reads as a key and a whole number, in order, to take;
// the point list is passed over.
template <typename Take>
void forEachNumberItem(QStringView line, QStringView separator, Take take)
{
    RegionTextForm::PartScanner items(line, separator);
    QStringView item;
    while (items.next(item)) {
        if (item.startsWith(u"Points="))
            continue;
        QStringView key;
        QStringView value;
        int number = 0;
        if (RegionTextForm::splitItem(item, key, value) && RegionTextForm::readNumber(value, number))
            take(key, number);
    }
}

// The enabled flag a region line gives its region; none when the line has no readable
// Enabled item. The last readable one counts, as when the line is read.
std::optional<bool> lineEnabled(QStringView line, QStringView separator)
{
    std::optional<bool> enabled;
    forEachNumberItem(line, separator, [&enabled](QStringView key, int number) {
        if (key == u"Enabled")
            enabled = number == 1;
    });
    return enabled;
}

// The region lines of one kind in a text, and how many of them switch their region off.
struct KindLines
{
    int lines = 0;
    int switchedOff = 0;
};

// The region lines of the counted kinds in a text. A line is of the kind its readable Type
// items name, and of none when they name more than one; it switches its region off as
// lineEnabled() says.
struct TextLines
{
    KindLines protection;
    KindLines warning;
    int muting = 0;
};

TextLines linesOfKinds(RegionTextForm::PartScanner lines, QStringView separator)
{
    TextLines count;
    QStringView line;
    while (lines.next(line)) {
        int kind = -1;
        bool named = false;
        bool mixed = false;
        std::optional<bool> enabled;
        forEachNumberItem(line, separator, [&](QStringView key, int number) {
            if (key == u"Enabled") {
                enabled = number == 1;
            } else if (key == u"Type" && RegionObject::isRegionKind(number)) {
                mixed = mixed || (named && number != kind);
                kind = number;
                named = true;
            }
        });
        if (!named || mixed)
            continue;
        const int off = enabled == false ? 1 : 0;
        if (kind == RegionType::ProtectionRegion) {
            ++count.protection.lines;
            count.protection.switchedOff += off;
        } else if (kind == RegionType::WarningRegion) {
            ++count.warning.lines;
            count.warning.switchedOff += off;
        } else if (kind == RegionType::MutingRegion) {
            ++count.muting;
        }
    }
    return count;
}

// Whether a region line of the text may switch its region off. A line written for a region
// switched on holds the one item "Enabled=1"; a text without any other Enabled item is not read
// line by line for it.
bool maySwitchOff(QStringView regionLines, QStringView separator, QStringView lineSeparator)
{
    if (separator.isEmpty() || lineSeparator.isEmpty())
        return true;
    const QStringView key = u"Enabled=";
    const auto boundsAnItem = [&](QStringView side, bool before) {
        if (side.isEmpty())
            return true;
        return before ? side.endsWith(separator) || side.endsWith(lineSeparator)
                      : side.startsWith(separator) || side.startsWith(lineSeparator);
    };
    // The key's first letter is sought on its own: no other item's key holds it, and the point
    // lists, most of the text, hold no letter at all.
    for (qsizetype at = regionLines.indexOf(key.front()); at >= 0; at = regionLines.indexOf(key.front(), at + 1)) {
        if (!regionLines.mid(at).startsWith(key))
            continue;
        const qsizetype value = at + key.size();
        if (value >= regionLines.size() || regionLines.at(value) != u'1' || !boundsAnItem(regionLines.left(at), true)
            || !boundsAnItem(regionLines.mid(value + 1), false))
            return true;
    }
    return false;
}

// The regions of the kind the area holds, switched on or off.
int regionsOfKind(const AreaObject &area, int kind)
{
    int count = 0;
    for (const auto &region : area) {
        if (region && int(region->zoneType()) == kind)
            ++count;
    }
    return count;
}

// Whether every region of the kind the area holds is switched on, and for protection regions
// every muting region too: new regions are numbered after the regions switched on.
bool allSwitchedOn(const AreaObject &area, int kind)
{
    for (const auto &region : area) {
        const int regionKind = region ? int(region->zoneType()) : -1;
        if ((regionKind == kind || (kind == RegionType::ProtectionRegion && regionKind == RegionType::MutingRegion))
            && !region->isEnabled())
            return false;
    }
    return true;
}

// The separator between the items of the area's region lines: its regions' own, or the one a
// region writes unless told otherwise when the area holds none.
QString regionLineSeparator(const AreaObject &area)
{
    for (const auto &region : area) {
        if (const auto *object = dynamic_cast<const RegionObject *>(region.data()))
            return object->fieldSeparator();
    }
    return QStringLiteral(":");
}

// A whole number as an area item gives it, a whole number beyond int held at the nearer bound
// of int. None for a value that is no whole number: such an item is malformed and leaves its
// setting as it is, instead of reading as 0 (a count of 0 would remove every region of the kind
// with its outline, a flag of 0 would switch muting or dual protection off).
std::optional<int> itemNumber(QStringView value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (ok)
        return number;
    const qlonglong wide = value.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return int(qBound<qlonglong>(std::numeric_limits<int>::min(), wide, std::numeric_limits<int>::max()));
}

} // namespace

QString AreaTextForm::write(const AreaObject &area)
{
    const QString &sep = area.m_paramSeparator;
    const QString comment = area.m_params.comment();
    // The text is given room for the area line and every region line first, and each item is
    // written straight into it. The point groups of each region are counted once, for the room
    // and for the writing.
    QVarLengthArray<int, 16> pointsChars;
    int room = AreaLineRoom + comment.size() + 14 * sep.size() + area.m_fieldSeparator.size();
    for (const auto &region : area) {
        const auto *object = dynamic_cast<const RegionObject *>(region.data());
        const int points = object ? RegionTextForm::pointsLength(*object) : 0;
        pointsChars.append(points);
        room += area.m_fieldSeparator.size() + (object ? RegionTextForm::ItemsRoom + points : 0);
    }
    QString text;
    text.reserve(room);
    appendAreaLine(area, comment, text);
    text += area.m_fieldSeparator;
    // The region lines, joined by the field separator.
    bool first = true;
    int index = 0;
    for (const auto &region : area) {
        const int points = pointsChars[index++];
        if (!first) {
            text += area.m_fieldSeparator;
        }
        first = false;
        if (!region) {
            continue;
        }
        if (const auto *object = dynamic_cast<const RegionObject *>(region.data())) {
            RegionTextForm::append(*object, text, points);
        } else {
            text += region->content();
        }
    }
    return text;
}

void AreaTextForm::appendAreaLine(const AreaObject &area, const QString &comment, QString &text)
{
    const QString &sep = area.m_paramSeparator;
    auto flag = [&text, &sep](QLatin1String key, bool value) {
        RegionTextForm::appendItem(text, key, value ? 1 : 0, sep);
    };
    RegionTextForm::appendItem(text, QLatin1String("Area="), area.m_id, sep);
    RegionTextForm::appendItem(text, QLatin1String("Type="), int(area.m_areaType), sep);
    flag(QLatin1String("Enabled="), area.m_enabled);
    text += QLatin1String("Comment=");
    text += comment;
    text += sep;
    RegionTextForm::appendItem(text, QLatin1String("ScanSkipCount="), area.m_params.scanSkipCount(), sep);
    flag(QLatin1String("Muting="), area.m_muting);
    RegionTextForm::appendItem(text, QLatin1String("TotalSteps="), area.m_totalSteps, sep);
    RegionTextForm::appendItem(text, QLatin1String("StepsCount="), area.m_stepsCount, sep);
    RegionTextForm::appendItem(text, QLatin1String("StepsFactor="), area.m_stepsFactor, sep);
    RegionTextForm::appendItem(text, QLatin1String("MinRange="), area.m_minRange, sep);
    RegionTextForm::appendItem(text, QLatin1String("MaxRange="), area.m_maxRange, sep);
    RegionTextForm::appendItem(text, QLatin1String("ProtectionCount="),
                               area.regionCount(RegionType::ProtectionRegion), sep);
    RegionTextForm::appendItem(text, QLatin1String("WarningCount="), area.regionCount(RegionType::WarningRegion),
                               sep);
    flag(QLatin1String("DualProtection="), area.m_dualProtection);
}

bool AreaTextForm::matches(const AreaObject &area, QStringView text)
{
    qsizetype at = 0;
    // Takes the piece when the text continues with it.
    auto take = [&text, &at](QStringView piece) {
        if (text.size() - at < piece.size() || QStringView(text.data() + at, piece.size()) != piece)
            return false;
        at += piece.size();
        return true;
    };
    // The area line and each region's items are short: they are written and compared.
    QString written;
    written.reserve(AreaLineRoom + RegionTextForm::ItemsRoom);
    appendAreaLine(area, area.m_params.comment(), written);
    written += area.m_fieldSeparator;
    if (!take(written))
        return false;
    bool first = true;
    for (const auto &region : area) {
        if (!first && !take(area.m_fieldSeparator))
            return false;
        first = false;
        if (!region)
            continue;
        const auto *object = dynamic_cast<const RegionObject *>(region.data());
        if (!object) {
            if (!take(region->content()))
                return false;
            continue;
        }
        written.resize(0);
        if (!RegionTextForm::appendItems(*object, written))
            continue;
        if (!take(written))
            return false;
        const qsizetype points = RegionTextForm::matchPoints(text.mid(at), *object);
        if (points < 0)
            return false;
        at += points;
    }
    return at == text.size();
}

void AreaTextForm::read(AreaObject &area, const QString &content)
{
    {
        // The refresh announces itself, but the read is one change: its end records the
        // one snapshot.
        const QScopedValueRollback<bool> hold(area.m_holdSnapshot, true);
        area.updateRegionParamsModel();
    }
    area.beginUpdate();
    // The lines are read where they lie in the text, not copied.
    RegionTextForm::PartScanner lines(content, area.m_fieldSeparator);
    QStringView line;
    int protectionsSwitchedOff = 0;
    TextLines written;
    if (lines.next(line)) {
        // The region counts are taken after every other item: switching dual protection on or
        // off sets the counts of its own layout, so a count written before or after it must
        // give the same area.
        QString protectionCount;
        QString warningCount;
        // Items and their key and value are the non-empty parts between the separators; a part
        // after the value is ignored. An empty separator would cut the line into single
        // characters, none of which is an item.
        const bool separated = !area.m_paramSeparator.isEmpty() && !area.m_keyValueSeparator.isEmpty();
        RegionTextForm::PartScanner items(separated ? line : QStringView(), area.m_paramSeparator);
        QStringView item;
        while (items.next(item)) {
            RegionTextForm::PartScanner parts(item, area.m_keyValueSeparator);
            QStringView key;
            QStringView value;
            if (!parts.next(key))
                continue;
            if (!parts.next(value)) {
                if (key == QLatin1String("Comment")) {
                    area.m_params.setComment(QString());
                    area.setChangeState(true);
                }
            } else if (key == QLatin1String("ProtectionCount")) {
                // The last count that is a number counts.
                if (itemNumber(value))
                    protectionCount = value.toString();
            } else if (key == QLatin1String("WarningCount")) {
                if (itemNumber(value))
                    warningCount = value.toString();
            } else {
                applyItem(area, key, value.toString());
            }
        }
        const QString separator = regionLineSeparator(area);
        const QStringView regionLines = QStringView(content).mid(line.data() + line.size() - content.constData());
        if ((!protectionCount.isNull() || !warningCount.isNull())
            && maySwitchOff(regionLines, separator, area.m_fieldSeparator))
            written = linesOfKinds(lines, separator);
        // The warning regions stand behind the protection regions (and their muting regions):
        // their lines are matched once the protection regions stand as the text has them.
        protectionsSwitchedOff =
            switchOffAsTheLinesSay(area, lines, RegionType::ProtectionRegion, protectionCount,
                                   written.protection.lines, written.protection.switchedOff);
        if (!protectionCount.isNull())
            applyItem(area, QStringLiteral("ProtectionCount"), protectionCount);
        switchOffAsTheLinesSay(area, lines, RegionType::WarningRegion, warningCount, written.warning.lines,
                               written.warning.switchedOff);
        if (!warningCount.isNull())
            applyItem(area, QStringLiteral("WarningCount"), warningCount);
    }
    // With muting on, every protection region has its muting region, however the items
    // switched muting and the kinds of the area on the way.
    if (area.m_muting) {
        int mutings = area.regionCount(RegionType::ProtectionRegion);
        // A protection region its line switched off keeps its muting region, as far as the text
        // has a line for it.
        if (protectionsSwitchedOff > 0)
            mutings = qMax(mutings, qMin(mutings + protectionsSwitchedOff, written.muting));
        area.setRegionsCount(RegionType::MutingRegion, mutings);
    }
    if (area.m_muting) {
        const int count = area.regionCount(RegionType::MutingRegion);
        for (int i = 0; i < count; ++i) {
            RegionObject *muting = area.findRegionObject(RegionType::MutingRegion, i);
            // Muting region i follows protection region i, as a written area is read back.
            const auto protection = area.findRegion(RegionType::ProtectionRegion, i);
            if (muting && (!muting->followsMaster() || muting->masterRegion() != protection)) {
                muting->setMasterRegion(protection);
            }
        }
    }
    for (int position = 0; position < area.size() && lines.next(line); ++position) {
        const auto region = area.at(position);
        if (!region || !lineFitsRegion(line, *region))
            continue;
        if (auto *object = qobject_cast<RegionObject *>(region.data()))
            object->readLine(line);
        else
            region->setContent(line.toString(), QStringList());
    }
    // The read's one snapshot may keep the text just read instead of a copy written anew, when
    // writing the area gives exactly that text back. A load that holds the snapshots records
    // none here: the history reset it ends with takes the text instead, if the area still gives
    // it then.
    area.m_readText = content;
    area.endUpdate();
    if (area.m_snapshotsHeld && area.updateDepth() == 0 && area.maxUndoSize() > 0)
        area.m_readText = content;
    else
        area.m_readText.clear();
}

int AreaTextForm::switchOffAsTheLinesSay(AreaObject &area, RegionTextForm::PartScanner lines, int kind,
                                         const QString &count, int kindLines, int switchedOffLines)
{
    if (count.isNull())
        return 0;
    // The count names the enabled regions of the kind only, and the area brings its enabled
    // regions of the kind down to it by removing regions. A region the text keeps but switches
    // off is switched off first, as far as the count is below the enabled regions, so that it is
    // kept instead of removed: undo and redo then give back an area whose regions were all off.
    const int counted = qBound(0, itemNumber(count).value_or(0), int(AreaObject::MaxRegionsOfKind));
    // A region switched off has its line but no part in the count. An area that holds fewer
    // regions of the kind than the text has lines of it first takes a region for every line
    // the count leaves out, else the last lines would find no region and be lost.
    const int room = qMin(qMin(kindLines, counted + switchedOffLines), int(AreaObject::MaxRegionsOfKind));
    if (counted < room && regionsOfKind(area, kind) < room && allSwitchedOn(area, kind))
        area.setRegionsCount(kind, room);
    int excess = area.regionCount(kind) - counted;
    int switchedOff = 0;
    QStringView line;
    for (int position = 0; excess > 0 && position < area.size() && lines.next(line); ++position) {
        RegionObject *object = AreaObject::regionObject(area.at(position));
        if (!object || object->zoneType() != kind || !object->isEnabled() || !lineFitsRegion(line, *object))
            continue;
        const std::optional<bool> enabled = lineEnabled(line, object->fieldSeparator());
        if (!enabled || *enabled)
            continue;
        object->setEnabled(false);
        --excess;
        ++switchedOff;
    }
    return switchedOff;
}

void AreaTextForm::applyItem(AreaObject &area, QStringView key, const QString &value)
{
    if (key == QLatin1String("Comment")) {
        // Items are split at "=" and the parameter separator, so the value holds neither.
        area.m_params.setComment(value);
        area.setChangeState(true);
        return;
    }
    // Counts are clamped further by the area.
    const std::optional<int> read = itemNumber(value);
    if (!read)
        return;
    const int number = *read;
    if (key == QLatin1String("Type")) {
        // Only the two area types exist; any other value is a malformed item.
        const bool known = number == AreaObject::ReferenceAreaType || number == AreaObject::NormalAreaType;
        if (known && number != int(area.m_areaType)) {
            area.beginUpdate();
            area.m_areaType = static_cast<AreaObject::AreaType>(number);
            area.applyEnableRules();
            area.endUpdate();
        }
    } else if (key == QLatin1String("ScanSkipCount")) {
        if (number != area.m_params.scanSkipCount()) {
            area.m_params.setScanSkipCount(number);
            area.updateRegionParamsModel();
        }
    } else if (key == QLatin1String("Enabled")) {
        area.m_enabled = number == 1;
        if (area.m_enabled) {
            area.applyEnableRules();
        }
        emit area.enabledChanged(area.m_enabled);
    } else if (key == QLatin1String("Muting")) {
        area.setMutingEnabled(number == 1);
    } else if (key == QLatin1String("TotalSteps")) {
        area.setTotalSteps(double(number));
    } else if (key == QLatin1String("StepsCount")) {
        area.setStepsCount(double(number));
    } else if (key == QLatin1String("StepsFactor")) {
        area.setStepsFactor(number);
    } else if (key == QLatin1String("ProtectionCount")) {
        area.setProtectionCount(number);
    } else if (key == QLatin1String("WarningCount")) {
        area.setWarningCount(number);
    } else if (key == QLatin1String("DualProtection")) {
        area.setDualProtectionEnabled(number == 1);
    }
}
