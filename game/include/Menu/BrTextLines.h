#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Texts laid out in lines of so many characters: the count of characters and the line breaker that the
// screens' texts, their keys lines and the error messages share.
namespace BrTextLines
{
// Characters, not bytes, of a UTF-8 text.
unsigned int CountCharacters(std::string const& utf8);
// The byte offset after the first `count` characters (the text's size when it has fewer).
size_t OffsetOf(std::string const& utf8, size_t count);

// How pieces are shared out over the fewest lines that hold them.
enum class Fill
{
    Full, // each line as full as it can be, in turn
    Even, // the longest line as short as can be: no piece is left alone on a last line it need not have
};
// The pieces in order, in as few lines of at most `most` characters as hold them, those of one line joined by
// `joint`; a piece longer than `most` stands on a line of its own.
std::vector<std::string> BreakPieces(std::vector<std::string> const& pieces, std::string const& joint,
                                     unsigned int most, Fill fill);
// The text broken at spaces into lines of at most `length` characters, each of its own lines filled as `fill`
// says; a word longer than a line is cut, a path after a '/' so that a file's name stays whole where it can.
// The text as it is for a length of 0.
std::string WrapLines(std::string const& text, unsigned int length, Fill fill = Fill::Full);
// The text's lines, parted at its line breaks (one empty line for an empty text).
std::vector<std::string> SplitLines(std::string const& text);
} // namespace BrTextLines
