/*
 * Shared steps for level opening scripts. RunOpening is called each frame and moves through start
 * delay, fade, controls and title; a derived script then waits for the title to finish and goes on
 * with its own steps up to StartFight. The step number and m_Timer carry the state between calls,
 * and m_Timer serves first the start delay and then the title.
 */
#include "BrLevelIntro.h"

#include "BrEnemy.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrLevelNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"

namespace
{
constexpr char const* INTRO_TIME_ATTACK_KEY = "LOC02005";
} // namespace

BrLevelIntro::BrLevelIntro() = default;

BrLevelIntro::~BrLevelIntro() = default;

void BrLevelIntro::FreezeEnemy(BrEnemy* enemy)
{
    enemy->SetIsAIActive(false);
}

void BrLevelIntro::TurnHeroes()
{
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
            hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
}

// Returns true while the opening still owns the frame, including the call that finishes step 2.
// From step 3 on it returns false, which tells the caller to run its own steps.
bool BrLevelIntro::RunOpening(float dt, char const* music, CardControls controls, unsigned int level)
{
    switch (GetStep())
    {
    case 0:
        // m_Timer must already hold the start delay when step 0 first runs.
        if (!WaitCountdown(m_Timer, dt))
            return true;
        if (music != nullptr)
            PlayMusic(music);
        FadeIn();
        break;
    case 1:
        if (!WaitFade())
            return true;
        // Any mode other than WALK keeps the heroes' controls off until a later step enables them.
        EnablePlayersControls(controls == CardControls::WALK);
        break;
    case 2:
    {
        if (!WaitFade())
            return true;
        bool const timeAttack = IsTimeAttack();
        m_Title.CreateGameAssets(
            GetGameAssetManager(), BrHudLevelTitle::TITLE_BOX, GetLoc(TITLE_MAXIMUM, TITLE_KEY, level),
            GetLoc(timeAttack ? INTRO_TIME_ATTACK_KEY : BrLevelNames::NameKey(static_cast<int>(level))), "",
            nullptr);
        // Restarts the shared timer for TitleDone, with a separate duration for time attack.
        m_Timer = timeAttack ? TIME_ATTACK_TITLE : TITLE;
        break;
    }
    default:
        return false;
    }
    NextStep();
    return true;
}

// Removes the title in the same call that returns true, so callers should move to another step
// then.
bool BrLevelIntro::TitleDone(float dt)
{
    if (!WaitCountdown(m_Timer, dt))
        return false;
    m_Title.DeleteGameAssets();
    return true;
}

// True only in story mode once the title is gone. In time attack it starts the clock, jumps to
// fightStep and returns false, so the caller does not also run its story step.
bool BrLevelIntro::TitleDoneInStory(float dt, int fightStep)
{
    if (!TitleDone(dt))
        return false;
    if (!IsTimeAttack())
        return true;
    StartTimeAttack();
    GoToStep(fightStep);
    return false;
}

void BrLevelIntro::ClearDialog()
{
    if (BrHud* hud = GetWorld().Notices())
        if (BrHudDialog* dialog = hud->GetHudDialog())
            dialog->Clear();
}

char const* BrLevelIntro::Wording(char const* solo, char const* duo) const
{
    return GetPassivePlayer() != nullptr ? duo : solo;
}

// A null enemy counts as arrived, so a missing one cannot hold up the script. APPROACH_TIME_OUT is
// passed on to bound the wait.
bool BrLevelIntro::WaitInView(BrEnemy const* enemy, float dt, char const* what)
{
    return WaitFor(enemy == nullptr || enemy->GetPosition().GetX() <= IN_VIEW_X, dt, APPROACH_TIME_OUT, what);
}

// Null entries are skipped. Controls, enemy AI and damage are all switched on in this one call.
void BrLevelIntro::StartFight(std::vector<BrEnemy*> const& enemies, bool fightSound)
{
    EnablePlayersControls(true);
    for (BrEnemy* enemy : enemies)
        if (enemy != nullptr)
            enemy->SetIsAIActive(true);
    GetWorld().SetDamageOn(true);
    if (fightSound)
        PlayMusic(FIGHT_SOUND);
}

void BrLevelIntro::PlayWhileOnScreen(std::vector<NoxGameAssetHandle> const& props, char const* sound)
{
    // Only the first count entries are filled and passed on. Props that no longer resolve take no
    // slot, and live ones beyond EMITTERS are left out.
    BrGameAsset* live[EMITTERS];
    unsigned int count = 0;
    for (NoxGameAssetHandle const& handle : props)
        if (auto* prop = handle.GetAs<BrGameAsset>())
            if (count < EMITTERS)
                live[count++] = prop;
    if (count != 0)
        BrGameAsset::PlaySoundIfOnScreen(live, count, sound);
}
