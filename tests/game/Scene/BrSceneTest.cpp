/*
 * Checks the scene's parts one by one: the table pairing level IDs with real IDs, closing and
 * reloading, the name rule, the reading and writing of enemy and trigger values, the HUD, the
 * arena and the limits on where an enemy may stand. Many tests run a table of rows through one
 * call, with the row named in a trace. Those that load a scene first write its file, and
 * Characters.xml or Arena.xml where it matters, since Load reads them. Refusals are checked twice
 * over: by the exception's message, and by the scene in play or the file on disk staying as it
 * was.
 */
#include "BrScene.h"

#include "BrArena.h"
#include "BrHud.h"
#include "BrHudPlayer.h"
#include "BrLevelException.h"
#include "BrPlayer.h"
#include "BrSceneTestDocument.h"
#include "NoxLabel.h"
#include "NoxXMLElement.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace BrSceneTestDocument;

TEST(BrScene, ANewHolderIsClosedWithTheDefaultBandAndAnEmptyTable)
{
    BrTestApplication app;
    // Set before the second scene is made, so that the false below can come from its constructor.
    app.SetIsLoading(true);
    BrScene scene(&app);
    EXPECT_FALSE(app.GetIsLoading());
    EXPECT_EQ(scene.GetMinYPos(), -360.0f);
    EXPECT_EQ(scene.GetMaxYPos(), -50.0f);
    EXPECT_EQ(scene.GetName(), NoxUnicode());
    EXPECT_FALSE(scene.GetIsLoaded());
    EXPECT_EQ(scene.GetLevelID(5), 0);
    EXPECT_EQ(scene.GetRealID(5), 0);

    BrLevelException const empty;
    EXPECT_STREQ(empty.GetMessage(), "");
    EXPECT_EQ(empty.GetLine(), -1);
    EXPECT_STREQ(empty.GetType(), "Nox Exception");
    EXPECT_STREQ(BrLevelException("m", "f", 3).GetType(), "Br Level Exception");
}

TEST(BrScene, LookupsAnswerTheFirstPairAddedAndZeroForNothing)
{
    BrTestApplication app;
    BrScene* scene = app.GetScene();
    scene->AddLevelID(1, 57);
    scene->AddLevelID(2, 12);
    scene->AddLevelID(3, 12);
    scene->AddLevelID(1, 99);
    // Level ID 0 stands for nothing: the pair is stored and counted, yet GetRealID(0) gives 0 and
    // not 5, and real ID 5 answers level 0.
    scene->AddLevelID(0, 5);
    // The pairs were added as level, then real. 12 belongs to levels 2 and 3 and answers 2; level
    // 1 has 57 and 99 and answers 57, while 99 still leads back to 1.
    struct Row
    {
        int in;
        int level; // GetLevelID(in)
        int real;  // GetRealID(in)
    } const rows[] = {{0, 0, 0}, {57, 1, 0}, {12, 2, 0}, {1, 0, 57}, {2, 0, 12}, {3, 0, 12}, {99, 1, 0}, {4, 0, 0}, {5, 0, 0}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(scene->GetLevelID(row.in), row.level);
        EXPECT_EQ(scene->GetRealID(row.in), row.real);
    }
    EXPECT_EQ(scene->GetLevelIDCount(), 5u);
    scene->ClearLevelIDs();
    EXPECT_EQ(scene->GetRealID(1), 0);
}

TEST(BrScene, ClosingTwiceOrBeforeAnyLoadDoesNoHarmAndKeepsTheBand)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    scene->Close();
    app.WriteScene("One", Scene(Element("Decoration", Common(1, "L1_Sky"))));
    scene->Load("One", false);
    app.SetPaused(true);
    scene->Close();
    scene->Close();
    EXPECT_FALSE(app.GetPaused());
    EXPECT_EQ(scene->GetName(), NoxUnicode());
    EXPECT_FALSE(scene->GetIsLoaded());
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 0u);
    // The loaded file's upper limit is still -60 and not the default -50, so Close leaves the band
    // alone.
    EXPECT_EQ(scene->GetMaxYPos(), -60.0f);
    // Reload of a closed scene only closes; of a named one loads it again.
    scene->Reload();
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 0u);
    // Reload goes by the name, so setting it on a closed scene is enough to load that file.
    scene->SetName("One");
    scene->Reload();
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 1u);
    EXPECT_TRUE(scene->GetIsLoaded());
}

