#include "device/link/secretmasker.h"

namespace {
constexpr char stx = 0x02;
constexpr char etx = 0x03;
constexpr int passwordLength = 8;
// In a version reply the list starts after "VR", the sub-code and the status.
constexpr int versionListStart = 6;
constexpr int versionPasswordItem = 2;

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
}

SecretMasker::SecretMasker() = default;

QByteArray SecretMasker::maskSecrets(const QByteArray &text)
{
    SecretMasker masker;
    // A self-contained text may start with a frame's content or a bare payload.
    masker.startFrame();
    return masker.mask(text);
}

QByteArray SecretMasker::mask(const QByteArray &piece)
{
    QByteArray out = piece;
    for (char &byte : out)
        byte = maskByte(byte);
    return out;
}

void SecretMasker::startFrame()
{
    m_inFrame = true;
    m_position = 0;
    m_head.clear();
    m_secret = Secret::Unknown;
    m_payloadOffset = 0;
    m_commas = 0;
}

void SecretMasker::decideSecret()
{
    // The letters S, M, U, W, V and R are no hexadecimal digits, so a text that starts with
    // one of the commands is a bare payload; otherwise the length field comes first.
    const QByteArray first = m_head.left(2);
    if (m_head.size() == 2 && !isHexDigit(m_head.at(0))) {
        m_payloadOffset = 0;
    } else if (m_head.size() == 6) {
        m_payloadOffset = 4;
    } else {
        return;
    }
    const QByteArray command = m_head.mid(m_payloadOffset, 2);
    if (command == "SM")
        m_secret = Secret::SettingMode;
    else if (command == "UW")
        m_secret = Secret::PasswordChange;
    else if (command == "VR")
        m_secret = Secret::VersionReply;
    else
        m_secret = Secret::None;
}

char SecretMasker::maskByte(char byte)
{
    if (byte == stx) {
        startFrame();
        return byte;
    }
    if (byte == etx) {
        m_inFrame = false;
        return byte;
    }
    if (!m_inFrame)
        return byte;

    const int position = m_position++;
    if (m_secret == Secret::Unknown) {
        m_head.append(byte);
        decideSecret();
        return byte;
    }

    const int payloadPosition = position - m_payloadOffset;
    switch (m_secret) {
    case Secret::SettingMode:
        return (payloadPosition >= 2 && payloadPosition < 2 + passwordLength) ? maskCharacter : byte;
    case Secret::PasswordChange:
        return (payloadPosition >= 4 && payloadPosition < 4 + passwordLength) ? maskCharacter : byte;
    case Secret::VersionReply:
        if (payloadPosition < versionListStart)
            return byte;
        if (byte == ',') {
            ++m_commas;
            return byte;
        }
        return m_commas == versionPasswordItem ? maskCharacter : byte;
    case Secret::Unknown:
    case Secret::None:
        break;
    }
    return byte;
}
