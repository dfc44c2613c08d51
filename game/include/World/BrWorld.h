#pragma once

#include "BrAchievementType.h"
#include "BrInputDevice.h"
#include "NoxVector3D.h"

#include <vector>

class BrEnemy;
class CCharsInfos;
class BrFxGenerator;
class BrHud;
class BrLocKit;
class BrMainMenu;
class BrPlayer;
class BrProfile;
class BrScene;
class BrScrollBlocker;
class BrSoundPlayer;
class BrTriggerGenerator;
class NoxFont;
class NoxGameAsset;
class NoxInputDevice;

// What a level object may ask of the game it plays in: the players and the enemies, the other objects
// (by level identifier, by class, near an x range), messages, sounds, effects, HUD notices and the
// scrolling. Objects, states, AI and HUD code reach it from themselves (BrGameAsset::GetWorld) instead of
// the application, so that each builds and tests against a fake world.
class BrWorld
{
public:
    virtual ~BrWorld() = default;

    // The game's players in their order; PlayerAt answers null at or beyond the count and for a player
    // deleted since the last frame.
    virtual unsigned int CountPlayers() const = 0;
    virtual BrPlayer* PlayerAt(unsigned int index) const = 0;
    // The enemies among the world's objects, in the world's child order.
    virtual void CollectEnemies(std::vector<BrEnemy*>& out) const = 0;

    // The world's objects (the direct children of the world root), in child order.
    virtual unsigned int CountObjects() const = 0;
    virtual NoxGameAsset* ObjectAt(unsigned int index) const = 0;
    // The object with that level identifier, anywhere in the game; null when none has it.
    virtual NoxGameAsset* FindObject(int id) const = 0;
    // The first of the world's objects of class T; null when none is.
    template <class T> T* FindFirst() const
    {
        for (unsigned int i = 0; i < CountObjects(); ++i)
            if (T* object = dynamic_cast<T*>(ObjectAt(i)))
                return object;
        return nullptr;
    }
    // The world's objects whose extent, widened by a frame's movement, may meet [minX, maxX], in child
    // order; callers still test each exactly. The lookup is rebuilt once per frame and whenever the
    // world's children change.
    virtual void CollectInBand(float minX, float maxX, std::vector<NoxGameAsset*>& out) = 0;

    // Hands the message from one object to the other at once, without data.
    virtual void Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message) = 0;

    // Services; null while the game runs without them (outside a level).
    virtual BrSoundPlayer* Sounds() const = 0;
    virtual BrFxGenerator* Effects() const = 0;
    virtual BrHud* Notices() const = 0;

    // Rules of play.
    virtual bool IsFriendlyFire() const = 0;
    virtual bool IsDamageOn() const = 0;

    // An attack holds the world still: the scrolling stops until the players move it on.
    virtual void HoldScrolling() = 0;

    // --- What the enemies and their AI ask ---
    // The scene's walkable band on y (the ground lines, world units); false outside a scene.
    virtual bool GetWalkableBand(float& minY, float& maxY) const = 0;
    // The level's scroll blockers; ScrollBlockerAt answers null for one deleted since.
    virtual unsigned int CountScrollBlockers() const = 0;
    virtual BrScrollBlocker* ScrollBlockerAt(unsigned int index) const = 0;
    // One more on the current profile's counting achievement; nothing without a profile.
    virtual void CountAchievement(BrAchievementType achievement) = 0;
    // Of two players, the first unless it is that hero, else the second; null with fewer than two.
    BrPlayer* OtherPlayer(BrPlayer const* player) const;

    // What the heroes, the props, the items and the HUD ask besides; a world without them (a test's) answers
    // nobody, nothing and no.
    // Hands the message with its data from one object to the other at once.
    virtual void SendWithData(NoxGameAsset*, NoxGameAsset*, char const*, void*) {}
    // Puts an object among the world's objects (last in child order), or takes it out again.
    virtual void AddObject(NoxGameAsset*) {}
    virtual void RemoveObject(NoxGameAsset*) {}
    // The current profile, the menu, the scene and the bubbles' font.
    virtual BrProfile* CurrentProfile() const { return nullptr; }
    virtual BrMainMenu* Menu() const { return nullptr; }
    virtual BrScene* CurrentScene() const { return nullptr; }
    virtual NoxFont* BubbleFont() const { return nullptr; }
    // The HUD's fonts: the clock's and the players' panels'.
    virtual NoxFont* ScoreFont() const { return nullptr; }
    virtual NoxFont* ZedoVavidOvarFont() const { return nullptr; }
    // The texts of the interface language.
    virtual BrLocKit const* LocKit() const { return nullptr; }
    // Which players are in play and alive, and their heroes.
    virtual CCharsInfos const* PlayersInPlay() const { return nullptr; }
    // The engine device of a game device; null when it is not plugged in.
    virtual NoxInputDevice* InputDevice(BrInputDevice) const { return nullptr; }
    // The level editor is open over the game.
    virtual bool IsEditing() const { return false; }
    // The scrolling the leading hero drives: automatic scrolling leaves him out; a lock (a held hero) or
    // a scroll blocker keeps the world still.
    virtual bool IsAutoScrolling() const { return false; }
    virtual bool IsScrollLocked() const { return false; }
    virtual void LockScrolling(bool) {}
    virtual bool IsScrollHeldBack() const { return false; }
    // Speed in world units per second; the direction is the world's (opposite to the hero's way).
    virtual void LeadScrolling(float, bool, NoxVector3D const&) {}
    // The world's scrolling in force: its direction and its speed in world units per second.
    virtual NoxVector3D ScrollDirection() const { return NoxVector3D(); }
    virtual float ScrollSpeed() const { return 0.0f; }
    // How far the world has scrolled, in world units.
    virtual NoxVector3D ScrollOffset() const { return NoxVector3D(); }
    // The direction in force or the one asked for the next frame.
    virtual bool IsScrollingTowards(NoxVector3D const&) const { return false; }
    virtual void HoldScrollingAt(BrScrollBlocker*) {}

    // What the level scripts ask besides; a world without them (a test's) does nothing and is never fading.
    // The black screen over the world: a positive speed (alpha per second) darkens it, a negative one clears
    // it; it fades until fully dark or clear.
    virtual void FadeScreen(float) {}
    virtual bool IsScreenFading() const { return false; }
    // Hits deal damage only while it is on (cut scenes switch it off).
    virtual void SetDamageOn(bool) {}
    // Every sound stops at once, the music with it.
    virtual void StopEverySound() {}
    // The level's next scene, through the loading screen; a failure is shown to the players, not raised.
    virtual void LoadNextScene() {}
    // A finished time-attack run: the level-selection screen takes over after its fade.
    virtual void ShowLevelSelection() {}
    // The scroll block of a scene that holds the screen, and the scrolling speed of automatic scrolling.
    virtual void SetScrollBlocked(bool) {}
    virtual void SetBaseScrollSpeed(float) {}
    // Makes triggers by type name, for scripts that place another trigger; null outside a scene.
    virtual BrTriggerGenerator* Triggers() const { return nullptr; }
    // Automatic scrolling: the world's objects that are not puppets move that way at that speed (world units
    // per second), the leading hero no longer drives it.
    virtual void StartAutoScroll(float, NoxVector3D const&) {}
    // The gain (0 to 1) of a sound of the engine's sound manager, by name; 0 for a sound it does not know.
    virtual float SoundGain(char const*) const { return 0.0f; }
    virtual void SetSoundGain(char const*, float) {}
    // The mouse cursor shown, able to click and drawn even in play, or hidden again: a question the players
    // answer by clicking.
    virtual void ShowCursor(bool) {}
};
