#include "BrYuppie.h"
#include "../../World/BrFakeWorld.h"
#include "BrAIStateIdle.h"
#include "BrAIStateYuppieAttack.h"
#include "BrAIStateYuppieDecide.h"
#include "BrAIStateYuppieDodge.h"
#include "BrAIStateYuppieResurrect.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateYuppieResurrect.h"
#include "BrCharacterStateYuppieRicane.h"
#include "BrCharacterStateYuppieTeleport.h"
#include "BrEnemiesByX.h"
#include "BrEnemyRoster.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrEnemyTriggerYuppieResurrectDesc.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrSteeringSeparation.h"
#include "BrTFox.h"
#include "BrView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
class BrYuppieFixture : public ::testing::Test
{
protected:
    BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};

    BrYuppie* AddYuppie(NoxVector3D const& position, int aiMode = 0)
    {
        return world.AddEnemy<BrYuppie>("Yuppie", position, aiMode);
    }

    // A hit message from the sender, handled at once.
    void Hit(NoxGameAsset* sender, BrYuppie* yuppie, char const* name)
    {
        NoxMessage message(sender, yuppie, NoxUnicode(name), nullptr, 0);
        yuppie->HandleMessage(&message);
    }

    static std::string YuppieStateName(NoxTState<NoxGameAsset>* state)
    {
        if (dynamic_cast<BrCharacterStateYuppieTeleport*>(state))
            return "teleport";
        if (dynamic_cast<BrCharacterStateYuppieRicane*>(state))
            return "ricane";
        if (dynamic_cast<BrCharacterStateHit1*>(state))
            return "strike";
        if (dynamic_cast<BrCharacterStateYuppieResurrect*>(state))
            return "resurrect";
        return "";
    }
};
} // namespace

TEST_F(BrYuppieFixture, CreateSetsPursuitOffsetModesAndStartsIdle)
{
    world.AddPlayer("Razad", NoxVector3D(400, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0), 1);
    EXPECT_FLOAT_EQ(yuppie->GetPuisuitOffsetBehavior()->GetOffset(), BrFakeWorld::HIT1_RANGE - 50.0f);
    EXPECT_EQ(yuppie->GetMaxAIMode(), 1);
    EXPECT_EQ(yuppie->GetAIMode(), 1);
    EXPECT_FALSE(yuppie->IsGrabbable());
    EXPECT_NE(BrFakeWorld::PendingAIStateOf<BrAIStateIdle>(yuppie), nullptr);
    // The idle dispatcher hands over to deciding.
    world.Step(BrFakeWorld::STEP, 2);
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie), nullptr);
}

// Thinking times with the seeded random source: 3.0 + (draw mod 20) / 10, and the decision comes once the
// time has run, in 0.1 s steps and in 1/60 s steps alike.
TEST_F(BrYuppieFixture, ThinkingTimeTableAndAttackOnTime)
{
    struct Case
    {
        int draw; // first draw modulo 20
        float dt;
    };
    for (Case c : {Case{0, 0.1f}, Case{7, 0.1f}, Case{19, 0.1f}, Case{0, BrFakeWorld::FRAME60},
                   Case{19, BrFakeWorld::FRAME60}})
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        local.AddPlayer("Razad", NoxVector3D(500, 0, 0), 1.0f);
        BrYuppie* yuppie = local.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0, 0, 0));
        yuppie->SetMaxSpeed(0.0f); // it stands: the evade moves it nowhere
        local.Step(c.dt);
        BrFakeWorld::EnterAIAfterDraw(yuppie, new BrAIStateYuppieDecide(yuppie), 20, c.draw);
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie);
        ASSERT_NE(decide, nullptr);
        const float thinking = 3.0f + c.draw / 10.0f;
        EXPECT_NEAR(decide->GetThinkingTime(), thinking, 1e-5f) << c.draw;
        // Standing, its evade time does not run down.
        int frames = local.StepUntil(
            c.dt, 1000, [&] { return BrFakeWorld::AIStateOf<BrAIStateYuppieAttack>(yuppie) != nullptr; });
        ASSERT_GT(frames, 0);
        // The decision's frame, then one more for the switch.
        EXPECT_NEAR(frames * c.dt, thinking + c.dt, c.dt + 1e-4f) << c.draw << " " << c.dt;
    }
}

