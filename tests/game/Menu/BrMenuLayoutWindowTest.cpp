/*
 * Opens the real menus and in-play boxes and measures, from the geometry on the HUD, whether their
 * texts and pictures fit together. Free functions turn meshes and glyph cells into viewport
 * rectangles; the fixture gathers these from the HUD tree, compares them and describes each breach
 * in words, so an empty string is a pass and one failure lists several faults. Tests that change
 * language do so before opening the screen they measure, then wait for the change of screen to
 * finish, take a shot and measure. Pictures are kept in tree order, on which the backdrop rule
 * depends.
 */
#include "BrButton.h"
#include "BrHud.h"
#include "BrLocKit.h"
#include "BrMainMenuStateAchievementsScreen.h"
#include "BrMainMenuStateChoiceScreen.h"
#include "BrMainMenuStateCommentJouer.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateDropInScreen.h"
#include "BrMainMenuStateGraphicsScreen.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStatePopup.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrMenuScreenParts.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColorMaterial.h"
#include "NoxFont.h"
#include "NoxLabel.h"
#include "NoxMatrix.h"
#include "NoxMesh.h"
#include "TestGameWindowFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A rectangle in the viewport's units.
struct Box
{
    // Both tests below expect left <= right and bottom <= top, with y growing upwards; ToViewport
    // delivers its boxes that way.
    float left, bottom, right, top;

    // Both axes must cross by more than one unit. Spans 0 to 100 and 99.5 to 200 do not cross, as
    // 99.5 + 1 is past 100; spans 0 to 100 and 98 to 200 do.
    bool Overlaps(Box const& other) const
    {
        // A pixel of contact is no overlap.
        return left + 1.0f < other.right && other.left + 1.0f < right && bottom + 1.0f < other.top &&
               other.bottom + 1.0f < top;
    }
    // Each edge may stick out by half a unit, so rounding in the transform is no fault: in a box
    // starting at 0, a text starting at -0.4 passes and one at -0.6 fails. A box counts as inside
    // itself.
    bool Inside(Box const& other) const
    {
        return left >= other.left - 0.5f && right <= other.right + 0.5f && bottom >= other.bottom - 0.5f &&
               top <= other.top + 0.5f;
    }
};

// The box, in the viewport, of the local rectangle carried by the asset's whole transform.
Box ToViewport(NoxGameAsset const& asset, float left, float bottom, float right, float top)
{
    NoxMatrix const world = asset.GetCurrentTransformationMatrix();
    // Starts inside out, so the first corner replaces all four edges.
    Box out{1e9f, 1e9f, -1e9f, -1e9f};
    // All four corners are carried over, not just two opposite ones: under a rotation or a
    // mirroring scale any of them can become the extreme.
    for (float x : {left, right})
        for (float y : {bottom, top})
        {
            NoxVector3D corner(x, y, 0.0f);
            corner.Transform(world, true);
            out.left = std::min(out.left, corner.GetX());
            out.right = std::max(out.right, corner.GetX());
            out.bottom = std::min(out.bottom, corner.GetY());
            out.top = std::max(out.top, corner.GetY());
        }
    return out;
}

// Where the font draws the label's glyphs: every line's cells, as NoxFont lays them out.
bool TextBox(NoxLabel const& label, Box& box)
{
    // Returns false and leaves box untouched when there is no font or nothing but spaces and
    // newlines, so callers must test the result before using the box.
    NoxFont const* font = label.GetFont();
    std::string const text = label.GetText().ToUTF8();
    if (font == nullptr || text.find_first_not_of(" \n") == std::string::npos)
        return false;
    // These act as half sizes: a glyph reaches w to each side and h above and below its centre.
    // Centres are w + s apart along a line, and lines are 2h apart.
    float const w = font->GetRealSymbolWidth() * label.GetFontSizeCoef();
    float const h = font->GetRealSymbolHeight() * label.GetFontSizeCoef();
    float const s = font->GetRealSymbolSpacing() * label.GetFontSizeCoef();
    float left = 1e9f;
    float right = -1e9f;
    unsigned int lines = 0;
    // An empty line in the middle still counts, because the continue below goes through ++lines; a
    // single newline at the very end adds no line.
    std::istringstream in(text);
    for (std::string line; std::getline(in, line); ++lines)
    {
        // Cells are counted in letters, not bytes: an accented letter takes two bytes in UTF-8 but
        // one cell. Bytes that do not read as UTF-8 go through the plain constructor instead.
        NoxUnicode units;
        if (!units.SetFromUTF8(line.c_str(), static_cast<unsigned int>(line.size())))
            units = NoxUnicode(line.c_str());
        unsigned int const n = units.Length();
        // Spaces at either end draw nothing.
        unsigned int first = 0;
        while (first < n && *units[first] == u' ')
            ++first;
        // One past the last visible letter. The trimming moves only first and last; n keeps the
        // spaces, since they still take up cells when the line is centred.
        unsigned int last = n;
        while (last > first && *units[last - 1] == u' ')
            --last;
        if (first == last)
            continue;
        // Other alignments keep offset 0, with the first cell centred on the label's own place.
        float offset = 0.0f;
        // The letter part and the spacing part are cut to whole numbers separately before halving.
        // With w 10.4, s 1.3 and 4 letters: 31.2 gives 31, 3.9 gives 3, so the offset is 17.
        if (label.GetAlign() == NOX_FONT_ALIGN_CENTER)
            offset = (std::trunc(static_cast<float>(n - 1) * w) + std::trunc(static_cast<float>(n - 1) * s)) *
                     0.5f;
        // With w 10, s 2 and the line "AB", a left-aligned text spans -10 to 22; centred, the
        // offset is 6 and it spans -16 to 16. The widest reach over all lines is kept.
        left = std::min(left, (w + s) * static_cast<float>(first) - offset - w);
        right = std::max(right, (w + s) * static_cast<float>(last - 1) - offset + w);
    }
    if (left > right)
        return false;
    // At least one line has been counted by now, so lines - 1 cannot wrap. For h 12 and two lines
    // the bottom is -12 - 24 = -36, while the top stays at 12.
    box = ToViewport(label, left, -h - 2.0f * h * static_cast<float>(lines - 1), right, h);
    return true;
}

