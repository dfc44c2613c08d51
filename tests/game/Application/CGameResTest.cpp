/*
 * Checks how a list of display modes is built and searched. SetFromDisplay takes the desktop
 * resolution, which becomes the current one, and the display's modes, which are filtered and
 * capped before they can be read by index. The search takes a wished resolution and gives back a
 * mode together with its index, choosing the smallest shortfall in width plus height among the
 * modes that fit.
 */
#include "CGameRes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<screen_res_struct> Listed(CGameRes const& res)
{
    std::vector<screen_res_struct> listed;
    // The loop stays below the count because GetAvailableScrRes gives null at the count, and its
    // result is dereferenced here.
    for (unsigned int i = 0; i < res.GetAvailableScrResCount(); ++i)
        listed.push_back(*res.GetAvailableScrRes(i));
    return listed;
}

bool operator==(screen_res_struct const& a, screen_res_struct const& b)
{
    return a.width == b.width && a.height == b.height;
}

CGameRes ThreeModes()
{
    CGameRes res;
    res.SetFromDisplay({1920, 1080}, {{1024, 768}, {1280, 1024}, {1920, 1080}});
    return res;
}
} // namespace

TEST(CGameRes, StartsWithoutModesAt800By600)
{
    CGameRes res;
    EXPECT_EQ(res.GetAvailableScrResCount(), 0u);
    EXPECT_EQ(res.GetAvailableScrRes(0), nullptr);
    EXPECT_TRUE(res.GetCurrentScrRes() == (screen_res_struct{800, 600}));
}

TEST(CGameRes, DisplayModesAreListedInOrderWithTheDesktopCurrent)
{
    CGameRes res = ThreeModes();
    std::vector<screen_res_struct> expected = {{1024, 768}, {1280, 1024}, {1920, 1080}};
    ASSERT_EQ(Listed(res).size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Listed(res)[i] == expected[i]) << i;
    EXPECT_TRUE(res.GetCurrentScrRes() == (screen_res_struct{1920, 1080}));
    EXPECT_EQ(res.GetAvailableScrRes(3), nullptr);
}

TEST(CGameRes, OnlyAnImmediateRepeatIsSkippedAndAZeroSizeEndsTheList)
{
    CGameRes res;
    // The second 800x600 repeats its predecessor and is dropped, the third follows 1024x768 and
    // stays, and 1280x720 stands behind the 0x0 entry, so it is not listed.
    res.SetFromDisplay({1920, 1080}, {{800, 600}, {800, 600}, {1024, 768}, {800, 600}, {0, 0}, {1280, 720}});
    std::vector<screen_res_struct> expected = {{800, 600}, {1024, 768}, {800, 600}};
    ASSERT_EQ(Listed(res).size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Listed(res)[i] == expected[i]) << i;
}

TEST(CGameRes, AtMost32ModesAreKeptInTheirOrder)
{
    std::vector<screen_res_struct> modes;
    // Widths run from 2000 down to 1961, so no mode repeats and only the limit shortens the list.
    for (uint32_t i = 0; i < 40; ++i)
        modes.push_back({2000 - i, 1000});
    CGameRes res;
    res.SetFromDisplay({2000, 1000}, modes);
    ASSERT_EQ(res.GetAvailableScrResCount(), CGameRes::MAX_RES);
    EXPECT_EQ(res.GetAvailableScrRes(31)->width, 2000u - 31u);
}

TEST(CGameRes, ClosestInferiorResolution)
{
    struct Case
    {
        screen_res_struct wished;
        screen_res_struct expected;
        unsigned int index;
    };
    // For 4000x3000 all three modes fit: 1920x1080 falls short by 2080 + 1920 = 4000, 1280x1024 by
    // 2720 + 1976 = 4696.
    Case const cases[] = {
        {{1920, 1080}, {1920, 1080}, 2}, // equal
        {{1600, 1200}, {1280, 1024}, 1}, // shortfall 496 beats 1008
        {{1280, 720}, {1024, 768}, 0},   // nothing fits in both dimensions: the first mode
        {{4000, 3000}, {1920, 1080}, 2},
    };
    CGameRes res = ThreeModes();
    for (Case const& c : cases)
    {
        unsigned int index = 99;
        screen_res_struct got = res.GetClosestAvailableInferiorRes(c.wished, index);
        EXPECT_TRUE(got == c.expected) << c.wished.width << "x" << c.wished.height;
        EXPECT_EQ(index, c.index) << c.wished.width << "x" << c.wished.height;
    }
}

TEST(CGameRes, EqualShortfallsKeepTheEarlierMode)
{
    CGameRes res;
    res.SetFromDisplay({1000, 1000}, {{900, 800}, {800, 900}});
    unsigned int index = 99;
    // Both modes fall short by 300 (100 + 200 and 200 + 100), so a tie must not replace the mode
    // found first.
    screen_res_struct got = res.GetClosestAvailableInferiorRes({1000, 1000}, index);
    EXPECT_TRUE(got == (screen_res_struct{900, 800}));
    EXPECT_EQ(index, 0u);
}

TEST(CGameRes, WithoutModesTheWishedResolutionStands)
{
    CGameRes res;
    unsigned int index = 99;
    screen_res_struct got = res.GetClosestAvailableInferiorRes({1366, 768}, index);
    EXPECT_TRUE(got == (screen_res_struct{1366, 768}));
    // Index 0 comes back though there is no mode, so looking it up with GetAvailableScrRes would
    // give null.
    EXPECT_EQ(index, 0u);
}