TEST_F(BrYuppieFixture, DecideFacesHuntedPlayerAndKeepsEvadingWhileStill)
{
    world.AddPlayer("Razad", NoxVector3D(300, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    yuppie->SetMaxSpeed(0.0f);
    world.Step(BrFakeWorld::STEP);
    BrFakeWorld::EnterAI(yuppie, new BrAIStateYuppieDecide(yuppie));
    world.Step(BrFakeWorld::STEP, 5);
    auto* decide = BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie);
    ASSERT_NE(decide, nullptr);
    EXPECT_FLOAT_EQ(decide->GetEvadeTime(), 1.0f);
    EXPECT_GT(yuppie->GetDirection().GetX(), 0.99f);
}

TEST_F(BrYuppieFixture, EarlyTriggersAttackAtOnce)
{
    struct Case
    {
        char const* what;
        float minY, maxY; // band
    };
    // The standing polygon's centroid is the position's: within 20 of an edge of the band.
    for (Case c : {Case{"lower edge", -15.0f, 500.0f}, Case{"upper edge", -500.0f, 15.0f}})
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        local.AddPlayer("Razad", NoxVector3D(500, 0, 0));
        BrYuppie* yuppie = local.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0, 0, 0));
        yuppie->SetMaxSpeed(0.0f);
        local.app.GetScene()->SetMinYPos(c.minY);
        local.app.GetScene()->SetMaxYPos(c.maxY);
        // Idle, then deciding, then attacking at the decision's first update: far sooner than 3 s.
        const int frames =
            local.StepUntil(BrFakeWorld::STEP, 10,
                            [&] { return BrFakeWorld::AIStateOf<BrAIStateYuppieAttack>(yuppie) != nullptr; });
        EXPECT_GT(frames, 0) << c.what;
        EXPECT_LE(frames, 4) << c.what;
    }
}

// Who a deciding Yuppie goes for when another enemy holds a player: the held one, though it hunts the other.
class BrHoldingEnemy : public BrEnemy
{
public:
    using BrEnemy::Create;
    BrPlayer* GetGrabbedPlayer() const override { return held; }
    BrPlayer* held = nullptr;
};

TEST_F(BrYuppieFixture, HeldPlayerIsAttackedFirst)
{
    BrStateHero* near = world.AddPlayer("Razad", NoxVector3D(200, 0, 0));
    BrStateHero* far = world.AddPlayer("Dozi", NoxVector3D(-600, 0, 0));
    auto* holder = world.AddEnemy<BrHoldingEnemy>("Grunt", NoxVector3D(-550, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    ASSERT_EQ(yuppie->GetTargetPredated(), near);
    holder->held = far;
    world.StepUntil(BrFakeWorld::STEP, 10,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateYuppieAttack>(yuppie) != nullptr; });
    auto* attack = BrFakeWorld::AIStateOf<BrAIStateYuppieAttack>(yuppie);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(yuppie->GetTargetPredated(), near);
    EXPECT_EQ(yuppie->GetFrontTarget(), far);
}

// The attack's choice by starting distance and line: on foot (0) or teleport at the greater of two thirds
// of the distance and Hit1 reach + 50; both AI modes alike.
TEST_F(BrYuppieFixture, AttackChoiceByDistanceAndMode)
{
    struct Case
    {
        float x, y;     // the player; the Yuppie stands at the origin
        float expected; // teleport distance
    };
    const Case cases[] = {
        {150.0f, 0.0f, 0.0f},     // under 200
        {190.0f, 40.0f, 0.0f},    // under 200 on another line
        {300.0f, 0.0f, 0.0f},     // under 350 on the same line
        {300.0f, 40.0f, 201.77f}, // under 350 on another line: two thirds of 302.65
        {180.0f, 100.0f, 200.0f}, // 205.9 away on another line: Hit1 reach + 50 is more than two thirds
        {600.0f, 0.0f, 400.0f},   // two thirds
    };
    for (int mode : {0, 1})
        for (Case const& c : cases)
        {
            BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
            BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(c.x, c.y, 0));
            BrYuppie* yuppie = local.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0, 0, 0), mode);
            BrFakeWorld::EnterAI(yuppie, new BrAIStateYuppieAttack(yuppie, hero));
            auto* attack = BrFakeWorld::AIStateOf<BrAIStateYuppieAttack>(yuppie);
            ASSERT_NE(attack, nullptr);
            EXPECT_NEAR(attack->GetTeleportDistance(), c.expected, 1e-2f)
                << c.x << "," << c.y << " mode " << mode;
            EXPECT_EQ(yuppie->GetFrontTarget(), hero);
        }
}

