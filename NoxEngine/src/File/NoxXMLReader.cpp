/*
 * Parses XML into element trees along three routes. Build pulls tokens from a source, a text or an
 * array of pieces, and keeps the open elements on a stack; BuildArenaTree does the same straight
 * on UTF-8 bytes, places the elements in an arena and can note where each one stands;
 * BuildFromText recurses over one text and moves the caller's position. On the two routes with a
 * stack, the content of an element is the last text before its closing tag, and reading stops once
 * the root closes. Problems go through Fail, which throws, so unfinished trees are held by owning
 * pointers.
 */
#include "NoxXMLReader.h"

#include "NoxFileException.h"
#include "NoxXMLArena.h"
#include "NoxXMLElement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace
{
// 0xFEFF is the byte order mark as a unit. It counts as blank so that a mark left at the start of
// a document is not taken for text before the root.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xFEFF; }

// The lengths are compared first, so memcmp never runs past the shorter range. Names are compared
// as written: "&amp;" and "&#38;" differ here, though they stand for the same character.
bool SameUnits(char16_t const* a, char16_t const* aEnd, char16_t const* b, char16_t const* bEnd)
{
    return aEnd - a == bEnd - b && std::memcmp(a, b, static_cast<size_t>(aEnd - a) * sizeof(char16_t)) == 0;
}

bool StartsWith(char16_t const* p, char16_t const* end, char const* ascii)
{
    // The end is tested before the unit is read, so a text shorter than the sequence gives false.
    for (; *ascii; ++ascii, ++p)
        if (p == end || *p != static_cast<char16_t>(*ascii))
            return false;
    return true;
}

// The first occurrence of the ASCII sequence in [p, end), or null.
char16_t const* FindSequence(char16_t const* p, char16_t const* end, char const* ascii)
{
    for (; p != end; ++p)
        if (*p == static_cast<char16_t>(*ascii) && StartsWith(p, end, ascii))
            return p;
    return nullptr;
}

// Takes one UTF-16 unit, so three bytes are the most it writes. The halves of a surrogate pair
// come out as three bytes each, which is enough for a message.
void AppendUTF8(std::string& out, uint32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A name or text quoted in a message, cut short so that a huge piece makes no huge message.
std::string Quote(char16_t const* begin, char16_t const* end)
{
    constexpr ptrdiff_t kMax = 48;
    std::string out;
    for (char16_t const* p = begin; p != end && p - begin < kMax; ++p)
        AppendUTF8(out, *p);
    if (end - begin > kMax)
        out += "...";
    return out;
}

// Gives -1 for what is no hexadecimal digit; ReadEntity then refuses the whole entity.
int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Reads the entity that starts at p (an '&'); gives the character and the end of the entity, or null when
// the '&' starts no known entity.
char16_t const* ReadEntity(char16_t const* p, char16_t const* end, uint32_t& character)
{
    // "&#x10FFFF;" and "&#1114111;" are the longest entities.
    char16_t const* limit = end - p > 11 ? p + 11 : end;
    char16_t const* semicolon = p + 1;
    // The search for the semicolon stops at the limit, so a bare '&' in a long text costs a few
    // steps and not a scan to the end.
    while (semicolon != limit && *semicolon != u';')
        ++semicolon;
    if (semicolon == limit)
        return nullptr;
    char16_t const* name = p + 1;
    static struct
    {
        char const* name;
        char16_t character;
    } const kNamed[] = {{"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}};
    for (auto const& entity : kNamed)
    {
        // The length is compared as well, because StartsWith alone would take "&ampx;" for
        // "&amp;".
        if (static_cast<size_t>(semicolon - name) == std::strlen(entity.name) && StartsWith(name, semicolon, entity.name))
        {
            character = entity.character;
            return semicolon + 1;
        }
    }
    if (*name != u'#')
        return nullptr;
    // The first test keeps "&#;" from being read past its semicolon. There digit equals semicolon,
    // and the entity is refused just below.
    bool const hex = name + 1 != semicolon && (name[1] == u'x' || name[1] == u'X');
    char16_t const* digit = name + (hex ? 2 : 1);
    if (digit == semicolon)
        return nullptr;
    uint32_t value = 0;
    for (; digit != semicolon; ++digit)
    {
        int const d = hex ? HexDigit(*digit) : (*digit >= u'0' && *digit <= u'9' ? *digit - u'0' : -1);
        if (d < 0)
            return nullptr;
        value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
        // Testing after each digit also keeps the sum from overflowing: the value is at most
        // 0x10FFFF before a step, and sixteen times that plus 15 still fits in 32 bits.
        if (value > 0x10FFFF)
            return nullptr;
    }
    // Zero and the surrogate numbers are not taken as characters. The callers then leave the
    // entity as it is written, so "&#0;" stays four characters of text.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        return nullptr;
    character = value;
    return semicolon + 1;
}

// Characters from 0x10000 on become a surrogate pair. For 0x1F600 the rest is 0xF600, whose upper
// ten bits are 0x3D and lower ten 0x200, which gives 0xD83D and 0xDE00.
void AppendCharacter(std::vector<char16_t>& out, uint32_t c)
{
    if (c < 0x10000)
    {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 | (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
}

// Decodes UTF-8 into units, one unit per byte that starts no valid sequence; gives the number of units,
// never more than the bytes.
size_t WidenUTF8(unsigned char const* bytes, size_t count, char16_t* out)
{
    // i counts the bytes read and o the units written. o never passes i, as a sequence of two or
    // three bytes gives one unit and one of four gives two, so a buffer of count units is enough.
    size_t i = 0;
    size_t o = 0;
    while (i < count)
    {
        // Plain ASCII eight bytes at a time.
        while (count - i >= 8)
        {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            // A set high bit in any of the eight bytes means that the word is not plain ASCII. The
            // bytes are then taken one character at a time, and the fast loop is tried again after
            // each of them.
            if (word & 0x8080808080808080ull)
                break;
            for (int k = 0; k < 8; ++k)
                out[o + k] = bytes[i + k];
            i += 8;
            o += 8;
        }
        if (i == count)
            break;
        unsigned int const lead = bytes[i];
        if (lead < 0x80)
        {
            out[o++] = static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        size_t more = 0;
        uint32_t value = 0;
        // 0xC0 and 0xC1 are left out because they could only start over-long forms of ASCII
        // characters. They fall through with more at 0 and count as invalid.
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            more = 1;
            value = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            more = 2;
            value = lead & 0x0F;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            more = 3;
            value = lead & 0x07;
        }
        // The whole sequence must lie within the range. A lead byte cut off at the end is invalid,
        // and the loop below does not run, so nothing past the range is read.
        bool valid = more > 0 && count - i > more;
        for (size_t k = 1; valid && k <= more; ++k)
        {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            value = (value << 6) | (bytes[i + k] & 0x3F);
        }
        // Over-long forms and values beyond Unicode are not UTF-8. Surrogates are let through, so that a
        // lone surrogate written by the writer reads back.
        valid = valid && !(more == 2 && value < 0x800) && !(more == 3 && (value < 0x10000 || value > 0x10FFFF));
        if (!valid)
        {
            // Only the lead byte is used up, and reading goes on with the next one. A lone 0xE9
            // gives the unit 0x00E9, and the bytes E0 80 80 give three units.
            out[o++] = static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        if (value >= 0x10000)
        {
            // The bytes F0 9F 98 80 give the value 0x1F600 and so the units 0xD83D and 0xDE00.
            value -= 0x10000;
            out[o++] = static_cast<char16_t>(0xD800 | (value >> 10));
            out[o++] = static_cast<char16_t>(0xDC00 | (value & 0x3FF));
        }
        else
        {
            out[o++] = static_cast<char16_t>(value);
        }
        i += more + 1;
    }
    return o;
}

// Replaces the entities of the units in place (each is longer than what it stands for); the new count.
size_t DecodeEntitiesInPlace(char16_t* units, size_t count)
{
    // w never passes r: the shortest entities have four units, as "&lt;" does, and give one, while
    // those that give two units are longer still. The units yet to be read are therefore never
    // overwritten.
    size_t w = 0;
    for (size_t r = 0; r < count;)
    {
        uint32_t character = 0;
        char16_t const* after = units[r] == u'&' ? ReadEntity(units + r, units + count, character) : nullptr;
        if (!after)
        {
            units[w++] = units[r++];
            continue;
        }
        if (character < 0x10000)
        {
            units[w++] = static_cast<char16_t>(character);
        }
        else
        {
            character -= 0x10000;
            units[w++] = static_cast<char16_t>(0xD800 | (character >> 10));
            units[w++] = static_cast<char16_t>(0xDC00 | (character & 0x3FF));
        }
        // Reading goes on after the entity, so its result is not looked at again: "&amp;lt;"
        // becomes "&lt;" and not "<".
        r = static_cast<size_t>(after - units);
    }
    return w;
}

// Sized for one unit per byte, the most WidenUTF8 can give, and then cut to what it did give.
// Entities stay as written.
std::u16string WidenRange(unsigned char const* begin, unsigned char const* end)
{
    std::u16string units(static_cast<size_t>(end - begin), u'\0');
    units.resize(WidenUTF8(begin, units.size(), units.data()));
    return units;
}

// A name in bytes quoted in a message, as Quote does with its units.
std::string QuoteBytes(unsigned char const* begin, unsigned char const* end)
{
    // 200 bytes give more units than Quote shows, so the rest need no decoding.
    std::u16string const units = WidenRange(begin, end - begin > 200 ? begin + 200 : end);
    return Quote(units.data(), units.data() + units.size());
}

// Non-zero when a byte of the word equals the byte repeated in pattern (the lowest such byte is marked
// exactly; the bytes above it may be marked wrongly).
inline uint64_t MatchingBytes(uint64_t word, uint64_t pattern)
{
    // A byte equal to the pattern becomes zero in x. Subtracting one from it borrows and sets its
    // high bit, while "& ~x" drops bytes whose high bit was set already. The borrow can reach the
    // byte above, which is why only the lowest mark is exact.
    uint64_t const x = word ^ pattern;
    return (x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull;
}

// The first '<' or '>' from the position on (eight bytes at a time while eight remain), or end.
unsigned char const* FindTagEnd(unsigned char const* p, unsigned char const* end)
{
    while (end - p >= 8)
    {
        uint64_t word;
        std::memcpy(&word, p, 8);
        // A wrong mark can only stand above a right one of the same pattern, so the lowest mark of
        // both together is exact too. Counting the zero bits below it gives the first match in
        // memory when the lowest byte of the word is the first one, as on little-endian machines.
        uint64_t const found = MatchingBytes(word, 0x3C3C3C3C3C3C3C3Cull) | MatchingBytes(word, 0x3E3E3E3E3E3E3E3Eull);
        if (found)
            return p + __builtin_ctzll(found) / 8;
        p += 8;
    }
    while (p != end && *p != '<' && *p != '>')
        ++p;
    return p;
}

// The first '<' from the position on, or end; most texts of a document are short, so this spares a call.
unsigned char const* FindTagStart(unsigned char const* p, unsigned char const* end)
{
    for (int words = 0; end - p >= 8; ++words)
    {
        // After 32 bytes without a match the text is a long one, and memchr is worth its call.
        if (words == 4)
        {
            auto const* q = static_cast<unsigned char const*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
            return q ? q : end;
        }
        uint64_t word;
        std::memcpy(&word, p, 8);
        if (uint64_t const found = MatchingBytes(word, 0x3C3C3C3C3C3C3C3Cull))
            return p + __builtin_ctzll(found) / 8;
        p += 8;
    }
    while (p != end && *p != '<')
        ++p;
    return p;
}

bool HasHighByte(unsigned char const* begin, unsigned char const* end)
{
    return std::find_if(begin, end, [](unsigned char c) { return c >= 0x80; }) != end;
}

// Whether two names in bytes decode to the same units (a byte that starts no sequence stands for the
// character of its number, so different bytes may give the same units).
bool SameDecodedNames(unsigned char const* a, unsigned char const* aEnd, unsigned char const* b,
                      unsigned char const* bEnd)
{
    if (aEnd - a == bEnd - b && std::memcmp(a, b, static_cast<size_t>(aEnd - a)) == 0)
        return true;
    // Names of ASCII bytes alone decode to themselves, so different bytes mean different names.
    // Otherwise both are decoded: the lone byte E9 and the pair C3 A9 both give 0x00E9 and are the
    // same name.
    if (!HasHighByte(a, aEnd) && !HasHighByte(b, bEnd))
        return false;
    return WidenRange(a, aEnd) == WidenRange(b, bEnd);
}

// The first test settles the common case without decoding. The second is there for the byte order
// mark, whose bytes EF BB BF decode to 0xFEFF, which IsBlank lets pass. An empty range is blank.
bool BlankBytes(unsigned char const* begin, unsigned char const* end)
{
    if (std::all_of(begin, end, [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }))
        return true;
    std::u16string const units = WidenRange(begin, end);
    return std::all_of(units.begin(), units.end(), IsBlank);
}

// Sorts a tag from its '<' to its '>' into its kind and name.
void ClassifyTag(char16_t const* lt, char16_t const* gt, NoxXMLReader::Token& token)
{
    token.start = lt;
    token.stop = gt + 1;
    // gt lies after lt, so lt[1] can be read even in "<>", which ends up as an opening tag with an
    // empty name.
    if (lt[1] == u'?' || lt[1] == u'!')
    {
        token.kind = NoxXMLReader::TokenKind::Skip;
        token.begin = token.end = gt;
    }
    else if (lt[1] == u'/')
    {
        token.kind = NoxXMLReader::TokenKind::Close;
        token.begin = lt + 2;
        token.end = gt;
    }
    else if (gt[-1] == u'/' && gt - 1 > lt)
    {
        // The name is all that stands between the brackets: "<a b/>" is an empty element named "a
        // b". Nothing is split off at a space.
        token.kind = NoxXMLReader::TokenKind::Empty;
        token.begin = lt + 1;
        token.end = gt - 1;
    }
    else
    {
        token.kind = NoxXMLReader::TokenKind::Open;
        token.begin = lt + 1;
        token.end = gt;
    }
    token.hasEntity = std::find(token.begin, token.end, u'&') != token.end;
}
} // namespace

// Pieces of a text, scanned in place.
class NoxXMLReader::TextSource
{
public:
    TextSource(NoxXMLReader const& reader, char16_t const* text, size_t length)
        : m_Reader(reader), m_Begin(text), m_Cursor(text), m_End(text + length)
    {
    }

    // Gives the next piece and moves the cursor past it, or false at the end. The token points
    // into the text and copies nothing, so the text must outlive it. begin and end hold the name
    // or text, start and stop the whole piece with its brackets.
    bool Next(Token& token)
    {
        char16_t const* p = m_Cursor;
        if (p == m_End)
            return false;
        if (*p != u'<')
        {
            bool entity = false;
            char16_t const* q = p;
            while (q != m_End && *q != u'<')
            {
                entity |= *q == u'&';
                ++q;
            }
            token = Token{TokenKind::Text, p, q, p, q, entity, 0};
            m_Cursor = q;
            return true;
        }
        // Comments may hold '<' and '>'; they end at the first "-->".
        if (StartsWith(p, m_End, "<!--"))
        {
            // The search starts after the four opening characters, so the dashes of "<!-->" do not
            // close the comment they open.
            char16_t const* close = FindSequence(p + 4, m_End, "-->");
            if (!close)
                m_Reader.Fail("A comment is not closed", Where(p));
            token = Token{TokenKind::Skip, close, close, p, close + 3, false, 0};
            m_Cursor = close + 3;
            return true;
        }
        char16_t const* q = p + 1;
        while (q != m_End && *q != u'>' && *q != u'<')
            ++q;
        if (q == m_End)
            m_Reader.Fail("A tag is cut off by the end of the document", Where(p));
        if (*q == u'<')
            m_Reader.Fail("A tag holds a '<'", Where(p));
        ClassifyTag(p, q, token);
        m_Cursor = q + 1;
        return true;
    }

    // Lines are counted from the start of the text at each call. It is called only to build the
    // message of a failure, so reading itself pays nothing for it.
    std::string Where(char16_t const* at) const
    {
        unsigned long line = 1;
        for (char16_t const* p = m_Begin; p != at; ++p)
            line += *p == u'\n';
        return " at line " + std::to_string(line);
    }
    std::string Where(Token const& token) const { return Where(token.start); }

private:
    NoxXMLReader const& m_Reader;
    char16_t const* m_Begin;
    char16_t const* m_Cursor;
    char16_t const* m_End;
};

// Pieces held in an array, one text each.
class NoxXMLReader::ArraySource
{
public:
    // The index is the caller's own variable. It moves on with each piece taken and so tells, when
    // Build returns, where the next element may start.
    ArraySource(NoxXMLReader const& reader, NoxTObjectArray<NoxUnicode> const& tokens, unsigned int& index)
        : m_Reader(reader), m_Tokens(tokens), m_Index(index)
    {
    }

    bool Next(Token& token)
    {
        if (m_Index >= m_Tokens.GetSize())
            return false;
        unsigned int const index = m_Index++;
        NoxUnicode const& piece = m_Tokens[index];
        unsigned int const length = piece.Length();
        // An empty piece has no first unit to point at. It becomes a text token with null ends,
        // which Assign has to cope with.
        char16_t const* p = length ? piece[0] : nullptr;
        if (length == 0 || *p != u'<')
        {
            bool entity = false;
            for (unsigned int i = 0; i < length; ++i)
                entity |= p[i] == u'&';
            token = Token{TokenKind::Text, p, p + length, p, p + length, entity, index};
            return true;
        }
        if (length < 2 || p[length - 1] != u'>')
            m_Reader.Fail("A tag is cut off by the end of the document", Where(index));
        // Comments may hold a '<'. In other tags the search leaves out the first and the last
        // unit, which are the brackets themselves.
        if (!StartsWith(p, p + length, "<!--"))
            for (unsigned int i = 1; i + 1 < length; ++i)
                if (p[i] == u'<')
                    m_Reader.Fail("A tag holds a '<'", Where(index));
        ClassifyTag(p, p + length - 1, token);
        token.index = index;
        return true;
    }

    std::string Where(unsigned int index) const { return " at piece " + std::to_string(index); }
    std::string Where(Token const& token) const { return Where(token.index); }

private:
    NoxXMLReader const& m_Reader;
    NoxTObjectArray<NoxUnicode> const& m_Tokens;
    unsigned int& m_Index;
};

NoxXMLReader::NoxXMLReader(std::string documentName) : m_DocumentName(std::move(documentName)) {}

// Throws in every case. The callers rely on this and go on without a return, as if the condition
// they tested could not occur.
void NoxXMLReader::Fail(std::string const& problem, std::string const& where) const
{
    throw NoxFileException(problem + where + " (file \"" + m_DocumentName + "\")", __FILE__, __LINE__);
}

// Looks only at the byte order mark and the size, and gives the offset of the first byte after a
// UTF-8 mark. Malformed sequences are not refused here, because WidenUTF8 gives each of their
// bytes a unit of its own.
size_t NoxXMLReader::CheckUTF8(unsigned char const* bytes, size_t count) const
{
    size_t i = 0;
    if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        i = 3;
    else if (count >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)))
        Fail("UTF-16 and UTF-32 documents are not read; store it as UTF-8", "");
    else if (count >= 4 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0xFE && bytes[3] == 0xFF)
        Fail("UTF-32 documents are not read; store it as UTF-8", "");
    // Every byte gives at most one unit, so the text never needs more units than there are bytes.
    if (count - i >= 0x7FFFFFFF)
        Fail("The document is too large", "");
    return i;
}

void NoxXMLReader::DecodeUTF8(unsigned char const* bytes, size_t count, NoxUnicode& text) const
{
    size_t const i = CheckUTF8(bytes, count);
    if (!DecodeRange(bytes + i, count - i, false, text))
        Fail("Not enough memory for the document", "");
}

// Gives false for a range that is too large or when the target cannot be sized; it does not throw,
// so DecodeUTF8 turns false into a failure. The extra unit in the size is for the zero at the end.
bool NoxXMLReader::DecodeRange(unsigned char const* bytes, size_t count, bool entities, NoxUnicode& target)
{
    if (count >= 0x7FFFFFFF || !target.SetSize(static_cast<unsigned int>(count + 1)))
        return false;
    char16_t* out = target[0];
    size_t units = count ? WidenUTF8(bytes, count, out) : 0;
    // Entities come after the widening because ReadEntity works on units. Both steps only shorten
    // the text, so the buffer sized for the bytes still holds it.
    if (entities)
        units = DecodeEntitiesInPlace(out, units);
    out[units] = 0;
    // The target was sized for the bytes, so it is cut down when there were fewer units. The zero
    // is written before that, at the place that becomes the last one.
    return units == count || target.SetSize(static_cast<unsigned int>(units + 1));
}

// Puts the range into the target, with entities replaced when hasEntity says there are some. The
// decoded units go through m_Scratch, which keeps its memory from call to call. The range must not
// lie within the target, as the target is resized before the copy.
void NoxXMLReader::Assign(NoxUnicode& target, char16_t const* begin, char16_t const* end, bool hasEntity)
{
    char16_t const* units = begin;
    size_t count = static_cast<size_t>(end - begin);
    if (hasEntity)
    {
        m_Scratch.clear();
        for (char16_t const* p = begin; p != end;)
        {
            uint32_t character = 0;
            char16_t const* after = *p == u'&' ? ReadEntity(p, end, character) : nullptr;
            if (after)
            {
                AppendCharacter(m_Scratch, character);
                p = after;
            }
            else
            {
                m_Scratch.push_back(*p++);
            }
        }
        units = m_Scratch.data();
        count = m_Scratch.size();
    }
    if (!target.SetSize(static_cast<unsigned int>(count + 1)))
        Fail("Not enough memory for the document", "");
    char16_t* out = target[0];
    // The range of an empty piece is null, and memcpy must not be given that even for no bytes.
    if (count)
        std::memcpy(out, units, count * sizeof(char16_t));
    out[count] = 0;
}

// Works the same for both sources and leaves the scanning to them. The tree belongs to root until
// it is returned, so a failure on the way frees it. Text before the first element must be blank;
// what follows the root is not read. Without an element the result is null, or a failure when
// requireElement is set.
template <typename Source> NoxXMLElement* NoxXMLReader::Build(Source& source, bool requireElement)
{
    struct Frame
    {
        NoxXMLElement* element;
        Token open;
        Token text;
        bool hasText;
    };
    std::vector<Frame> open;
    std::unique_ptr<NoxXMLElement> root;
    Token token;
    while (source.Next(token))
    {
        switch (token.kind)
        {
        case TokenKind::Skip:
            break;
        case TokenKind::Text:
            if (open.empty())
            {
                for (char16_t const* p = token.begin; p != token.end; ++p)
                    if (!IsBlank(*p))
                        Fail("Text stands before the root element", source.Where(token));
            }
            else
            {
                // Only the last text before the closing tag is kept, so it is stored only then.
                open.back().text = token;
                open.back().hasText = true;
            }
            break;
        case TokenKind::Open:
        case TokenKind::Empty:
        {
            // The stack holds the elements around the new one, so at most kMaxDepth can be open at
            // once. An empty element is held to the same limit, though it is never pushed.
            if (open.size() >= kMaxDepth)
                Fail("Elements are nested more than " + std::to_string(kMaxDepth) + " deep", source.Where(token));
            NoxXMLElement* element;
            if (!root)
            {
                root.reset(new NoxXMLElement);
                element = root.get();
            }
            else
            {
                // The parent takes the child over in AddChild. It is released only after that, so
                // an exception from AddChild still frees it.
                std::unique_ptr<NoxXMLElement> child(new NoxXMLElement);
                open.back().element->AddChild(child.get());
                element = child.release();
            }
            Assign(element->OwnName(), token.begin, token.end, token.hasEntity);
            // An empty element is complete at once. If it is the root, the tree is done, and the
            // source stays right behind it.
            if (token.kind == TokenKind::Open)
                open.push_back(Frame{element, token, token, false});
            else if (open.empty())
                return root.release();
            break;
        }
        case TokenKind::Close:
        {
            if (open.empty())
                Fail("The closing tag </" + Quote(token.begin, token.end) + "> has no element to close",
                     source.Where(token));
            Frame& frame = open.back();
            // The message names the places of both tags, because a missing closing tag often lies
            // far from where the mismatch shows.
            if (!SameUnits(frame.open.begin, frame.open.end, token.begin, token.end))
                Fail("The closing tag </" + Quote(token.begin, token.end) + ">" + source.Where(token) +
                         " does not match <" + Quote(frame.open.begin, frame.open.end) + ">",
                     source.Where(frame.open));
            // The text was only noted until now. In "a<!--c-->b" the token of "b" has replaced
            // that of "a", so just "b" is stored.
            if (frame.hasText)
                Assign(frame.element->OwnContent(), frame.text.begin, frame.text.end, frame.text.hasEntity);
            open.pop_back();
            if (open.empty())
                return root.release();
            break;
        }
        }
    }
    if (!open.empty())
        Fail("The element <" + Quote(open.back().open.begin, open.back().open.end) +
                 "> is not closed before the end of the document",
             source.Where(open.back().open));
    if (requireElement)
        Fail("The document holds no element", "");
    return nullptr;
}

// The source should have passed CheckUTF8 first, as in ReadTree, because the lengths of names and
// texts are cast to 32 bits here. Spans are added to the vector in the order of the opening tags;
// NoxXMLLayoutWriter numbers elements from 0 and so hands in an empty one. Until the end the arena
// belongs to the local pointer, so a failure frees it together with the elements in it.
NoxXMLElement* NoxXMLReader::BuildArenaTree(std::shared_ptr<NoxXMLSource const> const& source,
                                            std::vector<Span>* spans)
{
    using Byte = unsigned char;
    Byte const* const begin = reinterpret_cast<Byte const*>(source->bytes.get());
    Byte const* const end = begin + source->count;
    std::unique_ptr<NoxXMLArena> arena(new NoxXMLArena(source));
    struct Frame
    {
        NoxXMLElement* element;
        Byte const* name;
        Byte const* nameEnd;
        Byte const* tag;
        Byte const* text;
        Byte const* textEnd;
        bool hasText;
        size_t firstChild; // in children
        size_t span;       // in spans
    };
    std::vector<Frame> open;
    open.reserve(32);
    // The children of the open elements, in order; an element's list goes to the arena once it closes.
    std::vector<NoxXMLElement*> children;
    children.reserve(256);
    NoxXMLElement* root = nullptr;
    auto where = [begin](Byte const* at)
    { return " at line " + std::to_string(1 + std::count(begin, at, static_cast<Byte>('\n'))); };

    Byte const* p = begin;
    while (p != end)
    {
        if (*p != '<')
        {
            Byte const* const q = FindTagStart(p, end);
            if (open.empty())
            {
                if (!BlankBytes(p, q))
                    Fail("Text stands before the root element", where(p));
            }
            else
            {
                // Only the last text before the closing tag is kept.
                Frame& frame = open.back();
                frame.text = p;
                frame.textEnd = q;
                frame.hasText = true;
            }
            p = q;
            continue;
        }
        // Comments may hold '<' and '>'; they end at the first "-->".
        if (end - p >= 4 && std::memcmp(p, "<!--", 4) == 0)
        {
            Byte const* close = p + 4;
            // Jumps from dash to dash and tests for "-->" at each one. Starting behind the opening
            // "<!--" means that its own dashes are not taken for the end.
            while (close != end && !(end - close >= 3 && std::memcmp(close, "-->", 3) == 0))
            {
                close = static_cast<Byte const*>(std::memchr(close + 1, '-', static_cast<size_t>(end - close - 1)));
                if (!close)
                    close = end;
            }
            if (close == end)
                Fail("A comment is not closed", where(p));
            p = close + 3;
            continue;
        }
        Byte const* const lt = p;
        Byte const* const gt = FindTagEnd(lt + 1, end);
        if (gt == end)
            Fail("A tag is cut off by the end of the document", where(lt));
        if (*gt == '<')
            Fail("A tag holds a '<'", where(lt));
        p = gt + 1;
        if (lt[1] == '?' || lt[1] == '!')
            continue;
        if (lt[1] == '/')
        {
            Byte const* const name = lt + 2;
            if (open.empty())
                Fail("The closing tag </" + QuoteBytes(name, gt) + "> has no element to close", where(lt));
            Frame& frame = open.back();
            // Names are compared as decoded units here, but entities in them are not resolved, so
            // both tags must write an entity in the same way.
            if (!SameDecodedNames(frame.name, frame.nameEnd, name, gt))
                Fail("The closing tag </" + QuoteBytes(name, gt) + ">" + where(lt) + " does not match <" +
                         QuoteBytes(frame.name, frame.nameEnd) + ">",
                     where(frame.tag));
            NoxXMLElement* const element = frame.element;
            if (frame.hasText)
                element->SetLoadedContent(reinterpret_cast<char const*>(frame.text),
                                          static_cast<uint32_t>(frame.textEnd - frame.text));
            if (spans)
            {
                // The span is reached by its index, since the vector may have moved its elements
                // while the children were added.
                Span& span = (*spans)[frame.span];
                span.hasText = frame.hasText;
                if (frame.hasText)
                {
                    span.text = static_cast<size_t>(frame.text - begin);
                    span.textEnd = static_cast<size_t>(frame.textEnd - begin);
                }
                span.close = static_cast<size_t>(lt - begin);
                span.closeEnd = static_cast<size_t>(p - begin);
            }
            // The lists of inner elements are gone by now, so all from firstChild on are direct
            // children of this element. With A and B under the root and C in B, the list is A, B,
            // C when B closes; B has firstChild 2, takes C and leaves A, B for the root.
            size_t const count = children.size() - frame.firstChild;
            if (count)
            {
                auto** list = static_cast<NoxXMLElement**>(arena->Allocate(count * sizeof(NoxXMLElement*)));
                std::copy(children.begin() + static_cast<ptrdiff_t>(frame.firstChild), children.end(), list);
                element->m_Children = list;
                element->m_ChildCount = static_cast<uint32_t>(count);
                // Cutting the list back is what keeps the children of this element from being
                // counted again for its parent.
                children.resize(frame.firstChild);
            }
            open.pop_back();
            if (open.empty())
                break;
            continue;
        }
        // The same limit as in Build, tested before the arena is asked for memory.
        if (open.size() >= kMaxDepth)
            Fail("Elements are nested more than " + std::to_string(kMaxDepth) + " deep", where(lt));
        bool const empty = gt[-1] == '/' && gt - 1 > lt;
        Byte const* const name = lt + 1;
        Byte const* const nameEnd = empty ? gt - 1 : gt;
        NoxUnicode* const decodedName =
            arena->Text(reinterpret_cast<char const*>(name), static_cast<uint32_t>(nameEnd - name));
        auto* element = ::new (arena->Allocate(sizeof(NoxXMLElement))) NoxXMLElement(*arena, decodedName);
        if (!root)
        {
            // The first element is the root. It alone is marked as holding the arena, and the
            // count of holders starts with it.
            root = element;
            root->m_Flags |= NoxXMLElement::kHoldsArena;
            arena->m_Holders = 1;
        }
        else
        {
            element->m_pParent = open.back().element;
            // Listed before the element's own frame is made, so that its firstChild lies behind
            // itself.
            children.push_back(element);
        }
        size_t const spanIndex = spans ? spans->size() : 0;
        if (spans)
        {
            // The places of the text and the closing tag are filled in when the element closes. An
            // empty tag never gets there, so its closeEnd stays equal to openEnd, by which
            // NoxXMLLayoutWriter::Keep knows it.
            size_t const openEnd = static_cast<size_t>(p - begin);
            spans->push_back(
                Span{static_cast<size_t>(lt - begin), openEnd, openEnd, openEnd, openEnd, openEnd, false});
        }
        // firstChild is the present size of children, as nothing of this element is in the list
        // yet.
        if (!empty)
            open.push_back(
                Frame{element, name, nameEnd, lt, nullptr, nullptr, false, children.size(), spanIndex});
        else if (open.empty())
            break;
    }
    if (!open.empty())
        Fail("The element <" + QuoteBytes(open.back().name, open.back().nameEnd) +
                 "> is not closed before the end of the document",
             where(open.back().tag));
    if (!root)
        Fail("The document holds no element", "");
    arena.release(); // the root keeps it now
    return root;
}

// The caller owns the tree returned. A text without an element is a failure here, never null.
NoxXMLElement* NoxXMLReader::BuildTree(char16_t const* text, size_t length)
{
    TextSource source(*this, text, length);
    return Build(source, true);
}

// Cuts the text into pieces for BuildFromTokens, each a copy with its brackets. Comments and
// declarations become pieces as well, and ArraySource sorts them out again. Names are not matched
// here, so a tag without a partner shows only when the tree is built.
void NoxXMLReader::Tokenise(char16_t const* text, size_t length, NoxTObjectArray<NoxUnicode>& tokens) const
{
    TextSource source(*this, text, length);
    Token token;
    char16_t const* const end = text + length;
    while (source.Next(token))
    {
        // Characters after the last tag form no piece.
        if (token.kind == TokenKind::Text && token.stop == end)
            break;
        NoxUnicode piece;
        size_t const count = static_cast<size_t>(token.stop - token.start);
        if (!piece.SetSize(static_cast<unsigned int>(count + 1)))
            Fail("Not enough memory for the document", "");
        std::memcpy(piece[0], token.start, count * sizeof(char16_t));
        *piece[static_cast<unsigned int>(count)] = 0;
        tokens.Add(piece);
    }
}

// Reads one element from the piece at index on and leaves index behind its last piece, so that
// calls can follow one another. When no element is left the result is null and index stands at the
// end.
NoxXMLElement* NoxXMLReader::BuildFromTokens(NoxTObjectArray<NoxUnicode> const& tokens, unsigned int& index)
{
    ArraySource source(*this, tokens, index);
    return Build(source, false);
}

NoxXMLElement* NoxXMLReader::BuildFromText(NoxUnicode const& text, unsigned int& position)
{
    return BuildFromText(text, position, 0);
}

// Reads the element whose opening tag starts at position. Each level scans the text itself, with
// no token source and no stack of frames, so depth stands in for the size of the stack in the
// limit on nesting.
NoxXMLElement* NoxXMLReader::BuildFromText(NoxUnicode const& text, unsigned int& position, unsigned int depth)
{
    if (depth >= kMaxDepth)
        Fail("Elements are nested more than " + std::to_string(kMaxDepth) + " deep", "");
    unsigned int const length = text.Length();
    char16_t const* const units = length ? text[0] : nullptr;
    char16_t const* const end = units + length;
    auto find = [&](char16_t c, unsigned int from) -> char16_t const*
    {
        for (char16_t const* p = units + from; p < end; ++p)
            if (*p == c)
                return p;
        return nullptr;
    };

    // The test against the length also covers an empty text, whose units are null.
    char16_t const* const gt = position < length ? find(u'>', position) : nullptr;
    if (!gt)
        Fail("Couldn't find a '>' while importing xml file", "");
    // Steps over the '<' at position. For "<>" the name starts at gt and is empty.
    char16_t const* const nameBegin = units + position + 1 < gt ? units + position + 1 : gt;
    std::unique_ptr<NoxXMLElement> element(new NoxXMLElement);
    bool entity = false;
    for (char16_t const* p = nameBegin; p != gt; ++p)
        entity |= *p == u'&';
    Assign(element->OwnName(), nameBegin, gt, entity);

    // The end tag repeats the name as written.
    char16_t const* endTag = nullptr;
    size_t const nameLength = static_cast<size_t>(gt - nameBegin);
    // An end tag takes the length of the name plus three units: "</ab>" has five for a name of
    // two. The bound ensures that many remain, so p[nameLength + 2] stays within the text.
    for (char16_t const* p = gt; end - p >= static_cast<ptrdiff_t>(nameLength + 3); ++p)
    {
        if (p[0] == u'<' && p[1] == u'/' && p[nameLength + 2] == u'>' &&
            std::memcmp(p + 2, nameBegin, nameLength * sizeof(char16_t)) == 0)
        {
            endTag = p;
            break;
        }
    }
    if (!endTag)
        Fail("Couldn't find an end tag while importing xml file", "");

    char16_t const* contentStart = gt + 1;
    char16_t const* lt = find(u'<', static_cast<unsigned int>(gt - units));
    if (!lt)
        Fail("Couldn't find a '<' while importing xml file", "");
    while (lt < endTag)
    {
        unsigned int childPosition = static_cast<unsigned int>(lt - units);
        // The call moves childPosition behind the child, and the search for the next '<' starts
        // from there.
        std::unique_ptr<NoxXMLElement> child(BuildFromText(text, childPosition, depth + 1));
        element->AddChild(child.get());
        child.release();
        contentStart = units + childPosition;
        lt = find(u'<', childPosition);
        if (!lt)
            Fail("Couldn't find a '<' while importing xml file", "");
    }
    // What counts as content here is the text after the last child, or after the opening tag when
    // there are no children. The flag is used again, since the name and the content hold entities
    // independently.
    entity = false;
    for (char16_t const* p = contentStart; p < lt; ++p)
        entity |= *p == u'&';
    Assign(element->OwnContent(), contentStart, contentStart < lt ? lt : contentStart, entity);
    position = static_cast<unsigned int>(endTag - units + nameLength + 3);
    return element.release();
}
