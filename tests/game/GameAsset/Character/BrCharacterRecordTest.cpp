/*
 * Tests three things about a character: whether it can be grabbed, whether another object collides
 * with it, and which hit it uses by default. The answers depend on its state machine and flags, on
 * the kind of the other object, and on the held weapon, which is known by its ID. Changes of state
 * and deletions are read after a Step.
 */
#include "BrCharacterStateIdle.h"
#include "BrCharacterTestApplication.h"
#include "BrCollisionZone.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"

#include <gtest/gtest.h>

TEST(BrCharacterRecord, GrabbableOnlyInOrdinaryStatesWhileShownAndEnabled)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Brawler");
    EXPECT_FALSE(character->IsGrabbable()); // no current state yet
    app.Step();
    ASSERT_NE(dynamic_cast<BrCharacterStateIdle*>(character->GetStateMachine()->GetCurrentState()), nullptr);
    EXPECT_TRUE(character->IsGrabbable());
    // One flag is turned off at a time and restored before the next, so a refusal has one cause.
    character->SetEnabled(false, true);
    EXPECT_FALSE(character->IsGrabbable());
    character->SetEnabled(true, true);
    character->SetRender(false, true);
    EXPECT_FALSE(character->IsGrabbable());
    character->SetRender(true, true);
    HoldStill(character);
    app.Step();
    EXPECT_FALSE(character->IsGrabbable());
}

TEST(BrCharacterRecord, CharactersNeverBlockEachOtherButOtherObjectsDo)
{
    BrCharacterTestApplication app;
    BrTestCharacter* one = app.MakeCharacter("Brawler");
    BrTestCharacter* other = app.MakeCharacter("Brawler");
    // The value 7 marks the output vector, so a refused collision can be seen to leave X as it
    // was.
    NoxVector3D push(7.0f, 7.0f, 7.0f);
    EXPECT_FALSE(one->IsColliding(other, push));
    EXPECT_EQ(push.GetX(), 7.0f);

    BrUnjumpableZoneDesc desc;
    BrUnjumpableZone* wall = app.Create<BrUnjumpableZone, BrUnjumpableZoneDesc>(desc);
    // A 100 by 100 square about the origin, with its corners given in order round the edge.
    for (NoxVector2D point : {NoxVector2D(-50.0f, -50.0f), NoxVector2D(50.0f, -50.0f),
                              NoxVector2D(50.0f, 50.0f), NoxVector2D(-50.0f, 50.0f)})
        wall->GetPerspectiveCollisionZone()->AddPoint(point, true);
    EXPECT_TRUE(one->IsColliding(wall, push));
    EXPECT_FALSE(one->IsColliding(nullptr, push));
}

TEST(BrCharacterRecord, DefaultHitFollowsTheHeldWeaponWhileItLives)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Brawler");
    EXPECT_EQ(character->GetCurrentDafaultHit(), Hit1);
    BrGameAssetDesc desc;
    desc.m_Type = "Golf";
    BrGameAsset* club = app.Create<BrGameAsset, BrGameAssetDesc>(desc);
    app.AddWorldChild(club);
    desc.m_Type = "Bat";
    BrGameAsset* bat = app.Create<BrGameAsset, BrGameAssetDesc>(desc);
    character->SetWeaponID(bat->GetID());
    EXPECT_EQ(character->GetCurrentDafaultHit(), Hit1);
    character->SetWeaponID(club->GetID());
    EXPECT_EQ(character->GetCurrentDafaultHit(), HitGolf);
    // The test leaves the weapon ID as it is; once the Step has removed the club, the ID no longer
    // leads to a weapon and the default falls back to Hit1.
    club->DeleteThisGameAsset();
    app.Step();
    EXPECT_EQ(character->GetCurrentDafaultHit(), Hit1);
}
