#include "BrEditorStateDepthChange.h"
#include "BrEditorStateDialogIDChange.h"
#include "BrEditorStateHScrollChange.h"
#include "BrEditorStateRotate.h"
#include "BrEditorStateScale.h"
#include "BrEditorStateSetAIMode.h"
#include "BrEditorStateSetGroundOffset.h"
#include "BrEditorStateSetTriggerCustomValue.h"
#include "BrEditorStateSetValue.h"
#include "BrEditorStateSetYLimits.h"
#include "BrEditorStateTranslate.h"
#include "BrEditorStateVScrollChange.h"

#include "BrCollisionZone.h"
#include "BrEditorKeptTrigger.h"
#include "BrEditorStateIdle.h"
#include "BrEditorTestApp.h"
#include "BrEnemy.h"
#include "BrGuideLine.h"
#include "BrObstacle.h"
#include "BrObstacleCatalogue.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxLabel.h"
#include "NoxTextField.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace BrSceneTestDocument;
using Kind = BrEditorValueTool::Kind;

namespace
{
std::string const kDataObstacles = std::string(NOX_TEST_DATA_DIR) + "/Obstacles.xml";

std::vector<std::string> Lines(std::string const& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();)
    {
        size_t const end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A scene with one object of each kind the tools work on: a turned and scaled prop, an enemy whose class
// has a second AI mode, a plain trigger, a dialog trigger and a decoration.
struct ToolFixture
{
    ToolFixture()
    {
        // The prop catalogue the tools write is the test's own copy, found before the game's.
        std::filesystem::copy_file(kDataObstacles, app.data.File("Obstacles.xml"));
        testfiles::WriteText(app.data.File("Dialogs.xml"), "<Dialogs><Dialog><ID>L1_Intro</ID></Dialog>"
                                                           "<Dialog><ID>L1_Outro</ID></Dialog></Dialogs>");
        std::string objects;
        objects += Element("Decoration", Common(1, "L1_Sky", -200, 100, 1, 10, 2));
        objects += Element("Obstacle", Common(2, "Caisse", 300, -200, 0, 30, 1.5f) + List("PowerUps", {}));
        objects += Element("Enemy", Common(3, "Yuppie", 500, -180) + List("ToSpawnOnDeath", {}) +
                                        Leaf("AIMode", "0") + Leaf("Weapon", "0"));
        objects += Element("Trigger", Common(4, "0101Start", 10, -200, 0, 0, 100) + Leaf("CustomValue", "1"));
        // Across the walking band, as a hero walks into it, when the Y tool has moved its lower limit too.
        objects += Element("Trigger", Common(5, "DialogTrigger", 600, -180, 0, 0, 140) +
                                          Leaf("CustomValue", "0") + Leaf("DialogID", "L1_Intro"));
        app.WriteScene("Tools", Scene(objects));
        app.GetScene()->Load("Tools", false);
        app.Editor()->SetActivated(true);
        app.Frame();
    }

    BrGameAsset* Find(char const* type) const
    {
        NoxGameAsset* world = app.GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            if (world->GetChild(i)->GetType() == type)
                return dynamic_cast<BrGameAsset*>(world->GetChild(i));
        return nullptr;
    }
    // Selects the object and starts the tool of the key.
    template <class TState = BrEditorStateSetValue> TState* Start(BrGameAsset* object, NoxKey key)
    {
        app.Editor()->SetSelectedGameAsset(object);
        app.Press(key);
        app.Frame();
        return dynamic_cast<TState*>(app.State());
    }
    void Move(float dx, float dy)
    {
        app.mouse->MoveBy(dx, dy);
        NoxInputEvent move(NOX_EVENT_MOUSE_MOVED, app.mouse);
        app.Editor()->ProcessInputEvent(move);
        app.mouse->MoveBy(0.0f, 0.0f);
    }
    // Text typed into the tool's field with the keys, the first key typed replacing the value shown.
    void Type(BrEditorStateSetValue*, char const* text)
    {
        app.TypeKeys(text);
        app.Frame();
    }
    bool Idle() const { return dynamic_cast<BrEditorStateIdle*>(app.State()) != nullptr; }

    BrEditorTestApp app;
};

// One row per single-value tool: what it works on, how the mouse changes the value, where the mouse stops
// it, what its field keeps of a text typed with the keys and what Return applies.
struct ValueRow
{
    Kind kind;
    NoxKey key;
    char const* target;
    char const* mode;
    char const* label;  // the value label's text, null without a field
    float start;        // set on the object before the tool starts
    float dx, dy;       // a mouse motion
    float moved;        // the value after it
    float farDx, farDy; // a long motion from the start
    float far;          // the value after it: a bound, or none
    char const* typed;
    char const* kept; // the field's text after an update: every character typed
    float applied;    // what Return sets
};

ValueRow const kValueRows[] = {
    {Kind::Scale, NOX_KEY_S, "L1_Sky", "Scale", "Scale : ", 2.0f, 10, 0, 3.0f, -1000, 0, 0.01f, "-2", "-2",
     0.01f},
    {Kind::VScroll, NOX_KEY_V, "L1_Sky", "Set VScroll", "VScroll : ", 1.0f, 0, 10, 2.0f, 0, -30, 0.0f, "1.5",
     "1.5", 1.5f},
    {Kind::HScroll, NOX_KEY_H, "L1_Sky", "Set HScroll", "HScroll : ", 1.0f, 0, 20, 3.0f, 0, -50, 0.0f, "1.5",
     "1.5", 1.5f},
    {Kind::Depth, NOX_KEY_D, "L1_Sky", "Set Depth", "Depth : ", 1.0f, 0, 20, 3.0f, 0, -50, -4.0f, "32", "32",
     32.0f},
    {Kind::Depth, NOX_KEY_SPACE, "Caisse", "Set Depth", "Depth : ", 0.0f, 0, -10, -1.0f, 0, 0, 0.0f, "1.2",
     "1.2", 1.2f},
    {Kind::TriggerCustomValue, NOX_KEY_X, "0101Start", "Set Trigger Custom Value", "Custom value : ", 1.0f, 0,
     -30, -2.0f, 0, 1000, 101.0f, "-2.5", "-2.5", -2.5f},
    {Kind::AIMode, NOX_KEY_Q, "Yuppie", "Set AI Mode", "AI Mode : ", 0.0f, 0, 3.7f, 1.0f, 0, -5, 0.0f, "5",
     "5", 1.0f},
    {Kind::GroundOffset, NOX_KEY_G, "Caisse", "Set Ground Offset", "Ground Offset : ", 40.0f, 0, 15, 55.0f, 0,
     -1000, 0.0f, "12.5", "12.5", 12.5f},
    {Kind::Rotation, NOX_KEY_R, "Caisse", "Rotate", nullptr, 10.0f, 30, 0, -20.0f, -30, 0, 40.0f, "", "",
     10.0f},
};

float Value(ValueRow const& row, BrGameAsset const* object)
{
    return BrEditorValueTool::Get(row.kind).m_Read(object);
}
} // namespace

TEST(BrEditorPropertyTools, EachSingleValueToolFollowsTheMouseWithinItsBoundsAndRightClickPutsTheValueBack)
{
    for (ValueRow const& row : kValueRows)
    {
        ToolFixture f;
        BrGameAsset* object = f.Find(row.target);
        ASSERT_NE(object, nullptr) << row.mode;
        BrEditorValueTool const& tool = BrEditorValueTool::Get(row.kind);
        tool.m_Write(object, row.start);
        BrEditorStateSetValue* state = f.Start(object, row.key);
        ASSERT_NE(state, nullptr) << row.mode;
        EXPECT_EQ(f.app.Editor()->GetModeName(), row.mode);
        NoxLabel const* info = state->GetWidgets().GetInfoLabel();
        ASSERT_NE(info, nullptr) << row.mode;
        EXPECT_EQ(info->GetParent(), f.app.GetHUDRoot()) << row.mode;
        EXPECT_FLOAT_EQ(info->GetFontColor().GetRed(), 1.0f) << row.mode;
        if (row.label != nullptr)
        {
            NoxLabel const* label = state->GetWidgets().GetValueLabel();
            NoxTextField const* field = state->GetWidgets().GetValueField();
            ASSERT_NE(field, nullptr) << row.mode;
            EXPECT_EQ(label->GetText(), row.label);
            EXPECT_FLOAT_EQ(label->GetFontColor().GetRed(), 1.0f)
                << row.mode << ": readable over a dark street";
            EXPECT_FLOAT_EQ(label->GetPosition().GetX(), -590.0f);
            EXPECT_FLOAT_EQ(field->GetPosition().GetX(), -590.0f + label->GetWidth()) << row.mode;
            EXPECT_EQ(field->GetText(), tool.Format(row.start)) << row.mode;
        }
        else
            EXPECT_EQ(state->GetWidgets().GetValueField(), nullptr);

        f.Move(row.dx, row.dy);
        EXPECT_FLOAT_EQ(Value(row, object), row.moved) << row.mode;
        if (row.label != nullptr)
        {
            EXPECT_EQ(state->GetWidgets().GetValueField()->GetText(), tool.Format(row.moved)) << row.mode;
        }
        f.app.Frame();
        EXPECT_EQ(info->GetText(), tool.m_Info ? tool.m_Info(object) : tool.Format(row.moved)) << row.mode;

        f.Move(row.farDx - row.dx, row.farDy - row.dy);
        EXPECT_NEAR(Value(row, object), row.far, 1e-4f) << row.mode;

        f.app.Click(NOX_MOUSE_RIGHT);
        EXPECT_FLOAT_EQ(Value(row, object), row.start) << row.mode;
        f.app.Frame();
        EXPECT_TRUE(f.Idle()) << row.mode;
        EXPECT_EQ(info->GetParent(), nullptr) << row.mode << ": the widgets leave with the tool";
    }
}

TEST(BrEditorPropertyTools, EachFieldKeepsItsCharactersAndReturnAppliesTheTypedValue)
{
    for (ValueRow const& row : kValueRows)
    {
        if (row.label == nullptr)
            continue;
        ToolFixture f;
        BrGameAsset* object = f.Find(row.target);
        BrEditorValueTool::Get(row.kind).m_Write(object, row.start);
        BrEditorStateSetValue* state = f.Start(object, row.key);
        ASSERT_NE(state, nullptr) << row.mode;
        f.Type(state, row.typed);
        EXPECT_EQ(state->GetWidgets().GetValueField()->GetText(), row.kept) << row.mode;
        f.app.Press(NOX_KEY_RETURN);
        EXPECT_NEAR(Value(row, object), row.applied, 1e-5f) << row.mode;
        f.app.Frame();
        EXPECT_TRUE(f.Idle()) << row.mode;
    }
}

namespace
{
// Keys typed into a tool's field as the keyboard gives them ('\b' Backspace, '\x1b' Escape), with a
// mouse motion first or not: the field's text and the mode label after them, and the value after Return
// (or, after Escape, the value the object keeps).
struct TypedKeysRow
{
    Kind kind;
    NoxKey key;
    char const* target;
    float start;
    float dy; // a vertical mouse motion before the keys
    char const* keys;
    char const* field;
    std::string label;
    float applied;
};

TypedKeysRow const kTypedKeysRows[] = {
    // The first key typed replaces the value shown.
    {Kind::Scale, NOX_KEY_S, "L1_Sky", 2.0f, 0, "1.5", "1.5", "Scale", 1.5f},
    {Kind::TriggerCustomValue, NOX_KEY_X, "0101Start", 1.0f, 0, "-2.5", "-2.5", "Set Trigger Custom Value",
     -2.5f},
    {Kind::AIMode, NOX_KEY_Q, "Yuppie", 0.0f, 0, "1", "1", "Set AI Mode", 1.0f},
    // Also after the mouse wrote a value.
    {Kind::VScroll, NOX_KEY_V, "L1_Sky", 1.0f, 10, "0.5", "0.5", "Set VScroll", 0.5f},
    // Backspace edits the value shown.
    {Kind::Depth, NOX_KEY_D, "L1_Sky", 1.0f, 0, "\b\b\b\b\b\b5", "1.5", "Set Depth", 1.5f},
    // Every character stands in the field as typed (Return judges the whole text: see the typed text rows).
    {Kind::Depth, NOX_KEY_D, "L1_Sky", 1.0f, 0, "3 ", "3 ", "Set Depth", 3.0f},
    // Escape leaves with the value the object has, the typed text dropped, and says so.
    {Kind::Scale, NOX_KEY_S, "L1_Sky", 2.0f, 0, "5\x1b", nullptr,
     "Scale: the typed '5' is dropped, 2 stays as it was", 2.0f},
};

} // namespace

TEST(BrEditorPropertyTools, TypedKeysReplaceTheValueShownAndBackspaceEditsIt)
{
    for (TypedKeysRow const& row : kTypedKeysRows)
    {
        SCOPED_TRACE(row.keys);
        ToolFixture f;
        BrGameAsset* object = f.Find(row.target);
        BrEditorValueTool const& tool = BrEditorValueTool::Get(row.kind);
        tool.m_Write(object, row.start);
        BrEditorStateSetValue* state = f.Start(object, row.key);
        ASSERT_NE(state, nullptr);
        if (row.dy != 0.0f)
            f.Move(0.0f, row.dy);
        f.app.TypeKeys(row.keys);
        f.app.Frame();
        EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), row.label);
        if (row.field == nullptr)
        {
            EXPECT_TRUE(f.Idle());
            EXPECT_FLOAT_EQ(tool.m_Read(object), row.applied);
            continue;
        }
        EXPECT_EQ(state->GetWidgets().GetValueField()->GetText().ToUTF8(), row.field);
        f.app.Press(NOX_KEY_RETURN);
        EXPECT_NEAR(tool.m_Read(object), row.applied, 1e-5f);
        f.app.Frame();
        EXPECT_TRUE(f.Idle());
    }
}

