#include "BrEditorMenuCommands.h"
#include "BrEditorStateDialogIDChange.h"
#include "BrEditorStateIdle.h"
#include "BrEditorStatePrompt.h"
#include "BrEditorStateScenePrompt.h"

#include "BrEditorKeptTrigger.h"
#include "BrEditorTestApp.h"
#include "BrScene.h"
#include "NoxAutoTextField.h"
#include "NoxTextField.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace BrSceneTestDocument;

namespace
{
enum class Prompt
{
    NEW_SCENE,
    LOAD_SCENE,
    ADD_ENEMY,
    DIALOG_ID,
};

// The editor over a street with a dialog trigger, with the enemy names and the dialogs its prompts read.
struct TypingFixture
{
    TypingFixture()
    {
        testfiles::WriteText(app.data.File("Characters.xml"), "<Characters><Character><Name>RiotCop</Name>"
                                                              "</Character><Character><Name>Razad</Name>"
                                                              "</Character></Characters>");
        testfiles::WriteText(app.data.File("Dialogs.xml"),
                             "<Dialogs><Dialog><ID>L1_Intro</ID></Dialog><Dialog><ID>L1_Outro</ID></Dialog>"
                             "</Dialogs>");
        app.WriteScene(
            "Street", Scene(Element("Trigger", Common(1, "DialogTrigger", 600, -200, 0, 0, 100) +
                                                   Leaf("CustomValue", "0") + Leaf("DialogID", "L1_Intro"))));
        app.GetScene()->Load("Street", false);
        app.Editor()->SetActivated(true);
        app.Frame();
    }
    void Open(Prompt prompt)
    {
        switch (prompt)
        {
        case Prompt::NEW_SCENE:
            app.Press(NOX_KEY_N, {NOX_KEY_LEFT_CTRL});
            break;
        case Prompt::LOAD_SCENE:
            app.Press(NOX_KEY_L, {NOX_KEY_LEFT_CTRL});
            break;
        case Prompt::ADD_ENEMY:
            BrEditorMenuCommands::AddEnemyButtonCallback(nullptr, nullptr, app.Editor());
            break;
        case Prompt::DIALOG_ID:
            app.Editor()->SetSelectedGameAsset(Trigger());
            app.Press(NOX_KEY_I);
            break;
        }
        app.Frame();
    }
    NoxTextField* Field() const
    {
        if (auto* scene = dynamic_cast<BrEditorStateScenePrompt*>(app.State()))
            return scene->GetNameField();
        if (auto* name = dynamic_cast<BrEditorStatePrompt*>(app.State()))
            return name->GetNameField();
        if (auto* dialog = dynamic_cast<BrEditorStateDialogIDChange*>(app.State()))
            return dialog->GetWidgets().GetValueField();
        return nullptr;
    }
    BrGameAsset* Trigger() const { return dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(0)); }

    BrEditorTestApp app;
};

// A prompt, the keys typed into it ('\r' Return, '\n' the number pad's Enter, '\t' Tab, '\b' Backspace, '\x1b' Escape), and what
// follows: the field's text and the mode label while the prompt stays, or the idle state.
struct TypingRow
{
    Prompt prompt;
    std::string keys;
    std::string field; // kLeft: the prompt is left
    std::string label;
};

std::string const kLeft = "(left)";
std::string const kSceneChars = "a scene name is letters, digits, '_' or '-'";
std::string const kNameChars = "names are plain ASCII letters, digits and signs";

