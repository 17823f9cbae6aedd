#include "handletestsupport.h"
#include "owr/machines/owrabstractrebootmachine.h"
#include "owr/machines/owrmachine.h"
#include "owr/machines/owrrebootmachine.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"
#include "scriptedprompts.h"
#include "files/common/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

QVector<int> tableHead(const QByteArray &block, int count = 16)
{
    QVector<int> values;
    for (int i = 0; i < count; ++i)
        values << block.mid(i * 4, 4).toInt(nullptr, 16);
    return values;
}

QVector<int> table(int low, int high)
{
    return QVector<int>(8, low) + QVector<int>(8, high);
}

// The restoration file's line: every value quoted and followed by a comma.
QByteArray restorationLine(const QVector<int> &values)
{
    QByteArray line;
    for (int value : values)
        line += '"' + QByteArray::number(value) + "\",";
    return line;
}

const QString serial = QStringLiteral("SN20260001");

// The dialog on a scanner handle connected to the emulator as the main window connects it, with
// scripted prompts and a folder for the replacement files.
struct DialogOnEmulator {
    DialogOnEmulator(EmulatorModel model, int versionType, bool serialLink)
        : handle(model, versionType, serialLink)
    {
        handle.emulator->setRestartTime(50);
        handle.emulator->setNotReadyReads(1);
        dialog = std::make_unique<OpticalWindowReplacementWidget>();
        dialog->setSensor(handle.sensor.get());
    }

    // An RV whose readings cross at DA 1600 on every channel, holding the saved table given.
    void prepareAdjustableScanner(const QVector<int> &saved)
    {
        ScannerEmulator *emulator = handle.emulator.get();
        emulator->setSharpFpgaVersion("211A0000");
        emulator->setContaminationCrossing(QVector<int>(8, 1600).toList());
        emulator->setSharpHighLowPeriod(3);
        emulator->deviceState().setCommittedBlock("C10", OwrTest::correctionBlock(saved));
    }

    // The scanner answers again after a run its faults ended: the faults are cleared, a restart
    // after the run's last flash write is ended, and the handle gets a new link.
    bool answerAgain()
    {
        handle.emulator->faults().clear();
        if (handle.emulator->isRestarting())
            handle.emulator->endRestart();
        return handle.reconnect();
    }

    template <typename T>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }

    void chooseFolder(const QString &folder)
    {
        prompts.fileAnswers << folder;
        child<QToolButton>("btnFolderSelect")->click();
    }

    // Starts the procedure in the folder and waits until the dialog has shown its result.
    bool run(int timeoutMs = 3 * TestWaits::operationMs)
    {
        chooseFolder(dir.path());
        dialog->show();
        // ZW_SCREENSHOT_DIR: pictures of the dialog idle and at each progress text, to look at.
        const QString pictures = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
        auto picture = std::make_shared<int>(0);
        OpticalWindowReplacementWidget *shown = dialog.get();
        const auto grab = [pictures, picture, shown] {
            if (!pictures.isEmpty())
                shown->grab().save(QStringLiteral("%1/owr_%2.png").arg(pictures).arg((*picture)++, 2, 10, QLatin1Char('0')));
        };
        grab();
        QObject::connect(dialog->machine(), &OWR_Machine::stateUpdate, dialog.get(), grab);
        child<QPushButton>("btnStartAdjust")->click();
        const bool ended = OwrTest::waitForMessage(prompts, timeoutMs)
            && QTest::qWaitFor([this] { return !dialog->isVisible(); }, timeoutMs);
        QObject::disconnect(dialog->machine(), &OWR_Machine::stateUpdate, dialog.get(), nullptr);
        return ended;
    }

    QString detailLogName() const
    {
        const QStringList logs = QDir(dir.path()).entryList({serial + QStringLiteral("_*_detail.log")}, QDir::Files);
        return logs.size() == 1 ? logs.first() : QString();
    }

    bool sent(const QByteArray &prefix) const
    {
        for (const QByteArray &request : handle.requests()) {
            if (request.startsWith(prefix))
                return true;
        }
        return false;
    }

    // The heads of the contamination tables the correction writes carried, from the request
    // numbered first on.
    QList<QVector<int>> tablesWritten(int first = 0) const
    {
        QList<QVector<int>> tables;
        for (const QByteArray &request : handle.requests().mid(first)) {
            if (request.startsWith("CW10"))
                tables << tableHead(request.mid(4));
        }
        return tables;
    }

    // The scanner answers again and the dialog runs once more; the tables that run wrote.
    bool runAgain(QList<QVector<int>> *tables)
    {
        if (!answerAgain())
            return false;
        prompts.messages.clear();
        const int before = handle.requests().size();
        if (!run())
            return false;
        *tables = tablesWritten(before);
        return true;
    }

    QStringList log() const { return OwrTest::logMessages(dir.path() + QLatin1Char('/') + detailLogName()); }

    bool buttonsEnabled() const
    {
        return child<QPushButton>("btnStartAdjust")->isEnabled() && child<QToolButton>("btnFolderSelect")->isEnabled()
            && child<QToolButton>("quitButton")->isEnabled();
    }

    HandleOnEmulator handle;
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    std::unique_ptr<OpticalWindowReplacementWidget> dialog;
};

