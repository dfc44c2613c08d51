// The bosses that punch through BrAIStatePursueAndPunch ask for their blow at priority 0, as high as the turn
// between walking and standing: a turn that waits refuses the blow of that frame. Their only steering there
// is the pursuit, whose slowing arrival may cut a step's speed below the least he moves at and bring it back
// at the next frame; the walk lets such a frame at rest pass, so no turn waits in every frame and the blow
// comes. Driven frame by frame from many places around the hero and at two frame lengths, a few of them
// just outside his reach, where the slowing arrival asks for less than his least speed: from rest he makes
// for the hero himself.
#include "BrEnemyTestSupport.h"

#include "BrAIStateSheperdAttack.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrSheperd.h"
#include "BrSheperdDesc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

TEST(BrPursueAndPunchWalk, TheSheperdClosingInFromAnyPlaceStrikesAndNoWalkIdleSwitchWaitsInEveryFrame)
{
    struct Case
    {
        float x; // the hero's place from the Sheperd's
        float y;
        float dt; // frame length
    };
    std::vector<Case> cases;
    for (float dt : {BrFakeWorld::FRAME60, BrFakeWorld::STEP})
        for (float x : {-420.0f, -260.0f, -155.0f, -151.0f, -100.0f, 60.0f, 149.0f, 152.0f, 157.0f, 190.0f,
                        333.0f, 500.0f})
            for (float y : {0.0f, 12.0f, -25.0f})
                cases.push_back({x, y, dt});
    for (Case const& c : cases)
    {
        SCOPED_TRACE("hero at " + std::to_string(c.x) + ", " + std::to_string(c.y) + ", dt " +
                     std::to_string(c.dt));
        BrFakeWorld world{BrFakeWorld::Cast::Bosses};
        BrEnemyTest::SheperdInAttack const start(world, NoxVector3D(c.x, -100.0f + c.y, 0.0f));
        ASSERT_NE(start.attack, nullptr);
        BrSheperd* sheperd = start.sheperd;
        BrAIState* attack = start.attack;
        int switchesInARow = 0;
        int longestRun = 0;
        int const frames = world.StepUntil(
            c.dt, static_cast<int>(3.0f / c.dt),
            [&]
            {
                NoxTState<NoxGameAsset>* pending = sheperd->GetStateMachine()->GetPendingState();
                bool const walkIdle = dynamic_cast<BrCharacterStateWalk*>(pending) != nullptr ||
                                      dynamic_cast<BrCharacterStateIdle*>(pending) != nullptr;
                switchesInARow = walkIdle ? switchesInARow + 1 : 0;
                longestRun = std::max(longestRun, switchesInARow);
                return sheperd->GetAIStateMachine()->GetCurrentState() != attack ||
                       dynamic_cast<BrCharacterStateHit1*>(sheperd->GetStateMachine()->GetCurrentState()) !=
                           nullptr;
            });
        EXPECT_GT(frames, 0) << "no blow within 3 s";
        EXPECT_LT(longestRun, 3) << "a walk or idle switch waited frame after frame";
    }
}
