/*
 * Exercises the two pools of the effect generator, sprites that play an animation and particles
 * that fly, inside a small test world. A free member has no parent; starting an effect or a
 * particle hangs it under the world root, and its end takes it off again. Running effects are also
 * listed by pool index in the order they started, and ClearFinishedFx drops the ended ones from
 * that list, while particles free themselves during the world's update. The tests start effects,
 * advance time in fixed steps and read the indexes and parents back.
 */
#include "BrFxGenerator.h"

#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrFxParticle.h"
#include "BrFxProbe.h"

#include <gtest/gtest.h>

namespace
{
// The pools built as with a scene; "Fx_Short" plays 2 frames of 0.1 s once, "Fx_Loop" loops.
class BrFxPools : public ::testing::Test
{
protected:
    BrFxPools()
    {
        // Effects are requested without the prefix: GenerateFx("Short") plays "Fx_Short". The
        // lengths matter to the tests: Short ends after 0.2 s, Long after 2 s, and Loop and Chip
        // do not end by themselves.
        world.MakeAnimation("Fx_Short", 2, 0.1f, false);
        world.MakeAnimation("Fx_Long", 20, 0.1f, false);
        world.MakeAnimation("Fx_Loop", 2, 0.1f, true);
        world.MakeAnimation("Fx_Chip", 2, 0.1f, true);
        fx()->CreateAllFx();
    }

    BrFxGenerator* fx() { return world.app.GetFxGenerator(); }
    NoxGameAsset* Root() { return world.app.GetWorldRoot(); }
    void Show(char const* name, unsigned int count = 1)
    {
        for (unsigned int i = 0; i < count; ++i)
            fx()->GenerateFx(NoxUnicode(name), NoxVector3D(10.0f * i, 0, 0), 5.0f);
    }
    // Animations advance in the world's update; finished effects are recycled by the frame's clean-up.
    void Frame(float dt = 0.1f)
    {
        // The update has to come first, so that an animation ending in this step is already
        // finished when the clean-up looks at it.
        world.app.Update(dt);
        fx()->ClearFinishedFx();
    }

    BrStateTestWorld world;
};
} // namespace

TEST_F(BrFxPools, BuiltWithTwentyFreeMembersOfEachKind)
{
    ASSERT_EQ(fx()->GetFxSpriteCount(), BrFxGenerator::POOL_SIZE);
    ASSERT_EQ(fx()->GetParticleCount(), BrFxGenerator::POOL_SIZE);
    for (unsigned int i = 0; i < BrFxGenerator::POOL_SIZE; ++i)
    {
        EXPECT_EQ(fx()->GetFxSprite(i)->GetParent(), nullptr);
        EXPECT_EQ(fx()->GetFxSprite(i)->GetType(), NoxUnicode("FX"));
        EXPECT_FALSE(fx()->GetParticle(i)->IsAlive());
        EXPECT_FALSE(fx()->GetParticle(i)->GetEnabled());
        EXPECT_EQ(fx()->GetParticle(i)->GetType(), NoxUnicode("FxParticle"));
    }
    // Rebuilding replaces the members.
    BrGameAsset* old = fx()->GetFxSprite(0);
    // The ID is kept because the pointer must not be used once CleanUp has run; looking the ID up
    // shows whether the old sprite is gone.
    int const oldID = old->GetID();
    fx()->CreateAllFx();
    world.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(world.app.GetGameAssetManager()->GetGameAssetByID(oldID), nullptr);
    EXPECT_EQ(fx()->GetFxSpriteCount(), BrFxGenerator::POOL_SIZE);
}

TEST_F(BrFxPools, EffectShowsAtItsPlaceUnderTheWorldRoot)
{
    fx()->GenerateFx(NoxUnicode("Short"), NoxVector3D(50, 60, 0), 30.0f, 2.0f);
    BrGameAsset* shown = BrFxProbe::LastEffect(fx());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetParent(), Root());
    EXPECT_EQ(BrFxProbe::AnimationOf(shown), "Fx_Short");
    EXPECT_TRUE(shown->GetPosition() == NoxVector3D(50, 60, 0));
    EXPECT_FLOAT_EQ(shown->GetScale().GetX(), 2.0f);
    EXPECT_FLOAT_EQ(shown->GetGroundOffset(), 30.0f);
    EXPECT_TRUE(shown->GetRender());
}

