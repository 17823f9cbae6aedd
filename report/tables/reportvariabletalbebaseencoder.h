#pragma once

#include "report/tables/reportvariabletablemodel.h"

#include <QPointer>

class EncoderPatternSetting;

// The grid of one encoder pattern on the encoder report page. The pattern is read while the
// grid is built (setPattern); the grid keeps no data of it afterwards.
class ReportVariableTalbeBaseEncoder : public ReportVariableTableModel
{
    Q_OBJECT

public:
    explicit ReportVariableTalbeBaseEncoder(QObject *parent = nullptr);

    // Stores the pattern and whether the configuration uses four encoders, then builds the grid.
    void setPattern(const EncoderPatternSetting *pattern, bool fourInput);
    bool isFourInput() const { return m_fourInput; }

    // Builds the whole grid from the stored pattern (an empty grid without one) and sets the
    // minimum width of its cells.
    virtual void createReportVariableTableArgs() = 0;

protected:
    const EncoderPatternSetting *pattern() const;

    static QColor headerColor();
    static ReportVariableTableArgs whiteCell(const QString &text);
    static ReportVariableTableArgs headerCell(const QString &text);
    static QString velocityText(qint32 speed);
    static QString angularVelocityText(qint32 speed);
    static QString areaText(int area);
    static QString encoderLabel(const QString &suffix);

private:
    QPointer<const EncoderPatternSetting> m_pattern;
    bool m_fourInput = false;
};
