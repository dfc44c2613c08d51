/*
 * Checks the force each steering behaviour computes for the moving object it is attached to, and
 * how behaviours, their sets and the assets let go of one another. A test creates assets through a
 * NoxGameAssetManager, adds a behaviour to the owner's NoxSteeringBehaviors and compares Compute
 * with a force worked out by hand. The behaviour has to be added before Compute, since that ties
 * it to its owner. For deletion, an asset is asked to delete itself and the manager's CleanUp is
 * run before the remaining pointers are read.
 */
#include "NoxGameAssetManager.h"
#include "NoxMovingGameAsset.h"
#include "NoxMovingGameAssetDesc.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorEvade.h"
#include "NoxSteeringBehaviorFlee.h"
#include "NoxSteeringBehaviorPursuit.h"
#include "NoxSteeringBehaviorSeek.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviorWander.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
// A moving object placed and set in motion by hand; vmax 150 and vmin 10 as by default.
struct Mover
{
    // Created through the manager and not released by Mover, so the pointer must not be used once
    // the asset has been deleted and cleaned up.
    NoxMovingGameAsset* asset;
    Mover(NoxGameAssetManager& manager, NoxVector3D position, NoxVector3D velocity, NoxVector3D heading)
    {
        NoxMovingGameAssetDesc desc;
        desc.m_Position = position;
        asset = manager.CreateGameAsset<NoxMovingGameAsset, NoxMovingGameAssetDesc>(&desc, false);
        // Velocity and heading are given apart, so an object can face one way and move another, as
        // the pursuit cases need.
        asset->SetVelocity(velocity);
        asset->SetDirection(heading);
    }
};

