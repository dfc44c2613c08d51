/*
 * Checks how Davaze fights in a fake world: where his burning money lands, how his attacks and his
 * wound run, how he picks a move, how he keeps within the view and how he starts out. The tests
 * place him and the heroes, make a state current or call him directly, then run frames until a
 * state or an object appears. The placement tests replace random draws with scripted ones, so the
 * chosen point can be worked out by hand. BrAIStateDavazeDecide links the attacks: they return to
 * it, and its EndThinkingTime chooses the next move.
 */
#include "BrDavazeTestWorld.h"

#include "BrAIStateDavazeBlackHole.h"
#include "BrAIStateDavazeBurningMoney.h"
#include "BrAIStateDavazeCoinPunch.h"
#include "BrAIStateDavazeDecide.h"
#include "BrAIStateIdle.h"
#include "BrCharacterStateDavazeBlessure.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateKO.h"
#include "BrCollisionZone.h"
#include "BrNames.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrView.h"
#include "NoxSteeringBehaviorArrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Draws from a script, then the last one again and again.
class DavazeScriptedDraws
{
public:
    // The script needs at least one number, since a draw reads the current entry before looking
    // for a next one.
    explicit DavazeScriptedDraws(std::vector<int> draws) : m_Draws(std::move(draws)) {}
    int operator()()
    {
        // Counts calls and not script entries, so repeats of the last number are included.
        ++count;
        const int draw = m_Draws[m_Next];
        // Stays on the last entry: {0, 50, 150} yields 0, 50, 150, 150 and so on.
        if (m_Next + 1 < m_Draws.size())
            ++m_Next;
        return draw;
    }
    int count = 0;

private:
    std::vector<int> m_Draws;
    size_t m_Next = 0;
};

// The middle of the asset's ground polygon. A character's lies 150 below its position, so a hero
// at (0, 0) has his at (0, -150).
NoxVector3D DavazeGroundCentre(BrGameAsset* asset)
{
    NoxVector2D const c = asset->GetPerspectiveCollisionZone()->GetCentroid();
    return NoxVector3D(c.GetX(), c.GetY(), 0.0f);
}

// The attack's AI state made current at once, with his AI on.
template <class S> void StartDavazeAttack(BrDavazeTestWorld& world, Davaze* davaze)
{
    // The state is entered first and then runs one frame, so callers find the attack already under
    // way.
    BrFakeWorld::EnterAI(davaze, new S(davaze));
    world.Step(BrDavazeTestWorld::FRAME60);
}
} // namespace

TEST(BrDavazePlacement, TheMoneyGoesUnderAStandingHeroAndAheadOfARunningOne)
{
    BrDavazeTestWorld world;
    // The target's y has to stay between these two, -300 and -100.
    world.app.GetScene()->SetMinYPos(-300.0f);
    world.app.GetScene()->SetMaxYPos(-100.0f);
    Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, 0.0f, 0.0f));
    BrStateHero* hero = world.AddPlayer(NoxVector3D(0.0f, 0.0f, 0.0f));
    NoxVector3D target;
    DavazeScriptedDraws never({0});
    // std::ref makes the search draw from this very object; a copy would keep its own count and
    // the check below would see nothing.
    ASSERT_TRUE(davaze->ComputeBurningMoneyTarget(target, std::ref(never)));
    EXPECT_TRUE(BrAITest::Near(target, DavazeGroundCentre(hero)));
    EXPECT_EQ(never.count, 0);
    // Running right: 150 ahead. Running down at the band's edge: kept in the band.
    hero->SetVelocity(NoxVector3D(200.0f, 0.0f, 0.0f));
    davaze->ComputeBurningMoneyTarget(target, std::ref(never));
    EXPECT_TRUE(BrAITest::Near(target, DavazeGroundCentre(hero) + NoxVector3D(150.0f, 0.0f, 0.0f)));
    // His ground centre is now at -130 - 150 = -280. Another 150 down would be -430, below the
    // band, so the target stops at -300.
    hero->SetPosition(NoxVector3D(0.0f, -130.0f, 0.0f));
    hero->SetVelocity(NoxVector3D(0.0f, -200.0f, 0.0f));
    davaze->ComputeBurningMoneyTarget(target, std::ref(never));
    EXPECT_TRUE(BrAITest::Near(target, NoxVector3D(0.0f, -300.0f, 0.0f)));
}

