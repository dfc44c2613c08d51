#pragma once

#include "../../Application/BrTestApplication.h"
#include "BrCharacter.h"
#include "BrCharacterDesc.h"
#include "BrCharacterState.h"
#include "BrCollisionZone.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrPlayer.h"
#include "BrPlayerDesc.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxGameAssetManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSpriteManager.h"
#include "NoxTStateMachine.h"
#include "TestFiles.h"

#include <algorithm>
#include <string>
#include <vector>

// A character that remembers the sounds it was asked to play and the hit messages it received.
template <class Base> class BrStateRecorder : public Base
{
public:
    bool PlayBrSound(NoxUnicode const& name) override
    {
        sounds.push_back(name.ToUTF8());
        return true;
    }
    bool IsBrSoundPlaying(NoxUnicode const&) const override { return false; }
    void HandleMessage(NoxMessage* message) override { received.push_back(message->GetMessage().ToUTF8()); }

    bool Played(std::string const& name) const { return std::count(sounds.begin(), sounds.end(), name) > 0; }
    int Received(std::string const& name) const
    {
        return static_cast<int>(std::count(received.begin(), received.end(), name));
    }

    std::vector<std::string> sounds;
    std::vector<std::string> received;
};

using BrStateFighter = BrStateRecorder<BrCharacter>;
using BrStateHero = BrStateRecorder<BrPlayer>;

// The headless game with a sprite manager whose animations the test makes (frames without pictures).
class BrStateTestApplication : public BrTestApplication
{
public:
    // Without sprites the objects play no animation, as in the bare headless game.
    explicit BrStateTestApplication(bool withSprites = true)
    {
        if (withSprites)
            m_pSpriteManager = new NoxSpriteManager(this);
    }
    NoxSpriteManager* Sprites() const { return m_pSpriteManager; }
    // The hero counts as one of the game's players.
    void RegisterPlayer(BrPlayer* hero) { m_Players.Add(NoxGameAssetHandle(hero)); }
};

// Timing of the fixture animations.
namespace BrStateTiming
{
constexpr float FRAME = 0.05f; // seconds per frame of every fixture animation
constexpr unsigned int BLOW_FRAMES = 4;
constexpr unsigned int LONG_FRAMES = 6; // fall, get-up, stoop, rise, wind-up
} // namespace BrStateTiming

// A world of fixture characters: "Brute" (2 lives, combo of 4, flies when knocked down), "Lone" (1 life,
// combo of 1, vanishes), "Pair" (combo of 2), each with a 60 x 20 standing polygon and a lying one, and
// every animation the shared states play for them, with or without a "Golf" or "Taser" in hand.
class BrStateTestWorld
{
public:
    static constexpr unsigned int LONG_FRAMES_OF_TASER = 6;

    static std::string Hits(int combo, int frame)
    {
        std::string text;
        for (int i = 1; i <= combo; ++i)
        {
            std::string const n = std::to_string(i);
            text += "<Hit" + n + "Power>2</Hit" + n + "Power><Hit" + n + "Range>150</Hit" + n + "Range><Hit" +
                    n + "Frame>" + std::to_string(frame) + "</Hit" + n + "Frame>";
        }
        return text;
    }

    static std::string Entry(char const* name, int lives, int combo, int frame, std::string const& extra = "")
    {
        return std::string("<Character><Name>") + name + "</Name><Lives>" + std::to_string(lives) +
               "</Lives><HitPoints>10</HitPoints><Stamina>5</Stamina><Speed>1</Speed><TaserTime>2.5</"
               "TaserTime>" +
               Hits(combo, frame) +
               "<HitGolfPower>3</HitGolfPower><HitGolfRange>220</HitGolfRange><HitGolfFrame>1</HitGolfFrame>"
               "<HitJumpPower>2</HitJumpPower><HitJumpRange>120</HitJumpRange>"
               "<HitFallPower>0</HitFallPower><HitFallRange>100</HitFallRange>" +
               extra +
               "<StandingCollisionZone><XPos>-30</XPos><YPos>-10</YPos><XPos>30</XPos><YPos>-10</YPos>"
               "<XPos>30</XPos><YPos>10</YPos><XPos>-30</XPos><YPos>10</YPos></StandingCollisionZone>"
               "<LyingCollisionZone><XPos>-60</XPos><YPos>-10</YPos><XPos>60</XPos><YPos>-10</YPos>"
               "<XPos>60</XPos><YPos>10</YPos><XPos>-60</XPos><YPos>10</YPos></LyingCollisionZone></"
               "Character>";
    }

