#include "../../World/BrFakeWorld.h"

#include "BrAIStateIdle.h"
#include "BrAIStateRiotCopAttack.h"
#include "BrAIStateRiotCopBlock.h"
#include "BrAIStateRiotCopCharge.h"
#include "BrAIStateRiotCopDecide.h"
#include "BrAIStateRiotCopHit.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateRiotCopBlock.h"
#include "BrCharacterStateRiotCopCharge.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemyRoster.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrRiotCop.h"
#include "BrView.h"

#include <gtest/gtest.h>

namespace
{
using Cop = BrFakeEnemy<BrRiotCop>;

class BrRiotCopTest : public ::testing::Test
{
protected:
    // The cop at the origin facing left, a hero before him facing him; the AI parked in idle with its AI off.
    void SetUp() override
    {
        hero = world.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
        cop = world.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
        world.Step(kStep);
    }

    // The shield goes up at once, as a hero's attack raises it.
    void RaiseShield()
    {
        cop->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopBlock(cop, 6));
        world.Step(kStep, 2);
        ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopBlock>(cop), nullptr);
        ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateRiotCopBlock>(cop), nullptr);
    }

    // His picture as wide as a riot cop's on the street (the test's own is 2 units wide).
    static constexpr float kStreetWidth = 54.0f; // world units, at the streets' scale of 0.75
    static void GiveStreetWidth(Cop* c)
    {
        c->SetScale(NoxVector3D(kStreetWidth / c->GetWidth(), 1.0f, 1.0f));
    }

    static constexpr float kStep = 1.0f / 60.0f;
    BrFakeWorld world{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* hero = nullptr;
    Cop* cop = nullptr;
};
} // namespace

TEST_F(BrRiotCopTest, TheShieldTakesGroundBlowsFromTheFrontOnly)
{
    struct Case
    {
        char const* message;
        float heroHeading; // the hero faces the cop (1) or his back (-1, standing behind him)
        bool blocked;
    };
    Case const cases[] = {
        {"Hit1", 1.0f, true},
        {"Hit1", -1.0f, false},
        {"Hit2", 1.0f, true},
        {"Hit2", -1.0f, true},
        {"Hit3", 1.0f, true},
        {"Hit4", 1.0f, true},
        {"HitBack", 1.0f, true},
        {"HitJump", 1.0f, false},
        {"HitSpecialSoft", 1.0f, false},
        {"HitRazadSpecialHard", 1.0f, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.message + std::string(c.heroHeading > 0 ? " from the front" : " from behind"));
        BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
        BrStateHero* attacker = local.AddPlayer("Brute", NoxVector3D(-100, 0, 0), c.heroHeading);
        attacker->SetHitPower(Hit1, 5);
        for (eBrHits hit : {Hit2, Hit3, Hit4, HitBack, HitJump, HitSpecialSoft, HitSpecialHard})
            attacker->SetHitPower(hit, 5);
        Cop* shielded = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
        shielded->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopBlock(shielded, 6));
        local.Step(kStep, 2);
        const NoxVector3D heading = shielded->GetDirection();

        local.Send(attacker, shielded, c.message);

        auto* block = BrFakeWorld::AIStateOf<BrAIStateRiotCopBlock>(shielded);
        if (c.blocked)
        {
            EXPECT_EQ(shielded->GetCurrentHitPoints(), 100);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->GetBlockedHits(), 1);
            EXPECT_EQ(shielded->GetDirection().GetX(), heading.GetX()); // a blocked hit does not turn him
            EXPECT_EQ(std::count(shielded->sounds.begin(), shielded->sounds.end(), "Gen_Coup2.wav"), 0);
        }
        else
        {
            EXPECT_EQ(shielded->GetCurrentHitPoints(), 95);
            local.Step(kStep);
            EXPECT_EQ(BrFakeWorld::AIStateOf<BrAIStateRiotCopBlock>(shielded), nullptr);
        }
    }
}

