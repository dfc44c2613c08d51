/*
 * Exercises the editor's prompt for a scene name, opened with Ctrl + N to create a scene or Ctrl +
 * L to load one. The fixture puts two scenes on disk, opens the first in the editor, and lets a
 * test open the prompt, fill its field and press Return. Return acts on the name at once, while
 * the change of state shows only after the next frame, so the tests run a frame before they look
 * for the idle state. The cases cover names refused, files missing, malformed or unreadable, an
 * archive holding another copy, unsaved changes, and the view frame and guide lines that have to
 * come back into the world afterwards.
 */
#include "BrEditorStateLoadScene.h"
#include "BrEditorStateNewScene.h"

#include "BrEditorStateIdle.h"
#include "BrEditorTestApp.h"
#include "BrGuideLine.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxLabel.h"
#include "NoxMenu.h"
#include "NoxTextField.h"
#include "TestFiles.h"
#include "TestWithoutRootsReading.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace BrSceneTestDocument;

namespace
{
struct PromptFixture
{
    PromptFixture()
    {
        // Street has one L1_Sky and Other has two, so a count of that type tells which scene is in
        // the world.
        app.WriteScene("Street", Scene(Element("Decoration", Common(1, "L1_Sky", 5, 6))));
        app.WriteScene("Other", Scene(Element("Decoration", Common(1, "L1_Sky", 7, 8)) +
                                      Element("Decoration", Common(2, "L1_Sky", 9, 9))));
        app.GetScene()->Load("Street", false);
        app.Editor()->SetActivated(true);
        app.Frame();
    }
    // Ctrl + N or Ctrl + L, and the prompt entered.
    BrEditorStateScenePrompt* Open(NoxKey key)
    {
        // Both keys lead to states that share the prompt's base type, so one cast serves for
        // either. The result is null when the prompt did not open, which callers check before
        // using it if they go on with the pointer.
        app.Press(key, {NOX_KEY_LEFT_CTRL});
        app.Frame();
        return dynamic_cast<BrEditorStateScenePrompt*>(app.State());
    }
    void Answer(BrEditorStateScenePrompt* prompt, char const* name)
    {
        // Sets the field's text directly instead of typing it, replacing whatever an earlier
        // answer left there. The prompt must not be null.
        prompt->GetNameField()->SetText(NoxUnicode(name));
        app.Press(NOX_KEY_RETURN);
    }
    bool Idle() { return dynamic_cast<BrEditorStateIdle*>(app.State()) != nullptr; }
    std::string SceneName() { return app.GetScene()->GetName().ToUTF8(); }
    // Counts every child of the world root, so the view frame and the two guide lines are included
    // whenever they stand in the world.
    unsigned int Objects() { return app.GetWorldRoot()->GetChildCount(); }

    BrEditorTestApp app;
};
} // namespace

TEST(BrEditorStateScenePrompt, ThePromptShowsItsLabelAndFieldAndKeepsTheSceneUntilANameIsConfirmed)
{
    PromptFixture f;
    unsigned int const objects = f.Objects();
    BrEditorStateScenePrompt* prompt = f.Open(NOX_KEY_N);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Create New Scene");
    EXPECT_EQ(prompt->GetNameLabel()->GetText(), "New Scene Name : ");
    EXPECT_EQ(prompt->GetNameLabel()->GetParent(), f.app.GetHUDRoot());
    EXPECT_EQ(prompt->GetNameField()->GetParent(), f.app.GetHUDRoot());
    // The field's place follows from the label's width, so a longer label text pushes the field to
    // the right.
    EXPECT_FLOAT_EQ(prompt->GetNameField()->GetPosition().GetX(),
                    -590.0f + prompt->GetNameLabel()->GetWidth());
    EXPECT_EQ(f.app.Editor()->GetMenu()->GetParent(), nullptr) << "the editor's widgets are hidden";
    EXPECT_EQ(f.SceneName(), "Street") << "nothing closed yet";
    EXPECT_EQ(f.Objects(), objects - 3) << "the view frame and the guide lines are out";

    // Typing a digit is typing: the guide lines stay.
    f.app.PointAtWorld(300.0f, 0.0f);
    // In the idle editor this key brings the vertical guide line to the cursor, here x = 300. A
    // line still at 0 shows that the open prompt kept the shortcut from acting. The editor holds
    // the line even while it is out of the world.
    f.app.Press(NOX_KEY_1);
    EXPECT_FLOAT_EQ(f.app.Editor()->GetVerticalGuideLine()->GetPosition().GetX(), 0.0f);
}

