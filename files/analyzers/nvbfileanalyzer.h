#pragma once

#include "files/analyzers/rwmfileanalyzer.h"

// Measurement files: their configuration part is read like a project file.
class NvbFileAnalyzer : public RwmFileAnalyzer
{
    Q_OBJECT

public:
    explicit NvbFileAnalyzer(QObject *parent = nullptr);

    QString suffix() const override;
    int fileType() const override;
};
