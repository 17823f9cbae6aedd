/*
 * Builds the report tables for sensing settings, areas and encoder patterns, and writes the
 * pattern pages straight into the PDF. Every value comes from the records behind sensorSettings()
 * or from area(), and codes become words through text maps such as m_onDelayTexts. Two kinds of
 * method work side by side: the table methods return or extend a PdfTable, while the pattern
 * methods start a page and write their own tables. The pattern methods handle the layout with
 * encoder inputs 3 and 4 in use and hand every other case to SafetyProjectReport05_ver2_4.
 */
#include "report/project/safetyproprojectreport_v10x.h"

#include "model/areas/areaobject.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pdf/createpdf.h"

namespace {

// Marks a grid cell that selects no area. Area numbers are stored from zero, so the comparison
// with 255 has to come before the one is added for printing.
const int NoAreaNumber = 255;

// Takes the zero-based position in the pattern list; position 0 is printed as pattern 1.
QString patternTitle(int index)
{
    return QObject::tr("Pattern") + QStringLiteral(" ") + QString::number(index + 1);
}

} // namespace

SafetyProProjectReport_V10X::SafetyProProjectReport_V10X(QObject *parent)
    : SafetyProjectReport05_ver2_4(parent)
{
}

QString SafetyProProjectReport_V10X::contaminationLevelText(int level)
{
    switch (level) {
    case 1:
        return QObject::tr("Medium");
    case 2:
        return QObject::tr("High");
    default:
        return QObject::tr("Low");
    }
}

// Writes the complete block itself and does not call the 2.4 version, so a row added there does
// not appear here. The heading must stay the first row appended: SafetyProProjectReport_V11X
// inserts its own row directly behind it. A missing sensing record leaves the value texts empty,
// and a missing laser-off or display record counts as switched off.
void SafetyProProjectReport_V10X::appendSensingRows(PdfTable &table)
{
    const SensingSetting *sensing = sensorSettings()->sensingSetting();
    const LaserOffModeSetting *laserOff = sensorSettings()->laserOffModeSetting();
    const NanoSegDisplaySetting *display = sensorSettings()->nanoSegDisplaySetting();
    const QString blanks = QStringLiteral("  ");
    appendRow(table, QObject::tr("Sensing settings"), true);
    appendRow(table, QObject::tr("Active areas"), sensing ? QString::number(sensing->activeAreas()) : QString());
    appendRow(table, QObject::tr("Area input delay"),
              sensing ? m_areaInputDelayTexts.value(sensing->areaInputDelay()) : QString());
    appendRow(table, QObject::tr("Laser off mode"), enabledText(laserOff && laserOff->enabled()));
    appendRow(table, QObject::tr("Operation mode"), operationModeText() + blanks);
    appendRow(table, QObject::tr("7 segment display"), orientationText(display && display->enabled()) + blanks);
    appendAuxiliaryOutputRows(table);
    // Without a sensing record level 0 is passed, which prints as Low and not as an empty cell.
    appendRow(table, QObject::tr("Contamination warning"),
              contaminationLevelText(sensing ? sensing->contamiWarningValue() : 0));
}

