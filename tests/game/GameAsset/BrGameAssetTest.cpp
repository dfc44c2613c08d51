/*
 * Exercises the behaviour that game assets share: creation from a descriptor, identifiers,
 * scrolling, shaking, the ground polygon, light tints, hit effects and deletion. The fixture owns
 * a test application, and assets are created through it so that its managers know them. Most tests
 * set a state, drive it with Update, SetPosition or Render, and compare the result with numbers
 * worked out by hand. Deletion takes two steps: the asset is asked to delete itself, then the
 * asset manager's CleanUp removes it.
 */
#include "BrGameAsset.h"

#include "../Application/BrTestApplication.h"
#include "../Hud/BrFxProbe.h"
#include "BrCollisionZone.h"
#include "BrGameAssetDesc.h"
#include "BrNames.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxInputManager.h"
#include "NoxMesh.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Mouse listening is switched off so that these objects do not add themselves to the input
// manager; the listener test turns it on for itself.
BrGameAssetDesc ObjectBaseDesc(NoxVector3D const& position = NoxVector3D())
{
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Position = position;
    return desc;
}

// An object that strikes from a given offset and may hold other objects back, as characters and level
// scripts do.
class StrikingHolder : public BrGameAsset
{
public:
    NoxVector2D GetStrikePosition(int hit) const override
    {
        lastHit = hit;
        return strike;
    }
    bool IsHoldingGameAsset(int id) const override { return id == held; }

    NoxVector2D strike;
    int held = 0;
    // Mutable because GetStrikePosition is const yet has to record the hit it was asked for; -1
    // means it was not asked.
    mutable int lastHit = -1;
};

class BrGameAssetBase : public ::testing::Test
{
protected:
    BrGameAsset* Make(NoxVector3D const& position = NoxVector3D())
    {
        BrGameAssetDesc desc = ObjectBaseDesc(position);
        return app.Create<BrGameAsset>(desc);
    }

    BrTestApplication app;
};
} // namespace

TEST_F(BrGameAssetBase, CreationTakesTheDescriptorAndMakesAnEmptyGroundPolygon)
{
    // Set before the object is made, because the object is expected to have this direction from
    // its creation on.
    app.SetScrollingDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    app.Update(0.1f);
    BrGameAssetDesc desc = ObjectBaseDesc();
    desc.m_Depth = 3.0f;
    desc.m_IsScrolling = true;
    desc.m_HScrollingSpeedCoef = 0.5f;
    desc.m_VScrollingSpeedCoef = 0.25f;
    desc.m_CollisionBlock = false;
    desc.m_IsScriptPuppet = true;
    BrGameAsset* object = app.Create<BrGameAsset>(desc);
    EXPECT_EQ(object->GetDepth(), 3.0f);
    EXPECT_TRUE(object->GetIsScrolling());
    EXPECT_EQ(object->GetHScrollingSpeedCoef(), 0.5f);
    EXPECT_EQ(object->GetVScrollingSpeedCoef(), 0.25f);
    EXPECT_FALSE(object->GetCollisionBlock());
    // A puppet made so keeps the application's direction until told it is one.
    EXPECT_TRUE(object->GetIsScriptPuppet());
    EXPECT_TRUE(object->GetScrollingDirection() == NoxVector3D(-1.0f, 0.0f, 0.0f));
    object->SetIsScriptPuppet(true);
    EXPECT_TRUE(object->GetScrollingDirection() == NoxVector3D(0.0f, 0.0f, 0.0f));
    object->SetIsScriptPuppet(false);
    EXPECT_TRUE(object->GetScrollingDirection() == NoxVector3D(-1.0f, 0.0f, 0.0f));
    ASSERT_NE(object->GetPerspectiveCollisionZone(), nullptr);
    EXPECT_EQ(object->GetPerspectiveCollisionZone()->GetPointCount(), 0u);
    EXPECT_TRUE(object->GetIsVisibleInGame());
    EXPECT_TRUE(object->GetIsEnabledInGame());
    EXPECT_EQ(object->GetGroundOffset(), 0.0f);
    EXPECT_EQ(object->GetScoreValue(), 0);
}