// The whole attack from afar: it walks, teleports in front of the target, strikes, teleports away, spins
// and decides again; the same in 0.1 s and in 1/60 s steps.
TEST_F(BrYuppieFixture, AttackTimelineByTeleport)
{
    for (float dt : {BrFakeWorld::STEP, BrFakeWorld::FRAME60})
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        BrStateHero* hero = local.AddPlayer("Razad", NoxVector3D(600, 0, 0), -1.0f);
        BrYuppie* yuppie = local.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0, 0, 0));
        local.Step(dt);
        NoxRandom::Seed(11);
        BrFakeWorld::EnterAI(yuppie, new BrAIStateYuppieAttack(yuppie, hero));
        const std::vector<std::string> seen = local.Timeline(
            yuppie, dt, 2000,
            [&] { return BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie) != nullptr; },
            YuppieStateName);
        EXPECT_EQ(seen, (std::vector<std::string>{"teleport", "strike", "teleport", "ricane"})) << dt;
        EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie), nullptr) << dt;
        EXPECT_EQ(hero->Received("Hit1"), 1) << dt;
    }
}

// A Yuppie teleporting beside a hero lands on a spot of its own: not on the one another Yuppie lands on in
// the same frame (two attacking him together) or has landed on a frame before, nor on one where another
// stands, among few enemies and among many; and not past the view's edge, where its blow would land on
// nobody. Beside a hero with room on his line, it still strikes him.
TEST_F(BrYuppieFixture, TeleportsBesideOneHeroLandApart)
{
    enum class Place
    {
        Middle,     // the hero faces -x in the middle of the view
        BackToEdge, // the same with the view's edge less than a reach behind him
        AtTheEdge,  // he faces the view from its very edge: only his front lies in view within a reach
    };
    struct Case
    {
        char const* what;
        Place place;
        bool bothAttack;        // else the first stands, its AI off, in front of the hero
        bool twoHeroes = false; // the second attacks a second hero on the first's spot
        bool crowd = false;     // among many enemies, the second attacking a frame after the first
    };
    float const range = BrFakeWorld::HIT1_RANGE;
    for (float dt : {BrFakeWorld::STEP, BrFakeWorld::FRAME60})
        for (Case const c : {Case{"both landing in one frame", Place::Middle, true},
                             Case{"one standing there", Place::Middle, false},
                             Case{"both landing, the view's edge behind the hero", Place::BackToEdge, true},
                             Case{"both landing, the hero at the view's edge", Place::AtTheEdge, true},
                             Case{"each beside one of two heroes on one spot", Place::Middle, true, true},
                             Case{"a frame apart, among many", Place::Middle, true, false, true}})
        {
            SCOPED_TRACE(std::string(c.what) + ", frames of " + std::to_string(dt) + " s");
            BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
            float const heading = c.place == Place::AtTheEdge ? 1.0f : -1.0f;
            BrStateHero* hero = local.AddPlayer("Razad", BrAITest::Zero, heading);
            BrYuppie* first = local.AddEnemy<BrYuppie>("Yuppie", BrAITest::Zero);
            BrYuppie* second = local.AddEnemy<BrYuppie>("Yuppie", BrAITest::Zero);
            float const bound = BrView::BoundX(first);
            float const heroX = c.place == Place::Middle       ? 300.0f
                                : c.place == Place::BackToEdge ? bound - range / 2.0f
                                                               : -(bound + range);
            hero->SetPosition(NoxVector3D(heroX, 0.0f, 0.0f));
            BrStateHero* otherHero =
                c.twoHeroes ? local.AddPlayer("Zerido", NoxVector3D(heroX, 0.0f, 0.0f), heading) : hero;
            NoxVector3D const front(heroX + heading * range, 0.0f, 0.0f);
            // At one distance from him, on either side of his line: they teleport in the same frame.
            float const start = heroX + heading * 600.0f;
            first->SetPosition(c.bothAttack ? NoxVector3D(start, 30, 0) : front);
            second->SetPosition(NoxVector3D(start, -30, 0));
            if (!c.bothAttack)
                first->SetIsAIActive(false);
            // Those the lookup of many orders by x: TFoxes far off the street, their AI off.
            for (unsigned int i = 0; c.crowd && i < BrEnemiesByX::DIRECT_LIMIT; ++i)
                local
                    .AddEnemy<BrTFox>("TFox",
                                      NoxVector3D(-5000.0f - 100.0f * static_cast<float>(i), 0.0f, 0.0f))
                    ->SetIsAIActive(false);
            local.Step(dt);
            if (c.bothAttack)
                BrFakeWorld::EnterAI(first, new BrAIStateYuppieAttack(first, hero));
            if (c.crowd)
                local.Step(dt);
            BrFakeWorld::EnterAI(second, new BrAIStateYuppieAttack(second, otherHero));
            std::vector<BrYuppie*> const attackers =
                c.bothAttack ? std::vector<BrYuppie*>{first, second} : std::vector<BrYuppie*>{second};
            auto striking = [](BrYuppie* yuppie)
            { return BrStateTestWorld::StateOf<BrCharacterStateHit1>(yuppie) != nullptr; };
            ASSERT_GT(local.StepUntil(dt, 2000,
                                      [&]
                                      { return std::all_of(attackers.begin(), attackers.end(), striking); }),
                      0);
            NoxVector3D apart = first->GetPosition() - second->GetPosition();
            apart.SetZ(0.0f);
            EXPECT_GE(apart.Length(), BrSteeringSeparation::RADIUS)
                << "first at " << first->GetPosition().GetX() << ", " << first->GetPosition().GetY()
                << ", second at " << second->GetPosition().GetX() << ", " << second->GetPosition().GetY();
            // Each on the hero's ground line and in view; with room beside him, in range and striking him.
            for (BrYuppie* yuppie : attackers)
            {
                EXPECT_FLOAT_EQ(yuppie->GetPosition().GetY(), hero->GetPosition().GetY());
                EXPECT_TRUE(BrView::IsWithin(yuppie)) << yuppie->GetPosition().GetX();
                if (c.place != Place::AtTheEdge)
                {
                    EXPECT_LE(std::fabs(yuppie->GetPosition().GetX() - heroX), range);
                }
            }
            if (c.place == Place::AtTheEdge)
                continue;
            int const blows = static_cast<int>(attackers.size());
            auto struck = [&]
            {
                return c.twoHeroes ? hero->Received("Hit1") >= 1 && otherHero->Received("Hit1") >= 1
                                   : hero->Received("Hit1") == blows;
            };
            local.StepUntil(dt, 200, struck);
            EXPECT_TRUE(struck()) << hero->Received("Hit1") << " and " << otherHero->Received("Hit1");
        }
}

