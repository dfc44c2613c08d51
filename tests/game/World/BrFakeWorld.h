#pragma once

#include "../AI/BrAITestSupport.h"
#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrAIState.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "NoxMessageManager.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteDesc.h"
#include "NoxSpriteManager.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// An enemy class whose sounds are noted and not played (none counts as playing).
template <class Base> class BrFakeEnemy : public Base
{
public:
    bool PlayBrSound(NoxUnicode const& name) override
    {
        sounds.push_back(name.ToUTF8());
        return true;
    }
    bool StopBrSound(NoxUnicode const& name) override
    {
        stopped.push_back(name.ToUTF8());
        return true;
    }
    bool IsBrSoundPlaying(NoxUnicode const&) const override { return false; }
    int Played(std::string const& name) const
    {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }

    std::vector<std::string> sounds;
    std::vector<std::string> stopped;
};

// The one world of the enemy tests: the headless game, which the objects reach as their BrWorld, with the
// players the test registers and one of three casts of characters and animations. Every fixture animation
// shows a frame for 0.05 s unless said otherwise.
class BrFakeWorld : public BrStateTestWorld
{
public:
    enum class Cast
    {
        // A riot cop and a ZEV of 100 hit points, toughness 0: the cop's blow lasts 4 frames, the ZEV's combo
        // 8, his power hit 9, the slide's start 5 and the call 4. Heroes "Brute" (a combo of four) or "Pair"
        // (two) of 100 hit points. Enemies start with their AI off and idle ("parked") and move at 10 to 300.
        CopAndZEV,
        // The Yuppie, the TFox and the heroes by their real type texts.
        YuppieAndTFox,
        // The Sheperd, the Schuld and the hero "Razad": every character stands on a 60 x 20 polygon centred
        // 150 below its position (as the game's data does), so its ground line is y - 150. Enemies are left
        // before their first state; the random source starts from seed 7.
        Bosses,
        // The Agent ("AgentSecu"), Junior and two plain FratBoys ("FratBoy", "FratBoy2") with the hero
        // "Razad" (a combo of four) or "Trio" (three), as in Bosses (polygons 150 below, seed 7, enemies
        // before their first state). Junior's special lasts 7 frames, his help and panic loop; the Agent's
        // punch lasts 4 frames, his taser 6.
        AgentAndJunior,
        // No cast: the bare headless game of the default constructor, without sprites; the test writes its
        // own characters (see BrEnemyTestSupport.h).
        Bare,
        // FatCat and Ivy of 100 hit points, toughness 0, and the hero "Brute" (a combo of four) of 100 hit
        // points: FatCat's reaches are 170, Ivy's 140; a plain "FratBoy" stands for the FratBoys Ivy counts.
        // FatCat's wind-up lasts 8 frames, his landing 4; Ivy's wind-up 6, her take-off 4 and her landing 4,
        // then her flight loops two frames of 0.1 s, the first showing her striking sprite. Enemies start
        // with their AI off and idle.
        FatCatAndIvy,
        // The fighters of the second roster, "FratBoy", "FratBoy2", "FratBoy3" (combo of 1), and the scooter
        // rider "FratBoyVespa", 10 hit points each; the heroes "Razad" and "Dozi" (a combo of four) and
        // "Zerido" (three), 10 hit points, and the boss "Junior" they shield. Characters stand on 60 x 20
        // polygons around their position. Enemies start idle with their AI on; the random source starts
        // from seed 7.
        Fighters,
        // The helicopter "Helico" of 80 hit points (four missiles), flying at 750 units a second, whose
        // strafe strikes for 10 and is 2200 long; the heroes "Razad" and "Zerido" and the enemy "Grunt" as in
        // Bosses (polygons 150 below, so a character's ground row is its y - 150); seed 7.
        Helicopter,
    };

