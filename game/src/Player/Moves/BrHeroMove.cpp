/*
 * Shared tools for the hero states: reading controls, finding and leaving blockers, managing
 * effect assets and dealing hits. SweepFront is meant for moves that last: a BrHitList keeps a
 * character to one hit, while the count from BrHitTicker sets how many hits other targets take in
 * a frame. Strike is the single blow, with no memory of whom it hit.
 */
#include "BrHeroMove.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrControlMap.h"
#include "BrGameAssetDesc.h"
#include "BrGameConstants.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxMessageManager.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <cmath>

bool BrHitList::Contains(BrGameAsset* target) const
{
    for (NoxGameAssetHandle const& handle : m_Targets)
        if (handle.Get() == target)
            return true;
    return false;
}

void BrHitList::Add(BrGameAsset* target)
{
    // Null and repeated targets are dropped, so the list holds one handle per target.
    if (target != nullptr && !Contains(target))
        m_Targets.emplace_back(target);
}

unsigned int BrHitTicker::Advance(float dt)
{
    // Written as a negated test so that NaN, as well as a negative step, becomes zero.
    if (!(dt > 0.0f))
        dt = 0.0f;
    m_Time += dt;
    unsigned int ticks = 0;
    // A small tolerance keeps steps of exactly one tick from losing one to rounding.
    while (m_Time >= TICK * 0.999f)
    {
        // The remainder is carried over: with a TICK of 0.1, a stored 0.25 gives two ticks and
        // leaves 0.05 for the next call.
        m_Time -= TICK;
        ++ticks;
    }
    // The tolerance can let a tick through slightly early, as with 0.09995 against 0.1, which
    // would leave a time just below zero.
    if (m_Time < 0.0f)
        m_Time = 0.0f;
    // The first call yields at least one tick, even for a zero step, so a new attack hits at once.
    // The clock then restarts, and the next tick is a full one away.
    if (!m_Started)
    {
        m_Started = true;
        if (ticks == 0)
        {
            ticks = 1;
            m_Time = 0.0f;
        }
    }
    return ticks;
}

BrPlayer* BrHeroMove::GetPartner(BrCharacter* hero)
{
    BrWorld const& world = hero->GetWorld();
    auto* player = dynamic_cast<BrPlayer*>(hero);
    if (player == nullptr || world.CountPlayers() != 2)
        return nullptr;
    return world.OtherPlayer(player);
}

bool BrHeroMove::IsActionHeld(BrPlayer* hero, BrAction action)
{
    BrControlMap const* map = hero != nullptr ? hero->GetControlMap() : nullptr;
    return map != nullptr && map->TestAction(action);
}

float BrHeroMove::ActionInEvent(BrPlayer* hero, NoxInputEvent const& event, BrAction action)
{
    // A null hero or a missing control map reads as 0, which callers take as not pressed.
    BrControlMap const* map = hero != nullptr ? hero->GetControlMap() : nullptr;
    return map != nullptr ? map->TestActionInEventAnalogic(action, event) : 0.0f;
}

float BrHeroMove::ControlledActionInEvent(BrPlayer* hero, NoxInputEvent const& event, BrAction action)
{
    return hero != nullptr ? hero->TestControlMap(event, action) : 0.0f;
}

BrGameAsset* BrHeroMove::FindBlocker(BrCharacter* hero, NoxVector3D& push, BrGameAsset* after)
{
    if (!hero->GetCollisionBlock())
        return nullptr;
    BrWorld const& world = hero->GetWorld();
    // With after given, everything up to and including it is skipped, which lets a caller resume
    // the search behind the last blocker found.
    bool passed = after == nullptr;
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        BrGameAsset* child = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
        if (child == nullptr)
            continue;
        if (!passed)
        {
            passed = child == after;
            continue;
        }
        if (child == hero || !child->GetEnabled() || !child->GetCollisionBlock())
            continue;
        if (hero->IsColliding(child, push))
            return child;
    }
    return nullptr;
}

void BrHeroMove::PushOutOfBlockers(BrCharacter* hero)
{
    NoxVector3D push;
    BrGameAsset* blocker = FindBlocker(hero, push);
    while (blocker != nullptr)
    {
        hero->SetPosition(hero->GetPosition() - push);
        // Continues behind the blocker just handled, so each is dealt with at most once and the
        // loop ends even if two of them push the hero back and forth.
        blocker = FindBlocker(hero, push, blocker);
    }
}

void BrHeroMove::ClampToView(BrCharacter* hero)
{
    NoxVector3D position = hero->GetPosition();
    const float half = BrGameConstants::VIEW_HALF_WIDTH;
    // With a half width of 400, an x of 450 becomes 400 and -500 becomes -400.
    position.SetX(std::max(-half, std::min(half, position.GetX())));
    hero->SetPosition(position);
}

NoxGameAssetHandle BrHeroMove::CreateEffect(BrCharacter* hero)
{
    NoxGameAssetManager* manager = hero->GetGameAssetManager();
    if (manager == nullptr)
        return NoxGameAssetHandle();
    BrGameAssetDesc desc;
    // Created with no size and no rendering, so nothing shows until the caller sets it up.
    desc.m_Scale = NoxVector3D(0.0f, 0.0f, 0.0f);
    desc.m_Render = false;
    BrGameAsset* effect = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, true);
    hero->AddChild(effect);
    return NoxGameAssetHandle(effect);
}

void BrHeroMove::DeleteEffect(BrCharacter* hero, NoxGameAssetHandle& effect)
{
    NoxGameAsset* asset = effect.Get();
    // Emptied before the early return, so the caller's handle no longer refers to the asset
    // whichever way this ends.
    effect = NoxGameAssetHandle();
    if (asset == nullptr)
        return;
    // Detached before deletion, so that the hero does not keep a deleted child.
    if (asset->GetParent() == hero)
        hero->RemoveChild(asset);
    if (NoxGameAssetManager* manager = hero->GetGameAssetManager())
        manager->DeleteGameAsset(asset);
}

void BrHeroMove::SweepFront(BrCharacter* hero, eBrHits kind, char const* message, BrHitList* hitList,
                            unsigned int repeats)
{
    BrReach reach(hero->GetHitRange(kind));
    reach.spareHeroes = false;
    std::vector<NoxGameAsset*> targets;
    reach.Collect(hero, targets);
    for (NoxGameAsset* object : targets)
    {
        auto* target = static_cast<BrGameAsset*>(object);
        const bool character = dynamic_cast<BrCharacter*>(target) != nullptr;
        // With a list, a character takes one hit for the life of the list, whatever repeats says,
        // even 0. Other targets, and characters when there is no list, take repeats hits: 2 gives
        // two, 0 gives none.
        if (character && hitList != nullptr)
        {
            if (hitList->Contains(target))
                continue;
            BrCharacterStateHelpers::SendHit(hero, target, message);
            hitList->Add(target);
            continue;
        }
        for (unsigned int n = 0; n < repeats; ++n)
            BrCharacterStateHelpers::SendHit(hero, target, message);
    }
}

void BrHeroMove::Strike(BrCharacter* hero, BrReach const& reach, char const* message, unsigned int times)
{
    std::vector<NoxGameAsset*> targets;
    // All targets are gathered before the first hit is sent, so a reaction to one hit does not
    // change who else is struck.
    reach.Collect(hero, targets);
    for (NoxGameAsset* target : targets)
        for (unsigned int n = 0; n < times; ++n)
            BrCharacterStateHelpers::SendHit(hero, target, message);
}
