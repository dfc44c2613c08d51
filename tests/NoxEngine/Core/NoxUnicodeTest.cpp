/*
 * Checks a 16-bit text class whose size counts the terminator, so an empty text has size 1 and a
 * cleared one size 0. The tests cover conversion to and from bytes, UTF-8 and numbers, then
 * searching, cutting, appending and formatting, with the results for null, malformed and oversized
 * input pinned down. Many use tables of cases run through one loop. The later ones check
 * formatting with arguments that do not match the directives, and the switch between storage
 * inside the object and on the heap.
 */
#include "NoxUnicode.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
// Every unit of the text, the terminator included.
std::u16string AllUnits(NoxUnicode const& s)
{
    std::u16string out;
    for (unsigned int i = 0; i < s.GetSize(); ++i)
        out.push_back(*s[i]);
    return out;
}

// Adds the terminator that AllUnits reports, so expected values can be written as plain literals.
std::u16string Z(std::u16string text)
{
    return text + u'\0';
}
} // namespace

TEST(NoxUnicode, SizeCountsTheTerminator)
{
    NoxUnicode abc("abc");
    EXPECT_EQ(abc.GetSize(), 4u);
    EXPECT_EQ(abc.Length(), 3u);
    // A null source gives no units at all, while the default constructor below stores a lone
    // terminator.
    EXPECT_EQ(NoxUnicode(nullptr).GetSize(), 0u);
    EXPECT_EQ(NoxUnicode().GetSize(), 1u);
    NoxUnicode cleared("x");
    cleared.Clear();
    EXPECT_EQ(cleared.GetSize(), 0u);
    EXPECT_EQ(cleared.Length(), 0u);
    // Size 0 and a lone terminator are different contents, so a cleared text is not equal to an
    // empty one.
    EXPECT_FALSE(cleared == NoxUnicode(""));
    EXPECT_FALSE(cleared == "");
    EXPECT_TRUE(NoxUnicode("") == "");
    // The valid indexes are 0 to 3, the last being the terminator; past them the operator gives
    // null.
    EXPECT_EQ(abc[4], nullptr);
}

TEST(NoxUnicode, WidensSignedBytesAndNarrowsThemToQuestionMarks)
{
    NoxUnicode s("caf\xE9");
    // The byte 0xE9 is negative as a signed char, so widening extends its sign to 0xFFE9.
    // Comparing with a byte string widens the same way, which is why the next check holds.
    EXPECT_EQ(*s[3], char16_t(0xFFE9));
    EXPECT_TRUE(s == "caf\xE9");
    char buffer[16];
    unsigned int copied = 99;
    EXPECT_TRUE(s.ToCString(buffer, sizeof(buffer), &copied));
    EXPECT_STREQ(buffer, "caf?");
    EXPECT_EQ(copied, 5u);
    EXPECT_EQ(s.ToStdString(), "caf?");
    NoxUnicode l;
    l.SetFromUTF8("\xC5\x81", 2);
    EXPECT_EQ(*l[0], char16_t(0x0141));
    // Narrowing goes by the low byte: 0x0141 gives 0x41, 'A', whereas the 0xE9 of 0xFFE9 is
    // outside ASCII and became '?'.
    EXPECT_EQ(l.ToStdString(), "A");
}

TEST(NoxUnicode, ToCStringKeepsWhatFitsAndTerminates)
{
    NoxUnicode s("hello");
    char buffer[4] = {'x', 'x', 'x', 'x'};
    unsigned int copied = 0;
    // Cutting still counts as success: three characters and the terminator fill the 4 bytes, and
    // copied includes that terminator.
    EXPECT_TRUE(s.ToCString(buffer, sizeof(buffer), &copied));
    EXPECT_STREQ(buffer, "hel");
    EXPECT_EQ(copied, 4u);
    EXPECT_FALSE(s.ToCString(nullptr, 4, &copied));
    EXPECT_FALSE(s.ToCString(buffer, 0, nullptr));
}

