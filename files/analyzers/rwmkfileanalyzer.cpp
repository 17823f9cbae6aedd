/*
 * Answers every path with model 0, version 7 and format 1, so success does not show that the file
 * exists.
 */
#include "files/analyzers/rwmkfileanalyzer.h"

#include "files/common/filesuffixes.h"

RwmkFileAnalyzer::RwmkFileAnalyzer(QObject *parent)
    : AbstractProjectFileAnalyzer(parent)
{
}

QString RwmkFileAnalyzer::suffix() const
{
    return rwmkSuffix();
}

int RwmkFileAnalyzer::fileType() const
{
    return 1;
}

bool RwmkFileAnalyzer::analyze(const QString &)
{
    setResult(0, 7, 1);
    return true;
}
