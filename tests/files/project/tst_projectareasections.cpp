/*
 * Checks how SafetyProjectFile05 stores and restores the area sequence and the areas of a project.
 * Reading tests write a short text body to a temporary file, open it, attach an area table and
 * compare the result as a compact string. Round trips save with one instance and load with a
 * second, so nothing but the file carries the data across. Error tests attach a Reports object
 * before the work starts and then look at its codes and messages. The tests share a temporary
 * directory, and each writes the file it reads, so they do not depend on their order.
 */
#include <QtTest>

#include "areatablefixture.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/safetysensorsettings.h"
#include "projectfilefixture.h"

using namespace ProjectFileFixture;
using SafetyData::SafetySensorSettings;

namespace {

// Gives "switch|rows", each row as "id:numbers" with a trailing "*" when all are assigned: an
// enabled setting with 1, 4 and 7 for area 3 becomes "1|3:1,4,7". More than three rows shrink to
// their count, which keeps the large default table readable as "0|176 rows".
QString sequenceSummary(const AreaSequenceSetting &setting)
{
    QStringList rows;
    for (const AreaSequenceDestination &entry : setting.destination()) {
        QStringList numbers;
        for (const int number : entry.destination())
            numbers.append(QString::number(number));
        rows.append(QStringLiteral("%1:%2%3").arg(entry.areaId()).arg(numbers.join(QLatin1Char(','))).arg(
            entry.allAssigned() ? QStringLiteral("*") : QString()));
    }
    const QString shown = rows.size() > 3 ? QStringLiteral("%1 rows").arg(rows.size()) : rows.join(QLatin1Char(' '));
    return QStringLiteral("%1|%2").arg(setting.isEnabled() ? 1 : 0).arg(shown);
}

// The comment of every row's remote area, joined by ",".
QString rowComments(const AreaTableModel &table)
{
    QStringList comments;
    for (int row = 0; row < table.rowCount(); ++row)
        comments.append(table.remoteArea(row) ? table.remoteArea(row)->comment() : QStringLiteral("null"));
    // Empty comments keep their place, so three rows with text in the middle one give ",kept," and
    // the number of commas also checks the number of rows. A missing area shows as "null" and
    // cannot be mistaken for an empty comment.
    return comments.join(QLatin1Char(','));
}

} // namespace

// The area sequence and areas sections.
class TestProjectAreaSections : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Puts a [General] section ahead of the body, so the section under test is not the first in
    // the file. Each call uses the same path, so open the file before asking for another body.
    QString writeBody(const QByteArray &body)
    {
        const QString path = m_dir.filePath(QStringLiteral("areas.nvb"));
        writeBytes(path, "[General]\nUser Name=x\n" + body);
        return path;
    }

