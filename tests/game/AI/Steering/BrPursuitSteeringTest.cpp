/*
 * Checks where three pursuit behaviours send their owner relative to an evader: beside it, in
 * front of it or behind it. A pursuit sets the target of an inner arrive or seek behaviour while
 * it computes, so the tests get the force first, then read that target and compare the force with
 * one rebuilt from it. Where the owner must go round the evader, the force of a separate circle
 * behaviour is added. The last two tests cover the binding of inner behaviours and an evader
 * deleted in mid-pursuit.
 */
#include "../../World/BrFakeWorld.h"
#include "../BrAITestSupport.h"
#include "BrGameConstants.h"
#include "BrSteeringBehaviorCircle.h"
#include "BrSteeringBehaviorPursuitBack.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviorSeek.h"

#include <cmath>

using namespace BrAITest;

namespace
{
// The engine's arrive force toward a point (deceleration 0.3 s).
NoxVector3D ArriveForce(NoxMovingGameAsset* owner, NoxVector3D target)
{
    // Covers the gap in 0.3 s, less the velocity already there, with no cap at the top speed. From
    // (300, -150) at (20, 0) to (190, -200): (-110, -50) / 0.3 is about (-366.7, -166.7), so the
    // force is (-386.7, -166.7).
    return (target - owner->GetPosition()) / 0.3f - owner->GetVelocity();
}

// Takes the circle part of an expected force from the real behaviour, so it follows any change
// made there. It depends on the owner's current position and velocity, so call it before either
// changes; a standing owner gets zero.
NoxVector3D CircleForce(NoxMovingGameAsset* owner, BrGameAsset* target)
{
    BrSteeringBehaviorCircle circle;
    circle.SetCircleTarget(target);
    return ForceOn(owner, circle);
}

class BrPursuitSteering : public ::testing::Test
{
protected:
    // The evader stands still and faces along x, where a headingX of 0 counts as -x. groundOffset
    // is its height above the ground line in a jump.
    BrCharacter* Evader(NoxVector3D position, float headingX, float groundOffset = 0.0f)
    {
        BrCharacter* evader = world.Place<BrCharacter>(position, Zero, NoxVector3D(headingX, 0.0f, 0.0f));
        evader->SetGroundOffset(groundOffset);
        return evader;
    }

    BrFakeWorld world;
};
} // namespace

TEST_F(BrPursuitSteering, OffsetArrivesBesideTheEvaderOnTheOwnersSide)
{
    struct Case
    {
        char const* name;
        NoxVector3D owner;
        float offset;
        float groundOffset;
        // The evader's x plus the offset when the owner is further right, otherwise less the
        // offset: 100 + 90 = 190 or 100 - 90 = 10. The y stays the evader's, also in a jump.
        NoxVector3D target;
    };
    const NoxVector3D at(100.0f, -200.0f, 0.0f);
    const Case cases[] = {
        {"owner on the right", NoxVector3D(300.0f, -150.0f, 0.0f), 90.0f, 0.0f, NoxVector3D(190.0f, -200.0f, 0.0f)},
        {"owner on the left", NoxVector3D(-300.0f, -250.0f, 0.0f), 90.0f, 0.0f, NoxVector3D(10.0f, -200.0f, 0.0f)},
        {"level in x takes the left side", NoxVector3D(100.0f, -300.0f, 0.0f), 90.0f, 0.0f,
         NoxVector3D(10.0f, -200.0f, 0.0f)},
        {"offset 0 is the evader itself", NoxVector3D(300.0f, -150.0f, 0.0f), 0.0f, 0.0f, at},
        {"a jump is not corrected", NoxVector3D(300.0f, -150.0f, 0.0f), 90.0f, 50.0f,
         NoxVector3D(190.0f, -200.0f, 0.0f)},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrCharacter* evader = Evader(at, 1.0f, c.groundOffset);
        BrGameAsset* owner = world.Place<BrGameAsset>(c.owner, NoxVector3D(20.0f, 0.0f, 0.0f));
        BrSteeringBehaviorPursuitOffset pursuit;
        pursuit.SetEvader(evader);
        pursuit.SetOffset(c.offset);
        const NoxVector3D force = ForceOn(owner, pursuit);
        EXPECT_TRUE(Near(pursuit.GetArriveBehavior()->GetTarget(), c.target));
        EXPECT_TRUE(Near(force, ArriveForce(owner, c.target)));
    }
}

