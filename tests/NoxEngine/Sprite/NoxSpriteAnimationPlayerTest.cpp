/*
 * Drives a sprite animation player with fixed time steps and checks which frame it shows, which
 * callbacks fire and how many users an animation counts. Animations are built with empty frames, a
 * recorder turns the callbacks into strings, and AddTime moves the player on, so a test compares
 * one list of events. The table covers plain stepping, ends and loops; the single tests cover
 * queued animations, mirrors, odd speeds, callbacks that change the player while it dispatches,
 * and copies. Animations are declared before their players, because a player gives up its use of
 * an animation when it is destroyed.
 */
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The frames have no sprite, since the tests compare only frame pointers and indexes. They are
// passed as raw pointers and not deleted here. With 0 frames the loop adds nothing, which gives
// the empty animation one test needs.
std::unique_ptr<NoxSpriteAnimation> MakeAnimation(char const* name, unsigned int frames, float speed, bool loop)
{
    auto animation = std::make_unique<NoxSpriteAnimation>();
    animation->Create(NoxUnicode(name), speed, loop);
    for (unsigned int i = 0; i < frames; ++i)
        animation->AddFrame(new NoxSpriteAnimationFrame());
    return animation;
}

// Records "start <animation> <frame>" and "end <animation>" as the callbacks fire.
struct Recorder
{
    std::vector<std::string> events;

    // Reads name and index from the player at the moment of the call, so the strings also prove
    // what state a callback sees: the index is already that of the reported frame, even when one
    // step passes several.
    static void OnFrame(NoxSpriteAnimationPlayer* player, void* data)
    {
        static_cast<Recorder*>(data)->events.push_back("start " + player->GetSpriteAnimation()->GetName().ToStdString() +
                                                       " " + std::to_string(player->GetCurrentFrameIndex()));
    }
    // The name is that of the ended animation, so a queued one must not take over until this
    // callback has run.
    static void OnEnd(NoxSpriteAnimationPlayer* player, void* data)
    {
        static_cast<Recorder*>(data)->events.push_back("end " + player->GetSpriteAnimation()->GetName().ToStdString());
    }
    // Registers the recorder's own address as the data pointer, so it must stay in place while the
    // player can still call it.
    void Listen(NoxSpriteAnimationPlayer& player, char const* name)
    {
        player.AddAnimationFrameStartedCallback(NoxUnicode(name), &OnFrame, this);
        player.AddAnimationEndedCallback(NoxUnicode(name), &OnEnd, this);
    }
};

using Events = std::vector<std::string>;

struct StepCase
{
    char const* what;
    unsigned int frames;
    float speed; // seconds per frame
    bool loop;
    unsigned int startFrame;
    std::vector<float> steps;
    Events events;
    unsigned int frameShown; // index of the frame GetCurrentFrame returns at the end
    bool playing;
};

// GoogleTest finds this by argument lookup and prints the label for a failing case instead of the
// raw bytes of the struct.
void PrintTo(StepCase const& c, std::ostream* out) { *out << c.what; }

class NoxSpriteAnimationPlayerSteps : public testing::TestWithParam<StepCase>
{
};

// The recorder listens before the animation is set, yet the expected lists hold no entry for frame
// 0 or the start frame: neither SetSpriteAnimation nor SetCurrentFrame reports a frame, only
// AddTime does.
TEST_P(NoxSpriteAnimationPlayerSteps, ReportsEveryFramePassedAndEveryEnd)
{
    const StepCase& c = GetParam();
    auto animation = MakeAnimation("Anim", c.frames, c.speed, c.loop);
    NoxSpriteAnimationPlayer player;
    Recorder recorder;
    recorder.Listen(player, "Anim");
    player.SetSpriteAnimation(animation.get(), false, false);
    player.SetCurrentFrame(c.startFrame);
    for (float dt : c.steps)
        player.AddTime(dt);
    EXPECT_EQ(recorder.events, c.events) << c.what;
    // Compares pointers, so it checks the frame really shown and not just an index.
    EXPECT_EQ(player.GetCurrentFrame(), animation->GetFrame(c.frameShown)) << c.what;
    EXPECT_EQ(player.GetIsPlaying(), c.playing) << c.what;
}

