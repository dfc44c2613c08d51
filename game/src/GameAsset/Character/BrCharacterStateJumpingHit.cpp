/*
 * Lets a character strike in mid-jump while the arc goes on as before. It works on its own copy of
 * the jump, adding its time to the time already flown, and uses the jump's static helpers for
 * height, landing and pushes. Blows begin when the start animation has ended, which a callback
 * reports, and targets that were struck are remembered for the rest of the jump.
 */
#include "BrCharacterStateJumpingHit.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateJump.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>

using namespace BrCharacterStateHelpers;

// The jump is copied because this state replaces it and still needs its start, speed, angle and
// time afterwards.
BrCharacterStateJumpingHit::BrCharacterStateJumpingHit(BrCharacter* character, BrCharacterStateJump* jump)
    : BrCharacterState(character), m_Jump(new BrCharacterStateJump(*jump)), m_CheckHit(false)
{
}

BrCharacterStateJumpingHit::~BrCharacterStateJumpingHit() = default;

void BrCharacterStateJumpingHit::Enter()
{
    BrCharacterState::Enter();
    m_CheckHit = false;
    BrCharacter* character = CharacterOf(this);
    m_StartAnimation = character->GetType() + BrNames::ANIM_JUMP_HIT_START;
    const bool right = StrikeTowardsHeading(character);
    character->PlaySpriteAnimation(m_StartAnimation, right, false,
                                   character->GetType() + BrNames::ANIM_JUMP_HIT_FLIGHT, right, false);
    PlayAirAttackSound();
    // The callback is given this state as a raw pointer, so Exit must take it off again under the
    // same name and function.
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(m_StartAnimation, &BrCharacterStateJumpingHit::EndTransitionAnim,
                                          this);
}

void BrCharacterStateJumpingHit::Exit()
{
    if (NoxSpriteAnimationPlayer* player = CharacterOf(this)->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(m_StartAnimation, &BrCharacterStateJumpingHit::EndTransitionAnim,
                                             this);
}

void BrCharacterStateJumpingHit::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    // The copied jump is not updated here, so its time stays at the moment of the hit. With 0.3 s
    // flown before and 0.1 s in this state, the height is taken at 0.4 s and the arc has no break.
    const float t = GetTimeInState() + m_Jump->GetTimeInState();
    const NoxVector3D start = m_Jump->GetStartPosition();
    BrCharacterStateJump::Fly(character, start,
                              BrCharacterStateJump::HeightAt(m_Jump->GetSpeed(), m_Jump->GetAngle(), t));
    // The landing only requests the next state: the attack still strikes in this update.
    BrCharacterStateJump::LandIfBelow(character, start);
    BrCharacterStateJump::PushOut(character);
    // Checked on every update once the start animation is over, so a target that comes within
    // reach later in the flight can still be struck.
    if (m_CheckHit)
        StrikeInReach();
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->ComputeScrolling(dt);
}

void BrCharacterStateJumpingHit::StrikeInReach()
{
    BrCharacter* attacker = CharacterOf(this);
    BrReach reach(attacker->GetHitRange(HitJump));
    reach.strict = true;
    reach.spareHeroes = false;
    reach.props = false;
    // Collect gets the list by pointer, so the IDs added below are known to it on the next update
    // and one jump does not strike the same target again and again.
    reach.struck = &m_HitCharacters;
    std::vector<NoxGameAsset*> targets;
    reach.Collect(attacker, targets);
    for (NoxGameAsset* target : targets)
    {
        SendHit(attacker, target, BrNames::MSG_HIT_JUMP);
        m_HitCharacters.push_back(target->GetID());
    }
}

bool BrCharacterStateJumpingHit::GetGroundLine(float& y) const
{
    return m_Jump->GetGroundLine(y);
}

void BrCharacterStateJumpingHit::HandleMessage(NoxMessage*) {}

void BrCharacterStateJumpingHit::ProcessInputEvent(NoxInputEvent const&) {}

// The player hands back the pointer given at registration, which is this state.
void BrCharacterStateJumpingHit::EndTransitionAnim(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateJumpingHit*>(data)->SetCheckHit(true);
}
