/*
 * Reads the area sequence, the areas and the encoder input of the previous project file layout, on
 * top of SafetyProjectFile05. Each reader walks the lines of its section, splits them into
 * key=value texts and fills this object's own settings record, which is then handed to the
 * caller's settings if given. Areas take a longer way: lines are gathered into one record per
 * area, buildArea and applyRegionPart turn each into a temporary area, and its content text goes
 * into the area table. Auxiliary, sensing and laser-off settings must be in the settings record
 * before the areas are read, because they shape how an area is laid out.
 */
#include "files/project/old_safetyprojectfile05.h"

#include "files/project/projectareasections.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>

using SafetyData::SafetySensorSettings;

namespace {

// In the speed lists this value marks an area without a speed; such entries are skipped.
constexpr int NoSpeed = EncoderInputSetting::DEFAULT_ENCODER_SPEED;
constexpr int PatternSlots = EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE;

// The value of a key=value text ("=" splits, empty parts dropped), or a null text.
QString valueOf(const QString &text, QString *key = nullptr)
{
    // The second part is the value: "Id=3" gives the key Id and the value 3. "Comment=" has one
    // part and gives a null text; key is then left untouched, so callers test the value first.
    const QStringList parts = text.split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return QString();
    if (key)
        *key = parts.at(0);
    return parts.at(1);
}

QList<QString> perPattern(const QString &value, QChar separator)
{
    // The cut to PatternSlots keeps the callers' indexes inside the pattern lists, however many
    // items a line has.
    return value.split(separator, Qt::SkipEmptyParts).mid(0, PatternSlots);
}

// A step's distance: a decimal number, truncated. One that does not parse, or that no step can
// hold (not finite, or beyond the int range), counts as 0.
int distanceOf(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The range is tested and then negated so that NaN, for which both comparisons are false, is
    // refused too. The limits lie one beyond the int range and are exclusive, because the cast
    // truncates: 2147483647.9 still gives 2147483647, and 12.7 gives 12.
    if (!ok || !(value > -2147483649.0 && value < 2147483648.0))
        return 0;
    return int(value);
}

RegionType::RegionTypeEnum zoneOf(int code)
{
    switch (code) {
    case 1:
        return RegionType::WarningRegion;
    case 2:
        return RegionType::MutingRegion;
    case 3:
        return RegionType::ReferenceRegion;
    // Code 0 and unknown codes alike count as a protection region.
    default:
        return RegionType::ProtectionRegion;
    }
}

// Ascending by the upper speed, with the comb sort the previous layout's lists were kept in
// (entries with equal upper speeds keep the order it leaves them in).
void combSort(QVector<EncoderSpeedArgs> &list)
{
    const int count = list.size();
    if (count < 2)
        return;
    int gap = count;
    bool swapped = true;
    while (gap > 1 || swapped) {
        // The gap shrinks by 10/13 down to 1: eight entries are compared at gaps 6, 4, 3, 2 and 1.
        // At gap 1 the passes repeat until one makes no swap, and this is what guarantees the
        // order.
        if (gap > 1)
            gap = gap * 10 / 13;
        swapped = false;
        for (int i = 0; i + gap < count; ++i) {
            // The comparison must stay strict: swapping equal speeds as well would set swapped on
            // every pass, and the loop would not end.
            if (list.at(i).toSpeed > list.at(i + gap).toSpeed) {
                std::swap(list[i], list[i + gap]);
                swapped = true;
            }
        }
    }
}

} // namespace

old_SafetyProjectFile05::old_SafetyProjectFile05(int mode, QObject *parent)
    : SafetyProjectFile05(mode, parent)
{
}

old_SafetyProjectFile05::~old_SafetyProjectFile05() = default;

