/*
 * Calls the UnSupportChecks functions directly, in the form that corrects a settings record with
 * its area list and in the form that drives an editor. projectChecks looks its case up by name in
 * the table from projectCases, prepares a fresh record, runs the check and compares the returned
 * flag bits and then a text of the resulting state. The editor tests set fields of an
 * UnSupportEditorRecorder and compare the flags and the exact list of recorded calls. init builds
 * a new four-row area table for each data row and cleanup drops it, so makeAreas is usable only
 * between the two. A check name in a data row has to match a key of the table used by its test.
 */
#include <QtTest>

#include "areatablefixture.h"
#include "files/unsupport/unsupportsettingchecks.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/abstractregionobject.h"
#include "unsupporteditorrecorder.h"

#include <functional>

namespace {

using Settings = SafetyData::SafetySensorSettings;
using Areas = QVector<QSharedPointer<AreaObject>>;
using Check = AbstractCheckUnSupportSettings;

// One project-side check: how a case prepares the record and areas (by variant), the check
// itself, and the state the expectations are written against.
struct ProjectCase
{
    // The int is the variant from the data row. Variant 1 has to be valid in every case, because
    // projectChecksWithoutRecords prepares each case with it; a case that indexes an array by
    // variant therefore needs at least two entries.
    std::function<void(Settings &, Areas &, int)> setUp;
    // Takes pointers where the other two take references, so that a test can hand a null record or
    // a null area list to the check. The result is the check's flag bits, 0 when it reports
    // nothing.
    std::function<quint64(Settings *, Areas *)> run;
    // The text is compared as a whole, so a case should also list the neighbouring values the
    // check must leave alone. A value left out of the text can change without failing the test.
    std::function<QString(Settings &, Areas &)> state;
};

// One character per flag lets several be joined without a separator: entry 0 on and entry 1 off
// read "10".
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Builds a free-standing pattern. It has no effect on a record until it is passed to setPatterns,
// which is why the cases hand over a whole list each time instead of editing one entry.
EncoderPatternSetting pattern(UseType type, const QVector<EncoderSpeedArgs> &speeds, bool independent = false)
{
    EncoderPatternSetting result;
    result.setType(type);
    result.setSpeeds(speeds);
    result.setCheckIndepend(independent);
    return result;
}

// Gives "from..to" per range, joined by commas, so ranges -1000 to 0 and 0 to 1500 read
// "-1000..0,0..1500". The third constructor argument of EncoderSpeedArgs is not part of the text,
// so a change to it would not show here.
QString speedText(const EncoderPatternSetting &p)
{
    QStringList ranges;
    for (const EncoderSpeedArgs &range : p.speeds())
        ranges << QStringLiteral("%1..%2").arg(range.fromSpeed).arg(range.toSpeed);
    return ranges.join(QLatin1Char(','));
}

// Joins one value per area with spaces in list order, so the first value belongs to area 0, the
// reference area. Each pointer is dereferenced without a test, so the list must hold no null
// entries.
QString areaValues(const Areas &areas, const std::function<QString(const AreaObject &)> &value)
{
    QStringList values;
    for (const QSharedPointer<AreaObject> &area : areas)
        values << value(*area);
    return values.join(QLatin1Char(' '));
}

// Builds the whole table anew on each call. The stored functions capture nothing and work only on
// the record and areas passed in, so a case can be copied out of the table and used after the
// table is gone, as projectChecks does.
QHash<QString, ProjectCase> projectCases()
{
    QHash<QString, ProjectCase> cases;
    // Variant 0 sits exactly on the limit and variant 1 lies above it at 4. With limit 2 the width
    // 4 is expected to become 2 and to be reported as 0x10, while 2 itself stays unreported.
    cases["minDetectionWidth2"] = {
        [](Settings &s, Areas &, int v) { s.sensingSetting()->setMinimumDetectionWidth(v == 1 ? 4 : 2); },
        [](Settings *s, Areas *) { return UnSupportChecks::minDetectionWidth(s, 2); },
        [](Settings &s, Areas &) { return QString::number(s.sensingSetting()->minimumDetectionWidth()); } };
    // The same check with limit 3 is expected to answer with 0x20 instead of 0x10, so the limit
    // argument chooses the bit as well as the corrected width.
    cases["minDetectionWidth3"] = {
        [](Settings &s, Areas &, int v) { s.sensingSetting()->setMinimumDetectionWidth(v == 1 ? 4 : 3); },
        [](Settings *s, Areas *) { return UnSupportChecks::minDetectionWidth(s, 3); },
        [](Settings &s, Areas &) { return QString::number(s.sensingSetting()->minimumDetectionWidth()); } };
    cases["dualProtectionMasterSlave"] = {
        [](Settings &s, Areas &, int v) {
            // Both warnings start off because the correction is expected to switch them on along
            // with turning off dual protection and master/slave. With the warnings already on, the
            // expected "w1=1 w2=1" would prove nothing.
            s.auxiliarySetting()->setDualProtectionEnabled(true);
            s.auxiliarySetting()->setWarning1Enabled(false);
            s.auxiliarySetting()->setWarning2Enabled(false);
            s.masterSlaveSetting()->setEnabled(v == 1);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::dualProtectionMasterSlave(s); },
        [](Settings &s, Areas &) {
            return QStringLiteral("dual=%1 w1=%2 w2=%3 ms=%4")
                .arg(flag(s.auxiliarySetting()->dualProtectionEnabled()), flag(s.auxiliarySetting()->warning1Enabled()),
                    flag(s.auxiliarySetting()->warning2Enabled()), flag(s.masterSlaveSetting()->enabled()));
        } };
    cases["laserOffMode"] = {
        [](Settings &s, Areas &, int v) { s.laserOffModeSetting()->setEnabled(v == 1); },
        [](Settings *s, Areas *) { return UnSupportChecks::laserOffMode(s); },
        [](Settings &s, Areas &) { return flag(s.laserOffModeSetting()->enabled()); } };
    // The upside-down check works on the display record, so the state has to be read from
    // nanoSegDisplaySetting.
    cases["upsideDown"] = {
        [](Settings &s, Areas &, int v) { s.nanoSegDisplaySetting()->setEnabled(v == 1); },
        [](Settings *s, Areas *) { return UnSupportChecks::upsideDown(s); },
        [](Settings &s, Areas &) { return flag(s.nanoSegDisplaySetting()->enabled()); } };
    // 46 is the first value above the limit and is cut to 45; 45 itself has to pass without a
    // flag.
    cases["errorTolerance"] = {
        [](Settings &s, Areas &, int v) { s.encoderInputSetting()->setErrorTolerance(v == 1 ? 46 : 45); },
        [](Settings *s, Areas *) { return UnSupportChecks::errorTolerance(s); },
        [](Settings &s, Areas &) { return QString::number(s.encoderInputSetting()->errorTolerance()); } };
    cases["encoderVelocity"] = {
        [](Settings &s, Areas &, int v) {
            // Pattern 1 uses the encoder input only in the triggering case; pattern 2 is a static one.
            const QVector<EncoderSpeedArgs> speeds = { EncoderSpeedArgs(-1000, 0, 1), EncoderSpeedArgs(0, 1500, 2) };
            // Both patterns get the same speeds, so only the use type can explain a difference
            // between them. In the triggering case pattern 1 is expected as -2000..0 and 0..2000:
            // the start of its first range and the end of its last are widened, the inner border
            // at 0 stays. The static pattern 2 keeps -1000 and 1500.
            s.encoderInputSetting()->setPatterns({ pattern(v == 1 ? EncoderInput : StaticInput, speeds),
                pattern(StaticInput, speeds) });
        },
        [](Settings *s, Areas *) { return UnSupportChecks::encoderVelocity(s); },
        [](Settings &s, Areas &) {
            const QVector<EncoderPatternSetting> p = s.encoderInputSetting()->patterns();
            return speedText(p.at(0)) + QLatin1Char(' ') + speedText(p.at(1));
        } };
    cases["referenceResponseTime"] = {
        [](Settings &s, Areas &, int v) {
            // The state is the enum's number. The active response time is expected to end at 0,
            // which is also the number the one-second variant shows from the start.
            s.referenceMonitorSetting()->setResponseTime(v == 1 ? ReferenceMonitorSetting::ActiveResponseTime
                                                                : ReferenceMonitorSetting::OneSecond);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::referenceResponseTime(s); },
        [](Settings &s, Areas &) { return QString::number(int(s.referenceMonitorSetting()->responseTime())); } };
    cases["inputE"] = {
        [](Settings &s, Areas &, int v) { s.encoderInputSetting()->setInputEEnabled(v == 1); },
        [](Settings *s, Areas *) { return UnSupportChecks::inputE(s); },
        [](Settings &s, Areas &) { return flag(s.encoderInputSetting()->inputEEnabled()); } };
    cases["auxiliaryOutput"] = {
        [](Settings &s, Areas &, int v) {
            // Each variant sets only one output, 2 the first and 1 the second, so the check has to
            // react to either one alone. Both outputs are in the state, since the correction
            // clears the pair.
            s.sensingSetting()->setAuxOutput1(v == 2 ? 1 : 0);
            s.sensingSetting()->setAuxOutput2(v == 1 ? 3 : 0);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::auxiliaryOutput(s); },
        [](Settings &s, Areas &) {
            return QStringLiteral("%1,%2").arg(s.sensingSetting()->auxOutput1()).arg(s.sensingSetting()->auxOutput2());
        } };
    cases["communicationError"] = {
        [](Settings &s, Areas &, int v) {
            const QList<InterlockSetting *> interlocks = s.interlockSettings();
            // Entries 1 and 7 are set, one near the start and one at the end of the eight, so a
            // correction that stops at its first hit or ends its loop early leaves a 1 in the
            // state.
            interlocks.at(1)->setCommunicationError(v == 1);
            interlocks.at(7)->setCommunicationError(v == 1);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::communicationError(s); },
        [](Settings &s, Areas &) {
            QString bits;
            // Lists the bit of every interlock entry in order, which ties the expected "00000000"
            // to there being eight of them.
            for (InterlockSetting *interlock : s.interlockSettings())
                bits += flag(interlock->communicationError());
            return bits;
        } };
    cases["independentCheck"] = {
        [](Settings &s, Areas &, int v) {
            // The encoder pattern keeps its check; a static pattern loses it.
            s.encoderInputSetting()->setPatterns({ pattern(EncoderInput, EncoderPatternSetting::defaultSpeeds(), true),
                pattern(StaticInput, EncoderPatternSetting::defaultSpeeds(), v == 1) });
        },
        [](Settings *s, Areas *) { return UnSupportChecks::independentCheck(s); },
        [](Settings &s, Areas &) {
            // The expected text is "10" in both variants: the encoder pattern's check stays on,
            // the static one's is off. Variant 0 starts in that very state and so has to pass
            // without a flag.
            const QVector<EncoderPatternSetting> p = s.encoderInputSetting()->patterns();
            return flag(p.at(0).checkIndepend()) + flag(p.at(1).checkIndepend());
        } };
    cases["dualProtectionEncoder"] = {
        [](Settings &s, Areas &, int v) {
            // Variant 1 has both features on, variant 2 lacks dual protection and variant 3 lacks
            // the encoder. Only the combination is a conflict; it turns both off and both warnings
            // on, while a single feature stays as it was.
            s.auxiliarySetting()->setDualProtectionEnabled(v != 2);
            s.auxiliarySetting()->setWarning1Enabled(false);
            s.auxiliarySetting()->setWarning2Enabled(false);
            s.encoderInputSetting()->setEnabled(v != 3);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::dualProtectionEncoder(s); },
        [](Settings &s, Areas &) {
            return QStringLiteral("dual=%1 w1=%2 w2=%3 enc=%4")
                .arg(flag(s.auxiliarySetting()->dualProtectionEnabled()), flag(s.auxiliarySetting()->warning1Enabled()),
                    flag(s.auxiliarySetting()->warning2Enabled()), flag(s.encoderInputSetting()->enabled()));
        } };
    cases["ethernet"] = {
        [](Settings &s, Areas &, int v) {
            // Variants 1 and 2 change one address field each and variant 0 none. Either change
            // alone is expected to bring back the full default set, so the state lists all three
            // fields.
            if (v == 1)
                s.ipAddressSetting()->setDefaultGateway(QStringLiteral("192.168.0.1"));
            if (v == 2)
                s.ipAddressSetting()->setIpAddress(QStringLiteral("10.0.0.5"));
        },
        [](Settings *s, Areas *) { return UnSupportChecks::ethernet(s); },
        [](Settings &s, Areas &) {
            return QStringList({ s.ipAddressSetting()->ipAddress(), s.ipAddressSetting()->subnetMask(),
                                   s.ipAddressSetting()->defaultGateway() })
                .join(QLatin1Char(' '));
        } };
    cases["encoderInput34"] = {
        [](Settings &s, Areas &, int v) { s.encoderInputSetting()->setEncoder34Use(v == 1); },
        [](Settings *s, Areas *) { return UnSupportChecks::encoderInput34(s); },
        [](Settings &s, Areas &) { return flag(s.encoderInputSetting()->encoder34Use()); } };
    // Only area 2 gets a count, so the check has to look past the first areas of the list. The
    // state shows that the correction reaches it and that the others remain 0.
    cases["scanSkipCount"] = {
        [](Settings &, Areas &a, int v) { a.at(2)->setScanSkipCount(v == 1 ? 3 : 0); },
        [](Settings *, Areas *a) { return UnSupportChecks::scanSkipCount(a); },
        [](Settings &, Areas &a) {
            return areaValues(a, [](const AreaObject &area) { return QString::number(area.scanSkipCount()); });
        } };
    cases["rainFilter"] = {
        [](Settings &, Areas &a, int v) { a.at(1)->setRainFilterEnable(v == 1); },
        [](Settings *, Areas *a) { return UnSupportChecks::rainFilter(a); },
        [](Settings &, Areas &a) {
            return areaValues(a, [](const AreaObject &area) { return flag(area.hasRainFilter()); });
        } };
    cases["contamiWarning"] = {
        [](Settings &s, Areas &, int v) { s.sensingSetting()->setContamiWarningValue(v == 1 ? 2 : 0); },
        [](Settings *s, Areas *) { return UnSupportChecks::contamiWarning(s); },
        [](Settings &s, Areas &) { return QString::number(s.sensingSetting()->contamiWarningValue()); } };
    // Variant 1 meets all six conditions; variants 2 to 7 miss one each.
    cases["edm"] = {
        [](Settings &s, Areas &, int v) {
            // Each line fails in exactly one variant, so a row that still reports EDM points at
            // the condition that is no longer tested.
            s.masterSlaveSetting()->setEnabled(v != 2);
            s.masterSlaveSetting()->setCurrentDevice(v == 3 ? 0 : 1);
            s.masterSlaveSetting()->setSlaveOutputsUsed(v != 4);
            s.edmSettings().at(0)->setEnabled(v != 5);
            // The second protection is off in every variant, so an untouched record reads "10" and
            // a corrected one "00". Only variant 5, which has no EDM at all, starts at "00".
            s.edmSettings().at(1)->setEnabled(false);
            s.encoderInputSetting()->setEnabled(v != 6);
            // Five patterns are enough to trigger and four are not, so the two values used here
            // lie on either side of the border.
            s.encoderInputSetting()->setInputPattern(v == 7 ? 4 : 5);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::edm(s); },
        [](Settings &s, Areas &) {
            return flag(s.edmSettings().at(0)->enabled()) + flag(s.edmSettings().at(1)->enabled());
        } };
    // Each variant gives the on and off delays of both protections; the state lists them.
    cases["edmDelay"] = {
        [](Settings &s, Areas &, int v) {
            // Each row holds on and off delay of protection 0, then of protection 1. Values from 0
            // to 2 pass; others fall back to 2 for an on delay and to 0 for an off delay. Variant
            // 3 breaks all four: -1, 7, 9 and 3 become "2/0 2/0".
            static const int delays[][4] = {{0, 2, 2, 1}, {3, 0, 2, 0}, {2, -1, 1, 2}, {-1, 7, 9, 3}, {2, 0, 1, 2}};
            for (int n = 0; n < 2; ++n) {
                // Index 2 * n is the on delay and 2 * n + 1 the off delay, so protection 1 uses
                // columns 2 and 3.
                s.edmSettings().at(n)->setOnDelay(delays[v][2 * n]);
                s.edmSettings().at(n)->setOffDelay(delays[v][2 * n + 1]);
            }
        },
        [](Settings *s, Areas *) { return UnSupportChecks::edmDelay(s); },
        [](Settings &s, Areas &) {
            QStringList delays;
            for (int n = 0; n < 2; ++n)
                delays << QStringLiteral("%1/%2").arg(s.edmSettings().at(n)->onDelay()).arg(s.edmSettings().at(n)->offDelay());
            return delays.join(QLatin1Char(' '));
        } };
    cases["areaInputDelay"] = {
        [](Settings &s, Areas &, int v) {
            // 4 is the highest value kept. Its neighbour 5 and the negative -1 both fall back to
            // 0.
            static const int delays[] = {0, 4, 5, -1, 2};
            s.sensingSetting()->setAreaInputDelay(delays[v]);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::areaInputDelay(s); },
        [](Settings &s, Areas &) { return QString::number(s.sensingSetting()->areaInputDelay()); } };
    // Each variant gives the delays of interlock entries 0 to 4; the state lists them.
    cases["interlockDelay"] = {
        [](Settings &s, Areas &, int v) {
            // 0 to 5 are kept and anything outside becomes 0, entry by entry. Variant 3 shows the
            // mix: 9, 5, 0, 3 and 40 turn into 0, 5, 0, 3 and 0.
            static const int delays[][5] = {{0, 1, 2, 3, 5}, {6, 1, 2, 3, 4}, {0, 1, -1, 3, 4}, {9, 5, 0, 3, 40}};
            for (int n = 0; n < 5; ++n)
                s.interlockSettings().at(n)->setDelay(delays[v][n]);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::interlockDelay(s); },
        [](Settings &s, Areas &) {
            QStringList delays;
            for (int n = 0; n < 5; ++n)
                delays << QString::number(s.interlockSettings().at(n)->delay());
            return delays.join(QLatin1Char(' '));
        } };
    // Each variant gives the scan skip counts of areas 1 to 3; the state lists every area's.
    cases["scanSkipCountRange"] = {
        [](Settings &, Areas &a, int v) {
            // Counts from 0 to 3 stay, others become 0, each area for itself. Variant 3 gives 9, 3
            // and 255 and is expected as "0 0 3 0", where the leading 0 is the reference area.
            static const int counts[][3] = {{0, 3, 1}, {4, 2, 0}, {1, -1, 3}, {9, 3, 255}};
            // The offset of 1 skips the reference area, so the three counts land on areas 1 to 3
            // of the four in the list.
            for (int n = 0; n < 3; ++n)
                a.at(n + 1)->setScanSkipCount(counts[v][n]);
        },
        [](Settings *, Areas *a) { return UnSupportChecks::scanSkipCountRange(a); },
        [](Settings &, Areas &a) {
            return areaValues(a, [](const AreaObject &area) { return QString::number(area.scanSkipCount()); });
        } };
    // Each variant gives the use types of four patterns; the state lists them.
    cases["encoderUseType"] = {
        [](Settings &s, Areas &, int v) {
            // Types 0 to 2 stay and others become 0, so variant 3 with 2, 40, 0 and 2000 ends as
            // "2 0 0 0". A bad type in one pattern must not disturb its neighbours.
            static const int types[][4] = {{0, 1, 2, 0}, {3, 1, 2, 0}, {0, -1, 2, 1}, {2, 40, 0, 2000}};
            QVector<EncoderPatternSetting> patterns;
            // The cast puts numbers into the enum that have no named value, as a damaged or newer
            // project could carry them. The state casts back to int for the same reason.
            for (const int type : types[v])
                patterns.append(pattern(UseType(type), EncoderPatternSetting::defaultSpeeds()));
            s.encoderInputSetting()->setPatterns(patterns);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::encoderUseType(s); },
        [](Settings &s, Areas &) {
            QStringList types;
            for (const EncoderPatternSetting &p : s.encoderInputSetting()->patterns())
                types << QString::number(int(p.type()));
            return types.join(QLatin1Char(' '));
        } };
    // Each variant gives the input sequence, input time difference, maximum muting period and
    // maximum override period of muting entries 0 to 4; the state lists them.
    cases["mutingSetting"] = {
        [](Settings &s, Areas &, int v) {
            // The four values are checked independently. Sequence allows 0 and 1, time difference
            // 0 to 3, muting period 0 to 3 and override period 0 to 2. A bad time difference falls
            // back to 1, the other three to 0. In variant 3, entry 0 with 2, 4, 1, 2 therefore
            // becomes 0, 1, 1, 2, and entry 1 with 1, 2, 3, 1 is untouched.
            static const int values[][5][4] = {
                {{1, 3, 3, 2}, {0, 0, 0, 0}, {1, 2, 1, 1}, {0, 1, 2, 0}, {1, 0, 3, 2}},
                {{0, 1, 4, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}},
                {{0, 1, 0, 0}, {-1, 1, 0, 0}, {0, -1, 0, 0}, {0, 1, -5, -1}, {0, 1, 0, 0}},
                {{2, 4, 1, 2}, {1, 2, 3, 1}, {0, 0, 0, 0}, {0, 1, 30, 0}, {1, 3, 2, 3}},
            };
            for (int n = 0; n < 5; ++n) {
                // The loop number is used as the protection type, so entry n of the table and
                // entry n of the state are the same protection.
                MutingSetting *muting = s.mutingSetting(ProtectionType(n));
                muting->setInputSequence(values[v][n][0]);
                muting->setInputTimeDifference(values[v][n][1]);
                muting->setMaximumMutingPeriod(values[v][n][2]);
                muting->setMaximumOverridePeriod(values[v][n][3]);
            }
        },
        [](Settings *s, Areas *) { return UnSupportChecks::mutingSetting(s); },
        [](Settings &s, Areas &) {
            QStringList entries;
            for (int n = 0; n < 5; ++n) {
                const MutingSetting *muting = s.mutingSetting(ProtectionType(n));
                entries << QStringLiteral("%1/%2/%3/%4")
                               .arg(muting->inputSequence())
                               .arg(muting->inputTimeDifference())
                               .arg(muting->maximumMutingPeriod())
                               .arg(muting->maximumOverridePeriod());
            }
            return entries.join(QLatin1Char(' '));
        } };
    // Each variant gives the start/restart mode and the communication-error restart mode of
    // interlock entries 0 to 4; the state lists them. The runs differ in the number of
    // communication-error restart modes offered: two (RV 2.4X), three (MZC), none (older RV).
    const auto setRestartModes = [](Settings &s, Areas &, int v) {
        // The first number of a pair is the start/restart mode, where 0 to 2 stay and others
        // become 0. The second depends on the count given to the check: with 2 offered, 0 and 1
        // stay; with 3 offered, 2 stays as well. One table serves all three cases, so a changed
        // row needs its expected text changed for each case that uses that variant.
        static const int values[][5][2] = {
            {{0, 0}, {1, 1}, {2, 0}, {0, 1}, {1, 0}},
            {{3, 0}, {1, 1}, {2, 0}, {-1, 1}, {9, 0}},
            {{0, 2}, {0, -1}, {0, 1}, {0, 0}, {0, 5}},
            {{2, 2}, {2, 3}, {1, 1}, {0, 0}, {0, 0}},
        };
        for (int n = 0; n < 5; ++n) {
            InterlockSetting *entry = s.interlockSettings().at(n);
            // The cast stores numbers such as 3, -1 and 9 in the enum, which the setter would not
            // accept as plain ints.
            entry->setStartRestartMode(InterlockSetting::SRMode(values[v][n][0]));
            entry->setCommErrRestartMode(values[v][n][1]);
        }
    };
    // Shows both modes of each entry, so a row can prove that correcting one leaves the other
    // alone: in variant 1, entry 3 goes from -1/1 to 0/1.
    const auto restartModes = [](Settings &s, Areas &) {
        QStringList entries;
        for (int n = 0; n < 5; ++n) {
            const InterlockSetting *entry = s.interlockSettings().at(n);
            entries << QStringLiteral("%1/%2").arg(int(entry->startRestartMode())).arg(entry->commErrRestartMode());
        }
        return entries.join(QLatin1Char(' '));
    };
    cases["startRestartMode"] = {
        setRestartModes, [](Settings *s, Areas *) { return UnSupportChecks::startRestartMode(s, 2); }, restartModes };
    cases["startRestartModeWithAutoRestart"] = {
        setRestartModes, [](Settings *s, Areas *) { return UnSupportChecks::startRestartMode(s, 3); }, restartModes };
    // With a count of 0 the communication-error restart mode is not examined. Variant 2 has -1 and
    // 5 there and is expected back unchanged and without a flag, while the start/restart mode is
    // still checked.
    cases["startRestartModeWithoutCommunicationError"] = {
        setRestartModes, [](Settings *s, Areas *) { return UnSupportChecks::startRestartMode(s, 0); }, restartModes };
    cases["referenceResponseTimeRange"] = {
        [](Settings &s, Areas &, int v) {
            // Here 1 is a valid choice and stays, while 2 and -1 become 0. The flag is 0x8, the
            // same bit that referenceResponseTime returns, so the bit alone does not tell which of
            // the two checks ran.
            static const int times[] = {1, 2, -1, 0};
            s.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(times[v]));
        },
        [](Settings *s, Areas *) { return UnSupportChecks::referenceResponseTimeRange(s); },
        [](Settings &s, Areas &) { return QString::number(int(s.referenceMonitorSetting()->responseTime())); } };
    // Each variant gives the current device and the slave count.
    cases["masterSlaveSetting"] = {
        [](Settings &s, Areas &, int v) {
            // Devices 0 to 3 and slave counts 1 to 3 stay. A bad device becomes 0 and a bad count
            // becomes 1, each on its own: 4/2 ends as 0/2 and 1/4 as 1/1.
            static const int values[][2] = {{3, 3}, {4, 2}, {-1, 0}, {1, 4}};
            s.masterSlaveSetting()->setCurrentDevice(values[v][0]);
            s.masterSlaveSetting()->setSlaveCount(values[v][1]);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::masterSlaveSetting(s); },
        [](Settings &s, Areas &) {
            return QStringLiteral("%1/%2").arg(s.masterSlaveSetting()->currentDevice()).arg(s.masterSlaveSetting()->slaveCount());
        } };
    // Each variant gives the sensing record's width and the widths of areas 1 to 3; the state
    // lists the record's and every area's common width.
    cases["minDetectionWidthRange"] = {
        [](Settings &s, Areas &a, int v) {
            // The record's width and each area's width are checked separately, and a width outside
            // the offered range becomes 0. Variant 3 has 7 in area 1 only, which gives "1|-1 0 1
            // 1", while variant 2 has a negative record width and leaves the areas at 2.
            static const int widths[][4] = {{3, 3, 3, 3}, {5, 5, 5, 5}, {-3, 2, 2, 2}, {1, 7, 1, 1}};
            s.sensingSetting()->setMinimumDetectionWidth(widths[v][0]);
            for (int n = 0; n < 3; ++n)
                a.at(n + 1)->setMinDetectionWidth(widths[v][n + 1]);
        },
        [](Settings *s, Areas *a) { return UnSupportChecks::minDetectionWidthRange(s, a, 4); },
        [](Settings &s, Areas &a) {
            return QString::number(s.sensingSetting()->minimumDetectionWidth()) + QLatin1Char('|')
                + areaValues(a, [](const AreaObject &area) {
                      // The start value shows through for the reference area: the call succeeds
                      // there without setting a width, so the state reads -1. An area whose
                      // regions differ reads "mixed", which no expected text contains.
                      int width = -1;
                      return area.hasUniformMinDetectionWidth(width) ? QString::number(width) : QStringLiteral("mixed");
                  });
        } };
    cases["areaSteps"] = {
        [](Settings &, Areas &a, int v) {
            // Only variant 1 touches an area; otherwise the areas keep the steps the fixture gave
            // them. The state lists every area, so area 1 has to end up with the same three
            // numbers as its neighbours.
            if (v == 1) {
                a.at(1)->setStepsCount(541.0);
                a.at(1)->setStepsFactor(2);
                a.at(1)->setTotalSteps(720.0);
            }
        },
        [](Settings *, Areas *a) { return UnSupportChecks::areaSteps(a); },
        [](Settings &, Areas &a) {
            return areaValues(a, [](const AreaObject &area) {
                return QStringLiteral("%1/%2/%3").arg(area.stepsCount()).arg(area.stepsFactor()).arg(area.totalSteps());
            });
        } };
    cases["rvCompatibleMode"] = {
        [](Settings &s, Areas &, int v) { s.masterSlaveSetting()->setRVCompatibleModeEnabled(v == 1); },
        [](Settings *s, Areas *) { return UnSupportChecks::rvCompatibleMode(s); },
        [](Settings &s, Areas &) { return flag(s.masterSlaveSetting()->rvCompatibleModeEnabled()); } };
    cases["fixedInputMode"] = {
        [](Settings &s, Areas &, int v) {
            // This case compares only the mode. What the correction does to the number of areas
            // and to the area list is tested in fixedInputCorrectionKeepsWhatPairInputSelects.
            s.sensingSetting()->setInputModeType(v == 1 ? SensingSetting::FixedInputMode : SensingSetting::PairInputMode);
        },
        [](Settings *s, Areas *a) { return UnSupportChecks::fixedInputMode(s, a); },
        [](Settings &s, Areas &) { return QString::number(int(s.sensingSetting()->inputModeType())); } };
    // 200 is the value the check accepts and also the one it writes, so 100 ends as 200 with a
    // flag and the second run stays silent.
    cases["tcpReTransmission"] = {
        [](Settings &s, Areas &, int v) { s.ipAddressSetting()->setTCPReTransmissonTime(v == 1 ? 100 : 200); },
        [](Settings *s, Areas *) { return UnSupportChecks::tcpReTransmission(s); },
        [](Settings &s, Areas &) { return QString::number(s.ipAddressSetting()->tcpReTransmissonTime()); } };
    // Variant 1: a slave without outputs of its own; 2: the slave uses its outputs; 3: the master;
    // 4: master/slave off, though the record still names slave 2 without its outputs; 5: as 1,
    // but with auxiliary output 2 in place of output 1.
    cases["slaveAuxiliaryOutput"] = {
        [](Settings &s, Areas &, int v) {
            s.masterSlaveSetting()->setEnabled(v != 4);
            // Device 0 is the master; any higher number names a slave. Variant 4 keeps the device
            // at 2 so that only the switched-off mode can explain why the outputs survive.
            s.masterSlaveSetting()->setCurrentDevice(v == 3 ? 0 : 2);
            s.masterSlaveSetting()->setSlaveOutputsUsed(v == 2);
            s.sensingSetting()->setAuxOutput1(v == 5 ? 0 : 2);
            s.sensingSetting()->setAuxOutput2(v == 5 ? 3 : 0);
        },
        [](Settings *s, Areas *) { return UnSupportChecks::slaveAuxiliaryOutput(s); },
        [](Settings &s, Areas &) {
            return QStringLiteral("%1,%2").arg(s.sensingSetting()->auxOutput1()).arg(s.sensingSetting()->auxOutput2());
        } };
    return cases;
}

