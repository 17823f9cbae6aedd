#include <QtTest>

#include "areatablefixture.h"
#include "files/managers/rwmprojectmanager.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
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
#include "model/regions/abstractregionobject.h"
#include "unsupporteditorrecorder.h"

#include <QTemporaryDir>

#include <iterator>
#include <memory>

namespace {

using Settings = SafetyData::SafetySensorSettings;
using AreaList = QVector<QSharedPointer<AreaObject>>;

QString className(const QObject *object)
{
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("none");
}

// The model and firmware columns, one row per profile; the first two profiles (K, 100) have no
// laser-off mode, so tables of that mode start at the third.
void addProfileRows(int first = 0)
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    struct Profile {
        const char *name;
        int model;
        int version;
    };
    static const Profile profiles[] = {{"K", 0, -1}, {"100", 0, 0}, {"22X", 0, 4}, {"24X", 0, 7}, {"24L", 0, 8},
                                       {"A10", 2, 0}, {"A11", 2, 2}, {"KM", 1, 5}, {"M10", 1, 1}};
    for (int i = first; i < int(std::size(profiles)); ++i)
        QTest::newRow(profiles[i].name) << profiles[i].model << profiles[i].version;
}

// A project with every feature on. The slave either uses its own outputs or not; the areas
// hold the regions of dual protection and agree on width index 4, area 1 has a scan skip count and other steps, area 2 the rain filter.
void switchEverythingOn(Settings &settings, AreaList &areas, bool slaveOwnOutputs)
{
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(4);
    sensing->setAuxOutput1(1);
    sensing->setAuxOutput2(2);
    sensing->setContamiWarningValue(1);
    sensing->setInputModeType(SensingSetting::FixedInputMode);
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    settings.auxiliarySetting()->setWarning1Enabled(false);
    settings.auxiliarySetting()->setWarning2Enabled(false);
    MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(1);
    masterSlave->setSlaveOutputsUsed(slaveOwnOutputs);
    masterSlave->setRVCompatibleModeEnabled(true);
    settings.laserOffModeSetting()->setEnabled(true);
    settings.nanoSegDisplaySetting()->setEnabled(true);
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setErrorTolerance(60);
    encoder->setInputEEnabled(true);
    encoder->setEncoder34Use(true);
    encoder->setInputPattern(8);
    EncoderPatternSetting encoderPattern;
    encoderPattern.setType(EncoderInput);
    encoderPattern.setSpeeds({ EncoderSpeedArgs(-1000, 1500, 1) });
    EncoderPatternSetting staticPattern;
    staticPattern.setType(StaticInput);
    staticPattern.setCheckIndepend(true);
    encoder->setPatterns({ encoderPattern, staticPattern });
    settings.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    settings.interlockSettings().at(0)->setCommunicationError(true);
    settings.ipAddressSetting()->setDefaultGateway(QStringLiteral("192.168.0.1"));
    settings.ipAddressSetting()->setTCPReTransmissonTime(100);
    settings.edmSettings().at(0)->setEnabled(true);
    // The areas hold dual protection's two protection regions.
    for (int i = 1; i < areas.size(); ++i) {
        areas.at(i)->setDualProtectionEnabled(true);
        areas.at(i)->setMinDetectionWidth(4);
    }
    areas.at(1)->setScanSkipCount(2);
    areas.at(1)->setStepsCount(541.0);
    areas.at(1)->setStepsFactor(2);
    areas.at(1)->setTotalSteps(720.0);
    areas.at(2)->setRainFilterEnable(true);
}

QString protectionWidths(const AreaList &areas)
{
    QStringList widths;
    for (const QSharedPointer<AreaObject> &area : areas) {
        int width = -1;
        area->hasUniformMinDetectionWidth(width);
        widths << QString::number(width);
    }
    return widths.join(QLatin1Char(' '));
}

} // namespace

// The checker of each model and firmware and how UnSupportSettingManager chooses it.
class TestUnSupportCheckers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selection_data();
    void selection();
    void samePairKeepsTheChecker();
    void lowCostToFullCost_data();
    void lowCostToFullCost();
    void matrix_data();
    void matrix();
    void inputEByFirmware_data();
    void inputEByFirmware();
    void laserOffModeKeptBy24X();
    void edmDelayOutsideTheOffered_data();
    void edmDelayOutsideTheOffered();
    void inputAndInterlockDelayOutsideTheOffered_data();
    void inputAndInterlockDelayOutsideTheOffered();
    void mutingChoiceOutsideTheOffered_data();
    void mutingChoiceOutsideTheOffered();
    void encoderUseTypeOutsideTheOffered_data();
    void encoderUseTypeOutsideTheOffered();
    void laserOffAreaBeyondTheAreas_data();
    void laserOffAreaBeyondTheAreas();
    void choiceOutsideTheOffered_data();
    void choiceOutsideTheOffered();
    void scanSkipCountBeyondTheOffered_data();
    void scanSkipCountBeyondTheOffered();
    void slaveAddressOutsideTheRange_data();
    void slaveAddressOutsideTheRange();
    void retransmissionTimeOutsideTheBox_data();
    void retransmissionTimeOutsideTheBox();
    void referenceToleranceOutsideTheBox_data();
    void referenceToleranceOutsideTheBox();
    void encoderNumbersOutsideTheBoxes_data();
    void encoderNumbersOutsideTheBoxes();
    void dualProtectionMasterSlaveAt100();
    void areasOfTheOtherOperationMode_data();
    void areasOfTheOtherOperationMode();
    void rva11CorrectsSilently();
    void commonAreaWidthThenLimit();
    void editorTakesTheAreasWidth();
    void messagesOfACheckersBits();
    void pluginsManagerHandsOutTheChecker();
    void fullCostProjectLoadedAfterLowCost();

private:
    AreaList makeAreas();

    std::unique_ptr<AreaTableModel> m_table;
    std::unique_ptr<UnSupportSettingManager> m_manager;
};

void TestUnSupportCheckers::initTestCase()
{
    UnSupportCheckerFactory::install();
}

void TestUnSupportCheckers::init()
{
    m_table = std::make_unique<AreaTableModel>();
    AreaTableFixture::setUp(*m_table, 4);
    m_manager = std::make_unique<UnSupportSettingManager>(nullptr);
}