    static constexpr float HIT1_RANGE = 150.0f;   // world units, every YuppieAndTFox character
    static constexpr float SHOT_RANGE = 500.0f;   // the Schuld's first-punch reach
    static constexpr float PUNCH_RANGE = 150.0f;  // the Sheperd's
    static constexpr float AGENT_RANGE = 140.0f;  // the Agent's first-punch reach
    static constexpr float FATCAT_RANGE = 170.0f; // FatCat's first and second hit
    static constexpr float IVY_RANGE = 140.0f;    // Ivy's first hit
    static constexpr float STEP = 0.1f;           // the longest frame the game runs
    static constexpr float FRAME60 = 1.0f / 60.0f;
    static constexpr char const* FRAT_BOYS[] = {"FratBoy", "FratBoy2", "FratBoy3"};

    static constexpr float STRAFE_LENGTH = 2200.0f; // world units, the helicopter's

    BrFakeWorld() : BrStateTestWorld(BrStateTestWorld::Bare{}), m_Cast(Cast::Bare) {}

    explicit BrFakeWorld(Cast cast) : BrStateTestWorld(Characters(cast)), m_Cast(cast)
    {
        using namespace BrStateTiming;
        // Each cast's own animations before the shared ones of its types, so that these lengths hold.
        switch (cast)
        {
        case Cast::CopAndZEV:
            MakeAnimation("RiotCop_TransBloque", 2, FRAME, false);
            MakeAnimation("RiotCop_DuringBloque", 1, FRAME, true);
            MakeAnimation("RiotCop_DuringBloqueHit", 3, FRAME, false);
            MakeAnimation("ZEV_Coup1", 8, FRAME, false);
            MakeAnimation("ZEV_Coup3", 9, FRAME, false);
            MakeAnimation("ZEV_StartCoup2", 5, FRAME, false);
            MakeAnimation("ZEV_DuringCoup2", 2, FRAME, true);
            MakeAnimation("ZEV_Renfort", 4, FRAME, false);
            for (char const* type : {"RiotCop", "ZEV"})
            {
                MakeAnimation(std::string(type) + "_TaserCoup1", 5, FRAME, false);
                MakeCharacterAnimations(type);
            }
            break;
        case Cast::YuppieAndTFox:
            MakeAnimation("Yuppie_TeleportOut", 4, FRAME, false);
            MakeAnimation("Yuppie_TeleportIn", 4, FRAME, false);
            MakeAnimation("Yuppie_Ricane", 6, FRAME, false);
            MakeAnimation("Yuppie_Coup2", 4, FRAME, false);
            MakeAnimation("TFox_Marche", 12, 0.1f, true);
            MakeAnimation("TFox_Picole", 4, FRAME, false);
            MakeAnimation("TFox_EnterEsquive", 2, FRAME, false);
            MakeAnimation("TFox_DuringEsquive", 4, 0.1f, true);
            MakeAnimation("TFox_ExitEsquive", 2, FRAME, false);
            for (char const* type : {"Yuppie", "TFox", "Grunt", "Razad", "Zerido", "Dozi"})
                MakeCharacterAnimations(type);
            break;
        case Cast::Bosses:
            MakeAnimation("Sheperd_Course", 4, 0.1f, true);
            MakeAnimation("Sheperd_SeBlesse", 4, 0.1f, false);
            MakeAnimation("Sheperd_Essoufflement", 2, 0.25f, true);
            MakeAnimation("Schuld_DebutCoup1", 2, FRAME, false);
            MakeAnimation("Schuld_Coup1", 2, FRAME, true);
            MakeAnimation("Schuld_FinCoup1", 2, FRAME, false);
            MakeAnimation("Schuld_Recharge", 3, FRAME, false);
            MakeAnimation("Schuld_Coup2", 24, FRAME, false);
            for (char const* type : {"Sheperd", "Schuld", "Razad"})
                MakeCharacterAnimations(type);
            NoxRandom::Seed(7);
            break;
        case Cast::AgentAndJunior:
            MakeAnimation("Junior_Special1", 7, FRAME, false);
            MakeAnimation("Junior_Help", 2, 0.1f, true);
            MakeAnimation("Junior_Hein", 2, 0.1f, true);
            MakeAnimation("AgentSecu_TaserCoup1", LONG_FRAMES_OF_TASER, FRAME, false);
            for (char const* type : {"AgentSecu", "Junior", "FratBoy", "FratBoy2", "Razad", "Trio"})
            {
                MakeCharacterAnimations(type);
                MakeAnimation(std::string(type) + "_Choper", 2, 0.1f, true);
                MakeAnimation(std::string(type) + "_ChoperBlessure", 2, 0.1f, true);
            }
            NoxRandom::Seed(7);
            break;
        case Cast::Bare:
            break;
        case Cast::FatCatAndIvy:
            MakeAnimation("FatCat_DemarreCoup2", 8, FRAME, false);
            MakeAnimation("FatCat_DecolCoup2", 2, FRAME, false);
            MakeAnimation("FatCat_PendantCoup2", 2, 0.1f, true);
            MakeAnimation("FatCat_FinCoup2", 4, FRAME, false);
            MakeAnimation("Ivy_DemarreCoup1", 6, FRAME, false);
            MakeAnimation("Ivy_AvantCoup1", 4, FRAME, false);
            MakeAnimation("Ivy_ApresCoup1", 4, FRAME, false);
            MakeIvyFlight();
            for (char const* type : {"FatCat", "Ivy", "FratBoy"})
            {
                MakeAnimation(std::string(type) + "_TaserCoup1", 5, FRAME, false);
                MakeCharacterAnimations(type);
            }
            NoxRandom::Seed(7);
            break;
        case Cast::Fighters:
            for (char const* fratBoy : FRAT_BOYS)
            {
                for (char const* hero : {"Razad", "Zerido", "Dozi"})
                    MakeAnimation(std::string(fratBoy) + "_" + hero + "Chope", 4, 0.1f, true);
                // Held by a hero.
                MakeAnimation(std::string(fratBoy) + "_Choper", 2, 0.1f, true);
                MakeAnimation(std::string(fratBoy) + "_ChoperBlessure", 2, 0.1f, true);
            }
            MakeAnimation("Fx_CrashVespa", 4, FRAME, false);
            for (char const* puff : {"01", "02", "03", "04"})
                MakeAnimation(std::string("Fx_EchapementVespa_") + puff, 4, 0.1f, true);
            for (char const* fx : {"Fx_ExplosionVespa", "Fx_FumeeVespa"})
                MakeAnimation(fx, 4, FRAME, false);
            MakeAnimation("Junior_Special1", 7, FRAME, false);
            MakeAnimation("Junior_Help", 2, 0.1f, true);
            MakeAnimation("Junior_Hein", 2, 0.1f, true);
            for (char const* type :
                 {"FratBoy", "FratBoy2", "FratBoy3", "FratBoyVespa", "Razad", "Zerido", "Dozi", "Junior"})
                MakeCharacterAnimations(type);
            NoxRandom::Seed(7);
            break;
        case Cast::Helicopter:
            for (char const* fx : {"Fx_HelicoRafaleG", "Fx_HelicoRafaleD"})
                MakeAnimation(fx, 4, FRAME, false);
            for (char const* type : {"Helico", "Razad", "Zerido", "Grunt"})
                MakeCharacterAnimations(type);
            NoxRandom::Seed(7);
            break;
        }
    }

