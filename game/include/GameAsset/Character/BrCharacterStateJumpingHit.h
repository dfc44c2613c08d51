#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"

#include <memory>
#include <vector>

class BrCharacter;
class BrCharacterStateJump;
class NoxSpriteAnimationPlayer;

// The air attack of a jumping hero: it flies on along the jump's parabola and, once the wind-up animation
// has ended, strikes every character in reach with "HitJump", each at most once, until it lands.
class BrCharacterStateJumpingHit : public BrCharacterState
{
public:
    // Keeps a copy of the jump (start, launch and the time flown so far).
    BrCharacterStateJumpingHit(BrCharacter* character, BrCharacterStateJump* jump);
    BrCharacterStateJumpingHit(BrCharacterStateJumpingHit const&) = delete;
    BrCharacterStateJumpingHit& operator=(BrCharacterStateJumpingHit const&) = delete;
    ~BrCharacterStateJumpingHit() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // The jump's start line; it flies on from the jump.
    bool GetGroundLine(float& y) const override;
    bool TakesOverInTheAir() const override { return true; }

    void SetCheckHit(bool check) { m_CheckHit = check; }
    bool GetCheckHit() const { return m_CheckHit; }
    // Identifiers of the characters struck so far.
    std::vector<int> const& GetHitCharacters() const { return m_HitCharacters; }

    // The wind-up animation has ended: the attack strikes from now on.
    static void EndTransitionAnim(NoxSpriteAnimationPlayer* player, void* data);

private:
    void StrikeInReach();

    std::unique_ptr<BrCharacterStateJump> m_Jump;
    bool m_CheckHit;
    NoxUnicode m_StartAnimation;
    // By identifier: a struck character may be deleted during the attack.
    std::vector<int> m_HitCharacters;
};
