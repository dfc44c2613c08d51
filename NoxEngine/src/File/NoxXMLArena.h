#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class NoxUnicode;

// The bytes of a loaded document (after uncompressing, without a byte-order mark); shared by the document
// file and the arena whose elements point into them.
struct NoxXMLSource
{
    std::unique_ptr<char[]> bytes;
    size_t count = 0;
};

// The memory of one loaded document's elements: blocks handed out front to back, freed all at once.
// Counts the elements that keep it alive (each loaded root, and each element moved out of the tree), and
// holds the texts decoded from the document's bytes.
class NoxXMLArena
{
public:
    explicit NoxXMLArena(std::shared_ptr<NoxXMLSource const> source);
    ~NoxXMLArena();
    NoxXMLArena(NoxXMLArena const&) = delete;
    NoxXMLArena& operator=(NoxXMLArena const&) = delete;

    // Aligned for elements and child lists; raises std::bad_alloc when memory runs out.
    void* Allocate(size_t size)
    {
        size = (size + kAlign - 1) & ~(kAlign - 1);
        if (static_cast<size_t>(m_End - m_Next) < size)
            Grow(size);
        void* block = m_Next;
        m_Next += size;
        return block;
    }

    // The text the bytes of the document decode to (entities included), shared by all who ask for the same
    // short bytes while it stays in the table; it lives as long as the arena. Raises a NoxFileException when
    // memory runs out.
    NoxUnicode* Text(char const* bytes, uint32_t count);

    unsigned int m_Holders = 0;
    // An element was changed, moved or deleted alone since loading.
    bool m_Touched = false;

private:
    static constexpr size_t kAlign = alignof(void*); // elements, texts and lists of pointers
    static constexpr uint32_t kSharedBytes = 64;     // longer texts are seldom repeated
    void Grow(size_t size);
    NoxUnicode* Decode(char const* bytes, uint32_t count);

    // A text table indexed by a hash of the bytes, each slot holding the last text decoded there.
    struct Slot
    {
        char const* bytes;
        NoxUnicode* text;
        uint32_t count;
        uint32_t check; // the hash's high half
    };

    std::shared_ptr<NoxXMLSource const> m_Source;
    std::vector<std::pair<char*, size_t>> m_Blocks;
    char* m_Next = nullptr;
    char* m_End = nullptr;
    size_t m_NextBlockSize;
    Slot* m_Slots = nullptr;
    uint32_t m_SlotMask = 0;
    // Decoded texts whose units went to the heap, freed with the arena.
    std::vector<NoxUnicode*> m_HeapTexts;
};
