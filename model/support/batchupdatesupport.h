#pragma once

// Groups changes into batches: the object announces its change once, when the outermost batch
// ends. Every beginUpdate() must be paired with one endUpdate(), early exits included.
class BatchUpdateSupport
{
public:
    BatchUpdateSupport() = default;
    // A copy starts outside any batch: the nesting depth belongs to the running code, not the state.
    BatchUpdateSupport(const BatchUpdateSupport &other);
    virtual ~BatchUpdateSupport();

    // Copies nothing; the depth stays that of the target.
    virtual BatchUpdateSupport &operator=(const BatchUpdateSupport &other);

    void beginUpdate();
    void endUpdate();

    int updateDepth() const { return m_depth; }

protected:
    virtual void batchStarted() = 0;
    virtual void batchEnded() = 0;

private:
    int m_depth = 0;
};
