/*
 * Checks a spot light that watches a strip of ground: a hero whose polygon is just above the
 * light's segment trips it, which marks the hero, switches the light off and wakes the enemies it
 * lists. The light can also patrol way points through an arrive behaviour and draws a beam towards
 * a separate lamp end. Objects are created and put into the world first, then linked to the light,
 * then updated. Much of the checking concerns those links, which have to disappear when either
 * side is deleted.
 */
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrLevelFurnitureTestApplication.h"
#include "BrPlayer.h"
#include "BrSpotLight.h"
#include "BrSpotLightDesc.h"
#include "BrSpotLightOrigin.h"
#include "BrSpotLightOriginDesc.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxArrayException.h"
#include "NoxColorMaterial.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxVertex.h"

#include <gtest/gtest.h>

namespace
{
class BrSpotLightTest : public ::testing::Test
{
protected:
    BrSpotLight* AddLight(NoxVector3D const& position)
    {
        BrSpotLightDesc desc;
        desc.m_Type = "SpotLight";
        desc.m_Position = position;
        // Blue differs from red and green, so the beam test can tell that the colour really came
        // from this descriptor.
        desc.m_Color = NoxColor(255, 255, 60, 255);
        BrSpotLight* light = app.Create<BrSpotLight>(desc);
        app.AddWorldChild(light);
        return light;
    }

    BrSpotLightOrigin* AddOrigin(NoxVector3D const& position)
    {
        BrSpotLightOriginDesc desc;
        desc.m_Position = position;
        BrSpotLightOrigin* origin = app.Create<BrSpotLightOrigin>(desc);
        app.AddWorldChild(origin);
        return origin;
    }

    BrWayPoint* AddWayPoint(NoxVector3D const& position)
    {
        BrWayPointDesc desc;
        desc.m_Position = position;
        BrWayPoint* wayPoint = app.Create<BrWayPoint>(desc);
        app.AddWorldChild(wayPoint);
        return wayPoint;
    }

    // A hidden enemy of the world, as a light's enemies wait.
    BrEnemy* AddEnemy()
    {
        BrGameAssetDesc desc;
        auto* enemy = app.GetGameAssetManager()->CreateGameAsset<BrEnemy, BrGameAssetDesc>(&desc);
        app.AddWorldChild(enemy);
        return enemy;
    }

    // A hero whose ground polygon is the box from (left, bottom) to (right, top) in world units.
    BrPlayer* AddHero(float left, float bottom, float right, float top)
    {
        // The name depends on the number of players, so two heroes in one test get different
        // characters, and deleting all players starts again with the first.
        app.AddPlayer(app.GetPlayerCount() == 0 ? "Razad" : "Dozi");
        BrPlayer* hero = app.GetPlayer(app.GetPlayerCount() - 1);
        // Scale, position and ground offset are made neutral so that the polygon's numbers are
        // world units and can be compared directly with the light's segment.
        hero->SetScale(NoxVector3D(1.0f, 1.0f, 1.0f));
        hero->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
        hero->SetGroundOffset(0.0f);
        BrCollisionZone* zone = hero->GetPerspectiveCollisionZone();
        zone->RemoveAllPoints(false);
        // The corners run round the box from bottom left, and the last call alone passes true,
        // once the polygon is complete.
        zone->AddPoint(NoxVector2D(left, bottom), false);
        zone->AddPoint(NoxVector2D(right, bottom), false);
        zone->AddPoint(NoxVector2D(right, top), false);
        zone->AddPoint(NoxVector2D(left, top), true);
        return hero;
    }

    BrLevelFurnitureTestApplication app;
};
} // namespace