namespace
{
template <class T> bool IsState(BrEditorState const* state)
{
    return dynamic_cast<T const*>(state) != nullptr;
}
} // namespace

TEST(BrEditorPropertyTools, EachToolKeyStartsTheNamedToolOverItsRow)
{
    struct
    {
        NoxKey key;
        char const* target;
        bool (*is)(BrEditorState const*);
        Kind kind;
    } const rows[] = {
        {NOX_KEY_S, "L1_Sky", &IsState<BrEditorStateScale>, Kind::Scale},
        {NOX_KEY_R, "L1_Sky", &IsState<BrEditorStateRotate>, Kind::Rotation},
        {NOX_KEY_D, "L1_Sky", &IsState<BrEditorStateDepthChange>, Kind::Depth},
        {NOX_KEY_SPACE, "L1_Sky", &IsState<BrEditorStateDepthChange>, Kind::Depth},
        {NOX_KEY_H, "L1_Sky", &IsState<BrEditorStateHScrollChange>, Kind::HScroll},
        {NOX_KEY_V, "L1_Sky", &IsState<BrEditorStateVScrollChange>, Kind::VScroll},
        {NOX_KEY_Q, "Yuppie", &IsState<BrEditorStateSetAIMode>, Kind::AIMode},
        {NOX_KEY_X, "0101Start", &IsState<BrEditorStateSetTriggerCustomValue>, Kind::TriggerCustomValue},
        {NOX_KEY_G, "Caisse", &IsState<BrEditorStateSetGroundOffset>, Kind::GroundOffset},
    };
    for (auto const& row : rows)
    {
        SCOPED_TRACE(BrEditorValueTool::Get(row.kind).m_Mode);
        ToolFixture f;
        BrEditorStateSetValue* state = f.Start(f.Find(row.target), row.key);
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(row.is(state));
        EXPECT_EQ(&state->GetTool(), &BrEditorValueTool::Get(row.kind));
        EXPECT_EQ(f.app.Editor()->GetModeName(), BrEditorValueTool::Get(row.kind).m_Mode);
    }
}

TEST(BrEditorPropertyTools, ALeftOrMiddleClickKeepsTheDraggedValueAndDropsTheTypedText)
{
    for (NoxMouseButton button : {NOX_MOUSE_LEFT, NOX_MOUSE_MIDDLE})
        for (ValueRow const& row : kValueRows)
        {
            // The ground offset's left click confirms: it has a test of its own.
            if (row.kind == Kind::GroundOffset && button == NOX_MOUSE_LEFT)
                continue;
            ToolFixture f;
            BrGameAsset* object = f.Find(row.target);
            BrEditorValueTool::Get(row.kind).m_Write(object, row.start);
            BrEditorStateSetValue* state = f.Start(object, row.key);
            ASSERT_NE(state, nullptr) << row.mode;
            f.Move(row.dx, row.dy);
            if (row.label != nullptr)
                state->GetWidgets().GetValueField()->SetText(NoxUnicode("7"));
            f.app.Click(button);
            f.app.Frame();
            EXPECT_TRUE(f.Idle()) << row.mode;
            EXPECT_FLOAT_EQ(Value(row, object), row.moved) << row.mode;
        }
}

// The tool goes back to idle at once, showing none of its widgets, and says why: what it works on, and the
// selection by its element, type and level ID, or that nothing is selected.
TEST(BrEditorPropertyTools, AToolWithNothingItWorksOnSelectedGoesBackToIdleSayingWhy)
{
    struct Case
    {
        NoxKey key;
        char const* selected; // null for nothing
        char const* says;
    } const cases[] = {
        {NOX_KEY_S, nullptr, "Scale works on an object: select one first"},
        {NOX_KEY_V, nullptr, "Set VScroll works on an object: select one first"},
        {NOX_KEY_R, nullptr, "Rotate works on an object: select one first"},
        {NOX_KEY_T, nullptr, "Translate works on an object: select one first"},
        {NOX_KEY_X, "Caisse",
         "Set Trigger Custom Value works on a trigger, not on the 'Obstacle' Caisse of level ID "},
        {NOX_KEY_X, "Yuppie",
         "Set Trigger Custom Value works on a trigger, not on the 'Enemy' Yuppie of level ID "},
        {NOX_KEY_Q, "Caisse", "Set AI Mode works on an enemy, not on the 'Obstacle' Caisse of level ID "},
        {NOX_KEY_Q, "0101Start",
         "Set AI Mode works on an enemy, not on the 'Trigger' 0101Start of level ID "},
        {NOX_KEY_G, "Yuppie",
         "Set Ground Offset works on a prop (an 'Obstacle'), not on the 'Enemy' Yuppie of "},
        {NOX_KEY_G, "L1_Sky",
         "Set Ground Offset works on a prop (an 'Obstacle'), not on the 'Decoration' L1_Sky "},
        {NOX_KEY_I, "0101Start",
         "Set Dialog ID works on a dialog trigger, not on the 'Trigger' 0101Start of "},
        {NOX_KEY_I, nullptr, "Set Dialog ID works on a dialog trigger: select one first"}};
    for (Case const& c : cases)
    {
        ToolFixture f;
        unsigned int const hudChildren = f.app.GetHUDRoot()->GetChildCount();
        f.app.Editor()->SetSelectedGameAsset(c.selected ? f.Find(c.selected) : nullptr);
        f.app.Press(c.key);
        f.app.Frame();
        EXPECT_EQ(f.app.GetHUDRoot()->GetChildCount(), hudChildren) << c.key;
        f.app.Frame();
        EXPECT_TRUE(f.Idle()) << c.key;
        std::string const message = f.app.Editor()->GetModeName().ToUTF8();
        EXPECT_EQ(message.rfind(c.says, 0), 0u) << message;
    }
}

TEST(BrEditorPropertyTools, TheTriggerCustomValueKeepsItsSignWhenDraggedAndWhenTyped)
{
    ToolFixture f;
    BrGameAsset* trigger = f.Find("0101Start");
    BrEditorStateSetValue* tool = f.Start(trigger, NOX_KEY_X);
    ASSERT_NE(tool, nullptr);
    f.Move(0.0f, -30.0f);
    EXPECT_FLOAT_EQ(BrEditorKeptTrigger::GetCustomValue(trigger), -2.0f);
    f.app.Frame();
    EXPECT_EQ(tool->GetWidgets().GetValueField()->GetText(), "-2.000000") << "the field shows the sign";
    f.app.Press(NOX_KEY_RETURN);
    EXPECT_FLOAT_EQ(BrEditorKeptTrigger::GetCustomValue(trigger), -2.0f) << "Return keeps the dragged sign";
}

TEST(BrEditorPropertyTools, AScaleNeverReachesZero)
{
    ToolFixture f;
    BrGameAsset* sky = f.Find("L1_Sky");
    for (char const* typed : {"0", "", "-3", "."})
    {
        BrEditorStateSetValue* tool = f.Start(sky, NOX_KEY_S);
        ASSERT_NE(tool, nullptr);
        f.Move(-5000.0f, 0.0f);
        EXPECT_GT(sky->GetScale().GetX(), 0.0f);
        EXPECT_GT(sky->GetScale().GetY(), 0.0f);
        f.Type(tool, typed);
        f.app.Press(NOX_KEY_RETURN);
        f.app.Frame();
        EXPECT_GT(sky->GetScale().GetX(), 0.0f) << typed;
        EXPECT_GT(sky->GetScale().GetY(), 0.0f) << typed;
    }
}

