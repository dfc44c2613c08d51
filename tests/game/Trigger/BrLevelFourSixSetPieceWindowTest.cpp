/*
 * Plays three set pieces in the running game, going through the menus and then loading a scene by
 * its numbers. Each test finds its piece by C++ type among the application's objects, places the
 * hero by hand and steps frames of 0.05 s until the piece reacts. The waits have a frame limit, so
 * a piece that never reacts fails the test instead of hanging it.
 */
#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrEnemy.h"
#include "BrLevel.h"
#include "BrMainMenuStateIdle.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrScriptTrigger0401Lift.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0602Sniper.h"
#include "NoxSpriteAnimationPlayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include "TestWorldEnemies.h"

namespace
{
// The office lift, the joined doors and the sniper in the real game and its shipped scenes.
class BrLevelFourSixSetPieceWindowTest : public TestGameWindowFixture
{
protected:
    // Null while the game has no player, so the tests assert on it before they move the hero.
    BrPlayer* Hero() const { return m_App->GetPlayerCount() > 0 ? m_App->GetPlayer(0) : nullptr; }

    // The first match in the application's object order wins; a scene with several pieces of one
    // type gives only that one.
    template <class T> T* FindPiece() const
    {
        for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
            if (auto* piece = dynamic_cast<T*>(m_App->ObjectAt(i)))
                return piece;
        return nullptr;
    }

    // A failed ASSERT in here leaves only this helper, not the calling test, which goes on to its
    // own null check of the piece.
    void LoadScene(unsigned int level, unsigned int scene, char const* name)
    {
        m_App->GetLevel()->LoadScene(level, scene);
        ASSERT_TRUE(RunUntil(
            [&]
            {
                // The name is part of the condition because a scene loaded earlier could meet the
                // other checks. The limit of 600 frames is 30 s of game time.
                return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                       m_App->GetScene()->GetName() == NoxUnicode(name) && !m_App->GetIsLoading();
            },
            600, 0.05))
            << name;
        RunFrames(10, 0.05);
    }

    // The world slides left by x, as the scrolling would have brought that place to the middle of the view.
    void BringToMiddle(float x)
    {
        // Every listed object moves by the same amount, so the distances between hero, piece and
        // enemies stay as they were.
        for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
            if (NoxGameAsset* object = m_App->ObjectAt(i))
                object->SetPosition(object->GetPosition() - NoxVector3D(x, 0.0f, 0.0f));
    }

    // The key stays down until the call with false; the single frame lets the game take in each
    // change.
    void Confirm(bool down)
    {
        PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_l, 0);
        RunFrames(1, 0.05);
    }
};

TEST_F(BrLevelFourSixSetPieceWindowTest, TheLiftDoorOpensForTheHeroAndLetsTheEnemiesOut)
{
    StartLevelThroughMenus();
    LoadScene(3, 0, "L4S1");
    auto* lift = FindPiece<BrScriptTrigger0401Lift>();
    ASSERT_NE(lift, nullptr) << "the scene reader made the lift";
    BrObstacle* door = lift->GetDoor();
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(lift->GetEnemyCount(), 3u);
    EXPECT_TRUE(door->GetCollisionBlock());
    // Subtracting 200 leaves the door at x 200: a door at 1500 gives a shift of 1300.
    BringToMiddle(door->GetPosition().GetX() - 200.0f);
    BrPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    // First the opposite case: 300 to the left of the lift, the hero must not set it off.
    hero->SetPosition(lift->GetPosition() + NoxVector3D(-300.0f, 0.0f, 0.0f));
    RunFrames(10, 0.05);
    EXPECT_FALSE(lift->GetIsActive());
    Shot("set-piece-lift-shut");
    hero->SetPosition(lift->GetPosition());
    ASSERT_TRUE(RunUntil([&] { return lift->GetIsActive(); }, 100, 0.05)) << "the hero in the zone";
    EXPECT_FALSE(door->GetCollisionBlock());
    for (unsigned int i = 0; i < lift->GetEnemyCount(); ++i)
    {
        // An enemy may be gone by now, so a null entry passes; those still there must have their
        // AI running.
        BrEnemy const* enemy = lift->GetEnemy(i);
        EXPECT_TRUE(enemy == nullptr || enemy->GetIsAIActive()) << i;
    }
    RunFrames(12, 0.05);
    EXPECT_GT(door->GetSpriteAnimationPlayer()->GetCurrentFrameIndex(), 0u) << "the door opened";
    Shot("set-piece-lift-open");
}

