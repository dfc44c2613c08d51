#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrFratBoyVespa.h"
#include "BrFxGenerator.h"
#include "BrScene.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>
#include "TestWorldEnemies.h"

namespace
{
// The whole game on the test X server with the shipped effects: the market scene of the first level,
// whose scooter rider's smoke is played again and again.
class BrFratBoyVespaWindowTest : public TestGameWindowFixture
{
protected:
    BrFratBoyVespa* FindScooter() const
    {
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            if (auto* vespa = dynamic_cast<BrFratBoyVespa*>(enemy))
                return vespa;
        return nullptr;
    }

    unsigned int SmokesShowing() const
    {
        BrFxGenerator const* effects = m_App->GetFxGenerator();
        unsigned int showing = 0;
        for (unsigned int k = 0; k < effects->GetUsedFxCount(); ++k)
        {
            BrGameAsset* sprite = effects->GetFxSprite(effects->GetUsedFxIndex(k));
            NoxSpriteAnimation* animation =
                sprite != nullptr ? sprite->GetSpriteAnimationPlayer()->GetSpriteAnimation() : nullptr;
            showing += animation != nullptr && animation->GetName() == "Fx_FumeeVespa" ? 1 : 0;
        }
        return showing;
    }
};
} // namespace

// Each smoke plays once and gives its sprite back to the effects pool: after three pools' worth of smokes
// none is left showing and the pool has not had to grow.
TEST_F(BrFratBoyVespaWindowTest, EverySmokeGoesBackToTheEffectsPool)
{
    StartLevelThroughMenus();
    m_App->GetScene()->Load(NoxUnicode("L1S3"), false);
    RunFrames(10);
    ASSERT_TRUE(m_App->GetScene()->GetIsLoaded());
    BrFratBoyVespa* vespa = FindScooter();
    ASSERT_NE(vespa, nullptr);
    BrFxGenerator* effects = m_App->GetFxGenerator();
    ASSERT_NE(effects, nullptr);
    unsigned int const pool = effects->GetFxSpriteCount();
    ASSERT_GE(pool, BrFxGenerator::POOL_SIZE);
    for (unsigned int round = 0; round < 3 * BrFxGenerator::POOL_SIZE / 10; ++round)
    {
        for (int i = 0; i < 10; ++i)
            vespa->PlaySmoke();
        EXPECT_EQ(SmokesShowing(), 10u);
        RunFrames(20, 0.05);
        EXPECT_EQ(SmokesShowing(), 0u) << "round " << round;
    }
    EXPECT_EQ(effects->GetFxSpriteCount(), pool);
    EXPECT_GT(effects->GetFxSpriteCount(), effects->GetUsedFxCount());
}
