#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"

class BrButton;
class BrProfile;

// What the screens that edit the current profile in place share (sound, graphics, controls): a key focus
// over their widgets, arrows in pairs, and a back button that cancels. Escape cancels too; Cancel puts back
// what the screen edited and returns to the screen that opened it (the options or the pause screen).
class BrMenuSettingsScreen : public BrMainMenuState
{
public:
    explicit BrMenuSettingsScreen(BrMainMenu* menu, int priority = 0);

    void Exit() override;
    // Escape cancels; the rest moves or presses the focus, while the menu is active.
    void ProcessInputEvent(NoxInputEvent const& event) override;

    virtual void Cancel() = 0;

    BrMenuFocus& GetFocus() { return m_Focus; }

protected:
    BrProfile* GetProfile() const;
    // Back to the screen that opened this one.
    void ReturnToOpener();
    // The back button at the bottom left; its click cancels.
    void DeclareCancelButton(BrButton*& button);
    // A left and a right arrow `gap` HUD units either side of the centre, drawn at that scale.
    void DeclareArrows(BrButton*& previous, BrButton*& next, NoxWidget::CursorCallback onPrevious,
                       NoxWidget::CursorCallback onNext, NoxVector3D const& centre, float gap, float scale);

private:
    static void OnCancel(NoxWidget* widget, NoxCursor* cursor, void* data);

    BrMenuFocus m_Focus;
};
