/*
 * Checks the master/slave settings page from outside: a JSON block goes in through initModel,
 * changes are made by setters or by the child editors, and the results are read from getters,
 * signals and widget states. Child widgets are found by object name, so renaming one in the page
 * breaks these tests. The slots that need response time data or shipped definitions also go
 * through the PluginsManager singleton, which is shared by the whole run, while the page itself is
 * built anew for each case.
 */
#include "settings/function/masterslavesettingwidget.h"

#include "model/definitions/pluginsmanager.h"
#include "pagefixture.h"
#include "settings/widgets/widgetmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The device values 0 to 2 equal their list positions, so setCurrentIndex(1) selects device 1; the
// slave counts start at 1, so count 2 sits at index 1. One widget_type is spelled "ComboBox" and
// another "combobox", and both must produce a combo box.
const QByteArray masterSlaveBlock = R"({"widget_name": "master_slave", "enable": true,
    "title": {"en": "Master slave", "de": "Master-Slave"},
    "current_device": {"widget_type": "ComboBox", "title": {"en": "Device", "de": "Geraet"}, "default_value": 0,
        "values": [{"value": 0, "title": "Master"}, {"value": 1, "title": "Slave 1"}, {"value": 2, "title": "Slave 2"}]},
    "slave_count": {"widget_type": "combobox", "title": {"en": "Slaves", "de": "Slaves de"}, "default_value": 1,
        "values": [{"value": 1, "title": "1"}, {"value": 2, "title": "2"}, {"value": 3, "title": "3"}]},
    "use_ossd_outputs": {"widget_type": "checkbox", "title": {"en": "Own outputs", "de": "Eigene"}},
    "warningText": true, "rv_compatible_mode": true})";

// Malformed text gives a null document and so an empty object: a typo in a block behaves like "{}"
// here instead of raising an error.
QJsonObject masterSlaveJson(const QByteArray &text = masterSlaveBlock)
{
    return QJsonDocument::fromJson(text).object();
}

// The row must exist, because the first lookup is dereferenced at once. A null result means that
// the row is there but holds no combo box.
QComboBox *masterSlaveCombo(const QWidget &page, const char *row)
{
    return page.findChild<QWidget *>(QLatin1String(row))->findChild<QComboBox *>();
}

QCheckBox *ownOutputsBox(const QWidget &page)
{
    return page.findChild<QWidget *>(QStringLiteral("slaveOssdWidget"))->findChild<QCheckBox *>();
}

// Asks isHidden() because the pages are never shown: isVisible() would be false for every row,
// whereas isHidden() tells whether the row itself was hidden explicitly.
bool masterSlaveRowShown(const QWidget &page, const char *row)
{
    return !page.findChild<QWidget *>(QLatin1String(row))->isHidden();
}

} // namespace

// Qt Test runs the private slots in declaration order. A slot with the suffix _data fills the
// table for the slot of the same name, which then runs once per table row.
class TestMasterSlaveSettingWidget : public QObject
{
    Q_OBJECT

private slots:
    void masterTakesOwnOutputsBeforeDeviceIsReported()
    {
        MasterSlaveSettingWidget page;
        page.initModel(masterSlaveJson());
        // Starts as a slave with the outputs off, so that the switch to master has a real change
        // to report for both values.
        page.setCurrentDevice(2);
        page.setUseOssdOutputs(false);
        QVERIFY(!page.useOssdOutputs());

        // Both signals write to one list because their relative order matters: a listener to the
        // device change must already find the outputs switched on. Two separate spies would give
        // only the counts.
        QList<QString> order;
        connect(&page, &MasterSlaveSettingWidget::actualUseOssdOutputChanged, this,
                [&order](bool value) { order << QStringLiteral("outputs %1").arg(value); });
        connect(&page, &MasterSlaveSettingWidget::actualCurrentDeviceChanged, this,
                [&order](int value) { order << QStringLiteral("device %1").arg(value); });
        masterSlaveCombo(page, "currentDeviceWidget")->setCurrentIndex(0);
        // The check box editor announces a change by code twice (its box, then itself).
        QCOMPARE(order, (QList<QString>{QStringLiteral("outputs 1"), QStringLiteral("outputs 1"), QStringLiteral("device 0")}));
        QVERIFY(page.useOssdOutputs());
        QCOMPARE(page.currentDevice(), 0);
    }

    void deviceSwitchesTheRows()
    {
        MasterSlaveSettingWidget page;
        page.initModel(masterSlaveJson());
        QWidget *count = page.findChild<QWidget *>(QStringLiteral("slaveCountWidget"));
        QWidget *outputs = page.findChild<QWidget *>(QStringLiteral("slaveOssdWidget"));
        // The block's default device is 0, the master, which may set the slave count but not the
        // outputs; for a slave it is the other way round.
        QVERIFY(count->isEnabled());
        QVERIFY(!outputs->isEnabled());
        masterSlaveCombo(page, "currentDeviceWidget")->setCurrentIndex(1);
        QVERIFY(!count->isEnabled());
        QVERIFY(outputs->isEnabled());
        QCOMPARE(page.currentDevice(), 1);
        masterSlaveCombo(page, "currentDeviceWidget")->setCurrentIndex(0);
        QVERIFY(count->isEnabled());
        QVERIFY(!outputs->isEnabled());
    }

