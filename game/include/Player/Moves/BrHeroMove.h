#pragma once

#include "BrAction.h"
#include "BrHitParams.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

#include <vector>

class BrCharacter;
class BrGameAsset;
class BrPlayer;
struct BrReach;
class NoxGameAsset;
class NoxInputEvent;
class NoxSpriteAnimationPlayer;

// The characters a move has struck, held as handles: a character deleted during the move is never met
// again under a reused address.
class BrHitList
{
public:
    bool Contains(BrGameAsset* target) const;
    void Add(BrGameAsset* target);
    void Clear() { m_Targets.clear(); }
    size_t GetSize() const { return m_Targets.size(); }

private:
    std::vector<NoxGameAssetHandle> m_Targets;
};

// Counts fixed ticks of 1/60 s, so that a target struck "on every frame" takes the same blows per second
// whatever the frame rate.
class BrHitTicker
{
public:
    static constexpr float TICK = 1.0f / 60.0f; // seconds
    // The ticks that dt completes; the first call of a move always gives at least one.
    unsigned int Advance(float dt);
    void Reset()
    {
        m_Time = 0.0f;
        m_Started = false;
    }

private:
    float m_Time = 0.0f; // seconds not yet counted
    bool m_Started = false;
};

// What only the hero moves share, beyond the character states' helpers (BrCharacterStateHelpers, which hold
// facing, state requests and sending hits): the partner, the direct control-map tests, blocking, effects
// and the strikes.
class BrHeroMove
{
public:
    // The other player of a two-player game; null for a lone hero and for characters that are no player.
    static BrPlayer* GetPartner(BrCharacter* hero);

    // The player's control map read directly, so that it answers while the hero's controls are off.
    static bool IsActionHeld(BrPlayer* hero, BrAction action);
    static float ActionInEvent(BrPlayer* hero, NoxInputEvent const& event, BrAction action);
    // The same through the hero's controls: 0 while they are off.
    static float ControlledActionInEvent(BrPlayer* hero, NoxInputEvent const& event, BrAction action);

    // The first enabled blocking object the hero collides with, its push-out vector in push; null when none.
    static BrGameAsset* FindBlocker(BrCharacter* hero, NoxVector3D& push, BrGameAsset* after = nullptr);
    // Moves the hero out of every blocking object he collides with.
    static void PushOutOfBlockers(BrCharacter* hero);
    static void ClampToView(BrCharacter* hero);

    // A hidden effect object of scale 0 attached to the hero; returns its handle.
    static NoxGameAssetHandle CreateEffect(BrCharacter* hero);
    static void DeleteEffect(BrCharacter* hero, NoxGameAssetHandle& effect);

    // Sends the message to every live, vulnerable character in front of the hero on his depth band
    // within the hit kind's reach (once per character with a hit list; `repeats` times without), and
    // `repeats` times to every breakable prop in reach in front. Heroes are struck too: their own hit
    // reception applies friendly fire.
    static void SweepFront(BrCharacter* hero, eBrHits kind, char const* message, BrHitList* hitList,
                           unsigned int repeats);
    // Sends the message `times` times to everything in the reach, in the world's order.
    static void Strike(BrCharacter* hero, BrReach const& reach, char const* message, unsigned int times);
};
