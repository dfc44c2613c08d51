#pragma once

#include "CStdBuffer.h"

// A byte buffer that converts to and from the engine's compressed form: the bytes '7' 'z' 0 0,
// the uncompressed length as 32-bit little-endian, then a zlib stream.
class CZLibBuffer : public CStdBuffer
{
public:
    enum Result
    {
        RESULT_FAILED = 0,
        RESULT_PLAIN = 1,
        RESULT_DONE = 2
    };

    static constexpr unsigned long HEADER_SIZE = 8;

    // True when the block carries the compressed header (at least 9 bytes, starting with '7' 'z').
    static bool IsCompressed(const unsigned char* source, unsigned long length);

    // The uncompressed length a compressed block's header declares: 0 for a block that is not compressed,
    // and for one that declares more than its stream could hold (which Uncompress refuses as damaged).
    static unsigned long DeclaredLength(const unsigned char* source, unsigned long length);

    bool CheckConsistency() const;

    // Makes the compressed form of the source in this buffer: RESULT_DONE, or RESULT_FAILED with an
    // empty buffer (the buffer is left as it was when its storage cannot be obtained).
    int Compress(const unsigned char* source, unsigned long length, int level);

    // RESULT_PLAIN when the source is not compressed (this buffer untouched), RESULT_DONE when this
    // buffer now holds the uncompressed bytes, RESULT_FAILED (empty buffer) when the source is null,
    // empty, damaged, or declares a length its stream cannot hold.
    int Uncompress(const unsigned char* source, unsigned long length);
};
