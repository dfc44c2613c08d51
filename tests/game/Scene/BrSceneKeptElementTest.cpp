#include "BrSceneKeptElement.h"

#include "BrCollisionZone.h"
#include "BrGameAssetDesc.h"
#include "BrPlayer.h"
#include "BrSceneTestDocument.h"
#include "BrScrollBlocker.h"
#include "BrWorldGrid.h"
#include "NoxCamera.h"
#include "NoxGameAssetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace BrSceneTestDocument;

namespace
{
// Decorations, kept enemies and a kept trigger, a blocker waiting for the first enemy, and
// enough objects that the world grid indexes them by extent rather than offering every child.
std::string KeptPlayScene()
{
    std::string objects;
    objects += Element("ScrollBlocker", Common(1, "RightScrollBlocker", 600, 0) + List("Enemies", {2}));
    objects += Element("Enemy", Common(2, "FratBoy", 40, -200, 0, 0, 0.75f) + List("ToSpawnOnDeath", {3}) +
                                    Leaf("Weapon", "0"));
    objects +=
        Element("Enemy", Common(3, "AgentSecu", 20, -210) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
    objects += Element("Trigger", Common(4, "EnemyTriggerSpawn", 10, -180, 0, 0, 120) +
                                      Leaf("CustomValue", "0") + List("Enemies", {2, 3}));
    for (int i = 0; i < 60; ++i)
    {
        int const id = 10 + i;
        float const x = -1500.0f + 50.0f * i;
        if (i % 3 == 0)
            objects += Element("Decoration", Common(id, "L1_Sky", x, -100, -2));
        else
            objects += Element("Enemy", Common(id, "FratBoy", x, -200) + List("ToSpawnOnDeath", {}) +
                                            Leaf("Weapon", "0"));
    }
    return Scene(objects);
}

// The scene test application with the two cameras that drawing the world and the HUD use.
class BrKeptSceneApp : public BrSceneTestApp
{
public:
    BrKeptSceneApp()
    {
        m_pWorldCamera = new NoxCamera(this, NoxVector3D(0.0f, 0.0f, 870.0f));
        m_pWorldCamera->SetPerspective(45.0f, 1280, 720, 1.0f, 2000000.0f);
        m_pHUDCamera = new NoxCamera(this, NoxVector3D(0.0f, 0.0f, 870.0f));
    }
};

// The objects of a saved scene: the start moves with the scrolling of play.
std::string KeptObjectsText(std::string const& text)
{
    std::string::size_type const limits = text.find("</YLimits>");
    return limits == std::string::npos ? std::string() : text.substr(limits);
}

BrSceneKeptElement* KeptChild(BrSceneTestApp& app, unsigned int index)
{
    return dynamic_cast<BrSceneKeptElement*>(app.GetWorldRoot()->GetChild(index));
}
} // namespace

// A kept element is never drawn nor in play: it goes without quad, sprite player and ground polygon,
// yet stands at the element's place with its depth and type text.
TEST(BrSceneKeptElement, HoldsNoQuadPlayerOrPolygonYetStandsWhereItWasRead)
{
    BrSceneTestApp app;
    app.WriteScene("Light",
                   Scene(Element("Enemy", Common(7, "FratBoy", 300, -150, -2.5f, 0, 0.75f, 0.5f, 0.25f) +
                                              List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0")) +
                         Element("Trigger", Common(8, "DialogTrigger", 600, -200, 0, 0, 100) +
                                                Leaf("CustomValue", "0") + Leaf("DialogID", "L1"))));
    app.GetScene()->Load("Light", false);
    ASSERT_EQ(app.GetWorldRoot()->GetChildCount(), 2u);
    for (unsigned int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        BrSceneKeptElement* kept = KeptChild(app, i);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->GetMesh(), nullptr);
        EXPECT_EQ(kept->GetSpriteAnimationPlayer(), nullptr);
        EXPECT_FALSE(kept->GetMouse()) << "never enabled: it listens to no mouse";
        EXPECT_EQ(kept->GetPerspectiveCollisionZone(), nullptr);
        EXPECT_EQ(kept->GetWidth(), 0.0f);
        EXPECT_EQ(kept->GetHeight(), 0.0f);
        EXPECT_FALSE(kept->GetRender());
        EXPECT_FALSE(kept->GetEnabled());
        EXPECT_FALSE(kept->IsOnScreen());
    }
    BrSceneKeptElement* enemy = KeptChild(app, 0);
    EXPECT_EQ(enemy->GetType(), "FratBoy");
    EXPECT_EQ(enemy->GetPosition(), NoxVector3D(300.0f, -150.0f, 0.0f));
    EXPECT_EQ(enemy->GetScale(), NoxVector3D(0.75f, 0.75f, 0.75f));
    EXPECT_EQ(enemy->GetDepth(), -2.5f);
    EXPECT_EQ(enemy->GetHScrollingSpeedCoef(), 0.5f);
    EXPECT_EQ(enemy->GetVScrollingSpeedCoef(), 0.25f);
    EXPECT_NE(enemy->GetID(), KeptChild(app, 1)->GetID());
}

// Frames of play, drawn with the debug outlines on, over a world where kept elements stand among the
// heroes and are offered by the world grid; the blocker waiting for a kept enemy lets the level go on,
// and the scene saves the same objects before and after.
TEST(BrSceneKeptElement, ASceneWithKeptElementsPlaysDrawsAndSavesUnchanged)
{
    BrKeptSceneApp app;
    app.AddPlayer("Zerido");
    app.AddPlayer("Razad");
    app.WriteScene("KeptPlay", KeptPlayScene());
    app.GetScene()->Load("KeptPlay", false);
    NoxGameAsset* world = app.GetWorldRoot();
    ASSERT_GT(world->GetChildCount(), BrWorldGrid::LINEAR_LIMIT);

    auto* blocker = dynamic_cast<BrScrollBlocker*>(world->GetChild(0));
    BrSceneKeptElement* enemy = KeptChild(app, 1);
    BrSceneKeptElement* trigger = KeptChild(app, 3);
    ASSERT_NE(blocker, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(trigger, nullptr);
    // Links to kept elements name the live objects, and kept elements' own links too.
    ASSERT_EQ(blocker->GetEnemyCount(), 1u);
    EXPECT_EQ(blocker->GetEnemy(0), enemy->GetID());
    NoxXMLElement const* enemies = trigger->GetElement()->GetChild(10);
    ASSERT_EQ(enemies->GetChildCount(), 2u);
    EXPECT_EQ(enemies->GetChild(0)->GetContent().CastToInt(), enemy->GetID());
    EXPECT_EQ(enemies->GetChild(1)->GetContent().CastToInt(), KeptChild(app, 2)->GetID());
    EXPECT_EQ(enemy->GetElement()->GetChild(9)->GetChild(0)->GetContent().CastToInt(),
              KeptChild(app, 2)->GetID());

    // Drawing puts the world in drawing order; the save keeps the file's.
    app.RenderWorld();
    app.GetScene()->Save();
    std::string const saved = KeptObjectsText(app.ReadScene("KeptPlay"));
    ASSERT_FALSE(saved.empty());

    app.SetRenderPerspectiveCollisionZones(true);
    app.RenderDebugGameAssets(true);
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        world->GetChild(i)->SetRenderBoundingBox(true, true);
    for (int frame = 0; frame < 20; ++frame)
    {
        app.Update(0.1f);
        app.RenderWorld();
        app.RenderHUD();
    }
    // The grid offers the kept enemy at its place to a query over it.
    std::vector<NoxGameAsset*> found;
    app.CollectInBand(39.0f, 41.0f, found);
    EXPECT_NE(std::find(found.begin(), found.end(), enemy), found.end());

    EXPECT_TRUE(blocker->GetAllEnemiesDown());
    EXPECT_EQ(enemy->GetMesh(), nullptr);
    EXPECT_EQ(enemy->GetPosition(), NoxVector3D(40.0f, -200.0f, 0.0f));
    app.GetScene()->Save();
    EXPECT_TRUE(KeptObjectsText(app.ReadScene("KeptPlay")) == saved);
}

// The calls any object of the world may receive (the editor showing everything, lights, collisions,
// animation, resizing, the play-state reset) meet a kept element without a quad, player or polygon.
TEST(BrSceneKeptElement, CommonObjectCallsCopeWithoutQuadPlayerOrPolygon)
{
    BrKeptSceneApp app;
    app.WriteScene("Calls", Scene(Element("Enemy", Common(7, "FratBoy", 0, -200) +
                                                       List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"))));
    app.GetScene()->Load("Calls", false);
    BrSceneKeptElement* kept = KeptChild(app, 0);
    ASSERT_NE(kept, nullptr);

    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Position = NoxVector3D(0.0f, -200.0f, 0.0f);
    BrGameAsset* wall = app.Create<BrGameAsset>(desc);
    BrCollisionZone* zone = wall->GetPerspectiveCollisionZone();
    zone->AddPoint(NoxVector2D(-50, -20), false);
    zone->AddPoint(NoxVector2D(50, -20), false);
    zone->AddPoint(NoxVector2D(50, 20), false);
    zone->AddPoint(NoxVector2D(-50, 20), true);
    wall->RefreshPerspectiveCollisionZone();
    app.AddWorldChild(wall);

    kept->SetIsVisibleInGame(true);
    kept->SetIsEnabledInGame(true);
    kept->Reset();
    EXPECT_TRUE(kept->GetRender());
    EXPECT_TRUE(kept->GetEnabled());
    kept->SetRenderBoundingBox(true, true);
    kept->SetRenderPerspectiveCollisionZone(true);
    EXPECT_FALSE(kept->GetRenderPerspectiveCollisionZone());
    kept->PlaySpriteAnimation(NoxUnicode("L1_Sky"), false, false);
    EXPECT_FALSE(kept->FreezeAnimOnFrame(0));
    kept->SetDimension(NoxVector2D(30.0f, 40.0f));
    kept->FitToPerspectiveCollisionZone();
    kept->AddLight(nullptr);
    EXPECT_EQ(kept->GetLightCount(), 1u);
    kept->RemoveLight(nullptr);
    kept->Shake(0.3f);
    kept->SetPosition(NoxVector3D(5.0f, -200.0f, 0.0f));

    NoxVector3D push;
    EXPECT_FALSE(kept->IsColliding(wall, push));
    EXPECT_FALSE(wall->IsColliding(kept, push));
    EXPECT_FALSE(kept->NoxGameAsset::IsColliding(wall, false));
    EXPECT_EQ(kept->ComputeAxisDistance(wall), NoxVector2D(0.0f, 0.0f));
    EXPECT_EQ(wall->ComputeRelativePerspectivePosition(kept), NoxVector2D(0.0f, 0.0f));
    EXPECT_EQ(kept->GetWidth(), 0.0f);
    EXPECT_FALSE(kept->IsOnScreen());

    app.SetRenderPerspectiveCollisionZones(true);
    for (int frame = 0; frame < 5; ++frame)
    {
        app.Update(0.1f);
        app.RenderWorld();
    }
    EXPECT_EQ(kept->GetMesh(), nullptr);
    EXPECT_EQ(kept->GetSpriteAnimationPlayer(), nullptr);
    EXPECT_EQ(kept->GetPerspectiveCollisionZone(), nullptr);
    EXPECT_NEAR(kept->GetPosition().GetX(), 5.0f, 1e-3f);
}
