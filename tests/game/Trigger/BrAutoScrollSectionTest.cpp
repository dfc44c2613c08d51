/*
 * Plays the auto-scroll chase of level two in a test game: firing the script starts a scroll of
 * 500 that carries the heroes, a living hero left behind holds it, and Schuld's stop or absence
 * ends it. ChaseStreet sets up heroes, Schuld and script; a test then fires the script, moves the
 * actors, runs frames one by one and reads the outcome from the script's step, the scroll speed
 * and the calls the game has recorded. The step is 0 during the chase and 1 once it has ended. The
 * last test stands apart and asks the trigger factory for the set pieces by name.
 */
#include "BrLevelScriptKinds.h"
#include "BrSchuld.h"
#include "BrSchuldDesc.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0202Spawn.h"
#include "BrScriptTrigger0202Speed.h"
#include "BrScriptTrigger0204Scroll.h"
#include "BrTriggerGenerator.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Chase = BrScriptRecorder<BrScriptTrigger0204Scroll>;

// The street of the chase: one or two heroes in the middle of the view and Schuld running ahead.
struct ChaseStreet
{
    // Schuld starts at 1200, well beyond the 600 at which his stop ends the section, so a chase
    // goes on until a test moves him or takes him away.
    explicit ChaseStreet(unsigned int heroCount, bool withSchuld = true)
    {
        for (unsigned int i = 0; i < heroCount; ++i)
            heroes.push_back(game.AddHero(i == 0 ? "Razad" : "Dozi", NoxVector3D(0.0f, -150.0f, 0.0f)));
        if (withSchuld)
        {
            BrSchuldDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = "Schuld";
            desc.m_Position = NoxVector3D(1200.0f, -150.0f, 0.0f);
            schuld = game.app.GetGameAssetManager()->CreateGameAsset<BrSchuld, BrSchuldDesc>(&desc);
            game.app.AddWorldChild(schuld);
            schuld->SetCurrentHitPoints(20);
        }
        chase = AddChase();
    }

    // Can be called again for a second script in the same street; the first one stays and both can
    // run.
    Chase* AddChase() { return game.AddScript<BrScriptTrigger0204Scroll, BrScriptTrigger0204ScrollDesc>(); }

    // Schuld at his stop: at x, standing or still running.
    void PutSchuld(float x, float speed)
    {
        // Place and speed are set together because the end of the section depends on both.
        schuld->SetPosition(NoxVector3D(x, -150.0f, 0.0f));
        schuld->SetVelocity(NoxVector3D(speed, 0.0f, 0.0f));
    }

    // Smallest x at which a hero does not count as left behind. The view is centred on 0 and its
    // left edge lies at -640; half the width is added because the position is the hero's middle. A
    // hero 100 wide would have his limit at -590.
    float LeftLimit(BrPlayer const* hero) const { return hero->GetWidth() / 2.0f - 640.0f; }

    BrScriptTestGame game;
    std::vector<BrPlayer*> heroes;
    // Null in a street built without him, where PutSchuld must not be called.
    BrSchuld* schuld = nullptr;
    Chase* chase = nullptr;
};

TEST(BrAutoScrollSectionTest, FiringStartsTheScrollCarriesTheHeroesAndFindsSchuld)
{
    for (unsigned int count : {1u, 2u})
    {
        ChaseStreet street(count);
        EXPECT_FALSE(street.chase->IsScrolling());
        street.chase->Triggered(street.heroes[0]);
        EXPECT_TRUE(street.chase->IsScrolling());
        // No frame has been run yet, so the scroll was started by the firing itself.
        EXPECT_EQ(street.game.FrameOf("auto scroll 500"), 0);
        EXPECT_EQ(street.chase->GetSchuld(), street.schuld);
        for (BrPlayer* hero : street.heroes)
            EXPECT_FLOAT_EQ(hero->GetHScrollingSpeedCoef(), 1.0f) << count;
    }
}

// A living hero behind the left edge holds the scroll; one just at it, or knocked out, does not.
TEST(BrAutoScrollSectionTest, ALaggingLivingHeroHoldsTheScrollUntilHeCatchesUp)
{
    struct Row
    {
        float behindEdge; // world units left of the limit
        bool knockedOut;
        bool held;
    };
    // The comparison is strict: exactly at the limit goes on, half a unit behind it holds. The
    // last two rows differ only in the lost lives, which make the same distance of 200 harmless.
    Row const rows[] = {
        {0.0f, false, false}, {0.5f, false, true}, {200.0f, false, true}, {200.0f, true, false}};
    for (Row const& row : rows)
    {
        ChaseStreet street(2);
        BrPlayer* lagging = street.heroes[1];
        street.chase->Triggered(street.heroes[0]);
        // Moves the hero who did not fire the script, so the check has to look at every hero and
        // not only the active one.
        lagging->SetPosition(NoxVector3D(street.LeftLimit(lagging) - row.behindEdge, -150.0f, 0.0f));
        if (row.knockedOut)
            lagging->SetCurrentLifeCount(0);
        street.game.Frame(street.chase);
        std::string const name = std::to_string(row.behindEdge) + (row.knockedOut ? " KO" : "");
        EXPECT_EQ(street.game.Count("auto scroll off"), row.held ? 1 : 0) << name;
        EXPECT_FLOAT_EQ(street.game.app.scrollSpeed, row.held ? 0.0f : 500.0f) << name;
        // He catches up: the scroll starts again on that frame.
        lagging->SetPosition(NoxVector3D(0.0f, -150.0f, 0.0f));
        street.game.Frame(street.chase);
        EXPECT_FLOAT_EQ(street.game.app.scrollSpeed, 500.0f) << name;
        // Holding is a pause, not an end: the section still counts as scrolling and needs no
        // second firing.
        EXPECT_TRUE(street.chase->IsScrolling()) << name;
    }
}

