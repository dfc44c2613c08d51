#include "BrAIStateSheperdAttack.h"

#include "BrAIStateSheperdDecide.h"
#include "BrAIStateSheperdHurt.h"
#include "BrAIStateSheperdRun.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateHit1.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSheperd.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateSheperdAttack::BrAIStateSheperdAttack(BrEnemy* owner) : BrAIState(owner), m_Struck(false) {}

BrAIStateSheperdAttack::~BrAIStateSheperdAttack() = default;

void BrAIStateSheperdAttack::Enter()
{
    auto* sheperd = static_cast<BrSheperd*>(m_pOwner);
    BrSteeringBehaviorPursuitOffset* pursuit = sheperd->GetPursuitOffsetBehavior();
    sheperd->GetSteeringBehaviors()->AddSteeringBehavior(pursuit);
    pursuit->SetEvader(sheperd->ComputeClosestPlayer());
    pursuit->SetOffset(sheperd->GetHitRange(Hit1) - PURSUIT_INSIDE_REACH);
    sheperd->GetSpriteAnimationPlayer()->AddAnimationEndedCallback(NoxUnicode(BrNames::Sheperd::ANIM_HIT1),
                                                                   EndAnimCallBack, this);
    m_Struck = false;
}

void BrAIStateSheperdAttack::Update(float)
{
    auto* sheperd = static_cast<BrSheperd*>(m_pOwner);
    if (dynamic_cast<BrPlayer*>(sheperd->GetTargetPredated()) == nullptr)
    {
        sheperd->GetAIStateMachine()->ChangeState(new BrAIStateSheperdDecide(sheperd));
        return;
    }
    BrWorld& world = sheperd->GetWorld();
    if (m_Struck)
        return;
    const float reach = sheperd->GetHitRange(Hit1);
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        if (hero == nullptr)
            continue;
        NoxVector3D toHero = hero->GetPosition() - sheperd->GetPosition();
        const float distance = toHero.Normalize();
        if (hero->GetCurrentHitPoints() <= 0 || hero->GetGroundOffset() != 0.0f ||
            hero->ComputeAxisDistance(sheperd).GetY() != 0.0f || distance > reach || hero->GetInvincible())
            continue;
        // A change that already waits (his walk coming to rest) refuses the punch: he keeps closing in and
        // punches at a later frame.
        if (!sheperd->RequestCharacterState(new BrCharacterStateHit1(sheperd)))
            return;
        sheperd->GetSteeringBehaviors()->RemoveSteeringBehavior(sheperd->GetPursuitOffsetBehavior());
        sheperd->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        if (distance > 0.0f)
            sheperd->SetDirection(toHero);
        m_Struck = true;
        return;
    }
}

void BrAIStateSheperdAttack::Exit()
{
    auto* sheperd = static_cast<BrSheperd*>(m_pOwner);
    sheperd->GetSteeringBehaviors()->RemoveSteeringBehavior(sheperd->GetPursuitOffsetBehavior());
    sheperd->GetSpriteAnimationPlayer()->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Sheperd::ANIM_HIT1),
                                                                      EndAnimCallBack, this);
}

void BrAIStateSheperdAttack::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrEnemy* sheperd = static_cast<BrAIStateSheperdAttack*>(data)->m_pOwner;
    auto* punch = dynamic_cast<BrCharacterStateHit1*>(sheperd->GetStateMachine()->GetCurrentState());
    if (punch != nullptr && punch->GetHasHit())
        sheperd->GetAIStateMachine()->ChangeState(new BrAIStateSheperdHurt(sheperd));
    else
        sheperd->GetAIStateMachine()->ChangeState(new BrAIStateSheperdRun(sheperd));
}
