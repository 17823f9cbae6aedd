/*
 * Holds the three result numbers and the single read-only file that the concrete analyzers share;
 * opening a path first closes the previous file, and destruction closes the last.
 */
#include "files/analyzers/abstractfileanalyzer.h"

AbstractFileAnalyzer::AbstractFileAnalyzer(QObject *parent)
    : QObject(parent)
{
}

AbstractFileAnalyzer::~AbstractFileAnalyzer()
{
    closeFile();
}

void AbstractFileAnalyzer::reset()
{
    // -1 stands for a model or version not found; 0 is a real model number, so it cannot serve
    // here.
    setResult(-1, -1, 0);
}

void AbstractFileAnalyzer::setResult(int model, int version, int format)
{
    m_model = model;
    m_version = version;
    m_format = format;
}

bool AbstractFileAnalyzer::openFile(const QString &path)
{
    closeFile();
    m_path = path;
    m_file.setFileName(path);
    // Text mode turns CR LF into a plain line feed, the one line ending readLine() of the project
    // analyzers strips.
    return m_file.open(QIODevice::ReadOnly | QIODevice::Text);
}

void AbstractFileAnalyzer::closeFile()
{
    if (m_file.isOpen())
        m_file.close();
}
