#pragma once

#include "NoxTState.h"
#include "NoxUnicode.h"

class BrMenu;
class BrSoundPlayer;
class NoxInputEvent;

// The base of every screen of the menu: the time spent in the screen and the fade-in on entry.
class BrMenuState : public NoxTState<BrMenu>
{
public:
    // Each class that declares one holds its own address: unique in the process, no registry.
    static unsigned long const m_TypeID;

    explicit BrMenuState(BrMenu* menu, int priority = 0);
    BrMenuState(BrMenuState const&) = delete;
    BrMenuState& operator=(BrMenuState const&) = delete;
    ~BrMenuState() override;

    // Time 0, not shown yet (the frames drawn so far noted), and the fade back in at the menu's speed.
    void Enter() override;
    // Counts the time while the menu is activated.
    void Update(float dt) override;
    void Exit() override = 0;
    virtual bool IsA(unsigned long id) const;
    virtual void ProcessInputEvent(NoxInputEvent const& event) = 0;
    // True for a screen that moves by itself (play, loading, texts that scroll or type): it is drawn every
    // frame; any other is drawn only now and then while nothing happens on it.
    virtual bool MovesByItself() const { return false; }
    // True for a screen that says what a press does from its first drawn frame on (a line naming its keys
    // that fades in with it): a press made once that frame was drawn reaches it, while it still fades in too.
    virtual bool AnswersFromItsFirstFrame() const { return false; }

    BrMenu* GetMenu() const { return GetOwner(); }
    float GetTimeInScreen() const { return m_TimeInScreen; }
    // Whether the screen has been on view since it was last entered, its fade-in over (the menu notes it in
    // the first frame that finds it so): a press made before was meant for what the player saw then.
    bool IsShown() const { return m_Shown; }
    // Noted shown once the frames drawn number that many (NoxInputManager::GetDrawingCount): the last of
    // them was the first to show it whole.
    void SetShown(unsigned long drawings)
    {
        if (!m_Shown)
            m_ShownAtDrawing = drawings;
        m_Shown = true;
    }
    unsigned long GetShownAtDrawing() const { return m_ShownAtDrawing; }
    // The frames drawn (NoxInputManager::GetDrawingCount) when it was last entered: the next was the first
    // to show it.
    unsigned long GetEnteredAtDrawing() const { return m_EnteredAtDrawing; }

    // Through the application's sound player; nothing (false) without one.
    BrSoundPlayer* GetSoundPlayer() const;
    void PlayBrSound(NoxUnicode const& name);
    void StopAllBrSounds();
    bool IsBrSoundPlaying(NoxUnicode const& name) const;

private:
    float m_TimeInScreen = 0.0f; // seconds
    bool m_Shown = false;
    unsigned long m_ShownAtDrawing = 0;
    unsigned long m_EnteredAtDrawing = 0;
};
