/*
 * Writes scene files as text, lets the test application's scene load and save them, and checks the
 * saved bytes, the objects in the world and the links between them. A file names objects by level
 * ID, while live objects have real IDs: Load turns the first into the second and Save turns them
 * back, so the tests look at both sides. RoundTrip runs load, save, load, save, and DescribeWorld
 * turns a loaded world into strings so that two loads can be compared. The scene's name picks the
 * file: it has to be written before Load, and SetName decides where Save goes.
 */
#include "BrScene.h"

#include "BrApplication.h"
#include "BrArena.h"
#include "BrCollisionZone.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrLevelException.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrSceneKeptElement.h"
#include "BrSceneTestDocument.h"
#include "BrScrollBlocker.h"
#include "BrSpotLight.h"
#include "BrSpotLightOrigin.h"
#include "BrWayPoint.h"
#include "NoxGameAssetManager.h"
#include "TestPaths.h"

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

using namespace BrSceneTestDocument;

namespace
{
// Every element kind and every link kind, numbered sparsely and out of order, with turned and scaled
// zones; links point forwards, backwards, to nothing (0) and to numbers no element has (99). The triggers a
// hero walks into reach across the walking band.
std::string RoundTripFixture()
{
    std::string const zonePoints =
        Element("CollisionZone", Leaf("XPos", "-100.5") + Leaf("YPos", "-20") + Leaf("XPos", "100") +
                                     Leaf("YPos", "-20.25") + Leaf("XPos", "0") + Leaf("YPos", "40"));
    // The order of these lines is the order in the file, and the first test finds saved elements
    // by index. PlayerStart and YLimits come first, so ID 40 is element 2 and ID 98 is element 37;
    // a line inserted between them shifts the indices checked there.
    std::string objects;
    objects += Element("Decoration", Common(40, "L1_Sky", -10.5f, 3.25f, -8, 0, 4, 0.2f, 0.2f));
    // PowerUps links forwards to 70, further down, and to 99, which no element has; after a save
    // the list is {70}.
    objects += Element("Obstacle", Common(41, "L41_P2_PorteAscenseur", 300, -200) + List("PowerUps", {70, 99}));
    objects += Element("Obstacle", Common(42, "L23_P2_PortePrison", 500, -210));
    objects += Element("InvisibleObstacle", Common(43, "InvisibleObstacle", 800, -150, 0, 30, 1.5f) + zonePoints);
    objects += Element("UnjumpableZone", Common(44, "UnjumpableZone", 900, -150, 0, -45, 2) + zonePoints);
    objects += Element("FreeFallZone", Common(45, "FreeFallZone", 1000, -300, 0, 10, 0.5f) + zonePoints);
    objects += Element("WayPoint", Common(46, "WayPoint", 1200, -100));
    objects += Element("WayPoint", Common(47, "WayPoint", 1400, -100));
    // The light and its origin name each other, so whichever is built first links to an object
    // that does not exist yet. Such links can be resolved only once both have been built.
    objects += Element("SpotLight", Common(48, "SpotLight", 1300, -120) + List("WayPoints", {46, 47}) +
                                        List("Enemies", {}) + Leaf("Origin", "49"));
    objects += Element("SpotLightOrigin", Common(49, "SpotLightOrigin", 1300, 200) + Leaf("SpotLight", "48"));
    objects +=
        Element("ScrollBlocker", Common(50, "RightScrollBlocker", 2000, 0) + List("Enemies", {60, 62}));
    objects += Element("Enemy", Common(60, "FratBoy", 1500, -150, 0, 0, 0.75f) + List("ToSpawnOnDeath", {61}) +
                                    Leaf("Weapon", "71"));
    objects += Element("Enemy", Common(61, "AgentSecu", 1600, -180, 0, 0, 0.75f) + List("ToSpawnOnDeath", {}) +
                                    Leaf("Weapon", "0") + Leaf("AIMode", "1"));
    // AIMode comes before Weapon here, the reverse of enemy 61. Both hold plain numbers, so a link
    // can't be told from a mode by its position: child 10 has to stay 1 and child 11 has to come
    // back as 71.
    objects += Element("Enemy", Common(62, "Yuppie", 1700, -180) + List("ToSpawnOnDeath", {0, 99}) +
                                    Leaf("AIMode", "1") + Leaf("Weapon", "71"));
    objects += Element("PowerUp", Common(70, "Burger", 300, -200));
    objects += Element("Weapon", Common(71, "Golf", 1500, -150));
    objects += Element("Character", Common(72, "Doze", -300, -110));
    objects += Element("Trigger", Common(80, "0101Start", 10, -200, 0, 0, 100) + Leaf("CustomValue", "0"));
    // The escaped characters become plain ones on parsing and have to be escaped again on saving,
    // or the copy would not be well-formed for the second load.
    objects += Element("Trigger", Common(81, "DialogTrigger", 600, -200, 0, 0, 100) + Leaf("CustomValue", "0") +
                                      Leaf("DialogID", "L1_Intro &amp; &lt;more&gt;"));
    objects += Element("Trigger", Common(82, "EnemyTriggerSpawn", 1400, -200, 0, 0, 100) +
                                      Leaf("CustomValue", "1.5") + List("Enemies", {60, 60, 62}));
    objects += Element("Trigger", Common(83, "EnemyTriggerSpawnFall", 1450, -200, 0, 0, 100) +
                                      Leaf("CustomValue", "0") + List("Enemies", {61}));
    objects += Element("Trigger", Common(84, "EnemyTriggerRun", 1500, -200, 0, 0, 100) + Leaf("CustomValue", "0") +
                                      List("Enemies", {}));
    objects += Element("Trigger", Common(85, "YuppieResurrect", 1600, -200) + Leaf("CustomValue", "0") +
                                      List("Enemies", {60}) + Leaf("Yuppie", "62"));
    objects += Element("Trigger", Common(86, "ZEVBackup", 1600, -200) + Leaf("CustomValue", "0") +
                                      List("Enemies", {61}) + Leaf("ZEV", "0"));
    objects += Element("Trigger", Common(87, "0202Spawn", 1700, -200) + Leaf("CustomValue", "0") +
                                      List("GameAssets", {60, 70}, "Name") + Leaf("NextTrigger", "88") +
                                      Leaf("SpeedTrigger", "89"));
    objects += Element("Trigger", Common(88, "0202Spawn", 1800, -200) + Leaf("CustomValue", "0") +
                                      List("GameAssets", {}, "Name") + Leaf("NextTrigger", "0"));
    objects += Element("Trigger", Common(89, "0202Speed", 1900, -200) + Leaf("CustomValue", "2.5"));
    objects +=
        Element("Trigger", Common(90, "0203Free", 2000, -200, 0, 0, 100) + Leaf("CustomValue", "0") +
                               Leaf("Liberator", "61") + List("Enemies", {60, 62}) + Leaf("Door", "42"));
    objects += Element("Trigger", Common(91, "0302Lustre", 2100, -200) + Leaf("CustomValue", "0") +
                                      Leaf("Lever", "40") + Leaf("Lustre", "41"));
    objects += Element("Trigger", Common(92, "0401Lift", 2200, -200, 0, 0, 100) + Leaf("CustomValue", "0") +
                                      List("Enemies", {62}) + Leaf("Door", "41"));
    objects += Element("Trigger", Common(93, "0402Portal", 2300, -200) + Leaf("CustomValue", "0") +
                                      Leaf("OtherEnd", "94") + Leaf("CameraArrival", "46"));
    objects += Element("Trigger", Common(94, "0402Portal", 2400, -200) + Leaf("CustomValue", "0") +
                                      Leaf("OtherEnd", "93") + Leaf("CameraArrival", "47"));
    objects += Element("Trigger", Common(95, "0501Helico", 2500, -200, 0, 0, 100) + Leaf("CustomValue", "0") +
                                      Leaf("Target", "47"));
    objects += Element("Trigger", Common(96, "0502Lift", 2600, -200, 0, 0, 100) + Leaf("CustomValue", "0") +
                                      Leaf("Target", "46") + List("GameAssets", {60, 41}));
    objects += Element("Trigger", Common(97, "0502Missile", 2700, -200) + Leaf("CustomValue", "0") +
                                      Leaf("Launcher", "41"));
    objects += Element("Trigger", Common(98, "0602Sniper", 2800, -200, 0, 0, 100) + Leaf("CustomValue", "0") +
                                      Leaf("Sniper", "40") + List("Limits", {46, 47, 99}));
    // PlayerStart becomes element 0 and YLimits element 1. Numbers in short form here are saved
    // with six decimals, 12.5 as 12.500000, so the fixture's own text can't be compared with the
    // first copy byte for byte.
    return Scene(objects, "<PlayerStart><XPos>12.5</XPos><YPos>-210.75</YPos></PlayerStart>",
                 "<YLimits><Min>-290.5</Min><Max>-110</Max></YLimits>");
}

// What a loaded world holds, for comparing two loads: class, type, place, and kept elements' text.
std::vector<std::string> DescribeWorld(BrSceneTestApp& app)
{
    // Takes the direct children of the world in their order, so a changed order counts as a
    // difference. Real IDs are left out of the lines: a second load makes new objects, whose IDs
    // need not be the same.
    std::vector<std::string> lines;
    NoxGameAsset* world = app.GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        NoxGameAsset* asset = world->GetChild(i);
        std::string line = typeid(*asset).name() + std::string(" ") + asset->GetType().ToUTF8() + " " +
                           std::to_string(asset->GetRotation()) + " " + std::to_string(asset->GetScale().GetX());
        auto* object = dynamic_cast<BrGameAsset*>(asset);
        BrCollisionZone* polygon = object != nullptr ? object->GetPerspectiveCollisionZone() : nullptr;
        // An asset that is not a BrGameAsset, or whose polygon is absent or has fewer than two
        // points, is described by its position instead.
        if (polygon != nullptr && polygon->GetPointCount() >= 2)
        {
            // A zone is where its polygon lies; its origin follows the polygon's centroid.
            char point[64];
            for (unsigned int p = 0; p < polygon->GetPointCount(); ++p)
            {
                // Two decimals hide small float differences after a trip through text. snprintf
                // cuts the result to fit point, so a long number can't overrun it.
                std::snprintf(point, sizeof(point), " (%.2f %.2f)", polygon->GetPoint(p).GetX(),
                              polygon->GetPoint(p).GetY());
                line += point;
            }
        }
        else
            line += " " + std::to_string(asset->GetPosition().GetX()) + " " +
                    std::to_string(asset->GetPosition().GetY());
        // A kept element adds its number of children alone. A changed value inside it shows up in
        // RoundTrip's byte comparison of the two copies.
        if (auto* kept = dynamic_cast<BrSceneKeptElement*>(asset))
            line += " " + std::to_string(kept->GetElement()->GetChildCount());
        lines.push_back(line);
    }
    return lines;
}