// The protection regions of an area.
QList<QSharedPointer<AbstractRegionObject>> protectionRegions(const AreaObject &area)
{
    // The list shares its region objects with the area, so a width set through it changes the area
    // itself. areaMinDetectionWidth relies on this to give two regions of one area different
    // widths.
    QList<QSharedPointer<AbstractRegionObject>> regions;
    for (const QSharedPointer<AbstractRegionObject> &region : area) {
        // An area can be iterated to get its region pointers. An empty pointer is passed over
        // before its type is read.
        if (region && region->zoneType() == RegionType::ProtectionRegion)
            regions << region;
    }
    return regions;
}

// Commas separate the regions of one area and spaces the areas, so "- 2 2,2 2" means a reference
// area without protection region, then three areas of which the second has two regions. Unlike the
// common width of an area, this shows every region's own value.
QString protectionWidths(const Areas &areas)
{
    return areaValues(areas, [](const AreaObject &area) {
        QStringList widths;
        for (const QSharedPointer<AbstractRegionObject> &region : protectionRegions(area))
            widths << QString::number(region->minDetectionWidth());
        return widths.isEmpty() ? QStringLiteral("-") : widths.join(QLatin1Char(','));
    });
}

} // namespace

// The bodies of the unsupported-settings checks, project and editor form, called directly.
class TestUnSupportSettingChecks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these two around each data row, not once per test function, and they are not
    // tests themselves.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row.
    // Renaming only one of the two breaks the pair, and the test would then run without its data.
    void projectChecks_data();
    void projectChecks();
    void projectChecksWithoutRecords();
    void changedPatternsAreStoredBack();
    void areaMinDetectionWidth_data();
    void areaMinDetectionWidth();
    void editorChecks_data();
    void editorChecks();
    void editorSlaveAuxiliaryOutput_data();
    void editorSlaveAuxiliaryOutput();
    void editorAreaMinDetectionWidth_data();
    void editorAreaMinDetectionWidth();
    void normalizeFlags_data();
    void normalizeFlags();
    void fixedInputCorrectionKeepsWhatPairInputSelects_data();
    void fixedInputCorrectionKeepsWhatPairInputSelects();

