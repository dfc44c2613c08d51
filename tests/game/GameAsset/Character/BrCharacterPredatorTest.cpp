/*
 * Checks the two-way link between a predator and its target: the predator holds one target, and
 * the target lists its predators. SetTargetPredated works from the predator's side, AddPredator
 * and RemovePredator from the target's, and both ends have to agree afterwards. Deleting a
 * character at either end must clear the link on the other.
 */
#include "BrCharacterTestApplication.h"

#include <gtest/gtest.h>

namespace
{
struct PredatorScene
{
    // Declared first, since the initialisers of the characters below call it.
    BrCharacterTestApplication app;
    BrTestCharacter* a = app.MakeCharacter("Upright");
    BrTestCharacter* b = app.MakeCharacter("Upright");
    BrTestCharacter* hunter = app.MakeCharacter("Upright");
};
} // namespace

TEST(BrCharacterPredators, SwitchingTargetTakesTwoCalls)
{
    PredatorScene s;
    EXPECT_TRUE(s.hunter->SetTargetPredated(nullptr));
    EXPECT_TRUE(s.hunter->SetTargetPredated(s.a));
    EXPECT_EQ(s.hunter->GetTargetPredated(), s.a);
    EXPECT_TRUE(s.hunter->SetTargetPredated(s.a));
    EXPECT_EQ(s.a->GetPredatorCount(), 1u);

    // With a target already set, a call for another one just releases the old link and returns
    // false; the same call made again then sets the new target. Null follows the same rule: false
    // while a target was held, true when there was none.
    EXPECT_FALSE(s.hunter->SetTargetPredated(s.b));
    EXPECT_EQ(s.hunter->GetTargetPredated(), nullptr);
    EXPECT_EQ(s.a->GetPredatorCount(), 0u);
    EXPECT_TRUE(s.hunter->SetTargetPredated(s.b));
    EXPECT_EQ(s.hunter->GetTargetPredated(), s.b);

    EXPECT_FALSE(s.hunter->SetTargetPredated(nullptr));
    EXPECT_EQ(s.hunter->GetTargetPredated(), nullptr);
}

TEST(BrCharacterPredators, ListOperationsNeverStealAnotherTargetsPredator)
{
    PredatorScene s;
    ASSERT_TRUE(s.hunter->SetTargetPredated(s.a));
    // b may not take over a predator that hunts a; adding it again to a itself succeeds.
    EXPECT_FALSE(s.b->AddPredator(s.hunter));
    EXPECT_EQ(s.hunter->GetTargetPredated(), s.a);
    EXPECT_TRUE(s.a->AddPredator(s.hunter));
    EXPECT_FALSE(s.b->RemovePredator(s.hunter));
    EXPECT_FALSE(s.a->AddPredator(nullptr));
    EXPECT_FALSE(s.a->RemovePredator(nullptr));
    EXPECT_TRUE(s.a->RemovePredator(s.hunter));
    EXPECT_EQ(s.hunter->GetTargetPredated(), nullptr);

    ASSERT_TRUE(s.a->AddPredator(s.hunter));
    ASSERT_TRUE(s.a->AddPredator(s.b));
    EXPECT_TRUE(s.a->RemoveAllPredators());
    EXPECT_EQ(s.hunter->GetTargetPredated(), nullptr);
    EXPECT_EQ(s.b->GetTargetPredated(), nullptr);
    EXPECT_TRUE(s.hunter->SetTargetPredated(s.b));
}

TEST(BrCharacterPredators, DeletedCharactersLeaveNoLinkBehind)
{
    PredatorScene s;
    BrTestCharacter* second = s.app.MakeCharacter("Upright");
    ASSERT_TRUE(s.hunter->SetTargetPredated(s.a));
    ASSERT_TRUE(second->SetTargetPredated(s.a));
    // Makes a both hunter and hunted, so its deletion has to clear links in both directions: two
    // predators lose their target and b loses a predator.
    ASSERT_TRUE(s.a->SetTargetPredated(s.b));

    // The hunted one goes: its predators have no target.
    s.a->DeleteThisGameAsset();
    s.app.Step();
    EXPECT_EQ(s.hunter->GetTargetPredated(), nullptr);
    EXPECT_EQ(second->GetTargetPredated(), nullptr);
    EXPECT_EQ(s.b->GetPredatorCount(), 0u);

    // A predator goes: its target no longer lists it.
    ASSERT_TRUE(s.hunter->SetTargetPredated(s.b));
    ASSERT_TRUE(second->SetTargetPredated(s.b));
    s.hunter->DeleteThisGameAsset();
    s.app.Step();
    EXPECT_EQ(s.b->GetPredatorCount(), 1u);
    EXPECT_TRUE(s.b->RemovePredator(second));
}