TEST(BrDavazePlacement, ALaterPatchGoesOnTheCircleClearOfTheOthers)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, 0.0f, 0.0f));
    BrStateHero* hero = world.AddPlayer(NoxVector3D(0.0f, 0.0f, 0.0f));
    // No patch lies in the world yet, so this one goes straight under the standing hero.
    davaze->SpawnBurningMoney();
    world.Step(BrDavazeTestWorld::FRAME60);
    // The lookup below takes the world's last child, which is the patch as long as nothing was
    // added after it.
    ASSERT_EQ(world.Count<BrBurningMoney>(), 1);
    // The first lies with its ground centre under the hero.
    auto* first = dynamic_cast<BrBurningMoney*>(
        world.app.GetWorldRoot()->GetChild(world.app.GetWorldRoot()->GetChildCount() - 1));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(BrAITest::Near(DavazeGroundCentre(first), DavazeGroundCentre(hero)));
    // Draws (a, b) give the direction ((b mod 200) / 100 - 1, (a mod 200) / 100 - 1): first straight up,
    // within 100 of the first patch's position (50 above the ground centre), then straight down, clear.
    DavazeScriptedDraws draws({199, 100, 0, 100});
    NoxVector3D target;
    // From the ground centre at -150 the first candidate is at about -50, some 50 from the patch's
    // position at -100, and is refused. The second is at -250, 150 away, and is taken. Two
    // candidates of two draws each make 4.
    davaze->ComputeBurningMoneyTarget(target, std::ref(draws));
    EXPECT_EQ(draws.count, 4);
    EXPECT_TRUE(BrAITest::Near(target, DavazeGroundCentre(hero) + NoxVector3D(0.0f, -100.0f, 0.0f)));
}

TEST(BrDavazePlacement, TheSpacingSearchEndsWhenNoPointOfTheCircleIsClear)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, 0.0f, 0.0f));
    world.AddPlayer(NoxVector3D(0.0f, 0.0f, 0.0f));
    // Patches at the base point and all round it: every candidate lies within 100 of one.
    const NoxVector3D base(0.0f, -150.0f, 0.0f);
    // The base is the hero's ground centre, which is also the centre of the search circle.
    world.AddMoney(base, 1.0f);
    for (int i = 0; i < 8; ++i)
    {
        // Patches 45 degrees apart leave a point of the circle at most 22.5 degrees from one of
        // them, a chord of about 39, well under the spacing of 100.
        const float a = 3.14159265f * i / 4.0f;
        world.AddMoney(base + NoxVector3D(std::cos(a), std::sin(a), 0.0f) * 100.0f, 1.0f);
    }
    DavazeScriptedDraws draws({0, 50, 150});
    NoxVector3D target;
    EXPECT_TRUE(davaze->ComputeBurningMoneyTarget(target, std::ref(draws)));
    // Each try takes two draws. The search gives up after MONEY_PLACEMENT_TRIES of them and still
    // returns true with a target on the circle.
    EXPECT_EQ(draws.count, 2 * BrDavaze::MONEY_PLACEMENT_TRIES);
    EXPECT_NEAR((target - base).Length(), 100.0f, 1e-3f) << "the best candidate of the circle";
}

TEST(BrDavazeAttacks, ABurningMoneyAttackDropsFourPatchesEvenInLongFrames)
{
    // A frame of 0.1 s spans two animation frames of 0.05 s, so a drop tied to the exact frame on
    // show could be missed; both step lengths must give four patches.
    for (float step : {BrDavazeTestWorld::FRAME60, BrDavazeTestWorld::STEP})
    {
        BrDavazeTestWorld world;
        Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, 0.0f, 0.0f));
        world.AddPlayer(NoxVector3D(0.0f, 0.0f, 0.0f));
        StartDavazeAttack<BrAIStateDavazeBurningMoney>(world, davaze);
        EXPECT_TRUE(davaze->GetInvincible());
        world.StepUntil(step, 200,
                        [&] { return BrFakeWorld::AIStateOf<BrAIStateDavazeDecide>(davaze) != nullptr; });
        EXPECT_EQ(world.Count<BrBurningMoney>(), 4) << "frames of " << step;
        EXPECT_FALSE(davaze->GetInvincible());
    }
}

