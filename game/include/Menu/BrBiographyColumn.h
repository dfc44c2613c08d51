#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The text of a scrolling biography column, cut into lines of at most a given number of characters at
// spaces, with one blank line after each paragraph. Two marks follow the window: the top mark where the
// topmost shown line starts, the bottom mark where the text goes on below the bottommost one. Lines are
// added and removed at either end as the column scrolls.
class BrBiographyColumn
{
public:
    struct Mark
    {
        uint32_t m_Position; // characters into the paragraph
        uint32_t m_Paragraph;
    };

    void SetParagraphs(std::vector<std::u16string> const& paragraphs);
    void SetLineLength(uint32_t characters) { m_LineLength = characters; }
    uint32_t GetLineLength() const { return m_LineLength; }
    // Both marks at the beginning of the text.
    void Rewind();

    // The line below the bottom line (empty: a blank line, or nothing more); the bottom mark moves past it.
    std::u16string AddBottomLine();
    // The bottom line, of that text, leaves the window: the bottom mark moves back over it.
    void RemoveBottomLine(std::u16string const& text);
    // The line above the top line (empty: a blank line, or nothing above); the top mark moves onto it.
    std::u16string AddTopLine();
    // The top line, of that text, leaves the window: the top mark moves past it.
    void RemoveTopLine(std::u16string const& text);

    Mark GetTopMark() const { return m_Top; }
    Mark GetBottomMark() const { return m_Bottom; }

private:
    uint32_t ParagraphLength(uint32_t paragraph) const;
    bool IsSpace(uint32_t paragraph, uint32_t position) const;

    std::vector<std::u16string> m_Paragraphs;
    uint32_t m_LineLength = 44;
    Mark m_Top = {0, 0};
    Mark m_Bottom = {0, 0};
};
