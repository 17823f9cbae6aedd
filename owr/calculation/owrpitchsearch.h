#pragma once

#include <QList>
#include <QMap>
#include <QVector>

#include <functional>

// The variable-pitch search of the DA calculation as plain functions: every channel walks its
// DA value in steps of the current pitch until its reading crosses the target; each stage
// restarts every channel from the last value before its crossing with the next, finer pitch.
namespace OwrPitchSearch {

const int channelCount = 8;

struct State {
    int currentDAValue = 0;
    int lastDAValue = 0;
    int minDAValue = 0;
    int maxDAValue = 4095;
    QList<int> pitches;                 // first stage first; consumed stage by stage
    QMap<int, QList<int>> searchMap;    // current stage: start DA value -> channels searched from it
    QMap<int, QList<int>> nextSearchMap; // next stage: DA value -> channels that start there
    QMap<int, int> adjustedDAValues;    // channel -> DA value found
};

enum class StepResult {
    MeasureAgain, // currentDAValue is the next DA value to measure
    Finished,     // adjustedDAValues holds every channel
    OutOfRange,   // currentDAValue left the legal range (the value that left it)
};

// Starts the first stage: all channels from the start value.
void begin(State &state, int startValue);

// One search step after the reading of all channels at currentDAValue. isCrossed tells whether
// a reading has crossed the target; stepDAValue moves state.currentDAValue by the current pitch.
StepResult step(State &state, const QVector<int> &averages, const std::function<bool(int)> &isCrossed,
                const std::function<void()> &stepDAValue);

} // namespace OwrPitchSearch