// A step reports each frame it enters: 0.3 / 0.125 = 2.4, so frames 1 and 2. From frame 2 the same
// step reaches 0.25 + 0.3 = 0.55, past the end at 4 * 0.125 = 0.5. A step that reaches the end
// drops what is left of it: three frames of 0.04 s last 0.12 s, the second 0.1 s step ends them
// and restarts at frame 0, and the third reports 1 and 2 from there. For the same reason a
// one-frame loop of 0.05 s ends once per 0.1 s step, not twice.
INSTANTIATE_TEST_SUITE_P(
    Table, NoxSpriteAnimationPlayerSteps,
    testing::Values(
        StepCase{"one step over two frames reports both", 4, 0.125f, true, 0, {0.3f},
                 {"start Anim 1", "start Anim 2"}, 2, true},
        StepCase{"step inside a frame reports nothing", 4, 0.125f, true, 0, {0.1f}, {}, 0, true},
        StepCase{"reaching the end exactly loops to frame 0", 4, 0.125f, true, 3, {0.125f},
                 {"end Anim", "start Anim 0"}, 0, true},
        StepCase{"a step past the end reports the last frame, then the end, and stops on the last frame", 4,
                 0.125f, false, 2, {0.3f}, {"start Anim 3", "end Anim"}, 3, false},
        StepCase{"0.1 s steps over 25 fps frames skip no frame", 6, 0.04f, false, 0, {0.1f, 0.1f, 0.1f},
                 {"start Anim 1", "start Anim 2", "start Anim 3", "start Anim 4", "start Anim 5", "end Anim"}, 5,
                 false},
        StepCase{"0.1 s steps over a loop shorter than a step", 3, 0.04f, true, 0, {0.1f, 0.1f, 0.1f},
                 {"start Anim 1", "start Anim 2", "end Anim", "start Anim 0", "start Anim 1", "start Anim 2"}, 2,
                 true},
        StepCase{"a one-frame loop ends at every step", 1, 0.05f, true, 0, {0.1f, 0.1f},
                 {"end Anim", "start Anim 0", "end Anim", "start Anim 0"}, 0, true}));

TEST(NoxSpriteAnimationPlayer, PausedPlayerIgnoresTime)
{
    auto animation = MakeAnimation("Anim", 4, 0.125f, true);
    NoxSpriteAnimationPlayer player;
    Recorder recorder;
    recorder.Listen(player, "Anim");
    player.SetSpriteAnimation(animation.get(), false, false);
    player.SetIsPlaying(false);
    // Ten seconds would be twenty rounds of this half-second loop, so any time let through would
    // leave events.
    player.AddTime(10.0f);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(player.GetCurrentFrameIndex(), 0u);
}

TEST(NoxSpriteAnimationPlayer, AnimationWithoutFramesDoesNothing)
{
    auto animation = MakeAnimation("Empty", 0, 0.1f, true);
    NoxSpriteAnimationPlayer player;
    Recorder recorder;
    recorder.Listen(player, "Empty");
    player.SetSpriteAnimation(animation.get(), false, false);
    // At 0.1 s per frame this step would pass ten frames. With none to show there is no end report
    // either, although the animation loops.
    player.AddTime(1.0f);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(player.GetCurrentFrame(), nullptr);
    EXPECT_EQ(player.GetCurrentFrameIndex(), 0u);
}

TEST(NoxSpriteAnimationPlayer, QueuedAnimationFollowsTheEndWithItsMirrorsAndNoFrameZeroReport)
{
    auto punch = MakeAnimation("Punch", 2, 0.1f, false);
    auto idle = MakeAnimation("Idle", 4, 0.1f, true);
    NoxSpriteAnimationPlayer player;
    Recorder recorder;
    recorder.Listen(player, "Punch");
    recorder.Listen(player, "Idle");
    player.SetSpriteAnimation(punch.get(), false, false);
    player.SetNextSpriteAnimation(idle.get(), true, false);
    // Being queued already counts as a use, before the animation plays.
    EXPECT_EQ(idle->GetUserCount(), 1);

    // Punch lasts 0.2 s, so this step passes frame 1 and the end. Idle then takes over at frame 0
    // with the mirrors it was queued with. Unlike a loop, which reports its return to frame 0, the
    // switch reports no start.
    player.AddTime(0.25f);
    EXPECT_EQ(recorder.events, (Events{"start Punch 1", "end Punch"}));
    EXPECT_EQ(player.GetSpriteAnimation(), idle.get());
    EXPECT_EQ(player.GetNextSpriteAnimation(), nullptr);
    EXPECT_TRUE(player.GetMirrorX());
    EXPECT_EQ(player.GetCurrentFrameIndex(), 0u);
    // The use moves from the queue to the current animation, so the count stays at 1, while Punch
    // loses its only user.
    EXPECT_EQ(idle->GetUserCount(), 1);
    EXPECT_EQ(punch->GetUserCount(), 0);

    player.AddTime(0.1f);
    EXPECT_EQ(recorder.events.back(), "start Idle 1");
}

