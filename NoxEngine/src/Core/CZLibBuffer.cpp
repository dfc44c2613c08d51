#include "CZLibBuffer.h"

#include "NoxByteOrder.h"

#include <cstring>
#include <zlib.h>

namespace
{
// Deflate cannot expand a stream by more than this factor; a header that declares more than the
// stream could hold is a lie, and is refused before anything is allocated for it.
constexpr unsigned long kMaxInflateRatio = 1032;

} // namespace

bool CZLibBuffer::IsCompressed(const unsigned char* source, unsigned long length)
{
    return source != nullptr && length > HEADER_SIZE && source[0] == '7' && source[1] == 'z';
}

unsigned long CZLibBuffer::DeclaredLength(const unsigned char* source, unsigned long length)
{
    if (!IsCompressed(source, length))
        return 0;
    const unsigned long declared = noxbytes::ReadLE32(source + 4);
    return declared > (length - HEADER_SIZE) * kMaxInflateRatio ? 0 : declared;
}

bool CZLibBuffer::CheckConsistency() const { return (GetCapacity() == 0) == (GetData() == nullptr); }

int CZLibBuffer::Compress(const unsigned char* source, unsigned long length, int level)
{
    if ((source == nullptr && length != 0) || length > UINT32_MAX)
        return RESULT_FAILED;
    // The room is the length plus a tenth of it (computed the historical way) plus 20 bytes, which
    // is always more than zlib's own bound for the stream.
    const unsigned long tenth =
        static_cast<unsigned long>(static_cast<long double>(length) * static_cast<long double>(0.1f));
    if (!SetSize(length + tenth + 20))
        return RESULT_FAILED;

    unsigned char* out = GetData();
    out[0] = '7';
    out[1] = 'z';
    out[2] = 0;
    out[3] = 0;
    noxbytes::WriteLE32(out + 4, static_cast<uint32_t>(length));

    uLongf streamLength = GetSize() - HEADER_SIZE;
    const int status = compress2(out + HEADER_SIZE, &streamLength, source, length, level);
    if (status != Z_OK || !SetSize(HEADER_SIZE + streamLength))
    {
        Destroy();
        return RESULT_FAILED;
    }
    return RESULT_DONE;
}

int CZLibBuffer::Uncompress(const unsigned char* source, unsigned long length)
{
    if (source == nullptr || length == 0)
        return RESULT_FAILED;
    if (!IsCompressed(source, length))
        return RESULT_PLAIN;

    const unsigned long streamLength = length - HEADER_SIZE;
    const uint32_t declared = noxbytes::ReadLE32(source + 4);
    if (declared > streamLength * kMaxInflateRatio || !SetSize(declared))
    {
        Destroy();
        return RESULT_FAILED;
    }

    uLongf produced = declared;
    const int status = uncompress(GetData(), &produced, source + HEADER_SIZE, streamLength);
    // A stream that yields fewer bytes than its header declares is as damaged as one that yields more.
    if (status != Z_OK || produced != declared)
    {
        Destroy();
        return RESULT_FAILED;
    }
    return RESULT_DONE;
}
