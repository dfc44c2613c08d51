/*
 * Drives a pair of joined portal doors frame by frame in a small test game, then checks the logged
 * events, the door's step and where things end up. PortalScene builds the starting scene, and the
 * tests steer it by setting input, hit points and links between frames. A trip needs its calls in
 * order: Triggered, the enemy brought to zero hit points, a frame that takes the door to step 1,
 * then the first player's confirm and enough frames for the fade, the shift of the world and the
 * return of the controls. The last test covers how the links between doors are loaded and saved.
 */
#include "BrAction.h"
#include "BrCollisionZone.h"
#include "BrLevelScriptKinds.h"
#include "BrScene.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrSetPieceLinkElement.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Portal = BrScriptRecorder<BrScriptTrigger0402Portal>;

// The negative y matters: it makes this a front door, with the lower arrow to its left. A door at
// y 0 or above would count as an upper door.
NoxVector3D const kNearDoor(1000.0f, -150.0f, 0.0f);
NoxVector3D const kFarDoor(4000.0f, -150.0f, 0.0f);
NoxVector3D const kArrivalMark(4300.0f, 125.0f, 0.0f);
// No link names the crate, so its new position shows that the whole world moved and not just the
// doors and heroes.
NoxVector3D const kCrate(2500.0f, -200.0f, 0.0f);

// Two joined doors, the far one with an arrival way point, a crate standing for the rest of the world, an
// enemy still fighting, and the first hero standing in the near door's zone.
struct PortalScene
{
    // Takes one or two heroes: players has two slots and the tests rely on players[0].
    explicit PortalScene(unsigned int heroes = 1)
    {
        nearDoor = game.AddScript<BrScriptTrigger0402Portal, BrScriptTrigger0402PortalDesc>(kNearDoor);
        farDoor = game.AddScript<BrScriptTrigger0402Portal, BrScriptTrigger0402PortalDesc>(kFarDoor);
        BrWayPointDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = kArrivalMark;
        arrival = game.app.GetGameAssetManager()->CreateGameAsset<BrWayPoint, BrWayPointDesc>(&desc);
        game.app.AddWorldChild(arrival);
        BrGameAssetDesc crateDesc;
        crateDesc.m_Mouse = false;
        crateDesc.m_Position = kCrate;
        crate = game.app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&crateDesc);
        game.app.AddWorldChild(crate);
        nearDoor->SetOtherEnd(farDoor);
        farDoor->SetOtherEnd(nearDoor);
        // The way point belongs to the door arrived at, so a trip from the near door reads it from
        // the far one. The near door has none of its own.
        farDoor->SetCameraArrival(arrival);
        enemy = game.AddEnemy(NoxVector3D(1500.0f, -150.0f, 0.0f));
        for (unsigned int i = 0; i < heroes; ++i)
            players[i] = game.AddHero(i == 0 ? "Razad" : "Dozi", kNearDoor);
        for (unsigned int i = 0; i < heroes; ++i)
            game.GiveControls(players[i]);
    }

    // The near door fired, the fight won and its arrow shown.
    void ReadyNearDoor()
    {
        // Triggered comes before the frame because a door has to be fired before it can advance.
        // The single frame then sees the fight won and takes it from step 0 to 1, where it waits
        // for the confirm.
        nearDoor->Triggered(players[0]);
        enemy->SetCurrentHitPoints(0);
        game.Frame(nearDoor);
        ASSERT_EQ(nearDoor->GetStep(), 1);
    }
    // Sets the button without running a frame, so the door sees it in the next Frame call. The
    // value stays until it is set again, so a press needs its own release.
    void Confirm(unsigned int player, bool held)
    {
        players[player]->SetControlMapValue(ACTION_USE, held ? 1.0f : 0.0f);
    }

    // The pointers below are raw and PortalScene never deletes them. Once an object has been
    // deleted and CleanUp has run, its pointer must not be used again.
    BrScriptTestGame game;
    Portal* nearDoor = nullptr;
    Portal* farDoor = nullptr;
    BrWayPoint* arrival = nullptr;
    BrGameAsset* crate = nullptr;
    BrEnemy* enemy = nullptr;
    BrPlayer* players[2] = {nullptr, nullptr};
};

// Compares x and y alone, within 0.01 to allow for float rounding after the shift; z is not
// checked.
void ExpectAt(NoxGameAsset const* object, NoxVector3D const& where, char const* what)
{
    EXPECT_NEAR(object->GetPosition().GetX(), where.GetX(), 0.01f) << what;
    EXPECT_NEAR(object->GetPosition().GetY(), where.GetY(), 0.01f) << what;
}
} // namespace

