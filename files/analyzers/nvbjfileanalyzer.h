#pragma once

#include "files/analyzers/rwmkfileanalyzer.h"

// Measurement files of the previous layout: answered like its project files.
class NvbjFileAnalyzer : public RwmkFileAnalyzer
{
    Q_OBJECT

public:
    explicit NvbjFileAnalyzer(QObject *parent = nullptr);

    QString suffix() const override;
    int fileType() const override;
};
