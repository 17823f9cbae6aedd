/*
 * Fills scanner settings and areas with telling values and reports where two sets of them differ.
 * fill writes the settings by model, version type and named parts; dressAreas reads those settings
 * to shape the areas, so it has to run after fill. differences compares two settings through the
 * Qt properties of their records, and reads by hand the encoder patterns and the values that have
 * no property. areaDifferences does the same for the texts that areaTexts takes from areas. Both
 * answer one line per reported difference, and an empty list when they found none.
 */
#include "everyfieldsettings.h"

#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "model/regions/regiontype.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/sensortypeinformation.h"
#include "model/records/udpcommunicationsetting.h"

#include "recordfixtures.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace EveryFieldSettings {

namespace {

// Values the user does not set: what the profile or the scanner gives, visibility, the stamps.
const QSet<QString> &notCompared()
{
    // Matched by the bare property name, so a name listed here is skipped in whichever record has
    // it. "patterns" is listed because differences goes through the encoder patterns one by one.
    static const QSet<QString> names = {"visible", "dualProtectionVisible", "responseTimeVisible",
        "slaveCountEnabled", "maxMinimumDetectionWidth", "maxActiveAreas", "sensorType", "angleOffset",
        "minSpeedLow", "maxSpeedHigh", "maxErrorTolerance", "minSpeedLowEnabled", "maxSpeedHighEnabled",
        "sensorModel", "serialNumber", "firmwareVersion", "appVersion", "date", "password", "configurationID",
        "configurationIDNotFull", "allAssigned", "isEnabled", "patterns"};
    return names;
}

// Makes a value readable for a difference line. Numbers and booleans convert to a string directly,
// and lists are written item by item through recursion, so the numbers 60 and 70 in a list read
// [60,70].
QString shown(const QVariant &value)
{
    if (value.canConvert<QString>())
        return value.toString();
    if (value.canConvert<QVariantList>()) {
        QStringList parts;
        for (const QVariant &item : value.value<QVariantList>())
            parts << shown(item);
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // A type that converts to neither gives only its type name, so two different values of it look
    // alike in the line although the comparison told them apart.
    return QStringLiteral("(%1)").arg(QLatin1String(value.typeName()));
}

using Getter = std::function<QVariant(const SafetyData::SafetySensorSettings &)>;

// Values without a property of their own.
QList<QPair<QString, Getter>> extraValues()
{
    using S = SafetyData::SafetySensorSettings;
    // Each name starts with its record's name from namedRecords, so ignoring "encoder.*" covers
    // these values too. Enum values go in as int, which QVariant can compare and print without
    // further registration.
    return {
        {"address.tcpReTransmissonTime", [](const S &s) { return QVariant(s.ipAddressSetting()->tcpReTransmissonTime()); }},
        {"sensing.contamiWarningValue", [](const S &s) { return QVariant(s.sensingSetting()->contamiWarningValue()); }},
        {"sensing.inputModeType", [](const S &s) { return QVariant(int(s.sensingSetting()->inputModeType())); }},
        {"masterSlave.rvCompatibleModeEnabled",
            [](const S &s) { return QVariant(s.masterSlaveSetting()->rvCompatibleModeEnabled()); }},
        {"encoder.errorTolerance34", [](const S &s) { return QVariant(s.encoderInputSetting()->errorTolerance34()); }},
        {"encoder.rightSide", [](const S &s) { return QVariant(s.encoderInputSetting()->rightSide()); }},
        {"encoder.encoder3Tarminal", [](const S &s) { return QVariant(s.encoderInputSetting()->encoder3Tarminal()); }},
        {"encoder.encoder4Tarminal", [](const S &s) { return QVariant(s.encoderInputSetting()->encoder4Tarminal()); }},
        {"encoder.baseLine", [](const S &s) { return QVariant(s.encoderInputSetting()->baseLine()); }},
    };
}

// The order and the length of the list are the same for any settings, and a missing record stays
// in it as a null pointer. differences relies on this when it pairs two lists by index. Names
// count from 1 while ProtectionType counts from 0: "muting 1" is ProtectionType(0).
QList<QPair<QString, QObject *>> namedRecords(const SafetyData::SafetySensorSettings &s)
{
    QList<QPair<QString, QObject *>> records = {{"general", s.generalSetting()}, {"address", s.ipAddressSetting()},
        {"sensing", s.sensingSetting()}, {"reference", s.referenceMonitorSetting()}, {"auxiliary", s.auxiliarySetting()},
        {"encoder", s.encoderInputSetting()}, {"sequence", s.areaSequenceSetting()}, {"display", s.nanoSegDisplaySetting()},
        {"laserOff", s.laserOffModeSetting()}, {"udp", s.udpCommunicationSetting()}, {"masterSlave", s.masterSlaveSetting()}};
    for (int i = 0; i < SafetyData::SafetySensorSettings::ProtectionCount; ++i) {
        records.append({QStringLiteral("interlock %1").arg(i + 1), s.interlockSetting(ProtectionType(i))});
        records.append({QStringLiteral("muting %1").arg(i + 1), s.mutingSetting(ProtectionType(i))});
    }
    for (int i = 0; i < SafetyData::SafetySensorSettings::EdmCount; ++i)
        records.append({QStringLiteral("edm %1").arg(i + 1), s.edmSetting(ProtectionType(i))});
    return records;
}

// "from..to:area" of each range, or "from..to" where the ranges select no area.
QString rangesText(const QVector<EncoderSpeedArgs> &ranges, bool areas = true)
{
    // The range from -300 to 800 for area 1 reads "-300..800:1", or "-300..800" with areas off.
    // Ranges are joined by a space in their stored order, so a changed order counts as a
    // difference.
    QStringList out;
    for (const EncoderSpeedArgs &range : ranges) {
        out << (areas ? QStringLiteral("%1..%2:%3").arg(range.fromSpeed).arg(range.toSpeed).arg(range.selectArea)
                      : QStringLiteral("%1..%2").arg(range.fromSpeed).arg(range.toSpeed));
    }
    return out.join(QLatin1Char(' '));
}

// The areas of the grid cells in use, one line of velocity ranges per angular range; the grid
// may hold more cells than the ranges use.
QString gridText(int velocities, const EncoderPatternSetting &pattern)
{
    // With three velocity ranges and two angular ranges, areas 4, 0, 2 and 1, 5, 3 read "[4,0,2;
    // 1,5,3]". The number of lines comes from the pattern's own angular ranges, the number of
    // cells per line from the caller. A cell the grid does not hold reads "none" instead of being
    // read out of bounds.
    const EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4InputList();
    QStringList lines;
    for (int a = 0; a < pattern.angularSpeeds4Input().size(); ++a) {
        QStringList cells;
        for (int v = 0; v < velocities; ++v)
            cells << (a < grid.size() && v < grid.at(a).size() ? QString::number(grid.at(a).at(v).selectArea) : QStringLiteral("none"));
        lines << cells.join(QLatin1Char(','));
    }
    return QLatin1Char('[') + lines.join(QLatin1String("; ")) + QLatin1Char(']');
}

// Takes the number of columns from the pattern itself; differences uses this form for the expected
// side.
QString gridText(const EncoderPatternSetting &pattern)
{
    return gridText(pattern.speeds4Input().size(), pattern);
}

// The common, the angular and the four encoders' own ranges of a static pattern.
QString fourInputRanges(const EncoderPatternSetting &p)
{
    // Each arg() call fills the lowest marker left, so the calls must stay in the order of the
    // markers. The twelve bounds form one text, and a single difference line then shows them all.
    return QStringLiteral("all %1..%2 angular %3..%4 e1 %5..%6 e2 %7..%8 e3 %9..%10 e4 %11..%12")
        .arg(p.static1234_FromSpeed_4Input()).arg(p.static1234_ToSpeed_4Input())
        .arg(p.staticAngularFromSpeed_4Input()).arg(p.staticAngularToSpeed_4Input())
        .arg(p.independ1_FromSpeed_4Input()).arg(p.independ1_ToSpeed_4Input())
        .arg(p.independ2_FromSpeed_4Input()).arg(p.independ2_ToSpeed_4Input())
        .arg(p.independ3_FromSpeed_4Input()).arg(p.independ3_ToSpeed_4Input())
        .arg(p.independ4_FromSpeed_4Input()).arg(p.independ4_ToSpeed_4Input());
}

// An entry matches either the full name or the whole record, taken as the part before the first
// dot: "encoder.pattern 2.type" is ignored by its own name or by "encoder.*". Other wildcards have
// no effect.
bool isIgnored(const QString &name, const QStringList &ignored)
{
    const QString record = name.section(QLatin1Char('.'), 0, 0);
    return ignored.contains(name) || ignored.contains(record + QStringLiteral(".*"));
}

} // namespace

// Fields that the model, the version type or the parts rule out are left as the caller's object
// has them, so two calls on one object can mix their values. A part name that is not known here
// changes nothing.
void fill(SafetyData::SafetySensorSettings &s, int model, int versionType, const QStringList &parts)
{
    const bool mzc = model == SensorTypeInformation::MZC;
    const bool rv = model == SensorTypeInformation::RV;
    const bool rva = model == SensorTypeInformation::RVA;
    auto has = [&parts](const char *part) { return parts.contains(QLatin1String(part)); };

    GeneralSetting *general = s.generalSetting();
    general->setProductID(QStringLiteral("Line 7 gate, west"));
    general->setUserName(QStringLiteral("Installer B"));
    if (mzc)
        general->setSlaveAddress(0x2A);

    IPAddressSetting *address = s.ipAddressSetting();
    address->setIpAddress(QStringLiteral("10.1.2.3"));
    address->setSubnetMask(QStringLiteral("255.255.240.0"));
    address->setDefaultGateway(QStringLiteral("10.1.2.254"));
    if (rva && versionType >= 2)
        address->setTCPReTransmissonTime(250);

    SensingSetting *sensing = s.sensingSetting();
    sensing->setMinimumDetectionWidth(1);
    // Muting with two protections leaves the scanner's inputs two areas; the four-input grid
    // selects six areas of its own.
    const bool encoder34 = rva && has("encoder34");
    // Six areas are numbered 0 to 5, and the cells of the grid set further down select each of
    // them once.
    sensing->setActiveAreas(has("muting") && has("dual") ? 2 : encoder34 ? 6 : 4);
    sensing->setAreaInputDelay(2);
    // Interlock and muting hold the auxiliary outputs of their protections with their own
    // signals (reset request, muting output); the others choose theirs.
    if (((rv && versionType >= 7) || rva) && (has("interlock") || has("muting"))) {
        // Interlock goes before muting when both parts are named. With dual protection the outputs
        // become 16 and 17 for interlock, or 32 and 33 for muting; with a single protection the
        // second output is 0.
        const int own = has("interlock") ? 16 : 32;
        sensing->setAuxOutput1(own);
        sensing->setAuxOutput2(has("dual") ? own + 1 : 0);
    } else if ((rv && versionType >= 7) || mzc || rva) {
        // MZC comes here even with interlock or muting, because the branch above leaves it out. An
        // RV below version type 7 passes both branches and keeps its auxiliary outputs unchanged.
        sensing->setAuxOutput1(1);
        sensing->setAuxOutput2(2);
    }
    if (rva)
        sensing->setContamiWarningValue(1);
    // The fixed part takes effect for RVA from version type 2 on and is passed over for the other
    // models.
    if (rva && versionType >= 2 && has("fixed"))
        sensing->setInputModeType(SensingSetting::FixedInputMode);

    s.nanoSegDisplaySetting()->setEnabled(true);
    ReferenceMonitorSetting *reference = s.referenceMonitorSetting();
    reference->setEnabled(true);
    reference->setTolerance(150);
    reference->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);

