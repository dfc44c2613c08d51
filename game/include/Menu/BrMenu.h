#pragma once

#include <memory>

class BrApplication;
class BrMenuState;

// The machine of screens, switched in step with the application's fade.
// Minimal stand-in until the menus are built: a requested screen starts the fade and is kept, never
// entered; a later request replaces it.
class BrMenu
{
public:
    explicit BrMenu(BrApplication* application);
    BrMenu(BrMenu const&) = delete;
    BrMenu& operator=(BrMenu const&) = delete;
    virtual ~BrMenu();

    virtual void Init();
    virtual void Term();
    virtual void Update(float dt);
    virtual void Render();

    // The menu owns the screen from now on.
    void ChangeScreen(BrMenuState* screen, float speed);
    BrMenuState* GetPendingScreen() const { return m_Pending.get(); }
    BrApplication* GetApplication() const { return m_Application; }

private:
    BrApplication* m_Application;
    std::unique_ptr<BrMenuState> m_Pending;
};
