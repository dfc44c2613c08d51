/*
 * Moves a sniper's sight after the nearest living hero while a hero stands in the stretch set by
 * the limits, and hits him once the sight has stayed slow for long enough. Update does this each
 * frame while the script is active, and the same range test switches the alarm on and off. Within
 * a frame the order is fixed: aim first, then the check of the sight's speed, then the shot.
 */
#include "BrScriptTrigger0602Sniper.h"

#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWayPoint.h"
#include "BrWorld.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr float FAR_AWAY = 1e38f; // squared world units: a hero the sight does not hunt
} // namespace

BrScriptTrigger0602Sniper::BrScriptTrigger0602Sniper() = default;

BrScriptTrigger0602Sniper::~BrScriptTrigger0602Sniper() = default;

void BrScriptTrigger0602Sniper::SetSniper(BrGameAsset* sight)
{
    m_Sight = NoxGameAssetHandle(sight);
}

BrGameAsset* BrScriptTrigger0602Sniper::GetSniper() const
{
    return m_Sight.GetAs<BrGameAsset>();
}

void BrScriptTrigger0602Sniper::AddLimit(BrWayPoint* limit)
{
    // When the list is full the oldest limit makes room for the new one.
    if (m_Limits.GetSize() >= LIMIT_COUNT)
        m_Limits.RemoveIndex(0);
    m_Limits.Add(NoxGameAssetHandle(limit));
}

void BrScriptTrigger0602Sniper::RemoveLimit(BrWayPoint* limit)
{
    unsigned int index = 0;
    if (m_Limits.Find(NoxGameAssetHandle(limit), index))
        m_Limits.RemoveIndex(index);
}

void BrScriptTrigger0602Sniper::RemoveAllLimits()
{
    while (m_Limits.GetSize() > 0)
        m_Limits.RemoveIndex(m_Limits.GetSize() - 1);
}

bool BrScriptTrigger0602Sniper::IsLimit(BrWayPoint* limit) const
{
    unsigned int index = 0;
    return m_Limits.Find(NoxGameAssetHandle(limit), index);
}

BrWayPoint* BrScriptTrigger0602Sniper::GetLimit(unsigned int index) const
{
    return m_Limits[index].GetAs<BrWayPoint>();
}

void BrScriptTrigger0602Sniper::SetLimit(unsigned int index, BrWayPoint* limit)
{
    m_Limits.Set(index, NoxGameAssetHandle(limit));
}

void BrScriptTrigger0602Sniper::SetPlayerWithinRange(bool within)
{
    // Acts only on a change, so the alarm isn't started or stopped again every frame.
    if (within == m_AlarmOn)
        return;
    m_AlarmOn = within;
    if (within)
        OnPlayerWithinRange();
    else
        OnPlayerOutOfRange();
}

void BrScriptTrigger0602Sniper::OnPlayerWithinRange()
{
    NoxUnicode const alarm(SOUND_ALARM);
    if (!IsBrSoundPlaying(alarm))
        PlayBrSound(alarm);
}

void BrScriptTrigger0602Sniper::OnPlayerOutOfRange()
{
    NoxUnicode const alarm(SOUND_ALARM);
    if (IsBrSoundPlaying(alarm))
        StopBrSound(alarm);
}

bool BrScriptTrigger0602Sniper::IsLiving(BrPlayer const* hero)
{
    return hero != nullptr && hero->GetCurrentHitPoints() > 0;
}

bool BrScriptTrigger0602Sniper::IsInRange(float x) const
{
    // A limit whose way point is gone no longer bounds the stretch.
    std::vector<float> bounds;
    for (unsigned int i = 0; i < m_Limits.GetSize() && bounds.size() < LIMIT_COUNT; ++i)
        if (BrWayPoint const* limit = GetLimit(i))
            bounds.push_back(limit->GetPosition().GetX());
    // No limits means no hunt at all; one limit makes everything to its right the range.
    if (bounds.empty())
        return false;
    if (bounds.size() == 1)
        return x > bounds[0];
    // The limits may be given in either order, and their own positions lie outside: with 300 and
    // -200, an x of 299 is in range and 300 is not.
    float const low = std::min(bounds[0], bounds[1]);
    float const high = std::max(bounds[0], bounds[1]);
    return low < x && x < high;
}

void BrScriptTrigger0602Sniper::OnFirstFiring(BrPlayer*)
{
    BrGameAsset* sight = GetSniper();
    if (sight == nullptr)
        return;
    m_ShotTimer = 0.0f;
    // Until a hero is aimed at, the glide heads for the last aim.
    Walk(sight, m_Aim);
}

void BrScriptTrigger0602Sniper::ForgetGameAsset(BrGameAsset* object)
{
    BrScriptTrigger::ForgetGameAsset(object);
    Forget(m_Sight, object);
    Forget(m_Limits, object);
}

void BrScriptTrigger0602Sniper::Update(float dt)
{
    BrScriptTrigger::Update(dt);
    BrGameAsset* sight = GetSniper();
    if (!GetIsActive() || sight == nullptr)
        return;
    BrWorld& world = GetWorld();
    BrPlayer* heroes[2] = {nullptr, nullptr};
    // A slot stays null when its hero is missing or has no hit points left.
    for (unsigned int slot = 0; slot < 2 && slot < world.CountPlayers(); ++slot)
        if (IsLiving(world.PlayerAt(slot)))
            heroes[slot] = world.PlayerAt(slot);
    if (heroes[0] == nullptr && heroes[1] == nullptr)
    {
        sight->SetRender(false, true);
        SetPlayerWithinRange(false);
        sight->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        // Aiming at its own place keeps the sight from gliding on to the last target.
        Aim(sight, sight->GetPosition());
        return;
    }
    bool inRange = false;
    for (BrPlayer const* hero : heroes)
        inRange = inRange || (hero != nullptr && IsInRange(hero->GetPosition().GetX()));
    if (!inRange)
    {
        // The hidden sight finishes its glide; the lock-on time is kept.
        sight->SetRender(false, true);
        SetPlayerWithinRange(false);
        return;
    }
    float distances[2] = {FAR_AWAY, FAR_AWAY};
    for (unsigned int slot = 0; slot < 2; ++slot)
        if (heroes[slot] != nullptr)
            distances[slot] = (heroes[slot]->GetPosition() - sight->GetPosition()).LengthSquared();
    // On equal distances the first slot wins, and FAR_AWAY rules out an empty one: squares of 2500
    // and 900 choose the second hero. The nearest living hero is taken even if only the other one
    // is inside the limits.
    BrPlayer* target = distances[1] < distances[0] ? heroes[1] : heroes[0];
    Aim(sight, target->GetPosition() + NoxVector3D(0.0f, AIM_ABOVE, 0.0f));
    sight->SetRender(true, true);
    SetPlayerWithinRange(true);
    // The sight has to settle: a frame above its minimum speed starts the lock-on again from 0.
    if (sight->GetVelocity().Length() > sight->GetMinSpeed())
    {
        m_ShotTimer = 0.0f;
        return;
    }
    m_ShotTimer += dt;
    if (m_ShotTimer > LOCK_ON_TIME)
    {
        world.Send(this, target, BrNames::MSG_HIT_SNIPER);
        PlayBrSound(NoxUnicode(SOUND_SHOT));
        // Each further shot needs a full lock-on again.
        m_ShotTimer = 0.0f;
    }
}

void BrScriptTrigger0602Sniper::Aim(BrGameAsset* sight, NoxVector3D const& place)
{
    // Remembered so that OnFirstFiring can head the sight there again.
    m_Aim = place;
    Walk(sight, place);
}
