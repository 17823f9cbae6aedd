// The error-list table: shape, headers and cell texts over empty lists, lists with and without
// ages, and the resets it announces; and the lists of the emulated scanner's error log.

#include "handletestsupport.h"
#include "report/logs/errorlogmodel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Entries written as code and age pairs.
typedef QList<QPair<int, int>> ErrorList;

// Keeps the order of the pairs, which matters because the first entry decides whether the table
// has a time column. An age of -1 means that the entry has none.
QVector<ErrorLogData::ErrorLog> entriesOf(const ErrorList &list)
{
    QVector<ErrorLogData::ErrorLog> entries;
    for (const auto &entry : list)
        entries << ErrorLogData::ErrorLog(entry.first, entry.second);
    return entries;
}

// Walks exactly columnCount() columns, so a wrong count shows up as a missing or an extra header.
QStringList horizontalHeaders(const ErrorLogModel &model)
{
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    return headers;
}

// Reads the display role the way a view does. An invalid value turns into an empty string, so a
// cell without data compares equal to "".
QStringList rowTexts(const ErrorLogModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

} // namespace

class TestErrorLogModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the function ending in _data first and then runs its partner once for each row
    // added there.
    void shape_data();
    void shape();
    void explanationsResetOnlyWhenChanged();
    void clearShowsThePlaceholder();
    void listsReadFromTheScanner_data();
    void listsReadFromTheScanner();
};

void TestErrorLogModel::shape_data()
{
    QTest::addColumn<ErrorList>("entries");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("rows");

    // An empty list still gives one row and one column, which hold the placeholder text.
    QTest::newRow("empty") << ErrorList{} << QStringList{"Details"} << QList<QStringList>{{"No Errors"}};
    // Codes are shown in upper-case hexadecimal: 64 is 40 and 175 is AF. The first entry has no
    // age, so there is no time column, and the age of 10 on the second entry is not shown.
    QTest::newRow("first without age")
        << ErrorList{{64, -1}, {175, 10}} << QStringList{"No.", "Details"}
        << QList<QStringList>{{"40", "Window dirty\nClean it"}, {"AF", "System Error"}};
    // Ages are seconds counted back from 09:30:00. 3661 is one hour, one minute and one second,
    // which gives 08:28:59, and 86400 is a whole day, which gives the same time on the 12th.
    QTest::newRow("first with age")
        << ErrorList{{64, 0}, {175, 3661}, {999, 86400}} << QStringList{"No.", "Details", "Timestamp"}
        << QList<QStringList>{{"40", "Window dirty\nClean it", "2026/12/13 09:30:00"},
                              {"AF", "System Error", "2026/12/13 08:28:59"},
                              {"3E7", "System Error", "2026/12/12 09:30:00"}};
    // The first entry has an age, so the column exists, and the later entry without one leaves its
    // cell empty.
    QTest::newRow("later without age")
        << ErrorList{{64, 5}, {64, -1}} << QStringList{"No.", "Details", "Timestamp"}
        << QList<QStringList>{{"40", "Window dirty\nClean it", "2026/12/13 09:29:55"},
                              {"40", "Window dirty\nClean it", ""}};
}

void TestErrorLogModel::shape()
{
    QFETCH(ErrorList, entries);
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, rows);

    ErrorLogModel model;
    // Only code 64 gets an explanation, so 175 and 999 show the fallback text "System Error".
    model.setErrorDetails({{64, QStringLiteral("Window dirty\nClean it")}});
    model.setUpdateTime(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0)));
    // Made after the two setters above, so the single reset counted is the one from setErrorLists.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setErrorLists(entriesOf(entries));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), rows.size());
    QCOMPARE(model.columnCount(), headers.size());
    QCOMPARE(horizontalHeaders(model), headers);
    // One column past the end must give no header, not an empty string.
    QVERIFY(!model.headerData(headers.size(), Qt::Horizontal).isValid());
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(rowTexts(model, row), rows.at(row));

    // The placeholder is not an error, so its row has no number. Real rows count from 1, which
    // makes the last number equal to the row count.
    const bool placeholder = entries.isEmpty();
    const QVariant firstNumber = model.headerData(0, Qt::Vertical);
    QCOMPARE(firstNumber.isValid(), !placeholder);
    if (!placeholder) {
        QCOMPARE(firstNumber.toInt(), 1);
        QCOMPARE(model.headerData(rows.size() - 1, Qt::Vertical).toInt(), rows.size());
    }
    const int alignment = model.index(0, 0).data(Qt::TextAlignmentRole).toInt();
    QCOMPARE(alignment, placeholder ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    // Roles the model does not serve must give an invalid value; otherwise the cell text could
    // turn up as a tooltip.
    QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestErrorLogModel::explanationsResetOnlyWhenChanged()
{
    ErrorLogModel model;
    // Without an age there are two columns, so the explanation is in column 1.
    model.setErrorLists({{70, -1}});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const QHash<int, QString> details{{70, QStringLiteral("Fan\nReplace")}};
    model.setErrorDetails(details);
    // The same table a second time changes nothing, so it must not reset the model, which would
    // cost an attached view its selection.
    model.setErrorDetails(details);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Fan\nReplace"));
    // Going back to an empty table is a change: it resets the model, and code 70 falls back to the
    // general text.
    model.setErrorDetails({});
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("System Error"));
}