TEST(NoxUnicode, NumbersAreWrittenInTheCLocale)
{
    // A decimal comma locale (where installed) must not change what the engine writes or reads.
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_TRUE(NoxUnicode(-12) == "-12");
    EXPECT_TRUE(NoxUnicode(1.5f) == "1.500000");
    NoxUnicode s;
    // The second argument is the number of decimals, and the last one is rounded.
    s.SetFromFloat(2.0f / 3.0f, 2);
    EXPECT_TRUE(s == "0.67");
    // Asking for 12 decimals gives 9, the most that are written.
    s.SetFromFloat(0.5f, 12);
    EXPECT_TRUE(s == "0.500000000");
    s = 7;
    EXPECT_TRUE(s == "7");
    s = -0.25f;
    EXPECT_TRUE(s == "-0.250000");
    EXPECT_FLOAT_EQ(NoxUnicode(" 3.5").CastToFloat(), 3.5f);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NoxUnicode, ReadsNumbersWithTheCRuntimeRules)
{
    struct Case
    {
        char const* text;
        int asInt;
        float asFloat;
    };
    // Reading skips leading blanks and stops at the first character that does not fit, giving 0
    // when no number was read. The integer reader stops at 'e' or '.', so "12e2x" is 12 as int and
    // 1200 as float, and it holds too large a value at the int maximum. Repeated signs differ:
    // "--5" is 0 as int, but 5 as float.
    Case const cases[] = {
        {"42abc", 42, 42.0f}, {"abc", 0, 0.0f},
        {" 3.5", 3, 3.5f},    {"-7", -7, -7.0f},
        {"+8", 8, 8.0f},      {"\t 12e2x", 12, 1200.0f},
        {"", 0, 0.0f},        {".5", 0, 0.5f},
        {"- 5", 0, 0.0f},     {"99999999999", 2147483647, 99999999999.0f},
        {"-1.5", -1, -1.5f},  {"--5", 0, 5.0f},
        {"+-5", 0, -5.0f},    {"1.2.3", 1, 1.2f},
        {"5.", 5, 5.0f},      {"0.1", 0, 0.1f},
        {"-0.35 ", 0, -0.35f}, {"123456.789", 123456, 123456.789f},
    };
    for (Case const& c : cases)
    {
        NoxUnicode s(c.text);
        EXPECT_EQ(s.CastToInt(), c.asInt) << c.text;
        // An exact comparison: the parsed value must be the same float as the compiler's literal.
        EXPECT_EQ(s.CastToFloat(), c.asFloat) << c.text;
        EXPECT_EQ(static_cast<int>(s), c.asInt) << c.text;
    }
    // The lower limit is written as a subtraction because 2147483648 does not fit in an int
    // literal.
    EXPECT_EQ(NoxUnicode("-99999999999").CastToInt(), -2147483647 - 1);
}

// The result is a count, not an ordering. Equal texts give their full size, terminator included:
// "abc" with itself gives 4, while against "abcd" the terminator meets 'd' and the count stops at
// 3.
TEST(NoxUnicode, CompareCountsLeadingEqualUnits)
{
    EXPECT_EQ(NoxUnicode("abc").Compare(NoxUnicode("abd")), 2u);
    EXPECT_EQ(NoxUnicode("abc").Compare(NoxUnicode("abcd")), 3u);
    EXPECT_EQ(NoxUnicode("").Compare(NoxUnicode("x")), 0u);
    EXPECT_EQ(NoxUnicode("abc").Compare(NoxUnicode("abc")), 4u);
    EXPECT_TRUE(NoxUnicode("abc") != NoxUnicode("abC"));
}

TEST(NoxUnicode, SearchScansFromTheStart)
{
    NoxUnicode s("FratBoy1");
    struct Case
    {
        char const* pattern;
        unsigned int start;
        bool found;
        unsigned int index;
    };
    // The start position does not skip anything: "Frat" is found at 0 with a start of 1. It only
    // has to lie inside the text, so 9, the size with its terminator, fails. A failed search sets
    // the index to 0xFFFFFFFF.
    Case const cases[] = {
        {"Boy", 1, true, 4},
        {"Frat", 1, true, 0},
        {"Boy", 9, false, 0xFFFFFFFFu},
        {"y1", 0, true, 6},
        {"FratBoy1x", 0, false, 0xFFFFFFFFu},
        {"", 0, false, 0xFFFFFFFFu},
        {"boy", 0, false, 0xFFFFFFFFu},
    };
    for (Case const& c : cases)
    {
        // Set to a value no case expects, to show that the call writes the index on failure too.
        unsigned int index = 123;
        EXPECT_EQ(s.Search(c.pattern, index, c.start), c.found) << c.pattern;
        EXPECT_EQ(index, c.index) << c.pattern;
        index = 123;
        EXPECT_EQ(s.Search(NoxUnicode(c.pattern), index, c.start), c.found) << c.pattern;
        EXPECT_EQ(index, c.index) << c.pattern;
    }
    unsigned int index = 0;
    EXPECT_FALSE(s.Search(static_cast<char const*>(nullptr), index, 0));
    // A pattern longer than the text must fail without reading past its end.
    EXPECT_FALSE(NoxUnicode("ab").Search("abcdef", index, 0));
}

