#pragma once

#include "AlignSize.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// A growable array of pointers. It never owns its elements except through Delete and DeleteAll, and it
// never raises: reads out of range give null and failed resizes give false.
template <typename T> class NoxTArray
{
public:
    NoxTArray() : NoxTArray(32) {}
    // Storage grows in blocks of this many slots (at least one): a small one for lists that stay short.
    explicit NoxTArray(uint32_t granule)
        : m_Granule(granule > 0 ? granule : 1), m_Capacity(0), m_Size(0), m_Data(nullptr)
    {
    }
    // Copies are shallow, like assignment: both arrays hold the same pointers. A copy grows as the
    // original does; an assigned array keeps its own block size.
    NoxTArray(NoxTArray const& other) : NoxTArray(other.m_Granule) { *this = other; }
    virtual ~NoxTArray() { Destroy(); }

    void Destroy()
    {
        std::free(m_Data);
        m_Data = nullptr;
        m_Capacity = 0;
        m_Size = 0;
    }

    bool SetCapacity(unsigned long capacity)
    {
        unsigned long aligned = array::AlignSize<unsigned long>(capacity, m_Granule, false);
        if (aligned == 0)
        {
            Destroy();
            return true;
        }
        if (aligned == m_Capacity)
            return true;
        if (aligned < capacity || aligned > UINT32_MAX / sizeof(T*))
            return false;
        T** data = static_cast<T**>(std::realloc(m_Data, aligned * sizeof(T*)));
        if (!data)
            return false;
        m_Data = data;
        m_Capacity = static_cast<uint32_t>(aligned);
        if (m_Size > m_Capacity)
            m_Size = m_Capacity;
        return true;
    }

    bool SetSize(unsigned long size)
    {
        if (size == m_Size)
            return true;
        if (!SetCapacity(size))
            return false;
        m_Size = static_cast<uint32_t>(size);
        return true;
    }

    // Copies raw bytes into the slots in use, clipped at their end.
    bool MemCopy(unsigned long byteOffset, void const* source, unsigned long byteCount)
    {
        if (!source || byteCount == 0 || !m_Data || m_Size == 0)
            return false;
        unsigned long end = static_cast<unsigned long>(m_Size) * sizeof(T*);
        if (byteOffset >= end)
            return false;
        unsigned long count = byteCount < end - byteOffset ? byteCount : end - byteOffset;
        std::memcpy(reinterpret_cast<unsigned char*>(m_Data) + byteOffset, source, count);
        return true;
    }

    void Add(T* element, bool unique = false)
    {
        if (unique && Find(element) >= 0)
            return;
        uint32_t index = m_Size;
        if (SetSize(static_cast<unsigned long>(m_Size) + 1))
            m_Data[index] = element;
    }

    T* Remove(unsigned long index)
    {
        if (index >= m_Size)
            return nullptr;
        T* element = m_Data[index];
        std::memmove(m_Data + index, m_Data + index + 1, (m_Size - index - 1) * sizeof(T*));
        // A shrink that fails keeps the larger block; the element is out of the array either way.
        if (!SetSize(m_Size - 1))
            --m_Size;
        return element;
    }

    T* Remove(T* element)
    {
        long index = Find(element);
        return index < 0 ? nullptr : Remove(static_cast<unsigned long>(index));
    }

    void Delete(unsigned long index) { delete Remove(index); }
    void Delete(T* element) { delete Remove(element); }

    // A slot is emptied before its element is deleted, so an element whose destructor removes itself (or
    // deletes a neighbour through this array) leaves nothing behind to be deleted twice.
    void DeleteAll()
    {
        uint32_t i = 0;
        while (i < m_Size)
        {
            T* element = m_Data[i];
            if (!element)
            {
                ++i;
                continue;
            }
            m_Data[i] = nullptr;
            delete element;
        }
        Destroy();
    }

    T* operator[](unsigned long index) const
    {
        if (!m_Data || index >= m_Size)
            return nullptr;
        return m_Data[index];
    }

    NoxTArray& operator=(NoxTArray const& other)
    {
        if (this == &other)
            return *this;
        if (SetSize(other.m_Size) && m_Size > 0)
            std::memcpy(m_Data, other.m_Data, m_Size * sizeof(T*));
        return *this;
    }

    unsigned long GetSize() const { return m_Size; }
    unsigned long GetCapacity() const { return m_Capacity; }

    // Index of the first slot holding the pointer, or -1.
    long Find(T const* element) const
    {
        for (uint32_t i = 0; i < m_Size; ++i)
            if (m_Data[i] == element)
                return static_cast<long>(i);
        return -1;
    }

private:
    uint32_t m_Granule;
    uint32_t m_Capacity;
    uint32_t m_Size;
    T** m_Data;
};
