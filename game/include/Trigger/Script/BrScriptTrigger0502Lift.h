#pragma once

#include "BrScriptTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

#include <deque>
#include <vector>

class BrGameAsset;
class BrPlayer;
class BrWayPoint;

struct BrScriptTrigger0502LiftDesc : public BrScriptTriggerDesc
{
};

// The freight lift: once a hero touches the zone the world scrolls downwards on its own while the linked
// assets (the cabin, its walls, the free-fall zones at its edges) and the set piece itself stay fixed on
// screen, until the target way point has come down to the set piece's height. Then the scrolling stops,
// the riders scroll with the world again and the cabin's walls open. The motor's sounds play one after
// another from a short queue. Links are held by handle; one that is gone is skipped.
// The zone's stretch of the street is the cabin's floor, and its rows are the street's. The cabin leaves once
// every hero in play stands wholly on the floor and no enemy is still up on the street (those would be left
// hanging in the view). During the ride the heroes are held on the floor, each at the end of his own update,
// whatever moved him (a walk, a knock-down's flight), and one put off it (who drops in) is set back on it:
// nobody rides standing on nothing. On arrival they are let go.
class BrScriptTrigger0502Lift : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float SPEED = 100.0f; // world units per second, downwards
    // A lift whose target never comes (or is not linked) is taken as arrived after this long.
    static constexpr float RIDE_TIME_OUT = 30.0f; // seconds
    static constexpr unsigned int SOUND_QUEUE_SIZE = 4;

    enum class LiftSound
    {
        None = -1,
        Start,
        Running,
        Stop
    };
    static char const* SoundName(LiftSound sound);

    virtual void Create(BrScriptTrigger0502LiftDesc* desc) { BrScriptTrigger::Create(desc); }

    void ForgetGameAsset(BrGameAsset* object) override;

    // The base's update, the ride's step, then the motor's sound queue.
    void Update(float dt) override;
    // Back to waiting for a hero's touch; a ride under way is forgotten (the scrolling is left as it is).
    void Reset() override;

    // Whether the cabin may leave: every hero in play stands wholly on its floor, and no enemy stands up with
    // his feet in the zone's rows (the helicopter flies, and is none).
    bool IsReadyToLeave() const;
    bool IsRiding() const { return m_Riding; }

    void SetTarget(BrWayPoint* target);
    BrWayPoint* GetTarget() const;

    // The riders in link order; duplicates and null entries are kept, an entry whose asset is gone reads
    // null. A free-fall zone is switched off until the ride starts.
    void AddGameAsset(BrGameAsset* asset);
    // NoxArrayException when the index is not below the count.
    void SetGameAsset(unsigned int index, BrGameAsset* asset);
    BrGameAsset* GetGameAsset(unsigned int index) const;
    unsigned int GetGameAssetCount() const { return m_GameAssets.GetSize(); }
    bool IsGameAsset(BrGameAsset* asset) const;
    // Takes out the first entry of the asset; the asset is shown and enabled in play unless a trigger holds
    // it back for a later entrance.
    void RemoveGameAsset(BrGameAsset* asset);
    void RemoveAllGameAssets();

    // The motor's sounds: start then running queued; or the running sound cut and the stop sound played.
    void OnLiftStart();
    void OnLiftStop();
    // A change of the set piece's own vertical coefficient to or from 0 starts or stops the motor's sounds.
    void TriggerSetVScrollingSpeedCoef(float coef);
    void UpdateLiftSound();
    LiftSound GetCurrentLiftSound() const { return m_CurrentSound; }
    unsigned int GetQueuedLiftSoundCount() const { return static_cast<unsigned int>(m_SoundQueue.size()); }

protected:
    void RunStep(float dt) override;

private:
    void QueueLiftSound(LiftSound sound);
    void StartRide();
    // The cabin's floor along the street: the zone's left and right edges. False when it has no zone.
    bool GetFloor(float& left, float& right) const;
    // The floor and the zone's rows (the street's, from low to high). False when it has no zone.
    bool GetZone(float& left, float& right, float& low, float& high) const;
    // The heroes in play, who ride: the ride waits for them and keeps them on the floor.
    std::vector<BrPlayer*> Riders() const;
    // Every hero in play is held on the floor (one put off it is set back at once).
    void KeepHeroesAboard();
    // Every hero is let go of the floor.
    void LetHeroesGo();
    void Ride();
    void Arrive();
    static void SwitchOffFreeFall(BrGameAsset* asset);
    static void ShowInPlay(BrGameAsset* asset);

    NoxTObjectArray<NoxGameAssetHandle> m_GameAssets;
    NoxGameAssetHandle m_Target;
    std::deque<LiftSound> m_SoundQueue;
    LiftSound m_CurrentSound = LiftSound::None;
    bool m_Riding = false;
};
