/*
 * Builds text from a printf-like format and a list of arguments that know their own kind. Format
 * walks the format once, reads each directive into a Directive and hands it with the next argument
 * to PutArgument, which converts the value and writes it as a padded field. All writing goes
 * through one Output, which drops what exceeds the maximum, so the steps in between need no length
 * checks. Since the argument's kind and not the directive decides how a value is read, a mismatch
 * such as %d with a text still gives sensible output.
 */
#include "NoxUnicodeFormatter.h"

#include "NoxUnicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace
{
// Widths and precisions beyond these only add padding that the maximum would cut anyway.
constexpr unsigned int s_MaxWidth = 4096;
constexpr unsigned int s_MaxPrecision = 60;

// One directive as read after the percent sign. Precision needs its own flag because 0 is a real
// value: %.0f shows no decimals, while %f falls back to 6.
struct Directive
{
    bool leftAlign = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    unsigned int width = 0;
    bool hasPrecision = false;
    unsigned int precision = 0;
    char16_t conversion = 0;
};

// Collects the result up to a fixed number of units. Further units are dropped without an error,
// so a field can be cut in its middle.
class Output
{
public:
    explicit Output(size_t maximum) : m_Maximum(maximum) {}

    bool Full() const { return m_Text.size() >= m_Maximum; }

    void Put(char16_t unit)
    {
        if (!Full())
            m_Text.push_back(unit);
    }

    void PutRepeated(char16_t unit, size_t count)
    {
        for (size_t i = 0; i < count && !Full(); ++i)
            m_Text.push_back(unit);
    }

    // Writes sign and digits padded to the width; zero padding goes between them.
    void PutField(Directive const& directive, std::u16string const& sign, std::u16string const& body, bool numeric)
    {
        size_t length = sign.size() + body.size();
        size_t pad = directive.width > length ? directive.width - length : 0;
        // Left alignment wins over zero padding, since zeros behind a number would change its
        // value. For -42 in width 6 the pad is 3: "-42" and three blanks when left aligned,
        // "-00042" with zeros, three blanks and "-42" otherwise.
        if (directive.leftAlign)
        {
            PutText(sign);
            PutText(body);
            PutRepeated(u' ', pad);
        }
        else if (directive.zeroPad && numeric)
        {
            PutText(sign);
            PutRepeated(u'0', pad);
            PutText(body);
        }
        else
        {
            PutRepeated(u' ', pad);
            PutText(sign);
            PutText(body);
        }
    }

    void PutText(std::u16string const& text)
    {
        for (char16_t unit : text)
            Put(unit);
    }

    std::u16string& Text() { return m_Text; }

private:
    size_t m_Maximum;
    std::u16string m_Text;
};

std::u16string Widen(char const* text, size_t length)
{
    std::u16string out;
    out.reserve(length);
    // Bytes are widened with their sign, as NoxUnicode does for narrow text, so a formatted name
    // still equals the same name assigned directly.
    for (size_t i = 0; i < length; ++i)
        out.push_back(static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(text[i]))));
    return out;
}

std::u16string Widen(char const* text)
{
    return Widen(text, std::char_traits<char>::length(text));
}

// A plus flag wins over a blank flag, and a minus over both.
std::u16string SignFor(bool negative, Directive const& directive)
{
    if (negative)
        return u"-";
    if (directive.plusSign)
        return u"+";
    if (directive.spaceSign)
        return u" ";
    return u"";
}

int64_t ToSigned(NoxFormatArg const& arg)
{
    switch (arg.GetKind())
    {
    case NoxFormatArg::Kind::Signed:
        return arg.GetSigned();
    case NoxFormatArg::Kind::Unsigned:
        return static_cast<int64_t>(arg.GetUnsigned());
    case NoxFormatArg::Kind::Floating:
    {
        double v = arg.GetFloating();
        if (std::isnan(v))
            return 0;
        // Casting a double outside the int64_t range is undefined, so values are held at the ends
        // before the cast. The bounds lie just inside the true limit of about 9.223e18.
        if (v >= 9.2e18)
            return INT64_MAX;
        if (v <= -9.2e18)
            return INT64_MIN;
        return static_cast<int64_t>(v);
    }
    default:
        return 0;
    }
}

// A negative number keeps its bit pattern, so -1 becomes the largest 64-bit value; PutArgument
// narrows that where 32 bits are meant. Floating values pass through ToSigned and lose their
// fraction.
uint64_t ToUnsigned(NoxFormatArg const& arg)
{
    switch (arg.GetKind())
    {
    case NoxFormatArg::Kind::Signed:
        return static_cast<uint64_t>(arg.GetSigned());
    case NoxFormatArg::Kind::Unsigned:
        return arg.GetUnsigned();
    default:
        return static_cast<uint64_t>(ToSigned(arg));
    }
}

