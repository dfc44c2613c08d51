#include "BrEditor.h"

#include "BrEditorMenuCommands.h"
#include "BrEditorStateCreateLink.h"
#include "BrEditorTestApp.h"
#include "BrLevelScriptKinds.h"
#include "BrScene.h"
#include "BrSpotLight.h"
#include "BrWayPoint.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace BrSceneTestDocument;

namespace
{
std::string ElementText(NoxXMLElement const* element)
{
    std::string text = "<" + element->GetName().ToUTF8() + ">" + element->GetContent().ToUTF8();
    for (unsigned int i = 0; i < element->GetChildCount(); ++i)
        text += ElementText(element->GetChild(i));
    return text + "</" + element->GetName().ToUTF8() + ">";
}

// Where two texts first differ, by line, and how many lines differ; empty when they are the same.
std::string Difference(std::string const& expected, std::string const& actual)
{
    if (expected == actual)
        return std::string();
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    std::string first;
    unsigned int differing = 0;
    for (unsigned int line = 1;; ++line)
    {
        bool const moreA = static_cast<bool>(std::getline(a, lineA));
        bool const moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            break;
        if (lineA == lineB)
            continue;
        if (differing++ == 0)
            first = "line " + std::to_string(line) + ": " + lineA + " / " + lineB;
        lineA.clear();
        lineB.clear();
    }
    return std::to_string(differing) + " lines differ, the first " + first;
}

// The game's editor over a scene: every kind the game builds, the scene loaded, the editor on and the
// world in the order a drawn frame leaves it (back to front, not the file's order).
void OpenAsTheGameDoes(BrEditorTestApp& app, std::string const& name)
{
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    app.GetScene()->Load(NoxUnicode(name.c_str()), false);
    app.Editor()->SetActivated(true);
    app.Frame();
    app.OrderWorldRoot();
}

std::vector<std::filesystem::path> ShippedScenes()
{
    std::vector<std::filesystem::path> scenes;
    for (auto const& entry :
         std::filesystem::directory_iterator(std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels"))
    {
        std::string const file = entry.path().filename().string();
        if (entry.path().extension() == ".xml" && file != "Levels.xml" && file != "Arena.xml" &&
            file != "Dialogs.xml")
            scenes.push_back(entry.path());
    }
    return scenes;
}
} // namespace

// A shipped street edited as a level designer does: a decoration moved, the last object deleted, a way
// point and a spot light added from the menu and linked with L and a click, Ctrl + S. The file holds
// what the edits say and every other element as it was, and the next load shows it.
TEST(BrEditorRoundTrip, AnEditedShippedSceneSavesTheEditsAndNothingElse)
{
    BrEditorTestApp app;
    std::string const shipped =
        ReadFile(std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels" / "L1S1.xml");
    app.WriteScene("Street", shipped);
    BrScene* scene = app.GetScene();
    scene->Load("Street", false);
    BrEditor* editor = app.Editor();
    editor->SetActivated(true);
    app.Frame();

    NoxGameAsset* world = app.GetWorldRoot();
    // The level's objects come first; the editor's furniture was appended after them.
    unsigned int const levelObjects = world->GetChildCount() - 3;
    auto* moved = dynamic_cast<BrGameAsset*>(world->GetChild(0));
    ASSERT_NE(moved, nullptr);
    NoxVector3D const from = moved->GetPosition();
    moved->SetPosition(from + NoxVector3D(25.0f, 0.0f, 0.0f));

    auto* last = dynamic_cast<BrGameAsset*>(world->GetChild(levelObjects - 1));
    editor->SetSelectedGameAsset(last);
    app.Press(NOX_KEY_DELETE);
    app.Frame();

    app.PointAtWorld(900.0f, -150.0f);
    BrEditorMenuCommands::AddWayPointButtonCallback(nullptr, nullptr, editor);
    BrWayPoint* wayPoint = nullptr;
    BrSpotLight* light = nullptr;
    app.PointAtWorld(1200.0f, -150.0f);
    BrEditorMenuCommands::AddSpotLightButtonCallback(nullptr, nullptr, editor);
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        if (auto* w = dynamic_cast<BrWayPoint*>(world->GetChild(i)))
            wayPoint = w;
        if (auto* l = dynamic_cast<BrSpotLight*>(world->GetChild(i)))
            light = l;
    }
    ASSERT_NE(wayPoint, nullptr);
    ASSERT_NE(light, nullptr);

    editor->SetSelectedGameAsset(light);
    app.Press(NOX_KEY_L);
    app.Frame();
    ASSERT_NE(dynamic_cast<BrEditorStateCreateLink*>(app.State()), nullptr);
    editor->SetFocusedGameAsset(wayPoint); // what the cursor over the way point focuses
    app.Click(NOX_MOUSE_LEFT);
    app.Press(NOX_KEY_RETURN);
    app.Frame();
    ASSERT_EQ(light->GetWayPointCount(), 1u);

    app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    std::string const saved = app.ReadScene("Street");

    auto before = Parse(shipped);
    auto after = Parse(saved);
    NoxXMLElement* b = before->GetXMLRoot();
    NoxXMLElement* a = after->GetXMLRoot();
    ASSERT_EQ(a->GetChildCount(), b->GetChildCount() - 1 + 3);
    // The start, the limits and every object but the moved one and the deleted last one, as they were.
    for (unsigned int i = 0; i + 1 < b->GetChildCount(); ++i)
    {
        if (i == 2)
            continue;
        EXPECT_EQ(ElementText(a->GetChild(i)), ElementText(b->GetChild(i))) << i;
    }
    NoxXMLElement* movedElement = a->GetChild(2);
    EXPECT_FLOAT_EQ(movedElement->GetChild(2)->GetContent().CastToFloat(), from.GetX() + 25.0f);
    for (unsigned int c = 3; c < movedElement->GetChildCount(); ++c)
        EXPECT_EQ(ElementText(movedElement->GetChild(c)), ElementText(b->GetChild(2)->GetChild(c))) << c;

    unsigned int const added = b->GetChildCount() - 1;
    EXPECT_EQ(a->GetChild(added)->GetName(), "WayPoint");
    EXPECT_EQ(a->GetChild(added + 1)->GetName(), "SpotLight");
    EXPECT_EQ(a->GetChild(added + 2)->GetName(), "SpotLightOrigin");
    NoxXMLElement* path = a->GetChild(added + 1)->GetChild(9);
    ASSERT_EQ(path->GetChildCount(), 1u);
    EXPECT_EQ(path->GetChild(0)->GetContent(), a->GetChild(added)->GetChild(0)->GetContent());

    // The next load shows the edits.
    scene->Load("Street", false);
    BrSpotLight* reloaded = nullptr;
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        if (auto* l = dynamic_cast<BrSpotLight*>(world->GetChild(i)))
            reloaded = l;
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetWayPointCount(), 1u);
    EXPECT_EQ(app.ReadScene("Street"), saved);
}

// Opened in the editor and saved with no change, every shipped scene is written as it was: its elements in
// their order, under the level IDs they had, so that a designer's diff shows only what was edited.
TEST(BrEditorRoundTrip, ASaveWithNoChangeWritesEveryShippedSceneAsItWas)
{
    std::vector<std::filesystem::path> const scenes = ShippedScenes();
    ASSERT_GE(scenes.size(), 26u);
    for (std::filesystem::path const& path : scenes)
    {
        std::string const name = path.stem().string();
        SCOPED_TRACE(name);
        BrEditorTestApp app;
        std::string const shipped = ReadFile(path);
        app.WriteScene(name, shipped);
        app.WriteScene("Arena", ReadFile(path.parent_path() / "Arena.xml"));
        OpenAsTheGameDoes(app, name);
        app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
        ASSERT_EQ(app.Editor()->GetModeName(), NoxUnicode(("Saved " + name + ".xml").c_str()));
        EXPECT_EQ(Difference(shipped, app.ReadScene(name)), "");
    }
}

// The level IDs are the file's: an object keeps the one it was read under whatever was deleted or added,
// and what links to it names it so; a new object takes the next number no element had; of two elements
// read under one number, the second is written under a new one (a link names the first, as the load read it).
TEST(BrEditorRoundTrip, ObjectsKeepTheirLevelIDsAndNewOnesTakeTheNextFreeOne)
{
    BrEditorTestApp app;
    // Out of order and sparse, as a hand-written file may number them; 12 twice.
    app.WriteScene("Street",
                   Scene(Element("Decoration", Common(30, "L1_Sky")) +
                         Element("WayPoint", Common(12, "WayPoint", 100, -150)) +
                         Element("Decoration", Common(7, "L1_Street")) +
                         Element("WayPoint", Common(12, "WayPoint", 300, -150)) +
                         Element("SpotLight", Common(5, "SpotLight", 200, -150) + List("WayPoints", {12}) +
                                                  List("Enemies", {}) + Leaf("Origin", "0"))));
    OpenAsTheGameDoes(app, "Street");
    BrEditor* editor = app.Editor();
    NoxGameAsset* world = app.GetWorldRoot();
    BrGameAsset* street = nullptr;
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        if (world->GetChild(i)->GetType() == "L1_Street")
            street = dynamic_cast<BrGameAsset*>(world->GetChild(i));
    ASSERT_NE(street, nullptr);
    editor->SetSelectedGameAsset(street);
    app.Press(NOX_KEY_DELETE);
    app.Frame();
    app.PointAtWorld(900.0f, -150.0f);
    BrEditorMenuCommands::AddWayPointButtonCallback(nullptr, nullptr, editor);
    app.Frame();
    app.OrderWorldRoot();
    app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});

    auto saved = Parse(app.ReadScene("Street"));
    NoxXMLElement* root = saved->GetXMLRoot();
    struct Row
    {
        char const* element;
        int id;
    };
    Row const rows[] = {
        {"Decoration", 30}, {"WayPoint", 12}, {"WayPoint", 31}, {"SpotLight", 5}, {"WayPoint", 32}};
    ASSERT_EQ(root->GetChildCount(), 2u + std::size(rows)) << app.ReadScene("Street");
    for (unsigned int i = 0; i < std::size(rows); ++i)
    {
        NoxXMLElement const* element = root->GetChild(2 + i);
        EXPECT_EQ(element->GetName(), rows[i].element) << i;
        EXPECT_EQ(element->GetChild(0)->GetContent().CastToInt(), rows[i].id) << i;
    }
    NoxXMLElement const* path = root->GetChild(5)->GetChild(9);
    ASSERT_EQ(path->GetChildCount(), 1u);
    EXPECT_EQ(path->GetChild(0)->GetContent(), "12");
    // The next save of the same scene changes nothing.
    std::string const first = app.ReadScene("Street");
    app.GetScene()->Load("Street", false);
    app.Editor()->SetActivated(true);
    app.Frame();
    app.OrderWorldRoot();
    app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    EXPECT_EQ(Difference(first, app.ReadScene("Street")), "");
}

// A file that numbers an object with the highest number there is leaves no level ID for a new object: the
// save says so and writes nothing.
TEST(BrEditorRoundTrip, ASceneWithNoLevelIDLeftForANewObjectIsNotSaved)
{
    BrEditorTestApp app;
    std::string const text = Scene(Element("Decoration", Common(2147483647, "L1_Sky")));
    app.WriteScene("Street", text);
    OpenAsTheGameDoes(app, "Street");
    app.PointAtWorld(900.0f, -150.0f);
    BrEditorMenuCommands::AddWayPointButtonCallback(nullptr, nullptr, app.Editor());
    app.Frame();
    app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    EXPECT_EQ(app.Editor()->GetModeName(),
              "Invalid level ID while saving scene, the file numbers an object 2147483647 and no higher "
              "level ID is "
              "left for the 'WayPoint' WayPoint (new, not in the scene file yet) (file \"Street.xml\")");
    EXPECT_EQ(app.ReadScene("Street"), text);
}
