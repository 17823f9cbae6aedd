/*
 * Writes the scrambled detail log of a replacement run and saves or reads back the scanner's
 * recovery table in the chosen folder. A run goes through setFolder(), prepareLogFiles(), which
 * derives both paths from the serial number, and openLog(); closeLog() then forgets folder and
 * paths, so the next run starts again with setFolder(). The typed write methods all end in
 * writeLog(), which scrambles the line through encodeLine(). The recovery file uses the same
 * encoding, and decodeData() reverses it.
 */
#include "owr/replacement/owrlogsmanager.h"

#include "zwkeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

OWR_LogsManager *OWR_LogsManager::s_instance = nullptr;

OWR_LogsManager *OWR_LogsManager::instance()
{
    if (!s_instance)
        s_instance = new OWR_LogsManager();
    return s_instance;
}

// Pointers obtained from instance() dangle after this; the next instance() call builds a new
// object with no folder or paths set.
void OWR_LogsManager::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

OWR_LogsManager::OWR_LogsManager()
    : QObject(nullptr)
    , m_key(QByteArray(ZwKeys::lineScramblerKey))
{
}

OWR_LogsManager::~OWR_LogsManager()
{
    if (m_logFile.isOpen())
        m_logFile.close();
}

void OWR_LogsManager::setFolder(const QString &folder)
{
    m_folder = folder;
}

bool OWR_LogsManager::isWritableFolder(const QString &folder) const
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return false;
    // Only a real write decides the answer. The X's are replaced by a unique name, so no existing
    // file is touched, and the probe is removed when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("owr_probe_XXXXXX.tmp")));
    probe.setAutoRemove(true);
    if (!probe.open())
        return false;
    // The byte may only sit in the buffer after write(), so flush() is needed to learn whether the
    // disk accepts it.
    const bool written = probe.write("0", 1) == 1 && probe.flush();
    probe.close();
    return written;
}