TEST(BrDavazeAttacks, TheBlackHoleOpensAtTheOriginWhenHisConjuringEnds)
{
    BrDavazeTestWorld world;
    // He stands away from the origin, so a hole opened at his own place would fail the position
    // check.
    Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, -80.0f, 0.0f));
    world.AddPlayer(NoxVector3D(500.0f, 0.0f, 0.0f));
    StartDavazeAttack<BrAIStateDavazeBlackHole>(world, davaze);
    // The conjuring lasts 10 frames of 0.05 s, so one frame of 1/60 s is too early for a hole.
    EXPECT_EQ(world.Count<BrFinancialBlackHole>(), 0);
    world.StepUntil(BrDavazeTestWorld::FRAME60, 200, [&] { return world.Count<BrFinancialBlackHole>() > 0; });
    ASSERT_EQ(world.Count<BrFinancialBlackHole>(), 1);
    auto* hole = world.app.GetWorldRoot()->GetChild(world.app.GetWorldRoot()->GetChildCount() - 1);
    EXPECT_TRUE(BrAITest::Near(hole->GetPosition(), NoxVector3D()));
    // The cast relies on the hole being the last child added. The rate of 2 is the Hit2Power given
    // to him in the test's character data.
    EXPECT_FLOAT_EQ(static_cast<BrFinancialBlackHole*>(hole)->GetDrainRate(), 2.0f) << "his Hit2 power";
}

TEST(BrDavazeAttacks, HisKnockOutEndsEveryHazardHeMade)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, 0.0f, 0.0f));
    BrStateHero* hero = world.AddPlayer(NoxVector3D(0.0f, 0.0f, 0.0f));
    for (int i = 0; i < 4; ++i)
        davaze->SpawnBurningMoney();
    davaze->SpawnBlackHole();
    world.Step(BrDavazeTestWorld::FRAME60);
    // Four patches and one hole are counted together through their common class BrDrainingHazard.
    ASSERT_EQ(world.Count<BrDrainingHazard>(), 5);
    davaze->SetCurrentHitPoints(1);
    davaze->SetInvincible(0.0f, false);
    world.Send(hero, davaze, BrNames::MSG_HIT3);
    world.StepUntil(BrDavazeTestWorld::FRAME60, 200,
                    [&] { return BrDavazeTestWorld::StateOf<BrCharacterStateKO>(davaze) != nullptr; });
    // One more frame after the knocked-out state appears gives the hazards time to leave the
    // world.
    world.Step(BrDavazeTestWorld::FRAME60);
    EXPECT_EQ(world.Count<BrDrainingHazard>(), 0);
}

TEST(BrDavazeAttacks, TheWoundBurnsEachHeroInReachOnceFromItsFourthFrame)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze();
    // With the AI on he could walk about and change the distances of 100 and 130 to the heroes.
    davaze->SetIsAIActive(false);
    BrStateHero* near = world.AddPlayer(NoxVector3D(100.0f, 0.0f, 0.0f));
    BrStateHero* far = world.AddPlayer(NoxVector3D(130.0f, 0.0f, 0.0f), "Dozi");
    world.Enter(davaze, new BrCharacterStateDavazeBlessure(davaze, 4), 0.01f);
    // Frames 0 to 2 of 0.05 s: nobody burns yet.
    world.Step(0.1f);
    EXPECT_EQ(near->Received(BrNames::MSG_HIT4), 0);
    // 0.1 + 0.07 = 0.17 s is past 0.15 s, where the fourth frame, index 3, begins.
    world.Step(0.07f);
    // The state reads the frame its animation showed at the frame's start; the message comes a frame later.
    world.Step(0.001f, 2);
    EXPECT_EQ(near->Received(BrNames::MSG_HIT4), 1);
    // The far hero walks in: burned once too; neither again.
    far->SetPosition(NoxVector3D(110.0f, 0.0f, 0.0f));
    world.Step(0.05f, 4);
    EXPECT_EQ(near->Received(BrNames::MSG_HIT4), 1);
    EXPECT_EQ(far->Received(BrNames::MSG_HIT4), 1);
    world.StepUntil(
        0.05f, 20,
        [&] { return BrDavazeTestWorld::StateOf<BrCharacterStateDavazeBlessure>(davaze) == nullptr; });
    EXPECT_FALSE(davaze->GetInvincible());
}