TEST_F(BrGameAssetBase, IdentifiersFollowTheManagersRules)
{
    BrGameAsset* first = Make();
    BrGameAsset* second = Make();
    EXPECT_EQ(second->GetID(), first->GetID() + 1);
    BrGameAssetDesc desc = ObjectBaseDesc();
    desc.m_ID = 500;
    EXPECT_EQ(app.Create<BrGameAsset>(desc)->GetID(), 500);
    // The counter moves past the given identifier (the manager's rule: last identifier plus one).
    int const next = Make()->GetID();
    EXPECT_GT(next, 500);
    try
    {
        // The descriptor still holds 500, which is now taken, so creation has to throw. FAIL
        // leaves the test at once if it does not.
        app.Create<BrGameAsset>(desc);
        FAIL() << "no exception";
    }
    catch (NoxException const& e)
    {
        EXPECT_EQ(std::string(e.GetMessage()),
                  "You tried to create a game asset with an ID that already exists");
    }
    // A new identifier asked for ignores the descriptor's.
    BrGameAsset* forced =
        app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, true);
    // The refused creation came after next was read, so next + 1 also shows that it used up no
    // identifier.
    EXPECT_EQ(forced->GetID(), next + 1);
}

TEST_F(BrGameAssetBase, ScrollingMovesByTheBaseSpeedAndTheCoefficients)
{
    struct Case
    {
        NoxVector3D direction;
        float h, v;
        NoxVector3D step; // over 0.1 s at the default base speed of 300
    };
    // The step is direction times base speed times time times the coefficient of that axis: 300 *
    // 0.1 * 0.5 = 15 for the second case and 300 * 0.1 * 0.25 = 7.5 for the third.
    Case const cases[] = {
        {{-1, 0, 0}, 1.0f, 1.0f, {-30, 0, 0}},
        {{1, 0, 0}, 0.5f, 1.0f, {15, 0, 0}},
        {{0, 1, 0}, 1.0f, 0.25f, {0, 7.5f, 0}},
        {{-1, 0, 0}, 0.0f, 0.0f, {0, 0, 0}},
    };
    for (Case const& c : cases)
    {
        BrGameAsset* object = Make(NoxVector3D(100.0f, 50.0f, 2.0f));
        object->SetHScrollingSpeedCoef(c.h);
        object->SetVScrollingSpeedCoef(c.v);
        object->SetScrollingDirection(c.direction);
        object->SetIsScrolling(true);
        object->Update(0.1f);
        NoxVector3D const moved = object->GetPosition() - NoxVector3D(100.0f, 50.0f, 2.0f);
        EXPECT_NEAR(moved.GetX(), c.step.GetX(), 1e-4f);
        EXPECT_NEAR(moved.GetY(), c.step.GetY(), 1e-4f);
        EXPECT_EQ(moved.GetZ(), 0.0f);
        // With scrolling off a further update adds nothing, so the object stays where the first
        // step left it.
        object->SetIsScrolling(false);
        object->Update(0.1f);
        EXPECT_NEAR(object->GetPosition().GetX(), 100.0f + c.step.GetX(), 1e-4f);
    }
}

TEST_F(BrGameAssetBase, AWorldObjectWithoutCoefficientsStandsStillWhileTheWorldScrolls)
{
    BrGameAsset* still = Make(NoxVector3D(10.0f, 0.0f, 0.0f));
    BrGameAsset* moving = Make(NoxVector3D(10.0f, 0.0f, 0.0f));
    // The other object keeps the coefficients it was created with, which is the only difference
    // between the two. The horizontal one is enough here, as the world scrolls along x.
    moving->SetHScrollingSpeedCoef(1.0f);
    app.AddWorldChild(still);
    app.AddWorldChild(moving);
    app.SetScrollingDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    app.SetIsScrolling(true);
    for (int frame = 0; frame < 5; ++frame)
        app.Update(0.1f);
    EXPECT_EQ(still->GetPosition().GetX(), 10.0f);
    // The first frame only passes the decision on: four frames of 0.1 s move.
    EXPECT_NEAR(moving->GetPosition().GetX(), 10.0f - 4 * 30.0f, 1e-3f);
}

