#pragma once

#include <QByteArray>

// Hides the device password in protocol text before it reaches a log line or a capture
// file. The password travels in the setting-mode request and reply ("SM" + 8 characters),
// in the password change ("UW" + sub-code + 8 characters) and as the third item of the
// version reply's list ("VR" + sub-code + status + "model,firmware,password,...").
//
// Masking keeps the length, so positions in a masked dump still match the wire. A masker
// object follows a byte stream that arrives in pieces (a frame may be split anywhere);
// maskSecrets() masks one self-contained text: whole frames, a frame's content without
// its markers, or a bare request payload.
class SecretMasker
{
public:
    SecretMasker();

    // Masks the next piece of a stream that starts outside any frame.
    QByteArray mask(const QByteArray &piece);

    static QByteArray maskSecrets(const QByteArray &text);

    static constexpr char maskCharacter = '*';

private:
    enum class Secret { Unknown, None, SettingMode, PasswordChange, VersionReply };

    void startFrame();
    char maskByte(char byte);
    void decideSecret();

    bool m_inFrame = false;
    int m_position = 0;       // bytes seen since the frame started
    QByteArray m_head;        // first bytes of the frame, enough to know the command
    Secret m_secret = Secret::Unknown;
    int m_payloadOffset = 0;  // 4 when the text carries the length field, 0 for a bare payload
    int m_commas = 0;         // commas seen in the version list
};
