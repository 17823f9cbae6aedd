// An encoder input record and the "encoder_input" description from a file or a scanner, on the
// Encoder input page. Input: a header of 16 bytes (pattern count, four pulse bytes, a flag byte:
// bit 0 encoders 3/4, bit 1 input E, bit 2 interlock, bit 3 EDM, bit 4 compatibility mode, bit 5
// slave, bit 6 right side of encoders 3/4; the two input pairs, the active area count, two
// tolerance bytes, the base line, a pulse byte for the change at the end and three spare bytes),
// then up to 8 patterns (type, static area, flag byte, row count n, then n rows of from, to as
// 16-bit values and an area byte; read backwards they also head the 4-input grid, whose lines
// hold their areas), then the description as JSON text. The page is loaded in the
// Function step's order and everything is read back; every check runs; a pulse changes. Checks:
// no crash; the pattern count stays within 1 and the page's maximum; after the pulse change
// every velocity table lies inside the limit and its ranges follow each other, and every grid
// header inside the smaller of the two limits.
#include "fuzzsupport.h"
#include "encoder/input/encoderinputsettingwidget.h"
#include "model/definitions/functionexecutionsupport.h"
#include "model/records/encoderinputsetting.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSpinBox>

#include <cstdlib>

Q_CORE_EXPORT void qt_call_post_routines();

