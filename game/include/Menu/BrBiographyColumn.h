#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The text of a scrolling biography column (UTF-8): its paragraphs cut into lines of at most a given number
// of characters by the screens' line breaker (BrTextLines), a blank line between two paragraphs. The window
// shows lines [top, bottom) of it, with blank lines above the text's beginning or below its end as the
// column scrolls past them; lines are added and removed at either end. Scrolled back, the text comes in
// again at once, however long the blank lines have run.
class BrBiographyColumn
{
public:
    void SetParagraphs(std::vector<std::string> const& paragraphs);
    void SetLineLength(uint32_t characters);
    uint32_t GetLineLength() const { return m_LineLength; }
    // An empty window at the text's beginning, under that many blank lines.
    void Rewind(uint32_t blanksAbove = 0);

    // The line below the window (empty: a blank line), which it now shows.
    std::string AddBottomLine();
    // The window's bottom line leaves it.
    void RemoveBottomLine();
    // The line above the window (empty: a blank line), which it now shows.
    std::string AddTopLine();
    // The window's top line leaves it.
    void RemoveTopLine();

    // The text's lines in the window: [top, bottom).
    uint32_t GetTop() const { return m_Top; }
    uint32_t GetBottom() const { return m_Bottom; }
    // The text's lines, as the breaker cut them, and the blank lines between paragraphs.
    std::vector<std::string> const& GetLines() const { return m_Lines; }

private:
    void BreakLines();

    std::vector<std::string> m_Paragraphs;
    std::vector<std::string> m_Lines;
    uint32_t m_LineLength = 44;
    uint32_t m_Top = 0;
    uint32_t m_Bottom = 0;
    uint32_t m_BlanksAbove = 0; // shown above line m_Top, before the text's beginning
    uint32_t m_BlanksBelow = 0; // shown below line m_Bottom - 1, past the text's end
};