TEST(BrScene, SceneNamesArePlainFileNames)
{
    // The name becomes a single file name: dots inside it are fine, while an empty name, one or
    // two dots alone, slashes of both sorts and a drive colon are refused.
    struct Row
    {
        char const* name;
        bool plain;
    } const rows[] = {{"L1S1", true},  {"Survie-Arena1", true}, {"a.b..c", true}, {"", false}, {".", false},
                      {"..", false},  {"../L1S1", false},      {"/tmp/x", false}, {"sub/x", false}, {"sub\\x", false},
                      {"C:x", false}};
    for (Row const& row : rows)
        EXPECT_EQ(BrScene::IsPlainName(row.name), row.plain) << row.name;
}

TEST(BrScene, EnemyElementValuesFollowTheFileRules)
{
    // The first child after the common ones is taken as the spawn list whatever it is called,
    // Other in the fifth row. Weapon and AIMode may come in either order, and of two Weapon leaves
    // the last counts, 7 after 6. The mode is limited from above alone: 5 with a maximum of 1
    // gives 1, 1 with a maximum of 0 gives 0, and -2 stays.
    struct Row
    {
        char const* what;
        std::string after; // children after the nine common ones
        int maxAIMode;
        std::vector<int> spawn;
        int weapon;
        int aiMode;
    } const rows[] = {
        {"repeats once", List("ToSpawnOnDeath", {7, 7, 9}) + Leaf("Weapon", "4"), 0, {7, 9}, 4, 0},
        {"capped mode", List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0") + Leaf("AIMode", "5"), 1, {}, 0, 1},
        {"no mode for the class", List("X", {}) + Leaf("AIMode", "1"), 0, {}, 0, 0},
        {"negative kept", List("ToSpawnOnDeath", {}) + Leaf("AIMode", "-2"), 1, {}, 0, -2},
        {"any order, others ignored",
         List("Other", {3}) + Leaf("AIMode", "1") + Leaf("Junk", "8") + Leaf("Weapon", "6") + Leaf("Weapon", "7"), 1,
         {3}, 7, 1},
        {"ten children only", List("ToSpawnOnDeath", {}), 1, {}, 0, 0},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        auto document = Parse(Element("Enemy", Common(1, "RiotCop") + row.after));
        BrScene::BrSceneEnemyValues const values =
            BrScene::ReadEnemyValues(*document->GetXMLRoot(), row.maxAIMode);
        EXPECT_EQ(values.m_SpawnOnKO, row.spawn);
        EXPECT_EQ(values.m_WeaponID, row.weapon);
        EXPECT_EQ(values.m_AIMode, row.aiMode);
    }
}

TEST(BrScene, EnemyElementsAreWrittenWithTheirListWeaponAndModeWhenTheClassHasOne)
{
    // The mode is written when both it and the class's maximum are above 0: 1 with a maximum of 1
    // gives a third child, while a mode of 0 or -1, or a maximum of 0, leaves just the list and
    // the weapon.
    struct Row
    {
        int aiMode, maxAIMode;
        unsigned int children;
    } const rows[] = {{1, 1, 3}, {0, 1, 2}, {1, 0, 2}, {-1, 1, 2}};
    for (Row const& row : rows)
    {
        NoxXMLElement element("Enemy", "");
        BrScene::WriteEnemyChildren(element, {40, 41}, 0, row.aiMode, row.maxAIMode);
        ASSERT_EQ(element.GetChildCount(), row.children);
        EXPECT_EQ(element.GetChild(0)->GetName(), "ToSpawnOnDeath");
        EXPECT_EQ(element.GetChild(0)->GetChildCount(), 2u);
        EXPECT_EQ(element.GetChild(1)->GetContent(), "0");
        if (row.children == 3)
        {
            EXPECT_EQ(element.GetChild(2)->GetContent(), "1");
        }
    }
}

TEST(BrScene, TriggerElementValuesFollowTheListRulesOfEachKind)
{
    // The type decides how the child after CustomValue is read. EnemyTriggerSpawn keeps the
    // repeated 4 and 0202Spawn drops it, DialogTrigger takes the leaf's text although it is called
    // Line, and 0101Start ignores its list. NextTrigger is not among the IDs.
    struct Row
    {
        char const* type;
        std::string after;
        std::vector<int> ids;
        char const* dialog;
    } const rows[] = {
        {"EnemyTriggerSpawn", Leaf("CustomValue", "2.5") + List("Enemies", {4, 4, 6}), {4, 4, 6}, ""},
        {"0202Spawn", Leaf("CustomValue", "2.5") + List("GameAssets", {4, 4, 6}, "Name") + Leaf("NextTrigger", "9"),
         {4, 6}, ""},
        {"0202Spawn", Leaf("CustomValue", "2.5") + List("GameAssets", {1}, "Name"), {1}, ""},
        {"DialogTrigger", Leaf("CustomValue", "2.5") + Leaf("Line", "L11_Rue_01"), {}, "L11_Rue_01"},
        {"0101Start", Leaf("CustomValue", "2.5") + List("Enemies", {3}), {}, ""},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.type);
        auto document = Parse(Element("Trigger", Common(1, row.type) + row.after));
        BrScene::BrSceneTriggerValues const values = BrScene::ReadTriggerValues(*document->GetXMLRoot());
        EXPECT_EQ(values.m_CustomValue, 2.5f);
        EXPECT_EQ(values.m_IDs, row.ids);
        EXPECT_EQ(values.m_DialogID, row.dialog);
    }
}