TEST_F(BrRiotCopTest, BlockLastsHalfASecondEachBlockedHitRenewsItAndTheSixthBreaksOut)
{
    for (float dt : {0.1f, kStep})
    {
        SCOPED_TRACE(dt);
        BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
        BrStateHero* attacker = local.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
        Cop* shielded = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(200, 0, 0));
        shielded->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopBlock(shielded, 6));
        local.Step(dt, 1);
        // Untouched, the block gives way to a decision after 0.5 s.
        const int frames = local.StepUntil(
            dt, 100, [&] { return BrFakeWorld::AIStateOf<BrAIStateRiotCopBlock>(shielded) == nullptr; });
        EXPECT_NEAR(frames * dt, 0.5f + 2 * dt, 2.5f * dt);
        EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopDecide>(shielded), nullptr);

        shielded->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopBlock(shielded, 6));
        local.Step(dt, 2);
        for (int hit = 1; hit <= 5; ++hit)
            local.Send(attacker, shielded, "Hit2", dt);
        auto* block = BrFakeWorld::AIStateOf<BrAIStateRiotCopBlock>(shielded);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->GetBlockedHits(), 5);
        EXPECT_GT(block->GetBlockTime(), 0.5f);
        local.Send(attacker, shielded, "Hit2", dt);
        // The sixth: a 100-unit charge towards the screen centre (he stands right of it).
        local.Step(dt);
        auto* charge = BrFakeWorld::AIStateOf<BrAIStateRiotCopCharge>(shielded);
        ASSERT_NE(charge, nullptr);
        EXPECT_EQ(charge->GetDistance(), 100.0f);
        EXPECT_EQ(charge->GetDirection().GetX(), -1.0f);
        EXPECT_EQ(shielded->GetCurrentHitPoints(), 100);
    }
}

TEST_F(BrRiotCopTest, BlockChanceIsOneInFiveAndOneInFourWhenLow)
{
    struct Case
    {
        int hitPoints;
        int aiMode;
        bool shown;
        int mask; // the shield goes up when r matches: 0 never, 4 one in four, 5 one in five
    };
    Case const cases[] = {{100, 0, true, 5}, {31, 0, true, 5}, {30, 0, true, 4},
                          {0, 0, true, 0},   {30, 1, true, 0}, {30, 0, false, 0}};
    for (Case const& c : cases)
        for (uint32_t seed = 1; seed <= 24; ++seed)
        {
            SCOPED_TRACE(std::to_string(c.hitPoints) + " hit points, mode " + std::to_string(c.aiMode) +
                         ", seed " + std::to_string(seed));
            BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
            Cop* target = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0), c.aiMode);
            local.Step(kStep);
            target->SetCurrentHitPoints(c.hitPoints);
            target->SetRender(c.shown, true);
            NoxRandom::Seed(seed);
            const int r = NoxRandom::Next();
            NoxRandom::Seed(seed);
            target->TryBlock();
            const bool expected = c.mask == 4 ? (r & 3) == 0 : c.mask == 5 ? r % 5 == 0 : false;
            EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopBlock>(target) != nullptr, expected);
        }
}

TEST_F(BrRiotCopTest, TaserRaisesTheShieldAndJumpKickOnAStaggeredCopOnlyCalms)
{
    hero->SetHitPower(HitJump, 8);
    world.Send(hero, cop, "HitTaser");
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopBlock>(cop), nullptr);
    EXPECT_EQ(cop->GetCurrentHitPoints(), 100);
    world.StepUntil(kStep, 60, [&] { return BrFakeWorld::AIStateOf<BrAIStateRiotCopBlock>(cop) == nullptr; });

    world.Send(hero, cop, "Hit2");
    world.Step(kStep);
    ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateInPain>(cop), nullptr);
    const int afterBlow = cop->GetCurrentHitPoints();
    EXPECT_LT(afterBlow, 100);
    world.Send(hero, cop, "HitJump");
    EXPECT_EQ(cop->GetCurrentHitPoints(), afterBlow);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateIdle>(cop), nullptr);
}

TEST_F(BrRiotCopTest, FirstDecisionAttacksAtOnceLaterOnesThinkFirst)
{
    for (float dt : {0.1f, kStep})
    {
        SCOPED_TRACE(dt);
        BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
        local.AddPlayer("Brute", NoxVector3D(-600, 0, 0), 1.0f);
        local.parkEnemies = false;
        Cop* fresh = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
        NoxRandom::Seed(7);
        int frames =
            local.StepUntil(dt, 10, [&] { return BrFakeWorld::AIStateOf<BrAIStateRiotCopAttack>(fresh); });
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, 4);
        EXPECT_FALSE(fresh->GetFirstAttack());

        // A later decision waits 1.5 s (no charge rule can fire: one hero, far away, nobody crowding).
        fresh->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopDecide(fresh));
        local.Step(dt);
        ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopDecide>(fresh), nullptr);
        frames =
            local.StepUntil(dt, 100, [&] { return BrFakeWorld::AIStateOf<BrAIStateRiotCopAttack>(fresh); });
        EXPECT_NEAR(frames * dt, 1.5f + dt, 1.5f * dt);
    }
}

