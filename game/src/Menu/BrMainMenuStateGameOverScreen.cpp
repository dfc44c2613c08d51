/*
 * Ends a run with the game over title, and in survival and time attack also with the scores and
 * the waves or the time. Enter copies the result into m_Result while the world still holds it, and
 * ShowResult later builds the labels from that copy alone. Update brings up the prompt to go on at
 * the moment ProcessInputEvent starts to accept a press. That press deletes the players and picks
 * the next screen from the credits flag and the game mode.
 */
#include "BrMainMenuStateGameOverScreen.h"

#include "BrApplication.h"
#include "BrBossScript.h"
#include "BrGameAsset.h"
#include "BrGameMode.h"
#include "BrHud.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "BrSurvivalScript.h"
#include "NoxInputCodes.h"
#include "NoxInputEvent.h"
#include "NoxLabel.h"
#include "NoxSoundManager.h"
#include "NoxTimer.h"

#include <algorithm>
#include <string>

using namespace BrMenuScreenParts;

// Same screen with priority 0; the other constructor does the work.
BrMainMenuStateGameOverScreen::BrMainMenuStateGameOverScreen(BrMainMenu* menu, NoxUnicode const& text,
                                                             bool credits)
    : BrMainMenuStateGameOverScreen(menu, 0, text, credits)
{
}

BrMainMenuStateGameOverScreen::BrMainMenuStateGameOverScreen(BrMainMenu* menu, int priority,
                                                             NoxUnicode const& text, bool credits)
    : BrMainMenuState(menu, priority), m_Text(text), m_Credits(credits)
{
}

BrGameAsset* BrMainMenuStateGameOverScreen::GetPicture() const
{
    return m_Picture.GetAs<BrGameAsset>();
}

namespace
{
// Under the banner, in the middle of the screen (HUD units): the scores, then the waves met or the run's
// time.
NoxVector3D const kScorePosition(0.0f, -110.0f, -0.1f);
// Ninety units below the scores, which take two lines when there are two heroes.
NoxVector3D const kLinePosition(0.0f, -200.0f, -0.1f);
constexpr float kResultSize = 0.6f;       // font size coefficient
constexpr unsigned int kLineMaximum = 64; // units
} // namespace

// Null until ShowResult has filled the handle, which is how ShowResult knows that the label is
// still to be made.
NoxLabel* BrMainMenuStateGameOverScreen::GetScoreLabel() const
{
    return m_ScoreLabel.GetAs<NoxLabel>();
}

// Of the waves label and the time label ShowResult fills one, depending on whether the run was
// timed.
NoxLabel* BrMainMenuStateGameOverScreen::GetWavesLabel() const
{
    return m_WavesLabel.GetAs<NoxLabel>();
}

NoxLabel* BrMainMenuStateGameOverScreen::GetTimeLabel() const
{
    return m_TimeLabel.GetAs<NoxLabel>();
}

NoxLabel* BrMainMenuStateGameOverScreen::GetLeaveHint() const
{
    return m_LeaveHint.GetAs<NoxLabel>();
}

// Takes what the screen needs out of the world by value, so the result stays readable after the
// players and the script are gone.
BrMainMenuStateGameOverScreen::RunResult BrMainMenuStateGameOverScreen::ReadRunResult(BrWorld const& world)
{
    RunResult result;
    // Empty player places are skipped and the scores packed: with nobody at place 0 and 500 points
    // at place 1, scores[0] is 500 and heroes is 1. The limit of two matches the two name lines of
    // ShowResult.
    for (unsigned int i = 0; i < world.CountPlayers() && result.heroes < 2; ++i)
        if (BrPlayer* hero = world.PlayerAt(i))
            result.scores[result.heroes++] = hero->GetScore();
    // Without a survival script both counts keep their defaults, and ShowResult writes the waves
    // line for a waveCount above zero.
    if (BrSurvivalScript* script = world.FindFirst<BrSurvivalScript>())
    {
        result.wavesReached = script->GetWavesReached();
        result.waveCount = script->GetWaveCount();
    }
    BrProfile const* profile = world.CurrentProfile();
    NoxTimer const* clock = profile != nullptr ? profile->GetTimer() : nullptr;
    if (clock != nullptr && profile->GetGameMode() == GAME_MODE_TIME_ATTACK)
    {
        result.timed = true;
        // The clock may pass its limit by part of a frame as the run ends.
        result.seconds = std::min(clock->GetCurrentSeconds(), clock->GetTimeLimit());
    }
    return result;
}