private:
    // Four areas of the RV model: area 0 is the reference area.
    Areas makeAreas();

    // Source of the shared area objects for the current data row. It is empty outside the span
    // from init to cleanup.
    std::unique_ptr<AreaTableModel> m_table;
};

// The checks change areas in place through shared pointers, so each data row needs areas that no
// earlier row has corrected.
void TestUnSupportSettingChecks::init()
{
    m_table = std::make_unique<AreaTableModel>();
    // Four rows give the reference area and areas 1 to 3. The cases index up to 3 and the expected
    // texts list four values, so a different count breaks both.
    AreaTableFixture::setUp(*m_table, 4);
}

// Drops the table after each row, also when a comparison has failed and left the test function
// early.
void TestUnSupportSettingChecks::cleanup()
{
    m_table.reset();
}

// The list holds the table's own area objects in row order, so index 0 is the reference area and
// what a check changes in the list is changed in the table as well. Needs the table that init
// creates.
Areas TestUnSupportSettingChecks::makeAreas()
{
    Areas areas;
    for (int row = 0; row < m_table->rowCount(); ++row)
        areas << m_table->localArea(row);
    return areas;
}

void TestUnSupportSettingChecks::projectChecks_data()
{
    // The values of each row have to follow these columns in number, order and exact type, since
    // Qt Test checks the type as they are streamed in.
    QTest::addColumn<QString>("check");
    QTest::addColumn<int>("variant");
    // A bare number would be streamed as int and not match this column, hence the quint64 around
    // each flag value below.
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<QString>("state");

    // The last value is the state after the check has run. For most checks a row with flags 0
    // expects the prepared state back unchanged.
    QTest::newRow("width above 2") << "minDetectionWidth2" << 1 << quint64(0x10) << "2";
    QTest::newRow("width 2 with limit 2") << "minDetectionWidth2" << 0 << quint64(0) << "2";
    QTest::newRow("width above 3") << "minDetectionWidth3" << 1 << quint64(0x20) << "3";
    QTest::newRow("width 3 with limit 3") << "minDetectionWidth3" << 0 << quint64(0) << "3";
    QTest::newRow("dual protection with master/slave") << "dualProtectionMasterSlave" << 1 << quint64(0x100)
                                                       << "dual=0 w1=1 w2=1 ms=0";
    QTest::newRow("dual protection alone") << "dualProtectionMasterSlave" << 0 << quint64(0) << "dual=1 w1=0 w2=0 ms=0";
    QTest::newRow("laser off on") << "laserOffMode" << 1 << quint64(0x2) << "0";
    QTest::newRow("laser off off") << "laserOffMode" << 0 << quint64(0) << "0";
    QTest::newRow("upside down on") << "upsideDown" << 1 << quint64(0x4) << "0";
    QTest::newRow("upside down off") << "upsideDown" << 0 << quint64(0) << "0";
    QTest::newRow("error tolerance 46") << "errorTolerance" << 1 << quint64(0x40) << "45";
    QTest::newRow("error tolerance 45") << "errorTolerance" << 0 << quint64(0) << "45";
    QTest::newRow("encoder pattern velocities") << "encoderVelocity" << 1 << quint64(0x80)
                                                << "-2000..0,0..2000 -1000..0,0..1500";
    QTest::newRow("static pattern velocities") << "encoderVelocity" << 0 << quint64(0)
                                               << "-1000..0,0..1500 -1000..0,0..1500";
    QTest::newRow("active response time") << "referenceResponseTime" << 1 << quint64(0x8) << "0";
    QTest::newRow("one second response time") << "referenceResponseTime" << 0 << quint64(0) << "0";
    QTest::newRow("input E on") << "inputE" << 1 << quint64(0x200) << "0";
    QTest::newRow("input E off") << "inputE" << 0 << quint64(0) << "0";
    QTest::newRow("auxiliary output 2 set") << "auxiliaryOutput" << 1 << quint64(0x1000) << "0,0";
    QTest::newRow("auxiliary outputs unset") << "auxiliaryOutput" << 0 << quint64(0) << "0,0";
    QTest::newRow("auxiliary output 1 set") << "auxiliaryOutput" << 2 << quint64(0x1000) << "0,0";
    QTest::newRow("communication error of two interlocks") << "communicationError" << 1 << quint64(0x2000)
                                                           << "00000000";
    QTest::newRow("no communication error") << "communicationError" << 0 << quint64(0) << "00000000";
    QTest::newRow("independent check of a static pattern") << "independentCheck" << 1 << quint64(0x4000) << "10";
    QTest::newRow("independent check of an encoder pattern") << "independentCheck" << 0 << quint64(0) << "10";
    QTest::newRow("dual protection with encoder") << "dualProtectionEncoder" << 1 << quint64(0x8000)
                                                  << "dual=0 w1=1 w2=1 enc=0";
    QTest::newRow("encoder without dual protection") << "dualProtectionEncoder" << 2 << quint64(0)
                                                     << "dual=0 w1=0 w2=0 enc=1";
    QTest::newRow("dual protection without encoder") << "dualProtectionEncoder" << 3 << quint64(0)
                                                     << "dual=1 w1=0 w2=0 enc=0";
    QTest::newRow("changed gateway alone") << "ethernet" << 1 << quint64(0x400)
                                           << "192.168.0.10 255.255.255.0 192.168.0.254";
    QTest::newRow("changed address") << "ethernet" << 2 << quint64(0x400) << "192.168.0.10 255.255.255.0 192.168.0.254";
    QTest::newRow("default Ethernet") << "ethernet" << 0 << quint64(0) << "192.168.0.10 255.255.255.0 192.168.0.254";
    QTest::newRow("encoder 3/4 used") << "encoderInput34" << 1 << quint64(0x10000) << "0";
    QTest::newRow("encoder 3/4 unused") << "encoderInput34" << 0 << quint64(0) << "0";
    QTest::newRow("scan skip of one area") << "scanSkipCount" << 1 << quint64(0x1) << "0 0 0 0";
    QTest::newRow("no scan skip") << "scanSkipCount" << 0 << quint64(0) << "0 0 0 0";
    QTest::newRow("rain filter of one area") << "rainFilter" << 1 << quint64(0x20000) << "0 0 0 0";
    QTest::newRow("no rain filter") << "rainFilter" << 0 << quint64(0) << "0 0 0 0";
    // The warning value 2 is expected to become 0 although the flags stay 0: this correction is
    // made without being reported.
    QTest::newRow("contamination warning") << "contamiWarning" << 1 << quint64(0) << "0";
    QTest::newRow("no contamination warning") << "contamiWarning" << 0 << quint64(0) << "0";
    QTest::newRow("EDM of a slave with 5 patterns") << "edm" << 1 << quint64(0x40000) << "00";
    QTest::newRow("EDM without master/slave") << "edm" << 2 << quint64(0) << "10";
    QTest::newRow("EDM of the master") << "edm" << 3 << quint64(0) << "10";
    QTest::newRow("EDM without slave outputs") << "edm" << 4 << quint64(0) << "10";
    QTest::newRow("no EDM") << "edm" << 5 << quint64(0) << "00";
    QTest::newRow("EDM without encoder") << "edm" << 6 << quint64(0) << "10";
    QTest::newRow("EDM with 4 patterns") << "edm" << 7 << quint64(0) << "10";
    QTest::newRow("EDM delays offered") << "edmDelay" << 0 << quint64(0) << "0/2 2/1";
    // Reading both protections: 3/0 becomes 2/0 because only the on delay is out of range, and 2/0
    // is kept.
    QTest::newRow("EDM on delay above the offered") << "edmDelay" << 1 << quint64(0x400000) << "2/0 2/0";
    // Here the off delay -1 of protection 0 becomes 0, while its valid on delay 2 and the pair 1/2
    // of protection 1 stay.
    QTest::newRow("EDM off delay below the offered") << "edmDelay" << 2 << quint64(0x400000) << "2/0 1/2";
    QTest::newRow("EDM delays of both protections") << "edmDelay" << 3 << quint64(0x400000) << "2/0 2/0";
    QTest::newRow("EDM defaults") << "edmDelay" << 4 << quint64(0) << "2/0 1/2";
    QTest::newRow("area input delays offered") << "areaInputDelay" << 1 << quint64(0) << "4";
    QTest::newRow("area input delay above the offered") << "areaInputDelay" << 2 << quint64(0x800000) << "0";
    QTest::newRow("area input delay below the offered") << "areaInputDelay" << 3 << quint64(0x800000) << "0";
    QTest::newRow("area input delay kept") << "areaInputDelay" << 4 << quint64(0) << "2";
    QTest::newRow("interlock delays offered") << "interlockDelay" << 0 << quint64(0) << "0 1 2 3 5";
    QTest::newRow("interlock delay above the offered") << "interlockDelay" << 1 << quint64(0x1000000) << "0 1 2 3 4";
    QTest::newRow("interlock delay below the offered") << "interlockDelay" << 2 << quint64(0x1000000) << "0 1 0 3 4";
    QTest::newRow("interlock delays of several entries") << "interlockDelay" << 3 << quint64(0x1000000)
                                                         << "0 5 0 3 0";
    QTest::newRow("scan skip counts offered") << "scanSkipCountRange" << 0 << quint64(0) << "0 0 3 1";
    QTest::newRow("scan skip count above the offered") << "scanSkipCountRange" << 1 << quint64(0x2000000)
                                                       << "0 0 2 0";
    QTest::newRow("scan skip count below the offered") << "scanSkipCountRange" << 2 << quint64(0x2000000)
                                                       << "0 1 0 3";
    QTest::newRow("scan skip counts of several areas") << "scanSkipCountRange" << 3 << quint64(0x2000000)
                                                       << "0 0 3 0";
    QTest::newRow("use types offered") << "encoderUseType" << 0 << quint64(0) << "0 1 2 0";
    QTest::newRow("use type above the offered") << "encoderUseType" << 1 << quint64(0x4000000) << "0 1 2 0";
    QTest::newRow("use type below the offered") << "encoderUseType" << 2 << quint64(0x4000000) << "0 0 2 1";
    QTest::newRow("use types of several patterns") << "encoderUseType" << 3 << quint64(0x4000000) << "2 0 0 0";
    QTest::newRow("muting choices offered") << "mutingSetting" << 0 << quint64(0)
                                            << "1/3/3/2 0/0/0/0 1/2/1/1 0/1/2/0 1/0/3/2";
    // Only the muting period 4 of entry 0 is out of range. It becomes 0 and the other three values
    // of that entry stay.
    QTest::newRow("muting period above the offered") << "mutingSetting" << 1 << quint64(0x8000000)
                                                     << "0/1/0/0 0/1/0/0 0/1/0/0 0/1/0/0 0/1/0/0";
    QTest::newRow("muting choices below the offered") << "mutingSetting" << 2 << quint64(0x8000000)
                                                      << "0/1/0/0 0/1/0/0 0/1/0/0 0/1/0/0 0/1/0/0";
    QTest::newRow("muting choices of several entries") << "mutingSetting" << 3 << quint64(0x8000000)
                                                       << "0/1/1/2 1/2/3/1 0/0/0/0 0/1/0/0 1/3/2/0";
    QTest::newRow("start/restart modes offered") << "startRestartMode" << 0 << quint64(0) << "0/0 1/1 2/0 0/1 1/0";
    QTest::newRow("start/restart modes outside the offered") << "startRestartMode" << 1 << quint64(0x10000000)
                                                             << "0/0 1/1 2/0 0/1 0/0";
    // The second number of entries 0, 1 and 4 is 2, -1 and 5, and none of them is among the two
    // offered modes, so they become 0; the 1 of entry 2 stays.
    QTest::newRow("communication error restart outside the offered") << "startRestartMode" << 2 << quint64(0x10000000)
                                                                     << "0/0 0/0 0/1 0/0 0/0";
    QTest::newRow("communication error Auto / Auto where not offered") << "startRestartMode" << 3 << quint64(0x10000000)
                                                                       << "2/0 2/0 1/1 0/0 0/0";
    // With three modes offered, entry 0 keeps its 2, but the 3 of entry 1 still becomes 0. The row
    // before it has the same input and loses both.
    QTest::newRow("communication error Auto / Auto offered") << "startRestartModeWithAutoRestart" << 3
                                                             << quint64(0x10000000) << "2/2 2/0 1/1 0/0 0/0";
    QTest::newRow("communication error restart above three") << "startRestartModeWithAutoRestart" << 2
                                                             << quint64(0x10000000) << "0/2 0/0 0/1 0/0 0/0";
    QTest::newRow("start/restart only without communication error")
        << "startRestartModeWithoutCommunicationError" << 2 << quint64(0) << "0/2 0/-1 0/1 0/0 0/5";
    QTest::newRow("start/restart above without communication error")
        << "startRestartModeWithoutCommunicationError" << 1 << quint64(0x10000000) << "0/0 1/1 2/0 0/1 0/0";
    QTest::newRow("reference response time offered") << "referenceResponseTimeRange" << 0 << quint64(0) << "1";
    QTest::newRow("reference response time above the offered") << "referenceResponseTimeRange" << 1 << quint64(0x8)
                                                               << "0";
    QTest::newRow("reference response time negative") << "referenceResponseTimeRange" << 2 << quint64(0x8) << "0";
    QTest::newRow("master/slave offered") << "masterSlaveSetting" << 0 << quint64(0) << "3/3";
    QTest::newRow("current device above the offered") << "masterSlaveSetting" << 1 << quint64(0x20000000) << "0/2";
    QTest::newRow("current device and slave count below") << "masterSlaveSetting" << 2 << quint64(0x20000000) << "0/1";
    QTest::newRow("slave count above the offered") << "masterSlaveSetting" << 3 << quint64(0x20000000) << "1/1";
    QTest::newRow("widths offered") << "minDetectionWidthRange" << 0 << quint64(0) << "3|-1 3 3 3";
    QTest::newRow("widths above the offered") << "minDetectionWidthRange" << 1 << quint64(0x40000000) << "0|-1 0 0 0";
    QTest::newRow("record width negative") << "minDetectionWidthRange" << 2 << quint64(0x40000000) << "0|-1 2 2 2";
    QTest::newRow("one area's width above the offered") << "minDetectionWidthRange" << 3 << quint64(0x40000000)
                                                         << "1|-1 0 1 1";
    // Another unreported correction: area 1 starts with 541/2/720 and has to end like its
    // neighbours, with flags 0.
    QTest::newRow("steps of another model") << "areaSteps" << 1 << quint64(0)
                                            << "1081/1/1440 1081/1/1440 1081/1/1440 1081/1/1440";
    QTest::newRow("RV compatible mode on") << "rvCompatibleMode" << 1 << quint64(0x80000) << "0";
    QTest::newRow("RV compatible mode off") << "rvCompatibleMode" << 0 << quint64(0) << "0";
    QTest::newRow("fixed input mode") << "fixedInputMode" << 1 << quint64(0x100000) << "0";
    QTest::newRow("pair input mode") << "fixedInputMode" << 0 << quint64(0) << "0";
    QTest::newRow("re-transmission 100") << "tcpReTransmission" << 1 << quint64(0x200000) << "200";
    QTest::newRow("re-transmission 200") << "tcpReTransmission" << 0 << quint64(0) << "200";
    // This check returns the same bit 0x1000 as auxiliaryOutput, which clears the outputs without
    // looking at master/slave.
    QTest::newRow("slave without own outputs") << "slaveAuxiliaryOutput" << 1 << quint64(0x1000) << "0,0";
    QTest::newRow("slave with own outputs") << "slaveAuxiliaryOutput" << 2 << quint64(0) << "2,0";
    QTest::newRow("master") << "slaveAuxiliaryOutput" << 3 << quint64(0) << "2,0";
    QTest::newRow("master/slave off") << "slaveAuxiliaryOutput" << 4 << quint64(0) << "2,0";
    QTest::newRow("slave without own outputs, output 2") << "slaveAuxiliaryOutput" << 5 << quint64(0x1000) << "0,0";
}

