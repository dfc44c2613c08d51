#include "TestGameWindowFixture.h"
#include "TestXKeys.h"

#include "BrCharacterStatePickUp.h"
#include "BrCollisionZone.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrPlayer.h"
#include "BrScriptTrigger0101Start.h"
#include "BrWeapon.h"
#include "NoxClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

namespace
{
// The first street's opening in the real game, its use key (L) pressed through the X server at a person's
// pace, with the club laid at the hero's feet.
class BrDialogPressWindowTest : public TestGameWindowFixture
{
protected:
    // What one press did, watched frame by frame from the key going down until a frame after it came up.
    struct Seen
    {
        bool pickedUp = false;     // the hero bent for the club, or took it
        std::string heroDid;       // the hero's states entered meanwhile, in order
        int pagesBegun = 0;        // new pages the box showed
        bool pageTypedOut = false; // one of them showed already typed out on its first frame
        bool typedOut = false;     // the page shown at the end is typed out
    };

    BrHudDialog* Box() const
    {
        return m_App->GetHud() != nullptr ? m_App->GetHud()->GetHudDialog() : nullptr;
    }
    BrPlayer* Hero() const { return m_App->GetPlayerCount() > 0 ? m_App->GetPlayer(0) : nullptr; }

    std::string Page() const
    {
        BrHudDialog const* box = Box();
        return box->GetFullText(0).ToUTF8() + "|" + box->GetFullText(1).ToUTF8();
    }
    bool TypedOut() const
    {
        BrHudDialog const* box = Box();
        return box->GetTypedText(0) == box->GetFullText(0) && box->GetTypedText(1) == box->GetFullText(1);
    }
    bool Holding() const { return Box()->GetHoldTime(0) > 0.0f || Box()->GetHoldTime(1) > 0.0f; }
    bool Hiding() const { return Box()->GetRender() && Box()->GetHideTime() > 0.0f; }
    std::string HeroState() const
    {
        auto* state = Hero()->GetStateMachine()->GetCurrentState();
        if (state == nullptr)
            return "none";
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*state).name(), nullptr, nullptr, &status);
        std::string const text = status == 0 && name != nullptr ? name : typeid(*state).name();
        std::free(name);
        return text;
    }

    void Frame(Seen& seen)
    {
        std::string const before = Page();
        std::string const state = HeroState();
        int const weapon = Hero()->GetWeaponID();
        RunFrames(1, 1.0 / 60.0, false);
        if (HeroState() != state)
            seen.heroDid += HeroState() + " ";
        seen.pickedUp = seen.pickedUp || Hero()->GetWeaponID() != weapon ||
                        dynamic_cast<BrCharacterStatePickUp*>(Hero()->GetStateMachine()->GetCurrentState());
        if (Page() != before)
        {
            ++seen.pagesBegun;
            seen.pageTypedOut = seen.pageTypedOut || TypedOut();
        }
    }

    // L down for that many frames of 1/60 s, then up.
    Seen Press(int heldFrames)
    {
        Seen seen;
        EXPECT_TRUE(m_Keys.Send(XK_l, true)) << "the key's press never reached the game";
        for (int i = 0; i < heldFrames; ++i)
            Frame(seen);
        EXPECT_TRUE(m_Keys.Send(XK_l, false)) << "the key's release never reached the game";
        Frame(seen);
        seen.typedOut = TypedOut();
        return seen;
    }

    // The club of the street laid where the hero stands: his feet overlap it, so L in play takes it.
    void LayTheClubAtTheHerosFeet()
    {
        BrWeapon* club = nullptr;
        for (unsigned int i = 0; i < m_App->CountObjects() && club == nullptr; ++i)
            club = dynamic_cast<BrWeapon*>(m_App->ObjectAt(i));
        ASSERT_NE(club, nullptr) << "the first street's club";
        NoxVector2D const gap = Hero()->GetPerspectiveCollisionZone()->GetCentroid() -
                                club->GetPerspectiveCollisionZone()->GetCentroid();
        club->SetPosition(club->GetPosition() + NoxVector3D(gap.GetX(), gap.GetY(), 0.0f));
        RunFrames(1, 1.0 / 60.0, false);
        NoxVector3D push;
        ASSERT_TRUE(club->IsColliding(Hero(), push)) << "the club is not at the hero's feet";
    }

    TestXKeys m_Keys;
};
} // namespace

