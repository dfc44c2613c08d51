#include "BrHudDialog.h"
#include "BrControlMap.h"
#include "BrHudTestApplication.h"
#include "BrLocKit.h"
#include "BrProfile.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxFontDesc.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxTextureManager.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
class BrHudDialogBox : public ::testing::Test
{
protected:
    BrHudDialogBox() : box(app.GetHud()->GetHudDialog()) {}

    std::string Typed(unsigned int panel) const { return box->GetTypedText(panel).ToUTF8(); }

    // A key press of the test keyboard delivered to the box as the input manager would.
    void Press(NoxKey key)
    {
        NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, app.keyboard, key, NoxUnicode());
        if (box->IsListning(app.keyboard))
            box->ProcessInputEvent(event);
    }

    BrHudTestApplication app;
    BrHudDialog* box;
};

constexpr char const* kLine30 = "abcdefghijklmnopqrstuvwxyz0123"; // 30 characters

// Two heroes, player 1 out of lives and player 2, on his pad with use on its A button, left in charge.
BrPlayer* PlayerTwoInChargeOnHisPad(BrHudTestApplication& app)
{
    BrPlayer* one = app.Hero("Razad");
    BrPlayer* two = app.Hero("Zerido");
    BrControlMap* map = app.GetCurrentProfile()->GetControlMap(1);
    map->SetInputDevice(DEVICE_JOYPAD2);
    map->SetControlMapInfo(ACTION_USE, NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_A, 1.0f);
    one->SetCurrentLifeCount(0);
    one->SetCurrentHitPoints(0);
    app.UpdateCharsInfos();
    return two;
}

std::vector<std::string> Split(std::string const& text, char at)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, at);)
        parts.push_back(part);
    return parts;
}
} // namespace

TEST_F(BrHudDialogBox, ALineTypesAtFifteenCharactersASecondAtAnyFrameRate)
{
    for (float step : {0.1f, 1.0f / 60.0f, 0.05f})
    {
        BrHudTestApplication local;
        BrHudDialog* b = local.GetHud()->GetHudDialog();
        b->SetDialog(1, "TV", kLine30);
        EXPECT_TRUE(b->GetRender());
        EXPECT_TRUE(b->GetHead(0)->GetRender());
        local.RunHud(1.0f, step);
        EXPECT_NEAR(static_cast<float>(b->GetTypedText(0).Length()), 15.0f, 1.0f) << step;
        local.RunHud(1.0f + step * 0.5f, step);
        EXPECT_EQ(b->GetTypedText(0).ToUTF8(), kLine30) << step;
        EXPECT_TRUE(b->IsTyping());
    }
}

// A panel shows its speaker's portrait; a panel nobody speaks in draws nothing in its frame (no black
// square), also when the box shows again.
TEST_F(BrHudDialogBox, OnlySpeakersWithAPictureShowAPortrait)
{
    box->SetDialog(1, "TV", kLine30);
    EXPECT_TRUE(box->GetHead(0)->GetRender());
    EXPECT_FALSE(box->GetHead(1)->GetRender()) << "no second speaker";
    box->SetDialog(2, "ZEV", kLine30);
    EXPECT_TRUE(box->GetHead(1)->GetRender());

    box->SetRender(false, true);
    EXPECT_FALSE(box->GetHead(0)->GetRender());
    box->Clear();
    box->SetDialog(2, "Razad", kLine30);
    EXPECT_TRUE(box->GetRender());
    EXPECT_FALSE(box->GetHead(0)->GetRender()) << "the first panel was cleared";
    EXPECT_TRUE(box->GetHead(1)->GetRender());
    box->SetRender(true, true);
    EXPECT_FALSE(box->GetHead(0)->GetRender()) << "showing the box again";
}