TEST(BrDavazeDecisions, NeverTheSameAttackTwiceAndNoneWhileAHazardBurns)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, 0.0f, 0.0f));
    world.AddPlayer(NoxVector3D(400.0f, 0.0f, 0.0f));
    int last = davaze->GetLastMove();
    EXPECT_EQ(last, BrDavaze::MOVE_NONE);
    for (int round = 0; round < 20; ++round)
    {
        // Each round enters a fresh deciding state, so the pointer is fetched again;
        // EndThinkingTime then makes the choice without waiting.
        BrFakeWorld::EnterAI(davaze, new BrAIStateDavazeDecide(davaze));
        auto* decide = BrFakeWorld::AIStateOf<BrAIStateDavazeDecide>(davaze);
        ASSERT_NE(decide, nullptr);
        decide->EndThinkingTime();
        // The rule binds neighbouring choices: an attack may come back later in the 20 rounds, but
        // not straight after itself.
        EXPECT_NE(davaze->GetLastMove(), last);
        last = davaze->GetLastMove();
    }
    // A burning patch blocks the choice: the last move stays as it was and he is given at least
    // another second to think.
    world.AddMoney(NoxVector3D(0.0f, 0.0f, 0.0f), 1.0f);
    BrFakeWorld::EnterAI(davaze, new BrAIStateDavazeDecide(davaze));
    auto* decide = BrFakeWorld::AIStateOf<BrAIStateDavazeDecide>(davaze);
    decide->EndThinkingTime();
    EXPECT_EQ(davaze->GetLastMove(), last);
    EXPECT_GE(decide->GetThinkingTime(), 1.0f);
}

TEST(BrDavazeDecisions, AfterAWoundHeThinksATenthInvincible)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(-400.0f, 0.0f, 0.0f));
    world.AddPlayer(NoxVector3D(400.0f, 0.0f, 0.0f));
    // The flag shortens the thinking to 0.1 s and covers it with invincibility; the end of the
    // thinking clears it, so one wound serves one decision.
    davaze->SetBlessure(true);
    BrFakeWorld::EnterAI(davaze, new BrAIStateDavazeDecide(davaze));
    auto* decide = BrFakeWorld::AIStateOf<BrAIStateDavazeDecide>(davaze);
    EXPECT_FLOAT_EQ(decide->GetThinkingTime(), 0.1f);
    EXPECT_TRUE(davaze->GetInvincible());
    decide->EndThinkingTime();
    EXPECT_FALSE(davaze->GetBlessure());
}

TEST(BrDavazeDecisions, AHeroWhoJoinsLaterIsFledAndHuntedLikeTheFirst)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(0.0f, 0.0f, 0.0f));
    // At 1500 against the newcomer's 300, the first hero is the farther one, so the hunt should
    // choose the late one.
    world.AddPlayer(NoxVector3D(-1500.0f, 0.0f, 0.0f));
    // These frames run with one hero in play, so the second has to be picked up afterwards to
    // reach the count of 2.
    world.Step(BrDavazeTestWorld::FRAME60, 5);
    BrStateHero* late = world.AddPlayer(NoxVector3D(300.0f, 0.0f, 0.0f), "Dozi");
    BrFakeWorld::EnterAI(davaze, new BrAIStateDavazeDecide(davaze));
    world.Step(BrDavazeTestWorld::FRAME60, 3);
    EXPECT_EQ(davaze->GetEvadeBehavior()->GetPursurerCount(), 2u);
    davaze->MonitorTargets(true);
    StartDavazeAttack<BrAIStateDavazeCoinPunch>(world, davaze);
    // The evader is null until the hunt has chosen a hero, so the wait ends with the choice that
    // is checked.
    world.StepUntil(BrDavazeTestWorld::FRAME60, 100,
                    [&] { return davaze->GetPursuitOffsetBehavior()->GetEvader() != nullptr; });
    EXPECT_EQ(davaze->GetPursuitOffsetBehavior()->GetEvader(), late);
}

