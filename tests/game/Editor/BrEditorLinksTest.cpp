/*
 * Checks the editor's link tool on a scene of 32 objects, written as XML, loaded, and then
 * addressed by an index that follows the order of their elements. A link is made or undone by
 * BrEditorLinks::Toggle, which answers the name of the table row it applied or null, and is read
 * back through the list GetLinks gives for the owner. Each fixture loads its own scene, with the
 * set pieces either kept as elements or built as classes. For built ones the link is also looked
 * up in the written file, and a later load reads that same file. The last three tests go through
 * the editor itself, with key presses and clicks, and compare the text it shows.
 */
#include "BrEditorLinks.h"

#include "BrCharacter.h"
#include "BrEditorStateIdle.h"
#include "BrEditorTestApp.h"
#include "BrEnemy.h"
#include "BrEnemyDesc.h"
#include "BrLevelScriptKinds.h"
#include "BrRiotCop.h"
#include "BrScene.h"
#include "BrSceneKeptElement.h"
#include "NoxException.h"
#include "NoxLabel.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace BrSceneTestDocument;

namespace
{
// One object of every class the link table pairs, without links; world child i holds level ID i + 1.
enum Object
{
    // The values double as child indices of the world root, so their order must be the order in
    // which EveryLinkClass writes its elements. ENEMY_A is child 0 with level ID 1, and SPAWN_0202
    // is child 17 with level ID 18. An object put in the middle shifts all that follow, along with
    // the level IDs spelled out in the expected messages.
    ENEMY_A,
    ENEMY_B,
    YUPPIE,
    ZEV,
    AGENT,
    WEAPON,
    BLOCKER,
    OBSTACLE,
    POWER_UP,
    WAY_POINT_1,
    WAY_POINT_2,
    WAY_POINT_3,
    SPOT_LIGHT,
    LAMP,
    SPAWN_TRIGGER,
    RESURRECT,
    ZEV_BACKUP,
    SPAWN_0202,
    SPAWN_0202_B,
    SPEED_0202,
    FREE_0203,
    LUSTRE_0302,
    LIFT_0401,
    PORTAL_0402,
    PORTAL_0402_B,
    HELICO_0501,
    LIFT_0502,
    MISSILE_0502,
    SNIPER_0602,
    DECORATION,
    PRISON_DOOR,
    LIFT_DOOR,
    // Comes to 32, the highest level ID in the scene, and the fixture compares it with the number
    // of children loaded.
    OBJECT_COUNT
};

// Writes the scene with its link entries empty, apart from two cases: the spot light and its
// origin name each other, and the ZEV backup already lists enemy 4. The order of the entries
// inside an element matters as much as the order of the elements, because the save tests look for
// a link by its child position.
std::string EveryLinkClass()
{
    // Both places where an enemy can hold a link are written empty: the list ToSpawnOnDeath and
    // the weapon, where 0 means none.
    auto enemy = [](int id, char const* type, float x) {
        return Element("Enemy", Common(id, type, x, -150) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
    };
    // The links come right after CustomValue, so the first one is child 10 of the element, the
    // next 11 and then 12. For 0203Free that gives Liberator 10, Enemies 11 and Door 12, the
    // positions the rows for built set pieces expect.
    auto trigger = [](int id, char const* type, float x, std::string const& links)
    { return Element("Trigger", Common(id, type, x, -200) + Leaf("CustomValue", "0") + links); };
    std::string o;
    o += enemy(1, "RiotCop", 100) + enemy(2, "RiotCop", 200) + enemy(3, "Yuppie", 300) +
         enemy(4, "ZEV", 400) + enemy(5, "AgentSecu", 500);
    o += Element("Weapon", Common(6, "Golf", 600, -150));
    o += Element("ScrollBlocker", Common(7, "RightScrollBlocker", 700, 0) + List("Enemies", {}));
    o += Element("Obstacle", Common(8, "Poubelle", 800, -200));
    o += Element("PowerUp", Common(9, "Burger", 900, -200));
    o += Element("WayPoint", Common(10, "WayPoint", 1000, -100)) +
         Element("WayPoint", Common(11, "WayPoint", 1100, -100)) +
         Element("WayPoint", Common(12, "WayPoint", 1200, -100));
    // Origin 14 and the SpotLight 13 of the next element pair the light with its origin. GetLinks
    // does not report this pair, so the light still counts as an object without links in the
    // tests.
    o += Element("SpotLight", Common(13, "SpotLight", 1300, -120) + List("WayPoints", {}) +
                                  List("Enemies", {}) + Leaf("Origin", "14"));
    o += Element("SpotLightOrigin", Common(14, "SpotLightOrigin", 1300, 80) + Leaf("SpotLight", "13"));
    o += trigger(15, "EnemyTriggerSpawn", 1500, List("Enemies", {}));
    o += trigger(16, "YuppieResurrect", 1600, List("Enemies", {}) + Leaf("Yuppie", "0"));
    // The one trigger that starts with a link: enemy 4, the ZEV, is in its list from the start.
    // Row 14 and the test of the ZEV need this to show that the ZEV moves out of the list, and the
    // check for empty links has to leave this trigger out.
    o += trigger(17, "ZEVBackup", 1700, List("Enemies", {4}) + Leaf("ZEV", "0"));
    o += trigger(18, "0202Spawn", 1800,
                 List("GameAssets", {}, "Name") + Leaf("NextTrigger", "0") + Leaf("SpeedTrigger", "0"));
    // This second spawn has no SpeedTrigger entry, unlike the first. It serves as the target of
    // row 5a and as the far end of the chain.
    o += trigger(19, "0202Spawn", 1900, List("GameAssets", {}, "Name") + Leaf("NextTrigger", "0"));
    o += trigger(20, "0202Speed", 2000, "");
    o += trigger(21, "0203Free", 2100, Leaf("Liberator", "0") + List("Enemies", {}) + Leaf("Door", "0"));
    o += trigger(22, "0302Lustre", 2200, Leaf("Lever", "0") + Leaf("Lustre", "0"));
    o += trigger(23, "0401Lift", 2300, List("Enemies", {}) + Leaf("Door", "0"));
    o += trigger(24, "0402Portal", 2400, Leaf("OtherEnd", "0") + Leaf("CameraArrival", "0"));
    o += trigger(25, "0402Portal", 2500, Leaf("OtherEnd", "0") + Leaf("CameraArrival", "0"));
    o += trigger(26, "0501Helico", 2600, Leaf("Target", "0"));
    o += trigger(27, "0502Lift", 2700, Leaf("Target", "0") + List("GameAssets", {}));
    o += trigger(28, "0502Missile", 2800, Leaf("Launcher", "0"));
    o += trigger(29, "0602Sniper", 2900, Leaf("Sniper", "0") + List("Limits", {}));
    o += Element("Decoration", Common(30, "L1_Sky", 3000, 0));
    o += Element("Obstacle", Common(31, "L23_P2_PortePrison", 3100, -200));
    o += Element("Obstacle", Common(32, "L41_P2_PorteAscenseur", 3200, -200));
    return Scene(o);
}

// The set pieces kept as read (no level script kinds registered) or built as their classes.
enum class SetPieces
{
    KEPT,
    BUILT
};

// Owns the application with the loaded scene, and the list of links last asked for. The tests of
// table rows make a new one for each row, so a link left by one row cannot change the result of
// the next.
struct LinkFixture
{
    // The kinds have to be registered before the load, since the load decides by them what each
    // element becomes. In the kept case only the agent needs a class of its own, as it is an enemy
    // and not a set piece.
    explicit LinkFixture(SetPieces setPieces = SetPieces::KEPT)
    {
        if (setPieces == SetPieces::BUILT)
            BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
        else
            // Kept set pieces only read type texts: a riot cop stands in under the agent's type text.
            BrEnemyRoster::RegisterEnemyKind(
                *app.GetScene(), "AgentSecu",
                [](NoxGameAssetManager* manager, BrEnemyDesc& desc) -> BrEnemy*
                { return manager->CreateGameAsset<BrRiotCop, BrEnemyDesc>(&desc); },
                [](NoxGameAsset const* asset) { return asset->GetType() == "AgentSecu"; });
        // The scene goes through a file rather than being put together in memory, so the same name
        // can be loaded again after a save. The count after the load catches an element that was
        // dropped, which would shift the indices behind it.
        app.WriteScene("Links", EveryLinkClass());
        app.GetScene()->Load("Links", false);
        EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), static_cast<unsigned int>(OBJECT_COUNT));
    }
    // Looks the object up anew on each call, so after a reload the same index gives the object now
    // in the world. The result is null if the child is not a BrGameAsset.
    BrGameAsset* operator[](int index) const
    {
        return dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(static_cast<unsigned int>(index)));
    }
    // The link the display draws from the owner to the target, if any.
    BrEditorLinks::Link const* Find(BrGameAsset* owner, BrGameAsset* target)
    {
        // The answer points into this member, which the next call of Find or Linked overwrites. A
        // test has to finish with a link before it asks for another one.
        links = BrEditorLinks::GetLinks(&app, owner);
        for (BrEditorLinks::Link const& link : links)
            if (link.m_Target == target)
                return &link;
        return nullptr;
    }
    // Asks in both directions because the owner of a link is not always the object that was
    // selected. An enemy linked to a spawn trigger, for instance, is held in the trigger's list.
    bool Linked(BrGameAsset* a, BrGameAsset* b) { return Find(a, b) != nullptr || Find(b, a) != nullptr; }

    BrEditorTestApp app;
    std::vector<BrEditorLinks::Link> links;
};

