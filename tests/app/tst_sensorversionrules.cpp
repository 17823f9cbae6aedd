/*
 * Checks the rules that turn a scanner's version reply into a verdict, from the small parsers up
 * to the whole judgement. modelCode() and typeFlag() turn text fields into numbers, and
 * versionType() maps these and the firmware text to a type number, with -1 for no type. judge()
 * takes the raw field list and returns the outcome together with the type and the trimmed texts.
 * Each table-driven test pairs a _data slot with the slot of the same name, which Qt Test runs
 * once per row.
 */
#include "app/mainwindow/sensorversionrules.h"

#include <QtTest>

// Qt Test keeps table columns as metatypes, so the enum must be declared as one before
// judge_data() adds its column and judge() fetches it. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SensorVersionRules::Outcome)

namespace {

// A version list as the scanner reports it: padded fields, entry 4 unused.
QByteArrayList versionList(const QByteArray &model, const QByteArray &firmware, const QByteArray &flag)
{
    // Position alone tells the fields apart: model at 0, firmware at 1, password at 2, flag at 3,
    // serial number at 5. The blanks are what judge() must strip, so firmware "2.1" goes in with
    // two spaces on either side.
    return {model + "    ", "  " + firmware + "  ", "00000000", flag + " ", "", "  SN0042  ", "x"};
}

// Holding 0 matters beyond membership: it changes how firmware 1.x of model 0 is numbered, so
// 1.00.00 gives 0 here.
const QSet<int> rvOffered{0, 1, 2, 3, 4, 5, 6, 7, 8};
const QSet<int> rvaOffered{1, 2};

} // namespace

