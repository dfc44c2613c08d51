/*
 * Checks how an editable field proposes completions from a list of possible values. Typed
 * characters, keys and mouse events go through the test application to the field, which changes
 * its text and then works out its stored proposal again; Tab turns that proposal into the text.
 * Changing the list or calling SetText leaves the stored proposal alone, so tests that need a
 * proposal offer values before they type, or send an event afterwards. The fixture builds a fresh
 * application, cursor and field for each test.
 */
#include "NoxAutoTextField.h"
#include "NoxAutoTextFieldDesc.h"
#include "NoxInputException.h"
#include "NoxVector2D.h"
#include "TestWidgetApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A field of 200 x 40 around (300, 200).
class NoxAutoTextFieldTest : public ::testing::Test
{
protected:
    NoxAutoTextFieldTest()
    {
        m_App.AddCursor();
        NoxAutoTextFieldDesc desc;
        desc.m_Font = &m_App.font;
        desc.m_Position = NoxVector3D(300.0f, 200.0f, 0.0f);
        m_Field = m_App.Create<NoxAutoTextField>(desc);
        m_Field->SetDimension(NoxVector2D(200.0f, 40.0f));
    }
    void Offer(std::vector<char const*> const& values)
    {
        for (char const* value : values)
            m_Field->AddPossibleValue(NoxUnicode(value));
    }
    void Tab() { m_App.Key(NOX_KEY_TAB, u'\t'); }
    void Backspace() { m_App.Key(NOX_KEY_BACKSPACE, u'\b'); }

    TestWidgetApplication m_App;
    NoxAutoTextField* m_Field;
};
} // namespace

TEST_F(NoxAutoTextFieldTest, ProposesTheShortestValueThatBeginsWithTheText)
{
    struct Case
    {
        std::vector<char const*> values;
        std::u16string typed;
        char const* proposal;
    };
    // With "ap" typed, "ap" itself is passed over and "apple" with 5 letters beats "apricot" with
    // 7; with "apr" only "apricot" still fits.
    const Case cases[] = {
        {{"apple", "apricot", "ap"}, u"a", "ap"},
        {{"apple", "apricot", "ap"}, u"ap", "apple"}, // the equal value is skipped
        {{"apple", "apricot", "ap"}, u"apr", "apricot"},
        {{"apple", "apricot", "ap"}, u"apx", ""},
        {{"abc1", "abc2"}, u"ab", "abc1"}, // the first of equally short ones
        {{"Apple"}, u"a", ""},             // case counts
        {{"apple"}, u"", ""},
    };
    for (Case const& c : cases)
    {
        // One field serves all the cases, so text and values left by the previous case are emptied
        // first, or they would mix with the new ones.
        m_Field->ClearText();
        m_Field->ClearPossibleValues();
        Offer(c.values);
        m_App.Type(c.typed);
        EXPECT_EQ(m_Field->GetPossibleValue().ToUTF8(), c.proposal);
        EXPECT_EQ(m_Field->ComputePossibleValue().ToUTF8(), c.proposal);
    }
}

TEST_F(NoxAutoTextFieldTest, TabTakesTheProposalAndTheNextOneFollowsAtOnce)
{
    Offer({"ab", "abc"});
    m_App.Type(u"a");
    // A value equal to the text is not proposed, so once "ab" is taken the next proposal is "abc",
    // and once "abc" is taken there is none left.
    Tab();
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("ab"));
    EXPECT_EQ(m_Field->GetPossibleValue(), NoxUnicode("abc"));
    Tab();
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("abc"));
    EXPECT_EQ(m_Field->GetPossibleValue().Length(), 0u);
    Tab();
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("abc")) << "an empty proposal leaves the text";
}

TEST_F(NoxAutoTextFieldTest, BackspaceRemovesACharacterAndTheProposalFollows)
{
    Offer({"apple", "apricot", "ap"});
    m_App.Type(u"apr");
    Backspace();
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("ap"));
    EXPECT_EQ(m_Field->GetPossibleValue(), NoxUnicode("apple"));
    // Three presses meet two characters: the last one finds the text empty and must leave it so.
    Backspace();
    Backspace();
    Backspace();
    EXPECT_EQ(m_Field->GetText().Length(), 0u);
    EXPECT_EQ(m_Field->GetPossibleValue().Length(), 0u);
}

TEST_F(NoxAutoTextFieldTest, EveryCharacterIsTakenWithoutLimitAndReturnDoesNotEndEditing)
{
    // The limit of 3 does not hold back the fourth character, and Return adds its own '\r'; the
    // arrow key carries a null character and adds nothing.
    m_Field->SetMaxLen(3);
    m_App.Type(u"abcd");
    m_App.Key(NOX_KEY_RETURN, u'\r');
    m_App.Key(NOX_KEY_LEFT, u'\0');
    EXPECT_EQ(m_Field->GetText(), NoxUnicode("abcd\r"));
    EXPECT_TRUE(m_Field->GetIsEditing());
}

TEST_F(NoxAutoTextFieldTest, ListChangesShowAtTheNextEventEvenAMouseMove)
{
    m_App.Type(u"ca");
    Offer({"cat"});
    EXPECT_EQ(m_Field->GetPossibleValue().Length(), 0u);
    m_App.PointAt(10.0f, 10.0f);
    EXPECT_EQ(m_Field->GetPossibleValue(), NoxUnicode("cat"));

    m_Field->SetText(NoxUnicode("x"));
    EXPECT_EQ(m_Field->GetPossibleValue(), NoxUnicode("cat")) << "the old proposal stays until an event";
    m_Field->SetIsEditing(false);
    m_App.PointAt(20.0f, 20.0f);
    EXPECT_EQ(m_Field->GetPossibleValue(), NoxUnicode("cat")) << "not editing: nothing follows";
}

TEST_F(NoxAutoTextFieldTest, RemovingTakesOnlyTheFirstEqualValue)
{
    Offer({"abc", "abc"});
    m_Field->RemovePossibleValue(NoxUnicode("abc"));
    m_Field->RemovePossibleValue(NoxUnicode("none"));
    EXPECT_EQ(m_Field->GetPossibleValueCount(), 1u);
    m_App.Type(u"a");
    EXPECT_EQ(m_Field->GetPossibleValue(), NoxUnicode("abc"));
}

TEST_F(NoxAutoTextFieldTest, AClickEmptiesTextAndProposalAndStartsEditing)
{
    Offer({"cat"});
    m_App.Type(u"c");
    // Editing is switched off first, so only the click at the field's centre can have switched it
    // on again.
    m_Field->SetIsEditing(false);
    m_App.Click(300.0f, 200.0f);
    EXPECT_TRUE(m_Field->GetIsEditing());
    EXPECT_TRUE(m_Field->GetText() == "");
    EXPECT_TRUE(m_Field->GetPossibleValue() == "");
}

TEST_F(NoxAutoTextFieldTest, DrawsTheTextAndTheWholeProposal)
{
    Offer({"cattle"});
    m_App.Type(u"ca");
    m_App.renderer.ResetCounts();
    m_Field->RenderElements();
    // Four vertices a glyph: 2 glyphs for "ca" and 6 for "cattle", 32 in all; the proposal is
    // drawn from its first letter, not just the missing "ttle".
    EXPECT_EQ(m_App.renderer.GetVertexCount(), 4u * (2u + 6u));
}

TEST_F(NoxAutoTextFieldTest, WithoutAKeyboardTheFieldIsRefused)
{
    TestWidgetApplication app(true, false);
    NoxAutoTextFieldDesc desc;
    EXPECT_THROW(app.Create<NoxAutoTextField>(desc), NoxInputException);
}