TEST(NoxUnicode, SubUnicodeAndTrunk)
{
    NoxUnicode hello("hello");
    NoxUnicode out;
    EXPECT_TRUE(hello.SubUnicode(out, 1, 2));
    EXPECT_TRUE(out == "el");
    // Position 5 is the terminator: it is copied as a unit and another is added, giving two zeros.
    // Position 6 equals the size and is refused.
    EXPECT_TRUE(hello.SubUnicode(out, 5, 1));
    EXPECT_EQ(AllUnits(out), std::u16string(2, u'\0'));
    EXPECT_FALSE(hello.SubUnicode(out, 6, 1));
    EXPECT_FALSE(hello.SubUnicode(out, 0, 0));
    // The count is held to what remains, here 'l', 'o' and the terminator, and the result gets its
    // own terminator after them.
    EXPECT_TRUE(hello.SubUnicode(out, 3, 0xFFFFFFFFu));
    EXPECT_EQ(AllUnits(out), Z(u"lo") + u'\0');
    NoxUnicode self("abcdef");
    // Source and destination are the same object, so the units must survive being written over.
    EXPECT_TRUE(self.SubUnicode(self, 2, 3));
    EXPECT_TRUE(self == "cde");
    // The argument is a size with its terminator, so 3 leaves two characters. A larger size than
    // the current one changes nothing.
    hello.Trunk(3);
    EXPECT_TRUE(hello == "he");
    hello.Trunk(10);
    EXPECT_TRUE(hello == "he");
    hello.Trunk(0);
    EXPECT_EQ(hello.GetSize(), 0u);
}

TEST(NoxUnicode, Concatenation)
{
    NoxUnicode ab("ab");
    ab += "";
    EXPECT_TRUE(ab == "ab");
    ab += NoxUnicode(nullptr);
    EXPECT_TRUE(ab == "ab");
    NoxUnicode abcd = ab + NoxUnicode("cd");
    EXPECT_TRUE(abcd == "abcd");
    // Only one terminator remains: that of the left text is overwritten by the appended units.
    EXPECT_EQ(abcd.GetSize(), 5u);
    EXPECT_TRUE(ab + "x" == "abx");
    NoxUnicode empty(nullptr);
    empty += "q";
    EXPECT_TRUE(empty == "q");
    ab += ab;
    EXPECT_TRUE(ab == "abab");
    // Long enough to move the storage while appending to itself.
    NoxUnicode longText(std::string(40, 'z').c_str());
    longText += longText;
    EXPECT_TRUE(longText == std::string(80, 'z').c_str());
    // 80 characters and a terminator need 81 units, rounded up to the next multiple of 32.
    EXPECT_EQ(longText.GetCapacity(), 96u);
}

TEST(NoxUnicode, CopiesEnsureTheTerminator)
{
    NoxUnicode raw("abc");
    raw.SetSize(3); // drop the terminator
    NoxUnicode copy(raw);
    EXPECT_EQ(AllUnits(copy), Z(u"abc"));
    NoxUnicode assigned;
    assigned = raw;
    EXPECT_EQ(AllUnits(assigned), Z(u"abc"));
    raw.AppendNullCharIfMissing();
    EXPECT_EQ(AllUnits(raw), Z(u"abc"));
    NoxUnicode keep("keep");
    // Assigning null leaves the text as it was, unlike constructing from null.
    keep = static_cast<char const*>(nullptr);
    EXPECT_TRUE(keep == "keep");
    unsigned int bytes = 0;
    EXPECT_NE(keep.GetDatas(bytes), nullptr);
    // Bytes, not units: four letters and the terminator at two bytes each.
    EXPECT_EQ(bytes, 10u);
}