TEST(BrScene, ClosingHidesTheHudAndResetsEachHerosMultiplierAndPanelAndLoadingShowsTheHud)
{
    BrSceneTestApp app;
    app.GetHud()->Init();
    app.AddPlayer("Zerido");
    app.AddPlayer("Razad");
    BrScene* scene = app.GetScene();
    app.WriteScene("One", Scene(Element("Decoration", Common(1, "L1_Sky"))));
    scene->Load("One", false);
    BrHud* hud = app.GetHud();
    for (unsigned int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(hud->GetHudPlayer(i)->GetRender()) << i;
        app.GetPlayer(i)->SetScoreMultiplier(3);
        hud->GetHudPlayer(i)->ShowCombo(2);
        // ShowCombo(2) lights the sign at index 1. ASSERT makes sure it is on, since the check
        // after Close would prove nothing about a sign that was dark.
        ASSERT_TRUE(hud->GetHudPlayer(i)->GetComboSign(1)->GetRender());
    }
    hud->GetTimeLabel()->SetRender(true, true);

    scene->Close();
    for (unsigned int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(app.GetPlayer(i)->GetScoreMultiplier(), 1);
        EXPECT_FALSE(hud->GetHudPlayer(i)->GetComboSign(1)->GetRender());
        EXPECT_FALSE(hud->GetHudPlayer(i)->GetRender());
    }
    EXPECT_FALSE(hud->GetTimeLabel()->GetRender());

    scene->Load("One", false);
    for (unsigned int i = 0; i < 2; ++i)
        EXPECT_TRUE(hud->GetHudPlayer(i)->GetRender()) << i;
}

TEST(BrScene, ASceneWhoseNameHoldsSurvieGetsTheArenaOfThatNameUntilTheNextLoad)
{
    BrSceneTestApp app;
    BrScene* scene = app.GetScene();
    app.WriteScene("Arena", "<Arena>" + Element("Survie-A", Element("Wave1", "") + Element("Wave2", "")) +
                                Element("xSurvie-B", Element("Wave", "")) + "</Arena>");
    std::string const start = Scene(Element("Decoration", Common(1, "L1_Sky")));
    // The match is anywhere in the name and minds the case: xSurvie-B has an arena and survie-A
    // has none. Story comes after two arena scenes, so its null also shows that a load drops the
    // arena before it.
    struct Row
    {
        char const* scene;
        int waves; // -1: no arena
    } const rows[] = {{"Survie-A", 2}, {"xSurvie-B", 1}, {"Story", -1}, {"survie-A", -1}};
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.scene);
        app.WriteScene(row.scene, start);
        scene->Load(row.scene, false);
        if (row.waves < 0)
            EXPECT_EQ(scene->GetArena(), nullptr);
        else
        {
            ASSERT_NE(scene->GetArena(), nullptr);
            EXPECT_EQ(scene->GetArena()->GetWavesNumber(), row.waves);
            EXPECT_EQ(scene->GetArena()->GetName(), row.scene);
        }
    }
    // Closing leaves the arena to the next load.
    scene->Load("Survie-A", false);
    scene->Close();
    EXPECT_NE(scene->GetArena(), nullptr);

    // A bad arena file is refused before the scene in play is closed.
    scene->Load("Story", false);
    // A child called wave, in lower case, makes the arena bad. It is read before anything is
    // closed, so Story keeps its name, its loaded state and its one object.
    app.WriteScene("Arena", "<Arena>" + Element("Survie-A", Element("wave", "")) + "</Arena>");
    EXPECT_THROW(scene->Load("Survie-A", false), BrLevelException);
    EXPECT_EQ(scene->GetName(), "Story");
    EXPECT_TRUE(scene->GetIsLoaded());
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 1u);

    // So is an arena the file lacks, or one without waves, which would go straight to the recap.
    app.WriteScene("Arena", "<Arena><Survie-A/></Arena>");
    // A scene file exists for both names, so the refusals come from Arena.xml: Survie-A stands
    // there without waves and Survie-None is absent.
    app.WriteScene("Survie-None", start);
    for (char const* arena : {"Survie-A", "Survie-None"})
    {
        SCOPED_TRACE(arena);
        EXPECT_THROW(scene->Load(arena, false), BrLevelException);
        EXPECT_EQ(scene->GetName(), "Story");
    }
}