void TestUnSupportCheckers::cleanup()
{
    m_manager.reset();
    m_table.reset();
    PluginsManager::destroyInstance();
}

AreaList TestUnSupportCheckers::makeAreas()
{
    AreaList areas;
    for (int row = 0; row < m_table->rowCount(); ++row)
        areas << m_table->localArea(row);
    return areas;
}

void TestUnSupportCheckers::selection_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("checker");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("sensorModel");

    QTest::newRow("RV -1") << 0 << -1 << "UnSupport_KRM_05_RV" << -1 << 0;
    QTest::newRow("RV 0") << 0 << 0 << "UnSupport_RV_100" << 0 << 0;
    QTest::newRow("RV 1") << 0 << 1 << "UnSupport_RV_10X" << 1 << 0;
    QTest::newRow("RV 2") << 0 << 2 << "UnSupport_RV_20X" << 2 << 0;
    QTest::newRow("RV 3") << 0 << 3 << "UnSupport_RV_21X" << 3 << 0;
    QTest::newRow("RV 4") << 0 << 4 << "UnSupport_RV_22X" << 4 << 0;
    QTest::newRow("RV 5") << 0 << 5 << "UnSupport_RV_23X" << 5 << 0;
    QTest::newRow("RV 6") << 0 << 6 << "UnSupport_RV_23X_LowCost" << 5 << 0;
    QTest::newRow("RV 7") << 0 << 7 << "UnSupport_RV_24X" << 7 << 0;
    QTest::newRow("RV 8") << 0 << 8 << "UnSupport_RV_24X_LowCost" << 7 << 0;
    QTest::newRow("RV 9") << 0 << 9 << "UnSupport_KRM_05_RV" << -1 << 0;
    QTest::newRow("MZC 5") << 1 << 5 << "UnSupport_KRM_05_MZC" << -1 << 1;
    QTest::newRow("MZC 1") << 1 << 1 << "UnSupport_MZC_10X" << 1 << 1;
    QTest::newRow("RVA 0") << 2 << 0 << "UnSupport_RVA_10X" << 1 << 2;
    QTest::newRow("RVA 2") << 2 << 2 << "UnSupport_RVA_11X" << 2 << 2;
    QTest::newRow("model 3") << 3 << 0 << "none" << 0 << 0;
    QTest::newRow("model 3, version 7") << 3 << 7 << "none" << 0 << 0;
}

void TestUnSupportCheckers::selection()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QString, checker);
    QFETCH(int, versionType);
    QFETCH(int, sensorModel);

    // The manager starts on RV 1.00.
    QCOMPARE(className(m_manager->checker()), QStringLiteral("UnSupport_RV_100"));
    m_manager->setModelAndVersion(model, version);
    AbstractCheckUnSupportSettings *current = m_manager->checker();
    QCOMPARE(className(current), checker);
    if (!current)
        return;
    QCOMPARE(current->versionType(), versionType);
    QCOMPARE(current->sensorModel(), sensorModel);
    QCOMPARE(current->parent(), m_manager.get());
}

void TestUnSupportCheckers::samePairKeepsTheChecker()
{
    int model = 0;
    int version = 7;
    m_manager->setModelAndVersion(model, version);
    QPointer<AbstractCheckUnSupportSettings> checker = m_manager->checker();
    QVERIFY(checker);
    m_manager->setModelAndVersion(model, version);
    QCOMPARE(m_manager->checker(), checker.data());

    // A change replaces it: a caller holding it sees it gone.
    version = 5;
    m_manager->setModelAndVersion(model, version);
    QVERIFY(checker.isNull());
    QCOMPARE(className(m_manager->checker()), QStringLiteral("UnSupport_RV_23X"));
}

void TestUnSupportCheckers::lowCostToFullCost_data()
{
    QTest::addColumn<int>("lowCost");
    QTest::addColumn<int>("fullCost");
    QTest::addColumn<QString>("checker");

    QTest::newRow("2.3X") << 6 << 5 << "UnSupport_RV_23X";
    QTest::newRow("2.4X") << 8 << 7 << "UnSupport_RV_24X";
}

void TestUnSupportCheckers::lowCostToFullCost()
{
    QFETCH(int, lowCost);
    QFETCH(int, fullCost);
    QFETCH(QString, checker);

    int model = 0;
    m_manager->setModelAndVersion(model, lowCost);
    QVERIFY(className(m_manager->checker()).endsWith(QLatin1String("_LowCost")));
    m_manager->setModelAndVersion(model, fullCost);
    QCOMPARE(className(m_manager->checker()), checker);

    // A full-cost project keeps its own Ethernet settings.
    Settings settings;
    settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
    settings.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.1.2.254"));
    AreaList areas = makeAreas();
    const quint64 flags = m_manager->checker()->checkProjectSettings(&settings, &areas);
    QCOMPARE(flags & AbstractCheckUnSupportSettings::EthernetReset, quint64(0));
    QCOMPARE(settings.ipAddressSetting()->ipAddress(), QStringLiteral("10.1.2.3"));
    QCOMPARE(settings.ipAddressSetting()->defaultGateway(), QStringLiteral("10.1.2.254"));
}