::testing::AssertionResult Near(NoxVector3D actual, NoxVector3D expected, float tolerance = 1e-3f)
{
    // Each component is compared on its own and a difference equal to the tolerance passes. A NaN
    // component makes its comparison false and so counts as a failure.
    if (std::fabs(actual.GetX() - expected.GetX()) <= tolerance &&
        std::fabs(actual.GetY() - expected.GetY()) <= tolerance &&
        std::fabs(actual.GetZ() - expected.GetZ()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " instead of " << expected.ToString();
}

const NoxVector3D Zero(0.0f, 0.0f, 0.0f);
} // namespace

// Each case: one behaviour on an owner at a given place and speed, and the force it gives.
TEST(NoxSteeringBehavior, ForcesOfTheSimpleBehaviours)
{
    struct Case
    {
        char const* name;
        NoxVector3D position;
        NoxVector3D velocity;
        // A factory rather than an object, so each case gets a fresh behaviour, which the loop
        // then owns.
        std::function<NoxSteeringBehavior*()> make;
        NoxVector3D force;
    };
    // These helpers return a maker that runs later, in the loop, so the target is captured by
    // value.
    auto seek = [](NoxVector3D target)
    {
        return [target]
        {
            auto* b = new NoxSteeringBehaviorSeek();
            b->SetTarget(target);
            return static_cast<NoxSteeringBehavior*>(b);
        };
    };
    auto flee = [](NoxVector3D target)
    {
        return [target]
        {
            auto* b = new NoxSteeringBehaviorFlee();
            b->SetTarget(target);
            return static_cast<NoxSteeringBehavior*>(b);
        };
    };
    auto arrive = [](NoxVector3D target)
    {
        return [target]
        {
            auto* b = new NoxSteeringBehaviorArrive();
            b->SetTarget(target);
            return static_cast<NoxSteeringBehavior*>(b);
        };
    };
    auto stop = [](float deceleration)
    {
        return [deceleration]
        {
            auto* b = new NoxSteeringBehaviorStop();
            // Zero keeps the behaviour's own default deceleration.
            if (deceleration > 0.0f)
                b->SetStopDeceleration(deceleration);
            return static_cast<NoxSteeringBehavior*>(b);
        };
    };
    // Seek takes full speed towards the target minus the velocity: 150 - 50 = 100, or just -v at
    // the target, where there is no direction. Flee still acts at exactly 100; beyond that it
    // gives no force, even to a moving owner. Arrive at 3 ahead gives 3 / 0.3 = 10. Stop with 0.3
    // gives -10 * 1.3 = -13, and the default brakes harder with -19.
    const Case cases[] = {
        {"seek ahead", Zero, Zero, seek({10, 0, 0}), {150, 0, 0}},
        {"seek ahead while moving", Zero, {50, 0, 0}, seek({10, 0, 0}), {100, 0, 0}},
        {"seek at the target gives -v", {5, 5, 0}, {3, -4, 0}, seek({5, 5, 0}), {-3, 4, 0}},
        {"flee at exactly 100", {100, 0, 0}, Zero, flee(Zero), {150, 0, 0}},
        {"flee at 100.5 is calm", {100.5f, 0, 0}, {7, 0, 0}, flee(Zero), Zero},
        {"arrive at the target", {3, 3, 0}, {20, 0, 0}, arrive({3, 3, 0}), Zero},
        {"arrive 3 ahead at rest", Zero, Zero, arrive({3, 0, 0}), {10, 0, 0}},
        {"stop brakes", Zero, {10, 0, 0}, stop(0.0f), {-19, 0, 0}},
        {"stop as evade's inner stop", Zero, {10, 0, 0}, stop(0.3f), {-13, 0, 0}},
        {"stop at rest", Zero, Zero, stop(0.0f), Zero},
    };
    for (Case const& c : cases)
    {
        NoxGameAssetManager manager;
        Mover owner(manager, c.position, c.velocity, {1, 0, 0});
        // Declared after the manager, so it is destroyed first and can leave its set while the
        // asset still exists.
        std::unique_ptr<NoxSteeringBehavior> behavior(c.make());
        owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(behavior.get());
        EXPECT_TRUE(Near(behavior->Compute(), c.force)) << c.name;
    }
}

TEST(NoxSteeringBehavior, EvadeBrakesWhenNoPursuerIsCloserThanTheFriendlyDistance)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, {10, 0, 0}, {1, 0, 0});
    NoxSteeringBehaviorEvade evade;
    owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(&evade);
    // With nobody to flee from, evade brakes through its inner stop: speed 10 gives -10 * 1.3 =
    // -13.
    EXPECT_TRUE(Near(evade.Compute(), {-13, 0, 0})) << "no pursuer";

    // Exactly at the default friendly distance of 200. Only a strictly closer pursuer triggers the
    // flight, so the force stays that of the brake.
    Mover far(manager, {200, 0, 0}, Zero, {-1, 0, 0});
    evade.AddPursurer(far.asset);
    EXPECT_TRUE(Near(evade.Compute(), {-13, 0, 0})) << "pursuer at the friendly distance";
}

TEST(NoxSteeringBehavior, EvadeFleesThePredictedPositionOfACloserPursuer)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, Zero, {1, 0, 0});
    Mover pursuer(manager, {50, 0, 0}, {-50, 0, 0}, {-1, 0, 0});
    NoxSteeringBehaviorEvade evade;
    evade.AddPursurer(pursuer.asset);
    evade.AddPursurer(pursuer.asset);
    // Adding the same pursuer again is ignored.
    EXPECT_EQ(evade.GetPursurerCount(), 1u);
    owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(&evade);
    // Look-ahead 50 / (50 + 150): the pursuer is expected at x = 37.5, so the owner flees along -x.
    EXPECT_TRUE(Near(evade.Compute(), {-150, 0, 0}));
}

TEST(NoxSteeringBehavior, EvadeForgetsAPursuerThatWasDeleted)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, {10, 0, 0}, {1, 0, 0});
    // At 50 this pursuer is well inside the friendly distance, so the owner would flee if it were
    // still taken into account.
    Mover pursuer(manager, {50, 0, 0}, Zero, {-1, 0, 0});
    NoxSteeringBehaviorEvade evade;
    evade.AddPursurer(pursuer.asset);
    owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(&evade);
    pursuer.asset->DeleteThisGameAsset();
    manager.CleanUp();
    // The entry reads as null instead of a stale pointer, and Compute falls back to braking.
    EXPECT_EQ(evade.GetPursurer(0), nullptr);
    EXPECT_TRUE(Near(evade.Compute(), {-13, 0, 0}));
}

