#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"
#include "NoxVector3D.h"

class BrWayPoint;

struct BrScriptTrigger0602SniperDesc : public BrScriptTriggerDesc
{
};

// A sniper's sight hunting the heroes along a stretch between two way points: while a hero with hit points
// left stands between them (on x), the sight shows, an alarm sounds and the sight glides to the nearest such
// hero (a walk of the script's); each time it has stood still on him for more than a second it fires. The
// sight and the way points are held by handle: one that is gone is skipped, and the glide leaves the sight
// when the set piece goes first.
class BrScriptTrigger0602Sniper : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr unsigned int LIMIT_COUNT = 2; // the list keeps the last two way points
    static constexpr float AIM_ABOVE = 50.0f;      // world units above the hero's position
    static constexpr float LOCK_ON_TIME = 1.0f;    // seconds standing still before a shot
    static constexpr char const* SOUND_ALARM = "Alarme.wav";
    static constexpr char const* SOUND_SHOT = "Tir_Viseur.wav";

    BrScriptTrigger0602Sniper();
    ~BrScriptTrigger0602Sniper() override;

    virtual void Create(BrScriptTrigger0602SniperDesc* desc) { BrScriptTrigger::Create(desc); }

    void ForgetGameAsset(BrGameAsset* object) override;

    // Once fired by a hero: hides or shows the sight, steers it and fires.
    void Update(float dt) override;

    void SetSniper(BrGameAsset* sight);
    BrGameAsset* GetSniper() const;

    // With two way points held already, the oldest goes first; duplicates are kept.
    void AddLimit(BrWayPoint* limit);
    void RemoveLimit(BrWayPoint* limit);
    void RemoveAllLimits();
    bool IsLimit(BrWayPoint* limit) const;
    // NoxArrayException when the index is not below the count; an entry whose way point is gone reads null.
    BrWayPoint* GetLimit(unsigned int index) const;
    void SetLimit(unsigned int index, BrWayPoint* limit);
    unsigned int GetLimitCount() const { return m_Limits.GetSize(); }

    // The alarm follows the flag: it starts when the flag turns on and stops when it turns off.
    void SetPlayerWithinRange(bool within);
    bool GetPlayerWithinRange() const { return m_AlarmOn; }
    void OnPlayerWithinRange();
    void OnPlayerOutOfRange();

    float GetShotTimer() const { return m_ShotTimer; }
    // Where the sight glides to: the hero it hunts, 50 above, or its own place when no hero is left.
    NoxVector3D GetAim() const { return m_Aim; }

    // A hero the sight hunts: one with hit points above 0 (a downed hero may be below 0).
    static bool IsLiving(BrPlayer const* hero);
    // Whether x lies within the limits: past a single one, strictly between the first two.
    bool IsInRange(float x) const;

protected:
    // The sight starts its glide.
    void OnFirstFiring(BrPlayer* hero) override;

private:
    void Aim(BrGameAsset* sight, NoxVector3D const& place);

    NoxGameAssetHandle m_Sight;
    NoxTObjectArray<NoxGameAssetHandle> m_Limits;
    NoxVector3D m_Aim;
    float m_ShotTimer = 0.0f; // seconds
    bool m_AlarmOn = false;
};