TEST(BrEditorStateScenePrompt, AnyMouseButtonCancelsAndKeepsTheScene)
{
    for (NoxMouseButton button : {NOX_MOUSE_LEFT, NOX_MOUSE_MIDDLE, NOX_MOUSE_RIGHT})
        for (NoxKey key : {NOX_KEY_N, NOX_KEY_L})
        {
            PromptFixture f;
            unsigned int const objects = f.Objects();
            BrEditorStateScenePrompt* prompt = f.Open(key);
            ASSERT_NE(prompt, nullptr);
            f.app.Click(button);
            f.app.Frame();
            EXPECT_TRUE(f.Idle());
            EXPECT_EQ(f.SceneName(), "Street");
            // The same count as before the prompt means that the three helper objects taken out on
            // opening were put back.
            EXPECT_EQ(f.Objects(), objects);
            EXPECT_EQ(f.app.Editor()->GetMenu()->GetParent(), f.app.GetHUDRoot());
        }
}

TEST(BrEditorStateScenePrompt, ANameThatIsNoPlainNameIsRefusedAndThePromptStays)
{
    // The names try path separators, a space, a dot and a length of 65 characters. A refused name
    // must change neither the state nor the open scene, whether it was meant for a new scene or
    // for loading.
    for (char const* name : {"", "../L1S1", "/tmp/x", "a b", "L1S1.xml",
                             "a_name_of_sixty_five_characters_is_one_more_than_the_limit_allows"})
        for (NoxKey key : {NOX_KEY_N, NOX_KEY_L})
        {
            PromptFixture f;
            BrEditorStateScenePrompt* prompt = f.Open(key);
            ASSERT_NE(prompt, nullptr);
            f.Answer(prompt, name);
            f.app.Frame();
            // Compares the pointer, so the very same prompt must still be the current state, not a
            // new one opened in its place.
            EXPECT_EQ(f.app.State(), prompt) << name;
            EXPECT_NE(prompt->GetRefusal().Length(), 0u) << name;
            EXPECT_EQ(f.SceneName(), "Street") << name;
        }
    // The counterpart to the refusals: letters, digits, an underscore and a hyphen are accepted.
    EXPECT_TRUE(BrEditorStateScenePrompt::IsSceneName(NoxUnicode("L1S1_new-2")));
}

TEST(BrEditorStateScenePrompt, ANewSceneIsWrittenEmptyAtOnceUnderItsName)
{
    PromptFixture f;
    f.Answer(f.Open(NOX_KEY_N), "Fresh");
    // Checked without a frame in between: the scene is already renamed and its file written when
    // the key press returns.
    EXPECT_EQ(f.SceneName(), "Fresh");
    std::string const text = f.app.ReadScene("Fresh");
    EXPECT_NE(text.find("<Scene>"), std::string::npos);
    // The street's decoration must not be carried over into the new scene's file.
    EXPECT_EQ(text.find("L1_Sky"), std::string::npos);
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Idle");
    EXPECT_EQ(f.app.Editor()->GetViewFrame()->GetParent(), f.app.GetWorldRoot());
    EXPECT_TRUE(f.app.Editor()->GetActivated());
}