TEST(BrDavazeDecisions, WithNoHeroInTheGameHeFightsOnWithoutAnError)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(0.0f, 0.0f, 0.0f));
    EXPECT_NO_THROW(world.Step(0.1f, 20));
    for (int attack = 0; attack < 3; ++attack)
    {
        if (attack == 0)
            StartDavazeAttack<BrAIStateDavazeCoinPunch>(world, davaze);
        else if (attack == 1)
            StartDavazeAttack<BrAIStateDavazeBurningMoney>(world, davaze);
        else
            StartDavazeAttack<BrAIStateDavazeBlackHole>(world, davaze);
        // Forty frames of 0.1 s make 4 s, well past the 0.5 s of the conjuring or the 1.4 s of the
        // throw.
        EXPECT_NO_THROW(world.Step(0.1f, 40)) << "attack " << attack;
    }
    NoxVector3D target;
    // False means there is no hero to aim at, and the target is then not to be used.
    EXPECT_FALSE(davaze->ComputeBurningMoneyTarget(target));
    EXPECT_EQ(world.Count<BrBurningMoney>(), 0);
}

TEST(BrDavazeDecisions, HisCoinPunchHuntsThenPunchesAHeroInReach)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(0.0f, 0.0f, 0.0f));
    // 600 is far beyond the punch's range of 150, so he has to close in first.
    BrStateHero* hero = world.AddPlayer(NoxVector3D(600.0f, 0.0f, 0.0f));
    davaze->MonitorTargets(true);
    StartDavazeAttack<BrAIStateDavazeCoinPunch>(world, davaze);
    EXPECT_TRUE(davaze->GetInvincible());
    const int punched =
        world.StepUntil(BrDavazeTestWorld::FRAME60, 600,
                        [&] { return BrDavazeTestWorld::StateOf<BrCharacterStateHit1>(davaze) != nullptr; });
    EXPECT_GT(punched, 0);
    EXPECT_LE(std::fabs(hero->GetPosition().GetX() - davaze->GetPosition().GetX()), 150.0f);
    world.StepUntil(BrDavazeTestWorld::FRAME60, 200,
                    [&] { return BrFakeWorld::AIStateOf<BrAIStateDavazeDecide>(davaze) != nullptr; });
    EXPECT_NE(BrFakeWorld::AIStateOf<BrAIStateDavazeDecide>(davaze), nullptr);
    EXPECT_FALSE(davaze->GetInvincible());
}

// A hero held at the view's edge can hit back only a Davaze who stays within the view.
TEST(BrDavazeReach, HisCoinPunchHuntTakesTheInnerSideOfAHeroAtTheViewsEdge)
{
    struct Case
    {
        float heroX;
        float davazeX;
        float expectedSide; // of the hero: +1 right, -1 left
    };
    // Each starts out of his reach, so he hunts before he punches.
    for (Case const& c : {Case{500.0f, 680.0f, -1.0f}, Case{-500.0f, -680.0f, 1.0f}, Case{0.0f, 400.0f, 1.0f},
                          Case{540.0f, 300.0f, -1.0f}})
    {
        BrDavazeTestWorld world;
        Davaze* davaze = world.AddDavaze(NoxVector3D(c.davazeX, 0.0f, 0.0f));
        world.AddPlayer(NoxVector3D(c.heroX, 0.0f, 0.0f));
        StartDavazeAttack<BrAIStateDavazeCoinPunch>(world, davaze);
        const float bound = BrView::BoundX(davaze);
        // The predicate below also records his greatest distance from the middle at each check.
        // Recording begins after the attack's first frame, not at his starting point.
        float farthest = 0.0f;
        const int punched =
            world.StepUntil(BrDavazeTestWorld::FRAME60, 600,
                            [&]
                            {
                                farthest = std::max(farthest, std::fabs(davaze->GetPosition().GetX()));
                                return BrDavazeTestWorld::StateOf<BrCharacterStateHit1>(davaze) != nullptr;
                            });
        EXPECT_GT(punched, 0) << "hero at " << c.heroX;
        EXPECT_LE(farthest, bound) << "hero at " << c.heroX;
        const float target = davaze->GetPursuitOffsetBehavior()->GetArriveBehavior()->GetTarget().GetX();
        EXPECT_LE(std::fabs(target), bound) << "hero at " << c.heroX;
        // The product is positive when the target lies on the expected side: for a hero at 500 and
        // side -1, a target of 400 gives (400 - 500) * -1 = 100.
        EXPECT_GT((target - c.heroX) * c.expectedSide, 0.0f) << "hero at " << c.heroX;
    }
}

