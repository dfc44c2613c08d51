#pragma once

#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

struct BrMissileDesc;
class BrPlayer;
class NoxMessage;

// A missile fired in a hero's name at the helicopter: it flies straight at a constant speed and blows up
// near the helicopter, which it tells "HitMissile" from the hero, or at the end of its range.
class BrMissile : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrMissile();
    ~BrMissile() override;

    void Update(float dt) override; // dt in seconds
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    virtual void Create(BrMissileDesc* desc);

    // Sets it flying: the direction need not be of length 1; speed in world units per second, range in
    // world units. The sprite turns along the path.
    void Launch(BrPlayer* launcher, NoxVector3D const& direction, float speed, float range);
    // Explodes, leaves the world and is deleted at the end of the frame.
    void Blowup();
    // A missile holds no links another object must drop.
    void RemoveAllLinks() {}

    NoxVector3D GetFlightDirection() const { return m_Direction; }
    float GetRemainingRange() const { return m_RemainingRange; }
    // Null once the hero has been deleted.
    BrPlayer* GetLauncher() const;

private:
    NoxVector3D m_Direction;        // length 1
    NoxGameAssetHandle m_Launcher;  // the hero the missile flies for
    float m_Speed;                  // world units per second
    float m_RemainingRange;         // world units
};
