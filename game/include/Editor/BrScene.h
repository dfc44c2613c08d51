#pragma once

#include "NoxUnicode.h"

class BrApplication;

// The scene in play: loads a scene file into the world and closes it again.
// Minimal stand-in until the scenes are built: Load only records the name, with the loading flag set
// for its duration; no file is read and nothing is built.
class BrScene
{
public:
    explicit BrScene(BrApplication* application);
    BrScene(BrScene const&) = delete;
    BrScene& operator=(BrScene const&) = delete;
    virtual ~BrScene();

    // The flag asks for loading on a second thread; every caller asks for the calling thread.
    void Load(NoxUnicode const& name, bool threaded);
    void OnLoaded();

    NoxUnicode const& GetName() const { return m_Name; }
    unsigned int GetLoadCount() const { return m_LoadCount; }
    BrApplication* GetApplication() const { return m_Application; }

    // The walkable band: the y range in which characters stand.
    void SetMinYPos(float y) { m_MinYPos = y; }
    float GetMinYPos() const { return m_MinYPos; }
    void SetMaxYPos(float y) { m_MaxYPos = y; }
    float GetMaxYPos() const { return m_MaxYPos; }

private:
    BrApplication* m_Application;
    NoxUnicode m_Name;
    unsigned int m_LoadCount;
    float m_MinYPos = -360.0f; // world units
    float m_MaxYPos = -50.0f;  // world units
};