void TestUnSupportCheckers::matrix_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<quint64>("projectOwnOutputs");
    QTest::addColumn<quint64>("projectNoOwnOutputs");
    QTest::addColumn<quint64>("editorOwnOutputs");
    QTest::addColumn<quint64>("editorNoOwnOutputs");
    QTest::addColumn<int>("recordWidth");
    QTest::addColumn<bool>("stepsReset");

    // Bits of each class for a project (and an edit flow) with every feature on, the sensing
    // width after the checks (limit 2 or 3; the RVA the areas' 4; the others, whose sensing
    // page offers no width 4, its default 0) and whether area steps go back to the RVA values. Dual protection is dropped by the first check that meets it, with
    // master/slave (K, 100) or with the encoder input (10X to 23L); EDM needs both on and the
    // slave's own outputs, the slave output check a slave without them.
    QTest::newRow("K") << 0 << -1 << quint64(0x3B73DF) << quint64(0x3B73DF) << quint64(0x3F73DF) << quint64(0x3B73DF) << 2 << false;
    QTest::newRow("100") << 0 << 0 << quint64(0x3B73DF) << quint64(0x3B73DF) << quint64(0x3F73DF) << quint64(0x3B73DF) << 2 << false;
    QTest::newRow("10X") << 0 << 1 << quint64(0x3BF2DF) << quint64(0x3BF2DF) << quint64(0x3BF2DF) << quint64(0x3BF2DF) << 2 << false;
    QTest::newRow("20X") << 0 << 2 << quint64(0x3BF228) << quint64(0x3BF228) << quint64(0x3BF228) << quint64(0x3BF228) << 3 << false;
    QTest::newRow("21X") << 0 << 3 << quint64(0x403BF200) << quint64(0x403BF200) << quint64(0x3BF200) << quint64(0x3BF200) << 0 << false;
    QTest::newRow("22X") << 0 << 4 << quint64(0x403BF200) << quint64(0x403BF200) << quint64(0x3BF200) << quint64(0x3BF200) << 0 << false;
    QTest::newRow("23X") << 0 << 5 << quint64(0x403BF000) << quint64(0x403BF000) << quint64(0x3BF000) << quint64(0x3BF000) << 0 << false;
    QTest::newRow("23L") << 0 << 6 << quint64(0x403BF400) << quint64(0x403BF400) << quint64(0x3BF400) << quint64(0x3BF400) << 0 << false;
    QTest::newRow("24X") << 0 << 7 << quint64(0x403F0000) << quint64(0x403B1000) << quint64(0x3F0000) << quint64(0x3B1000) << 0 << false;
    QTest::newRow("24L") << 0 << 8 << quint64(0x403F0400) << quint64(0x403B1400) << quint64(0x3F0400) << quint64(0x3B1400) << 0 << false;
    QTest::newRow("KM") << 1 << 5 << quint64(0x403F0000) << quint64(0x403B1000) << quint64(0x3F0000) << quint64(0x3B1000) << 0 << false;
    QTest::newRow("M10") << 1 << 1 << quint64(0x403F0000) << quint64(0x403B1000) << quint64(0x3F0000) << quint64(0x3B1000) << 0 << false;
    QTest::newRow("A10") << 2 << 0 << quint64(0x380000) << quint64(0x381000) << quint64(0x380000) << quint64(0x381000) << 4 << true;
    QTest::newRow("A11") << 2 << 2 << quint64(0) << quint64(0) << quint64(0) << quint64(0) << 4 << true;
}

void TestUnSupportCheckers::matrix()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(quint64, projectOwnOutputs);
    QFETCH(quint64, projectNoOwnOutputs);
    QFETCH(quint64, editorOwnOutputs);
    QFETCH(quint64, editorNoOwnOutputs);
    QFETCH(int, recordWidth);
    QFETCH(bool, stepsReset);

    m_manager->setModelAndVersion(model, version);
    AbstractCheckUnSupportSettings *checker = m_manager->checker();
    QVERIFY(checker);

    for (const bool ownOutputs : { true, false }) {
        Settings settings;
        AreaList areas = makeAreas();
        switchEverythingOn(settings, areas, ownOutputs);
        QCOMPARE(checker->checkProjectSettings(&settings, &areas), ownOutputs ? projectOwnOutputs : projectNoOwnOutputs);
        QCOMPARE(settings.sensingSetting()->minimumDetectionWidth(), recordWidth);
        // The RV and MZC classes take the contamination warning back to 0 without a word; the
        // RVA classes keep it.
        QCOMPARE(settings.sensingSetting()->contamiWarningValue(), model == 2 ? 1 : 0);
        QCOMPARE(areas.at(1)->stepsCount(), stepsReset ? 1081.0 : 541.0);
        QCOMPARE(areas.at(1)->stepsFactor(), stepsReset ? 1 : 2);
        QCOMPARE(areas.at(1)->totalSteps(), stepsReset ? 1440.0 : 720.0);
        // The areas keep their own width whatever the record is clamped to; where no limit
        // applies, a width the sensing page does not offer goes back to its default with them,
        // but for the laser-off area's (area 1), which keeps a width of its own.
        QCOMPARE(protectionWidths(areas), recordWidth == 0 ? QStringLiteral("-1 4 0 0") : QStringLiteral("-1 4 4 4"));

        UnSupportEditorRecorder editor;
        editor.setAllFeaturesOn();
        editor.ownOutputs = ownOutputs;
        editor.areasAgree = true;
        editor.areaWidth = 4;
        QCOMPARE(checker->checkEditorSettings(&editor), ownOutputs ? editorOwnOutputs : editorNoOwnOutputs);
        QCOMPARE(editor.contami, model == 2 ? 1 : 0);
        // The edit flow's check hands the page the areas' width as before; only the project's
        // record is taken back to its default.
        QCOMPARE(editor.minDetectWidth(), recordWidth == 0 ? 4 : recordWidth);
    }
}

void TestUnSupportCheckers::inputEByFirmware_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<bool>("inputE");

    QTest::newRow("2.2X") << 4 << quint64(0x200) << false;
    QTest::newRow("2.3X") << 5 << quint64(0) << true;
}

void TestUnSupportCheckers::inputEByFirmware()
{
    QFETCH(int, version);
    QFETCH(quint64, flags);
    QFETCH(bool, inputE);

    int model = 0;
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    settings.encoderInputSetting()->setInputEEnabled(true);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas), flags);
    QCOMPARE(settings.encoderInputSetting()->inputEEnabled(), inputE);
}

void TestUnSupportCheckers::laserOffModeKeptBy24X()
{
    int model = 0;
    int version = 7;
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    settings.laserOffModeSetting()->setEnabled(true);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas), quint64(0));
    QVERIFY(settings.laserOffModeSetting()->enabled());
}

