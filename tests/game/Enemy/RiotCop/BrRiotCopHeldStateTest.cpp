#include "../../World/BrFakeWorld.h"

#include "BrAIStateIdle.h"
#include "BrAIStateRiotCopBlock.h"
#include "BrAIStateRiotCopCharge.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateRiotCopBlock.h"
#include "BrCharacterStateRiotCopCharge.h"
#include "BrRiotCop.h"

#include <gtest/gtest.h>

#include <functional>

// The charge and the raised shield are held by the AI state that started them. When the AI is switched
// off and on again (as the level does with an enemy first seen off screen), or is reset in any other way
// while one of them runs, the cop must not stay in it for ever: he stands up and decides again.
namespace
{
using HeldCop = BrFakeEnemy<BrRiotCop>;
constexpr float kHeldStep = 0.1f;

struct HeldCase
{
    char const* name;
    std::function<BrAIState*(HeldCop*)> start;
    bool (*held)(HeldCop*);
};

bool Charging(HeldCop* cop)
{
    return BrStateTestWorld::StateOf<BrCharacterStateRiotCopCharge>(cop) != nullptr;
}

bool Shielded(HeldCop* cop)
{
    return BrStateTestWorld::StateOf<BrCharacterStateRiotCopBlock>(cop) != nullptr;
}
} // namespace

TEST(BrRiotCopHeldStateTest, AnAIResetDuringAChargeOrABlockLetsTheCopStandUpAndDecideAgain)
{
    HeldCase const cases[] = {
        {"charge", [](HeldCop* c) { return new BrAIStateRiotCopCharge(c, NoxVector3D(1, 0, 0), 5000.0f); },
         Charging},
        {"shield", [](HeldCop* c) { return new BrAIStateRiotCopBlock(c, 6); }, Shielded},
    };
    for (HeldCase const& c : cases)
    {
        for (bool const backOn : {true, false})
        {
            SCOPED_TRACE(std::string(c.name) + (backOn ? ", AI back on" : ", AI left off"));
            BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
            // Far from the hero: the decision that follows neither charges nor strikes at once.
            world.AddPlayer("Brute", NoxVector3D(-600, 0, 0), 1.0f);
            HeldCop* cop = world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
            world.Step(kHeldStep);
            cop->GetAIStateMachine()->ChangeState(c.start(cop));
            world.Step(kHeldStep, 2);
            ASSERT_TRUE(c.held(cop));

            cop->SetIsAIActive(false);
            world.Step(kHeldStep);
            if (backOn)
                cop->SetIsAIActive(true);
            world.Step(kHeldStep, 20);

            EXPECT_FALSE(c.held(cop));
            if (backOn)
                EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateIdle>(cop), nullptr) << "he decides again";
            else
                EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(cop), nullptr) << "he stands idle";
        }
    }
}

// A blow announced to the cop raises his shield in the next frame; when that blow knocks him out first,
// the shield must not go up over his fall: he falls and is knocked out.
TEST(BrRiotCopHeldStateTest, AShieldAskedForJustBeforeAKnockOutIsNotRaised)
{
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* hero = world.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    hero->SetHitPower(Hit1, 500);
    HeldCop* cop = world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
    cop->SetIsAIActive(true);
    world.Step(1.0f / 60.0f);
    cop->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopBlock(cop, 6));
    world.Send(hero, cop, "Hit1");
    ASSERT_LE(cop->GetCurrentHitPoints(), 0);

    bool shieldSeen = false;
    for (int frame = 0; frame < 100; ++frame)
    {
        world.Step(1.0f / 60.0f);
        shieldSeen = shieldSeen || Shielded(cop);
    }
    EXPECT_FALSE(shieldSeen);
    EXPECT_TRUE(cop->HasSentKO());
    EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStateRiotCopBlock>(cop), nullptr);
}
