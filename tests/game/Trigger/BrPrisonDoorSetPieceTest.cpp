#include "BrAgent.h"
#include "BrCollisionZone.h"
#include "BrLevelScriptKinds.h"
#include "BrScene.h"
#include "BrScriptTrigger0203Free.h"
#include "BrSetPieceScene.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
constexpr float kPrisonStep = BrScriptTestGame::STEP;
NoxVector3D const kDoor(600.0f, 0.0f, 0.0f);

// The prison set piece with its agent, door and two prisoners (the enemies it holds), fired by a hero.
struct PrisonScene : BrSetPieceScene<BrScriptTrigger0203Free, BrScriptTrigger0203FreeDesc>
{
    PrisonScene()
    {
        agent = game.AddEnemy<BrAgent>(NoxVector3D(200.0f, 0.0f, 0.0f));
        prisoners[0] = game.AddEnemy(NoxVector3D(700.0f, 0.0f, 0.0f));
        prisoners[1] = game.AddEnemy(NoxVector3D(750.0f, 0.0f, 0.0f));
        AddDoor(kDoor);
        piece->SetLiberator(agent);
        piece->SetDoor(door);
        for (BrEnemy* prisoner : prisoners)
            piece->AddEnemy(prisoner);
        hero = game.AddHero("Razad", NoxVector3D(3000.0f, 0.0f, 0.0f));
    }

    unsigned int LentBehaviours() const { return agent->GetSteeringBehaviors()->GetSteeringBehaviorCount(); }
    bool AllAIOn() const
    {
        return agent->GetIsAIActive() && prisoners[0]->GetIsAIActive() && prisoners[1]->GetIsAIActive();
    }
    bool AnyAIOn() const
    {
        return agent->GetIsAIActive() || prisoners[0]->GetIsAIActive() || prisoners[1]->GetIsAIActive();
    }

    BrAgent* agent = nullptr;
    BrEnemy* (&prisoners)[2] = enemies;
};
} // namespace

TEST(BrPrisonDoorSetPieceTest, TheAgentWalksTheDoorSlidesAndEveryoneComesToLife)
{
    PrisonScene scene;
    EXPECT_FALSE(scene.AnyAIOn()); // held until the door is open
    unsigned int const ownBehaviours = scene.LentBehaviours();
    scene.piece->Triggered(scene.hero);

    // Frame 1: the walk is lent to the agent, aimed beside the door.
    scene.game.Frame(scene.piece);
    EXPECT_EQ(scene.LentBehaviours(), ownBehaviours + 1);
    EXPECT_EQ(scene.piece->GetWalkPlace().GetX(), kDoor.GetX() + 50.0f);
    EXPECT_EQ(scene.piece->GetWalkPlace().GetY(), kDoor.GetY() - 70.0f);
    // Frames 2 to 4 the agent walks; the door moving meanwhile keeps the target beside it.
    scene.agent->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
    scene.door->SetPosition(kDoor + NoxVector3D(10.0f, 0.0f, 0.0f));
    scene.game.Frames(scene.piece, 3);
    EXPECT_EQ(scene.piece->GetStep(), 1);
    EXPECT_EQ(scene.piece->GetWalkPlace().GetX(), kDoor.GetX() + 60.0f);
    scene.door->SetPosition(kDoor);
    // Frame 5: he stands; the doors sound and the walk comes back.
    scene.agent->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    scene.game.Frame(scene.piece);
    EXPECT_EQ(scene.game.FrameOf("sound Niveau2_PortesPrison.wav"), 5) << scene.game.Timeline();
    EXPECT_EQ(scene.LentBehaviours(), ownBehaviours);
    EXPECT_FLOAT_EQ(scene.piece->GetSlideTime(), 1.5f);
    // Frames 6 to 17: 1.5 s of sliding at 100 units a second along -x, nobody moving yet.
    for (int frame = 6; frame <= 17; ++frame)
    {
        scene.game.Frame(scene.piece);
        EXPECT_NEAR(scene.door->GetPosition().GetX(), kDoor.GetX() - 100.0f * kPrisonStep * (frame - 5),
                    0.01f)
            << frame;
        EXPECT_FALSE(scene.AnyAIOn()) << frame;
        EXPECT_TRUE(scene.door->GetCollisionBlock()) << frame;
    }
    // Frame 18: the door is open and stays where it is, no longer in anyone's way; everybody comes to life.
    scene.game.Frame(scene.piece);
    EXPECT_NEAR(scene.door->GetPosition().GetX(), kDoor.GetX() - 150.0f, 0.01f);
    EXPECT_FALSE(scene.door->GetCollisionBlock());
    EXPECT_TRUE(scene.AllAIOn());
    EXPECT_EQ(scene.piece->GetStep(), 3);
    scene.game.Frames(scene.piece, 10);
    EXPECT_NEAR(scene.door->GetPosition().GetX(), kDoor.GetX() - 150.0f, 0.01f);
    EXPECT_EQ(scene.game.Count("sound Niveau2_PortesPrison.wav"), 1);
}