// The serial number becomes part of two file names: a separator or ".." could lead the path out of
// the chosen folder, and an empty one would leave the files without a scanner's name.
bool OWR_LogsManager::isUsableSerialNumber(const QString &serialNumber)
{
    if (serialNumber.isEmpty() || serialNumber.contains(QLatin1Char('/')) || serialNumber.contains(QLatin1Char('\\'))
        || serialNumber.contains(QLatin1String("..")))
        return false;
    for (const QChar c : serialNumber) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void OWR_LogsManager::prepareLogFiles(const QString &serialNumber)
{
    if (m_folder.isEmpty())
        return;
    m_serialNumber = serialNumber;
    if (!isUsableSerialNumber(serialNumber)) {
        // Empty paths are the signal for "no files": openLog() and recoveryFileSave() return false
        // on them, and nothing of an earlier scanner's paths is reused.
        m_detailLogPath.clear();
        m_recoveryFilePath.clear();
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    m_detailLogPath = m_folder + QLatin1Char('/') + serialNumber + QLatin1Char('_')
        + now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral("_detail.log");
    // No time stamp here, unlike the log: serial "A12" gives "A12.csv" in every run, so a later
    // run with the same folder finds the table an interrupted one left.
    m_recoveryFilePath = m_folder + QLatin1Char('/') + serialNumber + QStringLiteral(".csv");
}

bool OWR_LogsManager::openLog()
{
    // The key position must restart together with the truncated file, because decoding starts at
    // the first key byte at the start of the data.
    m_logPosition = 0;
    if (m_logFile.isOpen())
        m_logFile.close();
    if (m_detailLogPath.isEmpty())
        return false;
    m_logFile.setFileName(m_detailLogPath);
    if (!m_logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    writeString(QStringLiteral("LogStart"), QString());
    writeString(QStringLiteral("AppVersion"), QCoreApplication::applicationVersion());
    writeString(QStringLiteral("SerialNumber"), m_serialNumber);
    return true;
}

bool OWR_LogsManager::isLogOpen() const
{
    return m_logFile.isOpen() && m_logFile.isWritable();
}

bool OWR_LogsManager::closeLog()
{
    // With no open log nothing is reset, so folder and paths stay set. After a successful close
    // createdFilesMessage() has no paths left and returns an empty text, so it must be asked for
    // before.
    if (!isLogOpen())
        return false;
    m_logFile.close();
    m_serialNumber.clear();
    m_folder.clear();
    m_detailLogPath.clear();
    m_recoveryFilePath.clear();
    m_recoveryFileSaved = false;
    return true;
}

// Turns each UTF-8 byte into two: a zero, then the byte XORed with the key byte at position. The
// caller keeps position between calls, so the key runs on across lines; it must start within the
// key's length. With a key of four bytes, a byte at position 3 uses the last key byte and the next
// one starts again at 0.
QByteArray OWR_LogsManager::encodeLine(const QString &text, int &position) const
{
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() * 2);
    const int keyLength = m_key.size();
    for (const char b : bytes) {
        out.append('\0');
        out.append(char(b ^ m_key.at(position)));
        if (++position >= keyLength)
            position = 0;
    }
    return out;
}

// Data must begin where encoding began with position 0, so a piece cut from the middle of a file
// does not decode. The first byte of each pair is ignored, as is an odd last byte: 7 bytes give 3
// characters' worth of plain bytes.
QString OWR_LogsManager::decodeData(const QByteArray &data) const
{
    const int pairs = data.size() / 2;
    QByteArray plain;
    plain.reserve(pairs);
    const int keyLength = m_key.size();
    for (int i = 0; i < pairs; ++i)
        plain.append(char(data.at(2 * i + 1) ^ m_key.at(i % keyLength)));
    return QString::fromUtf8(plain.constData(), plain.size());
}

bool OWR_LogsManager::writeLog(const QString &message)
{
    if (!isLogOpen())
        return false;
    // Milliseconds without leading zeros ("05.6" is 6 ms); Qt's own "z" would print them as
    // a fraction.
    const QDateTime now = QDateTime::currentDateTime();
    const QString line = QLatin1Char('[') + now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss."))
        + QString::number(now.time().msec()) + QStringLiteral("] ") + message + QLatin1Char('\n');
    // Advances m_logPosition by the line's UTF-8 length, wrapping at the key's end, so lines
    // decode only as one continuous stream.
    const QByteArray bytes = encodeLine(line, m_logPosition);
    const bool written = m_logFile.write(bytes) == bytes.size();
    // flush() comes first in the expression so that it runs even after a short write, and each
    // line leaves the buffer before the call returns.
    return m_logFile.flush() && written;
}

bool OWR_LogsManager::writeBool(const QString &name, bool value)
{
    return writeString(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool OWR_LogsManager::writeInt(const QString &name, int value)
{
    return writeString(name, QString::number(value));
}

bool OWR_LogsManager::writeString(const QString &name, const QString &text)
{
    return writeLog(QLatin1Char('[') + name + QLatin1Char(']') + text);
}

bool OWR_LogsManager::writeBytes(const QString &name, const QByteArray &bytes)
{
    return writeString(name, QString::fromLatin1(bytes));
}

// Every value is followed by the separator, the last one too: 1 and 2 give "1, 2, ".
QString OWR_LogsManager::joinValues(const QVector<int> &values)
{
    QString text;
    for (const int value : values)
        text += QString::number(value) + QStringLiteral(", ");
    return text;
}

bool OWR_LogsManager::writeIntList(const QString &name, const QList<int> &values)
{
    return writeString(name, joinValues(values.toVector()));
}

bool OWR_LogsManager::writeIntVector(const QString &name, const QVector<int> &values)
{
    return writeString(name, joinValues(values));
}

bool OWR_LogsManager::recoveryFileExists() const
{
    return !m_recoveryFilePath.isEmpty() && QFileInfo::exists(m_recoveryFilePath);
}

QString OWR_LogsManager::createdFilesMessage() const
{
    const bool recoveryExists = recoveryFileExists();
    const bool logExists = !m_detailLogPath.isEmpty() && QFileInfo::exists(m_detailLogPath);
    if (!recoveryExists && !logExists)
        return QString();
    QString message = tr("Created files");
    // A recovery file from an earlier run also exists on disk, so it is listed only when this run
    // saved it.
    if (m_recoveryFileSaved && recoveryExists)
        message += QStringLiteral("\n - ") + QFileInfo(m_recoveryFilePath).fileName();
    if (logExists)
        message += QStringLiteral("\n - ") + QFileInfo(m_detailLogPath).fileName();
    return message;
}

bool OWR_LogsManager::recoveryFileSave(const QVector<int> &values)
{
    writeLog(QStringLiteral("OWR_LogsManager::recoveryFileSave"));
    writeIntVector(QStringLiteral("RecoveryContamiTableValue"), values);
    if (values.isEmpty() || m_recoveryFilePath.isEmpty())
        return false;
    // The file holds the table the scanner had when this run began: one left by an earlier
    // run may hold a table the scanner has replaced since, and an interrupted run must not
    // put that one back.
    writeBool(QStringLiteral("fi.exists()"), QFileInfo::exists(m_recoveryFilePath));
    // Written beside the target and renamed into place when complete: a failed save
    // leaves no partial table behind, and an earlier file stays as it was.
    QSaveFile file(m_recoveryFilePath);
    const bool opened = file.open(QIODevice::WriteOnly);
    writeBool(QStringLiteral("fi.open(QIODevice::WriteOnly)"), opened);
    if (!opened) {
        writeLog(QStringLiteral("File Open Error / NG"));
        return false;
    }
    // One position serves all values, because decodeData() reads the file as a single stream. The
    // values 12 and 7 become "12","7", with quotes and commas, 9 characters stored as 18 bytes.
    int position = 0;
    QByteArray content;
    for (const int value : values)
        content += encodeLine(QLatin1Char('"') + QString::number(value) + QStringLiteral("\","), position);
    // The bytes may still wait in the file's buffer, and commit() would put the file in place
    // even when writing them fails: they are flushed and checked first.
    if (file.write(content) != content.size() || !file.flush() || !file.commit()) {
        writeLog(QStringLiteral("File Open Error / NG"));
        return false;
    }
    // Set only after the commit succeeded; closeLog() resets it for the next run.
    m_recoveryFileSaved = true;
    writeLog(QStringLiteral("File Saved / OK"));
    return true;
}

// Returns an empty vector for no path, a missing or unreadable file and a damaged one alike; only
// the log lines tell these cases apart.
QVector<int> OWR_LogsManager::getContamiRecoveryTableValue()
{
    writeLog(QStringLiteral("OWR_LogsManager::getContamiRecoveryTableValue"));
    if (m_recoveryFilePath.isEmpty())
        return {};
    QFile file(m_recoveryFilePath);
    const bool exists = file.exists();
    writeBool(QStringLiteral("file.exists()"), exists);
    if (!exists)
        return {};
    const bool opened = file.open(QIODevice::ReadOnly);
    writeBool(QStringLiteral("file.open(QIODevice::ReadOnly)"), opened);
    if (!opened)
        return {};
    const QByteArray data = file.readAll();
    file.close();
    const QStringList parts = decodeData(data).split(QLatin1Char(','), Qt::KeepEmptyParts);
    QVector<int> values;
    bool result = true;
    for (QString part : parts) {
        part.remove(QLatin1Char('"'));
        // The comma after the last value leaves an empty part at the end of the split, which is
        // not an error.
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok) {
            result = false;
            break;
        }
        values.append(value);
    }
    writeBool(QStringLiteral("result"), result);
    // One part that is not a number discards the whole table, so a caller never receives only the
    // values read before it.
    return result ? values : QVector<int>();
}