TEST(BrEditorStateScenePrompt, ANewSceneReplacesAnExistingOneOnlyOnASecondReturn)
{
    PromptFixture f;
    // Keeps the file's text from before the question, so that an early overwrite shows up as a
    // difference.
    std::string const before = f.app.ReadScene("Other");
    BrEditorStateScenePrompt* prompt = f.Open(NOX_KEY_N);
    f.Answer(prompt, "Other");
    f.app.Frame();
    EXPECT_EQ(f.app.State(), prompt);
    EXPECT_EQ(f.app.ReadScene("Other"), before);
    EXPECT_EQ(f.SceneName(), "Street");
    EXPECT_NE(f.app.Editor()->GetModeName().ToUTF8().find("Return again"), std::string::npos);
    // The name is still in the field, so Return alone confirms it. Only now may the file's text
    // change.
    f.app.Press(NOX_KEY_RETURN);
    EXPECT_NE(f.app.ReadScene("Other"), before);
    EXPECT_EQ(f.SceneName(), "Other");
}

TEST(BrEditorStateScenePrompt, LoadingReadsTheNamedSceneAndAMissingOneKeepsTheSceneInTheEditor)
{
    PromptFixture f;
    BrEditorStateScenePrompt* prompt = f.Open(NOX_KEY_L);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Load Scene");
    f.Answer(prompt, "Missing");
    f.app.Frame();
    // A missing file leaves the prompt open, which lets the same prompt take the next name without
    // being reopened.
    EXPECT_EQ(f.app.State(), prompt);
    EXPECT_EQ(f.SceneName(), "Street");

    f.Answer(prompt, "Other");
    EXPECT_EQ(f.SceneName(), "Other");
    f.app.Frame();
    EXPECT_TRUE(f.Idle());
    unsigned int decorations = 0;
    // Counts by type because the world also holds the view frame and the guide lines again by now.
    for (unsigned int i = 0; i < f.Objects(); ++i)
        if (f.app.GetWorldRoot()->GetChild(i)->GetType() == "L1_Sky")
        {
            ++decorations;
            EXPECT_TRUE(f.app.GetWorldRoot()->GetChild(i)->GetRender());
        }
    EXPECT_EQ(decorations, 2u);
    EXPECT_TRUE(f.app.GetPaused()) << "the loaded level stands still";
}

// A scene changed by hand beside the archive, which play does not read, is not read by the editor either: it
// opens the archive's copy, as play does, and says the start's line that the copy is not read, with its
// remedy, once on standard error and in the mode label.
TEST(BrEditorStateScenePrompt, LoadingASceneChangedBesideTheArchiveOpensTheArchivesCopyAndSaysSo)
{
    PromptFixture f;
    // The archive's copy has one sky where the fixture's file of the same name has two, so the
    // count shows which of them was read: 1 for the archive, 2 for the file.
    testfiles::WriteBytes(
        "Data.vbf",
        testfiles::MakeArchive({{"Other.xml", Scene(Element("Decoration", Common(1, "L1_Sky", 7, 8)))}}));
    f.app.GetFileManager()->AddBigFile(NoxUnicode("Data.vbf"));
    f.app.GetFileManager()->SetShadowedCopyAdvice("To have it read, build.");
    auto skies = [&f]
    {
        unsigned int decorations = 0;
        for (unsigned int i = 0; i < f.Objects(); ++i)
            decorations += f.app.GetWorldRoot()->GetChild(i)->GetType() == "L1_Sky" ? 1 : 0;
        return decorations;
    };
    BrEditorStateScenePrompt* prompt = f.Open(NOX_KEY_L);
    // The capture starts after the prompt is open, so it holds only what answering prints. It has
    // to be collected before another capture can begin.
    testing::internal::CaptureStderr();
    f.Answer(prompt, "Other");
    f.app.Frame();
    std::string const told = testing::internal::GetCapturedStderr();
    std::string const line =
        "is not read: the archive \"Data.vbf\" holds another copy of \"Other.xml\", which is "
        "read instead. To have it read, build.";
    size_t const at = told.find(line);
    ASSERT_NE(at, std::string::npos) << told;
    // Looks for the line again from just past its first occurrence; finding none proves that it
    // was printed once.
    EXPECT_EQ(told.find(line, at + 1), std::string::npos) << "said once: " << told;
    EXPECT_TRUE(f.Idle());
    EXPECT_EQ(f.SceneName(), "Other");
    EXPECT_EQ(skies(), 1u) << "the archive's copy, which play reads";
    std::string const shown = f.app.Editor()->GetModeName().ToUTF8();
    // A reverse search limited to position 0 matches only at the start, so this checks how the
    // message begins.
    EXPECT_EQ(shown.rfind("The file \"", 0), 0u) << shown;
    EXPECT_NE(shown.find(line), std::string::npos) << shown;

    // A copy the game wrote (an editor's save) is read, without a word.
    f.app.GetFileManager()->NoteWrittenName("Other.xml");
    // The same name is loaded again with the archive still registered. Only the note that the game
    // wrote the file differs, and it turns the choice from the archive's copy to the file's.
    prompt = f.Open(NOX_KEY_L);
    testing::internal::CaptureStderr();
    f.Answer(prompt, "Other");
    f.app.Frame();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("is not read"), std::string::npos);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Idle");
    EXPECT_EQ(skies(), 2u) << "the copy the game wrote";
}

