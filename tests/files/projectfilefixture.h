#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class AreaObject;
class ISafetyProjectFile;
class QSignalSpy;

// Helpers shared by the file tests.
namespace ProjectFileFixture {

// Path of a fixture under tests/data/files.
QString fixturePath(const QString &name);
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// The lines of a written file, descrambled when scrambled (line ends split off, the trailer's
// digits included as the last line).
QStringList fileLines(const QString &path, bool scrambled);

// Records what a file object reports: error codes and messages, and wrong-mode calls.
class Reports
{
public:
    explicit Reports(ISafetyProjectFile *file);
    ~Reports();
    QList<int> codes() const;
    QStringList messages() const;
    int notValidCount() const;

private:
    QSignalSpy *m_errors;
    QSignalSpy *m_notValid;
};

// Names of the files in a folder (hidden ones included): a save leaves no temporary file.
QStringList folderEntries(const QString &folder);

// Writes into the folder a product profile whose regions take a parameter model of 31 on
// delays as a single scanner and one of 4 under the master/slave condition, with or without the
// 60 ms check. False when a file cannot be written.
bool writeMasterSlaveProfile(const QString &folder, bool check60ms);

// The plugins manager reading that profile from a folder of its own while the object lives;
// it reads the application's own definitions again afterwards.
class MasterSlaveProfile
{
public:
    explicit MasterSlaveProfile(bool check60ms);
    ~MasterSlaveProfile();
    MasterSlaveProfile(const MasterSlaveProfile &) = delete;
    MasterSlaveProfile &operator=(const MasterSlaveProfile &) = delete;

    // False when the profile could not be written.
    bool isWritten() const { return m_written; }

private:
    QTemporaryDir m_folder;
    bool m_written = false;
};

// The on delay count of the parameter models the enabled regions of the area show (which of the
// profile's models they took); -1 when they differ or none shows one.
int onDelayCount(const AreaObject &area);

} // namespace ProjectFileFixture
