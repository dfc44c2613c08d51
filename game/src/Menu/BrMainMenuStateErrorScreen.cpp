/*
 * Tells the player that something failed and waits for a press to go on. The constructor just
 * stores the message; Enter fits it to its box through FitMessage, which asks ColumnsAt and RowsAt
 * how much text a font size holds and shortens the text as a last resort. Exit hides the pictures
 * and labels while the destructor deletes them, so they outlive a visit to the screen. A press
 * then quits the application or opens the start screen, as m_After says.
 */
#include "BrMainMenuStateErrorScreen.h"

#include "BrApplication.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrTextLines.h"
#include "NoxLabel.h"

#include <algorithm>
#include <vector>

namespace
{
// The title and the hint after a scene that could not be loaded, and after a start that stopped.
char const* const kTitleKey = "LOC40003";
char const* const kHintKey = "LOC40004";
char const* const kStartTitleKey = "LOC40005";
char const* const kStartHintKey = "LOC40006";

NoxUnicode FromUTF8(std::string const& text)
{
    NoxUnicode out;
    out.SetFromUTF8(text.c_str(), static_cast<unsigned int>(text.size()));
    return out;
}
} // namespace

BrMainMenuStateErrorScreen::BrMainMenuStateErrorScreen(BrMainMenu* menu, NoxUnicode const& message,
                                                       After after)
    : BrMainMenuState(menu, PRIORITY), m_Message(message), m_After(after)
{
}

BrMainMenuStateErrorScreen::~BrMainMenuStateErrorScreen()
{
    DeleteAsset(m_pBackground);
    DeleteAsset(m_pFrame);
    DeleteAsset(m_pTitleLabel);
    DeleteAsset(m_pMessageLabel);
    DeleteAsset(m_pHintLabel);
}

// Returns the text with its line breaks put in and leaves in size the font size to draw it with.
// The first size that fits wins, so MESSAGE_SIZES has to run from large to small.
std::string BrMainMenuStateErrorScreen::FitMessage(std::string const& text, float& size)
{
    // A long message (an error with what to do about it) is set smaller, as wide and as high, so that it
    // stays in the box above the hint: at the smaller sizes more and longer lines fit.
    auto fits = [](std::vector<std::string> const& lines, unsigned int columns, unsigned int rows)
    {
        // Width is counted in characters, so an accented letter that takes two bytes in UTF-8
        // counts once.
        return lines.size() <= rows && std::all_of(lines.begin(), lines.end(),
                                                   [columns](std::string const& line)
                                                   { return BrTextLines::CountCharacters(line) <= columns; });
    };
    for (float const step : MESSAGE_SIZES)
    {
        size = step;
        std::string const message = BrTextLines::WrapLines(text, ColumnsAt(size));
        if (fits(BrTextLines::SplitLines(message), ColumnsAt(size), RowsAt(size)))
            return message;
    }
    // Still too long at the smallest size: a word longer than a line (a value or a path) keeps its start and
    // its end, and the lines past the box go, the last kept ending in "..." (standard error has it whole).
    unsigned int const columns = ColumnsAt(size);
    // Words are shortened before the wrapping; the spaces and line breaks between them are copied
    // as they are.
    std::string shortened;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(start, end - start);
        size_t const count = BrTextLines::CountCharacters(word);
        // With 20 columns a word of 30 characters keeps its first 20 / 2 - 2 = 8, then the dots,
        // then its last 20 - 10 - 1 = 9, which makes exactly 20. OffsetOf turns a count of
        // characters into a place in the bytes, so that no character is cut in two.
        if (count > columns)
            word = word.substr(0, BrTextLines::OffsetOf(word, columns / 2 - 2)) + "..." +
                   word.substr(BrTextLines::OffsetOf(word, count - (columns - columns / 2 - 1)));
        shortened += word;
        if (end < text.size())
            shortened += text[end];
        // Steps over the separator; after the last word this lands past the end and stops the
        // loop.
        start = end + 1;
    }
    std::vector<std::string> lines = BrTextLines::SplitLines(BrTextLines::WrapLines(shortened, columns));
    if (lines.size() > RowsAt(size))
    {
        lines.resize(RowsAt(size));
        std::string& last = lines.back();
        // With 20 columns a last line of 18 characters is cut to 17, so that the dots end at 20;
        // one of 17 or fewer stays whole.
        if (BrTextLines::CountCharacters(last) + 3 > columns)
            last.erase(BrTextLines::OffsetOf(last, columns - 3));
        last += "...";
    }
    std::string message;
    for (size_t i = 0; i < lines.size(); ++i)
        message += (i == 0 ? "" : "\n") + lines[i];
    return message;
}

unsigned int BrMainMenuStateErrorScreen::ColumnsAt(float size)
{
    // Half the size gives twice the columns. The small addend keeps a quotient that rounding left
    // just under a whole number, such as 39.9999, from being cut to 39.
    return static_cast<unsigned int>(static_cast<float>(LINE_LENGTH) * MESSAGE_SIZE / size + 0.001f);
}

unsigned int BrMainMenuStateErrorScreen::RowsAt(float size)
{
    return static_cast<unsigned int>(static_cast<float>(MESSAGE_LINES) * MESSAGE_SIZE / size + 0.001f);
}

void BrMainMenuStateErrorScreen::Enter()
{
    BrMainMenuState::Enter();
    ShowPicture(m_pBackground, BrNames::Menu::ERROR_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowPicture(m_pFrame, BrNames::Menu::ERROR_FRAME, BrNames::Menu::ANIM_QUESTION_BOX,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    bool const start = m_After == After::Quit;
    ShowLabel(m_pTitleLabel, BrNames::Menu::ERROR_TITLE, GetLoc(start ? kStartTitleKey : kTitleKey),
              NOX_FONT_ALIGN_CENTER, 0.5f, NoxVector3D(0.0f, 170.0f, 0.0f));
    float size = MESSAGE_SIZE;
    std::string const message = FitMessage(m_Message.ToUTF8(), size);
    ShowLabel(m_pMessageLabel, BrNames::Menu::ERROR_MESSAGE, FromUTF8(message), NOX_FONT_ALIGN_CENTER, size,
              NoxVector3D(0.0f, 80.0f, 0.0f));
    ShowLabel(m_pHintLabel, BrNames::Menu::ERROR_HINT, GetLoc(start ? kStartHintKey : kHintKey),
              NOX_FONT_ALIGN_CENTER, 0.35f, NoxVector3D(0.0f, -170.0f, 0.0f));
}

void BrMainMenuStateErrorScreen::Exit()
{
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (NoxGameAsset* asset :
         {static_cast<NoxGameAsset*>(m_pBackground), static_cast<NoxGameAsset*>(m_pFrame),
          static_cast<NoxGameAsset*>(m_pTitleLabel), static_cast<NoxGameAsset*>(m_pMessageLabel),
          static_cast<NoxGameAsset*>(m_pHintLabel)})
        HideAsset(asset);
}

void BrMainMenuStateErrorScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (!BrMenuScreenParts::IsPressOnSettledScreen(*this, event))
        return;
    if (m_After == After::Quit)
    {
        GetApplication()->Exit();
        return;
    }
    GetMenu()->ChangeScreen(new BrMainMenuStateStartScreen(GetMainMenu()), 1.0f);
}
