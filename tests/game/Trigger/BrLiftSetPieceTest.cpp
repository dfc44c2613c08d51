#include "BrLevelScriptKinds.h"
#include "BrScene.h"
#include "BrScriptTrigger0401Lift.h"
#include "BrSetPieceLinkElement.h"
#include "BrSetPieceScene.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr unsigned int kLiftDoorFrames = 4;

// The lift's door animation: four frames without pictures; it outlives the scene that plays it.
std::unique_ptr<NoxSpriteAnimation> MakeLiftDoorAnimation()
{
    auto animation = std::make_unique<NoxSpriteAnimation>();
    animation->Create(NoxUnicode("LiftDoor"), 0.1f, false);
    for (unsigned int i = 0; i < kLiftDoorFrames; ++i)
        animation->AddFrame(
            new NoxSpriteAnimationFrame(nullptr, NoxVector2D(0.0f, 0.0f), NoxVector2D(0.0f, 0.0f)));
    return animation;
}

// Held in a base ahead of the scene's, so that it outlives the scene.
struct LiftDoorAnimation
{
    std::unique_ptr<NoxSpriteAnimation> animation = MakeLiftDoorAnimation();
};

// The lift set piece with its door, half open and playing, and two enemies waiting inside.
struct LiftScene : LiftDoorAnimation, BrSetPieceScene<BrScriptTrigger0401Lift, BrScriptTrigger0401LiftDesc>
{
    LiftScene()
    {
        AddDoor(NoxVector3D(300.0f, 0.0f, 0.0f));
        door->GetSpriteAnimationPlayer()->SetSpriteAnimation(animation.get(), false, false);
        RunDoorTo(2);
        door->SetCollisionBlock(false);
        enemies[0] = game.AddEnemy(NoxVector3D(400.0f, 0.0f, 0.0f));
        enemies[1] = game.AddEnemy(NoxVector3D(450.0f, 0.0f, 0.0f));
        for (BrEnemy* enemy : enemies)
            enemy->SetIsAIActive(true);
        hero = game.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f)); // out of the zone
    }

    void Link()
    {
        piece->SetDoor(door);
        for (BrEnemy* enemy : enemies)
            piece->AddEnemy(enemy);
    }
    void RunDoorTo(unsigned int frame) const
    {
        door->GetSpriteAnimationPlayer()->SetCurrentFrame(frame);
        door->GetSpriteAnimationPlayer()->SetIsPlaying(true);
    }
    unsigned int DoorFrame() const { return door->GetSpriteAnimationPlayer()->GetCurrentFrameIndex(); }
    bool DoorPlaying() const { return door->GetSpriteAnimationPlayer()->GetIsPlaying(); }
    bool AnyAIOn() const { return enemies[0]->GetIsAIActive() || enemies[1]->GetIsAIActive(); }
    bool AllAIOn() const { return enemies[0]->GetIsAIActive() && enemies[1]->GetIsAIActive(); }
};
} // namespace

TEST(BrLiftSetPieceTest, TheDoorStaysShutUntilAHeroComesThenOpensOnceAndTheEnemiesWake)
{
    LiftScene scene;
    scene.Link();
    // Linking stops the running door at its first frame, blocking, and the enemies inside stand still.
    EXPECT_EQ(scene.DoorFrame(), 0u);
    EXPECT_FALSE(scene.DoorPlaying());
    EXPECT_TRUE(scene.door->GetCollisionBlock());
    EXPECT_FALSE(scene.AnyAIOn());
    // While the set piece waits, every frame holds the door shut again.
    for (int frame = 1; frame <= 3; ++frame)
    {
        scene.RunDoorTo(3);
        scene.game.Frame(scene.piece);
        EXPECT_EQ(scene.DoorFrame(), 0u) << frame;
        EXPECT_FALSE(scene.DoorPlaying()) << frame;
    }
    // Something other than a hero does not open it.
    scene.piece->Triggered(scene.enemies[0]);
    scene.game.Frame(scene.piece);
    EXPECT_TRUE(scene.door->GetCollisionBlock());
    EXPECT_FALSE(scene.AnyAIOn());

    scene.piece->Triggered(scene.hero);
    EXPECT_FALSE(scene.door->GetCollisionBlock());
    EXPECT_TRUE(scene.DoorPlaying());
    EXPECT_EQ(scene.DoorFrame(), 0u); // plays from where it was held
    EXPECT_TRUE(scene.AllAIOn());
    EXPECT_EQ(scene.game.Count("sound Ascenseur_ouvre.wav"), 1);
    scene.game.Frames(scene.piece, 5);
    EXPECT_TRUE(scene.DoorPlaying()); // no longer held

    // A later firing does nothing here.
    scene.enemies[0]->SetIsAIActive(false);
    scene.piece->Triggered(scene.hero);
    EXPECT_FALSE(scene.enemies[0]->GetIsAIActive());
    EXPECT_EQ(scene.game.Count("sound Ascenseur_ouvre.wav"), 1);

    // Reset holds the door at its first frame again but leaves its blocking and the enemies as they are.
    scene.piece->Reset();
    scene.RunDoorTo(2);
    scene.game.Frame(scene.piece);
    EXPECT_EQ(scene.DoorFrame(), 0u);
    EXPECT_FALSE(scene.DoorPlaying());
    EXPECT_FALSE(scene.door->GetCollisionBlock());
    EXPECT_TRUE(scene.enemies[1]->GetIsAIActive());
}

