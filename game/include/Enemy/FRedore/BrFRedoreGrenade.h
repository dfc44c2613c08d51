#pragma once

#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

#include <vector>

struct BrFRedoreGrenadeDesc;
class NoxMessage;
class NoxSpriteAnimationPlayer;

// FRedore's grenade: it waits hidden until thrown, flies a ballistic arc, explodes when its height comes
// down to its landing height, knocks down each hero its ground polygon meets once in the explosion (in its
// thrower's name, and nobody's once the thrower is gone), then leaves the world and is deleted.
class BrFRedoreGrenade : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    enum class Phase
    {
        Waiting,
        Flying,
        Exploding,
        Removed
    };

    static constexpr float GRAVITY = 1650.5f;         // world units per second squared
    static constexpr float MAX_FLIGHT_TIME = 8.0f;    // seconds: a flight that never lands ends there
    static constexpr float MAX_EXPLOSION_TIME = 3.0f; // seconds: an explosion whose animation never ends

    BrFRedoreGrenade();
    BrFRedoreGrenade(BrFRedoreGrenade const&) = delete;
    BrFRedoreGrenade& operator=(BrFRedoreGrenade const&) = delete;
    ~BrFRedoreGrenade() override;

    // Hidden and disabled, spinning, its ground polygon made; blocks nobody.
    virtual void Create(BrFRedoreGrenadeDesc* desc);
    void Update(float dt) override; // dt in seconds
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;

    // Sets it flying from where it stands: speed in world units per second, angle in radians from +x with
    // y up, landing height in world units of ground offset. Called once, after the thrower placed it.
    void Throw(float speed, float angle, float landingHeight);
    void Explode();
    // The explosion is over: out of the world and deleted at the end of the frame.
    void Remove();

    // The launch angle (radians, towards +x) of an arc at that speed under the grenade's gravity from the
    // origin through (dx, dy), dx >= 0: the flatter of the two arcs; horizontal when the point is out of
    // reach; straight down or up onto a point right below or above.
    static float ComputeLaunchAngle(float dx, float dy, float speed);

    // Null once the thrower has been deleted.
    NoxGameAsset* GetThrower() const { return m_Thrower.Get(); }
    Phase GetPhase() const { return m_Phase; }
    float GetLaunchAngle() const { return m_LaunchAngle; }
    float GetLandingHeight() const { return m_LandingHeight; }
    float GetFlightTime() const { return m_FlightTime; }
    NoxVector3D GetStartPoint() const { return m_StartPoint; }

private:
    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* grenade);
    void Fly(float dt);
    void StrikeHeroes();

    NoxGameAssetHandle m_Thrower;
    float m_LaunchSpeed;      // world units per second
    float m_LaunchAngle;      // radians
    NoxVector3D m_StartPoint; // on the ground line under the grenade at the throw
    float m_StartHeight;      // world units of ground offset at the throw
    float m_FlightTime;       // seconds since the throw
    float m_LandingHeight;    // world units of ground offset
    float m_ExplosionTime;    // seconds since the explosion
    Phase m_Phase;
    std::vector<int> m_Struck; // identifiers of the heroes this explosion struck
};
