#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class AbstractFileAnalyzer;

// One analyzer per file suffix; answers with the model, version, file type and format code
// of the last file analysed successfully.
class FileAnalyzerManager : public QObject
{
    Q_OBJECT

public:
    explicit FileAnalyzerManager(QObject *parent = nullptr);

    // True when an analyzer of the path's suffix (any letter case) analysed the file.
    bool analyze(const QString &path);
    int model() const;
    int version() const;
    // 1 project file, 2 measurement file, 0 none.
    int fileType() const;
    // 1 previous layout, 2 and 3 current layout without model and version keys (with and
    // without a "[UdpCommunication]" section), 4 with them; 0 none.
    int fileFormat() const;

private:
    QList<AbstractFileAnalyzer *> m_analyzers;
    QPointer<AbstractFileAnalyzer> m_last;
};
