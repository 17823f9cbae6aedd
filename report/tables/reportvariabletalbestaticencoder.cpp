/*
 * Builds the grid of a static-input pattern: a header row, then a label with a lower and an upper
 * speed for each enabled range. With four encoders, three flags add their rows independently of
 * each other. With two, the speed flag decides whether there are rows at all, and the independence
 * flag whether there are one or two. The finished grid goes to the table model in one call, so
 * views see a single reset.
 */
#include "report/tables/reportvariabletalbestaticencoder.h"

#include "model/records/encoderpatternsetting.h"

namespace {

// Gives four cells, the last one blank, to match the header row, whose length the model imposes on
// every row.
QVector<ReportVariableTableArgs> staticEncoderRow(const QString &label, const QString &from, const QString &to)
{
    return {ReportVariableTableArgs(label), ReportVariableTableArgs(from), ReportVariableTableArgs(to),
            ReportVariableTableArgs(QString())};
}

} // namespace

ReportVariableTalbeStaticEncoder::ReportVariableTalbeStaticEncoder(QObject *parent)
    : ReportVariableTalbeBaseEncoder(parent)
{
}

void ReportVariableTalbeStaticEncoder::createReportVariableTableArgs()
{
    ReportVariableTableGrid grid;
    const EncoderPatternSetting *setting = pattern();
    // Without a pattern the grid stays empty and is still set below, which clears what an earlier
    // pattern left.
    if (setting) {
        // The texts are looked up in the base class's context. A plain tr() would search under
        // this class's name and miss translations stored there.
        grid.append({headerCell(ReportVariableTalbeBaseEncoder::tr("Velocity monitoring")),
                     headerCell(ReportVariableTalbeBaseEncoder::tr("From velocity")),
                     headerCell(ReportVariableTalbeBaseEncoder::tr("To velocity")), headerCell(QString())});
        if (isFourInput()) {
            // One range for all four encoders together. It does not exclude the separate ranges
            // below: with all three flags set, the grid has 1 + 4 + 1 rows under the header.
            if (setting->checkSpeed())
                grid.append(staticEncoderRow(encoderLabel(QStringLiteral("1,2,3,4")),
                                             velocityText(setting->static1234_FromSpeed_4Input()),
                                             velocityText(setting->static1234_ToSpeed_4Input())));
            // One flag covers all four encoders, so these rows appear together or not at all.
            if (setting->checkIndepend()) {
                grid.append(staticEncoderRow(encoderLabel(QStringLiteral("1")),
                                             velocityText(setting->independ1_FromSpeed_4Input()),
                                             velocityText(setting->independ1_ToSpeed_4Input())));
                grid.append(staticEncoderRow(encoderLabel(QStringLiteral("2")),
                                             velocityText(setting->independ2_FromSpeed_4Input()),
                                             velocityText(setting->independ2_ToSpeed_4Input())));
                grid.append(staticEncoderRow(encoderLabel(QStringLiteral("3")),
                                             velocityText(setting->independ3_FromSpeed_4Input()),
                                             velocityText(setting->independ3_ToSpeed_4Input())));
                grid.append(staticEncoderRow(encoderLabel(QStringLiteral("4")),
                                             velocityText(setting->independ4_FromSpeed_4Input()),
                                             velocityText(setting->independ4_ToSpeed_4Input())));
            }
            // Read only with four encoders; the two-encoder branch has no angular row. This range
            // belongs to no single encoder, so its label names the monitoring instead.
            if (setting->checkAngularSpeed())
                grid.append(staticEncoderRow(ReportVariableTalbeBaseEncoder::tr("Angular velocity monitoring"),
                                             angularVelocityText(setting->staticAngularFromSpeed_4Input()),
                                             angularVelocityText(setting->staticAngularToSpeed_4Input())));
        } else if (setting->checkSpeed()) {
            // One pair of speeds serves two cases, and the label tells which. With independent
            // encoders it is the range of encoder 1, and the row for encoder 2 follows; otherwise
            // it holds for both and the single row reads "Encoder1,2".
            grid.append(staticEncoderRow(
                encoderLabel(setting->checkIndepend() ? QStringLiteral("1") : QStringLiteral("1,2")),
                velocityText(setting->independ1_or_Static12_FromSpeed_2Input()),
                velocityText(setting->independ1_or_Static12_ToSpeed_2Input())));
            // Encoder 2 has its own range only when the encoders are independent. If the speed
            // flag is off, neither row is added and the header stands alone.
            if (setting->checkIndepend())
                grid.append(staticEncoderRow(encoderLabel(QStringLiteral("2")),
                                             velocityText(setting->independ2_FromSpeed_2Input()),
                                             velocityText(setting->independ2_ToSpeed_2Input())));
        }
    }
    setReportVariableTableArgs(grid);
    // The size hint is worked out on request, so this width applies from the next request on; the
    // setter itself sends no signal.
    setMinimumWidth(200);
}