namespace
{
// A catalogue whose FratBoy has his ground polygon centred 20 below his position.
void WriteFratBoyGround(BrSceneTestApp& app)
{
    // The square runs from -10 to 10 in X and from 10 to 30 in Y. Its centre is (0, 20), so at
    // scale 1 the ground's Y is the position's Y plus 20.
    testfiles::WriteText(app.data.File("Characters.xml"),
                         "<Characters><Character><Name>FratBoy</Name><StandingCollisionZone>"
                         "<XPos>-10</XPos><YPos>10</YPos><XPos>10</XPos><YPos>10</YPos>"
                         "<XPos>10</XPos><YPos>30</YPos><XPos>-10</XPos><YPos>30</YPos>"
                         "</StandingCollisionZone></Character></Characters>");
}
} // namespace

// An enemy placed outside his scene's walking band (his ground polygon's centre, scaled) is refused when the
// game loads the scene, with the message of the data check, and the scene in play stays; on its edges he loads.
TEST(BrScene, AnEnemyOutsideTheWalkingBandIsRefusedAtLoadAsByTheDataCheck)
{
    BrSceneTestApp app;
    WriteFratBoyGround(app);
    auto enemy = [](float y)
    {
        return Element("Enemy", Common(4, "FratBoy", 100, y) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
    };
    app.WriteScene("Good", Scene(Element("Decoration", Common(1, "L1_Sky"))));
    // With the 20 added, -320 gives -300 and -80 gives -60, the two edges, which are allowed;
    // -320.5 gives -300.5 and -30 gives -10, which are refused. Element 2 in the messages counts
    // from 0: PlayerStart, YLimits, then the enemy.
    struct Row
    {
        float y;
        std::string message; // empty: loads
    } const rows[] = {
        {-320.0f, ""},
        {-80.0f, ""},
        {-320.5f, "Invalid position while loading scene, the enemy 'FratBoy' of level ID 4 stands at -300.5, "
                  "outside the walking band from -300 to -60 (file \"Far.xml\", element 2 \"Enemy\")"},
        {-30.0f, "Invalid position while loading scene, the enemy 'FratBoy' of level ID 4 stands at -10, "
                 "outside the walking band from -300 to -60 (file \"Far.xml\", element 2 \"Enemy\")"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.y);
        // Puts a known scene in play for the row, so the name Good after a refusal shows that Far
        // was checked before Good was closed.
        app.GetScene()->Load("Good", false);
        std::string const text = Scene(enemy(row.y));
        app.WriteScene("Far", text);
        std::string message;
        try
        {
            app.GetScene()->Load("Far", false);
        }
        catch (BrLevelException const& error)
        {
            message = error.GetMessage();
        }
        EXPECT_EQ(message, row.message);

        auto const document = Parse(text);
        // The data check runs without an application, so it gets its files through SetDataFiles
        // and works on the parsed document. The same text has to give the same message as the
        // game's load.
        BrScene check(nullptr);
        check.SetDataFiles(app.GetFileManager());
        std::string checked;
        try
        {
            check.CheckEnemiesInBand(document->GetXMLRoot(), "Far.xml");
        }
        catch (BrLevelException const& error)
        {
            checked = error.GetMessage();
        }
        EXPECT_EQ(checked, row.message) << "the data check";
        if (!row.message.empty())
        {
            EXPECT_EQ(app.GetScene()->GetName(), NoxUnicode("Good")) << "the scene in play stays";
        }
    }
}

// The editor opens a scene with an enemy outside the walking band, so that he can be moved back, but does not
// save it over the file on disk while he stands there: the game would refuse to load it.
TEST(BrScene, TheEditorDoesNotSaveAnEnemyOutsideTheWalkingBand)
{
    BrSceneTestApp app;
    WriteFratBoyGround(app);
    app.WriteScene("Far", Scene(Element("Enemy", Common(4, "FratBoy", 100, -30) + List("ToSpawnOnDeath", {}) +
                                                     Leaf("Weapon", "0"))));
    std::string const onDisk = app.ReadScene("Far");
    // Has to be set before Load, which would otherwise refuse this enemy: -30 plus 20 is -10,
    // above the limit -60.
    app.GetScene()->SetOpenForEditing(true);
    ASSERT_NO_THROW(app.GetScene()->Load("Far", false));
    auto* enemy = app.GetWorldRoot()->GetChild(0);
    std::string message = testfiles::MessageOf<BrLevelException>([&] { app.GetScene()->Save(); });
    EXPECT_EQ(message,
              "Invalid position while saving scene, the 'Enemy' FratBoy of level ID 4 stands at -10, "
              "outside the walking band from -300 to -60 (file \"Far.xml\", not written)");
    // The message names level ID 4, the one in the file, while this is the real ID, which belongs
    // to the live object.
    EXPECT_EQ(app.GetScene()->GetSaveRefusedID(), enemy->GetID());
    EXPECT_EQ(app.ReadScene("Far"), onDisk) << "the file on disk stays as it was";
    enemy->SetPosition(NoxVector3D(100.0f, -200.0f, 0.0f));
    EXPECT_NO_THROW(app.GetScene()->Save()) << "moved back into the band, he is saved";
}

// An enemy moved past the street's end, the last scroll blocker to the right that waits for nobody, is not
// saved: the game would refuse the scene. Before the end, or past a blocker he is the one it waits for, he
// is.
TEST(BrScene, TheEditorDoesNotSaveAnEnemyPastTheStreetsEnd)
{
    BrSceneTestApp app;
    WriteFratBoyGround(app);
    auto blocker = [](int id, float x, std::initializer_list<int> enemies)
    { return Element("ScrollBlocker", Common(id, "RightScrollBlocker", x, 0) + List("Enemies", enemies)); };
    // Blocker 5 at 300 waits for enemy 4 and blocker 6 at 500 for nobody, so the street ends at
    // 500: the enemy may stand at 400, past the first, but not at 650.
    app.WriteScene("End", Scene(Element("Enemy", Common(4, "FratBoy", 100, -200) +
                                                     List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0")) +
                                blocker(5, 300, {4}) + blocker(6, 500, {})));
    app.GetScene()->SetOpenForEditing(true);
    ASSERT_NO_THROW(app.GetScene()->Load("End", false));
    auto* enemy = app.GetWorldRoot()->GetChild(0);
    enemy->SetPosition(NoxVector3D(400.0f, -200.0f, 0.0f));
    EXPECT_NO_THROW(app.GetScene()->Save()) << "past a blocker that waits for him";
    // Read after the save that worked, because that save wrote the enemy's new place; the refused
    // one has to leave this text alone.
    std::string const onDisk = app.ReadScene("End");
    enemy->SetPosition(NoxVector3D(650.0f, -200.0f, 0.0f));
    std::string message = testfiles::MessageOf<BrLevelException>([&] { app.GetScene()->Save(); });
    EXPECT_EQ(message,
              "Invalid position while saving scene, the 'Enemy' FratBoy of level ID 4 stands at x 650, "
              "past the street's last scroll blocker, the 'ScrollBlocker' RightScrollBlocker of level "
              "ID 6 at x 500, off the floor: the heroes can never reach him (file \"End.xml\", not "
              "written)");
    EXPECT_EQ(app.GetScene()->GetSaveRefusedID(), enemy->GetID());
    EXPECT_EQ(app.ReadScene("End"), onDisk) << "the file on disk stays as it was";
}
