/*
 * Makes a fingerprint of a file's content, its size plus one 64-bit XXH3 hash, and turns it into
 * text and back. The content is cut into a head piece and following pieces of one fixed size; the
 * pieces are hashed separately and the final hash is taken over those hashes. Bytes in memory,
 * blocks handed to Maker and bytes read from a stream all end in OfPieces, so equal content gives
 * an equal fingerprint whichever way it came.
 */
#include "NoxFileFingerprint.h"

#include "NoxFilePath.h"

#include <algorithm>
#include <cinttypes>
#include <new>
#include <vector>
#include <xxhash.h>
#if defined(__x86_64__)
// The library's widest form for the processor it runs on (AVX2 where there is), chosen at the first call; the
// hashes are the same.
#include <xxh_x86dispatch.h>
#endif

// Rounds up, so a started piece counts: HEAD_PIECE + 1 bytes give 1 + (1 + PIECE - 1) / PIECE = 2
// pieces. Empty content still has one piece, of no bytes.
size_t NoxFileFingerprint::PieceCount(uint64_t size)
{
    return size <= HEAD_PIECE ? 1 : 1 + static_cast<size_t>((size - HEAD_PIECE + PIECE - 1) / PIECE);
}

uint64_t NoxFileFingerprint::PieceStart(size_t index)
{
    return index == 0 ? 0 : HEAD_PIECE + (index - 1) * PIECE;
}

uint64_t NoxFileFingerprint::PieceEnd(uint64_t size, size_t index)
{
    return std::min(size, index == 0 ? HEAD_PIECE : HEAD_PIECE + index * PIECE);
}

size_t NoxFileFingerprint::PieceAt(uint64_t offset)
{
    // Offsets count from 0, so HEAD_PIECE itself is the first byte of piece 1, in step with
    // PieceStart(1).
    return offset < HEAD_PIECE ? 0 : 1 + static_cast<size_t>((offset - HEAD_PIECE) / PIECE);
}

uint64_t NoxFileFingerprint::PieceHash(const void* bytes, size_t count)
{
    return XXH3_64bits(bytes, count);
}

NoxFileFingerprint NoxFileFingerprint::Of(const void* bytes, size_t count)
{
    std::vector<uint64_t> pieces;
    return Of(bytes, count, pieces);
}

NoxFileFingerprint NoxFileFingerprint::Of(const void* bytes, size_t count, std::vector<uint64_t>& pieces)
{
    const unsigned char* at = static_cast<const unsigned char*>(bytes);
    pieces.resize(PieceCount(count));
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = PieceHash(at + PieceStart(i), static_cast<size_t>(PieceEnd(count, i) - PieceStart(i)));
    return OfPieces(count, pieces);
}

NoxFileFingerprint NoxFileFingerprint::OfPieces(uint64_t size, const std::vector<uint64_t>& pieces)
{
    // The hashes are laid out lowest byte first by shifting, so the result does not depend on the
    // processor's byte order.
    std::vector<unsigned char> hashes(8 * pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t b = 0; b < 8; ++b)
            hashes[8 * i + b] = static_cast<unsigned char>(pieces[i] >> (8 * b));
    NoxFileFingerprint print;
    print.m_Size = size;
    print.m_Hash = XXH3_64bits(hashes.data(), hashes.size());
    return print;
}

void NoxFileFingerprint::Maker::FreeState::operator()(XXH3_state_s* state) const { XXH3_freeState(state); }

NoxFileFingerprint::Maker::Maker() : m_State(XXH3_createState())
{
    if (m_State == nullptr)
        throw std::bad_alloc();
    XXH3_64bits_reset(m_State.get());
}

NoxFileFingerprint::Maker::~Maker() = default;

