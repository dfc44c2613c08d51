/*
 * Plays a burst as a start animation, one shot cycle for each shot and an end animation, and
 * leaves the shot itself to the derived state's FireShot. Enter sets the facing and hooks the
 * callbacks; FireIfDue fires once in a cycle, and PlayNextAnimimation counts the cycle off and
 * queues the end after the last one. When the end animation is over he asks for idle. The frame
 * callback and Update share m_Fired, so it does not matter which of them sees the shot frame
 * first.
 */
#include "BrCharacterStateSchuldBurst.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSpriteManager.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

using namespace BrCharacterStateHelpers;

namespace
{
constexpr unsigned int SHOT_FRAME = 1; // of each cycle of the shot animation

NoxUnicode const& ShotAnimation()
{
    static const NoxUnicode name(BrNames::Schuld::ANIM_SHOOT);
    return name;
}

NoxUnicode const& EndAnimation()
{
    static const NoxUnicode name(BrNames::Schuld::ANIM_SHOOT_END);
    return name;
}

void EndShotCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateSchuldBurst*>(data)->PlayNextAnimimation();
}

// Every frame a step passes is reported, so a long frame does not swallow a shot.
void FrameShotCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateSchuldBurst*>(data)->FireIfDue();
}

void EndBurstCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrSchuld* schuld = static_cast<BrCharacterStateSchuldBurst*>(data)->GetSchuld();
    schuld->RequestCharacterState(new BrCharacterStateIdle(schuld));
}
} // namespace

BrCharacterStateSchuldBurst::BrCharacterStateSchuldBurst(BrCharacter* owner, int shotCount)
    : BrCharacterState(owner), m_ShotCount(shotCount), m_ShotsLeft(shotCount), m_Fired(false)
{
}

BrCharacterStateSchuldBurst::~BrCharacterStateSchuldBurst() = default;

void BrCharacterStateSchuldBurst::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* owner = GetCharacter();
    // The derived state may turn him here, so this has to come before the facing is read for the
    // animations and the stored direction.
    TurnBeforeBurst();
    const bool right = FacesRight(owner);
    owner->SetLastHitDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    // Without shots the end animation still plays, because its ended callback is what takes him
    // back to idle.
    if (m_ShotCount < 1)
        owner->PlaySpriteAnimation(EndAnimation(), right, false);
    else
        owner->PlaySpriteAnimation(NoxUnicode(BrNames::Schuld::ANIM_SHOOT_START), right, false,
                                   ShotAnimation(), right, false);
    NoxSpriteAnimationPlayer* player = owner->GetSpriteAnimationPlayer();
    player->AddAnimationEndedCallback(ShotAnimation(), EndShotCallBack, this);
    player->AddAnimationEndedCallback(EndAnimation(), EndBurstCallBack, this);
    player->AddAnimationFrameStartedCallback(ShotAnimation(), FrameShotCallBack, this);
    GetSchuld()->AddSteering(owner->GetStopBehavior());
    m_Fired = false;
    // Counted down cycle by cycle, while m_ShotCount keeps the number asked for.
    m_ShotsLeft = m_ShotCount;
}

BrSchuld* BrCharacterStateSchuldBurst::GetSchuld() const
{
    return static_cast<BrSchuld*>(GetCharacter());
}

void BrCharacterStateSchuldBurst::Update(float dt)
{
    BrCharacterState::Update(dt);
    FireIfDue();
}

void BrCharacterStateSchuldBurst::FireIfDue()
{
    NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer();
    // The name is checked as well as the frame, since the start and end animations may also pass
    // this index and must not fire. A null animation is tested first because the name is read
    // through it.
    if (m_Fired || player->GetSpriteAnimation() == nullptr ||
        !(player->GetSpriteAnimation()->GetName() == ShotAnimation()) ||
        player->GetCurrentFrameIndex() != SHOT_FRAME)
        return;
    GetCharacter()->PlayBrSound(NoxUnicode(BrNames::Schuld::SOUND_SHOOT));
    // Stays set until the cycle ends, so later calls on the same frame neither sound nor fire
    // again.
    m_Fired = true;
    FireShot();
}

// Runs as a shot cycle ends. With 3 shots the count goes to 2 and 1, which leaves the animation as
// it is, then to 0, which queues the end animation.
void BrCharacterStateSchuldBurst::PlayNextAnimimation()
{
    m_Fired = false;
    --m_ShotsLeft;
    if (m_ShotsLeft >= 1)
        return;
    BrCharacter* owner = GetCharacter();
    NoxSpriteManager* sprites = owner->GetGameAssetManager()->GetApplication()->GetSpriteManager();
    if (sprites == nullptr)
        return;
    // The side comes from the direction stored in Enter, so the end animation does not depend on
    // where he faces by now.
    owner->GetSpriteAnimationPlayer()->SetNextSpriteAnimation(
        sprites->ImportSpriteAnimation(EndAnimation()), owner->GetLastHitDirection().GetX() > 0.0f, false);
}

void BrCharacterStateSchuldBurst::Exit()
{
    BrCharacter* owner = GetCharacter();
    NoxSpriteAnimationPlayer* player = owner->GetSpriteAnimationPlayer();
    player->RemoveAnimationEndedCallback(ShotAnimation(), EndShotCallBack, this);
    player->RemoveAnimationEndedCallback(EndAnimation(), EndBurstCallBack, this);
    player->RemoveAnimationFrameStartedCallback(ShotAnimation(), FrameShotCallBack, this);
    GetSchuld()->RemoveSteering(owner->GetStopBehavior());
}
