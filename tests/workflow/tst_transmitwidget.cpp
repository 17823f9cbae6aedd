/*
 * Tests the transmit page, which holds a scanner page at index 0 and a file page at index 1. The
 * calls go to the outer widget and the checks look at the inner pages, so what is tested is mostly
 * the forwarding: start, progress and cancel to the scanner page, SD card data and the "transmit"
 * flags to the file page. Most tests run on plain records; one writes to an emulated scanner, one
 * loads the shipped definitions and the last follows the outcome up to the edition page.
 */
#include "workflow/transmit/transmitwidget.h"

#include "handletestsupport.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionfactory.h"
#include "scriptedprompts.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/filetransmitwidget.h"
#include "workflow/transmit/sensortransmitwidget.h"
#include "workflow/transmit/serialnumberwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

class TestTransmitWidget : public QObject
{
    Q_OBJECT

private slots:
    // "index" is the page asked for and "shown" the page expected. Index 2 lies past the two
    // pages: page 0 is shown, yet no transmission is prepared there, so its progress table stays
    // empty.
    void startChoosesThePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("scannerTableBuilt");
        QTest::newRow("scanner") << 0 << 0 << true;
        QTest::newRow("files") << 1 << 1 << false;
        QTest::newRow("no such page") << 2 << 0 << false;
    }

    void startChoosesThePage()
    {
        QFETCH(int, index);
        QFETCH(int, shown);
        QFETCH(bool, scannerTableBuilt);
        TransmitWidget page;
        QCOMPARE(page.count(), 2);
        QCOMPARE(page.widget(0), page.scannerPage());
        SafetyData::SafetySensorSettings settings;
        AreaTableModel areas;
        page.startTransmission(index, &settings, &areas);
        QCOMPARE(page.currentIndex(), shown);
        // Rows in the progress table are the visible sign that the scanner page prepared a
        // transmission; for index 1 it must have none.
        auto *table = page.scannerPage()->findChild<QTableWidget *>(QStringLiteral("progressTable"));
        QCOMPARE(table->rowCount() > 0, scannerTableBuilt);
    }

    // Starts the scanner transmission first and the file one second, so that the file page is on
    // show while progress arrives. The scanner page's rows must follow all the same, and its
    // failure must come out of the outer widget with the step that failed.
    void progressReachesTheScannerPageWhateverShows()
    {
        TransmitWidget page;
        SafetyData::SafetySensorSettings settings;
        AreaTableModel areas;
        page.startTransmission(0, &settings, &areas);
        page.startTransmission(1, &settings, &areas);
        QCOMPARE(page.currentIndex(), 1);
        page.completeWriteStartProcess();
        page.updateParametersProgress(12);
        ProgressState *parameters = page.scannerPage()->rowOf(ParametersWrite);
        QCOMPARE(parameters->state(), int(ProgressState::Loading));
        QCOMPARE(parameters->value(), 12);
        QSignalSpy failed(&page, &TransmitWidget::transmissionFailed);
        page.failParametersWrite();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().value<StateType>(), ParametersWrite);
    }

    // A null scanner changes nothing: the scanner page still cancels the write of the one it had.
    void nullSensorKeepsThePagesScanner()
    {
        // The emulated scanner lives in h, which is declared before the page and so is destroyed
        // after it.
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        TransmitWidget page;
        page.setSensor(h.sensor.get());
        page.setSensor(nullptr);
        QSignalSpy cancel(&page, &TransmitWidget::cancelTriggered);
        // This spy is set up before the write begins, so that no end signal can be missed.
        QSignalSpy ended(h.sensor.get(), &SafetySensor::writingEnded);
        QVERIFY(h.enterSettingMode());
        // A slow scanner: the cancel comes while the write runs.
        h.emulator->setReplyDelay(100);
        QSignalSpy started(h.sensor.get(), &SafetySensor::writingStarted);
        RegionFactory factory;
        SafetyData::SafetySensorSettings settings;
        QVERIFY(h.sensor->writeConfiguration(smallConfiguration(&factory), &settings));
        QVERIFY(started.wait(TestWaits::eventMs));
        // The slot is invoked by its name. A renamed slot still compiles, but invokeMethod() then
        // returns false, which the check catches.
        QVERIFY(QMetaObject::invokeMethod(page.scannerPage(), "triggerCancel"));
        QCOMPARE(cancel.count(), 1);
        // The write sequence ends the flash write with a discard.
        auto discarded = [&ended] {
            // Looks through all the end signals received so far, since the discard need not be the
            // first of them.
            for (const QList<QVariant> &args : ended)
                if (args.first().value<SafetyProtocolCommand::ConfirmStatus>() == SafetyProtocolCommand::Discard)
                    return true;
            return false;
        };
        // Polls while the event loop runs, because the cancelled write ends only after further
        // replies from the scanner.
        QTRY_VERIFY_WITH_TIMEOUT(discarded(), TestWaits::eventMs);
    }

    // The "transmit" flags count only as JSON booleans; anything else leaves the defaults.
    void transmitFlags_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("ipShown");
        QTest::addColumn<bool>("serialPlus");
        QTest::addColumn<bool>("foe");
        // With no keys at all the defaults show: IP settings visible, normal serial numbers, SD
        // card texts. The string and number rows must give the same result, although their values
        // spell the opposite.
        QTest::newRow("no keys") << QByteArray("{}") << true << false << false;
        QTest::newRow("strings") << QByteArray(R"({"isIpAddressVisible": "false", "isSerialPlusType": "true", "isOutputFoeType": "true"})")
                                 << true << false << false;
        QTest::newRow("numbers") << QByteArray(R"({"isIpAddressVisible": 0, "isSerialPlusType": 1, "isOutputFoeType": 1})")
                                 << true << false << false;
        QTest::newRow("booleans") << QByteArray(R"({"isIpAddressVisible": false, "isSerialPlusType": true, "isOutputFoeType": true})")
                                  << false << true << true;
    }

    // Applies two models in a row. The first turns all three flags away from their defaults, so
    // the "no keys" row passes only if the second call puts them back.
    void transmitFlags()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, ipShown);
        QFETCH(bool, serialPlus);
        QFETCH(bool, foe);
        TransmitWidget page;
        // Every application starts from the defaults, whatever the one before set.
        page.setTransmitModel(QJsonDocument::fromJson(R"({"isIpAddressVisible": false, "isSerialPlusType": true, "isOutputFoeType": true})").object());
        page.setTransmitModel(QJsonDocument::fromJson(model).object());
        FileTransmitWidget *files = page.filePage();
        QCOMPARE(page.widget(1), files);
        // The page is never shown here, so isVisible() would be false in every row; isVisibleTo()
        // tells whether the label would appear along with the file page.
        QCOMPARE(files->findChild<QLabel *>(QStringLiteral("ipLabel"))->isVisibleTo(files), ipShown);
        QCOMPARE(files->findChild<QCheckBox *>(QStringLiteral("excludeIp"))->isVisibleTo(files), ipShown);
        QCOMPARE(files->isSerialPlusType(), serialPlus);
        QCOMPARE(files->findChild<QLabel *>(QStringLiteral("note"))->text(),
                 serialPlus ? QStringLiteral("Enter product serial number and 8 digits password.")
                            : QStringLiteral("Enter 7 digits serial number and 8 digits password."));
        QCOMPARE(files->findChild<QGroupBox *>(QStringLiteral("fileTransmitGroupBox"))->title(),
                 foe ? QStringLiteral("FoE settings") : QStringLiteral("SD card settings"));
    }

    // Every shipped version carries its "transmit" object and its SD-card names: FoE texts for
    // MZC only, the IP settings shown and normal serial numbers everywhere.
    void shippedTransmitObjects_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        // Gives nine rows, "RV 0" to "RV 8"; with the three rows below, twelve definitions are
        // loaded.
        for (int version = 0; version <= 8; ++version)
            QTest::addRow("RV %d", version) << 0 << version;
        QTest::newRow("MZC 1") << 1 << 1;
        QTest::newRow("RVA 1") << 2 << 1;
        QTest::newRow("RVA 2") << 2 << 2;
    }

    // Loads each definition through the shared plugins manager and gives its "transmit" object to
    // a new page, so that the data and the code reading it are tested together.
    void shippedTransmitObjects()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        PluginsManager::instance()->setModelAndVersion(model, version);
        // Reading model and version back shows that the manager took the requested pair, so the
        // checks below do not run on another definition.
        QCOMPARE(PluginsManager::instance()->model(), model);
        QCOMPARE(PluginsManager::instance()->versionType(), version);
        const QJsonObject names = PluginsManager::instance()->fileTransmitModel();
        QCOMPARE(names.value(QStringLiteral("SensorSDCardName")).toString(), QStringLiteral("sd-conf"));
        QCOMPARE(names.value(QStringLiteral("AppliSDCardName")).toString(), QStringLiteral("sd_conf"));
        QJsonObject transmit;
        for (const QJsonValue &entry : PluginsManager::instance()->settingEditionModel()) {
            // The name is trimmed and lower-cased before it is compared, so " Transmit " would
            // match too. With several matches the last one counts.
            if (entry.toObject().value(QStringLiteral("widget_name")).toString().trimmed().toLower() == QLatin1String("transmit"))
                transmit = entry.toObject();
        }
        QVERIFY(!transmit.isEmpty());
        TransmitWidget page;
        page.setTransmitModel(transmit);
        FileTransmitWidget *files = page.filePage();
        // Model 1 is the MZC row, the only one that expects FoE texts.
        QCOMPARE(files->isOutputFoeType(), model == 1);
        QVERIFY(!files->isSerialPlusType());
        QVERIFY(files->findChild<QLabel *>(QStringLiteral("ipLabel"))->isVisibleTo(files));
        // Drops the shared instance, so that the model chosen for this row does not carry over
        // into the next.
        PluginsManager::destroyInstance();
    }

    // The file page gets the data it saves, the SD card's serial numbers and the reset.
    void filePageForwarding()
    {
        TransmitWidget page;
        FileTransmitWidget *files = page.filePage();
        auto *table = files->findChild<QTableWidget *>(QStringLiteral("deviceTable"));
        auto *save = files->findChild<QPushButton *>(QStringLiteral("saveButton"));
        SDCardSettings card;
        // Each target is a pair of serial number and password; in the table the serial number is
        // in column 0 and the password in column 1.
        card.targets = {qMakePair(QByteArray("1234567"), QByteArray("00000000")),
                        qMakePair(QByteArray("7654321"), QByteArray("00000000"))};
        page.setSDCardInfo(card);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(qobject_cast<SerialNumberWidget *>(table->cellWidget(1, 0))->text(), QStringLiteral("7654321"));
        // Saving needs a password of 8 digits in each row, so both rows are filled before the
        // button is checked.
        for (int row = 0; row < 2; ++row)
            qobject_cast<QLineEdit *>(table->cellWidget(row, 1))->setText(QStringLiteral("12345678"));
        QVERIFY(save->isEnabled());
        page.clearDeviceList();
        // Clearing leaves one blank row for manual entry instead of an empty table, and that blank
        // row disables saving.
        QCOMPARE(table->rowCount(), 1);
        QVERIFY(qobject_cast<SerialNumberWidget *>(table->cellWidget(0, 0))->text().isEmpty());
        QVERIFY(!save->isEnabled());
    }

    // The edition page relays the scanner page's success and restart wait.
    void outcomesReachTheEditionPage()
    {
        // Declared before the hub, so that the prompts are still there while the hub is destroyed.
        ScriptedPrompts prompts;
        SensorEditionWidget hub;
        auto *transmit = hub.findChild<TransmitWidget *>();
        QVERIFY(transmit);
        QSignalSpy succeeded(&hub, &SensorEditionWidget::transmissionSucceeded);
        QSignalSpy waiting(&hub, &SensorEditionWidget::sensorWaitingStarted);
        SafetyData::SafetySensorSettings settings;
        AreaTableModel areas;
        transmit->startTransmission(0, &settings, &areas);
        // The steps are completed in the order of a real write: start, parameters, protection
        // areas, end. Ending with Confirm starts the wait for the scanner's restart, and success
        // is not reported until that wait is over.
        transmit->completeWriteStartProcess();
        transmit->completeParametersWrite();
        transmit->completeProtectAreaWrite();
        transmit->completeWriteEndProcess(SafetyProtocolCommand::Confirm);
        QCOMPARE(waiting.count(), 1);
        // Calls the wait's tick slot directly, so the test does not have to sit through the real
        // interval. Success is checked after eleven ticks and must have been reported exactly
        // once.
        for (int tick = 0; tick < 11; ++tick)
            QVERIFY(QMetaObject::invokeMethod(transmit->scannerPage(), "countSensorWaitInterval"));
        QCOMPARE(succeeded.count(), 1);
        QVERIFY(hub.isScannerTransmitPage());
    }
};

// QTEST_MAIN creates the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTransmitWidget)
#include "tst_transmitwidget.moc"
