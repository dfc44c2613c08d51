/*
 * Holds text as 16-bit units and converts it from and to narrow strings, numbers and UTF-8. The
 * count m_Size includes the closing NUL while Length leaves it out, so a size handed from one
 * method to another must be known to be one or the other. Setters from narrow text and numbers go
 * through AssignNarrow, those from ready units through AssignUnits; both size the buffer first and
 * fill it afterwards. Plain narrow text is widened byte by byte, and decoding as UTF-8 happens
 * just in SetFromUTF8 and the free functions it calls.
 */
#include "NoxUnicode.h"

#include "NoxDecimalText.h"
#include "NoxUnicodeFormatter.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

namespace
{
// The sign is carried over: 0x41 stays 0x0041, but 0xE9 becomes 0xFFE9, not 0x00E9. Assigning,
// comparing and searching narrow text all widen this way; changing one alone would stop such bytes
// from matching.
char16_t WidenByte(char c)
{
    return static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(c)));
}

// Bit 0x80 of the low byte decides: 0x0041 gives 'A', while 0xFFE9, which WidenByte makes of 0xE9,
// gives a question mark and so does not come back.
char NarrowUnit(char16_t u)
{
    unsigned char low = static_cast<unsigned char>(u & 0xFF);
    return (low & 0x80) ? '?' : static_cast<char>(low);
}

std::u16string WidenText(char const* text)
{
    std::u16string out;
    for (; *text; ++text)
        out.push_back(WidenByte(*text));
    return out;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Number texts are at most 127 bytes long, as in a 128-byte conversion buffer.
constexpr unsigned int s_NumberBufferSize = 128;

// The largest double has 309 digits before the point, so the conversion gets 400 characters of
// room and the result is cut to 127 only afterwards. A failed conversion gives "0", never an empty
// text.
std::string FormatFixed(double value, int decimals)
{
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return "0";
    std::string text(buffer, result.ptr);
    if (text.size() >= s_NumberBufferSize)
        text.resize(s_NumberBufferSize - 1);
    return text;
}
} // namespace

NoxUnicode::NoxUnicode(char const* text)
{
    AssignNarrow(text);
}

NoxUnicode::NoxUnicode(NoxUnicode const& other) : CUnicodeBuffer<char16_t>()
{
    *this = other;
}

NoxUnicode::NoxUnicode(int value)
{
    *this = value;
}

NoxUnicode::NoxUnicode(float value)
{
    *this = value;
}

// A copy of a text that lacks its closing NUL gets one here. The copy constructor comes through
// here too.
NoxUnicode& NoxUnicode::operator=(NoxUnicode const& other)
{
    if (this == &other)
        return *this;
    CUnicodeBuffer<char16_t>::operator=(other);
    AppendNullCharIfMissing();
    return *this;
}

// Null leaves the present text alone, unlike the constructor, which passes null on to AssignNarrow
// and so to Destroy.
NoxUnicode& NoxUnicode::operator=(char const* text)
{
    if (text)
        AssignNarrow(text);
    return *this;
}

NoxUnicode& NoxUnicode::operator=(int value)
{
    AssignNarrow(std::to_string(value).c_str());
    return *this;
}

NoxUnicode& NoxUnicode::operator=(float value)
{
    AssignNarrow(FormatFixed(value, 6).c_str());
    return *this;
}

// Decimals above 9 count as 9, which also keeps a huge unsigned value from turning negative in the
// cast to int.
void NoxUnicode::SetFromFloat(float value, unsigned int decimals)
{
    AssignNarrow(FormatFixed(value, static_cast<int>(decimals > 9 ? 9 : decimals)).c_str());
}

void NoxUnicode::AssignNarrow(char const* text)
{
    if (!text)
    {
        Destroy();
        return;
    }
    // Widened straight into the buffer: no temporary copy of the text.
    const size_t count = std::strlen(text);
    // At most 2147483647 units are accepted, NUL included, so that the byte count of m_Size * 2 in
    // GetDatas still fits in 32 bits.
    if (count + 1 > UINT32_MAX / 2 || !SetSize(static_cast<unsigned int>(count + 1)))
        return;
    for (size_t i = 0; i < count; ++i)
        m_Data[i] = WidenByte(text[i]);
    m_Data[count] = 0;
}

