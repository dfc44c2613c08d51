#include "../../World/BrFakeWorld.h"

#include "BrAIStateIdle.h"
#include "BrAIStateJuniorEvade.h"
#include "BrAIStateJuniorHelp.h"
#include "BrAIStateJuniorPanic.h"
#include "BrAIStateJuniorSpecialAttack.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateJuniorHein.h"
#include "BrCharacterStateJuniorSpecial.h"
#include "BrJunior.h"
#include "BrJuniorDesc.h"
#include "BrNames.h"
#include "BrSteeringBehaviorEvade.h"
#include "NoxGameAssetHandle.h"
#include "NoxSteeringBehaviorArrive.h"

#include <gtest/gtest.h>

namespace
{
using Junior = BrFakeEnemy<BrJunior>;
// Short frames for settling the AI; tests that must cover seconds step by 0.1 instead.
constexpr float JUNIOR_FRAME = 1.0f / 60.0f;

// A FratBoy as Junior sees one: an enemy of a FratBoy type text that may hold a hero.
class StandInFratBoy : public BrEnemy
{
public:
    // The hold is whatever the test last put in the handle, so a test can start one without
    // playing out a grab.
    BrPlayer* GetGrabbedPlayer() const override { return held.GetAs<BrPlayer>(); }
    NoxGameAssetHandle held;
};

class BrJuniorFight : public ::testing::Test
{
protected:
    Junior* AddJunior(NoxVector3D position = NoxVector3D(200.0f, -100.0f, 0.0f))
    {
        return world.AddEnemy<BrJunior, BrJuniorDesc>("Junior", position);
    }
    StandInFratBoy* AddFratBoy(NoxVector3D position, char const* type = "FratBoy")
    {
        return world.AddEnemy<StandInFratBoy>(type, position);
    }
    BrStateHero* AddHero(NoxVector3D position = NoxVector3D(-300.0f, -100.0f, 0.0f), int power = 12)
    {
        BrStateHero* hero = world.AddPlayer("Razad", position);
        // The same power for each hit keeps the damage independent of the blow sent: at the
        // default 12, a first or a third punch takes Junior from 100 to 90, while 200 fells him at
        // once.
        for (int hit = 0; hit < HitCount; ++hit)
            hero->SetHitPower(static_cast<eBrHits>(hit), power);
        return hero;
    }

    BrFakeWorld world{BrFakeWorld::Cast::AgentAndJunior};
};
} // namespace

TEST_F(BrJuniorFight, EvadesWhileAFratBoyIsInPlayElsePanics)
{
    for (bool withFratBoy : {true, false})
    {
        BrFakeWorld local{BrFakeWorld::Cast::AgentAndJunior};
        BrJunior* junior =
            local.AddEnemy<BrJunior, BrJuniorDesc>("Junior", NoxVector3D(200.0f, -100.0f, 0.0f));
        if (withFratBoy)
            local.AddEnemy<StandInFratBoy>("FratBoy2", NoxVector3D(-600.0f, -100.0f, 0.0f));
        local.AddPlayer("Razad", NoxVector3D(-300.0f, -100.0f, 0.0f));
        local.Step(JUNIOR_FRAME, 4);
        // Both states are checked against the same flag, so being in neither, or in the wrong one,
        // fails too.
        EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior) != nullptr, withFratBoy);
        EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateJuniorPanic>(junior) != nullptr, !withFratBoy);
        // Only the panic lets a hero grab him.
        EXPECT_EQ(junior->IsGrabbable(), !withFratBoy);
    }
}

