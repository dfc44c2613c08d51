#include "BrMenuTestApplication.h"

#include "../Scene/BrSceneTestDocument.h"
#include "BrLevel.h"
#include "BrMainMenuStateErrorScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrTextLines.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace BrSceneTestDocument;
using testing::HasSubstr;

namespace
{
// The menus' application with the level sequence, reading Levels.xml and the scenes from its data folder.
class BrLoadFailureApp : public BrMenuTestApplication
{
public:
    BrLoadFailureApp()
    {
        m_pLevel = new BrLevel(this);
        AddMenuAnimations();
        LoadProfiles();
        SetLanguage(LANGUAGE_ENGLISH, {{"LOC40003", "Could not load"}, {"LOC40004", "Press a key"}});
    }

    void WriteData(std::string const& name, std::string const& text)
    {
        testfiles::WriteText(data.File(name), text);
    }
};

std::string Levels(std::string const& scene)
{
    return "<Levels><Level><Name>1</Name><Scene>" + scene + "</Scene></Level></Levels>";
}

std::string const kGoodScene = Scene("");

struct FailureCase
{
    char const* what;
    std::string levels;
    std::string scene; // the text of S1.xml
    char const* message;
    char const* named = nullptr; // the object as the editor names it, when the fault is in one
    char const* remedy = "Mend ";
};
} // namespace

