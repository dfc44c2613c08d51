/*
 * Runs a survival arena by time: each wave lasts a set duration and sends batches of randomly
 * drawn enemies at intervals, whether or not earlier ones are beaten. It borrows the profile's
 * timer, whose end callback reaches the running script through a file-level pointer and ends the
 * run. OnRunStart installs the callback, OnFightStart starts the clock, and BeforeEnd gives it
 * back. The run also ends when the waves run out.
 */
#include "BrScriptTriggerSurvivalUR.h"

#include "BrArena.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "NoxTimer.h"

namespace
{
// The timed arena the profile's clock ends; one at a time, cleared by the script's end and destructor so
// that the clock never reaches a script that is gone.
BrScriptTriggerSurvivalUR* g_ClockedSurvivalArena = nullptr;
} // namespace

void BrScriptTriggerSurvivalUR::ClockEnd(NoxTimer* timer, void* data)
{
    // With no timed arena registered, the call is passed on with the same arguments, which is why
    // the profile is installed as the callback's data.
    if (g_ClockedSurvivalArena != nullptr)
        g_ClockedSurvivalArena->Terminate();
    else
        TimerEndCallback(timer, data);
}

BrScriptTriggerSurvivalUR::BrScriptTriggerSurvivalUR() = default;

BrScriptTriggerSurvivalUR::~BrScriptTriggerSurvivalUR()
{
    // Only the slot is cleared here: the profile may be gone already when the game closes, and the
    // callback left on its clock does the profile's own work while no timed arena runs.
    if (g_ClockedSurvivalArena == this)
        g_ClockedSurvivalArena = nullptr;
}

bool BrScriptTriggerSurvivalUR::HoldsClock() const
{
    return g_ClockedSurvivalArena == this;
}

void BrScriptTriggerSurvivalUR::Terminate()
{
    // A clock that runs out when the script is already at its end must not send it back to
    // STEP_END.
    if (GetStep() >= STEP_END)
        return;
    m_WaveIndex = 0;
    GoToStep(STEP_END);
}

void BrScriptTriggerSurvivalUR::StartWave()
{
    BrArena const* arena = GetArena();
    m_WaveDuration = arena != nullptr ? arena->GetURTimer(m_WaveIndex) : 0.0f;
    m_NextBatchTime = arena != nullptr ? arena->GetURFreqTimer(m_WaveIndex) : 0.0f;
}

void BrScriptTriggerSurvivalUR::OnRunStart()
{
    BrArena const* arena = GetArena();
    m_WaveCount = arena != nullptr ? arena->GetWavesNumber() : 0;
    BrProfile* profile = GetProfile();
    if (NoxTimer* clock = profile != nullptr ? profile->GetTimer() : nullptr)
    {
        clock->SetEndCallBack(&BrScriptTriggerSurvivalUR::ClockEnd, profile);
        // Remembered so that GiveClockBack can tell whether the current profile is still the one
        // whose clock was taken.
        m_ClockProfile = profile;
        g_ClockedSurvivalArena = this;
    }
    StartWave();
}

void BrScriptTriggerSurvivalUR::OnFightStart()
{
    m_Timer = 0.0f;
    BrProfile* profile = GetProfile();
    if (NoxTimer* clock = profile != nullptr ? profile->GetTimer() : nullptr)
    {
        clock->SetTimeLimit(CLOCK_LIMIT);
        clock->Start();
    }
}

void BrScriptTriggerSurvivalUR::GiveClockBack()
{
    if (g_ClockedSurvivalArena == this)
        g_ClockedSurvivalArena = nullptr;
    // The stored pointer is compared before it is used, so a profile that has since been replaced
    // is left alone.
    if (m_ClockProfile != nullptr && m_ClockProfile == GetProfile())
        if (NoxTimer* clock = m_ClockProfile->GetTimer())
        {
            clock->Stop();
            clock->SetEndCallBack(TimerEndCallback, m_ClockProfile);
        }
    m_ClockProfile = nullptr;
}

void BrScriptTriggerSurvivalUR::SendSide(bool left)
{
    BrArena const* arena = GetArena();
    int const count =
        left ? arena->GetURLeftEnnemiesNumber(m_WaveIndex) : arena->GetURRightEnnemiesNumber(m_WaveIndex);
    int const names =
        left ? arena->GetLeftEnnemiesNumber(m_WaveIndex) : arena->GetRightEnnemiesNumber(m_WaveIndex);
    // A side without names sends nobody, whatever its count.
    if (names <= 0)
        return;
    for (int i = 0; i < count; ++i)
    {
        // The remainder lies between 0 and names - 1, and the return above rules out a division by
        // zero. Draws are independent, so one name can come up several times.
        int const entry = static_cast<int>(DrawRandom() % static_cast<unsigned int>(names));
        NoxUnicode const name =
            left ? arena->GetLeftEnnemy(entry, m_WaveIndex) : arena->GetRightEnnemy(entry, m_WaveIndex);
        SpawnNamed(name, left ? LEFT_X : RIGHT_X, BrSurvivalSpawnTable::WIDE_BAND);
    }
}

void BrScriptTriggerSurvivalUR::SendBatch()
{
    SendSide(true);
    SendSide(false);
}

void BrScriptTriggerSurvivalUR::RunWaves(float dt)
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
        SendBatch();
        GoToStep(STEP_WAVE_PLAY);
        return;
    }
    // m_Timer is the time spent in the current wave. With a duration of 12 and an interval of 5,
    // batches go out at the wave's start and at about 5 and 10, and the wave ends at 12.
    if (m_Timer < m_WaveDuration)
    {
        if (m_NextBatchTime <= m_Timer)
        {
            // The batch itself is sent by the next call, which finds STEP_WAVE and switches back
            // to STEP_WAVE_PLAY.
            GoToStep(STEP_WAVE);
            BrArena const* arena = GetArena();
            // Added to the planned time and not to m_Timer, so a late frame does not push back the
            // batches after it.
            m_NextBatchTime += arena != nullptr ? arena->GetURFreqTimer(m_WaveIndex) : 0.0f;
        }
        m_Timer += dt;
        return;
    }
    m_Timer = 0.0f;
    // Raised before StartWave, which reads the duration and interval at this index.
    ++m_WaveIndex;
    StartWave();
    GoToStep(STEP_WAVE);
}

void BrScriptTriggerSurvivalUR::BeforeEnd()
{
    GiveClockBack();
    ForAllEnemies_SetAIActive(false);
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
            hero->SetEnableControls(false);
}

void BrScriptTriggerSurvivalUR::ShowMenu()
{
    GetWorld().ShowStartScreen();
}
