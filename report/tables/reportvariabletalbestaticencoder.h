#pragma once

#include "report/tables/reportvariabletalbebaseencoder.h"

// The grid of a static-input pattern: the velocity (and, with four encoders, angular velocity)
// ranges it monitors, one row per checked range under a header row.
class ReportVariableTalbeStaticEncoder : public ReportVariableTalbeBaseEncoder
{
    Q_OBJECT

public:
    explicit ReportVariableTalbeStaticEncoder(QObject *parent = nullptr);

    void createReportVariableTableArgs() override;
};