void old_SafetyProjectFile05::readAreaSequence(SafetySensorSettings *settings)
{
    SafetySensorSettings *own = settingsRecord();
    AreaSequenceSetting *sequence = own->areaSequenceSetting();
    if (!sequence)
        return;
    // The number of active areas comes from the caller's settings if given, otherwise from this
    // file's own record. It bounds the rows and columns taken from the table.
    const SensingSetting *sensing = (settings ? settings : own)->sensingSetting();
    const int active = sensing ? sensing->activeAreas() : 0;
    QVector<AreaSequenceDestination> destinations;
    forEachSectionLine(sectionHeader(QStringLiteral("areaSequence")), [&](const QString &line) {
        QString key;
        const QString value = valueOf(line, &key);
        if (value.isNull())
            return;
        if (key == keyName(QStringLiteral("areaSequence"))) {
            sequence->setEnabled(parseBool(value));
            return;
        }
        if (key != QLatin1String("AreaSequenceTable"))
            return;
        const QStringList cells = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        // The table is square and stored row by row: up to 32 * 32 = 1024 cells it has 32 per row,
        // beyond that 128. Origin 2 and target 5 are at 2 * 32 + 5 = 69, or at 2 * 128 + 5 = 261.
        const int stride = cells.size() > 1024 ? 128 : 32;
        // A repeated table line replaces the one before instead of adding to it.
        destinations.clear();
        for (int origin = 0; origin < active && origin < stride; ++origin) {
            QVector<int> allowed;
            for (int target = 0; target < active && target < stride; ++target) {
                const int index = origin * stride + target;
                // An area is not listed as its own target, and cells missing at the end of a short
                // table count as not allowed.
                if (target == origin || index >= cells.size())
                    continue;
                const QStringList fields = cells.at(index).split(QLatin1Char(','), Qt::SkipEmptyParts);
                if (!fields.isEmpty() && parseBool(fields.first()))
                    allowed.append(target);
            }
            // An origin without an allowed target gets an entry too, with an empty list.
            destinations.append(AreaSequenceDestination(nullptr, origin, allowed));
        }
    });
    // Without a table line this stores an empty list.
    sequence->setDestination(destinations);
    if (settings)
        settings->setAreaSequenceSetting(sequence);
}

QVector<QSharedPointer<AreaObject>> old_SafetyProjectFile05::readAreaList()
{
    const QString header = sectionHeader(QStringLiteral("areas"));
    if (!findSection(header))
        return {};
    SafetySensorSettings *own = settingsRecord();
    // The shared profile is updated before the check for an area table, so the change takes effect
    // even when no area can be read. buildArea may ask the same profile for the version type and
    // model.
    if (const MasterSlaveSetting *masterSlave = own->masterSlaveSetting()) {
        PluginsManager *profile = PluginsManager::instance();
        profile->setMasterSlaveEnabled(masterSlave->enabled());
        profile->setCurrentDevice(masterSlave->currentDevice());
        profile->setSlaveOutputsUsed(masterSlave->slaveOutputsUsed());
    }
    AreaTableModel *model = areaModel();
    if (!model)
        return {};

    // One record per "Area=" line; written plain, a record's region parts follow on lines of
    // their own.
    QStringList records;
    const bool plain = !isScrambled();
    forEachSectionLine(header, [&records, plain](const QString &line) {
        // Pending events are handled between lines, so other code can run in the middle of the
        // read. The table is changed only after the whole section has been gathered.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        if (line.startsWith(QLatin1String("Area="))) {
            // A bare "Area=" is kept as an empty entry, so that the lines after it are not added
            // to the area before it. The loop below skips such entries.
            records.append(line.size() > 5 ? line : QString());
        } else if (plain && !records.isEmpty() && !records.last().isEmpty()) {
            // The line feed is the mark at which buildArea splits the record into its area fields
            // and region parts.
            records.last() += QLatin1Char('\n') + line;
        }
    });
    // A line too long to read ended the section early: the table is left as it is.
    if (isReadBroken())
        return {};

    QHash<int, QString> texts;
    int rows = 0;
    for (const QString &record : qAsConst(records)) {
        if (record.isEmpty())
            continue;
        // The area is given a pointer to the factory, so the factory is declared first and
        // destroyed last.
        RegionFactory factory;
        AreaObject area;
        if (!buildArea(record, area, factory))
            continue;
        // Ids beyond the last area have no row to go to.
        if (area.id() < 0 || area.id() > ProjectAreaSections::MaxAreaNumber)
            continue;
        // Just the content text outlives this pass. Of two records with the same id, the later one
        // wins.
        texts.insert(area.id(), area.content());
        // The table holds every kept area: its size follows the largest id, not the last one.
        rows = std::max(rows, area.id() + 1);
    }

    // Ids 0 and 3 alone give four rows. Rows 1 and 2 have no entry in texts and are set with an
    // empty text.
    model->setItemCount(rows);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < model->rowCount(); ++row) {
        model->setRemoteAreaContent(row, texts.value(row));
        areas.append(model->remoteArea(row));
    }
    return areas;
}