    AuxiliarySetting *auxiliary = s.auxiliarySetting();
    // Dual protection uses the warning outputs as the second protection's.
    const bool dual = has("dual");
    auxiliary->setDualProtectionEnabled(dual);
    auxiliary->setWarning1Enabled(!dual);
    auxiliary->setWarning2Enabled(!dual);
    auxiliary->setMutingEnabled(has("muting"));

    // MZC gets five protections whether or not dual is named; for the others dual decides between
    // two and one.
    const int protections = mzc ? 5 : dual ? 2 : 1;
    for (int i = 0; i < protections; ++i) {
        if (has("interlock")) {
            InterlockSetting *interlock = s.interlockSetting(ProtectionType(i));
            interlock->setEnabled(true);
            interlock->setStartRestartMode(InterlockSetting::StartRestartMode1);
            // Gives protections 0 to 4 the delays 1 to 5, so values swapped between two
            // protections show up in a comparison.
            interlock->setDelay(i % 5 + 1);
        }
        if (has("muting")) {
            MutingSetting *muting = s.mutingSetting(ProtectionType(i));
            muting->setEnabled(true);
            muting->setInputSequence(1);
            // Runs 1, 2, 3, 1, 2 over five protections, and the override period runs 1, 2, 1, 2,
            // 1, which keeps neighbouring protections apart in each of these fields.
            muting->setInputTimeDifference(i % 3 + 1);
            muting->setMaximumMutingPeriod(i % 3 + 1);
            muting->setMaximumOverridePeriod(i % 2 + 1);
        }
    }
    // The MZC has no EDM, and EDM takes the input E the encoder uses from firmware 2.3 on.
    const bool inputE = (rv && versionType >= 5) || rva;
    // everyPart names both edm and encoder, so with that list only an RV below version type 5 has
    // its EDM filled.
    if (has("edm") && !mzc && !(has("encoder") && inputE)) {
        for (int i = 0; i < (dual ? 2 : 1); ++i) {
            EDMSetting *edm = s.edmSetting(ProtectionType(i));
            edm->setEnabled(true);
            // The first EDM gets on delay 1 and off delay 2, the second one 2 and 1, so neither
            // swapped delays nor swapped records go unnoticed.
            edm->setOnDelay(i + 1);
            edm->setOffDelay(2 - i);
        }
    }
    if (has("slave")) {
        MasterSlaveSetting *masterSlave = s.masterSlaveSetting();
        masterSlave->setEnabled(true);
        masterSlave->setCurrentDevice(0);
        masterSlave->setSlaveCount(2);
        masterSlave->setSlaveOutputsUsed(true);
        if (rva && versionType >= 2)
            masterSlave->setRVCompatibleModeEnabled(true);
        // A communication error of the master/slave link with its own restart.
        if (rv && versionType >= 7 && has("interlock")) {
            s.interlockSetting(Protection1)->setCommunicationError(true);
            s.interlockSetting(Protection1)->setCommErrRestartMode(1);
        }
    }
    if (has("udp")) {
        UdpCommunicationSetting *udp = s.udpCommunicationSetting();
        udp->setEnabled(true);
        udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
        udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceIntensity_AR04);
        udp->setInterval(7);
        udp->setIpAddress(QStringLiteral("10.1.2.50"));
        udp->setPortNumber(5005);
    }

    // encoder34 brings the whole two-encoder filling with it and adds to it below, so it need not
    // be named together with encoder.
    if (has("encoder") || encoder34) {
        // A static pattern with a speed check, an encoder pattern of three ranges, the other
        // patterns unused, as the scanner keeps them (no area, no check).
        EncoderInputSetting *encoder = s.encoderInputSetting();
        encoder->setEnabled(true);
        // The RV counts the pulses of encoders 1 and 2 only.
        encoder->setEncoderPulse(rv ? QList<int>{60, 70} : QList<int>{60, 70, 80, 90});
        encoder->setErrorTolerance(3);
        encoder->setInputEEnabled(inputE);
        // The number of patterns depends on input E: the extended size with it, the plain size
        // without.
        const int count = inputE ? EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE : EncoderInputSetting::ENCODER_PATTERN_SIZE;
        encoder->setInputPattern(count);
        QVector<EncoderPatternSetting> patterns(count);
        // Has to run before patterns 0 and 1 get their own values, as it resets the static area
        // and the speed check of every pattern.
        for (EncoderPatternSetting &pattern : patterns) {
            pattern.setStaticArea(EncoderPatternSetting::NoArea);
            pattern.setCheckSpeed(false);
        }
        patterns[0].setType(StaticInput);
        patterns[0].setStaticArea(3);
        patterns[0].setCheckSpeed(true);
        patterns[0].setIndepend1_or_Static12_FromSpeed_2Input(-300);
        patterns[0].setIndepend1_or_Static12_ToSpeed_2Input(400);
        patterns[1].setType(EncoderInput);
        // Neighbouring ranges share their bound here: -300 ends the first and starts the second,
        // 800 ends the second and starts the third. The three ranges select areas 0, 1 and 2.
        patterns[1].setSpeeds({EncoderSpeedArgs(-2000, -300, 0), EncoderSpeedArgs(-300, 800, 1), EncoderSpeedArgs(800, 2000, 2)});
        if (encoder34) {
            // Encoders 3 and 4 on each other's default input, the static pattern with every range
            // of the four encoders and the angular velocity, and a grid of three velocity ranges
            // (downwards) by two angular ranges whose six cells all select another area.
            encoder->setEncoder34Use(true);
            encoder->setErrorTolerance34(7);
            encoder->setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
            encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_RESET);
            encoder->setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_E);
            encoder->setBaseLine(135);
            // A reference into the local vector, as is grid below; the vector must not be resized
            // while they are in use.
            EncoderPatternSetting &fixed = patterns[0];
            fixed.setCheckAngularSpeed(true);
            fixed.setCheckIndepend(true);
            fixed.setStatic1234_FromSpeed_4Input(-250);
            fixed.setStatic1234_ToSpeed_4Input(350);
            fixed.setStaticAngularFromSpeed_4Input(-45);
            fixed.setStaticAngularToSpeed_4Input(90);
            // The bounds of the four encoders all differ from one another, so a value read back
            // into the wrong encoder or the wrong end is reported.
            fixed.setIndepend1_FromSpeed_4Input(-1100);
            fixed.setIndepend1_ToSpeed_4Input(1200);
            fixed.setIndepend2_FromSpeed_4Input(-1300);
            fixed.setIndepend2_ToSpeed_4Input(1400);
            // Encoders 3 and 4 count 80 and 90 pulses: their ranges and the grid's velocities
            // stay inside 1111 cm/s.
            fixed.setIndepend3_FromSpeed_4Input(-1000);
            fixed.setIndepend3_ToSpeed_4Input(1050);
            fixed.setIndepend4_FromSpeed_4Input(-1060);
            fixed.setIndepend4_ToSpeed_4Input(1100);
            EncoderPatternSetting &grid = patterns[1];
            // Unlike the two-encoder ranges these share no bound: 1100 to 500 is followed by 499
            // to -300 and then -301 to -1100. The area in each entry stays 0 because the grid
            // below selects the areas.
            grid.setSpeeds4Input({EncoderSpeedArgs(1100, 500, 0), EncoderSpeedArgs(499, -300, 0), EncoderSpeedArgs(-301, -1100, 0)});
            grid.setAngularSpeeds4Input({EncoderSpeedArgs(-360, 40, 0), EncoderSpeedArgs(41, 360, 0)});
            // [angular range][velocity range]
            grid.setSelectAreas4InputList(EncoderPatternSetting::AreaGrid{
                {EncoderSpeedArgs(-2000, 2000, 4), EncoderSpeedArgs(-2000, 2000, 0), EncoderSpeedArgs(-2000, 2000, 2)},
                {EncoderSpeedArgs(-2000, 2000, 1), EncoderSpeedArgs(-2000, 2000, 5), EncoderSpeedArgs(-2000, 2000, 3)}});
            // Rows count the velocity ranges and columns the angular ones, while the list above is
            // nested the other way round, with two outer entries of three cells. A change to the
            // ranges has to be carried into both counts and the list.
            grid.setRowDivisorCount(3);
            grid.setColumnDivisorCount(2);
        }
        // Handed over in one call, after the last change to the local vector.
        encoder->setPatterns(patterns);
    }

    if (has("sequence")) {
        AreaSequenceSetting *sequence = s.areaSequenceSetting();
        sequence->setEnabled(true);
        // None of the rows lists its own number among its destinations, and the lists have one or
        // two entries, so both lengths occur.
        QVector<AreaSequenceDestination> rows = {AreaSequenceDestination(nullptr, 0, {1, 2}),
            AreaSequenceDestination(nullptr, 1, {0}), AreaSequenceDestination(nullptr, 2, {0, 1}),
            AreaSequenceDestination(nullptr, 3, {0})};
        // Completes the sequence for areas 4 and 5, which the four-input grid selects as well.
        if (encoder34)
            rows << AreaSequenceDestination(nullptr, 4, {3, 5}) << AreaSequenceDestination(nullptr, 5, {4});
        sequence->setDestination(rows);
    }
}

