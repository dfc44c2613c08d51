/*
 * Checks how a text field turns key events into text and when it accepts them. The fixture's
 * application sends keys and clicks through its input devices, and the tests read the text, the
 * editing flag and the length limit back from the field. Editing is the central state: a new field
 * has it, return ends it, and a click starts it again with an empty text. Other tests cover the
 * limit, disabled fields, creation without a keyboard and the number of vertices drawn.
 */
#include "NoxTextField.h"
#include "NoxInputException.h"
#include "NoxTextFieldDesc.h"
#include "NoxVector2D.h"
#include "TestClicks.h"
#include "TestUnicode.h"
#include "TestWidgetApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A field of 200 x 40 around (300, 200).
class NoxTextFieldTest : public ::testing::Test
{
protected:
    NoxTextFieldTest()
    {
        m_Cursor = m_App.AddCursor();
        NoxTextFieldDesc desc;
        desc.m_Font = &m_App.font;
        desc.m_Position = NoxVector3D(300.0f, 200.0f, 0.0f);
        m_Field = m_App.Create<NoxTextField>(desc);
        // With its centre at (300, 200) the field spans x 200 to 400 and y 180 to 220, so a click
        // at the centre hits it.
        m_Field->SetDimension(NoxVector2D(200.0f, 40.0f));
    }

    TestWidgetApplication m_App;
    NoxCursor* m_Cursor;
    NoxTextField* m_Field;
};
} // namespace

TEST_F(NoxTextFieldTest, ANewFieldIsEditingWhiteAndUnlimited)
{
    // Never used to create a field: it shows the descriptor's own defaults, while m_Field shows
    // what a created field starts with.
    NoxTextFieldDesc desc;
    EXPECT_TRUE(desc.m_IsEditing);
    EXPECT_EQ(desc.m_Font, nullptr);
    EXPECT_EQ(desc.m_Align, NOX_FONT_ALIGN_LEFT);
    EXPECT_FLOAT_EQ(desc.m_FontColor.GetGreen(), 1.0f);
    EXPECT_FLOAT_EQ(desc.m_FontColor.GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(desc.m_FontSizeCoef, 1.0f);
    EXPECT_TRUE(m_Field->GetIsEditing());
    EXPECT_EQ(m_Field->GetMaxLen(), NoxTextField::NO_MAX_LEN);
    EXPECT_EQ(m_Field->GetText().Length(), 0u);
}

// Key and character decide together. Backspace and return act by their key, whereas the keypad's
// return carries the same '\r' and neither ends the entry nor adds to the text. Control characters
// such as tab are dropped, but 0x7F is kept.
TEST_F(NoxTextFieldTest, KeysTypeEditAndEndTheEntry)
{
    struct Case
    {
        char const* what;
        NoxKey key;
        char16_t character;
        std::u16string expected;
        bool editing;
    };
    // Each case starts from "ab" while editing.
    const Case cases[] = {
        {"a letter", NOX_KEY_C, u'c', u"abc", true},
        {"a capital", NOX_KEY_C, u'C', u"abC", true},
        {"a space", NOX_KEY_SPACE, u' ', u"ab ", true},
        {"delete types its character", NOX_KEY_DELETE, u'\x7F', u"ab\x7F", true},
        {"an accented letter", NOX_KEY_OTHER, u'\u00E9', u"ab\u00E9", true},
        {"backspace", NOX_KEY_BACKSPACE, u'\b', u"a", true},
        {"return ends editing", NOX_KEY_RETURN, u'\r', u"ab", false},
        {"the keypad's return is a key like others", NOX_KEY_NUMPAD_ENTER, u'\r', u"ab", true},
        {"tab is a control character", NOX_KEY_TAB, u'\t', u"ab", true},
        {"an arrow types nothing", NOX_KEY_LEFT, u'\0', u"ab", true},
        {"shift alone types nothing", NOX_KEY_LEFT_SHIFT, u'\0', u"ab", true},
    };
    for (Case const& c : cases)
    {
        m_Field->SetText(NoxUnicode("ab"));
        // The return case leaves editing off, and without this the cases after it would ignore
        // their keys.
        m_Field->SetIsEditing(true);
        m_App.Key(c.key, c.character);
        EXPECT_EQ(Units(m_Field->GetText()), c.expected) << c.what;
        EXPECT_EQ(m_Field->GetIsEditing(), c.editing) << c.what;
    }
}

TEST_F(NoxTextFieldTest, AccentedLettersOfTheFiveLanguagesArriveAsTyped)
{
    // Compared as UTF-16 units, so a letter lost, replaced or split on its way through the key
    // events would show.
    const std::u16string typed = u"Ça où élève Müßig ñandú città";
    m_App.Type(typed);
    EXPECT_EQ(Units(m_Field->GetText()), typed);
}

TEST_F(NoxTextFieldTest, AfterReturnKeysChangeNothingUntilAClick)
{
    m_App.Type(u"abc");
    m_App.Key(NOX_KEY_BACKSPACE, u'\b');
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("ab"));
    m_App.Key(NOX_KEY_RETURN, u'\r');
    // With editing over, neither the letters nor the backspace may touch "ab".
    m_App.Type(u"xy");
    m_App.Key(NOX_KEY_BACKSPACE, u'\b');
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("ab"));
    EXPECT_FALSE(m_Field->GetIsEditing());

    int clicks = 0;
    // The callback is set to show that the field's own reaction to a click does not replace the
    // one a user installs.
    m_Field->SetPressedAndReleasedCallback(CountClick, &clicks);
    m_App.Click(300.0f, 200.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(m_Field->GetIsEditing());
    EXPECT_TRUE(m_Field->GetText() == "") << "a click empties the field";
    m_App.Type(u"z");
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("z"));
    m_App.Click(300.0f, 200.0f);
    EXPECT_EQ(m_Field->GetText().Length(), 0u) << "even while editing";
}

