#include "BrHudTestApplication.h"
#include "BrLocKit.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxLabel.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

TEST(BrHudPopUpBox, FadesInStaysFiveSecondsAndFadesOut)
{
    struct Case
    {
        float time;
        float opacity;
    };
    Case const cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f}, {6.0f, 1.0f}, {6.5f, 0.5f}, {7.0f, 0.0f}};
    for (Case const& c : cases)
        EXPECT_FLOAT_EQ(BrHudPopUp::OpacityAt(c.time, 5.0f), c.opacity) << c.time;
}

TEST(BrHudPopUpBox, ShowsItsTextsAndHidesItselfSevenSecondsLater)
{
    BrHudTestApplication app;
    BrHudPopUp* box = app.GetHud()->GetPopUp();
    app.RunHud(1.0f);
    EXPECT_EQ(box->GetTime(), 0.0f); // hidden: the clock stands
    box->Show("Title", "Text", "Icon");
    EXPECT_TRUE(box->GetRender());
    EXPECT_TRUE(box->GetTitle()->GetRender());
    EXPECT_EQ(box->GetMessage()->GetText(), "Text");
    app.RunHud(3.0f);
    box->Show("Second", "Other", "Icon"); // starts over
    EXPECT_EQ(box->GetTitle()->GetText(), "Second");
    app.RunHud(0.5f);
    EXPECT_NEAR(box->GetTitle()->GetFontColor().GetAlpha(), 0.5f, 1e-3f);
    app.RunHud(5.5f);
    EXPECT_TRUE(box->GetRender());
    // One long frame over the end hides it.
    app.HudStep(0.1f);
    app.HudStep(2.0f);
    EXPECT_FALSE(box->GetRender());
    EXPECT_FALSE(box->GetTitle()->GetRender());
}

// Behind a pause or a box nobody reads it: its time waits there and runs on once the game does.
TEST(BrHudPopUpBox, ItsTimeWaitsWhileTheGameIsPaused)
{
    BrHudTestApplication app;
    BrHudPopUp* box = app.GetHud()->GetPopUp();
    box->Show("Title", "Text", "");
    app.RunHud(2.0f);
    float const shown = box->GetTime();
    app.SetPaused(true);
    app.RunHud(10.0f);
    EXPECT_EQ(box->GetTime(), shown);
    EXPECT_TRUE(box->GetRender()) << "gone while paused";
    app.SetPaused(false);
    app.RunHud(4.0f);
    EXPECT_TRUE(box->GetRender()) << "gone before it stood its whole time";
    app.RunHud(2.0f);
    EXPECT_FALSE(box->GetRender());
}