// The rows give colours partly as fractions and partly as integers up to 255, so the channels are
// compared with a small tolerance instead of exactly. Alpha counts too: two of the rows differ
// from each other by 0.5 against 0.4 there.
bool SameLinkColor(NoxColor const& a, NoxColor const& b)
{
    return std::fabs(a.GetRed() - b.GetRed()) < 1e-4f && std::fabs(a.GetGreen() - b.GetGreen()) < 1e-4f &&
           std::fabs(a.GetBlue() - b.GetBlue()) < 1e-4f && std::fabs(a.GetAlpha() - b.GetAlpha()) < 1e-4f;
}

// Saves the scene and answers whether the holder's element names the object at the link position, as a
// single link or as an entry of a list (by the level identifiers the save gives them).
bool SavedLinkHolds(LinkFixture& f, BrGameAsset const* holder, unsigned int position,
                    BrGameAsset const* linked)
{
    // The file written here stays on disk under the name the fixture loads. A Load after this call
    // therefore reads the links as they stand now, and a test that reloads depends on having
    // called this first.
    BrScene* scene = f.app.GetScene();
    // Written as Save writes it, without its refusal: the fixture's other set pieces wait for their links.
    NoxFileManager* files = f.app.GetFileManager();
    auto* document = new NoxXMLFile();
    document->Create(files, files->NewFileID());
    files->AddNoxFile(document);
    scene->SaveToXMLRoot(document->GetXMLRoot());
    document->GetXMLRoot()->SetName(NoxUnicode("Scene"));
    document->Save(NoxUnicode("Links.xml"), NoxFile::SAVE_PLAIN);
    // The file manager was given the document, so it is the one to delete it. The text is then
    // read back and parsed afresh, which checks what reached the file and not what is still in
    // memory.
    files->DeleteNoxFile(document);
    // The level IDs are asked for after the scene was written, because the file names objects by
    // these and not by the IDs they carry at run time.
    int const holderID = scene->GetLevelID(holder->GetID());
    int const id = scene->GetLevelID(linked->GetID());
    // An empty link is written as 0, so a linked object with level ID 0 would match an empty entry
    // and the answer would mean nothing.
    EXPECT_NE(id, 0) << "the linked object is saved";
    auto const saved = Parse(f.app.ReadScene("Links"));
    NoxXMLElement const* root = saved->GetXMLRoot();
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* element = root->GetChild(i);
        // The first child of an element holds its level ID. Elements other than Trigger are passed
        // over, so the holder must be a set piece; with another holder the search ends in the
        // failure below.
        if (element->GetName() != "Trigger" || element->GetChild(0)->GetContent().CastToInt() != holderID)
            continue;
        // A single link the set piece leaves unwritten while empty.
        if (element->GetChildCount() <= position)
            return false;
        // A single link has the level ID as its own content, while a list has one child for each
        // entry. Row 5c with the obstacle looks at child 10 of 0202Spawn, finds the list
        // GameAssets and looks for an entry with 8.
        NoxXMLElement const* slot = element->GetChild(position);
        if (slot->GetContent().CastToInt() == id)
            return true;
        for (unsigned int e = 0; e < slot->GetChildCount(); ++e)
            if (slot->GetChild(e)->GetContent().CastToInt() == id)
                return true;
        return false;
    }
    ADD_FAILURE() << "no saved element of the holder " << holderID;
    return false;
}
} // namespace

