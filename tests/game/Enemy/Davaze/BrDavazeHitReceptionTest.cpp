/*
 * Checks how Davaze takes hits: which messages cost him hit points, when they wound him, what the
 * hit count holds afterwards and how his knock-out is announced. The fixture puts him and a hero
 * in a fake world. Send queues a message and runs the frame that handles it, so the outcome can be
 * read at once, while Queue lets several causes meet in one frame. Where an earlier hit would
 * spoil the next case, the tests reset his hit points, invincibility or state.
 */
#include "BrDavazeTestWorld.h"

#include "BrCharacterStateDavazeBlessure.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrNames.h"

#include <gtest/gtest.h>

namespace
{

class BrDavazeHits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        davaze = world.AddDavaze(NoxVector3D(0.0f, 0.0f, 0.0f));
        hero = world.AddPlayer(NoxVector3D(100.0f, 0.0f, 0.0f));
        // With his AI off he does not walk or attack by himself while the hits are judged.
        davaze->SetIsAIActive(false);
        world.Step(BrDavazeTestWorld::FRAME60);
    }
    bool Wounded() const
    {
        return BrDavazeTestWorld::StateOf<BrCharacterStateDavazeBlessure>(davaze) != nullptr;
    }

    BrDavazeTestWorld world;
    Davaze* davaze = nullptr;
    BrStateHero* hero = nullptr;
};
} // namespace

TEST_F(BrDavazeHits, InvincibleDavazeTakesOnlyTheRowsWithoutTheInvincibilityTest)
{
    struct Case
    {
        char const* message;
        bool hurts;
    } const cases[] = {
        {BrNames::MSG_HIT1, false},
        {BrNames::MSG_HIT2, false},
        {BrNames::MSG_HIT3, true},
        {BrNames::MSG_HIT4, true},
        {BrNames::MSG_HIT_BACK, true},
        {BrNames::MSG_HIT_JUMP, false},
        {BrNames::MSG_HIT_SPECIAL_SOFT, false},
        {BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, false},
        {BrNames::MSG_HIT_DOZI_SPECIAL_HARD, false},
        {BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, true},
        {BrNames::MSG_HIT_SPECIAL_COLLAB, true},
    };
    for (Case const& c : cases)
    {
        // Both are set again for each message, since a hit that got through lowered the points and
        // a wound changes his invincibility.
        davaze->SetCurrentHitPoints(100);
        davaze->SetInvincible(1000.0f, false);
        world.Send(hero, davaze, c.message);
        EXPECT_EQ(davaze->GetCurrentHitPoints() < 100, c.hurts) << c.message;
    }
}

TEST_F(BrDavazeHits, TheThirdCountedHitWoundsHimAndSoundsTwice)
{
    // Hits 1 and 2 leave him unwounded; hit 3 wounds him, and the wound puts the count back to 0.
    for (int hit = 1; hit <= 3; ++hit)
    {
        EXPECT_FALSE(Wounded()) << "before hit " << hit;
        world.Send(hero, davaze, BrNames::MSG_HIT1);
    }
    EXPECT_TRUE(Wounded());
    EXPECT_EQ(davaze->GetHitCount(), 0) << "the wound starts the count again";
    EXPECT_TRUE(davaze->GetBlessure());
    EXPECT_TRUE(davaze->GetInvincible());
    // The row's own sound and the wound's.
    EXPECT_EQ(davaze->Played(BrNames::SND_HIT), 3);
    EXPECT_EQ(davaze->Played(BrNames::SND_HIT2), 1);
}