bool old_SafetyProjectFile05::buildArea(const QString &line, AreaObject &area, RegionFactory &factory)
{
    const SafetySensorSettings *own = settingsRecord();
    const AuxiliarySetting *auxiliary = own->auxiliarySetting();
    const SensingSetting *sensing = own->sensingSetting();
    const LaserOffModeSetting *laserOff = own->laserOffModeSetting();
    const bool dual = auxiliary && auxiliary->dualProtectionEnabled();

    // -1 holds until the Area field is read; readAreaList drops an area whose id is negative.
    area.setId(-1);
    area.setRegionFactory(&factory);
    const AreaTableModel *model = areaModel();
    // The first row of the table gives the version type and sensor model if there is one;
    // otherwise the shared profile does.
    const QSharedPointer<AreaObject> first = model && model->rowCount() > 0 ? model->remoteArea(0) : nullptr;
    PluginsManager *profile = PluginsManager::instance();
    area.setVersionType(first ? first->versionType() : profile->versionType(),
        SensorTypeInformation::SensorModel(first ? first->sensorModel() : profile->model()));
    area.setRegionParametersModel();
    area.setMutingEnabled(auxiliary && auxiliary->mutingEnabled());
    area.setMinDetectionWidth(sensing ? sensing->minimumDetectionWidth() : 0);

    const QStringList parts = line.split(QLatin1Char('\n'));
    bool enabled = false;
    // Fields take effect in the order they stand. Enabled needs the id to be set already, which
    // holds because readAreaList passes on only records that begin with "Area=".
    for (const QString &field : parts.first().split(QLatin1Char('|'))) {
        QString key;
        const QString value = valueOf(field, &key);
        if (value.isNull())
            continue;
        const int number = ProjectLineSource::parseInt(value);
        if (key == QLatin1String("Area")) {
            area.setId(number);
        } else if (key == QLatin1String("Type")) {
            // Other numbers leave the area type as it was, so an unknown value is never cast to
            // the enum.
            if (number == AreaObject::ReferenceAreaType || number == AreaObject::NormalAreaType)
                area.setAreaType(AreaObject::AreaType(number));
        } else if (key == QLatin1String("Comment")) {
            area.setComment(value);
        } else if (key == QLatin1String("ScanSkipCount")) {
            area.setScanSkipCount(number);
        } else if (key == QLatin1String("Enabled")) {
            // The laser-off area number counts the normal areas from 0; the ids begin with the
            // reference area at 0.
            enabled = number == 1 && !(laserOff && laserOff->enabled() && laserOff->areaId() == area.id());
            area.setEnabled(enabled);
        } else if (key == QLatin1String("TotalSteps")) {
            area.setTotalSteps(double(number));
        } else if (key == QLatin1String("StepsCount")) {
            area.setStepsCount(double(number));
        } else if (key == QLatin1String("StepsFactor")) {
            area.setStepsFactor(number);
        }
    }
    // Area 0 is the reference area and is kept whatever its Enabled field says. An enabled normal
    // area gets one protection and two warning regions, or with dual protection two protection
    // regions and no warning region. Any other area is refused, and the caller then stores no text
    // for it.
    if (area.id() == 0) {
        area.addRegion(RegionType::ReferenceRegion);
    } else if (enabled) {
        area.setProtectionCount(dual ? 2 : 1);
        area.setWarningCount(dual ? 0 : 2);
    } else {
        return false;
    }
    // Dual protection is switched on once the area has its id and the regions of its kind:
    // switched on before, while the id is still unknown, it laid the area out as a reference
    // area, and the extra reference region took the place of the one the file draws.
    area.setDualProtectionEnabled(dual);
    // Region parts come last, because applyRegionPart fills regions the area already has and adds
    // none itself. The first part held the area's own fields, so counting starts at 1.
    for (int k = 1; k < parts.size(); ++k)
        applyRegionPart(parts.at(k), area);
    return true;
}

