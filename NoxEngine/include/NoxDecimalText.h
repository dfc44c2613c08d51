#pragma once

// Short decimals, the numbers data files are mostly made of ("12", "-1.5", "0.25"), read without a general
// number reader: their digits as a whole number and the power of ten of their decimals are both exact in a
// double, so their quotient is the correctly rounded value a full reader gives.
namespace noxdecimal
{
// Reads [first, last) when it is wholly an optional '-' and 1 to 15 digits, with at most one '.' between two
// of them; false for anything else, value then left alone.
template <class Unit> bool ReadPlain(Unit const* first, Unit const* last, double& value)
{
    bool const negative = first < last && *first == Unit('-');
    Unit const* p = negative ? first + 1 : first;
    long long digits = 0;
    int count = 0;
    int decimals = -1;
    for (; p < last; ++p)
    {
        if (*p == Unit('.') && decimals < 0 && count > 0)
            decimals = 0;
        else if (*p < Unit('0') || *p > Unit('9') || ++count > 15)
            return false;
        else
        {
            digits = digits * 10 + (*p - Unit('0'));
            if (decimals >= 0)
                ++decimals;
        }
    }
    if (count == 0 || decimals == 0)
        return false;
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double const magnitude = static_cast<double>(digits) / kTens[decimals < 0 ? 0 : decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}
} // namespace noxdecimal