// Prepares the case, runs the check once for flags and correction, then runs it again. A new case
// needs a key in projectCases and at least one row naming it.
void TestUnSupportSettingChecks::projectChecks()
{
    QFETCH(QString, check);
    QFETCH(int, variant);
    QFETCH(quint64, flags);
    QFETCH(QString, state);

    // An unknown name yields an empty case rather than an error. The test below stops there, since
    // calling an empty std::function throws.
    const ProjectCase testCase = projectCases().value(check);
    QVERIFY(testCase.run);
    Settings settings;
    Areas areas = makeAreas();
    testCase.setUp(settings, areas, variant);
    // The run has to come before the state is read, because the correction happens during the call
    // that returns the flags.
    QCOMPARE(testCase.run(&settings, &areas), flags);
    QCOMPARE(testCase.state(settings, areas), state);
    // A second run finds nothing left to correct.
    QCOMPARE(testCase.run(&settings, &areas), quint64(0));
}

// Each case gets its own record and areas, so the order in which the hash is walked does not
// matter. The state text taken before the call has to come back unchanged, and a failure is
// reported with the key of its case.
void TestUnSupportSettingChecks::projectChecksWithoutRecords()
{
    // Every check set up to trigger, then given no record or no areas: nothing happens.
    const QHash<QString, ProjectCase> cases = projectCases();
    for (auto it = cases.begin(); it != cases.end(); ++it) {
        Settings settings;
        Areas areas = makeAreas();
        it->setUp(settings, areas, 1);
        const QString before = it->state(settings, areas);
        // These checks read only the area list, so the area list is what has to be null for them.
        // The others get a null record, including those that take both. A new case that works on
        // areas alone has to be added here; otherwise it gets real areas, corrects them and fails
        // this test.
        const bool usesAreas = it.key() == QLatin1String("scanSkipCount") || it.key() == QLatin1String("rainFilter")
            || it.key() == QLatin1String("areaSteps") || it.key() == QLatin1String("scanSkipCountRange");
        const quint64 flags = usesAreas ? it->run(&settings, nullptr) : it->run(nullptr, &areas);
        QVERIFY2(flags == 0, qPrintable(it.key()));
        QVERIFY2(it->state(settings, areas) == before, qPrintable(it.key()));
    }
    // These two have no entry in projectCases, so they are called here. Two null arguments select
    // the form for record and areas, since the editor form takes one.
    QCOMPARE(UnSupportChecks::areaMinDetectionWidth(nullptr, nullptr), quint64(0));
    QCOMPARE(UnSupportChecks::areaMinDetectionWidthSilent(nullptr, nullptr), quint64(0));
}

