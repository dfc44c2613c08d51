#pragma once

#include "BrMainMenuState.h"
#include "NoxUnicode.h"

class BrMainMenu;

// The screen shown when a game is lost.
// Minimal stand-in until the menus are built: it keeps its text and where it leads.
class BrMainMenuStateGameOverScreen : public BrMainMenuState
{
public:
    BrMainMenuStateGameOverScreen(BrMainMenu* menu, NoxUnicode const& text, bool credits);
    ~BrMainMenuStateGameOverScreen() override;

    void Exit() override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    NoxUnicode const& GetText() const { return m_Text; }
    bool GetLeadsToCredits() const { return m_Credits; }

private:
    NoxUnicode m_Text;
    bool m_Credits;
};
