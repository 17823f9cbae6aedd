#pragma once

#include "files/analyzers/abstractprojectfileanalyzer.h"

// Project files of the previous layout: always the RV model with version type 7; the file is
// not read.
class RwmkFileAnalyzer : public AbstractProjectFileAnalyzer
{
    Q_OBJECT

public:
    explicit RwmkFileAnalyzer(QObject *parent = nullptr);

    QString suffix() const override;
    bool analyze(const QString &path) override;
    int fileType() const override;
};