TEST_F(BrRiotCopTest, ChargeRulesOfTheDecision)
{
    struct Case
    {
        char const* name;
        float partnerX;  // second hero, or none when 0
        int crowd;       // enemies in play around the hero besides the cop
        int hiddenCrowd; // enemies held hidden around the hero
        float heroX;
        bool lineUpDrawn;
        float chargeAfter; // seconds, or -1 for no charge within 6 s
        bool held = false; // a script holds the hero
        int distant = 0;   // enemies in play far along the street (many: the world orders them by x)
        int elsewhere = 0; // enemies in play around the same spot in another world of the process
    };
    Case const cases[] = {
        {"heroes together", -1120, 0, 0, -1000, false, 3.0f},
        {"crowd of three in play", 0, 2, 0, -1000, false, 1.0f},
        {"crowd of three in play among many", 0, 2, 0, -1000, false, 1.0f, false, 60},
        {"hidden enemies do not crowd", 0, 1, 3, -1000, false, -1.0f},
        {"a crowd in another world does not crowd", 0, 0, 0, -1000, false, -1.0f, false, 0, 3},
        {"nor among many", 0, 0, 0, -1000, false, -1.0f, false, 60, 3},
        {"a hero lined up close", 0, 0, 0, -200, true, 0.25f},
        {"lined up but no line-up check", 0, 0, 0, -200, false, -1.0f},
        {"a hero lined up close whom a script holds", 0, 0, 0, -200, true, -1.0f, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld other{BrFakeWorld::Cast::CopAndZEV};
        for (int i = 0; i < c.elsewhere; ++i)
            other.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(c.heroX - 100 + 10 * i, 0, 0));
        BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
        for (int i = 0; i < c.distant; ++i)
            local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(2000 + 100 * i, 0, 0));
        BrStateHero* first = local.AddPlayer("Brute", NoxVector3D(c.heroX, 0, 0), 1.0f);
        first->SetEnableControls(!c.held);
        if (c.partnerX != 0)
            local.AddPlayer("Brute", NoxVector3D(c.partnerX, 0, 0), 1.0f);
        Cop* decider = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
        decider->SetFirstAttack(false);
        if (c.crowd > 0 || c.hiddenCrowd > 0)
            decider->SetPosition(NoxVector3D(c.heroX + 100, 0, 0));
        for (int i = 0; i < c.crowd + c.hiddenCrowd; ++i)
        {
            Cop* other = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(c.heroX - 100 + 10 * i, 0, 0));
            if (i >= c.crowd)
            {
                other->SetRender(false, true);
                other->SetEnabled(false, true);
            }
        }
        // The lined-up draw: the decision's second draw is odd for the check.
        uint32_t seed = 1;
        for (;; ++seed)
        {
            NoxRandom::Seed(seed);
            const int delay = NoxRandom::Next() % 5;
            const bool odd = NoxRandom::Next() % 2 == 1;
            if (odd == c.lineUpDrawn && delay == 0) // the crowd rule waits its shortest, 1 s
                break;
        }
        local.Step(kStep); // the target is acquired
        NoxRandom::Seed(seed);
        decider->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopDecide(decider));
        decider->GetAIStateMachine()->Update(0.0f);
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateRiotCopDecide>(decider);
        ASSERT_NE(decide, nullptr);
        EXPECT_EQ(decide->GetLineUpCheck(), c.lineUpDrawn);
        // Keep everyone where they are: only the decision's clocks run.
        float charged = -1.0f;
        for (int frame = 1; frame <= 60; ++frame)
        {
            decider->GetAIStateMachine()->GetCurrentState()->Update(0.1f);
            if (BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopCharge>(decider) != nullptr)
            {
                charged = frame * 0.1f;
                break;
            }
            if (BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopAttack>(decider) != nullptr)
                break;
        }
        if (c.chargeAfter < 0)
            EXPECT_LT(charged, 0.0f);
        else
        {
            EXPECT_NEAR(charged, c.chargeAfter, 0.11f);
            auto* charge = BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopCharge>(decider);
            ASSERT_NE(charge, nullptr);
            EXPECT_NEAR(charge->GetDistance(),
                        (first->GetPosition() - decider->GetPosition()).Length() + 200.0f, 0.5f);
        }
    }
}

