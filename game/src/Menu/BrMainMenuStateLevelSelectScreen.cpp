/*
 * Lets the player page through level pictures and pick one for the chosen game mode. Enter sizes
 * the list to the mode and builds the widgets, and SelectPrv and SelectNxt move m_Selection and
 * call UpdateSelectionDisplay, which makes pictures, arrows and captions agree with it.
 * ChooseLevel writes the level and its first scene into the current profile before it moves on to
 * the hero choice. Arrow clicks and keys end in the same methods, so a rule put on an arrow button
 * binds both.
 */
#include "BrMainMenuStateLevelSelectScreen.h"

#include "BrAchievementInt.h"
#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrLevelNames.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateCharacterSelectScreen.h"
#include "BrMainMenuStateChoiceScreen.h"
#include "BrMainMenuStateModeSelectScreen.h"
#include "BrMainMenuStatePlayerCountSelectScreen.h"
#include "BrMenuFocus.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrSurvivalScript.h"
#include "NoxLabel.h"

#include <cmath>
#include <string>

namespace SetupNames = BrNames::SetupScreens;

namespace
{
float const kFadeSpeed = BrMainMenuStateChoiceScreen::FADE_SPEED;

// The callbacks here cast data without a check, so it must be the level select screen itself.
void OnPrv(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateLevelSelectScreen*>(data)->SelectPrv();
}

void OnNxt(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateLevelSelectScreen*>(data)->SelectNxt();
}

void LevelBackButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    static_cast<BrMainMenuStateLevelSelectScreen*>(data)->GoBack();
}

// One callback serves the seven pictures: the shown one is the only one that can be clicked.
void LevelCallback(NoxWidget*, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateLevelSelectScreen*>(data);
    screen->ChooseLevel(screen->GetSelection());
}
} // namespace

BrMainMenuStateLevelSelectScreen::BrMainMenuStateLevelSelectScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

BrProfile* BrMainMenuStateLevelSelectScreen::GetProfile() const
{
    BrApplication* application = GetApplication();
    return application != nullptr ? application->GetCurrentProfile() : nullptr;
}

// Gives null for an index out of range, and also for a level whose picture Enter has not created,
// so callers must test the result.
BrGameAsset* BrMainMenuStateLevelSelectScreen::GetLevelPicture(int level) const
{
    return level >= 0 && level < MAX_LEVEL_COUNT ? m_pLevelPictures[level] : nullptr;
}

void BrMainMenuStateLevelSelectScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    BrProfile* profile = GetProfile();
    if (application == nullptr)
        return;
    BrGameMode const mode = profile != nullptr ? profile->GetGameMode() : GAME_MODE_STORY;
    // Modes other than story start the hero choice with no players left over; story keeps the ones
    // it has.
    if (mode != GAME_MODE_STORY)
        application->DeleteAllPlayers();
    // The last picture belongs to survival alone, so the other modes page through one level fewer.
    m_LevelCount = mode == GAME_MODE_SURVIVAL ? MAX_LEVEL_COUNT : MAX_LEVEL_COUNT - 1;
    // The selection outlives a visit, so it may lie past a shorter list. With six levels, a kept
    // selection of 6 becomes 5.
    if (m_Selection >= m_LevelCount)
        m_Selection = m_LevelCount - 1;

    ShowPicture(m_pBackground, SetupNames::TYPE_LEVEL_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                NoxVector3D(0.0f, 0.0f, -1.0f));
    ShowPicture(m_pFrame, SetupNames::TYPE_LEVEL_BACKGROUND, SetupNames::ANIM_LEVEL_BOX,
                NoxVector3D(0.0f, 0.0f, -1.0f));
    for (BrGameAsset* picture : {m_pBackground, m_pFrame})
        if (picture != nullptr)
            picture->SetRender(true, true);
    ShowLabel(m_pTitleLabel, SetupNames::TYPE_LEVEL_TITLE, GetLoc("LOC01230"), NOX_FONT_ALIGN_LEFT, 0.5f,
              NoxVector3D(-800.0f, 460.0f, -0.1f), application->GetOrangeFont());
    // The number between the picture and the box's bottom edge, the name on the picture's dark strip.
    ShowLabel(m_pLevelLabel, SetupNames::TYPE_LEVEL_TITLE, NoxUnicode(), NOX_FONT_ALIGN_CENTER, 0.5f,
              NoxVector3D(0.0f, -274.0f, -0.1f));
    ShowLabel(m_pNameLabel, SetupNames::TYPE_LEVEL_TITLE, NoxUnicode(), NOX_FONT_ALIGN_CENTER, 0.5f,
              NoxVector3D(0.0f, -200.0f, 0.0f));
    for (int i = 0; i < m_LevelCount; ++i)
    {
        // Asset and animation names count from one while the array counts from zero, so index 0
        // takes the names that end in "1".
        std::string const number = std::to_string(i + 1);
        std::string const type = SetupNames::TYPE_LEVEL_PICTURE + number;
        std::string const animation = SetupNames::ANIM_LEVEL_PICTURE + number;
        ShowPicture(m_pLevelPictures[i], type.c_str(), animation.c_str(), NoxVector3D(0.0f, 0.0f, -0.1f));
        if (m_pLevelPictures[i] != nullptr)
            m_pLevelPictures[i]->SetPressedAndReleasedCallback(LevelCallback, this);
    }
    DeclareButton(this, m_pPreviousButton, "    ", SetupNames::ANIM_PREVIOUS, OnPrv,
                  NoxVector3D(-600.0f, 0.0f, -0.1f));
    DeclareButton(this, m_pNextButton, "    ", SetupNames::ANIM_NEXT, OnNxt,
                  NoxVector3D(600.0f, 0.0f, -0.1f));
    DeclareButton(this, m_pBackButton, "    ", BrNames::MenuScreens::ANIM_BACK_BUTTON,
                  LevelBackButtonCallback, NoxVector3D(-832.0f, -430.0f, -0.1f));
    // Comes last because it needs every widget to exist: it hides all pictures but the selected
    // one, sets the arrows and fills the two labels left empty above.
    UpdateSelectionDisplay();
}