// Enabled and drawn, itself and every parent up to the root.
bool IsShown(NoxGameAsset const* asset)
{
    // The walk ends at the root's null parent, so a null argument would count as shown; callers
    // rule that out first.
    for (; asset != nullptr; asset = asset->GetParent())
        if (!asset->GetEnabled() || !asset->GetRender())
            return false;
    return true;
}

// Takes hidden labels as well, depth first from a non-null asset; TextFaults sorts out later which
// are shown.
void CollectLabels(NoxGameAsset* asset, std::vector<NoxLabel*>& labels)
{
    if (auto* label = dynamic_cast<NoxLabel*>(asset))
        labels.push_back(label);
    for (unsigned int i = 0; i < asset->GetChildCount(); ++i)
        CollectLabels(asset->GetChild(i), labels);
}

// Every picture drawn with a mesh, labels and text fields aside (their mesh is their own backing).
void CollectPictures(NoxGameAsset* asset, std::vector<std::pair<NoxGameAsset*, Box>>& pictures)
{
    // A parent is added before its children, which gives the list its tree order. An asset that is
    // rejected here still has its children walked.
    if (dynamic_cast<NoxLabel*>(asset) == nullptr && asset->GetMesh() != nullptr && IsShown(asset))
        if (NoxAxisAlignedBox const* bounds = asset->GetMesh()->GetBoundingBox())
        {
            NoxVector3D const low = bounds->GetMinimum();
            NoxVector3D const high = bounds->GetMaximum();
            // A flat box has no area and would beat every real picture in the search for the
            // smallest holder.
            if (high.GetX() > low.GetX() && high.GetY() > low.GetY())
                pictures.emplace_back(asset,
                                      ToViewport(*asset, low.GetX(), low.GetY(), high.GetX(), high.GetY()));
        }
    for (unsigned int i = 0; i < asset->GetChildCount(); ++i)
        CollectPictures(asset->GetChild(i), pictures);
}

class BrMenuLayoutWindow : public TestGameWindowFixture
{
protected:
    void ReachStartScreen() { ReachStartScreenAs("Walker"); }

    // The HUD's full extent (1920 x 1080 units) in the viewport.
    Box Screen() const { return ToViewport(*m_App->GetHUDRoot(), -960.0f, -540.0f, 960.0f, 540.0f); }

