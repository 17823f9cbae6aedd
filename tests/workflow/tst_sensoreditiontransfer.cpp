/*
 * Puts settings records into the sensor edition page and checks what comes out, as a collected
 * record or as the setting block generated for the scanner. TransferPage builds the page for one
 * model and version; applySettingsToWidgets fills the editors, clicks and keys change them, and
 * collectSettingsFromWidgets reads them back. fillRecord supplies values and differences compares
 * two records. Model and version sit in the PluginsManager singleton, so they hold for the whole
 * process and have to be set before a page takes its definition data from there.
 */
#include "workflow/sensoreditionwidget.h"

#include "answeringfunctionpages.h"
#include "device/generators/safetycommandgenerator.h"
#include "device/generators/safetycommandgeneratorfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"
#include "scriptedprompts.h"
#include "settings/function/functionselector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The edition page of a model and version, with its shipped definition data.
struct TransferPage {
    // The order is a chain: the manager is told the model and version, the page is created, it
    // learns the same pair, and only then does it receive the manager's setting model. Asking the
    // manager before setting the pair would give the page the definitions of whichever page was
    // built last.
    TransferPage(int model, int version)
    {
        PluginsManager::instance()->setModelAndVersion(model, version);
        hub.reset(new SensorEditionWidget);
        hub->setVersionType(version, SensorTypeInformation::SensorModel(model));
        hub->updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
    }
    // The two helpers are declared before the page, so they exist when the constructor body
    // creates it and outlive it when the struct is destroyed, members going in reverse order.
    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    std::unique_ptr<SensorEditionWidget> hub;

    // The edition page on screen with its Function step shown, as a user opens it.
    FunctionSelector *showFunctionStep()
    {
        // The page has to be on screen for the tests that ask isVisible(), which is false for a
        // child of a window that is not shown. If the window does not appear in time the result is
        // null, so callers check the pointer before using it.
        hub->show();
        if (!QTest::qWaitForWindowExposed(hub.get()))
            return nullptr;
        QTest::mouseClick(hub->findChild<QPushButton *>(QStringLiteral("functionButton")), Qt::LeftButton);
        return hub->findChild<FunctionSelector *>();
    }
};

// Clicks a function check box of the Function step on its box, left of the text.
void clickFunction(FunctionSelector *function, const char *name)
{
    // A click without a position goes to the centre of the widget, which can lie beyond the text
    // when the layout stretches the check box, and there it has no effect. The point used is 4
    // pixels in and halfway down, for instance (4, 10) at a height of 20.
    auto *box = function->findChild<QCheckBox *>(QLatin1String(name));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
}

// The texts of the pin table's signal column, pins 3 to 20.
QStringList pinTexts(FunctionSelector *function)
{
    // A cell without an item yields an empty text instead of being skipped, so the position in the
    // list stays tied to the pin: entry 0 is pin 3, entry 1 is pin 4.
    QStringList texts;
    auto *table = function->findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, 1) ? table->item(row, 1)->text() : QString());
    return texts;
}

// The choice lists of the definition files carry their texts per language: while this lives the
// editors show those of English.
struct EnglishChoices {
    // Changes the default locale of the whole process, which applies to QLocale objects created
    // afterwards. The tests therefore create this guard before the TransferPage.
    EnglishChoices() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Goes back to the C locale rather than to the one found at construction, so two of these
    // guards must not be nested.
    ~EnglishChoices() { QLocale::setDefault(QLocale::c()); }
    // Copying is ruled out because destroying the copy would reset the locale while the original
    // is still in use.
    EnglishChoices(const EnglishChoices &) = delete;
    EnglishChoices &operator=(const EnglishChoices &) = delete;
};

// Fields that go through the editors set off their defaults, the functions as the parts list
// ("dual", "interlock", "muting", "edm", "slave", "udp") gives them, in a combination the model
// accepts.
void fillRecord(SafetyData::SafetySensorSettings &s, int model, const QStringList &parts)
{
    // Besides the parts named above, "tcp", "encoder" and "sequence" are understood as well. A
    // part that is left out keeps its function off, so one function serves all the rows of a round
    // trip.
    GeneralSetting *general = s.generalSetting();
    general->setProductID(QStringLiteral("Line 7 gate"));
    general->setUserName(QStringLiteral("Installer"));
    general->setSlaveAddress(0x2A);
    // Date and version are set to values that collecting must replace. They are left out of the
    // field comparison and checked on their own, so a stamp that failed to be written would show
    // up as one of these.
    general->setDate(QStringLiteral("2001/02/03"));
    general->setAppVersion(QStringLiteral("Ver_0.0.1:Rev_1"));
    IPAddressSetting *address = s.ipAddressSetting();
    address->setIpAddress(QStringLiteral("10.1.2.3"));
    address->setSubnetMask(QStringLiteral("255.255.0.0"));
    address->setDefaultGateway(QStringLiteral("10.1.0.1"));
    if (parts.contains(QLatin1String("tcp")))
        address->setTCPReTransmissonTime(250);
    // Two active areas leave room for the laser-off area number 2 below; the area settings have to
    // fit together for the editors to return them unchanged.
    SensingSetting *sensing = s.sensingSetting();
    sensing->setActiveAreas(2);
    sensing->setAreaInputDelay(1);
    s.laserOffModeSetting()->setEnabled(true);
    s.laserOffModeSetting()->setAreaNumber(2);
    s.nanoSegDisplaySetting()->setEnabled(true);
    s.referenceMonitorSetting()->setEnabled(true);
    s.referenceMonitorSetting()->setTolerance(200);
    const bool dual = parts.contains(QLatin1String("dual"));
    s.auxiliarySetting()->setDualProtectionEnabled(dual);
    // Number of protections to fill: five for the MZC whatever "dual" says, otherwise two with
    // dual protection and one without. Filling more than the page shows would fail the round trip,
    // since a hidden protection's muting is collected as off.
    const int protections = model == SensorTypeInformation::MZC ? 5 : dual ? 2 : 1;
    for (int i = 0; i < protections; ++i) {
        if (parts.contains(QLatin1String("interlock"))) {
            InterlockSetting *interlock = s.interlockSetting(ProtectionType(i));
            interlock->setEnabled(true);
            // The delay differs for each protection, 1 to 5 on the MZC, so entries that got
            // swapped or written to the wrong protection are noticed.
            interlock->setDelay(i + 1);
        }
        if (parts.contains(QLatin1String("muting"))) {
            MutingSetting *muting = s.mutingSetting(ProtectionType(i));
            muting->setEnabled(true);
        }
    }
    if (parts.contains(QLatin1String("edm"))) {
        // EDM exists for two protections at most, so its loop has a limit of its own and does not
        // use the count above. The delays are numbered in the same way, 1 and 2.
        for (int i = 0; i < (dual ? 2 : 1); ++i) {
            s.edmSetting(ProtectionType(i))->setEnabled(true);
            s.edmSetting(ProtectionType(i))->setOnDelay(i + 1);
            s.edmSetting(ProtectionType(i))->setOffDelay(i + 1);
        }
    }
    if (parts.contains(QLatin1String("slave"))) {
        MasterSlaveSetting *masterSlave = s.masterSlaveSetting();
        masterSlave->setEnabled(true);
        // Describes the second of two slaves, which does not use its own outputs. Device and count
        // must agree: device 2 needs a slave count of at least 2.
        masterSlave->setCurrentDevice(2);
        masterSlave->setSlaveCount(2);
        masterSlave->setSlaveOutputsUsed(false);
    }
    if (parts.contains(QLatin1String("udp"))) {
        UdpCommunicationSetting *udp = s.udpCommunicationSetting();
        udp->setEnabled(true);
        udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
        udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceIntensity_AR04);
        udp->setInterval(7);
        udp->setIpAddress(QStringLiteral("10.1.2.50"));
        udp->setPortNumber(5005);
    }
    // Only the switch depends on the parts list; pulses, tolerances, terminals and patterns are
    // set in any case. The round trip thereby also checks that these values survive in the page
    // while the encoder function is off.
    EncoderInputSetting *encoder = s.encoderInputSetting();
    encoder->setEnabled(parts.contains(QLatin1String("encoder")));
    encoder->setEncoderPulse({100, 200});
    encoder->setErrorTolerance(4);
    encoder->setErrorTolerance34(6);
    encoder->setRightSide(1);
    encoder->setEncoder3Tarminal(2);
    encoder->setEncoder4Tarminal(3);
    encoder->setBaseLine(1);
    QVector<EncoderPatternSetting> patterns;
    patterns << EncoderPatternSetting(nullptr, StaticInput, 3) << EncoderPatternSetting(nullptr, EncoderInput, 1);
    encoder->setPatterns(patterns);
    AreaSequenceSetting *sequence = s.areaSequenceSetting();
    sequence->setEnabled(parts.contains(QLatin1String("sequence")));
    // As with the encoder, the rows are filled even when the sequence is off. They have
    // destination lists of different lengths, {2, 3} for area 1 and {1} for area 2, so both the
    // order and the length of a list are tested.
    QVector<AreaSequenceDestination> rows;
    rows << AreaSequenceDestination(nullptr, 1, {2, 3}) << AreaSequenceDestination(nullptr, 2, {1});
    sequence->setDestination(rows);
}

