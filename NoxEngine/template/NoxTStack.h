/*
 * Values sit in one array allocated up front, and m_Top indexes the newest, with -1 meaning empty.
 * Push and Pop move that index by one and throw at either end. Copies duplicate the whole array,
 * so stacks share no storage.
 */
#pragma once

#include "NoxStackException.h"

#include <cstdint>

// A stack of fixed capacity. A new stack already holds one default value.
template <typename T> class NoxTStack
{
public:
    // A capacity of 0 becomes 1, so slot 0 exists for the initial value.
    explicit NoxTStack(unsigned int capacity) : m_Capacity(capacity == 0 ? 1 : capacity), m_Top(0)
    {
        m_Data = new T[m_Capacity]();
    }

    NoxTStack(NoxTStack const& other)
        : m_Data(new T[other.m_Capacity]()), m_Capacity(other.m_Capacity), m_Top(other.m_Top)
    {
        for (uint32_t i = 0; i < m_Capacity; ++i)
            m_Data[i] = other.m_Data[i];
    }

    NoxTStack& operator=(NoxTStack const& other)
    {
        if (this != &other)
        {
            // Filled before the old array is deleted, so a throwing allocation leaves this stack
            // as it was.
            T* data = new T[other.m_Capacity]();
            for (uint32_t i = 0; i < other.m_Capacity; ++i)
                data[i] = other.m_Data[i];
            delete[] m_Data;
            m_Data = data;
            m_Capacity = other.m_Capacity;
            m_Top = other.m_Top;
        }
        return *this;
    }

    virtual ~NoxTStack() { delete[] m_Data; }

    void Push(T const& value)
    {
        // With capacity 4, m_Top starts at 0, three pushes bring it to 3, and the next throws.
        if (m_Top >= static_cast<int32_t>(m_Capacity) - 1)
            throw NoxStackException("You tried to push a full stack", __FILE__, __LINE__);
        m_Data[m_Top + 1] = value;
        ++m_Top;
    }

    T Pop()
    {
        if (m_Top < 0)
            throw NoxStackException("You tried to pop an empty stack", __FILE__, __LINE__);
        T value = m_Data[m_Top];
        // The popped slot keeps its value until a later Push overwrites it.
        --m_Top;
        return value;
    }

    T& Peek()
    {
        CheckPeek();
        return m_Data[m_Top];
    }

    T const& Peek() const
    {
        CheckPeek();
        return m_Data[m_Top];
    }

    // Number of values on the stack.
    unsigned int GetCount() const { return static_cast<unsigned int>(m_Top + 1); }
    unsigned int GetCapacity() const { return m_Capacity; }

private:
    void CheckPeek() const
    {
        if (m_Top < 0)
            throw NoxStackException("You tried to peek a empty stack", __FILE__, __LINE__);
    }

    T* m_Data;
    uint32_t m_Capacity;
    int32_t m_Top;
};