// The checks have to write the changed pattern list back through setPatterns, because changing a
// copy of a pattern leaves the record as it was. The signal count proves that this happens once
// per correction.
void TestUnSupportSettingChecks::changedPatternsAreStoredBack()
{
    Settings settings;
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    // Pattern 0 can only trigger the velocity check and pattern 1 only the independent check, so
    // each call below corrects exactly one pattern.
    encoder->setPatterns({ pattern(EncoderInput, { EncoderSpeedArgs(-500, 500, 1) }),
        pattern(StaticInput, EncoderPatternSetting::defaultSpeeds(), true) });
    // Created after the patterns are set, so the signal from this preparation is not counted.
    QSignalSpy patternsChanged(encoder, &EncoderInputSetting::patternsChanged);

    QCOMPARE(UnSupportChecks::encoderVelocity(&settings), quint64(0x80));
    QCOMPARE(patternsChanged.count(), 1);
    // One range: it is both the first and the last.
    QCOMPARE(speedText(encoder->patterns().at(0)), QStringLiteral("-2000..2000"));

    QCOMPARE(UnSupportChecks::independentCheck(&settings), quint64(0x4000));
    // The spy keeps adding up, so 2 means one further signal from the second check.
    QCOMPARE(patternsChanged.count(), 2);
    QCOMPARE(encoder->patterns().at(1).checkIndepend(), false);
}