// The units must not lie in this text's own buffer, since SetSize runs before they are copied.
// Callers that work on their own text build a separate string first, as SubUnicode does.
bool NoxUnicode::AssignUnits(char16_t const* units, size_t count, bool appendNul)
{
    size_t total = count + (appendNul ? 1 : 0);
    if (total > UINT32_MAX / 2)
        return false;
    if (!SetSize(static_cast<unsigned int>(total)))
        return false;
    if (count > 0)
        std::memcpy(m_Data, units, count * sizeof(char16_t));
    if (appendNul)
        m_Data[count] = 0;
    return true;
}

// Bad bytes do not stop the reading: a byte that starts no valid code is skipped and reading
// resumes at the next one. The units that could be read are stored even then, and false tells that
// some were lost. Null, an empty input or a UTF-16 or UTF-32 mark is refused before the present
// text is touched.
bool NoxUnicode::SetFromUTF8(char const* text, unsigned int count)
{
    unsigned char const* bytes = reinterpret_cast<unsigned char const*>(text);
    if (!bytes || count == 0)
        return false;
    unsigned int bomLength = 0;
    unsigned int bom = GetBOM(bytes, count, bomLength);
    if (bom == 0xFEFF || bom == 0xFFFE || bom == 0xFFFE0000u)
        return false;
    unsigned int i = bom == 0xEFBBBF ? 3 : 0;
    bool errors = false;
    std::u16string units;
    units.reserve(count);
    while (i < count)
    {
        int length = UTF8_GetCodeLen(reinterpret_cast<char const&>(bytes[i]));
        if (length < 0)
        {
            errors = true;
            ++i;
            continue;
        }
        // A code that needs more bytes than are left ends the loop, for instance 0xE2 as the last
        // byte, which asks for three. Comparing with count - i avoids a sum that could wrap.
        if (static_cast<unsigned int>(length) > count - i)
        {
            errors = true;
            break;
        }
        unsigned int value = UTF8_DecodeBounded(bytes + i, count - i);
        if (value == NOX_UTF8_INVALID)
        {
            errors = true;
            ++i;
            continue;
        }
        units.push_back(static_cast<char16_t>(value & 0xFFFF));
        i += static_cast<unsigned int>(length);
    }
    if (!AssignUnits(units.data(), units.size(), true))
        return false;
    return !errors;
}

// A text without a closing NUL counts whole, so the last unit is dropped only when it is zero: the
// six units of "hello" and its NUL give 5.
unsigned int NoxUnicode::Length() const
{
    if (m_Size == 0)
        return 0;
    return m_Data[m_Size - 1] == 0 ? m_Size - 1 : m_Size;
}

// The byte count covers the closing NUL: "ab" reports 6 bytes. The pointer is the text's own
// buffer, not a copy.
char16_t const* NoxUnicode::GetDatas(unsigned int& byteCount) const
{
    byteCount = m_Data ? m_Size * 2 : 0;
    return m_Data;
}

// Sizes include the NUL, so two texts with the same letters differ if just one of them is
// terminated.
bool NoxUnicode::operator==(NoxUnicode const& other) const
{
    if (m_Size != other.m_Size)
        return false;
    return m_Size == 0 || std::memcmp(m_Data, other.m_Data, m_Size * sizeof(char16_t)) == 0;
}

bool NoxUnicode::operator==(char const* text) const
{
    if (!text)
        return m_Size == 0;
    // One pass, stopping at the first difference: names are compared this way by the thousand.
    for (unsigned int i = 0; i < m_Size; ++i)
    {
        if (m_Data[i] != WidenByte(text[i]))
            return false;
        // Both sides have reached NUL here. They are equal only if this is also the last unit
        // held; a text with more units behind an inner NUL is not equal. This return also keeps
        // the loop from reading past the end of the narrow text.
        if (text[i] == '\0')
            return i + 1 == m_Size;
    }
    return false;
}

