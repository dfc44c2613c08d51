#pragma once

#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "BrPlayer.h"
#include "BrPlayerDesc.h"
#include "BrProfile.h"
#include "BrScriptTrigger.h"
#include "BrTriggerGenerator.h"
#include "NoxGameAssetManager.h"
#include "NoxTimer.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The headless game as the level scripts see it: what they ask of the world (the fade, the next scene,
// silence, damage, the level selection, the scrolling) is noted with the frame it was asked in, and the
// fade lasts 1 / |speed| seconds of the frames the test runs.
class BrScriptTestApp : public BrStateTestApplication
{
public:
    BrScriptTestApp() : BrStateTestApplication(false) {}

    void FadeScreen(float speed) override
    {
        Note(speed > 0.0f ? "fade out" : "fade in");
        fadeLeft = 1.0f / std::fabs(speed);
    }
    bool IsScreenFading() const override { return fadeLeft > 0.0f; }
    void SetDamageOn(bool on) override { Note(on ? "damage on" : "damage off"); }
    void StopEverySound() override { Note("silence"); }
    void LoadNextScene() override { Note("next scene"); }
    void ShowLevelSelection() override { Note("level selection"); }
    void ShowStartScreen() override { Note("start screen"); }
    void SetScrollBlocked(bool blocked) override { Note(blocked ? "scroll blocked" : "scroll free"); }
    void SetBaseScrollSpeed(float speed) override
    {
        Note("scroll speed " + std::to_string(int(speed)));
        scrollSpeed = speed;
    }
    float ScrollSpeed() const override { return scrollSpeed; }
    void StartAutoScroll(float speed, NoxVector3D const&) override
    {
        Note("auto scroll " + std::to_string(int(speed)));
        scrollSpeed = speed;
    }
    float SoundGain(char const* name) const override
    {
        auto const found = gains.find(name);
        return found != gains.end() ? found->second : 0.0f;
    }
    void SetSoundGain(char const* name, float gain) override { gains[name] = gain; }
    void StopAutoScroll() override
    {
        Note("auto scroll off");
        scrollSpeed = 0.0f;
    }
    void SetScrollDirection(NoxVector3D const& direction) override
    {
        Note("direction " + std::to_string(int(direction.GetX())) + " " +
             std::to_string(int(direction.GetY())));
    }
    float SoundPitch(char const* name) const override
    {
        auto const found = pitches.find(name);
        return found != pitches.end() ? found->second : 1.0f;
    }
    void SetSoundPitch(char const* name, float pitch) override { pitches[name] = pitch; }

    void Note(std::string const& what) { events.emplace_back(frame, what); }
    // The texts the scripts read; the test keeps the kit and takes it back before it goes.
    void SetLocKit(BrLocKit* kit) { m_pLocKit = kit; }
    // The trigger factory of a game, for scripts that place a trigger; the application deletes it.
    void MakeTriggerFactory() { m_pTriggerGenerator = new BrTriggerGenerator(this); }

    int frame = 0;
    float fadeLeft = 0.0f;    // seconds
    float scrollSpeed = 0.0f; // world units per second
    std::map<std::string, float> gains;
    std::map<std::string, float> pitches;
    std::vector<std::pair<int, std::string>> events;
};

// A script whose sounds are noted in the game's events ("sound <name>") and play until the test stops them.
template <class T> class BrScriptRecorder : public T
{
public:
    bool PlayBrSound(NoxUnicode const& name) override
    {
        Game()->Note("sound " + name.ToUTF8());
        playing.insert(name.ToUTF8());
        return true;
    }
    bool IsBrSoundPlaying(NoxUnicode const& name) const override { return playing.count(name.ToUTF8()) != 0; }

    BrScriptTestApp* Game() const { return dynamic_cast<BrScriptTestApp*>(this->GetEngine()); }

    std::set<std::string> playing;
};

// The game of the script tests: heroes "Razad" and "Dozi" (3 lives, 100 hit points), the enemy "Grunt" and
// the boss "Schuld" (1 life, 20 hit points), on a ground band wide enough for everybody.
class BrScriptTestGame
{
public:
    static constexpr float STEP = 0.125f; // seconds a frame: countdowns and fades end on exact frames

    BrScriptTestGame()
    {
        testfiles::WriteText(app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Grunt", 1, 1, 2) +
                                 BrStateTestWorld::Entry("Schuld", 1, 1, 2) + "</Characters>");
        app.GetScene()->SetMinYPos(-100000.0f);
        app.GetScene()->SetMaxYPos(100000.0f);
    }