// "1,2,3": a list of numbers compared and shown as one text.
template <typename List>
QString numbersText(const List &numbers)
{
    // Turns a list into a text because a QVariant holding a list of numbers has no readable
    // toString(). {100, 200} becomes "100,200", and an empty list becomes an empty text, so two
    // empty lists compare equal.
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

// Field by field, as "name: expected != actual".
QStringList differences(const SafetyData::SafetySensorSettings &a, const SafetyData::SafetySensorSettings &b, int model)
{
    // The findings are gathered and not reported one at a time, so a failing test names every
    // deviating field at once. An empty result means equal in the fields listed here; date,
    // application version, password and the warning switches are not among them.
    QStringList out;
    // Taking QVariants lets one helper compare texts, numbers and switches. Enumerations are cast
    // to int by the callers so that they convert to a QVariant and appear as numbers in the
    // message.
    auto check = [&out](const char *name, const QVariant &x, const QVariant &y) {
        if (x != y)
            out << QStringLiteral("%1: %2 != %3").arg(QLatin1String(name), x.toString(), y.toString());
    };
    check("product", a.generalSetting()->productID(), b.generalSetting()->productID());
    check("user", a.generalSetting()->userName(), b.generalSetting()->userName());
    check("fsoe", a.generalSetting()->slaveAddress(), b.generalSetting()->slaveAddress());
    check("ip", a.ipAddressSetting()->ipAddress(), b.ipAddressSetting()->ipAddress());
    check("mask", a.ipAddressSetting()->subnetMask(), b.ipAddressSetting()->subnetMask());
    check("gateway", a.ipAddressSetting()->defaultGateway(), b.ipAddressSetting()->defaultGateway());
    check("tcp", a.ipAddressSetting()->tcpReTransmissonTime(), b.ipAddressSetting()->tcpReTransmissonTime());
    check("width", a.sensingSetting()->minimumDetectionWidth(), b.sensingSetting()->minimumDetectionWidth());
    check("areas", a.sensingSetting()->activeAreas(), b.sensingSetting()->activeAreas());
    check("delay", a.sensingSetting()->areaInputDelay(), b.sensingSetting()->areaInputDelay());
    check("laser", a.laserOffModeSetting()->enabled(), b.laserOffModeSetting()->enabled());
    check("laser area", a.laserOffModeSetting()->areaNumber(), b.laserOffModeSetting()->areaNumber());
    check("upside down", a.nanoSegDisplaySetting()->enabled(), b.nanoSegDisplaySetting()->enabled());
    check("reference", a.referenceMonitorSetting()->enabled(), b.referenceMonitorSetting()->enabled());
    check("tolerance", a.referenceMonitorSetting()->tolerance(), b.referenceMonitorSetting()->tolerance());
    check("dual", a.auxiliarySetting()->dualProtectionEnabled(), b.auxiliarySetting()->dualProtectionEnabled());
    // Covers all five protections for every model, so a value that turns up in a protection the
    // model does not show is found as well. The number in the name counts from 0: "interlock 2" is
    // Protection3.
    for (int i = 0; i < 5; ++i) {
        const InterlockSetting *x = a.interlockSetting(ProtectionType(i));
        const InterlockSetting *y = b.interlockSetting(ProtectionType(i));
        const QByteArray n = QByteArray::number(i);
        check(("interlock " + n).constData(), x->enabled(), y->enabled());
        check(("restart " + n).constData(), int(x->startRestartMode()), int(y->startRestartMode()));
        check(("interlock delay " + n).constData(), x->delay(), y->delay());
        const MutingSetting *m = a.mutingSetting(ProtectionType(i));
        const MutingSetting *k = b.mutingSetting(ProtectionType(i));
        check(("muting " + n).constData(), m->enabled(), k->enabled());
        check(("sequence " + n).constData(), m->inputSequence(), k->inputSequence());
        check(("difference " + n).constData(), m->inputTimeDifference(), k->inputTimeDifference());
        check(("muting period " + n).constData(), m->maximumMutingPeriod(), k->maximumMutingPeriod());
        check(("override period " + n).constData(), m->maximumOverridePeriod(), k->maximumOverridePeriod());
    }
    // Two rounds, as EDM settings are filled for the first two protections only.
    for (int i = 0; i < 2; ++i) {
        check("edm", a.edmSetting(ProtectionType(i))->enabled(), b.edmSetting(ProtectionType(i))->enabled());
        check("edm on", a.edmSetting(ProtectionType(i))->onDelay(), b.edmSetting(ProtectionType(i))->onDelay());
        check("edm off", a.edmSetting(ProtectionType(i))->offDelay(), b.edmSetting(ProtectionType(i))->offDelay());
    }
    check("master slave", a.masterSlaveSetting()->enabled(), b.masterSlaveSetting()->enabled());
    check("device", a.masterSlaveSetting()->currentDevice(), b.masterSlaveSetting()->currentDevice());
    check("slaves", a.masterSlaveSetting()->slaveCount(), b.masterSlaveSetting()->slaveCount());
    check("own outputs", a.masterSlaveSetting()->slaveOutputsUsed(), b.masterSlaveSetting()->slaveOutputsUsed());
    // Mode and data are compared as numbers, the other UDP fields as they are. For a model without
    // UDP the expected side holds the defaults, so these lines also catch settings that slip
    // through.
    const UdpCommunicationSetting *u = a.udpCommunicationSetting();
    const UdpCommunicationSetting *v = b.udpCommunicationSetting();
    check("udp", u->enabled(), v->enabled());
    check("udp mode", int(u->communicationMode()), int(v->communicationMode()));
    check("udp data", int(u->communicationData()), int(v->communicationData()));
    check("udp interval", u->interval(), v->interval());
    check("udp ip", u->ipAddress(), v->ipAddress());
    check("udp port", u->portNumber(), v->portNumber());
    const EncoderInputSetting *e = a.encoderInputSetting();
    const EncoderInputSetting *f = b.encoderInputSetting();
    check("encoder", e->enabled(), f->enabled());
    check("pulses", numbersText(e->encoderPulse()), numbersText(f->encoderPulse()));
    check("error tolerance", e->errorTolerance(), f->errorTolerance());
    check("error tolerance 34", e->errorTolerance34(), f->errorTolerance34());
    check("right side", e->rightSide(), f->rightSide());
    check("terminal 3", e->encoder3Tarminal(), f->encoder3Tarminal());
    check("terminal 4", e->encoder4Tarminal(), f->encoder4Tarminal());
    check("base line", e->baseLine(), f->baseLine());
    check("input E", e->inputEEnabled(), f->inputEEnabled());
    // The patterns are compared as a whole, so a deviation reads "patterns: false != true" without
    // saying which pattern it is.
    check("patterns", e->patterns() == f->patterns(), true);
    check("area sequence", a.areaSequenceSetting()->enabled(), b.areaSequenceSetting()->enabled());
    const QVector<AreaSequenceDestination> r = a.areaSequenceSetting()->destination();
    const QVector<AreaSequenceDestination> t = b.areaSequenceSetting()->destination();
    // The number of rows is checked by itself and the loop then stays within the shorter list.
    // With 2 rows against 3 the result names "rows: 2 != 3" and still compares the first two.
    check("rows", r.size(), t.size());
    for (int i = 0; i < qMin(r.size(), t.size()); ++i) {
        check("row area", r.at(i).areaId(), t.at(i).areaId());
        check("row destinations", numbersText(r.at(i).destination()), numbersText(t.at(i).destination()));
    }
    Q_UNUSED(model)
    return out;
}

} // namespace

