#pragma once

#include "NoxInputListner.h"
#include "NoxTStateMachine.h"

class BrApplication;
class BrMenuState;
class NoxGameAsset;

// The machine of screens. A requested screen waits until the application's fade to black has ended; the
// switch then exits the current screen, deletes the one before it and enters the new one, which fades
// back in. The screen left stays as the previous screen, so that a return can enter it again.
class BrMenu : public NoxInputListner
{
public:
    explicit BrMenu(BrApplication* application);
    BrMenu(BrMenu const&) = delete;
    BrMenu& operator=(BrMenu const&) = delete;
    // Deletes every screen still held, without calling Exit.
    ~BrMenu() override;

    void ProcessInputEvent(NoxInputEvent const& event) override = 0;
    // Listens to the keyboard, both joypads and the first mouse; NoxInputException when one is missing.
    virtual void Init();
    virtual void Term();
    // Once the fade allows, the screens' machine; then the current screen counts as shown when no fade runs
    // (a screen that this update entered fades in from now, and shows from a later frame).
    virtual void Update(float dt); // dt in seconds
    virtual void Render();
    virtual void SetActivated(bool activated) { m_Activated = activated; }
    bool GetActivated() const { return m_Activated; }

    // The menu owns the screen from now on. While another switch is pending the request is refused unless
    // it outranks the pending one: a refused screen is deleted at once and the running fade is left as it
    // is. An accepted request starts the fade to black at that speed (per second).
    void ChangeScreen(BrMenuState* screen, float speed);
    // The same for the previous screen, which a refusal leaves in place; nothing without one.
    void ReturnToLastScreen(float speed);
    bool IsChangingScreen() const { return m_pStateMachine->GetPendingState() != nullptr; }

    NoxTStateMachine<BrMenu>* GetStateMachine() const { return m_pStateMachine; }
    BrApplication* GetApplication() const { return m_pApplication; }
    BrMenuState* GetCurrentScreen() const;
    BrMenuState* GetPendingScreen() const;
    BrMenuState* GetPreviousScreen() const;
    // The speed of the last accepted request; screens fade in at its negation.
    float GetAbsoluteFadeSpeed() const { return m_FadeSpeed; }

    // Whether the event may reach the current screen: anything but a press made before the screen was shown
    // (while it faded in, read in the frame that brought it, or made before the frame that first drew it
    // whole had reached the screen), which was meant for what the player saw then, however late it is
    // read. A key held from before answers nothing either: its next press does. A screen that answers from
    // its first frame (BrMenuState::AnswersFromItsFirstFrame) takes a press made once that frame was drawn.
    bool ReachesCurrentScreen(NoxInputEvent const& event) const;
    // The frames drawn so far (NoxInputManager::GetDrawingCount); 0 without an application.
    unsigned long GetDrawingCount() const;

    // Hands the object to the application's object manager for deletion at the end of the frame; false
    // when there is no object, application or manager.
    bool DeleteGameAsset(NoxGameAsset* asset);

protected:
    // A request that does not touch the fade: the first screen, which the application fades in itself.
    bool RequestScreen(BrMenuState* screen);

private:
    BrApplication* m_pApplication;
    NoxTStateMachine<BrMenu>* m_pStateMachine; // owned
    bool m_Activated = false;
    float m_FadeSpeed = 1.0f; // alpha per second
};