TEST(NoxSpriteAnimationPlayer, QueuedCopyOfTheCurrentAnimationDoesNotRestartIt)
{
    auto walk = MakeAnimation("Walk", 2, 0.1f, false);
    NoxSpriteAnimationPlayer player;
    Recorder recorder;
    recorder.Listen(player, "Walk");
    player.SetSpriteAnimation(walk.get(), false, false);
    player.SetNextSpriteAnimation(walk.get(), false, false);
    player.AddTime(0.25f);
    EXPECT_EQ(recorder.events, (Events{"start Walk 1", "end Walk"}));
    // Taking over the same animation with the same mirrors leaves the player on the last frame and
    // still playing, although the animation does not loop; the queued entry has been used up.
    EXPECT_EQ(player.GetCurrentFrameIndex(), 1u);
    EXPECT_TRUE(player.GetIsPlaying());

    // The queue is empty now, so the next end stops the animation by its own flag.
    player.AddTime(0.1f);
    EXPECT_EQ(recorder.events.back(), "end Walk");
    EXPECT_FALSE(player.GetIsPlaying());
    EXPECT_EQ(walk->GetUserCount(), 1);
}

TEST(NoxSpriteAnimationPlayer, SameAnimationRunsOnButAnotherMirrorRestarts)
{
    auto walk = MakeAnimation("Walk", 4, 0.1f, true);
    NoxSpriteAnimationPlayer player;
    player.SetSpriteAnimation(walk.get(), false, false);
    player.AddTime(0.25f);
    // Asking for what already plays changes nothing: 0.25 s at 0.1 s per frame is index 2 before
    // and after, and the user count does not grow.
    player.SetSpriteAnimation(walk.get(), false, false);
    EXPECT_EQ(player.GetCurrentFrameIndex(), 2u);
    EXPECT_EQ(walk->GetUserCount(), 1);

    // The mirrors are part of what is compared, so a changed one starts over at frame 0. The
    // animation is given up and taken again, or kept, but must end with one user.
    player.SetSpriteAnimation(walk.get(), true, false);
    EXPECT_EQ(player.GetCurrentFrameIndex(), 0u);
    EXPECT_TRUE(player.GetMirrorX());
    EXPECT_EQ(walk->GetUserCount(), 1);
}

// The index comes from the elapsed time, so the time set for a frame has to divide back to that
// frame. Speeds such as 0.1, 0.07 and 1 / 30 have no exact binary value, and rounding down could
// land one frame short. A frame past the last one rewinds to 0.
TEST(NoxSpriteAnimationPlayer, SetCurrentFrameLandsOnTheFrameOrRewinds)
{
    struct Case
    {
        float speed;
        unsigned int frame;
        unsigned int expected;
    };
    for (Case c : {Case{0.125f, 2, 2}, Case{0.125f, 4, 0}, Case{0.1f, 3, 3}, Case{1.0f / 30.0f, 7, 7},
                   Case{0.07f, 9, 9}})
    {
        auto animation = MakeAnimation("Anim", 10, c.speed, true);
        // Frame 4 is valid among ten frames, so this case gets a four-frame animation, where it is
        // the first index out of range.
        if (c.frame == 4 && c.speed == 0.125f)
            animation = MakeAnimation("Anim", 4, c.speed, true);
        NoxSpriteAnimationPlayer player;
        player.SetSpriteAnimation(animation.get(), false, false);
        player.SetCurrentFrame(c.frame);
        EXPECT_EQ(player.GetCurrentFrameIndex(), c.expected) << c.speed << " frame " << c.frame;
    }
}