TEST_F(BrYuppieFixture, NearPlayerIsStruckOnFootThenItTeleportsAway)
{
    BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(140, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    BrFakeWorld::EnterAI(yuppie, new BrAIStateYuppieAttack(yuppie, hero));
    const std::vector<std::string> seen = world.Timeline(
        yuppie, BrFakeWorld::STEP, 500,
        [&] { return BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie) != nullptr; }, YuppieStateName);
    EXPECT_EQ(seen, (std::vector<std::string>{"strike", "teleport", "ricane"}));
}

// A strike or teleport that the character machine refuses (another request waits) is asked again, and
// the attack goes on instead of waiting for an animation that never comes.
TEST_F(BrYuppieFixture, RefusedStrikeIsAskedAgain)
{
    BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(140, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    BrFakeWorld::FlushAI(yuppie);
    yuppie->GetStateMachine()->ChangeState(new BrCharacterStateIdle(yuppie, 1));
    BrFakeWorld::EnterAI(yuppie, new BrAIStateYuppieAttack(yuppie, hero));
    auto* attack = BrFakeWorld::AIStateOf<BrAIStateYuppieAttack>(yuppie);
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->GetAttackStarted());
    EXPECT_EQ(attack->GetStepCount(), 0);
    world.Step(BrFakeWorld::STEP, 2);
    EXPECT_TRUE(attack->GetAttackStarted());
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateHit1>(yuppie), nullptr);
}

