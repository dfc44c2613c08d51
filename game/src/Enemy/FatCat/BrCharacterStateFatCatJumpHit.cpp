/*
 * Carries out the leap in three parts: a wind-up on the ground, a flight that strikes heroes on
 * its way down, and a landing that ends in idle. The animation player drives the ground parts,
 * since the end of the wind-up starts the take-off and the end of the landing requests idle.
 * Update drives the flight, comparing the air time with a flight time worked out on entry.
 */
#include "BrCharacterStateFatCatJumpHit.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrFatCatNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>

using namespace BrCharacterStateHelpers;

BrCharacterStateFatCatJumpHit::BrCharacterStateFatCatJumpHit(BrCharacter* owner)
    : BrCharacterStateLeap(owner, JUMP_SPEED, ANGLE_RIGHT, ANGLE_LEFT), m_FlightTime(0.0f),
      m_TakeOffPending(false), m_ApexPassed(false)
{
    // Room for four hits is set aside once, so noting that many in flight needs no further
    // allocation.
    m_HitList.reserve(4);
}

BrCharacterStateFatCatJumpHit::~BrCharacterStateFatCatJumpHit() = default;

void BrCharacterStateFatCatJumpHit::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* fatCat = GetCharacter();
    StartLeap();
    fatCat->PlaySpriteAnimation(NoxUnicode(BrNames::FatCat::ANIM_LEAP_WIND_UP), LeapsRight(), false);
    fatCat->PlayBrSound(NoxUnicode(BrNames::FatCat::SOUND_ATTACK));
    if (NoxSpriteAnimationPlayer* player = fatCat->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::FatCat::ANIM_LEAP_WIND_UP), EndDemarreAnim,
                                          this);
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::FatCat::ANIM_LEAP_LANDING), EndFinAnim, this);
    }
    m_TakeOffPending = false;
    m_ApexPassed = false;
    // Time for a thrown body to come back to its starting height, the angle being in radians. A
    // speed of 10 at 30 degrees under a gravity of 10 would give 2 * 10 * 0.5 / 10 = 1 second,
    // with the top of the arc at 0.5.
    m_FlightTime = 2.0f * JUMP_SPEED * std::sin(GetAngle()) / GRAVITY;
    m_HitList.clear();
}

void BrCharacterStateFatCatJumpHit::Update(float dt)
{
    BrCharacterState::Update(dt);
    KeepWithinTheView(dt);
    if (!IsAirborne())
        return;
    // StartJump runs inside the player's own animation-ended callback, so it just raises this flag
    // and the take-off animation is started from here.
    if (m_TakeOffPending)
    {
        PlayLeapAnimation(BrNames::FatCat::ANIM_LEAP_TAKE_OFF);
        m_TakeOffPending = false;
    }
    // Half the flight time is the top of the arc. The flag lets the fall animation start once and
    // opens the way for the hits below.
    if (GetAirTime() >= m_FlightTime * 0.5f && !m_ApexPassed)
    {
        PlayLeapAnimation(BrNames::FatCat::ANIM_LEAP_FALL);
        m_ApexPassed = true;
    }
    Fly();
    if (m_ApexPassed)
        HitHeroesBelow();
    BrCharacter* fatCat = GetCharacter();
    // The comparison is strict, so standing at exactly the take-off height, as at the start of the
    // flight, is not taken for a landing.
    if (fatCat->GetPosition().GetY() < GetStartPosition().GetY())
    {
        Touchdown();
        PlayLeapAnimation(BrNames::FatCat::ANIM_LEAP_LANDING);
        // Replaces the flight invincibility given at take-off with the landing one.
        fatCat->SetInvincible(LANDING_INVINCIBILITY, false);
    }
}

void BrCharacterStateFatCatJumpHit::HitHeroesBelow()
{
    BrCharacter* fatCat = GetCharacter();
    BrReach reach(fatCat->GetHitRange(Hit2));
    // He comes down on heroes to either side of him, whichever way he faces.
    reach.side = BrReach::Side::Any;
    reach.props = false;
    // The reach test is given the IDs of those already hit in this leap, and a hero struck below
    // joins them, because this runs on each update of the descent.
    reach.struck = &m_HitList;
    BrWorld& world = fatCat->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        if (hero == nullptr || !reach.Reaches(fatCat, hero))
            continue;
        m_HitList.push_back(hero->GetID());
        world.Send(fatCat, hero, BrNames::MSG_HIT2);
    }
}

void BrCharacterStateFatCatJumpHit::Exit()
{
    BrCharacter* fatCat = GetCharacter();
    // Both callbacks hold a pointer to this state, so they must go before it does. The wind-up one
    // may still be waiting if a blow cuts the leap short.
    if (NoxSpriteAnimationPlayer* player = fatCat->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::FatCat::ANIM_LEAP_WIND_UP), EndDemarreAnim,
                                             this);
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::FatCat::ANIM_LEAP_LANDING), EndFinAnim,
                                             this);
    }
    // In the air, what takes over carries him down from there (a blow) or puts him back on the take-off line.
    if (IsAirborne())
        fatCat->SetInvincible(LANDING_INVINCIBILITY, false);
}

void BrCharacterStateFatCatJumpHit::StartJump()
{
    m_TakeOffPending = true;
    TakeOff();
    // Given at take-off and not on entry: the wind-up gets no invincibility from this state.
    GetCharacter()->SetInvincible(FLIGHT_INVINCIBILITY, false);
}

void BrCharacterStateFatCatJumpHit::EndJump()
{
    LandAndMoveOn();
}

void BrCharacterStateFatCatJumpHit::PlayLeapAnimation(char const* name)
{
    GetCharacter()->PlaySpriteAnimation(NoxUnicode(name), LeapsRight(), false);
}

void BrCharacterStateFatCatJumpHit::EndDemarreAnim(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateFatCatJumpHit*>(state)->StartJump();
}

void BrCharacterStateFatCatJumpHit::EndFinAnim(NoxSpriteAnimationPlayer*, void* state)
{
    BrCharacter* fatCat = static_cast<BrCharacterStateFatCatJumpHit*>(state)->GetCharacter();
    RequestState(fatCat, new BrCharacterStateIdle(fatCat));
}
