// A hero whose controls a script holds (a street's opening holds the heroes until its fade-in has ended, a
// conversation holds them while it lasts) can neither move nor answer a blow. No enemy strikes him then,
// whatever the enemy; once the script gives him his controls back, the enemy beside him strikes as before.
#include "../World/BrFakeWorld.h"

#include "BrAgent.h"
#include "BrAgentDesc.h"
#include "BrFatCat.h"
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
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

struct Case
{
    char const* name;
    BrFakeWorld::Cast cast;
    char const* hero;
    std::function<BrEnemy*(BrFakeWorld&, NoxVector3D const&)> add;
};

template <class T, class TDesc = BrEnemyDesc>
std::function<BrEnemy*(BrFakeWorld&, NoxVector3D const&)> Foe(char const* type)
{
    return [type](BrFakeWorld& world, NoxVector3D const& at) { return world.AddEnemy<T, TDesc>(type, at); };
}
} // namespace BrEnemyHeldHeroTest

TEST(BrEnemyHeldHero, NoEnemyStrikesAHeroAScriptHoldsAndEachStrikesHimOnceReleased)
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
        world.Step(kFrame, static_cast<int>(kHeldSeconds / kFrame));
        EXPECT_EQ(BlowsOn(hero), 0) << "blows on the held hero";

        hero->SetEnableControls(true);
        int const frames = world.StepUntil(kFrame, static_cast<int>(kFreeSeconds / kFrame),
                                           [&] { return BlowsOn(hero) > 0; });
        EXPECT_GT(frames, 0) << "a blow once he is released";
    }
}
