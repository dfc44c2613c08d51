#include "BrEditorValueField.h"

#include <gtest/gtest.h>

// A typed value the field has room for is shown whole, up to one that fills it; a longer one by "..." and as
// much of its end as makes the field's characters.
TEST(BrEditorValueField, AValueThatFitsIsShownWholeAndALongerOneByItsEnd)
{
    struct
    {
        char const* text;
        unsigned int columns;
        char const* shown;
    } const cases[] = {
        {"", 5, ""},
        {"1234", 5, "1234"},
        {"12345", 5, "12345"},
        {"123456", 5, "...56"},
        {"-1234567.25", 8, "...67.25"},
        // No room for more than the dots: the text as it is.
        {"1234", 3, "1234"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(BrEditorValueField::Shown(NoxUnicode(c.text), c.columns).ToUTF8(), c.shown)
            << c.text << " in " << c.columns;
}
