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
// Counts the elements that keep it alive (each loaded root, and each element moved out of the tree).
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

    // A decoded text that went to the heap: freed with the arena if its element is never deleted alone.
    void KeepHeapText(NoxUnicode* text) { m_HeapTexts.push_back(text); }
    // Frees the texts above (only while no element was deleted alone).
    void ReleaseHeapTexts();

    unsigned int m_Holders = 0;
    // An element was changed, moved or deleted alone since loading.
    bool m_Touched = false;

private:
    static constexpr size_t kAlign = alignof(void*); // elements and lists of pointers
    void Grow(size_t size);

    std::shared_ptr<NoxXMLSource const> m_Source;
    std::vector<std::pair<char*, size_t>> m_Blocks;
    char* m_Next = nullptr;
    char* m_End = nullptr;
    size_t m_NextBlockSize;
    std::vector<NoxUnicode*> m_HeapTexts;
};
