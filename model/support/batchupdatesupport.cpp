/*
 * Counts nested begin and end calls so that the two hooks run only at the outermost level.
 */
#include "model/support/batchupdatesupport.h"

BatchUpdateSupport::BatchUpdateSupport(const BatchUpdateSupport &)
{
}

BatchUpdateSupport::~BatchUpdateSupport() = default;

BatchUpdateSupport &BatchUpdateSupport::operator=(const BatchUpdateSupport &)
{
    return *this;
}

void BatchUpdateSupport::beginUpdate()
{
    if (m_depth == 0)
        batchStarted();
    ++m_depth;
}

void BatchUpdateSupport::endUpdate()
{
    // Lowered first, so batchEnded() sees depth 0.
    --m_depth;
    if (m_depth == 0)
        batchEnded();
    if (m_depth < 0)
        m_depth = 0;
}
