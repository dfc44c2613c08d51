/*
 * Exercises the manager that spawns onomatopoeia words under the world root, using animations the
 * fixture registers beforehand. The tests generate words at a given probability, then look at the
 * root's children to see what was spawned. Hiding and removal are separate steps: updates hide a
 * word once its text animation has run, and ClearUsedOnomatopoeias then takes hidden words off the
 * root. The random generator is shared state, so the probability test reseeds it before each call.
 */
#include "BrOnomatopoeiaManager.h"

#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrFxProbe.h"
#include "BrOnomatopoeia.h"
#include "NoxRandom.h"

#include <gtest/gtest.h>

namespace
{
class BrHitWords : public ::testing::Test
{
protected:
    BrHitWords()
    {
        world.MakeAnimation("Onomatopee_Bulle_01", 2, 0.1f, true);
        world.MakeAnimation("Onomatopee_Bam", 3, 0.1f, false);
        world.MakeAnimation("Onomatopee_Pow", 2, 0.1f, true);
    }

    BrOnomatopoeiaManager* words() { return world.app.GetOnomatopoeiaManager(); }
    NoxGameAsset* Root() { return world.app.GetWorldRoot(); }

    unsigned int WordCount()
    {
        unsigned int count = 0;
        // Other objects can hang from the root too, so only children that cast to the word type
        // count.
        for (unsigned int i = 0; i < Root()->GetChildCount(); ++i)
            count += dynamic_cast<BrOnomatopoeia*>(Root()->GetChild(i)) != nullptr ? 1 : 0;
        return count;
    }

    BrStateTestWorld world;
};
} // namespace

// The chance is compared with the draw modulo 100 over 100.
TEST_F(BrHitWords, ProbabilityDecidesOnTheSharedDraw)
{
    struct Case
    {
        float probability;
        bool shown;
    };
    // A draw modulo 100 over 100 lies between 0 and 0.99, so 0 and below never show a word while 1
    // and above show one for every seed.
    Case const cases[] = {{0.0f, false}, {1.0f, true}, {1.5f, true}, {-0.5f, false}};
    for (Case const& c : cases)
    {
        for (uint32_t seed = 1; seed <= 20; ++seed)
        {
            // Words from earlier passes stay on the root, so the count is taken afresh before each
            // call.
            unsigned int const before = WordCount();
            NoxRandom::Seed(seed);
            words()->GenerateOnomatopoeia(NoxUnicode("Bam"), NoxVector3D(), c.probability);
            EXPECT_EQ(WordCount(), before + (c.shown ? 1u : 0u)) << c.probability;
        }
    }
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        NoxRandom::Seed(seed);
        bool const expected = NoxRandom::Next() % 100 < 50;
        unsigned int const before = WordCount();
        // Seeding again hands the manager the same draw just peeked at: 49 shows the word, 50 does
        // not. This holds only while the chance is the first draw it takes.
        NoxRandom::Seed(seed);
        words()->GenerateOnomatopoeia(NoxUnicode("Bam"), NoxVector3D(), 0.5f);
        EXPECT_EQ(WordCount(), before + (expected ? 1u : 0u)) << seed;
    }
}

TEST_F(BrHitWords, WordShowsItsBubbleAndTextThenGoesWhenTheTextEnds)
{
    words()->GenerateOnomatopoeia(NoxUnicode("Bam"), NoxVector3D(40, 50, 0), 1.0f);
    auto* word = dynamic_cast<BrOnomatopoeia*>(Root()->GetChild(Root()->GetChildCount() - 1));
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->GetPosition() == NoxVector3D(40, 50, 0));
    ASSERT_EQ(word->GetChildCount(), 2u);
    EXPECT_EQ(word->GetChild(0), word->GetBubble());
    EXPECT_EQ(BrFxProbe::AnimationOf(word->GetBubble()), "Onomatopee_Bulle_01");
    EXPECT_EQ(BrFxProbe::AnimationOf(word->GetText()), "Onomatopee_Bam");
    // The word is destroyed in the loop below, so its ID is kept for the lookup instead of the
    // pointer.
    int const id = word->GetID();
    // The order matters: the update ends the text and hides the word, the clear detaches it, and
    // CleanUp disposes of it.
    for (int i = 0; i < 5; ++i)
    {
        world.app.Update(0.1f);
        words()->ClearUsedOnomatopoeias();
        world.app.GetGameAssetManager()->CleanUp();
    }
    EXPECT_EQ(world.app.GetGameAssetManager()->GetGameAssetByID(id), nullptr);
    EXPECT_EQ(WordCount(), 0u);
}

TEST_F(BrHitWords, LoopingWordGoesAtTheEndOfItsFirstCycle)
{
    words()->GenerateOnomatopoeia(NoxUnicode("Pow"), NoxVector3D(), 1.0f);
    auto* word = dynamic_cast<BrOnomatopoeia*>(Root()->GetChild(Root()->GetChildCount() - 1));
    ASSERT_NE(word, nullptr);
    world.app.Update(0.1f);
    EXPECT_TRUE(word->GetRender());
    world.app.Update(0.1f);
    world.app.Update(0.1f);
    EXPECT_FALSE(word->GetRender());
}

// Removing while walking the world root's children must not skip the next one.
TEST_F(BrHitWords, HiddenNeighboursAreBothRemovedAndOtherObjectsStay)
{
    // This object is hidden as well but is no word, so being hidden must not be enough for
    // removal.
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    auto* other = world.app.Create<BrGameAsset>(desc);
    world.app.AddWorldChild(other);
    other->SetRender(false, true);
    for (int i = 0; i < 3; ++i)
        words()->GenerateOnomatopoeia(NoxUnicode("Bam"), NoxVector3D(), 1.0f);
    // With four children, indices 1 and 2 are hidden and 3 is kept; removing 1 shifts the second
    // hidden word into its place.
    unsigned int const last = Root()->GetChildCount();
    Root()->GetChild(last - 3)->SetRender(false, true);
    Root()->GetChild(last - 2)->SetRender(false, true);
    NoxGameAsset* kept = Root()->GetChild(last - 1);
    words()->ClearUsedOnomatopoeias();
    EXPECT_EQ(WordCount(), 1u);
    EXPECT_EQ(Root()->GetChild(Root()->GetChildCount() - 1), kept);
    EXPECT_EQ(other->GetParent(), Root());
    words()->ClearUsedOnomatopoeias();
    EXPECT_EQ(WordCount(), 1u);
}