std::vector<TypingRow> const kTypingRows = {
    // Escape leaves, also after a refused name.
    {Prompt::NEW_SCENE, "Yard\x1b", kLeft, "Idle"},
    {Prompt::LOAD_SCENE, "Nope\r\x1b", kLeft, "Idle"},
    {Prompt::ADD_ENEMY, "Nobody\r\x1b", kLeft, "Add Enemy: nothing placed"},
    {Prompt::DIALOG_ID, "Nope\r\x1b", kLeft, "Idle"},
    // A refused name stays as typed, with its reason; the field goes on taking keys and Backspace deletes
    // a typed character, not the Return.
    {Prompt::LOAD_SCENE, "Nope\r", "Nope", "No scene Nope.xml"},
    {Prompt::LOAD_SCENE, "Nope\rX", "NopeX", "Load Scene"},
    {Prompt::LOAD_SCENE, "Nope\r\b", "Nop", "Load Scene"},
    {Prompt::NEW_SCENE, "\r", "", "A scene name is 1 to 64 letters, digits, '_' or '-'"},
    {Prompt::ADD_ENEMY, "Nobody\r", "Nobody", "\"Nobody\" is not listed in Characters.xml"},
    {Prompt::ADD_ENEMY, "Nobody\r\b", "Nobod", "Add Enemy"},
    {Prompt::DIALOG_ID, "Nope\r", "Nope",
     "No dialog \"Nope\" in Dialogs.xml: the dialog ID is the 'ID' of one of its dialogs"},
    {Prompt::DIALOG_ID, "Nope\r\b", "Nop", "Set Dialog ID"},
    // The number pad's Enter confirms as Return does.
    {Prompt::LOAD_SCENE, "Nope\n", "Nope", "No scene Nope.xml"},
    {Prompt::ADD_ENEMY, "Nobody\n", "Nobody", "\"Nobody\" is not listed in Characters.xml"},
    {Prompt::DIALOG_ID, "Nope\n", "Nope",
     "No dialog \"Nope\" in Dialogs.xml: the dialog ID is the 'ID' of one of its dialogs"},
    // The first key typed replaces the identifier shown.
    {Prompt::DIALOG_ID, "L1_Out", "L1_Out", "Set Dialog ID"},
    // Tab completes, or says why it cannot; it never types a blank.
    {Prompt::ADD_ENEMY, "Ri\t", "RiotCop", "Add Enemy"},
    {Prompt::ADD_ENEMY, "\t", "", "Type the start of a name, then Tab completes it"},
    {Prompt::ADD_ENEMY, "Zz\t", "Zz", "No other name begins with 'Zz'"},
    {Prompt::NEW_SCENE, "ab\t", "ab", "Create New Scene"},
    // What cannot be typed is said.
    {Prompt::NEW_SCENE, "caf\xc3\xa9", "caf", "'\xc3\xa9' cannot be typed: " + kSceneChars},
    {Prompt::NEW_SCENE, "a ", "a", "' ' cannot be typed: " + kSceneChars},
    {Prompt::NEW_SCENE, std::string(65, 'a'), std::string(64, 'a'),
     "At most 64 characters can be typed here"},
    {Prompt::ADD_ENEMY, "Caf\xc3\xa9", "Caf", "'\xc3\xa9' cannot be typed: " + kNameChars},
    {Prompt::DIALOG_ID, "\xc3\xa9", "L1_Intro",
     "'\xc3\xa9' cannot be typed: an identifier is plain ASCII "
     "letters, digits and signs"},
};
} // namespace

TEST(BrEditorPromptTyping, EachKeySequenceLeavesTheFieldTheMessageAndTheStateOfItsRow)
{
    for (TypingRow const& row : kTypingRows)
    {
        SCOPED_TRACE(row.keys);
        TypingFixture f;
        std::string const scene = f.app.GetScene()->GetName().ToUTF8();
        unsigned int const objects = f.app.GetWorldRoot()->GetChildCount();
        f.Open(row.prompt);
        ASSERT_NE(f.Field(), nullptr);
        f.app.TypeKeys(row.keys.c_str());
        f.app.Frame();
        EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), row.label);
        if (row.field == kLeft)
        {
            EXPECT_NE(dynamic_cast<BrEditorStateIdle*>(f.app.State()), nullptr);
            EXPECT_EQ(f.app.GetScene()->GetName().ToUTF8(), scene) << "nothing loaded or made";
            EXPECT_EQ(f.app.GetWorldRoot()->GetChildCount(), objects);
            EXPECT_EQ(BrEditorKeptTrigger::GetDialogID(f.Trigger()), "L1_Intro");
            continue;
        }
        ASSERT_NE(f.Field(), nullptr) << "the prompt stays";
        EXPECT_EQ(f.Field()->GetText().ToUTF8(), row.field);
        EXPECT_TRUE(f.Field()->GetIsEditing());
    }
}