// Tells whether the right arrow may move on from selection. Survival and time attack open one
// level more per counted achievement: with a count of 3, selections 0 to 2 may advance and 3 may
// not. Easy difficulty compares with lastLevel in the same way. Other difficulties open all at
// once: with six levels, a lastLevel of 6 allows each step and a lastLevel of 5 allows none.
bool BrMainMenuStateLevelSelectScreen::IsNextAllowed(BrGameMode mode, BrDifficulty difficulty, int lastLevel,
                                                     int achievementCount, int selection, int levelCount)
{
    if (selection >= levelCount - 1)
        return false;
    if (mode == GAME_MODE_SURVIVAL || mode == GAME_MODE_TIME_ATTACK)
        return selection < achievementCount;
    if (difficulty == DIFFICULTY_EASY)
        return selection < lastLevel;
    return lastLevel == levelCount;
}

// Time attack may start a level in a later scene: index 2 starts in scene 1 and index 0 in scene
// 2. Other modes, and levels out of range, start in scene 0.
int BrMainMenuStateLevelSelectScreen::GetFirstScene(BrGameMode mode, int level)
{
    static int const kTimeAttackScenes[MAX_LEVEL_COUNT] = {2, 2, 1, 0, 0, 1, 0};
    if (mode != GAME_MODE_TIME_ATTACK || level < 0 || level >= MAX_LEVEL_COUNT)
        return 0;
    return kTimeAttackScenes[level];
}

void BrMainMenuStateLevelSelectScreen::UpdateSelectionDisplay()
{
    for (int i = 0; i < m_LevelCount; ++i)
        if (BrGameAsset* picture = m_pLevelPictures[i])
        {
            // Disabling the hidden pictures matters as much as not drawing them: LevelCallback
            // reads the current selection and not the picture that was clicked.
            picture->SetEnabled(i == m_Selection, true);
            picture->SetRender(i == m_Selection, true);
        }
    BrProfile* profile = GetProfile();
    // Stays false without a profile, so the right arrow is then hidden.
    bool next = false;
    if (profile != nullptr)
    {
        BrGameMode const mode = profile->GetGameMode();
        // Story also fetches the time attack counter here, which does no harm, since IsNextAllowed
        // ignores the count in that mode.
        BrAchievementType const counter =
            mode == GAME_MODE_SURVIVAL ? ACHIEVEMENT_ALL_ARENA : ACHIEVEMENT_ALL_TIME_ATTACK;
        // A counter that is absent or of another type gives null from the cast and counts as 0
        // below.
        auto const* achievement = dynamic_cast<BrAchievementInt const*>(profile->GetAchievement(counter));
        BrDifficulty const difficulty = profile->GetDifficulty();
        next = IsNextAllowed(mode, difficulty, profile->GetLastLevelDifficulty(difficulty),
                             achievement != nullptr ? achievement->GetCount() : 0, m_Selection, m_LevelCount);
    }
    bool const previous = m_Selection > 0;
    for (auto const& arrow :
         {std::make_pair(m_pPreviousButton, previous), std::make_pair(m_pNextButton, next)})
        if (arrow.first != nullptr)
        {
            arrow.first->SetEnabled(arrow.second);
            arrow.first->SetRender(arrow.second, true);
        }
    // An arena is called as its caption calls it when it opens, and is none of the story's streets.
    bool const arena = profile != nullptr && profile->GetGameMode() == GAME_MODE_SURVIVAL;
    // Captions and name keys count levels from one.
    unsigned int const number = static_cast<unsigned int>(m_Selection + 1);
    if (m_pLevelLabel != nullptr)
        m_pLevelLabel->SetText(
            arena ? GetLoc(BrSurvivalScript::CAPTION_MAXIMUM, BrSurvivalScript::CAPTION_KEY, number)
                  : NoxUnicode((GetLoc("LOC01509").ToUTF8() + " " + std::to_string(number)).c_str()));
    if (m_pNameLabel != nullptr)
        m_pNameLabel->SetText(arena ? NoxUnicode() : GetLoc(BrLevelNames::NameKey(m_Selection + 1)));
}

