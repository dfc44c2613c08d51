// A hero whose controls a script holds (a street's opening holds the heroes until its fade-in has ended, a
// conversation holds them while it lasts) can neither move nor answer a blow. No enemy starts a blow on him
// then, whatever the enemy, and none lands; once the script gives him his controls back, the enemy beside
// him strikes as before.
#include "../World/BrFakeWorld.h"

#include "BrAgent.h"
#include "BrAgentDesc.h"
#include "BrCharacterStateBlows.h"
#include "BrCharacterStateComboHit.h"
#include "BrCharacterStateFatCatJumpHit.h"
#include "BrCharacterStateFratBoyGrab.h"
#include "BrCharacterStateHitTaser.h"
#include "BrCharacterStateIvyJumpHit.h"
#include "BrCharacterStateRiotCopCharge.h"
#include "BrCharacterStateZEVAttack2.h"
#include "BrFatCat.h"
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
#include "BrIvy.h"
#include "BrRiotCop.h"
#include "BrSheperd.h"
#include "BrSheperdDesc.h"
#include "BrYuppie.h"
#include "BrZEV.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace BrEnemyHeldHeroTest
{
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kHeldSeconds = 8.0f;
constexpr float kFreeSeconds = 20.0f;

// Blows the hero received: every hit message, whatever its kind.
int BlowsOn(BrStateHero const* hero)
{
    int blows = 0;
    for (std::string const& name : hero->received)
        if (name.compare(0, 3, "Hit") == 0)
            ++blows;
    return blows;
}

// A blow of the enemy's under way: a punch or a combo, a taser, a leap, a slide, a charge, a grab.
bool Striking(BrEnemy const* enemy)
{
    NoxTState<NoxGameAsset>* state = enemy->GetStateMachine()->GetCurrentState();
    return dynamic_cast<BrCharacterStateComboHit*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateHitTaser*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateBlows*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateZEVAttack2*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateRiotCopCharge*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateFatCatJumpHit*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateIvyJumpHit*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateFratBoyGrab*>(state) != nullptr;
}

struct Case
{
    char const* name;
    BrFakeWorld::Cast cast;
    char const* hero;
    std::function<BrEnemy*(BrFakeWorld&, NoxVector3D const&)> add;
    bool lands = true; // false: in this cast her leaps at a hero standing still miss him
};

template <class T, class TDesc = BrEnemyDesc>
std::function<BrEnemy*(BrFakeWorld&, NoxVector3D const&)> Foe(char const* type)
{
    return [type](BrFakeWorld& world, NoxVector3D const& at) { return world.AddEnemy<T, TDesc>(type, at); };
}
} // namespace BrEnemyHeldHeroTest

TEST(BrEnemyHeldHero, NoEnemyStartsABlowOnAHeroAScriptHoldsAndEachStrikesHimOnceReleased)
{
    using namespace BrEnemyHeldHeroTest;
    using Cast = BrFakeWorld::Cast;
    Case const cases[] = {
        {"Yuppie", Cast::YuppieAndTFox, "Razad", Foe<BrYuppie>("Yuppie")},
        {"ZEV", Cast::CopAndZEV, "Brute", Foe<BrZEV>("ZEV")},
        {"riot cop", Cast::CopAndZEV, "Brute", Foe<BrRiotCop>("RiotCop")},
        {"Sheperd", Cast::Bosses, "Razad", Foe<BrSheperd, BrSheperdDesc>("Sheperd")},
        {"Agent", Cast::AgentAndJunior, "Razad", Foe<BrAgent, BrAgentDesc>("AgentSecu")},
        {"FatCat", Cast::FatCatAndIvy, "Brute", Foe<BrFatCat>("FatCat")},
        {"Ivy", Cast::FatCatAndIvy, "Brute", Foe<BrIvy>("Ivy"), false},
        {"FratBoy", Cast::Fighters, "Razad", Foe<BrFratBoy, BrFratBoyDesc>("FratBoy")},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{c.cast};
        BrStateHero* hero = world.AddPlayer(c.hero, NoxVector3D(0.0f, -100.0f, 0.0f));
        // The scene's loading leaves him so, and its opening holds him.
        hero->SetEnableControls(false);
        BrEnemy* enemy = c.add(world, NoxVector3D(120.0f, -100.0f, 0.0f));
        world.Step(kFrame);
        enemy->SetIsAIActive(true);
        int const held = world.StepUntil(kFrame, static_cast<int>(kHeldSeconds / kFrame),
                                         [&] { return Striking(enemy) || BlowsOn(hero) > 0; });
        EXPECT_EQ(held, -1) << "a blow on the held hero";

        hero->SetEnableControls(true);
        int const struck =
            world.StepUntil(kFrame, static_cast<int>(kFreeSeconds / kFrame), [&] { return Striking(enemy); });
        EXPECT_GT(struck, 0) << "a blow once he is released";
        if (c.lands)
        {
            int const landed = world.StepUntil(kFrame, static_cast<int>(kFreeSeconds / kFrame),
                                               [&] { return BlowsOn(hero) > 0; });
            EXPECT_GT(landed, 0) << "a blow landed";
        }
    }
}
