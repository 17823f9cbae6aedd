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
    // The handle's own write and verify of the configuration: the ms from writeConfiguration to
    // the write's end, with whether it ended confirmed (the reply to "FE01").
    double timedWrite(const SafetySensor::AreaVector &areas, SafetyData::SafetySensorSettings *settings,
                      bool *confirmed);
};
