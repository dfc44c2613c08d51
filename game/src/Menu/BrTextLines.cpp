/*
 * Breaks UTF-8 text into lines of a limited number of characters. WrapLines takes each paragraph
 * apart into words and cuts those too long for a line, BreakPieces separates the pieces that fit
 * from those that do not, and BreakRun chooses the line ends, either filling each line or evening
 * them out. Lengths are counted in characters, while cuts are made at byte offsets.
 */
#include "BrTextLines.h"

#include <algorithm>

namespace BrTextLines
{
// Bytes of the form 10xxxxxx continue a character and are not counted. The two bytes C3 A9 of "é"
// thus count as one. A combining mark counts as a character of its own.
unsigned int CountCharacters(std::string const& utf8)
{
    unsigned int count = 0;
    for (unsigned char const c : utf8)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

// Byte offset just after the first count characters, or the size if the text has fewer. For "aéb"
// and 2 it steps over one byte, then over two, and gives 3, so a cut there never splits a
// character.
size_t OffsetOf(std::string const& utf8, size_t count)
{
    size_t offset = 0;
    while (offset < utf8.size() && count > 0)
    {
        ++offset;
        while (offset < utf8.size() && (static_cast<unsigned char>(utf8[offset]) & 0xC0) == 0x80)
            ++offset;
        --count;
    }
    return offset;
}

namespace
{
// Pieces [from, to), none longer than `most`, broken into lines appended to `lines`.
void BreakRun(std::vector<std::string> const& pieces, std::vector<unsigned int> const& lengths, size_t from,
              size_t to, std::string const& joint, unsigned int most, Fill fill,
              std::vector<std::string>& lines)
{
    if (from >= to)
        return;
    unsigned int const jointLength = CountCharacters(joint);
    auto lineLength = [&](size_t i, size_t j) // pieces [i, j)
    {
        // Needs j > i, or the unsigned subtraction wraps round. Two pieces of 3 and 4 with a joint
        // of 1 make 8.
        unsigned int length = jointLength * static_cast<unsigned int>(j - i - 1);
        for (size_t k = i; k < j; ++k)
            length += lengths[k];
        return length;
    };
    // The end of each line as full as it can be: the fewest lines.
    std::vector<size_t> ends;
    // A line takes its first piece untested, which is right because no piece here exceeds most,
    // and which makes the loop advance each time.
    for (size_t i = from; i < to;)
    {
        size_t j = i + 1;
        while (j < to && lineLength(i, j + 1) <= most)
            ++j;
        ends.push_back(j);
        i = j;
    }
    // Even filling keeps the number of lines found above and only moves the breaks. With lengths
    // 4, 4, 1, a joint of 1 and most 9, full lines are 9 and 1 long; even ones are 4 and 6.
    if (fill == Fill::Even && ends.size() > 1)
    {
        // longest[k][i]: the shortest longest line that pieces [i, to) make in k lines; where[k][i] the end
        // of the first of those lines.
        size_t const count = ends.size();
        // Marks what cannot be done in exactly k lines; being the largest value, it also loses to
        // the first real length found.
        unsigned int const none = ~0u;
        std::vector<std::vector<unsigned int>> longest(count + 1, std::vector<unsigned int>(to + 1, none));
        std::vector<std::vector<size_t>> where(count + 1, std::vector<size_t>(to + 1, to));
        // The only start: no pieces left and no lines left. The rest of row 0 stays at none, so no
        // piece can be left over.
        longest[0][to] = 0;
        for (size_t k = 1; k <= count; ++k)
            for (size_t i = from; i < to; ++i)
                for (size_t j = i + 1; j <= to && lineLength(i, j) <= most; ++j)
                    if (longest[k - 1][j] != none)
                    {
                        unsigned int const worst = std::max(lineLength(i, j), longest[k - 1][j]);
                        // Strictly less, so among equals the earliest break stays and the first
                        // line is the shorter one.
                        if (worst < longest[k][i])
                        {
                            longest[k][i] = worst;
                            where[k][i] = j;
                        }
                    }
        ends.clear();
        // The full lines above prove that count lines are enough, so there is a way from the first
        // piece; each step uses up one line, and i reaches to just as k reaches 0.
        for (size_t i = from, k = count; i < to; --k)
        {
            i = where[k][i];
            ends.push_back(i);
        }
    }
    size_t i = from;
    for (size_t const end : ends)
    {
        std::string line = pieces[i];
        for (size_t k = i + 1; k < end; ++k)
            line += joint + pieces[k];
        lines.push_back(line);
        i = end;
    }
}
} // namespace

// A piece longer than most is not cut but gets a line to itself, and the pieces before and after
// it are broken separately. Lengths 3, 8, 2 with most 5 give three lines. No pieces give no lines.
std::vector<std::string> BreakPieces(std::vector<std::string> const& pieces, std::string const& joint,
                                     unsigned int most, Fill fill)
{
    std::vector<unsigned int> lengths(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        lengths[i] = CountCharacters(pieces[i]);
    std::vector<std::string> lines;
    for (size_t start = 0; start < pieces.size();)
    {
        size_t end = start;
        while (end < pieces.size() && lengths[end] <= most)
            ++end;
        BreakRun(pieces, lengths, start, end, joint, most, fill, lines);
        if (end < pieces.size())
            lines.push_back(pieces[end]);
        start = end + 1;
    }
    return lines;
}

std::string WrapLines(std::string const& text, unsigned int length, Fill fill)
{
    // Zero means no wrapping. It must return here: the cutting loop below would take nothing off a
    // word without a slash and never end.
    if (length == 0)
        return text;
    std::vector<std::string> lines;
    // With <= rather than <, an empty text and the empty paragraph after a final newline still get
    // their line.
    for (size_t start = 0; start <= text.size();)
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        size_t const first = lines.size();
        std::vector<std::string> run;
        auto breakRun = [&]
        {
            std::vector<std::string> const broken = BreakPieces(run, " ", length, fill);
            lines.insert(lines.end(), broken.begin(), broken.end());
            run.clear();
        };
        for (size_t at = start; at < end;)
        {
            size_t space = text.find(' ', at);
            // The space found may lie in a later paragraph; the word must stop at this one's end.
            if (space == std::string::npos || space > end)
                space = end;
            std::string word = text.substr(at, space - at);
            at = space + 1;
            // Leading and repeated spaces yield empty words; skipping them folds each gap into one
            // joint.
            if (word.empty())
                continue;
            if (CountCharacters(word) > length)
            {
                // Cut on lines of its own; what is left of it goes on with the words after it.
                breakRun();
                while (CountCharacters(word) > length)
                {
                    size_t cut = OffsetOf(word, length);
                    // A slash in the last half of the cut is the better place to break, and it
                    // stays at the end of its line. "textures/characters" with length 12 has its
                    // slash at 8, which is at least 6, so it is cut after 9 bytes into "textures/"
                    // and "characters".
                    size_t const slash = word.rfind('/', cut - 1);
                    if (slash != std::string::npos && slash >= cut / 2)
                        cut = slash + 1;
                    lines.push_back(word.substr(0, cut));
                    word.erase(0, cut);
                }
            }
            // Never empty, since a cut takes at most length characters from a word that has more.
            run.push_back(word);
        }
        breakRun();
        // A paragraph without words still gives one empty line, which keeps blank lines in the
        // result.
        if (lines.size() == first)
            lines.emplace_back();
        start = end + 1;
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i == 0 ? "" : "\n") + lines[i];
    return out;
}
// One more line than there are newlines: an empty text gives one empty line, and "a\n" gives "a"
// and an empty one.
std::vector<std::string> SplitLines(std::string const& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true)
    {
        size_t const end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}
} // namespace BrTextLines