TEST_F(BrPursuitSteering, FrontArrivesInFrontOnTheGroundLineAndCirclesFromBehind)
{
    struct Case
    {
        char const* name;
        float headingX;
        NoxVector3D owner;
        NoxVector3D ownerVelocity;
        float angle;
        float groundOffset;
        // 80 from the evader in the direction it faces, lowered by the ground offset: a jump of 30
        // puts the point at -200 - 30 = -230.
        NoxVector3D target;
        bool circles;
    };
    const NoxVector3D at(0.0f, -200.0f, 0.0f);
    // The angle turns the facing direction counter-clockwise, which is why the same 10 degrees
    // raise the point by s10, about 13.9, when facing +x and lower it by as much when facing -x.
    // Along x the point comes in from 80 to c10, about 78.8.
    const float s10 = 80.0f * std::sin(10.0f * 3.14159265f / 180.0f);
    const float c10 = 80.0f * std::cos(10.0f * 3.14159265f / 180.0f);
    const Case cases[] = {
        {"heading x 0 faces -x", 0.0f, NoxVector3D(-300.0f, -200.0f, 0.0f), Zero, 0.0f, 0.0f,
         NoxVector3D(-80.0f, -200.0f, 0.0f), false},
        {"on the ground line under a jump", 1.0f, NoxVector3D(300.0f, -200.0f, 0.0f), Zero, 0.0f, 30.0f,
         NoxVector3D(80.0f, -230.0f, 0.0f), false},
        {"level in x: arrive alone", 1.0f, NoxVector3D(0.0f, -100.0f, 0.0f), Zero, 0.0f, 0.0f,
         NoxVector3D(80.0f, -200.0f, 0.0f), false},
        {"on the evader: arrive alone", 1.0f, at, Zero, 0.0f, 0.0f, NoxVector3D(80.0f, -200.0f, 0.0f), false},
        {"positive angle facing +x goes up", 1.0f, NoxVector3D(300.0f, -200.0f, 0.0f), Zero, 10.0f, 0.0f,
         NoxVector3D(c10, -200.0f + s10, 0.0f), false},
        {"positive angle facing -x goes down", -1.0f, NoxVector3D(-300.0f, -200.0f, 0.0f), Zero, 10.0f, 0.0f,
         NoxVector3D(-c10, -200.0f - s10, 0.0f), false},
        {"behind: arrive plus circle", 1.0f, NoxVector3D(-300.0f, -180.0f, 0.0f), NoxVector3D(250.0f, 0.0f, 0.0f),
         0.0f, 0.0f, NoxVector3D(80.0f, -200.0f, 0.0f), true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrCharacter* evader = Evader(at, c.headingX, c.groundOffset);
        BrGameAsset* owner = world.Place<BrGameAsset>(c.owner, c.ownerVelocity);
        BrSteeringBehaviorPursuitFront pursuit;
        pursuit.SetEvader(evader);
        pursuit.SetFrontDirOffsetAngle(c.angle);
        const NoxVector3D force = ForceOn(owner, pursuit);
        EXPECT_TRUE(Near(pursuit.GetArriveBehavior()->GetTarget(), c.target));
        NoxVector3D expected = ArriveForce(owner, c.target);
        if (c.circles)
        {
            const NoxVector3D circle = CircleForce(owner, evader);
            // Makes sure that the behind case really has a circle force; were it zero, the
            // comparison below would also pass for a pursuit that does not circle.
            EXPECT_NEAR(500.0f, circle.Length(), 0.1f);
            expected += circle;
        }
        EXPECT_TRUE(Near(force, expected));
    }
}

// A FratBoy waiting his turn 200 units in front of a hero who faces the view's left edge waited past it,
// out of the players' sight, for seconds: kept in view, the waiting point stops inside the edge.
TEST_F(BrPursuitSteering, FrontKeptInViewWaitsInsideTheEdgeTheEvaderFaces)
{
    struct Case
    {
        char const* name;
        float evaderX;
        float headingX;
        bool keep;
        // The evader's x plus 200 in the direction it faces, unless that lies past the bound: -560
        // - 200 = -760 is held at -bound when kept in view and stays -760 when not.
        float targetX;
        bool circles;
    };
    const float bound = BrGameConstants::VIEW_HALF_WIDTH - BrSteeringBehaviorPursuitFront::VIEW_MARGIN;
    const Case cases[] = {
        {"facing the left edge: held inside it", -560.0f, -1.0f, true, -bound, false},
        {"facing the right edge: held inside it", 560.0f, 1.0f, true, bound, false},
        {"room in front: the point as it is", 0.0f, -1.0f, true, -200.0f, true},
        {"not kept: past the edge", -560.0f, -1.0f, false, -760.0f, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrCharacter* evader = Evader(NoxVector3D(c.evaderX, -200.0f, 0.0f), c.headingX);
        // The waiter comes from behind the hero, from the middle of the view.
        BrGameAsset* owner =
            world.Place<BrGameAsset>(NoxVector3D(c.evaderX - c.headingX * 300.0f, -200.0f, 0.0f), Zero);
        BrSteeringBehaviorPursuitFront pursuit;
        pursuit.SetEvader(evader);
        pursuit.SetFrontDirOffsetDist(200.0f);
        pursuit.SetKeepInView(c.keep);
        const NoxVector3D force = ForceOn(owner, pursuit);
        const NoxVector3D target(c.targetX, -200.0f, 0.0f);
        EXPECT_TRUE(Near(pursuit.GetArriveBehavior()->GetTarget(), target));
        NoxVector3D expected = ArriveForce(owner, target);
        if (c.circles)
            expected += CircleForce(owner, evader);
        EXPECT_TRUE(Near(force, expected)) << "a held point is waited at, not gone round to";
    }
}

TEST_F(BrPursuitSteering, BackSeeksTheFarPointUntilStraightBehindThenArrivesClose)
{
    struct Case
    {
        char const* name;
        NoxVector3D owner;
        // Turns the direction behind the evader counter-clockwise for the near point: 90 takes
        // (-80, 0) to (0, -80). Whether the owner counts as behind is still judged without it.
        float angle;
        float groundOffset;
        // Inside a narrow cone behind the evader the owner arrives at the point 80 behind; outside
        // it, it seeks the point 350 behind, which takes it round before it closes in.
        bool arrives;
        NoxVector3D target;
    };
    // Evader at the origin facing +x: behind is -x. Cosine of the owner's bearing with -x:
    const float justInside = 0.951f;
    // The switch between seeking and arriving lies between these two cosines, about 18 degrees off
    // straight behind.
    const float justOutside = 0.949f;
    // A point 300 from the evader, above the x axis, whose direction makes the given cosine with
    // -x: 0.951 gives about (-285.3, 92.8).
    auto bearing = [](float cosine)
    { return NoxVector3D(-300.0f * cosine, 300.0f * std::sqrt(1.0f - cosine * cosine), 0.0f); };
    const Case cases[] = {
        {"in front: seek 350 behind", NoxVector3D(300.0f, 0.0f, 0.0f), 0.0f, 0.0f, false,
         NoxVector3D(-350.0f, 0.0f, 0.0f)},
        {"just outside the cone: still seeks", bearing(justOutside), 0.0f, 0.0f, false,
         NoxVector3D(-350.0f, 0.0f, 0.0f)},
        {"just inside the cone: arrives 80 behind", bearing(justInside), 0.0f, 0.0f, true,
         NoxVector3D(-80.0f, 0.0f, 0.0f)},
        {"a jump of 50 lowers the near point", NoxVector3D(-300.0f, 0.0f, 0.0f), 0.0f, 50.0f, true,
         NoxVector3D(-80.0f, -50.0f, 0.0f)},
        {"a jump of 50 lowers the far point", NoxVector3D(300.0f, 0.0f, 0.0f), 0.0f, 50.0f, false,
         NoxVector3D(-350.0f, -50.0f, 0.0f)},
        {"the angle turns the near point only", NoxVector3D(-300.0f, 0.0f, 0.0f), 90.0f, 0.0f, true,
         NoxVector3D(0.0f, -80.0f, 0.0f)},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrCharacter* evader = Evader(Zero, 1.0f, c.groundOffset);
        BrGameAsset* owner = world.Place<BrGameAsset>(c.owner, NoxVector3D(-100.0f, 0.0f, 0.0f));
        BrSteeringBehaviorPursuitBack pursuit;
        pursuit.SetEvader(evader);
        pursuit.SetBackDirAngleOffset(c.angle);
        const NoxVector3D force = ForceOn(owner, pursuit);
        if (c.arrives)
        {
            EXPECT_TRUE(Near(pursuit.GetArriveBehavior()->GetTarget(), c.target));
            EXPECT_TRUE(Near(force, ArriveForce(owner, c.target)));
        }
        else
        {
            EXPECT_TRUE(Near(pursuit.GetSeekBehavior()->GetTarget(), c.target));
            NoxVector3D seek = c.target - owner->GetPosition();
            seek.Normalize();
            EXPECT_TRUE(Near(force, seek * 300.0f - owner->GetVelocity() + CircleForce(owner, evader)));
        }
    }
}

// Sub-behaviours follow their outer behaviour into and out of a set without being listed in it.
TEST_F(BrPursuitSteering, SubBehavioursShareTheBindingButAreNotInTheSet)
{
    BrGameAsset* owner = world.Place<BrGameAsset>(Zero);
    BrSteeringBehaviorPursuitBack back;
    owner->GetSteeringBehaviors()->AddSteeringBehavior(&back);
    EXPECT_EQ(1u, owner->GetSteeringBehaviors()->GetSteeringBehaviorCount());
    EXPECT_EQ(owner->GetSteeringBehaviors(), back.GetArriveBehavior()->GetSteeringBehaviors());
    EXPECT_EQ(owner->GetSteeringBehaviors(), back.GetSeekBehavior()->GetSteeringBehaviors());
    owner->GetSteeringBehaviors()->RemoveSteeringBehavior(&back);
    // Unbinding the outer behaviour must reach both inner ones, or they would keep pointing at a
    // set they no longer belong to.
    EXPECT_EQ(nullptr, back.GetArriveBehavior()->GetSteeringBehaviors());
    EXPECT_EQ(nullptr, back.GetSeekBehavior()->GetSteeringBehaviors());
}

// Frames of 0.1 s: the pursuer closes in, its evader is deleted mid-pursuit, and from then on every
// pursuit gives no force and touches nothing.
TEST_F(BrPursuitSteering, AnEvaderDeletedMidPursuitLeavesNoForce)
{
    BrCharacter* evader = Evader(NoxVector3D(0.0f, -200.0f, 0.0f), 1.0f);
    BrGameAsset* owner = world.Place<BrGameAsset>(NoxVector3D(400.0f, -200.0f, 0.0f));
    BrSteeringBehaviorPursuitOffset offset;
    BrSteeringBehaviorPursuitFront front;
    BrSteeringBehaviorPursuitBack back;
    offset.SetEvader(evader);
    offset.SetOffset(100.0f);
    // Set while the evader still exists, although front and back join the set after its deletion,
    // so their first force is asked for with the evader already gone.
    front.SetEvader(evader);
    back.SetEvader(evader);
    NoxSteeringBehaviors* set = owner->GetSteeringBehaviors();
    set->AddSteeringBehavior(&offset);
    // Half a second in all. The aim is at x 100, on the owner's side of the evader, so the owner
    // must move left from 400.
    for (int frame = 0; frame < 5; ++frame)
        owner->Update(0.1f);
    EXPECT_LT(owner->GetPosition().GetX(), 400.0f);

    world.DeleteNow(evader);
    EXPECT_EQ(nullptr, offset.GetEvader());
    set->AddSteeringBehavior(&front);
    set->AddSteeringBehavior(&back);
    EXPECT_TRUE(Near(set->Compute(), Zero));
    // With no force the next frame must leave the velocity as it is, not bring the owner to rest.
    const NoxVector3D velocity = owner->GetVelocity();
    owner->Update(0.1f);
    EXPECT_TRUE(Near(owner->GetVelocity(), velocity));
    // The behaviours are locals and the owner lives in the fixture's world, which outlives them,
    // so the set must let go of them here.
    set->RemoveAllSteeringBehaviors();
}