TEST(NoxSteeringBehavior, FriendlyDistanceSetsTheInnerPanicDistance)
{
    // Derives from the behaviour to reach its inner flee, whose panic distance has to follow the
    // friendly distance.
    struct Probe : NoxSteeringBehaviorEvade
    {
        float Panic() const { return m_pFlee->GetPanicDistanceSqr(); }
    };
    Probe evade;
    // The distance is kept squared: 200 * 200 by default, 100 * 100 after the change.
    EXPECT_FLOAT_EQ(evade.Panic(), 40000.0f);
    evade.SetFriendlyDistance(100.0f);
    EXPECT_FLOAT_EQ(evade.Panic(), 10000.0f);
    // The copy's inner flee must carry the changed distance too, not the default 40000.
    Probe copy(evade);
    EXPECT_FLOAT_EQ(copy.Panic(), 10000.0f);
    EXPECT_FLOAT_EQ(copy.GetFriendlyDistance(), 100.0f);
}

TEST(NoxSteeringBehavior, PursuitAimsAtAFacingEvaderAndPredictsOtherwise)
{
    struct Case
    {
        char const* name;
        // A unit vector: 0.9 squared plus 0.43589 squared is 1, which makes the dot product with
        // the owner's +x heading exactly the -0.9 wanted.
        NoxVector3D evaderHeading;
        NoxVector3D evaderVelocity;
        // Where the inner arrive is expected to head: the evader itself when it faces the owner,
        // otherwise its predicted position.
        NoxVector3D arriveTarget;
    };
    // Owner at the origin heading +x at rest; evader 100 ahead. Look-ahead 100 / (150 + |v|).
    const Case cases[] = {
        {"face to face", {-1, 0, 0}, {-50, 0, 0}, {100, 0, 0}},
        {"dot -0.9 is predicted", {-0.9f, 0.43589f, 0}, {-50, 0, 0}, {100 - 50 * 0.5f, 0, 0}},
        {"running away", {1, 0, 0}, {50, 0, 0}, {100 + 50 * 0.5f, 0, 0}},
    };
    // In the second case the look-ahead is 100 / (150 + 50) = 0.5, so the target is 100 - 25 = 75.
    // A heading at -0.9 is not yet facing enough to skip the prediction.
    for (Case const& c : cases)
    {
        NoxGameAssetManager manager;
        Mover owner(manager, Zero, Zero, {1, 0, 0});
        Mover evader(manager, {100, 0, 0}, c.evaderVelocity, c.evaderHeading);
        NoxSteeringBehaviorPursuit pursuit;
        pursuit.SetEvader(evader.asset);
        owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(&pursuit);
        // The inner arrive gives (target - p) / 0.3 - v for a target straight ahead.
        const NoxVector3D expected = c.arriveTarget / 0.3f;
        // Forces reach 125 / 0.3, about 417, so the tolerance is ten times the default.
        EXPECT_TRUE(Near(pursuit.Compute(), expected, 1e-2f)) << c.name;
    }
}

TEST(NoxSteeringBehavior, PursuitOfADeletedEvaderGivesNoForce)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, {20, 0, 0}, {1, 0, 0});
    Mover evader(manager, {100, 0, 0}, Zero, {1, 0, 0});
    NoxSteeringBehaviorPursuit pursuit;
    pursuit.SetEvader(evader.asset);
    owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(&pursuit);
    evader.asset->DeleteThisGameAsset();
    manager.CleanUp();
    EXPECT_EQ(pursuit.GetEvader(), nullptr);
    // Without an evader the force is zero even though the owner moves at 20; unlike evade, pursuit
    // does not brake.
    EXPECT_TRUE(Near(pursuit.Compute(), Zero));
}

