// The index passes over a record's value lines by count, without reading them; reading on takes
// them through applyLine. Both must agree for every tag, or the index would place records where
// reading on finds none.
#include <QtTest>

#include "files/common/linescrambler.h"
#include "files/measurement/measurementrecordformat.h"
#include "files/measurement/measurementtags.h"

class TestMeasurementRecordFormat : public QObject
{
    Q_OBJECT

private slots:
    void valueLinesAgreeWithReading_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("result");
        using Line = MeasurementRecordFormat::Line;
        // Every tag a file can hold, with the lines a read takes after it and what it makes of them.
        const QStringList keys = MeasurementTags::map().keys();
        for (const QString &key : keys) {
            const QString tag = MeasurementTags::tagFor(key);
            int taken = 1;
            Line result = Line::Field;
            if (key == QLatin1String("timestamp"))
                result = Line::RecordStart;
            else if (key == QLatin1String("endScanTag"))
                taken = 0, result = Line::RecordEnd;
            else if (key == QLatin1String("detectionStep"))
                taken = 8;
            else if (MeasurementTags::headerKeys().contains(key) || key == QLatin1String("udpCommunication"))
                taken = 0, result = Line::Skipped;
            QTest::newRow(qPrintable(tag)) << tag << taken << int(result);
            QTest::newRow(qPrintable(tag + QStringLiteral(" with text after it")))
                << tag + QStringLiteral(" 12:00") << taken << int(result);
        }
        QTest::newRow("tag name without brackets") << QStringLiteral("areaNumber") << 0 << int(Line::Skipped);
        QTest::newRow("longer name") << QStringLiteral("[areaNumberX]") << 0 << int(Line::Skipped);
        QTest::newRow("other case") << QStringLiteral("[AREANUMBER]") << 0 << int(Line::Skipped);
        QTest::newRow("leading space") << QStringLiteral(" [areaNumber]") << 0 << int(Line::Skipped);
        QTest::newRow("empty") << QString() << 0 << int(Line::Skipped);
    }

    void valueLinesAgreeWithReading()
    {
        QFETCH(QString, line);
        QFETCH(int, taken);
        QFETCH(int, result);
        int handed = 0;
        MeasurementData record;
        const MeasurementRecordFormat::Line read = MeasurementRecordFormat::applyLine(
            line, [&handed] { ++handed; return QStringLiteral("1"); }, record);
        QCOMPARE(int(read), result);
        QCOMPARE(handed, taken);
        // The index's view of the same line: its beginning through the first "]".
        const int close = line.indexOf(QLatin1Char(']'));
        const MeasurementRecordFormat::Tag tag =
            close < 0 ? MeasurementRecordFormat::Tag::None : MeasurementRecordFormat::tagOf(line.left(close + 1).toLatin1());
        QCOMPARE(MeasurementRecordFormat::valueLineCount(tag), taken);
        QCOMPARE(tag == MeasurementRecordFormat::Tag::Timestamp, result == int(MeasurementRecordFormat::Line::RecordStart));
        QCOMPARE(tag == MeasurementRecordFormat::Tag::End, result == int(MeasurementRecordFormat::Line::RecordEnd));
    }

    // The tags of a record as the file layout names them, written out here rather than taken from
    // the tag map, with heads that only come close to one.
    void tagsOfHeads_data()
    {
        using Tag = MeasurementRecordFormat::Tag;
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("tag");
        auto row = [](const QByteArray &head, Tag tag) { QTest::newRow(head.constData()) << head << int(tag); };
        row("[timestamp]", Tag::Timestamp);
        row("[logtime]", Tag::Logtime);
        row("[scan]", Tag::Scan);
        for (const char *head : { "[operationMode]", "[areaNumber]", "[lastErrorNumber]", "[encoderSpeed]",
                                  "[encoderAngleVelocity]", "[patternNumber]" })
            row(head, Tag::Int);
        for (const char *head : { "[errorStatus]", "[lockoutStatus]", "[laserOff]", "[standbyStatus]",
                                  "[ContaminationStatus]" })
            row(head, Tag::Bool);
        for (const char *head : { "[ossd1Status]", "[ossd2Status]", "[ossd3Status]", "[ossd4Status]",
                                  "[ossd5Status]", "[ossd6Status]", "[ossd7Status]", "[ossd8Status]",
                                  "[ossd1_1Status]", "[ossd1_2Status]", "[ossd2_1Status]", "[ossd2_2Status]",
                                  "[warning1Status]", "[warning2Status]", "[warning3Status]", "[warning4Status]",
                                  "[warning5Status]", "[warning6Status]", "[warning7Status]",
                                  "[warning2_1Status]", "[warning2_2Status]",
                                  "[mutingStateOssd1]", "[mutingStateOssd2]", "[mutingStateOssd3]",
                                  "[mutingStateOssd4]", "[mutingStateOssd5]", "[mutingStateOssd6]",
                                  "[mutingStateOssd7]", "[mutingStateOssd8]",
                                  "[resetRequest1]", "[resetRequest2]", "[resetRequest3]", "[resetRequest4]",
                                  "[resetRequest5]", "[resetRequest6]", "[resetRequest7]", "[resetRequest8]" })
            row(head, Tag::List);
        row("[detectionStep]", Tag::DetectionStep);
        row("[endScanTag]", Tag::End);
        // Heads that are no record tag.
        for (const char *head : { "[contaminationStatus]", "[ossd9Status]", "[ossd0Status]", "[ossd3_1Status]",
                                  "[warning8Status]", "[warning1_1Status]", "[mutingStateOssd9]",
                                  "[resetRequest9]", "[resetRequest10]", "[resetRequest]", "[model]",
                                  "[serialNumber]", "[UdpCommunication]", "[versionType]", "[TIMESTAMP]",
                                  "[Timestamp]", "[timestamp", "timestamp]", "[timestamp]]", " [scan]", "[scan] ",
                                  "[]", "]", "[", "[scan\x01]", "[endScanTa]", "[endScanTagg]",
                                  // A tag's own length, beginning and end, other bytes between.
                                  "[lastErrXrNumber]", "[encoderAngleXelocity]", "[warningX_1Status]" })
            row(head, Tag::None);
        QTest::newRow("empty") << QByteArray() << int(Tag::None);
        QTest::newRow("tag with a NUL byte after it") << QByteArray("[scan]\0", 7) << int(Tag::None);
        QTest::newRow("NUL byte in a tag") << QByteArray("[sc\0n]", 6) << int(Tag::None);
    }

    void tagsOfHeads()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, tag);
        QCOMPARE(int(MeasurementRecordFormat::tagOf(head)), tag);
        // The same bytes inside a longer buffer: only the given length counts.
        const QByteArray longer = head + "]x[scan]";
        QCOMPARE(int(MeasurementRecordFormat::tagOf(longer.constData(), head.size())), tag);
        // A head one byte short of a tag is no tag.
        if (tag != int(MeasurementRecordFormat::Tag::None))
            QCOMPARE(int(MeasurementRecordFormat::tagOf(head.constData(), head.size() - 1)),
                     int(MeasurementRecordFormat::Tag::None));
        // Reading a record takes a line that ends with its first "]" by the same tag.
        if (head.indexOf(']') == head.size() - 1) {
            MeasurementData record;
            const MeasurementRecordFormat::Line read = MeasurementRecordFormat::applyLine(
                QString::fromLatin1(head.constData(), head.size()), [] { return QStringLiteral("1"); }, record);
            QCOMPARE(read == MeasurementRecordFormat::Line::Skipped, tag == int(MeasurementRecordFormat::Tag::None));
        }
    }

    // A tag line as a scrambled recording holds it is known as a whole line; the same line in
    // other spellings is not, and is left to its descrambled head.
    void tagsOfScrambledLines_data()
    {
        tagsOfHeads_data();
    }

    void tagsOfScrambledLines()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, tag);
        const int none = int(MeasurementRecordFormat::Tag::None);
        const QByteArray line = scrambleLine(lineScramblerKeyBytes(), head);
        QCOMPARE(int(MeasurementRecordFormat::tagOfScrambledLine(line.constData(), line.size())), tag);
        const QByteArray upper = line.toUpper();
        QCOMPARE(int(MeasurementRecordFormat::tagOfScrambledLine(upper.constData(), upper.size())),
                 upper == line ? tag : none);
        const QByteArray withText = scrambleLine(lineScramblerKeyBytes(), head + " 1");
        QCOMPARE(int(MeasurementRecordFormat::tagOfScrambledLine(withText.constData(), withText.size())), none);
        if (!line.isEmpty())
            QCOMPARE(int(MeasurementRecordFormat::tagOfScrambledLine(line.constData(), line.size() - 1)), none);
    }

    // The record tag as it stands in the recordings of this build.
    void scrambledRecordTag()
    {
        const QByteArray line("0c060c010724060401120a");
        QCOMPARE(MeasurementRecordFormat::tagOfScrambledLine(line.constData(), line.size()),
                 MeasurementRecordFormat::Tag::Timestamp);
    }
};

QTEST_GUILESS_MAIN(TestMeasurementRecordFormat)
#include "tst_measurementrecordformat.moc"
