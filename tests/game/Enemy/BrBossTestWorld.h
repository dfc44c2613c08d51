/*
 * Builds the world in which the boss tests run: character data written as XML strings, the bosses'
 * own animations, and helpers that place fighters and deliver blows. The constructor hands the XML
 * to the base world, then makes the animations and seeds the random numbers. A test then adds a
 * boss and a hero, sends messages from one to the other, and reads the result from the boss's AI
 * state or its list of noted sounds.
 */
#pragma once

#include "../AI/BrAITestSupport.h"
#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "BrScene.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"

#include <string>
#include <vector>

// An enemy class whose sounds are noted (and not played).
template <class Base> class BrBossRecorder : public Base
{
public:
    // Returning true tells the caller that the sound was started, although nothing is heard.
    bool PlayBrSound(NoxUnicode const& name) override
    {
        sounds.push_back(name.ToUTF8());
        return true;
    }
    // Reports silence at all times, so code that asks this before playing a sound is not held back
    // by an earlier one.
    bool IsBrSoundPlaying(NoxUnicode const&) const override { return false; }
    // Matches whole names exactly and counts since the boss was made, as nothing here empties the
    // list: after "a", "b", "a", Played("a") gives 2.
    int Played(std::string const& name) const
    {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
    std::vector<std::string> sounds;
};

// The shared character-state world with the two bosses and a hero "Razad": every character stands on a
// 60 x 20 polygon centred 150 below its position (as the game's data does), so its ground line is y - 150.
class BrBossTestWorld : public BrStateTestWorld
{
public:
    static constexpr float SHOT_RANGE = 500.0f;  // the Schuld's first-punch reach
    static constexpr float PUNCH_RANGE = 150.0f; // the Sheperd's

    static std::string Boss(char const* name, int hitPoints, int toughness, float range)
    {
        // The cast writes 500.0f as "500" where std::to_string on the float would give
        // "500.000000"; a fraction in the range would be dropped.
        return std::string("<Character><Name>") + name + "</Name><Lives>1</Lives><HitPoints>" +
               std::to_string(hitPoints) + "</HitPoints><Speed>1</Speed><Toughness>" +
               std::to_string(toughness) + "</Toughness><Hit1Power>9</Hit1Power><Hit1Range>" +
               std::to_string(static_cast<int>(range)) + "</Hit1Range><Hit1Frame>1</Hit1Frame>" + Polygons() +
               "</Character>";
    }

    static std::string Polygons()
    {
        return "<StandingCollisionZone><XPos>-30</XPos><YPos>-160</YPos><XPos>30</XPos><YPos>-160</YPos>"
               "<XPos>30</XPos><YPos>-140</YPos><XPos>-30</XPos><YPos>-140</YPos></StandingCollisionZone>"
               "<LyingCollisionZone><XPos>-60</XPos><YPos>-160</YPos><XPos>60</XPos><YPos>-160</YPos>"
               "<XPos>60</XPos><YPos>-140</YPos><XPos>-60</XPos><YPos>-140</YPos></LyingCollisionZone>";
    }

    // Static because its result is the argument of the base constructor, evaluated before this
    // object is built.
    static std::string Characters()
    {
        return "<Characters>" + Boss("Sheperd", 100, 2, PUNCH_RANGE) + Boss("Schuld", 100, 2, SHOT_RANGE) +
               "<Character><Name>Razad</Name><Lives>3</Lives><HitPoints>100</HitPoints><Speed>1</Speed>" +
               Hits(4, 2) +
               "<HitJumpPower>5</HitJumpPower><HitBackPower>5</HitBackPower>"
               "<HitSpecialSoftPower>5</HitSpecialSoftPower><HitSpecialHardPower>5</HitSpecialHardPower>"
               "<HitSpecialCollabPower>5</HitSpecialCollabPower>" +
               Polygons() + "</Character></Characters>";
    }

    BrBossTestWorld() : BrStateTestWorld(Characters())
    {
        using namespace BrStateTiming;
        // The bosses' own animations, before the shared ones of their types.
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
        // Each new world restarts from the same seed, so a test's random choices don't depend on
        // the tests run before it.
        NoxRandom::Seed(7);
    }

    // T and TDesc can't be deduced from the arguments, so the caller names both. The boss starts
    // out facing left, towards lower x.
    template <class T, class TDesc>
    BrBossRecorder<T>* AddBoss(char const* type, NoxVector3D const& position, int aiMode = 0)
    {
        TDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        desc.m_iAIMode = aiMode;
        auto* boss = app.GetGameAssetManager()->CreateGameAsset<BrBossRecorder<T>, TDesc>(&desc);
        app.AddWorldChild(boss);
        boss->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        return boss;
    }

    BrStateHero* AddPlayer(NoxVector3D const& position, unsigned int index = 0)
    {
        BrStateHero* hero = AddHero("Razad", index, position);
        app.RegisterPlayer(hero);
        return hero;
    }

    // The message from the hero to the enemy, handled in one frame of dt.
    void Hit(BrStateHero* hero, BrEnemy* enemy, char const* message, float dt = 1.0f / 60.0f)
    {
        app.GetMessageManager()->SendMessage(hero, enemy, NoxUnicode(message), nullptr, 0);
        // Runs before the step, so that the message is already passed on when the enemy's frame
        // begins.
        app.GetMessageManager()->Update(0.0f);
        Step(dt);
    }

    // Gives null when the current state is not an S, so a test can check the type and read the
    // state in one call. The enemy must have an AI state machine, which is used unchecked.
    template <class S> static S* AIStateOf(BrEnemy* enemy)
    {
        return dynamic_cast<S*>(enemy->GetAIStateMachine()->GetCurrentState());
    }
};
