/*
 * Lets the player pick a difficulty, on top of the shared choice screen, which receives the layout
 * and the four choice names through the constructor. One description label is kept per difficulty,
 * and ShowDiffText makes just the matching one visible. Choose stores the pick in the current
 * profile and, in story mode, goes on to the player count screen; GoBack returns to mode
 * selection.
 */
#include "BrMainMenuStateDifficultySelectScreen.h"

#include "BrApplication.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateModeSelectScreen.h"
#include "BrMainMenuStatePlayerCountSelectScreen.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxLabel.h"

namespace SetupNames = BrNames::SetupScreens;

namespace
{
BrMainMenuStateChoiceScreen::Layout const kDifficultyLayout = {SetupNames::TYPE_DIFFICULTY_BACKGROUND,
                                                               BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                                                               "LOC01221",
                                                               NOX_FONT_ALIGN_LEFT,
                                                               SetupNames::TYPE_DIFFICULTY_FRAME,
                                                               SetupNames::TYPE_MODE_CURSOR,
                                                               NoxVector3D(-420.0f, 140.0f, -0.1f)};
// The index is the difficulty, in the same order as the names given to the constructor: LOC01226
// describes the choice named by LOC01222.
char const* const kDifficultyDescriptions[DIFFICULTY_COUNT] = {"LOC01226", "LOC01227", "LOC01228",
                                                               "LOC01229"};
} // namespace

BrMainMenuStateDifficultySelectScreen::BrMainMenuStateDifficultySelectScreen(BrMainMenu* menu, int priority)
    : BrMainMenuStateChoiceScreen(menu, priority, kDifficultyLayout,
                                  {"LOC01222", "LOC01223", "LOC01224", "LOC01225"})
{
}

NoxLabel* BrMainMenuStateDifficultySelectScreen::GetDescriptionLabel(unsigned int difficulty) const
{
    return difficulty < DIFFICULTY_COUNT ? m_pDescriptions[difficulty] : nullptr;
}

void BrMainMenuStateDifficultySelectScreen::ShowDescriptionWidgets()
{
    for (unsigned int i = 0; i < DIFFICULTY_COUNT; ++i)
    {
        // Shown with no text and at the origin first, because the final position depends on the
        // font, which can only be asked of an existing label.
        ShowLabel(m_pDescriptions[i], SetupNames::TYPE_DIFFICULTY_TEXT, NoxUnicode(), NOX_FONT_ALIGN_LEFT,
                  0.5f, NoxVector3D());
        if (m_pDescriptions[i] == nullptr)
            continue;
        m_pDescriptions[i]->SetPosition(DescriptionPosition(m_pDescriptions[i]->GetFont(), 0.5f));
        SetDescription(m_pDescriptions[i], GetLoc(kDifficultyDescriptions[i]));
    }
}

// A value outside the range, such as -1, matches no label and so hides them all.
void BrMainMenuStateDifficultySelectScreen::ShowDiffText(int difficulty)
{
    for (int i = 0; i < static_cast<int>(DIFFICULTY_COUNT); ++i)
        if (m_pDescriptions[i] != nullptr)
            m_pDescriptions[i]->SetRender(i == difficulty, true);
}

// The choice is cast as it comes, so it must be a valid BrDifficulty value. Without a profile
// there is nowhere to store it, and the screen stays.
void BrMainMenuStateDifficultySelectScreen::Choose(unsigned int choice)
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    if (profile == nullptr)
        return;
    profile->SetDifficulty(static_cast<BrDifficulty>(choice));
    // In other modes the difficulty is stored but no screen change is started here.
    if (profile->GetGameMode() == GAME_MODE_STORY)
        ChangeTo(new BrMainMenuStatePlayerCountSelectScreen(GetMainMenu()));
}

void BrMainMenuStateDifficultySelectScreen::GoBack()
{
    ChangeTo(new BrMainMenuStateModeSelectScreen(GetMainMenu()));
}