TEST_F(BrRiotCopTest, OneWayChargerLeavesFieldsDefinedAndLeavesTheGame)
{
    BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
    local.AddPlayer("Brute", NoxVector3D(-300, 0, 0), 1.0f);
    Cop* runner = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(100, 0, 0), 1);
    local.Step(kStep);
    auto* decide = new BrAIStateRiotCopDecide(runner);
    runner->GetAIStateMachine()->ChangeState(decide);
    runner->GetAIStateMachine()->Update(0.0f);
    EXPECT_EQ(decide->GetCrowdCheckDelay(), 0.0f);
    EXPECT_EQ(decide->GetPlayersCloseTime(), 0.0f);
    EXPECT_EQ(decide->GetLineUpTime(), 0.0f);
    EXPECT_FALSE(decide->GetLineUpCheck());
    auto* charge = BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopCharge>(runner);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->GetDistance(), 1000.0f);
    EXPECT_EQ(charge->GetDirection().GetX(), -1.0f);

    const int frames = local.StepUntil(0.1f, 100, [&] { return !runner->GetEnabled(); });
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(runner->GetRender());
    EXPECT_FALSE(runner->GetIsAIActive());
    EXPECT_LT(runner->GetPosition().GetX(), -850.0f);
}

// The one-way charger makes one run whatever becomes of his target, of a blow or of a script that stops him
// for a while (his second charge takes the first one up): he keeps his first direction, counts his distance
// from his first start, runs in his charge's own body all along and leaves the game past the view's edge,
// where nobody sees him vanish.
TEST_F(BrRiotCopTest, AOneWayChargerKeepsHisOneRunWhateverStopsHimAndLeavesPastTheView)
{
    struct Case
    {
        char const* name;
        int lostAt;           // frame of 0.1 s at which the target is lost, 0 for never
        int lostEvery;        // frames between later losses, 0 for none
        bool forGood;         // the target stays lost (nobody left to aim at)
        int struckAt;         // frame at which a hero's blow stops him, 0 for never
        bool partner = false; // a second hero stands on the other side of the view
        int stoppedAt = 0;    // frame at which a script stops him, to wake him 3 frames on: a second charge
    };
    Case const cases[] = {
        {"run undisturbed", 0, 0, false, 0},
        {"target lost for a frame", 10, 0, false, 0},
        // A new target is taken in two steps, so he is without one for a frame whenever the nearer hero
        // changes, at most every 3 s.
        {"target lost every 3 s", 10, 30, false, 0},
        {"target lost for good", 10, 0, true, 0},
        {"struck past the centre of the view", 0, 0, false, 20},
        // As he passes the centre the nearer hero changes: he is without a target for a frame.
        {"a hero on either side of the view", 0, 0, false, 0, true},
        {"stopped and woken past the centre of the view", 0, 0, false, 0, false, 25},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
        // Out of his line: his charge strikes nobody.
        BrStateHero* striker = local.AddPlayer("Brute", NoxVector3D(-300, 400, 0), 1.0f);
        if (c.partner)
            local.AddPlayer("Brute", NoxVector3D(600, 400, 0), -1.0f);
        local.parkEnemies = false;
        Cop* runner = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(500, 0, 0), 1);
        float const startX = runner->GetPosition().GetX();
        float lastX = startX;
        int framesRunBack = 0;
        int framesOutOfHisBody = 0;
        int chargeFrames = 0;
        int charges = 0;
        for (int frame = 1; frame <= 150 && runner->GetEnabled(); ++frame)
        {
            if (c.stoppedAt != 0 && (frame == c.stoppedAt || frame == c.stoppedAt + 3))
                runner->SetIsAIActive(frame != c.stoppedAt);
            bool const lost = c.lostAt != 0 && (frame == c.lostAt || (c.lostEvery > 0 && frame > c.lostAt &&
                                                                      (frame - c.lostAt) % c.lostEvery == 0));
            bool const stillLost = c.forGood && c.lostAt != 0 && frame > c.lostAt;
            // Lost as the game loses it: within his own update, after his choice of a target.
            runner->EnableTargetAcquisition(!lost && !stillLost);
            if (lost)
                runner->SetTargetPredated(nullptr);
            if (frame == c.struckAt)
                local.Send(striker, runner, "Hit1", 0.0f);
            local.Step(0.1f);
            float const x = runner->GetPosition().GetX();
            framesRunBack += x > lastX + 0.5f ? 1 : 0;
            lastX = x;
            bool const charging = BrFakeWorld::AIStateOf<BrAIStateRiotCopCharge>(runner) != nullptr;
            chargeFrames = charging ? chargeFrames + 1 : 0;
            charges += chargeFrames == 1 ? 1 : 0;
            // The charge's request for his body is taken at the frame after his own.
            if (chargeFrames >= 2 &&
                BrStateTestWorld::StateOf<BrCharacterStateRiotCopCharge>(runner) == nullptr)
                ++framesOutOfHisBody;
        }
        EXPECT_EQ(charges, c.stoppedAt != 0 || c.struckAt != 0 ? 2 : 1);
        EXPECT_FALSE(runner->GetEnabled());
        EXPECT_FALSE(runner->GetRender());
        EXPECT_FALSE(runner->GetIsAIActive());
        EXPECT_EQ(framesRunBack, 0);
        EXPECT_EQ(framesOutOfHisBody, 0);
        EXPECT_GE(startX - lastX, BrAIStateRiotCopDecide::ONE_WAY_CHARGE_DISTANCE);
        EXPECT_LT(lastX, -BrGameConstants::VIEW_HALF_WIDTH - runner->GetWidth() * 0.5f)
            << "his width " << runner->GetWidth();
    }
}

