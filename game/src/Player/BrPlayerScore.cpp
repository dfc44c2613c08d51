// Score, the knock-out multiplier, extra lives and the end of a game.
#include "BrPlayer.h"

#include "BrAchievementHighScore.h"
#include "BrGameConstants.h"
#include "BrHud.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateContinueScreen.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxTimer.h"
#include "SceneEventsNotifications.h"

namespace
{
BrProfile* ScoreProfile(BrPlayer const* hero)
{
    return hero->GetWorld().CurrentProfile();
}

// Hands over the hero's whole score, not the points just gained; without a profile nothing is
// recorded.
void ReportHighScore(BrPlayer const* hero, int score)
{
    if (BrProfile* profile = ScoreProfile(hero))
        if (auto* high =
                dynamic_cast<BrAchievementHighScore*>(profile->GetAchievement(ACHIEVEMENT_HIGH_SCORE)))
            high->SetCount(score);
}
} // namespace

// The extra life is decided from the old score, so the test must come before the addition. With a
// step of 1000, say, 950 plus 100 crosses it and gives a life, while 850 plus 100 does not. One
// call gives one life at most, however large the gain.
void BrPlayer::AddToScore(int points)
{
    int const gained = points * m_ScoreMultiplier;
    BrProfile* profile = ScoreProfile(this);
    if (profile != nullptr && profile->GetGameMode() == GAME_MODE_STORY &&
        m_Score % BrGameConstants::EXTRA_LIFE_SCORE + gained >= BrGameConstants::EXTRA_LIFE_SCORE)
        SetCurrentLifeCount(GetCurrentLifeCount() + 1);
    m_Score += gained;
    ReportHighScore(this, m_Score);
}

// This bonus bypasses AddToScore: it is not multiplied and earns no extra life, even when it
// carries the score over a step.
void BrPlayer::AddLifeToScore()
{
    m_Score += GetCurrentHitPoints() * BrGameConstants::LIFE_BONUS_PER_HIT_POINT;
    ReportHighScore(this, m_Score);
}

void BrPlayer::ResetScoreMultiplier()
{
    m_MultiplierTime = 0.0f;
    m_MultiplierKOCount = 0;
    m_ScoreMultiplier = 1;
}

// Each enemy beaten restarts the multiplier's time, but only reaching a threshold exactly changes
// the rate. Story mode gives 2, 3 and 4 at 4, 8 and 12 knock-outs, with 2, 3 and 5 stamina; the
// fifth knock-out only renews the time. Time attack uses 1, 3 and 4 instead.
void BrPlayer::AddScoreMultiplierEnemy()
{
    ++m_MultiplierKOCount;
    m_MultiplierTime = BrGameConstants::MULTIPLIER_WINDOW;
    BrProfile* profile = ScoreProfile(this);
    bool const timeAttack = profile != nullptr && profile->GetGameMode() == GAME_MODE_TIME_ATTACK;
    int const thresholds[3] = {timeAttack ? 1 : 4, timeAttack ? 3 : 8, timeAttack ? 4 : 12};
    int const stamina[3] = {2, 3, 5};
    for (int step = 2; step >= 0; --step)
    {
        if (m_MultiplierKOCount != thresholds[step])
            continue;
        SetCurrentStamina(GetCurrentStamina() + stamina[step]);
        m_ScoreMultiplier = step + 2;
        return;
    }
}

// The base class runs first, so the lives and hit points read below are those it leaves behind.
// The game ends only when no player has either left.
void BrPlayer::KO()
{
    BrCharacter::KO();
    BrWorld& world = GetWorld();
    unsigned int const count = world.CountPlayers();
    bool someoneLeft = false;
    for (unsigned int i = 0; i < count && !someoneLeft; ++i)
        if (BrPlayer* hero = world.PlayerAt(i))
            someoneLeft = hero->GetCurrentLifeCount() > 0 || hero->GetCurrentHitPoints() > 0;
    if (!someoneLeft)
    {
        BrProfile* profile = world.CurrentProfile();
        BrMainMenu* menu = world.Menu();
        BrGameMode const mode = profile != nullptr ? profile->GetGameMode() : GAME_MODE_STORY;
        if (mode == GAME_MODE_TIME_ATTACK && profile != nullptr)
        {
            if (NoxTimer* timer = profile->GetTimer())
                timer->Stop();
            if (world.Notices() != nullptr)
                if (NoxGameAsset* label = world.Notices()->GetTimeLabel())
                    label->SetRender(false, true);
        }
        if (menu == nullptr)
            return;
        // Only story mode offers a continue. Easy and normal do so even at a continue count of 0;
        // other difficulties need some left. Without a profile the game is simply over.
        bool const canContinue =
            profile != nullptr && mode == GAME_MODE_STORY &&
            (profile->GetContinueCount() != 0 || profile->GetDifficulty() == DIFFICULTY_EASY ||
             profile->GetDifficulty() == DIFFICULTY_NORMAL);
        if (canContinue)
            menu->ChangeScreen(new BrMainMenuStateContinueScreen(menu, BrMainMenuState::PLAY_FLOW_PRIORITY), 1.0f);
        else
            menu->ChangeScreen(new BrMainMenuStateGameOverScreen(menu, BrMainMenuState::PLAY_FLOW_PRIORITY,
                                                                 NoxUnicode("Game Over"), false),
                               1.0f);
        return;
    }
    // Reached only while some player can go on. In a two-player game, the first hero's knock-out
    // gives him a scrolling coefficient of 1 and the second hero 0.
    if (IsKo())
    {
        SetHScrollingSpeedCoef(1.0f);
        if (m_PlayerIndex == 0 && count == 2)
            if (BrPlayer* second = world.PlayerAt(1))
                second->SetHScrollingSpeedCoef(0.0f);
    }
    else if (m_PlayerIndex == 0 && count == 2)
    {
        SetHScrollingSpeedCoef(0.0f);
    }
}

// A count of 0 or less reports a death, and a rise from exactly 0 a revival; going from 3 to 2
// reports neither.
void BrPlayer::OnLifeCountChanged(int previous)
{
    BrCharacter::OnLifeCountChanged(previous);
    CGlobalEvtListeners* events = GetWorld().Events();
    if (events == nullptr)
        return;
    if (GetCurrentLifeCount() <= 0)
        events->TriggerEvt(GLOBAL_EVT_PLAYER_DIED, nullptr);
    else if (previous == 0)
        events->TriggerEvt(GLOBAL_EVT_PLAYER_REVIVED, nullptr);
}
