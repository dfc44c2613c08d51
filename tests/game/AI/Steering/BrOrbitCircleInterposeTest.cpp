/*
 * Compares the forces of the orbit, circle and interpose behaviours with values worked out by hand
 * for simple layouts. Each test places its movers in the fixture's world, sets the behaviour's
 * target or targets, and gets the force through ForceOn, which leaves the behaviour unbound again.
 * The table tests fix directions, speeds and distance limits; the other two check that a missing,
 * deleted or coinciding target gives a zero force.
 */
#include "../../World/BrFakeWorld.h"
#include "../BrAITestSupport.h"
#include "BrSteeringBehaviorCircle.h"
#include "BrSteeringBehaviorInterpose.h"
#include "BrSteeringBehaviorOrbit.h"
#include "NoxSteeringBehaviorArrive.h"

#include <cmath>

using namespace BrAITest;

namespace
{
class BrOrbitCircleInterpose : public ::testing::Test
{
protected:
    BrFakeWorld world;
};

// Angles run counter-clockwise from +x, so Polar(200, 90) is (0, 200, 0) and Polar(200, -10) lies
// below the x axis.
NoxVector3D Polar(float length, float degrees)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    return NoxVector3D(length * std::cos(radians), length * std::sin(radians), 0.0f);
}
} // namespace

TEST_F(BrOrbitCircleInterpose, OrbitHeadsTenDegreesFurtherRoundAtTheTargetsSpeed)
{
    struct Case
    {
        char const* name;
        NoxVector3D owner;
        int inversions;
        // The owner's bearing from the target, less 10 degrees when clockwise or plus 10 when
        // counter-clockwise, at radius 200 whatever the owner's own distance: an owner at (0, 50)
        // has bearing 90 and aims at 80.
        NoxVector3D aim; // the orbit point, target at the origin
    };
    const Case cases[] = {
        {"clockwise by default", NoxVector3D(200.0f, 0.0f, 0.0f), 0, Polar(200.0f, -10.0f)},
        {"counter-clockwise once inverted", NoxVector3D(200.0f, 0.0f, 0.0f), 1, Polar(200.0f, 10.0f)},
        {"inverted twice is clockwise", NoxVector3D(0.0f, 50.0f, 0.0f), 2, Polar(200.0f, 80.0f)},
        {"far out it still aims at the circle", NoxVector3D(-600.0f, 0.0f, 0.0f), 0, Polar(200.0f, 170.0f)},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // 450 differs from the owner's default speed, so the expected force shows that the
        // target's speed sets its size.
        BrGameAsset* target = world.Place<BrGameAsset>(Zero, Zero, NoxVector3D(-1.0f, 0.0f, 0.0f), 450.0f);
        BrGameAsset* owner = world.Place<BrGameAsset>(c.owner, NoxVector3D(70.0f, 0.0f, 0.0f));
        BrSteeringBehaviorOrbit orbit;
        orbit.SetOrbitTarget(target);
        for (int i = 0; i < c.inversions; ++i)
            orbit.InvertOrbitDirection();
        // From (200, 0) to the point at -10 degrees is about (-3, -34.7), so the owner is sent
        // almost straight down. Its velocity of 70 is not subtracted here, unlike in an arrive
        // force.
        NoxVector3D expected = c.aim - c.owner;
        expected.Normalize();
        EXPECT_TRUE(Near(ForceOn(owner, orbit), expected * 450.0f));
    }
}

TEST_F(BrOrbitCircleInterpose, OrbitOnItsTargetOrWithoutOneGivesNothing)
{
    BrGameAsset* target = world.Place<BrGameAsset>(NoxVector3D(30.0f, -40.0f, 0.0f));
    BrGameAsset* owner = world.Place<BrGameAsset>(NoxVector3D(30.0f, -40.0f, 0.0f));
    BrSteeringBehaviorOrbit orbit;
    EXPECT_TRUE(Near(ForceOn(owner, orbit), Zero));
    orbit.SetOrbitTarget(target);
    EXPECT_TRUE(Near(ForceOn(owner, orbit), Zero));
    // Moved off the target first, so that the zero force below comes from the deletion and not
    // from the two sharing a place.
    owner->SetPosition(NoxVector3D(300.0f, 0.0f, 0.0f));
    world.DeleteNow(target);
    EXPECT_TRUE(Near(ForceOn(owner, orbit), Zero));
}