// A charge that a wall or a pit's edge holds back ends in a new decision instead of running on the spot,
// invincible, for ever; a charge on its way runs on.
TEST_F(BrRiotCopTest, AChargeHeldBackEndsInANewDecision)
{
    cop->SetTargetPredated(hero);
    for (bool const held : {false, true})
    {
        SCOPED_TRACE(held);
        cop->SetPosition(NoxVector3D(0, 0, 0));
        BrAIStateRiotCopCharge charge(cop, NoxVector3D(-1, 0, 0), 400.0f);
        charge.Enter();
        // A second of the run, a frame's step at a time unless something holds him where he is.
        for (int frame = 0;
             frame < 60 && BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopDecide>(cop) == nullptr; ++frame)
        {
            if (!held)
                cop->SetPosition(cop->GetPosition() - NoxVector3D(5, 0, 0));
            charge.Update(kStep);
        }
        EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopDecide>(cop) != nullptr, held);
        charge.Exit();
        BrFakeWorld::FlushAI(cop);
    }
}

// A one-way charger whom a wall, a prop or a pit's edge holds back never vanishes where he can be seen:
// held wholly past the view's edge on his way out he leaves the game; held anywhere else he stays and fights
// as an ordinary riot cop. His picture is as wide as on the street, so that its edge is not his centre.
TEST_F(BrRiotCopTest, AOneWayChargerHeldBackVanishesOnlyPastTheViewsEdge)
{
    struct Case
    {
        char const* name;
        float x; // where he is held; his picture's edge lies half his width to either side
        bool leaves;
    };
    float const half = kStreetWidth * 0.5f;
    float const edge = BrGameConstants::VIEW_HALF_WIDTH;
    Case const cases[] = {
        {"in the middle of the view", 0.0f, false},
        {"his picture's near edge a unit inside the view", -edge - half + 1.0f, false},
        {"his picture's near edge a unit past the view", -edge - half - 1.0f, true},
        {"past the view's other edge, before he came in", edge + half + 1.0f, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
        local.AddPlayer("Brute", NoxVector3D(-300, 400, 0), 1.0f);
        Cop* runner = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(c.x, 0, 0), 1);
        GiveStreetWidth(runner);
        BrAIStateRiotCopCharge charge(runner, NoxVector3D(-1, 0, 0), 1000.0f);
        charge.Enter();
        // Held where he is for a second.
        for (int frame = 0; frame < 60 && runner->GetEnabled(); ++frame)
            charge.Update(kStep);
        EXPECT_EQ(!runner->GetEnabled(), c.leaves);
        EXPECT_EQ(!runner->GetRender(), c.leaves);
        EXPECT_EQ(runner->GetAIMode(), c.leaves ? 1 : 0);
        EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateRiotCopDecide>(runner) != nullptr, !c.leaves);
        charge.Exit();
    }
}

