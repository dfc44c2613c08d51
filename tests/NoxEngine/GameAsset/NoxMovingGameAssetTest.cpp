/*
 * Checks how a moving asset turns steering force into velocity, position and heading, and how its
 * speed limits, disabled flag and turning time behave. Each test creates its asset from an
 * unchanged descriptor unless it needs a special value, so the expected numbers rest on the
 * defaults verified in the first test. A single call to Update then stands for one frame.
 */
#include "NoxMovingGameAsset.h"
#include "NoxException.h"
#include "NoxGameAssetManager.h"
#include "NoxGameAssetState.h"
#include "NoxMovingGameAssetDesc.h"
#include "NoxSteeringBehavior.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

namespace
{
NoxMovingGameAsset* CreateMover(NoxGameAssetManager& manager)
{
    NoxMovingGameAssetDesc desc;
    return manager.CreateGameAsset<NoxMovingGameAsset, NoxMovingGameAssetDesc>(&desc, false);
}

// A behaviour that always pushes with the same force.
class ConstantForce : public NoxSteeringBehavior
{
public:
    explicit ConstantForce(NoxVector3D force) : m_Force(force) {}
    NoxVector3D Compute() override { return m_Force; }

private:
    NoxVector3D m_Force;
};
} // namespace

TEST(NoxMovingGameAsset, DescriptorDefaultsReachTheObject)
{
    NoxGameAssetManager manager;
    NoxMovingGameAsset* mover = CreateMover(manager);
    // Later tests depend on these defaults, above all on the mass of 0.1 and the speed limits of
    // 10 and 150.
    EXPECT_FLOAT_EQ(mover->GetMass(), 0.1f);
    EXPECT_FLOAT_EQ(mover->GetMaxSpeed(), 150.0f);
    EXPECT_FLOAT_EQ(mover->GetMinSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(mover->GetMaxForce(), 0.2f);
    EXPECT_FLOAT_EQ(mover->GetMaxTurnRate(), 1.0f);
    ASSERT_NE(mover->GetSteeringBehaviors(), nullptr);
    EXPECT_EQ(mover->GetSteeringBehaviors()->GetOwner(), mover);
}

// Acceleration is force divided by mass, so a zero mass has no usable result and is refused at
// creation.
TEST(NoxMovingGameAsset, ZeroMassIsRefusedAndNothingIsRegistered)
{
    NoxGameAssetManager manager;
    NoxMovingGameAssetDesc desc;
    desc.m_Mass = 0.0f;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((manager.CreateGameAsset<NoxMovingGameAsset, NoxMovingGameAssetDesc>(&desc, false)),
                 NoxException);
    // A refused asset must not stay behind in the manager's list.
    EXPECT_EQ(manager.GetGameAssetCount(), 0u);
}

// One frame of dt seconds from a given velocity, without behaviours unless a force is given.
TEST(NoxMovingGameAsset, IntegratesVelocityTruncatesAndSnapsToRest)
{
    struct Case
    {
        char const* name;
        NoxVector3D velocity;
        NoxVector3D force;
        float dt;
        NoxVector3D expectedVelocity;
        NoxVector3D expectedPosition;
        NoxVector3D expectedHeading;
    };
    const NoxVector3D none(0, 0, 0);
    const NoxVector3D oldHeading(0, -1, 0);
    // A speed of 500 is cut to 150, a factor of 0.3, which turns (300, 400) into (90, 120). A
    // speed of exactly 10, from (6, 8), counts as too slow: the asset stops, stays in place and
    // keeps its heading. A force of 1 on a mass of 0.1 accelerates by 10, so 2 seconds give a
    // speed of 20, and that new speed moves the asset by 40. The full force counts there, although
    // the default maximum force is 0.2.
    const Case cases[] = {
        {"keeps moving", {20, 0, 0}, none, 0.5f, {20, 0, 0}, {10, 0, 0}, {1, 0, 0}},
        {"truncated to the maximum speed",
         {300, 400, 0},
         none,
         1.0f,
         {90, 120, 0},
         {90, 120, 0},
         {0.6f, 0.8f, 0}},
        {"minimum speed exactly snaps to rest", {6, 8, 0}, none, 1.0f, none, none, oldHeading},
        {"force divided by the mass", none, {1, 0, 0}, 2.0f, {20, 0, 0}, {40, 0, 0}, {1, 0, 0}},
    };
    for (Case const& c : cases)
    {
        NoxGameAssetManager manager;
        NoxMovingGameAsset* mover = CreateMover(manager);
        ConstantForce force(c.force);
        mover->GetSteeringBehaviors()->AddSteeringBehavior(&force);
        mover->SetVelocity(c.velocity);
        // Matches none of the moving directions, so both a changed and a kept heading can be told
        // apart.
        mover->SetDirection(oldHeading);
        mover->Update(c.dt);
        EXPECT_LT((mover->GetVelocity() - c.expectedVelocity).Length(), 1e-4f) << c.name;
        EXPECT_LT((mover->GetPosition() - c.expectedPosition).Length(), 1e-4f) << c.name;
        EXPECT_NEAR(mover->GetDirection().GetX(), c.expectedHeading.GetX(), 1e-6f) << c.name;
        EXPECT_NEAR(mover->GetDirection().GetY(), c.expectedHeading.GetY(), 1e-6f) << c.name;
    }
}

TEST(NoxMovingGameAsset, SideFollowsTheHeadingOnlyWhenItMoves)
{
    NoxGameAssetManager manager;
    NoxMovingGameAsset* mover = CreateMover(manager);
    mover->SetVelocity({50, 0, 0});
    mover->Update(0.1f);
    // Heading (1, 0, 0) gives side (0, 1, 0), worked out during the update because 50 is above the
    // minimum speed.
    EXPECT_TRUE(mover->GetSide() == NoxVector3D(0, 1, 0)) << mover->GetSide().ToString();
    mover->SetDirection({0, 1, 0});
    // SetDirection alone leaves the side as it was, so until the next move the side may not be
    // perpendicular to the heading.
    EXPECT_TRUE(mover->GetSide() == NoxVector3D(0, 1, 0));
}

TEST(NoxMovingGameAsset, DisabledObjectStandsStillButStillRunsItsState)
{
    struct Counting : NoxGameAssetState
    {
        // Holds a reference, so the count can be read in the test without access to the state
        // object.
        explicit Counting(int& updates) : NoxGameAssetState(nullptr), m_Updates(updates) {}
        void Enter() override {}
        void Update(float) override { ++m_Updates; }
        void Exit() override {}
        void HandleMessage(NoxMessage*) override {}
        int& m_Updates;
    };
    NoxGameAssetManager manager;
    NoxMovingGameAsset* mover = CreateMover(manager);
    int updates = 0;
    mover->GetStateMachine()->ChangeState(new Counting(updates));
    mover->SetVelocity({50, 0, 0});
    mover->SetEnabled(false, false);
    // One update both makes the requested state current and runs it once, even though movement is
    // skipped.
    mover->Update(1.0f);
    EXPECT_TRUE(mover->GetPosition() == NoxVector3D(0, 0, 0));
    EXPECT_EQ(updates, 1);
}

TEST(NoxMovingGameAsset, TurningTimeGrowsWithTheAngleToTurn)
{
    NoxGameAssetManager manager;
    NoxMovingGameAsset* mover = CreateMover(manager);
    mover->SetDirection({1, 0, 0});
    // The arguments are target positions seen from the asset at the origin. With the default turn
    // rate of 1, a target straight ahead takes 0, one directly behind takes 1, and one at a right
    // angle takes half of that.
    EXPECT_FLOAT_EQ(mover->CalculateTurningTime({10, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(mover->CalculateTurningTime({-10, 0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(mover->CalculateTurningTime({0, 10, 0}), 0.5f);
}
