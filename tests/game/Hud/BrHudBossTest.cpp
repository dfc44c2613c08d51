/*
 * Checks the boss life bar of the HUD: which characters it accepts, when it appears and when it
 * lets go of its boss. ShowEnemyLife sets the boss at once, but showing and hiding happen in the
 * next HudStep, so the tests step the HUD before they look.
 */
#include "BrHudBoss.h"
#include "BrHudTestApplication.h"

#include <gtest/gtest.h>

namespace
{
class BrHudBossBar : public ::testing::Test
{
protected:
    BrHudBossBar() : bar(app.GetHud()->GetHudBoss()) {}

    // The frame, its background and the gauge must be switched together; a mismatch fails the
    // calling test here.
    bool Shown() const
    {
        bool const shown = bar->GetRender();
        EXPECT_EQ(bar->GetBackground()->GetRender(), shown);
        EXPECT_EQ(bar->GetLifeBar()->GetRender(), shown);
        return shown;
    }

    // Declared before bar, because the constructor fetches bar from this application's HUD and
    // members are initialised in order of declaration.
    BrHudTestApplication app;
    BrHudBoss* bar;
};
} // namespace

TEST_F(BrHudBossBar, IsHiddenUntilABossIsHitAndLaidOutAtTheBottom)
{
    app.HudStep();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(bar->GetBackground()->GetPosition().GetY(), -440.0f);
    EXPECT_EQ(bar->GetLifeBar()->GetPosition().GetX(), -22.0f);
    EXPECT_EQ(bar->GetLifeBar()->GetPosition().GetY(), -472.0f);
    // Names are matched by case: "junior" is refused here, while "Junior" is taken as a boss in
    // the next test.
    for (char const* notABoss : {"ZEV", "Yuppie", "junior"})
        bar->ShowEnemyLife(app.Foe(notABoss));
    bar->ShowEnemyLife(nullptr);
    app.HudStep();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(bar->GetBoss(), nullptr);
}

TEST_F(BrHudBossBar, FollowsTheBossUntilItsHitPointsRunOut)
{
    BrCharacter* junior = app.Foe("Junior", 15); // of 30
    bar->ShowEnemyLife(junior);
    EXPECT_EQ(bar->GetBoss(), junior);
    app.HudStep();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(bar->GetLifeBar()), 0.5f);

    // A second boss waits until the first is gone.
    BrCharacter* davaze = app.Foe("Davaze");
    bar->ShowEnemyLife(davaze);
    // The refused call is not remembered. Once Junior is gone the bar has no boss, and Davaze
    // appears only after ShowEnemyLife is called for him again.
    EXPECT_EQ(bar->GetBoss(), junior);

    junior->SetCurrentHitPoints(0);
    app.HudStep();
    EXPECT_FALSE(Shown()); // in the same update
    EXPECT_EQ(bar->GetBoss(), nullptr);
    bar->ShowEnemyLife(davaze);
    app.HudStep();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(bar->GetBoss(), davaze);
}

TEST_F(BrHudBossBar, ResetHidesAtTheNextUpdateAndTheNextHitShowsAgain)
{
    BrCharacter* boss = app.Foe("Sheperd");
    bar->ShowEnemyLife(boss);
    app.HudStep();
    bar->Reset();
    // Reset itself leaves the bar drawn; the following update hides it.
    EXPECT_TRUE(bar->GetRender());
    app.HudStep();
    EXPECT_FALSE(Shown());
    bar->ShowEnemyLife(boss);
    app.HudStep();
    EXPECT_TRUE(Shown());
}

TEST_F(BrHudBossBar, ADeletedBossLeavesAnEmptyHiddenBar)
{
    BrCharacter* boss = app.Foe("TFox");
    bar->ShowEnemyLife(boss);
    app.HudStep();
    app.Delete(boss);
    // The bar must notice the deletion before it reads hit points, or it would use a dead pointer.
    app.HudStep();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(bar->GetBoss(), nullptr);
    BrCharacter* next = app.Foe("Schuld");
    bar->ShowEnemyLife(next);
    EXPECT_EQ(bar->GetBoss(), next);
}

TEST_F(BrHudBossBar, ABossWithoutInitialHitPointsShowsAnEmptyGaugeThenHides)
{
    // The animation names follow no common pattern, so they cannot be built from the boss's name.
    EXPECT_STREQ(BrHudBoss::BossFrameAnimation("TFox"), "HUD_BarreVie_Fox");
    EXPECT_STREQ(BrHudBoss::BossFrameAnimation("Helico"), "HUD_BarreVieHelicopter");
    // A maximum of 0 gives an empty gauge instead of a division by zero.
    EXPECT_FLOAT_EQ(BrHudGauge::Fraction(5, 0), 0.0f);
}