// A FratBoy is one of the three type texts, whatever his class, and counts while he is in play, as he is
// when Junior asks: one who joins, one hidden or disabled, one who leaves the world.
TEST_F(BrJuniorFight, AFratBoyInPlayIsReadAsHeIsWhenAsked)
{
    Junior* junior = AddJunior();
    // An enemy in play, but of another type text, so being an enemy is not enough to count.
    world.AddEnemy<BrEnemy>("AgentSecu", NoxVector3D(0.0f, -100.0f, 0.0f));
    EXPECT_FALSE(junior->HasFratBoyInPlay()) << "no FratBoy type among the enemies";
    StandInFratBoy* first = AddFratBoy(NoxVector3D(-600.0f, -100.0f, 0.0f), "FratBoy3");
    EXPECT_TRUE(junior->HasFratBoyInPlay());
    first->SetRender(false, false);
    EXPECT_FALSE(junior->HasFratBoyInPlay()) << "hidden";
    // Joins while the first is still hidden, so the answer can only turn true through this one.
    StandInFratBoy* second = AddFratBoy(NoxVector3D(-500.0f, -100.0f, 0.0f), "FratBoy2");
    EXPECT_TRUE(junior->HasFratBoyInPlay());
    second->SetEnabled(false, false);
    EXPECT_FALSE(junior->HasFratBoyInPlay()) << "disabled";
    // The second stays disabled: one FratBoy shown again is enough.
    first->SetRender(true, false);
    EXPECT_TRUE(junior->HasFratBoyInPlay());
    world.app.RemoveObject(first);
    EXPECT_FALSE(junior->HasFratBoyInPlay()) << "out of the world";
}

TEST_F(BrJuniorFight, RefugeIsTheFarthestFromTheFirstHero)
{
    // Distances from the first hero decide. In the first case (-200, 50) is 400 away from him,
    // against about 320 for (0, -200), though the second hero stands right on it. In the second
    // both side points are 250 away, and the right one wins. In the third (0, -200) is 500 away,
    // the side points about 320.
    struct Case
    {
        NoxVector3D first;
        NoxVector3D second;
        NoxVector3D expected;
    } const cases[] = {
        {NoxVector3D(200.0f, 50.0f, 0.0f), NoxVector3D(-200.0f, 50.0f, 0.0f),
         NoxVector3D(-200.0f, 50.0f, 0.0f)},
        // A tie goes to the earlier point; the second hero changes nothing.
        {NoxVector3D(0.0f, -100.0f, 0.0f), NoxVector3D(200.0f, 50.0f, 0.0f),
         NoxVector3D(200.0f, 50.0f, 0.0f)},
        {NoxVector3D(0.0f, 300.0f, 0.0f), NoxVector3D(0.0f, -300.0f, 0.0f), NoxVector3D(0.0f, -200.0f, 0.0f)},
    };
    for (Case const& c : cases)
    {
        BrFakeWorld local{BrFakeWorld::Cast::AgentAndJunior};
        BrJunior* junior = local.AddEnemy<BrJunior, BrJuniorDesc>("Junior", NoxVector3D(0.0f, 0.0f, 0.0f));
        local.AddPlayer("Razad", c.first);
        local.AddPlayer("Razad", c.second);
        // Built on the stack and never entered: the target is asked for directly, with no frame
        // stepped, so the heroes are still exactly where the case put them.
        BrAIStateJuniorEvade evade(junior);
        EXPECT_TRUE(BrAITest::Near(evade.ChoseTarget(), c.expected));
    }
}

TEST_F(BrJuniorFight, WithoutHeroesHeStaysWhereHeIs)
{
    BrJunior* junior = AddJunior();
    // With no hero to measure from, the target falls back to his own position instead of one of
    // the refuge points.
    BrAIStateJuniorEvade evade(junior);
    EXPECT_TRUE(BrAITest::Near(evade.ChoseTarget(), junior->GetPosition()));
}

TEST_F(BrJuniorFight, HeroesCannotTouchHimWhileHeEvades)
{
    Junior* junior = AddJunior();
    // Needed to keep him evading; without it he would panic and the punches would land.
    AddFratBoy(NoxVector3D(-600.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(100.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 4);
    ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior), nullptr);
    for (char const* hit : {BrNames::MSG_HIT1, BrNames::MSG_HIT4, BrNames::MSG_HIT_RAZAD_SPECIAL_HARD})
        world.Send(hero, junior, hit);
    EXPECT_EQ(junior->GetCurrentHitPoints(), 100);
    EXPECT_EQ(junior->sounds.size(), 0u);
}