TEST(BrLiftSetPieceTest, TheEnemyListKeepsDuplicatesAndLetsOutWhatItRemoves)
{
    LiftScene scene;
    scene.Link();
    scene.ExpectTheEnemyListKeepsDuplicatesAndLetsOut();
}

TEST(BrLiftSetPieceTest, ADeletedEnemyLeavesTheListAndADeletedDoorIsSkipped)
{
    LiftScene scene;
    scene.Link();
    scene.piece->AddEnemy(scene.enemies[0]); // twice: both entries go
    scene.Delete(scene.enemies[0]);
    ASSERT_EQ(scene.piece->GetEnemyCount(), 1u);
    EXPECT_EQ(scene.piece->GetEnemy(0), scene.enemies[1]);

    scene.Delete(scene.door);
    EXPECT_EQ(scene.piece->GetDoor(), nullptr);
    scene.game.Frame(scene.piece);
    scene.piece->Triggered(scene.hero);
    scene.game.Frame(scene.piece);
    EXPECT_TRUE(scene.enemies[1]->GetIsAIActive());
    EXPECT_EQ(scene.game.Count("sound Ascenseur_ouvre.wav"), 1);
}

TEST(BrLiftSetPieceTest, TheSceneFileLinksTheDoorAndEnemiesAndASaveWritesOnlyWhatIsStillThere)
{
    LiftScene scene;
    BrScene& sceneFile = *scene.game.app.GetScene();
    BrLevelScriptKinds::RegisterSceneKinds(sceneFile);
    BrSceneKind const* kind = sceneFile.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode("0401Lift"));
    ASSERT_NE(kind, nullptr);
    scene.Link();
    NoxXMLElement written(NoxUnicode("Trigger"), NoxUnicode(""));
    kind->m_Write(sceneFile, scene.piece, written);
    ASSERT_EQ(written.GetChildCount(), 3u); // the custom value, then the links
    EXPECT_EQ(written.GetChild(1)->GetName(), "Enemies");
    ASSERT_EQ(written.GetChild(1)->GetChildCount(), 2u);
    EXPECT_EQ(written.GetChild(1)->GetChild(1)->GetContent(), NoxUnicode(scene.enemies[1]->GetID()));
    EXPECT_EQ(written.GetChild(2)->GetName(), "Door");
    EXPECT_EQ(written.GetChild(2)->GetContent(), NoxUnicode(scene.door->GetID()));

    scene.Delete(scene.enemies[0]);
    scene.Delete(scene.door);
    NoxXMLElement saved(NoxUnicode("Trigger"), NoxUnicode(""));
    kind->m_Write(sceneFile, scene.piece, saved);
    ASSERT_EQ(saved.GetChild(1)->GetChildCount(), 1u);
    EXPECT_EQ(saved.GetChild(1)->GetChild(0)->GetContent(), NoxUnicode(scene.enemies[1]->GetID()));
    EXPECT_EQ(saved.GetChild(2)->GetContent(), "0");
}

TEST(BrLiftSetPieceTest, ReadingTheSceneFileLinksEachNamedEnemyAndTheDoor)
{
    LiftScene scene;
    BrScene& sceneFile = *scene.game.app.GetScene();
    BrLevelScriptKinds::RegisterSceneKinds(sceneFile);
    BrSceneKind const* kind = sceneFile.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode("0401Lift"));
    ASSERT_NE(kind, nullptr);
    BrSetPieceLinkElement::Know(sceneFile, {scene.enemies[0], scene.enemies[1], scene.door, scene.hero});
    // The hero is no enemy: his entry reads as an empty one.
    BrSetPieceLinkElement const file(
        {{"Enemies", {scene.enemies[1]->GetID(), scene.hero->GetID(), scene.enemies[0]->GetID()}, true},
         {"Door", {scene.door->GetID()}, false}});
    kind->m_Connect(sceneFile, scene.piece, *file.element);
    ASSERT_EQ(scene.piece->GetEnemyCount(), 3u);
    EXPECT_EQ(scene.piece->GetEnemy(0), scene.enemies[1]);
    EXPECT_EQ(scene.piece->GetEnemy(1), nullptr);
    EXPECT_EQ(scene.piece->GetEnemy(2), scene.enemies[0]);
    EXPECT_EQ(scene.piece->GetDoor(), scene.door);
    EXPECT_FALSE(scene.AnyAIOn());
    EXPECT_TRUE(scene.door->GetCollisionBlock());
}