    // What is wrong with the texts on screen: a text that runs off the screen, out of the box it is written
    // in (the smallest picture short of the whole screen under its middle: a frame, a button, a card), or two
    // texts that cross.
    std::string TextFaults() const
    {
        // Taken in tree order, so a later entry stands for something drawn over an earlier one.
        std::vector<std::pair<NoxGameAsset*, Box>> pictures;
        CollectPictures(m_App->GetHUDRoot(), pictures);
        // What a screen's backdrop, drawn over the whole screen after it, covers holds no text: the level's
        // own HUD under the pause screens.
        {
            Box const whole = Screen();
            float const wholeArea = (whole.right - whole.left) * (whole.top - whole.bottom);
            // Searches from the last picture back, so the topmost full-screen one decides. The
            // test-then-decrement form visits index 0 without the unsigned counter wrapping.
            for (size_t i = pictures.size(); i-- > 0;)
            {
                Box const& box = pictures[i].second;
                // Nine tenths of the screen's area is enough: on a 1920 x 1080 screen that is
                // 1,866,240 square units, so a 1900 x 1000 picture counts as a backdrop.
                if ((box.right - box.left) * (box.top - box.bottom) >= 0.9f * wholeArea)
                {
                    // Drops only what comes before the backdrop; the backdrop stays first in the
                    // list. Labels are not filtered here.
                    pictures.erase(pictures.begin(), pictures.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
        std::vector<NoxLabel*> all;
        CollectLabels(m_App->GetHUDRoot(), all);
        std::vector<std::pair<NoxLabel*, Box>> shown;
        for (NoxLabel* label : all)
        {
            Box box{};
            // TextBox fills box only when it returns true, so the order of the two tests is
            // harmless but both are needed before the label is kept.
            if (IsShown(label) && TextBox(*label, box))
                shown.emplace_back(label, box);
        }
        std::string faults;
        Box const screen = Screen();
        for (size_t i = 0; i < shown.size(); ++i)
        {
            Box const& text = shown[i].second;
            if (!text.Inside(screen))
                faults += " [" + shown[i].first->GetText().ToUTF8() + "] runs off the screen;";
            float const middleX = (text.left + text.right) * 0.5f;
            float const middleY = (text.bottom + text.top) * 0.5f;
            float const screenArea = (screen.right - screen.left) * (screen.top - screen.bottom);
            // Stays null for a text written straight on the backdrop; then only the screen's edge
            // limits it.
            Box const* holder = nullptr;
            // Bound by reference on purpose: holder keeps the address of an element of pictures,
            // which must not change while this loop runs.
            for (auto const& [picture, box] : pictures)
            {
                // The smallest picture under the text's middle wins: for a 300 x 80 button on a
                // 900 x 700 frame, 24,000 beats 630,000, and the text is held to the button.
                float const area = (box.right - box.left) * (box.top - box.bottom);
                if (box.left <= middleX && middleX <= box.right && box.bottom <= middleY &&
                    middleY <= box.top && area < 0.9f * screenArea &&
                    (holder == nullptr ||
                     area < (holder->right - holder->left) * (holder->top - holder->bottom)))
                    holder = &box;
            }
            if (holder != nullptr && !text.Inside(*holder))
                faults += " [" + shown[i].first->GetText().ToUTF8() + "] runs out of its box;";
            // Starting at i + 1 compares each pair once and no label with itself.
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i].second.Overlaps(shown[j].second))
                    faults += " [" + shown[i].first->GetText().ToUTF8() + "] crosses [" +
                              shown[j].first->GetText().ToUTF8() + "];";
        }
        return faults;
    }

    // Brings up a screen and returns once it can be measured. The screen is created by the caller
    // and handed to the menu, so it must be newly made for this menu.
    void Open(BrMainMenuState* screen)
    {
        m_App->GetMainMenu()->ChangeScreen(screen, 10000.0f);
        // All three conditions matter: during a fade or a change the HUD may still hold the
        // previous screen's widgets, and the pointer check makes sure that the screen measured is
        // the one asked for.
        ASSERT_TRUE(RunUntil(
            [this, screen]
            {
                return !m_App->IsFading() && !m_App->GetMainMenu()->IsChangingScreen() &&
                       m_App->GetMainMenu()->GetCurrentScreen() == screen;
            },
            300, 0.05));
        // Gives the new screen two frames of its own before anything reads its positions.
        RunFrames(2);
    }

    // What is wrong with a keys line as shown: it must stand on its dark strip (drawn before it and wider
    // and taller than its glyphs), within the box under its middle (the smallest picture short of the whole
    // screen) or the screen, over no picture that does not hold the whole strip (a card, a button, a
    // thumbnail: a figure), and begin each of its lines with an entry's name, never with keys alone.
    std::string KeysLineFaults(BrMenuScreenParts::KeysLine const& line) const
    {
        NoxLabel const* label = line.GetLabel();
        NoxGameAsset* strip = line.GetBacking();
        // The two early returns leave before any geometry is used: without visible glyphs there is
        // nothing to compare with the strip.
        if (label == nullptr || !IsShown(label))
            return "no line shown";
        std::string const text = label->GetText().ToUTF8();
        Box glyphs{};
        if (!TextBox(*label, glyphs))
            return "an empty line";
        std::string faults;
        std::istringstream lines(text);
        for (std::string part; std::getline(lines, part);)
            if (part.find(':') == std::string::npos)
                faults += " the line [" + part + "] names no key's use;";
        std::vector<std::pair<NoxGameAsset*, Box>> pictures;
        CollectPictures(m_App->GetHUDRoot(), pictures);
        Box stripBox{};
        bool drawn = false;
        // Finding the strip in the list shows that it is visible and has a mesh with a real area.
        // No entry is null, so a null strip also ends at the return below, and the code after it
        // may use strip and its mesh freely.
        for (auto const& [picture, box] : pictures)
            if (picture == strip)
            {
                stripBox = box;
                drawn = true;
            }
        if (!drawn)
            return faults + " no strip under it;";
        if (!glyphs.Inside(stripBox))
            faults += " the glyphs run off their strip;";
        NoxGameAsset* hud = m_App->GetHUDRoot();
        // Looks at the HUD's direct children only; anything deeper, or absent, gives -1.
        auto indexOf = [hud](NoxGameAsset const* asset)
        {
            for (unsigned int i = 0; i < hud->GetChildCount(); ++i)
                if (hud->GetChild(i) == asset)
                    return static_cast<int>(i);
            return -1;
        };
        // The strip must be a direct child that comes before the label, and its z may equal the
        // label's but not exceed it. A label found nowhere gives -1 and fails as well, since the
        // strip's index is then the larger.
        if (indexOf(strip) < 0 || indexOf(strip) > indexOf(label) ||
            strip->GetPosition().GetZ() > label->GetPosition().GetZ())
            faults += " the strip is drawn over its line;";
        // Only a plain colour can be judged; a strip with another kind of material passes this
        // step.
        if (auto const* material = dynamic_cast<NoxColorMaterial const*>(strip->GetMesh()->GetMaterial()))
        {
            NoxColor const colour = material->GetColor();
            // Nearly opaque, with the three colour parts adding up to at most 0.6: (0.1, 0.1, 0.2)
            // gives 0.4 and is dark, 0.3 in each gives 0.9 and is not.
            if (colour.GetAlpha() < 0.9f || colour.GetRed() + colour.GetGreen() + colour.GetBlue() > 0.6f)
                faults += " the strip is not dark;";
        }
        Box const screen = Screen();
        float const screenArea = (screen.right - screen.left) * (screen.top - screen.bottom);
        auto area = [](Box const& box) { return (box.right - box.left) * (box.top - box.bottom); };
        float const middleX = (glyphs.left + glyphs.right) * 0.5f;
        float const middleY = (glyphs.bottom + glyphs.top) * 0.5f;
        // Begins as the whole screen and shrinks to the smallest picture under the glyphs' middle,
        // so a line outside any box is still held to the screen. The strip is left out, or it
        // would be its own holder.
        Box holder = screen;
        for (auto const& [picture, box] : pictures)
            if (picture != strip && box.left <= middleX && middleX <= box.right && box.bottom <= middleY &&
                middleY <= box.top && area(box) < 0.9f * screenArea && area(box) < area(holder))
                holder = box;
        if (!stripBox.Inside(holder))
            faults += " the strip runs out of its box;";
        for (auto const& [picture, box] : pictures)
            if (picture != strip && box.Overlaps(stripBox) && !stripBox.Inside(box))
                faults += " the strip lies over a picture (" + picture->GetType().ToUTF8() + ");";
        return faults;
    }
};
} // namespace

// Every menu screen a player reaches outside a level, in each of the five languages: no text runs off the
// screen and no two texts are drawn over each other.
TEST_F(BrMenuLayoutWindow, EveryMenuScreenShowsItsTextsWholeAndApartInEveryLanguage)
{
    ReachStartScreen();
    BrMainMenu* menu = m_App->GetMainMenu();
    // A screen, and what turns it to its next view (a page, a hovered choice) while there is one.
    struct Row
    {
        char const* name;
        std::function<BrMainMenuState*()> make;
        // The default says there is no further view, so rows without a turn are measured once.
        std::function<bool(BrMainMenuState*, int)> turn = [](BrMainMenuState*, int) { return false; };
    };
    // Called with view 1 first, as view 0 is the screen as it opened. Returns false past the last
    // choice, which ends the row.
    auto hover = [](BrMainMenuState* screen, int view)
    {
        auto* choices = dynamic_cast<BrMainMenuStateChoiceScreen*>(screen);
        if (choices == nullptr || static_cast<unsigned int>(view) >= choices->GetChoiceCount())
            return false;
        choices->OnChoiceHovered(static_cast<unsigned int>(view));
        return true;
    };
    // Rows hold makers, not screens: a new screen is built for each language, after the language
    // is set, so its texts are read in that language.
    std::vector<Row> const rows = {
        {"languages", [menu] { return new BrMainMenuStateLanguagesScreen(menu); }},
        {"start", [menu] { return new BrMainMenuStateStartScreen(menu); }},
        {"profile", [menu] { return new BrMainMenuStateProfileScreen(menu); }},
        {"options", [menu] { return new BrMainMenuStateOptionsScreen(menu); }},
        {"sound", [menu] { return new BrMainMenuStateSoundScreen(menu, 0); }},
        {"graphics", [menu] { return new BrMainMenuStateGraphicsScreen(menu, 0); }},
        {"controls", [menu] { return new BrMainMenuStateControlsScreen(menu, 0); }},
        {"howtoplay", [menu] { return new BrMainMenuStateCommentJouer(menu, 0); },
         [](BrMainMenuState* screen, int view)
         {
             auto* help = static_cast<BrMainMenuStateCommentJouer*>(screen);
             help->ShowNxtText();
             // Whether the pages stop or start over after the last one, the page number then no
             // longer matches view and the row ends. With three pages, views 0 to 2 are measured
             // and the turn to view 3 fails.
             return help->GetCurrentPage() == static_cast<unsigned int>(view);
         }},
        {"achievements", [menu] { return new BrMainMenuStateAchievementsScreen(menu); },
         [](BrMainMenuState* screen, int view)
         {
             auto* achievements = static_cast<BrMainMenuStateAchievementsScreen*>(screen);
             achievements->SwitchToNxtPage();
             // Ends the same way as the help pages above: the first view number the screen cannot
             // reach stops the loop.
             return achievements->GetCurrentPage() == static_cast<unsigned int>(view);
         }},
        {"mode", [menu] { return new BrMainMenuStateModeSelectScreen(menu); }, hover},
        {"difficulty", [menu] { return new BrMainMenuStateDifficultySelectScreen(menu); }, hover},
        {"players", [menu] { return new BrMainMenuStatePlayerCountSelectScreen(menu); }},
        {"level", [menu] { return new BrMainMenuStateLevelSelectScreen(menu); },
         [](BrMainMenuState* screen, int view)
         {
             auto* levels = static_cast<BrMainMenuStateLevelSelectScreen*>(screen);
             levels->SelectNxt();
             // Compared without a cast, as the selection is held against the int view directly.
             return levels->GetSelection() == view;
         }},
        {"character", [menu] { return new BrMainMenuStateCharacterSelectScreen(menu); }},
    };
    // The order has to follow BrLanguage, since the loop's index is cast to it; the strings
    // themselves only name the shots and the failures.
    char const* const languages[] = {"fr", "en", "sp", "it", "ge"};
    for (int language = 0; language < 5; ++language)
    {
        m_App->GetLocKit()->SetCurrentLanguage(static_cast<BrLanguage>(language));
        for (Row const& row : rows)
        {
            BrMainMenuState* screen = row.make();
            Open(screen);
            std::string const name = std::string("layout-") + languages[language] + "-" + row.name;
            Shot(name.c_str());
            int view = 0;
            // A do-while, so the opening view is always measured; ++view then asks for view 1, 2
            // and so on until the row refuses.
            do
            {
                RunFrames(1);
                EXPECT_EQ(TextFaults(), "") << name << ", view " << view;
            } while (row.turn(screen, ++view));
        }
    }
}

// On every page the achievements' icons and texts stand under the box's orange header strip and inside the
// box.
TEST_F(BrMenuLayoutWindow, TheAchievementRowsStandUnderTheBoxHeaderOnEveryPage)
{
    ReachStartScreen();
    auto* screen = new BrMainMenuStateAchievementsScreen(m_App->GetMainMenu());
    Open(screen);
    Shot("layout-achievements-rows");
    BrGameAsset* frame = screen->GetFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetMesh(), nullptr);
    NoxVector3D const low = frame->GetMesh()->GetBoundingBox()->GetMinimum();
    NoxVector3D const high = frame->GetMesh()->GetBoundingBox()->GetMaximum();
    // The box art: a 14-pixel margin above a 64-pixel header strip.
    Box const header = ToViewport(*frame, low.GetX(), high.GetY() - 78.0f, high.GetX(), high.GetY());
    Box const box = ToViewport(*frame, low.GetX(), low.GetY(), high.GetX(), high.GetY());
    for (unsigned int page = 0; page < BrMainMenuStateAchievementsScreen::PAGES; ++page)
    {
        // Pages are asked for in rising order, so turning forward is enough; on page 0 the loop
        // does not turn at all.
        while (screen->GetCurrentPage() < page)
            screen->SwitchToNxtPage();
        RunFrames(1);
        // The minimum keeps a last page that is only partly filled within the list: with 5 to a
        // page and 12 achievements, page 2 would cover 10 and 11 only.
        for (unsigned int i = page * BrMainMenuStateAchievementsScreen::PER_PAGE;
             i < std::min(ACHIEVEMENT_COUNT, (page + 1) * BrMainMenuStateAchievementsScreen::PER_PAGE); ++i)
        {
            std::vector<std::pair<std::string, Box>> parts;
            Box text{};
            // A blank title or description is not added, and the count of 3 asserted below then
            // reports it instead of letting it pass unmeasured.
            if (TextBox(*screen->GetTitle(i), text))
                parts.emplace_back("title", text);
            if (TextBox(*screen->GetText(i), text))
                parts.emplace_back("description", text);
            BrGameAsset* icon = screen->GetIcon(i);
            ASSERT_NE(icon->GetMesh(), nullptr);
            NoxVector3D const iconLow = icon->GetMesh()->GetBoundingBox()->GetMinimum();
            NoxVector3D const iconHigh = icon->GetMesh()->GetBoundingBox()->GetMaximum();
            parts.emplace_back(
                "icon", ToViewport(*icon, iconLow.GetX(), iconLow.GetY(), iconHigh.GetX(), iconHigh.GetY()));
            ASSERT_EQ(parts.size(), 3u) << "achievement " << i;
            for (auto const& [what, at] : parts)
            {
                // Overlaps forgives one unit of contact with the header, Inside half a unit at the
                // frame's edges.
                EXPECT_FALSE(at.Overlaps(header)) << "achievement " << i << ": the " << what;
                EXPECT_TRUE(at.Inside(box)) << "achievement " << i << ": the " << what;
            }
        }
    }
}

