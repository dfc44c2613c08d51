/*
 * Computes single steering behaviors on owners placed in a fake world and compares the force with
 * a vector worked out by hand. The world is not stepped: a test sets position and velocity itself,
 * so a result depends on those, the behavior's settings and what it remembers from earlier calls.
 * ForceOn runs the behavior once for an owner. The expected forces share a maximum speed of 300,
 * and the cases differ in whether the owner's velocity is subtracted from what the behavior wants.
 */
#include "../../World/BrFakeWorld.h"
#include "../BrAITestSupport.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorObstacleAvoidance.h"
#include "BrSteeringBehaviorPlayerInput.h"
#include "BrSteeringBehaviorRunAway.h"
#include "BrSteeringBehavoirCharge.h"

using namespace BrAITest;

namespace
{
// GoogleTest builds a new fixture for each test, so owners placed by one test are not in the world
// of the next. Owners of earlier cases within one test do stay in it.
class BrSimpleSteering : public ::testing::Test
{
protected:
    BrFakeWorld world;
};
} // namespace

// Each case: a charger placed at x, given a direction, then computed frame after frame while it stays
// at the given positions; the expected direction after each frame.
TEST_F(BrSimpleSteering, ChargeTurnsOnceBeyondEachEdge)
{
    struct Frame
    {
        float x;
        NoxVector3D direction;
    };
    struct Case
    {
        char const* name;
        NoxVector3D direction;
        bool comeBack;
        std::vector<Frame> frames;
    };
    BrGameAsset* probe = world.Place<BrGameAsset>(Zero);
    // The turn waits until the owner's whole width is past 640 from the middle: an owner 100 wide
    // would have its edge at 690. Standing exactly on the edge does not turn it, as the first case
    // checks.
    const float edge = 640.0f + probe->GetWidth() / 2.0f;
    const NoxVector3D right(1.0f, 0.0f, 0.0f);
    const NoxVector3D left(-1.0f, 0.0f, 0.0f);
    const Case cases[] = {
        {"inside the view it keeps going", right, true, {{0.0f, right}, {edge, right}}},
        {"beyond the right edge it turns once, not again while still beyond",
         right,
         true,
         {{edge + 1.0f, left}, {edge + 2.0f, left}, {edge + 0.5f, left}}},
        {"then beyond the left edge it turns back", right, true, {{edge + 1.0f, left}, {-edge - 1.0f, right}}},
        {"heading left already, the right edge does not turn it", left, true, {{edge + 50.0f, left}}},
        {"no x: beyond the right edge the whole direction is negated",
         NoxVector3D(0.0f, 0.6f, 0.8f),
         true,
         {{edge + 1.0f, NoxVector3D(0.0f, -0.6f, -0.8f)}, {edge + 3.0f, NoxVector3D(0.0f, -0.6f, -0.8f)}}},
        {"without come-back it runs on", right, false, {{edge + 100.0f, right}, {-edge - 100.0f, right}}},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrGameAsset* owner = world.Place<BrGameAsset>(Zero, NoxVector3D(300.0f, 0.0f, 0.0f));
        // The behavior carries its direction from frame to frame, so each case needs a new one;
        // the frames within a case must run in order on the same object.
        BrSteeringBehavoirCharge charge;
        charge.SetChargeDirection(c.direction);
        charge.SetComeBack(c.comeBack);
        for (Frame const& f : c.frames)
        {
            owner->SetPosition(NoxVector3D(f.x, 0.0f, 0.0f));
            // The force is direction x maximum speed whatever the velocity.
            EXPECT_TRUE(Near(ForceOn(owner, charge), f.direction * 300.0f));
            // Read after ForceOn, because computing the force is what turns the stored direction.
            EXPECT_TRUE(Near(charge.GetChargeDirection(), f.direction));
        }
    }
}