// A scene beside the archive that cannot be read (its reading rights taken) opens as the archive's copy, and
// the start's line says so without calling it a copy the game saved; Ctrl + S does not replace it: the editor
// says why, naming the file, and the copy stays as it was.
TEST(BrEditorStateScenePrompt, ASaveDoesNotReplaceASceneThatCannotBeRead)
{
    PromptFixture f;
    std::string const archived = Scene(Element("Decoration", Common(1, "L1_Sky", 7, 8)));
    testfiles::WriteBytes("Data.vbf", testfiles::MakeArchive({{"Other.xml", archived}}));
    f.app.GetFileManager()->AddBigFile(NoxUnicode("Data.vbf"));
    // The leading remark is the only difference from the archived text, so a save that wrote the
    // archive's content over the file would be noticed at the end.
    std::string const byHand = "<!-- by hand -->" + archived;
    f.app.WriteScene("Other", byHand);
    std::filesystem::permissions("Other.xml", std::filesystem::perms::none);
    {
        // Root can read a file whatever its permission bits, which would defeat this case. The
        // guard lives until the end of the block, so the load and the save both happen under it.
        WithoutRootsReading asItsOwner(std::filesystem::current_path(), true);
        BrEditorStateScenePrompt* prompt = f.Open(NOX_KEY_L);
        testing::internal::CaptureStderr();
        f.Answer(prompt, "Other");
        f.app.Frame();
        std::string const told = testing::internal::GetCapturedStderr();
        // Compares the whole output, so an additional line on standard error fails the test too.
        EXPECT_EQ(told,
                  "The file \"./Other.xml\" is not read: it is not readable (Permission denied). The archive "
                  "\"Data.vbf\" holds a copy of \"Other.xml\", which is read instead.\n");
        EXPECT_EQ(f.SceneName(), "Other");

        f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
        f.app.Frame();
        std::string const message = f.app.Editor()->GetModeName().ToUTF8();
        // Only the beginning is compared; what follows these words in the message is left open.
        EXPECT_EQ(
            message.rfind(
                "The file \"./Other.xml\" is not written over: it is not readable (Permission denied), "
                "so what it holds, which would be lost, cannot be told. It is left as it is: to save, give "
                "it the rights to be read and written again (chmod u+rw) or move it out of that folder, and "
                "save again",
                0),
            0u)
            << message;
    }
    // Checked before the rights are given back: the refused save must not have altered them
    // either. Reading a file's status needs no right to read its content.
    EXPECT_EQ(std::filesystem::status("Other.xml").permissions(), std::filesystem::perms::none);
    // The owner's right to read is restored so that the text can be compared with what was written
    // by hand.
    std::filesystem::permissions("Other.xml", std::filesystem::perms::owner_read);
    EXPECT_EQ(f.app.ReadScene("Other"), byHand);
}

