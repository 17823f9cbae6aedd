/*
 * Checks what SafetyProjectFile05 writes for the encoder input section, what it reads back and
 * which settings it refuses to save. The helper write() saves a setting inside a default
 * configuration as a scrambled file, and read() returns a copy of what a file holds. Round trips
 * chain the two, while the reader's rules are tried on short plain text bodies whose result
 * aspects() turns into named strings, one of them compared per data row. Refusal tests collect the
 * reported codes and messages and check that no file was created. The tests share a temporary
 * directory, and the refusal tests use file names of their own, so a file left by another test
 * cannot disturb that check.
 */
#include <QtTest>

#include "files/project/safetyprojectfile05.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/safetysensorsettings.h"
#include "projectfilefixture.h"

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

namespace {

// Each range becomes "from/to/area", and ranges are joined by ";": -2000 to 0 with area 3 followed
// by 0 to 500 with area 4 gives "-2000/0/3;0/500/4". An empty list gives an empty string.
QString ranges(const QVector<EncoderSpeedArgs> &list)
{
    QStringList items;
    for (const EncoderSpeedArgs &range : list)
        items.append(QStringLiteral("%1/%2/%3").arg(range.fromSpeed).arg(range.toSpeed).arg(range.selectArea));
    return items.join(QLatin1Char(';'));
}

// Cells use the same "from/to/area" form; commas separate the cells of a row and semicolons the
// rows, so the text shows the shape of the grid as well as its values.
QString grid(const EncoderPatternSetting::AreaGrid &rows)
{
    QStringList lines;
    for (const auto &row : rows) {
        QStringList cells;
        for (const EncoderSpeedArgs &cell : row)
            cells.append(QStringLiteral("%1/%2/%3").arg(cell.fromSpeed).arg(cell.toSpeed).arg(cell.selectArea));
        lines.append(cells.join(QLatin1Char(',')));
    }
    return lines.join(QLatin1Char(';'));
}

// What a read gave, by aspect, in a compact text form the test rows spell out.
QMap<QString, QString> aspects(const EncoderInputSetting &setting)
{
    QMap<QString, QString> result;
    QStringList pulses;
    for (const int pulse : setting.encoderPulse())
        pulses.append(QString::number(pulse));
    result[QStringLiteral("pulses")] = pulses.join(QLatin1Char(','));
    result[QStringLiteral("enabled")] = QString::number(setting.enabled());
    result[QStringLiteral("inputE")] = QString::number(setting.inputEEnabled());
    result[QStringLiteral("use34")] = QString::number(setting.encoder34Use());
    // The order is tolerance, side, terminal of encoder 3, terminal of encoder 4, base line. "0 0
    // 1 2 100" is the text of an untouched setting, and "3 2 0 0 55" is what roundTrip() expects
    // for the values it sets.
    result[QStringLiteral("wiring34")] = QStringLiteral("%1 %2 %3 %4 %5")
                                             .arg(setting.errorTolerance34())
                                             .arg(setting.rightSide())
                                             .arg(setting.encoder3Tarminal())
                                             .arg(setting.encoder4Tarminal())
                                             .arg(setting.baseLine());
    result[QStringLiteral("inputPattern")] = QString::number(setting.inputPattern());
    // A named copy, because the reference to its first element taken further down is valid only as
    // long as this vector lives.
    const QVector<EncoderPatternSetting> patterns = setting.patterns();
    result[QStringLiteral("patterns")] = QString::number(patterns.size());
    QStringList types, comments;
    for (const EncoderPatternSetting &pattern : patterns) {
        types.append(QString::number(int(pattern.type())));
        comments.append(pattern.patternComment());
    }
    result[QStringLiteral("types")] = types.join(QLatin1Char(','));
    result[QStringLiteral("comments")] = comments.join(QLatin1Char(','));
    // These entries describe the first pattern and are missing from the map when there is none. A
    // test has to check that the key exists, since looking up a missing key would give an empty
    // string.
    if (!patterns.isEmpty()) {
        const EncoderPatternSetting &first = patterns.first();
        result[QStringLiteral("speeds")] = ranges(first.speeds());
        result[QStringLiteral("speeds4")] = ranges(first.speeds4Input());
        result[QStringLiteral("angular4")] = ranges(first.angularSpeeds4Input());
        result[QStringLiteral("grid")] = grid(first.selectAreas4InputList());
        // A sample of single fields, not all of them. A pattern line with nothing but its id gives
        // "0 1 -2000 -360 2000", the defaults.
        result[QStringLiteral("statics")] = QStringLiteral("%1 %2 %3 %4 %5")
                                                .arg(first.staticArea())
                                                .arg(first.checkSpeed())
                                                .arg(first.independ1_or_Static12_FromSpeed_2Input())
                                                .arg(first.staticAngularFromSpeed_4Input())
                                                .arg(first.independ4_ToSpeed_4Input());
    }
    return result;
}

// A pattern with every stored field off its default; the four-input fields only when used,
// the grid shaped as the reader rebuilds it (rows by angular ranges, columns by speed ranges).
EncoderPatternSetting busyPattern(int seed, bool fourInputs)
{
    EncoderPatternSetting pattern;
    // Odd seeds give the static type and even ones the encoder type, so neighbouring patterns of a
    // series differ in type too.
    pattern.setType(seed % 2 ? StaticInput : EncoderInput);
    // Spaces and brackets are allowed in a comment; a colon or an equals sign would make the
    // writer refuse it.
    pattern.setPatternComment(QStringLiteral("Forward %1 (fast)").arg(seed));
    pattern.setStaticArea(3 + seed);
    pattern.setCheckSpeed(false);
    pattern.setCheckIndepend(true);
    pattern.setCheckAngularSpeed(true);
    // The seed goes into several values, for example -102 and 102 for seed 2, so two patterns that
    // change places no longer compare equal.
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(-100 - seed);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(100 + seed);
    pattern.setIndepend2_FromSpeed_2Input(-200);
    pattern.setIndepend2_ToSpeed_2Input(200);
    pattern.setSpeeds({ EncoderSpeedArgs(-2000, 0, 3), EncoderSpeedArgs(0, 500, 4), EncoderSpeedArgs(500, 2000, 5 + seed) });
    if (fourInputs) {
        // The pairs run from 11 to 15, a different number for each group of limits, so a value
        // stored under another group's name is noticed.
        pattern.setStatic1234_FromSpeed_4Input(-11);
        pattern.setStatic1234_ToSpeed_4Input(11);
        pattern.setIndepend1_FromSpeed_4Input(-12);
        pattern.setIndepend1_ToSpeed_4Input(12);
        pattern.setIndepend2_FromSpeed_4Input(-13);
        pattern.setIndepend2_ToSpeed_4Input(13);
        pattern.setIndepend3_FromSpeed_4Input(-14);
        pattern.setIndepend3_ToSpeed_4Input(14);
        pattern.setIndepend4_FromSpeed_4Input(-15);
        pattern.setIndepend4_ToSpeed_4Input(15 + seed);
        pattern.setStaticAngularFromSpeed_4Input(-90);
        pattern.setStaticAngularToSpeed_4Input(90);
        // The third value has to be 0: these ranges are stored without areas and read back with 0,
        // while the areas themselves are kept in the grid.
        pattern.setSpeeds4Input({ EncoderSpeedArgs(-300, 0, 0), EncoderSpeedArgs(0, 300, 0) });
        pattern.setAngularSpeeds4Input(
            { EncoderSpeedArgs(-90, -10, 0), EncoderSpeedArgs(-10, 10, 0), EncoderSpeedArgs(10, 90, 0) });
        EncoderPatternSetting::AreaGrid areas;
        // Three rows for the three angular ranges and two cells for the two speed ranges. The
        // areas are 1 and 2, 11 and 12, 21 and 22, so swapped rows or columns show. The limits
        // -2000 and 2000 are those the reader gives each cell; others would not compare equal
        // after a round trip.
        for (int row = 0; row < 3; ++row)
            areas.append({ EncoderSpeedArgs(-2000, 2000, 10 * row + 1), EncoderSpeedArgs(-2000, 2000, 10 * row + 2) });
        pattern.setSelectAreas4InputList(areas);
    }
    return pattern;
}

} // namespace