// Something asks for a state of the same rank just as the teleport ends: the hurricane is refused, asked
// again, and the dodge still ends in a decision.
static void RequestIdleAtEnd(NoxSpriteAnimationPlayer*, void* data)
{
    auto* yuppie = static_cast<BrYuppie*>(data);
    yuppie->GetStateMachine()->ChangeState(new BrCharacterStateIdle(yuppie));
}

TEST_F(BrYuppieFixture, RefusedHurricaneAfterTeleportIsAskedAgain)
{
    world.AddPlayer("Razad", NoxVector3D(140, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP);
    yuppie->GetSpriteAnimationPlayer()->AddAnimationEndedCallback(NoxUnicode("Yuppie_TeleportIn"),
                                                                  RequestIdleAtEnd, yuppie);
    BrFakeWorld::EnterAI(yuppie, new BrAIStateYuppieDodge(yuppie));
    auto* dodge = BrFakeWorld::AIStateOf<BrAIStateYuppieDodge>(yuppie);
    ASSERT_NE(dodge, nullptr);
    bool retried = false;
    const int frames =
        world.StepUntil(BrFakeWorld::FRAME60, 200,
                        [&]
                        {
                            retried =
                                retried || (BrFakeWorld::AIStateOf<BrAIStateYuppieDodge>(yuppie) == dodge &&
                                            dodge->HasCharacterRetry());
                            return BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie) != nullptr;
                        });
    EXPECT_TRUE(retried);
    EXPECT_GT(frames, 0) << "the dodge waited for ever";
    yuppie->GetSpriteAnimationPlayer()->RemoveAnimationEndedCallback(NoxUnicode("Yuppie_TeleportIn"),
                                                                     RequestIdleAtEnd, yuppie);
}

TEST_F(BrYuppieFixture, DodgeOddsTable)
{
    world.AddPlayer("Razad", NoxVector3D(400, 0, 0));
    for (int draw : {0, 1})
    {
        BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
        world.Step(BrFakeWorld::STEP, 2);
        BrFakeWorld::SeedFor(2, draw, 100);
        EXPECT_EQ(yuppie->TryDodge(), draw == 0) << draw;
        EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateYuppieDodge>(yuppie) != nullptr, draw == 0) << draw;
    }
}