TEST_F(BrGameAssetBase, ShakeSwingsAroundTheRestPositionAndEndsThere)
{
    for (float step : {0.1f, 1.0f / 60.0f, 0.033f})
    {
        BrGameAsset* object = Make(NoxVector3D(100.0f, 20.0f, 0.0f));
        object->Shake(0.5f);
        EXPECT_EQ(object->GetPosition().GetX(), 100.0f);
        bool moved = false;
        // Runs 0.2 s past the end of the shake, so the last check sees the object after it has
        // been put back.
        for (float t = 0.0f; t < 0.7f; t += step)
        {
            object->Update(step);
            float const offset = object->GetPosition().GetX() - 100.0f;
            EXPECT_LE(std::fabs(offset), 4.0f + 1e-4f) << step;
            moved = moved || std::fabs(offset) > 0.5f;
            EXPECT_EQ(object->GetPosition().GetY(), 20.0f);
        }
        // Steps of 0.1 s sample the swing where it crosses zero (its period is 0.2 s).
        EXPECT_EQ(moved, step != 0.1f) << step;
        EXPECT_EQ(object->GetPosition().GetX(), 100.0f) << step;
    }
}

TEST_F(BrGameAssetBase, ANewShakeRestartsFromRestAndNoneTakesTheSwingBack)
{
    BrGameAsset* object = Make(NoxVector3D(-40.0f, 0.0f, 0.0f));
    object->Shake(0.5f);
    object->Update(0.03f);
    ASSERT_NE(object->GetPosition().GetX(), -40.0f);
    // Called while the object is displaced. It has to return to -40 first, or the displaced place
    // would become the new rest position and repeated shakes would make the object drift.
    object->Shake(0.5f);
    EXPECT_EQ(object->GetPosition().GetX(), -40.0f);
    object->Update(0.03f);
    ASSERT_NE(object->GetPosition().GetX(), -40.0f);
    // A duration of zero ends the running shake: the object goes back to rest at once and later
    // updates leave it there.
    object->Shake(0.0f);
    EXPECT_EQ(object->GetPosition().GetX(), -40.0f);
    object->Update(0.03f);
    EXPECT_EQ(object->GetPosition().GetX(), -40.0f);
}

