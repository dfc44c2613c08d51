/*
 * Checks how a list of display modes is filtered and ordered, on made-up lists that need no
 * screen. Modes turns pairs of width and height into the input, and Sizes turns the result back
 * into pairs, which can be compared and printed as a whole.
 */
#include "NoxDisplayModes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
std::vector<NoxDisplayModes::Mode> Modes(std::vector<std::pair<unsigned int, unsigned int>> const& sizes)
{
    std::vector<NoxDisplayModes::Mode> modes;
    for (auto const& size : sizes)
    {
        NoxDisplayModes::Mode mode;
        mode.width = size.first;
        mode.height = size.second;
        modes.push_back(mode);
    }
    return modes;
}

std::vector<std::pair<unsigned int, unsigned int>> Sizes(std::vector<NoxDisplayModes::Mode> const& modes)
{
    std::vector<std::pair<unsigned int, unsigned int>> sizes;
    for (auto const& mode : modes)
        sizes.emplace_back(mode.width, mode.height);
    return sizes;
}
} // namespace

TEST(NoxDisplayModes, ArrangeDropsPortraitAndEmptyModesAndPutsTheLargestFirst)
{
    // 1080 x 1920 is dropped as taller than wide and 0 x 600 for its zero width, while the square
    // 768 x 768 stays. Of the modes with equal width, the taller 1280 x 1024 comes first.
    auto arranged = NoxDisplayModes::Arrange(
        Modes({{1024, 768}, {1080, 1920}, {1920, 1080}, {0, 600}, {1280, 1024}, {1280, 720}, {768, 768}}));
    std::vector<std::pair<unsigned int, unsigned int>> expected = {
        {1920, 1080}, {1280, 1024}, {1280, 720}, {1024, 768}, {768, 768}};
    EXPECT_EQ(Sizes(arranged), expected);
}

TEST(NoxDisplayModes, ArrangeKeepsRepeatedModes)
{
    auto arranged = NoxDisplayModes::Arrange(Modes({{800, 600}, {1024, 768}, {800, 600}}));
    std::vector<std::pair<unsigned int, unsigned int>> expected = {{1024, 768}, {800, 600}, {800, 600}};
    EXPECT_EQ(Sizes(arranged), expected);
}