// Where the caller cuts its blocks leaves no trace in the result: bytes go into the running state
// up to the end of the open piece, and one block may close several pieces.
void NoxFileFingerprint::Maker::Add(const void* bytes, size_t count)
{
    const unsigned char* at = static_cast<const unsigned char*>(bytes);
    while (count > 0)
    {
        // A full piece is closed when a byte past it comes, so the last piece is never an empty one.
        const uint64_t end = PieceEnd(UINT64_MAX, m_Pieces.size());
        if (m_Size == end)
        {
            m_Pieces.push_back(XXH3_64bits_digest(m_State.get()));
            XXH3_64bits_reset(m_State.get());
            continue;
        }
        const size_t taken = static_cast<size_t>(std::min<uint64_t>(count, end - m_Size));
        XXH3_64bits_update(m_State.get(), at, taken);
        m_Size += taken;
        at += taken;
        count -= taken;
    }
}

NoxFileFingerprint NoxFileFingerprint::Maker::Get() const
{
    // The open piece is closed in a copy, so more bytes may be added after a Get. With nothing
    // added the copy holds one hash of no bytes, matching PieceCount(0).
    std::vector<uint64_t> pieces = m_Pieces;
    pieces.push_back(XXH3_64bits_digest(m_State.get()));
    return OfPieces(m_Size, pieces);
}

std::string NoxFileFingerprint::ToText() const
{
    // The longest text is 20 digits, a tab, 16 hex digits and the closing zero, 38 characters.
    char text[48];
    std::snprintf(text, sizeof text, "%" PRIu64 "\t%016" PRIx64, m_Size, m_Hash);
    return text;
}

bool NoxFileFingerprint::FromText(const std::string& text, NoxFileFingerprint& print)
{
    return FromText(text.data(), text.size(), print);
}

bool NoxFileFingerprint::FromText(const char* text, size_t length, NoxFileFingerprint& print)
{
    size_t tab = 0;
    while (tab < length && text[tab] != '\t')
        ++tab;
    // A tab and exactly 16 characters must follow the size, which is what lets ReadHash go without
    // a length. When there is no tab, tab equals length and this refuses the text too.
    if (length != tab + 17)
        return false;
    uint64_t size = 0;
    if (!ReadCount(text, tab, size))
        return false;
    uint64_t hash = 0;
    if (!ReadHash(text + tab + 1, hash))
        return false;
    print.m_Size = size;
    print.m_Hash = hash;
    return true;
}

bool NoxFileFingerprint::ReadHash(const char* text, uint64_t& hash)
{
    uint64_t read = 0;
    for (size_t i = 0; i < 16; ++i)
    {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
        if (digit < 0)
            return false;
        read = (read << 4) | static_cast<uint64_t>(digit);
    }
    hash = read;
    return true;
}

bool NoxFileFingerprint::ReadCount(const char* text, size_t length, uint64_t& count)
{
    if (length == 0 || length > 20)
        return false;
    uint64_t read = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests for overflow before multiplying: after 1844674407370955161 a digit 5 gives
        // UINT64_MAX and passes, while a 6 lowers the bound to 1844674407370955160 and is refused.
        if (c < '0' || c > '9' || read > (UINT64_MAX - digit) / 10)
            return false;
        read = read * 10 + digit;
    }
    count = read;
    return true;
}

bool NoxFileFingerprint::OfStream(FILE* stream, NoxFileFingerprint& print)
{
    Maker read;
    std::vector<char> piece(1 << 16);
    size_t got = 0;
    while ((got = std::fread(piece.data(), 1, piece.size(), stream)) > 0)
        read.Add(piece.data(), got);
    // fread returns 0 both at the end and on an error; only the end may set print.
    if (std::ferror(stream))
        return false;
    print = read.Get();
    return true;
}

bool NoxFileFingerprint::OfFile(const std::string& path, NoxFileFingerprint& print)
{
    long long length = 0;
    FILE* stream = noxpath::OpenRegularForReading(path, length);
    if (stream == nullptr)
        return false;
    const bool read = OfStream(stream, print);
    std::fclose(stream);
    return read;
}