// The encoder input section: what is written, what reads back and the reader's rules.
class TestProjectEncoderSection : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Writes the setting (inside a default configuration) and returns the file's path.
    QString write(const EncoderInputSetting &setting, const QString &name, QList<int> *codes = nullptr,
        QStringList *messages = nullptr)
    {
        SafetySensorSettings settings;
        // The values are copied into the encoder setting that the configuration already has,
        // because writeSettings() takes the whole configuration.
        settings.encoderInputSetting()->copyValuesFrom(setting);
        const QString path = m_dir.filePath(name);
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        Reports reports(&writer);
        writer.open(path, true);
        writer.writeSettings(&settings);
        writer.close();
        // Taken after close(), so that the lists cover the complete save, including what is
        // reported while closing. The results of open() and close() are not returned: a test that
        // expects a refusal passes the two lists.
        if (codes)
            *codes = reports.codes();
        if (messages)
            *messages = reports.messages();
        return path;
    }

    // Reads the encoder setting of a file (a copy, so it outlives the reader).
    EncoderInputSetting read(const QString &path, bool scrambled)
    {
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        EncoderInputSetting result;
        // If the file does not open, or no settings come back below, the caller gets a
        // default-constructed setting and no error.
        if (!reader.open(path, scrambled))
            return result;
        if (SafetySensorSettings *settings = reader.readSettings())
            result.copyValuesFrom(*settings->encoderInputSetting());
        return result;
    }