TEST(BrEditorPropertyTools, RotationIsTheAngleMinusTheMotionTimesTheSpeedAndAModifierAloneDoesNotEndIt)
{
    ToolFixture f;
    BrGameAsset* prop = f.Find("Caisse");
    EXPECT_FLOAT_EQ(prop->GetRotation(), 30.0f);
    BrEditorStateSetValue* tool = f.Start(prop, NOX_KEY_R);
    ASSERT_NE(tool, nullptr);
    // From a turned angle: a product of angle and speed would differ from a difference at any speed but 1,
    // and a second event would scale the angle again.
    f.Move(30.0f, 0.0f);
    f.Move(5.0f, 0.0f);
    EXPECT_FLOAT_EQ(prop->GetRotation(), -5.0f);
    for (NoxKey modifier : {NOX_KEY_LEFT_SHIFT, NOX_KEY_RIGHT_SHIFT, NOX_KEY_LEFT_CTRL, NOX_KEY_RIGHT_CTRL})
    {
        f.app.Press(modifier);
        f.app.Frame();
        EXPECT_EQ(f.app.State(), tool) << modifier;
    }
    f.app.Press(NOX_KEY_ESCAPE);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_FLOAT_EQ(prop->GetRotation(), -5.0f) << "a key keeps the angle";
}

TEST(BrEditorPropertyTools, DigitsTypedIntoAFieldDoNotMoveTheGuideLines)
{
    for (NoxKey key : {NOX_KEY_S, NOX_KEY_V, NOX_KEY_H, NOX_KEY_D, NOX_KEY_G, NOX_KEY_I})
    {
        ToolFixture f;
        BrGameAsset* object =
            f.Find(key == NOX_KEY_G ? "Caisse" : (key == NOX_KEY_I ? "DialogTrigger" : "L1_Sky"));
        f.Start<BrEditorState>(object, key);
        BrEditor* editor = f.app.Editor();
        ASSERT_TRUE(editor->GetCurrentState()->TakesTyping()) << key;
        f.app.PointAtWorld(300.0f, 200.0f);
        for (NoxKey digit : {NOX_KEY_1, NOX_KEY_2})
            f.app.Press(digit);
        EXPECT_FLOAT_EQ(editor->GetVerticalGuideLine()->GetPosition().GetX(), 0.0f) << key;
        EXPECT_FLOAT_EQ(editor->GetHorisontalGuideLine()->GetPosition().GetY(), 0.0f) << key;
    }
}

TEST(BrEditorPropertyTools, TheGroundOffsetWritesTheNumberItAppliedIntoTheCatalogueTheNextLoadReads)
{
    std::string const shipped = ReadFile(kDataObstacles);
    struct Case
    {
        char const* typed;
        char const* written;
        bool byLeftClick;
    } const cases[] = {{"12.5", "12.500000", false},
                       {"1.2e1", "12.000000", false},
                       {"0.", "0.000000", true},
                       {"40.50", "40.500000", true}};
    for (Case const& c : cases)
    {
        ToolFixture f;
        BrGameAsset* prop = f.Find("Caisse");
        BrEditorStateSetValue* tool = f.Start(prop, NOX_KEY_G);
        ASSERT_NE(tool, nullptr);
        f.Type(tool, c.typed);
        if (c.byLeftClick)
            f.app.Click(NOX_MOUSE_LEFT);
        else
            f.app.Press(NOX_KEY_RETURN);
        f.app.Frame();
        EXPECT_TRUE(f.Idle()) << c.typed;
        float const applied = prop->GetGroundOffset();
        EXPECT_FLOAT_EQ(applied, NoxUnicode(c.written).CastToFloat()) << c.typed;
        std::string const written = ReadFile(f.app.data.File("Obstacles.xml"));
        EXPECT_NE(written.find("<GroundOffset>" + std::string(c.written) + "</GroundOffset>"),
                  std::string::npos)
            << c.typed;
        EXPECT_FALSE(std::filesystem::exists(f.app.data.File("Obstacles.xml.tmp"))) << "renamed into place";
        // One value changed is one line changed: the rest of the catalogue keeps its layout.
        std::vector<std::string> const before = Lines(shipped);
        std::vector<std::string> const after = Lines(written);
        ASSERT_EQ(after.size(), before.size()) << c.typed;
        std::vector<std::string> changed;
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                changed.push_back(after[i]);
        EXPECT_EQ(changed,
                  std::vector<std::string>{"    <GroundOffset>" + std::string(c.written) + "</GroundOffset>"})
            << c.typed;
        // The comment that opens the catalogue, telling what its entries hold, stays.
        std::string const opening = shipped.substr(0, shipped.find("<Obstacles>"));
        ASSERT_EQ(opening.rfind("<!--", 0), 0u);
        EXPECT_EQ(written.substr(0, written.find("<Obstacles>")), opening) << c.typed;

        // Read back: the file alone, read afresh, gives the next props of the type the offset.
        NoxFileManager* files = f.app.GetFileManager();
        files->DeleteNoxFile(BrObstacleCatalogue::GetDocument(files));
        f.app.GetScene()->Load("Tools", false);
        f.app.Editor()->SetActivated(true);
        EXPECT_FLOAT_EQ(f.Find("Caisse")->GetGroundOffset(), applied) << c.typed;
    }
    EXPECT_EQ(ReadFile(kDataObstacles), shipped) << "the game's own catalogue is untouched";
}

// A ground offset the catalogue refuses (its file changed by hand since the editor saved it) leaves the prop
// as the file still has it: the tool started again shows that value, not the refused one.
TEST(BrEditorPropertyTools, AGroundOffsetTheCatalogueRefusesIsPutBackOnTheProp)
{
    ToolFixture f;
    BrGameAsset* prop = f.Find("Caisse");
    auto const apply = [&](char const* typed)
    {
        BrEditorStateSetValue* tool = f.Start(prop, NOX_KEY_G);
        ASSERT_NE(tool, nullptr);
        f.Move(0.0f, 7.0f);
        f.Type(tool, typed);
        f.app.Press(NOX_KEY_RETURN);
        f.app.Frame();
        EXPECT_TRUE(f.Idle()) << typed;
    };
    apply("12");
    ASSERT_FLOAT_EQ(prop->GetGroundOffset(), 12.0f);
    std::string const byHand = ReadFile(f.app.data.File("Obstacles.xml")) + "<!-- by hand -->\n";
    testfiles::WriteText(f.app.data.File("Obstacles.xml"), byHand);

    apply("29");
    std::string const told = f.app.Editor()->GetModeName().ToUTF8();
    EXPECT_NE(told.find("is not written over"), std::string::npos) << told;
    EXPECT_FLOAT_EQ(prop->GetGroundOffset(), 12.0f) << "the refused offset stays on the prop";
    EXPECT_EQ(ReadFile(f.app.data.File("Obstacles.xml")), byHand);
    BrEditorStateSetValue* again = f.Start(prop, NOX_KEY_G);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetWidgets().GetValueField()->GetText().ToUTF8(),
              again->GetTool().Format(12.0f).ToUTF8());
}

TEST(BrEditorPropertyTools, TheGroundOffsetOfATypeWithoutAnEntryStaysOnThePropAndWritesNothing)
{
    ToolFixture f;
    std::string const before = ReadFile(f.app.data.File("Obstacles.xml"));
    BrGameAsset* prop = f.Find("Caisse");
    BrObstacleCatalogue::Entry entry;
    NoxXMLElement* root = BrObstacleCatalogue::GetDocument(f.app.GetFileManager())->GetXMLRoot();
    ASSERT_TRUE(BrObstacleCatalogue::FindEntry(root, NoxUnicode("Caisse"), entry));
    prop->SetType(NoxUnicode("NoSuchProp"));
    BrEditorStateSetValue* tool = f.Start(prop, NOX_KEY_G);
    ASSERT_NE(tool, nullptr);
    f.Type(tool, "7");
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_FLOAT_EQ(prop->GetGroundOffset(), 7.0f);
    EXPECT_EQ(ReadFile(f.app.data.File("Obstacles.xml")), before);
    EXPECT_NE(f.app.Editor()->GetModeName().ToUTF8().find("no entry"), std::string::npos);
}

TEST(BrEditorPropertyTools, TheDialogIdentifierTakesOnlyADialogOfTheFileAndAClickCancels)
{
    ToolFixture f;
    BrGameAsset* trigger = f.Find("DialogTrigger");
    auto* tool = f.Start<BrEditorStateDialogIDChange>(trigger, NOX_KEY_I);
    ASSERT_NE(tool, nullptr);
    NoxTextField* field = tool->GetWidgets().GetValueField();
    EXPECT_EQ(tool->GetWidgets().GetValueLabel()->GetText(), "Dialog ID : ");
    EXPECT_EQ(field->GetText(), "L1_Intro");
    for (char const* unknown : {"l1_outro", "L1_Outro ", ""})
    {
        field->SetText(NoxUnicode(unknown));
        f.app.Press(NOX_KEY_RETURN);
        f.app.Frame();
        EXPECT_EQ(f.app.State(), tool) << unknown << ": refused, the tool stays";
        EXPECT_EQ(BrEditorKeptTrigger::GetDialogID(trigger), "L1_Intro");
    }
    field->SetText(NoxUnicode("L1_Outro"));
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_EQ(BrEditorKeptTrigger::GetDialogID(trigger), "L1_Outro");

    tool = f.Start<BrEditorStateDialogIDChange>(trigger, NOX_KEY_I);
    tool->GetWidgets().GetValueField()->SetText(NoxUnicode("L1_Intro"));
    f.app.Click(NOX_MOUSE_LEFT);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_EQ(BrEditorKeptTrigger::GetDialogID(trigger), "L1_Outro");
}

TEST(BrEditorPropertyTools, AMalformedDialogsFileIsReportedAndTheTriggerKeepsItsDialog)
{
    ToolFixture f;
    testfiles::WriteText(f.app.data.File("Dialogs.xml"), "<Dialogs><Talk><ID>L1_Outro</ID></Talk></Dialogs>");
    BrGameAsset* trigger = f.Find("DialogTrigger");
    auto* tool = f.Start<BrEditorStateDialogIDChange>(trigger, NOX_KEY_I);
    ASSERT_NE(tool, nullptr);
    tool->GetWidgets().GetValueField()->SetText(NoxUnicode("L1_Outro"));
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_EQ(BrEditorKeptTrigger::GetDialogID(trigger), "L1_Intro");
    EXPECT_NE(f.app.Editor()->GetModeName().ToUTF8().find("Dialogs.xml"), std::string::npos);
}