TEST_F(BrSpotLightTest, CreationMakesTheSegmentTheBeamAndTheLampEndsLook)
{
    BrSpotLight* light = AddLight(NoxVector3D(200.0f, 100.0f, 0.0f));
    BrCollisionZone* zone = light->GetPerspectiveCollisionZone();
    ASSERT_EQ(zone->GetPointCount(), 2u);
    EXPECT_EQ(zone->GetCentroid().GetX(), 200.0f);
    // The segment lies 50 below the light's position: a light at y 100 has its centroid at y 50.
    // The tests below rely on this offset when they place a light.
    EXPECT_EQ(zone->GetCentroid().GetY(), 50.0f);
    EXPECT_FALSE(light->GetCollisionBlock());
    ASSERT_NE(light->GetBeam(), nullptr);
    EXPECT_EQ(light->GetBeam()->GetParent(), light);
    EXPECT_TRUE(light->GetBeam()->GetType() == "SpotLightBeam");
    auto* beamMaterial = dynamic_cast<NoxColorMaterial*>(light->GetBeam()->GetMesh()->GetMaterial());
    ASSERT_NE(beamMaterial, nullptr);
    // The beam has its own alpha of 0.4, although the descriptor's colour is opaque; the blue part
    // is taken over as 60 / 255.
    EXPECT_FLOAT_EQ(beamMaterial->GetColor().GetAlpha(), 0.4f);
    EXPECT_FLOAT_EQ(beamMaterial->GetColor().GetBlue(), 60.0f / 255.0f);

    BrSpotLightOrigin* origin = AddOrigin(NoxVector3D(0.0f, 300.0f, 0.0f));
    EXPECT_EQ(origin->GetScale().GetX(), 20.0f);
    EXPECT_FALSE(origin->GetIsVisibleInGame());
    EXPECT_TRUE(origin->GetIsEnabledInGame());
}

TEST_F(BrSpotLightTest, HeroIsCaughtOnlyJustAboveTheSegment)
{
    struct Case
    {
        char const* what;
        float left, bottom, right, top; // the hero's polygon; the light's segment runs from -100 to 100 at y 0
        bool caught;
    };
    // What counts is the height of the polygon's lower edge over the segment: 99 is caught and 100
    // is not, and a polygon reaching below the segment is not caught even if it overlaps it.
    // Sideways, touching is enough: a left edge at 100 meets the segment's end, 101 misses it.
    Case const cases[] = {
        {"50 above", -20, 50, 20, 120, true},
        {"99 above", -20, 99, 20, 160, true},
        {"exactly 100 above", -20, 100, 20, 160, false},
        {"straddling the segment", -20, -10, 20, 40, false},
        {"below the segment", -20, -80, 20, -10, false},
        {"touching the segment's end", 100, 50, 150, 120, true},
        {"beside the segment", 101, 50, 150, 120, false},
    };
    for (Case const& c : cases)
    {
        // A y of 50 puts the segment at y 0, so the heights in the table can be read as they are.
        BrSpotLight* light = AddLight(NoxVector3D(0.0f, 50.0f, 0.0f));
        BrEnemy* enemy = AddEnemy();
        light->AddEnemy(enemy);
        // Hidden after being listed, so that if the enemy is drawn later, it was the catch that
        // showed it.
        enemy->SetRender(false, false);
        BrPlayer* hero = AddHero(c.left, c.bottom, c.right, c.top);
        // Only the light is updated, and with no time passing, so nothing moves between setting up
        // the polygon and testing it.
        light->Update(0.0f);
        EXPECT_EQ(hero->GetExclMarkShown(), c.caught) << c.what;
        EXPECT_EQ(light->GetEnabled(), !c.caught) << c.what;
        EXPECT_EQ(light->GetRender(), !c.caught) << c.what;
        EXPECT_EQ(enemy->GetIsAIActive(), c.caught) << c.what;
        EXPECT_EQ(enemy->GetRender(), c.caught) << c.what;
        // Each row clears up after itself. A hero left over from the first row would stand within
        // reach of the next light and trip it whatever that row expects.
        app.DeleteAllPlayers();
        light->DeleteThisGameAsset();
        app.GetGameAssetManager()->CleanUp();
    }
}

TEST_F(BrSpotLightTest, LightWithoutEnemiesNeverTripsAndTwoHeroesCaughtTogetherBothGetTheMark)
{
    BrSpotLight* light = AddLight(NoxVector3D(0.0f, 50.0f, 0.0f));
    BrPlayer* first = AddHero(-20, 50, 20, 120);
    BrPlayer* second = AddHero(-60, 30, -30, 90);
    light->Update(0.0f);
    EXPECT_TRUE(light->GetEnabled());
    // The hero stands where he would be caught, so the empty enemy list alone keeps the light from
    // tripping.
    EXPECT_FALSE(first->GetExclMarkShown());

    light->AddEnemy(AddEnemy());
    light->Update(0.0f);
    // One update marks both heroes: the light does not stop at the first one it finds, even though
    // being tripped disables it.
    EXPECT_TRUE(first->GetExclMarkShown());
    EXPECT_TRUE(second->GetExclMarkShown());
    EXPECT_EQ(light->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u);
}

