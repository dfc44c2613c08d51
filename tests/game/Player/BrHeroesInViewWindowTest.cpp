#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrDoze.h"
#include "BrEnemy.h"
#include "BrEnemyTrigger.h"
#include "BrPlayer.h"
#include "BrScriptTrigger0101Doze.h"
#include "TestSDLEvents.h"
#include "TestWorldView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The shipped first street, where heroes walk towards the screen's edges as a person would.
class BrHeroesInViewWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr double kStep = 0.1;             // seconds a frame
    static constexpr float kOutOfTheWayX = -5000.0f; // far beyond the view's left edge

    // These tests are about the view's edges, not the fight: the street's enemies stand still, out of the
    // heroes' way, and its spawn triggers bring nobody in (a FratBoy's grab would hold a hero short of his
    // edge, and one brought in acts for a frame before he is stopped), the mentor whom the opening leaves
    // in the street does not stand in a hero's way, and the mentor's meeting, which takes the first hero's
    // controls on his way right, is left out. A stopped enemy no longer follows the scroll, so one left
    // where he stood would ride along with the view and a hero walking into him would grab him.
    void StandTheStreetStill()
    {
        for (BrEnemy* enemy : BrEnemy::GetInstances())
        {
            enemy->SetEnabled(false, false);
            NoxVector3D const at = enemy->GetPosition();
            enemy->SetPosition(NoxVector3D(kOutOfTheWayX, at.GetY(), at.GetZ()));
        }
        NoxGameAsset* world = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < world->GetChildCount(); ++i)
            if (auto* spawn = dynamic_cast<BrEnemyTrigger*>(world->GetChild(i)))
                spawn->SetEnabled(false, false);
        if (auto* mentor = m_App->FindFirst<BrDoze>())
            mentor->SetEnabled(false, false);
        if (auto* meeting = m_App->FindFirst<BrScriptTrigger0101Doze>())
            meeting->DeleteThisGameAsset();
    }

    // Frames with the keys held; every hero is checked inside the view at each. A hero is kept in the game
    // with lives handed back, so that the enemies who beat him do not end it. `watch` sees every frame.
    void Walk(std::vector<SDLKey> const& keys, int frames, std::function<void(int)> const& watch)
    {
        for (SDLKey key : keys)
            PushKey(SDL_KEYDOWN, key, 0);
        for (int frame = 0; frame < frames; ++frame)
        {
            if (frame % 3 == 0)
                RunFrames(1, kStep);
            else
                RunUndrawnFrame(kStep);
            for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            {
                BrPlayer* hero = m_App->GetPlayer(i);
                if (hero->GetCurrentLifeCount() < 2)
                    hero->SetCurrentLifeCount(3);
                std::string const out = hero->GetRender() ? OutOfView(*m_App, *hero) : std::string();
                ASSERT_TRUE(out.empty()) << hero->GetType().ToUTF8() << " at frame " << frame << ": " << out;
            }
            watch(frame);
        }
        for (SDLKey key : keys)
            PushKey(SDL_KEYUP, key, 0);
        RunFrames(1);
    }

    void WalkIntoTheFirstBlocker(char const* shot);
};
} // namespace

// Walking right into the first scroll blocker: the scroll stops and so does he, at the screen's edge,
// where the blocker's enemies come to fight him.
TEST_F(BrHeroesInViewWindowTest, OneHeroWalkingIntoAScrollBlockerStopsAtTheScreensEdge)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    WalkIntoTheFirstBlocker("view-one-hero-at-a-blocker");
}

// A 4:3 window shows the same width of the street (more above and below it), so the edge he is held at
// is the window's edge there too.
TEST_F(BrHeroesInViewWindowTest, InAFourByThreeWindowTheHeroAtABlockerStaysInView)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    m_App->SetWindowSize(800, 600);
    RunFrames(1);
    ASSERT_EQ(m_App->GetWorldCamera()->GetViewportWidth(), 800u);
    WalkIntoTheFirstBlocker("view-one-hero-at-a-blocker-800x600");
}

void BrHeroesInViewWindowTest::WalkIntoTheFirstBlocker(char const* shot)
{
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    BrPlayer* hero = m_App->GetPlayer(0);
    bool heldAtTheEdge = false;
    // From before the first step: a FratBoy woken by the opening may already be on him.
    StandTheStreetStill();
    // Long enough for him to reach the blocker after a stumble or a blow taken on the way.
    Walk({SDLK_d}, 600,
         [&](int)
         {
             StandTheStreetStill();
             if (!heldAtTheEdge && m_App->GetScrollBlockerCount() > 0 && hero->GetViewReach(1.0f) > -1.0f)
             {
                 heldAtTheEdge = true;
                 Shot(shot);
             }
         });
    EXPECT_TRUE(heldAtTheEdge) << "he reached the screen's edge while a blocker held the scroll";
    EXPECT_LT(m_App->GetScrollOffset().GetX(), -300.0f) << "the street scrolled before the blocker";
}

// The first player walks right and the second left: the scroll carries the second towards the left edge
// until he holds it, then the first walks on to the right edge. Both stay in view.
TEST_F(BrHeroesInViewWindowTest, TwoHeroesWalkingApartBothStayInView)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    StandTheStreetStill();
    JoinSecondPlayerWithKeys();
    RunFrames(10);
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    BrPlayer* first = m_App->GetPlayer(0);
    BrPlayer* second = m_App->GetPlayer(1);
    bool apart = false;
    Walk({SDLK_d, SDLK_LEFT}, 120,
         [&](int)
         {
             StandTheStreetStill();
             if (!apart && first->GetViewReach(1.0f) > -60.0f && second->GetViewReach(-1.0f) > -60.0f)
             {
                 apart = true;
                 Shot("view-two-heroes-apart");
             }
         });
    EXPECT_TRUE(apart) << "each reached his side of the screen";
}

// The second player joins beside the first, who stands at the left edge: he appears on screen.
TEST_F(BrHeroesInViewWindowTest, ASecondPlayerJoiningBesideOneAtTheLeftEdgeAppearsInView)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    BrPlayer* first = m_App->GetPlayer(0);
    first->SetPosition(NoxVector3D(-600.0f, first->GetPosition().GetY(), first->GetPosition().GetZ()));
    first->PutInView();
    RunFrames(1);
    JoinSecondPlayerWithKeys();
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    BrPlayer* second = m_App->GetPlayer(1);
    EXPECT_LE(second->GetViewReach(-1.0f), 0.0f);
    RunFrames(10);
    EXPECT_EQ(OutOfView(*m_App, *second), "");
    Shot("view-second-player-joins");
}