// The mode and difficulty buttons stand in steps towards their description's frame: none reaches into it.
TEST_F(BrMenuLayoutWindow, TheChoiceButtonsStandClearOfTheirDescriptionFrame)
{
    ReachStartScreen();
    // A generic lambda, so it takes the frame and the buttons alike. It uses the mesh without a
    // check, which is why each call follows an assertion that the mesh exists.
    auto meshBox = [](auto const& asset)
    {
        NoxVector3D const low = asset.GetMesh()->GetBoundingBox()->GetMinimum();
        NoxVector3D const high = asset.GetMesh()->GetBoundingBox()->GetMaximum();
        return ToViewport(asset, low.GetX(), low.GetY(), high.GetX(), high.GetY());
    };
    // Both screens are made before either is opened; they are then opened in turn, the second
    // replacing the first.
    std::vector<std::pair<char const*, BrMainMenuStateChoiceScreen*>> const screens = {
        {"mode", new BrMainMenuStateModeSelectScreen(m_App->GetMainMenu())},
        {"difficulty", new BrMainMenuStateDifficultySelectScreen(m_App->GetMainMenu())}};
    for (auto const& [name, screen] : screens)
    {
        Open(screen);
        RunFrames(1);
        BrGameAsset* frame = screen->GetFrame();
        ASSERT_TRUE(frame != nullptr && frame->GetMesh() != nullptr) << name;
        Box const box = meshBox(*frame);
        for (unsigned int i = 0; i < screen->GetChoiceCount(); ++i)
        {
            BrButton* button = screen->GetChoiceButton(i);
            ASSERT_TRUE(button != nullptr && button->GetMesh() != nullptr) << name << " " << i;
            // Compares pictures, not texts: the button's whole mesh must stay out of the frame,
            // apart from one unit of contact.
            EXPECT_FALSE(meshBox(*button).Overlaps(box)) << name << ": button " << i << " reaches into the frame";
        }
    }
}