TEST(BrPortalSetPieceTest, AfterTheFightTheFirstPlayersConfirmTakesTheHeroesThroughToTheOtherDoor)
{
    PortalScene scene;
    scene.nearDoor->Triggered(scene.players[0]);
    scene.Confirm(0, true);
    scene.game.Frames(scene.nearDoor, 3);
    // The fight is not won: no arrow, and confirm does nothing.
    EXPECT_EQ(scene.nearDoor->GetStep(), 0);
    EXPECT_EQ(scene.nearDoor->GetArrow(), nullptr);
    scene.enemy->SetCurrentHitPoints(0);
    // Released before the fight counts as won, since a button still held would start the trip
    // without a new press and the arrow could not be observed.
    scene.Confirm(0, false);
    scene.game.Frame(scene.nearDoor); // frame 4: the arrow of a front door, at 70 %
    ASSERT_NE(scene.nearDoor->GetArrow(), nullptr);
    EXPECT_FALSE(scene.nearDoor->IsUpperDoor());
    EXPECT_FLOAT_EQ(scene.nearDoor->GetArrow()->GetScale().GetX(), 0.7f);
    scene.game.Frames(scene.nearDoor, 2);
    // FrameOf gives -1 for an event that has not been logged, so this says the door is still
    // waiting after six frames.
    EXPECT_EQ(scene.game.FrameOf("fade out"), -1);

    // Read before the trip, because the expected positions depend on where the zone stood before
    // the world moved. The shift is the zone's centroid, which need not equal kArrivalMark.
    NoxVector2D const centroid = scene.arrival->GetPerspectiveCollisionZone()->GetCentroid();
    NoxVector3D const shift(centroid.GetX(), centroid.GetY(), 0.0f);
    scene.Confirm(0, true);
    scene.game.Frame(scene.nearDoor); // frame 7
    EXPECT_EQ(scene.game.FrameOf("fade out"), 7) << scene.game.Timeline();
    EXPECT_EQ(scene.game.FrameOf("controls off 0"), 7);
    EXPECT_EQ(scene.game.FrameOf("sound Porte_Effet.wav"), 7);
    EXPECT_EQ(scene.nearDoor->GetArrow(), nullptr);
    scene.Confirm(0, false);
    // A second of fade, then the world moves in one frame and fades back in.
    int const fadeIn = scene.game.RunUntil(scene.nearDoor, "fade in");
    EXPECT_EQ(fadeIn, 7 + 9);
    // Everything moves by the same amount, so the doors stay 3000 units apart. The hero is the
    // exception: he is set at the far door's new position, not at his old one less the shift.
    ExpectAt(scene.crate, kCrate - shift, "the rest of the world");
    ExpectAt(scene.farDoor, kFarDoor - shift, "the other door");
    ExpectAt(scene.nearDoor, kNearDoor - shift, "the door used");
    ExpectAt(scene.players[0], kFarDoor - shift, "the hero, at the other door");
    int const back = scene.game.RunUntil(scene.nearDoor, "controls on 0");
    EXPECT_EQ(back, fadeIn + 8);
    // The door used rests ready for the next hero: step 1, inactive, unfired, without an arrow.
    EXPECT_EQ(scene.nearDoor->GetStep(), 1);
    EXPECT_FALSE(scene.nearDoor->GetIsActive());
    EXPECT_EQ(scene.nearDoor->GetTriggeredCount(), 0u);
    EXPECT_EQ(scene.nearDoor->GetArrow(), nullptr);
}

TEST(BrPortalSetPieceTest, TheDoorUsedWorksAgainWithoutANewFightAndWithoutAnArrow)
{
    PortalScene scene;
    scene.ReadyNearDoor();
    scene.Confirm(0, true);
    scene.game.RunUntil(scene.nearDoor, "controls on 0");
    scene.Confirm(0, false);
    // Added after the first trip, when the door already rests at step 1. The wait for the fight
    // belongs to step 0, so this enemy is not waited for.
    scene.game.AddEnemy(NoxVector3D(0.0f, 0.0f, 0.0f)); // a new fight going on does not hold the door
    // The door came back inactive and unfired, so it must be fired again before it will react to
    // the confirm.
    scene.nearDoor->Triggered(scene.players[0]);
    // The first trip left the hero at the far door and moved the world, so the door's current
    // position is used; kNearDoor is out of date by now.
    scene.players[0]->SetPosition(scene.nearDoor->GetPosition());
    scene.Confirm(0, true);
    scene.game.Frame(scene.nearDoor);
    // The count covers the whole log: one fade from the first trip and one from this frame.
    EXPECT_EQ(scene.game.Count("fade out"), 2) << scene.game.Timeline();
    EXPECT_EQ(scene.nearDoor->GetArrow(), nullptr);
}

