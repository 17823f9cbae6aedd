/*
 * Checks the terminal table in three respects: the names it gives its 18 terminals from the sensor
 * settings, the states and histories it takes from records, and the way its cells are painted. For
 * the names, configure turns a short text into settings and expectedNames turns the expected
 * differences into a full list. Settings and records go into IOTable, whose rows() feed the table
 * model. New settings change the rows at once, but the model follows only with the next
 * updateStates. The model and the delegate are also tested on their own with rows made by hand.
 */
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "monitor/diagnostic/iotable.h"
#include "monitor/diagnostic/iotabledelegate.h"
#include "monitor/diagnostic/iotablemodel.h"
#include "sensor/information/sensorinformationdata.h"

#include "lampcell.h"
#include "textcatalogue.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <QtTest>

namespace {

// This is the row order of the table, and tests use its positions as plain numbers: row 4 is
// RES_REQ1, row 11 is IN_A(Inv) and row 16 is RESET1. The first six terminals are outputs, the
// others inputs. Records keep their flags in another order, with the two RESET inputs before IN_A.
const QStringList ioTerminals{"OSSD1", "OSSD2", "OSSD3", "OSSD4", "RES_REQ1", "RES_REQ2", "IN_A", "IN_B", "IN_C",
    "IN_D", "IN_E", "IN_A(Inv)", "IN_B(Inv)", "IN_C(Inv)", "IN_D(Inv)", "IN_E(Inv)", "RESET1", "RESET2"};

// A configuration from "key" and "key=value" items: everything off, pair input mode, unless named.
void configure(SafetyData::SafetySensorSettings &settings, const QString &text)
{
    // The switches are set one by one so that a row depends on no default of the settings. The
    // number of areas, the number of patterns and the terminals of encoders 3 and 4 are not reset,
    // so a row for which they matter has to name them.
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setInputModeType(SensingSetting::PairInputMode);
    sensing->setAuxOutput1(0);
    sensing->setAuxOutput2(0);
    settings.auxiliarySetting()->setDualProtectionEnabled(false);
    for (int i = 0; i < 2; ++i) {
        settings.mutingSetting(ProtectionType(i))->setEnabled(false);
        settings.interlockSetting(ProtectionType(i))->setEnabled(false);
        settings.edmSetting(ProtectionType(i))->setEnabled(false);
    }
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(false);
    encoder->setEncoder34Use(false);
    MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    masterSlave->setEnabled(false);
    masterSlave->setSlaveOutputsUsed(true);
    masterSlave->setCurrentDevice(0);
    // A key without "=value" yields 0, which the plain switches ignore: "il0" switches the first
    // interlock on, while "aux1=2" carries a number. Items are applied from left to right. An
    // unknown key fails the running test, so a misspelt row cannot pass unnoticed.
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        const int value = item.section(QLatin1Char('='), 1).toInt();
        if (key == "areas")
            sensing->setActiveAreas(value);
        else if (key == "fixed")
            sensing->setInputModeType(SensingSetting::FixedInputMode);
        else if (key == "dual")
            settings.auxiliarySetting()->setDualProtectionEnabled(true);
        else if (key == "mut0" || key == "mut1")
            settings.mutingSetting(ProtectionType(key.right(1).toInt()))->setEnabled(true);
        else if (key == "il0" || key == "il1")
            settings.interlockSetting(ProtectionType(key.right(1).toInt()))->setEnabled(true);
        else if (key == "edm0" || key == "edm1")
            settings.edmSetting(ProtectionType(key.right(1).toInt()))->setEnabled(true);
        else if (key == "aux1")
            sensing->setAuxOutput1(value);
        else if (key == "aux2")
            sensing->setAuxOutput2(value);
        else if (key == "encoder")
            encoder->setEnabled(true);
        else if (key == "patterns")
            encoder->setInputPattern(value);
        else if (key == "enc34")
            encoder->setEncoder34Use(true);
        else if (key == "enc3")
            encoder->setEncoder3Tarminal(value);
        else if (key == "enc4")
            encoder->setEncoder4Tarminal(value);
        else if (key == "masterSlave")
            masterSlave->setEnabled(true);
        else if (key == "outputsUnused")
            masterSlave->setSlaveOutputsUsed(false);
        else if (key == "device")
            masterSlave->setCurrentDevice(value);
        else
            QFAIL(qPrintable("unknown key " + key));
    }
}

