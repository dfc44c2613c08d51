/*
 * Checks the title card, a box with a title and a description label that the game's asset manager
 * owns while the card merely refers to them. The tests go through its life: making, hiding,
 * deleting, making again, and losing objects to someone else. Deletion is a request that the
 * manager carries out in CleanUp, so EndFrame must run before a test looks for what is gone.
 * Sounds are noted in a list instead of played.
 */
#include "../Trigger/BrScriptTestGame.h"
#include "BrHudLevelTitle.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

namespace
{
// A card that notes the sounds it plays instead of playing them.
class NotingTitle : public BrHudLevelTitle
{
public:
    void PlayBrSound(NoxUnicode const& name) override { played.push_back(name.ToUTF8()); }
    std::vector<std::string> played;
};

class BrHudLevelTitleTest : public ::testing::Test
{
protected:
    // The box kind is the same for each call; the prompt alone decides the jingle, empty for none.
    // With no parent given the box goes under the world root.
    bool Create(char const* prompt, NoxGameAsset* parent = nullptr)
    {
        return card.CreateGameAssets(game.app.GetGameAssetManager(), BrHudLevelTitle::TITLE_BOX, NoxUnicode("Level 1"),
                                     NoxUnicode("The street"), prompt, parent);
    }
    void EndFrame() { game.app.GetGameAssetManager()->CleanUp(); }

    // Declared before the card and so destroyed after it: the card deletes its objects when it
    // goes, while their manager still exists.
    BrScriptTestGame game;
    NotingTitle card;
};

TEST_F(BrHudLevelTitleTest, MakesABoxWithItsTwoLabelsAmongTheWorldsObjects)
{
    ASSERT_TRUE(Create(""));
    NoxGameAsset* box = card.GetBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), game.app.GetWorldRoot());
    EXPECT_EQ(card.GetTitleLabel()->GetParent(), box);
    EXPECT_EQ(card.GetDescLabel()->GetParent(), box);
    EXPECT_EQ(card.GetTitleLabel()->GetText().ToUTF8(), "Level 1");
    EXPECT_EQ(card.GetDescLabel()->GetText().ToUTF8(), "The street");
    EXPECT_TRUE(card.played.empty()) << "a title card has no jingle";
    // A second making is refused while the first box exists, so no box is left without a holder.
    EXPECT_FALSE(Create("")) << "made already";
}

TEST_F(BrHudLevelTitleTest, ARecapPlaysItsJingle)
{
    ASSERT_TRUE(Create("CONTINUER"));
    EXPECT_EQ(card.played, std::vector<std::string>{BrHudLevelTitle::RECAP_JINGLE});
}

TEST_F(BrHudLevelTitleTest, HidesAndShowsTheBoxAndItsLabels)
{
    ASSERT_TRUE(Create(""));
    card.Show(false);
    // The casts give the list one element type; without them it mixes pointer types and does not
    // compile.
    for (NoxGameAsset* asset : {card.GetBox(), static_cast<NoxGameAsset*>(card.GetTitleLabel()),
                                static_cast<NoxGameAsset*>(card.GetDescLabel())})
    {
        EXPECT_FALSE(asset->GetRender());
        EXPECT_FALSE(asset->GetEnabled());
    }
    card.Show(true);
    EXPECT_TRUE(card.GetBox()->GetRender());
    EXPECT_TRUE(card.GetDescLabel()->GetEnabled());
}

TEST_F(BrHudLevelTitleTest, CanBeMadeAgainAfterItsDeletion)
{
    ASSERT_TRUE(Create(""));
    // The number is kept because the pointer must not be used once EndFrame has destroyed the box.
    int const firstBox = card.GetBox()->GetID();
    card.DeleteGameAssets();
    EndFrame();
    EXPECT_EQ(game.app.GetGameAssetManager()->GetGameAssetByID(firstBox), nullptr);
    EXPECT_FALSE(card.IsCreated());
    ASSERT_TRUE(Create(""));
    EXPECT_NE(card.GetBox()->GetID(), firstBox);
}

TEST_F(BrHudLevelTitleTest, ObjectsDeletedByOthersAreSkipped)
{
    ASSERT_TRUE(Create(""));
    card.GetTitleLabel()->DeleteThisGameAsset();
    EndFrame();
    // The card finds its label gone and gives null, so the calls below must skip it and still
    // reach the box and the description.
    EXPECT_EQ(card.GetTitleLabel(), nullptr);
    card.SetTitle(NoxUnicode("Level 2"));
    card.Show(false);
    // A scene closing deletes the box with the description.
    card.GetBox()->DeleteThisGameAsset();
    EndFrame();
    card.SetDesc(NoxUnicode("Gone"));
    // Nothing is left to move here; the test is that these calls get through without their
    // objects.
    card.SetPosition(NoxVector3D(1.0f, 2.0f, 3.0f));
    card.DeleteGameAssets();
    EXPECT_FALSE(card.IsCreated());
}

TEST_F(BrHudLevelTitleTest, GoesWithItsHolder)
{
    int box = 0;
    {
        NotingTitle held;
        // A null prompt is accepted too. The end of this scope destroys the card, which must ask
        // for the deletion of its box by itself.
        ASSERT_TRUE(held.CreateGameAssets(game.app.GetGameAssetManager(), BrHudLevelTitle::RECAP_BOX, NoxUnicode("A"),
                                          NoxUnicode("B"), nullptr, nullptr));
        box = held.GetBox()->GetID();
    }
    EndFrame();
    EXPECT_EQ(game.app.GetGameAssetManager()->GetGameAssetByID(box), nullptr);
}
} // namespace
