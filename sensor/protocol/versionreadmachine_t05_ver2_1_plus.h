#pragma once

#include "sensor/protocol/versionreadmachine.h"

#include <QByteArrayList>
#include <QPointer>

class QState;
class SafetyProtocol;

// Reads the firmware version with "VR31" and falls back to "VR00" when the protocol reports
// an error for the first request. Ends in End (success), Error (retry limit or strange
// behaviour: failed()) or VersionInvalid (status "90" or cancelled, no signal); every
// unsuccessful end empties the protocol's queues.
class VersionReadMachine_t05_Ver2_1_plus : public VersionReadMachine
{
    Q_OBJECT

public:
    explicit VersionReadMachine_t05_Ver2_1_plus(SafetyProtocol *parent);

    // Builds the states around the protocol; null is ignored.
    void setProtocol(SafetyProtocol *protocol) override;
    SafetyProtocol *protocol() const override;
    void releaseProtocol() override;

    QByteArrayList lastVersion() const;

    static constexpr const char *firstRequest = "VR31";

signals:
    // The protocol's outcomes, delivered after the protocol has finished handling the reply
    // (its re-send of a refused request included).
    void protocolVersionRead();
    void protocolVersionInvalid();
    void protocolErrorDetected();
    void protocolFailed();

private slots:
    void enterVR21PlusTransmitState();
    void enterVR00TransmitState();
    void enterEndState();
    void enterErrorState();
    void enterVersionInvalidState();

private:
    void buildStates();
    void removeStates();

    QPointer<SafetyProtocol> m_protocol;
    QByteArrayList m_lastVersion;
    QState *m_vr31 = nullptr;
};