// While the box is on screen its key is the box's: a press, 67 to 150 ms down as a person's, finishes the
// line it types, or turns the page it holds or hides, and nothing else: the hero, standing on a club, does
// not take it, and the page it turns to types from its start.
TEST_F(BrDialogPressWindowTest, ThePressOnTheBoxIsTheBoxsAtEveryMomentOfAPage)
{
    StartLevelThroughMenus();
    ASSERT_NE(Hero(), nullptr);
    ASSERT_NE(Box(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return Box()->GetRender() && Box()->IsTyping() && !TypedOut(); }, 1200,
                         1.0 / 60.0, false))
        << "the first line";
    LayTheClubAtTheHerosFeet();
    std::string const greeting = Page();
    ASSERT_NE(greeting.find("you came"), std::string::npos) << greeting;

    // Typing: the line shows whole and holds; the page stays.
    Seen typing = Press(4);
    EXPECT_FALSE(typing.pickedUp) << "typing: the hero took the club";
    EXPECT_EQ(typing.heroDid, "") << "typing";
    EXPECT_EQ(typing.pagesBegun, 0) << "typing: the press turned the page";
    EXPECT_TRUE(typing.typedOut && Holding()) << "typing: the line was not shown whole";
    EXPECT_EQ(Page(), greeting);

    // Holding: the next page begins, typing.
    RunFrames(20, 1.0 / 60.0, false);
    ASSERT_TRUE(Holding());
    Seen holding = Press(6);
    EXPECT_FALSE(holding.pickedUp) << "holding: the hero took the club";
    EXPECT_EQ(holding.heroDid, "") << "holding";
    EXPECT_EQ(holding.pagesBegun, 1) << "holding: pages turned";
    EXPECT_FALSE(holding.pageTypedOut || holding.typedOut) << "holding: the next page skipped its typing";
    std::string const second = Page();
    EXPECT_NE(second, greeting);

    // Hiding: the line done, the box hides while the script waits; the press goes on to Junior's walk-in.
    ASSERT_TRUE(RunUntil([this] { return Hiding(); }, 60 * 10, 1.0 / 60.0, false))
        << "the second line hiding";
    RunFrames(10, 1.0 / 60.0, false);
    ASSERT_TRUE(Hiding()) << "the script went on by itself";
    auto* intro = [this]() -> BrScriptTrigger0101Start*
    {
        for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
            if (auto* script = dynamic_cast<BrScriptTrigger0101Start*>(m_App->ObjectAt(i)))
                return script;
        return nullptr;
    }();
    ASSERT_NE(intro, nullptr);
    int const waiting = intro->GetStep();
    Seen hiding = Press(9);
    EXPECT_FALSE(hiding.pickedUp) << "hiding: the hero took the club";
    EXPECT_EQ(hiding.heroDid, "") << "hiding";
    EXPECT_EQ(hiding.pagesBegun, 0) << "hiding: a line shown";
    EXPECT_GT(intro->GetStep(), waiting) << "hiding: the press did not go on";

    // The opening's other lines, each pressed once as it holds: one page a press, none typed out at once.
    int const heldFrames[] = {4, 6, 9};
    int pressed = 0;
    while (!Hero()->GetEnableControls())
    {
        ASSERT_TRUE(RunUntil([this] { return Hero()->GetEnableControls() || (Holding() && TypedOut()); },
                             60 * 30, 1.0 / 60.0, false))
            << "a line of the opening";
        if (Hero()->GetEnableControls())
            break;
        RunFrames(10, 1.0 / 60.0, false);
        std::string const page = Page();
        Seen line = Press(heldFrames[pressed++ % 3]);
        EXPECT_FALSE(line.pickedUp) << page << ": the hero took the club";
        EXPECT_EQ(line.heroDid, "") << page;
        EXPECT_LE(line.pagesBegun, 1) << page;
        EXPECT_FALSE(line.pageTypedOut) << page << ": the next page skipped its typing";
    }
    EXPECT_GE(pressed, 4) << "lines pressed";
    EXPECT_EQ(Hero()->GetWeaponID(), 0);

    // In play, while the last line's box hides, the key is still the box's, which shows it took the press:
    // it goes in the frame that reads it. A key held on from it stays the box's; a press once the box has
    // gone is the hero's, who takes the club.
    ASSERT_TRUE(Hiding()) << "the last line's box";
    ASSERT_TRUE(m_Keys.Send(XK_l, true));
    Seen held;
    int shownFrames = 0;
    while (Box()->GetRender() && Box()->HasLines() && shownFrames < 600)
    {
        Frame(held);
        ++shownFrames;
    }
    EXPECT_EQ(shownFrames, 1) << "frames the box stayed on after the press it took";
    for (int i = 0; i < 10; ++i)
        Frame(held);
    ASSERT_TRUE(m_Keys.Send(XK_l, false));
    Frame(held);
    EXPECT_FALSE(held.pickedUp) << "a press held from the box: the hero took the club";
    Seen play = Press(6);
    EXPECT_TRUE(play.pickedUp) << "in play the hero does not take the club at his feet: " << play.heroDid;
}