// Leaves out encoder34, which a caller has to add by name. Parts that the model or version type
// does not have can stay in the list, since fill passes them over.
QStringList everyPart()
{
    return {"dual", "interlock", "muting", "edm", "slave", "udp", "encoder", "sequence", "fixed"};
}

// Lines read like "encoder.errorTolerance34: 7 -> 5", expected value first. ignored takes full
// names, a record's name with ".*", or "encoder.patterns" for all patterns at once. The address,
// sensing, encoder and master/slave records are also read directly further down, so both settings
// must have them.
QStringList differences(const SafetyData::SafetySensorSettings &expected, const SafetyData::SafetySensorSettings &actual,
    const QStringList &ignored)
{
    // Comes before the first check, as QVariant needs comparisons registered to tell values of
    // custom types apart by content.
    RecordFixtures::registerComparators();
    QStringList out;
    auto check = [&out, &ignored](const QString &name, const QVariant &x, const QVariant &y) {
        if (!isIgnored(name, ignored) && x != y)
            out << QStringLiteral("%1: %2 -> %3").arg(name, shown(x), shown(y));
    };
    const QList<QPair<QString, QObject *>> before = namedRecords(expected);
    const QList<QPair<QString, QObject *>> after = namedRecords(actual);
    // Pairs the records by position, which holds because both lists come from namedRecords.
    for (int r = 0; r < before.size(); ++r) {
        const QString &name = before.at(r).first;
        QObject *x = before.at(r).second;
        QObject *y = after.at(r).second;
        // A record missing on both sides is no difference; one missing on a single side is
        // reported, unless the whole record is ignored. Either way there is nothing to read
        // properties from.
        if (!x || !y) {
            if (bool(x) != bool(y) && !isIgnored(name + QStringLiteral(".*"), ignored))
                out << name + QStringLiteral(": record missing");
            continue;
        }
        const QMetaObject *meta = x->metaObject();
        // Starts at the class's own properties, so inherited ones such as objectName stay out of
        // the comparison.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (notCompared().contains(QLatin1String(property.name())))
                continue;
            check(name + QLatin1Char('.') + QLatin1String(property.name()), property.read(x), property.read(y));
        }
    }
    // The encoder patterns one by one, each with what a pattern of its use holds: the static
    // area and its speed check and range, or the ranges of its areas.
    // With encoders 3 and 4 the patterns work with their four-input ranges and grid.
    const bool fourInputs = expected.encoderInputSetting()->encoder34Use();
    const QVector<EncoderPatternSetting> xs = expected.encoderInputSetting()->patterns();
    const QVector<EncoderPatternSetting> ys = actual.encoderInputSetting()->patterns();
    // Goes only as far as the shorter list; a different number of patterns gets its own line near
    // the end.
    for (int p = 0; p < qMin(xs.size(), ys.size()) && !isIgnored(QStringLiteral("encoder.patterns"), ignored); ++p) {
        const EncoderPatternSetting &x = xs.at(p);
        const EncoderPatternSetting &y = ys.at(p);
        const QString name = QStringLiteral("encoder.pattern %1.").arg(p + 1);
        check(name + QStringLiteral("type"), int(x.type()), int(y.type()));
        check(name + QStringLiteral("patternComment"), x.patternComment(), y.patternComment());
        // The expected pattern's type chooses the fields. If the other side has a different type,
        // the type line tells so and these fields are still compared. A pattern of any further
        // type is compared by type and comment alone.
        if (x.type() == StaticInput) {
            check(name + QStringLiteral("staticArea"), x.staticArea(), y.staticArea());
            check(name + QStringLiteral("checkSpeed"), x.checkSpeed(), y.checkSpeed());
            if (!fourInputs) {
                check(name + QStringLiteral("from"), x.independ1_or_Static12_FromSpeed_2Input(),
                    y.independ1_or_Static12_FromSpeed_2Input());
                check(name + QStringLiteral("to"), x.independ1_or_Static12_ToSpeed_2Input(),
                    y.independ1_or_Static12_ToSpeed_2Input());
            } else {
                check(name + QStringLiteral("checkAngularSpeed"), x.checkAngularSpeed(), y.checkAngularSpeed());
                check(name + QStringLiteral("checkIndepend"), x.checkIndepend(), y.checkIndepend());
                check(name + QStringLiteral("4 inputs"), fourInputRanges(x), fourInputRanges(y));
            }
        } else if (x.type() == EncoderInput && !fourInputs) {
            check(name + QStringLiteral("speeds"), rangesText(x.speeds()), rangesText(y.speeds()));
        } else if (x.type() == EncoderInput) {
            // Written without areas, since with four inputs the grid selects them and the area in
            // these ranges has no say.
            check(name + QStringLiteral("speeds4Input"), rangesText(x.speeds4Input(), false),
                rangesText(y.speeds4Input(), false));
            check(name + QStringLiteral("angularSpeeds4Input"), rangesText(x.angularSpeeds4Input(), false),
                rangesText(y.angularSpeeds4Input(), false));
            // Both grids are read with the expected number of velocity ranges, so columns that
            // only the other side has do not show here; the speeds4Input line reports them.
            check(name + QStringLiteral("grid"), gridText(x), gridText(x.speeds4Input().size(), y));
        }
    }
    for (const QPair<QString, Getter> &extra : extraValues())
        check(extra.first, extra.second(expected), extra.second(actual));
    if (xs.size() != ys.size() && !isIgnored(QStringLiteral("encoder.patterns"), ignored))
        out << QStringLiteral("encoder.patterns: %1 -> %2 patterns").arg(xs.size()).arg(ys.size());
    return out;
}

