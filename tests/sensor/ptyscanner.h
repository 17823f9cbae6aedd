#pragma once

#include "device/link/kserialconnection.h"
#include "sensor/handle/safetysensor.h"

#include <QProcess>

#include <memory>

// An RV 2.4 scanner for the benchmarks: the emulator program in its own process, replying after
// the given delay, and a scanner handle on its pseudo terminal.
struct PtyScanner {
    QProcess process;
    std::unique_ptr<KSerialConnection> link;
    SafetySensor sensor;
    bool ready = false;

    explicit PtyScanner(int replyDelayMs);
    ~PtyScanner();

    // Asks for setting mode with the default password and waits for the answer.
    bool enterSettingMode();
};
