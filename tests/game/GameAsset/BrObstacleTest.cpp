/*
 * Exercises how obstacles are created from an XML catalogue and how they keep the identifiers
 * listed for a knock-out. The fixture stores the catalogue and registers the animations first; the
 * tests then create props, and creation combines the descriptor with the entry whose name matches
 * its type. The looks found there also settle whether the prop can break. A missing entry is
 * accepted, while an entry without a look or a malformed catalogue makes the creation throw.
 */
#include "BrCollisionZone.h"
#include "BrGameAssetFileException.h"
#include "BrLevelFurnitureTestApplication.h"
#include "BrPowerUp.h"
#include "NoxArrayException.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The entries differ on purpose: Crate fills in everything, Statue has a single look and no hit
// points, and Ghost has hit points but no look. Bench is left out so that a type without an entry
// can be tested too.
char const* const kCatalogue = "<Obstacles>"
                               "<Obstacle><Name>Crate</Name><HitPoints>12</HitPoints><Jumpable>1</Jumpable>"
                               "<ScoreValue>150</ScoreValue><GroundOffset>30</GroundOffset>"
                               "<CollisionZone><XPos>-40</XPos><YPos>-60</YPos><XPos>40</XPos><YPos>-60</YPos>"
                               "<XPos>40</XPos><YPos>-20</YPos><XPos>-40</XPos><YPos>-20</YPos></CollisionZone>"
                               "<Animations><Animation>Crate_Intact</Animation><Animation>Crate_Broken</Animation>"
                               "<Animation>Crate_Dust</Animation></Animations>"
                               "<Sounds><Hit>Crate_Hit.wav</Hit><Destroy>Crate_Break.wav</Destroy></Sounds>"
                               "</Obstacle>"
                               "<Obstacle><Name>Statue</Name><Animations><Animation>Statue_Look</Animation>"
                               "</Animations></Obstacle>"
                               "<Obstacle><Name>Ghost</Name><HitPoints>3</HitPoints></Obstacle>"
                               "</Obstacles>";

class BrObstacleTest : public ::testing::Test
{
protected:
    BrObstacleTest()
    {
        app.WriteData("Obstacles.xml", kCatalogue);
        // Bench_Look belongs to no catalogue entry; it is registered because AddPlain callers pass
        // it as the start animation.
        for (char const* name : {"Crate_Intact", "Crate_Broken", "Crate_Dust", "Statue_Look", "Bench_Look"})
            app.AddAnimation(name);
    }

    // Goes through the descriptor so that the test chooses the start animation itself, which the
    // AddProp calls here do not let it do.
    BrObstacle* AddPlain(char const* type, char const* startAnimation)
    {
        BrObstacleDesc desc;
        desc.m_Type = type;
        desc.m_StartAnimation = startAnimation;
        BrObstacle* prop = app.Create<BrObstacle>(desc);
        app.AddWorldChild(prop);
        return prop;
    }

    BrLevelFurnitureTestApplication app;
};
} // namespace

TEST_F(BrObstacleTest, CatalogueEntryGivesLooksHitPointsPolygonAndHeight)
{
    BrObstacle* crate = app.AddProp("Crate", NoxVector3D(100.0f, 50.0f, 0.0f));
    EXPECT_EQ(crate->GetCurrentHitPoints(), 12.0f);
    EXPECT_TRUE(crate->GetIsJumpable());
    EXPECT_EQ(crate->GetScoreValue(), 150);
    EXPECT_EQ(crate->GetGroundOffset(), 30.0f);
    ASSERT_EQ(crate->GetAnimationCount(), 3u);
    EXPECT_TRUE(crate->IsDestructable());
    EXPECT_TRUE(crate->GetAnimation(1) == "Crate_Broken");
    // Eight alternating XPos and YPos values in the entry pair up into four corners.
    ASSERT_EQ(crate->GetPerspectiveCollisionZone()->GetPointCount(), 4u);
    // The third look is imported, never shown.
    EXPECT_NE(app.GetSpriteManager()->GetSpriteAnimation(NoxUnicode("Crate_Dust")), nullptr);
}