TEST(BrPortalSetPieceTest, OnlyTheFirstPlayersConfirmOpensTheDoorAndTheSecondHeroArrivesBelowTheFirst)
{
    PortalScene scene(2);
    scene.players[0]->SetPosition(NoxVector3D(-3000.0f, -150.0f, 0.0f)); // only the second hero in the zone
    scene.ReadyNearDoor();
    scene.Confirm(1, true);
    scene.game.Frames(scene.nearDoor, 3);
    EXPECT_EQ(scene.game.FrameOf("fade out"), -1);
    scene.Confirm(1, false);
    // The first hero is still about 4000 units from the door, yet his confirm opens it: what
    // counts is whose button it is, not who stands in the zone.
    scene.Confirm(0, true);
    scene.game.Frame(scene.nearDoor);
    EXPECT_GE(scene.game.FrameOf("fade out"), 0);
    EXPECT_GE(scene.game.FrameOf("controls off 1"), 0);
    scene.game.RunUntil(scene.nearDoor, "fade in");
    // Read after the fade in, since the far door has moved with the world.
    NoxVector3D const farDoor = scene.farDoor->GetPosition();
    ExpectAt(scene.players[0], farDoor, "the first hero");
    ExpectAt(scene.players[1], farDoor + NoxVector3D(0.0f, -100.0f, 0.0f), "the second hero");
}

TEST(BrPortalSetPieceTest, TheArrowBobsAlongItsDiagonalAndTurnsBackAtThirtyTwoUnits)
{
    struct Case
    {
        char const* name;
        NoxVector3D door;
        bool upper;
    };
    // The arrow moves at 256 units a second, and 256 * 0.05 = 12.8.
    constexpr float dt = 0.05f; // 12.8 units a frame
    // The third step would reach 38.4 but is cut to 32, and the direction turns. The next two go
    // back: 32 - 12.8 = 19.2, then 6.4.
    float const offsets[] = {12.8f, 25.6f, 32.0f, 19.2f, 6.4f};
    // The two doors lie on either side of the limit: y -0.5 is still a front door, y 0 already an
    // upper one.
    for (Case const& c : {Case{"front door", NoxVector3D(1000.0f, -0.5f, 0.0f), false},
                          Case{"back door at y 0", NoxVector3D(1000.0f, 0.0f, 0.0f), true}})
    {
        PortalScene scene;
        scene.nearDoor->SetPosition(c.door);
        scene.players[0]->SetPosition(c.door);
        scene.nearDoor->Triggered(scene.players[0]);
        scene.enemy->SetCurrentHitPoints(0);
        for (float offset : offsets)
        {
            scene.game.Frame(scene.nearDoor, dt);
            ASSERT_NE(scene.nearDoor->GetArrow(), nullptr) << c.name;
            EXPECT_EQ(scene.nearDoor->IsUpperDoor(), c.upper) << c.name;
            EXPECT_NEAR(scene.nearDoor->GetArrowOffset(), offset, 0.001f) << c.name;
            // Both arrows start 68 units to the side and climb while closing in on the door, from
            // the right for an upper door and from the left for a front one. At offset 12.8 the
            // front arrow is at (-55.2, 12.8) from its door.
            NoxVector3D const beside = c.upper ? NoxVector3D(68.0f - offset, offset, 0.0f)
                                               : NoxVector3D(-68.0f + offset, offset, 0.0f);
            ExpectAt(scene.nearDoor->GetArrow(), c.door + beside, c.name);
        }
        // Negative because the arrow is on its way back after the turn at 32.
        EXPECT_FLOAT_EQ(scene.nearDoor->GetArrowSpeed(), -256.0f) << c.name;
    }
}

TEST(BrPortalSetPieceTest, TheArrowsAreTheGamesTwoDoorArrowAnimations)
{
    // The match is exact: this name has a space before FlechePorteHaut while the lower one has
    // none, so evening out the spelling would fail the test.
    EXPECT_STREQ(BrScriptTrigger0402Portal::ARROW_UPPER, "Fx_Indication FlechePorteHaut");
    EXPECT_STREQ(BrScriptTrigger0402Portal::ARROW_LOWER, "Fx_IndicationFlechePorteBas");
}

