/*
 * Drives a timer by hand with fixed steps and checks when its tick and end callbacks fire. Both
 * callbacks write the timer's current time into a Calls record passed as their data pointer, so a
 * test can check how often they ran and what time they saw. A tick sees the time before the
 * update, an end sees the time after it.
 */
#include "NoxTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Calls
{
    std::vector<float> ticksAt;
    std::vector<float> endsAt;
    bool restartOnEnd = false;
};

void OnTick(NoxTimer* timer, void* data)
{
    static_cast<Calls*>(data)->ticksAt.push_back(timer->GetCurrentSeconds());
}

void OnEnd(NoxTimer* timer, void* data)
{
    Calls* calls = static_cast<Calls*>(data);
    calls->endsAt.push_back(timer->GetCurrentSeconds());
    // The timer stops only after this callback returns, so it still counts as running here.
    EXPECT_TRUE(timer->IsRunning());
    if (calls->restartOnEnd)
        timer->Restart();
}

// The returned timer keeps a pointer to calls, which must therefore outlive it and its copies.
NoxTimer MakeTimer(Calls& calls, float limit)
{
    NoxTimer timer;
    timer.SetTickCallBack(OnTick, &calls);
    timer.SetEndCallBack(OnEnd, &calls);
    timer.SetTimeLimit(limit);
    return timer;
}
} // namespace

TEST(NoxTimer, WithoutALimitItEndsAtTheFirstUpdate)
{
    Calls calls;
    NoxTimer timer;
    timer.SetEndCallBack(OnEnd, &calls);
    // The default of -1 does not mean endless: the first update ends the timer, at 0.25 s.
    EXPECT_FLOAT_EQ(timer.GetTimeLimit(), -1.0f);
    timer.Start();
    timer.Update(0.25f);
    EXPECT_FALSE(timer.IsRunning());
    ASSERT_EQ(calls.endsAt.size(), 1u);
    EXPECT_FLOAT_EQ(calls.endsAt[0], 0.25f);
    timer.Update(0.25f);
    EXPECT_EQ(calls.endsAt.size(), 1u);
}

TEST(NoxTimer, TicksOncePerAccumulatedSecondAndDropsTheRest)
{
    Calls calls;
    NoxTimer timer = MakeTimer(calls, 100.0f);
    timer.Start();
    for (int i = 0; i < 5; ++i)
        timer.Update(0.4f);
    // Ticks at 1.2 s (seeing 0.8 s, the time before this update), then the accumulator starts again from 0.
    ASSERT_EQ(calls.ticksAt.size(), 1u);
    EXPECT_FLOAT_EQ(calls.ticksAt[0], 0.8f);
    // The accumulator held 0.8 s from the fourth and fifth updates, so this one reaches 1.2 s and
    // ticks again.
    timer.Update(0.4f);
    EXPECT_EQ(calls.ticksAt.size(), 2u);
    // A step of 3.5 s still gives a single tick, not three.
    timer.Update(3.5f);
    EXPECT_EQ(calls.ticksAt.size(), 3u);
}

TEST(NoxTimer, EndsWhenTheLimitIsReachedExactly)
{
    Calls calls;
    NoxTimer timer = MakeTimer(calls, 2.0f);
    timer.Start();
    // Steps of 0.5 add up exactly in binary, so the fourth lands on 2.0 with no rounding.
    for (int i = 0; i < 3; ++i)
        timer.Update(0.5f);
    EXPECT_TRUE(calls.endsAt.empty());
    timer.Update(0.5f);
    ASSERT_EQ(calls.endsAt.size(), 1u);
    EXPECT_FLOAT_EQ(calls.endsAt[0], 2.0f);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(NoxTimer, RestartInsideTheEndCallbackLeavesItStopped)
{
    Calls calls;
    calls.restartOnEnd = true;
    NoxTimer timer = MakeTimer(calls, 1.0f);
    timer.Start();
    timer.Update(1.0f);
    // The stop that follows the callback overrides the restart, but the time set back to 0
    // remains.
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FLOAT_EQ(timer.GetCurrentSeconds(), 0.0f);
}

TEST(NoxTimer, ResetKeepsRunningAndStoppedTimersIgnoreUpdates)
{
    Calls calls;
    NoxTimer timer = MakeTimer(calls, 10.0f);
    timer.Start();
    timer.Update(0.9f);
    timer.Reset();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_FLOAT_EQ(timer.GetCurrentSeconds(), 0.0f);
    // Reset clears the tick accumulator too: otherwise 0.9 + 0.9 would pass one second and tick.
    timer.Update(0.9f);
    EXPECT_TRUE(calls.ticksAt.empty());
    timer.Stop();
    timer.Update(5.0f);
    EXPECT_FLOAT_EQ(timer.GetCurrentSeconds(), 0.9f);
    EXPECT_TRUE(calls.ticksAt.empty());
    NoxTimer copy(timer);
    EXPECT_FLOAT_EQ(copy.GetCurrentSeconds(), 0.9f);
    EXPECT_FLOAT_EQ(copy.GetTimeLimit(), 10.0f);
    copy.Start();
    // The copy carries the callbacks as well, so its end is recorded in the same Calls.
    copy.Update(10.0f);
    EXPECT_EQ(calls.endsAt.size(), 1u);
}
