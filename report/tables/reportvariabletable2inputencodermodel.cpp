/*
 * Turns the pattern's speed ranges into a grid: a header row, then one row per range in list
 * order, each closed by an empty fourth cell like the header. Without a pattern the grid stays
 * empty but is still handed to the base class.
 */
#include "report/tables/reportvariabletable2inputencodermodel.h"

#include "model/records/encoderpatternsetting.h"

ReportVariableTable2InputEncoderModel::ReportVariableTable2InputEncoderModel(QObject *parent)
    : ReportVariableTalbeBaseEncoder(parent)
{
}

void ReportVariableTable2InputEncoderModel::createReportVariableTableArgs()
{
    ReportVariableTableGrid grid;
    if (const EncoderPatternSetting *setting = pattern()) {
        // Calling tr() on the base class looks these texts up in its translation context, not this
        // class's.
        grid.append({headerCell(ReportVariableTalbeBaseEncoder::tr("From velocity")),
                     headerCell(ReportVariableTalbeBaseEncoder::tr("To velocity")),
                     headerCell(ReportVariableTalbeBaseEncoder::tr("Area")), headerCell(QString())});
        const QVector<EncoderSpeedArgs> speeds = setting->speeds();
        for (const EncoderSpeedArgs &range : speeds)
            grid.append({whiteCell(velocityText(range.fromSpeed)), whiteCell(velocityText(range.toSpeed)),
                         whiteCell(areaText(range.selectArea)), whiteCell(QString())});
    }
    setReportVariableTableArgs(grid);
    setMinimumWidth(200);
}
