#pragma once

#include "BrAchievementType.h"
#include "BrInputDevice.h"
#include "BrKind.h"
#include "BrScriptServices.h"
#include "BrScrolling.h"
#include "NoxVector3D.h"

#include <algorithm>
#include <vector>

class BrEnemy;
class CCharsInfos;
class CGlobalEvtListeners;
class BrFxGenerator;
class BrHud;
class BrLocKit;
class BrMainMenu;
class BrPlayer;
class BrProfile;
class BrScene;
class BrScrollBlocker;
class BrSoundPlayer;
class NoxFont;
class NoxGameAsset;
class NoxGameAssetManager;
class NoxInputDevice;

// What a level object may ask of the game it plays in: the players and the enemies, the other objects
// (by level identifier, by class, near an x range), messages, sounds, effects, HUD notices, and the
// scrolling and the scripts' services through their own interfaces. Objects, states, AI and HUD code reach
// it from themselves (BrGameAsset::GetWorld) instead of the application, so that each builds and tests
// against a fake world. Every entry is abstract: a world that leaves one out does not build, and a world
// without a service (BrNoWorld) says so in each of its entries.
class BrWorld : public BrScrolling, public BrScriptServices
{
public:
    virtual ~BrWorld() = default;

    // The world of the game whose manager made the objects; null for a manager outside a game (a tool's).
    static BrWorld* Of(NoxGameAssetManager const* manager);

    // The game's players in their order; PlayerAt answers null at or beyond the count and for a player
    // deleted since the last frame.
    virtual unsigned int CountPlayers() const = 0;
    virtual BrPlayer* PlayerAt(unsigned int index) const = 0;
    // The enemies among the world's objects, in the world's child order.
    virtual void CollectEnemies(std::vector<BrEnemy*>& out) const = 0;
    // The enemies among the world's objects that hold a hero now (BrEnemy::GetGrabbedPlayer), in child
    // order. During a frame's update the world looks for them once, and again once a hold has begun or
    // ended (NoteHoldChanged), so that the many enemies that ask each frame do not each walk the world.
    virtual void CollectHolders(std::vector<BrEnemy*>& out) = 0;
    virtual void NoteHoldChanged() = 0;

    // The world's objects (the direct children of the world root), in child order.
    virtual unsigned int CountObjects() const = 0;
    virtual NoxGameAsset* ObjectAt(unsigned int index) const = 0;
    // The object with that level identifier, anywhere in the game; null when none has it.
    virtual NoxGameAsset* FindObject(int id) const = 0;
    // Whether the object is one of the world's objects.
    virtual bool HoldsObject(NoxGameAsset const* object) const = 0;
    // Whether the first of two of the world's objects comes before the second in child order.
    virtual bool ComesBefore(NoxGameAsset const* first, NoxGameAsset const* second) const = 0;
    // The first in child order of a few of the world's objects; null for none.
    template <class T> T* FirstInChildOrder(std::vector<T*> const& objects) const
    {
        auto const first = std::min_element(objects.begin(), objects.end(),
                                            [this](T const* a, T const* b) { return ComesBefore(a, b); });
        return first != objects.end() ? *first : nullptr;
    }
    // The first of the world's objects of class T (that the test accepts); null when none is.
    template <class T> T* FindFirst() const
    {
        return FindFirst<T>([](T const*) { return true; });
    }
    template <class T, class Test> T* FindFirst(Test&& test) const
    {
        for (unsigned int i = 0; i < CountObjects(); ++i)
            if (T* object = KindOrDynamicCast<T>(ObjectAt(i)))
                if (test(object))
                    return object;
        return nullptr;
    }
    // Calls the function with each of the world's objects of class T, in child order. The count is read
    // again after each call, so an object the function adds is met too.
    template <class T, class Function> void ForEach(Function&& function) const
    {
        for (unsigned int i = 0; i < CountObjects(); ++i)
            if (T* object = KindOrDynamicCast<T>(ObjectAt(i)))
                function(object);
    }
    // The world's objects that pass the test, in child order. The test reads only what an object keeps
    // while it is in the world (its kind tags, its type, its class), never its state: the world keeps a
    // list per test and builds it again once its children change, so that asking costs the objects found,
    // not the world.
    virtual void Select(bool (*test)(NoxGameAsset const*), std::vector<NoxGameAsset*>& out) = 0;
    // The same objects, as the list the world keeps for the test: no copy is made. It holds until the
    // next asking of the world's objects; the caller adds and removes none while it reads it.
    virtual std::vector<NoxGameAsset*> const& Selected(bool (*test)(NoxGameAsset const*)) = 0;
    // Puts a few objects that pass the test, found another way (near a place), in child order.
    virtual void InSelectionOrder(bool (*test)(NoxGameAsset const*), std::vector<NoxGameAsset*>& objects) = 0;
    // The world's objects whose extent, widened by a frame's movement, may meet [minX, maxX], in child
    // order; callers still test each exactly. The lookup is rebuilt once per frame and whenever the
    // world's children change.
    virtual void CollectInBand(float minX, float maxX, std::vector<NoxGameAsset*>& out) = 0;
    // The same objects, in a list the world keeps, as [first, last): the range holds until the next asking
    // of it. For a frame's many askers (every walker's push-out), which then allocate nothing.
    virtual void ListInBand(float minX, float maxX, NoxGameAsset* const*& first,
                            NoxGameAsset* const*& last) = 0;
    // The world's enemies whose x, as the world's frame began, may lie within [minX, maxX] (widened by a
    // frame's movement), as [first, last); every one of them while they are few. Callers still test each
    // exactly. The range holds until the next asking.
    virtual void CollectEnemiesAlong(float minX, float maxX, BrEnemy const* const*& first,
                                     BrEnemy const* const*& last) = 0;
    // The world's enemies on their way to a spot they are about to appear on (BrEnemy::GetArrival) as the
    // lookup of CollectEnemiesAlong last saw them, as [first, last): with those, every enemy that may stand or
    // appear in a range (none while the enemies are few, when CollectEnemiesAlong gives them all). The range
    // holds until the next asking.
    virtual void CollectArrivingEnemies(BrEnemy const* const*& first, BrEnemy const* const*& last) = 0;
    // Calls the function once with each of the world's enemies that may stand within [minX, maxX] now: those
    // CollectEnemiesAlong gives, and those on their way to a spot as it last saw them (they may have appeared
    // anywhere since). The function tests each exactly, adds or removes no object, and returns true to stop.
    template <class Function> void ForEachEnemyAlong(float minX, float maxX, Function&& function)
    {
        BrEnemy const* const* first = nullptr;
        BrEnemy const* const* last = nullptr;
        CollectEnemiesAlong(minX, maxX, first, last);
        for (BrEnemy const* const* near = first; near != last; ++near)
            if (function(*near))
                return;
        BrEnemy const* const* arriving = nullptr;
        BrEnemy const* const* arrivingEnd = nullptr;
        CollectArrivingEnemies(arriving, arrivingEnd);
        for (; arriving != arrivingEnd; ++arriving)
            if (std::find(first, last, *arriving) == last && function(*arriving))
                return;
    }

