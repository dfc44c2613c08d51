#pragma once

#include "BrEnemy.h"

#include <memory>

class BrEnemyTriggerYuppieResurrect;
class BrSteeringBehaviorPursuitOffset;
class NoxSteeringBehaviorEvade;

// An enemy that fights by teleporting: it vanishes from a threatening hero and reappears beside its
// target or at a random spot, spins in its hurricane, often escapes jump and special attacks by
// teleporting away, cannot be grabbed and brings knocked-out allies back to their feet.
class BrYuppie : public BrEnemy
{
public:
    using BrEnemy::Create;

    BrYuppie();
    BrYuppie(BrYuppie const&) = delete;
    BrYuppie& operator=(BrYuppie const&) = delete;
    ~BrYuppie() override;

    // The enemy, the pursuit offset (Hit1 reach less 50), the players of the moment as pursuers of the
    // evade behaviour, the AI idle state; AI modes 0 and 1; it is not thrown back when it falls.
    void Create(BrEnemyDesc* desc) override;
    // The standard hit rows, after two filters: nothing reaches a teleporting Yuppie, and jump or special
    // hits may be dodged; a taser or the helicopter makes it teleport away.
    void HandleMessage(NoxMessage* message) override;
    bool IsGrabbable() const override { return false; }
    // The destination of a teleport asked for or under way, until the Yuppie has been moved there.
    bool GetArrival(NoxVector3D& spot) const override;
    BrAIState* CreateDecideState() override;

    // One chance in two to escape a hit by teleporting away; true when the hit is to be ignored, which is
    // only when a dodge runs or was taken by the AI machine. Never for a disabled, hidden or beaten Yuppie.
    bool TryDodge();
    void WarnOfBlow(BrCharacter const* attacker) override;
    // More than 250 away from the Yuppie, inside the walkable band; a spot another Yuppie holds or is landing
    // on (BrSteeringSeparation::IsSpotTaken) is drawn again, up to FREE_SPOT_DRAWS draws in all.
    NoxVector3D ComputeRandomTeleportPosition() const;
    // The first resurrection trigger of the world linked to this Yuppie that holds a knocked-out enemy.
    BrEnemyTriggerYuppieResurrect* ComputeResurrectable() const;

    NoxSteeringBehaviorEvade* GetEvadeBehavior() const { return m_pEvadeBehavior.get(); }
    BrSteeringBehaviorPursuitOffset* GetPuisuitOffsetBehavior() const { return m_pPursuitOffsetBehavior.get(); }
    // The end of a move of the AI: the idle character state, then a new decision state.
    void BackToDeciding();
    // The player it hunts, when that is a player.
    BrPlayer* GetHuntedPlayer() const;
    // Lists every player of the game as a pursuer of the evade behaviour (each once).
    void AddPlayersAsPursuers();

    static constexpr float PURSUIT_OFFSET_MARGIN = 50.0f;   // world units under the Hit1 reach
    static constexpr float TELEPORT_MIN_DISTANCE = 250.0f;  // world units
    static constexpr int FREE_SPOT_DRAWS = 8;
    static constexpr int MAX_AI_MODE = 1;

private:
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuitOffsetBehavior;
    std::unique_ptr<NoxSteeringBehaviorEvade> m_pEvadeBehavior;
};
