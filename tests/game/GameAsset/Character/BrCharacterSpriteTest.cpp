/*
 * Exercises a holder that has at most one sprite and notices when that sprite is gone. Creating
 * puts the sprite under a given parent or the world root, attaching moves it, and deleting takes
 * it out of the tree at once and leaves the freeing to the asset manager's CleanUp. A holder whose
 * sprite was deleted elsewhere still counts as used until DeleteGameAsset resets it.
 */
#include "BrCharacterSprite.h"
#include "BrCharacterTestApplication.h"
#include "NoxGameAssetHandle.h"

#include <gtest/gtest.h>

namespace
{
NoxGameAsset* MakeParent(BrTestApplication& app)
{
    NoxGameAssetDesc desc;
    NoxGameAsset* parent = app.Create<NoxGameAsset, NoxGameAssetDesc>(desc);
    app.AddWorldChild(parent);
    return parent;
}
} // namespace

TEST(BrCharacterSpriteHolder, EmptyHolderCreatesOnceAndShowsAtOnce)
{
    BrCharacterTestApplication app;
    BrCharacterSprite holder;
    EXPECT_FALSE(holder.Show(true));
    EXPECT_FALSE(holder.SetRender(true));
    EXPECT_FALSE(holder.Detach());
    EXPECT_FALSE(holder.AttachTo(app.GetWorldRoot()));
    EXPECT_FALSE(holder.GetRender());
    // Deleting nothing counts as done, unlike the other calls on an empty holder, which return
    // false.
    EXPECT_TRUE(holder.DeleteGameAsset());
    EXPECT_FALSE(holder.CreateGameAsset(nullptr, nullptr, "HUD_Ombre"));

    unsigned int const children = app.GetWorldRoot()->GetChildCount();
    ASSERT_TRUE(holder.CreateGameAsset(app.GetGameAssetManager(), nullptr, "HUD_Ombre"));
    NoxGameAsset* sprite = holder.GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetParent(), app.GetWorldRoot());
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), children + 1);
    EXPECT_EQ(sprite->GetType(), "void");
    EXPECT_TRUE(holder.GetRender());
    EXPECT_TRUE(holder.GetEnabled());

    NoxGameAsset* parent = MakeParent(app);
    // A filled holder refuses a second creation, even for another parent, and keeps its sprite
    // where it was.
    EXPECT_FALSE(holder.CreateGameAsset(app.GetGameAssetManager(), parent, "HUD_Ombre"));
    EXPECT_EQ(holder.GetSprite(), sprite);
    EXPECT_EQ(sprite->GetParent(), app.GetWorldRoot());

    EXPECT_TRUE(holder.Show(false));
    EXPECT_FALSE(sprite->GetRender());
    EXPECT_FALSE(sprite->GetEnabled());
}

TEST(BrCharacterSpriteHolder, AttachToMovesTheSpriteLastAndKeepsItsPlaceUnderTheSameParent)
{
    BrCharacterTestApplication app;
    NoxGameAsset* first = MakeParent(app);
    NoxGameAsset* second = MakeParent(app);
    BrCharacterSprite holder;
    ASSERT_TRUE(holder.CreateGameAsset(app.GetGameAssetManager(), first, "HUD_Ombre"));
    NoxGameAsset* sprite = holder.GetSprite();
    NoxGameAsset* sibling = MakeParent(app);
    // MakeParent puts the asset under the world root, so it is taken out there before it joins
    // first. The sprite is then child 0 and the sibling child 1; removing and adding the sprite
    // again would swap them, which the next check rules out.
    app.GetWorldRoot()->RemoveChild(sibling);
    first->AddChild(sibling);

    EXPECT_TRUE(holder.AttachTo(first));
    EXPECT_EQ(first->GetChild(0), sprite);
    EXPECT_FALSE(holder.AttachTo(nullptr));

    // Gives second a child of its own, so that the sprite coming last differs from its being the
    // sole child.
    NoxGameAsset* other = MakeParent(app);
    app.GetWorldRoot()->RemoveChild(other);
    second->AddChild(other);
    EXPECT_TRUE(holder.AttachTo(second));
    EXPECT_EQ(sprite->GetParent(), second);
    EXPECT_EQ(first->GetChildCount(), 1u);
    EXPECT_EQ(first->GetChild(0), sibling);
    EXPECT_EQ(second->GetChild(second->GetChildCount() - 1), sprite);

    EXPECT_TRUE(holder.Detach());
    EXPECT_EQ(sprite->GetParent(), nullptr);
    EXPECT_TRUE(holder.Detach()); // no parent: still true
}

TEST(BrCharacterSpriteHolder, SpriteDeletedElsewhereLeavesAnOrphanedHolder)
{
    BrCharacterTestApplication app;
    NoxGameAsset* parent = MakeParent(app);
    BrCharacterSprite holder;
    ASSERT_TRUE(holder.CreateGameAsset(app.GetGameAssetManager(), parent, "HUD_Ombre"));
    parent->DeleteThisGameAsset();
    app.GetGameAssetManager()->CleanUp();

    EXPECT_EQ(holder.GetSprite(), nullptr);
    EXPECT_FALSE(holder.Show(true));
    EXPECT_FALSE(holder.GetRender());
    // GetSprite is null here, yet creation is refused: callers must call DeleteGameAsset before
    // the holder can be filled again.
    EXPECT_FALSE(holder.CreateGameAsset(app.GetGameAssetManager(), nullptr, "HUD_Ombre"));
    EXPECT_TRUE(holder.DeleteGameAsset());
    EXPECT_TRUE(holder.CreateGameAsset(app.GetGameAssetManager(), nullptr, "HUD_Ombre"));
}

TEST(BrCharacterSpriteHolder, DeleteTakesTheSpriteOutAtOnceAndTheManagerFreesItAtTheFrameEnd)
{
    BrCharacterTestApplication app;
    NoxGameAssetHandle handle;
    {
        BrCharacterSprite holder;
        ASSERT_TRUE(holder.CreateGameAsset(app.GetGameAssetManager(), nullptr, "HUD_Ombre"));
        NoxGameAsset* sprite = holder.GetSprite();
        handle = NoxGameAssetHandle(sprite);
        EXPECT_TRUE(holder.DeleteGameAsset());
        // The raw pointer can still be read here because the object lives until CleanUp.
        EXPECT_EQ(sprite->GetParent(), nullptr);
        EXPECT_EQ(holder.GetSprite(), nullptr);
        EXPECT_TRUE(holder.DeleteGameAsset());
        // A holder that goes first hands its sprite over too.
        ASSERT_TRUE(holder.CreateGameAsset(app.GetGameAssetManager(), nullptr, "HUD_Ombre"));
    }
    app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(handle.Get(), nullptr);
    // The handle follows the first sprite, so the second, handed over when the holder is
    // destroyed, is looked for by the type void that such sprites have.
    for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
        EXPECT_NE(app.GetWorldRoot()->GetChild(i)->GetType(), "void");
}
