/*
 * Takes a falling chandelier through its life: a hero arrives, a punch works the crank, the
 * chandelier drops after a short delay and lands, and a reset hangs it up again. ChandelierScene
 * builds the set piece with its parts in a game of its own. In its Frame the set piece runs first
 * and the chandelier after it, so the script notices what the chandelier did one frame later, and
 * the expected frame numbers rest on that order. Tests that call the game's own Frame or Frames
 * leave out the chandelier's update.
 */
#include "BrAIStateTFoxLookFall.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHit2.h"
#include "BrCollisionZone.h"
#include "BrLevelScriptKinds.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrTFox.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

namespace
{
using Lustre = BrScriptRecorder<BrScriptTrigger0302Lustre>;

constexpr float kLustreStep = BrScriptTestGame::STEP;
NoxVector3D const kPiece(0.0f, 0.0f, 0.0f);
NoxVector3D const kHanging(0.0f, 400.0f, 0.0f); // the chandelier, 400 above the street
// Must match the drop from kHanging to kPiece: it becomes the ground offset, and the shadow test
// takes 400 - 400 = 0 as the height of the street.
constexpr float kHeight = 400.0f;

// A chandelier set piece at the origin with its crank and chandelier; frames run the chandelier too, as
// the world does.
struct ChandelierScene
{
    explicit ChandelierScene(bool withLever = true, bool withLustre = true)
    {
        piece = game.AddScript<BrScriptTrigger0302Lustre, BrScriptTrigger0302LustreDesc>(kPiece);
        if (withLever)
            lever = AddProp<BrGameAsset>(NoxVector3D(-60.0f, 0.0f, 0.0f));
        if (withLustre)
        {
            lustre = AddProp<BrObstacle>(kHanging);
            // AddProp has already refreshed the zone, but before this offset was set, so the
            // refresh has to be repeated after it.
            lustre->SetGroundOffset(kHeight);
            lustre->RefreshPerspectiveCollisionZone(); // its ground polygon on the street below
        }
        piece->SetLever(lever);
        piece->SetLustre(lustre);
    }

    // Makes a prop with a ground zone 80 wide and 40 deep around its position. The points are
    // relative to the prop and have to be in before the refresh.
    template <class T> T* AddProp(NoxVector3D const& position)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        auto* prop = game.app.GetGameAssetManager()->CreateGameAsset<T, BrGameAssetDesc>(&desc);
        BrCollisionZone* zone = prop->GetPerspectiveCollisionZone();
        zone->AddPoint(NoxVector2D(-40.0f, -20.0f), false);
        zone->AddPoint(NoxVector2D(40.0f, -20.0f), false);
        zone->AddPoint(NoxVector2D(40.0f, 20.0f), false);
        zone->AddPoint(NoxVector2D(-40.0f, 20.0f), true);
        prop->RefreshPerspectiveCollisionZone();
        game.app.AddWorldChild(prop);
        return prop;
    }

    void Frame()
    {
        game.Frame(piece);
        // Asked of the piece each frame instead of using the lustre member: the piece's link
        // becomes null when the chandelier is deleted, the member does not.
        if (BrObstacle* held = piece->GetLustre())
            held->Update(kLustreStep);
    }
    // Frames until the condition holds, at most maxFrames; the frame it held in (counted from 1), or -1.
    template <class Done> int FramesUntil(Done done, int maxFrames = 200)
    {
        // The condition is tested after the frame, so one that holds already still costs a frame
        // and returns 1.
        for (int i = 1; i <= maxFrames; ++i)
        {
            Frame();
            if (done())
                return i;
        }
        return -1;
    }

    // The hero strikes the state's blow now.
    static void Strike(BrPlayer* hero, NoxGameAssetState* state)
    {
        hero->GetStateMachine()->Update(0.0f); // the creation's idle state first
        // The new state is pending at first; the update of 0 s that follows makes it current
        // without moving the blow on in time.
        hero->GetStateMachine()->ChangeState(state);
        hero->GetStateMachine()->Update(0.0f);
    }

    // The shadow's height in the world: the chandelier's plus its own offset under it.
    float ShadowY() const { return lustre->GetPosition().GetY() + piece->GetShadow()->GetPosition().GetY(); }