// Answers false when an area refuses its comment, a region has no points, or no normal area was
// found. The first two stop halfway, leaving earlier areas already changed. Null areas are passed
// over.
bool dressAreas(const QVector<QSharedPointer<AreaObject>> &areas, const SafetyData::SafetySensorSettings &settings)
{
    const bool dual = settings.auxiliarySetting()->dualProtectionEnabled();
    // Shared by all areas and raised by 150 after each region that is not a muting one, so
    // outlines start at 900, 1050, 1200 and so on, and no two of them are alike.
    int distance = 900;
    int number = 0;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        area->setDualProtectionEnabled(dual);
        area->setMutingEnabled(settings.auxiliarySetting()->mutingEnabled());
        if (area->areaType() == AreaObject::NormalAreaType) {
            ++number;
            area->setEnabled(true);
            area->setProtectionCount(dual ? 2 : 1);
            // Matches fill, which turns both warnings off under dual protection.
            area->setWarningCount(dual ? 0 : 2);
            area->setMinDetectionWidth(settings.sensingSetting()->minimumDetectionWidth());
            if (!area->setComment(QStringLiteral("Dock %1 lane").arg(number)))
                return false;
            // Areas 1, 2, 3 and 4 get 2, 3, 1 and 2, so neighbouring areas differ.
            area->setScanSkipCount(number % 3 + 1);
        } else if (area->isReferenceArea() && area->regionCount(RegionType::ReferenceRegion) == 0) {
            // Added only where the area has no reference region yet, so a second call does not add
            // another.
            area->addRegion(RegionType::ReferenceRegion);
        }
        // The count is read after the protections, the warnings and the reference region are set,
        // so the loop goes over the regions as they stand then.
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            RegionObject *region = area->regionObjectAt(i);
            QVector<RegionPoint> points = region->points();
            if (points.isEmpty())
                return false;
            // A muting outline lies within the outline of its protection region.
            const bool muting = region->zoneType() == RegionType::MutingRegion;
            // The muting region with id 3 starts at 560 and reaches 620, well inside the 900 at
            // which the first other outline begins.
            const int base = muting ? 500 + 20 * region->id() : distance;
            for (int k = 0; k < points.size(); ++k) {
                // The distance climbs in steps of 10 and falls back after seven points: from a
                // base of 900, points 0 to 6 get 900 to 960 and point 7 gets 900 again. A shift by
                // one point is therefore visible.
                points[k].setDistance(base + (k % 7) * 10);
                // Marks every ninetieth point and the last one as vertices: of 100 points these
                // are 0, 90 and 99.
                points[k].vertex = k % 90 == 0 || k == points.size() - 1;
            }
            // The changes above were made to a local vector and have to be written back.
            region->setPoints(points);
            if (!muting)
                distance += 150;
            // The reference region is drawn with the reference monitor's tolerance.
            if (region->zoneType() == RegionType::ReferenceRegion)
                region->setTolerance(settings.referenceMonitorSetting()->tolerance());
            // The reference region keeps its delays: the scanner has none for it.
            RegionParams *params = region->zoneType() == RegionType::ReferenceRegion ? nullptr : region->parametersManager();
            if (params) {
                for (const QString &key : params->keys()) {
                    const QVariant fallback = params->defaultValue(key);
                    for (const QVariant &value : params->allowedValues(key)) {
                        // Takes the first allowed value that is not the default: with default 2
                        // and allowed 2, 4, 6 it sets 4. A parameter that allows only its default
                        // keeps the value it has.
                        if (value != fallback) {
                            params->setValue(key, value);
                            break;
                        }
                    }
                }
            }
        }
    }
    return number > 0;
}

