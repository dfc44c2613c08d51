#pragma once

#include "NoxArrayException.h"

#include <cstdint>

// A growable array of values with bounds tests. Capacity is a whole number of steps of 32 values and
// always keeps at least one step; every slot beyond the count holds a default value. A full array doubles,
// so filling a large one copies each value a bounded number of times; one that empties below a step under
// its capacity shrinks to the steps its values need. The storage of an empty array is only taken at its
// first element, as most arrays of a game object stay empty.
template <typename T> class NoxTObjectArray
{
public:
    NoxTObjectArray() : m_Data(nullptr), m_Count(0), m_Capacity(32), m_Step(32) {}

    NoxTObjectArray(NoxTObjectArray const& other)
        : m_Data(other.m_Count ? new T[other.m_Capacity]() : nullptr), m_Count(other.m_Count),
          m_Capacity(other.m_Capacity), m_Step(32)
    {
        for (uint32_t i = 0; i < m_Count; ++i)
            m_Data[i] = other.m_Data[i];
    }

    NoxTObjectArray& operator=(NoxTObjectArray const& other)
    {
        if (this != &other)
        {
            T* data = other.m_Count ? new T[other.m_Capacity]() : nullptr;
            for (uint32_t i = 0; i < other.m_Count; ++i)
                data[i] = other.m_Data[i];
            delete[] m_Data;
            m_Data = data;
            m_Count = other.m_Count;
            m_Capacity = other.m_Capacity;
        }
        return *this;
    }

    virtual ~NoxTObjectArray() { delete[] m_Data; }

    unsigned int GetSize() const { return m_Count; }
    unsigned int GetCapacity() const { return m_Capacity; }
    // The storage itself; null while nothing was ever added.
    T const* GetData() const { return m_Data; }

    T& operator[](unsigned int index)
    {
        CheckAccess(index);
        return m_Data[index];
    }

    T const& operator[](unsigned int index) const
    {
        CheckAccess(index);
        return m_Data[index];
    }

    void Add(T const& value)
    {
        if (!m_Data)
            m_Data = new T[m_Capacity]();
        if (m_Count == m_Capacity)
        {
            // The value may live in this array: copy it before the storage moves.
            T copy = value;
            Reallocate(Grown());
            m_Data[m_Count] = copy;
        }
        else
        {
            m_Data[m_Count] = value;
        }
        ++m_Count;
    }

    void Insert(unsigned int index, T const& value)
    {
        if (index > m_Count)
            throw NoxArrayException("The index at which you are trying to insert an element is out of bounds",
                                    __FILE__, __LINE__);
        // The value may live in this array: copy it before the slots move.
        T copy = value;
        if (!m_Data)
            m_Data = new T[m_Capacity]();
        if (m_Count == m_Capacity)
            Reallocate(Grown());
        for (uint32_t i = m_Count; i > index; --i)
            m_Data[i] = m_Data[i - 1];
        m_Data[index] = copy;
        ++m_Count;
    }

    void Set(unsigned int index, T const& value)
    {
        if (index >= m_Count)
            throw NoxArrayException("The index at which you are trying to set an element is out of bounds",
                                    __FILE__, __LINE__);
        m_Data[index] = value;
    }

    T RemoveIndex(unsigned int index)
    {
        if (index >= m_Count)
            throw NoxArrayException("The index at which you are trying to remove an element is out of bounds",
                                    __FILE__, __LINE__);
        T removed = m_Data[index];
        for (uint32_t i = index; i + 1 < m_Count; ++i)
            m_Data[i] = m_Data[i + 1];
        --m_Count;
        // The vacated slot goes back to a default value, so it holds no stale copy.
        m_Data[m_Count] = T();
        if (m_Capacity > m_Step && m_Count < m_Capacity - m_Step)
            Reallocate((m_Count / m_Step + 1) * m_Step);
        return removed;
    }

    bool Find(T const& value, unsigned int& index) const
    {
        for (uint32_t i = 0; i < m_Count; ++i)
        {
            if (m_Data[i] == value)
            {
                index = i;
                return true;
            }
        }
        return false;
    }

    void Clear()
    {
        delete[] m_Data;
        m_Data = nullptr;
        m_Count = 0;
        m_Capacity = m_Step;
    }

private:
    void CheckAccess(unsigned int index) const
    {
        if (index >= m_Count)
            throw NoxArrayException("The index at which you are trying to access an element is out of bounds",
                                    __FILE__, __LINE__);
    }

    uint32_t Grown() const
    {
        if (m_Capacity > UINT32_MAX / 2)
            throw NoxArrayException("The array cannot grow any further", __FILE__, __LINE__);
        return m_Capacity * 2;
    }

    void Reallocate(uint32_t capacity)
    {
        T* data = new T[capacity]();
        for (uint32_t i = 0; i < m_Count; ++i)
            data[i] = m_Data[i];
        delete[] m_Data;
        m_Data = data;
        m_Capacity = capacity;
    }

    T* m_Data;
    uint32_t m_Count;
    uint32_t m_Capacity;
    uint32_t m_Step;
};