// Every row of the link table, clicked twice: the first click links, the second unlinks (row 6 only
// adds). The link is read back as the display draws it, with its colour and the end its arrow points at.
TEST(BrEditorLinks, EveryRowOfTheTableTogglesALinkTheDisplayDrawsInItsColour)
{
    // The holder is the object selected first and clicked the one linked to it. A row name can
    // appear twice, since 2b and 5c each accept more than one class.
    struct Row
    {
        char const* row;
        int holder;
        int clicked;
        bool drawnByClicked; // the clicked object holds the drawn link (an enemy's place in other lists)
        NoxColor color;
        bool tipAtOwner;
        bool secondClickUnlinks;
    } const rows[] = {
        {"1", ENEMY_A, ENEMY_B, true, NoxColor(1.0f, 0.0f, 0.5f, 0.5f), true, true},
        {"2a", YUPPIE, RESURRECT, true, NoxColor(0.0f, 0.5f, 0.7f, 0.5f), true, true},
        {"2b", ENEMY_A, SPAWN_TRIGGER, true, NoxColor(193, 28, 189, 100), true, true},
        {"2b", ENEMY_A, RESURRECT, true, NoxColor(0.0f, 0.5f, 0.7f, 0.4f), true, true},
        {"3", WEAPON, ENEMY_A, false, NoxColor(0.75f, 0.5f, 0.2f, 0.5f), false, true},
        {"4", BLOCKER, ENEMY_A, false, NoxColor(0, 255, 0, 100), false, true},
        {"5a", SPAWN_0202, SPAWN_0202_B, false, NoxColor(255, 50, 255, 100), false, true},
        {"5b", SPAWN_0202, SPEED_0202, false, NoxColor(255, 0, 150, 100), false, true},
        {"5c", SPAWN_0202, OBSTACLE, false, NoxColor(255, 175, 255, 100), false, true},
        {"5c", SPAWN_0202, ENEMY_A, false, NoxColor(255, 175, 255, 100), false, true},
        {"6", OBSTACLE, POWER_UP, false, NoxColor(55, 12, 15, 100), false, false},
        {"7a", FREE_0203, AGENT, false, NoxColor(87, 218, 151, 100), false, true},
        {"7b", FREE_0203, ENEMY_A, false, NoxColor(87, 218, 151, 100), false, true},
        {"7c", FREE_0203, PRISON_DOOR, false, NoxColor(87, 218, 151, 100), false, true},
        {"8a", LUSTRE_0302, OBSTACLE, false, NoxColor(87, 218, 151, 100), false, true},
        {"8b", LUSTRE_0302, DECORATION, false, NoxColor(87, 218, 151, 100), false, true},
        {"9a", SPOT_LIGHT, WAY_POINT_1, false, NoxColor(50, 10, 200, 100), false, true},
        {"9b", SPOT_LIGHT, ENEMY_A, false, NoxColor(50, 200, 50, 100), false, true},
        {"10a", LIFT_0401, ENEMY_A, false, NoxColor(87, 218, 151, 100), false, true},
        {"10b", LIFT_0401, LIFT_DOOR, false, NoxColor(87, 218, 151, 100), false, true},
        {"11a", PORTAL_0402, PORTAL_0402_B, false, NoxColor(25, 125, 36, 100), false, true},
        {"11b", PORTAL_0402, WAY_POINT_1, false, NoxColor(25, 125, 36, 100), false, true},
        {"12", HELICO_0501, WAY_POINT_1, false, NoxColor(220, 125, 50, 100), false, true},
        {"13a", LIFT_0502, WAY_POINT_1, false, NoxColor(1.0f, 0.0f, 0.0f, 0.4f), false, true},
        {"13b", LIFT_0502, OBSTACLE, false, NoxColor(0.5f, 0.1f, 0.3f, 0.4f), false, true},
        {"14", ZEV_BACKUP, ZEV, false, NoxColor(1.0f, 1.0f, 1.0f, 0.5f), true, true},
        {"15", MISSILE_0502, OBSTACLE, false, NoxColor(150, 25, 63, 100), false, true},
        {"16a", SNIPER_0602, WAY_POINT_1, false, NoxColor(0.2f, 0.9f, 0.4f, 0.4f), false, true},
        {"16b", SNIPER_0602, DECORATION, false, NoxColor(0.4f, 0.7f, 0.1f, 0.4f), false, true},
    };
    for (Row const& row : rows)
    {
        LinkFixture f;
        BrGameAsset* holder = f[row.holder];
        BrGameAsset* clicked = f[row.clicked];
        ASSERT_NE(holder, nullptr) << row.row;
        ASSERT_NE(clicked, nullptr) << row.row;
        EXPECT_TRUE(BrEditorLinks::IsLinkHolder(holder)) << row.row;
        // The name of the applied row is compared as well as the link, so a pair that is caught by
        // the wrong row fails even where a link appears. In row 14 the ZEV is already in the
        // trigger's list, and the first click turns that entry into the ZEV link.
        char const* applied = BrEditorLinks::Toggle(&f.app, holder, clicked);
        ASSERT_NE(applied, nullptr) << row.row;
        EXPECT_STREQ(applied, row.row);
        BrEditorLinks::Link const* link =
            row.drawnByClicked ? f.Find(clicked, holder) : f.Find(holder, clicked);
        // The link is read through this pointer next, so a missing one has to end the test here.
        // This also leaves the remaining rows unchecked.
        ASSERT_NE(link, nullptr) << row.row;
        EXPECT_TRUE(SameLinkColor(link->m_Color, row.color)) << row.row;
        EXPECT_EQ(link->m_TipAtOwner, row.tipAtOwner) << row.row;

        // The second click must apply the same row again. In row 6 it leaves the link in place,
        // which is why the expected result is the opposite of secondClickUnlinks.
        EXPECT_STREQ(BrEditorLinks::Toggle(&f.app, holder, clicked), row.row);
        EXPECT_EQ(f.Linked(holder, clicked), !row.secondClickUnlinks) << row.row;
    }
}

