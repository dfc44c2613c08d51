/*
 * Holds bytes in a malloc-family block with a size and a larger or equal capacity. SetSize passes
 * each change to SetCapacity, which rounds it to the granule and reallocates; assignment and
 * appending build on that. A failed change leaves the old block and size in place, and size zero
 * frees the block.
 */
#include "CStdBuffer.h"

#include "AlignSize.h"

#include <cstdlib>
#include <cstring>

namespace
{
constexpr uint32_t kDefaultGranule = 32;

// 32 & 31 is 0 and passes, 48 & 47 is 32 and fails; zero passes too.
bool IsPowerOfTwoOrZero(unsigned long value) { return (value & (value - 1)) == 0; }
} // namespace

CStdBuffer::CStdBuffer() : m_Granule(kDefaultGranule), m_Capacity(0), m_Size(0), m_pData(nullptr) {}

CStdBuffer::CStdBuffer(const CStdBuffer& other) : CStdBuffer()
{
    // Copied first because the assignment below rounds with this object's granule and does not
    // copy the other's.
    m_Granule = other.m_Granule;
    *this = other;
}

CStdBuffer::~CStdBuffer() { Destroy(); }

void CStdBuffer::Destroy()
{
    std::free(m_pData);
    m_pData = nullptr;
    m_Capacity = 0;
    m_Size = 0;
}

// Takes effect at the next capacity change; the present block is not resized.
bool CStdBuffer::SetPrependSize(unsigned long granule)
{
    if (!IsPowerOfTwoOrZero(granule) || granule > UINT32_MAX)
        return false;
    m_Granule = static_cast<uint32_t>(granule);
    return true;
}

bool CStdBuffer::AlignedCapacity(unsigned long size, uint32_t& aligned) const
{
    // unsigned long is 64-bit here, so the rounding itself cannot wrap; the fields are 32-bit.
    const unsigned long result = array::AlignSize<unsigned long>(size, m_Granule, false);
    if (result > UINT32_MAX)
        return false;
    aligned = static_cast<uint32_t>(result);
    return true;
}

bool CStdBuffer::SetCapacity(unsigned long capacity)
{
    uint32_t aligned = 0;
    if (!AlignedCapacity(capacity, aligned))
        return false;
    if (aligned == 0)
    {
        Destroy();
        return true;
    }
    if (aligned == m_Capacity)
        return true;
    // The result goes to a local first, since a failed realloc returns null but keeps the old
    // block alive.
    void* block = std::realloc(m_pData, aligned);
    if (block == nullptr)
        return false;
    m_pData = static_cast<unsigned char*>(block);
    m_Capacity = aligned;
    if (m_Size > m_Capacity)
        m_Size = m_Capacity;
    return true;
}

// Shrinks the block as well: with granule 32, going from 100 to 10 bytes takes the capacity from
// 128 to 32. Added bytes are not initialised.
bool CStdBuffer::SetSize(unsigned long size)
{
    if (size == m_Size)
        return true;
    if (size > UINT32_MAX || !SetCapacity(size))
        return false;
    m_Size = static_cast<uint32_t>(size);
    return true;
}

bool CStdBuffer::ShrinkCapacityToContent()
{
    // Slack of up to one granule is kept: at capacity 128, size 100 leaves 28 and stays, size 40
    // leaves 88 and shrinks to 64.
    if (m_pData == nullptr || m_Capacity - m_Size <= m_Granule)
        return true;
    return SetCapacity(m_Size);
}

unsigned char* CStdBuffer::operator[](unsigned long index) const
{
    if (m_pData == nullptr || index >= m_Size)
        return nullptr;
    return m_pData + index;
}

bool CStdBuffer::MemCopy(unsigned long offset, const void* source, unsigned long count)
{
    if (source == nullptr || count == 0 || m_pData == nullptr || m_Size == 0 || offset >= m_Size)
        return false;
    // Copies are cut at m_Size and still succeed: size 10, offset 8 and count 5 copy 2 bytes.
    const unsigned long room = m_Size - offset;
    std::memmove(m_pData + offset, source, count < room ? count : room);
    return true;
}

CStdBuffer& CStdBuffer::operator=(const CStdBuffer& other)
{
    if (this == &other)
        return *this;
    if (SetSize(other.m_Size) && other.m_Size != 0)
        std::memcpy(m_pData, other.m_pData, other.m_Size);
    return *this;
}

CStdBuffer& CStdBuffer::operator+=(const CStdBuffer& other)
{
    // Saved before SetSize, which changes other.m_Size when the buffer is appended to itself.
    const uint32_t added = other.m_Size;
    if (added == 0)
        return *this;
    const uint32_t oldSize = m_Size;
    if (!SetSize(static_cast<unsigned long>(oldSize) + added))
        return *this;
    // When appending to itself, the source moved with the reallocation.
    const unsigned char* source = (&other == this) ? m_pData : other.m_pData;
    std::memmove(m_pData + oldSize, source, added);
    return *this;
}