// A null area gives an empty text instead of being dropped, so positions stay the same and
// areaDifferences compares like with like.
QStringList areaTexts(const QVector<QSharedPointer<AreaObject>> &areas)
{
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : areas)
        texts << (area ? area->content() : QString());
    return texts;
}

// Takes texts from areaTexts and reports at most one difference per line of text. Area and line
// numbers in the answer count from 0. Entries in ignored are bare keys, without the record names
// that differences uses.
QStringList areaDifferences(const QStringList &expected, const QStringList &actual, const QStringList &ignored)
{
    QStringList out;
    if (expected.size() != actual.size())
        out << QStringLiteral("areas: %1 -> %2").arg(expected.size()).arg(actual.size());
    static const QRegularExpression separators(QStringLiteral("[|:\n]"));
    for (int a = 0; a < qMin(expected.size(), actual.size()); ++a) {
        const QStringList x = expected.at(a).split(QLatin1Char('\n'));
        const QStringList y = actual.at(a).split(QLatin1Char('\n'));
        // Runs to the longer text; value() gives an empty string past the end, so a line that only
        // one side has is reported as well.
        for (int l = 0; l < qMax(x.size(), y.size()); ++l) {
            const QStringList xi = x.value(l).split(separators);
            const QStringList yi = y.value(l).split(separators);
            // The scanner keeps no delays for the reference region, and only the reference region
            // is drawn with the reference monitor's tolerance.
            const bool reference = x.value(l).startsWith(QStringLiteral("Type=%1:").arg(int(RegionType::ReferenceRegion)));
            // The expected text alone decides what kind of line this is: each region line starts
            // with "Type=", and the reference region is told by its number.
            const bool region = x.value(l).startsWith(QLatin1String("Type="));
            for (int k = 0; k < qMax(xi.size(), yi.size()); ++k) {
                const QString key = xi.value(k).section(QLatin1Char('='), 0, 0);
                const bool skipped = ignored.contains(key)
                    || (reference && (key == QLatin1String("OnDelay") || key == QLatin1String("OffDelay")))
                    || (region && !reference && key == QLatin1String("Tolerance"));
                // A skipped key excuses a different value, not a missing item: on the reference
                // region OnDelay=4 against OnDelay=6 passes, while OnDelay=4 against nothing is
                // reported.
                if (xi.value(k) == yi.value(k) || (key == yi.value(k).section(QLatin1Char('='), 0, 0) && skipped))
                    continue;
                out << QStringLiteral("area %1 line %2: %3 -> %4").arg(a).arg(l).arg(xi.value(k), yi.value(k));
                // One point that differs tells enough of a line.
                break;
            }
        }
    }
    return out;
}

} // namespace EveryFieldSettings
