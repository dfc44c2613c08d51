/*
 * Runs message delivery on a clock moved by hand. A sent message waits in the manager until an
 * Update finds its delay used up and puts it in the receiver's queue; the receiver handles it in
 * its own Update, and until then the manager still owns it. The tests check the frame of arrival,
 * the order, deletion, and what remains when a sender or receiver is deleted first.
 */
#include "NoxMessageManager.h"
#include "NoxClock.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxGameAssetState.h"
#include "NoxMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Advances a frozen clock by one frame and hands the step to the manager, as the application's loop does.
void Frame(NoxMessageManager& messages, float dt)
{
    NoxClock::Advance(dt);
    messages.Update(dt);
}

class NoxMessageManagerTest : public ::testing::Test
{
protected:
    // The clock is static and shared by all tests, so each one starts at 0 and TearDown hands back
    // real time; otherwise later tests would run on a frozen clock.
    void SetUp() override { NoxClock::SetManualTime(0.0); }
    void TearDown() override { NoxClock::UseRealTime(); }
    // Members are destroyed in reverse order, so declaring the manager first keeps it alive until
    // both assets are gone.
    NoxMessageManager m_Messages;
    NoxGameAsset m_Sender;
    NoxGameAsset m_Receiver;
};
} // namespace

TEST_F(NoxMessageManagerTest, DelayedMessageArrivesOnceItsDelayHasRunOut)
{
    struct Case
    {
        int delay;
        float frame;
        int deliveredAtUpdate;
    };
    // A message arrives at the first update for which the earlier frames already cover its delay.
    // With delay 1 and frames of 0.4, three frames make 1.2, so the fourth update delivers; with
    // frames of 0.5, two make exactly 1.0 and the third delivers. Delays of 0 or less need no
    // earlier frame and arrive at the first update.
    const Case cases[] = {{0, 0.016f, 1}, {-3, 0.016f, 1}, {1, 0.4f, 4}, {1, 0.5f, 3}, {2, 1.0f, 3}};
    for (Case const& c : cases)
    {
        NoxMessageManager messages;
        NoxGameAsset receiver;
        messages.SendMessage(nullptr, &receiver, "Wake", nullptr, c.delay);
        EXPECT_EQ(receiver.GetQueuedMessageCount(), 0u) << "never delivered at once";
        int update = 0;
        // The limit of 10 updates turns a message that never arrives into a failed check instead
        // of an endless loop.
        while (receiver.GetQueuedMessageCount() == 0 && update < 10)
        {
            Frame(messages, c.frame);
            ++update;
        }
        EXPECT_EQ(update, c.deliveredAtUpdate) << "delay " << c.delay << ", frames of " << c.frame;
        EXPECT_EQ(messages.GetWaitingCount(), 0u);
        EXPECT_EQ(messages.GetMessageCount(), 1u) << "owned until the receiver is done with it";
    }
}

TEST_F(NoxMessageManagerTest, DueMessagesArriveInSendingOrderWithTheirData)
{
    // Writes the name of each handled message, and the int behind its data pointer if there is
    // one, so a single string shows order and payload.
    struct Recorder : NoxGameAssetState
    {
        explicit Recorder(std::string& log) : NoxGameAssetState(nullptr), m_Log(log) {}
        void Enter() override {}
        void Update(float) override {}
        void Exit() override {}
        void HandleMessage(NoxMessage* message) override
        {
            for (char const* name : {"A", "B", "C"})
                if (message->GetMessage() == name)
                    m_Log += name;
            if (message->GetData() != nullptr)
                m_Log += "+" + std::to_string(*static_cast<int*>(message->GetData()));
        }
        std::string& m_Log;
    };
    std::string log;
    NoxGameAssetDesc desc;
    m_Receiver.Create(&desc);
    m_Receiver.GetStateMachine()->ChangeState(new Recorder(log));
    m_Receiver.Update(0.0f);

    // The message carries a bare void pointer, with no size to copy by, so the int must outlive
    // the delivery.
    int payload = 7;
    m_Messages.SendMessage(&m_Sender, &m_Receiver, "A", &payload, 1);
    m_Messages.SendMessage(&m_Sender, &m_Receiver, "B", nullptr, 0);
    m_Messages.SendMessage(nullptr, &m_Receiver, "C", nullptr, 0);
    for (int i = 0; i < 3; ++i)
    {
        // The manager runs before the receiver, so a message delivered in a frame is handled in
        // that same frame.
        Frame(m_Messages, 0.5f);
        m_Receiver.Update(0.5f);
        log += "|";
    }
    // B and C have no delay and arrive in frame 1 in sending order. A, though sent first, needs
    // two frames of 0.5 behind it and comes in frame 3.
    EXPECT_EQ(log, "BC||A+7|");
    EXPECT_EQ(payload, 7);
}

