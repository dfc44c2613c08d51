/*
 * Checks how a state measures the time spent in it and how an asset's state machine chooses
 * between requested states. A request only becomes pending; the owner's next Update makes it
 * current, enters it and updates it.
 */
#include "BrGameAssetState.h"

#include "../Application/BrTestApplication.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"

#include <gtest/gtest.h>

namespace
{
// The smallest concrete state.
class TimedState : public BrGameAssetState
{
public:
    using BrGameAssetState::BrGameAssetState;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
} // namespace

TEST(BrGameAssetState, TimeInStateCountsUpdatesAndRestartsOnEnter)
{
    TimedState state(nullptr);
    EXPECT_EQ(state.GetPriority(), 0);
    EXPECT_EQ(state.GetTimeInState(), 0.0f);
    state.Enter();
    for (int i = 0; i < 3; ++i)
        state.Update(0.1f);
    EXPECT_NEAR(state.GetTimeInState(), 0.3f, 1e-6f);
    // A copy takes over the elapsed time and does not start from zero.
    TimedState copy(state);
    EXPECT_NEAR(copy.GetTimeInState(), 0.3f, 1e-6f);
    state.Enter();
    EXPECT_EQ(state.GetTimeInState(), 0.0f);
}

TEST(BrGameAssetState, APriorityFourRequestWinsOverLowerOnesOnTheOwnersMachine)
{
    BrTestApplication app;
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    BrGameAsset* owner = app.Create<BrGameAsset>(desc);
    auto* strong = new TimedState(owner, 4);
    EXPECT_EQ(strong->GetOwner(), owner);
    owner->GetStateMachine()->ChangeState(strong);
    // The last request has the same priority as the pending state and still loses, so a tie at
    // four keeps the earlier request.
    for (int priority : {0, 3, 4})
        owner->GetStateMachine()->ChangeState(new TimedState(owner, priority));
    EXPECT_EQ(owner->GetStateMachine()->GetPendingState(), strong);
    owner->Update(0.25f);
    EXPECT_EQ(owner->GetStateMachine()->GetCurrentState(), strong);
    // Entered and updated in the same frame.
    EXPECT_FLOAT_EQ(strong->GetTimeInState(), 0.25f);
}
