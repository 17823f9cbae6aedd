#pragma once

#include <QByteArray>

// One reply payload (command and what follows, no framing) with the places that the
// scripted faults change: the 2-character status and the echoed block of a write reply.
struct EmulatorReply
{
    QByteArray payload;
    int statusAt = -1; // index of the status in the payload; -1: the last 2 characters
    int echoAt = -1;   // index of the echoed data; -1 when the reply echoes nothing
    int echoLength = 0;
    bool sharp = false; // a reply of the '#' command set

    int statusIndex() const { return statusAt >= 0 ? statusAt : qMax(0, payload.size() - 2); }
};