// The start names with the changes of "TERMINAL=name;..." applied.
QStringList expectedNames(const QString &changes)
{
    // The start names are those of pair mode with two areas and everything else off, which is why
    // the row "areas=2" lists no changes.
    QHash<QString, QString> names;
    for (const QString &terminal : ioTerminals)
        names.insert(terminal, QStringLiteral("NC"));
    names["OSSD1"] = "OSSD1";
    names["OSSD2"] = "OSSD2";
    names["OSSD3"] = "WARNING1";
    names["OSSD4"] = "WARNING2";
    names["IN_A"] = "IN_A";
    names["IN_A(Inv)"] = "IN_A(Inv)";
    // A later change of the same terminal replaces an earlier one.
    for (const QString &change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names[change.section(QLatin1Char('='), 0, 0)] = change.section(QLatin1Char('='), 1);
    // The list is built from ioTerminals because a hash has no order of its own. A change for a
    // terminal that is not among them would have no effect.
    QStringList list;
    for (const QString &terminal : ioTerminals)
        list.append(names.value(terminal));
    return list;
}

// Reads the rows of the table and not its model, so it sees new names before a record has come.
QStringList shownNames(const IOTable &table)
{
    QStringList list;
    for (const IOTableRow &row : table.rows())
        list.append(row.signal);
    return list;
}

// Builds a record in which a single flag is on. Flags 0 to 5 are outputs and the rest inputs
// counted from 6, so flag 8 sets inputStates[2], which belongs to IN_A.
SensorInformationData terminalRecord(int flag)
{
    // Flags in the record's order: OSSD1 … RES_REQ2, RESET1, RESET2, IN_A … IN_E(Inv).
    SensorInformationData data;
    if (flag < 6)
        data.outputStates[std::size_t(flag)] = true;
    else
        data.inputStates[std::size_t(flag - 6)] = true;
    return data;
}

// A small German catalogue of the table's signal names.
class SignalCatalogue : public TextCatalogue
{
public:
    // Only two names are translated; a name without an entry, such as "OSSD1", has to stay as it
    // is. The context must be the one the table translates under.
    SignalCatalogue()
        : TextCatalogue("IOTable", {{QStringLiteral("IN_A(Inv)"), QStringLiteral("IN_A(Umk)")},
                                    {QStringLiteral("Error"), QStringLiteral("Fehler")}})
    {
    }
};

// Each of these pieces ends in a semicolon, so that rows can join them with each other and with
// further changes.
const QString pairB = "IN_B=IN_B;IN_B(Inv)=IN_B(Inv);";
const QString pairC = "IN_C=IN_C;IN_C(Inv)=IN_C(Inv);";
const QString pairD = "IN_D=IN_D;IN_D(Inv)=IN_D(Inv);";
const QString pairE = "IN_E=IN_E;IN_E(Inv)=IN_E(Inv);";
// The first muting function takes both IN_D terminals and IN_C. IN_C(Inv) is not named here, so it
// is expected to stay "NC".
const QString muting1 = "RESET1=RESET1;RES_REQ1=Muting Output1;IN_D=MUTING1;IN_D(Inv)=MUTING2;IN_C=OVERRIDE1;";
const QString encoderCD = "IN_C=ENC1_A;IN_C(Inv)=ENC2_A;IN_D=ENC1_B;IN_D(Inv)=ENC2_B;";

} // namespace

class TestIOTable : public QObject
{
    Q_OBJECT

private slots:
    void signalNames_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("changes");

