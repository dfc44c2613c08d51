#pragma once

class BrApplication;

// The level editor.
// Minimal stand-in until the editor is built: never active, so it updates and draws nothing.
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
    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
    bool m_Activated;
};