// A lone speaker's box is his panel alone, with no empty frame waiting for a second speaker; the second
// speaker's line brings the whole box, and emptying it leaves the whole box.
TEST_F(BrHudDialogBox, ALoneSpeakerShowsOnlyHisPanel)
{
    auto const picture = [&]() -> std::string
    { return box->GetBackground() != nullptr ? box->GetBackground() : "none"; };
    EXPECT_EQ(picture(), "HUD_DialogueBackground") << "a new box";
    box->SetDialog(1, "TV", kLine30);
    EXPECT_EQ(picture(), "HUD_DialogueBackgroundUpper");
    box->SetDialog(1, "Razad", kLine30);
    EXPECT_EQ(picture(), "HUD_DialogueBackgroundUpper") << "the same panel's next speaker";
    box->SetDialog(2, "ZEV", kLine30);
    EXPECT_EQ(picture(), "HUD_DialogueBackground") << "two speakers";
    box->Clear();
    EXPECT_EQ(picture(), "HUD_DialogueBackground") << "emptied";
    box->SetDialog(2, "Razad", kLine30);
    EXPECT_EQ(picture(), "HUD_DialogueBackgroundLower");
    EXPECT_TRUE(box->GetRender());
    box->SetDialog(3, "TV", kLine30);
    EXPECT_EQ(picture(), "HUD_DialogueBackgroundLower") << "no panel changed";
}

TEST_F(BrHudDialogBox, AtSixtyFramesASecondOneMoreCharacterShowsEveryFourthFrame)
{
    box->SetDialog(1, "TV", kLine30);
    std::vector<unsigned int> lengths;
    for (int i = 0; i < 8; ++i)
    {
        app.HudStep(1.0f / 60.0f);
        lengths.push_back(box->GetTypedText(0).Length());
    }
    EXPECT_EQ(lengths, (std::vector<unsigned int>{0, 0, 0, 1, 1, 1, 1, 2}));
}

TEST_F(BrHudDialogBox, ACompleteLineHoldsTwoSecondsThenTheBoxHidesOneAndAHalfSecondsLater)
{
    box->SetDialog(1, "TV", kLine30);
    int frames = 0;
    while (Typed(0) != kLine30 && frames < 30)
    {
        app.HudStep();
        ++frames;
    }
    EXPECT_LE(frames, 21); // two seconds, rounded up to whole frames
    app.RunHud(1.9f);
    EXPECT_TRUE(box->IsTyping()); // holding
    app.RunHud(0.3f);
    EXPECT_FALSE(box->IsTyping());
    EXPECT_TRUE(box->IsShowing());
    EXPECT_TRUE(box->GetRender());
    app.RunHud(1.1f);
    EXPECT_TRUE(box->GetRender());
    app.RunHud(0.5f);
    EXPECT_FALSE(box->IsShowing());
    EXPECT_FALSE(box->GetRender());
    EXPECT_FALSE(box->GetLabel(0)->GetRender());
}

TEST_F(BrHudDialogBox, ALineBreakShowsWithTheFirstCharacterOfTheNextLine)
{
    box->SetDialog(1, "TV", "AB\r\nCD");
    // 3 characters reached: the carriage return, so the line feed and C come along.
    app.HudStep(0.2f);
    EXPECT_EQ(Typed(0), "AB\r\nC");
    box->SetDialog(2, "ZEV", "AB\r\n");
    app.RunHud(0.5f);
    EXPECT_EQ(Typed(1), "AB\r\n");
    EXPECT_GT(box->GetHoldTime(1), 0.0f);
}