void old_SafetyProjectFile05::applyRegionPart(const QString &part, AreaObject &area)
{
    const SensingSetting *sensing = settingsRecord()->sensingSetting();
    int zone = -1;
    int id = -1;
    // Entries are read from left to right and count once both ZType and Id are known; others
    // placed before them are skipped. "ZType=1:Id=2:Enabled=1" enables the warning region with id
    // 1, as ids count from 1 in the file and from 0 here. An Id of 0 or less also becomes 0.
    for (const QString &entry : part.split(QLatin1Char(':'))) {
        QString key;
        const QString value = valueOf(entry, &key);
        if (value.isNull())
            continue;
        const int number = ProjectLineSource::parseInt(value);
        if (key == QLatin1String("ZType"))
            zone = zoneOf(number);
        else if (key == QLatin1String("Id"))
            id = number > 0 ? number - 1 : 0;
        if (zone < 0 || id < 0)
            continue;
        // A part whose region the area's layout does not have is passed over without an error.
        RegionObject *region = area.findRegionObject(zone, id);
        if (!region)
            continue;
        // Runs again for each entry once zone and id are known; the repeats set the same values.
        region->setRegionType(RegionType::RegionTypeEnum(zone));
        region->setId(id);
        region->setMinDetectionWidth(sensing ? sensing->minimumDetectionWidth() : 0);
        // MinRange and MaxRange are taken for protection and muting regions and ignored for the
        // other zones.
        const bool ranged = zone == RegionType::ProtectionRegion || zone == RegionType::MutingRegion;
        if (key == QLatin1String("Enabled")) {
            region->setEnabled(number == 1);
        } else if (key == QLatin1String("OnDelay")) {
            region->setOnDelay(number);
        } else if (key == QLatin1String("OffDelay")) {
            region->setOffDelay(number);
        } else if (key == QLatin1String("TotalSteps")) {
            region->setTotalSteps(double(number));
        } else if (key == QLatin1String("StepCount")) {
            region->setStepCount(double(number));
        } else if (key == QLatin1String("StepsFactor")) {
            region->setStepsFactor(number);
        } else if (key == QLatin1String("MinRange") && ranged) {
            region->setMinRange(double(number));
        } else if (key == QLatin1String("MaxRange") && ranged) {
            region->setMaxRange(double(number));
        } else if (key == QLatin1String("Points")) {
            // The points are changed in a copy and set back together. Steps without an item keep
            // what they had.
            QVector<RegionPoint> points = region->points();
            const QStringList items = value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
            // A value never holds more items than the region has steps; extra items are dropped.
            for (int step = 0; step < items.size() && step < points.size(); ++step) {
                const QStringList fields = items.at(step).split(QLatin1Char(','));
                if (fields.size() < 2)
                    continue;
                // An item is a vertex flag and a distance: "1,250.7" gives distance 250 and a
                // vertex, "0,300" gives 300 and no vertex. A distance below 1 is never a vertex,
                // whatever its flag says.
                const int distance = distanceOf(fields.at(1));
                points[step].setDistance(distance);
                points[step].vertex = fields.at(0) == QLatin1String("1") && distance >= 1;
            }
            region->setPoints(points);
        }
    }
}

