#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace ProjectFileFixture
