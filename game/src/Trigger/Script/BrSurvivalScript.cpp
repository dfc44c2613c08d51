/*
 * Runs a survival fight as a sequence of steps on top of BrBossScript: an opening wait, a caption
 * with its jingle, the waves, a score recap and the menu. RunStep does the work of the current
 * step: leaving its switch by break moves on to the next step, while return keeps the step for a
 * later call. m_Timer is set afresh for the opening, the caption and the recap. Update runs beside
 * the steps to bring in the arena music once the jingle is over.
 */
#include "BrSurvivalScript.h"

#include "BrArena.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "BrWorld.h"
#include "NoxColor.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

#include <algorithm>
#include <cstdlib>

// DrawRandom and SpawnNamed both use m_Draw, so replacing this default changes the two together.
BrSurvivalScript::BrSurvivalScript() : m_Draw([]() { return static_cast<unsigned int>(std::rand()); }) {}

BrSurvivalScript::~BrSurvivalScript() = default;

BrArena const* BrSurvivalScript::GetArena() const
{
    // An arena set in m_ArenaInUse takes precedence over the current scene's; with neither,
    // callers get null.
    if (m_ArenaInUse != nullptr)
        return m_ArenaInUse;
    BrScene* scene = GetWorld().CurrentScene();
    return scene != nullptr ? scene->GetArena() : nullptr;
}

int BrSurvivalScript::GetLevelIndex() const
{
    BrProfile const* profile = GetProfile();
    return profile != nullptr ? profile->GetLevel() : 0;
}

unsigned int BrSurvivalScript::DrawRandom()
{
    return m_Draw ? m_Draw() : 0u;
}

BrEnemy* BrSurvivalScript::SpawnNamed(NoxUnicode const& name, float x, unsigned int band)
{
    return BrSurvivalSpawnTable::Spawn(*this, name, x, band, m_Draw);
}

int BrSurvivalScript::GetWavesReached() const
{
    // These comparisons rely on the order of the step values: everything before STEP_WAVE counts
    // as no wave, everything from STEP_END on as all of them.
    if (GetStep() < STEP_WAVE)
        return 0;
    if (GetStep() >= STEP_END)
        return m_WaveCount;
    // The index counts from 0: index 2 of 5 waves gives 3, and an index already at 5 is held to 5.
    return std::min(m_WaveIndex + 1, m_WaveCount);
}

void BrSurvivalScript::Update(float dt)
{
    // RunStep raises the flag as it starts the jingle. Clearing it here keeps the arena music from
    // being started again on later updates.
    if (m_MusicPending && !IsBrSoundPlaying(NoxUnicode(JINGLE)))
    {
        PlayMusic(ArenaMusic());
        m_MusicPending = false;
    }
    BrBossScript::Update(dt);
}

void BrSurvivalScript::OnFirstFiring(BrPlayer* hero)
{
    BrBossScript::OnFirstFiring(hero);
    m_Timer = OPENING;
    m_WaveIndex = 0;
    // Either hero may be absent; those present begin the run with a life count of 1.
    for (BrPlayer* player : {GetActivePlayer(), GetPassivePlayer()})
        if (player != nullptr)
            player->SetCurrentLifeCount(1);
    OnRunStart();
}

void BrSurvivalScript::ShowCaption()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    NoxLabelDesc desc;
    desc.m_Type = CAPTION_TYPE;
    desc.m_Position = NoxVector3D(0.0f, 0.0f, 2.0f);
    desc.m_Font = GetWorld().ZedoVavidOvarFont();
    desc.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    desc.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    desc.m_Align = static_cast<NoxFontAlign>(1);
    desc.m_FontSizeCoef = 0.5f;
    NoxLabel* label = manager->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc);
    if (label == nullptr)
        return;
    // The level index counts from 0 and is shown from 1, so a missing profile reads as level 1.
    label->SetText(GetLoc(CAPTION_MAXIMUM, CAPTION_KEY, static_cast<unsigned int>(GetLevelIndex() + 1)));
    GetWorld().AddObject(label);
    m_Caption = NoxGameAssetHandle(label);
}

void BrSurvivalScript::EndRun()
{
    BeforeEnd();
    ScoreBonus();
    // The card is made without its own jingle: the survival end jingle plays alone.
    PlayMusic(END_JINGLE);
    NoxUnicode description = GetLoc(SCORE_KEY);
    description += NoxUnicode("0");
    m_Recap.CreateGameAssets(
        GetGameAssetManager(), BrHudLevelTitle::RECAP_BOX,
        GetLoc(TITLE_MAXIMUM, RECAP_TITLE, static_cast<unsigned int>(GetLevelIndex() + 1)), description, "",
        nullptr);
    m_Timer = RECAP;
    AfterEnd();
}

void BrSurvivalScript::RunStep(float dt)
{
    switch (GetStep())
    {
    case STEP_OPENING:
        if (!WaitCountdown(m_Timer, dt))
            return;
        FadeIn();
        {
            // Without an arena the wave count is 0.
            BrArena const* arena = GetArena();
            m_WaveCount = arena != nullptr ? arena->GetWavesNumber() : 0;
        }
        break;
    case STEP_CAPTION:
        if (!WaitFade())
            return;
        ShowCaption();
        PlayMusic(JINGLE);
        m_Timer = CAPTION;
        m_MusicPending = true;
        break;
    case STEP_CAPTION_SHOWN:
        if (!WaitCountdown(m_Timer, dt))
            return;
        if (NoxGameAsset* caption = m_Caption.Get())
        {
            GetWorld().RemoveObject(caption);
            caption->DeleteThisGameAsset();
        }
        // The handle is emptied along with the label, and controls come back only after the
        // caption's time is up.
        m_Caption = NoxGameAssetHandle();
        for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
            if (hero != nullptr)
                hero->SetEnableControls(true);
        OnFightStart();
        break;
    case STEP_WAVE:
    case STEP_WAVE_PLAY:
        RunWaves(dt);
        // Returning skips NextStep, so the wave steps are not advanced from here.
        return;
    case STEP_END:
        EndRun();
        break;
    case STEP_RECAP:
        if (!CountRecap(dt, GetActivePlayer()))
            return;
        break;
    case STEP_CONTROLS_OFF:
        for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
            if (hero != nullptr)
                hero->SetEnableControls(false);
        break;
    case STEP_MENU:
        GetWorld().StopEverySound();
        ShowMenu();
        break;
    default:
        return;
    }
    NextStep();
}
