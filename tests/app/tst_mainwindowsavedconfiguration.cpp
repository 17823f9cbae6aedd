// A whole configuration of the edition page, saved as a project and opened again in a new
// window, comes back on the pages value by value, on every shipped model and version.
#include "app/mainwindow/mainwindow.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/sensortypeinformation.h"
#include "workflow/sensoreditionwidget.h"

#include "editionwindowfixture.h"
#include "functionconfiguration.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace EditionWindowFixture;

namespace {

// The General page's part, away from its defaults.
void fillGeneral(SafetyData::SafetySensorSettings &settings, int model)
{
    settings.generalSetting()->setProductID(QStringLiteral("Press 12"));
    settings.generalSetting()->setUserName(QStringLiteral("Commissioning"));
    // The slave address is set for the MZC alone, and generalFields lists it under the same
    // condition. As it is printed in decimal, 0x1234 appears there as "slaveAddress=4660".
    if (model == SensorTypeInformation::MZC)
        settings.generalSetting()->setSlaveAddress(0x1234);
    settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.20.30.40"));
    settings.ipAddressSetting()->setSubnetMask(QStringLiteral("255.255.0.0"));
    settings.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.20.0.1"));
    settings.ipAddressSetting()->setTCPReTransmissonTime(250);
}

// What the version's pages offer: a value of a function they do not show goes back to its
// default, as the project of that version holds it.
void keepWhatIsOffered(SafetyData::SafetySensorSettings &settings)
{
    // These blocks describe the model and version current at the time of the call, so the test
    // creates its project before it calls this function.
    const QJsonObject general = currentEditionBlock(QStringLiteral("general"));
    const QJsonObject sensing = currentEditionBlock(QStringLiteral("sensing"));
    const QJsonObject reference = currentEditionBlock(QStringLiteral("reference_monitor"));
    const QJsonObject encoder = currentEditionBlock(QStringLiteral("encoder_input"));
    const SafetyData::SafetySensorSettings defaults;
    // A key or block that is absent reads as false through toBool(), so a function the version
    // says nothing about counts as not offered.
    if (!general.value(QStringLiteral("EthernetInformation")).toBool()) {
        settings.ipAddressSetting()->setIpAddress(defaults.ipAddressSetting()->ipAddress());
        settings.ipAddressSetting()->setSubnetMask(defaults.ipAddressSetting()->subnetMask());
        settings.ipAddressSetting()->setDefaultGateway(defaults.ipAddressSetting()->defaultGateway());
    }
    // Here the presence of the key decides, whatever its value: even a key holding false or 0
    // keeps the retransmission time.
    if (!general.contains(QStringLiteral("EtherReTransmitTime")))
        settings.ipAddressSetting()->setTCPReTransmissonTime(defaults.ipAddressSetting()->tcpReTransmissonTime());
    if (!sensing.value(QStringLiteral("laserOffMode")).toBool())
        settings.laserOffModeSetting()->setEnabled(false);
    // An absent nano_segment_display gives an empty object, whose "visible" then reads as false,
    // so the nested lookup needs no check of its own.
    if (!sensing.value(QStringLiteral("nano_segment_display")).toObject().value(QStringLiteral("visible")).toBool())
        settings.nanoSegDisplaySetting()->setEnabled(false);
    if (!sensing.value(QStringLiteral("contamiWarningVisible")).toBool())
        settings.sensingSetting()->setContamiWarningValue(0);
    if (!reference.value(QStringLiteral("response_time")).toObject().value(QStringLiteral("visible")).toBool())
        settings.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::OneSecond);
    EncoderInputSetting *input = settings.encoderInputSetting();
    // Without the encoder page the whole input is initialised again and the function ends; the
    // finer steps below apply to versions that have the page.
    if (!encoder.value(QStringLiteral("enable")).toBool()) {
        input->init();
        return;
    }
    if (!encoder.value(QStringLiteral("independent_check")).toObject().value(QStringLiteral("visible")).toBool()) {
        // The loop changes a local list, so the patterns must be handed back with setPatterns for
        // the change to reach the settings.
        QVector<EncoderPatternSetting> patterns = input->patterns();
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setCheckIndepend(false);
        input->setPatterns(patterns);
    }
    // The values of encoders 3 and 4 are kept only while the two are in use.
    if (!input->encoder34Use()) {
        // The tolerance and the base line go back to their defaults here. The pattern tables for
        // four inputs are left as they are; savedAndOpened filters them out of the comparison
        // instead.
        const EncoderInputSetting *plain = defaults.encoderInputSetting();
        input->setErrorTolerance34(plain->errorTolerance34());
        input->setBaseLine(plain->baseLine());
    }
}