TEST_F(BrHudDialogBox, ConfirmShowsTheWholeLineThenCutsTheHold)
{
    BrPlayer* hero = app.Hero("Razad"); // action 6 of player 1: L
    (void)hero;
    box->SetDialog(1, "TV", kLine30);
    EXPECT_TRUE(box->IsListning(app.keyboard));
    app.HudStep();
    Press(NOX_KEY_J); // not the confirm action
    EXPECT_NE(Typed(0), kLine30);
    Press(NOX_KEY_L);
    EXPECT_EQ(Typed(0), kLine30);
    EXPECT_EQ(box->GetLabel(0)->GetText(), kLine30);
    EXPECT_FLOAT_EQ(box->GetHoldTime(0), 2.0f);
    Press(NOX_KEY_L);
    EXPECT_FLOAT_EQ(box->GetHoldTime(0), 0.0f);
    EXPECT_FLOAT_EQ(box->GetHideTime(), 1.5f);
    app.RunHud(1.0f);
    Press(NOX_KEY_L); // a second press does not restart the countdown
    app.RunHud(0.6f);
    EXPECT_FALSE(box->GetRender());
    EXPECT_FALSE(box->IsShowing());
    // The hidden box ignores presses: nothing could ever end a countdown started there.
    Press(NOX_KEY_L);
    EXPECT_FALSE(box->IsShowing());
}

// A box kept shown (a last line that waits for the player) stays on screen once its line is done, also
// after a confirm; let go, it hides one and a half seconds later.
TEST_F(BrHudDialogBox, AKeptBoxStaysShownUntilLetGo)
{
    app.Hero("Razad");
    box->SetDialog(1, "TV", kLine30);
    box->KeepShown(true);
    app.RunHud(10.0f);
    EXPECT_FALSE(box->IsTyping());
    EXPECT_TRUE(box->GetRender());
    EXPECT_TRUE(box->GetLabel(0)->GetRender());
    Press(NOX_KEY_L);
    app.RunHud(3.0f);
    EXPECT_TRUE(box->GetRender()) << "a confirm lets go of nothing the script keeps";
    box->KeepShown(false);
    app.RunHud(1.4f);
    EXPECT_TRUE(box->GetRender());
    app.RunHud(0.2f);
    EXPECT_FALSE(box->GetRender());
    // The next line is not kept.
    box->SetDialog(1, "TV", "Hi");
    box->KeepShown(true);
    box->Clear();
    box->SetDialog(1, "TV", "Hi");
    app.RunHud(4.0f);
    EXPECT_FALSE(box->GetRender());
}

// The foot of the box names the key of the player in charge that goes on, in the game's language: under the
// lowest panel shown, in its text's column.
TEST(BrHudDialogKeys, TheBoxNamesTheConfirmKeyOfThePlayerInCharge)
{
    struct App : BrHudTestApplication
    {
        void UseKit(BrLocKit* kit) { m_pLocKit = kit; }
    };
    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    BrLocKit kit(&files);
    struct
    {
        char const* name;
        BrLanguage language;
        bool padForPlayerTwo; // player 1 out: player 2 is in charge, with use on his pad's A
        char const* text;
    } const rows[] = {
        {"English", LANGUAGE_ENGLISH, false, "Next: L"},
        {"French", LANGUAGE_FRENCH, false, "Suite : L"},
        {"player 2 on a pad", LANGUAGE_ENGLISH, true, "Next: A Button"},
    };
    for (auto const& row : rows)
    {
        App app;
        app.UseKit(&kit);
        kit.SetCurrentLanguage(row.language);
        BrHudDialog* box = app.GetHud()->GetHudDialog();
        if (row.padForPlayerTwo)
            PlayerTwoInChargeOnHisPad(app);
        else
            app.Hero("Razad");
        box->SetDialog(1, "TV", kLine30);
        ASSERT_NE(box->GetKeysLabel(), nullptr);
        EXPECT_EQ(box->GetKeysLabel()->GetText().ToUTF8(), row.text) << row.name;
        EXPECT_TRUE(box->GetKeysLabel()->GetRender()) << row.name;
        float const upper = box->GetKeysLabel()->GetPosition().GetY();
        EXPECT_GT(upper, 0.0f) << row.name << ": the upper panel alone";
        box->SetDialog(2, "ZEV", kLine30);
        EXPECT_LT(box->GetKeysLabel()->GetPosition().GetY(), 0.0f) << row.name << ": both panels";
        app.UseKit(nullptr);
    }
}