void TestUnSupportSettingChecks::areaMinDetectionWidth_data()
{
    // Chooses the silent form of the check, which is expected to return 0 in every row.
    QTest::addColumn<bool>("rva");
    // per area 1..3; -2 leaves two protection regions 1 and 3, -3 no protection region
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<bool>("laserOffArea3");
    // The settings' laser-off mode takes area 3 (its area number 2), which the areas do not know.
    QTest::addColumn<bool>("laserOffSetting3");
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<int>("recordWidth");
    QTest::addColumn<QString>("areaWidths");

    // Area 0 is the reference area: it has no protection region and no say.
    QTest::newRow("areas agree on 3") << false << QList<int>{ 3, 3, 3 } << false << false << quint64(0) << 3 << "- 3 3 3";
    // Widths 3, 1 and 3 differ, so the record and all three areas are set to 2 and 0x10 is
    // returned. The value 2 is the fallback, not one of the widths found.
    QTest::newRow("areas disagree") << false << QList<int>{ 3, 1, 3 } << false << false << quint64(0x10) << 2 << "- 2 2 2";
    // Area 2 gets regions with widths 1 and 3. A difference inside one area counts like one
    // between areas, and both of its regions end at 2.
    QTest::newRow("regions of one area disagree") << false << QList<int>{ 3, -2, 3 } << false << false << quint64(0x10) << 2
                                                  << "- 2 2,2 2";
    // Areas 1 and 2 agree on 1. Area 3 with its 4 is left out of the comparison, so there is no
    // flag, and it is also left out of the result and keeps 4.
    QTest::newRow("laser-off area has no say") << false << QList<int>{ 1, 1, 4 } << true << false << quint64(0) << 1
                                               << "- 1 1 4";
    QTest::newRow("laser-off area of the settings has no say")
        << false << QList<int>{ 1, 1, 4 } << false << true << quint64(0) << 1 << "- 1 1 4";
    // The record starts at 4, a width no area holds: it follows the areas' common width, 0
    // included, and stays as it is when no area has a protection region.
    QTest::newRow("areas agree on 0") << false << QList<int>{ 0, 0, 0 } << false << false << quint64(0) << 0 << "- 0 0 0";
    // With no protection region anywhere there is no common width to take over, so the record
    // keeps its starting 4.
    QTest::newRow("no protection regions") << false << QList<int>{ -3, -3, -3 } << false << false << quint64(0) << 4
                                           << "- - - -";
    QTest::newRow("RVA: areas agree on 0") << true << QList<int>{ 0, 0, 0 } << false << false << quint64(0) << 0 << "- 0 0 0";
    QTest::newRow("RVA: no protection regions") << true << QList<int>{ -3, -3, -3 } << false << false << quint64(0) << 4
                                                << "- - - -";
    QTest::newRow("RVA: areas agree on 3") << true << QList<int>{ 3, 3, 3 } << false << false << quint64(0) << 3 << "- 3 3 3";
    // The silent form sets the record to 2 as well, but returns no flag and leaves the areas at 3,
    // 1 and 3.
    QTest::newRow("RVA: areas disagree") << true << QList<int>{ 3, 1, 3 } << false << false << quint64(0) << 2 << "- 3 1 3";
    QTest::newRow("RVA: laser-off area of the settings has no say")
        << true << QList<int>{ 3, 3, 0 } << false << true << quint64(0) << 3 << "- 3 3 0";
}

void TestUnSupportSettingChecks::areaMinDetectionWidth()
{
    QFETCH(bool, rva);
    QFETCH(QList<int>, widths);
    QFETCH(bool, laserOffArea3);
    QFETCH(bool, laserOffSetting3);
    QFETCH(quint64, flags);
    QFETCH(int, recordWidth);
    QFETCH(QString, areaWidths);

    Areas areas = makeAreas();
    // The expected texts begin with "-" for area 0. If the fixture ever gave it a protection
    // region, this line would say so before the widths are compared.
    QVERIFY(protectionRegions(*areas.at(0)).isEmpty());
    for (int i = 0; i < widths.size(); ++i) {
        AreaObject &area = *areas.at(i + 1);
        if (widths.at(i) == -2) {
            // The regions are fetched only after the count is set, since that call changes which
            // regions the area holds.
            area.setRegionsCount(RegionType::ProtectionRegion, 2);
            const auto regions = protectionRegions(area);
            // Has to pass before the two accesses below, which need both indexes to exist.
            QCOMPARE(regions.size(), 2);
            regions.at(0)->setMinDetectionWidth(1);
            regions.at(1)->setMinDetectionWidth(3);
        } else if (widths.at(i) == -3) {
            area.setRegionsCount(RegionType::ProtectionRegion, 0);
            QVERIFY(protectionRegions(area).isEmpty());
        } else {
            // Sets one width for the area as a whole, in contrast to the branch above, which goes
            // through single regions.
            area.setMinDetectionWidth(widths.at(i));
        }
    }
    if (laserOffArea3)
        m_table->setNoLaserAreaNumber(3);
    Settings settings;
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(4);
    // This is the second, separate way to name the laser-off area: through the record instead of
    // through the table. The same area is number 3 for the table and number 2 for the record.
    settings.laserOffModeSetting()->setEnabled(laserOffSetting3);
    settings.laserOffModeSetting()->setAreaNumber(laserOffSetting3 ? 2 : 0);
    // Started after the width is set to 4. The count has to stay 0 even in rows where the record
    // goes from 4 to another width, so the check must store it without announcing the change.
    QSignalSpy widthChanged(sensing, &SensingSetting::minimumDetectionWidthChanged);

    // Both forms get the same record and areas, so rows that differ only in rva show exactly where
    // the two forms part.
    const quint64 result = rva ? UnSupportChecks::areaMinDetectionWidthSilent(&settings, &areas)
                               : UnSupportChecks::areaMinDetectionWidth(&settings, &areas);
    QCOMPARE(result, flags);
    QCOMPARE(sensing->minimumDetectionWidth(), recordWidth);
    QCOMPARE(widthChanged.count(), 0);
    QCOMPARE(protectionWidths(areas), areaWidths);
}

