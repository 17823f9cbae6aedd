// The detection-log table over hand-made entries and over entries read from the emulated
// scanner: rows per entry for the master/slave layouts, the cell texts, the shading and the
// placeholder.

#include "handletestsupport.h"
#include "model/records/masterslavesetting.h"
#include "report/logs/detectionlogmodel.h"

#include <QColor>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fixed, so that time stamps can be written out as text: an entry's stamp is this time less its
// age, 09:29:00 for entry 1 with its age of 60 seconds.
const QDateTime readTime(QDate(2026, 12, 13), QTime(9, 30, 0));

// Entry i: area i + 2, protection 1 OFF at 1000 + i mm and step 100 + i, protection 2 ON.
QVector<DetectionLogData> entries(int count)
{
    QVector<DetectionLogData> logs;
    for (int index = 0; index < count; ++index) {
        DetectionLogData log;
        log.master.areaNumber = index + 2;
        log.master.outputStates = {{0, false}, {1, true}, {2, false}};
        log.master.minDistances = {{0, 1000 + index}, {1, 500}, {2, 700}};
        log.master.steps = {{0, 100 + index}, {1, 50}, {2, 70}};
        // Slave 1 is in area 7 with its first protection ON. There is no data for a slave 2, which
        // lets the layout test see what a slave row shows without any.
        log.slaves.insert(1, {7, {{0, true}}, 0, 0});
        log.age = 60 * index;
        log.readTime = readTime;
        logs << log;
    }
    return logs;
}

QStringList row(const DetectionLogModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

QByteArray hexField(qint64 value, int width)
{
    // Pads with zeros to a fixed width because the stored entry is read by position: 1500 in four
    // digits is "05DC". A value too wide for its field is not cut and would shift the fields
    // behind it.
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

// A master or slave block of a stored detection-log entry: area minus 1, output bits as two
// decimal digits (2: the first protection ON, 1: the second), then distance and step (the
// scanner counts steps in halves).
QByteArray unitBlock(int area, int outputBits, int distance, int step)
{
    // unitBlock(3, 1, 1500, 540) gives "02", "01", "05DC" and "0438", twelve characters in all;
    // the last is 540 * 2 = 1080. An unused slave block is therefore twelve zeros, and both
    // entries of storedLog come to 64 characters.
    return hexField(area - 1, 2) + QByteArray::number(outputBits).rightJustified(2, '0') + hexField(distance, 4)
        + hexField(step * 2, 4);
}

// Entry 1: area 3, protection 2 ON, slave 1 in area 2 with its first protection ON.
// Entry 2: area 1, both outputs ON, the second distance beyond the range.
const QList<QByteArray> storedLog{
    unitBlock(3, 1, 1500, 540) + hexField(900, 4) + hexField(1800, 4) + unitBlock(2, 2, 700, 200)
        + QByteArray(24, '0') + hexField(30, 8),
    unitBlock(1, 3, 1200, 350) + hexField(20001, 4) + hexField(20, 4) + QByteArray(36, '0') + hexField(4000, 8)};

} // namespace

// The tests up to shading() run on the entries built above, which need no scanner; the last one
// takes storedLog through the emulator and the sensor first. Each test builds its own model, so no
// state passes between them.
class TestDetectionLogModel : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void placeholder();
    void entryTexts_data();
    void entryTexts();
    void slaveRowsWaitForTheNextReset();
    void shading();
    void entriesReadFromTheScanner_data();
    void entriesReadFromTheScanner();
};

// Slave rows appear only when master/slave is on, the current device is the master (0) and they
// are asked for. Three entries with two slaves then take 3 * (1 + 2) = 9 rows, and the entries'
// own rows are 0, 3 and 6. With no entries the placeholder still takes one row.
void TestDetectionLogModel::layout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("slaveRows");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("ownRows");
    QTest::addColumn<QString>("deviceText");

    QTest::newRow("no entries") << 0 << true << 0 << true << 1 << QList<int>{} << "";
    QTest::newRow("off") << 3 << false << 0 << true << 3 << QList<int>{0, 1, 2} << "--";
    QTest::newRow("master, slave rows") << 3 << true << 0 << true << 9 << QList<int>{0, 3, 6} << "Master";
    QTest::newRow("master, no slave rows") << 3 << true << 0 << false << 3 << QList<int>{0, 1, 2} << "Master";
    QTest::newRow("slave 1") << 3 << true << 1 << true << 3 << QList<int>{0, 1, 2} << "Slave 1";
}

