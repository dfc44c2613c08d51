/*
 * Carries a character along a ballistic arc from a fixed start point until it sinks below its
 * starting line, then asks for idle or walk. The height comes from the time spent in the state,
 * while sideways collisions shift X alone. The static helpers do the flying, pushing and landing,
 * so that the jumping hit can continue the same arc. A player's hit input passes this jump on to
 * that state.
 */
#include "BrCharacterStateJump.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJumpingHit.h"
#include "BrCharacterStateWalk.h"
#include "BrCollisionZone.h"
#include "BrFreeFallZone.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace BrCharacterStateHelpers;

namespace
{
constexpr float HALF_PI = 1.5707964f;
}

BrCharacterStateJump::BrCharacterStateJump(BrCharacter* character, NoxVector3D const& start, float speed,
                                           float angle)
    : BrCharacterState(character), m_StartPosition(start), m_Speed(speed), m_Angle(angle)
{
}

BrCharacterStateJump::~BrCharacterStateJump() = default;

void BrCharacterStateJump::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    // Angles below a quarter turn lead to the right: BrCharacter::Jump gives 45 degrees for a
    // heading of X = 1, 90 for X = 0 and 135 for X = -1.
    const bool mirror = m_Angle < HALF_PI;
    character->PlaySpriteAnimation(character->GetType() + BrNames::ANIM_JUMP_START, mirror, false,
                                   character->GetType() + BrNames::ANIM_JUMP_FLIGHT, mirror, false);
    character->PlayBrSound(BrNames::SOUND_JUMP);
}

// The upward part of the launch speed minus the fall under gravity. Computed from the whole time
// rather than added up per frame, so the arc does not depend on the frame rate.
float BrCharacterStateJump::HeightAt(float speed, float angle, float t)
{
    return std::sin(angle) * speed * t - t * t * BrGameConstants::GRAVITY * 0.5f;
}

// Ground offset and Y must change together: the offset tells other code that he is in the air, and
// the shadow uses it to stay on the ground.
void BrCharacterStateJump::Fly(BrCharacter* character, NoxVector3D const& start, float height)
{
    character->SetGroundOffset(height);
    NoxVector3D position = character->GetPosition();
    position.SetY(start.GetY() + height);
    character->SetPosition(position);
}

bool BrCharacterStateJump::LandIfBelow(BrCharacter* character, NoxVector3D const& start)
{
    // Strictly below, so the first update at height 0 does not count as a landing.
    if (!(character->GetPosition().GetY() < start.GetY()))
        return false;
    PutOnGroundLine(character, start.GetY());
    // The heading, not the velocity, chooses the next state; a character without one lands
    // standing.
    const NoxVector3D heading = character->GetDirection();
    if (heading.GetX() == 0.0f && heading.GetY() == 0.0f)
        RequestState(character, new BrCharacterStateIdle(character));
    else
        RequestState(character, new BrCharacterStateWalk(character));
    return true;
}

// Corrects X only. Y belongs to the arc and is written anew by Fly on the next update, so a push
// along it would be lost.
void BrCharacterStateJump::PushOut(BrCharacter* character)
{
    if (!character->GetCollisionBlock())
        return;
    BrCollisionZone* zone = character->GetPerspectiveCollisionZone();
    if (zone == nullptr)
        return;
    // A zone without points leaves a band of no width at the character's own X.
    float minX = character->GetPosition().GetX();
    float maxX = minX;
    if (zone->GetPointCount() > 0)
    {
        minX = std::min(zone->ComputeLeftBoundary(), zone->ComputeRightBoundary());
        maxX = std::max(zone->ComputeLeftBoundary(), zone->ComputeRightBoundary());
    }
    std::vector<NoxGameAsset*> candidates;
    CollectWorldChildren(character, minX, maxX, candidates);
    for (NoxGameAsset* child : candidates)
    {
        auto* object = dynamic_cast<BrGameAsset*>(child);
        // Disabled, non-blocking and airborne objects do not stop a jump, and neither do free-fall
        // zones.
        if (object == nullptr || object == character || !object->GetEnabled() ||
            !object->GetCollisionBlock() || object->GetGroundOffset() != 0.0f ||
            dynamic_cast<BrFreeFallZone*>(object) != nullptr)
            continue;
        BrCollisionZone* other = object->GetPerspectiveCollisionZone();
        NoxVector3D push;
        if (other == nullptr || !zone->IsColliding(other, push))
            continue;
        NoxVector3D position = character->GetPosition();
        position.SetX(position.GetX() - push.GetX());
        character->SetPosition(position);
    }
}

void BrCharacterStateJump::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    character->PlaySpriteAnimation(character->GetType() + BrNames::ANIM_JUMP_FLIGHT, FacesRight(character),
                                   false);
    Fly(character, m_StartPosition, HeightAt(m_Speed, m_Angle, GetTimeInState()));
    PushOut(character);
    if (auto* hero = dynamic_cast<BrPlayer*>(character))
        hero->ComputeScrolling(dt);
    // Comes last, since landing puts the character back on the ground line that Fly has just moved
    // it off.
    LandIfBelow(character, m_StartPosition);
}

void BrCharacterStateJump::Exit() {}

// The ground line stays at the starting Y for the whole flight, whatever the current height.
bool BrCharacterStateJump::GetGroundLine(float& y) const
{
    y = m_StartPosition.GetY();
    return true;
}

void BrCharacterStateJump::HandleMessage(NoxMessage*) {}

void BrCharacterStateJump::ProcessInputEvent(NoxInputEvent const& event)
{
    auto* hero = dynamic_cast<BrPlayer*>(CharacterOf(this));
    if (hero != nullptr && hero->TestControlMap(event, ACTION_HIT) != 0.0f)
        RequestState(hero, new BrCharacterStateJumpingHit(hero, this));
}
