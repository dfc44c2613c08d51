#include "BrLocKit.h"
#include "BrNoWorld.h"
#include "SceneEventsNotifications.h"
#include "BrTestApplication.h"
#include "BrWorld.h"
#include "NoxFont.h"

#include <gtest/gtest.h>

namespace
{
// Fonts that are never drawn with: the world only hands them on, so their addresses tell them apart.
class BrMarkedFontsApplication : public BrTestApplication
{
public:
    BrMarkedFontsApplication()
    {
        m_pBubbleFont = Mark(0);
        m_pScoreFont = Mark(1);
        m_pZedoVavidOvarFont = Mark(2);
        m_pLocKit = new BrLocKit(m_pFileManager);
    }
    // Not the application's to delete.
    ~BrMarkedFontsApplication() override { m_pBubbleFont = m_pScoreFont = m_pZedoVavidOvarFont = nullptr; }

private:
    NoxFont* Mark(int i) { return reinterpret_cast<NoxFont*>(&m_Marks[i]); }
    char m_Marks[3] = {};
};
} // namespace

// The HUD reaches the game's fonts, texts and record of the players in play through the world alone, so
// each must be the application's own and none another's.
TEST(BrApplicationWorld, HandsOnTheApplicationsFontsTextsAndPlayersInPlay)
{
    BrMarkedFontsApplication app;
    BrWorld const& world = app;
    EXPECT_EQ(world.BubbleFont(), app.GetBubbleFont());
    EXPECT_EQ(world.ScoreFont(), app.GetScoreFont());
    EXPECT_EQ(world.ZedoVavidOvarFont(), app.GetZedoVavidOvarFont());
    EXPECT_NE(world.ScoreFont(), world.ZedoVavidOvarFont());
    EXPECT_EQ(world.LocKit(), app.GetLocKit());
    EXPECT_EQ(world.PlayersInPlay(), &app.GetCharsInfos());
}

// An object is taken out of the world's objects only when it is one of them.
TEST(BrApplicationWorld, RemovesOnlyItsOwnObjects)
{
    BrTestApplication app;
    BrWorld& world = app;
    NoxGameAssetDesc desc;
    NoxGameAsset* holder = app.Create<NoxGameAsset>(desc);
    NoxGameAsset* held = app.Create<NoxGameAsset>(desc);
    NoxGameAsset* loose = app.Create<NoxGameAsset>(desc);
    world.AddObject(holder);
    holder->AddChild(held);
    world.AddObject(loose);
    ASSERT_EQ(world.CountObjects(), 2u);
    world.RemoveObject(held);
    EXPECT_EQ(held->GetParent(), holder);
    world.RemoveObject(loose);
    EXPECT_EQ(loose->GetParent(), nullptr);
    EXPECT_EQ(world.CountObjects(), 1u);
    EXPECT_EQ(world.ObjectAt(0), holder);
}

// Which of two of the world's objects comes first follows the world's child order as it is when asked:
// after the world is ordered again and after one of them leaves it, too.
TEST(BrApplicationWorld, TellsWhichOfTwoObjectsComesFirstInTheWorldsOrder)
{
    BrTestApplication app;
    BrWorld& world = app;
    NoxGameAssetDesc desc;
    NoxGameAsset* a = app.Create<NoxGameAsset>(desc);
    NoxGameAsset* b = app.Create<NoxGameAsset>(desc);
    NoxGameAsset* c = app.Create<NoxGameAsset>(desc);
    NoxGameAsset* outside = app.Create<NoxGameAsset>(desc);
    for (NoxGameAsset* object : {a, b, c})
        world.AddObject(object);
    EXPECT_TRUE(world.ComesBefore(a, c));
    EXPECT_FALSE(world.ComesBefore(c, a));
    EXPECT_FALSE(world.ComesBefore(a, a));
    EXPECT_EQ(world.FirstInChildOrder(std::vector<NoxGameAsset*>{c, b, a}), a);
    app.GetWorldRoot()->SetChildOrder({c, b, a});
    EXPECT_TRUE(world.ComesBefore(c, a));
    EXPECT_FALSE(world.ComesBefore(a, c));
    EXPECT_EQ(world.FirstInChildOrder(std::vector<NoxGameAsset*>{a, b}), b);
    world.RemoveObject(c);
    EXPECT_TRUE(world.ComesBefore(a, c)) << "one in the world comes before one that is not";
    EXPECT_FALSE(world.ComesBefore(c, outside));
    EXPECT_FALSE(world.ComesBefore(outside, c));
    EXPECT_TRUE(world.HoldsObject(a));
    EXPECT_FALSE(world.HoldsObject(c));
    EXPECT_FALSE(world.HoldsObject(nullptr));
}

// The application hears of its heroes' lives on its own hub, which it hands out as its world's: an
// application made after another starts with its own two listeners and no one else's, and an object
// outside a game has no hub to tell.
TEST(BrApplicationWorld, HearsOfItsHeroesLivesOnItsOwnHub)
{
    for (int made = 0; made < 2; ++made)
    {
        BrTestApplication app;
        CGlobalEvtListeners* events = static_cast<BrWorld&>(app).Events();
        ASSERT_NE(events, nullptr);
        EXPECT_EQ(events->GetListenerCount(GLOBAL_EVT_PLAYER_DIED), 1u);
        EXPECT_EQ(events->GetListenerCount(GLOBAL_EVT_PLAYER_REVIVED), 1u);
    }
    EXPECT_EQ(BrNoWorld::Get().Events(), nullptr);
}
