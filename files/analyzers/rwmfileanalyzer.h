#pragma once

#include "files/analyzers/abstractprojectfileanalyzer.h"

// Project files of the current layout: the model and version keys of "[General]", or, without
// them, the "[UdpCommunication]" section tells the model.
class RwmFileAnalyzer : public AbstractProjectFileAnalyzer
{
    Q_OBJECT

public:
    explicit RwmFileAnalyzer(QObject *parent = nullptr);

    QString suffix() const override;
    bool analyze(const QString &path) override;
    int fileType() const override;
};