    static std::string DefaultCharacters()
    {
        return "<Characters>" + Entry("Brute", 2, 4, 2) + Entry("Lone", 1, 1, 2) + Entry("Pair", 2, 2, 2) +
               Entry("Faller", 1, 1, 2, "<HitFallPower>4</HitFallPower>") + "</Characters>";
    }

    // The bare headless game: no sprites, no characters (the test writes its own data before the first
    // character reads it) and the scene's own ground band.
    struct Bare
    {
    };
    explicit BrStateTestWorld(Bare) : app(false) {}

    explicit BrStateTestWorld(std::string const& characters = DefaultCharacters())
    {
        testfiles::WriteText(app.data.File("Characters.xml"), characters);
        // A band wide enough that the characters' own update never moves them.
        app.GetScene()->SetMinYPos(-100000.0f);
        app.GetScene()->SetMaxYPos(100000.0f);
        for (char const* name : {"HUD_Ombre", "HUD_!", "Fx_Dizzy", "Fx_Berserk", "Fx_Impact1"})
            MakeAnimation(name, 1, 1.0f, true);
        for (char const* type : {"Brute", "Lone", "Pair", "Faller"})
        {
            // Longer than a blow: the taser's active frame is 4.
            MakeAnimation(std::string(type) + "_TaserCoup1", LONG_FRAMES_OF_TASER, BrStateTiming::FRAME,
                          false);
            MakeCharacterAnimations(type);
        }
    }

    NoxSpriteAnimation* MakeAnimation(std::string const& name, unsigned int frames, float frameTime,
                                      bool loop)
    {
        NoxUnicode const text(name.c_str());
        if (NoxSpriteAnimation* existing = app.Sprites()->GetSpriteAnimation(text))
            return existing;
        NoxSpriteAnimation* animation = app.Sprites()->CreateAnimation(text, frameTime, loop);
        for (unsigned int i = 0; i < frames; ++i)
            animation->AddFrame(
                new NoxSpriteAnimationFrame(nullptr, NoxVector2D(0.0f, 0.0f), NoxVector2D(0.0f, 0.0f)));
        return animation;
    }

    void MakeCharacterAnimations(std::string const& type)
    {
        using namespace BrStateTiming;
        for (std::string weapon : {"", "Golf", "Taser"})
        {
            MakeAnimation(type + "_" + weapon + "MouvBaz", 4, 0.1f, true);
            MakeAnimation(type + "_" + weapon + "Marche", 8, 0.1f, true);
            MakeAnimation(type + "_" + weapon + "Blessure", 2, 0.1f, true);
            MakeAnimation(type + "_" + weapon + "Coup1", BLOW_FRAMES, FRAME, false);
            MakeAnimation(type + "_Recup" + weapon + "Down", LONG_FRAMES, FRAME, false);
            MakeAnimation(type + "_Recup" + weapon + "Up", LONG_FRAMES, FRAME, false);
        }
        for (char const* blow : {"_Coup2", "_Coup3", "_Coup4", "_CoupArriere"})
            MakeAnimation(type + blow, BLOW_FRAMES, FRAME, false);
        MakeAnimation(type + "_DemarreSaut", 2, FRAME, false);
        MakeAnimation(type + "_PendantSaut", 2, 0.1f, true);
        MakeAnimation(type + "_DemarreCoupSaute", 3, FRAME, false);
        MakeAnimation(type + "_PendantCoupSaute", 2, 0.1f, true);
        MakeAnimation(type + "_Chute", LONG_FRAMES, FRAME, false);
        MakeAnimation(type + "_ChuteElec", LONG_FRAMES, FRAME, true);
        MakeAnimation(type + "_KO", 2, 0.1f, true);
        MakeAnimation(type + "_Relev", LONG_FRAMES, FRAME, false);
        MakeAnimation(type + "_DuringFreeFallHit", 2, 0.1f, true);
        MakeAnimation(type + "_AfterFreeFallHit", LONG_FRAMES, FRAME, false);
    }

