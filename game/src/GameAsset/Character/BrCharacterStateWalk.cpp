/*
 * Animates a moving character, keeps it out of solid objects and returns it to idle when its
 * velocity is zero. The velocity is set elsewhere; this state reads it, picks a walking or running
 * pace from it and corrects the position. Characters that walk by pulls may pause for one update
 * before they count as standing, which keeps them from flickering between the two states. For
 * players it also drives scrolling and turns input into jumps, hits and weapon drops.
 */
#include "BrCharacterStateWalk.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCollisionZone.h"
#include "BrFreeFallZone.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrUnjumpableZone.h"
#include "BrWorld.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <vector>

using namespace BrCharacterStateHelpers;

BrCharacterStateWalk::BrCharacterStateWalk(BrCharacter* owner)
    : BrCharacterState(owner), m_Animation(BrNames::ANIM_WALK)
{
}

BrCharacterStateWalk::BrCharacterStateWalk(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority), m_Animation(BrNames::ANIM_WALK)
{
}

BrCharacterStateWalk::~BrCharacterStateWalk() = default;

void BrCharacterStateWalk::Enter()
{
    BrCharacterState::Enter();
    // From standing he walks because the engine moved him; the states that end in a walk (a blow, a jump)
    // held him in place.
    NoxTState<NoxGameAsset> const* before = CharacterOf(this)->GetStateMachine()->GetPreviousState();
    m_AtRest = dynamic_cast<BrCharacterStateIdle const*>(before) == nullptr;
}

void BrCharacterStateWalk::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    const float speedSquared = LengthSquared(character->GetVelocity());
    // For one who walks by pulls, the first update at zero speed is only noted and the second asks
    // for idle. For others this is true at once, so the first such update is enough.
    bool const atRestBefore = m_AtRest || !WalksByPulls(character);
    m_AtRest = speedSquared == 0.0f;
    if (m_AtRest)
    {
        if (atRestBefore)
            RequestState(character, new BrCharacterStateIdle(character));
        return;
    }

    auto* hero = KindCast<BrPlayer>(character);
    if (hero == nullptr || !hero->CanBackHit())
    {
        character->PlaySpriteAnimation(m_Animation.Get(character), FacesRight(character), false);
        // The animation is shared by every character of the type: the pace is set on this character's
        // own animation clock instead.
        NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
        NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr;
        if (animation != nullptr && animation->GetSpeed() > 0.0f)
        {
            // The scale turns the shared animation speed into the wanted frame time: a speed of
            // 0.2 with a frame time of 0.1 gives a scale of 2. The check above keeps a zero speed
            // from freezing the animation.
            const float frameTime = speedSquared < RUN_SPEED_SQUARED ? WALK_FRAME_TIME : RUN_FRAME_TIME;
            player->SetTimeScale(animation->GetSpeed() / frameTime);
        }
    }
    else
    {
        // Takes back this frame's step along X, so a hero ready to back hit does not slide
        // sideways; movement along Y is kept.
        NoxVector3D position = character->GetPosition();
        position.SetX(position.GetX() - character->GetVelocity().GetX() * dt);
        character->SetPosition(position);
    }

    if (character->GetCollisionBlock())
        PushOut(character);

    if (hero != nullptr)
        hero->ComputeScrolling(dt);
}

// Unlike the push in a jump, this one works along both X and Y, since a walker has no arc to keep
// to.
void BrCharacterStateWalk::PushOut(BrCharacter* character)
{
    BrCollisionZone* zone = character->GetPerspectiveCollisionZone();
    // Without a usable zone the search band shrinks to the character's own X.
    float minX = character->GetPosition().GetX();
    float maxX = minX;
    if (zone != nullptr && zone->GetPointCount() > 0)
    {
        minX = std::min(zone->ComputeLeftBoundary(), zone->ComputeRightBoundary());
        maxX = std::max(zone->ComputeLeftBoundary(), zone->ComputeRightBoundary());
    }
    // In the world's own list: nothing in the loop asks for it again.
    NoxGameAsset* const* candidate = nullptr;
    NoxGameAsset* const* end = nullptr;
    character->GetWorld().ListInBand(minX, maxX, candidate, end);
    for (; candidate != end; ++candidate)
    {
        auto* object = KindCast<BrGameAsset>(*candidate);
        if (object == nullptr || object == character)
            continue;
        // These zones mark where one cannot jump or where one falls in; they are no walls to a
        // walker.
        if ((object->GetKinds() & (KIND_UNJUMPABLE_ZONE | KIND_FREE_FALL_ZONE)) != 0)
            continue;
        if (!object->GetEnabled() || !object->GetCollisionBlock() || object->GetGroundOffset() != 0.0f)
            continue;
        NoxVector3D push;
        // Pushes are applied one after another, so an object later in the list is met from the
        // position already corrected.
        if (character->IsColliding(object, push))
            character->SetPosition(character->GetPosition() - push);
    }
}

void BrCharacterStateWalk::Exit()
{
    // The time scale belongs to the character's player, not to the walk animation, and would
    // otherwise change the pace of the next state's animation.
    if (NoxSpriteAnimationPlayer* player = CharacterOf(this)->GetSpriteAnimationPlayer())
        player->SetTimeScale(1.0f);
}

void BrCharacterStateWalk::HandleMessage(NoxMessage*) {}

void BrCharacterStateWalk::ProcessInputEvent(NoxInputEvent const& event)
{
    auto* hero = KindCast<BrPlayer>(CharacterOf(this));
    if (hero == nullptr)
        return;
    if (hero->GetWeaponID() == 0 && hero->TestControlMap(event, ACTION_JUMP) != 0.0f)
        hero->Jump();
    if (hero->TestControlMap(event, ACTION_HIT) != 0.0f)
        StartHeroHit(hero);
    // Dropping needs a weapon in hand, the use action in this event and the down action held at
    // the same time.
    if (hero->GetWeaponID() != 0 && hero->TestControlMap(event, ACTION_USE) != 0.0f &&
        hero->TestControlMap(ACTION_DOWN) > 0.0f)
        DropWeaponAtCentroid(hero);
}