    BrScriptTestGame game;
    Lustre* piece = nullptr;
    BrGameAsset* lever = nullptr;
    BrObstacle* lustre = nullptr;
};
} // namespace

TEST(BrChandelierSetPieceTest, APunchOnTheCrankDropsTheChandelierFrameByFrame)
{
    ChandelierScene scene;
    BrPlayer* hero = scene.game.AddHero("Razad", kPiece);
    // In the zone without punching: the set piece fires but the crank waits.
    scene.game.Frames(scene.piece, 3);
    EXPECT_TRUE(scene.piece->GetIsActive());
    EXPECT_FALSE(scene.piece->GetHasFallen());
    EXPECT_EQ(scene.game.Count("sound Manivelle.wav"), 0);

    ChandelierScene::Strike(hero, new BrCharacterStateHit1(hero));
    // Frames and events count from the punch on, so the FrameOf results below can be compared with
    // the loop's own frame numbers.
    scene.game.app.frame = 0;
    scene.game.app.events.clear();
    int fallStart = -1;
    int fallEnd = -1;
    for (int frame = 1; frame <= 120 && fallEnd < 0; ++frame)
    {
        scene.Frame();
        if (fallStart < 0 && scene.lustre->GetIsFalling())
            fallStart = frame;
        if (fallStart >= 0 && fallEnd < 0 && !scene.lustre->GetIsFalling())
            fallEnd = frame;
    }
    // Pulled in frame 1, the 0.1 s delay runs out in frame 2, the fall starts in frame 3.
    EXPECT_EQ(scene.game.FrameOf("sound Manivelle.wav"), 1) << scene.game.Timeline();
    EXPECT_EQ(scene.piece->GetPuller(), hero);
    EXPECT_EQ(fallStart, 3);
    ASSERT_GT(fallEnd, fallStart);
    // The loop ended in the frame the fall did; the piece needs one more update to notice the
    // landing.
    scene.Frame();
    // The landing is heard in the frame after the fall ends, once.
    EXPECT_EQ(scene.game.FrameOf("sound Lustre_tombe.wav"), fallEnd + 1) << scene.game.Timeline();
    EXPECT_EQ(scene.piece->GetStep(), 3);
    scene.game.Frames(scene.piece, 10);
    EXPECT_EQ(scene.game.Count("sound Lustre_tombe.wav"), 1);
    EXPECT_EQ(scene.game.Count("sound Manivelle.wav"), 1);
}

TEST(BrChandelierSetPieceTest, OnlyAFirstPunchFromTheZonePullsAndTheLowerIndexWins)
{
    struct Case
    {
        char const* name;
        bool firstPunches, secondPunches, firstInZone;
        int puller; // index of the puller, -1 none
    };
    Case const cases[] = {
        {"both punch", true, true, true, 0},
        {"only the second", false, true, true, 1},
        {"first out of the zone", true, true, false, 1},
        {"nobody punches", false, false, true, -1},
    };
    for (Case const& c : cases)
    {
        ChandelierScene scene;
        BrPlayer* heroes[] = {scene.game.AddHero("Razad", c.firstInZone ? kPiece : NoxVector3D(3000, 0, 0)),
                              scene.game.AddHero("Dozi", kPiece)};
        // A hero who does not punch is put into Hit2 instead of Hit1, so he is striking too, and
        // the cases show that this blow does not pull the crank.
        bool const punches[] = {c.firstPunches, c.secondPunches};
        for (int i = 0; i < 2; ++i)
            ChandelierScene::Strike(
                heroes[i], punches[i] ? static_cast<NoxGameAssetState*>(new BrCharacterStateHit1(heroes[i]))
                                      : new BrCharacterStateHit2(heroes[i]));
        scene.game.Frames(scene.piece, 2);
        EXPECT_EQ(scene.piece->GetPuller(), c.puller < 0 ? nullptr : heroes[c.puller]) << c.name;
        // GetHasFallen turns true before the fall itself: two frames are enough here, though after
        // a pull the chandelier starts to move in the third.
        EXPECT_EQ(scene.piece->GetHasFallen(), c.puller >= 0) << c.name;
    }
}

