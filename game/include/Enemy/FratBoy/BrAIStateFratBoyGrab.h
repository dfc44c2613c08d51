#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrFratBoy;
class BrPlayer;

// The FratBoy tells a hero he grabs him and waits up to 1.0 s for the hero's "GotMe", then holds him until
// he is free. Any hit the FratBoy takes lets the hero go; a hold that never begins lets him go too.
class BrAIStateFratBoyGrab final : public BrAIState
{
public:
    static constexpr float ANSWER_TIME = 1.0f; // seconds for the hero's confirmation

    BrAIStateFratBoyGrab(BrEnemy* fratBoy, BrPlayer* hero);
    BrAIStateFratBoyGrab(BrAIStateFratBoyGrab const&) = delete;
    BrAIStateFratBoyGrab& operator=(BrAIStateFratBoyGrab const&) = delete;
    ~BrAIStateFratBoyGrab() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;

    BrPlayer* GetHero() const;
    float GetAnswerTime() const { return m_AnswerTime; }

private:
    BrFratBoy* GetFratBoy() const;
    // "Free" to the hero, once.
    void Release();
    bool IsHolding() const;

    NoxGameAssetHandle m_Hero;
    float m_AnswerTime; // seconds left for the confirmation, or for a refused hold to begin
    bool m_Released;    // the hero was told he is free, or told the FratBoy he escaped
};
