#pragma once

#include "files/analyzers/abstractfileanalyzer.h"

// Analyses files of the project-file layout: finds "[General]" and reads the model and version
// keys from it.
class AbstractProjectFileAnalyzer : public AbstractFileAnalyzer
{
    Q_OBJECT

public:
    explicit AbstractProjectFileAnalyzer(QObject *parent = nullptr);

    static const QString &generalSection();
    static const QString &udpCommunicationSection();

protected:
    // One descrambled line, without its line feed.
    QString readLine();
    // Whether a line equal to the header (trimmed, any letter case) follows from the start.
    bool findSection(const QString &header);
    // Reads "Sensor Model" and "Sensor Version" of the "[General]" section up to its end.
    void readGeneralSection();
};
