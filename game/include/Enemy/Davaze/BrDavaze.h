#pragma once

#include "BrBossReactions.h"
#include "BrEnemy.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

#include <functional>
#include <memory>
#include <vector>

class BrSteeringBehaviorEvade;
class BrSteeringBehaviorPursuitOffset;
class NoxSteeringBehaviorArrive;
struct BrDavazeDesc;

// The boss Davaze: between spells of thinking, when he keeps away from the heroes, he hunts one with a
// summoned fist and punches him, throws four patches of burning money where the nearest hero stands or is
// heading, or conjures a black hole that pulls the heroes in; never the same attack twice in a row and
// none while a hazard of his is still in the world. Every third standing hit, and every finishing or
// special hit, wounds him: he burns and is invincible for a while. He cannot be grabbed, and his
// knock-out ends every hazard he made.
class BrDavaze : public BrEnemy, public BrBossReactions
{
public:
    using BrEnemy::Create;

    // Attacks, as the last move remembers them.
    static constexpr int MOVE_NONE = -1;
    static constexpr int MOVE_COIN_PUNCH = 0;
    static constexpr int MOVE_BURNING_MONEY = 1;
    static constexpr int MOVE_BLACK_HOLE = 2;

    static constexpr float PURSUIT_OFFSET = 250.0f; // world units beside the hunted hero
    static constexpr float EVADE_DISTANCE = 400.0f; // world units: heroes nearer are fled
    static constexpr int WOUND_AFTER_HITS = 3;      // standing hits counted before the wound
    static constexpr int WOUND_PRIORITY = 4;
    static constexpr float BLACK_HOLE_LIFE = 5.0f; // seconds
    static constexpr float BLACK_HOLE_RADIUS = 800.0f;
    static constexpr float BLACK_HOLE_PULL = 250.0f; // world units per second
    static constexpr float MONEY_LIFE = 3.0f;        // seconds
    static constexpr float MONEY_LEAD = 150.0f;      // world units ahead of a running hero
    static constexpr float MONEY_SPACING = 100.0f;   // world units between patches (inclusive)
    static constexpr int MONEY_PLACEMENT_TRIES = 32; // candidates on the circle before the best is taken

    BrDavaze();
    BrDavaze(BrDavaze const&) = delete;
    BrDavaze& operator=(BrDavaze const&) = delete;
    ~BrDavaze() override;

    virtual void Create(BrDavazeDesc* desc);
    // The enemy, his three behaviours (a second call reuses them), every hero as one to evade, the AI idle;
    // he lies where he falls when beaten.
    void Create(BrEnemyDesc* desc) override;
    void HandleMessage(NoxMessage* message) override;
    bool IsGrabbable() const override { return false; }
    BrAIState* CreateDecideState() override;
    // Also ends every hazard he made that is still in the world.
    void KO() override;

    // One black hole at the world's origin, his Hit2 power as its drain per second.
    void SpawnBlackHole();
    // One burning money with its ground centre on the placement point, his Hit3 power as its drain per
    // second. None while no hero is in the game.
    void SpawnBurningMoney();
    // Where the next burning money goes: the nearest hero's ground centre (150 ahead of him, kept in the
    // walkable band, when he runs), moved onto the circle of 100 about it while a patch lies within 100;
    // after so many draws the candidate farthest from the patches. False without a hero.
    bool ComputeBurningMoneyTarget(NoxVector3D& target) const;
    // The same with the draws from the given source (each a whole number from 0 up).
    bool ComputeBurningMoneyTarget(NoxVector3D& target, std::function<int()> const& draw) const;

    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }
    BrSteeringBehaviorPursuitOffset* GetPursuitOffsetBehavior() const { return m_pPursuit.get(); }
    BrSteeringBehaviorEvade* GetEvadeBehavior() const { return m_pEvade.get(); }

    int GetLastMove() const { return m_LastMove; }
    void SetLastMove(int move) { m_LastMove = move; }
    int GetHitCount() const { return m_HitCount; }
    void SetHitCount(int count) { m_HitCount = count; }
    bool GetBlessure() const { return m_Blessure; }
    void SetBlessure(bool wounded) { m_Blessure = wounded; }

    // The bosses' hit reception.
    void ClassReaction() override;
    bool InClassReaction() const override;
    // Counts the hit; from the third counted hit the wound, else a stagger. A wound that cannot start now
    // (another state waits) leaves the count standing, so the next counted hit wounds.
    void HurtRule(BrEnemyHitRow const& row) override;

private:
    // The wound unless already wounded; true when it runs or will run.
    bool Wound();
    void Remember(NoxGameAsset* hazard);

    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuit;
    std::unique_ptr<BrSteeringBehaviorEvade> m_pEvade;
    int m_LastMove;
    int m_HitCount;                            // standing hits counted since the last wound
    bool m_Blessure;                           // wounded since the last attack was chosen
    std::vector<NoxGameAssetHandle> m_Hazards; // those he made; gone ones answer null
};
