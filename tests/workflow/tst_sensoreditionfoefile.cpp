// An MZC configuration put onto the edition page, collected and written as the FoE device file
// the file page saves, carries every value the pages took in its setting blocks, field by field.
#include "workflow/sensoreditionwidget.h"

#include "answeringfunctionpages.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "scriptedprompts.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/sdcardsettings.h"
#include "testwaits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Blocks = QMap<QByteArray, QByteArray>;

// The choice lists of the definition files carry their texts per language: while this lives the
// editors show those of English.
struct EnglishChoices {
    EnglishChoices() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishChoices() { QLocale::setDefault(QLocale::c()); }
    EnglishChoices(const EnglishChoices &) = delete;
    EnglishChoices &operator=(const EnglishChoices &) = delete;
};

QByteArray rep(const QByteArray &value, int times)
{
    return value.repeated(times);
}

// A text field of the MZC blocks: right-justified with blanks to 128 characters.
QByteArray text128(const QByteArray &text = QByteArray())
{
    return QByteArray(128 - text.size(), ' ') + text;
}

// 176 speed values of one pattern: 7FFF but at the given target areas.
QByteArray speedRow(const QMap<int, QByteArray> &values = {})
{
    QByteArray row;
    for (int area = 0; area < 176; ++area)
        row += values.value(area, "7FFF");
    return row;
}

// The pages' functions: interlock and muting exclude each other on this model, so each goes in a
// configuration of its own.
enum Function { Interlock, Muting };

void fillRecord(SafetyData::SafetySensorSettings &s, Function function)
{
    GeneralSetting *general = s.generalSetting();
    general->setProductID(QStringLiteral("Gate 4"));
    general->setUserName(QStringLiteral("Installer"));
    general->setSlaveAddress(0x0123);
    SensingSetting *sensing = s.sensingSetting();
    sensing->setActiveAreas(3);
    sensing->setMinimumDetectionWidth(3);
    sensing->setAreaInputDelay(2);
    sensing->setAuxOutput1(4);
    sensing->setAuxOutput2(3);
    s.nanoSegDisplaySetting()->setEnabled(true);
    s.referenceMonitorSetting()->setEnabled(true);

    const int modes[] = {0, 1, 2, 1, 0};
    for (int i = 0; i < 5; ++i) {
        if (function == Interlock) {
            InterlockSetting *interlock = s.interlockSetting(ProtectionType(i));
            interlock->setEnabled(true);
            interlock->setStartRestartMode(InterlockSetting::SRMode(modes[i]));
            interlock->setDelay(5 - i);
        } else {
            MutingSetting *muting = s.mutingSetting(ProtectionType(i));
            muting->setEnabled(true);
            muting->setInputSequence((i + 1) % 2);
            muting->setInputTimeDifference(3 - i % 4);
            muting->setMaximumMutingPeriod(3 - i % 4);
            muting->setMaximumOverridePeriod(2 - i % 3);
        }
    }

    AreaSequenceSetting *sequence = s.areaSequenceSetting();
    sequence->setEnabled(true);
    QVector<AreaSequenceDestination> rows;
    rows << AreaSequenceDestination(nullptr, 0, {1, 2}) << AreaSequenceDestination(nullptr, 1, {0})
         << AreaSequenceDestination(nullptr, 2, {0, 1});
    sequence->setDestination(rows);

    // Muting and encoder input exclude each other too.
    if (function == Interlock) {
        EncoderInputSetting *encoder = s.encoderInputSetting();
        encoder->setEnabled(true);
        encoder->setEncoderPulse({120, 240});
        encoder->setErrorTolerance(30);
        encoder->setInputEEnabled(true);
        encoder->setInputPattern(8);
        QVector<EncoderPatternSetting> patterns(8);
        patterns[0].setType(StaticInput);
        patterns[0].setStaticArea(2);
        patterns[0].setIndepend1_or_Static12_FromSpeed_2Input(-100);
        patterns[0].setIndepend1_or_Static12_ToSpeed_2Input(150);
        patterns[1].setType(EncoderInput);
        patterns[1].setSpeeds({EncoderSpeedArgs(-500, -10, 1), EncoderSpeedArgs(-10, 10, 0), EncoderSpeedArgs(10, 500, 2)});
        encoder->setPatterns(patterns);
    }
}

