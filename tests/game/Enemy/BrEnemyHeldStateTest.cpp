// Character states that only the AI state which asked for them ends (a slide, a run, a pose held while an
// animation plays on its last frame). When the AI is reset to idle while one of them runs (switched off
// and on by the level, a reset that did not reach the character), the enemy must stand up and decide
// again instead of holding the state for ever.
#include "../World/BrFakeWorld.h"

#include "BrAIStateIdle.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateSheperdBreathe.h"
#include "BrCharacterStateSheperdHurt.h"
#include "BrCharacterStateSheperdRun.h"
#include "BrCharacterStateTFoxLookFall.h"
#include "BrCharacterStateTFoxWalk.h"
#include "BrCharacterStateYuppieResurrect.h"
#include "BrCharacterStateYuppieRicane.h"
#include "BrCharacterStateZEVAttack1.h"
#include "BrCharacterStateZEVAttack2.h"
#include "BrCharacterStateZEVAttack3.h"
#include "BrCharacterStateZEVCallBackup.h"
#include "BrSheperd.h"
#include "BrSheperdDesc.h"
#include "BrTFox.h"
#include "BrYuppie.h"
#include "BrZEV.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
constexpr float kHeldStateStep = 0.1f;

struct HeldStateCase
{
    char const* name;
    std::function<NoxGameAssetState*(BrEnemy*)> make;
};

// The enemy in the held state with his AI idle, on or off: he has to be standing (AI off) or to have left
// the idle AI state for his decision (AI on) a few frames later.
template <class World> void ExpectStandsUp(World& world, BrEnemy* enemy, HeldStateCase const& c, bool aiOn)
{
    SCOPED_TRACE(std::string(c.name) + (aiOn ? ", AI on" : ", AI off"));
    enemy->SetIsAIActive(false);
    world.Step(kHeldStateStep);
    ASSERT_NE(dynamic_cast<BrAIStateIdle*>(enemy->GetAIStateMachine()->GetCurrentState()), nullptr);
    NoxGameAssetState* held = c.make(enemy);
    enemy->GetStateMachine()->ChangeState(held);
    world.Step(kHeldStateStep);
    ASSERT_EQ(enemy->GetStateMachine()->GetCurrentState(), held);
    if (aiOn)
        enemy->SetIsAIActive(true);
    world.Step(kHeldStateStep, 5);
    if (aiOn)
        EXPECT_EQ(dynamic_cast<BrAIStateIdle*>(enemy->GetAIStateMachine()->GetCurrentState()), nullptr)
            << "he decides again";
    else
        EXPECT_NE(dynamic_cast<BrCharacterStateIdle*>(enemy->GetStateMachine()->GetCurrentState()), nullptr)
            << "he stands idle";
}
} // namespace

TEST(BrEnemyHeldState, TheZEVStandsUpFromHisStrikesSlideAndCall)
{
    HeldStateCase const cases[] = {
        {"combo", [](BrEnemy* e) { return new BrCharacterStateZEVAttack1(e); }},
        {"slide", [](BrEnemy* e) { return new BrCharacterStateZEVAttack2(e); }},
        {"power hit", [](BrEnemy* e) { return new BrCharacterStateZEVAttack3(e); }},
        {"backup call", [](BrEnemy* e) { return new BrCharacterStateZEVCallBackup(e); }},
    };
    for (HeldStateCase const& c : cases)
        for (bool const aiOn : {false, true})
        {
            BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
            // Far away: the decision that follows strikes nobody at once.
            world.AddPlayer("Brute", NoxVector3D(-2000, 0, 0), 1.0f);
            BrEnemy* zev = world.AddEnemy<BrZEV>("ZEV", NoxVector3D(0, 0, 0));
            ExpectStandsUp(world, zev, c, aiOn);
        }
}

TEST(BrEnemyHeldState, TheSheperdStandsUpFromHisRunHurtAndBreath)
{
    HeldStateCase const cases[] = {
        {"run", [](BrEnemy* e) { return new BrCharacterStateSheperdRun(e); }},
        {"hurt", [](BrEnemy* e) { return new BrCharacterStateSheperdHurt(e); }},
        {"breath", [](BrEnemy* e) { return new BrCharacterStateSheperdBreathe(e); }},
    };
    for (HeldStateCase const& c : cases)
        for (bool const aiOn : {false, true})
        {
            BrFakeWorld world{BrFakeWorld::Cast::Bosses};
            world.AddPlayer("Razad", NoxVector3D(2000.0f, -100.0f, 0.0f));
            BrEnemy* sheperd =
                world.AddEnemy<BrSheperd, BrSheperdDesc>("Sheperd", NoxVector3D(0.0f, -100.0f, 0.0f));
            world.Step(kHeldStateStep);
            ExpectStandsUp(world, sheperd, c, aiOn);
        }
}

TEST(BrEnemyHeldState, TheTFoxAndTheYuppieStandUpFromTheirWalksAndRituals)
{
    struct Case
    {
        HeldStateCase held;
        bool fox;
    };
    Case const cases[] = {
        {{"TFox walk", [](BrEnemy* e) { return new BrCharacterStateTFoxWalk(e); }}, true},
        {{"TFox look at a fall", [](BrEnemy* e) { return new BrCharacterStateTFoxLookFall(e); }}, true},
        {{"Yuppie resurrection", [](BrEnemy* e) { return new BrCharacterStateYuppieResurrect(e); }}, false},
        {{"Yuppie hurricane", [](BrEnemy* e) { return new BrCharacterStateYuppieRicane(e); }}, false},
    };
    for (Case const& c : cases)
        for (bool const aiOn : {false, true})
        {
            BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
            world.AddPlayer("Razad", NoxVector3D(2000, 0, 0));
            BrEnemy* enemy = c.fox
                                 ? static_cast<BrEnemy*>(world.AddEnemy<BrTFox>("TFox", NoxVector3D(0, 0, 0)))
                                 : world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0, 0, 0));
            ExpectStandsUp(world, enemy, c.held, aiOn);
        }
}