// Every checker of a model with EDM takes a project's EDM delay that names none of the three
// delays offered back to the default and says so; the MZC has no EDM and leaves them alone.
void TestUnSupportCheckers::edmDelayOutsideTheOffered_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("corrected");
    QTest::newRow("K") << 0 << -1 << true;
    QTest::newRow("100") << 0 << 0 << true;
    QTest::newRow("22X") << 0 << 4 << true;
    QTest::newRow("24X") << 0 << 7 << true;
    QTest::newRow("24L") << 0 << 8 << true;
    QTest::newRow("A10") << 2 << 0 << true;
    QTest::newRow("A11") << 2 << 2 << true;
    QTest::newRow("KM") << 1 << 5 << false;
    QTest::newRow("M10") << 1 << 1 << false;
}

void TestUnSupportCheckers::edmDelayOutsideTheOffered()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, corrected);
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    settings.edmSettings().at(0)->setEnabled(true);
    settings.edmSettings().at(0)->setOnDelay(3);
    settings.edmSettings().at(0)->setOffDelay(1);
    settings.edmSettings().at(1)->setOnDelay(1);
    settings.edmSettings().at(1)->setOffDelay(-1);
    AreaList areas = makeAreas();
    const quint64 flags = m_manager->checker()->checkProjectSettings(&settings, &areas);
    QCOMPARE(flags & AbstractCheckUnSupportSettings::EdmDelayReset,
             corrected ? quint64(AbstractCheckUnSupportSettings::EdmDelayReset) : quint64(0));
    QCOMPARE(settings.edmSettings().at(0)->onDelay(), corrected ? 2 : 3);
    QCOMPARE(settings.edmSettings().at(0)->offDelay(), 1);
    QCOMPARE(settings.edmSettings().at(1)->onDelay(), 1);
    QCOMPARE(settings.edmSettings().at(1)->offDelay(), corrected ? 0 : -1);
    QVERIFY(settings.edmSettings().at(0)->enabled());
}

// Every checker takes a project's area input delay and interlock delays that name none of the
// delays the sensing and interlock pages offer back to the default and says so, once for each
// kind of setting; delays the pages offer stay.
void TestUnSupportCheckers::inputAndInterlockDelayOutsideTheOffered_data()
{
    addProfileRows();
}

void TestUnSupportCheckers::inputAndInterlockDelayOutsideTheOffered()
{
    QFETCH(int, model);
    QFETCH(int, version);
    m_manager->setModelAndVersion(model, version);
    const quint64 both = AbstractCheckUnSupportSettings::AreaInputDelayReset
        | AbstractCheckUnSupportSettings::InterlockDelayReset;

    Settings settings;
    settings.sensingSetting()->setAreaInputDelay(5);
    settings.interlockSettings().at(0)->setEnabled(true);
    settings.interlockSettings().at(0)->setDelay(6);
    settings.interlockSettings().at(1)->setDelay(5);
    settings.interlockSettings().at(4)->setDelay(-1);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & both, both);
    QCOMPARE(settings.sensingSetting()->areaInputDelay(), 0);
    QCOMPARE(settings.interlockSettings().at(0)->delay(), 0);
    QCOMPARE(settings.interlockSettings().at(1)->delay(), 5);
    QCOMPARE(settings.interlockSettings().at(4)->delay(), 0);
    QVERIFY(settings.interlockSettings().at(0)->enabled());

    Settings offered;
    offered.sensingSetting()->setAreaInputDelay(4);
    offered.interlockSettings().at(2)->setDelay(5);
    AreaList same = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&offered, &same) & both, quint64(0));
    QCOMPARE(offered.sensingSetting()->areaInputDelay(), 4);
    QCOMPARE(offered.interlockSettings().at(2)->delay(), 5);
}

// Every checker, the MZC's among them, takes a project's muting choices that the muting page
// does not offer back to the page's defaults and says so; choices the page offers stay, so that
// no out-of-range maximum muting period is shown, saved or sent as an unlimited one.
void TestUnSupportCheckers::mutingChoiceOutsideTheOffered_data()
{
    addProfileRows();
}

void TestUnSupportCheckers::mutingChoiceOutsideTheOffered()
{
    QFETCH(int, model);
    QFETCH(int, version);
    m_manager->setModelAndVersion(model, version);
    const quint64 reset = AbstractCheckUnSupportSettings::MutingSettingReset;

    Settings settings;
    MutingSetting *first = settings.mutingSetting(Protection1);
    first->setEnabled(true);
    first->setMaximumMutingPeriod(30);
    first->setMaximumOverridePeriod(2);
    MutingSetting *second = settings.mutingSetting(Protection2);
    second->setInputSequence(2);
    second->setInputTimeDifference(-1);
    second->setMaximumOverridePeriod(3);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & reset, reset);
    QCOMPARE(first->maximumMutingPeriod(), 0);
    QCOMPARE(first->maximumOverridePeriod(), 2);
    QVERIFY(first->enabled());
    QCOMPARE(second->inputSequence(), 0);
    QCOMPARE(second->inputTimeDifference(), 1);
    QCOMPARE(second->maximumOverridePeriod(), 0);

    Settings offered;
    offered.mutingSetting(Protection1)->setMaximumMutingPeriod(3);
    offered.mutingSetting(Protection2)->setInputSequence(1);
    offered.mutingSetting(Protection2)->setInputTimeDifference(3);
    AreaList same = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&offered, &same) & reset, quint64(0));
    QCOMPARE(offered.mutingSetting(Protection1)->maximumMutingPeriod(), 3);
    QCOMPARE(offered.mutingSetting(Protection2)->inputSequence(), 1);
    QCOMPARE(offered.mutingSetting(Protection2)->inputTimeDifference(), 3);
}

// Every checker takes an encoder pattern whose use type the encoder page does not offer (not
// used, static input, encoder input) back to not used and says so; offered types stay.
void TestUnSupportCheckers::encoderUseTypeOutsideTheOffered_data()
{
    addProfileRows();
}