// The set pieces the game builds link as the kept ones do, through their own setters and adders: the same
// rows, colours and arrow ends; a save writes the link where the scene reader finds it, the next load shows
// it, and the second click or the linked object's deletion takes it away, from the save as well.
TEST(BrEditorLinks, BuiltSetPiecesToggleTheLinksOfTheirRowsAndASaveWritesThem)
{
    // Holds just the rows whose holder is a Trigger element, because SavedLinkHolds looks at no
    // others. In all of them the set piece owns the link and the arrow points away from it, so
    // neither fact needs a column.
    struct Row
    {
        char const* row;
        int holder;
        int clicked;
        unsigned int position; // of the link entry in the holder's scene element
        NoxColor color;
    } const rows[] = {
        {"5a", SPAWN_0202, SPAWN_0202_B, 11, NoxColor(255, 50, 255, 100)},
        {"5b", SPAWN_0202, SPEED_0202, 12, NoxColor(255, 0, 150, 100)},
        {"5c", SPAWN_0202, OBSTACLE, 10, NoxColor(255, 175, 255, 100)},
        {"5c", SPAWN_0202, ENEMY_A, 10, NoxColor(255, 175, 255, 100)},
        {"7a", FREE_0203, AGENT, 10, NoxColor(87, 218, 151, 100)},
        {"7b", FREE_0203, ENEMY_A, 11, NoxColor(87, 218, 151, 100)},
        {"7c", FREE_0203, PRISON_DOOR, 12, NoxColor(87, 218, 151, 100)},
        {"8a", LUSTRE_0302, OBSTACLE, 11, NoxColor(87, 218, 151, 100)},
        {"8b", LUSTRE_0302, DECORATION, 10, NoxColor(87, 218, 151, 100)},
        {"10a", LIFT_0401, ENEMY_A, 10, NoxColor(87, 218, 151, 100)},
        {"10b", LIFT_0401, LIFT_DOOR, 11, NoxColor(87, 218, 151, 100)},
        {"11a", PORTAL_0402, PORTAL_0402_B, 10, NoxColor(25, 125, 36, 100)},
        {"11b", PORTAL_0402, WAY_POINT_1, 11, NoxColor(25, 125, 36, 100)},
        {"12", HELICO_0501, WAY_POINT_1, 10, NoxColor(220, 125, 50, 100)},
        {"13a", LIFT_0502, WAY_POINT_1, 10, NoxColor(1.0f, 0.0f, 0.0f, 0.4f)},
        {"13b", LIFT_0502, OBSTACLE, 11, NoxColor(0.5f, 0.1f, 0.3f, 0.4f)},
        {"15", MISSILE_0502, OBSTACLE, 10, NoxColor(150, 25, 63, 100)},
        {"16a", SNIPER_0602, WAY_POINT_1, 11, NoxColor(0.2f, 0.9f, 0.4f, 0.4f)},
        {"16b", SNIPER_0602, DECORATION, 10, NoxColor(0.4f, 0.7f, 0.1f, 0.4f)},
    };
    for (Row const& row : rows)
    {
        LinkFixture f(SetPieces::BUILT);
        BrGameAsset* holder = f[row.holder];
        BrGameAsset* clicked = f[row.clicked];
        ASSERT_NE(holder, nullptr) << row.row;
        ASSERT_NE(clicked, nullptr) << row.row;
        // Without this check the test could pass on kept elements, if a kind were not registered,
        // and would then say nothing about the setters of the built classes.
        ASSERT_EQ(dynamic_cast<BrSceneKeptElement*>(holder), nullptr) << row.row << ": built";
        EXPECT_TRUE(BrEditorLinks::IsLinkHolder(holder)) << row.row;
        EXPECT_STREQ(BrEditorLinks::Toggle(&f.app, holder, clicked), row.row);
        BrEditorLinks::Link const* link = f.Find(holder, clicked);
        ASSERT_NE(link, nullptr) << row.row;
        EXPECT_TRUE(SameLinkColor(link->m_Color, row.color)) << row.row;
        EXPECT_FALSE(link->m_TipAtOwner) << row.row;
        EXPECT_TRUE(SavedLinkHolds(f, holder, row.position, clicked)) << row.row;

        // Reads the file that SavedLinkHolds has just written, with the link in it. Both objects
        // are looked up again afterwards, so that the checks use those the load put into the
        // world.
        f.app.GetScene()->Load("Links", false);
        holder = f[row.holder];
        clicked = f[row.clicked];
        EXPECT_NE(f.Find(holder, clicked), nullptr) << row.row << ": loaded again";
        EXPECT_STREQ(BrEditorLinks::Toggle(&f.app, holder, clicked), row.row);
        EXPECT_FALSE(f.Linked(holder, clicked)) << row.row;
        EXPECT_FALSE(SavedLinkHolds(f, holder, row.position, clicked)) << row.row;

        // Links once more so that there is something to forget. The link has to be gone from both
        // the world and the file, since a built set piece could drop it from one and still write
        // the other.
        BrEditorLinks::Toggle(&f.app, holder, clicked);
        BrEditorLinks::ForgetEverywhere(&f.app, clicked);
        EXPECT_FALSE(f.Linked(holder, clicked)) << row.row << ": forgotten";
        EXPECT_FALSE(SavedLinkHolds(f, holder, row.position, clicked)) << row.row << ": forgotten";
    }
}