// The heading flags follow the sign of the direction's x: -0.5 is left, 2 is right, and 0 is
// neither, whatever y holds. The length does not matter, and a copy keeps the direction and the
// come-back setting.
TEST_F(BrSimpleSteering, ChargeHeadingFlagsFollowTheDirection)
{
    BrSteeringBehavoirCharge charge;
    EXPECT_TRUE(charge.GetComeBack());
    EXPECT_FALSE(charge.GetHeadingRight());
    EXPECT_FALSE(charge.GetHeadingLeft());
    charge.SetChargeDirection(NoxVector3D(-0.5f, 0.0f, 0.0f));
    EXPECT_TRUE(charge.GetHeadingLeft());
    EXPECT_FALSE(charge.GetHeadingRight());
    charge.SetChargeDirection(NoxVector3D(0.0f, 1.0f, 0.0f));
    EXPECT_FALSE(charge.GetHeadingLeft());
    EXPECT_FALSE(charge.GetHeadingRight());
    charge.SetChargeDirection(NoxVector3D(2.0f, 0.0f, 0.0f));
    charge.SetComeBack(false);
    EXPECT_TRUE(charge.GetHeadingRight());
    const BrSteeringBehavoirCharge copy(charge);
    EXPECT_TRUE(Near(copy.GetChargeDirection(), NoxVector3D(2.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(copy.GetComeBack());
    EXPECT_EQ(nullptr, copy.GetSteeringBehaviors());
}

// The sign of x alone picks the side: above 0 runs right, and 0 itself counts as left. The force
// is the full 300 along x; neither the owner's depth of -100 nor its velocity of (50, 20) enters
// it.
TEST_F(BrSimpleSteering, RunAwayHeadsForTheNearerSide)
{
    const struct
    {
        float x;
        float force;
    } cases[] = {{0.0f, -300.0f}, {-0.5f, -300.0f}, {1.0f, 300.0f}, {900.0f, 300.0f}};
    for (auto const& c : cases)
    {
        BrGameAsset* owner =
            world.Place<BrGameAsset>(NoxVector3D(c.x, -100.0f, 0.0f), NoxVector3D(50.0f, 20.0f, 0.0f));
        BrSteeringBehaviorRunAway runAway;
        EXPECT_TRUE(Near(ForceOn(owner, runAway), NoxVector3D(c.force, 0.0f, 0.0f))) << "x " << c.x;
    }
}

TEST_F(BrSimpleSteering, PlayerInputAsksForTheHeldDirectionsMinusTheVelocity)
{
    struct Case
    {
        char const* name;
        float up, down, left, right;
        bool controls;
        NoxVector3D desired;
    };
    const Case cases[] = {
        {"up and right", 1.0f, 0.0f, 0.0f, 1.0f, true, NoxVector3D(300.0f, 300.0f, 0.0f)},
        {"left and right cancel", 0.0f, 0.0f, 1.0f, 1.0f, true, NoxVector3D(0.0f, 0.0f, 0.0f)},
        {"half down", 0.0f, 0.5f, 0.0f, 0.0f, true, NoxVector3D(0.0f, -150.0f, 0.0f)},
        {"controls off", 1.0f, 0.0f, 0.0f, 1.0f, false, NoxVector3D(0.0f, 0.0f, 0.0f)},
    };
    const NoxVector3D velocity(40.0f, -20.0f, 0.0f);
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrPlayer* player = world.Place<BrPlayer>(Zero, velocity);
        player->SetControlMapValue(ACTION_UP, c.up);
        player->SetControlMapValue(ACTION_DOWN, c.down);
        player->SetControlMapValue(ACTION_LEFT, c.left);
        player->SetControlMapValue(ACTION_RIGHT, c.right);
        player->SetEnableControls(c.controls);
        player->SetVelocity(velocity); // switching the controls off stops the hero
        BrSteeringBehaviorPlayerInput input;
        // The velocity is subtracted, unlike for the charge: up and right gives (300, 300) - (40,
        // -20) = (260, 320). Each axis gets the full speed, with no shortening of the diagonal.
        // With the controls off the wish is zero, which leaves (-40, 20), a brake.
        EXPECT_TRUE(Near(ForceOn(player, input), c.desired - velocity));
    }
}

TEST_F(BrSimpleSteering, PlayerInputAndObstacleAvoidanceGiveNothingToOthers)
{
    BrGameAsset* owner =
        world.Place<BrGameAsset>(NoxVector3D(10.0f, 0.0f, 0.0f), NoxVector3D(80.0f, 0.0f, 0.0f));
    BrSteeringBehaviorPlayerInput input;
    // A plain asset gets a zero force, not the -80 along x that subtracting its velocity would
    // give.
    EXPECT_TRUE(Near(ForceOn(owner, input), Zero));
    BrSteeringBehaviorObstacleAvoidance avoid;
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(Near(ForceOn(owner, avoid), Zero));
}
