// The texts the game's code names, as its build lists them for the data check.
#include "BrGameTexts.h"
#include "BrLocKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

TEST(BrGameTexts, ListsEachTextTheCodeNamesOnceWithTheKindOfItsPlace)
{
    std::vector<BrGameTexts::Entry> const& all = BrGameTexts::All();
    ASSERT_GT(all.size(), 300u);
    for (size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_TRUE(BrLocKit::IsLocRef(all[i].id)) << all[i].id;
        if (i > 0)
        {
            EXPECT_LT(std::strcmp(all[i - 1].id, all[i].id), 0) << "sorted, each once: " << all[i].id;
        }
    }
    struct
    {
        char const* id;
        BrGameTexts::Kind kind;
    } const named[] = {
        {"LOC01561", BrGameTexts::Kind::HudLine}, // the HUD's stamina word
        {"LOC01209", BrGameTexts::Kind::Text},    // a menu button (Menu/)
        {"LOC01350", BrGameTexts::Kind::Text},    // a names header's (Common/BrNames.h)
        {"LOC01329", BrGameTexts::Kind::Text},    // a level's name (Localisation/BrLevelNames.h)
    };
    for (auto const& text : named)
    {
        SCOPED_TRACE(text.id);
        auto const found =
            std::find_if(all.begin(), all.end(),
                         [&](BrGameTexts::Entry const& e) { return std::strcmp(e.id, text.id) == 0; });
        ASSERT_NE(found, all.end());
        EXPECT_EQ(found->kind, text.kind);
    }
}
