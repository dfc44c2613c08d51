/*
 * Flies missiles through a windowless application and checks their rotation, range, helicopter hit
 * and the sender of the hit message. The fixture makes a hero as launcher; a test adds
 * helicopters, fires, and advances the world in frames of 0.1 s, in which a missile at the default
 * speed of 800 moves 80 units. A hit shows up as a message noted by the helicopter, so tests run a
 * further frame before they look for it. The order in which helicopters join the world matters,
 * because the missile considers just the first.
 */
#include "BrMissile.h"
#include "BrCollisionZone.h"
#include "BrHelico.h"
#include "BrLevelFurnitureTestApplication.h"
#include "BrMissileDesc.h"
#include "BrPlayer.h"
#include "NoxGameAssetManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A helicopter that notes who sends it which message.
class BrNotingHelico : public BrHelico
{
public:
    // The base class handles the message first, so the helicopter reacts as usual and the note is
    // an addition.
    void HandleMessage(NoxMessage* message) override
    {
        BrHelico::HandleMessage(message);
        messages.push_back(message->GetMessage().ToUTF8());
        senders.push_back(message->GetSender());
    }

    std::vector<std::string> messages;
    // Kept for comparing addresses; a sender may be deleted later, so don't follow these pointers.
    std::vector<NoxGameAsset*> senders;
};

class BrMissileTest : public ::testing::Test
{
protected:
    // With the defaults the range of 1000 lasts 12.5 frames of 0.1 s, so the missile ends in the
    // thirteenth.
    BrMissile* Fire(NoxVector3D const& direction, float speed = 800.0f, float range = 1000.0f)
    {
        BrMissileDesc desc;
        BrMissile* missile = app.Create<BrMissile>(desc);
        app.AddWorldChild(missile);
        missile->Launch(launcher, direction, speed, range);
        return missile;
    }

    BrNotingHelico* AddHelico(NoxVector3D const& position)
    {
        BrGameAssetDesc desc;
        desc.m_Position = position;
        auto* helico = app.GetGameAssetManager()->CreateGameAsset<BrNotingHelico, BrGameAssetDesc>(&desc);
        app.AddWorldChild(helico);
        return helico;
    }

    bool IsLive(NoxGameAsset* asset) { return app.IsLive(asset); }

    BrMissileTest()
    {
        // The hero and the helicopters have no hit points in the test's data and are knocked down: their
        // looks must exist.
        for (char const* look : {"Razad_MouvBaz", "Razad_Chute", "Razad_KO", "Razad_Relev", "_MouvBaz",
                                 "_Chute", "_KO", "_Relev"})
            app.AddAnimation(look);
        app.AddPlayer("Razad");
        launcher = app.GetPlayer(0);
    }

    BrLevelFurnitureTestApplication app;
    // Not reset when the player is deleted; after that it must not be used.
    BrPlayer* launcher = nullptr;
};
} // namespace

TEST_F(BrMissileTest, SpriteTurnsAlongTheLaunchDirection)
{
    struct Case
    {
        NoxVector3D direction;
        float rotation; // degrees
    };
    // The last two cases point the same way and differ only in length, yet expect 205 and 217: the
    // rotation depends on the direction as passed in, while the flight direction checked below has
    // length 1.
    Case const cases[] = {
        {NoxVector3D(1.0f, 1.0f, 0.0f), 250.0f},
        {NoxVector3D(-1.0f, 1.0f, 0.0f), 352.0f},
        {NoxVector3D(1.0f, 0.0f, 0.0f), 205.0f},
        {NoxVector3D(2.0f, 0.0f, 0.0f), 217.0f},
    };
    for (Case const& c : cases)
    {
        BrMissile* missile = Fire(c.direction);
        EXPECT_NEAR(missile->GetRotation(), c.rotation, 1e-3f) << c.direction.GetX();
        EXPECT_NEAR(missile->GetFlightDirection().Length(), 1.0f, 1e-6f);
    }
}