    // An enemy of class T made by its own Create from a TDesc record, as a scene makes it, placed in the
    // world and started as the cast says.
    template <class T, class TDesc = BrEnemyDesc>
    BrFakeEnemy<T>* AddEnemy(char const* type, NoxVector3D const& position, int aiMode = 0,
                             float headingX = -1.0f)
    {
        TDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        desc.m_iAIMode = aiMode;
        if (m_Cast == Cast::CopAndZEV || m_Cast == Cast::Fighters || m_Cast == Cast::FatCatAndIvy)
        {
            desc.m_MaxSpeed = 300.0f;
            desc.m_MinSpeed = 10.0f;
        }
        auto* enemy = app.GetGameAssetManager()->CreateGameAsset<BrFakeEnemy<T>, TDesc>(&desc);
        app.AddWorldChild(enemy);
        enemy->SetDirection(NoxVector3D(headingX, 0.0f, 0.0f));
        if (m_Cast == Cast::Bosses || m_Cast == Cast::AgentAndJunior)
            return enemy;
        enemy->GetStateMachine()->Update(0.0f);
        if ((m_Cast == Cast::CopAndZEV && parkEnemies) || m_Cast == Cast::FatCatAndIvy)
        {
            enemy->SetIsAIActive(false);
            enemy->GetAIStateMachine()->Update(0.0f);
        }
        return enemy;
    }