TEST(BrPortalSetPieceTest, AMissingOrDeletedOtherDoorLeavesTheDoorIdleAndAMissingWayPointArrivesAtTheDoor)
{
    enum class Gone
    {
        NO_OTHER_END,
        OTHER_END_DELETED,
        WAY_POINT_DELETED
    };
    for (Gone gone : {Gone::NO_OTHER_END, Gone::OTHER_END_DELETED, Gone::WAY_POINT_DELETED})
    {
        PortalScene scene;
        std::string const name = "case " + std::to_string(static_cast<int>(gone));
        NoxGameAssetManager* manager = scene.game.app.GetGameAssetManager();
        if (gone == Gone::NO_OTHER_END)
            scene.nearDoor->SetOtherEnd(nullptr);
        if (gone == Gone::OTHER_END_DELETED)
            scene.farDoor->DeleteThisGameAsset();
        if (gone == Gone::WAY_POINT_DELETED)
            scene.arrival->DeleteThisGameAsset();
        // Run before the door is fired, so that the door meets the broken link from its very first
        // frame.
        manager->CleanUp();
        scene.nearDoor->Triggered(scene.players[0]);
        scene.enemy->SetCurrentHitPoints(0);
        scene.Confirm(0, true);
        // Thirty frames leave room for a full trip, which takes 17 from fade out to controls on,
        // so a door that stays idle is not merely slow.
        scene.game.Frames(scene.nearDoor, 30);
        if (gone != Gone::WAY_POINT_DELETED)
        {
            // The door stays fired and at step 0 even though the fight is won: without another end
            // it never reaches the step that shows the arrow.
            EXPECT_TRUE(scene.nearDoor->GetIsActive()) << name;
            EXPECT_EQ(scene.nearDoor->GetStep(), 0) << name;
            EXPECT_EQ(scene.nearDoor->GetArrow(), nullptr) << name;
            EXPECT_EQ(scene.game.FrameOf("fade out"), -1) << name;
            continue;
        }
        // The far door itself came to the origin, and the hero stands there.
        ExpectAt(scene.farDoor, NoxVector3D(0.0f, 0.0f, 0.0f), name.c_str());
        // Without the way point the shift is the far door's own (4000, -150), which takes that
        // door and the hero set at it to zero.
        ExpectAt(scene.players[0], NoxVector3D(0.0f, 0.0f, 0.0f), name.c_str());
    }
}

TEST(BrPortalSetPieceTest, TheSceneFileJoinsTheDoorsAndASaveWritesNoIdentifierOfAnObjectGone)
{
    PortalScene scene;
    BrScene& sceneFile = *scene.game.app.GetScene();
    BrLevelScriptKinds::RegisterSceneKinds(sceneFile);
    BrSceneKind const* kind = sceneFile.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode("0402Portal"));
    ASSERT_NE(kind, nullptr);
    BrSetPieceLinkElement::Know(sceneFile, {scene.nearDoor, scene.farDoor, scene.arrival, scene.crate});
    // Cleared so that the link checked below can come from m_Connect alone and not from the
    // constructor of PortalScene.
    scene.nearDoor->SetOtherEnd(nullptr);
    // A crate named as the way point is no way point: the link stays empty.
    BrSetPieceLinkElement const file(
        {{"OtherEnd", {scene.farDoor->GetID()}, false}, {"CameraArrival", {scene.crate->GetID()}, false}});
    kind->m_Connect(sceneFile, scene.nearDoor, *file.element);
    EXPECT_EQ(scene.nearDoor->GetOtherEnd(), scene.farDoor);
    EXPECT_EQ(scene.nearDoor->GetCameraArrival(), nullptr);

    NoxXMLElement written(NoxUnicode("Trigger"), NoxUnicode(""));
    // The far door is the one written because it holds both links, to the near door and to the way
    // point.
    kind->m_Write(sceneFile, scene.farDoor, written);
    ASSERT_EQ(written.GetChildCount(), 3u);
    EXPECT_EQ(written.GetChild(1)->GetName(), "OtherEnd");
    EXPECT_EQ(written.GetChild(1)->GetContent(), NoxUnicode(scene.nearDoor->GetID()));
    EXPECT_EQ(written.GetChild(2)->GetName(), "CameraArrival");
    EXPECT_EQ(written.GetChild(2)->GetContent(), NoxUnicode(scene.arrival->GetID()));

    scene.nearDoor->DeleteThisGameAsset();
    scene.arrival->DeleteThisGameAsset();
    scene.game.app.GetGameAssetManager()->CleanUp();
    // A fresh element, so that children 1 and 2 are again the two links and not those of the first
    // save.
    NoxXMLElement saved(NoxUnicode("Trigger"), NoxUnicode(""));
    kind->m_Write(sceneFile, scene.farDoor, saved);
    // A link whose object is gone keeps its place in the element and is written as 0, so the order
    // of the children does not change.
    EXPECT_EQ(saved.GetChild(1)->GetContent(), "0");
    EXPECT_EQ(saved.GetChild(2)->GetContent(), "0");
}