TEST(BrEditorStateScenePrompt, AMalformedSceneIsReportedAndTheSceneInTheEditorStays)
{
    PromptFixture f;
    f.app.WriteScene("Broken", "<NotAScene></NotAScene>");
    f.Answer(f.Open(NOX_KEY_L), "Broken");
    f.app.Frame();
    // Unlike a missing file, a malformed one closes the prompt. The street must have survived the
    // failed load, and the reason is found in the mode name.
    EXPECT_TRUE(f.Idle());
    EXPECT_EQ(f.SceneName(), "Street");
    EXPECT_NE(f.app.Editor()->GetModeName().ToUTF8().find("Scene"), std::string::npos);
}

TEST(BrEditorStateScenePrompt, TheViewFrameAndGuideLinesAreBackInTheWorldAfterEveryNewOrLoadedScene)
{
    struct Case
    {
        NoxKey key;
        char const* name;
    };
    // Covers loading another scene, creating one, and loading again the scene that is already
    // open.
    for (Case const& c : {Case{NOX_KEY_L, "Other"}, Case{NOX_KEY_N, "Fresh"}, Case{NOX_KEY_L, "Street"}})
    {
        PromptFixture f;
        f.Answer(f.Open(c.key), c.name);
        f.app.Frame();
        ASSERT_TRUE(f.Idle()) << c.name;
        BrEditor* editor = f.app.Editor();
        ASSERT_NE(editor->GetViewFrame(), nullptr) << c.name;
        ASSERT_NE(editor->GetVerticalGuideLine(), nullptr) << c.name;
        ASSERT_NE(editor->GetHorisontalGuideLine(), nullptr) << c.name;
        // Holding the three objects is not enough: each must hang under the world root, from which
        // the prompt took it while it was open.
        EXPECT_EQ(editor->GetViewFrame()->GetParent(), f.app.GetWorldRoot()) << c.name;
        EXPECT_EQ(editor->GetVerticalGuideLine()->GetParent(), f.app.GetWorldRoot()) << c.name;
        EXPECT_EQ(editor->GetHorisontalGuideLine()->GetParent(), f.app.GetWorldRoot()) << c.name;
        // The guide-line keys work on the new lines.
        f.app.PointAtWorld(300.0f, 0.0f);
        f.app.Press(NOX_KEY_1);
        EXPECT_NEAR(editor->GetVerticalGuideLine()->GetPosition().GetX(), 300.0f, 1.0f) << c.name;
    }
}

TEST(BrEditorStateScenePrompt,
     ASceneLoadedUnderTheRunningEditorGetsTheViewFrameAndGuideLinesAtTheNextSwitchOn)
{
    PromptFixture f;
    BrEditor* editor = f.app.Editor();
    // The level's flow (or a reload) closes the scene while the furniture stands in the world.
    f.app.GetScene()->Load("Other", false);
    // The prompt takes these objects out before a scene is closed, but a direct load does not, so
    // they go with the old scene. The editor must then hold null and not a stale pointer.
    EXPECT_EQ(editor->GetViewFrame(), nullptr) << "closed with the street's objects";
    // Switching on again, with no switching off in this test, is what has to make the missing
    // objects anew.
    editor->SetActivated(true);
    f.app.Frame();
    ASSERT_NE(editor->GetViewFrame(), nullptr);
    ASSERT_NE(editor->GetVerticalGuideLine(), nullptr);
    ASSERT_NE(editor->GetHorisontalGuideLine(), nullptr);
    EXPECT_EQ(editor->GetViewFrame()->GetParent(), f.app.GetWorldRoot());
    EXPECT_EQ(editor->GetHorisontalGuideLine()->GetParent(), f.app.GetWorldRoot());
    f.app.PointAtWorld(0.0f, 120.0f);
    // The second guide-line key sets only the height, so the line is compared with the cursor's y
    // of 120.
    f.app.Press(NOX_KEY_2);
    EXPECT_NEAR(editor->GetHorisontalGuideLine()->GetPosition().GetY(), 120.0f, 1.0f);
}

