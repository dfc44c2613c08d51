#pragma once

class BrApplication;

// The level editor.
// Minimal stand-in until the editor is built: it updates and draws nothing; switching it on or off only
// stores the flag.
class BrEditor
{
public:
    explicit BrEditor(BrApplication* application);
    BrEditor(BrEditor const&) = delete;
    BrEditor& operator=(BrEditor const&) = delete;
    virtual ~BrEditor();

    void Update(float dt);
    void Render();
    bool GetActivated() const { return m_Activated; }
    void SetActivated(bool activated) { m_Activated = activated; }
    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
    bool m_Activated;
};
