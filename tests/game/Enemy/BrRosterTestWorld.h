#pragma once

#include "../AI/BrAITestSupport.h"
#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrAIState.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "NoxRandom.h"

#include <functional>
#include <string>
#include <vector>

// The fixture world with the Yuppie, the TFox and three heroes by their real type texts, the animations
// their states play, and enemies made the way a scene makes them (their own Create with an enemy record).
// Every fixture animation shows a frame for 0.05 s unless said otherwise.
class BrRosterTestWorld : public BrStateTestWorld
{
public:
    static constexpr float HIT1_RANGE = 150.0f; // world units, every fixture character
    static constexpr float STEP = 0.1f;         // the longest frame the game runs
    static constexpr float FRAME60 = 1.0f / 60.0f;

    static std::string RosterCharacters()
    {
        return "<Characters>" + Entry("Brute", 2, 4, 2) + Entry("Yuppie", 1, 2, 1) + Entry("TFox", 1, 1, 1) +
               Entry("Grunt", 1, 1, 1) + Entry("Razad", 2, 4, 1) + Entry("Zerido", 2, 4, 1) +
               Entry("Dozi", 2, 4, 1) + "</Characters>";
    }

    BrRosterTestWorld() : BrStateTestWorld(RosterCharacters())
    {
        using namespace BrStateTiming;
        // Made before the shared set, so that these frame counts and loop flags hold.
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
    }

    // An enemy of class T, made by its own Create, placed in the world, in its first character state.
    template <class T> T* AddEnemy(char const* type, NoxVector3D const& position, int aiMode = 0, float headingX = -1.0f)
    {
        BrEnemyDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
        desc.m_iAIMode = aiMode;
        T* enemy = app.GetGameAssetManager()->CreateGameAsset<T, BrEnemyDesc>(&desc);
        app.AddWorldChild(enemy);
        enemy->SetDirection(NoxVector3D(headingX, 0.0f, 0.0f));
        enemy->GetStateMachine()->Update(0.0f);
        return enemy;
    }

    // A hero who counts as one of the game's players.
    BrStateHero* AddPlayer(char const* type, NoxVector3D const& position, float headingX = -1.0f)
    {
        BrStateHero* hero = AddHero(type, players, position, headingX);
        app.RegisterPlayer(hero);
        ++players;
        return hero;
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

    // Names of the character states an enemy goes through, each change noted once, for at most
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
};