// Takes settings through the whole page instead of testing single editors, because much of what is
// checked here depends on model, version and the way the functions exclude each other. Each test
// builds a page of its own, so edits do not carry over; what the tests share is the PluginsManager
// and the default locale.
class TestSensorEditionTransfer : public QObject
{
    Q_OBJECT

private slots:
    // Runs once after the last test, when the pages that used the manager are gone.
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    // The rows spread the functions over several configurations, since they cannot all be on
    // together: interlock and muting, for example, do not meet in one row. "dual" doubles the
    // protections for RV and RVA, while the MZC rows fill five without it.
    void roundTrip_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("parts");
        const int rv = SensorTypeInformation::RV;
        const int mzc = SensorTypeInformation::MZC;
        const int rva = SensorTypeInformation::RVA;
        QTest::newRow("RV 2.4, dual: interlock, EDM") << rv << 7 << QStringList{"dual", "interlock", "edm"};
        QTest::newRow("RV 2.4, dual: muting, area sequence") << rv << 7 << QStringList{"dual", "muting", "sequence"};
        QTest::newRow("RV 2.4: encoder") << rv << 7 << QStringList{"encoder"};
        QTest::newRow("RVA: slave 2") << rva << 2 << QStringList{"slave"};
        QTest::newRow("MZC: five interlocks, UDP") << mzc << 1 << QStringList{"interlock", "udp"};
        QTest::newRow("MZC: five mutings") << mzc << 1 << QStringList{"muting"};
        QTest::newRow("RVA, dual: interlock, EDM, TCP") << rva << 2 << QStringList{"dual", "interlock", "edm", "tcp"};
    }

    // A record through the editors and back: every field as it went in, but the stamps.
    void roundTrip()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, parts);
        TransferPage page(model, version);
        if (parts.contains(QLatin1String("slave"))) {
            // A master/slave block offering two slaves.
            page.hub->updateSensorSettingsModel(QJsonDocument::fromJson(R"([{"widget_name": "master_slave", "enable": true,
                "current_device": {"widget_type": "ComboBox", "default_value": 0, "values": [{"value": 0, "title": "Master"},
                    {"value": 1, "title": "Slave 1"}, {"value": 2, "title": "Slave 2"}]},
                "slave_count": {"widget_type": "combobox", "default_value": 1,
                    "values": [{"value": 1, "title": "1"}, {"value": 2, "title": "2"}, {"value": 3, "title": "3"}]},
                "use_ossd_outputs": {"widget_type": "checkbox"}}])").array());
        }
        // This record goes into the page, and a second one filled in the same way serves as the
        // expectation. If the page altered the record it was given, the comparison would still be
        // made against the untouched values.
        SafetyData::SafetySensorSettings record;
        fillRecord(record, model, parts);
        page.hub->applySettingsToWidgets(&record);
        // The record comes back as a pointer to something the page provides; the tests read it
        // while the page exists and do not delete it.
        SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        SafetyData::SafetySensorSettings expected;
        fillRecord(expected, model, parts);
        // What the model keeps at its defaults.
        const SafetyData::SafetySensorSettings defaults;
        // A slave switches areas as its master does: the Function page offers it no input delay.
        if (parts.contains(QLatin1String("slave")))
            expected.sensingSetting()->setAreaInputDelay(defaults.sensingSetting()->areaInputDelay());
        // A model without a function must return that function's defaults, whatever the record
        // said. The present MZC rows ask for neither "edm" nor "slave", so this block takes effect
        // once a row does.
        if (model == SensorTypeInformation::MZC) {
            for (int i = 0; i < 2; ++i) {
                EDMSetting *edm = expected.edmSetting(ProtectionType(i));
                const EDMSetting *plain = defaults.edmSetting(ProtectionType(i));
                edm->setEnabled(plain->enabled());
                edm->setOnDelay(plain->onDelay());
                edm->setOffDelay(plain->offDelay());
            }
            MasterSlaveSetting *masterSlave = expected.masterSlaveSetting();
            masterSlave->setEnabled(defaults.masterSlaveSetting()->enabled());
            masterSlave->setCurrentDevice(defaults.masterSlaveSetting()->currentDevice());
            masterSlave->setSlaveCount(defaults.masterSlaveSetting()->slaveCount());
            masterSlave->setSlaveOutputsUsed(defaults.masterSlaveSetting()->slaveOutputsUsed());
        } else {
            UdpCommunicationSetting *udp = expected.udpCommunicationSetting();
            // The counterpart for RV and RVA: UDP communication belongs to the MZC, so its fields
            // are expected at their defaults on the other models.
            const UdpCommunicationSetting *plain = defaults.udpCommunicationSetting();
            udp->setEnabled(plain->enabled());
            udp->setCommunicationMode(plain->communicationMode());
            udp->setCommunicationData(plain->communicationData());
            udp->setInterval(plain->interval());
            udp->setIpAddress(plain->ipAddress());
            udp->setPortNumber(plain->portNumber());
        }
        // Loading is no edit.
        QVERIFY(!page.hub->isEditorDirty());
        // The expected record comes first, so in a message such as "areas: 2 != 1" the left number
        // is the one that went in and the right one is what the page returned.
        const QStringList diff = differences(expected, *collected, model);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
        // The stamps: today, this application's version, no password.
        QCOMPARE(collected->generalSetting()->date(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        // The version is written out as a literal here and in stampsWin, so a new application
        // version means changing both tests.
        QCOMPARE(collected->generalSetting()->appVersion(), QStringLiteral("Ver_3.1.0:Rev_2663"));
        // Neither the record nor the page was given a password in this test. stampsWin covers the
        // case where both have one.
        QVERIFY(collected->generalSetting()->password().isEmpty());
    }

    void masterSlaveOfAVersionWithoutIt_data()
    {
        QTest::addColumn<int>("version");
        // The RV versions whose Function page offers no master/slave function.
        QTest::newRow("RV 0.1") << 0;
        QTest::newRow("RV 0.2") << 1;
        QTest::newRow("RV 0.2.X") << 2;
    }

    // A firmware version without master/slave gets the master/slave record's defaults: one
    // slave, this device the master, its own outputs used.
    void masterSlaveOfAVersionWithoutIt()
    {
        QFETCH(int, version);
        const EnglishChoices english;
        TransferPage page(SensorTypeInformation::RV, version);
        SafetyData::SafetySensorSettings record;
        // One setting is moved off its default, so that the last check can tell a page that was
        // really read from a record that merely kept its defaults.
        record.interlockSetting(Protection1)->setEnabled(true);
        page.hub->applySettingsToWidgets(&record);
        const SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        const MasterSlaveSetting *masterSlave = collected->masterSlaveSetting();
        // The expected values are written out and not taken from a fresh record. That way a change
        // of the record's own defaults fails here as well, since they are what such a scanner is
        // given.
        QCOMPARE(masterSlave->enabled(), false);
        QCOMPARE(masterSlave->currentDevice(), 0);
        QCOMPARE(masterSlave->slaveCount(), 1);
        QCOMPARE(masterSlave->slaveOutputsUsed(), true);
        QCOMPARE(masterSlave->rvCompatibleModeEnabled(), false);
        // The rest still comes from the pages.
        QCOMPARE(collected->interlockSetting(Protection1)->enabled(), true);
    }

    // Two cases in which the collected record deliberately differs from the one put in: the
    // laser-off area falls back to 0 when the mode is off, and the two warning switches follow
    // dual protection instead of the record.
    void collectedQuirks_data()
    {
        QTest::addColumn<bool>("laserOff");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<int>("laserArea");
        QTest::addColumn<bool>("warnings");
        // The area number counts from 0, so 2 in the record is area 3 in the editor. The warnings
        // go in switched on here and are expected off, because dual protection is on.
        QTest::newRow("laser-off area 3 (editor), dual") << true << true << 2 << false;
        QTest::newRow("laser-off off, single") << false << false << 0 << true;
    }

    void collectedQuirks()
    {
        QFETCH(bool, laserOff);
        QFETCH(bool, dual);
        QFETCH(int, laserArea);
        QFETCH(bool, warnings);
        TransferPage page(SensorTypeInformation::RV, 7);
        SafetyData::SafetySensorSettings record;
        record.laserOffModeSetting()->setEnabled(laserOff);
        // With the mode off the record still carries area 4, and 0 is expected back. A page that
        // simply passed the number on would return 4 and fail.
        record.laserOffModeSetting()->setAreaNumber(laserOff ? 2 : 4);
        record.auxiliarySetting()->setDualProtectionEnabled(dual);
        // The warnings go in equal to dual and must come out as its opposite: on becomes off with
        // dual protection, off becomes on without it. This shows that the collected switches come
        // from the protection mode.
        record.auxiliarySetting()->setWarning1Enabled(dual);
        record.auxiliarySetting()->setWarning2Enabled(dual);
        page.hub->applySettingsToWidgets(&record);
        SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        QCOMPARE(collected->laserOffModeSetting()->enabled(), laserOff);
        QCOMPARE(collected->laserOffModeSetting()->areaNumber(), laserArea);
        QCOMPARE(collected->auxiliarySetting()->dualProtectionEnabled(), dual);
        QCOMPARE(collected->auxiliarySetting()->warning1Enabled(), warnings);
        QCOMPARE(collected->auxiliarySetting()->warning2Enabled(), warnings);
    }

    void mutingOfAHiddenProtectionStaysOff_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("dual");
        QTest::newRow("RV 2.4, single protection") << int(SensorTypeInformation::RV) << 7 << false;
        QTest::newRow("RVA 1.1, single protection") << int(SensorTypeInformation::RVA) << 2 << false;
        QTest::newRow("RV 2.4, dual protection") << int(SensorTypeInformation::RV) << 7 << true;
    }

    // A configuration with muting on for protections 1 and 2: without dual protection the
    // Function page shows protection 1 only, and protection 2's muting is collected off, as the
    // page and the report show it; with dual protection both stay on.
    void mutingOfAHiddenProtectionStaysOff()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(bool, dual);
        TransferPage page(model, version);
        SafetyData::SafetySensorSettings record;
        record.auxiliarySetting()->setDualProtectionEnabled(dual);
        // The general muting switch is set along with the protections' own, so protection 2 is not
        // collected as off merely because muting as a whole was off.
        record.auxiliarySetting()->setMutingEnabled(true);
        for (ProtectionType type : {Protection1, Protection2})
            record.mutingSetting(type)->setEnabled(true);
        page.hub->applySettingsToWidgets(&record);
        const SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        QCOMPARE(collected->mutingSetting(Protection1)->enabled(), true);
        // Expecting exactly the value of dual covers both directions: a hidden protection 2 must
        // be off, and a visible one must keep the muting it was loaded with.
        QCOMPARE(collected->mutingSetting(Protection2)->enabled(), dual);
    }

    // Collecting stamps today's date, this version and the password the scanner reported at
    // login whatever the General page and the record put into the page were given: the
    // configuration a save writes carries that password.
    void stampsWin()
    {
        TransferPage page(SensorTypeInformation::RV, 7);
        SafetyData::SafetySensorSettings record;
        record.generalSetting()->setDate(QStringLiteral("1999/12/31"));
        record.generalSetting()->setPassword(QStringLiteral("24681357"));
        // Date and password are given to the page before the record is applied, and the record has
        // a different password. Applying it must therefore leave the page's own password in force.
        page.hub->setDate(QStringLiteral("1999/12/31"));
        page.hub->setPassword(QStringLiteral("13572468"));
        page.hub->applySettingsToWidgets(&record);
        SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        QCOMPARE(collected->generalSetting()->date(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        QCOMPARE(collected->generalSetting()->appVersion(), QStringLiteral("Ver_3.1.0:Rev_2663"));
        // The static function and the collected record have to agree, which ties the stamp to the
        // version that the rest of the program can ask for.
        QCOMPARE(GeneralSetting::currentAppVersion(), QStringLiteral("Ver_3.1.0:Rev_2663"));
        QCOMPARE(collected->generalSetting()->password(), QStringLiteral("13572468"));
    }

    // Checks that reloading returns an edited page to its initial settings. A second page, given a
    // freshly initialised record, supplies the comparison, because values that have passed through
    // the editors can differ from those of a plain record.
    void reloadEqualsAFreshRecord()
    {
        TransferPage edited(SensorTypeInformation::RV, 7);
        SafetyData::SafetySensorSettings record;
        fillRecord(record, SensorTypeInformation::RV, {"dual", "interlock", "edm"});
        edited.hub->applySettingsToWidgets(&record);
        edited.hub->reloadSettingsToWidgets();
        // Makes sure that the reload changed something. If the filled record were still in the
        // page there would be no differences, and the comparison below would be judging a page
        // that had not been reset.
        const QStringList diffEdited = differences(record, *edited.hub->collectSettingsFromWidgets(), 0);
        QVERIFY(!diffEdited.isEmpty());

        SafetyData::SafetySensorSettings fresh;
        fresh.init();
        // A copy, which keeps the collected values independent of the page they came from while
        // the second page is set up and read.
        SafetyData::SafetySensorSettings reloaded(*edited.hub->collectSettingsFromWidgets());
        TransferPage other(SensorTypeInformation::RV, 7);
        other.hub->applySettingsToWidgets(&fresh);
        const QStringList diff = differences(*other.hub->collectSettingsFromWidgets(), reloaded, 0);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
    }

    // The expected counts follow the largest of three numbers: the regions, the highest enabled
    // interlock and the highest enabled muting, kept between 1 and 5. With 1 region and mutings 2
    // and 5 on, the result is 5.
    void singleModelProtectionCount_data()
    {
        QTest::addColumn<int>("regions");
        QTest::addColumn<QList<bool>>("interlocks");
        QTest::addColumn<QList<bool>>("mutings");
        QTest::addColumn<int>("count");
        const QList<bool> none = {false, false, false, false, false};
        QTest::newRow("no interlock or muting") << 0 << none << none << 1;
        QTest::newRow("interlock 3 enabled") << 0 << QList<bool>{false, false, true, false, false} << none << 3;
        QTest::newRow("muting 2 and 5 enabled") << 1 << none << QList<bool>{false, true, false, false, true} << 5;
        // More than one region needs as many protections as there are regions, even with no
        // interlock or muting switched on.
        QTest::newRow("3 regions in one area") << 3 << none << none << 3;
        // Seven regions give 5, because the page has no more than five protections to show.
        QTest::newRow("regions past the page") << 7 << none << none << 5;
        // The lists may hold fewer than five entries, or none; a missing entry counts as switched
        // off.
        QTest::newRow("shorter lists") << 0 << QList<bool>{true} << QList<bool>{} << 1;
    }

    void singleModelProtectionCount()
    {
        QFETCH(int, regions);
        QFETCH(QList<bool>, interlocks);
        QFETCH(QList<bool>, mutings);
        QFETCH(int, count);
        // The function is static and works on its arguments alone, so no page has to be built for
        // it.
        QCOMPARE(SensorEditionWidget::singleModelProtectionCount(regions, interlocks, mutings), count);
    }

    void edmOfferedWhereTheScannerTakesIt_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("offered");
        const int rv = SensorTypeInformation::RV;
        // All RV versions from 0 to 8 offer EDM, so they come from a loop. addRow formats the
        // version into the name, which keeps the rows apart in the test output.
        for (int version = 0; version <= 8; ++version)
            QTest::addRow("RV %d", version) << rv << version << true;
        QTest::newRow("RVA 1") << int(SensorTypeInformation::RVA) << 1 << true;
        QTest::newRow("RVA 2") << int(SensorTypeInformation::RVA) << 2 << true;
        QTest::newRow("MZC") << int(SensorTypeInformation::MZC) << 1 << false;
    }

    // EDM is offered on the Function step exactly where the scanner takes it, and what is
    // switched on there is what the collected settings carry.
    void edmOfferedWhereTheScannerTakesIt()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(bool, offered);
        TransferPage page(model, version);
        FunctionSelector *function = page.showFunctionStep();
        QVERIFY(function);
        QVERIFY(function->isVisible());
        auto *check = function->findChild<QCheckBox *>(QStringLiteral("edmCheck"));
        auto *button = function->findChild<QToolButton *>(QStringLiteral("edmButton"));
        // Check box and button are looked at separately, as one left visible without the other
        // would offer a function that cannot be used, or a page that cannot be reached.
        QCOMPARE(check->isVisible(), offered);
        QCOMPARE(button->isVisible(), offered);
        // A model without EDM ends here, since there is nothing to click; the remaining checks are
        // for the models that have it.
        if (!offered)
            return;
        clickFunction(function, "edmCheck");
        QVERIFY(check->isChecked());
        // Switching EDM on has to assign a pin too. The table is read as the user sees it, by the
        // signal name in its second column.
        QVERIFY(pinTexts(function).contains(QStringLiteral("EDM1")));
        const SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        QVERIFY(collected->edmSetting(Protection1)->enabled());
    }

    // An EDM switched on for an RV goes off, pins included, when the page turns to the MZC.
    void switchingToTheMzcTakesEdmOff()
    {
        TransferPage page(SensorTypeInformation::RV, 7);
        FunctionSelector *function = page.showFunctionStep();
        QVERIFY(function);
        clickFunction(function, "edmCheck");
        auto *check = function->findChild<QCheckBox *>(QStringLiteral("edmCheck"));
        QVERIFY(check->isChecked());
        // Repeats the steps of the TransferPage constructor on a page that already exists: manager
        // first, then the page's version, then the new setting model. This is how one page goes
        // from one scanner model to another.
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::MZC, 1);
        page.hub->setVersionType(1, SensorTypeInformation::MZC);
        page.hub->updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
        QVERIFY(!check->isVisible());
        // Being hidden is not enough. A check box that stayed ticked out of sight would still
        // count as switched on, so the box, the page's own answer and the pin table are each
        // checked.
        QVERIFY(!check->isChecked());
        QVERIFY(!function->isEDMChecked(Protection1));
        const QStringList pins = pinTexts(function);
        QVERIFY2(!pins.contains(QStringLiteral("EDM1")), qPrintable(pins.join(QLatin1Char(','))));
    }

    void startRestartChoicesReachTheScanner_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("choices");
        // Per choice, the start/restart fields of protection 1's entry in the interlock block.
        QTest::addColumn<QByteArrayList>("fields");
        // Length in characters of the part at the end of the block that starts with protection 1's
        // entry. It depends on the model: 12 for the RV versions here, 64 for the MZC.
        QTest::addColumn<int>("blockLength");
        // Versions whose interlock entry holds one start/restart flag: 00 restarts by itself,
        // 01 waits for a reset on start and restart.
        for (int version = 0; version <= 6; ++version)
            QTest::addRow("RV %d", version) << int(SensorTypeInformation::RV) << version
                                            << QStringList{"Manual / Auto", "Manual / Manual"}
                                            << QByteArrayList{"00", "01"} << 12;
        // Two flags of its own, start and restart.
        QTest::newRow("MZC") << int(SensorTypeInformation::MZC) << 1
                             << QStringList{"Manual / Auto", "Manual / Manual", "Auto / Auto"}
                             << QByteArrayList{"0100", "0101", "0000"} << 64;
    }

    // Every start/restart mode the Interlock page offers goes to the scanner as itself.
    void startRestartChoicesReachTheScanner()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(QStringList, choices);
        QFETCH(QByteArrayList, fields);
        QFETCH(int, blockLength);
        const EnglishChoices english;
        TransferPage page(model, version);
        FunctionSelector *function = page.showFunctionStep();
        QVERIFY(function);
        // Switches the interlock on first and then opens its page with the button, since the
        // start/restart choice is only on screen there.
        clickFunction(function, "interlockCheck");
        QTest::mouseClick(function->findChild<QToolButton *>(QStringLiteral("interlockButton")), Qt::LeftButton);
        auto *restart = function->findChild<QWidget *>(QStringLiteral("restartWidget1"))->findChild<QComboBox *>();
        QVERIFY(restart);
        QVERIFY(restart->isVisible());
        QStringList offered;
        for (int i = 0; i < restart->count(); ++i)
            offered << restart->itemText(i);
        // The texts must match in number and in order. The loop below relies on this when it uses
        // one index for both the choice and the expected field.
        QCOMPARE(offered, choices);

        auto sensorModel = SensorTypeInformation::SensorModel(model);
        std::unique_ptr<SafetyCommandGenerator> generator(
            SafetyCommandGeneratorFactory().createGenerator(version, sensorModel, nullptr));
        QVERIFY(generator);
        // Home selects the first choice whatever was selected before. From there one press of Down
        // per round visits the choices in order, and the first round needs none.
        QTest::keyClick(restart, Qt::Key_Home);
        for (int i = 0; i < choices.size(); ++i) {
            if (i > 0)
                QTest::keyClick(restart, Qt::Key_Down);
            // Guards against a key press that did not arrive; otherwise the block would be
            // compared with the field of the wrong choice.
            QCOMPARE(restart->currentText(), choices.at(i));
            SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
            QVERIFY(collected->interlockSetting(Protection1)->enabled());
            const QByteArray block = generator->writeSettingCommand(SafetyCommandGenerator::Interlock, collected,
                                                                    SafetyCommandGenerator::AreaList(), false);
            // right() returns the whole array when it is shorter than asked for, and the entry
            // would then begin at the wrong place. The length is therefore checked first.
            QVERIFY(block.size() >= blockLength);
            // Protection 1's entry opens the block's data with its enable flag 01.
            const QByteArray entry = block.right(blockLength);
            QCOMPARE(entry.left(2), QByteArray("01"));
            // The fields follow the two characters of the enable flag. For the MZC's "Manual /
            // Auto" the entry begins with 01 and then 0100, start flag 01 and restart flag 00; an
            // RV entry has just the one flag of two characters here.
            QCOMPARE(entry.mid(2, fields.at(i).size()), fields.at(i));
        }
    }

    void autoRestartOfAnEarlierFileShowsWhatTheScannerTakes_data()
    {
        // The same versions, 0 to 6, whose interlock page offers only the two manual starts in
        // startRestartChoicesReachTheScanner.
        QTest::addColumn<int>("version");
        for (int version = 0; version <= 6; ++version)
            QTest::addRow("RV %d", version) << version;
    }

    // A file that holds Auto / Auto for a firmware without it opens as Manual / Manual, the
    // mode such a scanner has been given for it, and is collected so.
    void autoRestartOfAnEarlierFileShowsWhatTheScannerTakes()
    {
        QFETCH(int, version);
        const EnglishChoices english;
        TransferPage page(SensorTypeInformation::RV, version);
        SafetyData::SafetySensorSettings record;
        record.interlockSetting(Protection1)->setEnabled(true);
        // Mode 2 is Auto / Auto, the third choice, which the list of these versions does not have.
        // It must come out as 1, Manual / Manual, both on the page and in the collected record.
        record.interlockSetting(Protection1)->setStartRestartMode(InterlockSetting::SRMode(2));
        page.hub->applySettingsToWidgets(&record);
        FunctionSelector *function = page.showFunctionStep();
        QVERIFY(function);
        auto *restart = function->findChild<QWidget *>(QStringLiteral("restartWidget1"))->findChild<QComboBox *>();
        QVERIFY(restart);
        // The text is checked as well as the collected number, so the user sees the same mode that
        // will be sent and does not meet an empty choice.
        QCOMPARE(restart->currentText(), QStringLiteral("Manual / Manual"));
        const SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        QCOMPARE(int(collected->interlockSetting(Protection1)->startRestartMode()), 1);
    }

    void communicationErrorRestartReachesTheScanner_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        // The firmware with the communication-error setting of master/slave operation. Its
        // extension of an interlock entry holds one restart flag: 00 restarts by itself, 01 waits
        // for a reset.
        QTest::newRow("RV 2.4") << int(SensorTypeInformation::RV) << 7;
        QTest::newRow("RV 2.4 low-cost") << int(SensorTypeInformation::RV) << 8;
        QTest::newRow("RVA 1.0") << int(SensorTypeInformation::RVA) << 1;
        QTest::newRow("RVA 1.1") << int(SensorTypeInformation::RVA) << 2;
    }

    // The restart modes after a communication error that the Interlock page offers are those the
    // scanner's flag tells apart, each goes to the scanner as itself, and a file holding Auto /
    // Auto shows the Manual / Manual such a scanner was given for it.
    void communicationErrorRestartReachesTheScanner()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        const EnglishChoices english;
        TransferPage page(model, version);
        SafetyData::SafetySensorSettings record;
        // The communication-error group belongs to master/slave operation, so that function is
        // switched on in the record along with the interlock. All of it is loaded in one go, and
        // the test needs no clicks on function boxes.
        record.masterSlaveSetting()->setEnabled(true);
        InterlockSetting *interlock = record.interlockSetting(Protection1);
        interlock->setEnabled(true);
        interlock->setCommunicationError(true);
        // As with the ordinary start/restart mode, 2 stands for Auto / Auto. The scanner's single
        // flag cannot express it, so the page is expected to show the second choice.
        interlock->setCommErrRestartMode(2);
        page.hub->applySettingsToWidgets(&record);
        FunctionSelector *function = page.showFunctionStep();
        QVERIFY(function);
        QTest::mouseClick(function->findChild<QToolButton *>(QStringLiteral("interlockButton")), Qt::LeftButton);
        auto *group = function->findChild<QGroupBox *>(QStringLiteral("commError1Widget"));
        QVERIFY(group);
        QVERIFY(group->isVisible());
        // The group is ticked by the loaded record, which shows that the setting itself arrived
        // and not just the mode inside it.
        QVERIFY(group->isChecked());
        auto *restart = function->findChild<QWidget *>(QStringLiteral("commError1Restart"))->findChild<QComboBox *>();
        QVERIFY(restart);
        QStringList offered;
        for (int i = 0; i < restart->count(); ++i)
            offered << restart->itemText(i);
        // The parentheses around the list are needed because the preprocessor would otherwise
        // split the macro's arguments at the comma between the braces.
        QCOMPARE(offered, (QStringList{"Manual / Auto", "Manual / Manual"}));
        QCOMPARE(restart->currentText(), QStringLiteral("Manual / Manual"));

        auto sensorModel = SensorTypeInformation::SensorModel(model);
        std::unique_ptr<SafetyCommandGenerator> generator(
            SafetyCommandGeneratorFactory().createGenerator(version, sensorModel, nullptr));
        QVERIFY(generator);
        // The expected extension for each choice, in list order. Only the second pair of
        // characters changes, 00 for Manual / Auto and 01 for Manual / Manual.
        const QByteArrayList extensions{"0100", "0101"};
        QTest::keyClick(restart, Qt::Key_Home);
        for (int i = 0; i < extensions.size(); ++i) {
            if (i > 0)
                QTest::keyClick(restart, Qt::Key_Down);
            SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
            // The record numbers the modes as the list does, so the index of the choice is also
            // the value to expect.
            QCOMPARE(collected->interlockSetting(Protection1)->commErrRestartMode(), i);
            const QByteArray block = generator->writeSettingCommand(SafetyCommandGenerator::Interlock, collected,
                                                                    SafetyCommandGenerator::AreaList(), false);
            // Two entries of six characters, then their extensions of four.
            QVERIFY(block.size() >= 20);
            // Of the last 20 characters, 0 to 11 are the two entries, 12 to 15 the extension of
            // protection 1 and 16 to 19 that of protection 2. Counting from the end makes the test
            // independent of what comes before the entries.
            QCOMPARE(block.right(20).mid(12, 4), extensions.at(i));
        }
    }

    void configurationReplacesTheFunctionsShownBefore_data()
    {
        // What the Function step showed before the configuration comes in: a function box the
        // user clicked, "slave 2" chosen as the current device, its own outputs switched off, or
        // a configuration of such a slave read before.
        QTest::addColumn<QStringList>("shown");
        // The functions of the configuration put into the page (read from the scanner).
        QTest::addColumn<QStringList>("loaded");
        // Its interlock, muting and master/slave blocks for an RV 2.4 scanner: an interlock entry
        // is on, start/restart, delay code; a muting entry on, sequence, time difference, maximum
        // muting and override period; then master/slave on, device, slave count, own outputs.
        QTest::addColumn<QByteArray>("interlock");
        // The blocks are stored as complete texts, so the test also sees a change in an entry that
        // the configuration did not touch, such as protection 2.
        QTest::addColumn<QByteArray>("muting");
        QTest::addColumn<QByteArray>("masterSlave");
        // The literals are split by field and joined by the compiler: head, two entries of six
        // characters, two extensions of four. An entry that is off still has its delay code, 22.
        const QByteArray noInterlock = "SW04" "000022" "000022" "0000" "0000";
        // Protection 1 is on with start/restart mode 1; its delay setting 2 appears as code 64.
        // This is what the record built for "interlock" in the test must lead to.
        const QByteArray interlock = "SW04" "010164" "000022" "0000" "0000";
        const QByteArray noMuting = "SW06" "0000002207D007D0" "0000002207D007D0";
        // The first entry reads 01, 01, 00A7, 2EE0, 5DC0: on, sequence 1, and then the codes for
        // time difference 2, muting period 1 and override period 2. The second entry is that of a
        // protection switched off.
        const QByteArray muting = "SW06" "010100A72EE05DC0" "0000002207D007D0";
        // Master/slave is off here, with device 0, one slave and own outputs used, which are the
        // record's defaults. In the rows that expect it, nothing of a master/slave setting shown
        // before may be left.
        const QByteArray master = "SW07" "00" "00" "01" "01";
        QTest::newRow("muting, master/slave shown before")
            << QStringList{"masterSlaveCheck"} << QStringList{"muting"} << noInterlock << muting << master;
        QTest::newRow("muting, encoder input shown before")
            << QStringList{"encoderInputCheck"} << QStringList{"muting"} << noInterlock << muting << master;
        QTest::newRow("interlock, a slave without its own outputs shown before")
            << QStringList{"masterSlaveCheck", "slave 2", "own outputs"} << QStringList{"interlock"} << interlock
            << noMuting << master;
        QTest::newRow("interlock of a slave with its own outputs, one without read before")
            << QStringList{"read slave 2 without own outputs"} << QStringList{"interlock", "slave 1"}
            << interlock << noMuting << QByteArray("SW07" "01" "01" "01" "01");
    }

    // A configuration read from the scanner comes into the Function page with every function it
    // has, whichever functions the page showed before and however these exclude each other.
    void configurationReplacesTheFunctionsShownBefore()
    {
        QFETCH(QStringList, shown);
        QFETCH(QStringList, loaded);
        QFETCH(QByteArray, interlock);
        QFETCH(QByteArray, muting);
        QFETCH(QByteArray, masterSlave);
        const EnglishChoices english;
        TransferPage page(SensorTypeInformation::RV, 7);
        FunctionSelector *function = page.showFunctionStep();
        QVERIFY(function);
        // Carries out the steps in the order of the list. The order counts: the own outputs can
        // only be switched off after a slave has been chosen as the current device.
        for (const QString &step : shown) {
            // A step ending in "Check" is the object name of a function box and is clicked
            // directly; the other steps have names of their own and are handled in the branches
            // below.
            if (step.endsWith(QLatin1String("Check"))) {
                clickFunction(function, qPrintable(step));
                QVERIFY2(function->findChild<QCheckBox *>(step)->isChecked(), qPrintable(step));
            } else if (step == QLatin1String("slave 2")) {
                QTest::mouseClick(function->findChild<QToolButton *>(QStringLiteral("masterSlaveButton")), Qt::LeftButton);
                auto *device = function->findChild<QWidget *>(QStringLiteral("currentDeviceWidget"))->findChild<QComboBox *>();
                QVERIFY(device && device->isVisible());
                // Home goes to the master at index 0 and two presses of Down lead to slave 2 at
                // index 2, whatever device was selected before.
                QTest::keyClick(device, Qt::Key_Home);
                QTest::keyClick(device, Qt::Key_Down);
                QTest::keyClick(device, Qt::Key_Down);
                QCOMPARE(function->currentDevice(), 2);
            } else if (step == QLatin1String("read slave 2 without own outputs")) {
                // Brings the page into the state of such a slave by loading it and not by
                // clicking. This matters because the next configuration then has to replace a
                // loaded state, not one the user set.
                SafetyData::SafetySensorSettings before;
                before.masterSlaveSetting()->setEnabled(true);
                before.masterSlaveSetting()->setCurrentDevice(2);
                before.masterSlaveSetting()->setSlaveOutputsUsed(false);
                page.hub->applySettingsToWidgets(&before);
                QCOMPARE(function->currentDevice(), 2);
                // A slave without its own outputs has the interlock locked. The following
                // configuration must lift this lock before its interlock can be accepted, which
                // makes this the difficult starting point.
                QVERIFY(!function->findChild<QCheckBox *>(QStringLiteral("interlockCheck"))->isEnabled());
            } else {
                auto *own = function->findChild<QWidget *>(QStringLiteral("slaveOssdWidget"))->findChild<QCheckBox *>();
                // The box has to be ticked before the click, because a click only toggles it;
                // starting from an unticked box the step would switch the outputs on.
                QVERIFY(own && own->isEnabled() && own->isChecked());
                QTest::mouseClick(own, Qt::LeftButton, Qt::NoModifier, QPoint(4, own->height() / 2));
                QVERIFY(!function->isOwnOutputsUsed());
                // Such a slave takes no interlock.
                QVERIFY(!function->findChild<QCheckBox *>(QStringLiteral("interlockCheck"))->isEnabled());
            }
        }

        // Starts from the defaults, so whatever "loaded" does not name is off or at its initial
        // value. The slave count, for example, stays 1 even for "slave 1", which gives the third
        // pair 01 in the expected block.
        SafetyData::SafetySensorSettings record;
        if (loaded.contains(QLatin1String("interlock"))) {
            InterlockSetting *entry = record.interlockSetting(Protection1);
            entry->setEnabled(true);
            entry->setStartRestartMode(InterlockSetting::SRMode(1));
            entry->setDelay(2);
        }
        if (loaded.contains(QLatin1String("muting"))) {
            record.auxiliarySetting()->setMutingEnabled(true);
            MutingSetting *entry = record.mutingSetting(Protection1);
            entry->setEnabled(true);
            entry->setInputSequence(1);
            entry->setInputTimeDifference(2);
            entry->setMaximumMutingPeriod(1);
            entry->setMaximumOverridePeriod(2);
        }
        if (loaded.contains(QLatin1String("slave 1"))) {
            MasterSlaveSetting *entry = record.masterSlaveSetting();
            entry->setEnabled(true);
            entry->setCurrentDevice(1);
            // This slave has its own outputs, so its interlock is permitted. The page before
            // showed a slave without them, and the new value has to count before the interlock is
            // judged.
            entry->setSlaveOutputsUsed(true);
        }
        page.hub->applySettingsToWidgets(&record);
        SafetyData::SafetySensorSettings *collected = page.hub->collectSettingsFromWidgets();
        QCOMPARE(collected->interlockSetting(Protection1)->enabled(), loaded.contains(QLatin1String("interlock")));
        QCOMPARE(collected->mutingSetting(Protection1)->enabled(), loaded.contains(QLatin1String("muting")));
        // None of the configurations has an encoder input, so one shown before must be gone. This
        // check matters for the row in which the user had clicked it.
        QCOMPARE(collected->encoderInputSetting()->enabled(), false);

        int version = 7;
        auto model = SensorTypeInformation::RV;
        std::unique_ptr<SafetyCommandGenerator> generator(
            SafetyCommandGeneratorFactory().createGenerator(version, model, nullptr));
        QVERIFY(generator);
        // Wraps the call so that the three comparisons differ only in the kind of block. All three
        // are generated from the same collected record.
        const auto block = [&generator, collected](SafetyCommandGenerator::SensorParamType type) {
            return generator->writeSettingCommand(type, collected, SafetyCommandGenerator::AreaList(), false);
        };
        // Whole blocks are compared, head included. The checks above show which functions are on,
        // and these show that their details came through as well.
        QCOMPARE(block(SafetyCommandGenerator::Interlock), interlock);
        QCOMPARE(block(SafetyCommandGenerator::Muting), muting);
        QCOMPARE(block(SafetyCommandGenerator::MasterSlave), masterSlave);
    }

    // On the MZC the Function page offers as many protections as the record uses.
    void singleModelPageShowsTheProtectionsInUse()
    {
        TransferPage page(SensorTypeInformation::MZC, 1);
        SafetyData::SafetySensorSettings record;
        record.interlockSetting(Protection3)->setEnabled(true);
        page.hub->applySettingsToWidgets(&record);
        // Using interlock 3 makes the page offer three protections, so the third group is
        // available and the fourth is not. isHidden() is asked because this page is not put on
        // screen; isVisible() would be false for both groups.
        QVERIFY(!page.hub->findChild<QGroupBox *>(QStringLiteral("groupInterlock3"))->isHidden());
        QVERIFY(page.hub->findChild<QGroupBox *>(QStringLiteral("groupInterlock4"))->isHidden());
    }
};

// Creates the application object that the widgets, mouse clicks and key presses need. The moc
// output follows because the test class is declared in this source file.
QTEST_MAIN(TestSensorEditionTransfer)
#include "tst_sensoreditiontransfer.moc"
