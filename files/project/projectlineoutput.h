#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>

class QIODevice;

// The lines of a project file on their way to the device: each line converted to Latin-1 (a
// character outside it becomes "?"), scrambled when asked, followed by its line feed, gathered
// in a buffer of BufferSize bytes and handed to the device in large pieces. The trailer's
// CRC-16 runs over the bytes as they are made; for a scrambled line it is taken straight from
// the plain bytes, each of which stands for a fixed pair of hexadecimal digits.
//
// Nothing reaches the device before flush() (or a full buffer): the owner flushes at the end of
// every write operation, so that whoever writes to the device next finds it complete.
class ProjectLineOutput
{
public:
    enum : int { BufferSize = 256 * 1024, KeyStreamBlock = 4096 };

    ProjectLineOutput(QIODevice *device, bool scrambled);

    // Appends the line and a line feed; false once a write to the device has failed.
    bool addLine(QStringView text);
    // Hands the buffered bytes to the device; false when it took fewer than given.
    bool flush();

    bool hasFailed() const { return m_failed; }
    // The device's error text of the failed write.
    QString errorString() const { return m_error; }
    // The CRC-16/KERMIT register over every byte added so far.
    std::uint32_t crcRegister() const { return m_crc; }

    // The same CRC of bytes already stored (the check of a file read).
    static std::uint16_t trailerCrc(const char *data, qint64 size);

private:
    void addScrambled(const char16_t *text, int count, int &keyIndex);
    void addPlain(const char16_t *text, int count);
    void addLineFeed();
    bool makeRoom(int bytes);

    QIODevice *m_device;
    bool m_scrambled;
    bool m_failed = false;
    QString m_error;
    QByteArray m_key;
    QByteArray m_keyStream;
    QByteArray m_buffer;
    int m_used = 0;
    std::uint32_t m_crc = 0;
};