void TestUnSupportSettingChecks::editorChecks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("trigger");
    QTest::addColumn<quint64>("flags");
    // Calls are compared as text, in order and in number, so an additional or swapped editor call
    // fails the row.
    QTest::addColumn<QStringList>("calls");

    // Passing the values through typed parameters turns plain literals into the exact column
    // types, so the rows below need no casts.
    const auto row = [](const char *name, const char *check, bool trigger, quint64 flags, const QStringList &calls) {
        QTest::newRow(name) << QString::fromLatin1(check) << trigger << flags << calls;
    };
    row("width above 2", "minDetectionWidth2", true, 0x10, { "setMinDetectWidth(2)" });
    row("width 2", "minDetectionWidth2", false, 0, {});
    row("width above 3", "minDetectionWidth3", true, 0x20, { "setMinDetectWidth(3)" });
    row("width 3", "minDetectionWidth3", false, 0, {});
    // Order matters here: dual protection is reset first, then master/slave is switched off.
    row("dual protection with master/slave", "dualProtectionMasterSlave", true, 0x100,
        { "resetDualProtect(false)", "setMasterSlaveChecked(false)" });
    row("master/slave alone", "dualProtectionMasterSlave", false, 0, {});
    row("laser off", "laserOffMode", true, 0x2, { "setLaserOffMode(false)" });
    row("no laser off", "laserOffMode", false, 0, {});
    row("upside down", "upsideDown", true, 0x4, { "setUpsideDownConfig(false)" });
    row("not upside down", "upsideDown", false, 0, {});
    row("error tolerance above 45", "errorTolerance", true, 0x40,
        { "setErrorToleranceLimit(45)", "updateErrToleUppderLimit()" });
    // The limit is handed to the editor even when the value is fine and no flag is returned. Only
    // a value above it leads to the second call in the row before.
    row("error tolerance 45", "errorTolerance", false, 0, { "setErrorToleranceLimit(45)" });
    // The editor form only reports the velocity. It makes no editor call, whereas the project form
    // widens the ranges itself.
    row("unsupported velocity", "encoderVelocity", true, 0x80, {});
    row("supported velocity", "encoderVelocity", false, 0, {});
    row("active response time", "referenceResponseTime", true, 0x8, { "setReferenceResponseTime(0)" });
    row("one second", "referenceResponseTime", false, 0, {});
    row("input E", "inputE", true, 0x200, { "setInputEChecked(false)" });
    row("no input E", "inputE", false, 0, {});
    row("auxiliary output", "auxiliaryOutput", true, 0x1000, { "setAuxiliaryOutput1(0)", "setAuxiliaryOutput2(0)" });
    row("no auxiliary output", "auxiliaryOutput", false, 0, {});
    // The editor is asked about two entries, 0 and 1, while the project form goes through eight
    // interlock entries.
    row("communication error", "communicationError", true, 0x2000,
        { "setCommunicationError(0,false)", "setCommunicationError(1,false)" });
    row("no communication error", "communicationError", false, 0, {});
    row("independent check", "independentCheck", true, 0x4000, { "resetIndependentCheckSetting()" });
    row("no independent check", "independentCheck", false, 0, {});
    row("dual protection with encoder", "dualProtectionEncoder", true, 0x8000,
        { "resetDualProtect(false)", "setEncoderInputChecked(false)" });
    row("encoder alone", "dualProtectionEncoder", false, 0, {});
    row("changed Ethernet", "ethernet", true, 0x400, { "resetEthernetAddress()" });
    row("default Ethernet", "ethernet", false, 0, {});
    row("encoder 3/4", "encoderInput34", true, 0x10000, { "setEncoderInput34Checked(false)" });
    row("no encoder 3/4", "encoderInput34", false, 0, {});
    row("scan skip", "scanSkipCount", true, 0x1, { "setScanSkipCount(0)" });
    row("no scan skip", "scanSkipCount", false, 0, {});
    row("rain filter", "rainFilter", true, 0x20000, { "setRainFilterEnable(false)" });
    row("no rain filter", "rainFilter", false, 0, {});
    // As with the project form, the value is reset although the flags stay 0.
    row("contamination warning", "contamiWarning", true, 0, { "setContamiWarningValue(0)" });
    row("no contamination warning", "contamiWarning", false, 0, {});
    // Both protections are switched off by a single call with two arguments.
    row("EDM of a slave with 8 patterns", "edm", true, 0x40000, { "setEDMChecked(false,false)" });
    row("EDM with 4 patterns", "edm", false, 0, {});
    row("RV compatible mode", "rvCompatibleMode", true, 0x80000, { "setRVCompatibleModeChecked(false)" });
    row("no RV compatible mode", "rvCompatibleMode", false, 0, {});
    row("fixed input", "fixedInputMode", true, 0x100000, { "setAreaSwitchingInputModeType(0)" });
    row("pair input", "fixedInputMode", false, 0, {});
    row("re-transmission 50", "tcpReTransmission", true, 0x200000, { "setEtherReTransmitTime(200)" });
    row("re-transmission 200", "tcpReTransmission", false, 0, {});
    row("slave without own outputs", "slaveAuxiliaryOutput", true, 0x1000,
        { "setAuxiliaryOutput1(0)", "setAuxiliaryOutput2(0)" });
    row("slave with own outputs", "slaveAuxiliaryOutput", false, 0, {});
}

// Runs one check on a recorder and compares flags and calls. The same recorder setup serves all
// the checks, one for triggering and one for near misses, so changing a field there can affect
// rows of several checks.
void TestUnSupportSettingChecks::editorChecks()
{
    QFETCH(QString, check);
    QFETCH(bool, trigger);
    QFETCH(quint64, flags);
    QFETCH(QStringList, calls);

    using Run = std::function<quint64(UnSupportEditorRecorder *)>;
    // The check functions have the same names for record and editor. Wrapping each in a function
    // that takes a recorder pointer selects the editor form and hides additional arguments such as
    // the width limit.
    const QHash<QString, Run> runs = {
        { "minDetectionWidth2", [](UnSupportEditorRecorder *e) { return UnSupportChecks::minDetectionWidth(e, 2); } },
        { "minDetectionWidth3", [](UnSupportEditorRecorder *e) { return UnSupportChecks::minDetectionWidth(e, 3); } },
        { "dualProtectionMasterSlave", [](UnSupportEditorRecorder *e) { return UnSupportChecks::dualProtectionMasterSlave(e); } },
        { "laserOffMode", [](UnSupportEditorRecorder *e) { return UnSupportChecks::laserOffMode(e); } },
        { "upsideDown", [](UnSupportEditorRecorder *e) { return UnSupportChecks::upsideDown(e); } },
        { "errorTolerance", [](UnSupportEditorRecorder *e) { return UnSupportChecks::errorTolerance(e); } },
        { "encoderVelocity", [](UnSupportEditorRecorder *e) { return UnSupportChecks::encoderVelocity(e); } },
        { "referenceResponseTime", [](UnSupportEditorRecorder *e) { return UnSupportChecks::referenceResponseTime(e); } },
        { "inputE", [](UnSupportEditorRecorder *e) { return UnSupportChecks::inputE(e); } },
        { "auxiliaryOutput", [](UnSupportEditorRecorder *e) { return UnSupportChecks::auxiliaryOutput(e); } },
        { "communicationError", [](UnSupportEditorRecorder *e) { return UnSupportChecks::communicationError(e); } },
        { "independentCheck", [](UnSupportEditorRecorder *e) { return UnSupportChecks::independentCheck(e); } },
        { "dualProtectionEncoder", [](UnSupportEditorRecorder *e) { return UnSupportChecks::dualProtectionEncoder(e); } },
        { "ethernet", [](UnSupportEditorRecorder *e) { return UnSupportChecks::ethernet(e); } },
        { "encoderInput34", [](UnSupportEditorRecorder *e) { return UnSupportChecks::encoderInput34(e); } },
        { "scanSkipCount", [](UnSupportEditorRecorder *e) { return UnSupportChecks::scanSkipCount(e); } },
        { "rainFilter", [](UnSupportEditorRecorder *e) { return UnSupportChecks::rainFilter(e); } },
        { "contamiWarning", [](UnSupportEditorRecorder *e) { return UnSupportChecks::contamiWarning(e); } },
        { "edm", [](UnSupportEditorRecorder *e) { return UnSupportChecks::edm(e); } },
        { "rvCompatibleMode", [](UnSupportEditorRecorder *e) { return UnSupportChecks::rvCompatibleMode(e); } },
        { "fixedInputMode", [](UnSupportEditorRecorder *e) { return UnSupportChecks::fixedInputMode(e); } },
        { "tcpReTransmission", [](UnSupportEditorRecorder *e) { return UnSupportChecks::tcpReTransmission(e); } },
        { "slaveAuxiliaryOutput", [](UnSupportEditorRecorder *e) { return UnSupportChecks::slaveAuxiliaryOutput(e); } },
    };
    // Guards the lookup further down, where an unknown name would give an empty function that
    // throws when called.
    QVERIFY(runs.contains(check));

    UnSupportEditorRecorder editor;
    if (trigger) {
        // One setup cannot trigger both EDM and the slave output check: the first needs a slave
        // that uses its own outputs, the second one that does not. The general setup is therefore
        // adjusted for the latter.
        editor.setAllFeaturesOn();
        if (check == QLatin1String("slaveAuxiliaryOutput"))
            editor.ownOutputs = false;
    } else {
        // Near misses: each leaves out one thing its check needs.
        editor.minWidth = check == QLatin1String("minDetectionWidth3") ? 3 : 2;
        // Master/slave and the encoder input are on, but dual protection is not switched on here,
        // so neither of the two dual protection checks may react.
        editor.masterSlave = true;
        editor.encoderInput = true;
        editor.errorTolerance = 45;
        // Describes a slave with EDM on but only four patterns, one step short of what the EDM
        // check reacts to.
        editor.masterSlaveEnabled = true;
        editor.device = 1;
        editor.edmEnabled = true;
        editor.patternCount = 4;
    }
    const quint64 result = runs.value(check)(&editor);
    QCOMPARE(result, flags);
    QCOMPARE(editor.calls, calls);
}

// The edit flow's slave output check: only a slave (master/slave on, not the master) that does
// not use outputs of its own loses its auxiliary outputs, and only those that are set.
void TestUnSupportSettingChecks::editorSlaveAuxiliaryOutput_data()
{
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("ownOutputs");
    QTest::addColumn<int>("aux1");
    QTest::addColumn<int>("aux2");
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("slave, both outputs") << true << 2 << false << 1 << 2 << quint64(0x1000)
                                         << QStringList{ "setAuxiliaryOutput1(0)", "setAuxiliaryOutput2(0)" };
    QTest::newRow("slave, output 1 only") << true << 2 << false << 1 << 0 << quint64(0x1000)
                                          << QStringList{ "setAuxiliaryOutput1(0)" };
    // Uses device 1 where the rows above use 2, since any device other than 0 counts as a slave.
    QTest::newRow("slave, output 2 only") << true << 1 << false << 0 << 2 << quint64(0x1000)
                                          << QStringList{ "setAuxiliaryOutput2(0)" };
    QTest::newRow("slave, no output") << true << 2 << false << 0 << 0 << quint64(0) << QStringList{};
    // Device 0 is the master, so the outputs stay although it has none of its own.
    QTest::newRow("master without own outputs") << true << 0 << false << 1 << 2 << quint64(0) << QStringList{};
    QTest::newRow("master/slave off") << false << 2 << false << 1 << 2 << quint64(0) << QStringList{};
    QTest::newRow("slave with own outputs") << true << 2 << true << 1 << 2 << quint64(0) << QStringList{};
}

void TestUnSupportSettingChecks::editorSlaveAuxiliaryOutput()
{
    QFETCH(bool, masterSlave);
    QFETCH(int, device);
    QFETCH(bool, ownOutputs);
    QFETCH(int, aux1);
    QFETCH(int, aux2);
    QFETCH(quint64, flags);
    QFETCH(QStringList, calls);

    // Works on a recorder with only these five fields set, so each condition of the check can be
    // varied by itself.
    UnSupportEditorRecorder editor;
    editor.masterSlaveEnabled = masterSlave;
    editor.device = device;
    editor.ownOutputs = ownOutputs;
    editor.aux1 = aux1;
    editor.aux2 = aux2;
    QCOMPARE(UnSupportChecks::slaveAuxiliaryOutput(&editor), flags);
    QCOMPARE(editor.calls, calls);
}

