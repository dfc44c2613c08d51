/*
 * Runs a survival arena whose waves follow each other as soon as all enemies are KO. RunWaves
 * alternates between STEP_WAVE, which spawns the wave at m_WaveIndex from both sides, and the
 * fighting step, which raises the index once the field is empty. When the index reaches
 * m_WaveCount it goes to STEP_END. The spawn positions are read from the table once, at the run's
 * start.
 */
#include "BrScriptTriggerSurvival1.h"

#include "BrAchievementBool.h"
#include "BrAchievementInt.h"
#include "BrArena.h"
#include "BrProfile.h"
#include "BrWorld.h"

namespace
{
struct SurvivalArenaPlace
{
    float left;
    float right;
    char const* music;
};

// Per arena (level index 0 to 5), then the value of any other index.
SurvivalArenaPlace const kSurvivalPlaces[] = {
    {-1199.0f, 1229.0f, "Niveau1_SousScene1.wav"}, {-1413.0f, 1714.0f, "Niveau2_SousScene4.wav"},
    {-1566.0f, 1373.0f, "Niveau3_SousScene3.wav"}, {-1623.0f, 1445.0f, "Niveau4_SousScene3.wav"},
    {-851.0f, 2135.0f, "Niveau5_SousScene1.wav"},  {-2427.0f, 2350.0f, "Niveau6_SousScene2.wav"},
    {-1300.0f, 1300.0f, "Niveau1_SousScene1.wav"}};
// Also the index of the fallback row, so a new arena's row belongs before the last one and this
// count must grow with it.
constexpr int kSurvivalArenas = 6;

SurvivalArenaPlace const& PlaceOf(int level)
{
    // Level 2 gives the third row, -1566 to 1373; level -1 or 6 gives the last row, -1300 to 1300.
    return kSurvivalPlaces[level >= 0 && level < kSurvivalArenas ? level : kSurvivalArenas];
}
} // namespace

float BrScriptTriggerSurvival1::LeftSpawnX(int level)
{
    return PlaceOf(level).left;
}

float BrScriptTriggerSurvival1::RightSpawnX(int level)
{
    return PlaceOf(level).right;
}

char const* BrScriptTriggerSurvival1::MusicOf(int level)
{
    return PlaceOf(level).music;
}

void BrScriptTriggerSurvival1::OnRunStart()
{
    int const level = GetLevelIndex();
    m_LeftSpawnX = LeftSpawnX(level);
    m_RightSpawnX = RightSpawnX(level);
}

void BrScriptTriggerSurvival1::SpawnWave()
{
    // Used without a null check: RunWaves returns before calling this when there is no arena.
    BrArena const* arena = GetArena();
    for (int i = 0; i < arena->GetLeftEnnemiesNumber(m_WaveIndex); ++i)
        SpawnNamed(arena->GetLeftEnnemy(i, m_WaveIndex), m_LeftSpawnX, 0);
    for (int i = 0; i < arena->GetRightEnnemiesNumber(m_WaveIndex); ++i)
        SpawnNamed(arena->GetRightEnnemy(i, m_WaveIndex), m_RightSpawnX, 0);
}

void BrScriptTriggerSurvival1::RunWaves(float)
{
    if (GetStep() == STEP_WAVE)
    {
        if (GetArena() == nullptr)
            return;
        if (m_WaveIndex >= m_WaveCount)
        {
            m_WaveIndex = 0;
            GoToStep(STEP_END);
            return;
        }
        SpawnWave();
        GoToStep(STEP_WAVE_PLAY);
        return;
    }
    // Every enemy of the world counts, however many there are.
    if (!CheckIfAllEnemiesAreKO(0))
        return;
    ++m_WaveIndex;
    GoToStep(STEP_WAVE);
}

void BrScriptTriggerSurvival1::AfterEnd()
{
    BrProfile* profile = GetProfile();
    if (profile == nullptr)
        return;
    if (auto* first = dynamic_cast<BrAchievementBool*>(profile->GetAchievement(ACHIEVEMENT_FIRST_ARENA)))
        first->SetAccomplished(true);
    if (auto* all = dynamic_cast<BrAchievementInt*>(profile->GetAchievement(ACHIEVEMENT_ALL_ARENA)))
        if (all->GetCount() <= GetLevelIndex())
            all->Add(1);
}

void BrScriptTriggerSurvival1::ShowMenu()
{
    GetWorld().ShowLevelSelection();
}
