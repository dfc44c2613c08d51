#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;

// The FratBoy holds a hero from behind: he draws in onto the hero's place at the grab's pull, and the
// hold's animation runs while the hero struggles and stands on its first frame while he does not. Only his grab AI state, a hit or the hero's escape ends it.
class BrCharacterStateFratBoyGrab final : public BrCharacterState
{
public:
    static constexpr int GRAB_PRIORITY = 10; // as the grab AI state asks for it

    BrCharacterStateFratBoyGrab(BrCharacter* fratBoy, BrPlayer* hero);
    BrCharacterStateFratBoyGrab(BrCharacter* fratBoy, BrPlayer* hero, int priority);
    BrCharacterStateFratBoyGrab(BrCharacterStateFratBoyGrab const&) = delete;
    BrCharacterStateFratBoyGrab& operator=(BrCharacterStateFratBoyGrab const&) = delete;
    ~BrCharacterStateFratBoyGrab() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const&) override {}
    bool IsHeldByAI() const override { return true; }

    BrPlayer* GetHero() const;

private:
    NoxGameAssetHandle m_Hero;
};
