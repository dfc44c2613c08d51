#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

class BrMissile;
class BrObstacle;

struct BrScriptTrigger0502MissileDesc : public BrScriptTriggerDesc
{
};

// The missile launcher the heroes bring the helicopter down with: once a hero has entered the zone, a
// punch that opens a combo, thrown from the zone, fires a missile diagonally upwards from the linked
// launcher, to the side its picture points; the launcher then reloads. The launcher and the shooter are
// held by handle.
class BrScriptTrigger0502Missile : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float RELOAD = 6.0f;           // seconds
    static constexpr float MISSILE_SPEED = 800.0f;  // world units per second
    static constexpr float MISSILE_RANGE = 1000.0f; // world units
    static constexpr float LAUNCHER_HIT_POINTS = 10.0f;
    static constexpr char const* MISSILE_ANIMATION = "L52_P2_AnimMissileDroit_01";

    virtual void Create(BrScriptTrigger0502MissileDesc* desc) { BrScriptTrigger::Create(desc); }

    void ForgetGameAsset(BrGameAsset* object) override;

    // The base's reset, then the launcher whole again, enabled and shown.
    void Reset() override;

    void SetLauncher(BrObstacle* launcher);
    BrObstacle* GetLauncher() const;
    BrPlayer* GetShooter() const;
    float GetReloadTimer() const { return m_Reload; }

    // Where a missile leaves the launcher: its position plus the custom point of its current picture.
    static NoxVector3D LaunchOffset(BrObstacle const* launcher);
    // Diagonally upwards, to the right when the launcher's point lies right of its position.
    static NoxVector3D LaunchDirection(NoxVector3D const& offset);

protected:
    void RunStep(float dt) override;

private:
    void Fire(BrObstacle* launcher, BrPlayer* shooter);

    float m_Reload = 0.0f; // seconds
    NoxGameAssetHandle m_Launcher;
    NoxGameAssetHandle m_Shooter;
};