TEST_F(BrJuniorFight, TheLastFratBoyDownHandsHimToPanic)
{
    Junior* junior = AddJunior();
    StandInFratBoy* fratBoy = AddFratBoy(NoxVector3D(-600.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(100.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 4);
    ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior), nullptr);
    // Disabling him is enough to take him out of play; he need not be beaten.
    fratBoy->SetEnabled(false, false);
    world.Step(JUNIOR_FRAME, 3);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateJuniorPanic>(junior), nullptr);
    EXPECT_TRUE(junior->IsGrabbable());
    // Reachable now: a punch hurts.
    world.Send(hero, junior, BrNames::MSG_HIT1);
    EXPECT_EQ(junior->GetCurrentHitPoints(), 90);
}

TEST_F(BrJuniorFight, SpecialAttackOnAHeldHeroThenTheWait)
{
    Junior* junior = AddJunior(NoxVector3D(250.0f, -100.0f, 0.0f));
    StandInFratBoy* fratBoy = AddFratBoy(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 4);
    ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior), nullptr);
    // The hold is what sets off the attack. He then has up to 600 frames, ten seconds, to get to
    // the strike.
    fratBoy->held = NoxGameAssetHandle(hero);
    const int reached = world.StepUntil(
        JUNIOR_FRAME, 600,
        [&] { return BrFakeWorld::StateOf<BrCharacterStateJuniorSpecial>(junior) != nullptr; });
    ASSERT_GT(reached, 0);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateJuniorSpecialAttack>(junior), nullptr);
    // Long frames pass over strike frames: each still strikes once.
    world.StepUntil(0.1f, 30,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior) != nullptr; });
    EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), 3);
    EXPECT_EQ(junior->Played(BrNames::SND_HIT), 3);
    EXPECT_EQ(junior->Played("Junior_Attaque.wav"), 1);
    // The special is spent, and this flag stays down while he waits.
    EXPECT_FALSE(junior->GetCanSpecialHit());
    // The hero still held: no new attack until the wait is over.
    world.Step(0.1f, 45);
    // 45 frames of 0.1 s make 4.5 s of waiting and the ten below bring it to 5.5 s, so the wait
    // must end between the two.
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior), nullptr);
    world.Step(0.1f, 10);
    EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior), nullptr);
}

TEST_F(BrJuniorFight, AnAttackWhoseFratBoyLetGoGoesBackToEvading)
{
    Junior* junior = AddJunior(NoxVector3D(250.0f, -100.0f, 0.0f));
    StandInFratBoy* fratBoy = AddFratBoy(NoxVector3D(100.0f, -100.0f, 0.0f));
    AddHero(NoxVector3D(0.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 4);
    // Entered by hand with a FratBoy whose handle was never filled, which is how a hold released
    // before the strike looks to the attack. He must give up within two frames, before the
    // special's character state starts.
    BrFakeWorld::EnterAI(junior, new BrAIStateJuniorSpecialAttack(junior, fratBoy));
    world.Step(JUNIOR_FRAME, 2);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateJuniorEvade>(junior), nullptr);
    EXPECT_EQ(BrFakeWorld::StateOf<BrCharacterStateJuniorSpecial>(junior), nullptr);
}

