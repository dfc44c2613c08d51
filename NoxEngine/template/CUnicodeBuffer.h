#pragma once

#include "AlignSize.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Growable storage of text units; size 0 holds none. Short texts (up to kInlineUnits units, terminator
// included) are kept inside the object, so names, numbers and most contents take no allocation; a longer
// one lives on the heap with a capacity that is a multiple of 32 units. Moving or swapping the object
// moves inline units with it: pointers into a text stay valid only as long as the text stays where it is.
// It never raises: failed resizes give false and leave the buffer unchanged.
template <typename T> class CUnicodeBuffer
{
public:
    static constexpr unsigned int kInlineUnits = 32 / sizeof(T);
    static constexpr unsigned int kGranule = 32;

    CUnicodeBuffer() : m_Capacity(0), m_Size(0), m_Data(nullptr) {}
    CUnicodeBuffer(CUnicodeBuffer const& other) : CUnicodeBuffer() { *this = other; }
    CUnicodeBuffer(CUnicodeBuffer&& other) noexcept : CUnicodeBuffer() { TakeFrom(other); }
    ~CUnicodeBuffer() { Destroy(); }

    void Destroy()
    {
        if (IsOnHeap())
            std::free(m_Data);
        m_Data = nullptr;
        m_Capacity = 0;
        m_Size = 0;
    }

    bool SetCapacity(unsigned int capacity)
    {
        if (capacity == 0)
        {
            Destroy();
            return true;
        }
        unsigned int aligned =
            capacity <= kInlineUnits ? kInlineUnits : unicode::AlignSize<unsigned int>(capacity, kGranule, false);
        if (aligned == m_Capacity)
            return true;
        if (aligned < capacity)
            return false;
        if (aligned == kInlineUnits)
        {
            // Back inside the object: keep the units that fit.
            if (IsOnHeap())
            {
                std::memcpy(m_Inline, m_Data, static_cast<size_t>(m_Size < aligned ? m_Size : aligned) * sizeof(T));
                std::free(m_Data);
            }
            m_Data = m_Inline;
        }
        else
        {
            T* data;
            if (IsOnHeap())
            {
                data = static_cast<T*>(std::realloc(m_Data, static_cast<size_t>(aligned) * sizeof(T)));
            }
            else
            {
                data = static_cast<T*>(std::malloc(static_cast<size_t>(aligned) * sizeof(T)));
                if (data && m_Size > 0)
                    std::memcpy(data, m_Data, static_cast<size_t>(m_Size) * sizeof(T));
            }
            if (!data)
                return false;
            m_Data = data;
        }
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
            TakeFrom(other);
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
    uint32_t m_Capacity;
    uint32_t m_Size;
    T* m_Data; // null, m_Inline or a heap block

private:
    bool IsOnHeap() const { return m_Data != nullptr && m_Data != m_Inline; }

    // Takes the other's units, leaving it empty; this buffer must hold none.
    void TakeFrom(CUnicodeBuffer& other) noexcept
    {
        if (other.IsOnHeap())
        {
            m_Data = other.m_Data;
        }
        else if (other.m_Data != nullptr)
        {
            std::memcpy(m_Inline, other.m_Inline, static_cast<size_t>(other.m_Size) * sizeof(T));
            m_Data = m_Inline;
        }
        m_Capacity = other.m_Capacity;
        m_Size = other.m_Size;
        other.m_Data = nullptr;
        other.m_Capacity = 0;
        other.m_Size = 0;
    }

    T m_Inline[kInlineUnits];
};
