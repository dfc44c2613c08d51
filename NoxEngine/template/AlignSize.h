#pragma once

// Sizes of growable buffers are raised to a multiple of an allocation granule (a power of two).
namespace nox_detail
{
template <typename T> T AlignSizeImpl(T size, T granule, bool allowZero)
{
    if (size == 0 && !allowZero)
        return 0;
    if (((granule - 1) & granule) != 0)
        return 0;
    T s = size == 0 ? T(1) : size;
    T r = granule == 0 ? T(0) : (s & (granule - 1));
    if (r == 0)
        return size;
    return granule - r + s;
}
} // namespace nox_detail

namespace array
{
template <typename T> T AlignSize(T size, T granule, bool allowZero)
{
    return nox_detail::AlignSizeImpl<T>(size, granule, allowZero);
}
} // namespace array

namespace unicode
{
template <typename T> T AlignSize(T size, T granule, bool allowZero)
{
    return nox_detail::AlignSizeImpl<T>(size, granule, allowZero);
}
} // namespace unicode