TEST_F(BrGameAssetBase, GroundPolygonFollowsTheObjectButNotItsHeight)
{
    BrGameAsset* object = Make(NoxVector3D(200.0f, -100.0f, 0.0f));
    BrCollisionZone* zone = object->GetPerspectiveCollisionZone();
    // Points are given relative to the object. These four are symmetric about it, so the centroid
    // falls on the object's own position. The flag is true only with the last point.
    zone->AddPoint(NoxVector2D(-10.0f, -5.0f), false);
    zone->AddPoint(NoxVector2D(10.0f, -5.0f), false);
    zone->AddPoint(NoxVector2D(10.0f, 5.0f), false);
    zone->AddPoint(NoxVector2D(-10.0f, 5.0f), true);
    EXPECT_TRUE(zone->GetCentroid() == NoxVector2D(200.0f, -100.0f));

    // Lifted by 100 in one frame: the polygon stays on the ground.
    object->SetGroundOffset(100.0f);
    // The polygon's y is the object's y less the ground offset: 0 - 100 = -100, the same as before
    // the lift.
    object->SetPosition(NoxVector3D(200.0f, 0.0f, 0.0f));
    EXPECT_TRUE(zone->GetCentroid() == NoxVector2D(200.0f, -100.0f));

    // The offset alone moves nothing until the next refresh.
    object->SetGroundOffset(0.0f);
    EXPECT_TRUE(zone->GetCentroid() == NoxVector2D(200.0f, -100.0f));
    // This move brings the refresh, and with an offset of zero the polygon now lies at the
    // object's own height.
    object->SetPosition(NoxVector3D(210.0f, 0.0f, 0.0f));
    EXPECT_TRUE(zone->GetCentroid() == NoxVector2D(210.0f, 0.0f));

    // Scale turns and scales the points about the object.
    object->SetScale(NoxVector3D(2.0f, 2.0f, 1.0f));
    // The first point is (-10, -5); doubled it is (-20, -10), and added to the object at (210, 0)
    // it gives (190, -10).
    EXPECT_TRUE(zone->GetPoint(0) == NoxVector2D(190.0f, -10.0f));
    // Scaled flat and back: nothing is lost.
    object->SetScale(NoxVector3D(0.0f, 0.0f, 1.0f));
    // The points have to be worked out from the unscaled ones each time: from points already
    // flattened to zero no scale could bring back (-10, -5).
    object->SetScale(NoxVector3D(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(zone->GetPoint(0) == NoxVector2D(200.0f, -5.0f));

    // A child follows its parent.
    BrGameAsset* child = Make(NoxVector3D(5.0f, 0.0f, 0.0f));
    child->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(0.0f, 0.0f), true);
    object->AddChild(child);
    // The child's own x of 5 is added to the parent's 210.
    EXPECT_TRUE(child->GetPerspectiveCollisionZone()->GetCentroid() == NoxVector2D(215.0f, 0.0f));
}

TEST_F(BrGameAssetBase, RelativeMeasuresNeedPointsOnBothSides)
{
    BrGameAsset* a = Make(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrGameAsset* b = Make(NoxVector3D(30.0f, 10.0f, 0.0f));
    // With no points on either side the measures are zero vectors, which must not be read as the
    // objects touching; IsColliding answers false as well.
    EXPECT_TRUE(a->ComputeAxisDistance(b) == NoxVector2D(0.0f, 0.0f));
    EXPECT_TRUE(a->ComputeRelativePerspectivePosition(b) == NoxVector2D(0.0f, 0.0f));
    NoxVector3D push(1.0f, 1.0f, 1.0f);
    EXPECT_FALSE(a->IsColliding(b, push));
    for (BrGameAsset* object : {a, b})
    {
        object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(-5.0f, -5.0f), false);
        object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(5.0f, -5.0f), false);
        object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(5.0f, 5.0f), false);
        object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(-5.0f, 5.0f), true);
    }
    // Along x the squares span -5 to 5 and 25 to 35, a gap of 20. Along y they span -5 to 5 and 5
    // to 15, so they just meet and the gap is 0.
    EXPECT_TRUE(a->ComputeAxisDistance(b) == NoxVector2D(20.0f, 0.0f));
    // The result is this object's place less the other's, so it is negative when the other lies
    // further along an axis.
    EXPECT_TRUE(a->ComputeRelativePerspectivePosition(b) == NoxVector2D(-30.0f, -10.0f));
    EXPECT_FALSE(a->IsColliding(b, push));
    // The second square now spans 3 to 13 in x and overlaps the first by 2, while in y they
    // overlap by the full 10. The push takes the shorter way out, 2 along x.
    b->SetPosition(NoxVector3D(8.0f, 0.0f, 0.0f));
    ASSERT_TRUE(a->IsColliding(b, push));
    EXPECT_NEAR(push.GetX(), 2.0f, 1e-5f);
}

TEST_F(BrGameAssetBase, ResetAppliesTheInGameFlagsToTheChildren)
{
    BrGameAsset* object = Make();
    BrGameAsset* child = Make();
    object->AddChild(child);
    object->SetIsVisibleInGame(false);
    object->SetIsEnabledInGame(true);
    // Turns enabled off although the in-game flag is on, so finding it on afterwards shows that
    // Reset applied the flag and did not just leave the state alone.
    object->SetRenderAndEnabled(false);
    object->Reset();
    EXPECT_FALSE(object->GetRender());
    EXPECT_FALSE(child->GetRender());
    EXPECT_TRUE(object->GetEnabled());
    EXPECT_TRUE(child->GetEnabled());
}

