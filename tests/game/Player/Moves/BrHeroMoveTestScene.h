#pragma once

#include "../../GameAsset/Character/BrCharacterTestApplication.h"
#include "BrCharacterStateIdle.h"
#include "BrObstacle.h"
#include "NoxClock.h"
#include "NoxKeyboardEvent.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>
#include <string>

// Characters.xml of the hero move tests: the three heroes with stamina to spend and reaches of their
// own, and a target that stands on a 40 x 20 polygon.
inline char const* BrHeroMoveTestData()
{
    return "<Characters>\n"
           "<Character><Name>Zerido</Name><HitPoints>50</HitPoints><Speed>1</Speed><Stamina>20</Stamina>"
           "<HitSpecialSoftRange>150</HitSpecialSoftRange><HitSpecialHardRange>200</HitSpecialHardRange>"
           "<StandingCollisionZone><XPos>-20</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos>"
           "<XPos>20</XPos><YPos>10</YPos><XPos>-20</XPos><YPos>10</YPos></StandingCollisionZone></Character>\n"
           "<Character><Name>Razad</Name><HitPoints>50</HitPoints><Speed>1</Speed><Stamina>20</Stamina>"
           "<HitSpecialSoftRange>150</HitSpecialSoftRange><HitSpecialHardRange>200</HitSpecialHardRange>"
           "<StandingCollisionZone><XPos>-20</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos>"
           "<XPos>20</XPos><YPos>10</YPos><XPos>-20</XPos><YPos>10</YPos></StandingCollisionZone></Character>\n"
           "<Character><Name>Dozi</Name><HitPoints>50</HitPoints><Speed>1</Speed><Stamina>20</Stamina>"
           "<HitSpecialSoftRange>150</HitSpecialSoftRange><HitSpecialHardRange>200</HitSpecialHardRange>"
           "<StandingCollisionZone><XPos>-20</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos>"
           "<XPos>20</XPos><YPos>10</YPos><XPos>-20</XPos><YPos>10</YPos></StandingCollisionZone></Character>\n"
           "<Character><Name>Dummy</Name><HitPoints>100</HitPoints><Speed>1</Speed>"
           "<StandingCollisionZone><XPos>-20</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos>"
           "<XPos>20</XPos><YPos>10</YPos><XPos>-20</XPos><YPos>10</YPos></StandingCollisionZone></Character>\n"
           "</Characters>\n";
}

// True when the character is idle or about to be.
inline bool BrIsIdleOrGoingIdle(BrCharacter* character)
{
    auto* machine = character->GetStateMachine();
    return dynamic_cast<BrCharacterStateIdle*>(machine->GetPendingState()) != nullptr ||
           dynamic_cast<BrCharacterStateIdle*>(machine->GetCurrentState()) != nullptr;
}

// The character test application whose heroes can join the game's list of players.
class BrHeroMoveTestApplication : public BrCharacterTestApplication
{
public:
    using BrCharacterTestApplication::BrCharacterTestApplication;
    void Join(BrPlayer* hero) { m_Players.Add(NoxGameAssetHandle(hero)); }
};

// A headless scene for the hero moves: heroes and targets on one ground line, a frozen clock, the
// first profile's control maps (keyboard) and the animations the moves play, with the frame counts the
// moves rely on.
struct BrHeroMoveScene
{
    static constexpr float GROUND_Y = -200.0f;

    BrHeroMoveScene() : app(BrHeroMoveTestData())
    {
        NoxClock::SetManualTime(100.0);
        app.LoadProfiles();
        app.EnableSprites();
        // What the heroes play around the moves under test.
        for (char const* hero : {"Razad", "Zerido", "Dozi"})
            for (char const* suffix : {"_DemarreSaut", "_PendantSaut", "_PendantCoupSaute", "_Marche"})
                app.AddAnimation((std::string(hero) + suffix).c_str(), 2, 0.1f, suffix == std::string("_Marche"));
        // The shared states' looks: standing, walking (targets), pain, a fall and getting up.
        for (char const* type : {"Razad", "Zerido", "Dozi", "Dummy"})
        {
            std::string const t(type);
            app.AddAnimation((t + "_MouvBaz").c_str(), 4, 0.1f, true);
            app.AddAnimation((t + "_Blessure").c_str(), 2, 0.1f, true);
            app.AddAnimation((t + "_Chute").c_str(), 6, 0.05f, false);
            app.AddAnimation((t + "_ChuteElec").c_str(), 6, 0.05f, true);
            app.AddAnimation((t + "_KO").c_str(), 2, 0.1f, true);
            app.AddAnimation((t + "_Relev").c_str(), 6, 0.05f, false);
            if (t == "Dummy")
                app.AddAnimation("Dummy_Marche", 2, 0.1f, true);
        }
        for (char const* name : {"Gen_BlackSquare", "Coop_FxZeridoRazad", "Dummy_BrawlWait", "Dummy_BrawlImpact", "Dummy_Pleure"})
            app.AddAnimation(name, 2, 0.1f, true);
    }
    ~BrHeroMoveScene() { NoxClock::UseRealTime(); }

    BrTestHero* Hero(char const* type, float x, float headingX = -1.0f)
    {
        BrTestHero* hero = app.MakeHero(type, NoxVector3D(x, GROUND_Y, 0.0f));
        HoldStill(hero);
        app.Step(0.0f);
        hero->SetDirection(NoxVector3D(headingX, 0.0f, 0.0f));
        hero->SetEnableControls(true);
        app.Join(hero);
        return hero;
    }

    BrTestCharacter* Target(float x, float y = GROUND_Y)
    {
        BrTestCharacter* target = app.MakeCharacter<BrTestCharacter>("Dummy", NoxVector3D(x, y, 0.0f));
        HoldStill(target);
        app.Step(0.0f);
        return target;
    }

    // Requests the state and lets the hero enter it.
    template <class State> State* Enter(BrCharacter* hero, State* state)
    {
        hero->GetStateMachine()->ChangeState(state);
        app.Step(0.0f);
        return state;
    }

    // Steps of dt (the clock moves along) until the hero asks for another state or the time runs out;
    // returns the seconds stepped.
    float RunUntilPending(BrCharacter* hero, float dt, float limit)
    {
        float time = 0.0f;
        while (time < limit && hero->GetStateMachine()->GetPendingState() == nullptr)
        {
            Step(dt);
            time += dt;
        }
        return time;
    }

    void Step(float dt)
    {
        NoxClock::Advance(dt);
        app.Step(dt);
    }

    // The hero's hit key (player 1: K) held or released, and its press as an event.
    void HoldHit(bool held) { app.keyboard->SetKeyState(NOX_KEY_K, held); }
    void Press(BrCharacter* hero, NoxKey key = NOX_KEY_K)
    {
        NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, app.keyboard, key, NoxUnicode(""));
        dynamic_cast<BrGameAssetState*>(hero->GetStateMachine()->GetCurrentState())->ProcessInputEvent(event);
    }

    template <class T> static long Count(T* character, char const* name)
    {
        return std::count(character->messages.begin(), character->messages.end(), name);
    }
    static long CountSound(BrTestHero* hero, std::string const& entry)
    {
        return std::count(hero->sounds.begin(), hero->sounds.end(), entry);
    }

    BrHeroMoveTestApplication app;
};