// Play asks for the first scene of the level list; when the list or the scene cannot be used, the player is
// told why on screen (never left in a black, empty street) and goes back to the start screen.
TEST(BrSceneLoadFailure, TheErrorIsShownAndTheStartScreenComesBack)
{
    std::string const unknownEnemy = Scene(
        Element("Enemy", Common(1, "Nobody", 100, -200) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0")));
    std::string const longType(300, 'N');
    std::string const longEnemy = Scene(Element(
        "Enemy", Common(1, longType.c_str(), 100, -200) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0")));
    FailureCase const cases[] = {
        {"unknown enemy kind", Levels("S1"), unknownEnemy,
         "Unknown enemy type \"Nobody\" while loading scene (file \"S1.xml\", element 2 \"Enemy\")",
         "the 'Enemy' Nobody of level ID 1"},
        {"a depth out of range", Levels("S1"),
         Scene(Element("Obstacle", Common(7, "Poubelle", 100, -200)) +
               Element("Obstacle", Common(22, "Poubelle", 300, -200, 2000000.0f))),
         "'Depth' must be ", "the 'Obstacle' Poubelle of level ID 22", "S1.xml, the copy the game read."},
        {"an enemy type of 300 characters", Levels("S1"), longEnemy, "Unknown enemy type \"NNNN"},
        {"truncated scene file", Levels("S1"), kGoodScene.substr(0, kGoodScene.size() / 2),
         "A tag is cut off by the end of the document at line 1 (file \"S1.xml\")"},
        {"empty scene file", Levels("S1"), "", "The scene file is empty (file \"S1.xml\")"},
        {"missing scene", Levels("S9"), kGoodScene,
         "Level 1, scene 1 names the scene \"S9\", but the data has no file \"S9.xml\" (file "
         "\"Levels.xml\")"},
        {"empty scene name", Levels(""), kGoodScene, "Level 1, scene 1 names no scene (file \"Levels.xml\")"},
        {"scene name outside the data", Levels("../S1"), kGoodScene,
         "Level 1, scene 1 names \"../S1\", which is not a plain file name (file \"Levels.xml\")"},
    };
    for (FailureCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrLoadFailureApp app;
        app.WriteData("Levels.xml", c.levels);
        app.WriteData("S1.xml", c.scene);
        app.menu->ChangeScreen(new BrMainMenuStateLoadingScreen(app.menu, 0, 0, true, false), 10000.0f);

        testing::internal::CaptureStderr();
        bool played = false;
        BrMainMenuStateErrorScreen* error = nullptr;
        for (int frame = 0; frame < 100 && error == nullptr; ++frame)
        {
            app.Update(0.1f);
            played = played || dynamic_cast<BrMainMenuStateIdle*>(app.menu->GetCurrentScreen()) != nullptr;
            error = dynamic_cast<BrMainMenuStateErrorScreen*>(app.menu->GetCurrentScreen());
        }
        std::string const report = testing::internal::GetCapturedStderr();
        ASSERT_NE(error, nullptr);
        EXPECT_FALSE(played) << "no play without a scene";
        EXPECT_FALSE(app.GetScene()->GetIsLoaded());
        EXPECT_THAT(error->GetMessage().ToUTF8(), HasSubstr(c.message));
        EXPECT_THAT(report, HasSubstr(c.message)) << "the log has it too";
        ASSERT_NE(error->GetMessageLabel(), nullptr);
        std::string shown = error->GetMessageLabel()->GetText().ToUTF8();
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_THAT(shown, HasSubstr(c.message)) << "on screen, in lines";
        if (c.named != nullptr)
        {
            EXPECT_THAT(shown, HasSubstr(std::string("In the editor: ") + c.named + ".")) << shown;
            EXPECT_THAT(report, HasSubstr(std::string("In the editor: ") + c.named + "."));
        }
        EXPECT_THAT(shown, HasSubstr(c.remedy)) << "what to do";
        // In the box above the hint: no more lines, nor longer ones, than the box holds at the normal size,
        // as they stand at the message's size.
        std::vector<std::string> lines(1);
        for (char const ch : error->GetMessageLabel()->GetText().ToUTF8())
            if (ch == '\n')
                lines.emplace_back();
            else
                lines.back().push_back(ch);
        size_t widest = 0;
        for (std::string const& line : lines)
            widest = std::max(widest, line.size());
        float const size = error->GetMessageLabel()->GetFontSizeCoef();
        float const normal = BrMainMenuStateErrorScreen::MESSAGE_SIZE;
        EXPECT_LE(static_cast<float>(lines.size()) * size,
                  static_cast<float>(BrMainMenuStateErrorScreen::MESSAGE_LINES) * normal + 0.001f)
            << lines.size() << " lines at " << size;
        EXPECT_LE(static_cast<float>(widest) * size,
                  static_cast<float>(BrMainMenuStateErrorScreen::LINE_LENGTH) * normal + 0.001f)
            << widest << " characters at " << size;
        EXPECT_THAT(report, HasSubstr(c.remedy));
        EXPECT_EQ(error->GetTitleLabel()->GetText(), "Could not load");
        EXPECT_EQ(error->GetHintLabel()->GetText(), "Press a key");

        // A key once the screen stands leads to the start screen.
        app.FinishFade();
        app.Update(0.1f); // the frame that shows it
        app.menu->ProcessInputEvent(
            NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_SPACE, NoxUnicode("")));
        for (int frame = 0; frame < 100 && app.menu->IsChangingScreen(); ++frame)
            app.Update(0.1f);
        EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(app.menu->GetCurrentScreen()), nullptr);
    }
}

TEST(BrSceneLoadFailure, LongMessagesAreBrokenIntoLinesAtSpaces)
{
    struct
    {
        char const* text;
        unsigned int length;
        char const* lines;
    } const cases[] = {
        {"short", 10, "short"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"abcdefghijkl xy", 5, "abcde\nfghij\nkl xy"},
        {"kept\nbreak here", 20, "kept\nbreak here"},
        {"\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9", 7,
         "\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9"}, // characters, not bytes
        {"a  b", 10, "a b"},
        // A path is broken after a folder's '/', not inside the file's name.
        {"Mend /home/build/gamedata/L1S1.xml, the copy", 20,
         "Mend\n/home/build/\ngamedata/L1S1.xml,\nthe copy"},
        {"/a/bcdefghijklmnopqrstuvwxyz", 10, "/a/bcdefgh\nijklmnopqr\nstuvwxyz"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(BrTextLines::WrapLines(c.text, c.length), c.lines) << c.text;
}

// A message is set at the largest of the sizes at which its lines stand in the box above the hint: 72 words
// of four letters fill the box at the normal size, 120 at the next, 168 at the one after and 288 at the
// smallest, past which the end is cut.
TEST(BrSceneLoadFailure, AMessageIsSetAtTheLargestSizeItFitsAt)
{
    struct
    {
        unsigned int words;
        float size;
        bool whole;
    } const cases[] = {
        {1, 0.4f, true},    {72, 0.4f, true},  {73, 0.3f, true},  {120, 0.3f, true},  {121, 0.25f, true},
        {168, 0.25f, true}, {169, 0.2f, true}, {288, 0.2f, true}, {289, 0.2f, false},
    };
    for (auto const& c : cases)
    {
        std::string text = "abcd";
        for (unsigned int i = 1; i < c.words; ++i)
            text += " abcd";
        float size = 0.0f;
        std::string const message = BrMainMenuStateErrorScreen::FitMessage(text, size);
        EXPECT_FLOAT_EQ(size, c.size) << c.words << " words";
        EXPECT_EQ(message.find("...") == std::string::npos, c.whole) << c.words << " words";
    }
}