TEST(BrDavazeReach, PushedPastTheViewHeIsBroughtBackWithinIt)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze(NoxVector3D(700.0f, 0.0f, 0.0f));
    world.AddPlayer(NoxVector3D(560.0f, 0.0f, 0.0f));
    BrFakeWorld::EnterAI(davaze, new BrAIStateDavazeDecide(davaze));
    world.Step(BrDavazeTestWorld::FRAME60);
    EXPECT_LE(davaze->GetPosition().GetX(), BrView::BoundX(davaze));
    // Rules out a bound of zero or less, with which the check above would say little about the
    // view.
    EXPECT_GT(BrView::BoundX(davaze), 0.0f);
}

// A step past the bound, or any distance past a view that cannot scroll to him, brings him back: one standing
// far beyond the edge of a view that can scroll is left there (the heroes reach him as it follows them).
TEST(BrDavazeReach, FarBeyondTheViewHeIsBroughtBackOnlyWhereTheViewIsHeld)
{
    struct Case
    {
        float x;
        bool held;
        bool broughtBack;
    };
    for (Case const& c :
         {Case{700.0f, false, true}, Case{-700.0f, false, true}, Case{2000.0f, false, false},
          Case{-2000.0f, false, false}, Case{2000.0f, true, true}, Case{-2000.0f, true, true}})
    {
        BrDavazeTestWorld world;
        // Set before he is placed and the frame runs, since at 2000 the held view alone decides
        // whether he is brought back.
        world.app.SetScrollBlock(c.held);
        Davaze* davaze = world.AddDavaze(NoxVector3D(c.x, 0.0f, 0.0f));
        world.AddPlayer(NoxVector3D(0.0f, 0.0f, 0.0f));
        BrFakeWorld::EnterAI(davaze, new BrAIStateDavazeDecide(davaze));
        world.Step(BrDavazeTestWorld::FRAME60);
        const float x = davaze->GetPosition().GetX();
        // Left alone he may still move a little in the frame, so the second check asks for more
        // than 1500 and not for 2000 exactly.
        if (c.broughtBack)
            EXPECT_LE(std::fabs(x), BrView::BoundX(davaze)) << "from " << c.x << (c.held ? ", held" : "");
        else
            EXPECT_GT(std::fabs(x), 1500.0f) << "from " << c.x;
    }
}

TEST(BrDavazeCreation, HeCannotBeGrabbedAndLiesWhereHeFalls)
{
    BrDavazeTestWorld world;
    Davaze* davaze = world.AddDavaze();
    EXPECT_FALSE(davaze->IsGrabbable());
    // With MOVE_NONE no attack counts as just made, so the rule against repeats does not limit his
    // first choice.
    EXPECT_EQ(davaze->GetLastMove(), BrDavaze::MOVE_NONE);
    EXPECT_EQ(davaze->GetHitCount(), 0);
    EXPECT_FALSE(davaze->GetBlessure());
    EXPECT_FLOAT_EQ(davaze->GetPursuitOffsetBehavior()->GetOffset(), BrDavaze::PURSUIT_OFFSET);
}