TEST_F(BrGameAssetBase, HitMessagesAreTheTwentyThreeNamesExactly)
{
    char const* const names[] = {"Hit1",
                                 "Hit2",
                                 "Hit3",
                                 "Hit4",
                                 "HitJump",
                                 "HitVespa",
                                 "HitSpecialSoft",
                                 "HitZeridoSpecialHard",
                                 "HitRazadSpecialHard",
                                 "HitDoziSpecialHard",
                                 "HitSpecialCollab",
                                 "HitBack",
                                 "HitTaser",
                                 "HitRiotCharge",
                                 "HitObstacleFall",
                                 "HitHelico",
                                 "HitZEVCombo",
                                 "HitZEVEndCombo",
                                 "HitZEVPower",
                                 "HitFall",
                                 "HitMissile",
                                 "HitSniper",
                                 "GrabComboHit"};
    for (char const* name : names)
        EXPECT_TRUE(BrGameAsset::IsHitMessage(name)) << name;
    // Near misses: another case, a trailing space, a changed last letter and the empty string. The
    // match has to be exact and over the whole name.
    for (char const* name : {"hit1", "Hit5", "KO", "", "Hit1 ", "Free", "HitZEVCombe"})
        EXPECT_FALSE(BrGameAsset::IsHitMessage(name)) << name;
}

