#pragma once

#include "BrEnemy.h"
#include "NoxTObjectArray.h"
#include "NoxVector3D.h"

#include <memory>

class BrSteeringBehaviorPursuitOffset;
class NoxSteeringBehaviorArrive;
struct BrSheperdDesc;

// The running boss: between punches it runs laps of a rectangular track and stands out of breath. Every
// third hit it takes makes it invincible for a while and sends it running. It cannot be grabbed.
class BrSheperd : public BrEnemy
{
public:
    using BrEnemy::Create;

    // The track's corners in running order, before the scene's band is applied.
    static constexpr unsigned int TRACK_POINT_COUNT = 4;
    static NoxVector3D const TRACK[TRACK_POINT_COUNT];
    static constexpr unsigned int RUN_AFTER_HITS = 3;      // counted hits that force the run
    static constexpr float HIT_SPELL_INVINCIBILITY = 3.0f; // seconds, without blinking
    static constexpr int FORCED_RUN_PRIORITY = 10;
    static constexpr int MAX_AI_MODE = 0; // one fight cycle

    BrSheperd();
    ~BrSheperd() override;

    // The enemy, its arrive and pursuit behaviours, the track; the AI starts idle.
    virtual void Create(BrSheperdDesc* desc);
    // The same from a plain enemy descriptor, as a generic enemy factory builds it.
    void Create(BrEnemyDesc* desc) override;
    void Update(float dt) override;
    void HandleMessage(NoxMessage* message) override;
    bool IsGrabbable() const override { return false; }
    BrAIState* CreateDecideState() override;

    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }
    BrSteeringBehaviorPursuitOffset* GetPursuitOffsetBehavior() const { return m_pPursuit.get(); }

    // The track point nearest to the Sheperd becomes current (the lower index on a tie).
    void ClosestPathPosition();
    // The current track point, moved into the scene's walkable band. Raises NoxArrayException before Create.
    NoxVector3D GetPathPosition() const;
    // One step along the track, wrapping at both ends.
    void NextPathPosition(bool backwards);
    unsigned int GetPathIndex() const { return m_PathIndex; }

    unsigned int GetHitCount() const { return m_HitCount; }
    void SetHitCount(unsigned int count) { m_HitCount = count; }

private:
    NoxVector3D PathPoint(unsigned int index) const;
    // A fallen prop knocks the Sheperd down rather than staggering it.
    void ObstacleFall(NoxMessage* message);

    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuit;
    NoxTObjectArray<NoxVector3D> m_Path;
    unsigned int m_PathIndex; // into m_Path
    unsigned int m_HitCount;  // hits handled since the last forced run
};