TEST(BrEditorPropertyTools, TranslatePutsTheObjectUnderTheCursorNudgesItAndRightClickPutsItBack)
{
    ToolFixture f;
    // Turned, scaled and drawn above the ground: the object's own point still goes under the cursor.
    BrGameAsset* prop = f.Find("Caisse");
    prop->SetGroundOffset(40.0f);
    prop->SetPosition(NoxVector3D(10.6f, -20.2f, 0.0f));
    auto* tool = f.Start<BrEditorStateTranslate>(prop, NOX_KEY_T);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Translate");
    EXPECT_FLOAT_EQ(prop->GetPosition().GetX(), 10.6f) << "entering moves nothing";
    f.app.PointAtWorld(250.4f, -100.0f);
    f.Move(1.0f, 0.0f);
    EXPECT_NEAR(prop->GetPosition().GetX(), 250.0f, 1.0f);
    EXPECT_FLOAT_EQ(prop->GetPosition().GetX(), std::floor(prop->GetPosition().GetX()));
    float const x = prop->GetPosition().GetX();
    f.app.Press(NOX_KEY_RIGHT, {NOX_KEY_LEFT_SHIFT});
    EXPECT_FLOAT_EQ(prop->GetPosition().GetX(), x + 1.0f);
    // A held key glides by its speed over the frame's time.
    f.app.keyboard->SetKeyState(NOX_KEY_UP, true);
    float const y = prop->GetPosition().GetY();
    f.app.Frame();
    f.app.keyboard->SetKeyState(NOX_KEY_UP, false);
    EXPECT_FLOAT_EQ(prop->GetPosition().GetY(), y + BrEditorStateTranslate::GLIDE_SPEED * 0.1f);
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_EQ(f.app.State(), tool) << "no key ends the tool";
    f.app.Click(NOX_MOUSE_RIGHT);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_FLOAT_EQ(prop->GetPosition().GetX(), 10.6f);
    EXPECT_FLOAT_EQ(prop->GetPosition().GetY(), -20.2f);
}

TEST(BrEditorPropertyTools, TheYLimitsMoveByStepsAreDrawnWhileTheToolRunsAndReturnEndsIt)
{
    ToolFixture f;
    BrScene* scene = f.app.GetScene();
    auto* tool = f.Start<BrEditorStateSetYLimits>(nullptr, NOX_KEY_Y);
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(f.app.Editor()->GetRenderYLimits());
    float const low = scene->GetMinYPos();
    float const high = scene->GetMaxYPos();
    f.app.Press(NOX_KEY_UP);
    f.app.Press(NOX_KEY_LEFT, {NOX_KEY_LEFT_SHIFT});
    EXPECT_FLOAT_EQ(scene->GetMinYPos(), low + 10.0f);
    EXPECT_FLOAT_EQ(scene->GetMaxYPos(), high - 1.0f);
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_FALSE(f.app.Editor()->GetRenderYLimits());
}

// The walking band narrowed step by step, and then gliding, towards an enemy who stands on the street: it
// stops short of him, saying why, and the scene still saves. One already off the street does not hold it.
TEST(BrEditorPropertyTools, TheYToolDoesNotNarrowTheBandPastAnEnemyOnTheStreet)
{
    ToolFixture f;
    // An enemy whose ground polygon lies off his place, as the game's figures' catalogue gives it.
    std::filesystem::copy_file(std::string(NOX_TEST_DATA_DIR) + "/Characters.xml",
                               f.app.data.File("Characters.xml"),
                               std::filesystem::copy_options::overwrite_existing);
    if (NoxFile* figures = f.app.GetFileManager()->GetFile(NoxUnicode("Characters.xml")))
        f.app.GetFileManager()->DeleteNoxFile(figures);
    // Limits of more than three decimals, for the message gives them and the band alike.
    f.app.WriteScene("Band",
                     Scene(Element("Enemy", Common(3, "FratBoy", 500, -30) + List("ToSpawnOnDeath", {}) +
                                                Leaf("AIMode", "0") + Leaf("Weapon", "0")),
                           "<PlayerStart><XPos>10</XPos><YPos>-200</YPos></PlayerStart>",
                           "<YLimits><Min>-300.123456</Min><Max>-60.654321</Max></YLimits>"));
    f.app.GetScene()->Load("Band", false);
    f.app.Editor()->SetActivated(true);
    f.app.Frame();
    BrScene* scene = f.app.GetScene();
    BrGameAsset* enemy = f.Find("FratBoy");
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(scene->GroundOffset(enemy->GetType(), 1.0f), 0.0f) << "FratBoy has his ground polygon";
    float const ground = enemy->GetPosition().GetY() + scene->GroundOffset(enemy->GetType(), 1.0f);
    ASSERT_TRUE(f.Start<BrEditorStateSetYLimits>(nullptr, NOX_KEY_Y) != nullptr);
    for (int press = 0; press < 40; ++press)
        f.app.Press(NOX_KEY_UP);
    EXPECT_LE(scene->GetMinYPos(), ground);
    EXPECT_GT(scene->GetMinYPos(), ground - BrEditorStateSetYLimits::STEP);
    std::string const told = f.app.Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(told.rfind("SetYLimits: the lower limit cannot go to " +
                             BrDataNumber::Plain(scene->GetMinYPos() + BrEditorStateSetYLimits::STEP) +
                             ", the 'Enemy' FratBoy of level ID 3 would stand at ",
                         0),
              0u)
        << told;
    EXPECT_NE(told.find(", outside the walking band from "), std::string::npos) << told;
    // One sentence, one way of writing a number: the limit, his ground and the band as a designer types them.
    EXPECT_EQ(told, "SetYLimits: the lower limit cannot go to " +
                        BrDataNumber::Plain(scene->GetMinYPos() + BrEditorStateSetYLimits::STEP) +
                        ", the 'Enemy' FratBoy of level ID 3 would stand at " + BrDataNumber::Plain(ground) +
                        ", outside the walking band from " +
                        BrDataNumber::Plain(scene->GetMinYPos() + BrEditorStateSetYLimits::STEP) + " to " +
                        BrDataNumber::Plain(scene->GetMaxYPos()));
    // Held, the upper limit glides down to him and stops there too.
    f.app.keyboard->SetKeyState(NOX_KEY_LEFT, true);
    for (int frame = 0; frame < 60; ++frame)
        f.app.Frame();
    f.app.keyboard->SetKeyState(NOX_KEY_LEFT, false);
    EXPECT_GE(scene->GetMaxYPos(), ground);
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    f.app.Frame();
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Saved Band.xml");

    // Off the street already, he does not hold the band.
    enemy->SetPosition(NoxVector3D(enemy->GetPosition().GetX(), ground + 400.0f, 0.0f));
    float const max = scene->GetMaxYPos();
    f.Start<BrEditorStateSetYLimits>(nullptr, NOX_KEY_Y);
    f.app.Press(NOX_KEY_LEFT);
    EXPECT_FLOAT_EQ(scene->GetMaxYPos(), max - BrEditorStateSetYLimits::STEP);
}

TEST(BrEditorPropertyTools, WhatTheToolsChangeIsSavedWithCtrlSAndReadBackByTheNextLoad)
{
    ToolFixture f;
    struct Step
    {
        NoxKey key;
        char const* target;
        char const* typed;
    } const steps[] = {{NOX_KEY_S, "Caisse", "2.5"},     {NOX_KEY_V, "L1_Sky", "0.25"},
                       {NOX_KEY_H, "L1_Sky", "0.75"},    {NOX_KEY_D, "L1_Sky", "-3"},
                       {NOX_KEY_X, "0101Start", "-4.5"}, {NOX_KEY_Q, "Yuppie", "1"}};
    for (Step const& s : steps)
    {
        BrEditorStateSetValue* tool = f.Start(f.Find(s.target), s.key);
        ASSERT_NE(tool, nullptr) << s.key;
        f.Type(tool, s.typed);
        f.app.Press(NOX_KEY_RETURN);
        f.app.Frame();
    }
    f.Start(f.Find("Caisse"), NOX_KEY_R);
    f.Move(-45.0f, 0.0f);
    f.app.Click(NOX_MOUSE_LEFT);
    f.app.Frame();
    auto* dialog = f.Start<BrEditorStateDialogIDChange>(f.Find("DialogTrigger"), NOX_KEY_I);
    ASSERT_NE(dialog, nullptr);
    dialog->GetWidgets().GetValueField()->SetText(NoxUnicode("L1_Outro"));
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    f.Start<BrEditorStateSetYLimits>(nullptr, NOX_KEY_Y);
    f.app.Press(NOX_KEY_DOWN);
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    f.Start<BrEditorStateTranslate>(f.Find("Yuppie"), NOX_KEY_T);
    f.app.PointAtWorld(420.0f, -150.0f);
    f.Move(1.0f, 0.0f);
    float const enemyX = f.Find("Yuppie")->GetPosition().GetX();
    f.app.Click(NOX_MOUSE_LEFT);
    f.app.Frame();

    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    f.app.Frame();
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Saved Tools.xml");
    f.app.GetScene()->Load("Tools", false);
    f.app.Editor()->SetActivated(true);
    f.app.Frame();

    EXPECT_FLOAT_EQ(f.Find("Caisse")->GetScale().GetX(), 2.5f);
    EXPECT_FLOAT_EQ(f.Find("Caisse")->GetRotation(), 75.0f);
    EXPECT_FLOAT_EQ(f.Find("L1_Sky")->GetVScrollingSpeedCoef(), 0.25f);
    EXPECT_FLOAT_EQ(f.Find("L1_Sky")->GetHScrollingSpeedCoef(), 0.75f);
    EXPECT_FLOAT_EQ(f.Find("L1_Sky")->GetDepth(), -3.0f);
    EXPECT_FLOAT_EQ(BrEditorKeptTrigger::GetCustomValue(f.Find("0101Start")), -4.5f);
    EXPECT_EQ(BrEditorKeptTrigger::GetDialogID(f.Find("DialogTrigger")), "L1_Outro");
    auto* enemy = dynamic_cast<BrEnemy*>(f.Find("Yuppie"));
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetAIMode(), 1);
    EXPECT_FLOAT_EQ(enemy->GetPosition().GetX(), enemyX);
    EXPECT_FLOAT_EQ(f.app.GetScene()->GetMinYPos(), -310.0f);
}