TEST(NoxUnicode, DecodesUTF8)
{
    struct Case
    {
        std::string bytes;
        bool ok;
        std::u16string units;
    };
    // Malformed bytes are dropped and make the call return false, but the readable rest is kept:
    // "a\x80z" gives "az". A leading UTF-8 mark is skipped. Its literal is split because 'A' is a
    // hex digit and would otherwise join the escape before it.
    Case const cases[] = {
        {"\xC3\xA9", true, Z(u"\u00E9")},
        {"\xEF\xBB\xBF"
         "A",
         true, Z(u"A")},
        {"A\xC3", false, Z(u"A")},
        {"\xE2\x82\xAC", true, Z(u"\u20AC")},
        {"\xD0\x96", true, Z(u"\u0416")},
        {"a\x80z", false, Z(u"az")},
        {"\xC3(z", false, Z(u"(z")},
        {"\xFFz", false, Z(u"z")},
    };
    for (Case const& c : cases)
    {
        NoxUnicode s;
        EXPECT_EQ(s.SetFromUTF8(c.bytes.data(), static_cast<unsigned int>(c.bytes.size())), c.ok) << c.bytes;
        EXPECT_EQ(AllUnits(s), c.units) << c.bytes;
    }
    NoxUnicode s("keep");
    // A UTF-16 mark, a null pointer or a zero length is refused outright and the old text stays,
    // unlike malformed bytes in the table above.
    EXPECT_FALSE(s.SetFromUTF8("\xFF\xFE\x41\x00", 4));
    EXPECT_FALSE(s.SetFromUTF8("\xFE\xFF\x00\x41", 4));
    EXPECT_FALSE(s.SetFromUTF8(nullptr, 4));
    EXPECT_FALSE(s.SetFromUTF8("x", 0));
    EXPECT_TRUE(s == "keep");
}

TEST(NoxUnicode, UTF8RoundTrip)
{
    NoxUnicode s;
    std::string text = "Caf\xC3\xA9 \xE2\x82\xAC <&>";
    ASSERT_TRUE(s.SetFromUTF8(text.data(), static_cast<unsigned int>(text.size())));
    EXPECT_EQ(s.ToUTF8(), text);
}

TEST(NoxUnicode, UTF8HelpersAndByteOrderMarks)
{
    EXPECT_EQ(UTF8_GetCodeLen('A'), 1);
    EXPECT_EQ(UTF8_GetCodeLen('\xC3'), 2);
    EXPECT_EQ(UTF8_GetCodeLen('\xE2'), 3);
    EXPECT_EQ(UTF8_GetCodeLen('\xF0'), 4);
    EXPECT_EQ(UTF8_GetCodeLen('\x80'), -1);
    unsigned char const euro[] = {0xE2, 0x82, 0xAC, 0};
    // The payload bits of the three bytes are 2, 0x02 and 0x2C: 0x2000 + 0x80 + 0x2C = 0x20AC.
    EXPECT_EQ(UTF8_Decode(euro), 0x20ACu);
    // The terminator stands where the third byte should be, so decoding must stop there.
    unsigned char const cut[] = {0xE2, 0x82, 0};
    EXPECT_EQ(UTF8_Decode(cut), NOX_UTF8_INVALID);
    EXPECT_EQ(UTF8_Decode(nullptr), NOX_UTF8_INVALID);
    EXPECT_EQ(UTF8_DecodeBounded(euro, 2), NOX_UTF8_INVALID);

    struct Case
    {
        std::string bytes;
        unsigned int value;
        unsigned int length;
    };
    // The value is the mark's bytes read in order as one number, so 00 00 FE FF and FE FF both
    // give 0xFEFF and only the length tells them apart. Without a mark, the length is that of the
    // first byte's UTF-8 code, and the -1 for a stray continuation byte shows as 0xFFFFFFFF.
    // Explicit string lengths keep the embedded zeros.
    Case const cases[] = {
        {std::string("\xEF\xBB\xBF", 3), 0xEFBBBF, 3},
        {std::string("\xFF\xFE\0\0", 4), 0xFFFE0000u, 4},
        {std::string("\0\0\xFE\xFF", 4), 0xFEFF, 4},
        {std::string("\xFE\xFF", 2), 0xFEFF, 2},
        {std::string("\xFF\xFEx", 3), 0xFFFE, 2},
        {std::string("\xC3\xA9", 2), NOX_UTF8_INVALID, 2},
        {std::string("\x80", 1), NOX_UTF8_INVALID, 0xFFFFFFFFu},
    };
    for (Case const& c : cases)
    {
        unsigned int length = 0;
        auto bytes = reinterpret_cast<unsigned char const*>(c.bytes.data());
        EXPECT_EQ(GetBOM(bytes, static_cast<unsigned int>(c.bytes.size()), length), c.value);
        EXPECT_EQ(length, c.length);
    }
    unsigned int length = 0;
    unsigned char const shortMark[] = {0xFF, 0xFE};
    // Only two bytes exist, so the four-byte mark that starts the same way must not be probed.
    EXPECT_EQ(GetBOM(shortMark, 2, length), 0xFFFEu);
}

