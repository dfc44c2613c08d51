#pragma once

#include "NoxTObjectArray.h"
#include "NoxUnicode.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class NoxXMLElement;
struct NoxXMLSource;

// Turns document text into element trees. A document is read as pieces: every tag from '<' to '>' is one
// piece, every run of characters between two tags another, white space kept. An element's content is the
// last text piece met before its closing tag. Comments, declarations and processing instructions are
// skipped, "<name/>" is an empty element, and "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and numeric
// references are decoded; an '&' that starts none of them stands for itself.
//
// What would otherwise lose data silently is refused with a NoxFileException naming the document: a tag cut
// off by the end of the text, an element left open, a closing tag with another name, text before the root,
// a document without any element, and nesting deeper than kMaxDepth. The tree is built without recursion.
class NoxXMLReader
{
public:
    static constexpr unsigned int kMaxDepth = 256;

    explicit NoxXMLReader(std::string documentName);

    // Decodes UTF-8 into text. A leading UTF-8 byte-order mark is dropped; a byte that starts no valid
    // sequence stands for the character of the same number (so Latin-1 text still reads). UTF-16 and
    // UTF-32 documents are refused.
    void DecodeUTF8(unsigned char const* bytes, size_t count, NoxUnicode& text) const;

    // Refuses what DecodeUTF8 refuses; gives the length of a leading UTF-8 byte-order mark (0 or 3).
    size_t CheckUTF8(unsigned char const* bytes, size_t count) const;
    // Decodes a range of a document's UTF-8 as DecodeUTF8 does (no byte-order mark), entities too when
    // asked; false when memory runs out.
    static bool DecodeRange(unsigned char const* bytes, size_t count, bool entities, NoxUnicode& target);

    // The root element of the text (the caller owns it); text after the root's closing tag is ignored.
    NoxXMLElement* BuildTree(char16_t const* text, size_t length);
    // The same over the bytes of a document checked by CheckUTF8 (past its byte-order mark), read as
    // DecodeUTF8 would decode them: the elements lie in an arena of their own and name their text by its
    // bytes; the root (the caller owns it) keeps the arena and the bytes.
    // Where each element stands in the bytes (offsets), for writing a document over its own text. An empty
    // element ("<name/>") is its opening tag alone, closed where it ends.
    struct Span
    {
        size_t open, openEnd;   // the opening tag
        size_t text, textEnd;   // the content's bytes (the last text before the closing tag), when hasText
        size_t close, closeEnd; // the closing tag
        bool hasText;
    };
    // With spans, one is appended for each element, in the order the elements open (the root first).
    NoxXMLElement* BuildArenaTree(std::shared_ptr<NoxXMLSource const> const& source,
                                  std::vector<Span>* spans = nullptr);

    // Appends the pieces of the text to the array, tags with their brackets, texts as they stand.
    void Tokenise(char16_t const* text, size_t length, NoxTObjectArray<NoxUnicode>& tokens) const;

    // Builds the element that starts at the index (skipping blank texts and comments before it) and moves
    // the index past it; null when no element starts there.
    NoxXMLElement* BuildFromTokens(NoxTObjectArray<NoxUnicode> const& tokens, unsigned int& index);

    // The older builder that searches the text for each element's end tag; moves the position past the
    // element. Its errors keep their historical wording, followed by the document's name.
    NoxXMLElement* BuildFromText(NoxUnicode const& text, unsigned int& position);

    enum class TokenKind
    {
        Open,  // "<name>": name
        Close, // "</name>": name
        Empty, // "<name/>": name
        Skip,  // comment, declaration, processing instruction
        Text
    };

    struct Token
    {
        TokenKind kind;
        char16_t const* begin; // the name, or the text
        char16_t const* end;
        char16_t const* start; // the whole piece
        char16_t const* stop;
        bool hasEntity;        // an '&' lies in [begin, end)
        unsigned int index;    // position in a token array
    };

    [[noreturn]] void Fail(std::string const& problem, std::string const& where) const;

private:
    class TextSource;
    class ArraySource;

    template <typename Source> NoxXMLElement* Build(Source& source, bool requireElement);
    NoxXMLElement* BuildFromText(NoxUnicode const& text, unsigned int& position, unsigned int depth);

    // Stores the units (entities decoded when the range holds an '&') into the text.
    void Assign(NoxUnicode& target, char16_t const* begin, char16_t const* end, bool hasEntity);

    std::string m_DocumentName;
    std::vector<char16_t> m_Scratch;
};