// The blocks the file must hold for the configuration of fillRecord and the areas the test draws,
// as the scanner reads them.
Blocks expectedBlocks(Function function, const QDate &today)
{
    Blocks blocks;
    // Width 150 mm, input delay 9 scans, upside down, 3 areas, reference monitor, outputs 4 and 3,
    // no hardware inputs.
    blocks["SW00"] = "03" "09" "0" "1" "03" "01" "04" "03" "0000" "00" "00";
    // Protection regions, warning regions, scan skip counts of areas 1 to 3; the areas beyond.
    blocks["SW01"] = "010102" + rep("01", 173) + "000102" + rep("00", 173) + "010203" + rep("00", 173);
    blocks["SW03"] = "0123";
    blocks["SW07"] = text128("Gate 4") + text128(today.toString(QStringLiteral("yyyy/MM/dd")).toLatin1())
                     + text128("Installer");
    blocks["SW10"] = "01" "0102" + rep("FF", 8) + "00" + rep("FF", 9) + "0001" + rep("FF", 8) + rep("FF", 10 * 173);
    blocks["SW08"] = text128("North gate") + text128("Loading bay") + text128("Ramp") + rep(text128(), 29);
    if (function == Interlock) {
        blocks["SW04"] = "010100C8" "010101A7" "01000086" "01010164" "01010043" + rep("00010022", 3);
        blocks["SW06"] = rep("0000002207D007D0", 8);
        blocks["SW19"] = "01" "01" "0078" "00F0" "1E" "08" + rep("01", 8) + rep("00", 24) + "0102" + rep("00", 30)
                         + "02" + rep("00", 7) + rep("FF", 24) + rep("00", 32) + rep("F830", 8) + rep("7FFF", 24)
                         + rep("07D0", 8) + rep("7FFF", 24);
        blocks["SW1A"] = speedRow({{2, "FF9C"}}) + speedRow({{0, "FFF6"}, {1, "FE0C"}, {2, "000A"}}) + speedRow()
                         + speedRow();
        blocks["SW22"] = speedRow({{2, "0096"}}) + speedRow({{0, "000A"}, {1, "FFF6"}, {2, "01F4"}}) + speedRow()
                         + speedRow();
    } else {
        blocks["SW04"] = rep("00010022", 8);
        blocks["SW06"] = "0101014E00005DC0" "010000A75DC02EE0" "010100642EE007D0" "01000022" "07D05DC0"
                         "0101014E00002EE0" + rep("0000002207D007D0", 3);
    }
    return blocks;
}

// The setting blocks of the FoE device file the file page saves for this configuration and
// areas, by request code: the handle is given what the page gives it.
Blocks writtenBlocks(SafetyData::SafetySensorSettings *settings, AreaTableModel *areas)
{
    SafetySensor sensor;
    sensor.setVersionType(1, SensorTypeInformation::MZC);
    sensor.setSensorSettings(settings);
    sensor.setAreaModel(areas);
    sensor.setSdCardInfo({"1234567" "12345678"});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("foe_config.foe"));
    if (!folder.isValid() || !sensor.writeSettingsFile(path, false))
        return Blocks();
    QSignalSpy ready(&sensor, &SafetySensor::sdCardInfoReady);
    if (!sensor.readSdCardInfoFile(path) || ready.count() != 1)
        return Blocks();
    const SDCardSettings read = ready.first().first().value<SDCardSettings>();
    // Frames: STX, 4 length digits, the request, 4 CRC digits, ETX.
    Blocks blocks;
    for (const QByteArray &frame : read.frames)
        blocks.insert(frame.mid(5, 4), frame.mid(9, frame.size() - 14));
    return blocks;
}

QComboBox *comboIn(QWidget *page, const char *holder)
{
    QWidget *widget = page->findChild<QWidget *>(QLatin1String(holder));
    return widget ? widget->findChild<QComboBox *>() : nullptr;
}

// English choices and the MZC 1.0 chosen, before any page is built.
struct MzcChosen {
    MzcChosen() { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::MZC, 1); }

    const EnglishChoices english;
};

// The edition page of an MZC 1.0, its prompts and the Function step's questions answered.
struct MzcEdition : MzcChosen {
    MzcEdition()
    {
        hub.setVersionType(1, SensorTypeInformation::MZC);
        hub.updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
    }

    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    SensorEditionWidget hub;
};

} // namespace

class TestSensorEditionFoeFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void blocksCarryThePagesValues_data()
    {
        QTest::addColumn<int>("function");
        QTest::newRow("interlock, encoder input") << int(Interlock);
        QTest::newRow("muting") << int(Muting);
    }

    void blocksCarryThePagesValues()
    {
        QFETCH(int, function);
        MzcEdition edition;
        SensorEditionWidget &hub = edition.hub;

        SafetyData::SafetySensorSettings record;
        fillRecord(record, Function(function));
        hub.applySettingsToWidgets(&record);
        // The areas as the area editor leaves them: comment, scan skip count and regions.
        const QSharedPointer<AreaTableModel> model = hub.areaModel();
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 4);
        const QStringList comments = {QStringLiteral("North gate"), QStringLiteral("Loading bay"), QStringLiteral("Ramp")};
        for (int row = 1; row <= 3; ++row) {
            const QSharedPointer<AreaObject> area = model->localArea(row);
            area->setComment(comments.at(row - 1));
            area->setScanSkipCount(row);
            area->setRegionsCount(RegionType::ProtectionRegion, row == 3 ? 2 : 1);
            area->setRegionsCount(RegionType::WarningRegion, row - 1);
        }
        // The collected configuration carries the day it was collected on.
        const QDate collectedFrom = QDate::currentDate();
        SafetyData::SafetySensorSettings *collected = hub.collectSettingsFromWidgets();
        const QDate collectedBy = QDate::currentDate();
        const Blocks blocks = writtenBlocks(collected, model.data());
        QVERIFY(!blocks.isEmpty());

        Blocks expected = expectedBlocks(Function(function), collectedFrom);
        if (collectedBy != collectedFrom && blocks.value("SW07") != expected.value("SW07"))
            expected = expectedBlocks(Function(function), collectedBy);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QVERIFY2(blocks.contains(it.key()), it.key().constData());
            const QByteArray actual = blocks.value(it.key());
            if (actual == it.value())
                continue;
            int at = 0;
            while (at < qMin(actual.size(), it.value().size()) && actual.at(at) == it.value().at(at))
                ++at;
            QFAIL(qPrintable(QStringLiteral("%1 differs at %2: %3 != %4")
                                 .arg(QString::fromLatin1(it.key()))
                                 .arg(at)
                                 .arg(QString::fromLatin1(actual.mid(at, 24)), QString::fromLatin1(it.value().mid(at, 24)))));
        }
    }

    // The same for values a user chooses on the General and Sensing pages with keys and clicks.
    void blocksCarryWhatTheUserChose()
    {
        MzcEdition edition;
        SensorEditionWidget &hub = edition.hub;
        hub.reloadSettingsToWidgets();
        hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hub));

        auto *product = hub.findChild<QLineEdit *>(QStringLiteral("productId"));
        auto *user = hub.findChild<QLineEdit *>(QStringLiteral("userName"));
        auto *address = hub.findChild<QSpinBox *>(QStringLiteral("fsoeSpinBox"));
        QVERIFY(product && user && address);
        // A blank passes on this model, the "#" does not.
        product->selectAll();
        QTest::keyClicks(product, QStringLiteral("Press 9#"));
        user->selectAll();
        QTest::keyClicks(user, QStringLiteral("Service"));
        address->selectAll();
        QTest::keyClicks(address->findChild<QLineEdit *>(), QStringLiteral("65535"));
        QTest::keyClick(address->findChild<QLineEdit *>(), Qt::Key_Enter);

        QTest::mouseClick(hub.findChild<QPushButton *>(QStringLiteral("functionButton")), Qt::LeftButton);
        QComboBox *width = comboIn(&hub, "minWidthWidget");
        QComboBox *delay = hub.findChild<QComboBox *>(QStringLiteral("areaInputDelay"));
        QComboBox *output1 = comboIn(&hub, "auxOutput1Widget");
        QComboBox *output2 = comboIn(&hub, "auxOutput2Widget");
        auto *upsideDown = hub.findChild<QCheckBox *>(QStringLiteral("upsideDownCheckBox"));
        QVERIFY(width && delay && output1 && output2 && upsideDown);
        QVERIFY(width->isVisible() && delay->isVisible() && output1->isVisible() && upsideDown->isVisible());
        // The last choice of each list: 150 mm, 2 s, synchronous signal; then window contamination
        // warning, one above the last.
        for (QComboBox *box : {width, delay, output1, output2})
            QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(output2, Qt::Key_Up);
        QCOMPARE(width->currentText(), QStringLiteral("150 mm"));
        QCOMPARE(output2->currentText(), QStringLiteral("Window contamination warning"));
        QTest::mouseClick(upsideDown, Qt::LeftButton, Qt::NoModifier, QPoint(4, upsideDown->height() / 2));
        QVERIFY(upsideDown->isChecked());

        const QDate collectedFrom = QDate::currentDate();
        SafetyData::SafetySensorSettings *collected = hub.collectSettingsFromWidgets();
        const QDate collectedBy = QDate::currentDate();
        const Blocks blocks = writtenBlocks(collected, hub.areaModel().data());
        QVERIFY(!blocks.isEmpty());
        // Width 150 mm, input delay 67 scans, upside down, one area, no reference monitor,
        // outputs 4 and 3, no hardware inputs.
        QCOMPARE(blocks.value("SW00"), QByteArray("03" "43" "0" "1" "01" "00" "04" "03" "0000" "00" "00"));
        QCOMPARE(blocks.value("SW03"), QByteArray("FFFF"));
        const QByteArray texts = blocks.value("SW07");
        QCOMPARE(texts.left(128), text128("Press 9"));
        QCOMPARE(texts.right(128), text128("Service"));
        const QByteArray date = texts.mid(128, 128);
        QVERIFY2(date == text128(collectedFrom.toString(QStringLiteral("yyyy/MM/dd")).toLatin1())
                     || date == text128(collectedBy.toString(QStringLiteral("yyyy/MM/dd")).toLatin1()),
                 date.trimmed().constData());
    }
};

QTEST_MAIN(TestSensorEditionFoeFile)
#include "tst_sensoreditionfoefile.moc"
