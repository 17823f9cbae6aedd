/*
 * Reuses the RWM analysis unchanged and replaces just the suffix and the file type.
 */
#include "files/analyzers/nvbfileanalyzer.h"

#include "files/common/filesuffixes.h"

NvbFileAnalyzer::NvbFileAnalyzer(QObject *parent)
    : RwmFileAnalyzer(parent)
{
}

QString NvbFileAnalyzer::suffix() const
{
    return nvbSuffix();
}

int NvbFileAnalyzer::fileType() const
{
    return 2;
}
