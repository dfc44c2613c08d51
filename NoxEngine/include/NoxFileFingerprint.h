#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct XXH3_state_s;

// What a file holds, told apart from other contents without keeping them: its size and the 64-bit XXH3 hash
// (xxHash) of its bytes. Two contents of equal size and equal hash are taken as the same bytes. Records give
// it as the text "<size>\t<hash>", the hash as 16 lower-case hexadecimal digits.
class NoxFileFingerprint
{
public:
    // The fingerprint of bytes given in one piece.
    static NoxFileFingerprint Of(const void* bytes, size_t count);

    // Takes bytes given in pieces, in their order; Get gives the fingerprint of all taken so far.
    class Maker
    {
    public:
        Maker();
        ~Maker();
        Maker(const Maker&) = delete;
        Maker& operator=(const Maker&) = delete;
        void Add(const void* bytes, size_t count);
        NoxFileFingerprint Get() const;

    private:
        struct FreeState
        {
            void operator()(XXH3_state_s* state) const;
        };
        std::unique_ptr<XXH3_state_s, FreeState> m_State;
        uint64_t m_Size = 0;
    };

    uint64_t GetSize() const { return m_Size; }
    uint64_t GetHash() const { return m_Hash; }
    bool operator==(const NoxFileFingerprint& other) const
    {
        return m_Size == other.m_Size && m_Hash == other.m_Hash;
    }
    bool operator!=(const NoxFileFingerprint& other) const { return !(*this == other); }

    std::string ToText() const;
    // Reads the text a record gives; false, and nothing changed, for any other text.
    static bool FromText(const std::string& text, NoxFileFingerprint& print);
    static bool FromText(const char* text, size_t length, NoxFileFingerprint& print);
    // Reads a hash as records write it, 16 lower-case hexadecimal digits (the text holds that many); false
    // for any other.
    static bool ReadHash(const char* text, uint64_t& hash);
    // Reads a count as records write it, 1 to 20 decimal digits; false for any other text or a count past
    // 64 bits.
    static bool ReadCount(const char* text, size_t length, uint64_t& count);
    // The bytes of the stream from where it stands to its end; false when a read fails.
    static bool OfStream(FILE* stream, NoxFileFingerprint& print);
    // The bytes of a plain file (a path); false when it is none or cannot be read.
    static bool OfFile(const std::string& path, NoxFileFingerprint& print);

private:
    uint64_t m_Size = 0;
    uint64_t m_Hash = 0;
};