    // The game's next player, placed in the world with 100 hit points; his controls start off.
    BrPlayer* AddHero(char const* type, NoxVector3D const& position = NoxVector3D(0.0f, 0.0f, 0.0f))
    {
        BrPlayerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_PlayerIndex = m_Players;
        auto* hero = app.GetGameAssetManager()->CreateGameAsset<BrPlayer, BrPlayerDesc>(&desc);
        app.AddWorldChild(hero);
        app.RegisterPlayer(hero);
        hero->SetCurrentHitPoints(100);
        hero->SetEnableControls(false);
        m_Controls.push_back(false);
        ++m_Players;
        return hero;
    }

    // The hero's controls on, as play gives them, without a note.
    void GiveControls(BrPlayer* hero)
    {
        hero->SetEnableControls(true);
        m_Controls[hero->GetPlayerIndex()] = true;
    }

    // An enemy of class T ("Grunt", or "Schuld" for the boss).
    template <class T = BrEnemy>
    T* AddEnemy(NoxVector3D const& position, int hitPoints = 20, char const* type = "Grunt")
    {
        BrEnemyDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        auto* enemy = app.GetGameAssetManager()->CreateGameAsset<T, BrEnemyDesc>(&desc);
        app.AddWorldChild(enemy);
        enemy->SetCurrentHitPoints(hitPoints);
        return enemy;
    }

    // An object standing for a weapon a hero carries (hidden, out of the world's objects).
    BrGameAsset* AddCarriedWeapon()
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Render = false;
        return app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    }

    // A script of class T placed in the world at the position.
    template <class T, class TDesc>
    BrScriptRecorder<T>* AddScript(NoxVector3D const& position = NoxVector3D(0.0f, 0.0f, 0.0f))
    {
        TDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        auto* script = app.GetGameAssetManager()->CreateGameAsset<BrScriptRecorder<T>, TDesc>(&desc);
        app.AddWorldChild(script);
        return script;
    }

    // Makes a script of class T for a table of cases.
    template <class Base = BrScriptTrigger> using Maker = std::function<Base*(BrScriptTestGame&)>;
    template <class T, class TDesc, class Base = BrScriptTrigger> static Maker<Base> MakerOf()
    {
        return [](BrScriptTestGame& game) -> Base* { return game.AddScript<T, TDesc>(); };
    }

    // The current profile in that game mode with its clock reset and stopped.
    BrProfile* UseProfile(BrGameMode mode, int level = 0)
    {
        if (!m_ProfilesLoaded)
            app.LoadProfiles();
        m_ProfilesLoaded = true;
        app.SetCurrentProfile(0);
        BrProfile* profile = app.GetCurrentProfile();
        profile->SetGameMode(mode);
        profile->SetLevel(level);
        profile->GetTimer()->Reset();
        profile->GetTimer()->Stop();
        return profile;
    }

    // One frame of the script: the fade runs on, the script updates, and the heroes' controls are noted
    // when they change ("controls on 0", "controls off 1").
    void Frame(BrScriptTrigger* script, float dt = STEP)
    {
        ++app.frame;
        if (app.fadeLeft > 0.0f)
            app.fadeLeft -= dt;
        script->Update(dt);
        for (unsigned int i = 0; i < app.GetPlayerCount(); ++i)
        {
            bool const on = app.GetPlayer(i)->GetEnableControls();
            if (on != m_Controls[i])
                app.Note(std::string(on ? "controls on " : "controls off ") + std::to_string(i));
            m_Controls[i] = on;
        }
    }
    void Frames(BrScriptTrigger* script, int count, float dt = STEP)
    {
        for (int i = 0; i < count; ++i)
            Frame(script, dt);
    }
    // Frames until the event is noted, at most maxFrames; the frame it came in, or -1.
    int RunUntil(BrScriptTrigger* script, std::string const& what, int maxFrames = 400)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            Frame(script);
            if (FrameOf(what) >= 0)
                return FrameOf(what);
        }
        return -1;
    }

    // The first frame the event was noted in, or -1.
    int FrameOf(std::string const& what) const
    {
        for (auto const& event : app.events)
            if (event.second == what)
                return event.first;
        return -1;
    }
    int Count(std::string const& what) const
    {
        int n = 0;
        for (auto const& event : app.events)
            n += event.second == what ? 1 : 0;
        return n;
    }
    // Every event as "frame: what", for failure messages.
    std::string Timeline() const
    {
        std::string text;
        for (auto const& event : app.events)
            text += std::to_string(event.first) + ": " + event.second + "\n";
        return text;
    }

    BrScriptTestApp app;

private:
    unsigned int m_Players = 0;
    std::vector<bool> m_Controls;
    bool m_ProfilesLoaded = false;
};