// A full pool grows: no effect is lost, and the extra member is recycled like the others.
TEST_F(BrFxPools, TwentyFirstEffectGrowsThePool)
{
    // No time passes here, so all 21 effects are still running and the last one finds no free
    // sprite.
    Show("Long", BrFxGenerator::POOL_SIZE + 1);
    EXPECT_EQ(fx()->GetUsedFxCount(), BrFxGenerator::POOL_SIZE + 1);
    EXPECT_EQ(fx()->GetFxSpriteCount(), BrFxGenerator::POOL_SIZE + 1);
    EXPECT_EQ(BrFxProbe::LastEffect(fx())->GetParent(), Root());
}

TEST_F(BrFxPools, LowestFreeIndexIsReusedAndListedLast)
{
    Show("Long", 2);
    Show("Short");
    Show("Long", 2);
    // The used list now holds 0, 1, 2, 3, 4, and the short effect sits at index 2.
    ASSERT_EQ(fx()->GetUsedFxIndex(2), 2u);
    for (int i = 0; i < 4; ++i)
        Frame();
    ASSERT_EQ(fx()->GetUsedFxCount(), 4u) << "the short one ended";
    // After 0.4 s the 0.2 s effect is over and its sprite is out of the world, while the long ones
    // keep their own indexes: 0, 1, 3, 4.
    EXPECT_EQ(fx()->GetFxSprite(2)->GetParent(), nullptr);
    Show("Long");
    // The new effect takes sprite 2 but goes to the end of the list, which becomes 0, 1, 3, 4, 2.
    // List position tells the starting order, not the pool index.
    EXPECT_EQ(fx()->GetUsedFxIndex(4), 2u);
}

TEST_F(BrFxPools, NeighboursThatEndedAreRecycledInOneCall)
{
    Show("Long");
    Show("Short", 2);
    Show("Loop");
    // Only the world is updated, without the clean-up, so sprites 1 and 2 are both finished when
    // ClearFinishedFx runs once. Removing one entry must not make it skip the next.
    for (int i = 0; i < 4; ++i)
        world.app.Update(0.1f);
    fx()->ClearFinishedFx();
    ASSERT_EQ(fx()->GetUsedFxCount(), 2u);
    EXPECT_EQ(fx()->GetUsedFxIndex(0), 0u);
    EXPECT_EQ(fx()->GetUsedFxIndex(1), 3u);
    // A looping effect keeps its sprite until everything is cleared.
    for (int i = 0; i < 30; ++i)
        Frame();
    // By now 3.4 s have passed, so the 2 s effect has ended too and only the loop on sprite 3 is
    // left.
    EXPECT_EQ(fx()->GetUsedFxCount(), 1u);
    fx()->ClearAllFx();
    EXPECT_EQ(fx()->GetUsedFxCount(), 0u);
    EXPECT_EQ(fx()->GetFxSprite(3)->GetParent(), nullptr);
}

TEST_F(BrFxPools, RecycledSpriteStartsTheSameEffectFromItsFirstFrame)
{
    Show("Short");
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_EQ(fx()->GetUsedFxCount(), 0u);
    Show("Short");
    BrGameAsset* again = BrFxProbe::LastEffect(fx());
    // The same sprite gets the same animation again, so its player has to be rewound and restarted
    // instead of staying stopped at its end.
    EXPECT_EQ(again, fx()->GetFxSprite(0));
    EXPECT_TRUE(again->GetSpriteAnimationPlayer()->GetIsPlaying());
    EXPECT_EQ(again->GetSpriteAnimationPlayer()->GetCurrentFrameIndex(), 0u);
}

