/*
 * A spray that sweeps round him while one animation plays, hitting players by their direction from
 * him instead of by distance. Enter starts the animation and hooks its frames; FireFrame looks the
 * current frame up in the table of windows and hits the players whose direction lies in that
 * window. Frame callbacks and Update both lead to FireFrame, and m_Fired keeps them from firing
 * the same frame twice. The end of the animation asks for idle, and Exit undoes what Enter hooked
 * up.
 */
#include "BrCharacterStateSchuldAttack2.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

#include <limits>

using namespace BrCharacterStateHelpers;

namespace
{
constexpr float DIAGONAL = 0.3f; // cosine bounds of the windows
constexpr float SIDE = 0.98f;

NoxUnicode const& SprayAnimation()
{
    static const NoxUnicode name(BrNames::Schuld::ANIM_SPRAY);
    return name;
}

void FrameAttack2AnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    // Every frame a step passes is reported: each is looked at, however long the step.
    auto* state = static_cast<BrCharacterStateSchuldAttack2*>(data);
    // Called before FireFrame, which does nothing while m_Fired is set.
    state->ResetPlayerHits();
    state->FireFrame();
}

void EndAttack2AnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* schuld = static_cast<BrSchuld*>(static_cast<BrCharacterStateSchuldAttack2*>(data)->GetCharacter());
    schuld->RequestCharacterState(new BrCharacterStateIdle(schuld));
}
} // namespace

// The x part of the direction goes from right through the middle to left and back again. A hero 3
// to the right and 4 away on another axis has 0.6 and is hit on frames 2 and 21; at 3 to the left
// it is -0.6, frames 10 and 13. Straight to the side gives 1 or -1, beyond SIDE, so no window
// takes him.
BrCharacterStateSchuldAttack2::Window const BrCharacterStateSchuldAttack2::WINDOWS[WINDOW_COUNT] = {
    {2, DIAGONAL, SIDE},    {6, -DIAGONAL, DIAGONAL},  {10, -SIDE, -DIAGONAL},
    {13, -SIDE, -DIAGONAL}, {17, -DIAGONAL, DIAGONAL}, {21, DIAGONAL, SIDE},
};

BrCharacterStateSchuldAttack2::BrCharacterStateSchuldAttack2(BrCharacter* owner)
    : BrCharacterState(owner), m_Fired(false)
{
}

BrCharacterStateSchuldAttack2::~BrCharacterStateSchuldAttack2() = default;

void BrCharacterStateSchuldAttack2::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* owner = GetCharacter();
    owner->PlaySpriteAnimation(SprayAnimation(), false, false);
    NoxSpriteAnimationPlayer* player = owner->GetSpriteAnimationPlayer();
    player->AddAnimationEndedCallback(SprayAnimation(), EndAttack2AnimCallBack, this);
    player->AddAnimationFrameStartedCallback(SprayAnimation(), FrameAttack2AnimCallBack, this);
    static_cast<BrSchuld*>(owner)->AddSteering(owner->GetStopBehavior());
    m_Fired = false;
}

void BrCharacterStateSchuldAttack2::Update(float dt)
{
    BrCharacterState::Update(dt);
    FireFrame();
}

void BrCharacterStateSchuldAttack2::FireFrame()
{
    if (m_Fired)
        return;
    // Set before the lookup, so a frame without a window uses it up too.
    m_Fired = true;
    auto* schuld = static_cast<BrSchuld*>(GetCharacter());
    const unsigned int frame = schuld->GetSpriteAnimationPlayer()->GetCurrentFrameIndex();
    for (Window const& window : WINDOWS)
    {
        if (window.frame != frame)
            continue;
        schuld->PlayBrSound(NoxUnicode(BrNames::Schuld::SOUND_SPRAY));
        // Distance does not count here; the window's bounds alone pick among the players returned.
        const BrReach anywhere = BrSchuld::ShotReach(std::numeric_limits<float>::infinity());
        for (BrPlayer* hero : BrEnemyRoster::PlayersInReach(schuld, anywhere))
        {
            NoxVector3D direction = hero->GetPosition() - schuld->GetPosition();
            direction.Normalize();
            if (window.low <= direction.GetX() && direction.GetX() <= window.high)
                SendHit(schuld, hero, BrNames::MSG_HIT1);
        }
        return;
    }
}

void BrCharacterStateSchuldAttack2::Exit()
{
    BrCharacter* owner = GetCharacter();
    NoxSpriteAnimationPlayer* player = owner->GetSpriteAnimationPlayer();
    // These must match Enter's name, function and pointer, or the player could still call a state
    // he has left.
    player->RemoveAnimationEndedCallback(SprayAnimation(), EndAttack2AnimCallBack, this);
    player->RemoveAnimationFrameStartedCallback(SprayAnimation(), FrameAttack2AnimCallBack, this);
    static_cast<BrSchuld*>(owner)->RemoveSteering(owner->GetStopBehavior());
}
