#pragma once

#include <cstddef>
#include <new>
#include <vector>

// Memory for a class built and deleted by the thousand (the objects of a scene, the elements of a
// document): blocks of one size carved from large chunks that the pool keeps for reuse. Freeing a block
// costs a push, without the general heap's merging of neighbours, and the next load takes the same memory
// back. A request of another size (a derived class) goes to the general heap. Not for
// use from several threads. Address-sanitized builds use the general heap, which checks every block.
template <std::size_t BlockSize> class NoxTBlockPool
{
public:
    static void* Allocate(std::size_t size)
    {
#if !defined(__SANITIZE_ADDRESS__)
        if (size <= BlockSize)
            return Instance().Take();
#endif
        return ::operator new(size);
    }

    static void Release(void* block, std::size_t size) noexcept
    {
        if (block == nullptr)
            return;
#if !defined(__SANITIZE_ADDRESS__)
        if (size <= BlockSize)
        {
            Instance().Give(block);
            return;
        }
#else
        (void)size;
#endif
        ::operator delete(block);
    }

private:
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    static constexpr std::size_t kStride = (BlockSize + kAlign - 1) / kAlign * kAlign;
    static constexpr std::size_t kBlocksPerChunk = (64 * 1024) / kStride > 0 ? (64 * 1024) / kStride : 1;

    static constexpr std::size_t kAhead = 4; // blocks

    NoxTBlockPool() = default;

    static void PrefetchForWrite(void const* block)
    {
        auto const* bytes = static_cast<char const*>(block);
        for (std::size_t offset = 0; offset < kStride; offset += 64)
            __builtin_prefetch(bytes + offset, 1);
    }

    // Never destroyed: a block may still be given back while static objects are torn down at exit.
    static NoxTBlockPool& Instance()
    {
        static NoxTBlockPool* pool = new NoxTBlockPool();
        return *pool;
    }

    // The free blocks are listed in an array rather than linked through themselves: taking or giving one
    // back does not read the block, which is far away in memory when thousands are in use.
    void* Take()
    {
        if (m_Free.empty())
            Grow();
        void* block = m_Free.back();
        m_Free.pop_back();
        // The blocks handed out next are written soon: fetch one a few turns ahead.
        if (m_Free.size() >= kAhead)
            PrefetchForWrite(m_Free[m_Free.size() - kAhead]);
        return block;
    }

    void Give(void* block) noexcept
    {
        // Room for every block was made when its chunk was added, so this never allocates.
        m_Free.push_back(block);
    }

    // A new chunk's blocks are listed last to first, so a run of allocations walks memory forwards.
    void Grow()
    {
        m_Chunks.reserve(m_Chunks.size() + 1);
        std::size_t const total = (m_Chunks.size() + 1) * kBlocksPerChunk;
        if (m_Free.capacity() < total)
            m_Free.reserve(total > 2 * m_Free.capacity() ? total : 2 * m_Free.capacity());
        auto* chunk = static_cast<unsigned char*>(::operator new(kStride * kBlocksPerChunk));
        m_Chunks.push_back(chunk);
        for (std::size_t i = kBlocksPerChunk; i-- > 0;)
            m_Free.push_back(chunk + i * kStride);
    }

    std::vector<void*> m_Free;
    std::vector<void*> m_Chunks;
};
