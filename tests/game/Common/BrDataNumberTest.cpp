/*
 * Checks that a number range reads text and judges values by the same rule: finite, within its
 * bounds, and whole where the range asks for it. One table feeds texts to Read; the other asks
 * Holds about a value, then writes that value as plain text and expects Read to agree. The wording
 * of the range's messages is checked last.
 */
#include "BrDataNumber.h"
#include "BrDataRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
NoxUnicode Text(const char* utf8)
{
    // The size is the count of UTF-8 bytes, not of characters: the accented letter in the table
    // below is one character but two bytes.
    NoxUnicode text;
    text.SetFromUTF8(utf8, static_cast<unsigned int>(std::string(utf8).size()));
    return text;
}
} // namespace

TEST(BrDataRange, ReadsAWholeTextAsANumberWithinItsRange)
{
    // Seventy zeros and a 9 make 71 characters that still read as 9, so a long text must not be
    // cut short or refused for its length.
    const std::string padded = std::string(70, '0') + "9";
    const struct
    {
        const char* text;
        double min, max;
        // Asks for a whole value, not for digits alone: "1e3" is accepted as 1000, while "1.5" is
        // refused here and read when this is false.
        bool whole;
        bool read;
        double value;
    } cases[] = {
        {"12", 0, 100, true, true, 12},
        {" 7\n", 0, 100, true, true, 7},
        {"+3", 0, 100, true, true, 3},
        {"0042", 0, 100, true, true, 42},
        {"-2", -5, 5, true, true, -2},
        {"1.5", 0, 5, false, true, 1.5},
        {"-1.5", -5, 5, false, true, -1.5},
        {"0.1", 0, 5, false, true, 0.1},
        {"-0.35", -5, 5, false, true, -0.35},
        {"123.456789", 0, 1000, false, true, 123.456789},
        {"0.30000000000000004", 0, 1, false, true, 0.30000000000000004},
        {"5.", 0, 10, false, true, 5},
        {".5", 0, 10, false, true, 0.5},
        {"1e3", 0, 5000, true, true, 1000},
        {"123456789012345", 0, 1e15, true, true, 123456789012345.0},
        {"1234567890123456789", 0, 1e19, true, true, 1234567890123456789.0},
        {padded.c_str(), 0, 10, true, true, 9},
        {"1.5", 0, 5, true, false, 0},
        {"101", 0, 100, true, false, 0},
        {"", 0, 100, true, false, 0},
        {"  ", 0, 100, true, false, 0},
        {"+-3", -5, 5, true, false, 0},
        {"12a", 0, 100, true, false, 0},
        {"1 2", 0, 100, true, false, 0},
        {"0x10", 0, 100, true, false, 0},
        {"1.2.3", 0, 100, false, false, 0},
        {"-", -5, 5, false, false, 0},
        {"-.", -5, 5, false, false, 0},
        {".", 0, 5, false, false, 0},
        {"--1", -5, 5, false, false, 0},
        {"nan", 0, 100, false, false, 0},
        {"inf", 0, 1e300, false, false, 0},
        {"\xc3\xa9", 0, 100, true, false, 0},
        {"1e309", 0, 1e300, false, false, 0},
        {"1e", 0, 100, false, false, 0},
        {"2147483647", 0, 2147483647.0, true, true, 2147483647.0},
        {"2147483648", 0, 2147483647.0, true, false, 0},
    };
    for (const auto& c : cases)
    {
        // No case expects -1, so finding it afterwards shows that a refused text left the caller's
        // value untouched.
        double value = -1.0;
        EXPECT_EQ(BrDataRange(c.min, c.max, c.whole).Read(Text(c.text), value), c.read)
            << "'" << c.text << "'";
        EXPECT_EQ(value, c.read ? c.value : -1.0) << "'" << c.text << "'";
    }
}

// The rule's one test, which a reader's text and an editor's value both meet: finite, within, and whole when
// the range asks for it. A value is held exactly when its plain text is read.
TEST(BrDataRange, HoldsAFiniteValueWithinItsBoundsWholeWhenAsked)
{
    // The upper bound is the largest 32-bit signed integer and belongs to the range: 2147483647 is
    // held, 2147483648 is not.
    BrDataRange const whole(0, 2147483647.0, true);
    BrDataRange const any(-1.0e6, 1.0e6, false);
    const struct
    {
        BrDataRange const* range;
        double value;
        bool holds;
    } cases[] = {
        {&whole, 0, true},
        {&whole, 2147483647.0, true},
        {&whole, 2147483648.0, false},
        {&whole, 1.5, false},
        {&whole, 0.999999, false},
        {&whole, -1, false},
        {&whole, std::nan(""), false},
        {&any, 1.5, true},
        {&any, -1.0e6, true},
        {&any, 1.0e6 + 0.5, false},
        {&any, HUGE_VAL, false},
        {&any, -HUGE_VAL, false},
        {&any, std::nan(""), false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.range->Holds(c.value), c.holds) << c.value;
        double read = -7.0;
        // NaN and the infinities go through text as well, and whatever Plain writes for them must
        // be refused by Read.
        EXPECT_EQ(c.range->Read(Text(BrDataNumber::Plain(c.value).c_str()), read), c.holds) << c.value;
    }
    EXPECT_EQ(whole.Describe(), "a whole number from 0 to 2147483647");
    EXPECT_EQ(any.Demand("the 'Depth' of the scene file"),
              "the 'Depth' of the scene file must be a number from -1000000 to 1000000");
}
