#include "BrWeapon.h"

#include "BrApplication.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"
#include "TestGameWindowFixture.h"
#include "TestSDLEvents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include "TestWorldEnemies.h"

namespace
{
class BrWeaponWindowTest : public TestGameWindowFixture
{
};

std::string AnimationOf(BrPlayer* hero)
{
    NoxSpriteAnimation* animation = hero->GetSpriteAnimationPlayer()->GetSpriteAnimation();
    return animation != nullptr ? animation->GetName().ToUTF8() : std::string();
}
} // namespace

// The first scene has a golf club lying at the heroes' start: the action key picks it up, and the hit key
// swings it at a fighter standing in reach.
TEST_F(BrWeaponWindowTest, HeroPicksUpTheGolfClubLyingAtTheStartAndHitsWithIt)
{
    BrApplication& app = *m_App;
    StartLevelThroughMenus();
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    WatchTheOpening();
    // The opening's FratBoys stand still: this is about the club.
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
        enemy->SetEnabled(false, false);
    BrPlayer* hero = app.GetPlayer(0);
    NoxGameAsset* world = app.GetWorldRoot();
    BrWeapon* club = nullptr;
    NoxVector3D push;
    for (unsigned int i = 0; i < world->GetChildCount() && club == nullptr; ++i)
    {
        auto* weapon = dynamic_cast<BrWeapon*>(world->GetChild(i));
        if (weapon != nullptr && weapon->GetType() == "Golf" && weapon->IsColliding(hero, push))
            club = weapon;
    }
    ASSERT_NE(club, nullptr) << "a club at the start";
    EXPECT_TRUE(club->GetRender());
    Shot("weapon-1-club-at-the-start");

    // The opening's last line takes the use key until its box has gone.
    BrHudDialog const* box = app.GetHud()->GetHudDialog();
    ASSERT_TRUE(RunUntil([box] { return !box->GetRender() || !box->HasLines(); }, 300, 1.0 / 60.0, false));
    Tap(SDLK_l);
    RunFrames(60);
    ASSERT_EQ(hero->GetWeaponID(), club->GetID());
    EXPECT_FALSE(club->GetRender());
    EXPECT_EQ(hero->GetCurrentDafaultHit(), HitGolf);

    // A breakable prop of the scene brought within the club's reach, in front of the hero.
    BrObstacle* target = nullptr;
    for (unsigned int i = 0; i < world->GetChildCount() && target == nullptr; ++i)
        target = dynamic_cast<BrObstacle*>(world->GetChild(i));
    ASSERT_NE(target, nullptr);
    float const ahead = hero->GetDirection().GetX() > 0.0f ? 1.0f : -1.0f;
    BrCollisionZone* heroFeet = hero->GetPerspectiveCollisionZone();
    BrCollisionZone* propFeet = target->GetPerspectiveCollisionZone();
    NoxVector2D const shift = heroFeet->GetCentroid() - propFeet->GetCentroid();
    target->SetPosition(target->GetPosition() + NoxVector3D(shift.GetX() + ahead * 110.0f, shift.GetY(), 0));
    RunFrames(1);
    float const hitPoints = target->GetCurrentHitPoints();

    PushKey(SDL_KEYDOWN, SDLK_k, 'k');
    RunFrames(4);
    EXPECT_NE(AnimationOf(hero).find("GolfCoup1"), std::string::npos) << AnimationOf(hero);
    Shot("weapon-2-swing");
    PushKey(SDL_KEYUP, SDLK_k, 'k');
    RunFrames(40);
    EXPECT_LT(target->GetCurrentHitPoints(), hitPoints);
    EXPECT_EQ(club->GetUsesLeft(), BrWeapon::USES) << "only the taser spends uses";
    Shot("weapon-3-after-the-hit");
}