void TestUnSupportCheckers::encoderUseTypeOutsideTheOffered()
{
    QFETCH(int, model);
    QFETCH(int, version);
    m_manager->setModelAndVersion(model, version);
    const quint64 reset = AbstractCheckUnSupportSettings::EncoderUseTypeReset;
    const auto types = [](const Settings &s) {
        QStringList list;
        for (const EncoderPatternSetting &pattern : s.encoderInputSetting()->patterns())
            list << QString::number(int(pattern.type()));
        return list.mid(0, 4).join(QLatin1Char(' '));
    };
    const auto withTypes = [](Settings &s, const QVector<int> &useTypes) {
        QVector<EncoderPatternSetting> patterns = s.encoderInputSetting()->patterns();
        QVERIFY(patterns.size() >= useTypes.size());
        for (int i = 0; i < useTypes.size(); ++i)
            patterns[i].setType(UseType(useTypes.at(i)));
        s.encoderInputSetting()->setPatterns(patterns);
    };

    Settings settings;
    withTypes(settings, {1, 3, -1, 0});
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & reset, reset);
    QCOMPARE(types(settings), QStringLiteral("1 0 0 0"));

    Settings offered;
    withTypes(offered, {0, 1, 0, 1});
    AreaList same = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&offered, &same) & reset, quint64(0));
    QCOMPARE(types(offered), QStringLiteral("0 1 0 1"));
}

// A checker whose scanner has laser-off mode switches the mode off, and says so, when its area
// is none of the areas the project holds: the mode would reach the scanner with an area that
// holds no laser-off region. An area among them keeps the mode.
void TestUnSupportCheckers::laserOffAreaBeyondTheAreas_data()
{
    addProfileRows(2);
}

void TestUnSupportCheckers::laserOffAreaBeyondTheAreas()
{
    QFETCH(int, model);
    QFETCH(int, version);
    m_manager->setModelAndVersion(model, version);
    const quint64 off = AbstractCheckUnSupportSettings::LaserOffModeOff;
    AreaList areas = makeAreas();
    // The list holds the reference area before the numbered ones, counted from 0.
    const int numbered = areas.size() - 1;
    QVERIFY(numbered >= 2);

    for (const int area : {numbered, -1}) {
        Settings settings;
        settings.laserOffModeSetting()->setEnabled(true);
        settings.laserOffModeSetting()->setAreaNumber(area);
        AreaList list = makeAreas();
        QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &list) & off, off);
        QVERIFY(!settings.laserOffModeSetting()->enabled());
    }

    Settings kept;
    kept.laserOffModeSetting()->setEnabled(true);
    kept.laserOffModeSetting()->setAreaNumber(numbered - 1);
    QCOMPARE(m_manager->checker()->checkProjectSettings(&kept, &areas) & off, quint64(0));
    QVERIFY(kept.laserOffModeSetting()->enabled());
    QCOMPARE(kept.laserOffModeSetting()->areaNumber(), numbered - 1);
}

// Every checker takes a project's start/restart mode, reference response time, and where its
// pages offer them its communication-error restart mode, current device, slave count and
// minimum detection width, back to the page's default when the file names none of the choices
// offered, and says so; what the pages offer stays.
void TestUnSupportCheckers::choiceOutsideTheOffered_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    // The communication-error restart modes offered, none where the page has none.
    QTest::addColumn<int>("commErrModes");
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<bool>("widthRange");
    QTest::newRow("K") << 0 << -1 << 0 << false << false;
    QTest::newRow("100") << 0 << 0 << 0 << false << false;
    QTest::newRow("22X") << 0 << 4 << 0 << true << true;
    QTest::newRow("24X") << 0 << 7 << 2 << true << true;
    QTest::newRow("24L") << 0 << 8 << 2 << true << true;
    QTest::newRow("A10") << 2 << 0 << 2 << true << false;
    QTest::newRow("A11") << 2 << 2 << 2 << true << false;
    QTest::newRow("KM") << 1 << 5 << 3 << false << true;
    QTest::newRow("M10") << 1 << 1 << 3 << false << true;
}

void TestUnSupportCheckers::choiceOutsideTheOffered()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, commErrModes);
    QFETCH(bool, masterSlave);
    QFETCH(bool, widthRange);
    m_manager->setModelAndVersion(model, version);

    Settings settings;
    InterlockSetting *first = settings.interlockSetting(Protection1);
    first->setStartRestartMode(InterlockSetting::SRMode(5));
    first->setCommErrRestartMode(2);
    InterlockSetting *second = settings.interlockSetting(Protection2);
    second->setStartRestartMode(InterlockSetting::SRMode(2));
    second->setCommErrRestartMode(1);
    settings.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(3));
    settings.masterSlaveSetting()->setCurrentDevice(5);
    settings.masterSlaveSetting()->setSlaveCount(0);
    AreaList areas = makeAreas();
    for (const QSharedPointer<AreaObject> &area : qAsConst(areas))
        area->setMinDetectionWidth(6);
    const quint64 flags = m_manager->checker()->checkProjectSettings(&settings, &areas);

    QCOMPARE(flags & AbstractCheckUnSupportSettings::StartRestartModeReset,
             quint64(AbstractCheckUnSupportSettings::StartRestartModeReset));
    QCOMPARE(int(first->startRestartMode()), 0);
    QCOMPARE(first->commErrRestartMode(), commErrModes == 2 ? 0 : 2);
    QCOMPARE(int(second->startRestartMode()), 2);
    QCOMPARE(second->commErrRestartMode(), 1);
    QCOMPARE(flags & AbstractCheckUnSupportSettings::ReferenceResponseTimeSet,
             quint64(AbstractCheckUnSupportSettings::ReferenceResponseTimeSet));
    QCOMPARE(int(settings.referenceMonitorSetting()->responseTime()), 0);
    QCOMPARE(bool(flags & AbstractCheckUnSupportSettings::MasterSlaveSettingReset), masterSlave);
    QCOMPARE(settings.masterSlaveSetting()->currentDevice(), masterSlave ? 0 : 5);
    QCOMPARE(settings.masterSlaveSetting()->slaveCount(), masterSlave ? 1 : 0);
    QCOMPARE(bool(flags & AbstractCheckUnSupportSettings::MinDetectionWidthReset), widthRange);
    if (widthRange) {
        QCOMPARE(settings.sensingSetting()->minimumDetectionWidth(), 0);
        for (const QSharedPointer<AreaObject> &area : qAsConst(areas)) {
            int width = -1;
            QVERIFY(area->hasUniformMinDetectionWidth(width));
            QVERIFY2(width == -1 || width == 0, qPrintable(QString::number(width)));
        }
    }

    // A configuration of offered choices comes through unchanged.
    Settings offered;
    offered.interlockSetting(Protection1)->setStartRestartMode(InterlockSetting::SRMode(2));
    offered.interlockSetting(Protection1)->setCommErrRestartMode(1);
    offered.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    offered.masterSlaveSetting()->setCurrentDevice(3);
    offered.masterSlaveSetting()->setSlaveCount(3);
    AreaList same = makeAreas();
    const quint64 none = m_manager->checker()->checkProjectSettings(&offered, &same);
    QCOMPARE(none & (AbstractCheckUnSupportSettings::StartRestartModeReset | AbstractCheckUnSupportSettings::MasterSlaveSettingReset
                     | AbstractCheckUnSupportSettings::MinDetectionWidthReset),
             quint64(0));
    QCOMPARE(int(offered.interlockSetting(Protection1)->startRestartMode()), 2);
    QCOMPARE(offered.interlockSetting(Protection1)->commErrRestartMode(), 1);
    QCOMPARE(offered.masterSlaveSetting()->currentDevice(), 3);
    QCOMPARE(offered.masterSlaveSetting()->slaveCount(), 3);
}