// Loads the scene, saves it as Copy1, loads that, saves it as Copy2; the two copies must be the same bytes
// and both loads the same objects. Returns the first copy.
std::string RoundTrip(BrSceneTestApp& app, std::string const& name)
{
    BrScene* scene = app.GetScene();
    scene->Load(NoxUnicode(name.c_str()), false);
    std::vector<std::string> const first = DescribeWorld(app);
    // Save writes to the file of the scene's present name, so renaming first leaves the source
    // file as it was and gives two copies to compare.
    scene->SetName("Copy1");
    scene->Save();
    scene->Load("Copy1", false);
    std::vector<std::string> const second = DescribeWorld(app);
    scene->SetName("Copy2");
    scene->Save();
    std::string const copy1 = app.ReadScene("Copy1");
    EXPECT_EQ(copy1, app.ReadScene("Copy2"));
    EXPECT_EQ(first, second);
    return copy1;
}
} // namespace

// Looks into the first copy by index, because equal copies alone would not show a link lost in the
// first load: both copies would lack it in the same way.
TEST(BrSceneRoundTrip, EveryKindAndLinkSurvivesLoadSaveLoadSaveByteForByte)
{
    BrSceneTestApp app;
    app.WriteScene("Fixture", RoundTripFixture());
    std::string const saved = RoundTrip(app, "Fixture");

    // Every object keeps the level ID it was read under, and every link names it so; a list's entry naming
    // nothing (0, or a number no element has: 99) is left out.
    auto document = Parse(saved);
    NoxXMLElement* root = document->GetXMLRoot();
    ASSERT_EQ(root->GetChildCount(), 38u);
    // No player was added to this application, so the start point is the one read from the file;
    // with a player, his own position is written instead.
    EXPECT_EQ(root->GetChild(0)->GetChild(0)->GetContent(), "12.500000");
    EXPECT_EQ(root->GetChild(1)->GetChild(0)->GetContent(), "-290.500000");
    auto readDocument = Parse(RoundTripFixture());
    NoxXMLElement* read = readDocument->GetXMLRoot();
    ASSERT_EQ(read->GetChildCount(), root->GetChildCount());
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
    {
        EXPECT_EQ(root->GetChild(i)->GetName(), read->GetChild(i)->GetName()) << i;
        EXPECT_EQ(root->GetChild(i)->GetChild(0)->GetContent().CastToInt(),
                  read->GetChild(i)->GetChild(0)->GetContent().CastToInt())
            << i;
    }
    auto content = [&](unsigned int element, unsigned int child) {
        return root->GetChild(element)->GetChild(child)->GetContent().ToUTF8();
    };
    auto entries = [&](unsigned int element, unsigned int child) {
        std::vector<int> ids;
        NoxXMLElement* list = root->GetChild(element)->GetChild(child);
        for (unsigned int i = 0; i < list->GetChildCount(); ++i)
            ids.push_back(list->GetChild(i)->GetContent().CastToInt());
        return ids;
    };
    // Element 3 is the Obstacle 41, 10 the SpotLight 48, 11 its origin 49, 12 the blocker 50, 13 to 15
    // the enemies 60 to 62, 20 the DialogTrigger 81, 21 the EnemyTriggerSpawn 82, 24 YuppieResurrect 85,
    // 26 the 0202Spawn 87, 29 the 0203Free 90, 32 the 0402Portal 93, 37 the 0602Sniper 98.
    EXPECT_EQ(entries(3, 9), (std::vector<int>{70}));
    EXPECT_EQ(entries(10, 9), (std::vector<int>{46, 47}));
    EXPECT_EQ(content(10, 11), "49");
    EXPECT_EQ(content(11, 9), "48");
    EXPECT_EQ(entries(12, 9), (std::vector<int>{60, 62}));
    EXPECT_EQ(entries(13, 9), (std::vector<int>{61}));
    EXPECT_EQ(content(13, 10), "71");
    // Read as {0, 99}. The list element itself is still written, with no entries, so the children
    // after it keep their indices.
    EXPECT_EQ(entries(15, 9), (std::vector<int>{}));
    EXPECT_EQ(content(15, 11), "71"); // a weapon written after the AI mode is still a link
    EXPECT_EQ(content(15, 10), "1");  // the AI mode is not
    EXPECT_EQ(content(20, 10), "L1_Intro & <more>");
    EXPECT_EQ(entries(21, 10), (std::vector<int>{60, 60, 62}));
    EXPECT_EQ(content(24, 11), "62");
    EXPECT_EQ(entries(26, 10), (std::vector<int>{60, 70}));
    EXPECT_EQ(content(26, 11), "88");
    EXPECT_EQ(content(26, 12), "89");
    EXPECT_EQ(content(29, 10), "61");
    EXPECT_EQ(content(29, 12), "42");
    EXPECT_EQ(content(32, 10), "94");
    EXPECT_EQ(content(37, 10), "40");
    EXPECT_EQ(entries(37, 11), (std::vector<int>{46, 47}));
}

