#pragma once

#include "BrKind.h"
#include "BrCharacter.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

#include <cstdint>
#include <memory>
#include <vector>

class BrAIState;
class BrPlayer;
class BrSteeringBehaviorObstacleAvoidance;
class BrSteeringBehaviorRunAway;
class NoxGameAssetState;
class NoxSteeringBehavior;
class NoxMessage;
template <class T> class NoxTStateMachine;
struct BrEnemyDesc;

// The base of every enemy: a character whose AI state machine decides while its character state machine
// acts. It hunts the nearest living player, attacks one player from the front (listed as his front
// attacker) or from behind, may hold enemies hidden until it is knocked out, and answers being grabbed.
//
// Players, the grabber and the enemies of the spawn list are held by handle or identifier, so an enemy,
// a player or a scene deleted in any order leaves nothing dangling.
class BrEnemy : public BrCharacter
{
public:
    static constexpr uint32_t KIND = KIND_ENEMY;
    using KindOwner = BrEnemy;

    using BrCharacter::Create;

    BrEnemy();
    BrEnemy(BrEnemy const&) = delete;
    BrEnemy& operator=(BrEnemy const&) = delete;
    ~BrEnemy() override;

    // The character from its descriptor, the run-away and obstacle behaviours (not put in the set), the AI
    // mode; no stamina, no falling into pits. Requests no AI state.
    virtual void Create(BrEnemyDesc* desc);
    // Character, then target acquisition, then the AI state machine.
    void Update(float dt) override;
    // The character's handling and the AI state's, then "Grabbed" and "Free". Enemy classes call it first
    // and apply their damage after it.
    void HandleMessage(NoxMessage* message) override;

    // The AI state that the idle state starts when the enemy may act; none for classes that scripts drive.
    // The machine takes the state.
    virtual BrAIState* CreateDecideState();

    // A hero's blow is coming (a blow of the combo, the back hit) and this enemy is within its range on its
    // band: enemies that block or dodge answer here. The blow goes where the attacker's last hit direction
    // points.
    virtual void WarnOfBlow(BrCharacter const* attacker);

    // The player this enemy holds in its grab while its AI holds him, else null (enemies that grab say so,
    // and tell the world when they take a hero or let him go: BrWorld::NoteHoldChanged).
    virtual BrPlayer* GetGrabbedPlayer() const { return nullptr; }
    // A boss whom the FratBoys shield from the heroes, and whether he keeps away from them now (only then
    // do they shield him).
    virtual bool IsShieldedBoss() const { return false; }
    virtual bool NeedsShielding() const { return false; }
    // Knocked out with a life left, it stands again at once, without lying or the get-up animation.
    virtual bool GetsUpAtOnce() const { return false; }
    // Where the enemy is about to appear while a move that puts it there at once (a teleport) is under way or
    // asked for: true with that spot; false while it stays where it stands or walks on from there.
    virtual bool GetArrival(NoxVector3D& /*spot*/) const { return false; }

    // Hunted target: the nearest living player, re-acquired periodically and when it dies.
    void AquireNewTarget();
    void MonitorTargets(bool force);
    bool ValidTarget(BrCharacter* character) const;
    void EnableTargetAcquisition(bool enable) { m_bTargetAcquisitionEnabled = enable; }
    bool TargetAcquisitionEnabled() const { return m_bTargetAcquisitionEnabled; }
    // Seconds; a negative value or not a number stores 0.
    void SetTargetAquisitionFrequency(float period);
    float GetTargetAquisitionFrequency() const { return m_fTargetAcquisitionFrequency; }
    virtual void OnPickedTarget(BrCharacter* target);
    virtual void OnLostTarget(BrCharacter* target);
    void Dbg_CheckTarget() {}
    // The nearest living player, or player 0 when none living is nearer; null when no player is in the game.
    BrPlayer* ComputeClosestPlayer() const;
    // The point moved in depth so that the enemy standing there keeps its ground polygon inside the scene's
    // walkable band, as the character's own update would keep it; unchanged without a scene or polygon.
    NoxVector3D KeepInWalkableBand(NoxVector3D point) const;

    // Requests on the AI and the character state machines; true when the request was taken (a refused
    // one is deleted by the machine).
    bool RequestAIState(BrAIState* state);
    bool RequestCharacterState(NoxGameAssetState* state);
    // Steering the enemy's AI states switch on and off; the enemy's class owns the behaviour.
    void AddSteering(NoxSteeringBehavior* behavior);
    void RemoveSteering(NoxSteeringBehavior* behavior);

