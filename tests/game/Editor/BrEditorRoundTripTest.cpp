#include "BrEditor.h"

#include "BrEditorMenuCommands.h"
#include "BrEditorStateCreateLink.h"
#include "BrEditorTestApp.h"
#include "BrScene.h"
#include "BrSpotLight.h"
#include "BrWayPoint.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <filesystem>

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