// The story scenes, the survival arenas and the stand-ins of story scenes still to come.
TEST(BrSceneRoundTrip, EveryShippedSceneLoadsAndRoundTripsToItsOwnBytes)
{
    std::filesystem::path const levels = std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels";
    unsigned int scenes = 0;
    unsigned int arenas = 0;
    // As the scene reader alone keeps them, and as the game builds them with every kind it registers.
    for (bool const gameKinds : {false, true})
        for (auto const& entry : std::filesystem::directory_iterator(levels))
        {
            std::string const file = entry.path().filename().string();
            if (entry.path().extension() != ".xml" || file == "Levels.xml" || file == "Arena.xml" ||
                file == "Dialogs.xml")
                continue;
            SCOPED_TRACE(file + (gameKinds ? " with the game's kinds" : " kept as read"));
            BrSceneTestApp app;
            if (gameKinds)
                BrApplication::RegisterSceneKinds(*app.GetScene());
            std::string const shipped = ReadFile(entry.path());
            std::string const name = entry.path().stem().string();
            // The scene and Arena.xml both have to be in place before RoundTrip: a scene whose
            // name holds Survie takes its waves from Arena.xml while loading and is refused
            // without them.
            app.WriteScene(name, shipped);
            app.WriteScene("Arena", ReadFile(levels / "Arena.xml"));
            // Shipped scenes are written as the game writes them: the first save gives the same bytes.
            EXPECT_EQ(RoundTrip(app, name), shipped);
            ++scenes;
            // An arena scene finds its waves.
            if (name.find("Survie-") == 0)
            {
                // RoundTrip last loaded Copy1, a name without Survie, which leaves the scene
                // without an arena. It is loaded again under its own name to get one.
                app.GetScene()->Load(NoxUnicode(name.c_str()), false);
                ASSERT_NE(app.GetScene()->GetArena(), nullptr);
                EXPECT_GT(app.GetScene()->GetArena()->GetWavesNumber(), 0);
                ++arenas;
            }
        }
    // Both passes are counted, so 26 scenes make 52. This is a lower limit: scenes can be added,
    // and a folder with too few still fails. The arena count is exact, 7 arenas in two passes.
    EXPECT_GE(scenes, 2 * 26u);
    EXPECT_EQ(arenas, 2 * 7u);
}