        // In pair mode each further input pair doubles the areas that can be told apart: IN_A
        // serves 2, IN_B is added up to 4, IN_C up to 8, IN_D up to 16 and IN_E beyond. The rows
        // sit on both sides of these limits. A single area needs no input, so even IN_A becomes
        // "NC".
        QTest::newRow("pair 1") << "areas=1" << "IN_A=NC;IN_A(Inv)=NC";
        QTest::newRow("pair 2") << "areas=2" << "";
        QTest::newRow("pair 3") << "areas=3" << pairB;
        QTest::newRow("pair 4") << "areas=4" << pairB;
        QTest::newRow("pair 5") << "areas=5" << pairB + pairC;
        QTest::newRow("pair 8") << "areas=8" << pairB + pairC;
        QTest::newRow("pair 9") << "areas=9" << pairB + pairC + pairD;
        QTest::newRow("pair 16") << "areas=16" << pairB + pairC + pairD;
        QTest::newRow("pair 17") << "areas=17" << pairB + pairC + pairD + pairE;
        // In fixed mode the same pairs reach further: the next one is added above 2, 6, 20 and 70
        // areas. Six areas still fit on IN_A and IN_B, while seven need IN_C.
        QTest::newRow("fixed 1") << "fixed areas=1" << "IN_A=NC;IN_A(Inv)=NC";
        QTest::newRow("fixed 2") << "fixed areas=2" << "";
        QTest::newRow("fixed 3") << "fixed areas=3" << pairB;
        QTest::newRow("fixed 6") << "fixed areas=6" << pairB;
        QTest::newRow("fixed 7") << "fixed areas=7" << pairB + pairC;
        QTest::newRow("fixed 20") << "fixed areas=20" << pairB + pairC;
        QTest::newRow("fixed 21") << "fixed areas=21" << pairB + pairC + pairD;
        QTest::newRow("fixed 70") << "fixed areas=70" << pairB + pairC + pairD;
        QTest::newRow("fixed 71") << "fixed areas=71" << pairB + pairC + pairD + pairE;
        // Seven areas need a third pair, but muting occupies IN_C and IN_D, so the third pair
        // moves to IN_E. With six areas, in the next row, IN_E stays free.
        QTest::newRow("fixed 7, muting") << "fixed areas=7 mut0" << pairB + pairE + muting1;
        QTest::newRow("fixed 6, muting") << "fixed areas=6 mut0" << pairB + muting1;
        // With dual protection and muting the second pair moves from IN_B to IN_E, and IN_B stays
        // "NC". Dual protection also turns the two warning outputs into OSSD3 and OSSD4.
        QTest::newRow("fixed 3, dual protection and muting")
            << "fixed areas=3 dual mut0" << pairE + muting1 + "OSSD3=OSSD3;OSSD4=OSSD4";
        QTest::newRow("fixed 2, dual protection and muting") << "fixed areas=2 dual mut0" << muting1 + "OSSD3=OSSD3;OSSD4=OSSD4";
        // The second muting function uses IN_B and IN_C(Inv), so the area inputs are IN_A and
        // IN_E. Even 129 areas add no further pair here.
        QTest::newRow("fixed 129, dual protection, second muting")
            << "fixed areas=129 dual mut1"
            << pairE + "OSSD3=OSSD3;OSSD4=OSSD4;RESET2=RESET2;RES_REQ2=Muting Output2;IN_B=MUTING3;IN_B(Inv)=MUTING4;IN_C(Inv)=OVERRIDE2";
        // The second muting function has no effect without dual protection. The same holds for the
        // second EDM input two rows below.
        QTest::newRow("second muting without dual protection") << "areas=2 mut1" << "";
        QTest::newRow("edm 1") << "areas=2 edm0" << "IN_E=EDM1";
        QTest::newRow("edm 2 without dual protection") << "areas=2 edm1" << "";
        QTest::newRow("edm 1 and 2") << "areas=2 dual edm0 edm1" << "IN_E=EDM1;IN_E(Inv)=EDM2;OSSD3=OSSD3;OSSD4=OSSD4";
        QTest::newRow("interlock 1") << "areas=2 il0" << "RESET1=RESET1;RES_REQ1=Reset Request1";
        QTest::newRow("interlock 2 with dual protection")
            << "areas=2 dual il0 il1"
            << "RESET1=RESET1;RES_REQ1=Reset Request1;RESET2=RESET2;RES_REQ2=Reset Request2;OSSD3=OSSD3;OSSD4=OSSD4";
        // Interlock, muting and an auxiliary output would each name RES_REQ1 on their own, but
        // interlock and muting together are expected to leave every start name unchanged.
        QTest::newRow("interlock with muting") << "areas=2 il0 mut0 aux1=1" << "";
        // Eight patterns need the IN_E pair as well as IN_A and IN_B, so the EDM input gives way.
        // With four patterns IN_E is free and shows "EDM1".
        QTest::newRow("encoder, 8 patterns")
            << "areas=2 encoder patterns=8 edm0" << pairB + encoderCD + pairE;
        QTest::newRow("encoder, 4 patterns, EDM") << "areas=2 encoder patterns=4 edm0" << pairB + encoderCD + "IN_E=EDM1";
        // With the encoder on, the number of patterns and not the number of areas decides the
        // inputs: one area would leave IN_A unused, yet IN_A and IN_B are both named.
        QTest::newRow("encoder, 4 patterns, areas of pair mode") << "areas=1 encoder patterns=4" << pairB + encoderCD;
        // The terminal numbers choose the place: 0 puts an encoder on the IN_B pair, 1 on IN_E and
        // 2 on the RESET inputs. Encoder 3 on IN_B displaces the pattern input there. An unknown
        // number such as 7, in the next row, leaves encoder 4 without terminals.
        QTest::newRow("encoders 3/4 on B and E")
            << "areas=2 encoder patterns=4 enc34 enc3=0 enc4=1" << encoderCD + "IN_B=ENC3_A;IN_B(Inv)=ENC3_B;IN_E=ENC4_A;IN_E(Inv)=ENC4_B";
        QTest::newRow("encoder 3 on RESET, 4 invalid")
            << "areas=2 encoder patterns=4 enc34 enc3=2 enc4=7" << pairB + encoderCD + "RESET1=ENC3_A;RESET2=ENC3_B";
        QTest::newRow("encoder with muting") << "areas=2 encoder patterns=4 mut0" << pairB + encoderCD;
        // Unused slave outputs clear all four OSSD names, here with the current device left at 0.
        QTest::newRow("master, outputs unused") << "areas=2 masterSlave outputsUnused" << "OSSD1=NC;OSSD2=NC;OSSD3=NC;OSSD4=NC";
        // A slave names no area inputs, even with nine areas, but it keeps its own EDM input.
        QTest::newRow("slave") << "areas=9 masterSlave device=2 edm0" << "IN_A=NC;IN_A(Inv)=NC;IN_E=EDM1";
        QTest::newRow("slave, dual EDM") << "areas=2 masterSlave device=1 dual edm1"
                                         << "IN_A=NC;IN_A(Inv)=NC;IN_E(Inv)=EDM2;OSSD3=OSSD3;OSSD4=OSSD4";
        // The first auxiliary setting names RES_REQ1 and the second RES_REQ2. The values 1 to 4
        // have texts; 0 and 5 leave the terminal at "NC".
        QTest::newRow("aux 1") << "areas=2 aux1=1" << "RES_REQ1=Error";
        QTest::newRow("aux 2") << "areas=2 aux1=2" << "RES_REQ1=Window contamination error";
        QTest::newRow("aux 3") << "areas=2 aux2=3" << "RES_REQ2=Window contamination warning";
        QTest::newRow("aux 4") << "areas=2 aux2=4" << "RES_REQ2=Synchronous signal";
        QTest::newRow("aux 0 and 5") << "areas=2 aux1=0 aux2=5" << "";
        // An interlock or muting function that is in effect comes before the auxiliary output. The
        // second interlock does not count without dual protection, so in the next row the
        // auxiliary text is shown.
        QTest::newRow("aux over interlock") << "areas=2 il0 aux1=1" << "RESET1=RESET1;RES_REQ1=Reset Request1";
        QTest::newRow("aux 2 without dual interlock") << "areas=2 il1 aux2=4" << "RES_REQ2=Synchronous signal";
        QTest::newRow("muting over aux") << "areas=2 mut0 aux1=1" << muting1;
        QTest::newRow("second muting over aux")
            << "areas=2 dual mut1 aux2=2"
            << "OSSD3=OSSD3;OSSD4=OSSD4;RESET2=RESET2;RES_REQ2=Muting Output2;IN_B=MUTING3;IN_B(Inv)=MUTING4;IN_C(Inv)=OVERRIDE2";
    }

    void signalNames()
    {
        QFETCH(QString, settings);
        QFETCH(QString, changes);
        SafetyData::SafetySensorSettings record;
        configure(record, settings);
        IOTable table;
        table.setSensorSettings(&record);
        QCOMPARE(shownNames(table), expectedNames(changes));
    }

    // Without settings every terminal carries its own name, and the model has its 18 rows before
    // any record has come. Passing null after real settings must bring these names back.
    void withoutSettingsTheTerminalsNameThemselves()
    {
        IOTable table;
        QCOMPARE(shownNames(table), ioTerminals);
        QCOMPARE(table.tableModel()->rowCount(), 18);
        for (int row = 0; row < 18; ++row) {
            QCOMPARE(table.tableModel()->index(row, 1).data().toString(), ioTerminals.at(row));
            QCOMPARE(table.tableModel()->index(row, 2).data().toString(), row < 6 ? QStringLiteral("Output") : QStringLiteral("Input"));
        }
        SafetyData::SafetySensorSettings record;
        configure(record, "areas=1");
        table.setSensorSettings(&record);
        table.setSensorSettings(nullptr);
        QCOMPARE(shownNames(table), ioTerminals);
    }

    void renamingWaitsForTheNextRecord()
    {
        IOTable table;
        // The model tester checks the model's signals and indexes whenever it changes, and reports
        // a breach as a failure of the running test.
        QAbstractItemModelTester tester(table.tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(table.tableModel(), &QAbstractItemModel::modelReset);
        SafetyData::SafetySensorSettings record;
        configure(record, "areas=2 il0");
        table.setSensorSettings(&record);
        // The model has not been reset, so it still shows the old name "RES_REQ1". Row 16 reads
        // "RESET1" either way, because that terminal's own name and its name with the interlock
        // are the same.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(table.tableModel()->index(16, 1).data().toString(), QStringLiteral("RESET1"));
        QCOMPARE(table.tableModel()->index(4, 1).data().toString(), QStringLiteral("RES_REQ1"));
        table.updateStates(SensorInformationData());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(table.tableModel()->index(4, 1).data().toString(), QStringLiteral("Reset Request1"));
        // The same record again, changed in place, gives new names from its content.
        record.interlockSetting(Protection1)->setEnabled(false);
        // The pointer is the same as before, so the table must not take an unchanged address for
        // unchanged settings. With the interlock off, RES_REQ1 falls back to "NC".
        table.setSensorSettings(&record);
        table.updateStates(SensorInformationData());
        QCOMPARE(table.tableModel()->index(4, 1).data().toString(), QStringLiteral("NC"));
    }

    // Switching the language while the table is shown names the signals in the new language
    // from the next record on, as the rest of the page speaks it.
    void signalNamesFollowTheLanguage()
    {
        IOTable table;
        table.show();
        SafetyData::SafetySensorSettings record;
        configure(record, "areas=2 aux1=1");
        table.setSensorSettings(&record);
        table.updateStates(SensorInformationData());
        QCOMPARE(table.tableModel()->index(4, 1).data().toString(), QStringLiteral("Error"));
        QCOMPARE(table.tableModel()->index(11, 1).data().toString(), QStringLiteral("IN_A(Inv)"));

        SignalCatalogue catalogue;
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        // The language event is posted, so the rows change only once the event loop runs. The
        // model takes the new names over with the record after that.
        QTRY_COMPARE(table.rows().at(4).signal, QStringLiteral("Fehler"));
        table.updateStates(SensorInformationData());
        QCOMPARE(table.tableModel()->index(4, 1).data().toString(), QStringLiteral("Fehler"));
        QCOMPARE(table.tableModel()->index(11, 1).data().toString(), QStringLiteral("IN_A(Umk)"));
        QCOMPARE(table.tableModel()->index(0, 1).data().toString(), QStringLiteral("OSSD1"));

        QCoreApplication::removeTranslator(&catalogue);
        QTRY_COMPARE(table.rows().at(4).signal, QStringLiteral("Error"));
        table.updateStates(SensorInformationData());
        QCOMPARE(table.tableModel()->index(11, 1).data().toString(), QStringLiteral("IN_A(Inv)"));
    }

    void everyFlagLandsInItsRow_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("terminal");
        const QStringList recordOrder{"OSSD1", "OSSD2", "OSSD3", "OSSD4", "RES_REQ1", "RES_REQ2", "RESET1", "RESET2",
            "IN_A", "IN_B", "IN_C", "IN_D", "IN_E", "IN_A(Inv)", "IN_B(Inv)", "IN_C(Inv)", "IN_D(Inv)", "IN_E(Inv)"};
        for (int flag = 0; flag < recordOrder.size(); ++flag)
            QTest::newRow(qPrintable(recordOrder.at(flag))) << flag << recordOrder.at(flag);
    }

    void everyFlagLandsInItsRow()
    {
        QFETCH(int, flag);
        QFETCH(QString, terminal);
        IOTable table;
        // One flag goes in, so exactly one row may be on and the others must be off. Each row has
        // one sample in its history, as this is the table's first record.
        table.updateStates(terminalRecord(flag));
        for (const IOTableRow &row : table.rows()) {
            QCOMPARE(row.state, row.terminal == terminal);
            QCOMPARE(row.history.size(), 1);
            QCOMPARE(row.history.first(), row.terminal == terminal);
        }
        // The model is asked by table position, which differs from the flag number: RESET1 is flag
        // 6 but row 16.
        const int shownRow = ioTerminals.indexOf(terminal);
        QCOMPARE(table.tableModel()->index(shownRow, 3).data(), QVariant(true));
    }

    void historiesKeepTheLastHundred()
    {
        IOTable table;
        // One on sample and 99 off samples fill the history to exactly 100, with the on sample as
        // the oldest. One record more must push it out and leave the length at 100.
        table.updateStates(terminalRecord(0));
        for (int i = 0; i < 99; ++i)
            table.updateStates(SensorInformationData());
        QCOMPARE(table.rows().first().history.size(), 100);
        QVERIFY(table.rows().first().history.first());
        table.updateStates(SensorInformationData());
        QCOMPARE(table.rows().first().history.size(), 100);
        QVERIFY(!table.rows().first().history.first());
        const QVariant graph = table.tableModel()->index(0, 4).data();
        // The graph column hands over the history as a QQueue<bool>. Code that takes it out of the
        // QVariant depends on this exact type.
        QCOMPARE(graph.typeName(), "QQueue<bool>");
        QCOMPARE(graph.value<QQueue<bool>>().size(), 100);
    }

    void identicalRowsCauseNoReset()
    {
        IOTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QVector<IOTableRow> rows(3);
        rows[1].terminal = "IN_A";
        rows[1].history << true << false;
        model.setRows(rows);
        QCOMPARE(resets.count(), 1);
        QVector<IOTableRow> same = rows;
        // The copy gets its own storage and a history filled afresh, so the rows are equal in
        // content without sharing data. The model has to compare values to see that no reset is
        // needed; one more sample then causes the second reset.
        same.detach();
        same[1].history.clear();
        same[1].history.enqueue(true);
        same[1].history.enqueue(false);
        model.setRows(same);
        QCOMPARE(resets.count(), 1);
        same[1].history.enqueue(true);
        model.setRows(same);
        QCOMPARE(resets.count(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Color"));
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Status graph"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        // Row 0 has no terminal, yet its first column still asks for the size of a wire picture.
        // The other columns give no size hint.
        QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole), QVariant(QPixmap(":/WireConnectionDialog/red").size()));
        QVERIFY(!model.index(0, 1).data(Qt::SizeHintRole).isValid());
        QCOMPARE(model.index(2, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QVERIFY(!model.index(3, 0).data().isValid());
    }

    void delegatePaints()
    {
        IOTableModel model;
        QVector<IOTableRow> rows(1);
        rows[0].terminal = "IN_E";
        rows[0].state = true;
        // Samples 0 to 19 are off and 20 to 29 on. With a history length of 100 the 30 samples
        // take the last places, so they run from position 70 to 99 and the step up comes at 90.
        for (int i = 0; i < 30; ++i)
            rows[0].history.enqueue(i >= 20);
        model.setRows(rows);
        IOTableDelegate delegate;
        delegate.setHistoryLength(100);
        const QRect cell(10, 10, 200, 50);
        const auto paint = [&](int column) {
            QImage image(240, 80, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = cell;
            delegate.paint(&painter, option, model.index(0, column));
            return image;
        };

        // The wire picture, centred at the top of the cell.
        const QImage wire = paint(0);
        const QImage green(":/WireConnectionDialog/green");
        // The cell spans x from 10 to 209, so its middle is 109 in whole numbers, and half the
        // picture's width is taken off that.
        const int left = (cell.left() + cell.right()) / 2 - green.width() / 2;
        // Both sides need the same image format to compare equal, so the picture from the resource
        // is brought to the RGB32 of the painted image.
        QCOMPARE(wire.copy(left, cell.top(), green.width(), green.height()),
            QImage(green).convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(wire.pixel(left - 2, cell.top() + 5), qRgb(255, 255, 255));

        // The on lamp, 2 pixels above the cell's top.
        const QImage lamp = paint(3);
        // Samples the middle of the 32 pixel lamp: 16 below its top edge, which is at y = 10 - 2,
        // so y = 24. The margin of 40 asks for a clear green without fixing its exact shade.
        const QRgb centre = lamp.pixel((cell.left() + cell.right()) / 2, cell.top() - 2 + 16);
        QVERIFY(qGreen(centre) > qRed(centre) + 40);

        // The chart: true at top + 10, false 0.6 × height lower; newest sample at position 99.
        const QImage chart = paint(4);
        // With the cell at y = 10 and 50 high, the on level lies at 20 and the off level at 20 +
        // 30 = 50.
        const int trueY = cell.top() + 10;
        const int falseY = cell.top() + 10 + qRound(0.6 * cell.height());
        const auto blueAt = [&chart](int x, int y) {
            const QRgb pixel = chart.pixel(x, y);
            return qBlue(pixel) > qRed(pixel) + 40;
        };
        // The cell is 200 wide for 100 positions, so each takes 2 pixels. The newest sample is at
        // x = 10 + 198 = 208 and the oldest at 10 + 140 = 150. The checks look a few pixels to
        // either side, so that the line must begin and end there.
        const int newest = cell.left() + qRound(99 * 2.0);
        QVERIFY(blueAt(newest - 1, trueY));
        QVERIFY(!blueAt(newest + 3, trueY));
        const int oldest = cell.left() + qRound(70 * 2.0);
        QVERIFY(blueAt(oldest + 1, falseY));
        QVERIFY(!blueAt(oldest - 3, falseY));
        QVERIFY(!blueAt(newest, falseY));
    }

    // Each state paints its lamp picture scaled to 32 pixels, however the states come.
    void lampIsThePictureScaledToTheColumn_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("on, then off") << true << false;
        QTest::newRow("off, then on") << false << true;
        QTest::newRow("on twice") << true << true;
        QTest::newRow("off twice") << false << false;
    }

    void lampIsThePictureScaledToTheColumn()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        IOTableModel model;
        QVector<IOTableRow> rows(2);
        rows[0].terminal = "IN_A";
        rows[0].state = true;
        rows[1].terminal = "IN_B";
        rows[1].state = false;
        model.setRows(rows);
        IOTableDelegate delegate;
        const QRect cell(10, 10, 200, 50);
        // The same delegate paints both states in turn, so a picture kept from the first one must
        // not turn up in the second.
        for (bool state : {first, second}) {
            const QImage shown
                = LampCell::painted(delegate, model.index(state ? 0 : 1, IOTableModel::StateColumn), cell, QSize(240, 80));
            const QImage expected = LampCell::expected(state ? QStringLiteral(":/SensorMonitorWidget/on")
                                                          : QStringLiteral(":/SensorMonitorWidget/off"),
                                                      cell, QSize(240, 80));
            // Checked first, so that the painted cell is not compared with a null image.
            QVERIFY(!expected.isNull());
            QCOMPARE(shown, expected);
        }
    }

    void unknownTerminalsPaintNothing()
    {
        IOTableModel model;
        QVector<IOTableRow> rows(1);
        // No wire picture belongs to this terminal, so wirePicture returns an empty text. RESET2
        // is the contrast, a terminal that has one.
        rows[0].terminal = "IN_Z";
        model.setRows(rows);
        IOTableDelegate delegate;
        QCOMPARE(delegate.wirePicture("IN_Z"), QString());
        QCOMPARE(delegate.wirePicture("RESET2"), QStringLiteral(":/WireConnectionDialog/yellowBlue"));
        QImage image(100, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 60);
        delegate.paint(&painter, option, model.index(0, 0));
        // The row has no samples either, so the chart must cope with an empty history and draw
        // nothing.
        delegate.paint(&painter, option, model.index(0, 4));
        // Painting is finished before the image is compared with one that was only filled with
        // white.
        painter.end();
        QImage white(100, 60, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(image, white);
    }
};

QTEST_MAIN(TestIOTable)
#include "tst_iotable.moc"