// The result is the number of equal leading units, not an order: "abc" against "abd" gives 2, and
// "abc" against itself gives 4, as the NUL is counted.
unsigned int NoxUnicode::Compare(NoxUnicode const& other) const
{
    unsigned int shorter = m_Size < other.m_Size ? m_Size : other.m_Size;
    unsigned int equal = 0;
    while (equal < shorter && m_Data[equal] == other.m_Data[equal])
        ++equal;
    return equal;
}

bool NoxUnicode::Search(char const* pattern, unsigned int& found, unsigned int start) const
{
    found = UINT_MAX;
    if (!pattern || !*pattern)
        return false;
    std::u16string units = WidenText(pattern);
    NoxUnicode widened;
    // The NUL is needed because the other Search leaves the last unit of its pattern out of the
    // match.
    widened.AssignUnits(units.data(), units.size(), true);
    return Search(widened, found, start);
}

// A match gives its position counted from the beginning of the text; on failure found holds
// UINT_MAX.
bool NoxUnicode::Search(NoxUnicode const& pattern, unsigned int& found, unsigned int start) const
{
    found = UINT_MAX;
    if (pattern.m_Size <= 1 || start >= m_Size)
        return false;
    unsigned int length = pattern.m_Size - 1;
    if (length > m_Size)
        return false;
    char16_t const* p = pattern.m_Data;
    for (unsigned int pos = 0; pos + length <= m_Size; ++pos)
    {
        // The first and last units are tested before the full comparison, which spares a memcmp at
        // nearly every position that cannot match.
        if (m_Data[pos] != p[0] || m_Data[pos + length - 1] != p[length - 1])
            continue;
        if (std::memcmp(m_Data + pos, p, length * sizeof(char16_t)) == 0)
        {
            found = pos;
            return true;
        }
    }
    return false;
}

bool NoxUnicode::SubUnicode(NoxUnicode& out, unsigned int start, unsigned int count) const
{
    if (start >= m_Size || count == 0)
        return false;
    unsigned int last = m_Size - 1;
    // Written with count - 1 so that a count of UINT_MAX cannot wrap. In "hello", which has 6
    // units, start 1 and count 3 compare 2 with 4 and set last to 3, which gives "ell".
    if (count - 1 < last - start)
        last = start + count - 1;
    // out may be this text itself: build the result apart first.
    std::u16string units(m_Data + start, m_Data + last + 1);
    return out.AssignUnits(units.data(), units.size(), true);
}

// The size counts the closing NUL: size 4 makes "hel" of "hello". A shorter text is left as it is,
// and size 0 frees the buffer.
void NoxUnicode::Trunk(unsigned int size)
{
    if (m_Size <= size)
        return;
    if (size == 0)
    {
        Destroy();
        return;
    }
    if (SetSize(size))
        m_Data[size - 1] = 0;
}

// An empty text stays without a buffer, and at UINT32_MAX units size + 1 would wrap to 0.
void NoxUnicode::AppendNullCharIfMissing()
{
    if (m_Size == 0 || m_Data[m_Size - 1] == 0 || m_Size == UINT32_MAX)
        return;
    unsigned int size = m_Size;
    if (SetSize(size + 1))
        m_Data[size] = 0;
}

// A text that is empty or starts with NUL adds nothing, so the base class is not called for it.
NoxUnicode& NoxUnicode::operator+=(NoxUnicode const& other)
{
    if (other.m_Size == 0 || other.m_Data[0] == 0)
        return *this;
    CUnicodeBuffer<char16_t>::operator+=(other);
    return *this;
}

NoxUnicode& NoxUnicode::operator+=(char const* text)
{
    if (!text || !*text)
        return *this;
    return *this += NoxUnicode(text);
}

NoxUnicode NoxUnicode::operator+(NoxUnicode const& other) const
{
    NoxUnicode sum(*this);
    sum += other;
    return sum;
}

NoxUnicode NoxUnicode::operator+(char const* text) const
{
    NoxUnicode sum(*this);
    sum += text;
    return sum;
}