void TestDetectionLogModel::layout()
{
    QFETCH(int, count);
    QFETCH(bool, enabled);
    QFETCH(int, device);
    QFETCH(bool, slaveRows);
    QFETCH(int, rows);
    QFETCH(QList<int>, ownRows);
    QFETCH(QString, deviceText);

    MasterSlaveSetting masterSlave(nullptr, false, 1, 0, true, true, false);
    masterSlave.setEnabled(enabled);
    masterSlave.setSlaveCount(2);
    masterSlave.setCurrentDevice(device);
    DetectionLogModel model;
    model.setMasterSlaveSettings(&masterSlave);
    // Set before the entries, because the row layout is worked out when the entries are set.
    model.setSlaveIOVisible(slaveRows);
    model.setDetectionDataLogs(entries(count));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.columnCount(), count == 0 ? 1 : 6);
    for (int index = 0; index < rows; ++index) {
        // The position in ownRows is the entry number, and -1 marks a slave row or the
        // placeholder. In the nine-row layout row 3 gives entry 1, hence "Log2" and area 3.
        const int entry = ownRows.indexOf(index);
        const DetectionLogData log = model.logAt(index);
        if (entry >= 0) {
            QCOMPARE(model.index(index, 0).data().toString(), QStringLiteral("Log%1").arg(entry + 1));
            QCOMPARE(model.index(index, 1).data().toString(), deviceText);
            QCOMPARE(log.master.areaNumber, entry + 2);
        } else {
            // Slave rows and the placeholder hand on an empty entry.
            QCOMPARE(log.master.areaNumber, 0);
            QVERIFY(log.master.minDistances.isEmpty());
            QVERIFY(log.readTime.isNull());
        }
    }
    // Nine rows occur only in the layout with slave rows. Such a row fills just the device and IO
    // cells; distance and step are "--", and the log name and time stay empty.
    if (count > 0 && rows == 9) {
        QCOMPARE(row(model, 1), (QStringList{"", "Slave 1", "Area: 7\nProtection1: ON ", "--", "--", ""}));
        // No data for slave 2: area 0 and every output OFF.
        QCOMPARE(row(model, 2), (QStringList{"", "Slave 2", "Area: 0\nProtection1: OFF ", "--", "--", ""}));
    }
    // Rows one past the end and before the start give an empty entry as well.
    QVERIFY(!model.logAt(rows).readTime.isValid());
    QVERIFY(!model.logAt(-1).readTime.isValid());
}

void TestDetectionLogModel::placeholder()
{
    // A new model shows the placeholder before any entries are set.
    DetectionLogModel model;
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Details"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("No detection logs"));
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
}

// The row checked is entry 1: distance 1000 + 1, step 100 + 1. Protection 2 has a stored 500 mm
// but is ON, and an ON output shows "--" in place of its distance and step. The device cell is
// "--" because no master/slave settings are given.
void TestDetectionLogModel::entryTexts_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("one protection") << 1
                                    << QStringList{"Log2", "--", "Area: 3\nProtection1: OFF ",
                                                   "Protection1: 1001 [mm] ", "Protection1: 101 ",
                                                   "2026/12/13 09:29:00"};
    QTest::newRow("two protections")
        << 2
        << QStringList{"Log2", "--", "Area: 3\nProtection1: OFF \nProtection2: ON ",
                       "Protection1: 1001 [mm] \nProtection2: -- [mm] ", "Protection1: 101 \nProtection2: -- ",
                       "2026/12/13 09:29:00"};
    // The entry holds values for three protections. The fourth and fifth are missing from its maps
    // and show as OFF with distance and step 0.
    QTest::newRow("five protections")
        << 5
        << QStringList{"Log2", "--",
                       "Area: 3\nProtection1: OFF \nProtection2: ON \nProtection3: OFF \nProtection4: OFF "
                       "\nProtection5: OFF ",
                       "Protection1: 1001 [mm] \nProtection2: -- [mm] \nProtection3: 700 [mm] \nProtection4: 0 [mm] "
                       "\nProtection5: 0 [mm] ",
                       "Protection1: 101 \nProtection2: -- \nProtection3: 70 \nProtection4: 0 \nProtection5: 0 ",
                       "2026/12/13 09:29:00"};
}