// The first page's press while its line types shows the line whole, and that is all it does: the script
// still gives the line its time before the next page (its 8 s from the greeting), which a second press would
// cut.
TEST_F(BrDialogPressWindowTest, APressThatShowsTheFirstLineWholeLeavesTheLineItsTime)
{
    StartLevelThroughMenus();
    ASSERT_NE(Hero(), nullptr);
    ASSERT_NE(Box(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return Box()->GetRender() && Box()->HasLines(); }, 1200, 1.0 / 60.0, false))
        << "the first line";
    double const greeted = NoxClock::GetSeconds();
    std::string const greeting = Page();
    ASSERT_TRUE(Box()->IsTyping() && !TypedOut()) << greeting;
    RunFrames(60, 1.0 / 60.0, false);
    ASSERT_TRUE(Box()->IsTyping() && !TypedOut()) << "a second in, the line types";
    Seen typing = Press(4);
    EXPECT_TRUE(typing.typedOut) << "the line was not shown whole";
    EXPECT_EQ(typing.pagesBegun, 0);
    ASSERT_TRUE(RunUntil([&] { return Page() != greeting; }, 60 * 20, 1.0 / 60.0, false))
        << "the second page";
    double const shownFor = NoxClock::GetSeconds() - greeted;
    EXPECT_GE(shownFor, BrScriptTrigger0101Start::LINE - 0.1)
        << "the first page's time, cut by the one press";
    EXPECT_LE(shownFor, BrScriptTrigger0101Start::LINE + 0.5);
}

// Escape in the opening's first seconds, while the level's title card shows, opens the pause box as it does
// in play.
TEST_F(BrDialogPressWindowTest, EscapeOnTheTitleCardOpensThePauseBox)
{
    StartLevelThroughMenus();
    auto intro = [this]() -> BrScriptTrigger0101Start*
    {
        for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
            if (auto* script = dynamic_cast<BrScriptTrigger0101Start*>(m_App->ObjectAt(i)))
                return script;
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return intro() != nullptr && intro()->GetTitle().IsCreated(); }, 600,
                         1.0 / 60.0, false))
        << "the title card";
    RunFrames(5);
    ASSERT_TRUE(m_Keys.Send(XK_Escape, true));
    RunFrames(1);
    ASSERT_TRUE(m_Keys.Send(XK_Escape, false));
    EXPECT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>(60)) << "no pause box";
    EXPECT_TRUE(m_App->GetPaused());
}