TEST(BrEditorLinks, ABuiltSetPieceIgnoresAClickOnAnObjectOfAKindItsRowsDoNotName)
{
    // One fixture serves all the pairs, because none of them may change anything. A link made
    // wrongly would also show up at a later pair with the same holder.
    LinkFixture f(SetPieces::BUILT);
    struct Pair
    {
        int holder;
        int clicked;
    } const pairs[] = {
        {SPAWN_0202, WAY_POINT_1}, {SPAWN_0202, SPOT_LIGHT},    {FREE_0203, WAY_POINT_1},
        {FREE_0203, PORTAL_0402},  {LIFT_0401, WAY_POINT_1},    {LIFT_0401, DECORATION},
        {PORTAL_0402, OBSTACLE},   {PORTAL_0402, SPAWN_0202},   {HELICO_0501, OBSTACLE},
        {HELICO_0501, ENEMY_A},    {MISSILE_0502, WAY_POINT_1}, {MISSILE_0502, ENEMY_A},
    };
    for (Pair const& pair : pairs)
    {
        EXPECT_EQ(BrEditorLinks::Toggle(&f.app, f[pair.holder], f[pair.clicked]), nullptr) << pair.holder;
        EXPECT_TRUE(BrEditorLinks::GetLinks(&f.app, f[pair.holder]).empty()) << pair.holder;
    }
    // 0202Speed is named by another trigger in row 5b but holds nothing itself, so it cannot start
    // a link.
    EXPECT_FALSE(BrEditorLinks::IsLinkHolder(f[SPEED_0202]));
}

TEST(BrEditorLinks, PairsOutsideTheTableAndNonHoldersChangeNothing)
{
    LinkFixture f;
    EXPECT_FALSE(BrEditorLinks::IsLinkHolder(f[WAY_POINT_1]));
    EXPECT_FALSE(BrEditorLinks::IsLinkHolder(f[DECORATION]));
    EXPECT_FALSE(BrEditorLinks::IsLinkHolder(f[SPEED_0202]));
    EXPECT_EQ(BrEditorLinks::Toggle(&f.app, f[SPOT_LIGHT], f[SPAWN_TRIGGER]), nullptr);
    EXPECT_EQ(BrEditorLinks::Toggle(&f.app, f[WEAPON], f[OBSTACLE]), nullptr);
    // Two enemies make a pair of row 1, yet an enemy cannot be linked to itself. A click on
    // nothing arrives as null and gets the same answer as an unknown pair.
    EXPECT_EQ(BrEditorLinks::Toggle(&f.app, f[ENEMY_A], f[ENEMY_A]), nullptr);
    EXPECT_EQ(BrEditorLinks::Toggle(&f.app, f[ENEMY_A], nullptr), nullptr);
    for (int i = 0; i < OBJECT_COUNT; ++i)
        EXPECT_TRUE(BrEditorLinks::GetLinks(&f.app, f[i]).empty() || i == ZEV_BACKUP) << i;
}

TEST(BrEditorLinks, LinksThatHoldObjectsBackSetTheirInPlayFlags)
{
    LinkFixture f;
    BrGameAsset* a = f[ENEMY_A];
    // Puts the first enemy into the second one's list, so it is the selected enemy that is held
    // back from play, not the one clicked. The link is undone before the next part, which starts
    // with both flags set again.
    BrEditorLinks::Toggle(&f.app, a, f[ENEMY_B]);
    EXPECT_FALSE(a->GetIsVisibleInGame());
    EXPECT_FALSE(a->GetIsEnabledInGame());
    BrEditorLinks::Toggle(&f.app, a, f[ENEMY_B]);

    // Held by two triggers: released by one, still hidden by the other.
    BrEditorLinks::Toggle(&f.app, a, f[SPAWN_TRIGGER]);
    // The enemy is now in the lists of two triggers. Leaving one list must not show it while the
    // other still holds it, so the flags have to follow from all the links that remain and not
    // from the last click.
    BrEditorLinks::Toggle(&f.app, a, f[RESURRECT]);
    BrEditorLinks::Toggle(&f.app, a, f[SPAWN_TRIGGER]);
    EXPECT_FALSE(a->GetIsVisibleInGame());
    BrEditorLinks::Toggle(&f.app, a, f[RESURRECT]);
    EXPECT_TRUE(a->GetIsVisibleInGame());
    EXPECT_TRUE(a->GetIsEnabledInGame());
}

