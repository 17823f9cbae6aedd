#include "files/project/projectlineoutput.h"

#include "device/link/crcslicing.h"
#include "files/common/linescrambler.h"

#include <QIODevice>

#include <array>
#include <cstring>

namespace {

using Table = std::array<std::uint16_t, 256>;

// CRC-16/KERMIT (reflected 0x1021), the trailer's checksum.
constexpr std::uint32_t TrailerPolynomial = 0x8408;
constexpr CrcSlicing::Tables trailerTables = CrcSlicing::reflectedTables(TrailerPolynomial);

inline std::uint32_t stepByte(std::uint32_t crc, unsigned char byte)
{
    return (crc >> 8) ^ trailerTables[0][(crc ^ byte) & 0xFFu];
}

// Plain bytes taken at once by the scrambled form's CRC.
constexpr int Group = 16;

// Tables of the scrambled form. A scrambled line is made of groups of Group plain bytes, each
// byte written as two hexadecimal digits, so a group is 2 * Group bytes of the file. The CRC is
// linear: the register after a group is the register run over 2 * Group zero bytes, combined
// with the contribution of each digit pair at its place in the group, which depends only on the
// plain byte (after the key) and the place.
struct ScrambledTables
{
    // contribution[place][value]: a pair followed by 2 * place zero bytes, from a clear register.
    std::array<Table, Group> contribution;
    // A register's low and high byte run over 2 * Group zero bytes.
    Table zerosLow;
    Table zerosHigh;
};

std::uint32_t runZeros(std::uint32_t crc, int count)
{
    for (int i = 0; i < count; ++i)
        crc = stepByte(crc, 0);
    return crc;
}

const ScrambledTables &scrambledTables()
{
    static const ScrambledTables tables = [] {
        static const char hex[] = "0123456789abcdef";
        ScrambledTables t {};
        for (int v = 0; v < 256; ++v) {
            const std::uint32_t pair = stepByte(stepByte(0, static_cast<unsigned char>(hex[v >> 4])),
                                                static_cast<unsigned char>(hex[v & 0x0F]));
            for (int place = 0; place < Group; ++place)
                t.contribution[size_t(place)][size_t(v)] = std::uint16_t(runZeros(pair, 2 * place));
            t.zerosLow[size_t(v)] = std::uint16_t(runZeros(std::uint32_t(v), 2 * Group));
            t.zerosHigh[size_t(v)] = std::uint16_t(runZeros(std::uint32_t(v) << 8, 2 * Group));
        }
        return t;
    }();
    return tables;
}

inline unsigned char latin1(char16_t c)
{
    return c > 0xFF ? static_cast<unsigned char>('?') : static_cast<unsigned char>(c);
}

} // namespace

ProjectLineOutput::ProjectLineOutput(QIODevice *device, bool scrambled)
    : m_device(device)
    , m_scrambled(scrambled)
    , m_key(lineScramblerKeyBytes())
    , m_buffer(BufferSize, Qt::Uninitialized)
{
    // The key repeated over a block and one key length more, so that a block starting at any
    // place in the key reads its bytes in a row.
    if (!m_key.isEmpty()) {
        m_keyStream.reserve(KeyStreamBlock + m_key.size());
        while (m_keyStream.size() < KeyStreamBlock + m_key.size())
            m_keyStream += m_key;
    }
}

bool ProjectLineOutput::makeRoom(int bytes)
{
    if (m_used + bytes <= m_buffer.size())
        return true;
    return flush();
}

bool ProjectLineOutput::flush()
{
    if (m_failed)
        return false;
    if (m_used == 0)
        return true;
    const qint64 written = m_device ? m_device->write(m_buffer.constData(), m_used) : -1;
    if (written != m_used) {
        m_failed = true;
        m_error = m_device ? m_device->errorString() : QString();
        return false;
    }
    m_used = 0;
    return true;
}