TEST(BrSceneRoundTrip, AKeptElementWithTextBesideItsChildrenWritesTheSameBytesEverySave)
{
    BrSceneTestApp app;
    // The loose text lies between CustomValue and GameAssets, which gives one element both text
    // and children. If a save put line breaks or spaces around such text, the next load would read
    // them as part of it and the copies would differ. The first copy need not equal the text
    // written here.
    std::string const trigger =
        Element("Trigger", Common(80, "0202Spawn", 10, -200) + Leaf("CustomValue", "0") + "stray text" +
                               List("GameAssets", {}, "Name") + Leaf("NextTrigger", "0"));
    app.WriteScene("StrayText", Scene(trigger));
    RoundTrip(app, "StrayText");
}

TEST(BrSceneRoundTrip, OnlyLevelContentIsWritten)
{
    BrSceneTestApp app;
    app.WriteScene("Deco", Scene(Element("Decoration", Common(5, "L1_Sky"))));
    app.AddPlayer("Zerido");
    BrScene* scene = app.GetScene();
    scene->Load("Deco", false);
    // An effect playing at the moment of the save, and an object below a decoration.
    BrGameAssetDesc desc;
    desc.m_Type = "Fx_Impact1";
    auto* effect = app.Create<BrGameAsset>(desc);
    // After these three lines the effect is a direct child of the world, as the decoration is, so
    // its place in the tree can't be what keeps it out of the file.
    app.GetWorldRoot()->AddChild(effect);
    effect->AttachTo(nullptr);
    app.GetWorldRoot()->AddChild(effect);
    auto* below = app.Create<BrGameAsset>(desc);
    app.GetWorldRoot()->GetChild(0)->AddChild(below);
    app.GetPlayer(0)->SetPosition(NoxVector3D(33.5f, -120.25f, 0.0f));
    scene->Save();
    auto document = Parse(app.ReadScene("Deco"));
    NoxXMLElement* root = document->GetXMLRoot();
    ASSERT_EQ(root->GetChildCount(), 3u);
    EXPECT_EQ(root->GetChild(0)->GetChild(0)->GetContent(), "33.500000");
    EXPECT_EQ(root->GetChild(0)->GetChild(1)->GetContent(), "-120.250000");
    EXPECT_EQ(root->GetChild(2)->GetName(), "Decoration");
    EXPECT_EQ(root->GetChild(2)->GetChild(0)->GetContent(), "5"); // as read
    // Load leaves the table of level IDs empty and Save fills it; one pair here means that neither
    // of the two added objects got an entry.
    EXPECT_EQ(scene->GetLevelIDCount(), 1u);
}

