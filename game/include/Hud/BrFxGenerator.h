#pragma once

class BrApplication;

// The effect generator and its pools.
// Minimal stand-in until the effects are built: no effect ever runs.
class BrFxGenerator
{
public:
    explicit BrFxGenerator(BrApplication* application);
    BrFxGenerator(BrFxGenerator const&) = delete;
    BrFxGenerator& operator=(BrFxGenerator const&) = delete;
    virtual ~BrFxGenerator();

    // Returns finished effects to their pools.
    void ClearFinishedFx() {}
    // Removes every running effect.
    void ClearAllFx() {}

    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
};