// Past the view's edge means his whole picture beyond it, on the side he heads to.
TEST_F(BrRiotCopTest, PastTheViewsEdgeIsHisPicturesFarEdgeBeyondIt)
{
    GiveStreetWidth(cop);
    float const bound = BrGameConstants::VIEW_HALF_WIDTH + kStreetWidth * 0.5f;
    struct Case
    {
        float x;
        float headingX;
        bool past;
    };
    Case const cases[] = {
        {bound + 1.0f, 1.0f, true},    {bound - 1.0f, 1.0f, false},  {-bound - 1.0f, -1.0f, true},
        {-bound + 1.0f, -1.0f, false}, {-bound - 1.0f, 1.0f, false}, {bound + 1.0f, 0.0f, false},
    };
    for (Case const& c : cases)
    {
        cop->SetPosition(NoxVector3D(c.x, 0, 0));
        EXPECT_EQ(BrView::IsPast(cop, c.headingX), c.past) << "x " << c.x << " heading " << c.headingX;
    }
}

// A charge whose request for his body comes while another request waits (the walk that a decision's idle
// turns into while he still moves) takes his body as soon as it is free, and strikes as he runs.
TEST_F(BrRiotCopTest, AChargeTakesItsBodyEvenWhenAWalkWasWaitingAsItBegan)
{
    cop->GetStateMachine()->ChangeState(new BrCharacterStateWalk(cop));
    BrFakeWorld::EnterAI(cop, new BrAIStateRiotCopCharge(cop, NoxVector3D(-1, 0, 0), 400.0f));
    ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopCharge>(cop), nullptr);
    const int frames = world.StepUntil(
        kStep, 10, [&] { return BrStateTestWorld::StateOf<BrCharacterStateRiotCopCharge>(cop) != nullptr; });
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 3);
    world.StepUntil(kStep, 30, [&] { return hero->Received("HitRiotCharge") > 0; });
    EXPECT_EQ(hero->Received("HitRiotCharge"), 1);
}

TEST_F(BrRiotCopTest, ChargeStrikesEachCharacterInReachOnceAndNotOnAnotherLine)
{
    BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* inLine = local.AddPlayer("Brute", NoxVector3D(-149, 0, 0), 1.0f);
    BrStateHero* deeper = local.AddPlayer("Brute", NoxVector3D(-50, 40, 0), 1.0f);
    auto* edge = local.AddCharacter("Brute", NoxVector3D(150, 0, 0));
    Cop* runner = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
    local.Step(kStep);
    runner->GetStateMachine()->ChangeState(new BrCharacterStateRiotCopCharge(runner, NoxVector3D(-1, 0, 0)));
    for (int i = 0; i < 20; ++i)
    {
        runner->SetPosition(NoxVector3D(0, 0, 0));
        local.Step(kStep);
    }
    EXPECT_EQ(inLine->Received("HitRiotCharge"), 1);
    EXPECT_EQ(deeper->Received("HitRiotCharge"), 0);
    EXPECT_EQ(edge->Received("HitRiotCharge"), 0); // exactly the Hit2 reach away
    EXPECT_TRUE(std::count(runner->sounds.begin(), runner->sounds.end(), "Riot_Cop_Charge.wav") == 1);
}

TEST_F(BrRiotCopTest, StrikesAtMostThreeTimesInARow)
{
    BrFakeWorld local{BrFakeWorld::Cast::CopAndZEV};
    BrStateHero* target = local.AddPlayer("Brute", NoxVector3D(-100, 0, 0), 1.0f);
    Cop* striker = local.AddEnemy<BrRiotCop>("RiotCop", NoxVector3D(0, 0, 0));
    striker->SetFirstAttack(false);
    local.Step(kStep);
    striker->GetAIStateMachine()->ChangeState(new BrAIStateRiotCopHit(striker, target));
    int strikes = 0;
    NoxTState<NoxGameAsset>* last = nullptr;
    for (int frame = 0; frame < 120 && BrFakeWorld::AIStateOf<BrAIStateRiotCopDecide>(striker) == nullptr;
         ++frame)
    {
        target->SetPosition(NoxVector3D(-100, 0, 0));
        local.Step(kStep);
        auto* blow = BrStateTestWorld::StateOf<BrCharacterStateHit1>(striker);
        strikes += blow != nullptr && blow != last ? 1 : 0;
        last = blow;
    }
    EXPECT_EQ(strikes, 3);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateRiotCopDecide>(striker), nullptr);
    EXPECT_EQ(target->Received("Hit1"), 3);
}