void old_SafetyProjectFile05::readEncoderInput(SafetySensorSettings *settings)
{
    EncoderInputSetting *encoder = settingsRecord()->encoderInputSetting();
    if (!encoder)
        return;
    // Runs before the section is looked for, so it also applies when the file has none.
    encoder->init();
    QVector<EncoderPatternSetting> patterns;
    // Speed ranges of encoder-type patterns are gathered here, one list per pattern, and reach the
    // patterns once the whole section is read.
    QVector<QVector<EncoderSpeedArgs>> kept(PatternSlots);
    const bool found = findSection(sectionHeader(QStringLiteral("encoderInput")));
    // Without the section the pattern list stays empty and is stored that way. With it, the full
    // size lets the helpers below index by slot.
    if (found)
        patterns.resize(PatternSlots);
    // Takes a SpeedLow or SpeedHigh value, with "|" between patterns and "," between areas. The
    // pattern's type decides what a speed means, so the useType line must come before both.
    // SpeedLow must come before SpeedHigh, because high speeds are filled into the entries the low
    // ones made.
    auto speeds = [&patterns, &kept](const QString &value, bool low) {
        const QList<QString> items = perPattern(value, QLatin1Char('|'));
        for (int i = 0; i < items.size(); ++i) {
            EncoderPatternSetting &pattern = patterns[i];
            const QStringList areas = items.at(i).split(QLatin1Char(','), Qt::SkipEmptyParts);
            int next = 0;
            for (int j = 0; j < areas.size(); ++j) {
                const int speed = ProjectLineSource::parseInt(areas.at(j));
                if (speed == NoSpeed)
                    continue;
                // A static pattern has one speed range. The first entry with a speed supplies it,
                // in the low list its position is also the area number, and the rest of the list
                // is not looked at.
                if (pattern.type() == StaticInput) {
                    if (low) {
                        pattern.setStaticArea(j);
                        pattern.setIndepend1_or_Static12_FromSpeed_2Input(speed);
                    } else {
                        pattern.setIndepend1_or_Static12_ToSpeed_2Input(speed);
                    }
                    break;
                }
                if (pattern.type() != EncoderInput)
                    break;
                // High speeds pair with low ones by order, not by position. With x for no speed,
                // low "x,10,x,30" and high "x,20,x,40" give 10 to 20 for area 1 and 30 to 40 for
                // area 3. A low speed without a partner keeps DefaultToSpeed, and a surplus high
                // speed is dropped.
                if (low)
                    kept[i].append(EncoderSpeedArgs(speed, EncoderSpeedArgs::DefaultToSpeed, j));
                else if (next < kept[i].size())
                    kept[i][next++].toSpeed = speed;
            }
        }
    };
    // Applies one setter to each pattern the line has an item for; patterns past the end of a
    // short list are left alone.
    auto eachPattern = [&patterns](const QString &value, const std::function<void(EncoderPatternSetting &, const QString &)> &apply) {
        const QList<QString> items = perPattern(value, QLatin1Char(','));
        for (int i = 0; i < items.size(); ++i)
            apply(patterns[i], items.at(i));
    };
    if (found) {
        // The first matching prefix takes the line, so a new key that begins with an existing one
        // must be tested before it.
        forEachSectionLine(sectionHeader(QStringLiteral("encoderInput")), [&](const QString &line) {
            const QString value = valueOf(line);
            if (value.isNull())
                return;
            if (line.startsWith(keyName(QStringLiteral("encoderInput")))) {
                encoder->setEnabled(parseBool(value));
            } else if (line.startsWith(keyName(QStringLiteral("encoderPulse")))) {
                QList<int> pulses;
                for (const QString &piece : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    pulses.append(ProjectLineSource::parseInt(piece));
                encoder->setEncoderPulse(pulses);
            } else if (line.startsWith(keyName(QStringLiteral("errorTolerance")))) {
                encoder->setErrorTolerance(ProjectLineSource::parseInt(value));
            } else if (line.startsWith(keyName(QStringLiteral("inputEEnabled")))) {
                encoder->setInputEEnabled(parseBool(value));
            } else if (line.startsWith(keyName(QStringLiteral("monitorCheck")))) {
                eachPattern(value, [](EncoderPatternSetting &p, const QString &v) { p.setCheckSpeed(parseBool(v)); });
            } else if (line.startsWith(keyName(QStringLiteral("useType")))) {
                eachPattern(value, [](EncoderPatternSetting &p, const QString &v) { p.setType(UseType(ProjectLineSource::parseInt(v))); });
            } else if (line.startsWith(keyName(QStringLiteral("staticArea")))) {
                eachPattern(value, [](EncoderPatternSetting &p, const QString &v) { p.setStaticArea(ProjectLineSource::parseInt(v)); });
            } else if (line.startsWith(QLatin1String("SpeedLow"))) {
                speeds(value, true);
            } else if (line.startsWith(QLatin1String("SpeedHigh"))) {
                speeds(value, false);
            } else if (line.startsWith(QLatin1String("IndependentMonitoring"))) {
                eachPattern(value, [](EncoderPatternSetting &p, const QString &v) { p.setCheckIndepend(parseBool(v)); });
            } else if (line.startsWith(QLatin1String("Encoder2SpeedLow"))) {
                // An item equal to NoSpeed is not stored and the pattern keeps its value; the high
                // speed below follows the same rule.
                eachPattern(value, [](EncoderPatternSetting &p, const QString &v) {
                    if (ProjectLineSource::parseInt(v) != NoSpeed)
                        p.setIndepend2_FromSpeed_2Input(ProjectLineSource::parseInt(v));
                });
            } else if (line.startsWith(QLatin1String("Encoder2SpeedHigh"))) {
                eachPattern(value, [](EncoderPatternSetting &p, const QString &v) {
                    if (ProjectLineSource::parseInt(v) != NoSpeed)
                        p.setIndepend2_ToSpeed_2Input(ProjectLineSource::parseInt(v));
                });
            }
        });
        // Sorting has to wait for the last line, since it goes by the upper speeds that SpeedHigh
        // fills in. Patterns of other types are given no speed list here.
        for (int i = 0; i < patterns.size(); ++i) {
            if (patterns.at(i).type() != EncoderInput)
                continue;
            combSort(kept[i]);
            patterns[i].setSpeeds(kept.at(i));
        }
    }
    encoder->setPatterns(patterns);
    // Comes after setPatterns, so the record handed to the caller's settings is complete.
    if (settings)
        settings->setEncoderInputSetting(encoder);
}