    void secondModelReusesEditorsAndKeepsValues()
    {
        MasterSlaveSettingWidget page;
        page.initModel(masterSlaveJson());
        // Device 2 and count 3 differ from the block's defaults 0 and 1, so a second initModel
        // that fell back to the defaults would be noticed.
        page.setCurrentDevice(2);
        page.setSlaveCount(3);
        page.setUseOssdOutputs(true);
        QSignalSpy devices(&page, &MasterSlaveSettingWidget::actualCurrentDeviceChanged);
        QSignalSpy counts(&page, &MasterSlaveSettingWidget::actualSlaveCountChanged);
        page.initModel(masterSlaveJson());
        QCOMPARE(page.findChildren<QComboBox *>().size(), 2);
        QCOMPARE(page.findChildren<QCheckBox *>().size(), 2); // own outputs and compatibility
        QCOMPARE(page.currentDevice(), 2);
        QCOMPARE(page.slaveCount(), 3);
        QVERIFY(page.useOssdOutputs());
        // One editor each: a change is reported once.
        devices.clear();
        // Drops whatever loading the second model emitted, leaving only the two setter calls below
        // to be counted.
        counts.clear();
        page.setCurrentDevice(1);
        page.setSlaveCount(2);
        QCOMPARE(devices.size(), 1);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.at(0).at(0).toInt(), 2);
    }

    void optionalRows_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("both") << masterSlaveBlock << true << true;
        QTest::newRow("neither") << QByteArray(R"({"current_device": {"widget_type": "combobox", "values": [{"value": 0, "title": "M"}]}})")
                                 << false << false;
        // Only a JSON true switches a row on: the text "true" and the number 1 both count as off.
        QTest::newRow("as texts") << QByteArray(R"({"warningText": "true", "rv_compatible_mode": 1})") << false << false;
        QTest::newRow("false") << QByteArray(R"({"warningText": false, "rv_compatible_mode": true})") << false << true;
    }

    void optionalRows()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, warning);
        QFETCH(bool, compatible);
        MasterSlaveSettingWidget page;
        page.initModel(masterSlaveJson(block));
        QCOMPARE(masterSlaveRowShown(page, "MasterSlaveWarningWidget"), warning);
        QCOMPARE(masterSlaveRowShown(page, "RVCompatibleModeWidget"), compatible);
        // The label text is checked for every data row, so it has to be filled in even when the
        // warning row is hidden.
        const QString text = page.findChild<QLabel *>(QStringLiteral("MasterSlaveWarningLabel"))->text();
        QVERIFY(!text.contains(QStringLiteral("QTB")));
        QVERIFY(text.contains(QStringLiteral("master unit")));
    }

    void compatibilityModeReportsChangesOnly()
    {
        MasterSlaveSettingWidget page;
        QSignalSpy spy(&page, &MasterSlaveSettingWidget::actualRVCompatibleModeChanged);
        // No model is loaded: the box exists from construction and starts unchecked, so setting
        // false changes nothing and emits nothing.
        page.setRVCompatibleModeChecked(false);
        QCOMPARE(spy.size(), 0);
        page.setRVCompatibleModeChecked(true);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        page.setRVCompatibleModeChecked(true);
        QCOMPARE(spy.size(), 1);
        QVERIFY(page.isRVCompatibleModeChecked());
        page.setRVCompatibleModeEnabled(false);
        QVERIFY(!page.findChild<QCheckBox *>(QStringLiteral("RVCompatibleModeCheckBox"))->isEnabled());
    }

    void missingOrUnknownEditorsAnswerNeutrally_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("empty") << QByteArray("{}");
        // Covers three ways to miss a known kind: an unknown name, a number in place of the name,
        // and no widget_type at all.
        QTest::newRow("unknown kinds") << QByteArray(R"({"current_device": {"widget_type": "dial", "values": [{"value": 2, "title": "x"}]},
            "slave_count": {"widget_type": 3, "values": []}, "use_ossd_outputs": {"title": "x"}})");
        QTest::newRow("wrong types") << QByteArray(R"({"current_device": [1], "slave_count": "x", "use_ossd_outputs": true})");
    }

    void missingOrUnknownEditorsAnswerNeutrally()
    {
        QFETCH(QByteArray, block);
        MasterSlaveSettingWidget page;
        page.initModel(masterSlaveJson(block));
        // The setters get values other than the neutral ones, so the answers 0, 0 and false below
        // prove that nothing was stored without an editor.
        page.setCurrentDevice(2);
        page.setSlaveCount(3);
        page.setUseOssdOutputs(true);
        QCOMPARE(page.currentDevice(), 0);
        QCOMPARE(page.slaveCount(), 0);
        QCOMPARE(page.useOssdOutputs(), false);
        QCOMPARE(page.findChildren<QComboBox *>().size(), 0);
        // The one remaining check box is the compatibility box, which does not depend on the
        // block's editors.
        QCOMPARE(page.findChildren<QCheckBox *>().size(), 1);
    }

    void captionsFollowTheLanguage()
    {
        MasterSlaveSettingWidget page;
        page.initModel(masterSlaveJson());
        // The pointers are taken before the language changes and read afterwards, so the texts
        // must be updated in the existing widgets rather than by building new ones.
        auto *label = page.findChild<QLabel *>(QStringLiteral("currentDeviceLabel"));
        auto *group = page.findChild<QGroupBox *>(QStringLiteral("MasterSlaveSettingGroup"));
        page.setLanguage(QStringLiteral("de"));
        QCOMPARE(label->text(), QStringLiteral("Geraet"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("slaveCountLabel"))->text(), QStringLiteral("Slaves de"));
        QCOMPARE(ownOutputsBox(page)->text(), QStringLiteral("Eigene"));
        QCOMPARE(group->title(), QStringLiteral("Master-Slave"));
        page.setLanguage(QStringLiteral("en"));
        QCOMPARE(label->text(), QStringLiteral("Device"));
    }

    void responseTimeDataFollowsDeviceAndOwnOutputs()
    {
        // Response type 1 (master/slave) is taken by a slave without its own outputs only.
        PagePlugins plugins({R"({"ResponseTime": {"MS60msCheck": true, "Times": [
            {"ResponseType": 0, "Files": [{"skipCount": 0, "skipCountFile": "Plain"}]},
            {"ResponseType": 1, "Files": [{"skipCount": 0, "skipCountFile": "Slave"}]}]}})"});
        QVERIFY(plugins.isValid());
        QVERIFY(plugins.addProductFile(QStringLiteral("Plain"), R"({"Data": [{"name": "plain"}]})"));
        QVERIFY(plugins.addProductFile(QStringLiteral("Slave"), R"({"Data": [{"name": "slave"}]})"));
        plugins.select(0);
        PluginsManager *manager = PluginsManager::instance();
        manager->setMasterSlaveEnabled(true);
        // Asks the manager afresh on each call. The page is not passed in, so a changed answer
        // shows that the page handed its state on to the manager.
        const auto tableName = [manager] {
            return manager->responseTimeData(0, false).at(0).toObject().value(QStringLiteral("name")).toString();
        };

        MasterSlaveSettingWidget page;
        page.initModel(masterSlaveJson());
        QCOMPARE(tableName(), QStringLiteral("plain"));
        masterSlaveCombo(page, "currentDeviceWidget")->setCurrentIndex(1);
        // Set explicitly so that the case does not rest on the state the box had under the master.
        // Device 1 without own outputs takes type 1, the "Slave" file; with them it takes type 0,
        // "Plain".
        ownOutputsBox(page)->setChecked(false);
        QCOMPARE(tableName(), QStringLiteral("slave"));
        ownOutputsBox(page)->setChecked(true);
        QCOMPARE(tableName(), QStringLiteral("plain"));
        ownOutputsBox(page)->setChecked(false);
        masterSlaveCombo(page, "currentDeviceWidget")->setCurrentIndex(0);
        QCOMPARE(tableName(), QStringLiteral("plain"));
    }

    void shippedBlocksBuildTheEditors()
    {
        // The shipped texts are per language; the test reads them in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        int withBlock = 0;
        for (const auto &pair : shippedVersions()) {
            PluginsManager::instance()->setModelAndVersion(pair.first, pair.second);
            const QJsonObject block = currentEditionBlock(QStringLiteral("master_slave"));
            // A missing key or a value of another type also differs from a JSON true, so such
            // editions are skipped along with the disabled ones.
            if (block.value(QStringLiteral("enable")) != QJsonValue(true))
                continue;
            ++withBlock;
            MasterSlaveSettingWidget page;
            page.initModel(block);
            QVERIFY(masterSlaveCombo(page, "currentDeviceWidget"));
            QVERIFY(masterSlaveCombo(page, "slaveCountWidget"));
            QVERIFY(ownOutputsBox(page));
            page.setCurrentDevice(3);
            QCOMPARE(page.currentDevice(), 3);
            page.setSlaveCount(2);
            QCOMPARE(page.slaveCount(), 2);
        }
        // The exact number keeps the loop from passing without testing anything; it has to be
        // adjusted when an edition with an enabled block is added or dropped.
        QCOMPARE(withBlock, 8);
        QLocale::setDefault(QLocale::c());
    }
};

// Creates the QApplication that widgets need before they can be built. The .moc include after it
// is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestMasterSlaveSettingWidget)
#include "tst_masterslavesettingwidget.moc"