QByteArray correctionCode(EmulatorModel model)
{
    return model == EmulatorModel::RVA ? QByteArray("14") : QByteArray("10");
}

} // namespace

class TestOpticalWindowReplacementWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        QFile::remove(settingsFilePath());
        OwrTest::resetSingletons();
        OwrWait::setScaleForTests(0.01);
    }
    void cleanup()
    {
        OwrWait::setScaleForTests(1.0);
        OwrTest::resetSingletons();
    }

    void folderChoiceAndStartChecks_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty field") << "empty" << "Select Path Error" << "Folder not selected.";
        QTest::newRow("folder deleted after the choice") << "deleted" << "Select Path Error" << "Folder not exists.";
        QTest::newRow("a file chosen") << "file" << "Error"
                                       << "Was not able to create restoration  files.\nSave location of restoration "
                                          "files must be writable folder.";
        QTest::newRow("choice cancelled") << "cancelled" << "" << "";
    }
    void folderChoiceAndStartChecks()
    {
        QFETCH(QString, situation);
        QFETCH(QString, title);
        QFETCH(QString, text);
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        auto *field = on.child<QLineEdit>("leFolderPath");
        const QString kept = on.dir.path() + QStringLiteral("/kept");
        if (situation != QLatin1String("empty")) {
            QVERIFY(QDir().mkpath(kept));
            on.chooseFolder(kept);
            QCOMPARE(field->text(), kept);
        }
        if (situation == QLatin1String("deleted"))
            QVERIFY(QDir(kept).removeRecursively());
        if (situation == QLatin1String("file")) {
            QFile file(on.dir.path() + QStringLiteral("/plain"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            on.chooseFolder(file.fileName());
        }
        if (situation == QLatin1String("cancelled"))
            on.chooseFolder(QString());
        if (situation == QLatin1String("empty") || situation == QLatin1String("deleted"))
            on.child<QPushButton>("btnStartAdjust")->click();

        QCOMPARE(on.prompts.messages.size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            QCOMPARE(on.prompts.messages.first().icon, QMessageBox::Critical);
            QCOMPARE(on.prompts.messages.first().styleSheet, QStringLiteral("QLabel{ color: red}"));
            QCOMPARE(on.prompts.messages.first().title, title);
            QCOMPARE(on.prompts.messages.first().text, text);
        }
        // Nothing started and nothing else changed: the field keeps its folder.
        QVERIFY(!on.dialog->machine()->isRunning());
        QVERIFY(on.buttonsEnabled());
        QCOMPARE(on.child<QProgressBar>("pbRate")->maximum(), 100);
        QCOMPARE(field->text(), situation == QLatin1String("empty") ? QString() : kept);
        QSettings settings(settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("OpticalWindowReplacementLogSaveFolderPath")).toString(),
                 situation == QLatin1String("empty") ? QString() : kept);
        // The next dialog starts with the remembered folder.
        OpticalWindowReplacementWidget next;
        QCOMPARE(next.findChild<QLineEdit *>(QStringLiteral("leFolderPath"))->text(), field->text());
    }

    void wholeProcedure_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("serialLink");
        QTest::addColumn<QByteArray>("fpga");
        QTest::addColumn<QList<int>>("crossing");
        QTest::addColumn<QList<int>>("recovery");
        QTest::addColumn<QVector<int>>("saved");
        QTest::addColumn<QString>("substrate");
        // The head of the table written, where computed by hand; empty: not checked.
        QTest::addColumn<QByteArray>("tableWritten");
        // Hand-computed: the search stops at 1030, the last value below the crossing 1035; low
        // 1030 - 200 = 830 (0x033E), high 1030 x 1300 / 1200 = 1115 (0x045B).
        for (const bool pty : {false, true}) {
            QTest::addRow("RV 2119 sweeps to No1, %s", pty ? "pty" : "TCP")
                << int(EmulatorModel::RV) << 7 << pty << QByteArray("21190000") << QVector<int>(8, 1035).toList()
                << QList<int>() << table(1000, 1300) << "No1"
                << QByteArray("033E").repeated(8) + QByteArray("045B").repeated(8);
        }
        // Channels dark from 1500 to 2499 and bright again from 2500: channel 1 reads bright at
        // the sweep's last DA value 3000, so the substrate is No2. Its search walks down from
        // 2100 (dark) and stops at 1500, the last dark value; low 1500 - 500 = 1000 (0x03E8),
        // high 1500 x (2200 - 240) / (1300 + 500) = 1633 (1633.33 truncated) + 240 = 1873
        // (0x0751). The check then reads the low values bright and the high values dark.
        QTest::newRow("RV 2119 sweeps to No2, pty")
            << int(EmulatorModel::RV) << 7 << true << QByteArray("21190000") << QVector<int>(8, 1500).toList()
            << QVector<int>(8, 2500).toList() << table(1300, 2200) << "No2"
            << QByteArray("03E8").repeated(8) + QByteArray("0751").repeated(8);
        // No3 walks down from 2500 and stops at 1600, the last dark value; low 1600 - 500 = 1100
        // (0x044C); high of channels 1 and 8: 1600 x (2000 - 400) / (1000 + 500) = 1706 (1706.67
        // truncated) + 400 = 2106 (0x083A); of channels 2 to 7: 1600 x (2000 - 240) / 1500 = 1877
        // (1877.33 truncated) + 240 = 2117 (0x0845).
        for (const bool pty : {true, false}) {
            QTest::addRow("RV 211A is No3, %s", pty ? "pty" : "TCP")
                << int(EmulatorModel::RV) << 7 << pty << QByteArray("211A0000") << QVector<int>(8, 1600).toList()
                << QList<int>() << table(1000, 2000) << "No3"
                << QByteArray("044C").repeated(8) + QByteArray("083A") + QByteArray("0845").repeated(6)
                       + QByteArray("083A");
        }
        // No4 finds its start value 3000 at once (reading 0 from the crossing 3000 on) in all three
        // stages; low 3000 + 0 (0x0BB8), high 3000 x 1500 / 1800 = 2500 (0x09C4), which then read
        // full, as its check wants.
        for (const bool pty : {false, true}) {
            QTest::addRow("RVA 0101 is No4, %s", pty ? "pty" : "TCP")
                << int(EmulatorModel::RVA) << 2 << pty << QByteArray() << QVector<int>(8, 3000).toList()
                << QList<int>() << table(1800, 1500) << "No4"
                << QByteArray("0BB8").repeated(8) + QByteArray("09C4").repeated(8);
        }
    }
    void wholeProcedure()
    {
        QFETCH(int, model);
        QFETCH(int, versionType);
        QFETCH(bool, serialLink);
        QFETCH(QByteArray, fpga);
        QFETCH(QList<int>, crossing);
        QFETCH(QList<int>, recovery);
        QFETCH(QVector<int>, saved);
        QFETCH(QString, substrate);
        QFETCH(QByteArray, tableWritten);
        const EmulatorModel emulated = EmulatorModel(model);
        DialogOnEmulator on(emulated, versionType, serialLink);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        if (emulated == EmulatorModel::RVA)
            emulator->liveData().setContaminationVersion("0101");
        else
            emulator->setSharpFpgaVersion(fpga);
        emulator->setContaminationCrossing(crossing);
        emulator->setContaminationRecovery(recovery);
        // A signal reading settles within one phase of the high/low flag.
        emulator->setSharpHighLowPeriod(3);
        const QByteArray code = correctionCode(emulated);
        emulator->deviceState().setCommittedBlock("C" + code, OwrTest::correctionBlock(saved));
        QSignalSpy hidden(on.dialog.get(), &OpticalWindowReplacementWidget::OWR_hideEvent);
        const int before = on.handle.requests().size();

        QVERIFY(on.run());
        const ScriptedPrompts::Message box = on.prompts.messages.first();
        QCOMPARE(on.prompts.messages.size(), 1);
        QVERIFY2(box.icon == QMessageBox::Information, qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("OK"));
        QVERIFY(box.styleSheet.isEmpty());
        QVERIFY(!on.detailLogName().isEmpty());
        QCOMPARE(box.text, QStringLiteral("Adjustment has been completed.\n\nCreated files\n - ") + serial
                               + QStringLiteral(".csv\n - ") + on.detailLogName());
        QCOMPARE(hidden.count(), 1);
        QVERIFY(on.buttonsEnabled());
        // The link is closed at the end.
        QVERIFY(!on.handle.sensor->connection());
        QVERIFY(!on.handle.link->isConnected());

        // The wire: every '#' parameter write read back at once; the new table written once.
        const QList<QByteArray> wire = on.handle.requests().mid(before);
        int writes = 0;
        for (int i = 0; i < wire.size(); ++i) {
            const QByteArray &request = wire.at(i);
            if (!request.startsWith("CW") || !request.contains('='))
                continue;
            ++writes;
            // A write sent again after a reply time-out (the tests' short one) is the same write.
            int next = i + 1;
            while (next < wire.size() && wire.at(next) == request)
                ++next;
            QVERIFY(next < wire.size());
            QCOMPARE(wire.at(next), "CR" + request.mid(2, request.indexOf('=') - 2));
        }
        QVERIFY(writes > 0);
        // The scanner ends every second information reply with an empty field: the run read
        // "device_state" as the last entry and before an empty field alike.
        QVERIFY(wire.count("IN") >= 2);
        QList<QByteArray> tableWrites;
        for (const QByteArray &request : wire) {
            if (request.startsWith("CW" + code))
                tableWrites << request;
        }
        QCOMPARE(tableWrites.size(), 1);
        const QVector<int> written = tableHead(tableWrites.first().mid(4));
        QVERIFY(written != saved);
        QCOMPARE(tableWrites.first().mid(4, 64), OwrTest::correctionBlock(written).left(64));
        if (!tableWritten.isEmpty())
            QCOMPARE(tableWrites.first().mid(4, 64), tableWritten);
        // The scanner keeps the new table.
        QCOMPARE(tableHead(emulator->deviceState().block("C" + code)), written);

        // The detail log and the restoration file, decoded by the tests' own decoder.
        const QStringList log = on.log();
        QVERIFY(log.contains(QStringLiteral("[m_substrateNumber]") + substrate));
        QVERIFY(log.contains(QStringLiteral("OWR_Machine::entryEndState")));
        QVERIFY(!log.contains(QStringLiteral("OWR_Machine::entryErrorReturnParamState")));
        // An RV refuses the contamination-version request; the refusal passes the version check.
        QCOMPARE(log.contains(QStringLiteral("OWR_StartCheckMachine::setContamiVersionPass")),
                 emulated == EmulatorModel::RV);
        bool decoded = false;
        const QByteArray restoration = OwrTest::readDecoded(on.dir.path() + QLatin1Char('/') + serial + ".csv", &decoded);
        QVERIFY(decoded);
        QCOMPARE(restoration, restorationLine(saved));
    }

    void failingProcedures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("errorRoad");
        QTest::newRow("master/slave on")
            << "master/slave" << "Disable the master-slave function before the adjustment by this application." << false;
        QTest::newRow("table read back differs") << "read-back" << "Failed to write parameter." << true;
        QTest::newRow("unsupported product") << "product" << "Failed to obtain parameters." << false;
        QTest::newRow("'#' write read back differs") << "parameter read-back" << "Failed to obtain parameters." << true;
        // Dark from 2000 to 2549: the No3 search walks down from 2500 and finds 2000; the high
        // values of channels 2 to 7, 2000 x (2000 - 240) / (1000 + 500) = 2346 (2346.67
        // truncated) + 240 = 2586, then read bright, above the high limit 200.
        QTest::newRow("check of the new table fails")
            << "check" << "Calibration failed. Please try again.\nIf it fails repeatedly, contact the help desk."
            << true;
        // Dark from 0 to 2599: the No3 search walks down from 2500 past 0 without a crossing.
        QTest::newRow("search leaves the DA range") << "range" << "Adjusted parameters are illegal." << true;
    }
    void failingProcedures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        QFETCH(bool, errorRoad);
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        const QVector<int> saved = table(1000, 2000);
        on.prepareAdjustableScanner(saved);
        if (fault == QLatin1String("master/slave"))
            emulator->deviceState().setCommittedBlock("S07", "01000000");
        if (fault == QLatin1String("check")) {
            emulator->setContaminationCrossing(QVector<int>(8, 2000).toList());
            emulator->setContaminationRecovery(QVector<int>(8, 2550).toList());
        }
        if (fault == QLatin1String("range")) {
            emulator->setContaminationCrossing(QVector<int>(8, 0).toList());
            emulator->setContaminationRecovery(QVector<int>(8, 2600).toList());
        }
        const int before = on.handle.requests().size();
        if (fault == QLatin1String("product")) {
            emulator->setSharpHandler("IN", [](const QByteArray &) {
                return QList<QByteArray>{"IN00:product_name,s=VT7N-H05XX:serial_number,s=SN20260001"};
            });
        }
        int tableReads = 0;
        bool refused = false;
        if (fault == QLatin1String("parameter read-back")) {
            // The preparation's developer mode reads back another value once.
            emulator->setSharpHandler("CR", [emulator, &refused](const QByteArray &payload) {
                const QByteArray name = payload.mid(2);
                QByteArray value = emulator->sharpEntry(name);
                if (name == "developer_mode" && value == "0009" && !refused) {
                    refused = true;
                    value = "0001";
                }
                return QList<QByteArray>{"CR00:" + name + "=" + value};
            });
        }
        connect(emulator, &ScannerEmulator::requestReceived, this, [&](const QByteArray &payload) {
            // The table just written changes in the scanner before the procedure reads it back.
            if (fault == QLatin1String("read-back") && payload.startsWith("CR10") && ++tableReads == 2) {
                QByteArray block = emulator->deviceState().block("C10");
                block.replace(0, 4, "0001");
                emulator->deviceState().setBlock("C10", block);
            }
        });
        QVERIFY(on.run());
        QCOMPARE(on.prompts.messages.size(), 1);
        const ScriptedPrompts::Message box = on.prompts.messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        // Errors stand out in red.
        QCOMPARE(box.styleSheet, QStringLiteral("QLabel{ color: red}"));
        QCOMPARE(box.title, QStringLiteral("Error"));
        QString expected = text;
        if (!on.detailLogName().isEmpty()) {
            expected += QStringLiteral("\n\nCreated files");
            if (QFile::exists(on.dir.path() + QLatin1Char('/') + serial + QStringLiteral(".csv")))
                expected += QStringLiteral("\n - ") + serial + QStringLiteral(".csv");
            expected += QStringLiteral("\n - ") + on.detailLogName();
        }
        QCOMPARE(box.text, expected);
        QCOMPARE(on.detailLogName().isEmpty(), fault == QLatin1String("product"));
        QVERIFY(on.buttonsEnabled());
        QVERIFY(!on.handle.sensor->connection());
        if (errorRoad) {
            QVERIFY(on.log().contains(QStringLiteral("OWR_Machine::entryErrorReturnParamState")));
            // The error road put the saved table back.
            QCOMPARE(tableHead(emulator->deviceState().block("C10")), saved);
        }
        const QList<QVector<int>> tablesWritten = on.tablesWritten(before);
        if (fault == QLatin1String("check")) {
            // The new table was written and checked, then the saved one written back.
            QCOMPARE(tablesWritten.size(), 2);
            QCOMPARE(tablesWritten.first().mid(0, 8), QVector<int>(8, 1500));
            QCOMPARE(tablesWritten.first().at(9), 2586);
            QCOMPARE(tablesWritten.last(), saved);
        }
        if (fault == QLatin1String("range"))
            QCOMPARE(tablesWritten, QList<QVector<int>>{saved});
    }

    // A run stopped after it has written its new table leaves the calibration marked incomplete;
    // the next run writes back the table the scanner held when the stopped run began, also
    // where the folder still holds the restoration file of an earlier run.
    void interruptedRunRestoresTheTableItFound_data()
    {
        QTest::addColumn<QVector<int>>("earlierTable");
        QTest::newRow("no earlier restoration file") << QVector<int>();
        QTest::newRow("restoration file of an earlier run") << table(900, 1900);
    }
    void interruptedRunRestoresTheTableItFound()
    {
        QFETCH(QVector<int>, earlierTable);
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        const QVector<int> found = table(1000, 2000);
        on.prepareAdjustableScanner(found);
        const QString path = on.dir.path() + QLatin1Char('/') + serial + QStringLiteral(".csv");
        if (!earlierTable.isEmpty()) {
            QFile file(path);
            const QByteArray scrambled = OwrTest::scramble(restorationLine(earlierTable));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(scrambled) == scrambled.size());
        }
        on.handle.lapseUnansweredRequests();
        // The scanner stops answering once the new table has been written, before the run can
        // end its flash write or put anything back.
        bool stopped = false;
        connect(emulator, &ScannerEmulator::requestReceived, this, [&stopped, emulator](const QByteArray &payload) {
            if (!stopped && payload.startsWith("CC00")) {
                stopped = true;
                emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
            }
        });
        QVERIFY(on.run());
        disconnect(emulator, &ScannerEmulator::requestReceived, this, nullptr);
        QVERIFY(stopped);
        QCOMPARE(on.prompts.messages.size(), 1);
        QCOMPARE(on.prompts.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(emulator->sharpEntry("s_reserved_02").toInt(nullptr, 16), 1);
        bool decoded = false;
        QCOMPARE(OwrTest::readDecoded(path, &decoded), restorationLine(found));
        QVERIFY(decoded);

        // The next run restores first: its first table write is the table found above.
        QList<QVector<int>> tables;
        QVERIFY(on.runAgain(&tables));
        QVERIFY(!tables.isEmpty());
        QCOMPARE(tables.first(), found);
    }

    // The error road puts the saved table back and clears the incomplete mark in one flash
    // write. When the scanner never gets the end of that write, neither reaches its flash: the
    // mark stays set and the next run restores the table again.
    void errorRoadWithoutItsFlashWriteEndIsPutRightByTheNextRun()
    {
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        const QVector<int> saved = table(1000, 2000);
        on.prepareAdjustableScanner(saved);
        // The new table fails its check (as in failingProcedures), which takes the error road.
        emulator->setContaminationCrossing(QVector<int>(8, 2000).toList());
        emulator->setContaminationRecovery(QVector<int>(8, 2550).toList());
        on.handle.lapseUnansweredRequests();
        bool lost = false;
        connect(emulator, &ScannerEmulator::requestReceived, this, [&lost, emulator, saved](const QByteArray &payload) {
            if (!lost && payload.startsWith("CW10") && tableHead(payload.mid(4)) == saved) {
                lost = true;
                emulator->faults().addOnCommand("FE01", EmulatorFaults::Kind::Swallow, EmulatorFaults::untilCleared);
            }
        });
        QVERIFY(on.run());
        disconnect(emulator, &ScannerEmulator::requestReceived, this, nullptr);
        QVERIFY(lost);
        QVERIFY(on.log().contains(QStringLiteral("OWR_Machine::entryErrorReturnParamState")));
        QVERIFY(on.sent("FE01"));
        QCOMPARE(on.prompts.messages.size(), 1);
        QCOMPARE(on.prompts.messages.first().icon, QMessageBox::Critical);
        QVERIFY(!on.handle.sensor->connection());
        QCOMPARE(emulator->sharpEntry("s_reserved_02").toInt(nullptr, 16), 1);
        QVERIFY(tableHead(emulator->deviceState().block("C10")) != saved);

        QList<QVector<int>> tables;
        QVERIFY(on.runAgain(&tables));
        QVERIFY(!tables.isEmpty());
        QCOMPARE(tables.first(), saved);
    }

    // A parameter that the scanner's '#' configuration list lacks, or lists with a width no value
    // fits, cannot be asked for: the step that needs it fails instead of waiting for ever.
    void parameterMissingFromTheListEndsTheRun_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<bool>("errorRoad");
        // The scanner ends with the table it had; otherwise its calibration stays marked
        // incomplete, so that the next run puts that table back from the restoration file.
        QTest::addColumn<bool>("tableBack");
        // Read by the start check: nothing has been changed yet.
        QTest::newRow("incomplete flag missing") << QByteArray("s_reserved_02") << QByteArray() << false << true;
        // Read by the preparation, after the table was saved.
        QTest::newRow("low threshold missing") << QByteArray("reserved_1") << QByteArray() << true << true;
        QTest::newRow("high threshold of width 00") << QByteArray("reserved_2") << QByteArray("00") << true << true;
        // Written only at the end, after the new table went into the scanner; the error road
        // fails at it too, before it ends the flash write of the table it wrote back.
        QTest::newRow("averaging count missing") << QByteArray("reserved_3") << QByteArray() << true << false;
    }
    void parameterMissingFromTheListEndsTheRun()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, width);
        QFETCH(bool, errorRoad);
        QFETCH(bool, tableBack);
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        const QVector<int> saved = table(1000, 2000);
        on.prepareAdjustableScanner(saved);
        emulator->setSharpHandler("CL", [name, width](const QByteArray &) {
            QByteArray reply = "CL00";
            for (const QByteArray &entry : {"developer_mode", "s_reserved_02", "reserved_1", "reserved_2", "reserved_3",
                                            "reserved_4", "reserved_5"}) {
                if (entry != name)
                    reply += ":" + entry + ",H04";
                else if (!width.isEmpty())
                    reply += ":" + entry + ",H" + width;
            }
            return QList<QByteArray>{reply};
        });
        QVERIFY(on.run(TestWaits::operationMs));
        QCOMPARE(on.prompts.messages.size(), 1);
        const ScriptedPrompts::Message box = on.prompts.messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.startsWith(QStringLiteral("Failed to obtain parameters.\n")), qPrintable(box.text));
        QVERIFY(on.buttonsEnabled());
        QVERIFY(!on.handle.sensor->connection());
        const QStringList log = on.log();
        QVERIFY(log.contains(QStringLiteral("[parameter]") + QString::fromLatin1(name)));
        QCOMPARE(log.contains(QStringLiteral("OWR_Machine::entryErrorReturnParamState")), errorRoad);
        if (tableBack) {
            QCOMPARE(tableHead(emulator->deviceState().committed().value("C10")), saved);
        } else {
            QCOMPARE(emulator->sharpEntry("s_reserved_02").toInt(nullptr, 16), 1);
            QCOMPARE(OwrTest::readDecoded(on.dir.path() + QLatin1Char('/') + serial + QStringLiteral(".csv")),
                     restorationLine(saved));
        }
        if (!errorRoad)
            QVERIFY(!on.sent("CW"));
    }

    void refusedParameterWriteEndsTheRun()
    {
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        emulator->setSharpFpgaVersion("211A0000");
        SafetySensor *sensor = on.handle.sensor.get();
        bool busy = false;
        bool lockoutRead = false;
        connect(emulator, &ScannerEmulator::requestReceived, this, [&busy, &lockoutRead, emulator, sensor](const QByteArray &payload) {
            lockoutRead = lockoutRead || payload == "AR00";
            // Another '#' write keeps the handle busy when the preparation, back in setting
            // mode, asks for the developer mode: the handle refuses that write.
            if (payload == "PD" && lockoutRead && !busy) {
                busy = true;
                // Slow replies keep that write going past the preparation's next steps.
                emulator->setReplyDelay(50);
                sensor->writeSharpConfiguration(SharpGeneralData(QStringLiteral("reserved_3"), QStringLiteral("0000")));
            }
        });
        QVERIFY(on.run());
        QCOMPARE(on.prompts.messages.size(), 1);
        QVERIFY2(on.prompts.messages.first().text.startsWith(QStringLiteral("Failed to obtain parameters.\n")),
                 qPrintable(on.prompts.messages.first().text));
        const QStringList log = on.log();
        const int refused = log.indexOf(QStringLiteral("[developer_mode0009]isRunning"));
        QVERIFY(refused > 0);
        QCOMPARE(log.at(refused - 1), QStringLiteral("OpticalWindowReplacementWidget::sensorError"));
        QCOMPARE(log.at(refused + 1), QStringLiteral("OWR_AbstractMachine::commandRetryCountError"));
        QVERIFY(log.contains(QStringLiteral("OWR_Machine::entryErrorReturnParamState")));
        QVERIFY(!emulator->requests().contains("CWdeveloper_mode=0009"));
    }

    void lostLinkEndsTheRun()
    {
        DialogOnEmulator on(EmulatorModel::RVA, 2, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        OpticalWindowReplacementWidget *dialog = on.dialog.get();
        bool dropped = false;
        connect(emulator, &ScannerEmulator::requestReceived, this, [this, &dropped, emulator, dialog](const QByteArray &payload) {
            if (payload == "CL" && !dropped) {
                dropped = true;
                emulator->disconnectClients();
                // As the main window does when the link is lost.
                QTimer::singleShot(0, this, [this, dialog] { m_forced = dialog->forceDisconnectedEvent(); });
            }
        });
        m_forced = false;
        QVERIFY(on.run());
        QVERIFY(m_forced);
        QCOMPARE(on.prompts.messages.size(), 1);
        QVERIFY(on.prompts.messages.first().text.startsWith(QStringLiteral("Failed to obtain parameters.\n\nCreated files")));
        QVERIFY(!on.dialog->machine()->isRunning());
    }

    // The link drops after the table was saved. The error road opens it again and must get its
    // requests out on it and take their answers: the request lost with the old link is not
    // awaited there, and no answer on the new link is taken for the lost one's.
    void linkLostAfterTheTableWasSavedIsPutRightOnTheReopenedLink_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("text");
        QTest::newRow("setting mode of the preparation") << QByteArray("PD") << "Failed to obtain parameters.\n";
        QTest::newRow("flash-write end of the preparation's restart")
            << QByteArray("FE01") << "Calibration failed. Please try again.\n";
    }
    void linkLostAfterTheTableWasSavedIsPutRightOnTheReopenedLink()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, text);
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        const QVector<int> saved = table(1000, 2000);
        on.prepareAdjustableScanner(saved);
        OpticalWindowReplacementWidget *dialog = on.dialog.get();
        SafetySensor *sensor = on.handle.sensor.get();
        // The scanner drops the link instead of answering the request's first sending.
        bool dropped = false;
        bool lossToReport = false;
        connect(emulator, &ScannerEmulator::requestReceived, this,
                [&dropped, &lossToReport, emulator, request](const QByteArray &payload) {
            if (payload == request && !dropped) {
                dropped = true;
                lossToReport = true;
                emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Disconnect);
            }
        });
        // As the main window does once the link tells of its loss.
        connect(sensor, &KSensor::disconnected, this, [&lossToReport, dialog, sensor] {
            if (lossToReport && dialog->machine()->isRunning()) {
                lossToReport = false;
                dialog->forceDisconnectedEvent();
                sensor->close();
            }
        }, Qt::QueuedConnection);
        const int before = on.handle.requests().size();
        QVERIFY(on.run(TestWaits::operationMs));
        QVERIFY(dropped);
        QCOMPARE(on.prompts.messages.size(), 1);
        QCOMPARE(on.prompts.messages.first().icon, QMessageBox::Critical);
        QVERIFY2(on.prompts.messages.first().text.startsWith(text), qPrintable(on.prompts.messages.first().text));
        QVERIFY(on.buttonsEnabled());
        const QStringList log = on.log();
        QVERIFY(log.contains(QStringLiteral("OWR_AbstractReturnParameterMachine::reConnectSuccess")));
        QVERIFY(log.contains(QStringLiteral("OWR_ReturnParameterMachine::entryEndState")));
        // The error road wrote the saved table back and ended its flash write.
        QCOMPARE(on.tablesWritten(before), QList<QVector<int>>{saved});
        QCOMPARE(tableHead(emulator->deviceState().committed().value("C10")), saved);
        QCOMPARE(on.handle.requests().last(), QByteArray("FE01"));
    }

    void forcedDisconnectionAnswersWhetherAMachineRan_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("answer");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("a reboot only") << "reboot" << true;
        QTest::newRow("the contamination reading only") << "reading" << true;
    }
    void forcedDisconnectionAnswersWhetherAMachineRan()
    {
        QFETCH(QString, running);
        QFETCH(bool, answer);
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        // The scanner stays silent: the machine started waits for its reply.
        on.handle.emulator->setSharpHandler("GT", [](const QByteArray &) { return QList<QByteArray>(); });
        on.handle.emulator->setHandler("FE", [](const QByteArray &) { return QList<QByteArray>(); });
        OWR_Machine *machine = on.dialog->machine();
        QSignalSpy rebootFailed(machine, &OWR_Machine::errorRebootedSignal);
        QSignalSpy readingFailed(machine, &OWR_Machine::failedContamiAveSignal);
        if (running == QLatin1String("reboot"))
            emit machine->rebootRequestSignal(ConfirmReboot);
        if (running == QLatin1String("reading"))
            emit machine->getContamiDataSignal(OWR_ContamiDataMachine::FixedType_Ch1);
        if (!running.isEmpty())
            QTRY_VERIFY(on.sent(running == QLatin1String("reboot") ? "FE" : "GT"));
        QCOMPARE(on.dialog->forceDisconnectedEvent(), answer);
        QTRY_COMPARE(rebootFailed.count() + readingFailed.count(), answer ? 1 : 0);
        QCOMPARE(rebootFailed.count(), running == QLatin1String("reboot") ? 1 : 0);
        QVERIFY(!on.dialog->isRebooting());
    }

    // A reading the scanner never answers ends the run through the link's retry error, which
    // reaches the main machine only: the reading must not be left waiting, or it takes the next
    // run's requests for readings, which then never go out.
    void runEndedByARetryErrorDuringAReadingLeavesItStopped()
    {
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        on.prepareAdjustableScanner(table(1000, 2000));
        on.handle.lapseUnansweredRequests();
        emulator->faults().addOnCommand("GT", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);

        QVERIFY(on.run());
        QCOMPARE(on.prompts.messages.size(), 1);
        QCOMPARE(on.prompts.messages.first().icon, QMessageBox::Critical);
        QVERIFY(on.sent("GT"));
        QVERIFY(on.log().contains(QStringLiteral("OWR_AbstractMachine::commandRetryCountError")));
        QVERIFY(!on.dialog->machine()->isRunning());
        auto *reading = on.dialog->findChild<OWR_ContamiDataMachine *>();
        QVERIFY(reading);
        QTRY_VERIFY(!reading->isRunning());

        // The next run on a scanner that answers again completes.
        QVERIFY(on.answerAgain());
        on.prompts.messages.clear();
        QVERIFY(on.run());
        QCOMPARE(on.prompts.messages.size(), 1);
        QVERIFY2(on.prompts.messages.first().icon == QMessageBox::Information,
                 qPrintable(on.prompts.messages.first().text));
    }

    // The scanner stops answering the information a restart waits for: the link's retry error
    // ends the preparation, and the error road, whose setting-mode request waits behind that
    // information, ends too before its own restart. The run ends with the restart left waiting,
    // which must not keep the dialog in its reboot, or the next run's information goes to it.
    void runEndedDuringARebootLeavesNoRebootRunning()
    {
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        ScannerEmulator *emulator = on.handle.emulator.get();
        on.prepareAdjustableScanner(table(1000, 2000));
        on.handle.lapseUnansweredRequests();
        // The start check's information passes; the restart's is never answered.
        emulator->faults().addOnCommand("IN", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared,
                                        QByteArray(), 1);
        QVERIFY(on.run());
        QCOMPARE(on.prompts.messages.size(), 1);
        QCOMPARE(on.prompts.messages.first().icon, QMessageBox::Critical);
        QVERIFY(on.log().contains(QStringLiteral("OWR_Machine::entryErrorReturnParamState")));
        QVERIFY(!on.log().contains(QStringLiteral("OWR_ReturnParameterMachine::entryRebootState")));
        QTRY_VERIFY(!on.dialog->isRebooting());
        for (OWR_AbstractRebootMachine *reboot : on.dialog->findChildren<OWR_AbstractRebootMachine *>())
            QTRY_VERIFY(!reboot->isRunning());

        // The information of the next run reaches the command-set choice again.
        QVERIFY(on.answerAgain());
        QSignalSpy selected(on.dialog.get(), &OpticalWindowReplacementWidget::getInfoDataSignal);
        on.dialog->setSensor(on.handle.sensor.get());
        on.handle.sensor->requestSharpInformation();
        QTRY_COMPARE(selected.count(), 1);
    }

    void secondInformationDuringARebootGoesToTheRebootMachine()
    {
        DialogOnEmulator on(EmulatorModel::RV, 7, false);
        QVERIFY(on.handle.ready);
        on.handle.emulator->setRestartTime(100000);
        OWR_Machine *machine = on.dialog->machine();
        QSignalSpy selected(on.dialog.get(), &OpticalWindowReplacementWidget::getInfoDataSignal);
        QSignalSpy rebooted(machine, &OWR_Machine::rebootedSignal);
        emit machine->rebootRequestSignal(NotConnectReboot);
        QVERIFY(on.dialog->isRebooting());
        QTRY_VERIFY(on.sent("FE"));
        // An information reply while the reboot runs.
        on.handle.sensor->requestSharpInformation();
        QTRY_VERIFY(on.handle.requests().contains("IN"));
        QVERIFY(on.handle.passSharpMarker());
        QCOMPARE(selected.count(), 0);
        QCOMPARE(OWR_AdjustParameters::instance()->modelType(), 3);
    }

    // The dialog's fixed size is what its form needs with the texts it had when it was made,
    // whatever language is chosen before it is first shown; measured here on a dialog made the
    // same way and sized at once.
    void sizeIsFixedFromTheTextsItWasMadeWith_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("chosenBeforeMade");
        QTest::newRow("en") << "en" << false;
        for (const char *language : {"ja", "zh", "de"}) {
            QTest::addRow("%s chosen before the dialog is made", language) << language << true;
            QTest::addRow("%s chosen after the dialog is made", language) << language << false;
        }
    }

    void sizeIsFixedFromTheTextsItWasMadeWith()
    {
        QFETCH(QString, language);
        QFETCH(bool, chosenBeforeMade);
        QTranslator catalogue;
        QVERIFY(catalogue.load(language, QStringLiteral(":/translations_tavo")));
        if (chosenBeforeMade)
            QVERIFY(QCoreApplication::installTranslator(&catalogue));

        QSize expected;
        {
            OpticalWindowReplacementWidget reference;
            QVERIFY(reference.layout());
            expected = QSize(reference.width(), qMax(reference.height(), reference.layout()->minimumSize().height()));
        }
        OpticalWindowReplacementWidget dialog;
        if (!chosenBeforeMade)
            QVERIFY(QCoreApplication::installTranslator(&catalogue));
        // The application posts the change to its windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The language reached the dialog's texts.
        auto *notes = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox_2"));
        QVERIFY(notes);
        QCOMPARE(notes->title() == QLatin1String("Important"), language == QLatin1String("en"));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), expected);
        QCOMPARE(dialog.minimumSize(), expected);
        QCOMPARE(dialog.maximumSize(), expected);
        dialog.hide();
        QCoreApplication::removeTranslator(&catalogue);
    }

    void quitBeforeAStartClosesTheLink()
    {
        DialogOnEmulator on(EmulatorModel::RV, 7, true);
        QVERIFY(on.handle.ready);
        QSignalSpy hidden(on.dialog.get(), &OpticalWindowReplacementWidget::OWR_hideEvent);
        on.dialog->show();
        on.child<QToolButton>("quitButton")->click();
        QVERIFY(!on.dialog->isVisible());
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!on.handle.sensor->connection());
        QVERIFY(!on.handle.link->isConnected());
        QVERIFY(on.prompts.messages.isEmpty());
    }

private:
    bool m_forced = false;
};

QTEST_MAIN(TestOpticalWindowReplacementWidget)
#include "tst_opticalwindowreplacementwidget.moc"
