#include "BrBiographyColumn.h"

void BrBiographyColumn::SetParagraphs(std::vector<std::u16string> const& paragraphs)
{
    m_Paragraphs = paragraphs;
    Rewind();
}

void BrBiographyColumn::Rewind()
{
    m_Top = {0, 0};
    m_Bottom = {0, 0};
}

uint32_t BrBiographyColumn::ParagraphLength(uint32_t paragraph) const
{
    return paragraph < m_Paragraphs.size() ? static_cast<uint32_t>(m_Paragraphs[paragraph].size()) : 0;
}

bool BrBiographyColumn::IsSpace(uint32_t paragraph, uint32_t position) const
{
    return position < ParagraphLength(paragraph) && m_Paragraphs[paragraph][position] == u' ';
}

std::u16string BrBiographyColumn::AddBottomLine()
{
    uint32_t& q = m_Bottom.m_Position;
    uint32_t& b = m_Bottom.m_Paragraph;
    uint32_t const count = static_cast<uint32_t>(m_Paragraphs.size());
    if (b >= count)
        return std::u16string();
    uint32_t const length = ParagraphLength(b);
    if (IsSpace(b, q))
        ++q;
    if (q < length)
    {
        uint32_t k = 0;
        if (q + m_LineLength < length)
        {
            for (uint32_t i = m_LineLength; i >= 1 && k == 0; --i)
                if (IsSpace(b, q + i))
                    k = i;
        }
        else
            k = length - q;
        std::u16string const text = m_Paragraphs[b].substr(q, k);
        q += k;
        return text;
    }
    if (b + 1 < count)
        m_Bottom = {0, b + 1};
    return std::u16string();
}

void BrBiographyColumn::RemoveBottomLine(std::u16string const& text)
{
    if (text.empty())
        return;
    uint32_t& q = m_Bottom.m_Position;
    uint32_t& b = m_Bottom.m_Paragraph;
    // Unsigned on purpose: going back past the paragraph's start wraps and is caught by the test below.
    q = q - static_cast<uint32_t>(text.size()) - 1u;
    if (q > ParagraphLength(b))
    {
        if (b == 0)
            q = 0;
        else
        {
            --b;
            q = ParagraphLength(b);
        }
    }
}

std::u16string BrBiographyColumn::AddTopLine()
{
    uint32_t r = m_Top.m_Position;
    uint32_t const t = m_Top.m_Paragraph;
    if (r == 0 && t == 0)
        return std::u16string();
    if (r == 0)
    {
        m_Top = {ParagraphLength(t - 1), t - 1};
        return std::u16string();
    }
    if (r - 1 < ParagraphLength(t) && IsSpace(t, r - 1))
        --r;
    uint32_t s = 0;
    while (r - s > m_LineLength)
    {
        uint32_t k = 0;
        for (uint32_t i = m_LineLength; i >= 1 && k == 0; --i)
            if (IsSpace(t, s + i))
                k = i;
        s += k + 1;
    }
    m_Top = {s, t};
    return t < m_Paragraphs.size() ? m_Paragraphs[t].substr(s, r - s) : std::u16string();
}

void BrBiographyColumn::RemoveTopLine(std::u16string const& text)
{
    if (text.empty())
        return;
    uint32_t& r = m_Top.m_Position;
    uint32_t& t = m_Top.m_Paragraph;
    r += static_cast<uint32_t>(text.size()) + 1u;
    if (r >= ParagraphLength(t))
    {
        if (t + 1 < m_Paragraphs.size())
            m_Top = {0, t + 1};
        else
            r = ParagraphLength(t);
    }
}