// In a level, in each language: the pause screen, the sound, controls and graphics screens it opens, and its
// two questions show their texts whole and apart.
TEST_F(BrMenuLayoutWindow, ThePauseScreenAndWhatItOpensShowTheirTextsWholeInEveryLanguage)
{
    StartLevelThroughMenus();
    char const* const languages[] = {"fr", "en", "sp", "it", "ge"};
    for (int language = 0; language < 5; ++language)
    {
        // Changed during play, while no pause screen is up, so the one opened next is built or
        // refreshed in this language.
        m_App->GetLocKit()->SetCurrentLanguage(static_cast<BrLanguage>(language));
        std::string const name = std::string("layout-") + languages[language] + "-pause";
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << name;
        auto* pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
        ASSERT_NE(pause, nullptr);
        Shot(name.c_str());
        EXPECT_EQ(TextFaults(), "") << name;
        struct Sub
        {
            BrMainMenuStatePauseScreen::Button button;
            char const* name;
            // A pointer to the matching Shows member, so that one loop can wait for three
            // different screen types.
            bool (BrMenuLayoutWindow::*shown)() const;
        };
        Sub const subs[] = {
            {BrMainMenuStatePauseScreen::BUTTON_SOUND, "sound",
             &BrMenuLayoutWindow::Shows<BrMainMenuStateSoundScreen>},
            {BrMainMenuStatePauseScreen::BUTTON_CONTROLS, "controls",
             &BrMenuLayoutWindow::Shows<BrMainMenuStateControlsScreen>},
            {BrMainMenuStatePauseScreen::BUTTON_GRAPHICS, "graphics",
             &BrMenuLayoutWindow::Shows<BrMainMenuStateGraphicsScreen>},
        };
        for (Sub const& sub : subs)
        {
            // Clicked at the button's own place instead of calling the screen, so the way in from
            // the pause box is tested too.
            NoxVector3D const at = pause->GetButton(sub.button)->GetPosition();
            ClickHud(at.GetX(), at.GetY());
            ASSERT_TRUE(RunUntil([&] { return (this->*sub.shown)(); }, 300, 0.05)) << name << "-" << sub.name;
            Shot((name + "-" + sub.name).c_str());
            EXPECT_EQ(TextFaults(), "") << name << "-" << sub.name;
            // Back to the pause box before the next round, whose click needs the pause buttons on
            // screen.
            TapKey(SDLK_ESCAPE);
            ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << name << " after " << sub.name;
        }
        // Each question, answered No, which goes back to play.
        for (char const* question : {"return", "quit"})
        {
            // The first question is asked from the pause box left open above. Its No goes back to
            // play, so the second needs the box opened again.
            if (std::string(question) == "quit")
            {
                TapKey(SDLK_ESCAPE);
                ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << name << " again";
            }
            // Fetched again on each round, because the box may have been closed and reopened since
            // the pointer was taken.
            pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
            ASSERT_NE(pause, nullptr);
            if (std::string(question) == "quit")
                pause->Quit();
            else
                pause->ReturnToMenu();
            RunFrames(2);
            Shot((name + "-" + question).c_str());
            EXPECT_EQ(TextFaults(), "") << name << " " << question << " question";
            // Read after the question is up, and clicked so that the question closes; the next
            // question, or the next language, starts from play.
            NoxVector3D const no = pause->GetButton(BrMainMenuStatePauseScreen::BUTTON_NO)->GetPosition();
            ClickHud(no.GetX(), no.GetY());
            ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << name << ": back in play after " << question;
        }
    }
}

