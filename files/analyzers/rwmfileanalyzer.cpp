/*
 * Derives model, version and format from the sections present in the file; failure to open it is
 * the one case reported as false.
 */
#include "files/analyzers/rwmfileanalyzer.h"

#include "files/common/filesuffixes.h"

RwmFileAnalyzer::RwmFileAnalyzer(QObject *parent)
    : AbstractProjectFileAnalyzer(parent)
{
}

QString RwmFileAnalyzer::suffix() const
{
    return rwmSuffix();
}

int RwmFileAnalyzer::fileType() const
{
    return 1;
}

bool RwmFileAnalyzer::analyze(const QString &path)
{
    if (!openFile(path))
        return false;
    readGeneralSection();
    // One key found is enough for format 4; the other value then stays -1.
    if (model() == -1 && version() == -1) {
        setVersion(1);
        // The search starts again from the top, so it does not matter where the first read
        // stopped.
        if (findSection(udpCommunicationSection())) {
            setModel(1);
            setFormat(2);
        } else {
            setModel(2);
            setFormat(3);
        }
    } else {
        setFormat(4);
    }
    closeFile();
    return true;
}