// A speed changed while playing can leave the time beyond the new end. 0.375 / 0.05 = 7.5 gives
// index 7 with only four frames, so GetCurrentFrame has to choose: frame 0 for a loop (not 7 % 4 =
// 3) and the last frame otherwise.
TEST(NoxSpriteAnimationPlayer, ShortenedSpeedShowsAFrameInRangeAndEndsAtTheNextStep)
{
    for (bool loop : {true, false})
    {
        auto animation = MakeAnimation("Anim", 4, 0.125f, loop);
        NoxSpriteAnimationPlayer player;
        Recorder recorder;
        recorder.Listen(player, "Anim");
        player.SetSpriteAnimation(animation.get(), false, false);
        player.SetCurrentFrame(3); // time 0.375
        animation->SetSpeed(0.05f);
        EXPECT_EQ(player.GetCurrentFrameIndex(), 7u);
        EXPECT_EQ(player.GetCurrentFrame(), animation->GetFrame(loop ? 0 : 3));
        player.AddTime(0.01f);
        // The first event is the end: no start is reported for an index that has no frame.
        EXPECT_EQ(recorder.events.front(), "end Anim");
    }
}

// Time divided by such a speed can be infinite, negative or not a number, and converting that to
// an unsigned index is undefined in C++. The test asks only that some frame is shown, not which
// one.
TEST(NoxSpriteAnimationPlayer, UnusableSpeedsNeverConvertOutOfRange)
{
    for (float speed : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        auto animation = MakeAnimation("Anim", 3, speed, true);
        NoxSpriteAnimationPlayer player;
        player.SetSpriteAnimation(animation.get(), false, false);
        player.AddTime(0.1f);
        player.AddTime(0.1f);
        EXPECT_NE(player.GetCurrentFrame(), nullptr) << speed;
    }
}

TEST(NoxSpriteAnimationPlayer, CallbacksFilterByNameAndRegisterOnce)
{
    auto idle = MakeAnimation("Idle", 2, 0.1f, true);
    NoxSpriteAnimationPlayer player;
    Recorder idleRecorder, walkRecorder;
    idleRecorder.Listen(player, "Idle");
    // The same name, function and data a second time must not add an entry; otherwise the list
    // below would hold each event twice.
    idleRecorder.Listen(player, "Idle");
    walkRecorder.Listen(player, "Walk");
    player.RemoveAnimationEndedCallback(NoxUnicode("Idle"), &Recorder::OnEnd, &walkRecorder); // not there

    player.SetSpriteAnimation(idle.get(), false, false);
    // Two frames of 0.1 s: the step passes frame 1, reaches the end and loops to frame 0.
    player.AddTime(0.2f);
    EXPECT_EQ(idleRecorder.events, (Events{"start Idle 1", "end Idle", "start Idle 0"}));
    EXPECT_TRUE(walkRecorder.events.empty());

    player.RemoveAnimationFrameStartedCallback(NoxUnicode("Idle"), &Recorder::OnFrame, &idleRecorder);
    player.AddTime(0.2f);
    // With frame reports still on, the last event would be "start Idle 0", which follows the end.
    EXPECT_EQ(idleRecorder.events.back(), "end Idle");

    player.RemoveAnimationEndedCallbacks(NoxUnicode("Idle"));
    idleRecorder.events.clear();
    player.AddTime(0.2f);
    EXPECT_TRUE(idleRecorder.events.empty());
}

struct Pauser
{
    unsigned int frame;
    static void OnFrame(NoxSpriteAnimationPlayer* player, void* data)
    {
        if (player->GetCurrentFrameIndex() == static_cast<Pauser*>(data)->frame)
            player->SetIsPlaying(false);
    }
};

// A step of 0.1 s would pass five frames of 0.02 s. The player has to check after each report
// whether it still plays, and on a pause keep the time at frame 3 instead of the full step.
TEST(NoxSpriteAnimationPlayer, CallbackThatPausesOnAFrameHoldsItInALongStep)
{
    auto hit = MakeAnimation("Hit", 8, 0.02f, false);
    NoxSpriteAnimationPlayer player;
    Pauser pauser{3};
    Recorder recorder;
    // Registered before the recorder, so the recorder's entry for frame 3 is called when the
    // player is already paused.
    player.AddAnimationFrameStartedCallback(NoxUnicode("Hit"), &Pauser::OnFrame, &pauser);
    recorder.Listen(player, "Hit");
    player.SetSpriteAnimation(hit.get(), false, false);
    player.AddTime(0.1f);
    EXPECT_EQ(player.GetCurrentFrameIndex(), 3u);
    EXPECT_FALSE(player.GetIsPlaying());
    // Later entries of the frame still hear of it; no later frame is reported.
    EXPECT_EQ(recorder.events, (Events{"start Hit 1", "start Hit 2", "start Hit 3"}));
}

