#pragma once

#include "report/tables/reportvariabletalbebaseencoder.h"

// The grid of an encoder-input pattern with two encoders: its speed table, one row per range
// with the area it selects.
class ReportVariableTable2InputEncoderModel : public ReportVariableTalbeBaseEncoder
{
    Q_OBJECT

public:
    explicit ReportVariableTable2InputEncoderModel(QObject *parent = nullptr);

    void createReportVariableTableArgs() override;
};
