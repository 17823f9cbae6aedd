#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QVector>

// Writer of the replacement detail log and of the restoration file that keeps a scanner's
// contamination table across runs. Both files hold their text scrambled as byte pairs
// (0x00, byte XOR key), the key position running on across the whole file. The key only
// obscures the files.
class OWR_LogsManager : public QObject
{
    Q_OBJECT

public:
    static OWR_LogsManager *instance();
    static void deleteInstance();

    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    // Probes the folder with a uniquely named temporary file; files already there stay untouched.
    bool isWritableFolder(const QString &folder) const;
    // Names the detail log and the restoration file after the serial number; an unusable serial
    // number (see isUsableSerialNumber) leaves both unnamed, so openLog fails.
    void prepareLogFiles(const QString &serialNumber);
    bool openLog();
    bool closeLog();
    bool isLogOpen() const;

    bool writeLog(const QString &message);
    bool writeBool(const QString &name, bool value);
    bool writeInt(const QString &name, int value);
    bool writeString(const QString &name, const QString &text);
    bool writeBytes(const QString &name, const QByteArray &bytes);
    bool writeIntList(const QString &name, const QList<int> &values);
    bool writeIntVector(const QString &name, const QVector<int> &values);

    bool recoveryFileExists() const;
    QString createdFilesMessage() const;
    bool recoveryFileSave(const QVector<int> &values);
    QVector<int> getContamiRecoveryTableValue();

    QString serialNumber() const { return m_serialNumber; }
    QString detailLogPath() const { return m_detailLogPath; }
    QString recoveryFilePath() const { return m_recoveryFilePath; }
    bool recoveryFileSaved() const { return m_recoveryFileSaved; }

    QByteArray encodeLine(const QString &text, int &position) const;
    QString decodeData(const QByteArray &data) const;

    // A serial number names files only when it is not empty and holds no path separator,
    // no ".." and no control character.
    static bool isUsableSerialNumber(const QString &serialNumber);

private:
    OWR_LogsManager();
    ~OWR_LogsManager() override;

    static QString joinValues(const QVector<int> &values);

    QString m_serialNumber;
    QString m_detailLogPath;
    bool m_recoveryFileSaved = false;
    QString m_recoveryFilePath;
    QString m_folder;
    QFile m_logFile;
    QByteArray m_key;
    int m_logPosition = 0;

    static OWR_LogsManager *s_instance;
};
