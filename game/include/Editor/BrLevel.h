#pragma once

class BrApplication;

// The level sequencer: which level and scene come next.
// Minimal stand-in until the levels are built: level 0, scene 0, nothing read.
class BrLevel
{
public:
    explicit BrLevel(BrApplication* application);
    BrLevel(BrLevel const&) = delete;
    BrLevel& operator=(BrLevel const&) = delete;
    virtual ~BrLevel();

    unsigned int GetLevelIndex() const { return m_LevelIndex; }
    unsigned int GetSceneIndex() const { return m_SceneIndex; }
    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
    unsigned int m_LevelIndex;
    unsigned int m_SceneIndex;
};
