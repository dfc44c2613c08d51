#pragma once

#include "AlignSize.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Growable storage of text units; the capacity is always a multiple of 32 units and size 0 holds none.
// It never raises: failed resizes give false and leave the buffer unchanged.
template <typename T> class CUnicodeBuffer
{
public:
    CUnicodeBuffer() : m_Granule(32), m_Capacity(0), m_Size(0), m_Data(nullptr) {}
    CUnicodeBuffer(CUnicodeBuffer const& other) : CUnicodeBuffer() { *this = other; }
    CUnicodeBuffer(CUnicodeBuffer&& other) noexcept
        : m_Granule(32), m_Capacity(other.m_Capacity), m_Size(other.m_Size), m_Data(other.m_Data)
    {
        other.m_Data = nullptr;
        other.m_Capacity = 0;
        other.m_Size = 0;
    }
    ~CUnicodeBuffer() { Destroy(); }

    void Destroy()
    {
        std::free(m_Data);
        m_Data = nullptr;
        m_Capacity = 0;
        m_Size = 0;
    }

    bool SetCapacity(unsigned int capacity)
    {
        unsigned int aligned = unicode::AlignSize<unsigned int>(capacity, m_Granule, false);
        if (aligned == 0)
        {
            Destroy();
            return true;
        }
        if (aligned == m_Capacity)
            return true;
        if (aligned < capacity)
            return false;
        T* data = static_cast<T*>(std::realloc(m_Data, static_cast<size_t>(aligned) * sizeof(T)));
        if (!data)
            return false;
        m_Data = data;
        m_Capacity = aligned;
        if (m_Size > m_Capacity)
            m_Size = m_Capacity;
        return true;
    }

    // New units are not initialised.
    bool SetSize(unsigned int size)
    {
        if (size == m_Size)
            return true;
        if (!SetCapacity(size))
            return false;
        m_Size = size;
        return true;
    }

    // Copies raw bytes into the units in use, clipped at their end.
    bool MemCopy(unsigned int byteOffset, void const* source, unsigned int byteCount)
    {
        if (!source || byteCount == 0 || !m_Data)
            return false;
        size_t end = static_cast<size_t>(m_Size) * sizeof(T);
        if (byteOffset >= end)
            return false;
        size_t count = byteCount < end - byteOffset ? byteCount : end - byteOffset;
        std::memmove(reinterpret_cast<unsigned char*>(m_Data) + byteOffset, source, count);
        return true;
    }

    CUnicodeBuffer& operator=(CUnicodeBuffer const& other)
    {
        if (this != &other && SetSize(other.m_Size) && m_Size > 0)
            std::memcpy(m_Data, other.m_Data, static_cast<size_t>(m_Size) * sizeof(T));
        return *this;
    }

    CUnicodeBuffer& operator=(CUnicodeBuffer&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            m_Data = other.m_Data;
            m_Capacity = other.m_Capacity;
            m_Size = other.m_Size;
            other.m_Data = nullptr;
            other.m_Capacity = 0;
            other.m_Size = 0;
        }
        return *this;
    }

    // Appends the other's units in place of this buffer's last unit (its terminator).
    CUnicodeBuffer& operator+=(CUnicodeBuffer const& other)
    {
        if (other.m_Size <= 1)
            return *this;
        if (this == &other)
        {
            CUnicodeBuffer copy(other);
            return *this += copy;
        }
        unsigned int keep = m_Size == 0 ? 0 : m_Size - 1;
        if (other.m_Size > UINT32_MAX - keep || !SetSize(keep + other.m_Size))
            return *this;
        std::memcpy(m_Data + keep, other.m_Data, static_cast<size_t>(other.m_Size) * sizeof(T));
        return *this;
    }

    // The unit at the index, or null past the units in use.
    T* operator[](unsigned int index) { return index < m_Size ? m_Data + index : nullptr; }
    T const* operator[](unsigned int index) const { return index < m_Size ? m_Data + index : nullptr; }

    unsigned int GetSize() const { return m_Size; }
    unsigned int GetCapacity() const { return m_Capacity; }

protected:
    uint32_t m_Granule;
    uint32_t m_Capacity;
    uint32_t m_Size;
    T* m_Data;
};