TEST(BrEditorLinks, AWeaponIsCarriedByOneEnemyAtMost)
{
    LinkFixture f;
    auto* a = dynamic_cast<BrCharacter*>(f[ENEMY_A]);
    auto* b = dynamic_cast<BrCharacter*>(f[ENEMY_B]);
    BrGameAsset* weapon = f[WEAPON];
    BrEditorLinks::Toggle(&f.app, weapon, a);
    // Giving the weapon to the second enemy takes it from the first in the same click. The carrier
    // keeps the weapon's run-time ID, with 0 for none, and the weapon is hidden in play as long as
    // somebody carries it.
    BrEditorLinks::Toggle(&f.app, weapon, b);
    EXPECT_EQ(a->GetWeaponID(), 0);
    EXPECT_EQ(b->GetWeaponID(), weapon->GetID());
    EXPECT_FALSE(weapon->GetIsVisibleInGame());
    BrEditorLinks::Toggle(&f.app, weapon, b);
    EXPECT_EQ(b->GetWeaponID(), 0);
    EXPECT_TRUE(weapon->GetIsVisibleInGame());
}

TEST(BrEditorLinks, AZevIsNeverAtOnceItsTriggersZevAndOneOfItsEnemies)
{
    LinkFixture f;
    BrGameAsset* zev = f[ZEV];
    BrGameAsset* trigger = f[ZEV_BACKUP];
    ASSERT_TRUE(f.Linked(trigger, zev)) << "listed as an enemy";
    // The order of the two objects chooses the row. With the trigger selected and the ZEV clicked
    // it is row 14, the trigger's single ZEV link; with the ZEV selected and the trigger clicked
    // it is row 2b, an entry in the enemy list.
    EXPECT_STREQ(BrEditorLinks::Toggle(&f.app, trigger, zev), "14");
    BrEditorLinks::Link const* link = f.Find(trigger, zev);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(SameLinkColor(link->m_Color, NoxColor(1.0f, 1.0f, 1.0f, 0.5f)))
        << "the ZEV link, not the enemy list";
    // Find has just filled this list with all the links of the trigger. A single one means the
    // entry in the enemy list went away when the ZEV link was set.
    EXPECT_EQ(f.links.size(), 1u);
    BrEditorLinks::Toggle(&f.app, trigger, zev);
    EXPECT_FALSE(f.Linked(trigger, zev)) << "cleared, and not put back in the list";
    // Adding the trigger's own ZEV to its list clears the ZEV link.
    BrEditorLinks::Toggle(&f.app, trigger, zev);
    EXPECT_STREQ(BrEditorLinks::Toggle(&f.app, zev, trigger), "2b");
    ASSERT_NE(f.Find(trigger, zev), nullptr);
    // The colour tells the two links apart, as both join the same trigger and ZEV: this one
    // belongs to the enemy list, the white one before it to the ZEV link.
    EXPECT_TRUE(SameLinkColor(f.Find(trigger, zev)->m_Color, NoxColor(0.9f, 0.2f, 0.55f, 0.4f)));
}

TEST(BrEditorLinks, TheSniperKeepsItsLastTwoLimitsAndTheSpawnChainItsLastNextTrigger)
{
    // The limit of two and the refusal of a circle must hold both for kept elements and for built
    // classes, so the same steps run on each.
    for (SetPieces setPieces : {SetPieces::KEPT, SetPieces::BUILT})
    {
        LinkFixture f(setPieces);
        // Three points are linked to a list that keeps two. The third pushes out the oldest, so
        // points 2 and 3 remain.
        for (int point : {WAY_POINT_1, WAY_POINT_2, WAY_POINT_3})
            BrEditorLinks::Toggle(&f.app, f[SNIPER_0602], f[point]);
        EXPECT_FALSE(f.Linked(f[SNIPER_0602], f[WAY_POINT_1]));
        EXPECT_TRUE(f.Linked(f[SNIPER_0602], f[WAY_POINT_2]));
        EXPECT_TRUE(f.Linked(f[SNIPER_0602], f[WAY_POINT_3]));

        BrEditorLinks::Toggle(&f.app, f[SPAWN_0202], f[SPAWN_0202_B]);
        // The other way round would close the chain in a circle: refused.
        EXPECT_THROW(BrEditorLinks::Toggle(&f.app, f[SPAWN_0202_B], f[SPAWN_0202]), NoxException);
        EXPECT_TRUE(f.Linked(f[SPAWN_0202], f[SPAWN_0202_B]));
    }
}

