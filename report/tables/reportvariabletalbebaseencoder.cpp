/*
 * Keeps an encoder pattern and the four-encoder flag, and supplies the cells and texts from which
 * subclasses build their grids. setPattern is the way in: it stores both values and then calls the
 * subclass's builder, which reads them back through the accessors. The texts made here are
 * translated in this class's context, whichever subclass uses them.
 */
#include "report/tables/reportvariabletalbebaseencoder.h"

#include "model/records/encoderpatternsetting.h"

// The grid stays empty until setPattern is called; the builder is pure virtual and cannot run
// during construction.
ReportVariableTalbeBaseEncoder::ReportVariableTalbeBaseEncoder(QObject *parent)
    : ReportVariableTableModel(parent)
{
}

void ReportVariableTalbeBaseEncoder::setPattern(const EncoderPatternSetting *pattern, bool fourInput)
{
    m_pattern = pattern;
    m_fourInput = fourInput;
    // Must come after both assignments, because the builder reads them. Later changes to the
    // pattern reach the grid only when it is built again.
    createReportVariableTableArgs();
}

const EncoderPatternSetting *ReportVariableTalbeBaseEncoder::pattern() const
{
    // Null when no pattern was set or when the pattern has since been destroyed, so builders must
    // check it.
    return m_pattern.data();
}

QColor ReportVariableTalbeBaseEncoder::headerColor()
{
    // The same shade as the table model's initial title colour, but not tied to it: setTitleColor
    // leaves header cells unchanged.
    return QColor(QStringLiteral("#eeeeee"));
}

ReportVariableTableArgs ReportVariableTalbeBaseEncoder::whiteCell(const QString &text)
{
    return ReportVariableTableArgs(text);
}

ReportVariableTableArgs ReportVariableTalbeBaseEncoder::headerCell(const QString &text)
{
    return ReportVariableTableArgs(text, headerColor());
}

QString ReportVariableTalbeBaseEncoder::velocityText(qint32 speed)
{
    // Only the unit is translated: 150 gives "150 [cm/sec]".
    return QStringLiteral("%1 %2").arg(speed).arg(tr("[cm/sec]"));
}

QString ReportVariableTalbeBaseEncoder::angularVelocityText(qint32 speed)
{
    return QStringLiteral("%1 %2").arg(speed).arg(tr("[deg/sec]"));
}

QString ReportVariableTalbeBaseEncoder::areaText(int area)
{
    // No area is no area number: the range selects none.
    if (area == EncoderPatternSetting::NoArea)
        return QStringLiteral("--");
    QString text = tr("Area");
    // Area numbers count from zero and are shown from one, so 0 gives "Area 1"; -1 gives the bare
    // word.
    if (area != -1)
        text += QStringLiteral(" %1").arg(area + 1);
    return text;
}

QString ReportVariableTalbeBaseEncoder::encoderLabel(const QString &suffix)
{
    // No space is put in between: the suffix "1,2" gives "Encoder1,2" when untranslated.
    return tr("Encoder") + suffix;
}