void TestErrorLogModel::clearShowsThePlaceholder()
{
    // Covers both layouts: a first age of -1 gives two columns, 7 gives three. Clearing must bring
    // either down to the single placeholder column.
    for (const qint64 firstAge : {qint64(-1), qint64(7)}) {
        ErrorLogModel model;
        model.setErrorLists({{64, firstAge}, {65, 9}});
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("No Errors"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Details"));
        // Column 1 existed before the clear, so a column count left over from the old list would
        // show here.
        QVERIFY(!model.index(0, 1).isValid());
    }
}

// The expected cells are those of the RAM list. Rows with three cells expect a time column, rows
// with two expect none, so the width of the first row also gives the expected column count.
void TestErrorLogModel::listsReadFromTheScanner_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QList<QStringList>>("ramRows");

    const QString incomplete = QStringLiteral("Sensor configuration is incomplete.\nReconfigure the sensor.");
    const QString window = QStringLiteral("Optical window is contaminated.\nClean the optical window.");
    // Ages ride only on the second form of the read: "-N" stands for the read time less N seconds.
    QTest::newRow("ages, tcp") << 7 << false << QByteArray("ER02")
                               << QList<QStringList>{{"45", incomplete, "-60"}, {"B1", window, "-3661"}};
    QTest::newRow("ages, pty") << 5 << true << QByteArray("ER02")
                               << QList<QStringList>{{"45", incomplete, "-60"}, {"B1", window, "-3661"}};
    // This version is asked with ER01, whose answer has no ages, so the ages set in the emulator
    // must not appear.
    QTest::newRow("no ages") << 2 << false << QByteArray("ER01")
                             << QList<QStringList>{{"45", incomplete}, {"B1", window}};
}

void TestErrorLogModel::listsReadFromTheScanner()
{
    QFETCH(int, versionType);
    QFETCH(bool, serial);
    QFETCH(QByteArray, request);
    QFETCH(QList<QStringList>, ramRows);

    // The log travels through the signal as a QVariant in the spy, so its type has to be
    // registered before the spy is made.
    ErrorLogData::registerMetaType();
    HandleOnEmulator h(EmulatorModel::RV, versionType, serial);
    QVERIFY(h.ready);
    // The scanner numbers its errors from 1; the tables key them 64 higher.
    h.emulator->liveData().setErrorLog({{5, 60}, {113, 3661}}, {{113, 0}});
    // Drops the requests recorded so far, so the exact comparison below sees only what this read
    // sends.
    h.emulator->clearRecords();
    // The spy has to exist before the read starts, or an early answer could be missed.
    QSignalSpy ready(h.sensor.get(), &SafetySensor::errorLogReady);
    QVERIFY(h.sensor->readErrorLog());
    QVERIFY(ready.wait(TestWaits::eventMs));
    QCOMPARE(h.requests(), QList<QByteArray>{request});
    const ErrorLogData log = ready.first().first().value<ErrorLogData>();

    ErrorLogModel ram;
    ram.setUpdateTime(log.updateTime());
    ram.setErrorDetails(h.sensor->errorDetails());
    ram.setErrorLists(log.errorList(ErrorLogData::RamList));
    QCOMPARE(ram.rowCount(), ramRows.size());
    QCOMPARE(ram.columnCount(), ramRows.first().size());
    for (int row = 0; row < ramRows.size(); ++row) {
        QStringList expected = ramRows.at(row);
        // The read time is not known in advance, so the third cell holds an offset in seconds.
        // "-3661" becomes the update time less one hour, one minute and one second, in the table's
        // own format.
        if (expected.size() == 3)
            expected.last() = log.updateTime().addSecs(expected.last().toLongLong()).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        QCOMPARE(rowTexts(ram, row), expected);
    }

    // The list before power-on carries no ages.
    ErrorLogModel flash;
    flash.setUpdateTime(log.updateTime());
    flash.setErrorDetails(h.sensor->errorDetails());
    flash.setErrorLists(log.errorList(ErrorLogData::FlashList));
    QCOMPARE(flash.columnCount(), 2);
    // The flash list holds only error 113, the second of the RAM list, so the text is taken from
    // there. The extra parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    QCOMPARE(rowTexts(flash, 0), (QStringList{"B1", ramRows.at(1).at(1)}));
}

QTEST_MAIN(TestErrorLogModel)
#include "tst_errorlogmodel.moc"