void TestDetectionLogModel::entryTexts()
{
    QFETCH(int, protections);
    QFETCH(QStringList, texts);

    DetectionLogModel model;
    model.setProtectionCount(protections);
    model.setDetectionDataLogs(entries(2));
    QCOMPARE(row(model, 1), texts);
    QStringList headers;
    for (int column = 0; column < 6; ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Log", "Master/slave", "IO", "Min distance", "Step", "Timestamp"}));
    // Row headers count from 1, table rows from 0.
    QCOMPARE(model.headerData(1, Qt::Vertical).toInt(), 2);

    // Above 20000 means no measurement; 20000 itself is a distance.
    QVector<DetectionLogData> far = entries(1);
    far[0].master.minDistances[0] = 20001;
    far[0].master.steps[0] = 20000;
    // Distance and step are judged apart: 20001 turns the distance into "--" while the step of
    // 20000 beside it is still shown.
    model.setDetectionDataLogs(far);
    QVERIFY(model.index(0, 3).data().toString().startsWith(QStringLiteral("Protection1: -- [mm] ")));
    QVERIFY(model.index(0, 4).data().toString().startsWith(QStringLiteral("Protection1: 20000 ")));
}

// Showing or hiding slave rows only notes the wish; the row count changes when the entries are
// next set or cleared. A count that changed without a reset would leave an attached view with
// stale rows.
void TestDetectionLogModel::slaveRowsWaitForTheNextReset()
{
    MasterSlaveSetting masterSlave(nullptr, false, 1, 0, true, true, false);
    masterSlave.setEnabled(true);
    masterSlave.setSlaveCount(2);
    masterSlave.setCurrentDevice(0);
    DetectionLogModel model;
    model.setMasterSlaveSettings(&masterSlave);
    model.setDetectionDataLogs(entries(3));
    // Created after the first entries are set, so it counts just the two resets that follow: the
    // second setDetectionDataLogs() and clear().
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setSlaveIOVisible(true);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(resets.count(), 0);
    model.setDetectionDataLogs(entries(3));
    QCOMPARE(model.rowCount(), 9);
    model.setSlaveIOVisible(false);
    // Still nine rows, three per entry, although slave rows are switched off by now.
    QCOMPARE(model.rowCount(), 9);
    // Both flags are turned on so that clear() can be seen to turn them off. Neither setter resets
    // the model, as the count below shows.
    model.setDualProtectEnabled(true);
    model.setReferenceMonitorEnabled(true);
    model.clear();
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.isDualProtectEnabled());
    QVERIFY(!model.isReferenceMonitorEnabled());
}

// The grey band follows entries and not rows. With three rows per entry, rows 3 to 5 are the
// second entry and are shaded, while rows 0 to 2 and 6 to 8 have no background of their own.
void TestDetectionLogModel::shading()
{
    MasterSlaveSetting masterSlave(nullptr, false, 1, 0, true, true, false);
    masterSlave.setEnabled(true);
    masterSlave.setSlaveCount(2);
    DetectionLogModel model;
    model.setMasterSlaveSettings(&masterSlave);
    model.setSlaveIOVisible(true);
    model.setDetectionDataLogs(entries(3));
    const QColor grey(245, 245, 245);
    for (int index = 0; index < 9; ++index) {
        const QVariant background = model.index(index, 2).data(Qt::BackgroundRole);
        if (index >= 3 && index < 6)
            QCOMPARE(background.value<QColor>(), grey);
        else
            QVERIFY(!background.isValid());
    }
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Row 4 is the first slave row of the second entry. The change is announced once for the whole
    // table, which covers both the row losing the highlight and the row gaining it.
    model.setCurrentRow(4);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changes.first().at(1).toModelIndex(), model.index(8, 5));
    // The highlight wins over the grey band, and only in the current row: row 3 of the same entry
    // stays grey.
    QCOMPARE(model.index(4, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue).lighter(180));
    QCOMPARE(model.index(3, 0).data(Qt::BackgroundRole).value<QColor>(), grey);
}

