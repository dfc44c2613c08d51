/*
 * Wraps paragraphs into lines and keeps a window over them that grows or shrinks by one line at
 * either end. The window holds the lines from m_Top up to but not including m_Bottom, with blanks
 * counted apart above and below them. New paragraphs or a new line length wrap everything again
 * and empty the window.
 */
#include "BrBiographyColumn.h"

#include "BrTextLines.h"

void BrBiographyColumn::SetParagraphs(std::vector<std::string> const& paragraphs)
{
    m_Paragraphs = paragraphs;
    BreakLines();
}

void BrBiographyColumn::SetLineLength(uint32_t characters)
{
    m_LineLength = characters;
    BreakLines();
}

void BrBiographyColumn::BreakLines()
{
    m_Lines.clear();
    for (size_t p = 0; p < m_Paragraphs.size(); ++p)
    {
        if (p > 0)
            m_Lines.emplace_back();
        std::string const wrapped = BrTextLines::WrapLines(m_Paragraphs[p], m_LineLength);
        for (size_t start = 0; start < wrapped.size();)
        {
            size_t end = wrapped.find('\n', start);
            if (end == std::string::npos)
                end = wrapped.size();
            // Empty lines inside a paragraph are dropped, so the blank ones in m_Lines come only
            // from the gaps between paragraphs.
            if (end > start)
                m_Lines.push_back(wrapped.substr(start, end - start));
            start = end + 1;
        }
    }
    Rewind();
}

void BrBiographyColumn::Rewind(uint32_t blanksAbove)
{
    m_Top = 0;
    m_Bottom = 0;
    m_BlanksAbove = blanksAbove;
    m_BlanksBelow = 0;
}

std::string BrBiographyColumn::AddBottomLine()
{
    // Past the last line the window gets blanks: with two lines, a third call after Rewind()
    // returns an empty string and sets m_BlanksBelow to 1. Text cannot resume until those blanks
    // are removed.
    if (m_BlanksBelow == 0 && m_Bottom < m_Lines.size())
        return m_Lines[m_Bottom++];
    ++m_BlanksBelow;
    return std::string();
}

void BrBiographyColumn::RemoveBottomLine()
{
    // Shrinks from the bottom edge upwards: blanks below, then text, then blanks above. An empty
    // window stays as it is.
    if (m_BlanksBelow > 0)
        --m_BlanksBelow;
    else if (m_Bottom > m_Top)
        --m_Bottom;
    else if (m_BlanksAbove > 0)
        --m_BlanksAbove;
}

std::string BrBiographyColumn::AddTopLine()
{
    // Mirrors AddBottomLine: m_Top steps back first, because it is the index of the first line
    // inside the window.
    if (m_BlanksAbove == 0 && m_Top > 0)
        return m_Lines[--m_Top];
    ++m_BlanksAbove;
    return std::string();
}

void BrBiographyColumn::RemoveTopLine()
{
    if (m_BlanksAbove > 0)
        --m_BlanksAbove;
    else if (m_Top < m_Bottom)
        ++m_Top;
    else if (m_BlanksBelow > 0)
        --m_BlanksBelow;
}
