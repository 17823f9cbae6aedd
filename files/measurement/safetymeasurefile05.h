#pragma once

#include "files/measurement/isafetymeasurefile.h"

#include <QHash>
#include <QFuture>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <mutex>

class QSaveFile;
class SafetyProjectFile05;

// The measurement file. The configuration part is handled by an embedded project file object
// (the current layout for "nvb", the previous one for "nvbj"); this class writes and reads the
// header and the scan records that follow it, every line scrambled when the file is.
//
// A recording is written through a save file of this object's own, to a temporary file beside the
// target that replaces it at close; the embedded project file only gives the configuration's
// lines. When the configuration is refused or a write fails, the error is reported once and the
// recording ends: later writes report code 1 and write nothing, and an existing file of the
// target's name stays as it was. Records are indexed on the global thread pool through a file
// handle of the task's own, by raw byte position, with the same record reader that reading on
// uses. Record reads and seeks hold the mutex. A line longer than MaxLineLength ends a read with
// code 2.
class SafetyMeasureFile05 : public ISafetyMeasureFile
{
    Q_OBJECT

public:
    enum : qint64 { MaxLineLength = 8 * 1024 * 1024 };

    explicit SafetyMeasureFile05(int mode, QObject *parent = nullptr);
    ~SafetyMeasureFile05() override;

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

    void indexRecords() override;
    void seekRecord(qint64 index) override;
    void writeHeader(MeasurementInfo info) override;
    void writeRecord(MeasurementData data) override;
    MeasurementInfo readHeader() override;
    MeasurementData readRecord() override;

    void setAreaModel(AreaTableModel *model);
    void setAreaSelection(const QVector<int> &selection);
    void setAreaModelUpdate(bool update);

    // The record end key the last header read chose ("resetRequest2", "resetRequest5" or
    // "endScanTag").
    QString recordEndKey() const { return m_recordEndKey; }
    // Byte positions of the records found by the last indexing.
    QVector<qint64> recordPositions() const;
    // Whether the last readRecord read a whole record; false after a record cut short, one with
    // an empty time stamp and a read past the last record.
    bool lastRecordComplete() const;

private:
    SafetyProjectFile05 *projectFileFor(const QString &fileName) const;
    bool isReadMode() const { return m_mode == ReadMode; }
    bool writeLines(const QStringList &lines);
    // Ends the recording: the temporary file is dropped and the error reported.
    void failRecording(const QString &message);
    bool writeConfigurationLines(bool settingsPart, SafetyData::SafetySensorSettings *settings,
        const QVector<QSharedPointer<AreaObject>> &areas);
    // The next line, decoded; the empty text at the end of the file. A line beyond the limit
    // sets m_lineTooLong and ends the read.
    QString readTextLine();
    bool deviceAtEnd() const;
    // The indexing task: collects the positions through a file handle of its own.
    void collectPositions(const QString &fileName, bool scrambled);

    int m_mode;
    QHash<QString, SafetyProjectFile05 *> m_projectFiles;
    SafetyProjectFile05 *m_current = nullptr;
    QIODevice *m_device = nullptr;
    // The recording's file, owned here; m_device points to it while a recording is open.
    std::unique_ptr<QSaveFile> m_recording;
    bool m_recordingFailed = false;
    QString m_fileName;
    bool m_scrambled = false;
    bool m_lineTooLong = false;
    MeasurementInfo m_header;
    MeasurementData m_record;
    bool m_recordComplete = false;
    qint64 m_recordIndex = 0;
    QVector<qint64> m_positions;
    QString m_headerError;
    QString m_recordEndKey = QStringLiteral("endScanTag");
    // A standard mutex, so that thread checkers see what it orders (not recursive).
    mutable std::mutex m_mutex;
    QFuture<void> m_indexing;
};