TEST_F(BrHudDialogBox, TheSecondPanelTypesWhileTheFirstKeepsItsLine)
{
    box->SetDialog(1, "TV", "Hi");
    app.RunHud(0.5f);
    box->SetDialog(2, "ZEV", kLine30);
    app.HudStep();
    EXPECT_EQ(Typed(0), "Hi");
    EXPECT_EQ(box->GetTypedText(1).Length(), 1u);
    // A new line on panel 1 while its hold runs waits for the hold.
    box->SetDialog(1, "TV", "Next");
    app.HudStep();
    EXPECT_EQ(Typed(0), "");
    app.RunHud(2.0f);
    EXPECT_FALSE(Typed(0).empty());
}

TEST_F(BrHudDialogBox, ClearEmptiesThePanelsButKeepsTheBoxShown)
{
    box->SetDialog(1, "Nobody", "Hello");
    box->Clear();
    EXPECT_FALSE(box->IsTyping());
    EXPECT_TRUE(box->GetRender());
    EXPECT_EQ(box->GetLabel(0)->GetText(), "");
    box->SetDialog(7, "TV", "ignored");
    EXPECT_EQ(Typed(0), "");
    EXPECT_EQ(Typed(1), "");
}

// A script may empty the box between two lines (or before a question) while it still shows: the box keeps
// its shown flag, as the Parts' scripts read it, but has nothing to draw until the next line.
TEST_F(BrHudDialogBox, AnEmptiedBoxHasNothingToDrawUntilTheNextLine)
{
    box->SetDialog(1, "TV", kLine30);
    app.RunHud(3.0f);
    EXPECT_TRUE(box->HasLines());
    box->Clear();
    EXPECT_TRUE(box->GetRender());
    EXPECT_FALSE(box->HasLines()) << "emptied";
    box->SetDialog(2, "ZEV", kLine30);
    EXPECT_TRUE(box->HasLines()) << "the next line";
}

TEST_F(BrHudDialogBox, PauseFreezesTheBoxButAPressStillCompletesTheLine)
{
    app.Hero("Razad");
    box->SetDialog(1, "TV", kLine30);
    app.HudStep();
    unsigned int const typed = box->GetTypedText(0).Length();
    app.SetPaused(true);
    app.RunHud(1.0f);
    EXPECT_EQ(box->GetTypedText(0).Length(), typed);
    Press(NOX_KEY_L);
    EXPECT_EQ(Typed(0), kLine30);
    app.RunHud(3.0f);
    EXPECT_FLOAT_EQ(box->GetHoldTime(0), 2.0f);
    app.SetPaused(false);
}

TEST_F(BrHudDialogBox, WithPlayerOneOutPlayerTwoConfirmsWithItsOwnDevice)
{
    BrPlayer* two = PlayerTwoInChargeOnHisPad(app);
    ASSERT_EQ(box->GetPlayerInCharge(), two);

    box->SetDialog(1, "TV", kLine30);
    EXPECT_TRUE(box->IsListning(app.joypad2));
    EXPECT_FALSE(box->IsListning(app.keyboard));
    NoxJoypadButtonEvent press(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad2, NOX_JOYPAD_A);
    box->ProcessInputEvent(press);
    EXPECT_EQ(Typed(0), kLine30);
    // Player 1's confirm no longer counts.
    NoxKeyboardEvent key(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_L, NoxUnicode());
    box->ProcessInputEvent(key);
    EXPECT_FLOAT_EQ(box->GetHoldTime(0), 2.0f);
}

TEST_F(BrHudDialogBox, WithoutPlayersOrProfileNothingConfirms)
{
    BrHudTestApplication local;
    BrHudDialog* b = local.GetHud()->GetHudDialog();
    b->SetDialog(1, "TV", kLine30);
    NoxKeyboardEvent key(NOX_EVENT_KEY_DOWN, local.keyboard, NOX_KEY_L, NoxUnicode());
    b->ProcessInputEvent(key);
    EXPECT_EQ(b->GetTypedText(0).Length(), 0u);
}