bool ProjectLineOutput::addLine(QStringView text)
{
    if (m_failed)
        return false;
    const char16_t *chars = reinterpret_cast<const char16_t *>(text.utf16());
    int remaining = int(text.size());
    // An empty line stays empty, scrambled or not; so does every line under an empty key.
    const bool scrambled = m_scrambled && remaining > 0;
    if (scrambled && m_key.isEmpty())
        remaining = 0;
    // Long lines go in pieces that fit the buffer; the key runs on across the pieces.
    const int piece = scrambled ? BufferSize / 2 - 1 : BufferSize - 1;
    int keyIndex = 0;
    while (remaining > 0) {
        const int count = remaining < piece ? remaining : piece;
        if (!makeRoom(scrambled ? 2 * count : count))
            return false;
        if (scrambled)
            addScrambled(chars, count, keyIndex);
        else
            addPlain(chars, count);
        chars += count;
        remaining -= count;
    }
    if (!makeRoom(1))
        return false;
    addLineFeed();
    return true;
}

void ProjectLineOutput::addScrambled(const char16_t *text, int count, int &keyIndex)
{
    const ScrambledTables &t = scrambledTables();
    const int keyLength = m_key.size();
    const unsigned char *keyStream = reinterpret_cast<const unsigned char *>(m_keyStream.constData());
    char *out = m_buffer.data() + m_used;
    std::uint32_t crc = m_crc;
    // A block at a time, in three plain loops the compiler can keep in vector registers where
    // it may: the plain bytes combined with the key, the digit pairs, and the CRC.
    unsigned char plain[KeyStreamBlock];
    while (count > 0) {
        const int block = count < KeyStreamBlock ? count : KeyStreamBlock;
        const unsigned char *key = keyStream + keyIndex;
        for (int i = 0; i < block; ++i)
            plain[i] = static_cast<unsigned char>(latin1(text[i]) ^ key[i]);
        for (int i = 0; i < block; ++i) {
            const unsigned high = plain[i] >> 4;
            const unsigned low = plain[i] & 0x0Fu;
            out[2 * i] = static_cast<char>(high + (high < 10 ? '0' : 'a' - 10));
            out[2 * i + 1] = static_cast<char>(low + (low < 10 ? '0' : 'a' - 10));
        }
        int i = 0;
        for (; i + Group <= block; i += Group) {
            // The contributions of the group do not depend on the register: only the last two
            // lookups wait for the previous group.
            const unsigned char *v = plain + i;
            std::uint32_t group = 0;
            for (int j = 0; j < Group; ++j)
                group ^= t.contribution[size_t(Group - 1 - j)][v[j]];
            crc = group ^ t.zerosLow[crc & 0xFFu] ^ t.zerosHigh[(crc >> 8) & 0xFFu];
        }
        for (; i < block; ++i) {
            crc = stepByte(stepByte(crc, static_cast<unsigned char>(out[2 * i])),
                           static_cast<unsigned char>(out[2 * i + 1]));
        }
        out += 2 * block;
        text += block;
        count -= block;
        keyIndex = (keyIndex + block) % keyLength;
    }
    m_used = int(out - m_buffer.constData());
    m_crc = crc;
}

void ProjectLineOutput::addPlain(const char16_t *text, int count)
{
    unsigned char *out = reinterpret_cast<unsigned char *>(m_buffer.data()) + m_used;
    for (int i = 0; i < count; ++i)
        out[i] = latin1(text[i]);
    m_crc = CrcSlicing::reflected(trailerTables, m_crc, out, std::size_t(count));
    m_used += count;
}

void ProjectLineOutput::addLineFeed()
{
    m_buffer.data()[m_used++] = '\n';
    m_crc = stepByte(m_crc, '\n');
}

std::uint16_t ProjectLineOutput::trailerCrc(const char *data, qint64 size)
{
    return std::uint16_t(CrcSlicing::reflected(trailerTables, 0, reinterpret_cast<const unsigned char *>(data),
                                               std::size_t(size < 0 ? 0 : size)));
}
