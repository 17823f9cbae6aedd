// The Function step's wire table and the diagnostic I/O table name the terminals of one
// configuration. Both derive the names from the same configuration, the wire table from the
// Function step's editors and the I/O table from the settings record the step collects; where
// the two tables are meant to differ, each row below lists the difference.
#include "../../common/functionconfiguration.h"
#include "../../common/scriptedprompts.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/diagnostic/iotable.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/functionselector.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// The terminal each wire of pins 3 to 20 carries, in pin order.
const QStringList pinTerminals{"OSSD1", "OSSD2", "OSSD3", "OSSD4", "IN_A", "IN_B", "IN_C", "IN_D", "IN_E",
    "IN_A(Inv)", "IN_B(Inv)", "IN_C(Inv)", "IN_D(Inv)", "IN_E(Inv)", "RESET1", "RESET2", "RES_REQ1", "RES_REQ2"};

// Encoder page whose pattern count, input E and encoder 3/4 inputs the test sets.
class WiringEncoderPage : public AbstractEncoderInputSettingWidget
{
public:
    using AbstractEncoderInputSettingWidget::AbstractEncoderInputSettingWidget;
    bool isInputEUsed() const override { return inputE; }
    void setInputEEnabled(bool enabled) override { inputE = enabled; }
    bool isInputEEnabled() const override { return inputE; }
    int patternCount() const override { return patterns; }
    int inputCombination3() const override { return combination3; }
    int inputCombination4() const override { return combination4; }
    bool isEncoderInput34Checked() const override { return use34; }
    // Holds only while encoders 3 and 4 are in use and one of them has combination 2. The row with
    // enc34, c3=1 and c4=2 makes it true; the row with c3=0 and c4=3 makes it false, and without
    // use34 both combinations are ignored.
    bool hasInputCombination2() const override { return use34 && (combination3 == 2 || combination4 == 2); }
    int patterns = 0;
    int combination3 = 0;
    int combination4 = 0;
    bool use34 = false;
    bool inputE = false;
};

// The page belonging to the most recently built selector. Each row's selector replaces it, so it
// may be used only while that row's selector is alive.
WiringEncoderPage *g_wiringEncoder = nullptr;

AbstractEncoderInputSettingWidget *makeWiringEncoder(QWidget *parent)
{
    // The caller gets only the base class pointer, so the concrete page is also kept in the
    // global, where the test can reach its plain fields.
    g_wiringEncoder = new WiringEncoderPage(parent);
    return g_wiringEncoder;
}

// Position and value agree for each device entry, so the 0 and 1 that the test passes to
// setCurrentDevice mean Master and Slave 1.
const QByteArray wiringMasterSlave = R"({"widget_name": "master_slave", "enable": true,
    "current_device": {"widget_type": "combobox", "default_value": 0,
        "values": [{"value": 0, "title": "Master"}, {"value": 1, "title": "Slave 1"}, {"value": 2, "title": "Slave 2"}]},
    "slave_count": {"widget_type": "combobox", "values": [{"value": 1, "title": "1"}, {"value": 2, "title": "2"}]},
    "use_ossd_outputs": {"widget_type": "checkbox", "title": "Own outputs"}, "rv_compatible_mode": true})";

} // namespace

