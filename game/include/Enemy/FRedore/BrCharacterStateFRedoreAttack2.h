#pragma once

#include "BrCharacterState.h"

#include <vector>

// FRedore's slide: the wind-up, then the slide itself, which knocks down each living hero on the ground
// on his line within 200 units, on either side, once per slide. The AI state moves him and ends it.
class BrCharacterStateFRedoreAttack2 final : public BrCharacterState
{
public:
    static constexpr float SLIDE_REACH = 200.0f; // world units, on either side

    explicit BrCharacterStateFRedoreAttack2(BrCharacter* owner);
    BrCharacterStateFRedoreAttack2(BrCharacter* owner, int priority);
    ~BrCharacterStateFRedoreAttack2() override;

    void Enter() override;
    void Update(float dt) override;
    // The slide's cry stops however the slide ends.
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    bool IsHeldByAI() const override { return true; }

    unsigned int GetStruckCount() const { return static_cast<unsigned int>(m_Struck.size()); }

private:
    std::vector<int> m_Struck; // identifiers of the heroes this slide struck
};