namespace {

qint32 speedAt(const uint8_t *data)
{
    return qint16(quint16(data[0]) << 8 | data[1]);
}

struct Reader
{
    const uint8_t *data;
    size_t size;
    size_t at = 0;
    bool has(size_t n) const { return at + n <= size; }
    int byte() { return has(1) ? data[at++] : 0; }
};

void checkTables(const EncoderInputSettingWidget &page)
{
    const int limit = page.speedLimit12();
    const int common = qMin(limit, page.speedLimit34());
    for (const EncoderPatternSetting &pattern : page.encoderPatternSettings()) {
        for (const EncoderSpeedArgs &range : pattern.speeds4Input()) {
            FuzzSupport::require(range.fromSpeed >= -common && range.fromSpeed <= common);
            FuzzSupport::require(range.toSpeed >= -common && range.toSpeed <= common);
        }
        const QVector<EncoderSpeedArgs> speeds = pattern.speeds();
        for (int i = 0; i < speeds.size(); ++i) {
            const EncoderSpeedArgs &range = speeds.at(i);
            FuzzSupport::require(range.fromSpeed >= -limit && range.toSpeed <= limit);
            FuzzSupport::require(range.fromSpeed <= range.toSpeed);
            if (i > 0)
                FuzzSupport::require(range.fromSpeed == speeds.at(i - 1).toSpeed + 1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureWidgetApplication(argc, argv);
    FunctionExecutionSupport::instance()->setTimeLimit(100);
    // The shared evaluator goes with the application object's clean-up, which the fuzzer never
    // reaches: run that clean-up at exit.
    std::atexit([] { qt_call_post_routines(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 16 || size > 16 * 1024)
        return 0;
    Reader in{data, size};
    const int patternCount = in.byte();
    QList<int> pulses;
    for (int i = 0; i < 4; ++i)
        pulses << 50 + in.byte() * 4;
    const int flags = in.byte();
    const int terminal3 = in.byte() % 4;
    const int terminal4 = in.byte() % 4;
    const int areaCount = in.byte() % 177;
    const int tolerance = in.byte();
    const int tolerance34 = in.byte();
    const int baseLine = in.byte() * 2;
    const int laterPulse = 50 + in.byte() * 4;
    in.at += 3;

    EncoderInputSetting setting;
    setting.setEncoderPulse(pulses);
    setting.setErrorTolerance(tolerance);
    setting.setErrorTolerance34(tolerance34);
    setting.setEncoder34Use(flags & 0x01);
    setting.setInputEEnabled(flags & 0x02);
    setting.setRightSide(flags & 0x40 ? 2 : 1);
    setting.setEncoder3Tarminal(terminal3);
    setting.setEncoder4Tarminal(terminal4);
    setting.setBaseLine(baseLine);
    setting.setInputPattern(patternCount);
    QVector<EncoderPatternSetting> patterns;
    for (int p = 0; p < 8 && in.has(4); ++p) {
        EncoderPatternSetting pattern(nullptr, UseType(in.byte() % 4), in.byte());
        const int patternFlags = in.byte();
        pattern.setCheckSpeed(patternFlags & 0x01);
        pattern.setCheckIndepend(patternFlags & 0x02);
        pattern.setDivisorCount(patternFlags >> 2);
        const int rows = in.byte() % 40;
        QVector<EncoderSpeedArgs> speeds;
        for (int r = 0; r < rows && in.has(5); ++r) {
            const qint32 from = speedAt(data + in.at);
            const qint32 to = speedAt(data + in.at + 2);
            in.at += 4;
            speeds.append(EncoderSpeedArgs(from, to, in.byte()));
        }
        pattern.setSpeeds(speeds);
        // The same rows, read backwards, head the 4-input grid, and every line of its area grid
        // holds the rows' areas: duplicates, 255 and areas beyond the count as the input has them.
        QVector<EncoderSpeedArgs> header;
        EncoderPatternSetting::AreaGridList grid;
        QList<EncoderSpeedArgs> line;
        for (int r = speeds.size() - 1; r >= 0; --r) {
            header.append(EncoderSpeedArgs(speeds.at(r).toSpeed, speeds.at(r).fromSpeed, 0));
            line.append(EncoderSpeedArgs(0, 0, speeds.at(r).selectArea));
        }
        for (int r = 0; r < speeds.size(); ++r)
            grid.append(line);
        pattern.setSpeeds4Input(header);
        if (!grid.isEmpty())
            pattern.setSelectAreas4InputList(grid);
        if (!speeds.isEmpty()) {
            pattern.setStatic1234_FromSpeed_4Input(speeds.first().fromSpeed);
            pattern.setIndepend1_or_Static12_FromSpeed_2Input(speeds.first().toSpeed);
        }
        patterns.append(pattern);
    }
    setting.setPatterns(patterns);
    const QJsonObject description =
        FuzzSupport::parseJson(FuzzSupport::bytes(data + in.at, size - in.at)).object();

    EncoderInputSettingWidget page;
    page.setEncoderInputModel(description);
    page.updateInputCombination(flags & 0x04, flags & 0x08, flags & 0x10, false);
    page.setSlaveEnabled(flags & 0x20);
    page.setActiveAreaCount(areaCount);
    page.setEncoderPulses(setting.encoderPulse());
    page.setErrorTolerance(setting.errorTolerance());
    page.setErrorTolerance34(setting.errorTolerance34());
    page.setEncoderInput34Checked(setting.encoder34Use());
    page.setRightSide(setting.rightSide());
    page.setInputCombination3(setting.encoder3Tarminal());
    page.setInputCombination4(setting.encoder4Tarminal());
    page.setBaseLine(setting.baseLine());
    page.setPatternCount(setting.inputPattern());
    page.setInputEEnabled(setting.inputEEnabled());
    page.setEncoderPatternSetting(setting.patterns());

    auto *countBox = page.findChild<QSpinBox *>(QStringLiteral("PatternCountSpinBox"));
    FuzzSupport::require(countBox);
    FuzzSupport::require(page.patternCount() >= 1 && page.patternCount() <= countBox->maximum());
    FuzzSupport::require(page.patternCount() <= 8);

    const QVector<EncoderPatternSetting> back = page.encoderPatternSettings();
    FuzzSupport::require(back.size() == page.patternCount());
    for (const EncoderPatternSetting &pattern : back)
        FuzzSupport::require(pattern.divisorCount_2input() == pattern.speeds().size());
    page.encoderPulses();
    page.rightSide();
    page.inputCombination3();
    page.inputCombination4();
    page.staticAreas();
    page.selectAreasList();
    page.updatePatternAreas();
    page.isInputEUsed();
    page.hasInputCombination2();
    page.hasSameInputCombination34();
    page.speedRangeError();
    page.hasDuplicateAreas();
    page.hasEncoderInputPattern();
    page.hasAreaIn4InputPatterns();
    page.hasSpeedLimitMismatch();

    // The change must reach the spin box: a pulse it already shows (or clamps to) would change
    // nothing, and the loaded tables would not be fitted.
    int later = qBound(50, laterPulse, 1000);
    if (later == page.encoderPulses().at(0))
        later = later > 525 ? 50 : 1000;
    page.setEncoderPulses({later, pulses.at(1), pulses.at(2), pulses.at(3)});
    checkTables(page);
    page.hasDuplicateAreas();
    page.speedRangeError();
    return 0;
}
