#pragma once

#include <QStateMachine>

class SafetyProtocol;

// The state machine that reads the connected scanner's firmware version through a protocol
// object. It interprets nothing: the version fields travel as the protocol's versionReadDone.
class VersionReadMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool success READ success WRITE setSuccess)

public:
    explicit VersionReadMachine(QObject *parent = nullptr);

    bool success() const;

    virtual void setProtocol(SafetyProtocol *protocol) = 0;
    virtual SafetyProtocol *protocol() const = 0;
    virtual void releaseProtocol() = 0;

public slots:
    void setSuccess(bool success);

signals:
    void succeeded();
    void failed();
    // Declared for observers of the invalid outcome; the machine ends without a signal then.
    void versionTypeInvalid();
    // Emitted from outside to end a running read as invalid.
    void cancelled();

private:
    bool m_success = false;
};
