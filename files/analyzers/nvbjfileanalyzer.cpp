/*
 * Takes over the fixed answer of RwmkFileAnalyzer and changes just the suffix and file type.
 */
#include "files/analyzers/nvbjfileanalyzer.h"

#include "files/common/filesuffixes.h"

NvbjFileAnalyzer::NvbjFileAnalyzer(QObject *parent)
    : RwmkFileAnalyzer(parent)
{
}

QString NvbjFileAnalyzer::suffix() const
{
    return nvbjSuffix();
}

int NvbjFileAnalyzer::fileType() const
{
    return 2;
}
