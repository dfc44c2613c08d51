// Any bytes given to Uncompress: plain data is left alone, compressed data comes back exactly as the
// header declares it, and anything compressed comes back unchanged.
#include "FuzzFileSupport.h"

#include "CZLibBuffer.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CZLibBuffer buffer;
    const int result = buffer.Uncompress(data, size);
    fuzzfiles::Require(buffer.CheckConsistency());
    if (result == CZLibBuffer::RESULT_PLAIN)
        fuzzfiles::Require(buffer.GetSize() == 0 && !CZLibBuffer::IsCompressed(data, size));
    if (result == CZLibBuffer::RESULT_FAILED)
        fuzzfiles::Require(buffer.GetSize() == 0);
    if (result == CZLibBuffer::RESULT_DONE)
    {
        const uint32_t declared = uint32_t(data[4]) | uint32_t(data[5]) << 8 | uint32_t(data[6]) << 16 |
                                  uint32_t(data[7]) << 24;
        fuzzfiles::Require(buffer.GetSize() == declared);
    }

    CZLibBuffer packed;
    fuzzfiles::Require(packed.Compress(data, size, 1) == CZLibBuffer::RESULT_DONE);
    CZLibBuffer unpacked;
    fuzzfiles::Require(unpacked.Uncompress(packed.GetData(), packed.GetSize()) == CZLibBuffer::RESULT_DONE);
    fuzzfiles::Require(unpacked.GetSize() == size && (size == 0 || std::memcmp(unpacked.GetData(), data, size) == 0));
    return 0;
}
