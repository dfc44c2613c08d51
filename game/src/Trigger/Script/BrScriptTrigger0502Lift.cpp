/*
 * Runs a lift as an auto-scroll: the ride begins once the heroes stand on the lift's floor and no
 * live enemy is left in its rows, and ends when the lift reaches its target way point. During the
 * ride the set piece and its attached assets have a vertical scrolling coefficient of 0, and the
 * arrival gives them 1 again. Going to 0 starts the lift's sounds and leaving 0 ends them, whether
 * the ride or a trigger sets it. RunStep drives the ride, while Update plays the queued sounds
 * after the base update.
 */
#include "BrScriptTrigger0502Lift.h"

#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrFreeFallZone.h"
#include "BrHelico.h"
#include "BrInvisibleObstacle.h"
#include "BrPlayer.h"
#include "BrWayPoint.h"
#include "BrWorld.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"

#include <algorithm>
#include <vector>

namespace
{
NoxVector3D const DOWNWARDS(0.0f, -1.0f, 0.0f);
} // namespace

char const* BrScriptTrigger0502Lift::SoundName(LiftSound sound)
{
    switch (sound)
    {
    case LiftSound::Start:
        return "Monte_Charge_Start.wav";
    case LiftSound::Running:
        return "Monte_Charge.wav";
    case LiftSound::Stop:
        return "Monte_Charge_Stop.wav";
    default:
        return nullptr;
    }
}

void BrScriptTrigger0502Lift::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    Forget(m_Target, object);
    Forget(m_GameAssets, object);
}

void BrScriptTrigger0502Lift::Update(float dt)
{
    BrScriptTrigger::Update(dt);
    UpdateLiftSound();
}

void BrScriptTrigger0502Lift::SetTarget(BrWayPoint* target)
{
    m_Target = NoxGameAssetHandle(target);
}

BrWayPoint* BrScriptTrigger0502Lift::GetTarget() const
{
    return m_Target.GetAs<BrWayPoint>();
}

void BrScriptTrigger0502Lift::AddGameAsset(BrGameAsset* asset)
{
    m_GameAssets.Add(NoxGameAssetHandle(asset));
    SwitchOffFreeFall(asset);
}

void BrScriptTrigger0502Lift::SetGameAsset(unsigned int index, BrGameAsset* asset)
{
    m_GameAssets.Set(index, NoxGameAssetHandle(asset));
    SwitchOffFreeFall(asset);
}

BrGameAsset* BrScriptTrigger0502Lift::GetGameAsset(unsigned int index) const
{
    return m_GameAssets[index].GetAs<BrGameAsset>();
}

bool BrScriptTrigger0502Lift::IsGameAsset(BrGameAsset* asset) const
{
    unsigned int index = 0;
    return m_GameAssets.Find(NoxGameAssetHandle(asset), index);
}

void BrScriptTrigger0502Lift::RemoveGameAsset(BrGameAsset* asset)
{
    unsigned int index = 0;
    if (m_GameAssets.Find(NoxGameAssetHandle(asset), index))
        m_GameAssets.RemoveIndex(index);
    ShowInPlay(asset);
}

void BrScriptTrigger0502Lift::RemoveAllGameAssets()
{
    // Taking from the end leaves the other indexes as they are; an asset that no longer exists
    // comes out as null, which ShowInPlay ignores.
    while (m_GameAssets.GetSize() > 0)
        ShowInPlay(m_GameAssets.RemoveIndex(m_GameAssets.GetSize() - 1).GetAs<BrGameAsset>());
}

void BrScriptTrigger0502Lift::OnLiftStart()
{
    QueueLiftSound(LiftSound::Start);
    QueueLiftSound(LiftSound::Running);
}

void BrScriptTrigger0502Lift::OnLiftStop()
{
    // Only the start and running sounds are cut short. The queue is then emptied, so that a
    // waiting running sound can't begin after the stop sound.
    if ((m_CurrentSound == LiftSound::Start || m_CurrentSound == LiftSound::Running) &&
        IsBrSoundPlaying(NoxUnicode(SoundName(m_CurrentSound))))
    {
        StopBrSound(NoxUnicode(SoundName(m_CurrentSound)));
        m_CurrentSound = LiftSound::None;
    }
    m_SoundQueue.clear();
    PlayBrSound(NoxUnicode(SoundName(LiftSound::Stop)));
}

