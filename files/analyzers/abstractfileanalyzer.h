#pragma once

#include <QFile>
#include <QObject>
#include <QString>

// Tells, without loading a file, for which scanner model and firmware version it was written.
// One analyzer per file suffix.
class AbstractFileAnalyzer : public QObject
{
    Q_OBJECT

public:
    explicit AbstractFileAnalyzer(QObject *parent = nullptr);
    ~AbstractFileAnalyzer() override;

    // The suffix handled, lower case, without the dot.
    virtual QString suffix() const = 0;
    // Fills model, version and format; false when the file cannot be analysed.
    virtual bool analyze(const QString &path) = 0;
    // 1 project file, 2 measurement file.
    virtual int fileType() const = 0;
    virtual void reset();

    int model() const { return m_model; }
    int version() const { return m_version; }
    int format() const { return m_format; }

protected:
    bool openFile(const QString &path);
    void closeFile();
    QFile &file() { return m_file; }
    void setResult(int model, int version, int format);
    void setModel(int model) { m_model = model; }
    void setVersion(int version) { m_version = version; }
    void setFormat(int format) { m_format = format; }

private:
    QString m_path;
    QFile m_file;
    int m_model = -1;
    int m_version = -1;
    int m_format = 0;
};