TEST_F(BrHudDialogBox, ALongLineBreaksAtSpacesWithinItsPanel)
{
    app.EnableBubbleFont();
    NoxTextureManager textures(app.GetRenderer());
    struct FontCase
    {
        char const* name;
        float cell;    // pixels
        float spacing; // pixels
    };
    // Where each panel's text must end, from the box's centre: the box's right border for the first panel,
    // the left of the second's portrait frame for the second.
    float const limits[BrHudDialog::PANEL_COUNT] = {495.0f, 277.0f};
    std::string const lines[] = {
        "Let's go!", "You brawlers think you can walk into my tower and leave with money?",
        "Listen, the city has been sold street by street to men in grey suits who never set foot here, and "
        "tonight we take every single block of it back, one door, one floor and one fat cat at a time, until "
        "the last of them is gone."};
    for (FontCase const f : {FontCase{"the game's", 16.0f, 5.0f}, FontCase{"a narrow", 10.0f, 2.0f}})
    {
        NoxFontDesc desc;
        desc.ImageName = NoxUnicode("BubbleGlyphs.tga");
        desc.ImageWidth = desc.ImageHeight = f.cell * 16.0f;
        desc.SymbolWidth = desc.SymbolHeight = f.cell;
        desc.SymbolSpacing = f.spacing;
        NoxFont font;
        font.Create(&textures, desc);
        for (unsigned int panel = 1; panel <= BrHudDialog::PANEL_COUNT; ++panel)
            for (std::string const& line : lines)
            {
                unsigned int const i = panel - 1;
                NoxLabel* label = box->GetLabel(i);
                label->SetFont(&font);
                box->SetDialog(panel, "TV", line.c_str());
                std::string const full = box->GetFullText(i).ToUTF8();
                std::vector<std::string> const wrapped = Split(full, '\n');
                std::string rejoined;
                for (std::string const& part : wrapped)
                    rejoined += (rejoined.empty() ? "" : " ") + part;
                EXPECT_EQ(rejoined, line) << f.name << " font, panel " << panel;

                // Glyph k stands k steps right of the label and reaches half a glyph (one cell) either side.
                float const coef = label->GetFontSizeCoef();
                float const w = f.cell * coef, step = (f.cell + f.spacing) * coef;
                auto rightEnd = [&](std::string const& text)
                { return label->GetPosition().GetX() + static_cast<float>(text.size() - 1) * step + w; };
                for (size_t k = 0; k < wrapped.size(); ++k)
                {
                    EXPECT_LE(rightEnd(wrapped[k]), limits[i])
                        << f.name << " font, panel " << panel << ": " << wrapped[k];
                    // Filled near the panel's end: the next line's first word would have run past it, or
                    // nearly.
                    if (k + 1 < wrapped.size())
                    {
                        EXPECT_GT(rightEnd(wrapped[k] + " " + Split(wrapped[k + 1], ' ')[0]),
                                  limits[i] - 60.0f)
                            << f.name << " font, panel " << panel << ": " << wrapped[k];
                    }
                }
                // A line that would run past the panel breaks; one well inside it stays whole.
                if (rightEnd(line) > limits[i])
                {
                    EXPECT_GE(wrapped.size(), 2u) << f.name << " font, panel " << panel << ": " << line;
                }
                else if (rightEnd(line) < limits[i] - 60.0f)
                {
                    EXPECT_EQ(full, line) << f.name << " font, panel " << panel;
                }

                // The panel types the broken line, breaks and all.
                app.RunHud(static_cast<float>(full.size()) / BrHudDialog::TYPING_SPEED + 0.3f);
                EXPECT_EQ(Typed(i), full);
                EXPECT_EQ(label->GetText().ToUTF8(), full);
                box->Clear();
                label->SetFont(nullptr);
            }
    }
}
