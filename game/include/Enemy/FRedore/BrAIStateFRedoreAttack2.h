#pragma once

#include "BrAIState.h"

class BrFRedore;
class NoxSpriteAnimationPlayer;

// FRedore's slide: he closes in on the hunted hero to just inside his second reach, winds up creeping
// towards the first hero the slide may strike, then slides along that heading for a fixed count; then he
// stands and decides again. Losing the hunted hero stands him up and ends the attack.
class BrAIStateFRedoreAttack2 final : public BrAIState
{
public:
    static constexpr float PURSUIT_INSIDE_REACH = 10.0f; // world units short of the second reach
    static constexpr float WIND_UP_SPEED = 300.0f;       // world units per second
    static constexpr float SLIDE_SPEED = 450.0f;         // world units per second
    static constexpr float SLIDE_COUNT_RATE = 350.0f;    // counted per second against the second reach

    explicit BrAIStateFRedoreAttack2(BrEnemy* owner);
    BrAIStateFRedoreAttack2(BrAIStateFRedoreAttack2 const&) = delete;
    BrAIStateFRedoreAttack2& operator=(BrAIStateFRedoreAttack2 const&) = delete;
    ~BrAIStateFRedoreAttack2() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The wind-up is over: the slide proper starts.
    void StartSlide() { m_Sliding = true; }
    bool GetStarted() const { return m_Started; }
    bool GetSliding() const { return m_Sliding; }
    float GetSlideCounter() const { return m_SlideCounter; }

private:
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);
    BrFRedore* GetFRedore() const;
    // Moves him along his heading, kept on the walkable band.
    void Advance(float distance);

    bool m_Started;       // the slide's character state was taken
    bool m_Sliding;       // the wind-up has ended
    float m_SlideCounter; // grows at SLIDE_COUNT_RATE while sliding
};
