/*
 * Walks the fox to a place under the nearest chandelier and lets him drink there. Enter chooses
 * the spot and starts the walk, Update swaps the walk for the drink character state on arrival or
 * when the trip takes too long, and the end of the drink animation returns him to deciding. Exit
 * undoes the steering and the callback whichever stage he had reached.
 */
#include "BrAIStateTFoxDrink.h"

#include "BrAIStateTFoxDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateTFoxDrink.h"
#include "BrCharacterStateTFoxWalk.h"
#include "BrTFox.h"
#include "BrTFoxNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr int DRINK_WALK_PRIORITY = 5;
} // namespace

BrAIStateTFoxDrink::BrAIStateTFoxDrink(BrEnemy* owner)
    : BrAIState(owner), m_vSpot(0.0f, 0.0f, 0.0f), m_fTripTime(0.0f)
{
}

// A copy takes over only the base part; its spot and trip time start from zero and are filled in
// by Enter.
BrAIStateTFoxDrink::BrAIStateTFoxDrink(BrAIStateTFoxDrink const& other)
    : BrAIState(other), m_vSpot(0.0f, 0.0f, 0.0f), m_fTripTime(0.0f)
{
}

BrAIStateTFoxDrink& BrAIStateTFoxDrink::operator=(BrAIStateTFoxDrink const& other)
{
    // The spot and the trip time of this state are left as they were.
    BrAIState::operator=(other);
    return *this;
}

BrAIStateTFoxDrink::~BrAIStateTFoxDrink() = default;

void BrAIStateTFoxDrink::Enter()
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    // The thirst is reset on entry, so a drink that is interrupted still counts as taken.
    fox->ResetMustDrink();
    // With no chandelier left to drink under, he drinks where he stands.
    m_vSpot =
        fox->ComputeClosestLustre() != nullptr ? fox->ComputeClosestDrinkPosition() : fox->GetPosition();
    // Set again here so that the time limit covers this trip alone.
    m_fTripTime = 0.0f;
    fox->GetArriveBehavior()->SetTarget(m_vSpot);
    fox->AddSteering(fox->GetArriveBehavior());
    fox->RequestCharacterState(new BrCharacterStateTFoxWalk(fox, DRINK_WALK_PRIORITY));
    // Registered before the walk ends, so it is already in place when the drink animation starts.
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DRINK), EndDrinkCallBack, this);
}

void BrAIStateTFoxDrink::Update(float dt)
{
    auto* fox = static_cast<BrTFox*>(m_pOwner);
    m_fTripTime += dt;
    // Being within ARRIVAL_DISTANCE is enough; he need not hit the spot exactly.
    const bool there = (fox->GetPosition() - m_vSpot).Length() <= ARRIVAL_DISTANCE;
    // A walk that does not get there in time (a prop in the way) ends where he is.
    if (!there && m_fTripTime < TRIP_TIME_LIMIT)
        return;
    // Once he is drinking there is nothing left to start. Until that state is current, the request
    // below is repeated on each update.
    if (dynamic_cast<BrCharacterStateTFoxDrink*>(fox->GetStateMachine()->GetCurrentState()) != nullptr)
        return;
    // Dropping the behaviour alone would not clear the speed he already has.
    fox->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    fox->RemoveSteering(fox->GetArriveBehavior());
    fox->RequestCharacterState(new BrCharacterStateTFoxDrink(fox));
}

void BrAIStateTFoxDrink::EndDrinkCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrEnemy* fox = static_cast<BrAIStateTFoxDrink*>(data)->m_pOwner;
    fox->RequestAIState(new BrAIStateTFoxDecide(fox));
}

void BrAIStateTFoxDrink::Exit()
{
    BrEnemy* fox = m_pOwner;
    // Needed for a walk cut short before arrival, where Update has not yet removed the behaviour.
    fox->RemoveSteering(static_cast<BrTFox*>(fox)->GetArriveBehavior());
    fox->RequestCharacterState(new BrCharacterStateIdle(fox));
    // The callback holds a pointer to this state, so it must not outlast it.
    if (NoxSpriteAnimationPlayer* player = fox->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::TFox::ANIM_DRINK), EndDrinkCallBack, this);
}
