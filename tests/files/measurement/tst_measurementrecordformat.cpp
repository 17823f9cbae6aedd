// The index passes over a record's value lines by count, without reading them; reading on takes
// them through applyLine. Both must agree for every tag, or the index would place records where
// reading on finds none.
#include <QtTest>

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
};

QTEST_GUILESS_MAIN(TestMeasurementRecordFormat)
#include "tst_measurementrecordformat.moc"
