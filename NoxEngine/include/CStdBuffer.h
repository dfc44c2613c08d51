#pragma once

#include <cstdint>

// A growable block of bytes. The capacity is the size rounded up to the granule, and it follows the
// size both ways, so a document can be assembled piece by piece with few reallocations.
// Resizes report failure by their result and leave the buffer as it was.
class CStdBuffer
{
public:
    CStdBuffer();
    CStdBuffer(const CStdBuffer& other);
    ~CStdBuffer();

    void Destroy();

    // The granule must be a power of two or 0 (0: capacities equal sizes exactly).
    bool SetPrependSize(unsigned long granule);
    bool SetCapacity(unsigned long capacity);
    bool SetSize(unsigned long size);
    bool ShrinkCapacityToContent();

    // The byte at the index, or null when there is no storage or the index is at or past the size.
    unsigned char* operator[](unsigned long index) const;

    // Copies into the bytes in use, clipped at the size; false when nothing could be copied.
    bool MemCopy(unsigned long offset, const void* source, unsigned long count);

    CStdBuffer& operator=(const CStdBuffer& other);
    CStdBuffer& operator+=(const CStdBuffer& other);

    unsigned long GetPrependSize() const { return m_Granule; }
    unsigned long GetCapacity() const { return m_Capacity; }
    unsigned long GetSize() const { return m_Size; }
    unsigned char* GetData() const { return m_pData; }

private:
    // Rounds a byte count up to the granule; false when the result does not fit the 32-bit fields.
    bool AlignedCapacity(unsigned long size, uint32_t& aligned) const;

    uint32_t m_Granule;
    uint32_t m_Capacity;
    uint32_t m_Size;
    unsigned char* m_pData;
};