TEST(BrEditorPropertyTools, AKeptTriggerIsPickedByItsSquareSoItsToolsCanBeReached)
{
    ToolFixture f;
    BrGameAsset* trigger = f.Find("0101Start");
    f.app.PointAtWorld(40.0f, -230.0f); // inside the 100-unit square about (10, -200)
    f.app.Frame();
    for (int tab = 0; tab < 4 && f.app.Editor()->GetFocusedGameAsset() != trigger; ++tab)
    {
        f.app.Press(NOX_KEY_TAB);
        f.app.Frame();
    }
    ASSERT_EQ(f.app.Editor()->GetFocusedGameAsset(), trigger);
    f.app.Click(NOX_MOUSE_LEFT);
    EXPECT_EQ(f.app.Editor()->GetSelectedGameAsset(), trigger);
    f.app.Press(NOX_KEY_X);
    f.app.Frame();
    EXPECT_NE(dynamic_cast<BrEditorStateSetValue*>(f.app.State()), nullptr);

    f.app.Click(NOX_MOUSE_MIDDLE);
    f.app.Frame();
    f.app.Editor()->SetSelectedGameAsset(nullptr);
    f.app.PointAtWorld(10.0f, -320.0f); // outside it
    f.app.Frame();
    EXPECT_NE(f.app.Editor()->GetFocusedGameAsset(), trigger);
}

namespace
{
// A value just outside what its file's reader takes, given to an editor tool as a designer gives it.
struct OutsideRow
{
    char const* what;
    NoxKey key;
    char const* target; // selected before the key; null for nothing
    void (*setUp)(ToolFixture& f, BrGameAsset* object);
    void (*give)(ToolFixture& f, BrGameAsset* object);
    std::string told; // the mode label after it
    float held;       // a dragged value held at the reader's bound; NaN: nothing the object holds changed
    float (*read)(BrGameAsset const* object);
};

template <Kind K> void Set(ToolFixture&, BrGameAsset* object, float value)
{
    BrEditorValueTool::Get(K).m_Write(object, value);
}

void TypeAndReturn(ToolFixture& f, char const* text)
{
    f.app.TypeKeys(text);
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
}

void NoSetUp(ToolFixture&, BrGameAsset*) {}

std::string const kSceneNumber = "must be a number from -1000000 to 1000000";
float const kUnchanged = std::nanf("");

OutsideRow const kOutsideRows[] = {
    {"typed scale", NOX_KEY_S, "L1_Sky", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "1000001"); },
     "Scale: '1000001' is refused, the 'Scale' of the scene file " + kSceneNumber, kUnchanged, nullptr},
    {"typed negative scale", NOX_KEY_S, "L1_Sky", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "-1000001"); },
     "Scale: '-1000001' is refused, the 'Scale' of the scene file " + kSceneNumber, kUnchanged, nullptr},
    {"typed vertical scrolling", NOX_KEY_V, "L1_Sky", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "1000001"); },
     "Set VScroll: '1000001' is refused, the 'VScrollCoef' of the scene file " + kSceneNumber, kUnchanged,
     nullptr},
    {"typed horizontal scrolling", NOX_KEY_H, "L1_Sky", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "1000000.5"); },
     "Set HScroll: '1000000.5' is refused, the 'HScrollCoef' of the scene file " + kSceneNumber, kUnchanged,
     nullptr},
    {"typed depth", NOX_KEY_D, "L1_Sky", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "-1000001"); },
     "Set Depth: '-1000001' is refused, the 'Depth' of the scene file " + kSceneNumber, kUnchanged, nullptr},
    {"typed custom value", NOX_KEY_X, "0101Start", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "1000001"); },
     "Set Trigger Custom Value: '1000001' is refused, the 'CustomValue' of the scene file " + kSceneNumber,
     kUnchanged, nullptr},
    {"typed AI mode", NOX_KEY_Q, "Yuppie", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "2147483648"); },
     "Set AI Mode: '2147483648' is refused, the 'AIMode' of the scene file must be a whole number from 0 to "
     "2147483647",
     kUnchanged, nullptr},
    {"typed ground offset", NOX_KEY_G, "Caisse", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "2000000"); },
     "Set Ground Offset: '2000000' is refused, the 'GroundOffset' of Obstacles.xml " + kSceneNumber,
     kUnchanged, nullptr},
    {"ground offset confirmed by a left click", NOX_KEY_G, "Caisse", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*)
     {
         f.app.TypeKeys("1000001");
         f.app.Click(NOX_MOUSE_LEFT);
         f.app.Frame();
     },
     "Set Ground Offset: '1000001' is refused, the 'GroundOffset' of Obstacles.xml " + kSceneNumber,
     kUnchanged, nullptr},
    {"dragged ground offset", NOX_KEY_G, "Caisse",
     [](ToolFixture& f, BrGameAsset* object) { Set<Kind::GroundOffset>(f, object, 999990.0f); },
     [](ToolFixture& f, BrGameAsset*) { f.Move(0.0f, 20.0f); },
     "Set Ground Offset: held at 1000000, the 'GroundOffset' of Obstacles.xml " + kSceneNumber, 1.0e6f,
     [](BrGameAsset const* object) { return object->GetGroundOffset(); }},
    {"dragged rotation", NOX_KEY_R, "Caisse",
     [](ToolFixture& f, BrGameAsset* object) { Set<Kind::Rotation>(f, object, -999990.0f); },
     [](ToolFixture& f, BrGameAsset*) { f.Move(30.0f, 0.0f); },
     "Rotate: held at -1000000, the 'Rot' of the scene file " + kSceneNumber, -1.0e6f,
     [](BrGameAsset const* object) { return object->GetRotation(); }},
    {"dragged depth", NOX_KEY_D, "L1_Sky",
     [](ToolFixture& f, BrGameAsset* object) { Set<Kind::Depth>(f, object, 999999.5f); },
     [](ToolFixture& f, BrGameAsset*) { f.Move(0.0f, 20.0f); },
     "Set Depth: held at 1000000, the 'Depth' of the scene file " + kSceneNumber, 1.0e6f,
     [](BrGameAsset const* object) { return object->GetDepth(); }},
    {"typed dialog ID", NOX_KEY_I, "DialogTrigger", &NoSetUp,
     [](ToolFixture& f, BrGameAsset*) { TypeAndReturn(f, "L1_Nowhere"); },
     "No dialog \"L1_Nowhere\" in Dialogs.xml: the dialog ID is the 'ID' of one of its dialogs", kUnchanged,
     nullptr},
    {"lower walking limit past the upper", NOX_KEY_Y, nullptr,
     [](ToolFixture& f, BrGameAsset*) { f.app.GetScene()->SetMinYPos(-65.0f); },
     [](ToolFixture& f, BrGameAsset*) { f.app.Press(NOX_KEY_UP); },
     "SetYLimits: the lower limit cannot pass the upper one, the 'Min' of 'YLimits' of the scene file may "
     "not "
     "lie above its 'Max'",
     kUnchanged, nullptr},
    {"walking limit out of reach", NOX_KEY_Y, nullptr,
     [](ToolFixture& f, BrGameAsset*) { f.app.GetScene()->SetMinYPos(-999995.0f); },
     [](ToolFixture& f, BrGameAsset*) { f.app.Press(NOX_KEY_DOWN); },
     "SetYLimits: the lower limit cannot go to -1000005, the 'Min' of 'YLimits' of the scene file " +
         kSceneNumber,
     kUnchanged, nullptr},
    {"stepped position", NOX_KEY_T, "Caisse",
     [](ToolFixture&, BrGameAsset* object) { object->SetPosition(NoxVector3D(1.0e6f, -200.0f, 0.0f)); },
     [](ToolFixture& f, BrGameAsset*)
     {
         f.app.Press(NOX_KEY_RIGHT, {NOX_KEY_LEFT_SHIFT});
         f.app.Click(NOX_MOUSE_LEFT);
         f.app.Frame();
     },
     "Translate: the 'Obstacle' Caisse of level ID 2 cannot stand at x 1000001, the 'XPos' of the scene "
     "file " +
         kSceneNumber + ": put back",
     kUnchanged, nullptr},
};
} // namespace

// Whatever the editor writes, the game reads: a value its reader refuses is refused on screen, saying what
// the reader takes, and never reaches the object, the scene a save writes or Obstacles.xml.
TEST(BrEditorPropertyTools, AValueJustOutsideWhatItsReaderTakesIsRefusedOnScreenAndWritesNothing)
{
    for (OutsideRow const& row : kOutsideRows)
    {
        SCOPED_TRACE(row.what);
        ToolFixture f;
        BrGameAsset* object = row.target != nullptr ? f.Find(row.target) : nullptr;
        ASSERT_TRUE(row.target == nullptr || object != nullptr);
        row.setUp(f, object);
        std::string const scene = f.app.GetScene()->WriteText();
        std::string const sceneFile = f.app.ReadScene("Tools");
        std::string const obstacles = ReadFile(f.app.data.File("Obstacles.xml"));
        f.Start<BrEditorState>(object, row.key);
        ASSERT_NE(f.app.State(), nullptr);
        ASSERT_FALSE(f.Idle()) << f.app.Editor()->GetModeName().ToUTF8();
        row.give(f, object);

        EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), row.told);
        std::string shown = f.app.Editor()->GetModeNameLabel()->GetText().ToUTF8();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_EQ(shown, row.told) << "the label the designer sees";
        if (std::isnan(row.held))
            EXPECT_EQ(f.app.GetScene()->WriteText(), scene) << "what a save would write";
        else
            EXPECT_FLOAT_EQ(row.read(object), row.held);
        EXPECT_EQ(f.app.ReadScene("Tools"), sceneFile);
        EXPECT_EQ(ReadFile(f.app.data.File("Obstacles.xml")), obstacles);
    }
}

// The tool that refused a typed value stays, its text editable: the value corrected is taken.
TEST(BrEditorPropertyTools, ARefusedTypedValueKeepsTheToolAndACorrectedOneIsWritten)
{
    ToolFixture f;
    BrGameAsset* prop = f.Find("Caisse");
    BrEditorStateSetValue* tool = f.Start(prop, NOX_KEY_G);
    ASSERT_NE(tool, nullptr);
    TypeAndReturn(f, "2000000");
    EXPECT_EQ(f.app.State(), tool);
    EXPECT_EQ(tool->GetWidgets().GetValueField()->GetText(), "2000000");
    f.app.TypeKeys("\b\b\b\b\b\b");
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Set Ground Offset") << "the refusal goes once the text changes";
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_FLOAT_EQ(prop->GetGroundOffset(), 2.0f);
    EXPECT_NE(ReadFile(f.app.data.File("Obstacles.xml")).find("<GroundOffset>2.000000</GroundOffset>"),
              std::string::npos);
}

