/*
 * Offers the three game modes with a description of each, stores the chosen one in the profile and
 * opens the screen that mode needs next. The base class runs the list and is given the layout and
 * the entry texts; this class fills in the description, the choice and the way back.
 */
#include "BrMainMenuStateModeSelectScreen.h"

#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateDifficultySelectScreen.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStatePlayerCountSelectScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxLabel.h"

namespace SetupNames = BrNames::SetupScreens;

namespace
{
BrMainMenuStateChoiceScreen::Layout const kModeLayout = {SetupNames::TYPE_MODE_BACKGROUND,
                                                         BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                                                         "LOC01507",
                                                         NOX_FONT_ALIGN_LEFT,
                                                         SetupNames::TYPE_MODE_FRAME,
                                                         SetupNames::TYPE_MODE_CURSOR,
                                                         NoxVector3D(-365.0f, 90.0f, -0.1f)};
// Same order as the entry texts passed to the base class in the constructor, since one index
// serves both.
char const* const kDescriptions[] = {"LOC01211", "LOC01213", "LOC01215"};
} // namespace

BrMainMenuStateModeSelectScreen::BrMainMenuStateModeSelectScreen(BrMainMenu* menu, int priority)
    : BrMainMenuStateChoiceScreen(menu, priority, kModeLayout, {"LOC01210", "LOC01212", "LOC01214"})
{
}

void BrMainMenuStateModeSelectScreen::ShowDescriptionWidgets()
{
    ShowLabel(m_pDescription, SetupNames::TYPE_MODE_TEXT, NoxUnicode("Desc txt"), NOX_FONT_ALIGN_LEFT, 0.5f,
              NoxVector3D());
    // The position depends on the label's font, so the label has to exist first.
    if (m_pDescription != nullptr)
        m_pDescription->SetPosition(DescriptionPosition(m_pDescription->GetFont(), 0.5f));
}

// An index outside 0 to 2 shows a marker text and does not read past the table.
void BrMainMenuStateModeSelectScreen::ShowText(int mode)
{
    if (m_pDescription == nullptr)
        return;
    SetDescription(m_pDescription,
                   mode >= 0 && mode < 3 ? GetLoc(kDescriptions[mode]) : NoxUnicode("INVALID MODE"));
}

// The entry's index is cast straight to BrGameMode, so the entries must stay in the order of that
// enum.
void BrMainMenuStateModeSelectScreen::Choose(unsigned int choice)
{
    BrMainMenu* menu = GetMainMenu();
    BrApplication* application = GetApplication();
    BrGameMode const mode = static_cast<BrGameMode>(choice);
    if (BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr)
        profile->SetGameMode(mode);
    if (mode == GAME_MODE_STORY)
        ChangeTo(new BrMainMenuStateDifficultySelectScreen(menu));
    else if (mode == GAME_MODE_SURVIVAL)
        ChangeTo(new BrMainMenuStatePlayerCountSelectScreen(menu));
    else
        ChangeTo(new BrMainMenuStateLevelSelectScreen(menu));
    // Each mode starts again from one player, whichever screen comes next.
    menu->SetPlayerCount(1);
}

void BrMainMenuStateModeSelectScreen::GoBack()
{
    ChangeTo(new BrMainMenuStateStartScreen(GetMainMenu()));
}