    // A hero who counts as the game's next player (H as for AddHero), in play: his controls are on, as a
    // street's opening leaves them (no key of his is held). A test that holds him switches them off.
    template <class H = BrStateHero>
    H* AddPlayer(char const* type, NoxVector3D const& position, float headingX = -1.0f)
    {
        H* hero = AddHero<H>(type, players, position, headingX);
        hero->SetEnableControls(true);
        app.RegisterPlayer(hero);
        ++players;
        if (m_Cast == Cast::CopAndZEV || m_Cast == Cast::FatCatAndIvy)
            hero->SetCurrentHitPoints(100);
        return hero;
    }

    // A game object of type T placed, set in motion and turned by hand, outside the world's objects; maximum
    // speed maxSpeed, minimum 10.
    template <class T>
    T* Place(NoxVector3D position, NoxVector3D velocity = BrAITest::Zero,
             NoxVector3D heading = NoxVector3D(-1.0f, 0.0f, 0.0f), float maxSpeed = 300.0f)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        desc.m_MaxSpeed = maxSpeed;
        desc.m_MinSpeed = 10.0f;
        T* asset = app.Create<T>(desc);
        asset->SetVelocity(velocity);
        asset->SetDirection(heading);
        return asset;
    }

    // Deletes an object as the end of a frame does.
    void DeleteNow(NoxGameAsset* asset)
    {
        app.GetGameAssetManager()->DeleteGameAsset(asset);
        app.GetGameAssetManager()->CleanUp();
    }

    // The message from the sender, handled by the receiver in the next frame of dt.
    void Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* name, float dt = FRAME60)
    {
        app.GetMessageManager()->SendMessage(sender, receiver, NoxUnicode(name), nullptr, 0);
        app.GetMessageManager()->Update(0.0f);
        Step(dt);
    }

    template <class S> static S* AIStateOf(BrEnemy* enemy)
    {
        return dynamic_cast<S*>(enemy->GetAIStateMachine()->GetCurrentState());
    }
    template <class S> static S* PendingAIStateOf(BrEnemy* enemy)
    {
        return dynamic_cast<S*>(enemy->GetAIStateMachine()->GetPendingState());
    }

    // The AI state made current now, as the machine does at the enemy's next update. A request that waits
    // (the idle state of the enemy's creation) is let through first, without the idle state's dispatch.
    static void FlushAI(BrEnemy* enemy)
    {
        if (enemy->GetAIStateMachine()->GetPendingState() == nullptr)
            return;
        const bool enabled = enemy->GetEnabled();
        enemy->SetEnabled(false, false);
        enemy->GetAIStateMachine()->Update(0.0f);
        enemy->SetEnabled(enabled, false);
    }
    static void EnterAI(BrEnemy* enemy, BrAIState* state)
    {
        FlushAI(enemy);
        enemy->GetAIStateMachine()->ChangeState(state);
        enemy->GetAIStateMachine()->Update(0.0f);
    }

    // The state made current with the random source seeded so that its first draw modulo n is the wanted one.
    static void EnterAIAfterDraw(BrEnemy* enemy, BrAIState* state, int n, int wanted)
    {
        FlushAI(enemy);
        SeedFor(n, wanted);
        EnterAI(enemy, state);
    }

    // The first seed from start whose first draw modulo n is the wanted one; the source is seeded with it.
    static uint32_t SeedFor(int n, int wanted, uint32_t start = 1)
    {
        uint32_t seed = start;
        for (NoxRandom::Seed(seed); NoxRandom::Next() % n != wanted; NoxRandom::Seed(++seed))
            ;
        NoxRandom::Seed(seed);
        return seed;
    }

    // Names of the character states a character goes through, each change noted once, for at most
    // maxFrames frames of dt or until done says so.
    template <class Done>
    std::vector<std::string> Timeline(BrCharacter* character, float dt, int maxFrames, Done done,
                                      std::function<std::string(NoxTState<NoxGameAsset>*)> const& name)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < maxFrames && !done(); ++i)
        {
            Step(dt);
            std::string const now = name(character->GetStateMachine()->GetCurrentState());
            if (!now.empty() && (seen.empty() || seen.back() != now))
                seen.push_back(now);
        }
        return seen;
    }

    unsigned int players = 0;
    // CopAndZEV: whether new enemies start with their AI off and idle, so that a test's own requests are
    // taken.
    bool parkEnemies = true;