    // Hands the message from one object to the other at once, without data.
    virtual void Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message) = 0;
    // The world's hub of global events (GLOBAL_EVT_...: a hero's lives), to which the game listens; null
    // where nobody listens.
    virtual CGlobalEvtListeners* Events() = 0;

    // Services; null while the game runs without them (outside a level).
    virtual BrSoundPlayer* Sounds() const = 0;
    virtual BrFxGenerator* Effects() const = 0;
    virtual BrHud* Notices() const = 0;

    // Rules of play.
    virtual bool IsFriendlyFire() const = 0;
    virtual bool IsDamageOn() const = 0;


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

    // What the heroes, the props, the items and the HUD ask besides.
    // Hands the message with its data from one object to the other at once.
    virtual void SendWithData(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message, void* data) = 0;
    // Puts an object among the world's objects (last in child order), or takes it out again.
    virtual void AddObject(NoxGameAsset* object) = 0;
    virtual void RemoveObject(NoxGameAsset* object) = 0;
    // The current profile, the menu, the scene and the bubbles' font; null when there is none.
    virtual BrProfile* CurrentProfile() const = 0;
    virtual BrMainMenu* Menu() const = 0;
    virtual BrScene* CurrentScene() const = 0;
    virtual NoxFont* BubbleFont() const = 0;
    // The HUD's fonts: the clock's and the players' panels'.
    virtual NoxFont* ScoreFont() const = 0;
    virtual NoxFont* ZedoVavidOvarFont() const = 0;
    // The texts of the interface language.
    virtual BrLocKit const* LocKit() const = 0;
    // Which players are in play and alive, and their heroes.
    virtual CCharsInfos const* PlayersInPlay() const = 0;
    // The engine device of a game device; null when it is not plugged in.
    virtual NoxInputDevice* InputDevice(BrInputDevice device) const = 0;
    // The level editor is open over the game.
    virtual bool IsEditing() const = 0;
    // The game's pause and resume lists: each function runs with (the game, its data) as play pauses or
    // resumes. A list holds a few entries; adding answers false for a null function or a full list, and a
    // pair already held is not added twice.
    virtual bool AddPauseCallback(void (*callback)(void*, void*), void* data) = 0;
    virtual bool AddResumeCallback(void (*callback)(void*, void*), void* data) = 0;
    virtual bool RemovePauseCallback(void (*callback)(void*, void*), void* data) = 0;
    virtual bool RemoveResumeCallback(void (*callback)(void*, void*), void* data) = 0;
};
