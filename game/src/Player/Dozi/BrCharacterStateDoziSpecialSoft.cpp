/*
 * Launches the hero on a ballistic arc and hits what he meets on the way. Enter picks the launch
 * angle from his facing and pays the stamina at once; Update moves him and sweeps for targets
 * until StepArc sees the landing and asks for idle.
 */
#include "BrCharacterStateDoziSpecialSoft.h"

#include "BrCharacter.h"
#include "BrGameConstants.h"
#include "BrNames.h"

using namespace BrNames::Moves;

BrCharacterStateDoziSpecialSoft::BrCharacterStateDoziSpecialSoft(BrCharacter* hero)
    : BrCharacterStateDoziSpecialSoft(hero, 0)
{
}

BrCharacterStateDoziSpecialSoft::BrCharacterStateDoziSpecialSoft(BrCharacter* hero, int priority)
    : BrCharacterStateSpecial(hero, priority, SPEC_ATT_SND_SOFT)
{
}

BrCharacterStateDoziSpecialSoft::BrCharacterStateDoziSpecialSoft(BrCharacterStateDoziSpecialSoft const& other)
    : BrCharacterStateSpecial(other)
{
}

BrCharacterStateDoziSpecialSoft&
BrCharacterStateDoziSpecialSoft::operator=(BrCharacterStateDoziSpecialSoft const& other)
{
    BrCharacterStateSpecial::operator=(other);
    return *this;
}

void BrCharacterStateDoziSpecialSoft::Enter()
{
    BrCharacterStateSpecial::Enter();
    const bool right = BeginSpecial();
    StartArc(right ? ANGLE_RIGHT : ANGLE_LEFT, LAUNCH_SPEED);
    Play(ANIM_DOZI_SOFT_START, ANIM_DOZI_SOFT_DURING);
    // Starts each flight with no one marked as hit, as the list limits a character to one hit per
    // flight.
    m_hitCharacters.Clear();
    m_ticker.Reset();
    PayStamina(BrGameConstants::SPECIAL_SOFT_STAMINA);
}

void BrCharacterStateDoziSpecialSoft::Update(float dt)
{
    BrCharacterStateSpecial::Update(dt);
    // Moves first, so that the sweep below reaches from this frame's position.
    StepArc(true);
    BrHeroMove::SweepFront(GetCharacter(), HitSpecialSoft, BrNames::MSG_HIT_SPECIAL_SOFT, &m_hitCharacters,
                           m_ticker.Advance(dt));
}