double ToFloating(NoxFormatArg const& arg)
{
    switch (arg.GetKind())
    {
    case NoxFormatArg::Kind::Signed:
        return static_cast<double>(arg.GetSigned());
    case NoxFormatArg::Kind::Unsigned:
        return static_cast<double>(arg.GetUnsigned());
    case NoxFormatArg::Kind::Floating:
        return arg.GetFloating();
    default:
        return 0.0;
    }
}

bool IsText(NoxFormatArg const& arg)
{
    return arg.GetKind() == NoxFormatArg::Kind::Text8 || arg.GetKind() == NoxFormatArg::Kind::Text16;
}

// A null narrow text is shown as "(null)". A Text16 argument has no such substitute and must point
// to a text. Its closing NUL stays out, because Length does not count it.
std::u16string TextOf(NoxFormatArg const& arg)
{
    if (arg.GetKind() == NoxFormatArg::Kind::Text8)
        return arg.GetText8() ? Widen(arg.GetText8()) : std::u16string(u"(null)");
    NoxUnicode const* text = arg.GetText16();
    std::u16string out;
    for (unsigned int i = 0; i < text->Length(); ++i)
        out.push_back(*(*text)[i]);
    return out;
}

std::u16string Digits(uint64_t value, int base, bool upper)
{
    // The longest result is 20 decimal digits, or 16 in base 16, so to_chars cannot run out of
    // room. It writes lower case letters, hence the extra step for upper case.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, base);
    std::string digits(buffer, result.ptr);
    if (upper)
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
    return Widen(digits.c_str(), digits.size());
}

// Takes the magnitude and the sign apart, so that zeros can go between them. In base 16 no sign is
// shown.
void PutInteger(Output& out, Directive const& directive, bool negative, uint64_t magnitude, int base, bool upper)
{
    std::u16string body = Digits(magnitude, base, upper);
    if (directive.hasPrecision)
    {
        // Precision is the least number of digits: %.3d shows 7 as "007", and %.0d shows 0 as
        // nothing at all.
        if (directive.precision == 0 && magnitude == 0)
            body.clear();
        else if (body.size() < directive.precision)
            body.insert(0, directive.precision - body.size(), u'0');
    }
    Directive field = directive;
    // A given precision switches zero padding off, as in C: %05.3d shows 7 as two blanks and
    // "007".
    field.zeroPad = directive.zeroPad && !directive.hasPrecision;
    out.PutField(field, base == 10 ? SignFor(negative, directive) : u"", body, true);
}

void PutFloating(Output& out, Directive const& directive, double value)
{
    unsigned int precision = directive.hasPrecision ? directive.precision : 6;
    // Taken from the sign bit, not from a comparison with 0, so that -0.0 keeps its minus.
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    std::u16string body;
    bool finite = std::isfinite(magnitude);
    if (std::isnan(magnitude))
        body = directive.conversion == u'F' ? u"NAN" : u"nan";
    else if (!finite)
        body = directive.conversion == u'F' ? u"INF" : u"inf";
    else
    {
        // Large enough for the 309 digits of the largest double, the point and 60 decimals, 370
        // characters in all. Raising s_MaxPrecision needs a larger buffer here.
        char buffer[400];
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::fixed,
                                    static_cast<int>(precision));
        if (result.ec != std::errc())
            body = u"?";
        else
            body = Widen(buffer, static_cast<size_t>(result.ptr - buffer));
    }
    Directive field = directive;
    // Zeros in front of "inf" or "nan" would make no sense, so these are padded with blanks.
    field.zeroPad = directive.zeroPad && finite;
    out.PutField(field, SignFor(negative, directive), body, true);
}

