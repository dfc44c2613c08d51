#pragma once

#include <cstddef>
#include <regex>
#include <string>

// Reading what a program told: its words, and the numbers that follow them, so that a test checks a time
// it printed against bounds rather than against its leading digits.
namespace testtold
{
// The number that follows the words in the text, as 30.0 in "... in 30.0 s"; -1 when the words are not
// there or no number follows them.
inline double NumberAfter(std::string const& text, std::string const& words)
{
    size_t const at = text.find(words);
    if (at == std::string::npos)
        return -1.0;
    std::smatch number;
    std::string const rest = text.substr(at + words.size());
    return std::regex_search(rest, number, std::regex("^[0-9]+(\\.[0-9]+)?")) ? std::stod(number.str()) : -1.0;
}

// How many times the words stand in the text.
inline size_t CountOf(std::string const& text, std::string const& words)
{
    size_t count = 0;
    for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + words.size()))
        ++count;
    return count;
}
} // namespace testtold