TEST(BrEditorLinks, ArrowHeadsAreTwoStrokesOf40UnitsAt45DegreesFromTheTip)
{
    // The first stroke is the shaft and the other two are the head, both starting at the tip. A
    // stroke of 40 units at 45 degrees covers about 28.28 on each axis, so with the tip at x = 100
    // the head ends at x = 71.72, once above and once below the shaft.
    auto const strokes = BrEditorLinks::Arrow(NoxVector3D(0, 0, 0), NoxVector3D(100, 0, 0), false);
    EXPECT_FLOAT_EQ(strokes[0].m_To.GetX(), 100.0f);
    float const leg = 40.0f * std::sqrt(0.5f);
    for (unsigned int i : {1u, 2u})
    {
        EXPECT_FLOAT_EQ(strokes[i].m_From.GetX(), 100.0f);
        EXPECT_NEAR(strokes[i].m_To.GetX(), 100.0f - leg, 1e-3f);
        EXPECT_NEAR(std::fabs(strokes[i].m_To.GetY()), leg, 1e-3f);
    }
    EXPECT_NEAR(strokes[1].m_To.GetY(), -strokes[2].m_To.GetY(), 1e-3f);
    // A tip at the holder; both ends at one place draw nothing longer than nothing.
    auto const back = BrEditorLinks::Arrow(NoxVector3D(0, 0, 0), NoxVector3D(100, 0, 0), true);
    EXPECT_NEAR(back[1].m_To.GetX(), leg, 1e-3f);
    // With both ends at one place there is no direction to take the head from. The head must then
    // end where it starts, at x = 5, which also rules out a result that is not a number.
    auto const same = BrEditorLinks::Arrow(NoxVector3D(5, 5, 0), NoxVector3D(5, 5, 0), false);
    EXPECT_FLOAT_EQ(same[1].m_To.GetX(), 5.0f);
}

TEST(BrEditorLinks, ForgettingAnObjectLeavesNoLinkToItInTheWorldNorInTheNextSave)
{
    for (SetPieces setPieces : {SetPieces::KEPT, SetPieces::BUILT})
    {
        LinkFixture f(setPieces);
        BrGameAsset* a = f[ENEMY_A];
        // Makes the enemy the target of six different holders. The spawn trigger is linked the
        // other way round, because in row 2b the enemy is the one selected and the trigger the one
        // clicked.
        for (int holder : {SPAWN_TRIGGER, FREE_0203, LIFT_0401, SPAWN_0202, SPOT_LIGHT, BLOCKER})
            BrEditorLinks::Toggle(&f.app, holder == SPAWN_TRIGGER ? a : f[holder],
                                  holder == SPAWN_TRIGGER ? f[holder] : a);
        BrEditorLinks::Toggle(&f.app, a, f[ENEMY_B]);
        BrEditorLinks::Toggle(&f.app, f[WEAPON], a);
        BrEditorLinks::Toggle(&f.app, f[LUSTRE_0302], f[OBSTACLE]);
        BrEditorLinks::ForgetEverywhere(&f.app, a);
        BrEditorLinks::ForgetEverywhere(&f.app, f[OBSTACLE]);
        // Goes through the whole world and not just the holders linked above, so a link left
        // behind at any object is found. The obstacle is checked too, as it was held in a single
        // link and not in a list.
        for (int i = 0; i < OBJECT_COUNT; ++i)
        {
            EXPECT_EQ(f.Find(f[i], a), nullptr) << i;
            EXPECT_EQ(f.Find(f[i], f[OBSTACLE]), nullptr) << i;
        }
        EXPECT_TRUE(f[WEAPON]->GetIsVisibleInGame()) << "the carrier's weapon lies in the level again";
        if (setPieces == SetPieces::KEPT)
        {
            auto* kept = dynamic_cast<BrSceneKeptElement*>(f[LUSTRE_0302]);
            ASSERT_NE(kept, nullptr);
            // Child 11 is the entry Lustre, where row 8a stores the obstacle. The entry has to
            // stay with content 0, because the entries are told apart by their position and
            // removing one would move those behind it.
            EXPECT_EQ(kept->GetElement()->GetChild(11)->GetContent(), "0")
                << "a single link is cleared, not removed";
        }
    }
}

// L with a selection that holds no links goes back to idle saying which kinds hold a link to it (a set
// piece only where the scene has one); a holder starts the link tool.
TEST(BrEditorLinks, LOnASelectionThatHoldsNoLinksSaysWhatLinksToIt)
{
    std::string const how = ": select that, press L, click this";
    // The set pieces that carry, animate or move a picture name the street's objects, never a trigger.
    struct
    {
        int selected; // -1: nothing
        std::string label;
    } const rows[] = {
        {SPAWN_TRIGGER, "EnemyTriggerSpawn holds no links; it is linked from an enemy" + how},
        {POWER_UP, "Burger holds no links; it is linked from a prop, 0502Lift" + how},
        {WAY_POINT_1, "WayPoint holds no links; it is linked from a spot light, 0402Portal, 0501Helico, 0502Lift, "
                      "0602Sniper" +
                          how},
        {SPEED_0202, "0202Speed holds no links; it is linked from 0202Spawn" + how},
        {-1, "Select the object that holds the link, press L, then click what it links to"},
        {ENEMY_A, "Create Link"},
    };
    for (auto const& row : rows)
    {
        SCOPED_TRACE(row.label);
        LinkFixture f;
        f.app.Editor()->SetActivated(true);
        f.app.Frame();
        f.app.Editor()->SetSelectedGameAsset(row.selected < 0 ? nullptr : f[row.selected]);
        f.app.Press(NOX_KEY_L);
        f.app.Frame(2);
        EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), row.label);
        // The enemy is the only selection here that holds links, so it alone leaves the idle
        // state. The row with no selection stays idle as well and gets a hint of its own.
        EXPECT_EQ(dynamic_cast<BrEditorStateIdle*>(f.app.State()) != nullptr, row.selected != ENEMY_A);
        // The label shows it in lines that stay on screen.
        std::string const shown = f.app.Editor()->GetModeNameLabel()->GetText().ToUTF8();
        std::string joined;
        // Splits the label at its line breaks, checks the width of each line and joins them with
        // spaces, so a break must stand exactly where a space was. With the text "ab", a break and
        // "cd" the lines run from 0 to 2 and from 3 to 5; start then becomes 6, beyond the size of
        // 5, and the loop ends.
        for (std::size_t start = 0; start <= shown.size();)
        {
            std::size_t const end = std::min(shown.find('\n', start), shown.size());
            EXPECT_LE(end - start, BrEditor::MODE_LABEL_COLUMNS);
            joined += (start == 0 ? "" : " ") + shown.substr(start, end - start);
            start = end + 1;
        }
        EXPECT_EQ(joined, row.label);
    }
    // Where no kind holds a link to the selection, that is said too.
    BrEditorTestApp app;
    app.Editor()->SetActivated(true);
    app.Frame();
    // Uses an application without the link scene and a type that no row names, so there is no kind
    // the hint could list.
    app.Editor()->SetSelectedGameAsset(app.AddBox("Lamp", 0.0f, 0.0f));
    app.Press(NOX_KEY_L);
    app.Frame(2);
    EXPECT_EQ(app.Editor()->GetModeName(), "Lamp holds no links, and nothing links to it");
}