// In a level, in French and German: the texts of the drop-in chooser, the achievement notice, the clock and
// the heroes' panels stand whole on screen and in their boxes.
TEST_F(BrMenuLayoutWindow, TheBoxesShownInPlayStayWholeOnScreen)
{
    StartLevelThroughMenus();
    // The first and last entries of the language tables used in the tests above.
    for (int language : {0, 4})
    {
        m_App->GetLocKit()->SetCurrentLanguage(static_cast<BrLanguage>(language));
        std::string const name = std::string("layout-") + (language == 0 ? "fr" : "ge");
        auto* dropIn = new BrMainMenuStateDropInScreen(m_App->GetMainMenu(), 0);
        Open(dropIn);
        Shot((name + "-dropin").c_str());
        EXPECT_EQ(TextFaults(), "") << name << " drop-in";
        // The chooser must be gone before the notice is measured, or its texts would be compared
        // with the notice's.
        dropIn->Cancel();
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << name;

        BrHud* hud = m_App->GetHud();
        ASSERT_NE(hud, nullptr);
        // The description joins two entries with a space, giving the notice a longer text to hold
        // than either entry alone.
        hud->GetPopUp()->Show(m_App->GetLocKit()->GetText(NoxUnicode("LOC01269")),
                              m_App->GetLocKit()->GetText(NoxUnicode("LOC01269")) + NoxUnicode(" ") +
                                  m_App->GetLocKit()->GetText(NoxUnicode("LOC01274")),
                              NoxUnicode());
        hud->SetTime(83.25f);
        // Turned on explicitly: IsShown rejects a label whose render flag is off, and the clock
        // would then go unmeasured.
        hud->GetTimeLabel()->SetRender(true, true);
        RunFrames(30);
        Shot((name + "-notice").c_str());
        EXPECT_EQ(TextFaults(), "") << name << " notice";
    }
}

