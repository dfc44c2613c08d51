#include "BrTextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string Joined(std::vector<std::string> const& lines)
{
    std::string out;
    for (std::string const& line : lines)
        out += (out.empty() ? "" : " | ") + line;
    return out;
}
} // namespace

// Pieces go on the fewest lines that hold them, either each line as full as it can be in turn, or shared out
// so that the longest line is as short as can be, which leaves no piece alone on a last line it need not
// have; a piece longer than a line stands on its own, the pieces either side laid out apart.
TEST(BrTextLines, PiecesGoOnTheFewestLinesFullInTurnOrEven)
{
    using Lines = std::vector<std::string>;
    struct
    {
        Lines pieces;
        char const* joint;
        unsigned int most;
        Lines full;
        Lines even;
    } const cases[] = {
        {{"Approchez-vous", "d'un", "ennemi", "sonn\xc3\xa9", "pour", "le", "saisir,"},
         " ",
         42,
         {"Approchez-vous d'un ennemi sonn\xc3\xa9 pour le", "saisir,"},
         {"Approchez-vous d'un ennemi", "sonn\xc3\xa9 pour le saisir,"}},
        {{"Joueur 1: Haut = Z,", "Bas = S,", "Gauche = Q,", "Droite = D"},
         " ",
         42,
         {"Joueur 1: Haut = Z, Bas = S, Gauche = Q,", "Droite = D"},
         {"Joueur 1: Haut = Z, Bas = S,", "Gauche = Q, Droite = D"}},
        {{"aa", "bb", "cc", "dd", "ee", "ff", "g"},
         " ",
         8,
         {"aa bb cc", "dd ee ff", "g"},
         {"aa bb", "cc dd", "ee ff g"}},
        {{"Move: A / D", "Jump: J", "Hit: K"},
         " / ",
         21,
         {"Move: A / D / Jump: J", "Hit: K"},
         {"Move: A / D", "Jump: J / Hit: K"}},
        // Characters, not bytes: the line of four two-byte letters fits.
        {{"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
         " ",
         7,
         {"\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9"},
         {"\xc3\xa9t\xc3\xa9 \xc3\xa9t\xc3\xa9"}},
        {{"ab", "abcdefgh", "cd", "ef", "g"},
         " ",
         5,
         {"ab", "abcdefgh", "cd ef", "g"},
         {"ab", "abcdefgh", "cd", "ef g"}},
        {{}, " ", 5, {}, {}},
    };
    for (auto const& c : cases)
    {
        std::string const what = Joined(c.pieces) + " in " + std::to_string(c.most);
        EXPECT_EQ(Joined(BrTextLines::BreakPieces(c.pieces, c.joint, c.most, BrTextLines::Fill::Full)),
                  Joined(c.full))
            << what;
        EXPECT_EQ(Joined(BrTextLines::BreakPieces(c.pieces, c.joint, c.most, BrTextLines::Fill::Even)),
                  Joined(c.even))
            << what;
    }
}

// A text laid out evenly keeps its own line breaks and lays each of its lines out alone; a word longer than a
// line is cut as in a full layout, the words after it going on evenly.
TEST(BrTextLines, AnEvenTextKeepsItsOwnBreaksAndCutsWordsLongerThanALine)
{
    struct
    {
        char const* text;
        unsigned int length;
        char const* lines;
    } const cases[] = {
        {"aa bb cc dd ee ff g\nhh ii", 8, "aa bb\ncc dd\nee ff g\nhh ii"},
        {"one two three four five", 9, "one\ntwo three\nfour five"},
        {"x abcdefghijkl mn op q", 5, "x\nabcde\nfghij\nkl mn\nop q"},
        {"kept\n\nbreaks ", 20, "kept\n\nbreaks"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(BrTextLines::WrapLines(c.text, c.length, BrTextLines::Fill::Even), c.lines) << c.text;
}
