#pragma once

#include "files/project/isafetyprojectfile.h"
#include "files/project/projectlinesource.h"
#include "model/areas/areatablemodel.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QPointer>

#include <memory>

class ProjectLineOutput;
class QSaveFile;

// The project file: one scanner configuration (all settings records and the areas) as bracketed
// sections of key=value lines, each line optionally scrambled, closed by a CRC-16 trailer for
// the kinds rwm, rwt, rwmkt and tpl. The same object reads and writes the configuration part of
// measurement files (nvb, nvbj).
//
// Writing goes to a temporary file beside the target that replaces it only when close has
// written the trailer; a failed write or an object abandoned before close leaves the previous
// file as it was. Reading is bounded: a project file larger than MaxProjectFileSize or a line
// longer than MaxLineLength is refused with code 6.
class SafetyProjectFile05 : public ISafetyProjectFile, protected ProjectLineSource
{
    Q_OBJECT

public:
    enum : qint64 {
        MaxProjectFileSize = 64 * 1024 * 1024,
        MaxLineLength = 8 * 1024 * 1024,
    };

    explicit SafetyProjectFile05(int mode, QObject *parent = nullptr);
    ~SafetyProjectFile05() override;

    void setMode(int mode) override;
    void writeSettings(SafetyData::SafetySensorSettings *settings) override;
    void writeAreas(QVector<QSharedPointer<AreaObject>> areas) override;
    void writeAreaModel(AreaTableModel *model, bool remote) override;
    SafetyData::SafetySensorSettings *readSettings() override;
    QVector<QSharedPointer<AreaObject>> readAreas() override;
    bool open(QString fileName, bool scrambled) override;
    QIODevice *openDevice(QString fileName, bool scrambled) override;
    bool isOpen() override;
    bool close() override;

    virtual QVector<QSharedPointer<AreaObject>> readAreaList();
    virtual void readAreaSequence(SafetyData::SafetySensorSettings *settings);
    virtual void readEncoderInput(SafetyData::SafetySensorSettings *settings);

    void setProductName(const QString &name);
    QString productName() const;
    void setAreaModel(AreaTableModel *model);
    void setAreaSelection(const QVector<int> &selection);
    void setAreaModelUpdate(bool update);
    void writeNewAppMarker();

    // The lines writeSettings and writeAreas put into the file, for a caller that writes them
    // through a file of its own (the configuration part of a recording, which stores the encoder
    // tables as they are: ProjectEncoderSection::write). False with the reason when the writer
    // refuses the configuration; nothing is reported.
    bool settingsLines(SafetyData::SafetySensorSettings *settings, QStringList *lines, QString *refusal,
        bool recording = false) const;
    bool areaLines(const QVector<QSharedPointer<AreaObject>> &areas, bool scrambled, QStringList *lines,
        QString *refusal) const;

protected:
    QString sectionHeader(const QString &name) const;
    QString keyName(const QString &name) const;
    QByteArray writeFileLine(const QString &text) const;
    QString decodeLine(const QByteArray &bytes) const;
    QString readFileLine();
    QString readNextLine() override;
    bool findSection(const QString &header) override;
    bool atEndOfFile() override;
    bool isScrambled() const override;
    using ProjectLineSource::parseBool;
    bool writeAll();

    SafetyData::SafetySensorSettings *settingsRecord() const { return m_settings; }
    AreaTableModel *areaModel() const { return m_areaModel; }
    bool isAreaModelUpdate() const { return m_areaModelUpdate; }
    // Whether a line too long to read has ended the reading of the file.
    bool isReadBroken() const { return m_readBroken; }
    void reportError(int code, const QString &message = QString());

private:
    bool isReadMode() const { return m_mode == ReadMode; }
    bool canRead();
    bool validate();
    bool validateWithLegacyRule();
    QByteArray readCrcTrailer();
    bool checkCrc(const QByteArray &digits);
    bool writeCrcTrailer();
    bool startsWithNewAppMarker();
    bool holdsProjectSection();
    static bool isVersionAtLeast13(const QString &appVersion);

    QByteArray readRawLine();
    QByteArray refuseLongLine();
    bool rewind();
    // Hands the lines buffered so far to the file; reports code 1 when it fails.
    bool flushLines();
    bool writeLines(const QStringList &lines);
    // Writes all settings sections from the record; code 1 when the file is not open.
    bool writeAllFrom(SafetyData::SafetySensorSettings *record);
    bool writeAreasSection(const QVector<QSharedPointer<AreaObject>> &areas);
    // Drops the file being written (the previous file stays) and reports code 1.
    void failWrite(const QString &message);
    void closeReading();

    int m_mode;
    bool m_scrambled = false;
    bool m_validated = false;
    bool m_areaModelUpdate = false;
    bool m_writeFailed = false;
    bool m_readBroken = false;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    QString m_productName;
    QHash<QString, QString> m_sectionMap;
    QHash<QString, QString> m_keyMap;
    QPointer<AreaTableModel> m_areaModel;
    QVector<int> m_areaSelection;
    QString m_suffix;
    QString m_refusal;

    QFile m_file;
    // Project files are read whole (within the size limit), carriage returns dropped, and
    // looked through from memory; measurement files are read from the file line by line.
    QByteArray m_content;
    int m_position = 0;
    bool m_inMemory = false;

    std::unique_ptr<QSaveFile> m_saveFile;
    // The lines on their way to m_saveFile, with the trailer's CRC register run over every byte
    // as it is made: the file being saved is never kept in memory for it.
    std::unique_ptr<ProjectLineOutput> m_output;
};