void BrMainMenuStateGameOverScreen::Enter()
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    // Read before the screen base closes the scene, with the heroes and the arena's script.
    if (!m_ShowsResult && profile != nullptr &&
        (profile->GetGameMode() == GAME_MODE_SURVIVAL || profile->GetGameMode() == GAME_MODE_TIME_ATTACK))
    {
        m_Result = ReadRunResult(*application);
        m_ShowsResult = true;
    }
    BrMainMenuState::Enter();
    if (application != nullptr && application->GetSoundManager() != nullptr)
        application->GetSoundManager()->StopAllSounds();
    ShowGameOverTitle(*this, m_BlackScreen, m_Picture);
    if (m_ShowsResult)
        ShowResult();
    if (application != nullptr && application->GetScene() != nullptr)
        application->GetScene()->Close();
}

void BrMainMenuStateGameOverScreen::ShowResult()
{
    BrApplication* application = GetApplication();
    NoxFont* font = application != nullptr ? application->GetZedoVavidOvarFont() : nullptr;
    NoxUnicode scores;
    // Heroes with 1200 and 800 points give two lines, each with a name; a single hero gives one
    // line without a name.
    for (unsigned int i = 0; i < m_Result.heroes; ++i)
    {
        if (i > 0)
            scores += NoxUnicode("\n");
        // Two heroes: each line says whose score it is.
        if (m_Result.heroes > 1)
            scores += GetLoc(i == 0 ? "LOC01232" : "LOC01233") + NoxUnicode("   ");
        scores += GetLoc(BrBossScript::SCORE_KEY) + NoxUnicode(std::to_string(m_Result.scores[i]).c_str());
    }
    NoxUnicode line;
    // A timed run shows its time even if there were waves. With neither, the line stays empty.
    if (m_Result.timed)
        line.WNPrintf(kLineMaximum, GetLoc(TIME_KEY), BrHud::FormatTime(m_Result.seconds));
    else if (m_Result.waveCount > 0)
        line.WNPrintf(kLineMaximum, GetLoc(WAVES_KEY), m_Result.wavesReached, m_Result.waveCount);
    NoxColor const white(1.0f, 1.0f, 1.0f, 1.0f);
    if (GetScoreLabel() == nullptr)
        m_ScoreLabel = NoxGameAssetHandle(MakeLabel(*this, BrNames::MenuScreens::TYPE_GAME_OVER_LABEL, scores,
                                                    font, kResultSize, white, kScorePosition));
    // A reference to the member itself, so that the code below fills and shows whichever label
    // applies.
    NoxGameAssetHandle& lineLabel = m_Result.timed ? m_TimeLabel : m_WavesLabel;
    if (lineLabel.Get() == nullptr)
        lineLabel = NoxGameAssetHandle(MakeLabel(*this, BrNames::MenuScreens::TYPE_GAME_OVER_LABEL, line,
                                                 font, kResultSize, white, kLinePosition));
    Show(*this, GetScoreLabel());
    Show(*this, lineLabel.Get());
}

void BrMainMenuStateGameOverScreen::Update(float dt)
{
    BrMainMenuState::Update(dt);
    // Once a press leaves, the screen says so.
    if (GetLeaveHint() == nullptr && (!m_ShowsResult || GetTimeInScreen() >= RESULT_READING_TIME))
        ShowGoOnPrompt(*this, m_LeaveHint, LEAVE_KEY);
}

void BrMainMenuStateGameOverScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // A press made while the screen still fades in (a hero's last blows) does not count, nor one made
    // before a survival result could be read.
    if (!IsPressOnSettledScreen(*this, event))
        return;
    if (m_ShowsResult && GetTimeInScreen() < RESULT_READING_TIME)
        return;
    BrApplication* application = GetApplication();
    BrMenu* menu = GetMenu();
    application->DeleteAllPlayers();
    BrProfile* profile = application->GetCurrentProfile();
    // Without a profile the run counts as story and leads to the start screen.
    BrGameMode const mode = profile != nullptr ? profile->GetGameMode() : GAME_MODE_STORY;
    BrMainMenuState* next = nullptr;
    // The credits come before the mode, so a survival run that asks for them does not go to the
    // level selection.
    if (m_Credits)
        next = new BrMainMenuStateCreditsScreen(GetMainMenu());
    else if (mode == GAME_MODE_SURVIVAL || mode == GAME_MODE_TIME_ATTACK)
        next = new BrMainMenuStateLevelSelectScreen(GetMainMenu());
    else
        next = new BrMainMenuStateStartScreen(GetMainMenu());
    menu->ChangeScreen(next, 1.0f);
}
