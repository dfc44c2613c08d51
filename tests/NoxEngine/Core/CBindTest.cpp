/*
 * Tests a one-to-one binding between two objects in which either side's destruction or Unbind
 * clears the other, so neither keeps a dangling pointer. Holder binds through a CBind member,
 * Asset through its CSelfBind base.
 */
#include "CBind.h"
#include "CSelfBind.h"

#include <gtest/gtest.h>

namespace
{
// The virtual destructor and the field take up room ahead of the binding base, so its address
// differs from the asset's.
struct TreeBase
{
    virtual ~TreeBase() = default;
    int m_Padding = 0;
};

// Shaped like a game object: a polymorphic base first, the self binding after it.
struct Asset : TreeBase, CSelfBind<Asset>
{
    int m_Hp = 10;
};

struct Holder
{
    CBind m_Link;
};
} // namespace

TEST(CBind, DestroyingTheAssetLeavesTheHolderReadingNull)
{
    Holder holder;
    holder.m_Link.SetObject(&holder);
    Asset* asset = new Asset();
    // The binding must report the whole asset, not the address of its own base part.
    EXPECT_EQ(asset->GetObject(), asset);
    ASSERT_TRUE(holder.m_Link.Bind(asset));
    EXPECT_EQ(holder.m_Link.GetBindedObject(), asset);
    EXPECT_EQ(asset->GetBindedObject(), &holder);
    delete asset;
    EXPECT_FALSE(holder.m_Link.Binded());
    EXPECT_EQ(holder.m_Link.GetBindedObject(), nullptr);
}

TEST(CBind, DestroyingTheHolderFreesTheAssetToBindAgain)
{
    Asset asset;
    {
        Holder holder;
        ASSERT_TRUE(holder.m_Link.Bind(&asset));
    }
    EXPECT_FALSE(asset.Binded());
    Holder other;
    EXPECT_TRUE(other.m_Link.Bind(&asset));
}

TEST(CBind, BindRefusesBoundSidesNullAndItself)
{
    CBind a, b, c;
    EXPECT_TRUE(a.Bind(&b));
    // Repeating an existing pair succeeds from either side, while a third party is refused until
    // Unbind.
    EXPECT_TRUE(a.Bind(&b));
    EXPECT_TRUE(b.Bind(&a));
    EXPECT_FALSE(c.Bind(&a));
    EXPECT_FALSE(a.Bind(&c));
    EXPECT_TRUE(b.Binded() && !c.Binded());
    EXPECT_FALSE(c.Bind(nullptr));
    EXPECT_FALSE(c.Bind(&c));
    EXPECT_TRUE(a.Unbind());
    EXPECT_FALSE(b.Binded());
    // Unbinding when nothing is bound still counts as success.
    EXPECT_TRUE(a.Unbind());
}

TEST(CBind, ObjectIsSetOnce)
{
    CBind a;
    int x = 0, y = 0;
    EXPECT_FALSE(a.SetObject(nullptr));
    EXPECT_TRUE(a.SetObject(&x));
    // A refused second object leaves the first in place.
    EXPECT_FALSE(a.SetObject(&y));
    EXPECT_EQ(a.GetObject(), &x);
}

TEST(CBind, CopiesStartUnboundSoNoSideIsLeftDangling)
{
    Asset asset;
    Holder* holder = new Holder();
    ASSERT_TRUE(holder->m_Link.Bind(&asset));
    Holder copy(*holder);
    EXPECT_FALSE(copy.m_Link.Binded());
    Asset assetCopy(asset);
    // The copied asset must refer to itself, not to its source.
    EXPECT_EQ(assetCopy.GetObject(), &assetCopy);
    EXPECT_FALSE(assetCopy.Binded());
    copy = *holder;
    EXPECT_FALSE(copy.m_Link.Binded());
    delete holder;
    EXPECT_FALSE(asset.Binded());
}
