/*
 * Checks that a timer manager advances its timers in one pass and stays consistent when their end
 * callbacks add or delete timers during that pass. The timers have no limit set, except in the
 * first test, so a single Update ends each started one and fires its callback. A shared Scene
 * reaches the callbacks through the data pointer and counts the ends.
 */
#include "NoxTimerManager.h"

#include <gtest/gtest.h>

namespace
{
struct Scene
{
    NoxTimerManager manager;
    NoxTimer* victim = nullptr;
    int ends = 0;
};

void DeleteVictim(NoxTimer*, void* data)
{
    Scene* scene = static_cast<Scene*>(data);
    ++scene->ends;
    scene->manager.DeleteTimer(scene->victim);
}

void DeleteSelf(NoxTimer* timer, void* data)
{
    Scene* scene = static_cast<Scene*>(data);
    ++scene->ends;
    scene->manager.DeleteTimer(timer);
}

void AddAnother(NoxTimer*, void* data)
{
    Scene* scene = static_cast<Scene*>(data);
    ++scene->ends;
    NoxTimer* added = scene->manager.AddTimer();
    added->SetEndCallBack(DeleteSelf, scene);
    added->Start();
}
} // namespace

TEST(NoxTimerManager, OwnsAndAdvancesItsTimers)
{
    NoxTimerManager manager;
    NoxTimer* a = manager.AddTimer();
    NoxTimer* b = manager.AddTimer();
    // Without a limit the first update would end this timer.
    a->SetTimeLimit(10.0f);
    a->Start();
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(a->GetCurrentSeconds(), 0.5f);
    // Never started, so the pass leaves its time at 0.
    EXPECT_FLOAT_EQ(b->GetCurrentSeconds(), 0.0f);
    EXPECT_EQ(manager.GetTimerCount(), 2u);
    manager.DeleteTimer(a);
    NoxTimer stranger;
    // A timer the manager did not create, like null, is ignored: the count stays at 1.
    manager.DeleteTimer(&stranger);
    manager.DeleteTimer(nullptr);
    EXPECT_EQ(manager.GetTimerCount(), 1u);
    manager.DeleteTimer(b);
}

TEST(NoxTimerManager, CallbacksMayDeleteTimersDuringThePass)
{
    Scene scene;
    NoxTimer* first = scene.manager.AddTimer();
    scene.victim = scene.manager.AddTimer();
    NoxTimer* self = scene.manager.AddTimer();
    first->SetEndCallBack(DeleteVictim, &scene);
    // Would raise the count to 3 if the victim still got its turn.
    scene.victim->SetEndCallBack(DeleteVictim, &scene);
    self->SetEndCallBack(DeleteSelf, &scene);
    first->Start();
    scene.victim->Start();
    self->Start();
    scene.manager.Update(0.1f);
    // The victim was taken out of the pass before its turn; the self-deleting timer finished its update.
    EXPECT_EQ(scene.ends, 2);
    EXPECT_EQ(scene.manager.GetTimerCount(), 1u);
    scene.manager.DeleteTimer(first);
}

TEST(NoxTimerManager, TimersAddedByACallbackRunInTheSamePass)
{
    Scene scene;
    NoxTimer* adder = scene.manager.AddTimer();
    adder->SetEndCallBack(AddAnother, &scene);
    adder->Start();
    // The adder ends first (1), then the timer it added ends and deletes itself (2), leaving the
    // adder alone.
    scene.manager.Update(0.1f);
    EXPECT_EQ(scene.ends, 2);
    EXPECT_EQ(scene.manager.GetTimerCount(), 1u);
    scene.manager.DeleteTimer(adder);
}
