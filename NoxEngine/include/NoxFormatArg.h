#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

class NoxUnicode;

// One value handed to the text formatter. The formatter checks every directive against the kind of value
// it gets, so a format text from a language file cannot read memory that was never passed.
class NoxFormatArg
{
public:
    enum class Kind
    {
        None,
        Signed,
        Unsigned,
        Floating,
        Text8,
        Text16
    };

    NoxFormatArg() : m_Kind(Kind::None) {}

    template <typename I, typename std::enable_if<std::is_integral<I>::value, int>::type = 0>
    NoxFormatArg(I value)
    {
        if (std::is_signed<I>::value)
        {
            m_Kind = Kind::Signed;
            m_Signed = static_cast<int64_t>(value);
        }
        else
        {
            m_Kind = Kind::Unsigned;
            m_Unsigned = static_cast<uint64_t>(value);
        }
    }

    NoxFormatArg(float value) : m_Kind(Kind::Floating), m_Floating(value) {}
    NoxFormatArg(double value) : m_Kind(Kind::Floating), m_Floating(value) {}
    NoxFormatArg(char const* text) : m_Kind(Kind::Text8), m_Text8(text) {}
    NoxFormatArg(std::string const& text) : m_Kind(Kind::Text8), m_Text8(text.c_str()) {}
    NoxFormatArg(NoxUnicode const& text) : m_Kind(Kind::Text16), m_Text16(&text) {}

    Kind GetKind() const { return m_Kind; }
    int64_t GetSigned() const { return m_Signed; }
    uint64_t GetUnsigned() const { return m_Unsigned; }
    double GetFloating() const { return m_Floating; }
    char const* GetText8() const { return m_Text8; }
    NoxUnicode const* GetText16() const { return m_Text16; }

private:
    Kind m_Kind;
    union
    {
        int64_t m_Signed;
        uint64_t m_Unsigned;
        double m_Floating;
        char const* m_Text8;
        NoxUnicode const* m_Text16;
    };
};
