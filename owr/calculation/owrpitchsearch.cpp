/*
 * Groups the channels by the DA value they start from and works through one group at a time,
 * lowest start value first. Crossed channels move from searchMap to nextSearchMap, which becomes
 * the searchMap of the next pitch. The caller sets range and pitches itself, calls begin once,
 * then measures at currentDAValue before each step.
 */
#include "owr/calculation/owrpitchsearch.h"

namespace OwrPitchSearch {

void begin(State &state, int startValue)
{
    state.currentDAValue = startValue;
    state.lastDAValue = startValue;
    state.searchMap.clear();
    state.nextSearchMap.clear();
    state.adjustedDAValues.clear();
    QList<int> channels;
    for (int i = 0; i < channelCount; ++i)
        channels << i;
    state.searchMap.insert(startValue, channels);
}

StepResult step(State &state, const QVector<int> &averages, const std::function<bool(int)> &isCrossed,
                const std::function<void()> &stepDAValue)
{
    if (state.searchMap.isEmpty())
        return StepResult::Finished;
    const int key = state.searchMap.firstKey();
    QList<int> pending = state.searchMap.value(key);
    for (int j = 0; j < pending.size();) {
        const int channel = pending.at(j);
        // A channel without an average never counts as crossed, so it stays pending and the walk
        // ends in OutOfRange.
        if (channel >= 0 && channel < averages.size() && isCrossed(averages.at(channel))) {
            // On a group's first reading lastDAValue equals the start value, so a channel that has
            // already crossed restarts from the same place.
            state.nextSearchMap[state.lastDAValue].append(channel);
            pending.removeAt(j);
        } else {
            ++j;
        }
    }
    state.searchMap.insert(key, pending);

    if (!pending.isEmpty()) {
        // Saved before the move, because a crossing at the new value must record the one before
        // it.
        state.lastDAValue = state.currentDAValue;
        stepDAValue();
        if (state.currentDAValue >= state.minDAValue && state.currentDAValue <= state.maxDAValue)
            return StepResult::MeasureAgain;
        return StepResult::OutOfRange;
    }

    state.searchMap.remove(key);
    // Walking down from 3000 by 100, crossings at 2700 and 2500 leave groups at 2800 and 2600; the
    // next stage walks 2600 first, then 2800.
    if (!state.searchMap.isEmpty()) {
        state.currentDAValue = state.lastDAValue = state.searchMap.firstKey();
        return StepResult::MeasureAgain;
    }
    // The pitch changes only after all groups of the stage are done, so they share one step width.
    if (!state.pitches.isEmpty())
        state.pitches.removeFirst();
    if (!state.pitches.isEmpty()) {
        state.searchMap = state.nextSearchMap;
        state.nextSearchMap.clear();
        state.currentDAValue = state.lastDAValue = state.searchMap.firstKey();
        return StepResult::MeasureAgain;
    }
    // After the last pitch the groups are turned round, from value to channels into channel to
    // value.
    for (auto it = state.nextSearchMap.cbegin(); it != state.nextSearchMap.cend(); ++it) {
        for (int channel : it.value())
            state.adjustedDAValues[channel] = it.key();
    }
    state.searchMap.clear();
    state.nextSearchMap.clear();
    return StepResult::Finished;
}

} // namespace OwrPitchSearch