void TestUnSupportSettingChecks::editorAreaMinDetectionWidth_data()
{
    QTest::addColumn<bool>("rva");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<int>("pageMaximum"); // -1: the page has no width editor
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("areas differ") << false << false << -1 << 4 << quint64(0x10) << QStringList{ "setMinDetectWidth(2)" };
    QTest::newRow("areas agree on 3") << false << true << 3 << 4 << quint64(0) << QStringList{ "setMinDetectWidth(3)" };
    // The check asks for the areas' width 3, but the page allows only 2. The call is recorded with
    // the requested 3, and the flag reports the loss: 0x10 when the page ends at 2.
    QTest::newRow("page clamps 3 to 2") << false << true << 3 << 2 << quint64(0x10)
                                        << QStringList{ "setMinDetectWidth(3)" };
    // The same with a page that ends at 3: the requested 4 is lost and reported as 0x20.
    QTest::newRow("page clamps 4 to 3") << false << true << 4 << 3 << quint64(0x20)
                                        << QStringList{ "setMinDetectWidth(4)" };
    // Without a width editor there is nothing to clamp, so the call is still made but no flag is
    // returned.
    QTest::newRow("page without width editor") << false << true << 3 << -1 << quint64(0)
                                               << QStringList{ "setMinDetectWidth(3)" };
    // Agreement together with the width -1 means that there was no area to ask, so the page is
    // left alone.
    QTest::newRow("no areas") << false << true << -1 << 4 << quint64(0) << QStringList();
    // The silent form makes the same call as the first row but returns no flag.
    QTest::newRow("RVA: areas differ") << true << false << -1 << 4 << quint64(0) << QStringList{ "setMinDetectWidth(2)" };
    QTest::newRow("RVA: page clamps") << true << true << 4 << 3 << quint64(0) << QStringList{ "setMinDetectWidth(4)" };
    QTest::newRow("RVA: no areas") << true << true << -1 << 4 << quint64(0) << QStringList();
}

void TestUnSupportSettingChecks::editorAreaMinDetectionWidth()
{
    QFETCH(bool, rva);
    QFETCH(bool, agree);
    QFETCH(int, areaWidth);
    QFETCH(int, pageMaximum);
    QFETCH(quint64, flags);
    QFETCH(QStringList, calls);

    UnSupportEditorRecorder editor;
    editor.areasAgree = agree;
    editor.areaWidth = areaWidth;
    // A page without width editor shows -1 in both fields; otherwise the page starts at 0, a width
    // that differs from each width requested in the rows.
    editor.minWidth = pageMaximum == -1 ? -1 : 0;
    editor.maxMinDetectWidth = pageMaximum;
    const quint64 result = rva ? UnSupportChecks::areaMinDetectionWidthSilent(&editor)
                               : UnSupportChecks::areaMinDetectionWidth(&editor);
    QCOMPARE(result, flags);
    QCOMPARE(editor.calls, calls);
}

// A project turned from fixed to pair input keeps only the areas that pair input can select
// with the functions it uses, as the Function page keeps when its input mode is switched:
// beyond them two areas would share one input pattern.
void TestUnSupportSettingChecks::fixedInputCorrectionKeepsWhatPairInputSelects_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("laserOffArea"); // 0-based, -1 without laser-off mode
    QTest::addColumn<quint64>("flags");
    // Expected in each row, because the mode is always corrected, even when no area has to go.
    const quint64 fixed = 0x100000;
    // The smaller of the area count and the selectable number is kept. Expected limits are 32
    // without functions, 16 with EDM of either protection, 4 with muting and 2 with muting plus
    // dual protection. The rows with 33 and 32 areas lie on either side of the first limit, and 7
    // areas stay 7.
    QTest::newRow("40 areas") << 40 << QStringList() << 32 << -1 << fixed;
    QTest::newRow("33 areas") << 33 << QStringList() << 32 << -1 << fixed;
    QTest::newRow("32 areas") << 32 << QStringList() << 32 << -1 << fixed;
    QTest::newRow("7 areas") << 7 << QStringList() << 7 << -1 << fixed;
    QTest::newRow("EDM, 20 areas") << 20 << QStringList{"edm1"} << 16 << -1 << fixed;
    QTest::newRow("EDM 2, 20 areas") << 20 << QStringList{"dual", "edm2"} << 16 << -1 << fixed;
    QTest::newRow("muting, 20 areas") << 20 << QStringList{"muting1"} << 4 << -1 << fixed;
    // EDM on top of muting does not lower the limit of 4, whereas dual protection in the next row
    // does.
    QTest::newRow("muting, EDM, 6 areas") << 6 << QStringList{"muting1", "edm1"} << 4 << -1 << fixed;
    QTest::newRow("muting, dual, 6 areas") << 6 << QStringList{"muting2", "dual"} << 2 << -1 << fixed;
    // The encoder function selects its areas by its own patterns.
    QTest::newRow("encoder, 40 areas") << 40 << QStringList{"encoder"} << 40 << -1 << fixed;
    // Laser-off mode goes with its area only.
    QTest::newRow("laser-off area 32 kept") << 40 << QStringList() << 32 << 31 << fixed;
    // Index 32 is the first area beyond the 32 that stay. Its laser-off mode is switched off and
    // reported as 0x2 along with the input mode, while index 31 in the row above is the last one
    // kept.
    QTest::newRow("laser-off area 33 left out") << 40 << QStringList() << 32 << 32 << (fixed | 0x2);
}

// Runs the correction twice from the same starting values, once with the area list and once
// without, and expects the same flags and count from both.
void TestUnSupportSettingChecks::fixedInputCorrectionKeepsWhatPairInputSelects()
{
    QFETCH(int, count);
    QFETCH(QStringList, functions);
    QFETCH(int, kept);
    QFETCH(int, laserOffArea);
    QFETCH(quint64, flags);
    AreaTableModel table;
    // Uses a table of its own, since the number of areas changes per row. The additional row is
    // the reference area, which count does not include.
    AreaTableFixture::setUp(table, count + 1);
    Areas areas;
    for (int row = 0; row < table.rowCount(); ++row)
        areas << table.localArea(row);
    // Copies the list but shares the area objects. The comparison at the end is by pointer, so it
    // passes only if the very same objects remain.
    const Areas original = areas;
    // Kept as a function because two records need the identical starting point. Each feature is
    // set explicitly on or off, so the defaults of a new record play no part.
    const auto configure = [&functions, count, laserOffArea](Settings &settings) {
        const auto uses = [&functions](const char *name) { return functions.contains(QLatin1String(name)); };
        settings.sensingSetting()->setActiveAreas(count);
        settings.sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
        settings.auxiliarySetting()->setDualProtectionEnabled(uses("dual"));
        settings.edmSetting(Protection1)->setEnabled(uses("edm1"));
        settings.edmSetting(Protection2)->setEnabled(uses("edm2"));
        settings.mutingSetting(Protection1)->setEnabled(uses("muting1"));
        settings.mutingSetting(Protection2)->setEnabled(uses("muting2"));
        settings.encoderInputSetting()->setEnabled(uses("encoder"));
        settings.laserOffModeSetting()->setEnabled(laserOffArea >= 0);
        // Without laser-off mode the column holds -1, which is replaced by area number 0; the mode
        // itself is off in that case.
        settings.laserOffModeSetting()->setAreaNumber(qMax(0, laserOffArea));
    };
    Settings settings;
    configure(settings);
    QCOMPARE(UnSupportChecks::fixedInputMode(&settings, &areas), flags);
    QCOMPARE(settings.sensingSetting()->inputModeType(), SensingSetting::PairInputMode);
    QCOMPARE(settings.sensingSetting()->activeAreas(), kept);
    // The mode stays only when its 0-based area is below the number kept: 31 < 32 holds, 32 < 32
    // does not.
    QCOMPARE(settings.laserOffModeSetting()->enabled(), laserOffArea >= 0 && laserOffArea < kept);
    // The reference area and the first areas stay, in their order.
    QCOMPARE(areas, original.mid(0, kept + 1));
    // Without the area list the count alone is corrected.
    Settings alone;
    configure(alone);
    // A null area list is accepted as long as there is a record, unlike a null record, for which
    // projectChecksWithoutRecords expects nothing to happen.
    QCOMPARE(UnSupportChecks::fixedInputMode(&alone, nullptr), flags);
    QCOMPARE(alone.sensingSetting()->activeAreas(), kept);
}

void TestUnSupportSettingChecks::normalizeFlags_data()
{
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<quint64>("normalized");

    // When both width bits are set, 0x20 is dropped and 0x10 remains, so only the stricter limit
    // of 2 is reported.
    QTest::newRow("both widths") << quint64(0x30) << quint64(0x10);
    // Only 0x20 goes: 0x200131 becomes 0x200111, and the unrelated bits 0x200000, 0x100 and 0x1
    // stay.
    QTest::newRow("both widths among others") << quint64(0x200131) << quint64(0x200111);
    // Without 0x10 beside it, 0x20 has to survive.
    QTest::newRow("150 mm alone") << quint64(0x20) << quint64(0x20);
    QTest::newRow("70 mm alone") << quint64(0x11) << quint64(0x11);
    QTest::newRow("nothing") << quint64(0) << quint64(0);
}

void TestUnSupportSettingChecks::normalizeFlags()
{
    QFETCH(quint64, flags);
    QFETCH(quint64, normalized);
    // normalizeFlags both returns the result and changes its argument. The copy keeps the fetched
    // input intact, and the two comparisons below cover both ways of getting the result.
    quint64 value = flags;
    QCOMPARE(Check::normalizeFlags(value), normalized);
    QCOMPARE(value, normalized);
}

// Supplies main with an application object and runs the slots. As the class with Q_OBJECT is
// declared in a .cpp file, its generated meta-object code has to be included at the end, after the
// class is complete.
QTEST_MAIN(TestUnSupportSettingChecks)
#include "tst_unsupportsettingchecks.moc"