TEST(BrChandelierSetPieceTest, WithoutACrankItHasFallenInTheUpdateTheHeroArrives)
{
    ChandelierScene scene(false);
    BrPlayer* hero = scene.game.AddHero("Razad", NoxVector3D(3000, 0, 0));
    scene.game.Frames(scene.piece, 2);
    EXPECT_FALSE(scene.piece->GetHasFallen());
    hero->SetPosition(kPiece);
    scene.Frame();
    EXPECT_TRUE(scene.piece->GetHasFallen());
    // The delay starts at 0: the chandelier drops in the next update, silently.
    scene.Frame();
    EXPECT_TRUE(scene.lustre->GetIsFalling());
    EXPECT_EQ(scene.game.Count("sound Manivelle.wav"), 0);
}

TEST(BrChandelierSetPieceTest, ResetRehangsTheChandelierAndLowersItInTwoSecondsWithTheShadowOnTheGround)
{
    ChandelierScene scene(false);
    ASSERT_NE(scene.piece->GetShadow(), nullptr);
    float const ground = kHanging.GetY() - kHeight;
    scene.Frame();
    EXPECT_FLOAT_EQ(scene.ShadowY(), ground);
    scene.game.AddHero("Razad", kPiece);
    ASSERT_GT(scene.FramesUntil([&] { return scene.piece->GetStep() == 3; }), 0) << scene.game.Timeline();
    // Fallen to the street: the shadow stays 68 below the chandelier's origin.
    EXPECT_FLOAT_EQ(scene.piece->GetShadow()->GetPosition().GetY(),
                    BrScriptTrigger0302Lustre::SHADOW_HIGHEST);

    // Left without hit points, disabled and hidden, so that the checks after Reset show each of
    // these being restored.
    scene.lustre->SetCurrentHitPoints(0.0f);
    scene.lustre->SetEnabled(false, true);
    scene.lustre->SetRender(false, true);
    // The hero leaves the zone before the reset, so that he does not set the piece off again while
    // the lowering is watched.
    scene.game.app.GetPlayer(0)->SetPosition(NoxVector3D(3000, 0, 0));
    scene.piece->Reset();
    EXPECT_FALSE(scene.piece->GetHasFallen());
    EXPECT_FALSE(scene.piece->GetIsActive());
    EXPECT_FLOAT_EQ(scene.lustre->GetPosition().GetY(), kHanging.GetY() + 200.0f);
    EXPECT_FLOAT_EQ(scene.lustre->GetGroundOffset(), kHeight);
    EXPECT_FLOAT_EQ(scene.lustre->GetCurrentHitPoints(), 10.0f);
    EXPECT_TRUE(scene.lustre->GetEnabled());
    EXPECT_TRUE(scene.lustre->GetRender());
    EXPECT_TRUE(scene.piece->IsLowering());
    // Reset puts the chandelier 200 above its hanging place and the piece lowers it by 100 a
    // second. At 0.125 s a step that is 12.5 a frame: from 600 to 587.5 in frame 1 and to 400 in
    // frame 16. The chandelier's own update is not called here, so the movement is the piece's
    // work.
    for (int frame = 1; frame <= 16; ++frame)
    {
        scene.game.Frame(scene.piece);
        EXPECT_NEAR(scene.lustre->GetPosition().GetY(),
                    kHanging.GetY() + 200.0f - frame * kLustreStep * 100.0f, 0.01f)
            << frame;
        EXPECT_NEAR(scene.ShadowY(), ground, 0.01f) << frame;
    }
    EXPECT_FALSE(scene.piece->IsLowering());
    // Four more frames show that the lowering stops at 400 instead of running past it.
    scene.game.Frames(scene.piece, 4);
    EXPECT_FLOAT_EQ(scene.lustre->GetPosition().GetY(), kHanging.GetY());
    EXPECT_FALSE(scene.piece->GetHasFallen());
}

