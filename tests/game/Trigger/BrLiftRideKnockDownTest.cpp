#include "BrCharacterStateFall.h"
#include "BrCollisionZone.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrTriggerTestSupport.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"
#include "NoxTStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// The hero's feet along the street: their left and right edges.
void FeetAlong(BrPlayer* hero, float& left, float& right)
{
    BrCollisionZone* ground = hero->GetPerspectiveCollisionZone();
    left = std::min(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
    right = std::max(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary());
}
} // namespace

// A hero knocked down in the rising cabin, at either end of its floor, flies towards that end and comes down
// there, on the floor: each frame his feet stay on it and he moves no farther than the flight goes (the
// last frame of his flight lands him where it held him). On arrival he is let go.
TEST(BrLiftRideKnockDown, AHeroKnockedDownInTheRideLandsOnTheCabinsFloor)
{
    for (float facing : {1.0f, -1.0f})
    {
        SCOPED_TRACE(facing > 0.0f ? "thrown to the left" : "thrown to the right");
        BrFakeWorld world{BrFakeWorld::Cast::Helicopter};
        auto* lift = BrTriggerTest::AddTrigger<BrScriptTrigger0502Lift, BrScriptTrigger0502LiftDesc>(
            world, NoxVector3D(0.0f, -200.0f, 0.0f));
        BrWayPointDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(0.0f, 2000.0f, 0.0f);
        auto* target = world.app.GetGameAssetManager()->CreateGameAsset<BrWayPoint, BrWayPointDesc>(&desc);
        world.app.AddWorldChild(target);
        lift->SetTarget(target);
        NoxAxisAlignedBox const* zone = lift->GetMesh()->GetBoundingBox();
        float const floorLeft = zone->GetWorldMinimum().GetX();
        float const floorRight = zone->GetWorldMaximum().GetX();
        // At the end of the floor he is thrown towards; his ground row 150 below him, in the lift's rows.
        float const end = facing > 0.0f ? floorLeft + 40.0f : floorRight - 40.0f;
        BrPlayer* hero = world.AddPlayer("Razad", NoxVector3D(end, -50.0f, 0.0f), facing);
        world.Step(BrFakeWorld::STEP, 2);
        ASSERT_TRUE(lift->IsRiding());
        ASSERT_TRUE(hero->IsHeldOnStretch());
        float const longestStep = BrCharacterStateFall::LAUNCH_SPEED * BrFakeWorld::STEP + 1.0f;
        float was = hero->GetPosition().GetX();
        auto const onTheFloor = [&](int frame)
        {
            float left = 0.0f;
            float right = 0.0f;
            FeetAlong(hero, left, right);
            EXPECT_GE(left, floorLeft - 1.0f) << "frame " << frame;
            EXPECT_LE(right, floorRight + 1.0f) << "frame " << frame;
            EXPECT_LE(std::fabs(hero->GetPosition().GetX() - was), longestStep) << "frame " << frame;
            was = hero->GetPosition().GetX();
        };
        world.Enter(hero, new BrCharacterStateFall(hero, 0, false, false), BrFakeWorld::STEP);
        ASSERT_NE(world.StateOf<BrCharacterStateFall>(hero), nullptr);
        onTheFloor(0);
        for (int frame = 1; frame <= 30; ++frame)
        {
            world.Step(BrFakeWorld::STEP);
            onTheFloor(frame);
        }
        EXPECT_EQ(lift->GetStep(), 0) << "still riding";

        // Arrived, he is let go.
        target->SetPosition(NoxVector3D(0.0f, -200.0f + 125.0f, 0.0f));
        world.Step(BrFakeWorld::STEP);
        EXPECT_EQ(lift->GetStep(), 1);
        EXPECT_FALSE(hero->IsHeldOnStretch());
    }
}
