#pragma once

class BrApplication;

// The pool of hit-word bubbles.
// Minimal stand-in until the effects are built: the pool is empty.
class BrOnomatopoeiaManager
{
public:
    explicit BrOnomatopoeiaManager(BrApplication* application);
    BrOnomatopoeiaManager(BrOnomatopoeiaManager const&) = delete;
    BrOnomatopoeiaManager& operator=(BrOnomatopoeiaManager const&) = delete;
    virtual ~BrOnomatopoeiaManager();

    // Returns the finished bubbles to the pool.
    void ClearUsedOnomatopoeias() {}

    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
};
