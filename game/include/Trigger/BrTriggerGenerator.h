#pragma once

class BrApplication;

// The factory of triggers and level scripts by type name.
// Minimal stand-in until the triggers are built: it knows no type.
class BrTriggerGenerator
{
public:
    explicit BrTriggerGenerator(BrApplication* application);
    BrTriggerGenerator(BrTriggerGenerator const&) = delete;
    BrTriggerGenerator& operator=(BrTriggerGenerator const&) = delete;
    virtual ~BrTriggerGenerator();

    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
};
