/*
 * Shifts make the results independent of the machine's byte order. Nothing here checks lengths, so
 * the caller must provide two or four accessible bytes.
 */
#pragma once

#include <cstdint>

// Fixed-width integers in files, read and written byte by byte whatever the machine's own order.
namespace noxbytes
{
// Bytes 34 12 (hex) give 0x1234.
inline uint16_t ReadLE16(const unsigned char* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

inline uint32_t ReadLE32(const unsigned char* bytes)
{
    // Each byte is widened first, because shifting a promoted int by 24 could reach its sign bit.
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

inline uint32_t ReadBE32(const unsigned char* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

// Only the low 16 bits are written: 0x12345 is stored as 45 23.
inline void WriteLE16(unsigned char* bytes, uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
}

inline void WriteLE32(unsigned char* bytes, uint64_t value)
{
    // The upper 32 bits of value are dropped.
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}
} // namespace noxbytes