void BrScriptTrigger0502Lift::TriggerSetVScrollingSpeedCoef(float coef)
{
    // The old coefficient has to be read before the new one is set: 1 to 0 starts the lift, 0 to 1
    // stops it, and 1 to 0.5 makes no sound.
    float const own = GetVScrollingSpeedCoef();
    if (own == 0.0f && coef != 0.0f)
        OnLiftStop();
    else if (own != 0.0f && coef == 0.0f)
        OnLiftStart();
    SetVScrollingSpeedCoef(coef);
}

void BrScriptTrigger0502Lift::UpdateLiftSound()
{
    if (m_CurrentSound != LiftSound::None && !IsBrSoundPlaying(NoxUnicode(SoundName(m_CurrentSound))))
    {
        StopBrSound(NoxUnicode(SoundName(m_CurrentSound)));
        m_CurrentSound = LiftSound::None;
    }
    if (m_SoundQueue.empty())
        return;
    m_CurrentSound = m_SoundQueue.front();
    m_SoundQueue.pop_front();
    PlayBrSound(NoxUnicode(SoundName(m_CurrentSound)));
}

void BrScriptTrigger0502Lift::Reset()
{
    BrScriptTrigger::Reset();
    // m_Riding stays true after Arrive, so a reset lets the heroes go both during a ride and after
    // it.
    if (m_Riding)
        LetHeroesGo();
    m_Riding = false;
}

bool BrScriptTrigger0502Lift::GetFloor(float& left, float& right) const
{
    float low = 0.0f;
    float high = 0.0f;
    return GetZone(left, right, low, high);
}

bool BrScriptTrigger0502Lift::GetZone(float& left, float& right, float& low, float& high) const
{
    NoxAxisAlignedBox const* zone = GetMesh() != nullptr ? GetMesh()->GetBoundingBox() : nullptr;
    if (zone == nullptr)
        return false;
    left = zone->GetWorldMinimum().GetX();
    right = zone->GetWorldMaximum().GetX();
    low = zone->GetWorldMinimum().GetY();
    high = zone->GetWorldMaximum().GetY();
    // A box turned inside out counts as no zone, though the four values have been written by then.
    return left <= right && low <= high;
}

std::vector<BrPlayer*> BrScriptTrigger0502Lift::Riders() const
{
    std::vector<BrPlayer*> riders;
    for (BrPlayer* hero : {GetActivePlayer(), GetPassivePlayer()})
        if (hero != nullptr)
            riders.push_back(hero);
    return riders;
}

namespace
{
// The hero's feet along the street; false when he has none.
bool FeetOf(BrPlayer const* hero, float& left, float& right)
{
    BrCollisionZone* ground = hero->GetPerspectiveCollisionZone();
    if (ground == nullptr || ground->GetPointCount() == 0)
        return false;
    left = std::min(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
    right = std::max(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
    return true;
}
} // namespace

bool BrScriptTrigger0502Lift::IsReadyToLeave() const
{
    float floorLeft = 0.0f;
    float floorRight = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
    // With no usable zone there is nothing to stand on or to clear, so the lift leaves without
    // waiting.
    if (!GetZone(floorLeft, floorRight, low, high))
        return true;
    for (BrPlayer const* hero : Riders())
    {
        float left = 0.0f;
        float right = 0.0f;
        // Standing exactly on an edge counts as aboard, and a hero without feet does not hold the
        // lift up.
        if (FeetOf(hero, left, right) && (left < floorLeft || right > floorRight))
            return false;
    }
    // The street is the rows of the lift's zone: an enemy standing there would be left hanging in the view.
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    for (BrEnemy const* enemy : enemies)
    {
        // Disabled, hidden and beaten enemies and helicopters do not hold the lift.
        if (!enemy->GetEnabled() || !enemy->GetRender() || enemy->GetCurrentHitPoints() <= 0 ||
            dynamic_cast<BrHelico const*>(enemy) != nullptr)
            continue;
        BrCollisionZone* ground = enemy->GetPerspectiveCollisionZone();
        float const feet = ground != nullptr && ground->GetPointCount() > 0 ? ground->GetCentroid().GetY()
                                                                            : enemy->GetPosition().GetY();
        // Only the row counts, not how far left or right the enemy is. With rows from -200 to -50,
        // feet at -50 still hold the lift and feet at -49 do not.
        if (feet >= low && feet <= high)
            return false;
    }
    return true;
}

void BrScriptTrigger0502Lift::KeepHeroesAboard()
{
    float floorLeft = 0.0f;
    float floorRight = 0.0f;
    if (!GetFloor(floorLeft, floorRight))
        return;
    // Each hero holds himself on the floor at the end of his own update, after whatever moved him.
    for (BrPlayer* hero : Riders())
        hero->HoldOnStretch(floorLeft, floorRight);
}

// Goes through the world's players rather than Riders(), so a hero who is no longer active or
// passive is let go as well.
void BrScriptTrigger0502Lift::LetHeroesGo()
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* hero = world.PlayerAt(i))
            hero->LetGoOfStretch();
}