// The MZC checkers take a project's FSoE slave address outside 1 to 65535 back to 1 and say so;
// the addresses at both ends stay.
void TestUnSupportCheckers::slaveAddressOutsideTheRange_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("address");
    QTest::newRow("KM, zero") << 5 << 0;
    QTest::newRow("KM, above") << 5 << 0x10000;
    QTest::newRow("M10, zero") << 1 << 0;
    QTest::newRow("M10, negative") << 1 << -1;
    QTest::newRow("M10, far above") << 1 << 70000;
}

void TestUnSupportCheckers::slaveAddressOutsideTheRange()
{
    QFETCH(int, version);
    QFETCH(int, address);
    int model = 1;
    m_manager->setModelAndVersion(model, version);
    const quint64 reset = AbstractCheckUnSupportSettings::SlaveAddressReset;

    Settings settings;
    settings.generalSetting()->setSlaveAddress(address);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & reset, reset);
    QCOMPARE(settings.generalSetting()->slaveAddress(), 1);

    for (const int kept : { 1, 0xFFFF }) {
        Settings offered;
        offered.generalSetting()->setSlaveAddress(kept);
        AreaList same = makeAreas();
        QCOMPARE(m_manager->checker()->checkProjectSettings(&offered, &same) & reset, quint64(0));
        QCOMPARE(offered.generalSetting()->slaveAddress(), kept);
    }
}

// The RVA 1.1X checker, whose firmware keeps a retransmission time of its own, takes a project's
// time outside 10 to 255 back to 200 and says so; the times at both ends stay.
void TestUnSupportCheckers::retransmissionTimeOutsideTheBox_data()
{
    QTest::addColumn<int>("time");
    QTest::newRow("zero") << 0;
    QTest::newRow("just below") << 9;
    QTest::newRow("just above") << 256;
    QTest::newRow("negative") << -200;
}

void TestUnSupportCheckers::retransmissionTimeOutsideTheBox()
{
    QFETCH(int, time);
    int model = 2;
    int version = 2;
    m_manager->setModelAndVersion(model, version);
    const quint64 reset = AbstractCheckUnSupportSettings::TcpReTransmissionReset;

    Settings settings;
    settings.ipAddressSetting()->setTCPReTransmissonTime(time);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & reset, reset);
    QCOMPARE(settings.ipAddressSetting()->tcpReTransmissonTime(), 200);

    for (const int kept : { 10, 255 }) {
        Settings offered;
        offered.ipAddressSetting()->setTCPReTransmissonTime(kept);
        AreaList same = makeAreas();
        QCOMPARE(m_manager->checker()->checkProjectSettings(&offered, &same) & reset, quint64(0));
        QCOMPARE(offered.ipAddressSetting()->tcpReTransmissonTime(), kept);
    }
}

// Every checker takes a project's reference monitor tolerance outside 100 to 10000 back to 100
// and says so; the tolerances at both ends stay.
void TestUnSupportCheckers::referenceToleranceOutsideTheBox_data()
{
    inputAndInterlockDelayOutsideTheOffered_data();
}

void TestUnSupportCheckers::referenceToleranceOutsideTheBox()
{
    QFETCH(int, model);
    QFETCH(int, version);
    m_manager->setModelAndVersion(model, version);
    const quint64 reset = AbstractCheckUnSupportSettings::ReferenceToleranceReset;

    for (const int tolerance : { 0, 99, 10001, -100 }) {
        Settings settings;
        settings.referenceMonitorSetting()->setTolerance(tolerance);
        AreaList areas = makeAreas();
        QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & reset, reset);
        QCOMPARE(settings.referenceMonitorSetting()->tolerance(), 100);
    }
    for (const int kept : { 100, 10000 }) {
        Settings offered;
        offered.referenceMonitorSetting()->setTolerance(kept);
        AreaList same = makeAreas();
        QCOMPARE(m_manager->checker()->checkProjectSettings(&offered, &same) & reset, quint64(0));
        QCOMPARE(offered.referenceMonitorSetting()->tolerance(), kept);
    }
}

// Every checker takes a project's encoder pulse counts outside 50 to 1000, error tolerances
// below 0 or above 80 and base line outside 10 to 500 back to their defaults and says so; the
// numbers at the ends stay.
void TestUnSupportCheckers::encoderNumbersOutsideTheBoxes_data()
{
    inputAndInterlockDelayOutsideTheOffered_data();
}

