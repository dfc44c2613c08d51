/*
 * Brings a FratBoy round behind a hero to grab him or hit him from the back. Enter settles whether
 * he means to grab and starts the back pursuit; Update steers him wide of the FratBoys in front
 * until he is behind the hero and level with him, then asks for the grab or the hit. If the hero
 * is gone, or the ally he came with is gone or beaten, he goes back to deciding.
 */
#include "BrAIStateFratBoyAttackBack.h"

#include "BrAIStateFratBoyDecide.h"
#include "BrAIStateFratBoyGrab.h"
#include "BrAIStateFratboyHit.h"
#include "BrEnemyRoster.h"
#include "BrFratBoy.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitBack.h"
#include "BrWorld.h"
#include "NoxRandom.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// std::acos gives radians, while the approach angle and its margin are in degrees.
constexpr float DEGREES_PER_RADIAN = 57.29577951f;
} // namespace

BrAIStateFratBoyAttackBack::BrAIStateFratBoyAttackBack(BrEnemy* fratBoy, BrPlayer* hero, bool forceGrab,
                                                       BrEnemy* ally)
    : BrAIState(fratBoy), m_Hero(hero), m_Ally(ally), m_HasAlly(ally != nullptr), m_ForceGrab(forceGrab),
      m_GrabIntent(false)
{
}

BrAIStateFratBoyAttackBack::~BrAIStateFratBoyAttackBack() = default;

BrFratBoy* BrAIStateFratBoyAttackBack::GetFratBoy() const
{
    return static_cast<BrFratBoy*>(m_pOwner);
}

void BrAIStateFratBoyAttackBack::Enter()
{
    auto* hero = m_Hero.GetAs<BrPlayer>();
    // A remainder of 0 means a punch and the rest mean a grab: with odds of 4, three draws in four
    // would grab. A forced grab skips the draw.
    m_GrabIntent = m_ForceGrab || NoxRandom::Next() % GRAB_ODDS != 0;
    if (hero == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    m_pOwner->SetAITarget(hero, false);
    GetFratBoy()->GetPuisuitBackBehavior()->SetEvader(hero);
    m_pOwner->AddSteering(GetFratBoy()->GetPuisuitBackBehavior());
}

// Starts from the lone angle and moves past each FratBoy in front who stands at that angle or
// wider. The order counts: from 20 with a margin of 10, others at 40 and then 45 give 50, but 45
// and then 40 give 55. That is why the list is sorted into selection order before the loop.
float BrAIStateFratBoyAttackBack::ApproachAngle(BrEnemy const* fratBoy, BrPlayer const* hero)
{
    float angle = LONE_ANGLE;
    const NoxVector3D facing(hero->GetDirection().GetX() > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    // Only a FratBoy within his reach of the hero counts: those near the hero on x, taken in child order.
    BrWorld& world = fratBoy->GetWorld();
    // Kept between calls to reuse its memory and shared by all FratBoys, so it has to be emptied
    // first and this function must not be entered again while it runs.
    static std::vector<NoxGameAsset*> fratBoys;
    fratBoys.clear();
    float const x = hero->GetPosition().GetX();
    // The widest reach is used for the band because the others' reaches may differ; each one's own
    // reach is tested in the loop.
    world.ForEachEnemyAlong(x - BrFratBoy::WidestReach(), x + BrFratBoy::WidestReach(),
                            [&](BrEnemy const* near)
                            {
                                if (near != fratBoy && IsOfKind<BrFratBoy>(near) &&
                                    near->GetFrontTarget() == hero)
                                    fratBoys.push_back(const_cast<BrEnemy*>(near));
                                return false;
                            });
    world.InSelectionOrder(IsOfKind<BrFratBoy>, fratBoys);
    for (NoxGameAsset* object : fratBoys)
    {
        auto* other = static_cast<BrFratBoy*>(object);
        if (BrEnemyRoster::DistanceTo(other, hero) >= other->GetReach() - REACH_MARGIN)
            continue;
        // How far, in degrees, the one in front stands off the way the hero faces.
        const float cosine = -BrEnemyRoster::DirectionTo(other, hero).Dot(facing);
        // Rounding can push the cosine just past 1, where acos would return NaN and spoil the
        // comparison below.
        const float off = std::acos(std::max(-1.0f, std::min(1.0f, cosine))) * DEGREES_PER_RADIAN;
        if (angle <= off)
            angle = off + ANGLE_MARGIN;
    }
    return angle;
}

void BrAIStateFratBoyAttackBack::Update(float)
{
    BrPlayer* hero = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (hero == nullptr)
    {
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    auto* ally = m_Ally.GetAs<BrCharacter>();
    // A handle to a vanished ally and one that never had an ally both read as null; m_HasAlly
    // tells them apart, so a FratBoy who came alone carries on.
    if (m_HasAlly && (ally == nullptr || ally->GetCurrentHitPoints() < 1))
    {
        m_pOwner->RequestAIState(new BrAIStateFratBoyDecide(m_pOwner));
        return;
    }
    BrFratBoy* fratBoy = GetFratBoy();
    // Once he is in place the approach angle is left as last set, and he closes in until the reach
    // test passes.
    if (fratBoy->IsBehind(hero) && fratBoy->IsLevelWith(hero))
    {
        if (!m_GrabIntent)
        {
            if (BrEnemyRoster::LineReach(fratBoy->GetReach() - REACH_MARGIN).Reaches(fratBoy, hero))
                m_pOwner->RequestAIState(new BrAIStateFratboyHit(m_pOwner, hero, WAIT));
        }
        else if (BrEnemyRoster::LineReach(GRAB_DISTANCE).Reaches(fratBoy, hero))
        {
            // The grab state tells the hero when it begins, so a grab refused or displaced holds nobody.
            if (fratBoy->CanGrab(hero))
                m_pOwner->RequestAIState(new BrAIStateFratBoyGrab(m_pOwner, hero));
            else
                m_pOwner->RequestAIState(new BrAIStateFratboyHit(m_pOwner, hero, WAIT));
        }
        return;
    }
    fratBoy->GetPuisuitBackBehavior()->SetBackDirAngleOffset(ApproachAngle(m_pOwner, hero));
}

void BrAIStateFratBoyAttackBack::Exit()
{
    m_pOwner->RemoveSteering(GetFratBoy()->GetPuisuitBackBehavior());
}