TEST_F(BrYuppieFixture, NoDodgeWhenDisabledHiddenOrBeaten)
{
    world.AddPlayer("Razad", NoxVector3D(400, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP, 2);
    for (int what = 0; what < 3; ++what)
    {
        yuppie->SetEnabled(what != 0, false);
        yuppie->SetRender(what != 1, false);
        yuppie->SetCurrentHitPoints(what == 2 ? 0 : 10);
        BrFakeWorld::SeedFor(2, 0);
        EXPECT_FALSE(yuppie->TryDodge()) << what;
        // No draw was taken.
        EXPECT_EQ(NoxRandom::Next() % 2, 0) << what;
    }
}

// A dodge that the AI machine refuses (a hit's idle waits) does not happen, so the hit is taken.
TEST_F(BrYuppieFixture, RefusedDodgeTakesTheHit)
{
    BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(100, 0, 0));
    hero->SetHitPower(HitJump, 5);
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP, 2);
    const int before = yuppie->GetCurrentHitPoints();
    yuppie->GetAIStateMachine()->ChangeState(new BrAIStateIdle(yuppie, 5));
    BrFakeWorld::SeedFor(2, 0);
    Hit(hero, yuppie, "HitJump");
    EXPECT_LT(yuppie->GetCurrentHitPoints(), before);
    EXPECT_EQ(BrFakeWorld::PendingAIStateOf<BrAIStateYuppieDodge>(yuppie), nullptr);
}

TEST_F(BrYuppieFixture, DodgeClausesByDamageSwitchAndInvincibility)
{
    BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(100, 0, 0));
    hero->SetHitPower(HitJump, 5);
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP, 2);
    const int full = yuppie->GetCurrentHitPoints();

    // Damage off: the jump hit neither dodges nor hurts; the taser still sends it away.
    world.app.SetDamageActif(false);
    BrFakeWorld::SeedFor(2, 0);
    Hit(hero, yuppie, "HitJump");
    EXPECT_EQ(yuppie->GetCurrentHitPoints(), full);
    EXPECT_EQ(yuppie->GetAIStateMachine()->GetPendingState(), nullptr);
    Hit(hero, yuppie, "HitTaser");
    EXPECT_NE(BrFakeWorld::PendingAIStateOf<BrAIStateYuppieDodge>(yuppie), nullptr);
    world.app.SetDamageActif(true);
    // Sent away: his teleport (it may start a few frames later, once a turn asked for before it has
    // passed), during which no hit lands, ends before the next hit.
    world.StepUntil(BrFakeWorld::STEP, 10,
                    [&]
                    { return BrStateTestWorld::StateOf<BrCharacterStateYuppieTeleport>(yuppie) != nullptr; });
    ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateYuppieTeleport>(yuppie), nullptr);
    world.StepUntil(BrFakeWorld::STEP, 50,
                    [&]
                    { return BrStateTestWorld::StateOf<BrCharacterStateYuppieTeleport>(yuppie) == nullptr; });
    ASSERT_EQ(BrStateTestWorld::StateOf<BrCharacterStateYuppieTeleport>(yuppie), nullptr);

    // Invincible: no dodge is tried and the jump row, which has no invincibility guard, hurts.
    yuppie->GetAIStateMachine()->ChangeState(new BrAIStateIdle(yuppie, 10));
    world.Step(BrFakeWorld::STEP);
    yuppie->SetInvincible(5.0f, false);
    BrFakeWorld::SeedFor(2, 0);
    Hit(hero, yuppie, "HitJump");
    EXPECT_LT(yuppie->GetCurrentHitPoints(), full);
}