void PutArgument(Output& out, Directive const& directive, NoxFormatArg const& arg)
{
    char16_t c = directive.conversion;
    bool numericDirective = c != u's' && c != u'c';
    // A text given where a number was asked for is written as text, never read as a number.
    if (numericDirective && IsText(arg))
    {
        Directive text = directive;
        text.conversion = u's';
        // Precision would cut the text: without this, %.2f given "hello" would show "he". The
        // second call sees the conversion 's' with a text and so goes no deeper.
        text.hasPrecision = false;
        PutArgument(out, text, arg);
        return;
    }
    switch (c)
    {
    case u'd':
    case u'i':
    {
        // An unsigned value is not passed through ToSigned, where anything above INT64_MAX would
        // turn negative.
        if (arg.GetKind() == NoxFormatArg::Kind::Unsigned)
            PutInteger(out, directive, false, arg.GetUnsigned(), 10, false);
        else
        {
            int64_t v = ToSigned(arg);
            // Negated as unsigned, because -INT64_MIN does not fit in int64_t; this way it gives
            // 9223372036854775808.
            uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            PutInteger(out, directive, v < 0, magnitude, 10, false);
        }
        break;
    }
    case u'u':
    {
        uint64_t v = ToUnsigned(arg);
        // A negative int shown with %u reads as its 32-bit pattern, as the C runtime shows it.
        if (arg.GetKind() == NoxFormatArg::Kind::Signed && arg.GetSigned() < 0 &&
            arg.GetSigned() >= INT32_MIN)
            v &= 0xFFFFFFFFull;
        PutInteger(out, directive, false, v, 10, false);
        break;
    }
    case u'x':
    case u'X':
    {
        // The same narrowing as for %u: -1 shows as ffffffff and not as sixteen digits. Values
        // below INT32_MIN keep all 64 bits.
        uint64_t v = ToUnsigned(arg);
        if (arg.GetKind() == NoxFormatArg::Kind::Signed && arg.GetSigned() < 0 &&
            arg.GetSigned() >= INT32_MIN)
            v &= 0xFFFFFFFFull;
        PutInteger(out, directive, false, v, 16, c == u'X');
        break;
    }
    case u'f':
    case u'F':
        PutFloating(out, directive, ToFloating(arg));
        break;
    case u'c':
    {
        std::u16string body;
        // A text gives its first unit; an empty one gives just the padding.
        if (IsText(arg))
            body = TextOf(arg).substr(0, 1);
        else
            body.push_back(static_cast<char16_t>(ToUnsigned(arg)));
        out.PutField(directive, u"", body, false);
        break;
    }
    case u's':
    {
        if (!IsText(arg))
        {
            // A number given where a text was asked for is written in its usual form.
            Directive number = Directive();
            number.width = directive.width;
            number.leftAlign = directive.leftAlign;
            number.conversion = arg.GetKind() == NoxFormatArg::Kind::Floating ? u'f' : u'd';
            PutArgument(out, number, arg);
            return;
        }
        std::u16string body = TextOf(arg);
        if (directive.hasPrecision && body.size() > directive.precision)
            body.resize(directive.precision);
        out.PutField(directive, u"", body, false);
        break;
    }
    default:
        break;
    }
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Leaves i at the first unit that is no digit. Without digits the result is 0, so "%.f" means
// precision 0. Holding the value at the limit after each digit keeps long digit runs from
// overflowing.
unsigned int ReadNumber(char16_t const* format, size_t length, size_t& i, unsigned int limit)
{
    unsigned int value = 0;
    while (i < length && IsDigit(format[i]))
    {
        value = std::min(limit, value * 10 + static_cast<unsigned int>(format[i] - u'0'));
        ++i;
    }
    return value;
}
} // namespace

std::u16string NoxUnicodeFormatter::Format(char16_t const* format, size_t formatLength,
                                           NoxFormatArg const* args, size_t argCount, size_t maximumUnits)
{
    Output out(maximumUnits);
    size_t nextArg = 0;
    size_t i = 0;
    while (i < formatLength && !out.Full())
    {
        if (format[i] != u'%')
        {
            out.Put(format[i++]);
            continue;
        }
        // Remembers the percent sign, so that a directive that cannot be filled can be written out
        // again from its start.
        size_t start = i++;
        if (i < formatLength && format[i] == u'%')
        {
            out.Put(u'%');
            ++i;
            continue;
        }
        Directive directive;
        // Flags may come in any order and be repeated; '#' is accepted but has no effect. A
        // leading 0 is taken as a flag here, so in %05d the width is 5.
        for (; i < formatLength; ++i)
        {
            char16_t f = format[i];
            if (f == u'-')
                directive.leftAlign = true;
            else if (f == u'0')
                directive.zeroPad = true;
            else if (f == u'+')
                directive.plusSign = true;
            else if (f == u' ')
                directive.spaceSign = true;
            else if (f != u'#')
                break;
        }
        directive.width = ReadNumber(format, formatLength, i, s_MaxWidth);
        if (i < formatLength && format[i] == u'.')
        {
            ++i;
            directive.hasPrecision = true;
            directive.precision = ReadNumber(format, formatLength, i, s_MaxPrecision);
        }
        // Size letters are skipped, because each argument carries its own kind: %d, %ld and %lld
        // act alike.
        while (i < formatLength && (format[i] == u'h' || format[i] == u'l' || format[i] == u'L' ||
                                    format[i] == u'z' || format[i] == u'j' || format[i] == u't'))
            ++i;
        char16_t c = i < formatLength ? format[i] : 0;
        bool known = c == u'd' || c == u'i' || c == u'u' || c == u'x' || c == u'X' || c == u'f' ||
                     c == u'F' || c == u's' || c == u'c';
        if (!known || nextArg >= argCount)
        {
            // Unknown directives and directives without a value are shown as written.
            size_t end = known ? i + 1 : i;
            for (size_t k = start; k < end; ++k)
                out.Put(format[k]);
            i = end;
            continue;
        }
        ++i;
        directive.conversion = c;
        PutArgument(out, directive, args[nextArg++]);
    }
    // Text returns a reference, so without the move the whole string would be copied.
    return std::move(out.Text());
}