namespace
{
// A text typed into a tool's field with the keys and confirmed with Return, judged as typed by the rule of
// the value's reader: what the mode label says, what the object holds and what the files hold after it.
struct TypedTextRow
{
    char const* what;
    NoxKey key;
    char const* target;
    char const* keys;      // typed after the first key clears the value shown ('\b' Backspace)
    char const* field;     // the field's text before Return
    std::string told;      // the mode label after Return
    bool taken;            // the tool ends (the value given to the object); else it stays and nothing changes
    float value;           // what the object holds when taken
    char const* catalogue; // the line of Obstacles.xml when taken by the ground offset
    char const* scene = nullptr; // a line of the scene a save writes when taken
};

std::string const kEmpty = "an empty value is refused, ";
std::string const kOffsetRule =
    "the 'GroundOffset' of Obstacles.xml must be a number from -1000000 to 1000000";
std::string const kCustomRule =
    "the 'CustomValue' of the scene file must be a number from -1000000 to 1000000";
std::string const kAIModeRule = "the 'AIMode' of the scene file must be a whole number from 0 to 2147483647";
char const* const kClear = "0\b";
std::string const kComma = "',' is no part of a number: its decimal point is '.', as in 1.5";
std::string const kNoPart =
    "is no part of a number, which is written with decimal digits, a point, a sign and an exponent (e)";
std::string const kTooNearZero = "its number lies nearer 0 than any number but 0 that can be read (about "
                                 "2.2e-308 is the nearest): type 0 for none";

TypedTextRow const kTypedTextRows[] = {
    {"empty ground offset", NOX_KEY_G, "Caisse", kClear, "", "Set Ground Offset: " + kEmpty + kOffsetRule,
     false, 0, nullptr},
    {"empty custom value", NOX_KEY_X, "0101Start", kClear, "",
     "Set Trigger Custom Value: " + kEmpty + kCustomRule, false, 0, nullptr},
    {"empty scale of a trigger", NOX_KEY_S, "0101Start", kClear, "",
     "Scale: " + kEmpty + "the 'Scale' of the scene file must be a number from -1000000 to 1000000", false, 0,
     nullptr},
    {"1e309 ground offset", NOX_KEY_G, "Caisse", "1e309", "1e309",
     "Set Ground Offset: '1e309' is refused, " + kOffsetRule, false, 0, nullptr},
    {"1e309 custom value", NOX_KEY_X, "0101Start", "1e309", "1e309",
     "Set Trigger Custom Value: '1e309' is refused, " + kCustomRule, false, 0, nullptr},
    {"a sign alone", NOX_KEY_X, "0101Start", "-", "-",
     "Set Trigger Custom Value: '-' is refused, " + kCustomRule, false, 0, nullptr},
    {"an exponent without digits", NOX_KEY_G, "Caisse", "1e", "1e",
     "Set Ground Offset: '1e' is refused, " + kOffsetRule, false, 0, nullptr},
    {"two points", NOX_KEY_G, "Caisse", "1.2.3", "1.2.3",
     "Set Ground Offset: '1.2.3' is refused, " + kOffsetRule, false, 0, nullptr},
    {"a sign after a digit", NOX_KEY_X, "0101Start", "3-2", "3-2",
     "Set Trigger Custom Value: '3-2' is refused, " + kCustomRule, false, 0, nullptr},
    {"a part of a whole AI mode", NOX_KEY_Q, "Yuppie", "1.5", "1.5",
     "Set AI Mode: '1.5' is refused, " + kAIModeRule, false, 0, nullptr},
    {"the AI mode just past the reader's", NOX_KEY_Q, "Yuppie", "2147483648", "2147483648",
     "Set AI Mode: '2147483648' is refused, " + kAIModeRule, false, 0, nullptr},
    // Within the reader's rule, past the tool's own bound: held there, and told.
    {"the reader's highest AI mode", NOX_KEY_Q, "Yuppie", "2147483647", "2147483647",
     "Set AI Mode: '2147483647' is held at 1, the highest AI mode of the enemy's kind; 1 kept, Ctrl+S saves "
     "it",
     true, 1, nullptr},
    {"an AI mode past the enemy's highest", NOX_KEY_Q, "Yuppie", "99", "99",
     "Set AI Mode: '99' is held at 1, the highest AI mode of the enemy's kind; 1 kept, Ctrl+S saves it", true,
     1, nullptr},
    {"a scale of 0", NOX_KEY_S, "L1_Sky", "0", "0",
     "Scale: '0' is held at 0.01, the smallest scale the tool gives; 0.01 kept, Ctrl+S saves it", true, 0.01f,
     nullptr},
    {"a negative ground offset", NOX_KEY_G, "Caisse", "-5", "-5",
     "Set Ground Offset: '-5' is held at 0, the smallest the tool gives; 0 kept, written to Obstacles.xml",
     true, 0, "<GroundOffset>0.000000</GroundOffset>"},
    // A form the reader reads is taken as it reads it.
    {"an exponent", NOX_KEY_G, "Caisse", "1e3", "1e3",
     "Set Ground Offset: 1000 kept, written to Obstacles.xml", true, 1000,
     "<GroundOffset>1000.000000</GroundOffset>"},
    {"a leading plus", NOX_KEY_X, "0101Start", "+2.5", "+2.5",
     "Set Trigger Custom Value: 2.5 kept, Ctrl+S saves it", true, 2.5f, nullptr,
     "<CustomValue>2.500000</CustomValue>"},
    // A character no number holds stands in the field and is named at Return; nothing is read from the rest.
    {"a decimal comma", NOX_KEY_X, "0101Start", "1,5", "1,5",
     "Set Trigger Custom Value: '1,5' is refused, " + kComma, false, 0, nullptr},
    {"a decimal comma on the scale", NOX_KEY_S, "L1_Sky", "1,5", "1,5", "Scale: '1,5' is refused, " + kComma,
     false, 0, nullptr},
    {"a trailing comma", NOX_KEY_H, "L1_Sky", "2,", "2,", "Set HScroll: '2,' is refused, " + kComma, false, 0,
     nullptr},
    {"a hexadecimal number", NOX_KEY_X, "0101Start", "0x10", "0x10",
     "Set Trigger Custom Value: '0x10' is refused, 'x' " + kNoPart, false, 0, nullptr},
    {"a hexadecimal scale", NOX_KEY_S, "L1_Sky", "0x10", "0x10", "Scale: '0x10' is refused, 'x' " + kNoPart,
     false, 0, nullptr},
    {"a blank inside", NOX_KEY_G, "Caisse", "1 5", "1 5",
     "Set Ground Offset: '1 5' is refused, ' ' " + kNoPart, false, 0, nullptr},
    {"a letter", NOX_KEY_Q, "Yuppie", "x", "x", "Set AI Mode: 'x' is refused, 'x' " + kNoPart, false, 0,
     nullptr},
    {"a letter outside ASCII", NOX_KEY_D, "L1_Sky", "2\xc3\xa9", "2\xc3\xa9",
     "Set Depth: '2\xc3\xa9' is refused, '\xc3\xa9' " + kNoPart, false, 0, nullptr},
    // Too near 0 to be read, which the range does not say.
    {"a number too near 0", NOX_KEY_X, "0101Start", "1e-400", "1e-400",
     "Set Trigger Custom Value: '1e-400' is refused, " + kTooNearZero, false, 0, nullptr},
    {"a ground offset too near 0", NOX_KEY_G, "Caisse", "0.0001e-400", "0.0001e-400",
     "Set Ground Offset: '0.0001e-400' is refused, " + kTooNearZero, false, 0, nullptr},
    // A negative exponent is no sign of a number too near 0.
    {"a large number written with a small exponent", NOX_KEY_X, "0101Start", "1000e-1", "1000e-1",
     "Set Trigger Custom Value: 100 kept, Ctrl+S saves it", true, 100, nullptr,
     "<CustomValue>100.000000</CustomValue>"},
    // "-0" is 0, written without a sign.
    {"minus zero", NOX_KEY_X, "0101Start", "-0", "-0", "Set Trigger Custom Value: 0 kept, Ctrl+S saves it",
     true, 0, nullptr, "<CustomValue>0.000000</CustomValue>"},
    {"minus zero ground offset", NOX_KEY_G, "Caisse", "-0", "-0",
     "Set Ground Offset: 0 kept, written to Obstacles.xml", true, 0, "<GroundOffset>0.000000</GroundOffset>"},
    {"minus zero depth", NOX_KEY_D, "L1_Sky", "-0.0", "-0.0", "Set Depth: 0 kept, Ctrl+S saves it", true, 0,
     nullptr, "<Depth>0.000000</Depth>"},
};
} // namespace

TEST(BrEditorPropertyTools, ATypedTextIsJudgedAsTypedByTheReadersRuleAndARefusedOneWritesNothing)
{
    for (TypedTextRow const& row : kTypedTextRows)
    {
        SCOPED_TRACE(row.what);
        ToolFixture f;
        BrGameAsset* object = f.Find(row.target);
        ASSERT_NE(object, nullptr);
        BrEditorStateSetValue* tool = f.Start(object, row.key);
        ASSERT_NE(tool, nullptr);
        // The tool's row outlives the tool.
        BrEditorValueTool const& values = tool->GetTool();
        float const before = values.m_Read(object);
        std::string const scene = f.app.GetScene()->WriteText();
        std::string const obstacles = ReadFile(f.app.data.File("Obstacles.xml"));
        f.app.TypeKeys(row.keys);
        f.app.Frame();
        EXPECT_EQ(tool->GetWidgets().GetValueField()->GetText().ToUTF8(), row.field);
        f.app.Press(NOX_KEY_RETURN);
        f.app.Frame();
        EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), row.told);
        if (!row.taken)
        {
            EXPECT_EQ(f.app.State(), tool) << "the tool stays, its text editable";
            EXPECT_EQ(values.m_Read(object), before);
            EXPECT_TRUE(f.app.GetScene()->WriteText() == scene) << "what a save would write";
            EXPECT_TRUE(ReadFile(f.app.data.File("Obstacles.xml")) == obstacles) << "Obstacles.xml written";
            continue;
        }
        EXPECT_TRUE(f.Idle());
        EXPECT_FLOAT_EQ(values.m_Read(object), row.value);
        if (row.catalogue != nullptr)
        {
            EXPECT_NE(ReadFile(f.app.data.File("Obstacles.xml")).find(row.catalogue), std::string::npos);
        }
        if (row.scene != nullptr)
        {
            std::string const written = f.app.GetScene()->WriteText();
            EXPECT_NE(written.find(row.scene), std::string::npos) << written;
            EXPECT_EQ(written.find(">-0.000000<"), std::string::npos) << written;
        }
    }
}

