// The RVA report's own sections over areas read from their text form and settings taken from
// the input, written into the document without printing.
// Input: 16 bytes of numbers (flags, setting values, grid sizes and entries), then texts
// separated by '\n': the first is the pattern comment, every further one an area's text form
// ("Area=1;Comment=<zz ...") given to the next area in turn.
// Checks: no crash, no read past a list, and "<zz" never reaches the document unescaped.
#include "fuzzsupport.h"

#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "report/pdf/createpdf.h"
#include "report/project/safetyproprojectreport_v10x.h"
#include "report/project/safetyproprojectreport_v11x.h"

#include <memory>

namespace {

// The highest index read is 15, by 13 + column % 3 and as the seed of the grid, so 16 bytes are
// the least that will do.
const int NumberBytes = 16;

int byteAt(const QByteArray &numbers, int index)
{
    return static_cast<unsigned char>(numbers.at(index));
}

// Builds rows 200 wide whose start moves by the seed: ranges(3, 10) gives -100 to 100, -90 to 110
// and -80 to 120 with the numbers 10, 11 and 12. Seeds below 200 make neighbours overlap, and seed
// 0 repeats the same range. The mask keeps the last number within 0 to 255.
EncoderPatternSetting::SpeedArgsVector ranges(int count, int seed)
{
    EncoderPatternSetting::SpeedArgsVector result;
    for (int index = 0; index < count; ++index)
        result << EncoderSpeedArgs(seed * index - 100, seed * index + 100, (seed + index) & 0xff);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    // The version 2 is repeated in setVersionType() for each area; the two belong together.
    PluginsManager::instance()->setModelAndVersion(2, 2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < size_t(NumberBytes) || size > 8 * 1024)
        return 0;
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QByteArray numbers = bytes.left(NumberBytes);
    // The list has at least one entry even for an empty text part, and that entry becomes the
    // pattern comment. Areas therefore appear only from the second line on.
    const QStringList texts = QString::fromUtf8(bytes.mid(NumberBytes)).split(QLatin1Char('\n'));
    const int flags = byteAt(numbers, 0);

    SafetyData::SafetySensorSettings settings;
    SensingSetting *sensing = settings.sensingSetting();
    // The one signed number of this input, so the warning value can be negative (-128 to 127).
    sensing->setContamiWarningValue(int(static_cast<signed char>(numbers.at(1))));
    sensing->setAreaInputDelay(byteAt(numbers, 2) % 8);
    sensing->setAuxOutput1(byteAt(numbers, 3) % 40);
    sensing->setInputModeType(SensingSetting::InputModeType(byteAt(numbers, 4) % 3));
    // Each mask yields zero or a nonzero value that converts to bool. The eight bits of byte 0 are
    // all in use, the top two in the static pattern below.
    settings.auxiliarySetting()->setWarning1Enabled(flags & 1);
    settings.auxiliarySetting()->setWarning2Enabled(flags & 2);
    settings.auxiliarySetting()->setDualProtectionEnabled(flags & 4);
    settings.masterSlaveSetting()->setEnabled(flags & 8);
    settings.masterSlaveSetting()->setRVCompatibleModeEnabled(flags & 16);
    settings.ipAddressSetting()->setTCPReTransmissonTime(byteAt(numbers, 5) * 10);

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEncoder34Use(flags & 32);
    EncoderPatternSetting staticPattern(nullptr, StaticInput, byteAt(numbers, 6), flags & 64, flags & 128,
                                        byteAt(numbers, 7) & 1);
    staticPattern.setPatternComment(texts.value(0));
    EncoderPatternSetting encoderPattern(nullptr, EncoderInput);
    const int angular = byteAt(numbers, 8) % 6;
    const int velocities = byteAt(numbers, 9) % 6;
    encoderPattern.setAngularSpeeds4Input(ranges(angular, byteAt(numbers, 10)));
    encoderPattern.setSpeeds4Input(ranges(velocities, byteAt(numbers, 11)));
    // A grid of any shape: fewer or more columns and rows than the ranges ask for.
    EncoderPatternSetting::AreaGrid grid;
    // Zero to six columns of zero to six entries, with the lengths taken from bytes 13 to 15 in
    // rotation: column 3 is as long as column 0. Byte 15 also serves as the seed, to which the
    // column number is added so that columns differ.
    for (int column = 0; column < byteAt(numbers, 12) % 7; ++column)
        grid << ranges(byteAt(numbers, 13 + column % 3) % 7, column + byteAt(numbers, 15));
    encoderPattern.setSelectAreas4InputList(grid);
    // The order matters: the static pattern is index 0 and the encoder pattern index 1, as the
    // direct calls further down expect.
    encoder->setPatterns({staticPattern, encoderPattern});
    encoder->setInputPattern(2);

    KRM_RVA_RegionFactory factory;
    QVector<QSharedPointer<AreaObject>> areas;
    // Starts at 1 because text 0 is the pattern comment; lines after the eighth area are ignored.
    for (int index = 1; index < texts.size() && areas.size() < 8; ++index) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
        area->setVersionType(2, SensorTypeInformation::RVA);
        area->setContent(texts.at(index));
        areas << area;
    }

    for (int kind = 0; kind < 2; ++kind) {
        // Both classes are held through the V10X type, so the calls below are the same for each.
        // Settings and areas are built once and shared by the two reports.
        std::unique_ptr<SafetyProProjectReport_V10X> report(kind == 0 ? new SafetyProProjectReport_V10X
                                                                      : new SafetyProProjectReport_V11X);
        report->setEnabledTexts({{true, QStringLiteral("Enabled")}, {false, QStringLiteral("Disabled")}});
        report->setMinDetectionWidthTexts({{3, QStringLiteral("150 [mm]")}});
        report->setOnDelayTexts({{0, QStringLiteral("0 [ms]")}});
        report->setSensorSettings(&settings);
        report->setAllAreas(areas);
        // One picture more than there are areas, so the list has an entry even when the input
        // names no area.
        report->setAreaImages(QVector<QPixmap>(areas.size() + 1));
        CreatePDF pdf(QStringLiteral("unused.pdf"));
        report->writeDocument(pdf);
        // Asks for positions on both sides of the list as well: with two areas the indexes are -1,
        // 0, 1, 2 and 3.
        for (int index = -1; index <= areas.size() + 1; ++index)
            pdf.writeTable(report->areaTable(index), 2);
        report->writeStaticInputPattern(pdf, 0);
        report->writeEncoderInputPattern(pdf, 1);
        // Index 5 lies past the two patterns, which tests the section with a pattern that does not
        // exist.
        report->writeEncoderInputPattern(pdf, 5);
        // Comes after the direct calls so that their tables and sections are searched too, not
        // just what writeDocument() wrote.
        FuzzSupport::require(!pdf.body().contains(QLatin1String("<zz")));
    }
    return 0;
}
