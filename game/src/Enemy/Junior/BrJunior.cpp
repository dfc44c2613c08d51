/*
 * Defines Junior, whose conduct depends on the FratBoys: with one in play he evades, and without
 * one he panics and can be grabbed. He owns the steering behaviours that his AI states attach, and
 * the waiting time between special hits. Messages go to BrEnemy first, then through a sender test
 * and a shield test, before they count as hits against JuniorHits::Rows.
 */
#include "BrJunior.h"

#include "BrAIStateIdle.h"
#include "BrAIStateJuniorEvade.h"
#include "BrAIStateJuniorPanic.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJuniorHein.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrJuniorDesc.h"
#include "BrJuniorNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrSteeringBehaviorPursuitBack.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxTStateMachine.h"

#include <vector>

namespace JuniorHits
{
std::vector<BrEnemyHitRow> const& Rows()
{
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const std::vector<BrEnemyHitRow> rows = BrEnemyHitReception::BossRows();
    return rows;
}
} // namespace JuniorHits

BrJunior::BrJunior() : m_SpecialHitWaitTime(0.0f) {}

BrJunior::~BrJunior()
{
    // The set must not keep the behaviours that go with this object.
    RemoveSteering(m_pEvade.get());
    RemoveSteering(m_pPursuitBack.get());
    RemoveSteering(m_pArrive.get());
}

void BrJunior::Create(BrJuniorDesc* desc)
{
    // The cast selects the overload for BrEnemyDesc; without it this method would call itself for
    // ever.
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrJunior::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    if (!m_pEvade)
        m_pEvade = std::make_unique<BrSteeringBehaviorEvade>();
    if (!m_pPursuitBack)
        m_pPursuitBack = std::make_unique<BrSteeringBehaviorPursuitBack>();
    if (!m_pArrive)
        m_pArrive = std::make_unique<NoxSteeringBehaviorArrive>();
    // Every hero in the game is a pursuer, also one who joins after Junior came.
    m_pEvade->SetPursuedByPlayers(true);
    RequestAIState(new BrAIStateIdle(this));
    m_SpecialHitWaitTime = 0.0f;
    SetVanishOnDeath(false);
}

void BrJunior::Update(float dt)
{
    BrEnemy::Update(dt);
    // The time may end a little below zero: 0.01 less a dt of 0.016 leaves -0.006, and the test
    // above then stops the count.
    if (m_SpecialHitWaitTime > 0.0f)
        m_SpecialHitWaitTime -= dt;
}

bool BrJunior::IsGrabbable() const
{
    return dynamic_cast<BrCharacterStateJuniorHein*>(GetStateMachine()->GetCurrentState()) != nullptr;
}

// Goes by the AI state and not by the number of FratBoys, so he is open to hits while he makes his
// special attack.
bool BrJunior::NeedsShielding() const
{
    return dynamic_cast<BrAIStateJuniorEvade*>(GetAIStateMachine()->GetCurrentState()) != nullptr;
}

// The same test that sends him from evading to panic also chooses his state here, so the two
// agree.
BrAIState* BrJunior::CreateDecideState()
{
    if (HasFratBoyInPlay())
        return new BrAIStateJuniorEvade(this);
    return new BrAIStateJuniorPanic(this);
}

bool BrJunior::IsFratBoy(NoxGameAsset const* asset)
{
    // Anything but a BrEnemy is turned down first; the static_cast in HasFratBoyInPlay depends on
    // it.
    if (KindCast<BrEnemy>(asset) == nullptr)
        return false;
    for (char const* type : BrNames::Junior::FRATBOY_TYPES)
        if (asset->GetType() == type)
            return true;
    return false;
}

bool BrJunior::HasFratBoyInPlay() const
{
    std::vector<NoxGameAsset*> const& fratBoys = GetWorld().Selected(IsFratBoy);
    for (NoxGameAsset* object : fratBoys)
        if (BrEnemyRoster::IsInPlay(static_cast<BrEnemy*>(object)))
            return true;
    return false;
}

// A holder counts only if he is a FratBoy and in play; other enemies holding a hero do not set off
// the special attack.
BrEnemy* BrJunior::FindFratBoyHoldingHero() const
{
    return BrEnemyRoster::FindHolder(this, [](BrEnemy const* holder)
                                     { return IsFratBoy(holder) && BrEnemyRoster::IsInPlay(holder); });
}

void BrJunior::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    // From here on only messages sent by a player matter, and only while Junior is enabled; the
    // base class has already seen all of them.
    if (!GetEnabled() || dynamic_cast<BrPlayer*>(message->GetSender()) == nullptr)
        return;
    // While FratBoys fight for him, the heroes cannot touch him.
    if (NeedsShielding())
        return;
    // The end of a grab combo frees him to idle if he is still held. It never goes on to the hit
    // handling, whatever his state.
    if (message->GetMessage() == BrNames::MSG_GRAB_COMBO_FINISH)
    {
        if (dynamic_cast<BrCharacterStateEnemyGrabbed*>(GetStateMachine()->GetCurrentState()) != nullptr)
            GetStateMachine()->ChangeState(new BrCharacterStateIdle(this));
        return;
    }
    BrEnemyRoster::HandleHit(this, message, JuniorHits::Rows());
}
