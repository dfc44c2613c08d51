#pragma once

#include "BrEnemy.h"
#include "NoxGameAssetHandle.h"
#include "NoxTimer.h"

#include <memory>

class BrSteeringBehaviorEvade;
class BrSteeringBehaviorInterpose;
class BrSteeringBehaviorPursuitBack;
class BrSteeringBehaviorPursuitFront;
class NoxSteeringBehaviorEvade;
struct BrFratBoyDesc;

// A brawler who fights in packs: he keeps his distance while he thinks, then heads a hero off from the
// front, creeps behind him to strike his back or hold him for the others, or shields a boss who keeps
// away. The three type texts ("FratBoy", "FratBoy2", "FratBoy3") are looks of this one class.
class BrFratBoy : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr float NO_GRAB_TIME = 1.0f; // seconds after a held hero got free
    static constexpr int MAX_AI_MODE = 0;       // one fight cycle
    static constexpr uint32_t KIND = KIND_FRAT_BOY;
    using KindOwner = BrFratBoy;

    BrFratBoy();
    ~BrFratBoy() override;

    virtual void Create(BrFratBoyDesc* desc);
    // The enemy, the four steering behaviours (not in the set), the AI idle; he vanishes when he dies.
    void Create(BrEnemyDesc* desc) override;
    void Update(float dt) override;
    void HandleMessage(NoxMessage* message) override;
    BrAIState* CreateDecideState() override;

    // Neither his own no-grab time runs nor may the hero not be grabbed now.
    bool CanGrab(BrPlayer* player) const;
    NoxTimer* GetNoGrabTimer() { return &m_NoGrabTimer; }
    NoxTimer const* GetNoGrabTimer() const { return &m_NoGrabTimer; }
    // The hero he holds, exactly while his hold's character state runs.
    void SetGrabbedPlayer(BrPlayer* player);
    BrPlayer* GetGrabbedPlayer() const override;

    BrSteeringBehaviorPursuitFront* GetPuisuitFrontBehavior() const { return m_pPursuitFront.get(); }
    BrSteeringBehaviorPursuitBack* GetPuisuitBackBehavior() const { return m_pPursuitBack.get(); }
    BrSteeringBehaviorInterpose* GetInterposeBehavior() const { return m_pInterpose.get(); }
    NoxSteeringBehaviorEvade* GetEvadeBehavior() const;

    // What his AI states measure, from the positions now. The reach of his punch, by the hit he would
    // throw (world units).
    float GetReach() const;
    // The longest reach any FratBoy's blows have had (the longest of each one's blows, noted as it is made
    // and as it updates): the AI looks for the FratBoys that reach a hero among those this near him on x.
    static float WidestReach() { return s_WidestReach; }
    // He stands on the side the hero faces, or on the other, within a narrow cone.
    bool IsInFrontOf(BrCharacter const* hero) const;
    bool IsBehind(BrCharacter const* hero) const;
    // Their ground polygons overlap or touch in depth.
    bool IsLevelWith(BrCharacter* hero) const;
    // Turned to face the object; unchanged when both stand on one point.
    void TurnTowards(NoxGameAsset const* object);

private:
    std::unique_ptr<BrSteeringBehaviorPursuitFront> m_pPursuitFront;
    std::unique_ptr<BrSteeringBehaviorPursuitBack> m_pPursuitBack;
    std::unique_ptr<BrSteeringBehaviorInterpose> m_pInterpose;
    std::unique_ptr<BrSteeringBehaviorEvade> m_pEvade;
    NoxTimer m_NoGrabTimer; // advanced by his own update
    NoxGameAssetHandle m_GrabbedPlayer;

    void NoteReach() const;
    static inline float s_WidestReach = 0.0f;
};