struct SelfRemover
{
    static void OnEnd(NoxSpriteAnimationPlayer* player, void* data)
    {
        // Removal matches name, function and data together, so the data pointer received is passed
        // on unchanged.
        player->RemoveAnimationEndedCallback(NoxUnicode("Anim"), &SelfRemover::OnEnd, data);
    }
};

// Dispatch walks the list by position. The entry at 0 removes itself, the first recorder moves
// from 1 to 0 and the second from 2 to 1, and dispatch goes on at 1: the first recorder misses
// this end and hears the next one.
TEST(NoxSpriteAnimationPlayer, EntryRemovedDuringDispatchSkipsTheEntryThatMovesIntoItsSlot)
{
    auto animation = MakeAnimation("Anim", 1, 0.1f, true);
    NoxSpriteAnimationPlayer player;
    Recorder first, second;
    player.AddAnimationEndedCallback(NoxUnicode("Anim"), &SelfRemover::OnEnd, nullptr);
    player.AddAnimationEndedCallback(NoxUnicode("Anim"), &Recorder::OnEnd, &first);
    player.AddAnimationEndedCallback(NoxUnicode("Anim"), &Recorder::OnEnd, &second);
    player.SetSpriteAnimation(animation.get(), false, false);
    player.AddTime(0.1f);
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(second.events.size(), 1u);
    player.AddTime(0.1f);
    EXPECT_EQ(first.events.size(), 1u);
}

TEST(NoxSpriteAnimationPlayer, CopiesHoldTheirOwnUsers)
{
    auto walk = MakeAnimation("Walk", 4, 0.1f, true);
    auto idle = MakeAnimation("Idle", 4, 0.1f, true);
    Recorder recorder;
    {
        NoxSpriteAnimationPlayer player;
        player.SetSpriteAnimation(walk.get(), true, false);
        player.SetNextSpriteAnimation(idle.get(), false, false);
        player.AddAnimationEndedCallback(NoxUnicode("Walk"), &Recorder::OnEnd, &recorder);
        player.AddAnimationFrameStartedCallback(NoxUnicode("Walk"), &Recorder::OnFrame, &recorder);
        player.AddTime(0.15f);
        recorder.events.clear();

        // Copying takes a further use of both the current and the queued animation, and carries
        // over mirrors and elapsed time (0.15 s, index 1).
        NoxSpriteAnimationPlayer copy(player);
        EXPECT_EQ(walk->GetUserCount(), 2);
        EXPECT_EQ(idle->GetUserCount(), 2);
        EXPECT_TRUE(copy.GetMirrorX());
        EXPECT_EQ(copy.GetCurrentFrameIndex(), 1u);

        // The copy keeps the ended callbacks only.
        copy.AddTime(0.1f);
        EXPECT_TRUE(recorder.events.empty());
        // The copy is now at 0.15 + 0.1 + 0.2 = 0.45 s, past the 0.4 s of Walk, so it reports the
        // end and goes on to the queued Idle, giving up its use of Walk.
        copy.AddTime(0.2f);
        EXPECT_EQ(recorder.events, (Events{"end Walk"}));

        NoxSpriteAnimationPlayer assigned;
        assigned.SetSpriteAnimation(idle.get(), false, false);
        // The use of Idle as current animation is given up and the source's animations are taken
        // instead.
        assigned = player;
        NoxSpriteAnimationPlayer& same = assigned;
        // Self-assignment must not lose or double a use; releasing first and reading the source
        // afterwards would work on a player already emptied.
        assigned = same; // assigned to itself
        EXPECT_EQ(assigned.GetSpriteAnimation(), walk.get());
        // The copy has moved on to its queued animation: the source and the assigned player hold the walk.
        EXPECT_EQ(walk->GetUserCount(), 2);
    }
    // The inner block has destroyed the three players, and each gave back what it held, queued
    // animations included.
    EXPECT_EQ(walk->GetUserCount(), 0);
    EXPECT_EQ(idle->GetUserCount(), 0);
}
} // namespace
