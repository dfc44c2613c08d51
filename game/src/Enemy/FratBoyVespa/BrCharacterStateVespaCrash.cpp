/*
 * Plays out the scooter's crash from the blow to the knock-out. Enter shows the crash flashes,
 * brakes the scooter, puts its AI back to idle and throws off the rider as a separate FratBoy.
 * Update lets it slide until it is slow enough, then hides it, sets off smoke and explosion and
 * requests the KO state. The braking behaviour belongs to this state, so Exit must take it out of
 * the steering set.
 */
#include "BrCharacterStateVespaCrash.h"

#include "BrAIStateFratboyVespaIdle.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateKO.h"
#include "BrEnemyDesc.h"
#include "BrFratBoy.h"
#include "BrFratBoyNames.h"
#include "BrFratBoyVespa.h"
#include "BrFratBoyVespaNames.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

BrCharacterStateVespaCrash::BrCharacterStateVespaCrash(BrCharacter* owner)
    : BrCharacterState(owner, 0), m_Stopped(false)
{
}

BrCharacterStateVespaCrash::BrCharacterStateVespaCrash(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority), m_Stopped(false)
{
}

BrCharacterStateVespaCrash::~BrCharacterStateVespaCrash() = default;

BrFratBoyVespa* BrCharacterStateVespaCrash::GetVespa() const
{
    return static_cast<BrFratBoyVespa*>(GetCharacter());
}

void BrCharacterStateVespaCrash::Enter()
{
    BrCharacterState::Enter();
    BrFratBoyVespa* vespa = GetVespa();
    vespa->PlayCrashFX(true);
    vespa->PlaySpriteAnimation(vespa->GetType() + NoxUnicode(BrNames::ANIM_FALL),
                               vespa->GetDirection().GetX() > 0.0f, false);
    // Entering the same state object again reuses the behaviour already made.
    if (!m_pStop)
    {
        m_pStop = std::make_unique<NoxSteeringBehaviorStop>();
        m_pStop->SetStopDeceleration(BRAKING);
    }
    vespa->AddSteering(m_pStop.get());
    // Leaving the attack state removes the charge steering, which would otherwise push against the
    // brake. The idle state does not attack again until the character state is idle.
    vespa->RequestAIState(new BrAIStateFratboyVespaIdle(vespa));
    vespa->StopBrSound(NoxUnicode(BrNames::FratBoyVespa::SND_ENGINE));
    vespa->PlayBrSound(NoxUnicode(BrNames::FratBoyVespa::SND_EXPLOSION));
    // TakeRider answers true once after each Create, so a scooter hit again during its crash does
    // not throw off a second rider.
    if (vespa->TakeRider())
        ReleaseRider();
    vespa->SetIsScriptPuppet(true);
    m_Stopped = false;
}

void BrCharacterStateVespaCrash::ReleaseRider()
{
    BrFratBoyVespa* vespa = GetVespa();
    NoxGameAssetManager* manager = vespa->GetGameAssetManager();
    if (manager == nullptr)
        return;
    // The rider takes place, scale, rotation, depth and scrolling from the scooter, so he appears
    // exactly where it was hit.
    BrEnemyDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = BrNames::FratBoy::TYPE;
    desc.m_Position = vespa->GetPosition();
    desc.m_Scale = vespa->GetScale();
    desc.m_Rotation = vespa->GetRotation();
    desc.m_Depth = vespa->GetDepth();
    desc.m_IsScrolling = false;
    desc.m_HScrollingSpeedCoef = vespa->GetHScrollingSpeedCoef();
    desc.m_VScrollingSpeedCoef = vespa->GetVScrollingSpeedCoef();
    desc.m_iAIMode = 0;
    // A fresh identifier, past every one in use.
    auto* rider = manager->CreateGameAsset<BrFratBoy, BrEnemyDesc>(&desc, true);
    vespa->GetWorld().AddObject(rider);
    rider->SetDirection(vespa->GetDirection());
    rider->SetCurrentHitPoints(RIDER_HIT_POINTS);
    // He enters the game already falling, with hit points of his own in place of those from his
    // creation.
    rider->RequestCharacterState(new BrCharacterStateFall(rider, RIDER_FALL_PRIORITY, false, false));
}

// Pushes the sliding scooter out of blocking objects. It returns at once while the scooter itself
// does not block, which is how its Create leaves it.
void BrCharacterStateVespaCrash::KeepOutOfProps()
{
    BrFratBoyVespa* vespa = GetVespa();
    if (!vespa->GetCollisionBlock())
        return;
    BrWorld& world = vespa->GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* other = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
        NoxVector3D push;
        // IsColliding fills push, which is subtracted: at x 50 a push of 5 moves the scooter to
        // 45. The next object is tested against the corrected position.
        if (other != nullptr && other != vespa && other->GetCollisionBlock() &&
            vespa->IsColliding(other, push))
            vespa->SetPosition(vespa->GetPosition() - push);
    }
}

void BrCharacterStateVespaCrash::Update(float dt)
{
    BrCharacterState::Update(dt);
    KeepOutOfProps();
    BrFratBoyVespa* vespa = GetVespa();
    // A speed equal to the minimum already counts as stopped. The flag keeps the effects and the
    // KO request from being repeated if this state is updated again before the change.
    if (m_Stopped || vespa->GetVelocity().Length() > vespa->GetMinSpeed())
        return;
    m_Stopped = true;
    vespa->SetRender(false, true);
    vespa->PlayCrashFX(false);
    vespa->PlaySmoke();
    vespa->PlayExplosion();
    vespa->RequestCharacterState(new BrCharacterStateKO(vespa));
}

void BrCharacterStateVespaCrash::Exit()
{
    // Without Enter there is no behaviour to remove.
    if (m_pStop)
        GetVespa()->RemoveSteering(m_pStop.get());
}