private slots:
    // Qt Test runs this once, after the last test function, so the shared plugins manager stays
    // available to all the tests and data rows before it.
    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
    }

    void readAreaSequence_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // The default table survives only while the section is absent. Once the section exists,
        // even with nothing but the switch in it, the table starts empty, as the next row's "1|"
        // shows.
        QTest::newRow("no section keeps the defaults") << QByteArray() << "0|176 rows";
        QTest::newRow("only the switch") << QByteArray("[AreaSequence]\nAREASEQUENCE=1\n") << "1|";
        QTest::newRow("TRUE enables") << QByteArray("[AreaSequence]\nAREASEQUENCE=TRUE\n") << "1|";
        // "1" and "TRUE" switch the sequence on; another word such as "yes" counts as off and is
        // not reported as an error.
        QTest::newRow("yes disables") << QByteArray("[AreaSequence]\nAREASEQUENCE=yes\n") << "0|";
        QTest::newRow("empty table") << QByteArray("[AreaSequence]\nAreaSequenceId=4:AreaSequenceTable=\n") << "0|4:";
        QTest::newRow("numbers that do not convert are dropped")
            << QByteArray("[AreaSequence]\nAreaSequenceId=4:AreaSequenceTable=1|x|3\n") << "0|4:1,3";
        // Read as hexadecimal, 10 would give 16, and the "a" two rows below would give 10. The
        // expected texts pin base ten for both.
        QTest::newRow("numbers of several digits are decimal")
            << QByteArray("[AreaSequence]\nAreaSequenceId=12:AreaSequenceTable=10|15|176\n") << "0|12:10,15,176";
        QTest::newRow("letters are no numbers")
            << QByteArray("[AreaSequence]\nAreaSequenceId=4:AreaSequenceTable=1|a|3\n") << "0|4:1,3";
        // An id is treated differently from a table number: if it does not convert, the row stays
        // and its id becomes 0, while a bad table number is left out.
        QTest::newRow("id that does not convert")
            << QByteArray("[AreaSequence]\nAreaSequenceId=abc:AreaSequenceTable=2\n") << "0|0:2";
        QTest::newRow("table line without id is ignored")
            << QByteArray("[AreaSequence]\nAreaSequenceTable=1|2\nAreaSequenceId=1:AreaSequenceTable=5\n") << "0|1:5";
        // The line for area 2 is well formed but stands after the blank line, so it no longer
        // belongs to the section and just area 1 is read.
        QTest::newRow("blank line ends the section")
            << QByteArray("[AreaSequence]\nAreaSequenceId=1:AreaSequenceTable=5\n\nAreaSequenceId=2:AreaSequenceTable=6\n")
            << "0|1:5";
    }

    void readAreaSequence()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        // The second argument says whether the file is scrambled; the body was written as plain
        // text, hence false.
        QVERIFY(reader.open(writeBody(body), false));
        SafetySensorSettings *settings = reader.readSettings();
        QVERIFY(settings);
        QCOMPARE(sequenceSummary(*settings->areaSequenceSetting()), expected);
    }

    void areaSequenceRoundTrip()
    {
        SafetySensorSettings settings;
        AreaSequenceSetting *sequence = settings.areaSequenceSetting();
        sequence->setEnabled(true);
        // The ids are deliberately unsorted, and the rows cover several numbers, no number and id
        // 0. The all-assigned flag is set on two of them to show that it does not come back from
        // the file: the expected text below has no "*".
        sequence->setDestination({ AreaSequenceDestination(nullptr, 3, { 1, 4, 7 }, true),
            AreaSequenceDestination(nullptr, 9, {}, false), AreaSequenceDestination(nullptr, 0, { 2 }, true) });
        const QString path = m_dir.filePath(QStringLiteral("sequence.rwm"));
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(path, true));
        writer.writeSettings(&settings);
        QVERIFY(writer.close());
        // Checking the written lines pins the format itself. A read back alone would not notice an
        // error that writer and reader make in the same way.
        const QStringList lines = fileLines(path, true);
        QVERIFY(lines.contains(QStringLiteral("AreaSequenceId=3:AreaSequenceTable=1|4|7")));
        QVERIFY(lines.contains(QStringLiteral("AreaSequenceId=9:AreaSequenceTable=")));

        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path, true));
        QCOMPARE(sequenceSummary(*reader.readSettings()->areaSequenceSetting()), QStringLiteral("1|3:1,4,7 9: 0:2"));
    }

    void readAreas_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0, 1, 2") << QByteArray("[Areas]\nArea=0|Comment=zero|\nArea=1|Comment=one|\nArea=2|Comment=two|\n")
                                 << false << "zero,one,two";
        // The number decides the row, not the position of the line: area 3 goes to row 3, and row
        // 2 is there with an empty comment, so three lines give four rows.
        QTest::newRow("gap: each text on its own row")
            << QByteArray("[Areas]\nArea=0|Comment=zero|\nArea=1|Comment=one|\nArea=3|Comment=three|\n") << false
            << "zero,one,,three";
        QTest::newRow("update flag, 0 and 5")
            << QByteArray("[Areas]\nArea=0|Comment=zero|\nArea=5|Comment=five|\n") << true << "zero,,,,,five";
        // Same result as the row above: the order of the lines does not matter, and the four rows
        // between 0 and 5 are filled with areas without comment.
        QTest::newRow("update flag, 5 then 0")
            << QByteArray("[Areas]\nArea=5|Comment=five|\nArea=0|Comment=zero|\n") << true << "zero,,,,,five";
        // An empty number, a negative one and an unexpected Region line are passed over without an
        // error. What remains is area 0, so the table ends with one row.
        QTest::newRow("lines that contribute nothing")
            << QByteArray("[Areas]\nArea=\nArea=-1|Comment=minus|\nRegion=1|\nArea=0|Comment=zero|\n") << false << "zero";
        QTest::newRow("line before the first area")
            << QByteArray("[Areas]\nRegion=1|\nArea=0|Comment=zero|\n") << false << "zero";
        QTest::newRow("blank line ends the section")
            << QByteArray("[Areas]\nArea=0|Comment=zero|\n\nArea=1|Comment=one|\n") << false << "zero";
        // Row 176 is the highest accepted. The 176 commas stand for the empty rows 0 to 175 before
        // it, so the table grows to 177 rows.
        QTest::newRow("the last area") << QByteArray("[Areas]\nArea=176|Comment=last|\n") << false
                                       << QString(176, QLatin1Char(',')) + QStringLiteral("last");
    }

    void readAreas()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, update);
        QFETCH(QString, expected);
        AreaTableModel table;
        // Starting with two rows makes both directions visible: the data rows expect tables that
        // grow to three or more rows as well as tables cut down to one.
        AreaTableFixture::setUp(table, 2);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        Reports reports(&reader);
        QVERIFY(reader.open(writeBody(body), false));
        reader.setAreaModel(&table);
        reader.setAreaModelUpdate(update);
        // The settings are read first from the same open file, which must not keep the areas
        // section from being found afterwards.
        QVERIFY(reader.readSettings());
        const QVector<QSharedPointer<AreaObject>> areas = reader.readAreas();
        QCOMPARE(rowComments(table), expected);
        // The result has one entry for each table row, including the rows that fill a gap.
        QCOMPARE(areas.size(), table.rowCount());
        QVERIFY(reports.codes().isEmpty());
    }

    // The window stays responsive while a long areas section is read: events waiting when the
    // read starts are delivered before it returns.
    void waitingEventsRunDuringTheRead()
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 1);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(writeBody("[Areas]\nArea=0|Comment=z|\n"), false));
        reader.setAreaModel(&table);
        bool delivered = false;
        // A queued call runs only when this thread processes events. The test does not return to
        // the event loop before the check, so the flag can become true only if readAreas()
        // processes events itself. Callers must therefore expect other slots to run during a read.
        QMetaObject::invokeMethod(this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        QCOMPARE(reader.readAreas().size(), 1);
        QVERIFY(delivered);
    }

    void sameNumberTwiceIsOneText()
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 1);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        // Area 0 stands between the two lines for area 1, so the repeated number has to be
        // recognised across other areas and not just on neighbouring lines.
        QVERIFY(reader.open(writeBody("[Areas]\nArea=1|ScanSkipCount=2|\nArea=0|Comment=z|\nArea=1|Comment=a|\n"), false));
        reader.setAreaModel(&table);
        const QVector<QSharedPointer<AreaObject>> areas = reader.readAreas();
        QCOMPARE(areas.size(), 2);
        // One text: its first line holds the area's items, the later line does not replace them.
        QCOMPARE(areas.at(1)->scanSkipCount(), 2);
        QCOMPARE(areas.at(1)->comment(), QString());
        QCOMPARE(areas.at(0)->comment(), QStringLiteral("z"));
    }

    void damagedAreaNumber()
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 3);
        // Set before the read so that a change to the table would show afterwards.
        table.remoteArea(1)->setComment(QStringLiteral("kept"));
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        Reports reports(&reader);
        // 177 is one above the highest accepted number. The valid line for area 0 comes first, to
        // find out whether a partial result gets through.
        QVERIFY(reader.open(writeBody("[Areas]\nArea=0|Comment=zero|\nArea=177|Comment=beyond|\n"), false));
        reader.setAreaModel(&table);
        QVERIFY(reader.readAreas().isEmpty());
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::ReadFailed }));
        QVERIFY(reports.messages().first().contains(QStringLiteral("177")));
        // The read is all or nothing: row 0 did not receive "zero", row 1 kept its text and the
        // table still has three rows.
        QCOMPARE(rowComments(table), QStringLiteral(",kept,"));
    }

    void areasRoundTrip_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::newRow("scrambled") << true;
        QTest::newRow("plain") << false;
    }

    void areasRoundTrip()
    {
        QFETCH(bool, scrambled);
        AreaTableModel table;
        AreaTableFixture::setUp(table, 4);
        for (int row = 0; row < table.rowCount(); ++row) {
            // The remote rows are filled from the local ones first, because the remote side is
            // what gets written and compared below.
            table.setRemoteAreaContent(row, table.localAreaContent(row));
            QSharedPointer<AreaObject> area = table.remoteArea(row);
            area->setComment(QStringLiteral("area %1").arg(row));
            area->setEnabled(true);
            // Each region gets its own number, for example 1203 for row 2, position 3, so regions
            // or rows that change places make the contents differ.
            for (int position = 0; position < area->size(); ++position)
                AreaTableFixture::fillRegion(*area, position, 1000 + 100 * row + position);
        }
        const QString path = m_dir.filePath(QStringLiteral("areas.rwm"));
        SafetySensorSettings settings;
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(path, scrambled));
        writer.writeSettings(&settings);
        // True selects the remote areas, those filled above; commentOutsideLatin1IsRefused()
        // passes false to write the local ones.
        writer.writeAreaModel(&table, true);
        QVERIFY(writer.close());

        AreaTableModel back;
        // One row to begin with, so the reader has to add the other three.
        AreaTableFixture::setUp(back, 1);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path, scrambled));
        reader.setAreaModel(&back);
        QVERIFY(reader.readSettings());
        QCOMPARE(reader.readAreas().size(), 4);
        QCOMPARE(back.rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(back.remoteAreaContent(row), table.remoteAreaContent(row));
    }

    void areaWithoutRegionsWrittenPlain()
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 3);
        // The middle area is newly created and has no regions. It does not come from the table, so
        // its id has to be set by hand.
        QVector<QSharedPointer<AreaObject>> areas { table.localArea(0), QSharedPointer<AreaObject>::create(),
            table.localArea(2) };
        areas.at(1)->setId(1);
        areas.at(1)->setComment(QStringLiteral("bare"));
        areas.at(2)->setComment(QStringLiteral("after"));
        // Guards the premise of the test: this content already ends its line. One more line feed
        // from the writer would leave a blank line, which ends the section, and area 2 would be
        // lost when reading.
        QVERIFY(areas.at(1)->content().endsWith(QLatin1Char('\n')));
        const QString path = m_dir.filePath(QStringLiteral("bare.nvb"));
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(path, false));
        writer.writeAreas(areas);
        QVERIFY(writer.close());

        AreaTableModel back;
        AreaTableFixture::setUp(back, 1);
        SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
        QVERIFY(reader.open(path, false));
        reader.setAreaModel(&back);
        QCOMPARE(reader.readAreas().size(), 3);
        QCOMPARE(rowComments(back), QStringLiteral(",bare,after"));
    }

    void areaSelection()
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 5);
        QVector<QSharedPointer<AreaObject>> areas;
        for (int row = 0; row < table.rowCount(); ++row)
            areas.append(table.localArea(row));
        // A null entry in the middle of the list must be skipped without ending the write; the
        // expected lines include an area that comes after it.
        areas.insert(2, QSharedPointer<AreaObject>());
        areas.first()->setAreaType(AreaObject::ReferenceAreaType);
        areas.first()->setEnabled(true);
        // A disabled reference area is written only when selected.
        areas.last()->setAreaType(AreaObject::ReferenceAreaType);
        areas.last()->setEnabled(false);
        const QString path = m_dir.filePath(QStringLiteral("selection.nvb"));
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        QVERIFY(writer.open(path, false));
        writer.setAreaSelection({ 0, 2 });
        writer.writeAreas(areas);
        QVERIFY(writer.close());
        QStringList numbers;
        for (const QString &line : fileLines(path, false)) {
            // Keeps the text before the first "|", so "Area=1|Comment=x|" counts as "Area=1". The
            // disabled reference area at the end of the list is not selected and does not appear.
            if (line.startsWith(QStringLiteral("Area=")))
                numbers.append(line.section(QLatin1Char('|'), 0, 0));
        }
        QCOMPARE(numbers, QStringList({ "Area=0", "Area=1", "Area=3" }));
    }

    void commentOutsideLatin1IsRefused()
    {
        AreaTableModel table;
        AreaTableFixture::setUp(table, 3);
        // The model accepts the text, so the refusal below comes from the writer.
        QVERIFY(table.localArea(2)->setComment(QString::fromUtf8("出口")));
        const QString path = m_dir.filePath(QStringLiteral("chinese.rwm"));
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("alice-plain.rwm")));
        // The target already holds an earlier project, so the test can prove that a refused save
        // leaves it byte for byte as it was.
        writeBytes(path, previous);
        SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
        Reports reports(&writer);
        QVERIFY(writer.open(path, true));
        writer.writeAreaModel(&table, false);
        // The failure shows in the result of close(), so a caller must check it before treating
        // the project as saved.
        QVERIFY(!writer.close());
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::WriteFailed }));
        QVERIFY2(reports.messages().first().contains(QStringLiteral("Comment of area 2")),
            qPrintable(reports.messages().first()));
        QCOMPARE(readBytes(path), previous);
    }
};

// The class with Q_OBJECT is declared in this source file, not in a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(TestProjectAreaSections)
#include "tst_projectareasections.moc"
