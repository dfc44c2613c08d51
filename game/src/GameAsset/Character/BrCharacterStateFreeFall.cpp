/*
 * Drops a character from a given height under constant gravity. Each falling update works out the
 * distance fallen from the total fall time and takes it off both the ground offset and the Y
 * position. A fall that hits also strikes targets in reach on the way down and goes idle when its
 * landing animation ends; a plain fall goes idle directly. Enter may take over the progress of the
 * fall it replaces, so start, height, time and struck IDs must move together.
 */
#include "BrCharacterStateFreeFall.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrReach.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxTStateMachine.h"

#include <algorithm>

using namespace BrCharacterStateHelpers;

BrCharacterStateFreeFall::BrCharacterStateFreeFall(BrCharacter* character, int priority, float height,
                                                   bool hitOnFall)
    : BrCharacterState(character, priority), m_HitOnFall(hitOnFall), m_FallHeight(height), m_TimeBefore(0.0f),
      m_HasLanded(false)
{
}

BrCharacterStateFreeFall::BrCharacterStateFreeFall(BrCharacter* character, float height, bool hitOnFall)
    : BrCharacterStateFreeFall(character, 0, height, hitOnFall)
{
}

BrCharacterStateFreeFall::~BrCharacterStateFreeFall() = default;

bool BrCharacterStateFreeFall::IsFallingHit() const
{
    // Both the flag and a positive power are needed, so a fall asked to hit strikes nothing at
    // power 0.
    return m_HitOnFall && CharacterOf(this)->GetHitPower(HitFall) > 0;
}

float BrCharacterStateFreeFall::GetFallTime() const
{
    // A fall taken over after 0.4 that has since run 0.1 counts as 0.5, which keeps the gravity
    // curve unbroken.
    return m_TimeBefore + GetTimeInState();
}

void BrCharacterStateFreeFall::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    // A pit that still meets the falling character asks for the fall again and again; the fall goes on
    // from where it is instead of starting over, so that it ends.
    auto* previous =
        dynamic_cast<BrCharacterStateFreeFall*>(character->GetStateMachine()->GetPreviousState());
    if (previous != nullptr && previous != this && !previous->m_HasLanded &&
        character->GetGroundOffset() > 0.0f)
    {
        m_StartPosition = previous->m_StartPosition;
        m_FallHeight = previous->m_FallHeight;
        m_TimeBefore = previous->GetFallTime();
        // Without this list, targets already struck would count as new ones in the state that
        // takes over.
        m_HitCharacters = previous->m_HitCharacters;
    }
    else
    {
        m_StartPosition = character->GetPosition();
        character->SetGroundOffset(m_FallHeight);
    }
    if (IsFallingHit())
    {
        character->PlaySpriteAnimation(character->GetType() + BrNames::ANIM_FREE_FALL_HIT,
                                       FacesRight(character), false);
        // The callback waits for the landing animation, not the falling one, so the end of the
        // falling one does not lead to idle.
        if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
            player->AddAnimationEndedCallback(character->GetType() + BrNames::ANIM_FREE_FALL_LANDING,
                                              &BrCharacterStateFreeFall::EndAnimCallBack, this);
    }
}

void BrCharacterStateFreeFall::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    // Tested before this update's fall step: the landing shows one update after the ground is reached.
    if (character->GetGroundOffset() <= 0.0f)
    {
        m_HasLanded = true;
        // The last step can overshoot: 3 left and 5 more fallen gives -2, which is cleared here.
        character->SetGroundOffset(0.0f);
        if (IsFallingHit())
            character->PlaySpriteAnimation(character->GetType() + BrNames::ANIM_FREE_FALL_LANDING,
                                           FacesRight(character), false);
        else
            RequestState(character, new BrCharacterStateIdle(character));
        return;
    }
    const float t = GetFallTime();
    const float fallen = 0.5f * BrGameConstants::GRAVITY * t * t;
    // With height 100, start Y 300 and 30 fallen, the offset is 70 and Y is 270.
    character->SetGroundOffset(m_FallHeight - fallen);
    NoxVector3D position = character->GetPosition();
    position.SetY(m_StartPosition.GetY() - fallen);
    character->SetPosition(position);
    if (IsFallingHit())
        StrikeNearby();
}

void BrCharacterStateFreeFall::StrikeNearby()
{
    BrCharacter* faller = CharacterOf(this);
    BrReach reach(faller->GetHitRange(HitFall));
    reach.side = BrReach::Side::Any;
    reach.spareHeroes = false;
    reach.props = false;
    reach.struck = &m_HitCharacters;
    std::vector<NoxGameAsset*> targets;
    reach.Collect(faller, targets);
    for (NoxGameAsset* target : targets)
    {
        SendHit(faller, target, BrNames::MSG_HIT_FALL);
        // The reach is given a pointer to this list, so IDs added now are there for the next
        // update's query.
        m_HitCharacters.push_back(target->GetID());
    }
}

void BrCharacterStateFreeFall::Exit()
{
    // The callback holds a raw pointer to this state, so it has to go before the state does.
    BrCharacter* character = CharacterOf(this);
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(character->GetType() + BrNames::ANIM_FREE_FALL_LANDING,
                                             &BrCharacterStateFreeFall::EndAnimCallBack, this);
}

void BrCharacterStateFreeFall::HandleMessage(NoxMessage*) {}

void BrCharacterStateFreeFall::ProcessInputEvent(NoxInputEvent const&) {}

void BrCharacterStateFreeFall::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    auto* fall = static_cast<BrCharacterStateFreeFall*>(state);
    BrCharacter* character = CharacterOf(fall);
    RequestState(character, new BrCharacterStateIdle(character));
}