private slots:
    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("fourInputs");
        QTest::newRow("encoders 1 and 2") << false;
        QTest::newRow("encoders 1 to 4") << true;
    }

    void roundTrip()
    {
        QFETCH(bool, fourInputs);
        EncoderInputSetting setting;
        setting.setEnabled(true);
        // Four different pulse counts, so that a changed order is noticed.
        setting.setEncoderPulse(QList<int>({ 10, 20, 30, 40 }));
        setting.setErrorTolerance(7);
        setting.setInputEEnabled(true);
        setting.setInputPattern(5);
        setting.setEncoder34Use(fourInputs);
        setting.setErrorTolerance34(3);
        setting.setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
        setting.setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_B);
        setting.setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_B);
        setting.setBaseLine(55);
        QVector<EncoderPatternSetting> patterns;
        // The seeds 0 to 4 give five patterns that differ in type, comment, areas and limits, and
        // their order has to survive as well.
        for (int i = 0; i < 5; ++i)
            patterns.append(busyPattern(i, fourInputs));
        setting.setPatterns(patterns);

        const EncoderInputSetting back = read(write(setting, QStringLiteral("roundtrip.rwm")), true);
        QCOMPARE(back.enabled(), true);
        QCOMPARE(back.encoderPulse(), setting.encoderPulse());
        QCOMPARE(back.errorTolerance(), 7);
        QCOMPARE(back.inputEEnabled(), true);
        QCOMPARE(back.inputPattern(), 5);
        QCOMPARE(back.encoder34Use(), fourInputs);
        // Without encoders 3 and 4 their wiring is not stored and reads back as the defaults.
        QCOMPARE(aspects(back).value("wiring34"), fourInputs ? QStringLiteral("3 2 0 0 55") : QStringLiteral("0 0 1 2 100"));
        QCOMPARE(back.patterns().size(), 5);
        // Compares whole patterns, so each field that takes part in the comparison has to survive;
        // the message names the index of the first one that differs.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(back.patterns().at(i) == patterns.at(i), qPrintable(QStringLiteral("pattern %1").arg(i)));
    }

    // The stored value is computed: it is 1 when the flag itself is set, or when the encoder input
    // is enabled and there are five patterns. Four patterns are not enough, and five do not count
    // while the input is disabled.
    void computedInputE_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("patterns");
        QTest::addColumn<bool>("inputE");
        QTest::addColumn<QString>("line");
        QTest::newRow("enabled, five patterns") << true << 5 << false << "InputEEnabled=1";
        QTest::newRow("disabled, five patterns") << false << 5 << false << "InputEEnabled=0";
        QTest::newRow("enabled, four patterns") << true << 4 << false << "InputEEnabled=0";
        QTest::newRow("flag set") << false << 4 << true << "InputEEnabled=1";
    }

    void computedInputE()
    {
        QFETCH(bool, enabled);
        QFETCH(int, patterns);
        QFETCH(bool, inputE);
        QFETCH(QString, line);
        EncoderInputSetting setting;
        setting.setEnabled(enabled);
        setting.setInputEEnabled(inputE);
        // Builds that many default patterns; for this rule their number matters, not their
        // contents.
        setting.setPatterns(QVector<EncoderPatternSetting>(patterns));
        const QString path = write(setting, QStringLiteral("inpute.rwm"));
        QVERIFY(fileLines(path, true).contains(line));
        // What comes back is the stored value, not the flag that was set: in the first data row
        // the flag is false, the line says 1, and the reader returns true.
        QCOMPARE(read(path, true).inputEEnabled(), line.endsWith(QLatin1Char('1')));
    }

    void readerRules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("expected");
        // Shared start of the grid rows: two speed ranges, 1 to 3 and 2 to 4, and three angular
        // ranges, 1 to 4, 2 to 5 and 3 to 6. It ends with a colon so that more fields of the same
        // pattern can be appended.
        const QByteArray grid4 = "PatternId=0:4InputEncoderSpeedLow=1|2:4InputEncoderSpeedHigh=3|4:"
                                 "4InputEncoderAngularSpeedLow=1|2|3:4InputEncoderAngularSpeedHigh=4|5|6:";
        QTest::newRow("no section") << QByteArray() << "patterns" << "0";
        QTest::newRow("no section, init values") << QByteArray() << "pulses" << "50,50,50,50";
        // The blank line right after the header already ends the section, so the switch below it
        // is not read and the input stays disabled.
        QTest::newRow("empty section") << QByteArray("[EncoderInput]\n\nENCODERINPUT=1\n") << "enabled" << "0";
        QTest::newRow("empty section, no patterns") << QByteArray("[EncoderInput]\n[Areas]\n") << "patterns" << "0";
        // A pulse that does not convert becomes 0 and keeps its place, so 100 stays third. In the
        // lists separated by "|" such an entry is dropped instead.
        QTest::newRow("EncoderPulse=50,x,100") << QByteArray("[EncoderInput]\nEncoderPulse=50,x,100\n") << "pulses"
                                               << "50,0,100";
        QTest::newRow("EncoderPulse=") << QByteArray("[EncoderInput]\nEncoderPulse=\n") << "pulses" << "50,50,50,50";
        QTest::newRow("Encoder34Use=1") << QByteArray("[EncoderInput]\nEncoder34Use=1\n") << "use34" << "1";
        // Lower case "true" does not switch this on, whereas the upper case TRUE in the next row
        // does so for InputEEnabled.
        QTest::newRow("Encoder34Use=true") << QByteArray("[EncoderInput]\nEncoder34Use=true\n") << "use34" << "0";
        QTest::newRow("InputEEnabled=TRUE") << QByteArray("[EncoderInput]\nInputEEnabled=TRUE\n") << "inputE" << "1";
        // The wiring lines are accepted even though encoders 3 and 4 are not switched on.
        // Tolerance and the terminal of encoder 4 are not given and keep their defaults 0 and 2.
        QTest::newRow("wiring read without Encoder34Use")
            << QByteArray("[EncoderInput]\nRightSide=1\nEncoder3Tarminal=0\nBaseLine=7\n") << "wiring34" << "0 1 0 2 7";
        // Two speed ranges limit each grid row to two cells, so the 3 in "1|2|3" is cut off. Three
        // angular ranges ask for three rows, which are all present.
        QTest::newRow("grid of three rows of two")
            << QByteArray("[EncoderInput]\n" + grid4
                   + "4InputEncoderSelectArea00=1|2|3:4InputEncoderSelectArea01=4|5:4InputEncoderSelectArea02=6|7\n")
            << "grid" << "-2000/2000/1,-2000/2000/2;-2000/2000/4,-2000/2000/5;-2000/2000/6,-2000/2000/7";
        // Without angular ranges the grid may have no rows, so the given one is ignored and the
        // single default cell 2000/-2000/255 remains.
        QTest::newRow("grid row without angular speeds is not taken")
            << QByteArray("[EncoderInput]\nPatternId=0:4InputEncoderSpeedLow=1|2:4InputEncoderSpeedHigh=3|4:"
                          "4InputEncoderSelectArea00=1|2\n")
            << "grid" << "2000/-2000/255";
        // Three angular ranges need three rows. With two of them given the grid is not taken over
        // in part; the default stays whole.
        QTest::newRow("grid rows short of the limit keep the default")
            << QByteArray("[EncoderInput]\n" + grid4 + "4InputEncoderSelectArea00=1|2:4InputEncoderSelectArea01=4|5\n")
            << "grid" << "2000/-2000/255";
        QTest::newRow("four-input ranges")
            << QByteArray("[EncoderInput]\n" + grid4) << "angular4" << "1/4/0;2/5/0;3/6/0";
        // Three lower limits, two upper limits and one area make one complete range; the surplus
        // entries are ignored without an error.
        QTest::newRow("unequal lists stop at the shortest")
            << QByteArray("[EncoderInput]\nPatternId=0:EncoderSpeedLow=-2000|0|5:EncoderSpeedHigh=0|2000:"
                          "EncoderSelectArea=3\n")
            << "speeds" << "-2000/0/3";
        QTest::newRow("unequal four-input lists")
            << QByteArray("[EncoderInput]\nPatternId=0:4InputEncoderSpeedLow=1|2|3:4InputEncoderSpeedHigh=9\n")
            << "speeds4" << "1/9/0";
        // With no areas at all the shortest list has length 0. That does not empty the table: the
        // default range from -2000 to 2000 with area 0 stays, although limits were given.
        QTest::newRow("no select areas keep the default table")
            << QByteArray("[EncoderInput]\nPatternId=0:EncoderSpeedLow=-2000|0:EncoderSpeedHigh=0|2000\n") << "speeds"
            << "-2000/2000/0";
        // Dropping "abc" moves the later entry forward: the lower limits become -2000 and 0, so 0
        // is paired with the second upper limit 2 and the second area 2.
        QTest::newRow("numbers that do not convert are dropped")
            << QByteArray("[EncoderInput]\nPatternId=0:EncoderSpeedLow=-2000|abc|0:EncoderSpeedHigh=1|2:"
                          "EncoderSelectArea=1|2\n")
            << "speeds" << "-2000/1/1;0/2/2";
        QTest::newRow("empty comment") << QByteArray("[EncoderInput]\nPatternId=0:PatternComments=:UseType=2\n")
                                       << "comments" << "";
        // The ids 5, 0 and 2 neither sort the patterns nor leave gaps: three lines give three
        // patterns in the order of the file.
        QTest::newRow("patterns in line order")
            << QByteArray("[EncoderInput]\nPatternId=5:UseType=1\nPatternId=0:UseType=2\nPatternId=2:UseType=0\n")
            << "types" << "1,2,0";
        QTest::newRow("pattern defaults")
            << QByteArray("[EncoderInput]\nPatternId=0\n") << "statics" << "0 1 -2000 -360 2000";
    }

    void readerRules()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, aspect);
        QFETCH(QString, expected);
        const QString path = m_dir.filePath(QStringLiteral("rules.nvb"));
        writeBytes(path, "[General]\nUser Name=x\n" + body);
        // The local map has the same name as the member function and hides it, hence the explicit
        // this->.
        const QMap<QString, QString> read = aspects(this->read(path, false));
        // Without this check a missing entry would read as an empty string and pass in the "empty
        // comment" row, which expects just that.
        QVERIFY2(read.contains(aspect), qPrintable(aspect));
        QCOMPARE(read.value(aspect), expected);
    }

    // The number selects the case in the test's switch, and the text must appear in the message.
    // "speed table" is also part of "four-input speed table", so the second row spells out the
    // longer name.
    void tablesThatWouldNotReadBackAreRefused_data()
    {
        QTest::addColumn<int>("defect");
        QTest::addColumn<QString>("table");
        QTest::newRow("empty speed table") << 0 << "speed table";
        QTest::newRow("empty four-input speeds") << 1 << "four-input speed table";
        QTest::newRow("grid row missing") << 2 << "area grid";
        QTest::newRow("grid row wider than the speeds") << 3 << "area grid";
    }

    void tablesThatWouldNotReadBackAreRefused()
    {
        QFETCH(int, defect);
        QFETCH(QString, table);
        // Starts from a complete pattern and damages one table, so the refusal can be traced to
        // that defect alone.
        EncoderPatternSetting pattern = busyPattern(1, true);
        EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4InputList();
        switch (defect) {
        case 0:
            // A stored empty table would come back as the default range, not as an empty one, so
            // it must not be written.
            pattern.setSpeeds({});
            break;
        case 1:
            pattern.setSpeeds4Input({});
            break;
        case 2:
            // Leaves two rows for three angular ranges; the reader would then keep its default
            // grid and lose all the areas.
            grid.removeLast();
            pattern.setSelectAreas4InputList(grid);
            break;
        default:
            // Gives the second row three cells for two speed ranges; the reader would cut off the
            // third.
            grid[1].append(EncoderSpeedArgs(-2000, 2000, 9));
            pattern.setSelectAreas4InputList(grid);
            break;
        }
        EncoderInputSetting setting;
        setting.setEncoder34Use(true);
        // The damaged pattern is second, behind an intact one. Messages count from 1, so index 1
        // is reported as "pattern 2".
        setting.setPatterns({ busyPattern(0, true), pattern });
        QList<int> codes;
        QStringList messages;
        const QString path = write(setting, QStringLiteral("table.rwm"), &codes, &messages);
        QCOMPARE(codes, QList<int>({ FileErrorResponse::WriteFailed }));
        QVERIFY2(messages.first().contains(table) && messages.first().contains(QStringLiteral("pattern 2")),
            qPrintable(messages.first()));
        // A refused save leaves no file behind, not even an incomplete one.
        QVERIFY(!QFile::exists(path));
    }

    void commentsThatWouldNotReadBackAreRefused_data()
    {
        QTest::addColumn<QString>("comment");
        // The colon separates the fields of a pattern line, the equals sign separates name and
        // value, and a line feed would end the line. Each of them inside a comment would split it
        // when read. The Chinese text is refused because its characters are outside Latin-1.
        QTest::newRow("colon") << "a:b";
        QTest::newRow("equals") << "a=b";
        QTest::newRow("Chinese") << QString::fromUtf8("前进");
        QTest::newRow("line feed") << "a\nb";
    }

    void commentsThatWouldNotReadBackAreRefused()
    {
        QFETCH(QString, comment);
        EncoderInputSetting setting;
        // Three default patterns with the bad comment in the middle one, so the message has to
        // pick the right pattern out of several.
        QVector<EncoderPatternSetting> patterns(3);
        patterns[1].setPatternComment(comment);
        setting.setPatterns(patterns);
        QList<int> codes;
        QStringList messages;
        const QString path = write(setting, QStringLiteral("comment.rwm"), &codes, &messages);
        QCOMPARE(codes, QList<int>({ FileErrorResponse::WriteFailed }));
        QVERIFY2(messages.first().contains(QStringLiteral("PatternComments of pattern 2")), qPrintable(messages.first()));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestProjectEncoderSection)
#include "tst_projectencodersection.moc"