class TestSensorVersionRules : public QObject
{
    Q_OBJECT

private slots:
    void versionType_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("offersZero");
        QTest::addColumn<int>("expected");
        // Rows with offersZero false run against {1, 2, 3} yet also expect 4, 5 and 7:
        // versionType() returns the computed number even if the set lacks it. Leading zeros do not
        // count, so 02.01.05 is read as 2.1 and gives 3.
        QTest::newRow("rv 02.01.05") << "02.01.05" << 0 << 0 << false << 3;
        QTest::newRow("rv 1.0") << "1.0" << 0 << 0 << false << 1;
        QTest::newRow("rv 3.0") << "3.0" << 0 << 0 << false << 7;
        QTest::newRow("rv 2.0") << "2.0" << 0 << 0 << false << 2;
        QTest::newRow("rv 2.2") << "2.2" << 0 << 0 << false << 4;
        QTest::newRow("rv 2.3 never low-cost") << "2.3.01" << 0 << 0 << false << 5;
        QTest::newRow("rv 2.4 never low-cost") << "2.4" << 0 << 0 << false << 7;
        QTest::newRow("rv 2.9") << "2.9" << 0 << 0 << false << 7;
        QTest::newRow("offered 0: 1.00.00") << "1.00.00" << 0 << 0 << true << 0;
        QTest::newRow("offered 0: 1.00.01") << "1.00.01" << 0 << 0 << true << 1;
        QTest::newRow("offered 0: 1.01") << "1.01" << 0 << 0 << true << 1;
        // The patch 01 lifts 1.00 to type 1, but a patch written as the single digit 1 leaves it
        // at 0. The numeric value of the patch therefore cannot decide this alone.
        QTest::newRow("offered 0: 1.00.1 short patch") << "1.00.1" << 0 << 0 << true << 0;
        QTest::newRow("offered 0: 0.9") << "0.9" << 0 << 0 << true << 0;
        QTest::newRow("offered 0: 2.1") << "2.1" << 0 << 0 << true << 3;
        // Splitting at the dots leaves only 2 and 1 once the empty parts are gone, so this is 2.1
        // and gives 3.
        QTest::newRow("empty parts dropped") << "..2..1.." << 0 << 0 << false << 3;
        QTest::newRow("rv flag 2") << "2.1" << 2 << 0 << false << -1;
        QTest::newRow("rv no parts") << "" << 0 << 0 << false << -1;
        // A major number without a minor one gives no type, even where the major alone might seem
        // enough: "2" is -1 although 2.0 is 2.
        QTest::newRow("rv one part, major 2") << "2" << 0 << 0 << false << -1;
        QTest::newRow("rv one part, offered 0, major 1") << "1" << 0 << 0 << true << -1;
        QTest::newRow("rva 1.0") << "1.0.3" << 0 << 2 << false << 1;
        QTest::newRow("rva 1.1") << "1.1" << 0 << 2 << false << 2;
        QTest::newRow("rva 2.0") << "2.0" << 0 << 2 << false << -1;
        QTest::newRow("rva one part") << "1" << 0 << 2 << false << -1;
        // Model 2 disregards the flag, whereas model 0 gets -1 for the same firmware text as soon
        // as the flag is 2.
        QTest::newRow("rva any flag") << "1.1" << 5 << 2 << false << 2;
        QTest::newRow("mzc") << "1.0" << 0 << 1 << false << -1;
    }

    void versionType()
    {
        QFETCH(QString, firmware);
        QFETCH(int, flag);
        QFETCH(int, model);
        QFETCH(bool, offersZero);
        QFETCH(int, expected);
        const QSet<int> offered = offersZero ? QSet<int>{0, 1, 2} : QSet<int>{1, 2, 3};
        QCOMPARE(SensorVersionRules::versionType(firmware, flag, model, offered), expected);
    }

    void modelCodeAndFlag()
    {
        QCOMPARE(SensorVersionRules::modelCode(QStringLiteral("VT7N-H05RV")), 0);
        QCOMPARE(SensorVersionRules::modelCode(QStringLiteral("vt7n-ha05rv")), 2);
        // The whole text has to match, in either case of letters: one extra character at the end
        // already gives -1.
        QCOMPARE(SensorVersionRules::modelCode(QStringLiteral("vt7n-h05rvx")), -1);
        QCOMPARE(SensorVersionRules::modelCode(QStringLiteral("vt7n-hm05")), -1);
        QCOMPARE(SensorVersionRules::typeFlag(" 1 "), 1);
        QCOMPARE(SensorVersionRules::typeFlag("2"), 2);
        // Unreadable and empty flags both fall back to 0, which is why judge() accepts a scanner
        // whose flag field is "A".
        QCOMPARE(SensorVersionRules::typeFlag("x1"), 0);
        QCOMPARE(SensorVersionRules::typeFlag(""), 0);
    }

    void judge_data()
    {
        QTest::addColumn<QByteArrayList>("version");
        QTest::addColumn<bool>("rva");
        QTest::addColumn<SensorVersionRules::Outcome>("outcome");
        QTest::addColumn<int>("versionType");
        QTest::newRow("capitals accepted") << versionList("VT7N-H05RV", "02.04.00", "0") << false
                                           << SensorVersionRules::Accepted << 7;
        QTest::newRow("rv 1.00.00") << versionList("vt7n-h05rv", "1.00.00", "0") << false
                                    << SensorVersionRules::Accepted << 0;
        QTest::newRow("flag text not a number") << versionList("vt7n-h05rv", "2.1", "A") << false
                                                << SensorVersionRules::Accepted << 3;
        // A model text that starts like the family but has no supported code ends as NotSupported;
        // a text with another beginning ends as NotOfFamily.
        QTest::newRow("longer model text") << versionList("vt7n-h05rvx", "2.1", "0") << false
                                           << SensorVersionRules::NotSupported << -1;
        QTest::newRow("flag 1") << versionList("vt7n-h05rv", "2.1", "1") << false
                                << SensorVersionRules::NotSupported << -1;
        QTest::newRow("mzc of the family") << versionList("vt7n-hm05mzc", "1.0", "0") << false
                                           << SensorVersionRules::NotSupported << -1;
        QTest::newRow("other family") << versionList("ab12-h05rv", "2.1", "0") << false
                                      << SensorVersionRules::NotOfFamily << -1;
        // Flag 2 differs from flag 1 in its outcome: it gives Incompatible, as firmware does that
        // yields no type for a supported model.
        QTest::newRow("flag 2 refused") << versionList("vt7n-h05rv", "2.1", "2") << false
                                        << SensorVersionRules::Incompatible << -1;
        QTest::newRow("rva 2.0 refused") << versionList("vt7n-ha05rv", "2.0", "0") << true
                                         << SensorVersionRules::Incompatible << -1;
        QTest::newRow("rva 1.1") << versionList("vt7n-ha05rv", "1.1", "0") << true
                                 << SensorVersionRules::Accepted << 2;
        QTest::newRow("one part refused") << versionList("vt7n-h05rv", "2", "0") << false
                                          << SensorVersionRules::Incompatible << -1;
        // Fields missing at the end of the list are tolerated: without a flag field the flag
        // counts as 0, and 2.1 still gives 3.
        QTest::newRow("short list") << QByteArrayList{"vt7n-h05rv", "2.1"} << false
                                    << SensorVersionRules::Accepted << 3;
        QTest::newRow("empty list") << QByteArrayList{} << false << SensorVersionRules::NotOfFamily << -1;
    }

    void judge()
    {
        QFETCH(QByteArrayList, version);
        QFETCH(bool, rva);
        QFETCH(SensorVersionRules::Outcome, outcome);
        QFETCH(int, versionType);
        const QSet<int> offered = rva ? rvaOffered : rvOffered;
        // Passing one set twice keeps the two arguments in agreement; the case where they differ
        // has its own test at the end.
        const SensorVersionRules::Verdict verdict = SensorVersionRules::judge(version, offered, offered);
        QCOMPARE(verdict.outcome, outcome);
        QCOMPARE(verdict.versionType, versionType);
    }

    void judgeTrimsTheFields()
    {
        const auto verdict = SensorVersionRules::judge(versionList("VT7N-H05RV", "2.4.00", "0"), rvOffered, rvOffered);
        QCOMPARE(verdict.modelText, QStringLiteral("VT7N-H05RV"));
        QCOMPARE(verdict.firmware, QStringLiteral("2.4.00"));
        QCOMPARE(verdict.password, QStringLiteral("00000000"));
        QCOMPARE(verdict.serialNumber, QStringLiteral("SN0042"));
        QCOMPARE(verdict.model, 0);
    }

    // A computed type the scanner model's version list lacks would be driven with the
    // default version's protocol: refused instead.
    void typeTheModelDoesNotOfferIsIncompatible()
    {
        const auto verdict = SensorVersionRules::judge(versionList("vt7n-h05rv", "2.4", "0"), rvOffered,
                                                       QSet<int>{0, 1, 2, 3});
        QCOMPARE(verdict.outcome, SensorVersionRules::Incompatible);
        // The refused verdict still carries the computed type: 2.4 gives 7, which {0, 1, 2, 3}
        // lacks. A type other than -1 is thus no sign of acceptance, and only the outcome decides.
        QCOMPARE(verdict.versionType, 7);
    }
};

QTEST_GUILESS_MAIN(TestSensorVersionRules)
#include "tst_sensorversionrules.moc"