TEST_F(BrYuppieFixture, TeleportingYuppieIgnoresHits)
{
    BrStateHero* hero = world.AddPlayer("Razad", NoxVector3D(100, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Step(BrFakeWorld::STEP, 2);
    world.Enter(yuppie, new BrCharacterStateYuppieTeleport(yuppie, NoxVector3D(-300, 0, 0)));
    ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateYuppieTeleport>(yuppie), nullptr);
    const int full = yuppie->GetCurrentHitPoints();
    Hit(hero, yuppie, "Hit2");
    EXPECT_EQ(yuppie->GetCurrentHitPoints(), full);
    EXPECT_EQ(yuppie->GetAIStateMachine()->GetPendingState(), nullptr);
}

TEST_F(BrYuppieFixture, RandomTeleportIsFarAndInsideTheBand)
{
    world.app.GetScene()->SetMinYPos(-150.0f);
    world.app.GetScene()->SetMaxYPos(-60.0f);
    world.AddPlayer("Razad", NoxVector3D(400, -100, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, -100, 0));
    world.Step(BrFakeWorld::STEP);
    for (uint32_t seed = 1; seed <= 200; ++seed)
    {
        NoxRandom::Seed(seed);
        const NoxVector3D to = yuppie->ComputeRandomTeleportPosition();
        EXPECT_GT((to - yuppie->GetPosition()).Length(), 250.0f) << seed;
        EXPECT_GE(to.GetY(), -150.0f) << seed;
        EXPECT_LE(to.GetY(), -60.0f) << seed;
        EXPECT_GE(to.GetX(), -500.0f);
        EXPECT_LT(to.GetX(), 500.0f);
    }
}

// A random spot another Yuppie stands on or is landing on is drawn again: the two would be drawn as one.
TEST_F(BrYuppieFixture, RandomTeleportAvoidsASpotAnotherYuppieHoldsOrLandsOn)
{
    for (bool const landing : {false, true})
        for (uint32_t seed = 1; seed <= 20; ++seed)
        {
            SCOPED_TRACE(std::string(landing ? "landing" : "standing") + ", seed " + std::to_string(seed));
            BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
            local.AddPlayer("Razad", NoxVector3D(400, -100, 0));
            BrYuppie* yuppie = local.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0, -100, 0));
            BrYuppie* other = local.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(-900, -100, 0));
            local.Step(BrFakeWorld::STEP);
            NoxRandom::Seed(seed);
            NoxVector3D const drawn = yuppie->ComputeRandomTeleportPosition();
            if (landing)
                other->RequestCharacterState(new BrCharacterStateYuppieTeleport(other, drawn));
            else
                other->SetPosition(drawn);
            NoxRandom::Seed(seed);
            NoxVector3D apart = yuppie->ComputeRandomTeleportPosition() - drawn;
            apart.SetZ(0.0f);
            EXPECT_GE(apart.Length(), BrSteeringSeparation::RADIUS);
        }
}

TEST_F(BrYuppieFixture, TeleportPushOutAndDestinationChanges)
{
    world.AddPlayer("Razad", NoxVector3D(600, 0, 0));
    struct Case
    {
        char const* what;
        bool raised, disabled, blocking;
        bool moved;
    };
    for (Case c : {Case{"crate", false, false, true, true}, Case{"raised crate", true, false, true, false},
                   Case{"disabled crate", false, true, true, false},
                   Case{"Yuppie not blocking", false, false, false, false}})
    {
        BrFakeWorld local{BrFakeWorld::Cast::YuppieAndTFox};
        local.AddPlayer("Razad", NoxVector3D(600, 0, 0));
        BrYuppie* yuppie = local.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0, 0, 0));
        BrGameAsset* crate = local.AddBlock(NoxVector3D(-290, 0, 0), 40, 40);
        crate->SetCollisionBlock(true);
        if (c.raised)
            crate->SetGroundOffset(30.0f);
        if (c.disabled)
            crate->SetEnabled(false, false);
        yuppie->SetCollisionBlock(c.blocking);
        local.Enter(yuppie, new BrCharacterStateYuppieTeleport(yuppie, NoxVector3D(-300, 0, 0)));
        local.StepUntil(BrFakeWorld::FRAME60, 100, [&] { return yuppie->GetPosition().GetX() < -100.0f; });
        // The crate's push-out vector: out along y, where the two polygons overlap least.
        const NoxVector3D expected = c.moved ? NoxVector3D(-300, -30, 0) : NoxVector3D(-300, 0, 0);
        EXPECT_TRUE(BrAITest::Near(yuppie->GetPosition(), expected)) << c.what;
        // Turned to the nearest player.
        EXPECT_GT(yuppie->GetDirection().GetX(), 0.0f) << c.what;
    }

    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    world.Enter(yuppie, new BrCharacterStateYuppieTeleport(yuppie, NoxVector3D(-300, 0, 0)));
    auto* teleport = BrStateTestWorld::StateOf<BrCharacterStateYuppieTeleport>(yuppie);
    ASSERT_NE(teleport, nullptr);
    teleport->SetDestination(NoxVector3D(250, 30, 0));
    world.StepUntil(BrFakeWorld::FRAME60, 100, [&] { return yuppie->GetPosition().GetX() > 100.0f; });
    EXPECT_FLOAT_EQ(yuppie->GetPosition().GetX(), 250.0f);
    teleport->SetDestination(NoxVector3D(-250, 0, 0));
    world.Step(BrFakeWorld::FRAME60, 5);
    EXPECT_FLOAT_EQ(yuppie->GetPosition().GetX(), 250.0f);
}