    // A random point for a teleport or a stroll: drawn y first, then x, within x -500..499 and y -200..49,
    // again until it lies farther than minDistance from the enemy, and kept inside the scene's walkable
    // band (the enemy's ground polygon placed there lies within it).
    NoxVector3D ComputeRandomDestination(float minDistance) const;

    // Front target (the enemy is on that player's front-attack list) or back target.
    void SetAITarget(BrPlayer* player, bool front);
    BrPlayer* GetFrontTarget() const;
    BrPlayer* GetBackTarget() const;

    NoxTStateMachine<BrEnemy>* GetAIStateMachine() const { return m_pAIStateMachine.get(); }
    // Either way, the AI idle state is requested at priority 10.
    void SetIsAIActive(bool active);
    bool GetIsAIActive() const { return m_bIsAIActive; }
    void SetAIMode(int mode) { m_iAIMode = mode; }
    int GetAIMode() const { return m_iAIMode; }
    int GetMaxAIMode() const { return m_iMaxAIMode; }

    void SetGrabber(BrPlayer* player);
    BrPlayer* GetGrabber() const;
    // In a hero's hands, or about to be: only then, and only from that hero, does "Free" let him go (a late
    // one leaves a fall alone).
    bool IsHeld() const;
    // Whether a grab decided on his last state still takes him: his state now and the one requested for his
    // next update let a grab begin (a knock-down, begun or decided, or another hero's grab do not).
    bool TakesAGrab() const;

    BrSteeringBehaviorRunAway* GetRunAwayBehavior() const { return m_pRunAwayBehavior.get(); }
    BrSteeringBehaviorObstacleAvoidance* GetObstacleAvoidBehavior() const
    {
        return m_pObstacleAvoidBehavior.get();
    }
    virtual void RunAway();

    // Knock-out: releases the spawn list, leaves the front-attack list, switches the AI off.
    void KO() override;
    void Resurrect() override;
    // Whether the enemy was already knocked down before this hit; the knock-out notice goes once.
    bool HasSentKO() const { return m_KOSent; }
    void SetKOSent(bool sent) { m_KOSent = sent; }
    void KilledBySpecialHit() const;
    void KilledByWeapon(BrPlayer* player) const;

    // Enemies held hidden and disabled until this one is knocked out, by object identifier.
    void AddSpawnOnKO(int id);
    void RemoveSpawnOnKO(int id);
    bool IsSpawnOnKO(int id) const;
    unsigned int GetSpawnOnKOCount() const { return m_SpawnOnKO.GetSize(); }
    // Out of range raises NoxArrayException.
    int GetSpawnOnKO(unsigned int index) const { return m_SpawnOnKO[index]; }
    void SetSpawnOnKO(unsigned int index, int id) { m_SpawnOnKO.Set(index, id); }

    bool IsHoldingGameAsset(int id) const override { return IsSpawnOnKO(id); }
    void ForgetGameAsset(BrGameAsset* object) override;
    // Releases what this enemy holds and leaves every holder.
    void RemoveAllLinks();

protected:
    void SetMaxAIMode(int mode) { m_iMaxAIMode = mode; }
    void PrefetchUpdateData(unsigned int depth) const override;
    // The steering set's force and the push away from enemies of its kind on its spot (BrSteeringSeparation).
    NoxVector3D ComputeSteeringForce() override;

private:
    void ShowLifeOnHud(NoxGameAsset* sender);
    void UpdateTargetAcquisition(float dt);
    void MonitorTargetChange(BrCharacter* old);
    BrEnemy* FindEnemy(int id) const;

    bool m_bTargetAcquisitionEnabled;
    float m_fTargetAcquisitionFrequency; // seconds between forced re-acquisitions
    float m_fTargetAcquisitionTimer;     // seconds to the next one
    bool m_bIsAIActive;
    std::unique_ptr<NoxTStateMachine<BrEnemy>> m_pAIStateMachine;
    NoxTObjectArray<int> m_SpawnOnKO;
    std::unique_ptr<BrSteeringBehaviorRunAway> m_pRunAwayBehavior;
    std::unique_ptr<BrSteeringBehaviorObstacleAvoidance> m_pObstacleAvoidBehavior;
    NoxGameAssetHandle m_Grabber;
    NoxGameAssetHandle m_FrontTarget;
    NoxGameAssetHandle m_BackTarget;
    int m_iAIMode;
    int m_iMaxAIMode;
    bool m_KOSent;
};
