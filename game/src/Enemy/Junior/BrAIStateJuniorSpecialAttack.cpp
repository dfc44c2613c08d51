/*
 * Sends Junior after a FratBoy who holds a hero, to strike that hero. Pursuit steering brings him
 * near; close enough and in line, he stops and BrCharacterStateJuniorSpecial takes over, whose
 * animation end leads back to BrAIStateJuniorEvade. If the hero gets free, the attack is dropped
 * at once.
 */
#include "BrAIStateJuniorSpecialAttack.h"

#include "BrAIStateJuniorEvade.h"
#include "BrCharacterStateJuniorSpecial.h"
#include "BrEnemyRoster.h"
#include "BrJunior.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitBack.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxTStateMachine.h"

BrAIStateJuniorSpecialAttack::BrAIStateJuniorSpecialAttack(BrEnemy* junior, BrEnemy* fratBoy)
    : BrAIState(junior), m_FratBoy(fratBoy)
{
}

BrAIStateJuniorSpecialAttack::~BrAIStateJuniorSpecialAttack() = default;

BrEnemy* BrAIStateJuniorSpecialAttack::GetFratBoy() const
{
    return m_FratBoy.GetAs<BrEnemy>();
}

void BrAIStateJuniorSpecialAttack::Enter()
{
    auto* junior = static_cast<BrJunior*>(m_pOwner);
    junior->GetPursuitBackBehavior()->SetEvader(GetFratBoy());
    junior->AddSteering(junior->GetPursuitBackBehavior());
}

void BrAIStateJuniorSpecialAttack::Update(float)
{
    auto* junior = static_cast<BrJunior*>(m_pOwner);
    BrEnemy* fratBoy = GetFratBoy();
    BrPlayer* held = fratBoy != nullptr ? fratBoy->GetGrabbedPlayer() : nullptr;
    // The FratBoy let go (or is gone): nobody to strike.
    if (held == nullptr)
    {
        junior->RequestAIState(new BrAIStateJuniorEvade(junior));
        return;
    }
    if (BrEnemyRoster::DistanceTo(junior, fratBoy) > STRIKE_DISTANCE)
        return;
    // The strike is already running: a second request would start it over.
    if (dynamic_cast<BrCharacterStateJuniorSpecial*>(junior->GetStateMachine()->GetCurrentState()) != nullptr)
        return;
    if (!BrEnemyRoster::InLine(junior, fratBoy))
        return;
    // Pursuit is swapped for stop so that he stands still during the strike.
    junior->RemoveSteering(junior->GetPursuitBackBehavior());
    junior->AddSteering(junior->GetStopBehavior());
    junior->RequestCharacterState(new BrCharacterStateJuniorSpecial(junior, held));
}

void BrAIStateJuniorSpecialAttack::Exit()
{
    auto* junior = static_cast<BrJunior*>(m_pOwner);
    // Both are removed because the state can end before the swap or after it.
    junior->RemoveSteering(junior->GetPursuitBackBehavior());
    junior->RemoveSteering(junior->GetStopBehavior());
}
