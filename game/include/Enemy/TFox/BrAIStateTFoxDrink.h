#pragma once

#include "BrAIState.h"
#include "NoxVector3D.h"

class NoxSpriteAnimationPlayer;

// The TFox walks under the nearest hanging chandelier and drinks there. With no chandelier left, or once
// the walk has lasted too long (a prop in the way), he drinks where he stands.
class BrAIStateTFoxDrink : public BrAIState
{
public:
    explicit BrAIStateTFoxDrink(BrEnemy* owner);
    BrAIStateTFoxDrink(BrAIStateTFoxDrink const& other);
    BrAIStateTFoxDrink& operator=(BrAIStateTFoxDrink const& other);
    ~BrAIStateTFoxDrink() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    NoxVector3D GetSpot() const { return m_vSpot; }

    static constexpr float ARRIVAL_DISTANCE = 15.0f; // world units
    static constexpr float TRIP_TIME_LIMIT = 6.0f;   // seconds

private:
    static void EndDrinkCallBack(NoxSpriteAnimationPlayer* player, void* data);

    NoxVector3D m_vSpot;
    float m_fTripTime; // seconds since the trip started
};