class TestIOTableWireTable : public QObject
{
    Q_OBJECT

private slots:
    // Pins the default locale so that no text compared here depends on the machine's settings;
    // cleanupTestCase then leaves the C locale as the default.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // A configuration is a list of words separated by single spaces. Bare words such as "dual" are
    // switches matched as whole words, and "areas=9" style words carry an integer. Their order has
    // no effect, because the test applies them in its own fixed order. Each row must give areas,
    // and each encoder row patterns, since neither has a usable default.
    void sameNames_data()
    {
        QTest::addColumn<QString>("configuration");
        // Pins whose names the two tables give differently on purpose: "pin=wire table|I/O table".
        QTest::addColumn<QString>("differences");

        QTest::newRow("pair, 1 area") << "areas=1" << "";
        QTest::newRow("pair, 2 areas") << "areas=2" << "";
        QTest::newRow("pair, 3 areas") << "areas=3" << "";
        QTest::newRow("pair, 9 areas") << "areas=9" << "";
        QTest::newRow("pair, 17 areas") << "areas=17" << "";
        QTest::newRow("fixed, 3 areas") << "areas=3 fixed" << "";
        QTest::newRow("fixed, 7 areas") << "areas=7 fixed" << "";
        QTest::newRow("fixed, 21 areas") << "areas=21 fixed" << "";
        QTest::newRow("fixed, 71 areas") << "areas=71 fixed" << "";
        QTest::newRow("fixed, 7 areas, muting") << "areas=7 fixed muting" << "";
        QTest::newRow("fixed, 3 areas, dual, muting 1 and 2") << "areas=3 fixed dual muting muting2" << "";
        QTest::newRow("dual protection") << "areas=2 dual" << "";
        QTest::newRow("EDM") << "areas=2 edm" << "";
        QTest::newRow("EDM, dual protection") << "areas=2 dual edm" << "";
        QTest::newRow("interlock") << "areas=2 interlock" << "";
        QTest::newRow("interlock, dual protection") << "areas=2 dual interlock" << "";
        QTest::newRow("muting 1") << "areas=2 muting" << "";
        QTest::newRow("muting 1 and 2") << "areas=2 dual muting muting2" << "";
        QTest::newRow("master with own outputs") << "areas=5 master" << "";
        // Without its own outputs the wire table frees the master's input E, its reset and its
        // reset request wires too; the I/O table frees the four OSSDs only.
        QTest::newRow("master without own outputs") << "areas=17 master noOutputs interlock"
                                                    << "11=NC|IN_E;17=NC|RESET1;19=NC|Reset Request1";
        QTest::newRow("slave") << "areas=9 slave edm" << "";
        QTest::newRow("slave without own outputs") << "areas=9 slave noOutputs" << "";
        // The encoder: the wire table takes the area inputs from the pattern count and wires
        // encoders 3 and 4 by their input combination; the I/O table names input B whenever
        // the encoder is on and input E from eight patterns.
        QTest::newRow("encoder, 2 patterns") << "areas=2 encoder patterns=2" << "8=NC|IN_B;13=NC|IN_B(Inv)";
        QTest::newRow("encoder, 4 patterns, EDM") << "areas=2 encoder patterns=4 edm" << "";
        QTest::newRow("encoder, 8 patterns, input E") << "areas=2 encoder patterns=8 inputE" << "";
        QTest::newRow("encoder, 3/4 on B") << "areas=2 encoder patterns=4 enc34 c3=0 c4=3" << "";
        // The only row in which hasInputCombination2 is true, through c4=2; it also needs inputE,
        // as encoder 3 is wired to that input.
        QTest::newRow("encoder, 3 on E, 4 on the resets") << "areas=2 encoder patterns=4 inputE enc34 c3=1 c4=2" << "";
        // A slave's pattern and encoder inputs are the master's: both tables free them.
        QTest::newRow("encoder as slave") << "areas=2 slave encoder patterns=2" << "";
    }