TEST_F(NoxTextFieldTest, BackspaceOnAnEmptyTextDoesNothing)
{
    m_App.Key(NOX_KEY_BACKSPACE, u'\b');
    EXPECT_TRUE(m_Field->GetText() == "");
    m_App.Type(u"a");
    m_App.Key(NOX_KEY_BACKSPACE, u'\b');
    EXPECT_TRUE(m_Field->GetText() == "");
    // Typing once more shows that the backspaces on the empty text left it in a usable state.
    m_App.Type(u"a");
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("a"));
}

TEST_F(NoxTextFieldTest, TypingStopsAtTheMaximumLength)
{
    m_Field->SetMaxLen(3);
    m_App.Type(u"abcd");
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("abc"));
    m_App.Key(NOX_KEY_BACKSPACE, u'\b');
    // One backspace makes room for one character: "abc" becomes "ab", x fills the third place and
    // y is refused.
    m_App.Type(u"xy");
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("abx"));
}

// Lowering the limit cuts the text, but setting a text does not apply the limit. In the last case
// ten digits are set under a limit of 3 and stay whole, and going from 3 to 5 is no lowering, so
// they stay whole again.
TEST_F(NoxTextFieldTest, LoweringTheMaximumCutsALongerText)
{
    struct Case
    {
        char const* what;
        unsigned int before;             // limit when the text is set; 0 for none
        std::vector<unsigned int> after; // limits set afterwards, in order
        char const* expected;
        unsigned int maxLen;
    };
    const Case cases[] = {
        {"0 changes nothing", 0, {0}, "0123456789", NoxTextField::NO_MAX_LEN},
        {"a lower limit cuts the text to it", 0, {5}, "01234", 5},
        {"raising it again keeps what is left", 0, {5, 20}, "01234", 20},
        {"a raised limit never cuts", 3, {5}, "0123456789", 5},
    };
    for (Case const& c : cases)
    {
        // Lifts the limit the previous case left. Otherwise the third case would start at 5,
        // setting 5 again would lower nothing, and all ten digits would remain.
        m_Field->SetMaxLen(NoxTextField::NO_MAX_LEN);
        if (c.before != 0)
            m_Field->SetMaxLen(c.before);
        m_Field->SetText(NoxUnicode("0123456789"));
        for (unsigned int limit : c.after)
            m_Field->SetMaxLen(limit);
        EXPECT_EQ(m_Field->GetText(), NoxUnicode(c.expected)) << c.what;
        EXPECT_EQ(m_Field->GetMaxLen(), c.maxLen) << c.what;
    }
}

TEST_F(NoxTextFieldTest, ADisabledFieldTakesTypingButNoClicks)
{
    m_App.Type(u"ab");
    m_Field->SetEnabled(false, false);
    m_App.Type(u"c");
    m_App.Click(300.0f, 200.0f);
    // The c arrived although the field was disabled, and the click did not, since a click would
    // have emptied the text.
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("abc"));
}

TEST_F(NoxTextFieldTest, ReleasesTypeNothing)
{
    // The release carries a real letter, so it is the event type alone that keeps the text empty.
    NoxUnicode a = TextOf(u"a");
    m_App.GetInputManager()->ProcessEvent(NoxKeyboardEvent(NOX_EVENT_KEY_UP, m_App.keyboard, NOX_KEY_A, a));
    EXPECT_EQ(m_Field->GetText().Length(), 0u);
}

TEST_F(NoxTextFieldTest, AFieldWithoutTheMouseFlagStillTakesTyping)
{
    NoxTextFieldDesc desc;
    // Without the flag the field takes no mouse input, but its keyboard input does not depend on
    // it.
    desc.m_Mouse = false;
    NoxTextField* field = m_App.Create<NoxTextField>(desc);
    m_App.Type(u"ok");
    EXPECT_EQ(field->GetText(), NoxUnicode("ok"));
}

TEST_F(NoxTextFieldTest, WithoutAKeyboardTheFieldIsRefused)
{
    // A second application of its own, since the fixture's has a keyboard and a field already
    // listening.
    TestWidgetApplication app(true, false);
    const unsigned int before = app.GetGameAssetManager()->GetGameAssetCount();
    NoxTextFieldDesc desc;
    try
    {
        app.Create<NoxTextField>(desc);
        FAIL() << "a field without keyboard";
    }
    catch (NoxInputException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to add an invalid device.");
    }
    // Compared without a CleanUp in between: a failed creation has to take its asset out at once.
    EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), before);
    EXPECT_EQ(app.GetInputManager()->GetListnerCount(), 0u) << "the refused field left the listeners";
}

TEST_F(NoxTextFieldTest, DrawsOnlyItsText)
{
    m_App.Type(u"abc");
    m_App.renderer.ResetCounts();
    m_Field->RenderElements();
    // Three characters with four vertices each. A background quad would bring the count to 16.
    EXPECT_EQ(m_App.renderer.GetVertexCount(), 12u);
    // The text is still "abc", so the missing font alone brings the count to zero.
    m_Field->SetFont(nullptr);
    m_App.renderer.ResetCounts();
    m_Field->RenderElements();
    EXPECT_EQ(m_App.renderer.GetVertexCount(), 0u);
}