TEST(BrChandelierSetPieceTest, TheBossUnderTheChandelierStopsAndWatchesAndOneAsideDoesNot)
{
    for (bool under : {true, false})
    {
        ChandelierScene scene(false);
        // Under means on the street below: (0, 400) minus (0, 400) is the origin. The other boss
        // stands 2000 to the side.
        BrTFox* boss = scene.game.AddEnemy<BrTFox>(
            under ? kHanging - NoxVector3D(0, kHeight, 0) : NoxVector3D(2000, 0, 0), 20, "Grunt");
        boss->GetAIStateMachine()->Update(0.0f);
        boss->SetVelocity(NoxVector3D(50.0f, 0.0f, 0.0f));
        scene.game.AddHero("Razad", kPiece);
        scene.Frame();
        EXPECT_EQ(scene.piece->GetBoss(), boss);
        // The first frame finds the boss, even the one far aside, and sets the piece off; the
        // second starts the fall and stops a boss who is under it. The watching state is looked
        // for as the pending one, before his AI machine takes it up.
        scene.Frame();
        ASSERT_TRUE(scene.lustre->GetIsFalling());
        bool const watching =
            dynamic_cast<BrAIStateTFoxLookFall*>(boss->GetAIStateMachine()->GetPendingState()) != nullptr;
        EXPECT_EQ(watching, under);
        EXPECT_EQ(boss->GetVelocity().GetX(), under ? 0.0f : 50.0f);
    }
}

TEST(BrChandelierSetPieceTest, DeletedCrankAndChandelierAreSkippedAndNotSaved)
{
    ChandelierScene scene;
    BrScene& sceneFile = *scene.game.app.GetScene();
    // Fills the registry that is searched further down for the kind that writes this set piece.
    BrLevelScriptKinds::RegisterSceneKinds(sceneFile);
    NoxGameAssetManager* manager = scene.game.app.GetGameAssetManager();
    scene.lever->DeleteThisGameAsset();
    manager->CleanUp();
    EXPECT_EQ(scene.piece->GetLever(), nullptr);
    BrPlayer* hero = scene.game.AddHero("Razad", kPiece);
    (void)hero;
    // Without its crank the chandelier falls at once; then it goes too, in the middle of its fall.
    ASSERT_GT(scene.FramesUntil([&] { return scene.lustre->GetIsFalling(); }), 0);
    scene.lustre->DeleteThisGameAsset();
    manager->CleanUp();
    // The clean-up does not clear this pointer, so it is done by hand; the piece's own links are
    // checked below.
    scene.lustre = nullptr;
    EXPECT_EQ(scene.piece->GetLustre(), nullptr);
    EXPECT_EQ(scene.piece->GetShadow(), nullptr);
    scene.game.Frames(scene.piece, 20);
    // Step 3 comes with the landing, and a chandelier that is gone cannot land, so the piece stays
    // at 2. The reset that follows has to cope with both links being null.
    EXPECT_EQ(scene.piece->GetStep(), 2);
    scene.piece->Reset();
    scene.game.Frames(scene.piece, 5);

    BrSceneKind const* kind = sceneFile.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode("0302Lustre"));
    ASSERT_NE(kind, nullptr);
    NoxXMLElement element(NoxUnicode("Trigger"), NoxUnicode(""));
    kind->m_Write(sceneFile, scene.piece, element);
    // An ASSERT, because the children are then read by index. A lost link keeps its element and is
    // written as 0, so the count stays 3.
    ASSERT_EQ(element.GetChildCount(), 3u);
    EXPECT_EQ(element.GetChild(1)->GetName(), "Lever");
    EXPECT_EQ(element.GetChild(1)->GetContent(), "0");
    EXPECT_EQ(element.GetChild(2)->GetName(), "Lustre");
    EXPECT_EQ(element.GetChild(2)->GetContent(), "0");
}

TEST(BrChandelierSetPieceTest, AllDownNeedsAtLeastOneChandelierAndResetAllRearmsThem)
{
    BrScriptTestGame game;
    // No chandelier at all: never "all down", so nothing waiting on it fires every frame.
    EXPECT_FALSE(BrScriptTrigger0302Lustre::AreAllDown(game.app));
    // A second game with its own app: AreAllDown and ResetAll work on the app they are given, so
    // the empty game above plays no part here.
    ChandelierScene scene(false);
    EXPECT_FALSE(BrScriptTrigger0302Lustre::AreAllDown(scene.game.app));
    scene.game.AddHero("Razad", kPiece);
    // One frame is enough: the chandelier counts as down once it is set off, an update before it
    // starts to move.
    scene.Frame();
    EXPECT_TRUE(BrScriptTrigger0302Lustre::AreAllDown(scene.game.app));
    BrScriptTrigger0302Lustre::ResetAll(scene.game.app);
    EXPECT_FALSE(scene.piece->GetHasFallen());
    EXPECT_FALSE(BrScriptTrigger0302Lustre::AreAllDown(scene.game.app));
}