// Takes a zero-based index but reads area(index + 1): index 0 is headed with number 1 and shows
// area 1. An area that does not exist still yields a table, holding the heading alone, so callers
// cannot take a non-empty table as proof of an area.
PdfTable SafetyProProjectReport_V10X::areaTable(int index)
{
    PdfTable table;
    appendRow(table, QObject::tr("Area%0").arg(index + 1), true);
    const QSharedPointer<AreaObject> entry = area(index + 1);
    if (!entry)
        return table;
    appendRow(table, QObject::tr("Area comment"), entry->comment());
    appendRow(table, QObject::tr("Scan skip count"), QString::number(entry->scanSkipCount()));

    // Shared by protection and warning regions, so that both print on and off delay in the same
    // form. Delays are codes that are looked up; a code absent from the map gives an empty text.
    const auto responseText = [this](const RegionObject &region) {
        return QStringLiteral("%1: %2 %3: %4")
            .arg(QObject::tr("On"), m_onDelayTexts.value(region.onDelay()), QObject::tr("Off"),
                 m_offDelayTexts.value(region.offDelay()));
    };
    const int protections = entry->regionCount(RegionType::ProtectionRegion);
    for (int id = 0; id < protections; ++id) {
        // Regions are expected to carry the ids 0 to count - 1; a missing one prints nothing.
        const RegionObject *region = entry->findRegionObject(RegionType::ProtectionRegion, id);
        if (!region)
            continue;
        // The printed number comes from the id, not from a running count: if id 1 is missing among
        // three regions, the rows are numbered 1 and 3.
        const QString name = QStringLiteral("%1%2").arg(QObject::tr("Protection")).arg(id + 1);
        const int width = region->minDetectionWidth();
        // The rain filter changes the width that applies, but its map need not hold each width
        // code. The contains() test falls back to the normal text for such a code, where a plain
        // lookup would print nothing.
        const bool shortened = region->isRainFilterEnabled() && m_rainFilterMinDetectionWidthTexts.contains(width);
        appendRow(table, QStringLiteral("%1 %2").arg(name, QObject::tr("Min detection width")),
                  shortened ? m_rainFilterMinDetectionWidthTexts.value(width) : m_minDetectionWidthTexts.value(width));
        appendRow(table, QStringLiteral("%1 %2").arg(name, QObject::tr("Response time")), responseText(*region));
    }
    const int warnings = entry->regionCount(RegionType::WarningRegion);
    for (int id = 0; id < warnings; ++id) {
        const RegionObject *region = entry->findRegionObject(RegionType::WarningRegion, id);
        if (!region)
            continue;
        appendRow(table, QStringLiteral("%1%2 %3").arg(QObject::tr("Warning")).arg(id + 1).arg(QObject::tr("Response time")),
                  responseText(*region));
    }
    return table;
}

// Writes one static pattern on a page of its own. The range test comes before the page break, so
// an index outside the pattern list leaves no blank page behind.
void SafetyProProjectReport_V10X::writeStaticInputPattern(CreatePDF &pdf, int index)
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder || !encoder->encoder34Use()) {
        SafetyProjectReport05_ver2_4::writeStaticInputPattern(pdf, index);
        return;
    }
    if (index < 0 || index >= encoder->patterns().size())
        return;
    const EncoderPatternSetting pattern = encoder->patterns().at(index);
    pdf.pageBreak();
    PdfTable table;
    appendRow(table, patternTitle(index), true);
    appendRow(table, QObject::tr("Pattern select"), QObject::tr("StaticUse"));
    appendRow(table, QObject::tr("Pattern comment"), pattern.patternComment());
    appendRow(table, QObject::tr("Select area"), areaText(pattern.staticArea()));
    appendRow(table, QObject::tr("Velocity monitoring"), enabledText(pattern.checkSpeed()));
    appendRow(table, QObject::tr("Independent check"), enabledText(pattern.checkIndepend()));
    appendRow(table, QObject::tr("Angular velocity monitoring"), enabledText(pattern.checkAngularSpeed()));
    pdf.writeTable(table, 2);

    PdfTable speeds;
    // The column titles are added only if at least one of the three checks is on; otherwise the
    // table stays empty. The rows below follow the same three flags, so a further check has to be
    // added to this condition as well.
    if (pattern.checkSpeed() || pattern.checkIndepend() || pattern.checkAngularSpeed()) {
        appendRow(speeds, QStringList{QObject::tr("Monitoring"), QObject::tr("From velocity"), QObject::tr("To velocity")},
                  true);
    }
    const QString encoderText = QObject::tr("Encoder");
    if (pattern.checkSpeed()) {
        appendRow(speeds, QStringList{encoderText + QStringLiteral("1,2,3,4"),
                                      QString::number(pattern.static1234_FromSpeed_4Input()),
                                      QString::number(pattern.static1234_ToSpeed_4Input())});
    }
    if (pattern.checkIndepend()) {
        // One from/to pair per encoder input, in input order, since the row index plus one is
        // printed as the encoder's number.
        const qint32 ranges[4][2] = {
            {pattern.independ1_FromSpeed_4Input(), pattern.independ1_ToSpeed_4Input()},
            {pattern.independ2_FromSpeed_4Input(), pattern.independ2_ToSpeed_4Input()},
            {pattern.independ3_FromSpeed_4Input(), pattern.independ3_ToSpeed_4Input()},
            {pattern.independ4_FromSpeed_4Input(), pattern.independ4_ToSpeed_4Input()},
        };
        for (int input = 0; input < 4; ++input) {
            appendRow(speeds, QStringList{encoderText + QString::number(input + 1), QString::number(ranges[input][0]),
                                          QString::number(ranges[input][1])});
        }
    }
    if (pattern.checkAngularSpeed()) {
        appendRow(speeds, QStringList{QObject::tr("Angular velocity monitoring"),
                                      QString::number(pattern.staticAngularFromSpeed_4Input()),
                                      QString::number(pattern.staticAngularToSpeed_4Input())});
    }
    pdf.writeTable(speeds, 3);
}