TEST(NoxUnicode, WNPrintfFormatsAndCuts)
{
    NoxUnicode s;
    EXPECT_EQ(s.WNPrintf(32, "Wave %d", 3), &s);
    EXPECT_TRUE(s == "Wave 3");
    // The limit counts characters without the terminator: 4 leaves "Wave" and a size of 5. A limit
    // of 0 gives null instead of the object.
    s.WNPrintf(4, "Wave %d", 3);
    EXPECT_TRUE(s == "Wave");
    EXPECT_EQ(s.GetSize(), 5u);
    EXPECT_EQ(s.WNPrintf(0, "Wave %d", 3), nullptr);

    struct Case
    {
        std::string expected;
        NoxUnicode text;
    };
    NoxUnicode name("Bob");
    // WNPrintf returns a pointer to the temporary it was called on; [0] dereferences it and the
    // text is copied into the case before that temporary dies. The sign counts towards the width,
    // so "%05d" of -42 is "-0042", and a floating value given to %d is cut to 2.
    Case const cases[] = {
        {"[  42]", NoxUnicode().WNPrintf(64, "[%4d]", 42)[0]},
        {"[42  ]", NoxUnicode().WNPrintf(64, "[%-4d]", 42)[0]},
        {"[-0042]", NoxUnicode().WNPrintf(64, "[%05d]", -42)[0]},
        {"[+7]", NoxUnicode().WNPrintf(64, "[%+d]", 7)[0]},
        {"4294967295", NoxUnicode().WNPrintf(64, "%u", -1)[0]},
        {"ff FF", NoxUnicode().WNPrintf(64, "%x %X", 255, 255u)[0]},
        {"3.14 0.500000", NoxUnicode().WNPrintf(64, "%.2f %f", 3.14159, 0.5f)[0]},
        {"[  1.5]", NoxUnicode().WNPrintf(64, "[%5.1f]", 1.5)[0]},
        {"Bob has 3 lives", NoxUnicode().WNPrintf(64, "%s has %ld lives", name, 3L)[0]},
        {"[ ab]|cd", NoxUnicode().WNPrintf(64, "[%3s]|%.2s", "ab", "cdef")[0]},
        {"100%", NoxUnicode().WNPrintf(64, "%d%%", 100)[0]},
        {"x", NoxUnicode().WNPrintf(64, "%c", 'x')[0]},
        {"-5 2", NoxUnicode().WNPrintf(64, "%i %d", -5, 2.9)[0]},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.text.ToStdString(), c.expected);
}

TEST(NoxUnicode, WNPrintfNeverReadsValuesThatWereNotGiven)
{
    // Format texts come from language files: extra, unknown or mismatched directives are shown, not read.
    struct Case
    {
        char const* format;
        std::string expected;
    };
    // Only the integer 3 is passed. An unknown directive such as %p is printed as it stands and
    // uses up no argument, so the %x after it still gets the 3. The huge width is held to 4096:
    // 4095 blanks and the digit.
    Case const cases[] = {
        {"%s %s %s %n", "3 %s %s %n"},
        {"%d", "3"},
        {"%p %x", "%p 3"},
        {"end %", "end %"},
        {"%99999999999d|", std::string(4096 - 1, ' ') + "3|"},
    };
    for (Case const& c : cases)
    {
        NoxUnicode s;
        ASSERT_NE(s.WNPrintf(5000, c.format, 3), nullptr);
        EXPECT_EQ(s.ToStdString(), c.expected) << c.format;
    }
    NoxUnicode s;
    // The argument's own type decides when it does not match: text is printed as text even for %d,
    // and a float given to %s gets six decimals.
    s.WNPrintf(64, "%d and %f", "text", "more");
    EXPECT_EQ(s.ToStdString(), "text and more");
    s.WNPrintf(64, "%s", 2.5f);
    EXPECT_EQ(s.ToStdString(), "2.500000");
    s.WNPrintf(64, "%s", static_cast<char const*>(nullptr));
    EXPECT_EQ(s.ToStdString(), "(null)");
}