// Every keys line of the menus, in each language: on its dark strip, within its box, over no figure, each
// of its lines beginning with what the keys do.
TEST_F(BrMenuLayoutWindow, EveryKeysLineOfTheMenusStandsOnItsStripWithinItsBoxInEveryLanguage)
{
    ReachStartScreen();
    BrMainMenu* menu = m_App->GetMainMenu();
    struct Row
    {
        char const* name;
        // Shows the screen (opened already) with its line; the line.
        std::function<BrMenuScreenParts::KeysLine const&()> show;
    };
    // Captured by reference in the rows below: the loop stores each new screen here before calling
    // show, which casts it to the type its own row made.
    BrMainMenuState* screen = nullptr;
    // Lives in the test's scope because the pop-up is given its address, not a copy.
    NoxUnicode const quit = m_App->GetLocKit()->GetText(NoxUnicode("LOC01303"));
    std::vector<std::pair<std::function<BrMainMenuState*()>, Row>> const rows = {
        {[&]
         { return new BrMainMenuStatePopup(menu, &quit, nullptr, nullptr, nullptr, nullptr, NoxUnicode()); },
         {"quit question",
          [&]() -> BrMenuScreenParts::KeysLine const&
          { return static_cast<BrMainMenuStatePopup*>(screen)->GetKeysLine(); }}},
        {[&] { return new BrMainMenuStateProfileScreen(menu); },
         {"profiles delete question",
          [&]() -> BrMenuScreenParts::KeysLine const&
          {
              auto* profiles = static_cast<BrMainMenuStateProfileScreen*>(screen);
              // The question is not up when the screen opens; its keys line is there to measure
              // only after this call.
              profiles->AskDelete(true);
              return profiles->GetKeysLine();
          }}},
        {[&]
         {
             // Set before the screen is made. The row for player 2 relies on this count as well,
             // so it must stay after this one.
             menu->SetPlayerCount(2);
             return new BrMainMenuStateCharacterSelectScreen(menu);
         },
         {"hero choice, player 1",
          [&]() -> BrMenuScreenParts::KeysLine const&
          { return static_cast<BrMainMenuStateCharacterSelectScreen*>(screen)->GetKeysLine(1); }}},
        {[&] { return new BrMainMenuStateCharacterSelectScreen(menu); },
         {"hero choice, player 2",
          [&]() -> BrMenuScreenParts::KeysLine const&
          { return static_cast<BrMainMenuStateCharacterSelectScreen*>(screen)->GetKeysLine(2); }}},
    };
    char const* const languages[] = {"fr", "en", "sp", "it", "ge"};
    for (int language = 0; language < 5; ++language)
    {
        m_App->GetLocKit()->SetCurrentLanguage(static_cast<BrLanguage>(language));
        for (auto const& [make, row] : rows)
        {
            // Assigned before Open and show, since the show functions read this variable.
            screen = make();
            Open(screen);
            BrMenuScreenParts::KeysLine const& line = row.show();
            // One more frame, because show may have just changed what the screen displays.
            RunFrames(1);
            Shot((std::string("keys-") + languages[language] + "-" + row.name).c_str());
            EXPECT_EQ(KeysLineFaults(line), "")
                << languages[language] << ", " << row.name << ": ["
                << (line.GetLabel() ? line.GetLabel()->GetText().ToUTF8() : "") << "]";
        }
        // Undoes the two-player setting, so that each language begins its rows with the same
        // count.
        menu->SetPlayerCount(1);
    }
}