TEST(BrSceneRoundTrip, SavingNeedsAPlainName)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    try
    {
        scene->Save();
        FAIL() << "saved without a name";
    }
    catch (BrLevelException const& error)
    {
        EXPECT_STREQ(error.GetMessage(), "You tried to save a level with no name !");
    }
    for (char const* name : {"../Up", "/tmp/Abs", "sub/Scene", ".."})
    {
        SCOPED_TRACE(name);
        scene->SetName(name);
        EXPECT_THROW(scene->Save(), BrLevelException);
    }
    // "../Up" would land beside the save folder, so its absence there shows that the refused Save
    // left no file outside.
    EXPECT_FALSE(std::filesystem::exists(app.saves.Path().parent_path() / "Up.xml"));
}

// Follows a weapon through a kind's three functions: Load calls m_Build to make the object and
// m_ResolveIDs for its links, and m_Owns later tells which kind an object belongs to. No writing
// function is given, yet the element name Weapon and the common children are saved.
TEST(BrSceneRoundTrip, ARegisteredKindIsBuiltWrittenAndLinkedThroughTheRegistry)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    // A weapon kind as its owner would register it: a plain object that remembers what it was.
    std::vector<int> resolved;
    BrSceneKind weapon;
    weapon.m_Build = [](BrScene& owner, NoxXMLElement const& element) {
        BrGameAssetDesc desc;
        BrScene::FillDesc(desc, BrScene::ReadCommon(element));
        // This name and the test in m_Owns have to agree: with another name this kind would not
        // own the object, and it would not be saved as a Weapon.
        desc.m_Name = "weapon";
        return owner.GetApplication()->GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    };
    weapon.m_Owns = [](NoxGameAsset const* asset) { return asset->GetName() == "weapon"; };
    weapon.m_ResolveIDs = [&](BrScene&, BrGameAsset* asset) { resolved.push_back(asset->GetID()); };
    // Has to come before Load. The first argument is the kind's place in the order in which owners
    // are asked, lower numbers first.
    scene->GetRegistry().Register(23, "Weapon", NoxUnicode(), weapon);
    app.WriteScene("Armed", Scene(Element("Weapon", Common(7, "Golf", 10, 20)) +
                                  Element("Enemy", Common(8, "FratBoy") + List("ToSpawnOnDeath", {}) +
                                                       Leaf("Weapon", "7"))));
    scene->Load("Armed", false);
    NoxGameAsset* built = app.GetWorldRoot()->GetChild(0);
    EXPECT_EQ(built->GetName(), "weapon");
    EXPECT_EQ(built->GetPosition(), NoxVector3D(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(resolved, std::vector<int>{built->GetID()});
    // The kept enemy's link now holds the weapon's real ID, and is written back as its level ID.
    auto* enemy = dynamic_cast<BrSceneKeptElement*>(app.GetWorldRoot()->GetChild(1));
    ASSERT_NE(enemy, nullptr);
    // Child 10 follows the nine common children and ToSpawnOnDeath. Load has put the real ID in
    // place of the 7.
    EXPECT_EQ(enemy->GetElement()->GetChild(10)->GetContent().CastToInt(), built->GetID());
    EXPECT_FALSE(enemy->GetRender());
    EXPECT_FALSE(enemy->GetEnabled());
    scene->Save();
    auto document = Parse(app.ReadScene("Armed"));
    NoxXMLElement* root = document->GetXMLRoot();
    ASSERT_EQ(root->GetChildCount(), 4u);
    EXPECT_EQ(root->GetChild(2)->GetName(), "Weapon");
    EXPECT_EQ(root->GetChild(2)->GetChild(1)->GetContent(), "Golf");
    // Save turns the real ID back through the level IDs, so the link reads 7 again whatever real
    // ID the weapon was given.
    EXPECT_EQ(root->GetChild(3)->GetChild(10)->GetContent(), "7");
}

TEST(BrSceneRoundTrip, ATurnedAndScaledZoneIsPlacedOnceAndStaysWhereItWasSaved)
{
    BrSceneTestApp app;
    // A triangle whose centroid is off the zone's origin, turned by 90 degrees and doubled.
    app.WriteScene("Zone", Scene(Element("UnjumpableZone",
                                         Common(1, "UnjumpableZone", 1000, -200, 0, 90, 2) +
                                             Element("CollisionZone", Leaf("XPos", "0") + Leaf("YPos", "0") +
                                                                          Leaf("XPos", "30") + Leaf("YPos", "0") +
                                                                          Leaf("XPos", "0") + Leaf("YPos", "60")))));
    BrScene* scene = app.GetScene();
    scene->Load("Zone", false);
    // Fetches the zone anew on each call and returns copies of its points, because Load replaces
    // the object and a pointer from before would be stale.
    auto placed = [&app]() {
        auto* zone = dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(0));
        std::vector<NoxVector2D> points;
        for (unsigned int i = 0; i < zone->GetPerspectiveCollisionZone()->GetPointCount(); ++i)
            points.push_back(zone->GetPerspectiveCollisionZone()->GetPoint(i));
        return points;
    };
    std::vector<NoxVector2D> const first = placed();
    ASSERT_EQ(first.size(), 3u);
    // Each point p lands at (1000, -200) + 2 R(90) p, once.
    NoxVector2D const expected[] = {{1000.0f, -200.0f}, {1000.0f, -140.0f}, {880.0f, -200.0f}};
    // R(90) turns (x, y) into (-y, x): (30, 0) becomes (0, 30), doubled (0, 60), placed at (1000,
    // -140); (0, 60) becomes (-60, 0), doubled (-120, 0), placed at (880, -200).
    for (unsigned int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(first[i].GetX(), expected[i].GetX(), 0.01f) << i;
        EXPECT_NEAR(first[i].GetY(), expected[i].GetY(), 0.01f) << i;
    }
    // Each round is compared with the first load and not with the round before, so small drifts
    // add up and show. Turning and doubling again about the centroid (960, -180) would take the
    // first corner from (1000, -200) to (1000, -100).
    for (int round = 0; round < 3; ++round)
    {
        scene->Save();
        scene->Load("Zone", false);
        std::vector<NoxVector2D> const again = placed();
        for (unsigned int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(again[i].GetX(), first[i].GetX(), 0.01f) << round << " " << i;
            EXPECT_NEAR(again[i].GetY(), first[i].GetY(), 0.01f) << round << " " << i;
        }
    }
}