TEST_F(BrDavazeHits, AWoundRefusedOnTheThirdHitComesWithTheNextCountedHit)
{
    // Both messages count, so the next counted hit is the third.
    world.Send(hero, davaze, BrNames::MSG_HIT1);
    world.Send(hero, davaze, BrNames::MSG_HIT_BACK);
    ASSERT_EQ(davaze->GetHitCount(), 2);
    // A fall outranks the wound in the frame of the third hit.
    world.Queue(hero, davaze, BrNames::MSG_HIT1);
    // Asked for after the hit is queued but before the frame runs, so both meet in the same Step;
    // the count still rises to 3.
    davaze->GetStateMachine()->ChangeState(new BrCharacterStateInPain(davaze, 5));
    world.Step(BrDavazeTestWorld::FRAME60);
    EXPECT_FALSE(Wounded());
    EXPECT_EQ(davaze->GetHitCount(), 3);
    // The fourth counted hit wounds him: the count did not have to land on 3 again.
    world.Send(hero, davaze, BrNames::MSG_HIT_BACK);
    EXPECT_TRUE(Wounded());
    EXPECT_EQ(davaze->GetHitCount(), 0);
}

TEST_F(BrDavazeHits, FinishingAndSpecialHitsWoundWithoutCounting)
{
    for (char const* message : {BrNames::MSG_HIT3, BrNames::MSG_HIT4, BrNames::MSG_HIT_SPECIAL_SOFT,
                                BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, BrNames::MSG_HIT_SPECIAL_COLLAB})
    {
        // The previous wound left him invincible, which would turn away a message such as
        // MSG_HIT_SPECIAL_SOFT.
        davaze->SetInvincible(0.0f, false);
        // From 1, counting could reach only 2, short of the 3 that wounds, so a wound here comes
        // from the message itself.
        davaze->SetHitCount(1);
        // The previous wound must be over, or Wounded would be true before the hit.
        davaze->GetStateMachine()->ChangeState(new BrCharacterStateIdle(davaze));
        world.Step(BrDavazeTestWorld::FRAME60);
        world.Send(hero, davaze, message);
        EXPECT_TRUE(Wounded()) << message;
        EXPECT_EQ(davaze->GetHitCount(), 0) << message;
    }
}

TEST_F(BrDavazeHits, TheKnockOutIsScoredOnce)
{
    davaze->SetCurrentHitPoints(1);
    world.Send(hero, davaze, BrNames::MSG_HIT3);
    world.Step(BrDavazeTestWorld::FRAME60); // the notice is delivered
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 1);
    // Hits that still land on him as he falls score nothing more.
    for (char const* message : {BrNames::MSG_HIT4, BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT_SPECIAL_SOFT,
                                BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD})
    {
        // Without this, invincibility could turn the later hits away and the single MSG_KO would
        // prove little.
        davaze->SetInvincible(0.0f, false);
        world.Send(hero, davaze, message);
    }
    EXPECT_EQ(hero->Received(BrNames::MSG_KO), 1);
    EXPECT_NE(BrDavazeTestWorld::StateOf<BrCharacterStateFall>(davaze), nullptr);
}

TEST_F(BrDavazeHits, OnlyHeroesAndFallenPropsHurtHim)
{
    BrStateFighter* other = world.AddCharacter("Davaze", NoxVector3D(200.0f, 0.0f, 0.0f));
    for (char const* message : {BrNames::MSG_HIT1, BrNames::MSG_HIT_TASER, BrNames::MSG_HIT_RIOT_CHARGE,
                                BrNames::MSG_HIT_HELICO, BrNames::MSG_GRAB_COMBO_FINISH})
        world.Send(other, davaze, message);
    world.Send(hero, davaze, BrNames::MSG_HIT_TASER);
    EXPECT_EQ(davaze->GetCurrentHitPoints(), 100);
    // A fallen prop knocks him down at a priority above any hit's.
    world.Queue(other, davaze, BrNames::MSG_HIT_OBSTACLE_FALL);
    // Both messages take their points in the same frame, 10 + 2, leaving 88, while the state he
    // ends in is the fall.
    world.Queue(hero, davaze, BrNames::MSG_HIT3);
    world.Step(BrDavazeTestWorld::FRAME60);
    EXPECT_NE(BrDavazeTestWorld::StateOf<BrCharacterStateFall>(davaze), nullptr);
    EXPECT_EQ(davaze->GetCurrentHitPoints(), 100 - 10 - 2);
}