TEST(NoxUnicode, WNPrintfKeepsUnitsBeyondEightBits)
{
    NoxUnicode format;
    std::string utf8 = "\xE2\x82\xAC%d \xC3\xA9";
    format.SetFromUTF8(utf8.data(), static_cast<unsigned int>(utf8.size()));
    NoxUnicode s;
    s.WNPrintf(32, format, 12);
    EXPECT_EQ(s.ToUTF8(), "\xE2\x82\xAC"
                          "12 \xC3\xA9");
    NoxUnicode withNul;
    withNul.WNPrintf(32, "ab", 0);
    // Drops the terminator, and the next call puts one back.
    withNul.SetSize(2);
    withNul.AppendNullCharIfMissing();
    NoxUnicode out;
    out.WNPrintf(32, format, withNul);
    // The terminator of an inserted text must not be copied into the middle of the result.
    EXPECT_EQ(out.ToUTF8(), "\xE2\x82\xAC"
                            "ab \xC3\xA9");
}

TEST(NoxUnicode, TextsFitInValueArrays)
{
    NoxUnicode a("one");
    NoxUnicode moved(std::move(a));
    EXPECT_TRUE(moved == "one");
    NoxUnicode b;
    b = std::move(moved);
    EXPECT_TRUE(b == "one");
}

// Short texts live inside the object and long ones on the heap: every way of copying, moving and
// resizing must keep the units whichever side of the boundary a text starts and ends on.
TEST(NoxUnicode, TextsKeepTheirUnitsAcrossTheShortAndLongForms)
{
    unsigned int const inlineUnits = NoxUnicode::kInlineUnits;
    // These lengths lie on both sides of the boundary: with the terminator, inlineUnits - 1
    // characters just fill the object, and one more needs the heap.
    for (unsigned int length : {0u, 1u, inlineUnits - 2, inlineUnits - 1, inlineUnits, inlineUnits + 1, 70u})
    {
        SCOPED_TRACE(length);
        std::string const text(length, 'k');
        NoxUnicode const original(text.c_str());
        NoxUnicode copy(original);
        EXPECT_TRUE(copy == text.c_str());
        NoxUnicode moved(std::move(copy));
        EXPECT_TRUE(moved == text.c_str());
        // Reading a moved-from text is intended here: it must be left with size 0.
        EXPECT_EQ(copy.GetSize(), 0u);
        // The target already holds a long text, so the move assignment has to replace heap
        // storage.
        NoxUnicode assigned("previous text long enough to sit on the heap for a while");
        assigned = std::move(moved);
        EXPECT_TRUE(assigned == text.c_str());
        EXPECT_EQ(moved.GetSize(), 0u);
        // Growing past the boundary and shrinking back below it.
        NoxUnicode grown(original);
        grown += std::string(40, 'g').c_str();
        EXPECT_TRUE(grown == (text + std::string(40, 'g')).c_str());
        EXPECT_EQ(grown.GetCapacity() % 32, 0u);
        grown.Trunk(length + 1);
        EXPECT_TRUE(grown == text.c_str());
        // Shrinking picks the storage again by size: 70 characters need 71 units, so 96 on the
        // heap, while a text that fits returns inside the object.
        EXPECT_EQ(grown.GetCapacity(), length + 1 <= inlineUnits ? inlineUnits : (length + 1 + 31) / 32 * 32);
        NoxUnicode self(original);
        self += self;
        EXPECT_TRUE(self == (text + text).c_str());
    }
}

TEST(NoxUnicode, PrintsAsUTF8InTestMessages)
{
    NoxUnicode s;
    s.SetFromUTF8("caf\xC3\xA9", 5);
    EXPECT_EQ(testing::PrintToString(s), "\"caf\xC3\xA9\"");
    EXPECT_EQ(s, s);
}