// Writes one pattern as a grid of areas, with angular velocity ranges across and velocity ranges
// down. As with the static patterns, an index out of range returns before a page is started.
void SafetyProProjectReport_V10X::writeEncoderInputPattern(CreatePDF &pdf, int index)
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    if (!encoder || !encoder->encoder34Use()) {
        SafetyProjectReport05_ver2_4::writeEncoderInputPattern(pdf, index);
        return;
    }
    if (index < 0 || index >= encoder->patterns().size())
        return;
    const EncoderPatternSetting pattern = encoder->patterns().at(index);
    pdf.pageBreak();
    // The title is a table of its own because it is always two columns wide, while the grid's
    // width depends on the number of angular ranges.
    PdfTable heading;
    appendRow(heading, patternTitle(index), true);
    pdf.writeTable(heading, 2);

    const EncoderPatternSetting::SpeedArgsVector angular = pattern.angularSpeeds4Input();
    const EncoderPatternSetting::SpeedArgsVector velocities = pattern.speeds4Input();
    const EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4InputList();
    // The first two cells of both heading rows are labels: deg/s belongs to the ranges across,
    // cm/s to the two velocity columns below. The limits of each angular range then follow in the
    // same column of both rows.
    QStringList from{QObject::tr("From"), QObject::tr("deg/s")};
    QStringList to{QObject::tr("cm/s"), QObject::tr("To")};
    for (const EncoderSpeedArgs &range : angular) {
        from << QString::number(range.fromSpeed);
        to << QString::number(range.toSpeed);
    }
    PdfTable table;
    appendRow(table, from, true);
    appendRow(table, to, true);
    for (int row = 0; row < velocities.size(); ++row) {
        QStringList cells{QString::number(velocities.at(row).fromSpeed), QString::number(velocities.at(row).toSpeed)};
        for (int column = 0; column < angular.size(); ++column) {
            // A grid shorter than its ranges prints the missing entries as no area.
            int area = NoAreaNumber;
            // The grid is indexed by angular range first and velocity range second, the reverse of
            // the printing order. A stored 0 prints as 1, a stored 4 as 5, and NoAreaNumber as two
            // dashes.
            if (column < grid.size() && row < grid.at(column).size())
                area = grid.at(column).at(row).selectArea;
            cells << (area == NoAreaNumber ? QStringLiteral("--") : QString::number(area + 1));
        }
        appendRow(table, cells);
    }
    // Two columns hold the velocity limits, the rest one angular range each: three angular ranges
    // make five columns, the length of every row appended above.
    pdf.writeTable(table, angular.size() + 2);
}