TEST_F(BrYuppieFixture, ResurrectionRevivesOneAllyThenDecides)
{
    world.AddPlayer("Razad", NoxVector3D(600, 0, 0));
    BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
    BrYuppie* other = AddYuppie(NoxVector3D(300, 0, 0));
    auto* first = world.AddEnemy<BrEnemy>("Grunt", NoxVector3D(-200, 0, 0));
    auto* second = world.AddEnemy<BrEnemy>("Grunt", NoxVector3D(-250, 0, 0));
    BrEnemyTriggerYuppieResurrectDesc desc;
    desc.m_Mouse = false;
    desc.m_Position = NoxVector3D(0, 300, 0);
    auto* trigger =
        world.app.GetGameAssetManager()
            ->CreateGameAsset<BrEnemyTriggerYuppieResurrect, BrEnemyTriggerYuppieResurrectDesc>(&desc);
    world.app.AddWorldChild(trigger);
    trigger->SetYuppie(yuppie);
    trigger->AddEnemy(first->GetID());
    trigger->AddEnemy(second->GetID());
    world.Step(BrFakeWorld::STEP);

    // Only standing allies: nothing to serve; another Yuppie's trigger serves no one else.
    EXPECT_EQ(yuppie->ComputeResurrectable(), nullptr);
    first->KO();
    second->KO();
    ASSERT_TRUE(first->IsKo());
    EXPECT_EQ(yuppie->ComputeResurrectable(), trigger);
    EXPECT_EQ(other->ComputeResurrectable(), nullptr);

    // At the end of the thinking time it resurrects instead of attacking.
    BrFakeWorld::EnterAI(yuppie, new BrAIStateYuppieDecide(yuppie));
    BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie)->EndThinkingTime();
    world.Step(BrFakeWorld::FRAME60);
    ASSERT_NE(BrFakeWorld::AIStateOf<BrAIStateYuppieResurrect>(yuppie), nullptr);
    world.StepUntil(BrFakeWorld::STEP, 100,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateYuppieDecide>(yuppie) != nullptr; });
    EXPECT_FALSE(first->IsKo());
    EXPECT_TRUE(second->IsKo());
}

// A teleport that no attack follows up (the AI state that asked for it was replaced meanwhile) ends with
// the Yuppie idle, not frozen on the last picture of its reappearance; one that is followed is not cut.
TEST_F(BrYuppieFixture, ATeleportNobodyFollowsUpEndsIdle)
{
    world.AddPlayer("Razad", NoxVector3D(400, 0, 0));
    for (float step : {BrFakeWorld::FRAME60, 0.1f})
    {
        BrYuppie* yuppie = AddYuppie(NoxVector3D(0, 0, 0));
        yuppie->SetIsAIActive(false);
        world.Enter(yuppie, new BrCharacterStateYuppieTeleport(yuppie, NoxVector3D(-300, 0, 0)));
        world.StepUntil(
            step, 200,
            [&] { return BrStateTestWorld::StateOf<BrCharacterStateYuppieTeleport>(yuppie) == nullptr; });
        EXPECT_FLOAT_EQ(yuppie->GetPosition().GetX(), -300.0f) << step;
        EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(yuppie), nullptr) << step;
    }
}
