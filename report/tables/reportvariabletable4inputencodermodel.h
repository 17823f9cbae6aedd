#pragma once

#include "report/tables/reportvariabletalbebaseencoder.h"

// The grid of an encoder-input pattern with four encoders: the area selected for every pair of
// a linear velocity range (rows) and an angular velocity range (columns). A pair the pattern's
// area grid holds no entry for shows "--", as "no area" does.
class ReportVariableTable4InputEncoderModel : public ReportVariableTalbeBaseEncoder
{
    Q_OBJECT

public:
    explicit ReportVariableTable4InputEncoderModel(QObject *parent = nullptr);

    void createReportVariableTableArgs() override;
};