// A click, while linking, on an object the holder does not link to says so, naming both by element, type
// and level ID and what the holder links to; nothing is linked and the tool stays for the next click.
TEST(BrEditorLinks, AClickOnAnObjectOfAnotherKindWhileLinkingSaysWhy)
{
    struct
    {
        int holder;
        int clicked;
        std::string says;
    } const rows[] = {
        {WEAPON, OBSTACLE,
         "Create Link : the 'Weapon' Golf of level ID 6 does not link to the 'Obstacle' Poubelle of level ID "
         "8; "
         "it links to an enemy"},
        {SPOT_LIGHT, SPAWN_TRIGGER,
         "Create Link : the 'SpotLight' SpotLight of level ID 13 does not link to the 'Trigger' "
         "EnemyTriggerSpawn "
         "of level ID 15; it links to a way point or an enemy"},
        {HELICO_0501, OBSTACLE,
         "Create Link : the 'Trigger' 0501Helico of level ID 26 does not link to the 'Obstacle' Poubelle of "
         "level "
         "ID 8; it links to 'WayPoint' (its 'Target')"},
    };
    for (auto const& row : rows)
    {
        SCOPED_TRACE(row.says);
        LinkFixture f;
        f.app.Editor()->SetActivated(true);
        f.app.Frame();
        f.app.Editor()->SetSelectedGameAsset(f[row.holder]);
        f.app.Press(NOX_KEY_L);
        f.app.Frame(2);
        ASSERT_EQ(f.app.Editor()->GetModeName(), "Create Link");
        // Sets the object under the cursor directly instead of moving the mouse over it. The click
        // then acts on this object while the holder stays selected.
        f.app.Editor()->SetFocusedGameAsset(f[row.clicked]);
        f.app.Click(NOX_MOUSE_LEFT);
        EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), row.says);
        EXPECT_TRUE(BrEditorLinks::GetLinks(&f.app, f[row.holder]).empty()) << "nothing is linked";
        // Lets a frame pass before the state is read, so that a return to idle that takes effect
        // on the next frame would be noticed too.
        f.app.Frame();
        EXPECT_EQ(dynamic_cast<BrEditorStateIdle*>(f.app.State()), nullptr) << "the link tool stays";
    }
}

// Ctrl + S on a scene the game would refuse: the editor says why, naming the object by element, type and
// the level ID the file holds, selects it and puts the camera over it; a new object is named as new.
TEST(BrEditorLinks, ARefusedSaveNamesTheObjectByLevelIDAndShowsIt)
{
    LinkFixture f(SetPieces::BUILT);
    f.app.GetScene()->SetName(NoxUnicode("Links"));
    f.app.Editor()->SetActivated(true);
    f.app.Frame();
    // Starts with nothing selected, so the selection found after the refused save can come only
    // from the save itself.
    f.app.Editor()->SetSelectedGameAsset(nullptr);
    std::string const before = f.app.ReadScene("Links");
    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    f.app.Frame();
    std::string const message = f.app.Editor()->GetModeName().ToUTF8();
    // The first set piece with a link it cannot play without: the prison door's liberator.
    EXPECT_EQ(message.rfind(
                  "Invalid link while saving scene, the 'Liberator' of the 'Trigger' 0203Free of level ID 21 "
                  "names no object",
                  0),
              0u)
        << message;
    EXPECT_NE(message.find("(file \"Links.xml\", not written)"), std::string::npos) << message;
    // The message must name the object in the terms the editor uses, without pointing to a place
    // in the XML.
    EXPECT_EQ(message.find("element"), std::string::npos) << message;
    EXPECT_EQ(f.app.Editor()->GetSelectedGameAsset(), f[FREE_0203]) << "the object named is selected";
    EXPECT_FLOAT_EQ(f.app.Editor()->GetCameraPosition().GetX(), f[FREE_0203]->GetPosition().GetX());
    EXPECT_EQ(f.app.ReadScene("Links"), before) << "nothing is written";

    // An object placed since the file was read has no level ID yet: it is named as new.
    BrGameAsset* box = f.app.AddBox("Lamp", 0.0f, 0.0f);
    EXPECT_EQ(f.app.Editor()->Describe(box), "the Lamp (new, not in the scene file yet)");
    EXPECT_EQ(f.app.Editor()->Describe(f[ENEMY_B]), "the 'Enemy' RiotCop of level ID 2");
    // A click that selects an object says what it is, so that a level ID a message gives can be found.
    f.app.Frame();
    // The same way of clicking as with the link tool, but in the idle state, where it selects the
    // object. The new text also replaces the message of the refused save.
    f.app.Editor()->SetFocusedGameAsset(f[ENEMY_B]);
    f.app.Click(NOX_MOUSE_LEFT);
    EXPECT_EQ(f.app.Editor()->GetSelectedGameAsset(), f[ENEMY_B]);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Idle : the 'Enemy' RiotCop of level ID 2");
}
