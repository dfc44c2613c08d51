#include "TestGameWindowFixture.h"

#include "BrAIStateFratBoyGrab.h"
#include "BrApplication.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStatePlayerGrab.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrDialogTrigger.h"
#include "BrDoze.h"
#include "BrEnemy.h"
#include "BrEnemyTrigger.h"
#include "BrFratBoy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrScriptTrigger0101Doze.h"
#include "NoxMessageManager.h"
#include "TestSDLEvents.h"
#include "TestWorldView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>
#include "TestWorldEnemies.h"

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
    void StandTheStreetStill(std::vector<BrEnemy*> const& except = {})
    {
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
        {
            if (std::find(except.begin(), except.end(), enemy) != except.end())
                continue;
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

// The standstill met in the first street: the hero walks left at the left edge pressing hit, grabs a FratBoy,
// and another FratBoy's grab reaches him in the same frame. Whatever comes of it, he is free again soon
// after, answers the keys, and no enemy stays held by nobody.
TEST_F(BrHeroesInViewWindowTest, AGrabMeetingAFratBoysGrabAtTheLeftEdgeLeavesTheHeroFree)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    BrPlayer* hero = m_App->GetPlayer(0);
    // Two of the street's FratBoys in play (not those held hidden until others go down).
    std::vector<BrFratBoy*> fratBoys;
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
        if (auto* fratBoy = dynamic_cast<BrFratBoy*>(enemy);
            fratBoy != nullptr && fratBoy->GetEnabled() && fratBoy->GetRender() && fratBoys.size() < 2)
            fratBoys.push_back(fratBoy);
    ASSERT_EQ(fratBoys.size(), 2u) << "the street's FratBoys";
    BrFratBoy* held = fratBoys[0];
    BrFratBoy* grabber = fratBoys[1];
    // Everybody else out of the way; the two stand still until the grab.
    auto keepOthersAway = [&] { StandTheStreetStill({held, grabber}); };
    keepOthersAway();
    // No dialog takes the keys on the way.
    NoxGameAsset* world = m_App->GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
        if (auto* dialog = dynamic_cast<BrDialogTrigger*>(world->GetChild(i)))
            dialog->SetEnabled(false, false);
    for (BrFratBoy* fratBoy : fratBoys)
        fratBoy->SetIsAIActive(false);
    // A hundred units inside the left edge, facing left, the held one just ahead past the edge and the
    // grabber behind him.
    hero->SetPosition(hero->GetPosition() + NoxVector3D(hero->GetViewReach(-1.0f) + 100.0f, 0.0f, 0.0f));
    hero->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    RunFrames(2);
    held->SetPosition(hero->GetPosition() + NoxVector3D(-85.0f, 0.0f, 0.0f));
    grabber->SetPosition(hero->GetPosition() + NoxVector3D(60.0f, 0.0f, 0.0f));
    RunFrames(2);

    // Walking left with A, hit tapped now and then, until he grabs.
    PushKey(SDL_KEYDOWN, SDLK_a, 'a');
    bool grabbed = false;
    for (int frame = 0; frame < 90 && !grabbed; ++frame)
    {
        keepOthersAway();
        if (frame % 12 == 6)
            PushKey(SDL_KEYDOWN, SDLK_k, 'k');
        if (frame % 12 == 8)
            PushKey(SDL_KEYUP, SDLK_k, 'k');
        RunFrames(1);
        grabbed = hero->GetGrabbedEnemy() == held;
    }
    ASSERT_TRUE(grabbed) << "the hero walked into the FratBoy ahead";
    // The grabber decided in that same frame: his "Grabbed" reaches the hero before the hero's own grab
    // begins.
    grabber->GetAIStateMachine()->ChangeState(new BrAIStateFratBoyGrab(grabber, hero));
    m_App->GetMessageManager()->SendMessage(grabber, hero, NoxUnicode(BrNames::Hero::MSG_GRABBED), nullptr,
                                            0);
    m_App->GetMessageManager()->Update(0.0f);
    // The player goes on as he did: left held, hit tapped, for two seconds.
    for (int frame = 0; frame < 120; ++frame)
    {
        keepOthersAway();
        if (frame % 8 == 0)
            PushKey(SDL_KEYDOWN, SDLK_k, 'k');
        if (frame % 8 == 2)
            PushKey(SDL_KEYUP, SDLK_k, 'k');
        RunFrames(1);
        if (frame == 10)
            Shot("grab-race-at-the-left-edge");
    }
    PushKey(SDL_KEYUP, SDLK_a, 'a');
    // Then the grabber keeps still, as the street's others do; a hero who holds the other one (he may have
    // grabbed him again) lets go with the jump key.
    grabber->SetEnabled(false, false);
    RunFrames(30);
    for (int tries = 0; tries < 5 && dynamic_cast<BrCharacterStatePlayerGrab*>(
                                         hero->GetStateMachine()->GetCurrentState()) != nullptr;
         ++tries)
    {
        Tap(SDLK_j);
        RunFrames(10);
    }
    RunFrames(60);

    EXPECT_EQ(dynamic_cast<BrCharacterStatePlayerGrabbed*>(hero->GetStateMachine()->GetCurrentState()),
              nullptr)
        << "held by a FratBoy who does not hold him";
    EXPECT_TRUE(hero->GetRender());
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
    {
        if (dynamic_cast<BrCharacterStateEnemyGrabbed*>(enemy->GetStateMachine()->GetCurrentState()) ==
            nullptr)
            continue;
        BrPlayer* holder = enemy->GetGrabber();
        bool const holds =
            holder != nullptr && holder->GetGrabbedEnemy() == enemy &&
            dynamic_cast<BrCharacterStatePlayerGrab*>(holder->GetStateMachine()->GetCurrentState());
        EXPECT_TRUE(holds) << enemy->GetType().ToUTF8() << " held by nobody";
    }
    // He walks right on the keys (the FratBoy let go stands still now, so that he does not walk into a new
    // grab).
    held->SetEnabled(false, false);
    float const before = hero->GetPosition().GetX();
    PushKey(SDL_KEYDOWN, SDLK_d, 'd');
    RunFrames(30);
    PushKey(SDL_KEYUP, SDLK_d, 'd');
    RunFrames(1);
    auto const& state = *hero->GetStateMachine()->GetCurrentState();
    EXPECT_GT(hero->GetPosition().GetX(), before + 20.0f)
        << "the hero answers the keys; state " << typeid(state).name()
        << ", controls " << hero->GetEnableControls() << ", holding " << (hero->GetGrabbedEnemy() != nullptr);
    Shot("grab-race-after");
}