TEST_F(BrSpotLightTest, PatrolStartsAtTheSecondWayPointAndLoops)
{
    BrSpotLight* light = AddLight(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrWayPoint* a = AddWayPoint(NoxVector3D(400.0f, 0.0f, 0.0f));
    BrWayPoint* b = AddWayPoint(NoxVector3D(-400.0f, 0.0f, 0.0f));
    light->AddWayPoint(a);
    light->AddWayPoint(a);
    light->AddWayPoint(b);
    // Adding the same way point twice leaves one entry, unlike the enemy list, which accepts
    // duplicates.
    ASSERT_EQ(light->GetWayPointCount(), 2u);
    EXPECT_EQ(light->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 1u);
    // The light's centroid is aimed at the way point's: a's at (340, -125), the light's at (0, -50).
    light->Update(0.0f);
    NoxVector3D target = light->GetArriveBehavior()->GetTarget();
    // The target is the way point's centroid less the light's own centroid offset of (0, -50): 340
    // - 0 = 340 and -125 + 50 = -75. Aiming at the way point's position instead would leave the
    // two centroids apart.
    EXPECT_FLOAT_EQ(target.GetX(), 340.0f);
    EXPECT_FLOAT_EQ(target.GetY(), -75.0f);
    // Still at rest after that first update, so the index has moved on at once: the patrol heads for b.
    EXPECT_EQ(light->GetCurrentWayPoint(), 1u);
    light->Update(0.0f);
    target = light->GetArriveBehavior()->GetTarget();
    // The way point's centroid lies 60 left of its position, so b at -400 gives -460.
    EXPECT_FLOAT_EQ(target.GetX(), -460.0f);
    EXPECT_EQ(light->GetCurrentWayPoint(), 0u) << "the path loops";
    // Given time, the light travels towards its target.
    app.Run(1.0f);
    EXPECT_NE(light->GetPosition().GetX(), 0.0f);
}

TEST_F(BrSpotLightTest, WayPointListKeepsItsIndexInsideThePath)
{
    BrSpotLight* light = AddLight(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrWayPoint* a = AddWayPoint(NoxVector3D(100.0f, 0.0f, 0.0f));
    BrWayPoint* b = AddWayPoint(NoxVector3D(200.0f, 0.0f, 0.0f));
    light->AddWayPoint(a);
    light->AddWayPoint(b);
    light->Update(0.0f);
    // The light has not moved yet, so one update is enough to carry the index to 1, the entry
    // removed next.
    ASSERT_EQ(light->GetCurrentWayPoint(), 1u);
    light->RemoveWayPoint(b);
    // The path now has one entry, and an index of 1 would point past its end, so it returns to 0.
    EXPECT_EQ(light->GetCurrentWayPoint(), 0u);
    EXPECT_TRUE(b->GetIsVisibleInGame()) << "released";
    light->Update(0.0f);
    light->RemoveAllWayPoints();
    EXPECT_EQ(light->GetWayPointCount(), 0u);
    // The arrive behaviour goes with the last way point; otherwise the light would keep steering
    // towards a target that is no longer on its path.
    EXPECT_EQ(light->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u);
    EXPECT_THROW(light->GetWayPoint(0), NoxArrayException);
    EXPECT_THROW(light->SetWayPoint(0, a), NoxArrayException);
}

TEST_F(BrSpotLightTest, DeletedWayPointsAndLampEndLeaveNothingBehind)
{
    BrSpotLight* light = AddLight(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrWayPoint* a = AddWayPoint(NoxVector3D(100.0f, 0.0f, 0.0f));
    BrWayPoint* b = AddWayPoint(NoxVector3D(200.0f, 0.0f, 0.0f));
    BrSpotLightOrigin* origin = AddOrigin(NoxVector3D(-300.0f, 400.0f, 0.0f));
    // The link is set from both sides, because the light and its lamp end each keep a reference to
    // the other.
    light->SetOrigin(origin);
    origin->SetSpotLight(light);
    light->AddWayPoint(a);
    light->AddWayPoint(b);
    app.Run(0.1f);
    EXPECT_EQ(light->GetBeam()->GetMesh()->GetVertexCount(), 4u);
    NoxVector3D const lamp = light->GetBeam()->GetMesh()->GetVertex(0)->GetPosition();
    // The beam's vertices are relative to the light. The patrol has been running, so the light's
    // current x is subtracted rather than the 0 it started from.
    EXPECT_FLOAT_EQ(lamp.GetX(), -300.0f - light->GetPosition().GetX());

    b->DeleteThisGameAsset();
    origin->DeleteThisGameAsset();
    app.Run(0.2f);
    // The light drops its reference when the lamp end is deleted, and the beam's mesh is then
    // emptied instead of keeping its last shape.
    EXPECT_EQ(light->GetOrigin(), nullptr);
    EXPECT_EQ(light->GetBeam()->GetMesh()->GetVertexCount(), 0u) << "no lamp end, no beam";
    app.Run(0.1f);
    ASSERT_EQ(light->GetWayPointCount(), 1u);
    EXPECT_EQ(light->GetWayPoint(0), a);
    EXPECT_EQ(light->GetCurrentWayPoint(), 0u);

    a->DeleteThisGameAsset();
    app.Run(0.2f);
    // Deleting the last way point has the same effect as removing it by hand: the path is empty
    // and the behaviour is gone.
    EXPECT_EQ(light->GetWayPointCount(), 0u);
    EXPECT_EQ(light->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u);
}

TEST_F(BrSpotLightTest, DeletedLightLeavesItsLampEndWithoutLight)
{
    BrSpotLight* light = AddLight(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrSpotLightOrigin* origin = AddOrigin(NoxVector3D(0.0f, 300.0f, 0.0f));
    light->SetOrigin(origin);
    origin->SetSpotLight(light);
    light->DeleteThisGameAsset();
    app.Run(0.1f);
    // The other direction of the link: without this reset the lamp end would be left pointing at a
    // deleted light.
    EXPECT_EQ(origin->GetSpotLight(), nullptr);
}

TEST_F(BrSpotLightTest, EnemiesMayBeListedTwiceAndAreReleasedWhenNothingHoldsThem)
{
    BrSpotLight* light = AddLight(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrEnemy* enemy = AddEnemy();
    enemy->SetIsVisibleInGame(false);
    light->AddEnemy(enemy);
    light->AddEnemy(enemy);
    // Being listed keeps the enemy's AI off until a hero is caught.
    EXPECT_FALSE(enemy->GetIsAIActive());
    EXPECT_EQ(light->GetEnemyCount(), 2u);
    light->RemoveEnemy(enemy);
    EXPECT_EQ(light->GetEnemyCount(), 1u);
    // The enemy is made visible again only when its last entry goes, so the first of two removals
    // leaves it hidden.
    EXPECT_FALSE(enemy->GetIsVisibleInGame()) << "the other entry still holds it";
    light->RemoveEnemy(enemy);
    EXPECT_TRUE(enemy->GetIsVisibleInGame());

    BrEnemy* stranger = AddEnemy();
    stranger->SetIsEnabledInGame(false);
    light->RemoveEnemy(stranger);
    EXPECT_TRUE(stranger->GetIsEnabledInGame()) << "released although the light never listed it";
    EXPECT_THROW(light->GetEnemy(0), NoxArrayException);
    EXPECT_THROW(light->SetEnemy(0, enemy), NoxArrayException);

    // A listed enemy that is deleted leaves the list as it goes; a catch afterwards wakes only the living.
    light->AddEnemy(stranger);
    // Deleted while still listed and without a call to RemoveEnemy, so the entry has to be dropped
    // by the deletion itself; a later catch would otherwise reach for an enemy that is gone.
    stranger->DeleteThisGameAsset();
    app.Run(0.1f);
    EXPECT_EQ(light->GetEnemyCount(), 0u);
    light->AddEnemy(enemy);
    // Raises the segment from y -50 to y 0. At the old height the hero's lower edge at 50 would be
    // exactly 100 above it, which is not caught.
    light->SetPosition(NoxVector3D(0.0f, 50.0f, 0.0f));
    BrPlayer* hero = AddHero(-20, 50, 20, 120);
    light->Update(0.0f);
    EXPECT_TRUE(hero->GetExclMarkShown());
}
