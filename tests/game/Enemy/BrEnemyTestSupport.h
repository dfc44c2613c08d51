#pragma once

#include "../World/BrFakeWorld.h"
#include "BrAIState.h"
#include "BrAIStateSheperdAttack.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "BrEnemyHitReception.h"
#include "BrPlayer.h"
#include "BrPlayerDesc.h"
#include "BrSheperd.h"
#include "BrSheperdDesc.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxTStateMachine.h"

#include <string>
#include <vector>

namespace BrEnemyTest
{
// A decision state that only counts how often it is entered.
class CountingDecide : public BrAIState
{
public:
    explicit CountingDecide(BrEnemy* owner, int* entered) : BrAIState(owner), m_Entered(entered) {}
    void Enter() override { ++*m_Entered; }
    void Update(float) override {}
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}

private:
    int* m_Entered;
};

// An enemy with the standard hit rows whose decision state counts its starts and whose sounds are noted.
class Enemy : public BrEnemy
{
public:
    using BrEnemy::Create;

    BrAIState* CreateDecideState() override
    {
        ++decideRequests;
        return withDecide ? new CountingDecide(this, &decided) : nullptr;
    }
    void HandleMessage(NoxMessage* message) override
    {
        BrEnemy::HandleMessage(message);
        BrEnemyHitReception::Handle(this, message, BrEnemyHitReception::StandardRows());
    }
    bool PlayBrSound(NoxUnicode const& name) override
    {
        sounds.push_back(name.ToUTF8());
        return true;
    }

    bool withDecide = true;
    int decideRequests = 0;
    int decided = 0;
    std::vector<std::string> sounds;
};

// A hero that notes the messages it receives.
class Hero : public BrPlayer
{
public:
    void HandleMessage(NoxMessage* message) override
    {
        BrPlayer::HandleMessage(message);
        received.push_back(message->GetMessage().ToUTF8());
    }
    int Count(char const* name) const
    {
        int n = 0;
        for (std::string const& r : received)
            n += r == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> received;
};

// Characters.xml of the enemy tests, written before the first character reads it: "Grunt" has one life,
// so its knock-out leaves it knocked out, and 20 hit points; its speed stays the one of the descriptor.
constexpr char const* ENEMY_TYPE = "Grunt";
inline void WriteEnemyCharacters(BrFakeWorld& world)
{
    testfiles::WriteText(
        world.app.data.File("Characters.xml"),
        "<Characters>\n<Character><Name>Grunt</Name><Lives>1</Lives><HitPoints>20</HitPoints>"
        "</Character>\n</Characters>\n");
}

// Hit points and toughness of a case are set on top of the entry.
inline Enemy* MakeEnemy(BrFakeWorld& world, NoxVector3D position, int hitPoints = 20, int toughness = 0)
{
    WriteEnemyCharacters(world);
    BrEnemyDesc desc;
    desc.m_Type = ENEMY_TYPE;
    desc.m_Mouse = false;
    desc.m_Position = position;
    desc.m_MaxSpeed = 300.0f;
    desc.m_MinSpeed = 10.0f;
    Enemy* enemy = world.app.Create<Enemy>(desc);
    enemy->SetCurrentHitPoints(hitPoints);
    enemy->SetCurrentToughness(toughness);
    world.app.AddWorldChild(enemy);
    return enemy;
}

inline Hero* MakeHero(BrFakeWorld& world, char const* type, NoxVector3D position, int power = 5)
{
    WriteEnemyCharacters(world);
    BrPlayerDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = type;
    desc.m_Position = position;
    Hero* hero = world.app.Create<Hero>(desc);
    hero->SetCurrentHitPoints(100);
    for (int hit = 0; hit < HitCount; ++hit)
        hero->SetHitPower(static_cast<eBrHits>(hit), power);
    hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    return hero;
}

// Sends a message and lets the receiver handle it, as one frame does (one update of 0.1 s).
inline void Deliver(BrFakeWorld& world, NoxGameAsset* sender, NoxGameAsset* receiver, char const* name,
                    float dt = 0.1f)
{
    world.app.GetMessageManager()->SendMessage(sender, receiver, NoxUnicode(name), nullptr, 0);
    world.app.GetMessageManager()->Update(0.0f);
    receiver->Update(dt);
}

// Hands the queued messages to their receivers and lets the hero read its own.
inline void DeliverTo(BrFakeWorld& world, NoxGameAsset* receiver)
{
    world.app.GetMessageManager()->Update(0.0f);
    receiver->Update(0.0f);
}

template <class S> bool Is(NoxTState<NoxGameAsset>* state)
{
    return dynamic_cast<S*>(state) != nullptr;
}
template <class S> bool IsAI(NoxTState<BrEnemy>* state)
{
    return dynamic_cast<S*>(state) != nullptr;
}

// The Sheperd at (0, -100) in his attack, which he enters walking towards a hero 600 to his right (frames
// of 0.1 s, a second at the most); then the hero is put at the given place. The attack stays null when he
// never enters it.
struct SheperdInAttack
{
    SheperdInAttack(BrFakeWorld& world, NoxVector3D const& heroPlace)
    {
        NoxVector3D const start(0.0f, -100.0f, 0.0f);
        sheperd = world.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", start);
        hero = world.AddPlayer("Razad", NoxVector3D(600.0f, -100.0f, 0.0f));
        world.StepUntil(0.1f, 10,
                        [&] { return BrFakeWorld::AIStateOf<BrAIStateSheperdAttack>(sheperd) != nullptr; });
        attack = BrFakeWorld::AIStateOf<BrAIStateSheperdAttack>(sheperd);
        sheperd->SetPosition(start);
        hero->SetPosition(heroPlace);
    }

    BrSheperd* sheperd = nullptr;
    BrStateHero* hero = nullptr;
    BrAIStateSheperdAttack* attack = nullptr;
};
} // namespace BrEnemyTest