void TestDetectionLogModel::entriesReadFromTheScanner_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("master");
    QTest::addColumn<QList<QStringList>>("rows");

    // The stored slave block also carries 700 mm and step 200, but slave rows show neither.
    const QStringList slaveRow{"", "Slave 1", "Area: 2\nProtection1: ON \nProtection2: OFF ", "--", "--", ""};
    // A last cell such as "-30" stands for a time stamp 30 seconds before the read time, which is
    // not known until the test runs. Protection 2 of the first entry is ON, so its stored 900 mm
    // shows as "--".
    QTest::newRow("tcp, single scanner")
        << false << false
        << QList<QStringList>{{"Log1", "--", "Area: 3\nProtection1: OFF \nProtection2: ON ",
                               "Protection1: 1500 [mm] \nProtection2: -- [mm] ", "Protection1: 540 \nProtection2: -- ", "-30"},
                              {"Log2", "--", "Area: 1\nProtection1: ON \nProtection2: ON ",
                               "Protection1: -- [mm] \nProtection2: -- [mm] ", "Protection1: -- \nProtection2: -- ", "-4000"}};
    QTest::newRow("pty, master with slave rows")
        << true << true
        << QList<QStringList>{{"Log1", "Master", "Area: 3\nProtection1: OFF \nProtection2: ON ",
                               "Protection1: 1500 [mm] \nProtection2: -- [mm] ", "Protection1: 540 \nProtection2: -- ", "-30"},
                              slaveRow,
                              {"Log2", "Master", "Area: 1\nProtection1: ON \nProtection2: ON ",
                               "Protection1: -- [mm] \nProtection2: -- [mm] ", "Protection1: -- \nProtection2: -- ", "-4000"},
                              // A slave block of zeros is area 1 with both outputs OFF.
                              {"", "Slave 1", "Area: 1\nProtection1: OFF \nProtection2: OFF ", "--", "--", ""}};
}

void TestDetectionLogModel::entriesReadFromTheScanner()
{
    QFETCH(bool, serial);
    QFETCH(bool, master);
    QFETCH(QList<QStringList>, rows);

    // The signal spy can record the vector of entries only once its type is known to the
    // meta-object system.
    DetectionLogData::registerMetaType();
    HandleOnEmulator h(EmulatorModel::RV, 7, serial);
    QVERIFY(h.ready);
    h.emulator->liveData().setDetectionLog(storedLog, 1);
    // The spy is connected before the request is sent, so that the reply cannot slip past it.
    QSignalSpy ready(h.sensor.get(), &SafetySensor::detectionLogReady);
    QVERIFY(h.sensor->readDetectionLog());
    QVERIFY(ready.wait(TestWaits::eventMs));
    const QVector<DetectionLogData> logs = ready.first().first().value<QVector<DetectionLogData>>();
    QCOMPARE(logs.size(), 2);

    MasterSlaveSetting masterSlave(nullptr, false, 1, 0, true, true, false);
    masterSlave.setEnabled(master);
    masterSlave.setSlaveCount(1);
    DetectionLogModel model;
    model.setMasterSlaveSettings(&masterSlave);
    model.setSlaveIOVisible(true);
    model.setProtectionCount(2);
    model.setDetectionDataLogs(logs);
    QCOMPARE(model.rowCount(), rows.size());
    // Advanced only on rows that carry a time stamp. In the master layout, rows 0 and 2 use
    // entries 0 and 1, and the slave rows with their empty last cell are passed over.
    int entry = -1;
    for (int index = 0; index < rows.size(); ++index) {
        QStringList expected = rows.at(index);
        // The time stamp: the entry's read time, less the stored age in seconds.
        if (expected.last().startsWith(QLatin1Char('-')))
            expected.last() = logs.at(++entry).readTime.addSecs(expected.last().toLongLong())
                                  .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        QCOMPARE(row(model, index), expected);
    }
}

QTEST_MAIN(TestDetectionLogModel)
#include "tst_detectionlogmodel.moc"