TEST_F(BrObstacleTest, LooksDecideWhetherAPropBreaks)
{
    struct Case
    {
        char const* type;
        unsigned int looks;
        bool breakable;
        char const* firstLook;
    };
    Case const cases[] = {
        {"Crate", 3, true, "Crate_Intact"},
        {"Statue", 1, false, "Statue_Look"},
        // No entry: plain scenery drawn with the descriptor's start animation.
        {"Bench", 1, false, "Bench_Look"},
    };
    for (Case const& c : cases)
    {
        // All rows pass the same start animation, so the Crate and Statue rows show that a
        // catalogue look takes precedence over it, and the Bench row shows the fallback.
        BrObstacle* prop = AddPlain(c.type, "Bench_Look");
        EXPECT_EQ(prop->GetAnimationCount(), c.looks) << c.type;
        EXPECT_EQ(prop->IsDestructable(), c.breakable) << c.type;
        EXPECT_TRUE(prop->GetAnimation(0) == c.firstLook) << c.type;
        // The comparisons count as 0 or 1 and pick one term: three looks give 0 + 12 = 12, one
        // look gives 10 + 0 = 10. So 10 is the default both for an entry without HitPoints and for
        // no entry at all.
        EXPECT_EQ(prop->GetCurrentHitPoints(), 10.0f * (c.looks != 3) + 12.0f * (c.looks == 3)) << c.type;
    }
}

TEST_F(BrObstacleTest, EntryWithoutAnyLookIsRefusedAtCreation)
{
    try
    {
        app.AddProp("Ghost");
        ADD_FAILURE() << "a prop without a look must be refused";
    }
    catch (BrGameAssetFileException const& e)
    {
        std::string const message = e.GetMessage();
        EXPECT_NE(message.find("'Ghost'"), std::string::npos) << message;
        EXPECT_NE(message.find("Obstacles.xml"), std::string::npos) << message;
    }
}

TEST_F(BrObstacleTest, MalformedCatalogueFailsTheCreation)
{
    // Replaces the fixture's catalogue before any prop exists. The root is right but its child is
    // not an Obstacle, and that is an error rather than a catalogue without a Crate.
    app.WriteData("Obstacles.xml", "<Obstacles><Prop/></Obstacles>");
    EXPECT_THROW(app.AddProp("Crate"), BrGameAssetFileException);
}

TEST_F(BrObstacleTest, SpawnOnKOListsEachIdentifierOnceAndHidesLinkedPowerUps)
{
    BrObstacle* crate = app.AddProp("Crate");
    BrGameAssetDesc desc;
    auto* powerUp = app.GetGameAssetManager()->CreateGameAsset<BrPowerUp, BrGameAssetDesc>(&desc);
    crate->AddSpawnOnKO(powerUp->GetID());
    // Shown again so that the next call has something to hide; otherwise the flag would still be
    // false from the first call and prove nothing about a repeated identifier.
    powerUp->SetIsVisibleInGame(true);
    crate->AddSpawnOnKO(powerUp->GetID());
    // The test makes no asset for 777, and the identifier is listed all the same.
    crate->AddSpawnOnKO(777);
    EXPECT_EQ(crate->GetSpawnOnKOCount(), 2u);
    EXPECT_FALSE(powerUp->GetIsVisibleInGame()) << "hidden again by the second call";
    EXPECT_FALSE(powerUp->GetIsEnabledInGame());
    EXPECT_TRUE(crate->IsSpawnOnKO(777));

    crate->SetSpawnOnKO(1, 778);
    EXPECT_EQ(crate->GetSpawnOnKO(1), 778);
    // The list is the power-up followed by 778, so removing the first entry moves 778 from index 1
    // to index 0. The unknown identifier after it changes nothing.
    crate->RemoveSpawnOnKO(powerUp->GetID());
    crate->RemoveSpawnOnKO(12345);
    ASSERT_EQ(crate->GetSpawnOnKOCount(), 1u);
    EXPECT_EQ(crate->GetSpawnOnKO(0), 778);
    EXPECT_FALSE(powerUp->GetIsVisibleInGame()) << "removal leaves the flags alone";

    try
    {
        // Index 1 equals the count, which makes it the first one out of range. A try block is used
        // because the message is compared as well as the type.
        crate->GetSpawnOnKO(1);
        ADD_FAILURE();
    }
    catch (NoxArrayException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "The index at which you are trying to access an element is out of bounds");
    }
    try
    {
        crate->SetSpawnOnKO(1, 5);
        ADD_FAILURE();
    }
    catch (NoxArrayException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "The index at which you are trying to set an element is out of bounds");
    }
}
