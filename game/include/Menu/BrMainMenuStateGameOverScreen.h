#pragma once

#include "BrMenuState.h"
#include "NoxUnicode.h"

class BrMainMenu;

// The screen shown when a game is lost.
// Minimal stand-in until the menus are built: it keeps its text and where it leads.
class BrMainMenuStateGameOverScreen : public BrMenuState
{
public:
    BrMainMenuStateGameOverScreen(BrMainMenu* menu, NoxUnicode const& text, bool credits);
    ~BrMainMenuStateGameOverScreen() override;

    NoxUnicode const& GetText() const { return m_Text; }
    bool GetLeadsToCredits() const { return m_Credits; }

private:
    NoxUnicode m_Text;
    bool m_Credits;
};