// Each entry has the form "name=value", which fieldChanges splits again. Names must be unique
// within a list, as they become map keys there. The same function describes the input, the filled
// pages and the reopened project, so the lists can be compared directly.
QStringList generalFields(const SafetyData::SafetySensorSettings &settings, int model)
{
    QStringList fields;
    fields << QStringLiteral("productID=") + settings.generalSetting()->productID()
           << QStringLiteral("userName=") + settings.generalSetting()->userName()
           << QStringLiteral("ipAddress=") + settings.ipAddressSetting()->ipAddress()
           << QStringLiteral("subnetMask=") + settings.ipAddressSetting()->subnetMask()
           << QStringLiteral("defaultGateway=") + settings.ipAddressSetting()->defaultGateway()
           << QStringLiteral("tcp=%1").arg(settings.ipAddressSetting()->tcpReTransmissonTime());
    if (model == SensorTypeInformation::MZC)
        fields << QStringLiteral("slaveAddress=%1").arg(settings.generalSetting()->slaveAddress());
    return fields;
}

// The fields of two lists that differ, by name, as "name: in -> out".
QStringList fieldChanges(const QStringList &in, const QStringList &out)
{
    // The maps make the order of the fields irrelevant and report differences sorted by name. If a
    // name occurs twice in a list, its last value counts.
    QMap<QString, QString> before;
    QMap<QString, QString> after;
    // The split is at the first equals sign and the rest stays whole: "userName=a=b" gives the
    // name "userName" and the value "a=b".
    for (const QString &field : in)
        before.insert(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
    for (const QString &field : out)
        after.insert(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
    QStringList changes;
    // This pass reports changed and lost fields: "tcp=250" against "tcp=100" gives "tcp: 250 ->
    // 100", and against a list without tcp it gives "tcp: 250 -> (none)".
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changes << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ")
                    + after.value(it.key(), QStringLiteral("(none)"));
    }
    // Names present in both lists were handled above, so this pass adds just those that are new in
    // the second list and no field is reported twice.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changes << it.key() + QStringLiteral(": (none) -> ") + it.value();
    }
    return changes;
}

} // namespace

