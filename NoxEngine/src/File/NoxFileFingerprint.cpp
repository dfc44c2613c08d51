#include "NoxFileFingerprint.h"

#include "NoxFilePath.h"

#include <cinttypes>
#include <new>
#include <vector>
#include <xxhash.h>
#if defined(__x86_64__)
// The library's widest form for the processor it runs on (AVX2 where there is), chosen at the first call; the
// hashes are the same.
#include <xxh_x86dispatch.h>
#endif

NoxFileFingerprint NoxFileFingerprint::Of(const void* bytes, size_t count)
{
    NoxFileFingerprint print;
    print.m_Size = count;
    print.m_Hash = XXH3_64bits(bytes, count);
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

void NoxFileFingerprint::Maker::Add(const void* bytes, size_t count)
{
    if (count == 0)
        return;
    XXH3_64bits_update(m_State.get(), bytes, count);
    m_Size += count;
}

NoxFileFingerprint NoxFileFingerprint::Maker::Get() const
{
    NoxFileFingerprint print;
    print.m_Size = m_Size;
    print.m_Hash = XXH3_64bits_digest(m_State.get());
    return print;
}

std::string NoxFileFingerprint::ToText() const
{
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