// Loads built and kept elements side by side, then deletes a linked object and saves. World
// children follow file order, which is what the child indices below rely on.
TEST(BrSceneRoundTrip, EachElementKindIsBuiltAsItsClassOrKeptAsRead)
{
    BrSceneTestApp app;
    std::string const zone = Element("CollisionZone", Leaf("XPos", "-10") + Leaf("YPos", "-10") + Leaf("XPos", "10") +
                                                          Leaf("YPos", "-10") + Leaf("XPos", "0") + Leaf("YPos", "10"));
    std::string objects;
    objects += Element("Decoration", Common(11, "L1_Sky", 1, 2, -6, 0, 2, 0.3f, 0.4f));
    // 20 stands twice, yet the obstacle ends up with one entry: its list drops repeats.
    objects += Element("Obstacle", Common(12, "Poubelle", 3, 4, 0, 0, 1) + List("PowerUps", {20, 20}));
    objects += Element("InvisibleObstacle", Common(13, "InvisibleObstacle", 5, 6) + zone);
    objects += Element("UnjumpableZone", Common(14, "UnjumpableZone", 7, 8) + zone);
    objects += Element("WayPoint", Common(15, "WayPoint", 9, 10));
    objects += Element("SpotLight", Common(16, "SpotLight", 11, 12) + List("WayPoints", {15, 0, 99}) +
                                        List("Enemies", {}) + Leaf("Origin", "17"));
    objects += Element("SpotLightOrigin", Common(17, "SpotLightOrigin", 13, 14) + Leaf("SpotLight", "16"));
    // All three entries of {19, 19, 0} stay in the blocker: its list keeps the repeat, and the 0
    // remains as an entry that names no object.
    objects += Element("ScrollBlocker", Common(18, "LeftScrollBlocker", 15, 16) + List("Enemies", {19, 19, 0}));
    objects += Element("Enemy", Common(19, "FratBoy", 17, 18) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
    objects += Element("PowerUp", Common(20, "Burger", 19, 20));
    objects += Element("Character", Common(21, "Doze", 21, 22));
    objects += Element("Character", Common(22, "doze", 23, 24)); // not the mentor: nothing is built
    app.WriteScene("Kinds", Scene(objects));
    app.GetScene()->Load("Kinds", false);

    NoxGameAsset* world = app.GetWorldRoot();
    ASSERT_EQ(world->GetChildCount(), 11u);
    auto child = [world](unsigned int i) { return world->GetChild(i); };
    struct Row
    {
        unsigned int index;
        bool built; // else kept as read
        char const* type;
    } const rows[] = {{0, true, "L1_Sky"},     {1, true, "Poubelle"},        {2, true, "InvisibleObstacle"},
                      {3, true, "UnjumpableZone"}, {4, true, "WayPoint"},     {5, true, "SpotLight"},
                      {6, true, "SpotLightOrigin"}, {7, true, "LeftScrollBlocker"}, {8, false, "FratBoy"},
                      {9, false, "Burger"},     {10, false, "Doze"}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(dynamic_cast<BrSceneKeptElement*>(child(row.index)) == nullptr, row.built);
        EXPECT_EQ(child(row.index)->GetType(), row.type);
    }
    auto* decoration = dynamic_cast<BrGameAsset*>(child(0));
    // The depth -6 is held apart from the position, whose Z stays 0, and the single scale 2 is
    // used for all three axes.
    EXPECT_EQ(decoration->GetPosition(), NoxVector3D(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(decoration->GetScale(), NoxVector3D(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(decoration->GetDepth(), -6.0f);
    EXPECT_EQ(decoration->GetHScrollingSpeedCoef(), 0.3f);
    EXPECT_EQ(decoration->GetVScrollingSpeedCoef(), 0.4f);
    // Links now name live objects; unresolved entries are 0 or left out.
    auto* obstacle = dynamic_cast<BrObstacle*>(child(1));
    ASSERT_NE(obstacle, nullptr);
    ASSERT_EQ(obstacle->GetSpawnOnKOCount(), 1u);
    // Child 9 is the kept Burger of level ID 20. A kept element has a real ID too, so links to it
    // can be resolved.
    EXPECT_EQ(obstacle->GetSpawnOnKO(0), child(9)->GetID());
    EXPECT_FALSE(child(4)->GetRender()); // way points are never drawn
    auto* light = dynamic_cast<BrSpotLight*>(child(5));
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(light->GetWayPointCount(), 1u);
    EXPECT_EQ(static_cast<NoxGameAsset*>(light->GetWayPoint(0)), child(4));
    EXPECT_EQ(static_cast<NoxGameAsset*>(light->GetOrigin()), child(6));
    EXPECT_EQ(dynamic_cast<BrSpotLightOrigin*>(child(6))->GetSpotLight(), light);
    auto* blocker = dynamic_cast<BrScrollBlocker*>(child(7));
    ASSERT_NE(blocker, nullptr);
    ASSERT_EQ(blocker->GetEnemyCount(), 3u);
    EXPECT_EQ(blocker->GetEnemy(0), child(8)->GetID());
    EXPECT_EQ(blocker->GetEnemy(1), child(8)->GetID());
    EXPECT_EQ(blocker->GetEnemy(2), 0);
    EXPECT_TRUE(blocker->GetEnabled()); // in play: working and unseen
    EXPECT_FALSE(blocker->GetRender());
    // The table of level IDs is empty once Load is done. The save below still writes the origin as
    // 17, so an object's level ID has to outlive this table.
    EXPECT_EQ(app.GetScene()->GetLevelIDCount(), 0u);

    // Deleting the light's way point in play leaves no entry behind on save.
    app.GetGameAssetManager()->DeleteGameAsset(child(4));
    // The way point leaves the world's list before CleanUp, so the list holds no pointer to it by
    // then. The children after it move down by one, and child(5) is no longer the light.
    world->RemoveChild(child(4));
    app.GetGameAssetManager()->CleanUp();
    app.GetScene()->Save();
    auto document = Parse(app.ReadScene("Kinds"));
    // PlayerStart, YLimits and the four objects before the light take indices 0 to 5; with the way
    // point still there the light would be at 7.
    NoxXMLElement* saved = document->GetXMLRoot()->GetChild(6); // the light, now sixth object
    ASSERT_EQ(saved->GetName(), "SpotLight");
    // The empty WayPoints element is still written at 9, with Enemies at 10, which leaves Origin
    // at 11.
    EXPECT_EQ(saved->GetChild(9)->GetChildCount(), 0u);
    EXPECT_EQ(saved->GetChild(11)->GetContent(), "17");
}