// Each data row makes one round trip: build a configuration, put it on the pages of one window,
// save, open in a second window, and compare field lists after the first and the last step.
class TestMainWindowSavedConfiguration : public QObject
{
    Q_OBJECT

private:
    // All rows share this directory, which is removed together with the test object. Their files
    // stay apart because model, version and variant are part of the file name.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        setUpWindowTests();
        // A failure here makes Qt Test skip the data rows, so none of them tries to save without a
        // directory.
        QVERIFY(m_dir.isValid());
        // With a fixed default locale, text formatted or parsed through QLocale does not depend on
        // the machine running the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void savedAndOpened_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("variant");
        // Every shipped pair gives two rows. The variant is cast to int because Qt Test checks the
        // streamed type against the column's declared type.
        for (const Pair &pair : shippedPairs()) {
            QTest::addRow("model %d version %d interlock", pair.first, pair.second)
                << pair.first << pair.second << int(FunctionConfiguration::InterlockVariant);
            QTest::addRow("model %d version %d muting", pair.first, pair.second)
                << pair.first << pair.second << int(FunctionConfiguration::MutingVariant);
        }
    }

    // The configuration goes onto the pages as the window puts an opened project there; the
    // project saved from them and opened in another window shows every value again, with no
    // correction asked for.
    void savedAndOpened()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, variant);
        Window w;
        // This must come before keepWhatIsOffered, which reads the edition blocks of the current
        // model and version.
        w.newProject(model, version);
        const auto in = FunctionConfiguration::makeConfiguration(model, FunctionConfiguration::Variant(variant));
        if (in->interlockSetting(Protection1)->communicationError())
            in->interlockSetting(Protection1)->setCommErrRestartMode(1);
        // The order matters: filling after the reset would put back values the version does not
        // offer, such as an IP address without Ethernet, and they would then be expected on the
        // pages.
        fillGeneral(*in, model);
        keepWhatIsOffered(*in);
        // Rows of the area sequence without destinations are no setting; a version without the
        // encoder input page has no encoder values to keep, and the four-input tables are kept
        // only while encoders 3 and 4 are in use.
        const bool encoder = currentEditionBlock(QStringLiteral("encoder_input")).value(QStringLiteral("enable")).toBool();
        // The closing $ limits this to rows with nothing after the equals sign: "areaSequence.3="
        // is dropped, while "areaSequence.3=1" is still compared.
        QString skipped = QStringLiteral("areaSequence\\.\\d+=$");
        if (!encoder)
            skipped += QStringLiteral("|encoder\\.");
        else if (!in->encoderInputSetting()->encoder34Use())
            skipped += QStringLiteral("|encoder\\.pattern\\d+\\.(statics4|angular|speeds4|angularSpeeds4|grid)=");
        // The negative lookahead at the start turns the skip list into a keep filter: a field
        // passes unless its text begins with one of the alternatives.
        const QRegularExpression offered(QStringLiteral("^(?!(%1))").arg(skipped));
        // The expected fields are written out as text before the pages receive the settings, so
        // nothing done to the object afterwards can alter what is compared.
        QStringList expected = (generalFields(*in, model) + FunctionConfiguration::functionFields(*in, model)).filter(offered);
        w.edition->applySettingsToWidgets(in.get());
        const QStringList shown = (generalFields(*w.edition->collectSettingsFromWidgets(), model)
                                   + FunctionConfiguration::functionFields(*w.edition->collectSettingsFromWidgets(), model))
                                      .filter(offered);
        // Comparing before saving separates the causes: a value lost on the pages fails here, so a
        // difference found later arose in saving or opening.
        const QStringList onPages = fieldChanges(expected, shown);
        QVERIFY2(onPages.isEmpty(), qPrintable(onPages.join(QStringLiteral("; "))));

        const QString file = m_dir.filePath(QStringLiteral("saved-%1-%2-%3.rwm").arg(model).arg(version).arg(variant));
        QVERIFY(w.saveAs(file));

        Window reopened;
        reopened.window.applyModelAndVersion(model, version);
        reopened.open(file);
        // This confirms that the window really took the file as its project before its pages are
        // read.
        QCOMPARE(reopened.window.currentProjectFile(), file);
        QVERIFY2(!anySupportBox(reopened.prompts.messages),
                 qPrintable(texts(reopened.prompts.messages).join(QLatin1Char('|')).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        const SafetyData::SafetySensorSettings *out = reopened.edition->collectSettingsFromWidgets();
        QStringList opened = (generalFields(*out, model) + FunctionConfiguration::functionFields(*out, model)).filter(offered);
        // The width has to leave both lists; dropped from one alone, it would be reported by
        // fieldChanges as a lost or a new field.
        if (model == SensorTypeInformation::RVA) {
            // The RVA's width is that of each of its regions, which the Function page shows.
            expected = expected.filter(QRegularExpression(QStringLiteral("^(?!minimumDetectionWidth=)")));
            opened = opened.filter(QRegularExpression(QStringLiteral("^(?!minimumDetectionWidth=)")));
        }
        // The reopened pages are compared with the original configuration, not with what the first
        // window showed.
        const QStringList changed = fieldChanges(expected, opened);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestMainWindowSavedConfiguration)
#include "tst_mainwindowsavedconfiguration.moc"