private:
    static std::string Characters(Cast cast)
    {
        switch (cast)
        {
        case Cast::CopAndZEV:
        {
            std::string cop = Entry("RiotCop", 1, 2, 1);
            std::string zev = Entry("ZEV", 1, 3, 2);
            for (std::string* entry : {&cop, &zev})
                entry->replace(entry->find("<HitPoints>10"), 13, "<HitPoints>100");
            std::string text = DefaultCharacters();
            return text.insert(text.rfind("</Characters>"), cop + zev);
        }
        case Cast::YuppieAndTFox:
            return "<Characters>" + Entry("Brute", 2, 4, 2) + Entry("Yuppie", 1, 2, 1) +
                   Entry("TFox", 1, 1, 1) + Entry("Grunt", 1, 1, 1) + Entry("Razad", 2, 4, 1) +
                   Entry("Zerido", 2, 4, 1) + Entry("Dozi", 2, 4, 1) + "</Characters>";
        case Cast::FatCatAndIvy:
        {
            std::string brute = Entry("Brute", 2, 4, 2);
            brute.replace(brute.find("<HitPoints>10"), 13, "<HitPoints>100");
            return "<Characters>" + brute + Fighter("FatCat", FATCAT_RANGE) + Fighter("Ivy", IVY_RANGE) +
                   Entry("FratBoy", 1, 1, 1) + "</Characters>";
        }
        case Cast::Bosses:
        case Cast::Bare:
            break;
        case Cast::AgentAndJunior:
            return "<Characters>" + Boss("AgentSecu", 100, 2, AGENT_RANGE) + Boss("Junior", 100, 2, 120.0f) +
                   Boss("FratBoy", 20, 0, 120.0f) + Boss("FratBoy2", 20, 0, 120.0f) + Hero() +
                   Hero("Trio", 3) + "</Characters>";
        case Cast::Helicopter:
            return "<Characters><Character><Name>Helico</Name><Lives>1</Lives><HitPoints>80</HitPoints>"
                   "<Speed>5</Speed><Toughness>3</Toughness><ScoreValue>5000</ScoreValue>"
                   "<Hit1Power>10</Hit1Power><Hit1Range>" +
                   std::to_string(static_cast<int>(STRAFE_LENGTH)) + "</Hit1Range>" + GroundBelow() +
                   "</Character>" + Hero() + Hero("Zerido") + Boss("Grunt", 20, 0, 120.0f) + "</Characters>";
        case Cast::Fighters:
            return "<Characters>" + Entry("FratBoy", 1, 1, 2) + Entry("FratBoy2", 1, 1, 2) +
                   Entry("FratBoy3", 1, 1, 2) + Entry("FratBoyVespa", 1, 1, 2) + Entry("Razad", 3, 4, 1) +
                   Entry("Zerido", 3, 3, 1) + Entry("Dozi", 3, 4, 1) + Entry("Junior", 1, 1, 2) +
                   "</Characters>";
        }
        return "<Characters>" + Boss("Sheperd", 100, 2, PUNCH_RANGE) + Boss("Schuld", 100, 2, SHOT_RANGE) +
               Hero() + "</Characters>";
    }

    // A hero of 3 lives and 100 hit points whose combo has that many blows.
    static std::string Hero(char const* name = "Razad", int combo = 4)
    {
        return std::string("<Character><Name>") + name +
               "</Name><Lives>3</Lives><HitPoints>100</HitPoints><Speed>1</Speed>" + Hits(combo, 2) +
               "<HitJumpPower>5</HitJumpPower><HitBackPower>5</HitBackPower>"
               "<HitSpecialSoftPower>5</HitSpecialSoftPower><HitSpecialHardPower>5</HitSpecialHardPower>"
               "<HitSpecialCollabPower>5</HitSpecialCollabPower>" +
               GroundBelow() + "</Character>";
    }

    static std::string Boss(char const* name, int hitPoints, int toughness, float range)
    {
        return std::string("<Character><Name>") + name + "</Name><Lives>1</Lives><HitPoints>" +
               std::to_string(hitPoints) + "</HitPoints><Speed>1</Speed><Toughness>" +
               std::to_string(toughness) + "</Toughness><Hit1Power>9</Hit1Power><Hit1Range>" +
               std::to_string(static_cast<int>(range)) + "</Hit1Range><Hit1Frame>1</Hit1Frame>" +
               GroundBelow() + "</Character>";
    }

    static std::string Fighter(char const* name, float range)
    {
        const std::string reach = std::to_string(static_cast<int>(range));
        std::string entry = Entry(name, 1, 2, 1);
        entry.replace(entry.find("<HitPoints>10"), 13, "<HitPoints>100");
        for (char const* hit : {"Hit1", "Hit2"})
        {
            const std::string tag = std::string("<") + hit + "Range>150";
            entry.replace(entry.find(tag), tag.size(), std::string("<") + hit + "Range>" + reach);
        }
        return entry;
    }

    // Ivy's flight: its first frame shows the sprite her strike waits for.
    void MakeIvyFlight()
    {
        NoxSpriteAnimation* flight =
            app.Sprites()->CreateAnimation(NoxUnicode("Ivy_PendantCoup1"), 0.1f, true);
        NoxSpriteDesc desc;
        desc.Name = NoxUnicode("Ivy_Coup1_07");
        desc.Dimension = NoxVector2D(60.0f, 120.0f);
        flight->AddFrame(new NoxSpriteAnimationFrame(app.Sprites()->CreateSprite(desc),
                                                     NoxVector2D(0.0f, 0.0f), NoxVector2D(0.0f, 0.0f)));
        flight->AddFrame(
            new NoxSpriteAnimationFrame(nullptr, NoxVector2D(0.0f, 0.0f), NoxVector2D(0.0f, 0.0f)));
    }

    static std::string GroundBelow()
    {
        return "<StandingCollisionZone><XPos>-30</XPos><YPos>-160</YPos><XPos>30</XPos><YPos>-160</YPos>"
               "<XPos>30</XPos><YPos>-140</YPos><XPos>-30</XPos><YPos>-140</YPos></StandingCollisionZone>"
               "<LyingCollisionZone><XPos>-60</XPos><YPos>-160</YPos><XPos>60</XPos><YPos>-160</YPos>"
               "<XPos>60</XPos><YPos>-140</YPos><XPos>-60</XPos><YPos>-140</YPos></LyingCollisionZone>";
    }

    Cast m_Cast;
};