// Checks only the end of the list. The unlock rule is kept by the arrow, which
// UpdateSelectionDisplay disables, so a new caller has to ask IsNextAllowed itself.
void BrMainMenuStateLevelSelectScreen::SelectNxt()
{
    if (m_Selection >= m_LevelCount - 1)
        return;
    ++m_Selection;
    UpdateSelectionDisplay();
}

void BrMainMenuStateLevelSelectScreen::SelectPrv()
{
    if (m_Selection == 0)
        return;
    --m_Selection;
    UpdateSelectionDisplay();
}

// Sets the story pictures on a ring seen from the front, turned by angle in degrees. At 90 degrees
// a picture is in front: x 0, z 0, full scale. At 270 degrees it is at the back: x 0, z -2, half
// scale. At 0 degrees it stands at x 400 with scale 0.75.
void BrMainMenuStateLevelSelectScreen::SetAngle(float angle)
{
    float const degrees = 3.14159265f / 180.0f;
    for (int i = 0; i < MAX_LEVEL_COUNT - 1; ++i)
    {
        BrGameAsset* picture = m_pLevelPictures[i];
        if (picture == nullptr)
            continue;
        // Six pictures, 60 degrees apart, close the full circle; another picture count needs
        // another angle.
        float const a = (angle + 60.0f * static_cast<float>(i)) * degrees;
        // Maps the sine from -1..1 to 0..1; the clamp catches rounding at both ends.
        float const c = std::min(1.0f, std::max(0.0f, (std::sin(a) + 1.0f) / 2.0f));
        float const s = 0.5f + 0.5f * c;
        picture->SetPosition(NoxVector3D(400.0f * std::cos(a), 0.0f, std::sin(a) - 1.0f));
        picture->SetScale(NoxVector3D(s, s, 1.0f));
    }
}

// Does nothing during a screen change, so a second click cannot start another one. The new screen
// is created only after the checks have passed.
void BrMainMenuStateLevelSelectScreen::ChooseLevel(int level)
{
    BrMenu* menu = GetMenu();
    BrProfile* profile = GetProfile();
    if (menu == nullptr || menu->IsChangingScreen() || level < 0 || level >= m_LevelCount)
        return;
    if (profile != nullptr)
    {
        // The profile is written before the change, so the level is in place when the next screen
        // starts. Without a profile the change still happens.
        profile->SetLevel(level);
        profile->SetScene(GetFirstScene(profile->GetGameMode(), level));
    }
    menu->ChangeScreen(new BrMainMenuStateCharacterSelectScreen(GetMainMenu()), kFadeSpeed);
}

// Returns to the screen that leads here in each mode: time attack comes straight from the mode
// choice, while story and survival pass through the player count. Any other mode stays where it
// is.
void BrMainMenuStateLevelSelectScreen::GoBack()
{
    BrMenu* menu = GetMenu();
    BrProfile* profile = GetProfile();
    if (menu == nullptr || menu->IsChangingScreen() || profile == nullptr)
        return;
    BrGameMode const mode = profile->GetGameMode();
    if (mode == GAME_MODE_STORY || mode == GAME_MODE_SURVIVAL)
        menu->ChangeScreen(new BrMainMenuStatePlayerCountSelectScreen(GetMainMenu()), kFadeSpeed);
    else if (mode == GAME_MODE_TIME_ATTACK)
        menu->ChangeScreen(new BrMainMenuStateModeSelectScreen(GetMainMenu()), kFadeSpeed);
}

void BrMainMenuStateLevelSelectScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // Escape is handled ahead of the screen change test because GoBack makes that test itself.
    if (BrMenuScreenParts::IsEscapeDown(event))
    {
        GoBack();
        return;
    }
    if (GetMenu() == nullptr || GetMenu()->IsChangingScreen())
        return;
    // The keys follow the arrows, so the unlock rule that the arrows carry holds for them too.
    int const step = BrMenuFocus::GetStep(*this, event);
    BrButton* arrow = step < 0 ? m_pPreviousButton : step > 0 ? m_pNextButton : nullptr;
    // Pressing the arrow button runs its own callback, just as a click would. A step towards a
    // disabled arrow is dropped, and it is not taken for a confirm either, since that needs a step
    // of 0.
    if (arrow != nullptr && arrow->GetEnabled())
        arrow->CursorPressedAndReleased(nullptr);
    else if (step == 0 && BrMenuFocus::IsConfirm(*this, event))
        ChooseLevel(m_Selection);
}