    // Sets up one selector as a user would, lets it fill its wire table, collects a settings
    // record from the same selector, and compares the two sets of names pin by pin. Only pins that
    // disagree are gathered, so an empty differences column demands full agreement.
    void sameNames()
    {
        QFETCH(QString, configuration);
        QFETCH(QString, differences);
        const QStringList items = configuration.split(QLatin1Char(' '));
        // Returns the integer after "key=". Including the equals sign in the match keeps a key
        // from matching a longer word that merely begins with it; for "c4=3" the key c4 gives 3.
        const auto value = [&items](const char *key) {
            for (const QString &item : items) {
                if (item.startsWith(QLatin1String(key) + QLatin1Char('=')))
                    return item.section(QLatin1Char('='), 1).toInt();
            }
            // Stands for a key the row does not give. The encoder combinations turn it into 0 with
            // qMax, while areas and patterns are passed on as they are.
            return -1;
        };

        ScriptedPrompts prompts;
        PluginsManager::instance()->setModelAndVersion(2, 2);
        // The maker is static and is in place only while the constructor runs, so the encoder page
        // has to be created there. Clearing it straight afterwards keeps it from reaching
        // selectors built later.
        FunctionSelector::setEncoderInputMaker(&makeWiringEncoder);
        FunctionSelector selector;
        FunctionSelector::setEncoderInputMaker(nullptr);
        selector.setSensingModel(currentEditionBlock(QStringLiteral("sensing")));
        selector.setMutingModel(currentEditionBlock(QStringLiteral("muting")));
        selector.setInterlockModel(currentEditionBlock(QStringLiteral("interlock")));
        selector.setMasterSlaveModel(QJsonDocument::fromJson(wiringMasterSlave).object());
        selector.setEncoderInputModel(QJsonObject{{"enable", true}});
        auto *sensing = selector.findChild<SensingSettingWidget *>(QStringLiteral("sensing"));
        const auto click = [&selector](const char *name) {
            auto *box = selector.findChild<QCheckBox *>(QLatin1String(name));
            QVERIFY2(box && box->isEnabled(), name);
            // The click lands near the left edge, on the check box's indicator. The middle of a
            // wide box can lie beyond its label, where a click does not toggle it.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            QVERIFY2(box->isChecked(), name);
        };

        // The order of the steps matters: click demands that a box is already enabled, so the
        // areas, input type and protection are settled before the functions that build on them.
        sensing->setDefinedArea(value("areas"));
        if (items.contains(QStringLiteral("fixed")))
            sensing->findChild<QRadioButton *>(QStringLiteral("InputFixedRadioButton"))->click();
        if (items.contains(QStringLiteral("dual")))
            sensing->findChild<QRadioButton *>(QStringLiteral("dualProtect_output"))->click();
        if (items.contains(QStringLiteral("edm")))
            click("edmCheck");
        if (items.contains(QStringLiteral("interlock")))
            click("interlockCheck");
        if (items.contains(QStringLiteral("muting")))
            click("mutingCheck");
        if (items.contains(QStringLiteral("muting2"))) {
            // The rows with muting2 also ask for dual and muting, so both protections exist and
            // the muting function is on by this point.
            selector.setEachMutingChecked(Protection1, true);
            selector.setEachMutingChecked(Protection2, true);
        }
        if (items.contains(QStringLiteral("encoder"))) {
            // The fields are filled before the box is ticked, so whatever reads the page in
            // response to the tick already sees the row's final values.
            g_wiringEncoder->patterns = value("patterns");
            g_wiringEncoder->inputE = items.contains(QStringLiteral("inputE"));
            g_wiringEncoder->use34 = items.contains(QStringLiteral("enc34"));
            g_wiringEncoder->combination3 = qMax(0, value("c3"));
            g_wiringEncoder->combination4 = qMax(0, value("c4"));
            click("encoderInputCheck");
        }
        const bool slave = items.contains(QStringLiteral("slave"));
        // Master and slave share one check box and differ only in the device chosen afterwards; a
        // row naming neither leaves the function off.
        if (slave || items.contains(QStringLiteral("master"))) {
            click("masterSlaveCheck");
            auto *masterSlave = selector.findChild<MasterSlaveSettingWidget *>(QStringLiteral("masterSlave"));
            masterSlave->setCurrentDevice(slave ? 1 : 0);
            masterSlave->setUseOssdOutputs(!items.contains(QStringLiteral("noOutputs")));
        }
        // Writing the encoder page's fields emits nothing, so the signal is raised by hand once
        // everything is set, before the wire table is read.
        emit selector.pinAssignChanged();

        const auto record = FunctionConfiguration::collectWithHubRules(selector, 2);
        const QHash<QString, QString> ioNames = IOTable::signalNames(record.get());
        auto *table = selector.findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
        QStringList found;
        for (int row = 0; row < 18; ++row) {
            const QString wire = table->item(row, 1)->text();
            // The hash is keyed by terminal, not by displayed name: RES_REQ1 can yield "Reset
            // Request1". A terminal absent from the hash gives an empty string, which then shows
            // up as a difference.
            const QString io = ioNames.value(pinTerminals.at(row));
            if (wire != io)
                found << QStringLiteral("%1=%2|%3").arg(row + 3).arg(wire, io);
        }
        // Comparing the joined list also fails a row whose expected difference has disappeared.
        // Entries come out in rising pin order, so the column must list them that way: table row 8
        // is pin 11, written "11=NC|IN_E".
        QCOMPARE(found.join(QLatin1Char(';')), differences);
    }
};

QTEST_MAIN(TestIOTableWireTable)
#include "tst_iotablewiretable.moc"
