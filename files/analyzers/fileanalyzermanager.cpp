/*
 * Chooses an analyzer by the path's suffix, runs it and remembers it if it succeeds. The getters
 * then read their answers from that analyzer, or return -1 or 0 when there is none.
 */
#include "files/analyzers/fileanalyzermanager.h"

#include "files/analyzers/nvbfileanalyzer.h"
#include "files/analyzers/nvbjfileanalyzer.h"

#include <QFileInfo>

FileAnalyzerManager::FileAnalyzerManager(QObject *parent)
    : QObject(parent)
{
    m_analyzers << new RwmFileAnalyzer(this) << new RwmkFileAnalyzer(this) << new NvbFileAnalyzer(this)
                << new NvbjFileAnalyzer(this);
}

bool FileAnalyzerManager::analyze(const QString &path)
{
    // Forgetting the last analyzer first keeps a failed call from answering with the previous
    // file's values.
    m_last.clear();
    if (path.isEmpty())
        return false;
    // Just the part after the last dot counts: "a.b.RWM" gives "rwm".
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (AbstractFileAnalyzer *analyzer : qAsConst(m_analyzers)) {
        if (analyzer->suffix().toLower() != suffix)
            continue;
        // The analyzers are reused, and the RWM analysis recognises missing keys by the -1 set
        // here.
        analyzer->reset();
        if (analyzer->analyze(path)) {
            m_last = analyzer;
            break;
        }
    }
    return !m_last.isNull();
}

int FileAnalyzerManager::model() const
{
    return m_last ? m_last->model() : -1;
}

int FileAnalyzerManager::version() const
{
    return m_last ? m_last->version() : -1;
}

int FileAnalyzerManager::fileType() const
{
    return m_last ? m_last->fileType() : 0;
}

int FileAnalyzerManager::fileFormat() const
{
    return m_last ? m_last->format() : 0;
}