TEST(NoxSteeringBehavior, WanderStaysOnItsCircleAndRepeatsWithTheSameSeed)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, Zero, {1, 0, 0});
    // Seeds the shared generator and starts from a new behaviour, so the outcome depends on the
    // seed alone. The local behaviour leaves the owner's set when the run ends.
    auto run = [&](unsigned int seed)
    {
        NoxRandom::Seed(seed);
        NoxSteeringBehaviorWander wander;
        owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(&wander);
        std::vector<NoxVector3D> forces;
        for (int i = 0; i < 20; ++i)
        {
            NoxVector3D force = wander.Compute();
            // The forces lie on a circle of radius 10 centred 10 ahead of the owner, in the z = 0
            // plane.
            EXPECT_NEAR((force - NoxVector3D(10, 0, 0)).Length(), 10.0f, 1e-4f);
            EXPECT_EQ(force.GetZ(), 0.0f);
            forces.push_back(force);
        }
        return forces;
    };
    const auto first = run(42);
    const auto again = run(42);
    ASSERT_EQ(first.size(), again.size());
    // Compared without tolerance, since the same seed must lead to the same arithmetic.
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i] == again[i]) << i;
}

TEST(NoxSteeringBehavior, CopiesAreUnboundAndAssignmentKeepsTheBinding)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, Zero, {1, 0, 0});
    NoxSteeringBehaviorSeek bound;
    bound.SetTarget({1, 2, 3});
    owner.asset->GetSteeringBehaviors()->AddSteeringBehavior(&bound);
    NoxSteeringBehaviorSeek copy(bound);
    // The values are copied but not the binding, as the set does not list the copy.
    EXPECT_EQ(copy.GetSteeringBehaviors(), nullptr);
    EXPECT_TRUE(copy.GetTarget() == NoxVector3D(1, 2, 3));
    NoxSteeringBehaviorSeek other;
    // Assigning from an unbound behaviour must not detach the target, which is still listed in its
    // owner's set.
    bound = other;
    EXPECT_EQ(bound.GetSteeringBehaviors(), owner.asset->GetSteeringBehaviors());
}

TEST(NoxSteeringBehaviors, SetHoldsEachBehaviourOnceAndSumsInOrder)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, Zero, {1, 0, 0});
    NoxSteeringBehaviors* set = owner.asset->GetSteeringBehaviors();
    EXPECT_TRUE(Near(set->Compute(), Zero));
    NoxSteeringBehaviorSeek a;
    a.SetTarget({10, 0, 0});
    NoxSteeringBehaviorSeek b;
    b.SetTarget({0, 10, 0});
    set->AddSteeringBehavior(&a);
    // The repeated add is ignored; otherwise the x force below would be 300 instead of 150.
    set->AddSteeringBehavior(&a);
    set->AddSteeringBehavior(&b);
    EXPECT_EQ(set->GetSteeringBehaviorCount(), 2u);
    EXPECT_TRUE(Near(set->Compute(), {150, 150, 0}));

    // Points at the set without being listed in it. Removing it must still clear that pointer.
    NoxSteeringBehaviorSeek stranger;
    stranger.SetSteeringBehaviors(set);
    set->RemoveSteeringBehavior(&stranger);
    EXPECT_EQ(stranger.GetSteeringBehaviors(), nullptr);

    // Only unbinds the behaviours and does not delete them; a and b are locals of the test.
    set->RemoveAllSteeringBehaviors();
    EXPECT_EQ(set->GetSteeringBehaviorCount(), 0u);
    EXPECT_EQ(a.GetSteeringBehaviors(), nullptr);
    EXPECT_EQ(b.GetSteeringBehaviors(), nullptr);
}

TEST(NoxSteeringBehaviors, DeletedBehaviourLeavesItsSetAndADeletedSetReleasesItsBehaviours)
{
    NoxGameAssetManager manager;
    Mover owner(manager, Zero, Zero, {1, 0, 0});
    NoxSteeringBehaviors* set = owner.asset->GetSteeringBehaviors();
    auto* pursuit = new NoxSteeringBehaviorPursuit();
    set->AddSteeringBehavior(pursuit);
    // Deleting a behaviour while it is listed takes it out of the set, which would otherwise keep
    // a dangling pointer.
    delete pursuit;
    EXPECT_EQ(set->GetSteeringBehaviorCount(), 0u);

    // The opposite order: the set goes away with its asset, and the behaviour that outlives it
    // must not keep pointing at it.
    NoxSteeringBehaviorEvade evade;
    set->AddSteeringBehavior(&evade);
    owner.asset->DeleteThisGameAsset();
    manager.CleanUp();
    EXPECT_EQ(evade.GetSteeringBehaviors(), nullptr);
}
