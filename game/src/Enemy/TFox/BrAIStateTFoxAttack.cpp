#include "BrAIStateTFoxAttack.h"

#include "BrAIStateTFoxDecide.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit1.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrTFox.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr int STRIKE_PRIORITY = 5;
} // namespace

BrAIStateTFoxAttack::BrAIStateTFoxAttack(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateTFoxAttack::BrAIStateTFoxAttack(BrEnemy* owner, int priority) : BrAIState(owner, priority) {}

BrAIStateTFoxAttack::~BrAIStateTFoxAttack() = default;

void BrAIStateTFoxAttack::Enter()
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    BrSteeringBehaviorPursuitOffset* pursuit = fox->GetPursuitOffsetBehavior();
    pursuit->SetOffset(fox->GetHitRange(Hit1) - PURSUIT_OFFSET_MARGIN);
    pursuit->SetEvader(fox->ComputeClosestPlayer());
    fox->GetSteeringBehaviors()->AddSteeringBehavior(pursuit);
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_HIT1), EndHitCallBack, this);
    fox->ReduceMustDrink(BrTFox::ATTACK_DRINK_COST);
}

void BrAIStateTFoxAttack::Update(float)
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    if (dynamic_cast<BrPlayer*>(fox->GetTargetPredated()) == nullptr)
    {
        fox->RequestAIState(new BrAIStateTFoxDecide(fox));
        return;
    }
    if (dynamic_cast<BrCharacterStateHit1*>(fox->GetStateMachine()->GetCurrentState()) != nullptr)
        return;
    BrWorld& world = fox->GetWorld();
    const float reach = fox->GetHitRange(Hit1);
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr)
            continue;
        const NoxVector3D toPlayer = player->GetPosition() - fox->GetPosition();
        const float distance = toPlayer.Length();
        if (player->ComputeAxisDistance(fox).GetY() != 0.0f || !(distance < reach))
            continue;
        // A refused blow (a weightier change waits) leaves him closing in.
        if (!fox->RequestCharacterState(new BrCharacterStateHit1(fox, STRIKE_PRIORITY)))
            return;
        if (distance > 0.0f)
            fox->SetDirection(toPlayer / distance);
        fox->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        fox->GetSteeringBehaviors()->RemoveSteeringBehavior(fox->GetPursuitOffsetBehavior());
    }
}

void BrAIStateTFoxAttack::EndHitCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrEnemy* fox = static_cast<BrAIStateTFoxAttack*>(data)->m_pOwner;
    fox->RequestAIState(new BrAIStateTFoxDecide(fox));
}

void BrAIStateTFoxAttack::Exit()
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    fox->GetSteeringBehaviors()->RemoveSteeringBehavior(fox->GetPursuitOffsetBehavior());
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_HIT1), EndHitCallBack, this);
}
