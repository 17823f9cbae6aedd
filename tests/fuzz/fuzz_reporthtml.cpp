// Whole report documents of a configuration whose texts and numbers come from the input, with
// areas and detection-log entries, written without printing.
// Input: 24 bytes of numbers (flags, setting values, counts), then texts separated by '\n',
// handed out in turn to every free text of the configuration (names, IDs, addresses,
// comments); the texts carry "<zz" in the seeds.
// Checks: no crash, and "<zz" never reaches the document unescaped.
#include "fuzzsupport.h"

#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "report/pdf/createpdf.h"
#include "report/project/safetycatprojectreport.h"
#include "report/project/safetyprojectreport05.h"
#include "report/project/safetyprojectreport05_ver2_0.h"
#include "report/project/safetyprojectreport05_ver2_1.h"
#include "report/project/safetyprojectreport05_ver2_3.h"
#include "report/project/safetyprojectreport05_ver2_3_lowcost.h"
#include "report/project/safetyprojectreport05_ver2_4.h"
#include "report/project/safetyprojectreport05_ver2_4_lowcost.h"

#include <QApplication>
#include <QPixmap>

#include <functional>
#include <memory>

namespace {

// The highest index read below is 23, by 21 + i % 3 in fillSettings, so 24 bytes just cover it.
// Reading a further index means raising this count, since number() and signedNumber() do not check
// the range themselves.
const int NumberBytes = 24;

// Carries the numbers and a cursor into the texts. Copying it copies the cursor too, which
// documentOf relies on to start each report from the first text.
struct ReportInput
{
    QByteArray numbers;
    QStringList texts;
    int nextText = 0;

