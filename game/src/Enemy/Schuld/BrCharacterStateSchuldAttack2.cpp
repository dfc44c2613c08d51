#include "BrCharacterStateSchuldAttack2.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSchuldNames.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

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
    state->ResetPlayerHits();
    state->FireFrame();
}

void EndAttack2AnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrCharacter* owner = static_cast<BrCharacterStateSchuldAttack2*>(data)->GetCharacter();
    RequestState(owner, new BrCharacterStateIdle(owner));
}
} // namespace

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
    owner->GetSteeringBehaviors()->AddSteeringBehavior(owner->GetStopBehavior());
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
    m_Fired = true;
    BrCharacter* owner = GetCharacter();
    const unsigned int frame = owner->GetSpriteAnimationPlayer()->GetCurrentFrameIndex();
    for (Window const& window : WINDOWS)
    {
        if (window.frame != frame)
            continue;
        owner->PlayBrSound(NoxUnicode(BrNames::Schuld::SOUND_SPRAY));
        BrWorld& world = owner->GetWorld();
        for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        {
            BrPlayer* hero = world.PlayerAt(i);
            if (hero == nullptr)
                continue;
            NoxVector3D direction = hero->GetPosition() - owner->GetPosition();
            direction.Normalize();
            if (window.low <= direction.GetX() && direction.GetX() <= window.high)
                SendHit(owner, hero, BrNames::MSG_HIT1);
        }
        return;
    }
}

void BrCharacterStateSchuldAttack2::Exit()
{
    BrCharacter* owner = GetCharacter();
    NoxSpriteAnimationPlayer* player = owner->GetSpriteAnimationPlayer();
    player->RemoveAnimationEndedCallback(SprayAnimation(), EndAttack2AnimCallBack, this);
    player->RemoveAnimationFrameStartedCallback(SprayAnimation(), FrameAttack2AnimCallBack, this);
    owner->GetSteeringBehaviors()->RemoveSteeringBehavior(owner->GetStopBehavior());
}
