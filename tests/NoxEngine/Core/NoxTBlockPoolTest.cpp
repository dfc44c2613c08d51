#include "NoxTBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace
{
// A pooled class and a larger class derived from it, as the engine's pooled kinds are used.
struct PooledShape
{
    PooledShape() = default;
    explicit PooledShape(bool fail)
    {
        if (fail)
            throw std::runtime_error("refused");
    }
    virtual ~PooledShape() = default;
    static void* operator new(std::size_t size) { return NoxTBlockPool<sizeof(PooledShape)>::Allocate(size); }
    static void operator delete(void* block, std::size_t size)
    {
        NoxTBlockPool<sizeof(PooledShape)>::Release(block, size);
    }
    std::int64_t m_Value = 7;
};

struct LargerPooledShape : PooledShape
{
    char m_Extra[200] = {};
};
} // namespace

// Many live blocks at once are distinct, aligned and hold their values; deleting through the base frees
// a derived object of another size correctly (the sanitized build checks the heap side).
TEST(NoxTBlockPoolTest, BlocksAreDistinctAlignedAndKeepTheirValues)
{
    std::vector<std::unique_ptr<PooledShape>> shapes;
    std::set<PooledShape const*> seen;
    for (int i = 0; i < 3000; ++i)
    {
        shapes.emplace_back(i % 5 == 0 ? new LargerPooledShape() : new PooledShape());
        shapes.back()->m_Value = i;
        ASSERT_TRUE(seen.insert(shapes.back().get()).second) << "a block handed out twice";
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(shapes.back().get()) % alignof(std::max_align_t), 0u);
    }
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(shapes[static_cast<std::size_t>(i)]->m_Value, i);
    // Every other one goes and comes back: the survivors are untouched.
    for (std::size_t i = 0; i < shapes.size(); i += 2)
        shapes[i].reset();
    for (std::size_t i = 0; i < shapes.size(); i += 2)
        shapes[i].reset(new PooledShape());
    for (std::size_t i = 1; i < shapes.size(); i += 2)
        ASSERT_EQ(shapes[i]->m_Value, static_cast<std::int64_t>(i));
}

TEST(NoxTBlockPoolTest, AFailedConstructionGivesItsBlockBack)
{
    EXPECT_THROW(delete new PooledShape(true), std::runtime_error);
    auto* first = new PooledShape();
    delete first;
#if !defined(__SANITIZE_ADDRESS__)
    // The pool hands the block given back out again.
    auto* second = new PooledShape();
    EXPECT_EQ(second, first);
    delete second;
#endif
}
