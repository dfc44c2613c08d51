/*
 * Stands a character still on the idle animation and hands over to walking as soon as its velocity
 * is not zero. Input matters to players alone: it starts a jump, a hit or the attack that two
 * heroes make together. That attack needs a press from both: the first press opens a time window
 * on the hero who pressed, and the partner's press, if it comes while that window is open, fires
 * the special hit on both of them.
 */
#include "BrCharacterStateIdle.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStatePickUp.h"
#include "BrCharacterStateWalk.h"
#include "BrEditor.h"
#include "BrHeroMove.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxTStateMachine.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateIdle::BrCharacterStateIdle(BrCharacter* owner)
    : BrCharacterState(owner), m_Animation(BrNames::ANIM_IDLE)
{
}

BrCharacterStateIdle::BrCharacterStateIdle(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority), m_Animation(BrNames::ANIM_IDLE)
{
}

BrCharacterStateIdle::~BrCharacterStateIdle() = default;

void BrCharacterStateIdle::PlayStandingAnimation()
{
    BrCharacter* character = CharacterOf(this);
    character->PlaySpriteAnimation(m_Animation.Get(character), FacesRight(character), false);
}

void BrCharacterStateIdle::Enter()
{
    BrCharacterState::Enter();
    BrWorld& world = CharacterOf(this)->GetWorld();
    if (!world.IsAutoScrolling())
        world.HoldScrolling();
    PlayStandingAnimation();
}

void BrCharacterStateIdle::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    // A disabled or hidden character gets no animation and no walk request, except in the editor,
    // where it must still show itself standing.
    if (!character->GetEnabled() || !character->GetRender())
    {
        if (!character->GetWorld().IsEditing())
            return;
    }
    if (!character->GetIsScriptPuppet())
    {
        auto* hero = dynamic_cast<BrPlayer*>(character);
        // A hero who can back hit keeps the animation already playing; replaying the idle one here
        // would replace it.
        if (hero == nullptr || !hero->CanBackHit())
            PlayStandingAnimation();
    }
    // The velocity is compared with exact zero, so even a tiny push leads to a walk request.
    if (LengthSquared(character->GetVelocity()) > 0.0f)
    {
        RequestState(character, new BrCharacterStateWalk(character));
        // Taken back, the steps of one whose pull comes and goes near his least speed (a push, an arrival,
        // a brake) would all be lost: he would turn between standing and walking where he stands.
        bool const underWay = WalksByPulls(character) &&
                              dynamic_cast<BrCharacterStateWalk const*>(
                                  character->GetStateMachine()->GetPreviousState()) != nullptr &&
                              GetTimeInState() < UNDER_WAY_TIME;
        if (!underWay)
            StandStill(character, dt);
    }
}

void BrCharacterStateIdle::Exit() {}

void BrCharacterStateIdle::HandleMessage(NoxMessage*) {}

void BrCharacterStateIdle::ProcessInputEvent(NoxInputEvent const& event)
{
    auto* hero = dynamic_cast<BrPlayer*>(CharacterOf(this));
    if (hero == nullptr)
        return;
    // A weapon ID of 0 means empty hands, and an armed hero cannot jump from here.
    if (hero->GetWeaponID() == 0 && hero->TestControlMap(event, ACTION_JUMP) != 0.0f)
        hero->Jump();
    if (hero->TestControlMap(event, ACTION_HIT) != 0.0f)
        StartHeroHit(hero);
    if (hero->GetWorld().CountPlayers() > 1 && hero->TestControlMap(event, ACTION_USE) != 0.0f)
        TryCollaborativeAttack(hero);
}

namespace
{
bool IsPickingUp(BrPlayer* hero)
{
    // The pending state counts too, so a pick-up that was requested but not yet entered already
    // blocks the joint attack.
    NoxTStateMachine<NoxGameAsset>* machine = hero->GetStateMachine();
    return dynamic_cast<BrCharacterStatePickUp*>(machine->GetCurrentState()) != nullptr ||
           dynamic_cast<BrCharacterStatePickUp*>(machine->GetPendingState()) != nullptr;
}
} // namespace

void BrCharacterStateIdle::TryCollaborativeAttack(BrPlayer* hero)
{
    BrPlayer* other = BrHeroMove::GetPartner(hero);
    if (other == nullptr)
        return;
    if (!(Distance(hero->GetPosition(), other->GetPosition()) < COLLAB_DISTANCE))
        return;
    // Both heroes must have a Y axis distance of exactly zero; being near each other is not
    // enough.
    if (hero->ComputeAxisDistance(other).GetY() != 0.0f)
        return;
    // Only opposite headings count; which hero faces which way is not looked at.
    if (FacesRight(hero) == FacesRight(other))
        return;
    if (hero->GetStarShowTime() > 0.0f || other->GetStarShowTime() > 0.0f)
        return;
    if (IsPickingUp(hero) || IsPickingUp(other))
        return;
    // The partner's window is tested, not the hero's own. If A presses first, B's time is 0 and A
    // gets COLLAB_WINDOW; when B then presses in time, A's is above 0 and both strike. A second
    // press by A merely restarts his own window.
    if (other->GetCollaborativeHitTime() > 0.0f)
    {
        hero->ActivateSpecialHit(HitSpecialCollab);
        other->ActivateSpecialHit(HitSpecialCollab);
    }
    else
    {
        hero->SetCollaborativeHitTime(COLLAB_WINDOW);
    }
}