// The same for the keys lines shown in play: the pause box's, its two questions' and the drop-in chooser's.
TEST_F(BrMenuLayoutWindow, EveryKeysLineInPlayStandsOnItsStripWithinItsBoxInEveryLanguage)
{
    StartLevelThroughMenus();
    char const* const languages[] = {"fr", "en", "sp", "it", "ge"};
    for (int language = 0; language < 5; ++language)
    {
        m_App->GetLocKit()->SetCurrentLanguage(static_cast<BrLanguage>(language));
        std::string const name = std::string("keys-") + languages[language];
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << name;
        auto* pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
        ASSERT_NE(pause, nullptr);
        // One pause screen serves all three views: 0 is the box as opened, 1 the return question,
        // 2 the quit question asked straight after it.
        for (int view = 0; view < 3; ++view)
        {
            if (view == 1)
                pause->ReturnToMenu();
            if (view == 2)
                pause->Quit();
            RunFrames(1);
            char const* const views[] = {"pause", "main menu question", "quit question"};
            Shot((name + "-" + views[view]).c_str());
            EXPECT_EQ(KeysLineFaults(pause->GetKeysLine()), "")
                << name << ", " << views[view] << ": [" << pause->GetKeysLabel()->GetText().ToUTF8() << "]";
        }
        // Leaves the open quit question without answering it, back to play, where the drop-in
        // chooser is opened.
        pause->Resume(1e8f);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << name;
        auto* dropIn = new BrMainMenuStateDropInScreen(m_App->GetMainMenu(), 0);
        Open(dropIn);
        Shot((name + "-dropin").c_str());
        EXPECT_EQ(KeysLineFaults(dropIn->GetKeysLine()), "")
            << name << ", drop-in: [" << dropIn->GetKeysLabel()->GetText().ToUTF8() << "]";
        // Ends in play again, so that Escape at the start of the next language opens the pause
        // box.
        dropIn->Cancel();
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << name;
    }
}