void TestUnSupportCheckers::encoderNumbersOutsideTheBoxes()
{
    QFETCH(int, model);
    QFETCH(int, version);
    m_manager->setModelAndVersion(model, version);
    const quint64 reset = AbstractCheckUnSupportSettings::EncoderSettingReset;

    Settings settings;
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEncoderPulse({ 49, 1000, 1001, 0 });
    encoder->setErrorTolerance(-1);
    encoder->setErrorTolerance34(81);
    encoder->setBaseLine(501);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & reset, reset);
    QCOMPARE(encoder->encoderPulse(), QList<int>({ 50, 1000, 50, 50 }));
    QCOMPARE(encoder->errorTolerance(), 0);
    QCOMPARE(encoder->errorTolerance34(), 0);
    QCOMPARE(encoder->baseLine(), 100);

    Settings offered;
    EncoderInputSetting *kept = offered.encoderInputSetting();
    kept->setEncoderPulse({ 50, 1000, 50, 1000 });
    kept->setErrorTolerance(0);
    kept->setErrorTolerance34(0);
    kept->setBaseLine(10);
    AreaList same = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&offered, &same) & reset, quint64(0));
    QCOMPARE(kept->encoderPulse(), QList<int>({ 50, 1000, 50, 1000 }));
    QCOMPARE(kept->baseLine(), 10);
}

// A project's scan skip count beyond the counts the regions page offers goes back to 0 and the
// checker says so; a firmware without scan skip switches every count off as before.
void TestUnSupportCheckers::scanSkipCountBeyondTheOffered_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<quint64>("flag");
    const quint64 reset = AbstractCheckUnSupportSettings::ScanSkipCountReset;
    QTest::newRow("100") << 0 << 0 << quint64(AbstractCheckUnSupportSettings::ScanSkipCountOff);
    QTest::newRow("20X") << 0 << 2 << reset;
    QTest::newRow("22X") << 0 << 4 << reset;
    QTest::newRow("24X") << 0 << 7 << reset;
    QTest::newRow("24L") << 0 << 8 << reset;
    QTest::newRow("A10") << 2 << 0 << reset;
    QTest::newRow("A11") << 2 << 2 << reset;
    QTest::newRow("KM") << 1 << 5 << reset;
    QTest::newRow("M10") << 1 << 1 << reset;
}

void TestUnSupportCheckers::scanSkipCountBeyondTheOffered()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(quint64, flag);
    m_manager->setModelAndVersion(model, version);
    const quint64 skipFlags = AbstractCheckUnSupportSettings::ScanSkipCountReset
        | AbstractCheckUnSupportSettings::ScanSkipCountOff;
    Settings settings;
    AreaList areas = makeAreas();
    QVERIFY(areas.size() >= 3);
    areas.at(1)->setScanSkipCount(4);
    areas.at(2)->setScanSkipCount(-1);
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas) & skipFlags, flag);
    QCOMPARE(areas.at(1)->scanSkipCount(), 0);
    QCOMPARE(areas.at(2)->scanSkipCount(), 0);

    // Counts the page offers stay where the firmware has scan skip.
    AreaList offered = makeAreas();
    offered.at(1)->setScanSkipCount(3);
    const quint64 flags = m_manager->checker()->checkProjectSettings(&settings, &offered);
    QCOMPARE(flags & AbstractCheckUnSupportSettings::ScanSkipCountReset, quint64(0));
    QCOMPARE(offered.at(1)->scanSkipCount(), flag == AbstractCheckUnSupportSettings::ScanSkipCountOff ? 0 : 3);
}

void TestUnSupportCheckers::dualProtectionMasterSlaveAt100()
{
    int model = 0;
    int version = 0;
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    settings.auxiliarySetting()->setWarning1Enabled(false);
    settings.auxiliarySetting()->setWarning2Enabled(false);
    settings.masterSlaveSetting()->setEnabled(true);
    AreaList areas = makeAreas();
    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas), quint64(0x100));
    QVERIFY(!settings.auxiliarySetting()->dualProtectionEnabled());
    QVERIFY(settings.auxiliarySetting()->warning1Enabled());
    QVERIFY(settings.auxiliarySetting()->warning2Enabled());
    QVERIFY(!settings.masterSlaveSetting()->enabled());
}

void TestUnSupportCheckers::areasOfTheOtherOperationMode_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<QString>("kept");
    const quint64 areaMode = AbstractCheckUnSupportSettings::AreaOperationModeSet;
    // Enabled protection, warning and reference regions of each area after the check (the
    // reference area of the table holds none enabled).
    QTest::newRow("RV 2.4X") << 0 << 7 << false << areaMode << "0/0/0 1/2/0 1/2/0 1/2/0";
    QTest::newRow("RVA 1.1") << 2 << 2 << false << areaMode << "0/0/0 1/2/0 1/2/0 1/2/0";
    // Dual protection switched off with its own message: the areas follow it unsaid.
    QTest::newRow("RV 1.00, master/slave") << 0 << 0 << true << quint64(0x100) << "0/0/0 1/2/0 1/2/0 1/2/0";
    // The MZC's areas hold the protection regions they use.
    QTest::newRow("MZC 1.0") << 1 << 1 << false << quint64(0) << "0/0/0 2/0/0 2/0/0 2/0/0";
}

// Areas laid out for dual protection in a project without it take the regions of one protection
// and two warnings, and the checker says so, but for the MZC.
void TestUnSupportCheckers::areasOfTheOtherOperationMode()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, masterSlave);
    QFETCH(quint64, flags);
    QFETCH(QString, kept);
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    AreaList areas = makeAreas();
    for (int i = 1; i < areas.size(); ++i)
        areas.at(i)->setDualProtectionEnabled(true);
    if (masterSlave) {
        settings.auxiliarySetting()->setDualProtectionEnabled(true);
        settings.masterSlaveSetting()->setEnabled(true);
    }

    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas), flags);
    QStringList layout;
    for (const QSharedPointer<AreaObject> &area : qAsConst(areas))
        layout << QStringLiteral("%1/%2/%3")
                      .arg(area->regionCount(RegionType::ProtectionRegion))
                      .arg(area->regionCount(RegionType::WarningRegion))
                      .arg(area->regionCount(RegionType::ReferenceRegion));
    QCOMPARE(layout.join(QLatin1Char(' ')), kept);
    if (flags == AbstractCheckUnSupportSettings::AreaOperationModeSet)
        QCOMPARE(m_manager->checker()->messages(flags),
                 QStringList{QStringLiteral("  - Regions of the areas are modified to the current operation mode.")});
}

