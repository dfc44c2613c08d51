#pragma once

#include "BrEnemy.h"

#include <memory>

class BrSteeringBehaviorEvade;
class BrSteeringBehaviorPursuitBack;
class NoxSteeringBehaviorArrive;
struct BrJuniorDesc;

// The boss who lets FratBoys fight for him: while one is in play he keeps away from the heroes and no hit
// touches him; when a FratBoy holds a hero he walks up behind it and strikes the held hero; with no FratBoy
// left he stands and panics, and only then can a hero grab him.
class BrJunior : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr float SPECIAL_HIT_WAIT = 5.0f; // seconds between two special attacks

    BrJunior();
    BrJunior(BrJunior const&) = delete;
    BrJunior& operator=(BrJunior const&) = delete;
    ~BrJunior() override;

    virtual void Create(BrJuniorDesc* desc);
    // The enemy, the evade (every hero, also one who joins later), pursuit-from-behind and arrive behaviours
    // (not in the set), AI idle, no special-attack wait, staying in the scene after his last knock-out.
    void Create(BrEnemyDesc* desc) override;
    // The enemy's update, then the special-attack wait counts down.
    void Update(float dt) override;
    // The damage rule: heroes' hits only, none while he evades.
    void HandleMessage(NoxMessage* message) override;
    // Only while he panics.
    bool IsGrabbable() const override;
    // Evade while a FratBoy is in play, else panic.
    BrAIState* CreateDecideState() override;
    // The FratBoys shield him while he keeps away from the heroes.
    bool IsShieldedBoss() const override { return true; }
    bool NeedsShielding() const override;

    BrSteeringBehaviorEvade* GetEvadeBehavior() const { return m_pEvade.get(); }
    BrSteeringBehaviorPursuitBack* GetPursuitBackBehavior() const { return m_pPursuitBack.get(); }
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }

    bool GetCanSpecialHit() const { return m_SpecialHitWaitTime <= 0.0f; }
    void SetSpecialHitWaitTime(float seconds) { m_SpecialHitWaitTime = seconds; }
    float GetSpecialHitWaitTime() const { return m_SpecialHitWaitTime; }

    // A FratBoy of any of the three type texts.
    static bool IsFratBoy(NoxGameAsset const* asset);
    // True while a FratBoy among the world's objects is in play; stops at the first, as a crowd is large.
    bool HasFratBoyInPlay() const;
    // The first FratBoy in play, in the world's child order, that holds a hero; null when none does.
    BrEnemy* FindFratBoyHoldingHero() const;

private:
    std::unique_ptr<BrSteeringBehaviorEvade> m_pEvade;
    std::unique_ptr<BrSteeringBehaviorPursuitBack> m_pPursuitBack;
    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
    float m_SpecialHitWaitTime; // seconds; the special attack is allowed at 0 or below
};