TEST_F(BrJuniorFight, ASpecialWithoutItsHeroSendsNothing)
{
    Junior* junior = AddJunior();
    AddFratBoy(NoxVector3D(-600.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(100.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 4);
    // The null stands for the missing hero. The state must still run to its end, and it uses up
    // the special as a real strike would, but the hero standing 100 away gets no hit.
    world.Enter(junior, new BrCharacterStateJuniorSpecial(junior, nullptr));
    world.StepUntil(0.1f, 30,
                    [&] { return BrFakeWorld::StateOf<BrCharacterStateJuniorSpecial>(junior) == nullptr; });
    EXPECT_EQ(hero->Received(BrNames::MSG_HIT1), 0);
    EXPECT_FALSE(junior->GetCanSpecialHit());
}

TEST_F(BrJuniorFight, CallingForHelpFreesHimAndProtectsHim)
{
    Junior* junior = AddJunior(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, -100.0f, 0.0f));
    // No FratBoy was added, so he panics, the state in which the grab below is possible.
    world.Step(JUNIOR_FRAME, 4);
    ASSERT_TRUE(junior->IsGrabbable());
    world.Send(hero, junior, BrNames::MSG_GRABBED);
    BrFakeWorld::EnterAI(junior, new BrAIStateJuniorHelp(junior));
    world.app.GetMessageManager()->Update(0.0f);
    world.Step(JUNIOR_FRAME);
    EXPECT_EQ(hero->Received(BrNames::MSG_ESCAPED), 1);
    EXPECT_TRUE(junior->GetInvincible());
    world.Send(hero, junior, BrNames::MSG_HIT1);
    EXPECT_EQ(junior->GetCurrentHitPoints(), 100);
    // A third punch goes through invincibility.
    world.Send(hero, junior, BrNames::MSG_HIT3);
    EXPECT_EQ(junior->GetCurrentHitPoints(), 90);
    // Leaving the call for help does not end the protection at once: it still holds after 19
    // frames of 0.1 s (1.9 s) and is gone after 21 (2.1 s).
    BrFakeWorld::EnterAI(junior, new BrAIStateJuniorPanic(junior));
    world.Step(0.1f, 19);
    EXPECT_TRUE(junior->GetInvincible());
    world.Step(0.1f, 2);
    EXPECT_FALSE(junior->GetInvincible());
}

TEST_F(BrJuniorFight, KnockOutIsCreditedOnce)
{
    Junior* junior = AddJunior(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, -100.0f, 0.0f), 200);
    world.Step(JUNIOR_FRAME, 4);
    world.Send(hero, junior, BrNames::MSG_HIT4);
    // He must already be out before the next blows, or the single KO counted below could come from
    // one of them.
    ASSERT_LT(junior->GetCurrentHitPoints(), 1);
    for (char const* more :
         {BrNames::MSG_HIT3, BrNames::MSG_HIT4, BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT_SPECIAL_SOFT})
        world.Send(hero, junior, more);
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 1);
}

TEST_F(BrJuniorFight, PanicCryStopsWhenThePanicEnds)
{
    Junior* junior = AddJunior(NoxVector3D(100.0f, -100.0f, 0.0f));
    BrStateHero* hero = AddHero(NoxVector3D(0.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 4);
    // The cry belongs to this character state, so it must be running before the punch can cut it
    // short.
    ASSERT_NE(BrFakeWorld::StateOf<BrCharacterStateJuniorHein>(junior), nullptr);
    EXPECT_EQ(junior->Played("Junior_Alone.wav"), 1);
    world.Send(hero, junior, BrNames::MSG_HIT1);
    // Exactly one stop: none would leave the cry sounding after the panic, and two would mean it
    // was ended twice.
    EXPECT_EQ(std::count(junior->stopped.begin(), junior->stopped.end(), "Junior_Alone.wav"), 1);
}

TEST_F(BrJuniorFight, AHeroWhoJoinsLaterIsEvadedToo)
{
    Junior* junior = AddJunior();
    AddFratBoy(NoxVector3D(-600.0f, -100.0f, 0.0f));
    AddHero(NoxVector3D(-300.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 4);
    // Joins once the evasion is already running, so the pursuers must be brought up to date during
    // the state and not just when it starts. Both heroes count here, although the refuge is chosen
    // from the first alone.
    AddHero(NoxVector3D(300.0f, -100.0f, 0.0f));
    world.Step(JUNIOR_FRAME, 2);
    EXPECT_EQ(junior->GetEvadeBehavior()->GetPursurerCount(), 2u);
}