TEST_F(BrFxPools, ParticleFliesItsLifeTimeThenIsFreeInTheSameFrame)
{
    fx()->GenerateFxParticle(NoxUnicode("Chip"), NoxVector3D(0, 0, 0), NoxVector3D(0, 600, 0), 3.0f, 0.0f, 0.8f);
    BrFxParticle* particle = fx()->GetParticle(0);
    EXPECT_TRUE(particle->IsAlive());
    EXPECT_EQ(particle->GetParent(), Root());
    EXPECT_EQ(BrFxProbe::AnimationOf(particle), "Fx_Chip");
    EXPECT_FLOAT_EQ(particle->GetScale().GetX(), 0.8f);
    float highest = 0.0f;
    int frames = 0;
    // Steps a float sums exactly.
    while (particle->IsAlive() && frames < 100)
    {
        // ClearFinishedFx is not called in this loop: the update alone must end the flight,
        // disable the particle and detach it.
        world.app.Update(0.0625f);
        ++frames;
        highest = std::max(highest, particle->GetGroundOffset());
    }
    // A life of 3 s in steps of 0.0625 s gives 3 / 0.0625 = 48 updates.
    EXPECT_EQ(frames, 48);
    EXPECT_GT(highest, 50.0f) << "it rose";
    EXPECT_LT(particle->GetGroundOffset(), 0.0f) << "and fell";
    EXPECT_FALSE(particle->GetEnabled());
    EXPECT_EQ(particle->GetParent(), nullptr);
    fx()->GenerateFxParticle(NoxUnicode("Chip"), NoxVector3D(0, 0, 0), NoxVector3D(0, 600, 0), 3.0f, 0.0f, 1.0f);
    EXPECT_TRUE(particle->IsAlive()) << "the first free particle again";
}

TEST_F(BrFxPools, FullParticlePoolGrowsAndClearingEffectsLeavesParticlesFlying)
{
    // The bound is inclusive, so one particle more than the pool holds is started.
    for (unsigned int i = 0; i <= BrFxGenerator::POOL_SIZE; ++i)
        fx()->GenerateFxParticle(NoxUnicode("Chip"), NoxVector3D(0, 0, 0), NoxVector3D(100, 300, 0), 3.0f, 0.0f,
                                 1.0f);
    EXPECT_EQ(BrFxProbe::FlyingParticles(fx()), BrFxGenerator::POOL_SIZE + 1);
    Show("Long");
    fx()->ClearAllFx();
    EXPECT_EQ(BrFxProbe::FlyingParticles(fx()), BrFxGenerator::POOL_SIZE + 1);
    EXPECT_EQ(fx()->GetParticle(0)->GetParent(), Root());
}

TEST_F(BrFxPools, HorizontalScrollingShareReachesEveryMember)
{
    Show("Long");
    fx()->SetFxHScroll(0.0f);
    // Only sprite 0 is in use, so the loop also covers free members outside the world; they must
    // carry the setting for when they are shown later.
    for (unsigned int i = 0; i < BrFxGenerator::POOL_SIZE; ++i)
    {
        EXPECT_EQ(fx()->GetFxSprite(i)->GetHScrollingSpeedCoef(), 0.0f);
        EXPECT_EQ(fx()->GetParticle(i)->GetHScrollingSpeedCoef(), 0.0f);
    }
    fx()->SetFxHScroll(1.0f);
    EXPECT_EQ(fx()->GetFxSprite(0)->GetHScrollingSpeedCoef(), 1.0f);
}

// Deleting the pools takes every member out of the world first; a member deleted by someone else leaves no
// dangling entry behind.
TEST_F(BrFxPools, DeletedPoolsLeaveNothingBehind)
{
    Show("Long", 3);
    fx()->GenerateFxParticle(NoxUnicode("Chip"), NoxVector3D(0, 0, 0), NoxVector3D(0, 600, 0), 3.0f, 0.0f, 1.0f);
    // Counted while three effects and one particle hang under the root.
    unsigned int const children = Root()->GetChildCount();
    // The world's children deleted wholesale, as when a scene goes without the generator.
    BrGameAsset* shown = BrFxProbe::LastEffect(fx());
    Root()->RemoveChild(shown);
    world.app.GetGameAssetManager()->DeleteGameAsset(shown);
    world.app.GetGameAssetManager()->CleanUp();
    // The slot stays in the pool but reads as null, so callers have to check what GetFxSprite
    // returns.
    EXPECT_EQ(fx()->GetFxSprite(2), nullptr);
    Frame();
    // The clean-up has to cope with a used index whose sprite is gone, and drops it.
    EXPECT_EQ(fx()->GetUsedFxCount(), 2u);
    fx()->DeleteAllFx();
    // Four fewer than counted: one sprite was removed by hand above, and DeleteAllFx takes out the
    // other two and the particle.
    EXPECT_EQ(Root()->GetChildCount(), children - 4);
    EXPECT_EQ(fx()->GetFxSpriteCount(), 0u);
    EXPECT_EQ(fx()->GetParticleCount(), 0u);
    world.app.GetGameAssetManager()->CleanUp();
    Show("Long"); // an empty pool grows too
    EXPECT_EQ(fx()->GetUsedFxCount(), 1u);
}