TEST_F(BrOrbitCircleInterpose, CirclePushesSidewaysOnlyWhileHeadingIntoTheZone)
{
    struct Case
    {
        char const* name;
        NoxVector3D owner;
        NoxVector3D velocity;
        // Where the owner is pushed, this is 500 at 45 degrees counter-clockwise from its line to
        // the target, the same at speed 100 and at speed 50. From (0, 400) that line points to -90
        // degrees, which gives -45.
        NoxVector3D force;
    };
    const Case cases[] = {
        {"straight at it from 400: 500 at 45 degrees", NoxVector3D(-400.0f, 0.0f, 0.0f),
         NoxVector3D(100.0f, 0.0f, 0.0f), Polar(500.0f, 45.0f)},
        {"from above, 45 degrees counter-clockwise of straight down", NoxVector3D(0.0f, 400.0f, 0.0f),
         NoxVector3D(0.0f, -50.0f, 0.0f), Polar(500.0f, -45.0f)},
        {"standing", NoxVector3D(-400.0f, 0.0f, 0.0f), Zero, Zero},
        {"moving away", NoxVector3D(-400.0f, 0.0f, 0.0f), NoxVector3D(-100.0f, 0.0f, 0.0f), Zero},
        {"passing wide of the zone", NoxVector3D(-400.0f, 0.0f, 0.0f), NoxVector3D(0.0f, 100.0f, 0.0f), Zero},
        {"on the target", Zero, NoxVector3D(100.0f, 0.0f, 0.0f), Zero},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrGameAsset* target = world.Place<BrGameAsset>(Zero);
        BrGameAsset* owner = world.Place<BrGameAsset>(c.owner, c.velocity);
        BrSteeringBehaviorCircle circle;
        circle.SetCircleTarget(target);
        EXPECT_TRUE(Near(ForceOn(owner, circle), c.force));
    }
}

TEST_F(BrOrbitCircleInterpose, InterposeArrivesBetweenThePredictedPositionsAndBrakesNearThem)
{
    struct Case
    {
        char const* name;
        NoxVector3D owner;
        NoxVector3D targetVelocity;
        bool brakes;
        NoxVector3D aim;
    };
    // Target at (200, 0), threat at (-200, 0): the plain midpoint is the origin.
    const Case cases[] = {
        {"both standing: plain midpoint", NoxVector3D(0.0f, 300.0f, 0.0f), Zero, false, Zero},
        {"exactly 100 away still arrives", NoxVector3D(0.0f, 100.0f, 0.0f), Zero, false, Zero},
        {"closer than 100 brakes", NoxVector3D(0.0f, 99.0f, 0.0f), Zero, true, Zero},
        // 300 from the midpoint: the target (top speed 300) is looked at 1 s ahead, 150 further; midpoint +75.
        {"a moving target shifts the point", NoxVector3D(0.0f, 300.0f, 0.0f), NoxVector3D(150.0f, 0.0f, 0.0f), false,
         NoxVector3D(75.0f, 0.0f, 0.0f)},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrCharacter* target = world.Place<BrCharacter>(NoxVector3D(200.0f, 0.0f, 0.0f), c.targetVelocity);
        BrCharacter* threat = world.Place<BrCharacter>(NoxVector3D(-200.0f, 0.0f, 0.0f));
        BrGameAsset* owner = world.Place<BrGameAsset>(c.owner, NoxVector3D(0.0f, -60.0f, 0.0f));
        BrSteeringBehaviorInterpose interpose;
        interpose.SetTarget(target);
        interpose.SetThreat(threat);
        const NoxVector3D force = ForceOn(owner, interpose);
        if (c.brakes)
        {
            // The stop behaviour: minus the unit velocity x (speed x 0.9 + minimum speed).
            EXPECT_TRUE(Near(force, NoxVector3D(0.0f, 60.0f * 0.9f + 10.0f, 0.0f)));
        }
        else
        {
            EXPECT_TRUE(Near(interpose.GetArriveBehavior()->GetTarget(), c.aim));
            // Not capped at the top speed: from (0, 300) to the origin this is (0, -1000) less (0,
            // -60), so (0, -940).
            EXPECT_TRUE(Near(force, (c.aim - c.owner) / 0.3f - owner->GetVelocity()));
        }
    }
}

TEST_F(BrOrbitCircleInterpose, InterposeWithoutBothCharactersGivesNothing)
{
    BrCharacter* target = world.Place<BrCharacter>(NoxVector3D(200.0f, 0.0f, 0.0f));
    BrCharacter* threat = world.Place<BrCharacter>(NoxVector3D(-200.0f, 0.0f, 0.0f));
    // Moving, and 300 from the midpoint, the owner would get a force from arriving and from
    // braking alike, so a zero means that neither was applied.
    BrGameAsset* owner =
        world.Place<BrGameAsset>(NoxVector3D(0.0f, 300.0f, 0.0f), NoxVector3D(0.0f, -60.0f, 0.0f));
    BrSteeringBehaviorInterpose interpose;
    interpose.SetTarget(target);
    EXPECT_TRUE(Near(ForceOn(owner, interpose), Zero));
    // Taking the missing threat as the origin would have put the aim at (100, 0).
    EXPECT_TRUE(Near(interpose.GetArriveBehavior()->GetTarget(), Zero));
    interpose.SetThreat(threat);
    world.DeleteNow(threat);
    EXPECT_TRUE(Near(ForceOn(owner, interpose), Zero));
}