TEST_F(BrLevelFourSixSetPieceWindowTest, APortalShowsItsArrowAndTakesTheHeroToTheOtherDoor)
{
    StartLevelThroughMenus();
    LoadScene(3, 1, "L4S2");
    auto* door = FindPiece<BrScriptTrigger0402Portal>();
    ASSERT_NE(door, nullptr) << "the scene reader made the doors";
    BrScriptTrigger0402Portal* otherEnd = door->GetOtherEnd();
    ASSERT_NE(otherEnd, nullptr);
    EXPECT_EQ(otherEnd->GetOtherEnd(), door);
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
        enemy->SetCurrentHitPoints(0);
    BrPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    hero->SetPosition(door->GetPosition());
    ASSERT_TRUE(RunUntil([&] { return door->GetArrow() != nullptr; }, 100, 0.05)) << "the arrow";
    RunFrames(5, 0.05);
    Shot("set-piece-portal-arrow");
    Confirm(true);
    // The fade is awaited before the controls, because controls still on from before the passage
    // would end the next wait at once.
    ASSERT_TRUE(RunUntil([&] { return m_App->IsFading(); }, 40, 0.05)) << "the fade out";
    Confirm(false);
    ASSERT_TRUE(RunUntil([&] { return hero->GetEnableControls(); }, 200, 0.05)) << "through the door";
    // The arrival way point's centroid is at the world's origin, the hero at the other door.
    EXPECT_NEAR(hero->GetPosition().GetX(), otherEnd->GetPosition().GetX(), 50.0f);
    EXPECT_LT(std::fabs(otherEnd->GetPosition().GetX()), 640.0f) << "the other door is in view";
    RunFrames(5, 0.05);
    Shot("set-piece-portal-arrived");
}

TEST_F(BrLevelFourSixSetPieceWindowTest, TheSniperSightHuntsTheHeroAlongItsStretchAndFires)
{
    StartLevelThroughMenus();
    LoadScene(5, 1, "L6S2");
    auto* sniper = FindPiece<BrScriptTrigger0602Sniper>();
    ASSERT_NE(sniper, nullptr) << "the scene reader made the sniper";
    BrGameAsset* sight = sniper->GetSniper();
    ASSERT_NE(sight, nullptr);
    ASSERT_EQ(sniper->GetLimitCount(), 2u);
    // The sniper's trigger lands at x -200, so the hero, later put 200 to its right, stands at x
    // 0.
    BringToMiddle(sniper->GetPosition().GetX() + 200.0f);
    BrPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    hero->SetPosition(sniper->GetPosition());
    ASSERT_TRUE(RunUntil([&] { return sniper->GetIsActive(); }, 100, 0.05)) << "the hero in the zone";
    hero->SetPosition(sniper->GetPosition() + NoxVector3D(200.0f, 0.0f, 0.0f));
    // Read before the wait, so that any loss within the next 400 frames, 20 s of game time, counts
    // as the shot.
    int const hitPoints = hero->GetCurrentHitPoints();
    ASSERT_TRUE(RunUntil([&] { return hero->GetCurrentHitPoints() < hitPoints; }, 400, 0.05)) << "the shot";
    EXPECT_TRUE(sight->GetRender());
    EXPECT_TRUE(sniper->GetPlayerWithinRange());
    RunFrames(2, 0.05);
    Shot("set-piece-sniper-sight");
}
} // namespace