    template <class T = BrStateFighter>
    T* AddCharacter(char const* type, NoxVector3D const& position, float headingX = -1.0f)
    {
        BrCharacterDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f); // polygons at their own size
        T* character = app.GetGameAssetManager()->CreateGameAsset<T, BrCharacterDesc>(&desc);
        app.AddWorldChild(character);
        character->SetDirection(NoxVector3D(headingX, 0.0f, 0.0f));
        // Into the idle state it was created for, so that a test's request is not refused.
        character->GetStateMachine()->Update(0.0f);
        return character;
    }

    // H is BrStateHero, whose message handling only notes, or a hero class that handles messages itself.
    template <class H = BrStateHero>
    H* AddHero(char const* type, unsigned int index, NoxVector3D const& position, float headingX = -1.0f)
    {
        BrPlayerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        desc.m_PlayerIndex = index;
        H* hero = app.GetGameAssetManager()->CreateGameAsset<H, BrPlayerDesc>(&desc);
        app.AddWorldChild(hero);
        hero->SetDirection(NoxVector3D(headingX, 0.0f, 0.0f));
        hero->GetStateMachine()->Update(0.0f);
        return hero;
    }

    // A blocking object on the ground with a w x h polygon around its position.
    template <class T = BrGameAsset> T* AddBlock(NoxVector3D const& position, float w, float h)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        T* block = app.GetGameAssetManager()->CreateGameAsset<T, BrGameAssetDesc>(&desc);
        BrCollisionZone* zone = block->GetPerspectiveCollisionZone();
        zone->AddPoint(NoxVector2D(-w / 2, -h / 2), false);
        zone->AddPoint(NoxVector2D(w / 2, -h / 2), false);
        zone->AddPoint(NoxVector2D(w / 2, h / 2), false);
        zone->AddPoint(NoxVector2D(-w / 2, h / 2), true);
        block->RefreshPerspectiveCollisionZone();
        app.AddWorldChild(block);
        return block;
    }

    // The hero's actions come from the keyboard keys of the current (first) profile's control map for its
    // index; real heroes start with their controls off.
    void GiveControls(BrPlayer* hero)
    {
        if (!m_ProfilesLoaded)
        {
            app.LoadProfiles();
            m_ProfilesLoaded = true;
        }
        app.SetCurrentProfile(0);
        hero->SetEnableControls(true);
    }

    static NoxKey KeyOf(unsigned int player, BrAction action)
    {
        static NoxKey const keys[2][8] = {
            {NOX_KEY_W, NOX_KEY_S, NOX_KEY_A, NOX_KEY_D, NOX_KEY_J, NOX_KEY_K, NOX_KEY_L, NOX_KEY_RETURN},
            {NOX_KEY_UP, NOX_KEY_DOWN, NOX_KEY_LEFT, NOX_KEY_RIGHT, NOX_KEY_NUMPAD_1, NOX_KEY_NUMPAD_2,
             NOX_KEY_NUMPAD_3, NOX_KEY_NUMPAD_ENTER}};
        return keys[player][action];
    }

    // A press of the action's key, handed to the hero's current state as the hero's input handling would.
    void Press(BrPlayer* hero, BrAction action)
    {
        NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, app.keyboard, KeyOf(hero->GetPlayerIndex(), action), "");
        if (auto* state = dynamic_cast<BrGameAssetState*>(hero->GetStateMachine()->GetCurrentState()))
            state->ProcessInputEvent(event);
    }

    // Holds or releases the action's key.
    void Hold(BrPlayer* hero, BrAction action, bool down)
    {
        app.keyboard->SetKeyState(KeyOf(hero->GetPlayerIndex(), action), down);
    }

    // Runs whole frames of the game.
    void Step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            app.Update(dt);
    }

    // Frames of dt until the condition holds; the number of frames run, or -1 after maxFrames.
    template <class Condition> int StepUntil(float dt, int maxFrames, Condition condition)
    {
        for (int i = 1; i <= maxFrames; ++i)
        {
            app.Update(dt);
            if (condition())
                return i;
        }
        return -1;
    }

    // Makes the state current at once: requested, then one frame of dt.
    void Enter(BrCharacter* character, NoxGameAssetState* state, float dt = 1.0f / 60.0f)
    {
        character->GetStateMachine()->ChangeState(state);
        Step(dt);
    }

    template <class S> static S* StateOf(BrCharacter* character)
    {
        return dynamic_cast<S*>(character->GetStateMachine()->GetCurrentState());
    }

    static NoxUnicode Animation(BrCharacter* character)
    {
        NoxSpriteAnimation* animation = character->GetSpriteAnimationPlayer()->GetSpriteAnimation();
        return animation != nullptr ? animation->GetName() : NoxUnicode();
    }

    BrStateTestApplication app;

private:
    bool m_ProfilesLoaded = false;
};