// Success includes a cut text: "hello" in a buffer of 4 gives "hel", and copied becomes 4 because
// it counts the NUL. An empty text writes a lone NUL and leaves copied at 0.
bool NoxUnicode::ToCString(char* buffer, unsigned int bufferSize, unsigned int* copied) const
{
    if (!buffer || bufferSize == 0)
        return false;
    if (copied)
        *copied = 0;
    unsigned int n = m_Size < bufferSize ? m_Size : bufferSize;
    for (unsigned int i = 0; i < n; ++i)
        buffer[i] = NarrowUnit(m_Data[i]);
    buffer[n == 0 ? 0 : n - 1] = 0;
    if (copied)
        *copied = n;
    return true;
}

std::string NoxUnicode::ToStdString() const
{
    std::string out;
    unsigned int length = Length();
    out.reserve(length);
    for (unsigned int i = 0; i < length; ++i)
        out.push_back(NarrowUnit(m_Data[i]));
    return out;
}

// A unit below 0x80 takes one byte, below 0x800 two, and the others three. As an example, 0xE9
// becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
std::string NoxUnicode::ToUTF8() const
{
    // Each unit is encoded on its own (surrogates included), so SetFromUTF8 gives the same units back.
    std::string out;
    unsigned int length = Length();
    for (unsigned int i = 0; i < length; ++i)
    {
        unsigned int u = m_Data[i];
        if (u < 0x80)
            out.push_back(static_cast<char>(u));
        else if (u < 0x800)
        {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

// Skips blanks, takes one sign and reads digits up to the first other character; without digits
// the result is 0. Results beyond the int range are held at its ends.
int NoxUnicode::CastToInt() const
{
    char buffer[s_NumberBufferSize];
    ToCString(buffer, sizeof(buffer), nullptr);
    char const* p = buffer;
    while (IsBlank(*p))
        ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + (*p - '0');
        // Held at 2147483648 after each digit, so long digit runs cannot overflow. The limit is
        // one above INT_MAX so that, negated, it gives exactly INT_MIN; a positive value is
        // lowered to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

// Whatever ReadPlain refuses goes on to the slower path below, which narrows the text and uses
// from_chars.
float NoxUnicode::CastToFloat() const
{
    // A short plain decimal, the common case, is read from the units as they stand.
    unsigned int const length = Length();
    if (length < s_NumberBufferSize)
    {
        char16_t const* first = m_Data;
        char16_t const* const last = first + length;
        while (first < last && *first < 0x80 && IsBlank(static_cast<char>(*first)))
            ++first;
        bool const negative = first < last && *first == u'-';
        if (first < last && (*first == u'-' || *first == u'+'))
            ++first;
        double value = 0.0;
        if (noxdecimal::ReadPlain(first, last, value))
            return static_cast<float>(negative ? -value : value);
    }
    char buffer[s_NumberBufferSize];
    ToCString(buffer, sizeof(buffer), nullptr);
    char const* p = buffer;
    while (IsBlank(*p))
        ++p;
    // The sign is read by hand, since from_chars does not accept a leading plus.
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    double value = 0.0;
    std::from_chars_result result = std::from_chars(p, buffer + std::strlen(buffer), value);
    if (result.ec == std::errc::invalid_argument)
        return 0.0f;
    // Out of range: the C runtime gives a huge value or 0 with the right sign.
    if (result.ec == std::errc::result_out_of_range)
    {
        // The leading sign is already behind p, so a minus found here belongs to the exponent:
        // 1e-400 is too small and gives 0, 1e400 is too large and gives HUGE_VAL.
        bool tiny = false;
        for (char const* q = p; q < result.ptr; ++q)
            if (*q == '-')
                tiny = true;
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return static_cast<float>(negative ? -value : value);
}

// The result is built in a string of its own before this text is changed, so the format or a text
// argument may be this very object. The maximum counts units without the NUL added at the end.
// Null is returned for a maximum of 0 or when the buffer cannot be sized.
NoxUnicode* NoxUnicode::WNPrintfArgs(unsigned int maximum, NoxUnicode const& format, NoxFormatArg const* args,
                                     unsigned int argCount)
{
    if (maximum == 0)
        return nullptr;
    // The output stops at the format's first NUL, as the text is cut after its first NUL unit.
    unsigned int formatLength = 0;
    while (formatLength < format.m_Size && format.m_Data[formatLength] != 0)
        ++formatLength;
    std::u16string text = NoxUnicodeFormatter::Format(format.m_Data, formatLength, args, argCount, maximum);
    // A %c given the value 0 puts a NUL in the middle; the text ends there.
    size_t nul = text.find(u'\0');
    if (nul != std::u16string::npos)
        text.resize(nul);
    if (!AssignUnits(text.data(), text.size(), true))
        return nullptr;
    return this;
}

// Judges by the lead byte alone. Continuation bytes, 0x80 to 0xBF, and bytes from 0xF8 up start no
// code and give -1, which callers must test before using the length.
int UTF8_GetCodeLen(char const& lead)
{
    unsigned char b = static_cast<unsigned char>(lead);
    if (b < 0x80)
        return 1;
    if (b >= 0xC0 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF7)
        return 4;
    return -1;
}

// Gathers six bits from each continuation byte behind the bits of the lead. For C3 A9 the mask
// 0x1F leaves 3, and 3 << 6 joined with 0x29 gives 0xE9. A missing or wrong continuation byte
// gives NOX_UTF8_INVALID.
unsigned int UTF8_DecodeBounded(unsigned char const* bytes, unsigned int count)
{
    if (!bytes || count == 0)
        return NOX_UTF8_INVALID;
    int length = UTF8_GetCodeLen(reinterpret_cast<char const&>(bytes[0]));
    if (length < 0)
        return NOX_UTF8_INVALID;
    static unsigned char const leadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    unsigned int value = bytes[0] & leadMask[length];
    for (int k = 1; k < length; ++k)
    {
        if (static_cast<unsigned int>(k) >= count || !IsContinuation(bytes[k]))
            return NOX_UTF8_INVALID;
        value = (value << 6) | (bytes[k] & 0x3F);
    }
    return value;
}

unsigned int UTF8_Decode(unsigned char const* bytes)
{
    // Continuation bytes are tested one at a time, so a terminating NUL stops the read.
    return UTF8_DecodeBounded(bytes, 4);
}

// The value tells the byte order but not the width: 00 00 FE FF and FE FF both give 0xFEFF and
// differ in length, 4 and 2. With no mark, length instead receives the code length of the first
// byte, so it must not be taken as a number of bytes to skip.
unsigned int GetBOM(unsigned char const* bytes, unsigned int count, unsigned int& length)
{
    length = 0;
    if (!bytes || count == 0)
        return NOX_UTF8_INVALID;
    struct Mark
    {
        unsigned char bytes[4];
        unsigned int length;
        unsigned int value;
    };
    // The four-byte marks come first: FF FE 00 00 also starts with the two-byte FF FE.
    static Mark const marks[] = {
        {{0xEF, 0xBB, 0xBF, 0}, 3, 0xEFBBBF},  {{0xFF, 0xFE, 0x00, 0x00}, 4, 0xFFFE0000u},
        {{0x00, 0x00, 0xFE, 0xFF}, 4, 0xFEFF}, {{0xFE, 0xFF, 0, 0}, 2, 0xFEFF},
        {{0xFF, 0xFE, 0, 0}, 2, 0xFFFE},
    };
    for (Mark const& mark : marks)
    {
        // Byte by byte, so the read stops at the first byte that differs.
        unsigned int k = 0;
        while (k < mark.length && k < count && bytes[k] == mark.bytes[k])
            ++k;
        if (k == mark.length)
        {
            length = mark.length;
            return mark.value;
        }
    }
    length = static_cast<unsigned int>(UTF8_GetCodeLen(reinterpret_cast<char const&>(bytes[0])));
    return NOX_UTF8_INVALID;
}

unsigned int GetBOM(unsigned char const* bytes, unsigned int& length)
{
    return GetBOM(bytes, 4, length);
}

// Written as UTF-8 so that units outside ASCII are kept, which NarrowUnit would lose.
void PrintTo(NoxUnicode const& text, std::ostream* stream)
{
    *stream << '"' << text.ToUTF8() << '"';
}