TEST_F(BrGameAssetBase, RegisterGathersChildrenOfATypeWithinCapacity)
{
    NoxGameAsset* root = app.GetWorldRoot();
    for (char const* type : {"Lamp", "Tree", "Lamp", "Lamp"})
    {
        BrGameAsset* object = Make();
        object->SetType(type);
        root->AddChild(object);
    }
    BrGameAsset* found[4] = {};
    // Starts at a value no call here would give, so a count that is left unwritten shows up.
    unsigned int count = 99;
    EXPECT_TRUE(BrGameAsset::Register(root, "Lamp", found, 3, count));
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(found[2]->GetType(), NoxUnicode("Lamp"));
    // Three lamps do not fit in two places: the array is filled as far as it goes, count tells how
    // many were stored, and false reports that some were left out.
    EXPECT_FALSE(BrGameAsset::Register(root, "Lamp", found, 2, count));
    EXPECT_EQ(count, 2u);
    // Finding nothing is still a success; false is kept for too little room and for unusable
    // arguments.
    EXPECT_TRUE(BrGameAsset::Register(root, "Nothing", found, 2, count));
    EXPECT_EQ(count, 0u);
    count = 5;
    // A missing root fails and also clears count, so a caller that ignores the result does not go
    // on with an old number.
    EXPECT_FALSE(BrGameAsset::Register(nullptr, "Lamp", found, 3, count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(BrGameAsset::Register(root, "", found, 3, count));
    EXPECT_FALSE(BrGameAsset::Register(root, nullptr, found, 3, count));
    EXPECT_FALSE(BrGameAsset::Register(root, "Lamp", nullptr, 3, count));
    EXPECT_FALSE(BrGameAsset::Register(root, "Lamp", found, 0, count));
}

TEST_F(BrGameAssetBase, LightsTintOnceEachAndUnlistedOnesChangeNothing)
{
    BrGameAsset* object = Make();
    auto* material = dynamic_cast<NoxColoredTextureMaterial*>(object->GetMesh()->GetMaterial());
    ASSERT_NE(material, nullptr);
    // Black differs from the tint in red, green and blue, so both the tinting and the return to
    // the earlier colour can be seen.
    material->SetColor(NoxColor(0.0f, 0.0f, 0.0f, 1.0f));
    int a = 0, b = 0; // stand for two lights; only their addresses are used
    auto* lightA = reinterpret_cast<BrSpotLight*>(&a);
    auto* lightB = reinterpret_cast<BrSpotLight*>(&b);
    object->AddLight(lightA);
    // Adding the same light again is ignored, which is why a single RemoveLight below is enough to
    // bring the colour back.
    object->AddLight(lightA);
    EXPECT_EQ(object->GetLightCount(), 1u);
    EXPECT_FLOAT_EQ(material->GetColor().GetRed(), 1.0f);
    EXPECT_FLOAT_EQ(material->GetColor().GetBlue(), 0.2f);
    // This light was never added, so the tint of the other one has to stay.
    object->RemoveLight(lightB);
    EXPECT_FLOAT_EQ(material->GetColor().GetGreen(), 1.0f);
    object->RemoveLight(lightA);
    EXPECT_EQ(object->GetLightCount(), 0u);
    EXPECT_FLOAT_EQ(material->GetColor().GetGreen(), 0.0f);
    object->AddLight(lightA);
    object->RemoveAllLights();
    EXPECT_EQ(object->GetLightCount(), 0u);
    // Unlike RemoveLight, which brought back black, RemoveAllLights leaves red at 1 after emptying
    // the list.
    EXPECT_FLOAT_EQ(material->GetColor().GetRed(), 1.0f);
}

TEST_F(BrGameAssetBase, FreezeStopsTheAnimationOnAFrameWithinRange)
{
    BrGameAsset* object = Make();
    // There is no animation yet, so there is no frame to freeze on and the call answers false.
    EXPECT_FALSE(object->FreezeAnimOnFrame(0));
    NoxSpriteAnimation animation;
    animation.Create("Still", 0.1f, true);
    for (int i = 0; i < 3; ++i)
        animation.AddFrame(new NoxSpriteAnimationFrame());
    NoxSpriteAnimationPlayer* player = object->GetSpriteAnimationPlayer();
    player->SetSpriteAnimation(&animation, false, false);
    player->SetIsPlaying(true);
    EXPECT_TRUE(object->FreezeAnimOnFrame(2));
    EXPECT_FALSE(player->GetIsPlaying());
    EXPECT_EQ(player->GetCurrentFrameIndex(), 2u);
    player->SetIsPlaying(true);
    // Three frames have the indices 0 to 2. An index of 3 is refused, but the animation is stopped
    // all the same, so false does not mean that nothing changed.
    EXPECT_FALSE(object->FreezeAnimOnFrame(3));
    EXPECT_FALSE(player->GetIsPlaying());
    // The animation is a local and ends before the application that owns the player, so it is
    // taken away from the player first.
    player->SetSpriteAnimation(nullptr, false, false);
}

TEST_F(BrGameAssetBase, TriggeredWhileSomeHolderListsTheObject)
{
    BrGameAsset* object = Make();
    EXPECT_FALSE(object->IsTriggered());
    BrGameAssetDesc desc = ObjectBaseDesc();
    auto* holder = app.Create<StrikingHolder>(desc);
    // A holder that exists but does not name this object's identifier does not trigger it.
    EXPECT_FALSE(object->IsTriggered());
    holder->held = object->GetID();
    EXPECT_TRUE(object->IsTriggered());
    ASSERT_TRUE(holder->DeleteThisGameAsset());
    // The holder is gone after this and its pointer must not be used again. The object's answer
    // falls back to false because it depends on the holders that still exist.
    app.GetGameAssetManager()->CleanUp();
    EXPECT_FALSE(object->IsTriggered());
}

TEST_F(BrGameAssetBase, HitImpactSitsOnTheStruckObjectAtTheHeightOfTheBlow)
{
    BrGameAsset* struck = Make(NoxVector3D(50.0f, 10.0f, 0.0f));
    struck->SetDimension(NoxVector2D(40.0f, 60.0f));
    BrGameAssetDesc desc = ObjectBaseDesc(NoxVector3D(0.0f, 0.0f, 3.0f));
    auto* attacker = app.Create<StrikingHolder>(desc);
    attacker->strike = NoxVector2D(30.0f, 45.0f);
    struck->PlayHitImpact(attacker, 6);
    BrFxGenerator* fx = app.GetFxGenerator();
    ASSERT_EQ(fx->GetUsedFxCount(), 1u);
    EXPECT_EQ(attacker->lastHit, 6);
    BrGameAsset* impact = BrFxProbe::LastEffect(fx);
    ASSERT_NE(impact, nullptr);
    // x is the struck object's 50, untouched by the strike's own x of 30. y is the struck object's
    // 10 plus the strike's 45, and the depth of 3 comes from the attacker.
    EXPECT_TRUE(impact->GetPosition() == NoxVector3D(50.0f, 55.0f, 3.0f));
    EXPECT_FLOAT_EQ(impact->GetGroundOffset(), 30.0f + 45.0f);
    // Without an attacker there is no strike position to ask for, and the number of effects in use
    // stays at one.
    struck->PlayHitImpact(nullptr, 0);
    EXPECT_EQ(fx->GetUsedFxCount(), 1u);
}

TEST_F(BrGameAssetBase, SoundShortcutsReportAMissingSoundPlayer)
{
    BrGameAsset* object = Make();
    // The plain test application has no sound player, and each shortcut reports that by returning
    // false.
    EXPECT_FALSE(object->PlayBrSound("Gen_Saut.wav"));
    EXPECT_FALSE(object->QueueBrSound("Gen_Saut.wav", "Gen_ChuteSol.wav"));
    EXPECT_FALSE(object->StopBrSound("Gen_Saut.wav"));
    EXPECT_FALSE(object->IsBrSoundPlaying("Gen_Saut.wav"));
    EXPECT_FALSE(object->StopAllBrSounds());
    BrGameAsset* objects[] = {object};
    BrGameAsset::PlaySoundIfOnScreen(objects, 1, "Gen_Saut.wav"); // no sound manager: nothing happens
}

TEST_F(BrGameAssetBase, ADeletedMouseListenerLeavesTheInputManager)
{
    NoxInputManager* input = app.GetInputManager();
    unsigned int const before = input->GetListnerCount();
    BrGameAssetDesc desc = ObjectBaseDesc();
    desc.m_Mouse = true;
    BrGameAsset* object = app.Create<BrGameAsset>(desc);
    app.AddWorldChild(object);
    // The count is compared with the one taken before, since the application may have listeners of
    // its own.
    EXPECT_EQ(input->GetListnerCount(), before + 1);
    ASSERT_TRUE(object->DeleteThisGameAsset());
    app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(input->GetListnerCount(), before);
    // Moving the mouse and then updating would deliver an event to the object if the input manager
    // still listed it.
    app.mouse->MoveTo(10.0f, 10.0f);
    app.Update(0.1f); // no event reaches the deleted object
}

TEST_F(BrGameAssetBase, TheOutlineIsDrawnAfterTheObjectOnlyWhenAsked)
{
    auto* renderer = static_cast<NoxNullRenderer*>(app.GetRenderer());
    BrGameAsset* object = Make();
    object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(0.0f, 0.0f), false);
    object->GetPerspectiveCollisionZone()->AddPoint(NoxVector2D(5.0f, 0.0f), true);
    object->Render();
    // The renderer's count keeps growing, so only differences are used. The second render gives
    // the cost of one plain picture; the third adds that cost again plus one vertex for each of
    // the outline's two points.
    unsigned int const vertices = renderer->GetVertexCount();
    object->Render();
    unsigned int const perRender = renderer->GetVertexCount() - vertices;
    object->SetRenderPerspectiveCollisionZone(true);
    EXPECT_TRUE(object->GetRenderPerspectiveCollisionZone());
    object->Render();
    EXPECT_EQ(renderer->GetVertexCount() - vertices, 2 * perRender + 2);
}
