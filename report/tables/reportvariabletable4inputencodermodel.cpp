/*
 * Builds a cross table for a four-input encoder pattern: angular speed ranges run across the
 * columns, linear ones down the rows, and each crossing shows the selected area. Two header rows
 * hold the angular limits, and the first two cells of each later row hold the linear limits.
 * Without a pattern an empty grid is passed on.
 */
#include "report/tables/reportvariabletable4inputencodermodel.h"

#include "model/records/encoderpatternsetting.h"

namespace {

// Marks a crossing that selects no area; a crossing absent from the area lists is treated alike.
const int noArea = 255;

ReportVariableTableArgs matrixCell(const QString &text, const char *colour)
{
    return ReportVariableTableArgs(text, QColor(QLatin1String(colour)));
}

} // namespace

ReportVariableTable4InputEncoderModel::ReportVariableTable4InputEncoderModel(QObject *parent)
    : ReportVariableTalbeBaseEncoder(parent)
{
}

void ReportVariableTable4InputEncoderModel::createReportVariableTableArgs()
{
    static const char colourA[] = "#E0E0F0";
    static const char colourB[] = "#E0F0E0";
    ReportVariableTableGrid grid;
    if (const EncoderPatternSetting *setting = pattern()) {
        const QVector<EncoderSpeedArgs> angular = setting->angularSpeeds4Input();
        const QVector<EncoderSpeedArgs> linear = setting->speeds4Input();
        const EncoderPatternSetting::AreaGrid areas = setting->selectAreas4InputList();

        QVector<ReportVariableTableArgs> from{matrixCell(QStringLiteral("From"), colourA),
                                              matrixCell(QStringLiteral("[deg/s]"), colourA)};
        QVector<ReportVariableTableArgs> to{matrixCell(QStringLiteral("[cm/s]"), colourA),
                                            matrixCell(QStringLiteral("To"), colourB)};
        for (const EncoderSpeedArgs &range : angular) {
            from.append(matrixCell(QString::number(range.fromSpeed), colourA));
            to.append(matrixCell(QString::number(range.toSpeed), colourB));
        }
        // The closing empty cell is added to each row, keeping all equally long: 3 angular ranges
        // give 2 + 3 + 1 = 6 cells.
        from.append(whiteCell(QString()));
        to.append(whiteCell(QString()));
        grid.append(from);
        grid.append(to);

        for (int i = 0; i < linear.size(); ++i) {
            QVector<ReportVariableTableArgs> row{matrixCell(QString::number(linear.at(i).fromSpeed), colourA),
                                                 matrixCell(QString::number(linear.at(i).toSpeed), colourB)};
            for (int j = 0; j < angular.size(); ++j) {
                // Areas are indexed by angular column first, then by linear row; both bounds are
                // checked because the lists come separately and may differ in size.
                const bool present = j < areas.size() && i < areas.at(j).size();
                const int area = present ? areas.at(j).at(i).selectArea : noArea;
                // Areas are stored from zero but shown from one: 0 prints as 1, while 255 prints
                // as dashes.
                row.append(whiteCell(area == noArea ? QStringLiteral("--") : QString::number(area + 1)));
            }
            row.append(whiteCell(QString()));
            grid.append(row);
        }
    }
    setReportVariableTableArgs(grid);
    setMinimumWidth(-1);
}
