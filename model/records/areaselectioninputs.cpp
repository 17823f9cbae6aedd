/*
 * Works out once, in the constructor, which inputs a number of areas needs, and separately the
 * most areas that pair input mode allows.
 */
#include "model/records/areaselectioninputs.h"

AreaSelectionInputs::AreaSelectionInputs(int areas, bool fixedMode, bool dualProtection, bool muting)
{
    m_used[InputA] = areas != 1;
    if (areas == 1)
        return;
    if (!fixedMode) {
        m_used[InputB] = areas > 2;
        m_used[InputC] = areas > 4;
        m_used[InputD] = areas > 8;
        m_used[InputE] = areas > 16;
        return;
    }
    // Each input taken moves on to the next table size; what muting keeps is skipped.
    std::size_t step = 0;
    // For 50 areas without muting, 50 > 2 takes B, 50 > 6 takes C and 50 > 20 takes D; 50 > 70
    // fails, so E stays unused.
    if (!(dualProtection && muting)) {
        if (areas > fixedTableAreas[0]) {
            m_used[InputB] = true;
            step = 1;
        }
        if (!muting) {
            if (areas > fixedTableAreas[step]) {
                m_used[InputC] = true;
                ++step;
            }
            if (areas > fixedTableAreas[step]) {
                m_used[InputD] = true;
                ++step;
            }
        }
    }
    m_used[InputE] = areas > fixedTableAreas[step];
}

int AreaSelectionInputs::pairInputMaximum(bool encoderMaximum, bool muting, bool dualProtection, bool edm)
{
    if (encoderMaximum)
        return 128;
    // Muting is tested first, so edm has no effect on the result then.
    if (muting)
        return dualProtection ? 2 : 4;
    return edm ? 16 : 32;
}
