#pragma once

#include "CUnicodeBuffer.h"
#include "NoxFormatArg.h"

#include <cstddef>
#include <iosfwd>
#include <string>

// The engine's text: 16-bit units that always carry their terminating NUL unit as part of the size, so
// 'abc' has size 4 and Length() 3. 8-bit text is widened byte by byte as signed bytes (0xE9 becomes 0xFFE9)
// and narrowed back with '?' for any unit whose low byte has bit 7 set. No operation raises.
class NoxUnicode : public CUnicodeBuffer<char16_t>
{
public:
    NoxUnicode(char const* text = "");
    // No text at all (size 0), as NoxUnicode(static_cast<char const*>(nullptr)), without a call.
    NoxUnicode(std::nullptr_t) noexcept {}
    NoxUnicode(NoxUnicode const& other);
    NoxUnicode(NoxUnicode&& other) noexcept = default;
    NoxUnicode(int value);
    NoxUnicode(float value);
    ~NoxUnicode() = default;

    NoxUnicode& operator=(NoxUnicode const& other);
    NoxUnicode& operator=(NoxUnicode&& other) noexcept = default;
    NoxUnicode& operator=(char const* text);
    NoxUnicode& operator=(int value);
    NoxUnicode& operator=(float value);

    // Formats with '%.Nf', N at most 9.
    void SetFromFloat(float value, unsigned int decimals);
    // Decodes UTF-8; true when every byte decoded. A UTF-16 or UTF-32 byte-order mark is refused.
    bool SetFromUTF8(char const* bytes, unsigned int count);

    void Clear() { Destroy(); }
    unsigned int Length() const;
    char16_t const* GetDatas(unsigned int& byteCount) const;

    bool operator==(NoxUnicode const& other) const;
    bool operator!=(NoxUnicode const& other) const { return !(*this == other); }
    bool operator==(char const* text) const;
    bool operator!=(char const* text) const { return !(*this == text); }

    // Number of leading units equal in both texts (over the shorter size, NULs included); not an ordering.
    unsigned int Compare(NoxUnicode const& other) const;

    // The scan always starts at unit 0; the start index only has to lie inside the text.
    bool Search(char const* pattern, unsigned int& found, unsigned int start) const;
    bool Search(NoxUnicode const& pattern, unsigned int& found, unsigned int start) const;

    bool SubUnicode(NoxUnicode& out, unsigned int start, unsigned int count) const;
    // Cuts the size to the argument, the last kept unit becoming NUL.
    void Trunk(unsigned int size);
    void AppendNullCharIfMissing();

    NoxUnicode& operator+=(NoxUnicode const& other);
    NoxUnicode& operator+=(char const* text);
    NoxUnicode operator+(NoxUnicode const& other) const;
    NoxUnicode operator+(char const* text) const;

    // Narrows into the buffer, always terminated; a short buffer keeps bufferSize - 1 characters.
    bool ToCString(char* buffer, unsigned int bufferSize, unsigned int* copied) const;
    // The narrowed text (up to Length()), and the text encoded as UTF-8 unit by unit.
    std::string ToStdString() const;
    std::string ToUTF8() const;

    // Number reading in the C locale with the rules of atoi and atof; 0 when there is no number.
    int CastToInt() const;
    float CastToFloat() const;
    operator int() const { return CastToInt(); }
    operator float() const { return CastToFloat(); }

    // Formats the values into this text, writing at most maximum units; returns this text, or null when
    // maximum is 0. Every directive is checked against the value it gets (see NoxUnicodeFormatter).
    template <typename... Args>
    NoxUnicode* WNPrintf(unsigned int maximum, NoxUnicode const& format, Args const&... values)
    {
        NoxFormatArg const args[] = {NoxFormatArg(values)..., NoxFormatArg()};
        return WNPrintfArgs(maximum, format, args, sizeof...(Args));
    }
    NoxUnicode* WNPrintfArgs(unsigned int maximum, NoxUnicode const& format, NoxFormatArg const* args,
                             unsigned int argCount);

    static void UnitTests() {}

private:
    bool AssignUnits(char16_t const* units, size_t count, bool appendNul);
    void AssignNarrow(char const* text);
};

unsigned int const NOX_UTF8_INVALID = 0xFFFFFFFFu;

// Sequence length of a UTF-8 lead byte, or -1 for a byte that starts no sequence.
int UTF8_GetCodeLen(char const& lead);
// Decodes one sequence; NOX_UTF8_INVALID when the pointer is null, the lead byte starts no sequence or a
// continuation byte is missing. Reads past the lead byte only while continuation bytes are found, so a
// NUL-terminated buffer is never over-read; UTF8_DecodeBounded never reads past count bytes.
unsigned int UTF8_Decode(unsigned char const* bytes);
unsigned int UTF8_DecodeBounded(unsigned char const* bytes, unsigned int count);
// Recognises a byte-order mark; NOX_UTF8_INVALID otherwise, with length = UTF8_GetCodeLen of the first byte.
// Bytes are compared one at a time up to the first difference; the first form may read four bytes, the
// second never reads past count.
unsigned int GetBOM(unsigned char const* bytes, unsigned int& length);
unsigned int GetBOM(unsigned char const* bytes, unsigned int count, unsigned int& length);

// Lets test frameworks show a text as UTF-8 (found through argument-dependent lookup).
void PrintTo(NoxUnicode const& text, std::ostream* stream);