void BrScriptTrigger0502Lift::StartRide()
{
    m_Riding = true;
    GetWorld().StartAutoScroll(SPEED, DOWNWARDS);
    for (unsigned int i = 0; i < m_GameAssets.GetSize(); ++i)
        if (BrGameAsset* rider = GetGameAsset(i))
        {
            rider->SetVScrollingSpeedCoef(0.0f);
            if (dynamic_cast<BrFreeFallZone*>(rider) != nullptr)
                rider->SetEnabled(true, true);
        }
    // If a trigger has already set the coefficient to 0, the sounds were queued then and must not
    // be queued twice.
    if (GetVScrollingSpeedCoef() != 0.0f)
        OnLiftStart();
    // The set piece rides with the cabin.
    SetVScrollingSpeedCoef(0.0f);
}

void BrScriptTrigger0502Lift::RunStep(float dt)
{
    if (GetStep() != 0)
        return;
    if (!m_Riding)
    {
        if (!IsReadyToLeave())
            return;
        StartRide();
    }
    KeepHeroesAboard();
    BrWayPoint const* target = GetTarget();
    // Arrival is at or past the target's row, so a long frame that oversteps it still counts.
    // Without a target this stays false and the end of the ride is left to RIDE_TIME_OUT.
    bool const arrived = target != nullptr &&
                         GetPosition().GetY() >= target->GetPerspectiveCollisionZone()->GetCentroid().GetY();
    if (!WaitFor(arrived, dt, RIDE_TIME_OUT, "the lift's arrival"))
    {
        Ride();
        return;
    }
    Arrive();
    NextStep();
}

void BrScriptTrigger0502Lift::Ride()
{
    GetWorld().StartAutoScroll(SPEED, DOWNWARDS);
}

void BrScriptTrigger0502Lift::Arrive()
{
    GetWorld().StopAutoScroll();
    LetHeroesGo();
    for (unsigned int i = 0; i < m_GameAssets.GetSize(); ++i)
        if (BrGameAsset* rider = GetGameAsset(i))
        {
            rider->SetVScrollingSpeedCoef(1.0f);
            // Only invisible obstacles are disabled here, so that they no longer block once the
            // lift has stopped.
            if (dynamic_cast<BrInvisibleObstacle*>(rider) != nullptr)
            {
                rider->SetEnabled(false, true);
                rider->SetCollisionBlock(false);
            }
        }
    // Must come before the coefficient is set back to 1, or the stop sound would not be played.
    if (GetVScrollingSpeedCoef() == 0.0f)
        OnLiftStop();
    SetVScrollingSpeedCoef(1.0f);
}

void BrScriptTrigger0502Lift::QueueLiftSound(LiftSound sound)
{
    // Past SOUND_QUEUE_SIZE new sounds are dropped and the waiting ones kept.
    if (m_SoundQueue.size() < SOUND_QUEUE_SIZE)
        m_SoundQueue.push_back(sound);
}

// Free-fall zones wait disabled from the moment they are attached until StartRide turns them on;
// any other asset, or null, is left alone.
void BrScriptTrigger0502Lift::SwitchOffFreeFall(BrGameAsset* asset)
{
    if (dynamic_cast<BrFreeFallZone*>(asset) == nullptr)
        return;
    asset->SetEnabled(false, true);
    asset->SetIsEnabledInGame(false);
}

void BrScriptTrigger0502Lift::ShowInPlay(BrGameAsset* asset)
{
    if (asset != nullptr && !asset->IsTriggered())
    {
        asset->SetIsVisibleInGame(true);
        asset->SetIsEnabledInGame(true);
    }
}
