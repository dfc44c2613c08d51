/*
 * Takes the players' choice of how many play and passes on to the next setup screen. The base
 * class shows the choices from the layout and texts given here; Choose stores the count in the
 * main menu, tells the group achievement, then opens the level selection. Where the player goes,
 * forward or back, hangs on the game mode kept in the current profile.
 */
#include "BrMainMenuStatePlayerCountSelectScreen.h"

#include "BrAchievementGroupEffort.h"
#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateDifficultySelectScreen.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateModeSelectScreen.h"
#include "BrNames.h"
#include "BrProfile.h"

namespace SetupNames = BrNames::SetupScreens;

namespace
{
BrMainMenuStateChoiceScreen::Layout const kPlayerCountLayout = {SetupNames::TYPE_PLAYER_COUNT_BACKGROUND,
                                                                SetupNames::ANIM_PLAYER_COUNT_BACKGROUND,
                                                                "LOC01503",
                                                                NOX_FONT_ALIGN_LEFT,
                                                                nullptr,
                                                                SetupNames::TYPE_PLAYER_COUNT_CURSOR,
                                                                NoxVector3D(-360.0f, 50.0f, -0.1f)};

// Gives null both without an application and without a current profile, so callers need just one
// test.
BrProfile* CurrentProfile(BrMainMenuState const& screen)
{
    BrApplication* application = screen.GetApplication();
    return application != nullptr ? application->GetCurrentProfile() : nullptr;
}
} // namespace

// Choose adds one to a choice's index, so these texts must stay in order of player count.
BrMainMenuStatePlayerCountSelectScreen::BrMainMenuStatePlayerCountSelectScreen(BrMainMenu* menu, int priority)
    : BrMainMenuStateChoiceScreen(menu, priority, kPlayerCountLayout, {"LOC01504", "LOC01505"})
{
}

void BrMainMenuStatePlayerCountSelectScreen::PrepareEntry()
{
    if (BrApplication* application = GetApplication())
        application->DeleteAllPlayers();
}

void BrMainMenuStatePlayerCountSelectScreen::Choose(unsigned int choice)
{
    BrProfile* profile = CurrentProfile(*this);
    // Choice 0 gives one player and choice 1 gives two. The menu gets the count even when there is
    // no profile.
    int const count = static_cast<int>(choice) + 1;
    GetMainMenu()->SetPlayerCount(count);
    if (profile == nullptr)
        return;
    // The cast gives null for a missing achievement or one of another type, and the update is then
    // skipped.
    if (auto* effort =
            dynamic_cast<BrAchievementGroupEffort*>(profile->GetAchievement(ACHIEVEMENT_GROUP_EFFORT)))
        effort->SetTwoPlayers(count == 2);
    BrGameMode const mode = profile->GetGameMode();
    // In another mode the count is stored but this screen opens no next one.
    if (mode == GAME_MODE_STORY || mode == GAME_MODE_SURVIVAL)
        ChangeTo(new BrMainMenuStateLevelSelectScreen(GetMainMenu()));
}

void BrMainMenuStatePlayerCountSelectScreen::GoBack()
{
    BrProfile* profile = CurrentProfile(*this);
    // Without a profile, going back acts as in story mode and opens the difficulty selection.
    BrGameMode const mode = profile != nullptr ? profile->GetGameMode() : GAME_MODE_STORY;
    if (mode == GAME_MODE_STORY)
        ChangeTo(new BrMainMenuStateDifficultySelectScreen(GetMainMenu()));
    else if (mode == GAME_MODE_SURVIVAL)
        ChangeTo(new BrMainMenuStateModeSelectScreen(GetMainMenu()));
}
