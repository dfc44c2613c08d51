/*
 * Carries a leap attack through wind-up, take-off, flight, strike and landing. Animation callbacks
 * move it on: the end of the wind-up calls StartJump, flight frames note the striking sprite, and
 * the end of the landing calls EndJump. Update does the work in the air and also ends the jump
 * once she drops below the line she started from. m_StrikePending and m_StrikeShown carry the
 * strike from the callbacks to Update.
 */
#include "BrCharacterStateIvyJumpHit.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrIvyNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

namespace
{
// The animations during which the striking frame may show.
char const* const FLIGHT_ANIMATIONS[] = {BrNames::Ivy::ANIM_LEAP_TAKE_OFF, BrNames::Ivy::ANIM_LEAP_FLIGHT};
} // namespace

BrCharacterStateIvyJumpHit::BrCharacterStateIvyJumpHit(BrCharacter* owner)
    : BrCharacterStateLeap(owner, LAUNCH_SPEED, ANGLE_RIGHT, ANGLE_LEFT), m_TakeOffDue(false),
      m_StrikePending(false), m_StrikeShown(false)
{
}

BrCharacterStateIvyJumpHit::~BrCharacterStateIvyJumpHit() = default;

void BrCharacterStateIvyJumpHit::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* ivy = GetCharacter();
    StartLeap();
    PlayLeapAnimation(BrNames::Ivy::ANIM_LEAP_WIND_UP);
    ivy->PlayBrSound(NoxUnicode(BrNames::Ivy::SOUND_ATTACK));
    if (NoxSpriteAnimationPlayer* player = ivy->GetSpriteAnimationPlayer())
    {
        // The callbacks get this state as a raw pointer, so whatever is added here must be removed
        // in Exit with the same name, function and pointer.
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Ivy::ANIM_LEAP_WIND_UP), EndDemarreAnim, this);
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Ivy::ANIM_LEAP_LANDING), EndApresAnim, this);
        for (char const* name : FLIGHT_ANIMATIONS)
            player->AddAnimationFrameStartedCallback(NoxUnicode(name), FrameFlightAnim, this);
    }
    m_TakeOffDue = false;
    // Armed once per leap; Strike clears it.
    m_StrikePending = true;
    m_StrikeShown = false;
    m_Struck.clear();
}

void BrCharacterStateIvyJumpHit::Update(float dt)
{
    BrCharacterState::Update(dt);
    // Comes before the airborne test, so it also applies during the wind-up on the ground.
    KeepWithinTheView(dt);
    if (!IsAirborne())
        return;
    BrCharacter* ivy = GetCharacter();
    // StartJump runs inside a callback of the animation player, so it only sets the flag; the next
    // animation is started here, in the first airborne update.
    if (m_TakeOffDue)
    {
        const bool right = LeapsRight();
        ivy->PlaySpriteAnimation(NoxUnicode(BrNames::Ivy::ANIM_LEAP_TAKE_OFF), right, false,
                                 NoxUnicode(BrNames::Ivy::ANIM_LEAP_FLIGHT), right, false);
        m_TakeOffDue = false;
    }
    Fly();
    // m_StrikeShown catches a striking frame that came and went between two updates; the direct
    // look catches one that is showing now.
    if (m_StrikePending && (m_StrikeShown || ShowsStrikeFrame()))
        Strike();
    const float line = GetStartPosition().GetY();
    const float y = ivy->GetPosition().GetY();
    // With a start line at 50 and a LANDING_HEIGHT of 30, the landing animation is asked for below
    // 80 and the jump ends below 50.
    if (y < line + LANDING_HEIGHT)
    {
        NoxSpriteAnimationPlayer* player = ivy->GetSpriteAnimationPlayer();
        NoxSpriteAnimation* current = player != nullptr ? player->GetSpriteAnimation() : nullptr;
        // Asked for again in every frame of the window, it keeps running once it plays.
        if (current == nullptr || !(current->GetName() == NoxUnicode(BrNames::Ivy::ANIM_LEAP_LANDING)))
            PlayLeapAnimation(BrNames::Ivy::ANIM_LEAP_LANDING);
    }
    // The position alone can end the jump, even if the landing animation has not finished.
    if (y < line)
        EndJump();
}

// Recognises the frame by the name of its sprite, not by an index, so it works in both flight
// animations. Without a player, frame or sprite the answer is no.
bool BrCharacterStateIvyJumpHit::ShowsStrikeFrame() const
{
    NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer();
    NoxSpriteAnimationFrame* frame = player != nullptr ? player->GetCurrentFrame() : nullptr;
    return frame != nullptr && frame->GetSprite() != nullptr &&
           frame->GetSprite()->GetName() == NoxUnicode(BrNames::Ivy::SPRITE_STRIKE);
}

// Tests every player against the range of Hit1 and sends MSG_HIT1 to those within reach. One leap
// strikes at one moment only: the pending flag is cleared even when nobody was hit.
void BrCharacterStateIvyJumpHit::Strike()
{
    BrCharacter* ivy = GetCharacter();
    BrReach reach(ivy->GetHitRange(Hit1));
    reach.props = false;
    // The reach test works with the list that the loop below fills with the IDs of the heroes
    // struck.
    reach.struck = &m_Struck;
    BrWorld& world = ivy->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        if (hero == nullptr || !reach.Reaches(ivy, hero))
            continue;
        m_Struck.push_back(hero->GetID());
        world.Send(ivy, hero, BrNames::MSG_HIT1);
    }
    m_StrikePending = false;
}

void BrCharacterStateIvyJumpHit::Exit()
{
    if (NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Ivy::ANIM_LEAP_WIND_UP), EndDemarreAnim,
                                             this);
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Ivy::ANIM_LEAP_LANDING), EndApresAnim, this);
        for (char const* name : FLIGHT_ANIMATIONS)
            player->RemoveAnimationFrameStartedCallback(NoxUnicode(name), FrameFlightAnim, this);
    }
}

// Called at the end of the wind-up; until then Update stops at its airborne test.
void BrCharacterStateIvyJumpHit::StartJump()
{
    m_TakeOffDue = true;
    TakeOff();
}

void BrCharacterStateIvyJumpHit::EndJump()
{
    LandAndMoveOn();
}

void BrCharacterStateIvyJumpHit::PlayLeapAnimation(char const* name)
{
    GetCharacter()->PlaySpriteAnimation(NoxUnicode(name), LeapsRight(), false);
}

void BrCharacterStateIvyJumpHit::EndDemarreAnim(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateIvyJumpHit*>(state)->StartJump();
}

void BrCharacterStateIvyJumpHit::EndApresAnim(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateIvyJumpHit*>(state)->EndJump();
}

// Only notes the frame. The hit itself is left to Update, which sends it once she has been moved
// for that frame.
void BrCharacterStateIvyJumpHit::FrameFlightAnim(NoxSpriteAnimationPlayer*, void* state)
{
    auto* leap = static_cast<BrCharacterStateIvyJumpHit*>(state);
    if (leap->ShowsStrikeFrame())
        leap->m_StrikeShown = true;
}