namespace
{
struct Box
{
    float left, right, bottom, top;
    bool Overlaps(Box const& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

Box Around(float x, float y, float halfWidth, float halfHeight)
{
    return {x - halfWidth, x + halfWidth, y - halfHeight, y + halfHeight};
}

// The lines of a label's text.
std::vector<NoxUnicode> Lines(NoxLabel const* label)
{
    std::vector<NoxUnicode> lines;
    std::string const text = label->GetText().ToUTF8();
    for (size_t start = 0; start <= text.size();)
    {
        size_t const end = std::min(text.find('\n', start), text.size());
        std::string const line = text.substr(start, end - start);
        NoxUnicode unicode;
        EXPECT_TRUE(unicode.SetFromUTF8(line.c_str(), static_cast<unsigned int>(line.size())));
        lines.push_back(unicode);
        start = end + 1;
    }
    return lines;
}

// Where a left-aligned label's glyphs reach, in the box's units: its quads, each twice the cell wide and
// high around its pen, one line under the other.
Box InkOf(NoxLabel const* label)
{
    NoxFont const* font = label->GetFont();
    float const c = label->GetFontSizeCoef();
    float const cell = font->GetRealSymbolWidth() * c;
    float const step = cell + font->GetRealSymbolSpacing() * c;
    float const half = font->GetRealSymbolHeight() * c;
    std::vector<NoxUnicode> const lines = Lines(label);
    unsigned int longest = 0;
    for (NoxUnicode const& line : lines)
        longest = std::max(longest, line.Length());
    NoxVector3D const at = label->GetPosition();
    return {at.GetX() - cell, at.GetX() + static_cast<float>(longest - 1) * step + cell,
            at.GetY() - static_cast<float>(lines.size() - 1) * 2.0f * half - half, at.GetY() + half};
}
} // namespace

// The notice stands small and whole on the 1920 x 1080 reference screen, in its upper part where no hero
// fights, clear of the players' panels (pictures 860 x 150 whose box spans -362 to 430 around the panel),
// of the enemy bars under them (300 x 90, 170 left of and 130 below the panel, stacked downwards), of the
// clock (eight digits of the score font at 1.2 around (0, 240)) and of the boss bar at the bottom.
TEST(BrHudPopUpBox, StandsSmallAboveTheStreetClearOfTheOtherHudParts)
{
    BrHudTestApplication app;
    BrHud* hud = app.GetHud();
    NoxVector3D const at = hud->GetPopUp()->GetPosition();
    Box const notice = Around(at.GetX(), at.GetY(), BrHudPopUp::WIDTH * 0.5f, BrHudPopUp::HEIGHT * 0.5f);
    EXPECT_GE(notice.left, -960.0f);
    EXPECT_LE(notice.right, 960.0f);
    EXPECT_LE(notice.top, 540.0f);
    EXPECT_GE(notice.bottom, 180.0f) << "over the street";
    EXPECT_LE(BrHudPopUp::WIDTH * BrHudPopUp::HEIGHT, 1920.0f * 1080.0f / 20.0f) << "a modest box";

    std::vector<std::pair<char const*, Box>> others;
    for (unsigned int i = 0; i < BrHud::PANEL_COUNT; ++i)
    {
        NoxVector3D const panel = hud->GetHudPlayer(i)->GetPosition();
        others.push_back(
            {"a player's panel",
             {panel.GetX() - 362.0f, panel.GetX() + 430.0f, panel.GetY() - 75.0f, panel.GetY() + 75.0f}});
        others.push_back(
            {"the enemy bars", {panel.GetX() - 320.0f, panel.GetX() - 20.0f, -540.0f, panel.GetY() - 85.0f}});
    }
    NoxVector3D const clock = hud->GetTimeLabel()->GetPosition();
    float const digit = (16.0f + 5.0f) * 1.2f;
    others.push_back(
        {"the clock", Around(clock.GetX(), clock.GetY(), 3.5f * digit + 16.0f * 1.2f, 16.0f * 1.2f)});
    others.push_back({"the boss bar", {-960.0f, 960.0f, -540.0f, -300.0f}});
    for (auto const& other : others)
        EXPECT_FALSE(notice.Overlaps(other.second)) << other.first;
}

// Every achievement's title and description, and the notice of a failed save, fit the box in every
// language: with the medal beside them or, without one, over the box's width; the medal stands inside.
TEST(BrHudPopUpBox, EveryNoticeOfTheGameFitsItsBoxInEveryLanguage)
{
    BrHudTestApplication app;
    BrHudPopUp* box = app.GetHud()->GetPopUp();
    NoxFont* font = app.AddMenuFont();
    box->GetTitle()->SetFont(font);
    box->GetMessage()->SetFont(font);
    Box const inside =
        Around(0.0f, 0.0f, BrHudPopUp::WIDTH * 0.5f - BrHudPopUp::MARGIN * 0.5f, BrHudPopUp::HEIGHT * 0.5f);
    NoxVector3D const medal = box->GetImage()->GetPosition();
    Box const image =
        Around(medal.GetX(), medal.GetY(), BrHudPopUp::IMAGE_SIZE * 0.5f, BrHudPopUp::IMAGE_SIZE * 0.5f);
    EXPECT_FALSE(image.left < inside.left || image.bottom < inside.bottom || image.top > inside.top);

    NoxFileManager files;
    files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
    BrLocKit kit(&files);
    struct Notice
    {
        std::string title, text;
        bool medal;
    };
    for (BrLanguage language :
         {LANGUAGE_FRENCH, LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_ITALIAN, LANGUAGE_GERMAN})
    {
        kit.SetCurrentLanguage(language);
        auto text = [&kit](std::string const& key) { return kit.GetText(NoxUnicode(key.c_str())).ToUTF8(); };
        std::vector<Notice> notices = {{text("LOC40001"), text("LOC40002"), false}};
        for (int i = 0; i <= 32; ++i)
        {
            std::string const title = "LOC" + std::to_string(11140 + i),
                              description = "LOC0" + std::to_string(1173 + i);
            if (text(title).find(title) == std::string::npos &&
                text(description).find(description) == std::string::npos)
                notices.push_back({text(title), text(description), true});
        }
        ASSERT_GT(notices.size(), 25u) << BrLocKit::GetLanguageFileName(language);
        for (Notice const& notice : notices)
        {
            NoxUnicode title, message;
            ASSERT_TRUE(
                title.SetFromUTF8(notice.title.c_str(), static_cast<unsigned int>(notice.title.size())));
            ASSERT_TRUE(
                message.SetFromUTF8(notice.text.c_str(), static_cast<unsigned int>(notice.text.size())));
            box->Show(title, message, notice.medal ? "Icon" : "");
            ASSERT_EQ(box->GetImage()->GetRender(), notice.medal);
            Box const titleInk = InkOf(box->GetTitle());
            Box const messageInk = InkOf(box->GetMessage());
            std::string const what =
                BrLocKit::GetLanguageFileName(language) + std::string(": ") + notice.title;
            EXPECT_LE(Lines(box->GetMessage()).size(), 3u) << what;
            for (Box const& ink : {titleInk, messageInk})
            {
                EXPECT_GE(ink.left, notice.medal ? image.right : inside.left) << what;
                EXPECT_LE(ink.right, inside.right) << what;
                EXPECT_GE(ink.bottom, inside.bottom) << what;
                EXPECT_LE(ink.top, inside.top) << what;
            }
            EXPECT_LE(messageInk.top, titleInk.bottom + 10.0f) << what << ": the message under the title";
            EXPECT_GE(messageInk.right - messageInk.left, 0.0f);
        }
        // A medal's notice uses the width beside the medal.
        box->Show("Title", "word word word word word word word word word word word word word word word word",
                  "Icon");
        EXPECT_GE(InkOf(box->GetMessage()).right, inside.right - 40.0f);
    }
}