TEST_F(BrMissileTest, WithoutHelicopterItFliesItsWholeRangeThenBlowsUp)
{
    BrMissile* missile = Fire(NoxVector3D(1.0f, 0.0f, 0.0f));
    ASSERT_EQ(missile->GetPerspectiveCollisionZone()->GetPointCount(), 1u);
    EXPECT_FALSE(missile->GetCollisionBlock());
    // Twelve frames of 80 units give x = 960 and leave 40 of the range, less than the next step.
    app.Run(1.2f);
    EXPECT_TRUE(missile->GetEnabled());
    EXPECT_NEAR(missile->GetPosition().GetX(), 960.0f, 0.5f);
    EXPECT_NEAR(missile->GetRemainingRange(), 40.0f, 0.5f);
    app.Run(0.1f);
    EXPECT_FALSE(IsLive(missile)) << "blown up and deleted at the end of the frame";
    EXPECT_EQ(app.GetFxGenerator()->GetUsedFxCount(), 1u) << "the blast";
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 2u) << "only the hero and the blast are left";
}

TEST_F(BrMissileTest, HelicopterWithinReachIsHitInTheLaunchersName)
{
    struct Case
    {
        float distance; // from the missile's first stop
        bool hit;
    };
    // The reach is 250, exclusive: a helicopter at 330 is exactly 250 from x = 80 and is missed,
    // one at 329.9 is hit.
    Case const cases[] = {{250.0f, false}, {249.9f, true}};
    for (Case const& c : cases)
    {
        // After one 0.1 s step at 800 the missile stands at x = 80.
        BrNotingHelico* helico = AddHelico(NoxVector3D(80.0f + c.distance, 0.0f, 0.0f));
        BrMissile* missile = Fire(NoxVector3D(1.0f, 0.0f, 0.0f));
        app.Run(0.1f);
        EXPECT_EQ(IsLive(missile), !c.hit) << c.distance;
        app.Run(0.1f);
        if (c.hit)
        {
            ASSERT_EQ(helico->messages.size(), 1u);
            EXPECT_EQ(helico->messages[0], "HitMissile");
            EXPECT_EQ(helico->senders[0], launcher) << "from the hero, not from the missile";
        }
        else
        {
            // By now the missile is at 160, just 170 away. A hit made in this step is not expected
            // to have reached the helicopter yet.
            EXPECT_TRUE(helico->messages.empty());
        }
        // Both are cleared away before the next case, or this helicopter would stay the first one
        // in the world and hide the next.
        helico->DeleteThisGameAsset();
        if (IsLive(missile))
            missile->Blowup();
        app.Run(0.1f);
    }
}

TEST_F(BrMissileTest, OnlyTheFirstHelicopterAmongTheWorldsChildrenCounts)
{
    BrNotingHelico* far = AddHelico(NoxVector3D(5000.0f, 0.0f, 0.0f));
    BrNotingHelico* near = AddHelico(NoxVector3D(100.0f, 0.0f, 0.0f));
    BrMissile* missile = Fire(NoxVector3D(1.0f, 0.0f, 0.0f));
    // The missile stops at 80 and 160, 20 and 60 from the near helicopter. Both are within reach,
    // but the far one was added first.
    app.Run(0.2f);
    EXPECT_TRUE(IsLive(missile));
    EXPECT_TRUE(far->messages.empty());
    EXPECT_TRUE(near->messages.empty());
}

TEST_F(BrMissileTest, LastStepThatReachesBothHelicopterAndRangeBlowsUpOnce)
{
    BrNotingHelico* helico = AddHelico(NoxVector3D(300.0f, 0.0f, 0.0f));
    // The single step to x = 80 uses up the range of 80 and stands 220 from the helicopter, so
    // both reasons to blow up hold at once.
    BrMissile* missile = Fire(NoxVector3D(1.0f, 0.0f, 0.0f), 800.0f, 80.0f);
    app.Run(0.1f);
    EXPECT_FALSE(IsLive(missile));
    app.Run(0.1f);
    EXPECT_EQ(helico->messages.size(), 1u);
}

TEST_F(BrMissileTest, LauncherDeletedDuringTheFlightLeavesNoSender)
{
    BrNotingHelico* helico = AddHelico(NoxVector3D(600.0f, 0.0f, 0.0f));
    BrMissile* missile = Fire(NoxVector3D(1.0f, 0.0f, 0.0f));
    app.DeletePlayer(launcher);
    app.Run(0.1f);
    EXPECT_EQ(missile->GetLauncher(), nullptr);
    // The stops go on to 320, 280 short of the helicopter, and then 400, 200 short: the hit falls
    // in the fifth frame and the sixth lets the message arrive.
    app.Run(0.5f);
    ASSERT_EQ(helico->messages.size(), 1u);
    EXPECT_EQ(helico->senders[0], nullptr);
}
