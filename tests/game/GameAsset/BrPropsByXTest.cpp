#include "BrPropsByX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
float const kInf = std::numeric_limits<float>::infinity();
float const kNaN = std::numeric_limits<float>::quiet_NaN();

struct Span
{
    float left, right;
};

BrPropsByX Row(std::vector<Span> const& spans)
{
    BrPropsByX row;
    for (size_t i = 0; i < spans.size(); ++i)
    {
        BrPropsByX::Prop prop;
        prop.slot = static_cast<uint32_t>(i);
        prop.pictureLeft = spans[i].left;
        prop.pictureRight = spans[i].right;
        row.Add(prop);
    }
    row.Sort();
    return row;
}

// The slots of the props over (left, right), sorted.
std::vector<uint32_t> Over(BrPropsByX const& row, float left, float right)
{
    std::vector<uint32_t> slots;
    row.Over(left, right, [&slots](BrPropsByX::Prop const& prop) { slots.push_back(prop.slot); });
    std::sort(slots.begin(), slots.end());
    return slots;
}

// What a walk of every prop finds: those whose picture overlaps the range.
std::vector<uint32_t> EveryPropOver(std::vector<Span> const& spans, float left, float right)
{
    std::vector<uint32_t> slots;
    for (size_t i = 0; i < spans.size(); ++i)
        if (spans[i].right > left && spans[i].left < right)
            slots.push_back(static_cast<uint32_t>(i));
    return slots;
}
} // namespace

// The props found over a character's picture are those a walk of every prop finds: a wide prop early in the
// row, props that only touch the range, props out of order, an empty range.
TEST(BrPropsByXTest, FindsThePropsAWalkOfEveryPropFinds)
{
    std::vector<Span> const spans = {{300.0f, 400.0f}, {-2000.0f, 2000.0f}, {0.0f, 100.0f},
                                     {100.0f, 200.0f}, {-50.0f, 10.0f},     {150.0f, 160.0f},
                                     {90.0f, 110.0f},  {-kInf, -1000.0f},   {500.0f, kInf}};
    BrPropsByX const row = Row(spans);
    struct Case
    {
        float left, right;
    };
    Case const cases[] = {{-10.0f, 5.0f},       {100.0f, 150.0f},   {200.0f, 300.0f}, {95.0f, 105.0f},
                          {-3000.0f, -2500.0f}, {2500.0f, 3000.0f}, {10.0f, 10.0f},   {400.0f, 500.0f},
                          {-kInf, kInf},        {155.0f, 155.5f}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "(" << c.left << ", " << c.right << ")");
        EXPECT_EQ(Over(row, c.left, c.right), EveryPropOver(spans, c.left, c.right));
    }
}

// Broken numbers overlap nothing: a prop whose picture's edge is not a number is never found, and a range
// that is not a number finds nothing.
TEST(BrPropsByXTest, NumbersThatAreNoNumbersOverlapNothing)
{
    BrPropsByX const row = Row({{kNaN, 100.0f}, {0.0f, kNaN}, {0.0f, 100.0f}});
    EXPECT_EQ(Over(row, -10.0f, 10.0f), std::vector<uint32_t>{2});
    EXPECT_TRUE(Over(row, kNaN, 10.0f).empty());
    EXPECT_TRUE(Over(row, -10.0f, kNaN).empty());
}