void TestUnSupportCheckers::rva11CorrectsSilently()
{
    int model = 2;
    int version = 2;
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    AreaList areas = makeAreas();
    switchEverythingOn(settings, areas, false);
    for (int i = 1; i < areas.size(); ++i)
        areas.at(i)->setMinDetectionWidth(i == 2 ? 1 : 3);
    const Settings before(settings);

    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas), quint64(0));
    // The areas disagree: the record takes 2; the steps go back; everything else stays.
    QCOMPARE(settings.sensingSetting()->minimumDetectionWidth(), 2);
    QCOMPARE(protectionWidths(areas), QStringLiteral("-1 3 1 3"));
    QCOMPARE(areas.at(1)->totalSteps(), 1440.0);
    QCOMPARE(areas.at(1)->scanSkipCount(), 2);
    QVERIFY(areas.at(2)->hasRainFilter());
    QCOMPARE(settings.ipAddressSetting()->defaultGateway(), before.ipAddressSetting()->defaultGateway());
    QCOMPARE(settings.ipAddressSetting()->tcpReTransmissonTime(), 100);
    QVERIFY(settings.masterSlaveSetting()->rvCompatibleModeEnabled());
    QCOMPARE(int(settings.sensingSetting()->inputModeType()), 1);
    QCOMPARE(settings.sensingSetting()->auxOutput1(), 1);
    QVERIFY(settings.edmSettings().at(0)->enabled());
    QCOMPARE(settings.sensingSetting()->contamiWarningValue(), 1);
}

void TestUnSupportCheckers::commonAreaWidthThenLimit()
{
    int model = 0;
    int version = 1;
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    settings.sensingSetting()->setMinimumDetectionWidth(0);
    AreaList areas = makeAreas();
    for (int i = 1; i < areas.size(); ++i)
        areas.at(i)->setMinDetectionWidth(3);
    QSignalSpy widthChanged(settings.sensingSetting(), &SensingSetting::minimumDetectionWidthChanged);

    QCOMPARE(m_manager->checker()->checkProjectSettings(&settings, &areas), quint64(0x10));
    // 3 reached the record silently, then the firmware's limit clamped it to 2.
    QCOMPARE(settings.sensingSetting()->minimumDetectionWidth(), 2);
    QCOMPARE(widthChanged.count(), 1);
    QCOMPARE(widthChanged.at(0).at(0).toInt(), 2);
    QCOMPARE(protectionWidths(areas), QStringLiteral("-1 3 3 3"));
}

// The edit flow's check hands the Function page the width its areas share, or 70 mm (index 2)
// with a message when they differ.
void TestUnSupportCheckers::editorTakesTheAreasWidth()
{
    // RV 2.2X has no width limit of its own and flags areas that differ; the RVA checkers hand
    // the page the areas' width too, without a word.
    struct Profile {
        int model;
        int version;
        quint64 differFlags;
    };
    const Profile profiles[] = { { 0, 4, AbstractCheckUnSupportSettings::MinDetectionWidth70 }, { 2, 0, 0 }, { 2, 2, 0 } };
    const quint64 widths = AbstractCheckUnSupportSettings::MinDetectionWidth70
        | AbstractCheckUnSupportSettings::MinDetectionWidth150;
    for (const Profile &profile : profiles) {
        int model = profile.model;
        int version = profile.version;
        m_manager->setModelAndVersion(model, version);

        UnSupportEditorRecorder differ;
        differ.areasAgree = false;
        QCOMPARE(m_manager->checker()->checkEditorSettings(&differ) & widths, profile.differFlags);
        QCOMPARE(differ.minDetectWidth(), 2);

        UnSupportEditorRecorder agree;
        agree.areasAgree = true;
        agree.areaWidth = 3;
        QCOMPARE(m_manager->checker()->checkEditorSettings(&agree) & widths, quint64(0));
        QCOMPARE(agree.minDetectWidth(), 3);
    }
}

void TestUnSupportCheckers::messagesOfACheckersBits()
{
    int model = 0;
    int version = 4;
    m_manager->setModelAndVersion(model, version);
    Settings settings;
    settings.encoderInputSetting()->setInputEEnabled(true);
    settings.ipAddressSetting()->setTCPReTransmissonTime(30);
    AreaList areas = makeAreas();
    const quint64 flags = m_manager->checker()->checkProjectSettings(&settings, &areas);
    QCOMPARE(m_manager->checker()->messages(flags),
        QStringList({ "  - Input E enable setting is not supported, 8 patterns configuration is disabled.",
            "  - TCP re-transmission initial time is reset to default." }));
}

void TestUnSupportCheckers::pluginsManagerHandsOutTheChecker()
{
    PluginsManager *profile = PluginsManager::instance();
    profile->setModelAndVersion(0, 4);
    QPointer<AbstractCheckUnSupportSettings> checker = profile->unsupportSettingChecker();
    QCOMPARE(className(checker), QStringLiteral("UnSupport_RV_22X"));
    QCOMPARE(checker->parent()->parent(), profile);
    profile->setModelAndVersion(2, 2);
    QVERIFY(checker.isNull());
    QCOMPARE(className(profile->unsupportSettingChecker()), QStringLiteral("UnSupport_RVA_11X"));
}

void TestUnSupportCheckers::fullCostProjectLoadedAfterLowCost()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("full-cost.rwm"));
    Settings settings;
    settings.ipAddressSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
    RwmProjectManager writer;
    writer.setSensorSettings(&settings);
    writer.setAreaModel(m_table.get());
    QCOMPARE(writer.save(file, false), ProjectManager::NoError);

    PluginsManager::instance()->setModelAndVersion(0, 6);
    PluginsManager::instance()->setModelAndVersion(0, 5);
    RwmProjectManager reader;
    AreaTableModel table;
    AreaTableFixture::setUp(table, 1);
    reader.setAreaModel(&table);
    QString address;
    connect(&reader, &ProjectManager::sensorSettingsChanged, this,
        [&address](Settings *loaded) { address = loaded->ipAddressSetting()->ipAddress(); });
    quint64 flags = 0;
    QCOMPARE(reader.load(file, &flags), ProjectManager::NoError);
    QCOMPARE(flags & AbstractCheckUnSupportSettings::EthernetReset, 0);
    QCOMPARE(address, QStringLiteral("10.1.2.3"));
}

QTEST_MAIN(TestUnSupportCheckers)
#include "tst_unsupportcheckers.moc"