TEST_F(NoxMessageManagerTest, DeletingTwiceOrDeletingAStrangerDoesNothing)
{
    m_Messages.SendMessage(&m_Sender, &m_Receiver, "Hit", nullptr, 0);
    Frame(m_Messages, 0.1f);
    // Has the same fields as the sent message but was never sent, so deletion must go by address
    // and not by content. It also lives on the stack, where a delete would be an error.
    NoxMessage stranger(&m_Sender, &m_Receiver, "Hit", nullptr, 0.0f);
    m_Messages.DeleteMessage(&stranger);
    m_Messages.DeleteMessage(nullptr);
    EXPECT_EQ(m_Messages.GetMessageCount(), 1u);
}

TEST_F(NoxMessageManagerTest, ForgettingAnObjectDropsItsMessagesAndClearsItAsSender)
{
    NoxGameAsset doomed;
    m_Messages.SendMessage(&doomed, &m_Receiver, "FromDoomed", nullptr, 5);
    m_Messages.SendMessage(&m_Sender, &doomed, "ToDoomedWaiting", nullptr, 5);
    m_Messages.SendMessage(&m_Sender, &doomed, "ToDoomedDelivered", nullptr, 0);
    Frame(m_Messages, 0.1f);
    EXPECT_EQ(m_Messages.GetMessageCount(), 3u);
    // Both messages to doomed go, the waiting one and the delivered one; the one it sent stays.
    m_Messages.ForgetGameAsset(&doomed);
    EXPECT_EQ(m_Messages.GetMessageCount(), 1u);
    EXPECT_EQ(m_Messages.GetWaitingCount(), 1u);
    // 60 frames of 0.1 outlast the delay of 5, so the message left must still arrive without its
    // sender.
    for (int i = 0; i < 60; ++i)
        Frame(m_Messages, 0.1f);
    EXPECT_EQ(m_Receiver.GetQueuedMessageCount(), 1u);
}

TEST_F(NoxMessageManagerTest, DeleteAllMessagesLeavesNothingToDeliver)
{
    m_Messages.SendMessage(&m_Sender, &m_Receiver, "Late", nullptr, 3);
    m_Messages.DeleteAllMessages();
    EXPECT_EQ(m_Messages.GetMessageCount(), 0u);
    Frame(m_Messages, 5.0f);
    // The first frame only uses up the delay of 3; a message left behind would arrive in this
    // second one.
    Frame(m_Messages, 5.0f);
    EXPECT_EQ(m_Receiver.GetQueuedMessageCount(), 0u);
}

TEST_F(NoxMessageManagerTest, DeletedObjectsLeaveNoMessageBehind)
{
    struct SenderCheck : NoxGameAssetState
    {
        explicit SenderCheck(int& senderless) : NoxGameAssetState(nullptr), m_Senderless(senderless) {}
        void Enter() override {}
        void Update(float) override {}
        void Exit() override {}
        // The comparison gives 0 or 1, so the sum counts the messages without a sender.
        void HandleMessage(NoxMessage* message) override { m_Senderless += message->GetSender() == nullptr; }
        int& m_Senderless;
    };
    int senderless = 0;
    NoxGameAssetDesc desc;
    m_Receiver.Create(&desc);
    m_Receiver.GetStateMachine()->ChangeState(new SenderCheck(senderless));
    m_Receiver.Update(0.0f);

    NoxGameAssetManager objects;
    NoxGameAsset* sender = objects.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc, false);
    NoxGameAsset* receiver = objects.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc, false);
    m_Messages.SendMessage(sender, receiver, "Waiting", nullptr, 2);
    m_Messages.SendMessage(sender, receiver, "Delivered", nullptr, 0);
    m_Messages.SendMessage(sender, &m_Receiver, "FromTheDeleted", nullptr, 0);
    Frame(m_Messages, 0.1f);
    sender->DeleteThisGameAsset();
    receiver->DeleteThisGameAsset();
    objects.CleanUp();
    // Nothing here calls ForgetGameAsset: deleting the assets must itself clear their messages.
    // The two to the deleted receiver go, and the one already queued at m_Receiver stays.
    EXPECT_EQ(m_Messages.GetMessageCount(), 1u);
    EXPECT_EQ(m_Messages.GetWaitingCount(), 0u);
    // Runs past the delay of 2, when a leftover message would reach for the deleted receiver.
    for (int i = 0; i < 30; ++i)
        Frame(m_Messages, 0.1f);
    // Handling the last message ends the manager's ownership, so its count falls to 0.
    m_Receiver.Update(0.1f);
    EXPECT_EQ(senderless, 1);
    EXPECT_EQ(m_Messages.GetMessageCount(), 0u);
}