namespace
{
// The ways a designer leaves a tool that takes the mouse.
enum class Way
{
    Escape,
    Return,
    MiddleClick,
    LeftClick,
    RightClick,
    OtherToolKey, // T, with the letter it types
};

struct WayRow
{
    Way way;
    char const* name;
};

WayRow const kWays[] = {
    {Way::Escape, "Escape"},        {Way::Return, "Return"},          {Way::MiddleClick, "middle click"},
    {Way::LeftClick, "left click"}, {Way::RightClick, "right click"}, {Way::OtherToolKey, "T"}};

void Leave(ToolFixture& f, Way way)
{
    switch (way)
    {
    case Way::Escape:
        f.app.Press(NOX_KEY_ESCAPE);
        break;
    case Way::Return:
        f.app.Press(NOX_KEY_RETURN);
        break;
    case Way::MiddleClick:
        f.app.Click(NOX_MOUSE_MIDDLE);
        break;
    case Way::LeftClick:
        f.app.Click(NOX_MOUSE_LEFT);
        break;
    case Way::RightClick:
        f.app.Click(NOX_MOUSE_RIGHT);
        break;
    case Way::OtherToolKey:
    {
        NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, f.app.keyboard, NOX_KEY_T, NoxUnicode("t"));
        f.app.Editor()->ProcessInputEvent(event);
        break;
    }
    }
    f.app.Frame();
}

// The scene and the prop catalogue read again from their files: what the next run shows.
void ReadBack(ToolFixture& f, char const* scene = "Tools")
{
    NoxFileManager* files = f.app.GetFileManager();
    files->DeleteNoxFile(BrObstacleCatalogue::GetDocument(files));
    f.app.GetScene()->Load(scene, false);
    f.app.Editor()->SetActivated(true);
    f.app.Frame();
}

// The scene saved with Ctrl+S and read again from its file, the prop catalogue too: what the next run shows.
void SaveAndReadBack(ToolFixture& f)
{
    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    f.app.Frame();
    ASSERT_EQ(f.app.Editor()->GetModeName(), "Saved Tools.xml");
    NoxFileManager* files = f.app.GetFileManager();
    files->DeleteNoxFile(BrObstacleCatalogue::GetDocument(files));
    f.app.GetScene()->Load("Tools", false);
    f.app.Editor()->SetActivated(true);
    f.app.Frame();
}
} // namespace

// Every way out of a value tool either keeps the value the object shows, and then the next Ctrl+S saves it
// (the ground offset, which no scene holds, is written to Obstacles.xml as it is kept) and a close asks
// first, or puts the old value back on screen too; the mode label says which.
TEST(BrEditorPropertyTools, EveryWayOutOfAValueToolKeepsTheValueShownForTheNextSaveOrPutsItBackSayingWhich)
{
    for (ValueRow const& row : kValueRows)
    {
        if (row.key == NOX_KEY_SPACE)
            continue; // D's other key
        for (WayRow const& way : kWays)
        {
            SCOPED_TRACE(std::string(row.mode) + ", " + way.name);
            ToolFixture f;
            BrGameAsset* object = f.Find(row.target);
            BrEditorValueTool const& tool = BrEditorValueTool::Get(row.kind);
            tool.m_Write(object, row.start);
            // The start value is the one on disk.
            if (row.kind == Kind::GroundOffset)
                BrObstacleCatalogue::WriteGroundOffset(f.app.GetFileManager(), object->GetType(), row.start);
            f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
            f.app.Frame();
            ASSERT_NE(f.Start(object, row.key), nullptr);
            f.Move(row.dx, row.dy);
            ASSERT_FLOAT_EQ(Value(row, object), row.moved);
            Leave(f, way.way);
            std::string const told = f.app.Editor()->GetModeName().ToUTF8();
            if (way.way == Way::OtherToolKey && row.label != nullptr)
            {
                // Typed into the field like any character: the tool stays, and its value.
                EXPECT_FALSE(f.Idle());
                EXPECT_EQ(tool.m_Read(object), row.moved);
                continue;
            }
            EXPECT_TRUE(f.Idle());
            bool const putBack = way.way == Way::RightClick;
            float const shown = putBack ? row.start : row.moved;
            EXPECT_FLOAT_EQ(Value(row, object), shown);
            std::string const value = BrDataNumber::Plain(shown);
            bool const ownFile = row.kind == Kind::GroundOffset;
            EXPECT_EQ(told, putBack ? std::string(row.mode) + ": put back to " + value
                            : ownFile
                                ? std::string(row.mode) + ": " + value + " kept, written to Obstacles.xml"
                                : std::string(row.mode) + ": " + value + " kept, Ctrl+S saves it");
            // A value kept in the scene is a change a close asks about; one written to its file is no change
            // left unsaved.
            EXPECT_EQ(f.app.Editor()->MayClose(), putBack || ownFile);
            SaveAndReadBack(f);
            EXPECT_NEAR(Value(row, f.Find(row.target)), shown, 1e-4f);
        }
    }
}

// The same for the tools that move things: T (the selection) and Y (the walking limits). Escape, and a key
// of another tool, do not end them (only a tool with a text field leaves on Escape): the tool stays.
TEST(BrEditorPropertyTools,
     EveryWayOutOfTheMovingToolsKeepsWhatTheyMovedForTheNextSaveOrPutsItBackSayingWhich)
{
    for (bool const limits : {false, true})
        for (WayRow const& way : kWays)
        {
            SCOPED_TRACE(std::string(limits ? "Y, " : "T, ") + way.name);
            ToolFixture f;
            BrScene* scene = f.app.GetScene();
            BrGameAsset* prop = f.Find("Caisse");
            float const startMin = scene->GetMinYPos();
            float const startMax = scene->GetMaxYPos();
            NoxVector3D const startPlace = prop->GetPosition();
            if (limits)
            {
                ASSERT_NE(f.Start<BrEditorStateSetYLimits>(nullptr, NOX_KEY_Y), nullptr);
                f.app.Press(NOX_KEY_DOWN);
                f.app.Press(NOX_KEY_RIGHT);
            }
            else
            {
                ASSERT_NE(f.Start<BrEditorStateTranslate>(prop, NOX_KEY_T), nullptr);
                f.app.Press(NOX_KEY_RIGHT);
                f.app.Press(NOX_KEY_UP);
            }
            float const movedMin = scene->GetMinYPos();
            float const movedMax = scene->GetMaxYPos();
            NoxVector3D const movedPlace = prop->GetPosition();
            Leave(f, way.way);
            std::string const told = f.app.Editor()->GetModeName().ToUTF8();
            bool const stays =
                way.way == Way::Escape || way.way == Way::OtherToolKey || (way.way == Way::Return && !limits);
            if (stays)
            {
                EXPECT_FALSE(f.Idle());
                continue;
            }
            EXPECT_TRUE(f.Idle());
            bool const putBack = way.way == Way::RightClick;
            if (limits)
            {
                float const min = putBack ? startMin : movedMin;
                float const max = putBack ? startMax : movedMax;
                EXPECT_EQ(scene->GetMinYPos(), min);
                EXPECT_EQ(scene->GetMaxYPos(), max);
                std::string const both =
                    "the limits " + BrDataNumber::Plain(min) + " and " + BrDataNumber::Plain(max);
                EXPECT_EQ(told, putBack ? "SetYLimits: put back to " + both
                                        : "SetYLimits: " + both + " kept, Ctrl+S saves them");
            }
            else
            {
                NoxVector3D const place = putBack ? startPlace : movedPlace;
                EXPECT_TRUE(prop->GetPosition() == place);
                std::string const at =
                    "x " + BrDataNumber::Plain(place.GetX()) + ", y " + BrDataNumber::Plain(place.GetY());
                EXPECT_EQ(told, putBack ? "Translate: put back to " + at
                                        : "Translate: " + at + " kept, Ctrl+S saves it");
            }
            EXPECT_EQ(f.app.Editor()->MayClose(), putBack);
            SaveAndReadBack(f);
            if (limits)
            {
                EXPECT_EQ(f.app.GetScene()->GetMinYPos(), putBack ? startMin : movedMin);
                EXPECT_EQ(f.app.GetScene()->GetMaxYPos(), putBack ? startMax : movedMax);
            }
            else
            {
                EXPECT_TRUE(f.Find("Caisse")->GetPosition() == (putBack ? startPlace : movedPlace));
            }
        }
}

// The walking band moved towards a trigger a hero fires by walking, which reaches across it: the Y tool stops
// where the trigger still reaches across it, saying why in the words and numbers a save refusing it would
// use, and the scene still saves. The save's own refusal writes its numbers as the tool does.
TEST(BrEditorPropertyTools, TheYToolDoesNotMoveTheBandPastATriggerThatReachesAcrossItAsASaveRefuses)
{
    ToolFixture f;
    f.app.WriteScene("Reach",
                     Scene(Element("Trigger", Common(5, "DialogTrigger", 600, -180, 0, 0, 140) +
                                                  Leaf("CustomValue", "0") + Leaf("DialogID", "L1_Intro")),
                           "<PlayerStart><XPos>10</XPos><YPos>-200</YPos></PlayerStart>",
                           "<YLimits><Min>-300.123456</Min><Max>-60</Max></YLimits>"));
    f.app.GetScene()->Load("Reach", false);
    f.app.Editor()->SetActivated(true);
    f.app.Frame();
    BrScene* scene = f.app.GetScene();
    ASSERT_NE(f.Start<BrEditorStateSetYLimits>(nullptr, NOX_KEY_Y), nullptr);
    for (int press = 0; press < 3; ++press)
        f.app.Press(NOX_KEY_DOWN);
    EXPECT_FLOAT_EQ(scene->GetMinYPos(), -310.123456f) << "the trigger reaches down to -320";
    EXPECT_EQ(
        f.app.Editor()->GetModeName().ToUTF8(),
        "SetYLimits: the lower limit cannot go to " + BrDataNumber::Plain(-320.123456f) +
            ", the 'Trigger' DialogTrigger of level ID 5 reaches from -320 to -40, not across the walking "
            "band from " +
            BrDataNumber::Plain(-320.123456f) + " to -60: a hero walking along the band's edge passes it by");
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), "SetYLimits: the limits " +
                                                          BrDataNumber::Plain(-310.123456f) +
                                                          " and -60 kept, Ctrl+S saves them");
    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    f.app.Frame();
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Saved Reach.xml");

    // Moved short of the band by hand, the trigger is refused by the save in the same numbers.
    f.Find("DialogTrigger")->SetPosition(NoxVector3D(600.0f, -160.0f, 0.0f));
    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    f.app.Frame();
    std::string const refused = f.app.Editor()->GetModeName().ToUTF8();
    EXPECT_NE(refused.find("reaches from -300 to -20, not across the walking band from " +
                           BrDataNumber::Plain(-310.123456f) + " to -60"),
              std::string::npos)
        << refused;
}

