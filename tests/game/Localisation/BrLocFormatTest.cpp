/*
 * Runs BrLocFormat::FormatNumber over texts that it should fill or refuse, checking both its
 * answer and the text it leaves in the output.
 */
#include "BrLocFormat.h"

#include <gtest/gtest.h>

namespace
{
struct FormatCase
{
    char const* text;
    // The limit counts one place beyond the visible characters: with 8, "Level 7 complete" is cut
    // to the seven of "Level 7".
    unsigned int maximum;
    bool accepted;
    char const* expected;
};

// The language files' own conversions are filled; anything a printf would read data for is refused.
TEST(BrLocFormatTest, FillsOnlyTheNumberConversionsOfTheLanguageFiles)
{
    FormatCase const cases[] = {
        {"Level %d", 32, true, "Level 7"},
        {"Livello %i completato", 32, true, "Livello 7 completato"},
        {"Niveau %u", 32, true, "Niveau 7"},
        {"100%% at level %d", 32, true, "100% at level 7"},
        {"No number", 32, true, "No number"},
        {"Level %d complete", 8, true, "Level 7"},
        {"Level %s", 32, false, ""},
        {"Level %n", 32, false, ""},
        {"Level %x", 32, false, ""},
        {"%d and %d", 32, false, ""},
        {"Level %5d", 32, false, ""},
        {"Level %", 32, false, ""},
    };
    for (FormatCase const& c : cases)
    {
        // Starting with a text in it shows that a refusal empties the output instead of leaving
        // the old content.
        NoxUnicode out("previous");
        EXPECT_EQ(BrLocFormat::FormatNumber(NoxUnicode(c.text), 7, c.maximum, out), c.accepted) << c.text;
        EXPECT_EQ(out.ToUTF8(), c.expected) << c.text;
    }
}

TEST(BrLocFormatTest, KeepsTheTextsAccentedLetters)
{
    NoxUnicode text;
    std::string const utf8 = "Niveau %d terminé";
    // The size is in bytes: the accented letter takes two, so 17 letters make 18.
    text.SetFromUTF8(utf8.c_str(), static_cast<unsigned int>(utf8.size()));
    NoxUnicode out;
    ASSERT_TRUE(BrLocFormat::FormatNumber(text, 3, 32, out));
    EXPECT_EQ(out.ToUTF8(), "Niveau 3 terminé");
}
} // namespace