TEST(BrAutoScrollSectionTest, TheSectionEndsWhenSchuldHasStoppedAtSixHundredOrLess)
{
    struct Row
    {
        float x;
        float speedOverMin; // Schuld's speed above his minimum speed
        bool ends;
    };
    // Both bounds are included: x 600 at exactly the minimum speed ends the section, while 600.5,
    // or 10 above that speed, does not.
    Row const rows[] = {
        {600.0f, 0.0f, true}, {0.0f, -1.0f, true}, {600.5f, 0.0f, false}, {500.0f, 10.0f, false}};
    for (Row const& row : rows)
    {
        ChaseStreet street(2);
        street.chase->Triggered(street.heroes[0]);
        street.game.Frame(street.chase);
        // A row may ask for a speed below the minimum; the clamp keeps it from going negative,
        // which would mean running backwards.
        street.PutSchuld(row.x, std::max(0.0f, street.schuld->GetMinSpeed() + row.speedOverMin));
        street.game.Frame(street.chase);
        std::string const name = std::to_string(row.x) + " " + std::to_string(row.speedOverMin);
        EXPECT_EQ(street.chase->GetStep(), row.ends ? 1 : 0) << name;
        if (!row.ends)
            continue;
        EXPECT_EQ(street.game.Count("auto scroll off"), 1) << name;
        EXPECT_EQ(street.game.Count("direction 0 0"), 1) << name;
        EXPECT_FLOAT_EQ(street.game.app.scrollSpeed, 0.0f) << name;
        // Only the active hero is set down; the other keeps riding the scroll.
        EXPECT_FLOAT_EQ(street.heroes[0]->GetHScrollingSpeedCoef(), 0.0f) << name;
        EXPECT_FLOAT_EQ(street.heroes[1]->GetHScrollingSpeedCoef(), 1.0f) << name;
        // The firing, the frame before and the last frame; none after.
        street.game.Frames(street.chase, 3);
        EXPECT_EQ(street.game.Count("auto scroll 500"), 3) << name;
    }
}

TEST(BrAutoScrollSectionTest, OfTwoSectionsRunningTheLastToEndStopsTheScroll)
{
    ChaseStreet street(1);
    Chase* second = street.AddChase();
    street.chase->Triggered(street.heroes[0]);
    second->Triggered(street.heroes[0]);
    // Meets the end condition of both scripts at once, so only the order of their frames decides
    // which ends first.
    street.PutSchuld(100.0f, 0.0f);
    street.game.Frame(street.chase);
    EXPECT_EQ(street.chase->GetStep(), 1);
    // The first script has ended, but the other still needs the scroll, so the stop must not be
    // sent yet. It comes once, with the second.
    EXPECT_EQ(street.game.Count("direction 0 0"), 0);
    street.game.Frame(second);
    EXPECT_EQ(second->GetStep(), 1);
    EXPECT_EQ(street.game.Count("direction 0 0"), 1);
}

// Without Schuld, none in the street or gone during the chase, the section ends rather than scroll for good.
TEST(BrAutoScrollSectionTest, WithoutSchuldTheSectionEndsAndTheScrollStops)
{
    for (bool goneDuringChase : {false, true})
    {
        // The flag also serves as withSchuld: false means he was never in the street, true that he
        // is there at first and removed below.
        ChaseStreet street(1, goneDuringChase);
        street.chase->Triggered(street.heroes[0]);
        if (goneDuringChase)
        {
            street.game.Frames(street.chase, 2);
            EXPECT_EQ(street.chase->GetStep(), 0);
            // CleanUp is called by hand so that the script's next frame finds him gone. The
            // street's own pointer to him must not be used after this.
            street.schuld->DeleteThisGameAsset();
            street.game.app.GetGameAssetManager()->CleanUp();
        }
        street.game.Frame(street.chase);
        EXPECT_EQ(street.chase->GetStep(), 1) << goneDuringChase;
        // The script has to let go of the deleted Schuld rather than keep his old address.
        EXPECT_EQ(street.chase->GetSchuld(), nullptr);
        EXPECT_EQ(street.game.Count("direction 0 0"), 1) << goneDuringChase;
        EXPECT_FLOAT_EQ(street.heroes[0]->GetHScrollingSpeedCoef(), 0.0f) << goneDuringChase;
    }
}

// Wraps the cast in a plain function, so that a table row can hold the type to expect as a
// function pointer. A null asset gives false.
template <class T> bool IsLevelTwoPiece(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

TEST(BrAutoScrollSectionTest, TheFactoryMakesTheLevelTwoSetPiecesByTheirNames)
{
    BrScriptTestGame game;
    // The kinds are registered with the scene before the factory is asked for them.
    BrLevelScriptKinds::RegisterSceneKinds(*game.app.GetScene());
    BrTriggerGenerator factory(&game.app);
    struct Row
    {
        char const* name;
        bool (*is)(BrGameAsset const*);
    };
    Row const rows[] = {{"0202Spawn", IsLevelTwoPiece<BrScriptTrigger0202Spawn>},
                        {"0202Speed", IsLevelTwoPiece<BrScriptTrigger0202Speed>},
                        {"0204Scroll", IsLevelTwoPiece<BrScriptTrigger0204Scroll>}};
    for (Row const& row : rows)
    {
        BrGameAsset* piece = factory.GenerateTrigger(NoxUnicode(row.name));
        // Ends the test on null, because the checks below use the piece.
        ASSERT_NE(piece, nullptr) << row.name;
        EXPECT_TRUE(row.is(piece)) << row.name;
        EXPECT_EQ(piece->GetType().ToUTF8(), row.name);
    }
}
} // namespace