    // The cast keeps bytes from 0x80 up positive: 0xFF gives 255 here and -1 from signedNumber().
    // Callers use this form for counts, remainders and enum values, where a negative result would
    // be out of range.
    int number(int index) const { return static_cast<unsigned char>(numbers.at(index)); }
    int signedNumber(int index) const { return int(static_cast<signed char>(numbers.at(index))); }
    // Bits count from the lowest bit of byte 0, so flag(10) is bit 2 of byte 1. Flags 0 to 16 lie
    // in bytes 0 to 2, which also supply the area, region and log counts, so those values change
    // together.
    bool flag(int bit) const { return (number(bit / 8) >> (bit % 8)) & 1; }
    QString text()
    {
        // Guards the remainder below against division by zero when the list is empty.
        if (texts.isEmpty())
            return QString();
        // Goes round the list: with three texts the fourth call returns the first one again. An
        // input with few lines therefore still fills every field.
        return texts.at(nextText++ % texts.size());
    }
};

// Takes the input by reference so that the text cursor moves on for documentOf, which hands the
// following texts to area comments and error data. The order of the text() calls decides which
// line lands in which field; a call added in the middle shifts every later one for existing seeds.
void fillSettings(SafetyData::SafetySensorSettings &settings, ReportInput &input)
{
    GeneralSetting *general = settings.generalSetting();
    general->setProductID(input.text());
    general->setUserName(input.text());
    general->setDate(input.text());
    general->setConfigurationID(input.text());
    general->setConfigurationIDNotFull(input.text());
    general->setSensorModel(input.text());
    general->setFirmwareVersion(input.text());
    general->setSerialNumber(input.text());
    // Signed bytes let settings go negative and far out of the usual range; here the result runs
    // from -896 to 889.
    general->setSlaveAddress(input.signedNumber(3) * 7);
    IPAddressSetting *address = settings.ipAddressSetting();
    address->setIpAddress(input.text());
    address->setSubnetMask(input.text());
    address->setDefaultGateway(input.text());

    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(input.signedNumber(4));
    sensing->setActiveAreas(input.signedNumber(5));
    sensing->setAreaInputDelay(input.signedNumber(6));
    sensing->setAuxOutput1(input.number(7));
    sensing->setAuxOutput2(input.number(8));
    sensing->setInterlockHardwareInputUsed({input.flag(0), input.flag(1), input.flag(2)});
    sensing->setMutingHardwareInputUsed({input.flag(3), input.flag(4)});

    AuxiliarySetting *auxiliary = settings.auxiliarySetting();
    auxiliary->setDualProtectionEnabled(input.flag(5));
    auxiliary->setWarning1Enabled(input.flag(6));
    auxiliary->setWarning2Enabled(input.flag(7));

    for (int protection = 0; protection < SafetyData::SafetySensorSettings::ProtectionCount; ++protection) {
        // One bit of byte 9 per protection, used for both the interlock and the EDM setting. With
        // byte 9 = 5, protections 0 and 2 are on.
        const bool on = (input.number(9) >> protection) & 1;
        InterlockSetting *interlock = settings.interlockSetting(ProtectionType(protection));
        interlock->setEnabled(on);
        interlock->setStartRestartMode(InterlockSetting::SRMode(input.number(10) % 3));
        interlock->setDelay(input.signedNumber(11));
        interlock->setCommunicationError(input.flag(8));
        interlock->setCommErrRestartMode(input.signedNumber(11));
        MutingSetting *muting = settings.mutingSetting(ProtectionType(protection));
        muting->setEnabled((input.number(12) >> protection) & 1);
        muting->setInputSequence(input.signedNumber(13));
        muting->setMaximumMutingPeriod(input.signedNumber(13));
        // The EDM pointer is tested because a protection may have no such setting; the interlock
        // and muting pointers are used directly.
        if (EDMSetting *edm = settings.edmSetting(ProtectionType(protection))) {
            edm->setEnabled(on);
            edm->setOnDelay(input.signedNumber(10));
        }
    }

    settings.masterSlaveSetting()->setEnabled(input.flag(9));
    settings.masterSlaveSetting()->setCurrentDevice(input.number(14) % 4);
    settings.referenceMonitorSetting()->setEnabled(input.flag(10));
    settings.referenceMonitorSetting()->setTolerance(input.signedNumber(15) * 10);
    // Shares byte 15 with the tolerance but reads it unsigned: 200 gives a tolerance of -560 and
    // response time type 2.
    settings.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(input.number(15) % 3));

    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    sequence->setEnabled(input.flag(11));
    sequence->setDestination({AreaSequenceDestination(nullptr, input.number(16), {0, input.signedNumber(17), 2}, false)});

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(input.flag(12));
    encoder->setEncoder34Use(input.flag(13));
    // Two different remainders of one byte, so the two values vary against each other: 19 gives 3
    // here and 4 in the next call.
    encoder->setRightSide(input.number(18) % 4);
    encoder->setEncoder3Tarminal(input.number(18) % 5);
    QVector<EncoderPatternSetting> patterns;
    // Taken from another byte than the length of the list, so the announced count (0 to 9) and the
    // number of patterns can disagree either way.
    const int patternCount = input.number(19) % 10;
    for (int i = 0; i < input.number(20) % 10; ++i) {
        // Bytes 21 to 23 are used in rotation, so pattern 3 gets the same type and number as
        // pattern 0. A byte of 6 gives UseType 2 and the number 6.
        EncoderPatternSetting pattern(nullptr, UseType(input.number(21 + i % 3) % 4), input.number(21 + i % 3));
        pattern.setPatternComment(input.text());
        pattern.setCheckSpeed(input.flag(14 + i % 2));
        patterns.append(pattern);
    }
    encoder->setPatterns(patterns);
    // Set after the list, which may be shorter than the count.
    encoder->setInputPattern(patternCount);
}