TEST(BrPrisonDoorSetPieceTest, AStandingAgentArrivesAtOnceAndAWalkThatNeverEndsTimesOut)
{
    struct Case
    {
        char const* name;
        bool walksForever;
        int soundFrame;
    };
    // Step 1 begins in frame 2 and gives up once it has waited the time-out.
    int const timeOutFrame = 1 + static_cast<int>(BrScriptTrigger0203Free::WALK_TIME_OUT / kPrisonStep);
    for (Case const& c : {Case{"standing", false, 2}, Case{"walking forever", true, timeOutFrame}})
    {
        PrisonScene scene;
        scene.piece->Triggered(scene.hero);
        if (c.walksForever)
            scene.agent->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
        scene.game.Frames(scene.piece, timeOutFrame + 2);
        EXPECT_EQ(scene.game.FrameOf("sound Niveau2_PortesPrison.wav"), c.soundFrame) << c.name;
    }
}

// The agent walks in from the door's right, the world moving him (and holding him out of the door's ground)
// frame by frame. The stop beside the door lay inside a door ground wider than the offset: held back short of
// it, he walked on the spot until the time-out. He now stops clear of that ground, and the door opens as
// soon as he stands; a door ground that does not reach the stop, or lies at another depth, leaves it as it
// was.
TEST(BrPrisonDoorSetPieceTest, TheAgentStopsClearOfTheDoorsGroundAndTheDoorOpensOnceHeStands)
{
    struct Case
    {
        char const* name;
        float halfWidth; // of the door's ground
        float bottom;    // of the door's ground, below the door
        bool moved;      // the stop is moved off the door's ground
    };
    Case const cases[] = {
        {"a ground wider than the offset", 30.0f, -200.0f, true},
        {"a narrow ground", 10.0f, -200.0f, false},
        {"a ground behind the stop's depth", 30.0f, 0.0f, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        PrisonScene scene;
        BrCollisionZone* ground = scene.door->GetPerspectiveCollisionZone();
        ASSERT_NE(ground, nullptr);
        for (NoxVector2D const& point :
             {NoxVector2D(-c.halfWidth, c.bottom), NoxVector2D(c.halfWidth, c.bottom),
              NoxVector2D(c.halfWidth, 200.0f), NoxVector2D(-c.halfWidth, 200.0f)})
            ground->AddPoint(point, true);
        scene.agent->SetPosition(kDoor + NoxVector3D(400.0f, 0.0f, 0.0f));
        BrCollisionZone const* own = scene.agent->GetPerspectiveCollisionZone();
        ASSERT_GT(own->GetPointCount(), 0u);
        // How far the agent's ground reaches to his left.
        float const reach = scene.agent->GetPosition().GetX() -
                            std::min(own->ComputeLeftBoundary(), own->ComputeRightBoundary());
        float const stopX = c.moved ? c.halfWidth + BrScriptTrigger0203Free::DOOR_CLEARANCE + reach : 50.0f;
        scene.piece->Triggered(scene.hero);
        int const timeOutFrame = static_cast<int>(BrScriptTrigger0203Free::WALK_TIME_OUT / kPrisonStep);
        for (int frame = 0; frame < timeOutFrame && scene.game.FrameOf("sound Niveau2_PortesPrison.wav") < 0;
             ++frame)
        {
            scene.agent->Update(kPrisonStep);
            scene.game.Frame(scene.piece);
        }
        EXPECT_NEAR(scene.piece->GetWalkPlace().GetX(), kDoor.GetX() + stopX, 0.01f);
        EXPECT_FLOAT_EQ(scene.piece->GetWalkPlace().GetY(), kDoor.GetY() - 70.0f);
        int const opened = scene.game.FrameOf("sound Niveau2_PortesPrison.wav");
        EXPECT_GE(opened, 0) << scene.game.Timeline();
        EXPECT_LT(opened, timeOutFrame / 2);
        // He stands at the stop (as near as a walk that slows to a halt gets), clear of the door.
        EXPECT_NEAR(scene.agent->GetPosition().GetX(), kDoor.GetX() + stopX, 4.0f);
        EXPECT_NEAR(scene.agent->GetPosition().GetY(), kDoor.GetY() - 70.0f, 4.0f);
        NoxVector3D push;
        EXPECT_FALSE(scene.agent->IsColliding(scene.door, push));
    }
}

TEST(BrPrisonDoorSetPieceTest, AMissingOrDeletedAgentOrDoorIsSkippedAndThePrisonersStillComeOut)
{
    enum class Gone
    {
        AGENT_BEFORE,
        DOOR_BEFORE,
        AGENT_WALKING,
        DOOR_SLIDING
    };
    for (Gone gone : {Gone::AGENT_BEFORE, Gone::DOOR_BEFORE, Gone::AGENT_WALKING, Gone::DOOR_SLIDING})
    {
        PrisonScene scene;
        if (gone == Gone::AGENT_BEFORE)
            scene.Delete(scene.agent);
        if (gone == Gone::DOOR_BEFORE)
            scene.Delete(scene.door);
        scene.piece->Triggered(scene.hero);
        scene.game.Frame(scene.piece);
        if (gone == Gone::AGENT_WALKING)
        {
            scene.agent->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
            scene.game.Frame(scene.piece);
            scene.Delete(scene.agent);
        }
        if (gone == Gone::DOOR_SLIDING)
        {
            scene.game.Frames(scene.piece, 3);
            scene.Delete(scene.door);
        }
        scene.game.Frames(scene.piece, 30);
        std::string const name = "case " + std::to_string(static_cast<int>(gone));
        EXPECT_EQ(scene.piece->GetStep(), 3) << name;
        EXPECT_TRUE(scene.prisoners[0]->GetIsAIActive()) << name;
        EXPECT_TRUE(scene.prisoners[1]->GetIsAIActive()) << name;
        // Without its agent the door still opens: shut, it would close the yard for good.
        if (gone == Gone::AGENT_BEFORE || gone == Gone::AGENT_WALKING)
        {
            EXPECT_NEAR(scene.door->GetPosition().GetX(), kDoor.GetX() - 150.0f, 0.01f) << name;
            EXPECT_FALSE(scene.door->GetCollisionBlock()) << name;
        }
    }
}

// An agent knocked down before or on his way to the door is not walked on while he lies there; the door
// opens without him and he is left as he fell.
TEST(BrPrisonDoorSetPieceTest, AKnockedDownAgentIsNotWalkedAndTheDoorOpensWithoutHim)
{
    for (bool beforeFiring : {true, false})
    {
        PrisonScene scene;
        unsigned int const ownBehaviours = scene.LentBehaviours();
        if (beforeFiring)
            scene.agent->SetCurrentHitPoints(0);
        scene.piece->Triggered(scene.hero);
        scene.game.Frame(scene.piece);
        if (!beforeFiring)
        {
            scene.agent->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
            scene.game.Frame(scene.piece);
            EXPECT_EQ(scene.LentBehaviours(), ownBehaviours + 1);
            scene.agent->SetCurrentHitPoints(0); // still sliding from the blow
        }
        scene.game.Frame(scene.piece);
        std::string const name = beforeFiring ? "down before" : "down on his way";
        EXPECT_EQ(scene.LentBehaviours(), ownBehaviours) << name;
        EXPECT_EQ(scene.game.Count("sound Niveau2_PortesPrison.wav"), 1) << name;
        scene.game.Frames(scene.piece, 30);
        EXPECT_EQ(scene.piece->GetStep(), 3) << name;
        EXPECT_NEAR(scene.door->GetPosition().GetX(), kDoor.GetX() - 150.0f, 0.01f) << name;
        EXPECT_TRUE(scene.prisoners[0]->GetIsAIActive()) << name;
        EXPECT_FALSE(scene.agent->GetIsAIActive()) << name;
    }
}

TEST(BrPrisonDoorSetPieceTest, TheWalkGoesBackFromTheAgentWhenTheSetPieceIsDeletedFirst)
{
    PrisonScene scene;
    unsigned int const ownBehaviours = scene.LentBehaviours();
    scene.piece->Triggered(scene.hero);
    scene.agent->SetVelocity(NoxVector3D(100.0f, 0.0f, 0.0f));
    scene.game.Frames(scene.piece, 2);
    ASSERT_EQ(scene.LentBehaviours(), ownBehaviours + 1);
    scene.Delete(scene.piece);
    EXPECT_EQ(scene.LentBehaviours(), ownBehaviours);
    scene.agent->Update(kPrisonStep); // steers with what it holds
}

TEST(BrPrisonDoorSetPieceTest, ThePrisonerListKeepsDuplicatesAndFreesWhatItLets)
{
    PrisonScene scene;
    scene.ExpectTheEnemyListKeepsDuplicatesAndLetsOut();
}

TEST(BrPrisonDoorSetPieceTest, ASaveWritesOnlyTheLinksThatAreStillThere)
{
    PrisonScene scene;
    BrScene& sceneFile = *scene.game.app.GetScene();
    BrLevelScriptKinds::RegisterSceneKinds(sceneFile);
    BrSceneKind const* kind = sceneFile.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode("0203Free"));
    ASSERT_NE(kind, nullptr);
    int const kept = scene.prisoners[1]->GetID();
    NoxGameAssetManager* manager = scene.game.app.GetGameAssetManager();
    for (BrGameAsset* gone : {static_cast<BrGameAsset*>(scene.agent), static_cast<BrGameAsset*>(scene.door),
                              static_cast<BrGameAsset*>(scene.prisoners[0])})
        gone->DeleteThisGameAsset();
    manager->CleanUp();
    NoxXMLElement element(NoxUnicode("Trigger"), NoxUnicode(""));
    kind->m_Write(sceneFile, scene.piece, element);
    ASSERT_EQ(element.GetChildCount(), 4u);
    EXPECT_EQ(element.GetChild(1)->GetName(), "Liberator");
    EXPECT_EQ(element.GetChild(1)->GetContent(), "0");
    ASSERT_EQ(element.GetChild(2)->GetChildCount(), 1u);
    EXPECT_EQ(element.GetChild(2)->GetChild(0)->GetContent(), NoxUnicode(kept));
    EXPECT_EQ(element.GetChild(3)->GetName(), "Door");
    EXPECT_EQ(element.GetChild(3)->GetContent(), "0");
}