// Leaving a scene with unsaved changes (Ctrl + L, or Ctrl + N which closes it) asks first: the first Return
// keeps the scene and says what would be lost, a second one leaves it; a scene saved since, or never changed,
// is left at the first Return. A change made after the question asks again.
TEST(BrEditorStateScenePrompt, LeavingASceneWithUnsavedChangesAsksFirst)
{
    enum class Before
    {
        Nothing,
        Moved,
        MovedAndSaved
    };
    // Each row gives the key, the name to answer, what happens to the street beforehand, and
    // whether the first Return must ask. Loading Street over itself asks too, since that would
    // also drop the change. The rows for a new scene use a name without a file in the fixture, so
    // the question about replacing an existing scene does not mix in.
    struct Row
    {
        NoxKey key;
        char const* name;
        Before before;
        bool asks;
    } const rows[] = {
        {NOX_KEY_L, "Other", Before::Nothing, false},
        {NOX_KEY_L, "Other", Before::Moved, true},
        {NOX_KEY_L, "Street", Before::Moved, true},
        {NOX_KEY_L, "Other", Before::MovedAndSaved, false},
        {NOX_KEY_N, "Fresh", Before::Nothing, false},
        {NOX_KEY_N, "Fresh", Before::Moved, true},
        {NOX_KEY_N, "Fresh", Before::MovedAndSaved, false},
    };
    for (Row const& row : rows)
    {
        // The trace gives the enum as a number, so "load Other after 1" is the row in which the
        // sky was moved but not saved.
        SCOPED_TRACE(std::string(row.key == NOX_KEY_L ? "load " : "new ") + row.name + " after " +
                     std::to_string(static_cast<int>(row.before)));
        PromptFixture f;
        BrGameAsset* sky = dynamic_cast<BrGameAsset*>(f.app.GetWorldRoot()->GetChild(0));
        ASSERT_NE(sky, nullptr);
        // Moves the sky from x = 5 to 55 directly on the object, without an editor tool. The
        // change must be noticed all the same.
        if (row.before != Before::Nothing)
            sky->SetPosition(NoxVector3D(55.0f, 6.0f, 0.0f));
        if (row.before == Before::MovedAndSaved)
            f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
        f.app.Frame();
        BrEditorStateScenePrompt* prompt = f.Open(row.key);
        ASSERT_NE(prompt, nullptr);
        f.Answer(prompt, row.name);
        f.app.Frame();
        if (!row.asks)
        {
            EXPECT_EQ(f.SceneName(), row.name);
            EXPECT_TRUE(f.Idle());
            // The street has been left here, and the sky with it, so the row ends before that
            // pointer is used again.
            continue;
        }
        ASSERT_EQ(f.SceneName(), "Street") << "nothing is dropped yet";
        EXPECT_EQ(f.app.State(), prompt);
        // The moved sky is still in place, so the question has neither reloaded nor reset the
        // scene.
        EXPECT_FLOAT_EQ(sky->GetPosition().GetX(), 55.0f);
        std::string const asked = f.app.Editor()->GetModeName().ToUTF8();
        EXPECT_EQ(asked.rfind("Unsaved changes to Street.xml would be lost: Return again to ", 0), 0u)
            << asked;
        EXPECT_EQ(prompt->GetNameField()->GetText(), row.name) << "the name stays, editable";

        // Changed again after the question: asked again.
        f.app.Press(NOX_KEY_ESCAPE);
        f.app.Frame();
        sky->SetPosition(NoxVector3D(65.0f, 6.0f, 0.0f));
        prompt = f.Open(row.key);
        ASSERT_NE(prompt, nullptr);
        // Counts as a first Return again: the scene stays until the one after it. If the earlier
        // question still held, this press would already leave the street.
        f.Answer(prompt, row.name);
        f.app.Frame();
        EXPECT_EQ(f.SceneName(), "Street");
        f.app.Press(NOX_KEY_RETURN);
        f.app.Frame();
        EXPECT_EQ(f.SceneName(), row.name) << "the second Return leaves the scene";
        EXPECT_TRUE(f.Idle());
    }
}