// Takes the input by value: each call starts with the same text cursor, so every report class is
// given the same configuration, and a difference between documents comes from the class.
QString documentOf(ReportInput input, const std::function<SafetyProjectReport *()> &make)
{
    // Settings, factory and areas are declared before the report, so they are destroyed after it.
    // The report is handed the address of the settings, and the areas are built with the address
    // of the factory; keep this order.
    SafetyData::SafetySensorSettings settings;
    fillSettings(settings, input);
    KRM_RV_RegionFactory factory;
    QVector<QSharedPointer<AreaObject>> areas;
    QVector<QPixmap> pictures;
    // The <= makes at least one area: byte 0 = 6 gives 6 % 4 = 2, hence three areas with the ids 0
    // to 2.
    for (int id = 0; id <= input.number(0) % 4; ++id) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
        area->setId(id);
        // The 7 is the same version that LLVMFuzzerInitialize sets in the plugins manager; change
        // both together.
        area->setVersionType(7, SensorTypeInformation::RV);
        area->setRegionCount(1 + input.number(1) % 3);
        area->setEnabled(true);
        area->setComment(input.text());
        areas.append(area);
        // One small picture per area keeps the two lists equally long.
        pictures.append(QPixmap(2, 2));
    }
    QVector<DetectionLogData> logs;
    for (int i = 0; i < input.number(2) % 4; ++i) {
        DetectionLogData entry;
        // Signed on purpose of range: a byte of 0xFF gives area number -1, and the distance below
        // runs from -128000 to 127000.
        entry.master.areaNumber = input.signedNumber(i);
        entry.master.outputStates = {{0, input.flag(i)}, {1, input.flag(i + 1)}};
        entry.master.minDistances = {{0, input.signedNumber(i + 1) * 1000}};
        entry.age = input.signedNumber(i + 2);
        logs.append(entry);
    }

    // The maker returns a plain new object; the unique_ptr takes ownership, so each report is
    // deleted at the end of its document.
    std::unique_ptr<SafetyProjectReport> report(make());
    report->setSensorSettings(&settings);
    report->setProjectDataOnly(input.flag(16));
    report->setAllAreas(areas);
    report->setAreaImages(pictures);
    // Byte 1 also sets the region count, but with another remainder: 8 gives three regions per
    // area and a protection count of 8.
    report->setProtectionCount(input.number(1) % 9);
    report->setDetectionLogs(logs);
    report->setRamErrorData(SafetyErrorData({{input.text(), input.text(), input.text()}}, input.text()));
    report->setFlashErrorData(SafetyErrorData({{input.text(), input.text(), input.text()}}));
    report->setProductName(input.text());
    CreatePDF pdf(QStringLiteral("unused.pdf"));
    // Fills the CreatePDF object, so it has to run before document() is read.
    report->writeDocument(pdf);
    return pdf.document();
}

// Makers rather than finished reports, so that each input gets a fresh object of each class and no
// state passes from one input to the next through a report. A new report class is covered by
// adding a line here.
const QList<std::function<SafetyProjectReport *()>> &reportMakers()
{
    static const QList<std::function<SafetyProjectReport *()>> makers{
        [] { return new SafetyProjectReport05; },
        [] { return new SafetyProjectReport05_ver2_0; },
        [] { return new SafetyProjectReport05_ver2_1; },
        [] { return new SafetyProjectReport05_ver2_3; },
        [] { return new SafetyProjectReport05_ver2_3_Lowcost; },
        [] { return new SafetyProjectReport05_ver2_4; },
        [] { return new SafetyProjectReport05_ver2_4_Lowcost; },
        [] { return new SafetyCatProjectReport; },
    };
    return makers;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // A widget application has to exist before the first QPixmap is made in documentOf.
    FuzzSupport::ensureWidgetApplication(argc, argv);
    PluginsManager::instance()->setModelAndVersion(0, 7);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // With exactly 24 bytes the text part is empty; split() then still yields one empty text. The
    // upper limit bounds the work, since each input is written out by every report class.
    if (size < size_t(NumberBytes) || size > 8 * 1024)
        return 0;
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    ReportInput input;
    input.numbers = bytes.left(NumberBytes);
    const QString texts = QString::fromUtf8(bytes.mid(NumberBytes));
    // Empty lines are kept as empty texts, so "a", a blank line and "b" make three entries.
    input.texts = texts.split(QLatin1Char('\n'));
    for (const auto &make : reportMakers()) {
        const QString document = documentOf(input, make);
        // Escaped text would appear as "&lt;zz", so a raw "<zz" means some field reached the
        // document without escaping.
        FuzzSupport::require(!document.contains(QLatin1String("<zz")));
    }
    // No event loop runs between inputs, so objects given to deleteLater() would pile up over a
    // long run; this deletes them after each input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
