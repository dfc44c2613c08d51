#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct XXH3_state_s;

// What a file holds, told apart from other contents without keeping them: its size and a 64-bit hash of its
// bytes. Two contents of equal size and equal hash are taken as the same bytes. Records give it as the text
// "<size>\t<hash>", the hash as 16 lower-case hexadecimal digits.
//
// The bytes are hashed in pieces, each alone with XXH3's 64-bit hash (xxHash): a first piece of HEAD_PIECE
// bytes, which holds any file's header, then pieces of PIECE bytes, the last one shorter (an empty content is
// one empty piece). The hash of the whole is XXH3's of the pieces' hashes, each as 8 bytes, least significant
// first, one after the other. So a record that keeps the pieces' hashes (NoxArchiveRecord) checks a part of a
// file through the pieces it touches, its hash of the whole follows from theirs, and the bytes are hashed
// once for both.
class NoxFileFingerprint
{
public:
    static constexpr uint64_t HEAD_PIECE = 256;
    static constexpr uint64_t PIECE = uint64_t(1) << 18;
    // The count of pieces of a content of that size, where one starts and ends, which holds a byte.
    static size_t PieceCount(uint64_t size);
    static uint64_t PieceStart(size_t index);
    static uint64_t PieceEnd(uint64_t size, size_t index);
    static size_t PieceAt(uint64_t offset);
    // The hash of one piece's bytes.
    static uint64_t PieceHash(const void* bytes, size_t count);

    // The fingerprint of bytes given in one piece; with the hashes of their pieces too.
    static NoxFileFingerprint Of(const void* bytes, size_t count);
    static NoxFileFingerprint Of(const void* bytes, size_t count, std::vector<uint64_t>& pieces);
    // The fingerprint of a content of that size whose pieces have those hashes.
    static NoxFileFingerprint OfPieces(uint64_t size, const std::vector<uint64_t>& pieces);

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
        std::unique_ptr<XXH3_state_s, FreeState> m_State; // of the piece being taken
        std::vector<uint64_t> m_Pieces;                   // the hashes of the pieces taken whole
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
