/*
 * Runs a held attack that strikes in front of the hero until the hit action is released or the
 * time runs out. Enter starts the animation, the countdown and the hit ticker and takes the whole
 * stamina cost up front. Update then sweeps once per frame with the ticks that have come due.
 */
#include "BrCharacterStateRazadSpecialHard.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrGameConstants.h"
#include "BrNames.h"

using namespace BrNames::Moves;

BrCharacterStateRazadSpecialHard::BrCharacterStateRazadSpecialHard(BrCharacter* hero)
    : BrCharacterStateRazadSpecialHard(hero, 0)
{
}

BrCharacterStateRazadSpecialHard::BrCharacterStateRazadSpecialHard(BrCharacter* hero, int priority)
    : BrCharacterStateSpecial(hero, priority, SPEC_ATT_SND_HARD)
{
}

BrCharacterStateRazadSpecialHard::BrCharacterStateRazadSpecialHard(
    BrCharacterStateRazadSpecialHard const& other)
    : BrCharacterStateSpecial(other)
{
}

BrCharacterStateRazadSpecialHard&
BrCharacterStateRazadSpecialHard::operator=(BrCharacterStateRazadSpecialHard const& other)
{
    BrCharacterStateSpecial::operator=(other);
    return *this;
}

void BrCharacterStateRazadSpecialHard::Enter()
{
    BrCharacterStateSpecial::Enter();
    BeginSpecial();
    Play(ANIM_RAZAD_HARD);
    m_timeLeft = DURATION;
    m_ticker.Reset();
    PayStamina(BrGameConstants::SPECIAL_HARD_STAMINA);
}

void BrCharacterStateRazadSpecialHard::Update(float dt)
{
    BrCharacterStateSpecial::Update(dt);
    // The sweep comes before the end test, so the frame in which the button is released still
    // strikes. No list of hit characters is passed, unlike in the soft special.
    BrHeroMove::SweepFront(GetCharacter(), HitSpecialHard, BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, nullptr,
                           m_ticker.Advance(dt));
    m_timeLeft -= dt;
    if (!BrHeroMove::IsActionHeld(GetHero(), ACTION_HIT) || m_timeLeft <= 0.0f)
        BrCharacterStateHelpers::RequestIdle(GetCharacter());
}