// Ctrl+S while a tool is on saves what the screen shows, whatever the tool: the value the mouse gave or the
// text the field shows (as Return applies it), the limits and the place; the tool ends as it keeps them, and
// the mode label says the save.
TEST(BrEditorPropertyTools, CtrlSInsideAnyToolSavesWhatTheScreenShows)
{
    for (ValueRow const& row : kValueRows)
        for (bool const typed : {false, true})
        {
            if (row.key == NOX_KEY_SPACE || (typed && row.label == nullptr))
                continue;
            SCOPED_TRACE(std::string(row.mode) + (typed ? ", typed" : ", dragged"));
            ToolFixture f;
            BrGameAsset* object = f.Find(row.target);
            BrEditorValueTool::Get(row.kind).m_Write(object, row.start);
            ASSERT_NE(f.Start(object, row.key), nullptr);
            f.Move(row.dx, row.dy);
            if (typed)
                f.Type(nullptr, row.typed);
            f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
            f.app.Frame();
            EXPECT_TRUE(f.Idle());
            EXPECT_EQ(f.app.Editor()->GetModeName(), "Saved Tools.xml");
            EXPECT_TRUE(f.app.Editor()->MayClose()) << "nothing left unsaved";
            ReadBack(f);
            EXPECT_NEAR(Value(row, f.Find(row.target)), typed ? row.applied : row.moved, 1e-4f);
        }
    for (bool const limits : {false, true})
    {
        SCOPED_TRACE(limits ? "Y" : "T");
        ToolFixture f;
        if (limits)
            f.Start<BrEditorStateSetYLimits>(nullptr, NOX_KEY_Y);
        else
            f.Start<BrEditorStateTranslate>(f.Find("Caisse"), NOX_KEY_T);
        f.app.Press(limits ? NOX_KEY_DOWN : NOX_KEY_RIGHT);
        float const min = f.app.GetScene()->GetMinYPos();
        NoxVector3D const place = f.Find("Caisse")->GetPosition();
        f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
        f.app.Frame();
        EXPECT_TRUE(f.Idle());
        EXPECT_EQ(f.app.Editor()->GetModeName(), "Saved Tools.xml");
        ReadBack(f);
        EXPECT_EQ(f.app.GetScene()->GetMinYPos(), min);
        EXPECT_TRUE(f.Find("Caisse")->GetPosition() == place);
    }
    // A text the field's reader refuses is refused as Return refuses it: the tool stays, nothing is saved.
    ToolFixture f;
    std::string const before = ReadFile(f.app.data.File("Tools.xml"));
    ASSERT_NE(f.Start(f.Find("L1_Sky"), NOX_KEY_S), nullptr);
    f.Type(nullptr, "x");
    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    f.app.Frame();
    EXPECT_FALSE(f.Idle());
    EXPECT_EQ(ReadFile(f.app.data.File("Tools.xml")), before);
}

// A ground offset moved or typed in G and not yet written to Obstacles.xml is a change a close asks about,
// naming the file, as every other tool's change is; the second close leaves without it.
TEST(BrEditorPropertyTools, ACloseDuringTheGroundOffsetToolAsksFirst)
{
    for (bool const typed : {false, true})
    {
        SCOPED_TRACE(typed ? "typed" : "dragged");
        ToolFixture f;
        ASSERT_NE(f.Start(f.Find("Caisse"), NOX_KEY_G), nullptr);
        if (typed)
            f.Type(nullptr, "7");
        else
            f.Move(0, 20);
        EXPECT_FALSE(f.app.Editor()->MayClose());
        EXPECT_EQ(f.app.Editor()->GetModeName(),
                  "Unsaved changes to Obstacles.xml would be lost: close the "
                  "window again to leave without them, or Ctrl+S to save them");
        EXPECT_TRUE(f.app.Editor()->MayClose());
    }
}

// The ground offset belongs to the prop's type: as G changes it, every prop of the type shows it, each ground
// polygon where the next load of what G wrote puts it.
TEST(BrEditorPropertyTools, TheGroundOffsetMovesTheGroundPolygonOfEveryPropOfTheTypeAsTheNextLoadShowsIt)
{
    ToolFixture f;
    f.app.WriteScene(
        "Twins",
        Scene(Element("Obstacle", Common(2, "Caisse", 300, -200, 0, 30, 1.5f) + List("PowerUps", {})) +
              Element("Obstacle", Common(3, "Caisse", 700, -150) + List("PowerUps", {}))));
    f.app.GetScene()->Load("Twins", false);
    f.app.Editor()->SetActivated(true);
    f.app.Frame();
    auto props = [&f]
    {
        std::vector<BrGameAsset*> found;
        NoxGameAsset* world = f.app.GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            if (world->GetChild(i)->GetType() == "Caisse")
                found.push_back(dynamic_cast<BrGameAsset*>(world->GetChild(i)));
        std::sort(found.begin(), found.end(),
                  [](BrGameAsset const* a, BrGameAsset const* b)
                  { return a->GetPosition().GetX() < b->GetPosition().GetX(); });
        return found;
    };
    auto polygons = [&props]
    {
        std::vector<std::vector<float>> shown;
        for (BrGameAsset const* prop : props())
        {
            shown.emplace_back();
            BrCollisionZone const* zone = prop->GetPerspectiveCollisionZone();
            for (unsigned int i = 0; i < zone->GetPointCount(); ++i)
                shown.back().insert(shown.back().end(), {zone->GetPoint(i).GetX(), zone->GetPoint(i).GetY()});
        }
        return shown;
    };
    ASSERT_EQ(props().size(), 2u);
    ASSERT_GT(props()[0]->GetPerspectiveCollisionZone()->GetPointCount(), 2u);
    auto const before = polygons();
    ASSERT_NE(f.Start(props()[0], NOX_KEY_G), nullptr);
    f.Move(0, 40);
    EXPECT_FLOAT_EQ(props()[1]->GetGroundOffset(), 40.0f) << "the other prop of the type";
    auto const shown = polygons();
    EXPECT_NE(shown, before);
    f.app.Press(NOX_KEY_RETURN);
    f.app.Frame();
    EXPECT_EQ(polygons(), shown) << "kept as shown";
    ReadBack(f, "Twins");
    auto const loaded = polygons();
    ASSERT_EQ(loaded.size(), shown.size());
    for (size_t prop = 0; prop < shown.size(); ++prop)
        for (size_t i = 0; i < shown[prop].size(); ++i)
            EXPECT_NEAR(loaded[prop][i], shown[prop][i], 1e-3f) << "prop " << prop << ", coordinate " << i;
}

// A value dragged in many small moves lands on the tool's own step, as one long move would give it: 3 and ten
// steps of -0.1 is 2, not 2.000001; and back up again.
TEST(BrEditorPropertyTools, ADraggedValueLandsOnTheToolsStep)
{
    struct Case
    {
        Kind kind;
        NoxKey key;
        char const* target;
        float start;
        float dx, dy; // one move, made ten times
        float landed;
    } const cases[] = {
        {Kind::Scale, NOX_KEY_S, "L1_Sky", 3.0f, -1, 0, 2.0f},
        {Kind::Depth, NOX_KEY_D, "L1_Sky", 5.0f, 0, 1, 6.0f},
        {Kind::TriggerCustomValue, NOX_KEY_X, "0101Start", 1.0f, 0, 1, 2.0f},
    };
    for (Case const& c : cases)
    {
        ToolFixture f;
        BrGameAsset* object = f.Find(c.target);
        BrEditorValueTool const& tool = BrEditorValueTool::Get(c.kind);
        tool.m_Write(object, c.start);
        BrEditorStateSetValue* state = f.Start(object, c.key);
        ASSERT_NE(state, nullptr);
        for (int move = 0; move < 10; ++move)
            f.Move(c.dx, c.dy);
        EXPECT_EQ(tool.m_Read(object), c.landed) << tool.m_Mode;
        EXPECT_EQ(state->GetWidgets().GetValueField()->GetText(), tool.Format(c.landed)) << tool.m_Mode;
    }
}

// A text typed into the field and then replaced by the mouse's value is said to be dropped, as any other way
// of dropping it says.
TEST(BrEditorPropertyTools, ATypedTextTheMouseReplacesIsSaidToBeDropped)
{
    ToolFixture f;
    BrGameAsset* sky = f.Find("L1_Sky");
    BrEditorValueTool::Get(Kind::Scale).m_Write(sky, 2.0f);
    BrEditorStateSetValue* state = f.Start(sky, NOX_KEY_S);
    ASSERT_NE(state, nullptr);
    f.Type(state, "7");
    f.Move(10, 0);
    EXPECT_EQ(state->GetWidgets().GetValueField()->GetText(),
              BrEditorValueTool::Get(Kind::Scale).Format(3.0f));
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Scale: the typed '7' is dropped");
    f.Move(10, 0);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Scale: the typed '7' is dropped") << "said once, and stays";
}

// After Delete the mode label says what went: no word of a tool's value left naming the object deleted.
TEST(BrEditorPropertyTools, DeleteSaysWhatWentInsteadOfTheLastToolsValue)
{
    ToolFixture f;
    BrGameAsset* yuppie = f.Find("Yuppie");
    ASSERT_NE(f.Start(yuppie, NOX_KEY_Q), nullptr);
    f.Move(0, 10);
    f.app.Click(NOX_MOUSE_MIDDLE);
    f.app.Frame();
    ASSERT_EQ(f.app.Editor()->GetModeName(), "Set AI Mode: 1 kept, Ctrl+S saves it");
    f.app.Press(NOX_KEY_DELETE);
    f.app.Frame();
    EXPECT_EQ(f.Find("Yuppie"), nullptr);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Deleted the 'Enemy' Yuppie of level ID 3");
}
